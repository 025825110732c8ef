<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Mode clair</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Problème d'installation</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player ne peut pas démarrer car son composant vidéo (libmpv) n'a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Veuillez réinstaller Tarkel Player.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nouveau lecteur</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Impossible d'ouvrir une nouvelle fenêtre du lecteur :</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Rechercher des flux...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Affichage des {shown} premiers résultats sur {total}. Tapez davantage pour affiner.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Catégorie : {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Rechercher des chaînes...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Rechercher des films...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Rechercher des séries...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TV EN DIRECT</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protégé)</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Flux favoris</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Flux récents</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Regarder plus tard</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Toutes les 12 heures</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Toutes les 24 heures</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Manuellement uniquement</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Liste de lecture introuvable sur le serveur</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Le serveur a refusé ces identifiants</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Le serveur n'a pas répondu</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Impossible de joindre le serveur</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Le serveur n'a pas renvoyé de liste de lecture</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Actualisation impossible</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Mis à jour à l'instant</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Mis à jour il y a 1 minute</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Mis à jour il y a {n} minutes</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Mis à jour il y a 1 heure</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Mis à jour il y a {n} heures</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Mis à jour il y a {n} jours</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (par défaut)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Ouvrir un flux</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL du flux :</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Fichier local :</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Sélectionner un fichier multimédia</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Veuillez saisir l'URL d'un flux.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Veuillez choisir un fichier local.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Fichiers multimédias (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Cache : {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Cache : --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Lire / Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Image dans l'image (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multi-vue (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Démarrer/arrêter l'enregistrement</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Ouvrir le dossier des enregistrements</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Choisir la piste audio</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Choisir la piste de sous-titres</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Couper / Rétablir le son</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d'écran</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Ouvrir le dossier des captures</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Chaîne précédente</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Chaîne suivante</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Basculer en plein écran (F11/F/ESC)</translation>
    </message>
</context>
</TS>

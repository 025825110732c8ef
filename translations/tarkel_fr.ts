<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Choisir une chaîne</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Choisissez une chaîne</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Recherche :</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Tapez pour filtrer les chaînes…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Liste de lecture actuelle</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Actuelle : {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Liste de lecture : {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API : {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Choisissez une source pour charger les chaînes…</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Aucune liste de lecture ni aucun compte configuré.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Chargement des chaînes…</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Liste de lecture introuvable.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Aucune URL source pour la liste de lecture.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Chargement de la liste de lecture :</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Compte introuvable.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Identifiants du compte non valides.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Chargement des catégories :</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Choisir une catégorie --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Rechercher dans la catégorie…</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Chargement des chaînes :</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d chaînes</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d catégories. Choisissez-en une pour voir ses chaînes.</translation>
    </message>
    <message>
        <source>This category has no channels.</source>
        <translation>Cette catégorie ne contient aucune chaîne.</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Cette liste de lecture ne contient aucune chaîne.</translation>
    </message>
</context>
<context>
    <name>ChannelPickerLoadThread</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>The settings would be larger than %1 MiB, more than Tarkel Player reads back when it next starts.</source>
        <translation>Les réglages dépasseraient %1 Mio, plus que ce que Tarkel Player relit à son prochain démarrage.</translation>
    </message>
    <message>
        <source>The settings would hold more than %1 million values, more than Tarkel Player reads back when it next starts.</source>
        <translation>Les réglages contiendraient plus de %1 millions de valeurs, plus que ce que Tarkel Player relit à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>Could not create: %1</source>
        <translation>Impossible de créer : %1</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Impossible d&apos;écrire : %1</translation>
    </message>
    <message>
        <source>Could not sync: %1</source>
        <translation>Impossible de synchroniser : %1</translation>
    </message>
    <message>
        <source>Could not keep the damaged file: %1</source>
        <translation>Impossible de mettre de côté le fichier endommagé : %1</translation>
    </message>
    <message>
        <source>Could not replace the settings file: %1</source>
        <translation>Impossible de remplacer le fichier de réglages : %1</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>Le fichier est un tube nommé, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Le fichier est un périphérique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Le fichier n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Le fichier dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Le fichier de configuration doit contenir un objet JSON.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>La valeur de « %1 » n&apos;est ni true ni false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a number.</source>
        <translation>La valeur de « %1 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text.</source>
        <translation>La valeur de « %1 » n&apos;est pas un texte.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a list.</source>
        <translation>La valeur de « %1 » n&apos;est pas une liste.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not an object.</source>
        <translation>La valeur de « %1 » n&apos;est pas un objet.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is not text: it holds binary data at line %1, column %2.</source>
        <translation>Le fichier n&apos;est pas du texte : il contient des données binaires à la ligne %1, colonne %2.</translation>
    </message>
    <message>
        <source>The file starts with a byte-order mark, which a settings file never has.</source>
        <translation>Le fichier commence par une marque d&apos;ordre des octets (BOM), qu&apos;un fichier de réglages n&apos;a jamais.</translation>
    </message>
    <message>
        <source>The file is nested deeper than %1 levels at line %2, column %3.</source>
        <translation>Le fichier est imbriqué sur plus de %1 niveaux à la ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>The file holds more than %1 million values.</source>
        <translation>Le fichier contient plus de %1 millions de valeurs.</translation>
    </message>
    <message>
        <source>The file is not valid JSON at line %1, column %2.</source>
        <translation>Le fichier n&apos;est pas du JSON valide à la ligne %1, colonne %2.</translation>
    </message>
</context>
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
        <translation>Problème d&apos;installation</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player ne peut pas démarrer car son composant vidéo (libmpv) n&apos;a pas pu être chargé.</translation>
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
        <translation>Impossible d&apos;ouvrir une nouvelle fenêtre du lecteur :</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Rechercher des flux…</translation>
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
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protégé)</translation>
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
        <source>Open Stream</source>
        <translation>Ouvrir un flux</translation>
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
        <source>Cache: {n}s</source>
        <translation>Cache : {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Cache : --</translation>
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
        <translation>Image dans l&apos;image (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multi-vue (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Démarrer/arrêter l&apos;enregistrement</translation>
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
        <translation>Capture d&apos;écran</translation>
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
    <message>
        <source>All Channels</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Identifiant de l&apos;élément manquant ; entrée supprimée.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Trier les catégories</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Trier les chaînes</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copier l&apos;URL du flux</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Impossible de copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL du flux copiée</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Copier le titre du flux</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Titre du flux copié</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Retirer l&apos;étoile de la catégorie</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Marquer la catégorie d&apos;une étoile</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Retirer le contrôle parental</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Ajouter le contrôle parental</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Retirer de « Regarder plus tard »</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guide TV</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Saisir le code PIN actuel</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Saisir le code PIN</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Définissez d&apos;abord un code PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Aucun code PIN parental n&apos;est défini. Voulez-vous en définir un maintenant ?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Saisissez le code PIN pour ajouter la protection</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Saisissez le code PIN pour retirer la protection</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Saisissez le code PIN pour accéder à cette catégorie</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Ajouté aux favoris :</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Identifiant de l&apos;élément manquant ; ajout impossible.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Ajouté à « Regarder plus tard ».</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Entrée introuvable ; rien n&apos;a été retiré.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Pas encore de favoris)</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Aucun élément à regarder plus tard)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Dernière lecture)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Pas encore de chaînes récentes)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(aucun flux récent)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière lecture</translation>
    </message>
    <message>
        <source>macOS lets Tarkel Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS ne permet à Tarkel Player d&apos;ouvrir un fichier d&apos;une session précédente qu&apos;après que vous l&apos;avez de nouveau choisi. Faites glisser le fichier sur la fenêtre ou ouvrez-le à nouveau depuis le menu Fichier.</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Importation de liste de lecture</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Fichier introuvable :</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Échec de l&apos;importation du fichier de liste de lecture :</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Liste de lecture introuvable.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Aucune URL de guide TV n&apos;est configurée pour cette liste de lecture.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Compte introuvable.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Aucune URL de guide TV n&apos;est configurée pour ce compte.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>L&apos;EPG n&apos;est disponible que pour les flux en direct de l&apos;Xtream API.</translation>
    </message>
    <message>
        <source>This playlist has no TV guide address. Add one in Manage Playlists: select the playlist, choose Edit and fill in TV Guide URL.</source>
        <translation>Cette liste de lecture n&apos;a pas d&apos;adresse de guide TV. Ajoutez-en une dans Gérer les listes de lecture : sélectionnez la liste, choisissez Modifier et renseignez l&apos;URL du guide TV.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Aucun programme du guide TV en cache pour cette chaîne. Mettez à jour le guide TV depuis Gérer les listes de lecture pour actualiser le cache.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Guide TV - {channel}</translation>
    </message>
    <message>
        <source>About %s</source>
        <translation>À propos de %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Un lecteur IPTV complet pour la télévision en direct.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s est un lecteur multimédia. Il ne fournit, n&apos;héberge ni n&apos;inclut aucune chaîne ni aucun contenu.</translation>
    </message>
    <message>
        <source>Made by the Tarkel Player authors, %s</source>
        <translation>Réalisé par les auteurs de Tarkel Player, %s</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licences tierces</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Texte intégral :</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s est conçu avec les logiciels libres suivants. Chaque composant est utilisé sous sa propre licence, et les textes complets des licences sont fournis avec l&apos;application.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Les autres bibliothèques système du paquet (Mesa, PulseAudio, ALSA, X11, fontconfig, etc.) sont chacune utilisées sous leur propre licence libre. Leurs mentions de droits d&apos;auteur sont incluses dans le paquet.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Le texte de la licence est introuvable.</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Afficher l&apos;aide (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Ouvrir le manuel pour ce réglage</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Impossible d&apos;ouvrir votre navigateur. L&apos;adresse a été copiée dans le presse-papiers :</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Ouvrir une autre fenêtre de lecteur indépendante</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Restaurer la dernière multi-vue</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guide TV global</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Afficher l&apos;indicateur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Afficher la barre d&apos;outils flottante du lecteur</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Enregistrer les flux automatiquement</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Périphérique de sortie</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(aucun lecteur)</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Afficher les listes de lecture</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Afficher les favoris</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Afficher « Regarder plus tard »</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Désentrelacement</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastéréo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(aucun périphérique)</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Enregistrement à faible latence</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Enregistrement avec tampon</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 secondes</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 secondes</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minute</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minute</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minutes</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minutes</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 horizontal</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 vertical</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Grille 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 à gauche</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 en haut</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Grille 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Grille 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Grille 4x3</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multi-vue</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>La multi-vue est ouverte. Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Changer de disposition</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Quitter la multi-vue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Changer la disposition de la multi-vue</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Choisir la disposition de la multi-vue</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>ou choisissez une nouvelle disposition</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Flux {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Changer de flux…</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Retirer le flux</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Définir comme actif (audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Restaurer la grille</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Agrandir la cellule</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Aucune source</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Aucune liste de lecture ni aucun compte Xtream API configuré.
Ajoutez d&apos;abord une liste de lecture ou un compte Xtream API.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Could not create the recordings folder:</source>
        <translation>Impossible de créer le dossier des enregistrements :</translation>
    </message>
    <message>
        <source>Could not open the recording file:</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volume : %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Capture d&apos;écran enregistrée dans %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Échec de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Désentrelacement activé</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Désentrelacement désactivé</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastéréo activé</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastéréo désactivé</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio : aucun</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Piste audio {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio : %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Sous-titres : aucun</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Sous-titres : %s</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Aucune piste de sous-titres</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Erreur de chaîne</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Désactiver les sous-titres</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Aucune piste audio disponible</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Aucune piste de sous-titres disponible</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Piste vidéo {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Vidéo : %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Échec du filtre : %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Échec du filtre audio : %s</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Aucun flux récent</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Aucun flux actif.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Aucun flux actif dans la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Déblocage</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Anti-ringing</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Anti-banding (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Ajouter du bruit</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Ajouter des bandes noires</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Mise à l&apos;échelle logicielle</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Détection automatique de la phase</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoké</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optimisation pour casque</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalisation du volume</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>La langue a été changée en {lang}.

L&apos;application doit redémarrer pour que le changement prenne effet.

Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Historique des listes de lecture</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Chaînes récentes</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Catégories favorites</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Positions de reprise</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache des logos de chaînes</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Cache du guide TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Cache des listes de lecture</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Vider le cache des icônes</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Tous les logos de chaînes en cache vont être supprimés. Continuer ?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Le cache des icônes a été vidé.</translation>
    </message>
    <message>
        <source>This will permanently delete your Tarkel screenshots and video recordings.</source>
        <translation>Vos captures d&apos;écran et enregistrements vidéo Tarkel vont être supprimés définitivement.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The damaged file is kept as:</source>
        <translation>Le fichier endommagé est conservé sous :</translation>
    </message>
    <message>
        <source>The damaged files are kept as:</source>
        <translation>Les fichiers endommagés sont conservés sous :</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>Réglages restaurés</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings were restored from the backup.</source>
        <translation>Le fichier de réglages n&apos;a pas pu être lu ; les réglages ont donc été restaurés depuis la sauvegarde.</translation>
    </message>
    <message>
        <source>Settings Reset</source>
        <translation>Réglages réinitialisés</translation>
    </message>
    <message>
        <source>The settings file could not be read and no usable backup was found, so the player starts with default settings.</source>
        <translation>Le fichier de réglages n&apos;a pas pu être lu et aucune sauvegarde utilisable n&apos;a été trouvée ; le lecteur démarre donc avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Échec de l&apos;enregistrement de la configuration</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Impossible d&apos;enregistrer les réglages dans :</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Raison :</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Les favoris et éléments récents risquent de ne pas être conservés tant que ce problème n&apos;est pas résolu.</translation>
    </message>
    <message>
        <source>Passwords Not Stored</source>
        <translation>Mots de passe non enregistrés</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Reprendre à {position} ? (Durée totale {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Liste de lecture introuvable</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>La dernière liste de lecture chargée a été supprimée. Choisissez une nouvelle liste de lecture dans Gérer les listes de lecture.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Impossible de charger les détails :</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Identifiant du film manquant.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Impossible de charger les informations du film :</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Chargement des détails du film…</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre :</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Ajouté le :</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension :</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Distribution :</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Réalisation :</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Détails du film</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Identifiant de la série manquant.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Impossible de charger les informations de la série :</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Chargement des détails de la série…</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Détails de la série</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Saison {n}</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Épisode</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Épisode {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Épisode :</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Date de diffusion :</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Détails de l&apos;épisode</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Le nom, le nom d&apos;utilisateur, le mot de passe et le serveur sont obligatoires.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Choisissez d&apos;abord une catégorie pour rechercher.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Chargement des catégories {kind}…</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Impossible de charger les catégories :</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Rechercher des catégories…</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Aucun élément dans cette catégorie.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Chargement de {name}…</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Impossible de charger les éléments :</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Une nouvelle version est disponible : {v}. Vous utilisez la version {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Ordre de la liste de lecture</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Z - A</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>Naturel A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Naturel Z - A</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programme (en cache)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programmes (en cache)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Ajouter des listes de lecture</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Ouvre le gestionnaire de listes de lecture, où vous pouvez ajouter des listes M3U (URL ou fichier local) et des comptes Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Liste de lecture M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Saisissez une URL ou choisissez un fichier .m3u/.m3u8 local. Donnez-lui un nom facile à reconnaître.</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Saisissez l&apos;URL du serveur, le nom d&apos;utilisateur et le mot de passe. Le lecteur détecte automatiquement les catégories TV en direct, films et séries.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Déposez des fichiers .m3u ou des URL directement sur la fenêtre pour les charger aussitôt.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Lecture rapide</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Lisez immédiatement n&apos;importe quelle URL ou fichier multimédia local sans l&apos;enregistrer dans vos listes de lecture.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Rouvrez rapidement les listes de lecture et comptes Xtream API chargés récemment.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Cliquez sur une catégorie pour voir ses chaînes/flux.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Tapez dans le champ de recherche pour filtrer. Pour les listes de lecture classiques, choisissez de chercher partout, dans les catégories seulement ou dans les chaînes seulement.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Cliquez sur le bouton Trier pour classer par ordre de la liste, A-Z, Z-A ou tri naturel (qui gère correctement les nombres).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Cliquez sur le bouton Retour ou appuyez sur Retour arrière pour revenir à la vue précédente.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navigation Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Vue d&apos;accueil</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Affiche TV en direct, Films, Séries, ainsi que les catégories que vous avez marquées d&apos;une étoile.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Parcourez les catégories, puis les chaînes. Les données EPG indiquent les programmes en cours et suivants lorsqu&apos;elles sont disponibles.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Parcourez par catégorie, cliquez sur un film pour voir ses détails (affiche, description, distribution), puis sur Regarder.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Parcourez par catégorie, choisissez une série pour voir ses saisons, puis ses épisodes.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Commandes de lecture</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu Lecture / Raccourcis clavier</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (point)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (virgule)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Avancer/reculer de 1 minute</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Avancer/reculer de 10 minutes</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Le sous-menu Vitesse du menu Lecture propose les vitesses 0,25x, 0,5x, 0,75x, 1x (normale), 1,25x, 1,5x et 1,75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Barre d&apos;outils flottante</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Placez le pointeur près du bas de la vidéo pour afficher les commandes de lecture.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Comprend : Lecture/Pause, Arrêt, Enregistrement, Muet, curseur de volume, Plein écran, Capture d&apos;écran, piste audio, piste de sous-titres, chaîne précédente/suivante.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu Vidéo</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Choisissez la piste vidéo s&apos;il y en a plusieurs.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Basculez avec F, F11 ou Échap. Aussi depuis le menu Vidéo.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Capture l&apos;image affichée (enregistrée dans le dossier des captures).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtres vidéo</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Supprime les artefacts d&apos;entrelacement (activé par défaut pour l&apos;IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Amélioration générale de la qualité vidéo.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Réduit les artefacts de blocs dus à la compression.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Réduit les artefacts de ringing autour des contours.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Lisse les effets d&apos;escalier dans les dégradés.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Ajoute un effet de grain cinéma.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Ajoute une marge autour de la vidéo.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Force la mise à l&apos;échelle logicielle.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Détection automatique de la phase pour les contenus télécinés.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Réglages audio</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Choisissez la piste audio (raccourci : # ou Maj+3 pour passer à la suivante).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Coupez ou rétablissez le son depuis la barre d&apos;outils ou le menu contextuel.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Augmenter/Baisser le volume</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Réglez le volume (raccourcis : 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Choisissez le périphérique de sortie audio parmi ceux disponibles.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtres audio</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Accentue la séparation stéréo.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Tente de supprimer la voix de la musique.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed pour une meilleure écoute au casque.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Égalise automatiquement le volume sonore.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Choisissez la piste de sous-titres ou désactivez les sous-titres.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Faire défiler</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Appuyez sur J pour passer d&apos;un sous-titre disponible à l&apos;autre, Maj+J pour revenir en arrière.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Fonctions de bibliothèque</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Cliquez avec le bouton droit sur une chaîne/un flux et choisissez Ajouter aux favoris.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Le menu Affichage montre tous les éléments marqués.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Marquez des catégories entières d&apos;une étoile en mode Xtream API ; elles apparaissent dans la vue d&apos;accueil pour un accès rapide.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Sur les pages de détail des films/séries Xtream API, cliquez sur Regarder plus tard pour les garder pour plus tard.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>« Regarder plus tard » dans le menu Affichage montre vos films et séries enregistrés.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Liste les chaînes regardées récemment pour les relancer rapidement.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>Les contenus VOD (films, épisodes de séries) retiennent votre position.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>À la réouverture, il vous est proposé de reprendre là où vous vous étiez arrêté.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Enregistrement</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Si activé, l&apos;enregistrement démarre automatiquement au début de la lecture.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Arrête manuellement l&apos;enregistrement en cours.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Ouvre le dossier des enregistrements dans votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Ouvre le dossier des captures d&apos;écran.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Modes d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Mise en tampon minimale, démarrage immédiat. Idéal pour les connexions stables.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Cache supplémentaire pour un enregistrement plus fluide sur les connexions instables.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 ou Échap pour entrer en plein écran ou en sortir.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>« Infos du flux » dans le menu Affichage montre les détails techniques du flux en cours.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>« Guide TV » dans le menu Affichage ouvre l&apos;EPG de la chaîne en direct en cours (si disponible).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Mode clair/sombre</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Passez du thème clair au thème sombre.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Configurez les réglages détaillés du lecteur.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Options et configuration</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Efface les données en cache : logos des chaînes, cache EPG, historique, favoris, etc.</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Action au démarrage</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Choisissez ce qui se passe au démarrage du lecteur.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importer la configuration</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Charge les réglages depuis un fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Enregistre tous les réglages dans un fichier pour les sauvegarder ou les transférer.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Protéger des catégories</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Cliquez avec le bouton droit sur une catégorie et choisissez Ajouter le contrôle parental.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Les catégories protégées affichent un cadenas et demandent le code PIN pour être consultées.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Retirer la protection</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Cliquez avec le bouton droit et choisissez Retirer le contrôle parental.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Liste des raccourcis clavier</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← ou ↓/→ ou B/N</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Changer de piste audio</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Changer de sous-titres</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Trucs et astuces</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Accès rapide aux catégories</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Marquez d&apos;une étoile les catégories Xtream API fréquentes pour les afficher dans la vue d&apos;accueil.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Tri naturel</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Utilisez le tri Naturel A - Z pour bien ordonner les chaînes numérotées.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Cliquez avec le bouton droit sur la vidéo pour accéder rapidement à toutes les options des menus.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Mises à jour de l&apos;EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>Les données EPG se mettent à jour automatiquement à intervalles réguliers ; une actualisation manuelle est possible dans les préférences.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Raccourcis de l&apos;application</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Ouvrir les listes de lecture</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Retour aux catégories</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Raccourcis de lecture</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Navigation entre chaînes</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Chaîne suivante</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Chaîne précédente</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Raccourcis de déplacement</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Reculer/avancer de 10 secondes</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Reculer/avancer de 1 minute</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Reculer/avancer de 10 minutes</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Raccourcis de volume</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Baisser / augmenter le volume</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Augmenter / baisser le volume</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Raccourcis vidéo</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Changer de format d&apos;image</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Afficher les statistiques (bascule)</translation>
    </message>
    <message>
        <source>Tarkel Player Help</source>
        <translation>Aide de Tarkel Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Un guide complet de toutes les fonctions</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Pour les raccourcis clavier, voir le menu Aide.</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL du flux :</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Fichier local :</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Choisir un fichier multimédia</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Veuillez saisir l&apos;URL d&apos;un flux.</translation>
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
        <source>Reload Playlist</source>
        <translation>Recharger la liste de lecture</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Ouvrir le gestionnaire de listes de lecture</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualisation…</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Arrêter l&apos;actualisation</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Chargement de la liste de lecture…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Impossible de lire le fichier de liste de lecture :</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Actualisation arrêtée</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Impossible de télécharger la liste de lecture :</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configuration exportée vers :</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Impossible d&apos;exporter la configuration :</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Impossible d&apos;importer la configuration :</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configuration importée avec succès.</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Incrustation vidéo</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.
Exit Multi-View to record.</source>
        <translation>L&apos;enregistrement n&apos;est pas disponible en mode multi-vue.
Quittez la multi-vue pour enregistrer.</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>L&apos;incrustation vidéo n&apos;est pas disponible en mode multi-vue.</translation>
    </message>
    <message>
        <source>Multi-View is not available in Picture-in-Picture mode.</source>
        <translation>La multi-vue n&apos;est pas disponible en mode incrustation vidéo.</translation>
    </message>
    <message>
        <source>Exit Picture-in-Picture to use Multi-View.</source>
        <translation>Quittez l&apos;incrustation vidéo pour utiliser la multi-vue.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Quittez la multi-vue pour utiliser l&apos;incrustation vidéo.</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Afficher le filigrane</translation>
    </message>
    <message>
        <source>Cannot seek: the server does not allow seeking in this stream.</source>
        <translation>Déplacement impossible : le serveur ne permet pas de se déplacer dans ce flux.</translation>
    </message>
    <message>
        <source>Passwords already in the settings file stay there.</source>
        <translation>Les mots de passe déjà présents dans le fichier de paramètres y restent.</translation>
    </message>
    <message>
        <source>No credential store is running on this system (such as a keyring with the Secret Service), so Tarkel Player cannot keep passwords there.</source>
        <translation>Aucun gestionnaire d&apos;identifiants ne fonctionne sur ce système (par exemple un trousseau avec le Secret Service) ; Tarkel Player ne peut donc pas y conserver de mots de passe.</translation>
    </message>
    <message>
        <source>Accounts whose password is missing are marked in Manage Playlists; opening one there asks the store again.</source>
        <translation>Les comptes dont le mot de passe manque sont signalés dans Gérer les playlists ; en ouvrir un là-bas interroge de nouveau le gestionnaire.</translation>
    </message>
    <message>
        <source>A password entered now is kept only until Tarkel Player closes.</source>
        <translation>Un mot de passe saisi maintenant n&apos;est conservé que jusqu&apos;à la fermeture de Tarkel Player.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a filter switched on</comment>
        <translation>%1 activé</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a filter switched off</comment>
        <translation>%1 désactivé</translation>
    </message>
    <message>
        <source>This channel cannot be played right now</source>
        <translation>Cette chaîne ne peut pas être lue pour le moment</translation>
    </message>
    <message>
        <source>The stream did not answer or was refused. Try again later or choose another channel.</source>
        <translation>Le flux n&apos;a pas répondu ou a été refusé. Réessayez plus tard ou choisissez une autre chaîne.</translation>
    </message>
    <message>
        <source>No file manager could open the folder:</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu ouvrir le dossier :</translation>
    </message>
    <message>
        <source>Importing playlist file...</source>
        <translation>Importation du fichier de liste de lecture…</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Le gestionnaire d&apos;identifiants du système est verrouillé ; Tarkel Player ne peut donc pas lire les mots de passe qui y sont enregistrés.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Le gestionnaire d&apos;identifiants du système a refusé l&apos;accès ; Tarkel Player ne peut donc pas lire les mots de passe qui y sont enregistrés.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords saved there.</source>
        <translation>Le gestionnaire d&apos;identifiants du système n&apos;a pas pu lire les mots de passe qui y sont enregistrés.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot store passwords there.</source>
        <translation>Le gestionnaire d&apos;identifiants du système est verrouillé ; Tarkel Player ne peut donc pas y enregistrer de mots de passe.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot store passwords there.</source>
        <translation>Le gestionnaire d&apos;identifiants du système a refusé l&apos;accès ; Tarkel Player ne peut donc pas y enregistrer de mots de passe.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not store passwords.</source>
        <translation>Le gestionnaire d&apos;identifiants du système n&apos;a pas pu enregistrer les mots de passe.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Le gestionnaire d&apos;identifiants du système est verrouillé ; le mot de passe du compte « %1 » ne peut donc pas être lu.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the password of the account &apos;%1&apos;.</source>
        <translation>Le gestionnaire d&apos;identifiants du système a refusé l&apos;accès au mot de passe du compte « %1 ».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the password of the account &apos;%1&apos;.</source>
        <translation>Le gestionnaire d&apos;identifiants du système n&apos;a pas pu lire le mot de passe du compte « %1 ».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no password for the account &apos;%1&apos;.</source>
        <translation>Le gestionnaire d&apos;identifiants du système ne contient aucun mot de passe pour le compte « %1 ».</translation>
    </message>
    <message>
        <source>Enter the password to open the account now.</source>
        <translation>Saisissez le mot de passe pour ouvrir le compte maintenant.</translation>
    </message>
    <message>
        <source>Password Needed</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>Unknown catalogue section: {kind}</source>
        <translation>Section du catalogue inconnue : {kind}</translation>
    </message>
    <message>
        <source>The server refused the password of the account &apos;%1&apos;. Enter it again with Edit in Manage Playlists.</source>
        <translation>Le serveur a refusé le mot de passe du compte « %1 ». Saisissez-le à nouveau avec Modifier dans Gérer les listes de lecture.</translation>
    </message>
    <message>
        <source>Passwords Not Available</source>
        <translation>Mots de passe non disponibles</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Le gestionnaire d&apos;identifiants du système reste verrouillé, car son déverrouillage a été annulé ; Tarkel Player ne peut donc pas lire les mots de passe qui y sont enregistrés.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot store passwords there.</source>
        <translation>Le gestionnaire d&apos;identifiants du système reste verrouillé, car son déverrouillage a été annulé ; Tarkel Player ne peut donc pas y enregistrer de mots de passe.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the password of the account &apos;%1&apos; is not available yet.</source>
        <translation>Le gestionnaire d&apos;identifiants du système n&apos;a pas encore répondu ; le mot de passe du compte « %1 » n&apos;est donc pas encore disponible.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Aucun gestionnaire d&apos;identifiants ne fonctionne sur ce système ; le mot de passe du compte « %1 » ne peut donc pas être lu.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Le gestionnaire d&apos;identifiants du système reste verrouillé, car son déverrouillage a été annulé ; le mot de passe du compte « %1 » ne peut donc pas être lu.</translation>
    </message>
    <message>
        <source>While the store stays locked, a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Tant que le gestionnaire reste verrouillé, un mot de passe saisi ici n&apos;est conservé que jusqu&apos;à la fermeture de Tarkel Player.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer saved. Add it again in Manage Playlists to play this entry.</source>
        <translation>Le compte « %1 » n&apos;est plus enregistré. Ajoutez-le à nouveau dans Gérer les listes de lecture pour lire cette entrée.</translation>
    </message>
    <message>
        <source>Try again once it has answered.</source>
        <translation>Réessayez dès qu&apos;il aura répondu.</translation>
    </message>
    <message>
        <source>Open the account in Manage Playlists to unlock the store.</source>
        <translation>Ouvrez le compte dans Gérer les listes de lecture pour déverrouiller le gestionnaire.</translation>
    </message>
    <message>
        <source>Enter it again with Edit in Manage Playlists.</source>
        <translation>Saisissez-le à nouveau avec Modifier dans Gérer les listes de lecture.</translation>
    </message>
    <message>
        <source>GNU LGPL v3</source>
        <translation>GNU LGPL version 3</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>Licence BSD à 2 clauses</translation>
    </message>
    <message>
        <source>GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later</source>
        <translation>GNU LGPL version 2.1 ou ultérieure, certaines parties sous GNU GPL version 2 ou ultérieure</translation>
    </message>
    <message>
        <source>curl License (MIT/X derivative)</source>
        <translation>Licence curl (dérivée de MIT/X)</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Licence Apache 2.0</translation>
    </message>
    <message>
        <source>GNU LGPL v3 or later, or GNU GPL v2 or later</source>
        <translation>GNU LGPL version 3 ou ultérieure, ou GNU GPL version 2 ou ultérieure</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licence MIT</translation>
    </message>
    <message>
        <source>ISC License</source>
        <translation>Licence ISC</translation>
    </message>
    <message>
        <source>GNU GPL v3 with the GCC Runtime Library Exception</source>
        <translation>GNU GPL version 3 avec l&apos;exception de la bibliothèque d&apos;exécution GCC</translation>
    </message>
    <message>
        <source>Passwords saved there earlier are read once it runs, and a password entered now is kept only until Tarkel Player closes.</source>
        <translation>Les mots de passe qui y ont été enregistrés sont lus dès qu&apos;il fonctionne, et un mot de passe saisi maintenant n&apos;est conservé que jusqu&apos;à la fermeture de Tarkel Player.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the passwords of the accounts %1 are not available yet.</source>
        <translation>Le gestionnaire d&apos;identifiants du système n&apos;a pas encore répondu ; les mots de passe des comptes %1 ne sont donc pas encore disponibles.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Aucun gestionnaire d&apos;identifiants ne fonctionne sur ce système ; les mots de passe des comptes %1 ne peuvent donc pas être lus.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Le gestionnaire d&apos;identifiants du système est verrouillé ; les mots de passe des comptes %1 ne peuvent donc pas être lus.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Le gestionnaire d&apos;identifiants du système reste verrouillé, car son déverrouillage a été annulé ; les mots de passe des comptes %1 ne peuvent donc pas être lus.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the passwords of the accounts %1.</source>
        <translation>Le gestionnaire d&apos;identifiants du système a refusé l&apos;accès aux mots de passe des comptes %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords of the accounts %1.</source>
        <translation>Le gestionnaire d&apos;identifiants du système n&apos;a pas pu lire les mots de passe des comptes %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no passwords for the accounts %1.</source>
        <translation>Le gestionnaire d&apos;identifiants du système ne contient aucun mot de passe pour les comptes %1.</translation>
    </message>
    <message>
        <source>Open one of the accounts in Manage Playlists to unlock the store.</source>
        <translation>Ouvrez l&apos;un des comptes dans Gérer les listes de lecture pour déverrouiller le gestionnaire.</translation>
    </message>
    <message>
        <source>Saved passwords are read from the credential store once it runs; a password entered now with Edit in Manage Playlists is kept only until Tarkel Player closes.</source>
        <translation>Les mots de passe enregistrés sont lus dans le gestionnaire d&apos;identifiants dès qu&apos;il fonctionne ; un mot de passe saisi maintenant avec Modifier dans Gérer les listes de lecture n&apos;est conservé que jusqu&apos;à la fermeture de Tarkel Player.</translation>
    </message>
    <message>
        <source>Enter them again with Edit in Manage Playlists.</source>
        <translation>Saisissez-les à nouveau avec Modifier dans Gérer les listes de lecture.</translation>
    </message>
    <message>
        <source>The saved password is read from the credential store once it runs; a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Le mot de passe enregistré est lu dans le gestionnaire d&apos;identifiants dès qu&apos;il fonctionne ; un mot de passe saisi ici n&apos;est conservé que jusqu&apos;à la fermeture de Tarkel Player.</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Cellule {num}

Clic droit pour ajouter un flux</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Cellule {num}

Échec du chargement
Clic droit pour réessayer</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Cellule {num}

Flux indisponible
Clic droit pour changer</translation>
    </message>
    <message>
        <source>Cell {num}

Waiting for the password of the account &apos;{account}&apos;</source>
        <translation>Cellule {num}

En attente du mot de passe du compte « {account} »</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Fermer l&apos;incrustation (retour à la fenêtre principale)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Incrustation vidéo</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Montrer les détails…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Masquer les détails…</translation>
    </message>
</context>
<context>
    <name>StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Informations sur le flux</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>channels</name>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Affichage des {shown} premiers résultats sur {total}. Tapez davantage pour affiner la recherche.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Catégorie : {name}</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>Le code PIN doit comporter exactement 4 chiffres</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Les codes PIN ne correspondent pas</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Rechercher des chaînes…</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Rechercher des films…</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Rechercher des séries…</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Rechercher des flux…</translation>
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
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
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
</context>
<context>
    <name>channels::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Définir le code PIN parental</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Saisissez le nouveau code PIN (4 chiffres) :</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Confirmer le code PIN :</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>Le code PIN n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>channels::VerifyPinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation>Code PIN parental requis</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Saisissez le code PIN à 4 chiffres</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Code PIN incorrect</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>the PIN prompt&apos;s label before its field</comment>
        <translation>%1 :</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Last TV guide update:</source>
        <translation>Dernière mise à jour du guide TV :</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Mise à jour du guide TV…</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Pas en cache</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Liste de lecture :</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guide TV non mis à jour</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Authentifié :</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Expire le :</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé le :</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Connexions actives :</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Connexions max. :</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Essai :</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>Formats autorisés :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Port HTTPS :</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>Port RTMP :</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Heure du serveur :</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>Le fichier a changé pendant sa copie</translation>
    </message>
</context>
<context>
    <name>dialogs::AddPlaylistDialog</name>
    <message>
        <source>Import Playlist</source>
        <translation>Importer une liste de lecture</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Ajouter une liste de lecture</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nom de la liste de lecture :</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U :</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importer depuis un fichier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL du guide TV :</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Détecter automatiquement l&apos;URL du guide TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Décalage du guide TV :</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Serveur (avec port) :</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Laisser vide pour la détection automatique</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Choisir un fichier de liste de lecture</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Fichiers M3U (*.m3u *.m3u8);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Le nom d&apos;utilisateur, le mot de passe et le serveur sont obligatoires.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Veuillez saisir un nom de liste de lecture.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Veuillez choisir un fichier de liste de lecture.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Veuillez saisir une URL M3U.</translation>
    </message>
    <message>
        <source>There is no playlist file at:</source>
        <translation>Aucun fichier de liste de lecture à cet emplacement :</translation>
    </message>
</context>
<context>
    <name>dialogs::PlaylistManagerDialog</name>
    <message>
        <source>password needed</source>
        <translation>mot de passe requis</translation>
    </message>
    <message>
        <source>The password of this account is not available. Use Edit to enter it again.</source>
        <translation>Le mot de passe de ce compte n&apos;est pas disponible. Utilisez Modifier pour le saisir à nouveau.</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Gérer les listes de lecture</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Listes de lecture enregistrées :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recharger la liste de lecture</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Télécharger à nouveau cette liste de lecture sans utiliser le cache</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Mettre à jour le guide TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Comptes Xtream API :</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Veuillez choisir une liste de lecture à modifier.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifier la liste de lecture</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Détecter automatiquement l&apos;URL du guide TV</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nom de la liste de lecture :</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U :</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL du guide TV :</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Décalage du guide TV :</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Le nom et l&apos;URL ne peuvent pas être vides.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Veuillez choisir une liste de lecture à mettre à jour.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Cette liste de lecture est un fichier local : il n&apos;y a rien à télécharger.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Veuillez choisir une liste de lecture à supprimer.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Supprimer la liste de lecture « %1 » ?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Liste de lecture supprimée</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>La liste de lecture a été supprimée et déchargée du lecteur.</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Compte Xtream API</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Laisser vide pour la détection automatique</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Serveur (avec port) :</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Le nom d&apos;utilisateur, le mot de passe et le serveur sont obligatoires.</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Veuillez choisir un compte à modifier.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Compte introuvable.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Veuillez choisir un compte à mettre à jour.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Veuillez choisir un compte à supprimer.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Supprimer le compte « %1 » ?</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Veuillez choisir un compte pour en afficher les infos.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Infos du compte Xtream API</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Infos Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Impossible de récupérer les infos :</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guide TV non mis à jour</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guide TV</translation>
    </message>
    <message>
        <source>A saved playlist is already named &quot;%1&quot;. It is not listed because it holds a value too long to use. Choose another name.</source>
        <translation>Une liste de lecture enregistrée porte déjà le nom « %1 ». Elle n&apos;est pas affichée, car elle contient une valeur trop longue pour être utilisée. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>%1 Client Error: %2 for url: %3</source>
        <translation>%1 Erreur du client : %2 pour l&apos;URL : %3</translation>
    </message>
    <message>
        <source>%1 Server Error: %2 for url: %3</source>
        <translation>%1 Erreur du serveur : %2 pour l&apos;URL : %3</translation>
    </message>
    <message>
        <source>The proxy refused the tunnel: %1 for url: %2</source>
        <translation>Le proxy a refusé le tunnel : %1 pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Connection to %1 timed out. (connect timeout=%2) for url: %3</source>
        <translation>La connexion à %1 a expiré. (délai de connexion=%2) pour l&apos;URL : %3</translation>
    </message>
    <message>
        <source>Read timed out. (read timeout=%1) for url: %2</source>
        <translation>La lecture a expiré. (délai de lecture=%1) pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Request timed out. (total timeout=%1) for url: %2</source>
        <translation>La requête a expiré. (délai total=%1) pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Failed to resolve the proxy (%1) for url: %2</source>
        <translation>Impossible de résoudre le proxy (%1) pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Failed to resolve &apos;%1&apos; (%2) for url: %3</source>
        <translation>Impossible de résoudre « %1 » (%2) pour l&apos;URL : %3</translation>
    </message>
    <message>
        <source>Failed to establish a new connection: %1 for url: %2</source>
        <translation>Impossible d&apos;établir une nouvelle connexion : %1 pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>The connection was broken: %1 for url: %2</source>
        <translation>La connexion a été interrompue : %1 pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>SSL error: %1 for url: %2</source>
        <translation>Erreur SSL : %1 pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Refused to follow an address that is not http or https (%1) for url: %2</source>
        <translation>Refus de suivre une adresse qui n&apos;est ni http ni https (%1) pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Refused a redirect to an address that is not http or https: %1 (from url: %2)</source>
        <translation>Redirection refusée vers une adresse qui n&apos;est ni http ni https : %1 (depuis l&apos;URL : %2)</translation>
    </message>
    <message>
        <source>Exceeded %1 redirects. for url: %2</source>
        <translation>Plus de %1 redirections. pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Received a response whose content encoding could not be decoded (%1) for url: %2</source>
        <translation>Réponse reçue dont l&apos;encodage du contenu n&apos;a pas pu être décodé (%1) pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Response body exceeds %1 bytes for url: %2</source>
        <translation>Le corps de la réponse dépasse %1 octets pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Out of memory while receiving the response for url: %1</source>
        <translation>Mémoire insuffisante lors de la réception de la réponse pour l&apos;URL : %1</translation>
    </message>
    <message>
        <source>The server&apos;s response headers are too large for url: %1</source>
        <translation>Les en-têtes de la réponse du serveur sont trop volumineux pour l&apos;URL : %1</translation>
    </message>
    <message>
        <source>Only http and https addresses can be fetched, not &apos;%1&apos;: %2</source>
        <translation>Seules les adresses http et https peuvent être récupérées, pas « %1 » : %2</translation>
    </message>
    <message>
        <source>Only https addresses can be fetched here, not &apos;%1&apos;: %2</source>
        <translation>Seules les adresses https peuvent être récupérées ici, pas « %1 » : %2</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>La requête a été annulée</translation>
    </message>
    <message>
        <source>%1 for url: %2</source>
        <translation>%1 pour l&apos;URL : %2</translation>
    </message>
    <message>
        <source>Empty reply from server</source>
        <translation>Réponse vide du serveur</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Connexion réinitialisée par le correspondant</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Impossible de résoudre l&apos;hôte</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MB</source>
        <translation>La liste de lecture dépasse %1 Mo</translation>
    </message>
    <message>
        <source>The playlist holds more than %1 channels</source>
        <translation>La liste de lecture contient plus de %1 chaînes</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>La liste de lecture ne contient aucune chaîne</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Le serveur n&apos;a pas renvoyé de liste de lecture</translation>
    </message>
    <message>
        <source>The TV guide is larger than %1 MB</source>
        <translation>Le guide TV dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the guide holds more than %1 programmes</source>
        <translation>le guide TV contient plus de %1 programmes</translation>
    </message>
    <message>
        <source>The playlist could not be kept in the cache folder %1: %2</source>
        <translation>La liste de lecture n&apos;a pas pu être conservée dans le dossier du cache %1 : %2</translation>
    </message>
    <message>
        <source>%2 (%3)</source>
        <translation>%2 (%3)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d&apos;espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>The request is too large to be sent for url: %1</source>
        <translation>La requête est trop volumineuse pour être envoyée à l&apos;URL : %1</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is empty</source>
        <translation>Document JSON invalide : il est vide</translation>
    </message>
    <message>
        <source>Invalid JSON document: it breaks off at line %1, column %2</source>
        <translation>Document JSON invalide : il s&apos;interrompt à la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not text: it holds binary data at line %1, column %2</source>
        <translation>Document JSON invalide : ce n&apos;est pas du texte : il contient des données binaires à la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not valid JSON at line %1, column %2</source>
        <translation>Document JSON invalide : ce n&apos;est pas du JSON valide à la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: a number in it is too large</source>
        <translation>Document JSON invalide : un nombre y est trop grand</translation>
    </message>
    <message>
        <source>Invalid JSON document: it cannot be read</source>
        <translation>Document JSON invalide : il ne peut pas être lu</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is nested deeper than %1 levels</source>
        <translation>Document JSON invalide : il est imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>the document holds more than %1 values</source>
        <translation>le document contient plus de %1 valeurs</translation>
    </message>
    <message>
        <source>The server did not answer with a category list</source>
        <translation>Le serveur n&apos;a pas répondu par une liste de catégories</translation>
    </message>
    <message>
        <source>The server did not answer with a stream list</source>
        <translation>Le serveur n&apos;a pas répondu par une liste de flux</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Le serveur n&apos;a pas renvoyé de guide TV</translation>
    </message>
    <message>
        <source>The TV guide holds no programmes</source>
        <translation>Le guide TV ne contient aucun programme</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1 at line %2, column %3</source>
        <translation>Le guide TV n&apos;a pas pu être lu : %1 à la ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1</source>
        <translation>Le guide TV n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>The TV guide could not be unpacked: %1</source>
        <translation>Le guide TV n&apos;a pas pu être décompressé : %1</translation>
    </message>
    <message>
        <source>could not create the folder &apos;%1&apos;</source>
        <translation>impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>could not start the gzip decoder</source>
        <translation>impossible de démarrer le décodeur gzip</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>erreur de syntaxe</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>aucun élément trouvé</translation>
    </message>
    <message>
        <source>not well-formed (invalid token)</source>
        <translation>mal formé (jeton invalide)</translation>
    </message>
    <message>
        <source>unclosed token</source>
        <translation>jeton non fermé</translation>
    </message>
    <message>
        <source>partial character</source>
        <translation>caractère incomplet</translation>
    </message>
    <message>
        <source>mismatched tag</source>
        <translation>balise non appariée</translation>
    </message>
    <message>
        <source>duplicate attribute</source>
        <translation>attribut en double</translation>
    </message>
    <message>
        <source>junk after document element</source>
        <translation>contenu superflu après l&apos;élément racine</translation>
    </message>
    <message>
        <source>undefined entity</source>
        <translation>entité non définie</translation>
    </message>
    <message>
        <source>unclosed CDATA section</source>
        <translation>section CDATA non fermée</translation>
    </message>
    <message>
        <source>unknown encoding</source>
        <translation>encodage inconnu</translation>
    </message>
    <message>
        <source>the compressed guide is truncated</source>
        <translation>le guide compressé est tronqué</translation>
    </message>
    <message>
        <source>the compressed guide is damaged</source>
        <translation>le guide compressé est endommagé</translation>
    </message>
    <message>
        <source>out of memory for the XML parser</source>
        <translation>mémoire insuffisante pour l&apos;analyseur XML</translation>
    </message>
    <message>
        <source>text or markup too long (over 16 MB in one piece)</source>
        <translation>texte ou balisage trop long (plus de 16 Mo d&apos;un seul tenant)</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Requête incorrecte</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Interdit</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Méthode non autorisée</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Délai de requête dépassé</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>N&apos;existe plus</translation>
    </message>
    <message>
        <source>Too Many Requests</source>
        <translation>Trop de requêtes</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Erreur interne du serveur</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Passerelle incorrecte</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Service indisponible</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Délai de passerelle dépassé</translation>
    </message>
    <message>
        <source>This address does not start with http:// or https://, and only such addresses can be fetched: %1</source>
        <translation>Cette adresse ne commence pas par http:// ou https://, et seules de telles adresses peuvent être récupérées : %1</translation>
    </message>
    <message>
        <source>This address does not start with https://, and only such addresses can be fetched here: %1</source>
        <translation>Cette adresse ne commence pas par https://, et seules de telles adresses peuvent être récupérées ici : %1</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Authentification du proxy requise</translation>
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent personnalisé</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Utiliser un proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Choisir un proxy enregistré…</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (par défaut)</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Vidéo {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Audio {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Sous-titres {n}</translation>
    </message>
</context>
<context>
    <name>playermenus</name>
    <message>
        <source>No video tracks</source>
        <translation>Aucune piste vidéo</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Aucune piste de sous-titres</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Aucun flux actif</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Choisissez une cellule avec un flux actif.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Informations sur le flux</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Débit moyen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Format de pixel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits par pixel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Canaux audio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Nombre de canaux</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Toutes les pistes audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbit/s</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
</context>
<context>
    <name>prefs</name>
    <message>
        <source>OK - IP: %1</source>
        <translation>OK - IP : %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>Erreur : HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 Mo/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 ko/s</translation>
    </message>
</context>
<context>
    <name>prefs::CleanupDialog</name>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Afficher l&apos;espace utilisé par section et vider de façon sélective.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Tout nettoyer</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Voulez-vous vraiment nettoyer tous les éléments listés ?</translation>
    </message>
    <message>
        <source>This will delete your Tarkel screenshots and video recordings.</source>
        <translation>Vos captures d&apos;écran et enregistrements vidéo Tarkel vont être supprimés.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Vos listes de lecture enregistrées ne seront pas supprimées.</translation>
    </message>
</context>
<context>
    <name>prefs::PreferencesDialog</name>
    <message>
        <source>Playlist Order</source>
        <translation>Ordre des listes de lecture</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Z - A</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>Naturel A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Naturel Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Action au démarrage</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Charger la dernière liste de lecture</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Lire le dernier flux</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Restaurer la dernière multi-vue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Redémarrage nécessaire)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Nettoyage…</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Supprimer les fichiers de cache et les données inutilisés</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Fréquence à laquelle une liste de lecture en cache est retéléchargée. Entre deux actualisations, elle s&apos;ouvre instantanément depuis le cache.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Vitesse à laquelle les listes de lecture et les guides TV peuvent se télécharger en arrière-plan pendant que vous regardez quelque chose. Cela n&apos;affecte pas la qualité d&apos;image du flux et ne s&apos;applique jamais lorsque vous appuyez vous-même sur Recharger.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>S&apos;applique uniquement pendant la lecture d&apos;une chaîne, afin qu&apos;un téléchargement en arrière-plan ne la fasse pas saccader. Plus bas est plus doux ; Sans limite est le plus rapide.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent par défaut :</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Décalage du guide TV par défaut :</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Rechargement du guide TV :</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Rechargement de la liste de lecture :</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Vitesse de téléchargement en arrière-plan :</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Tri par défaut des catégories :</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Tri par défaut des chaînes :</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Activer le filtre de désentrelacement par défaut</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Si activé, le désentrelacement est appliqué automatiquement au début de la lecture</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Afficher l&apos;indicateur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Afficher un indicateur clignotant pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Le code PIN parental est défini</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Le code PIN parental n&apos;est pas défini</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Modifier le code PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Définir le code PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Effacer le code PIN</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Retirer la protection de la sélection</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Catégories protégées :</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Saisissez le code PIN actuel pour l&apos;effacer</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>Code PIN effacé</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Le code PIN parental et toutes les protections de catégories ont été supprimés.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Saisissez le code PIN pour retirer la protection</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Activer le proxy HTTP pour toutes les connexions</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>ex. 127.0.0.1 ou </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>ex. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Proxys enregistrés :</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Choisir un proxy enregistré…</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Proxys enregistrés</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Un hôte est nécessaire pour enregistrer un proxy.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Port non valide.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Enregistrer le proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nom du proxy :</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Remplacer ?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Un proxy nommé « %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Choisissez un proxy enregistré à supprimer.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Supprimer le proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Supprimer le proxy enregistré « %1 » ?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Port non valide</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Hôte requis</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Afficher le filigrane</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Afficher un filigrane sur la vidéo</translation>
    </message>
    <message>
        <source>Saved password not available yet</source>
        <translation>Mot de passe enregistré pas encore disponible</translation>
    </message>
</context>
<context>
    <name>sources</name>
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
        <translation>Le serveur n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Impossible de joindre le serveur</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Le serveur n&apos;a pas renvoyé de liste de lecture</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Actualisation impossible</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Mis à jour à l&apos;instant</translation>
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
        <source>The playlist holds no channels</source>
        <translation>La liste de lecture ne contient aucune chaîne</translation>
    </message>
    <message>
        <source>%1 is a folder, not a playlist file</source>
        <translation>%1 est un dossier, pas un fichier de liste de lecture</translation>
    </message>
    <message>
        <source>%1 is a device, not a playlist file</source>
        <translation>%1 est un périphérique, pas un fichier de liste de lecture</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a playlist file</source>
        <translation>%1 est un tube nommé, pas un fichier de liste de lecture</translation>
    </message>
    <message>
        <source>%1 is a socket, not a playlist file</source>
        <translation>%1 est un socket, pas un fichier de liste de lecture</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Too many channels (over %1)</source>
        <translation>Trop de chaînes (plus de %1)</translation>
    </message>
    <message>
        <source>Too large (over %1 MB)</source>
        <translation>Trop volumineuse (plus de %1 Mo)</translation>
    </message>
    <message>
        <source>The cache folder cannot be written</source>
        <translation>Impossible d&apos;écrire dans le dossier du cache</translation>
    </message>
    <message>
        <source>This saved playlist has no address. Use Edit in Manage Playlists to enter one.</source>
        <translation>Cette liste de lecture enregistrée n&apos;a pas d&apos;adresse. Utilisez « Modifier » dans « Gérer les listes de lecture » pour en saisir une.</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Chargement du guide TV…</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guide TV global</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Actualiser l&apos;EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Retélécharger et actualiser les données EPG de cette source</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Recherche :</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Titre du programme…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Jour précédent</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Jour suivant &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Choisissez un programme pour en voir les détails</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Liste de lecture : {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API : {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Aucune liste de lecture disponible.

Ajoutez d&apos;abord une liste de lecture ou un compte Xtream API,
puis rouvrez le guide TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Chargement des données EPG…</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualisation…</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Téléchargement des données EPG…</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>Échec de l&apos;actualisation de l&apos;EPG :</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Veuillez patienter pendant la mise à jour de l&apos;EPG…</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Aucune donnée EPG disponible.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>La source EPG est peut-être indisponible.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Impossible de charger les chaînes de la liste de lecture.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Aucune chaîne avec des données EPG trouvée.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Aucun programme ce jour-là.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Aucune chaîne dans l&apos;EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Chaîne : {name}</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Horaire : {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Détails du programme</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Cette liste de lecture ne contient aucune chaîne.</translation>
    </message>
    <message>
        <source>The TV guide could not be shown.</source>
        <translation>Le guide TV n&apos;a pas pu être affiché.</translation>
    </message>
</context>
<context>
    <name>xtream</name>
    <message>
        <source>The server did not answer with data.</source>
        <translation>Le serveur n&apos;a pas répondu avec des données.</translation>
    </message>
    <message>
        <source>The server did not answer with data: %1</source>
        <translation>Le serveur n&apos;a pas répondu avec des données : %1</translation>
    </message>
    <message>
        <source>The server sent the answer too slowly</source>
        <translation>Le serveur a envoyé la réponse trop lentement</translation>
    </message>
    <message>
        <source>Xtream account is not configured</source>
        <translation>Aucun compte Xtream n&apos;est configuré</translation>
    </message>
    <message>
        <source>Invalid JSON answer from %1: %2</source>
        <translation>Réponse JSON invalide de %1 : %2</translation>
    </message>
    <message>
        <source>The answer from %1 holds more than %2 values</source>
        <translation>La réponse de %1 contient plus de %2 valeurs</translation>
    </message>
    <message>
        <source>The server refused this account (user_info auth %1): check the user name, the password and the subscription.</source>
        <translation>Le serveur a refusé ce compte (user_info auth %1) : vérifiez le nom d&apos;utilisateur, le mot de passe et l&apos;abonnement.</translation>
    </message>
    <message>
        <source>The answer lists more than %1 categories</source>
        <translation>La réponse contient plus de %1 catégories</translation>
    </message>
    <message>
        <source>The answer lists more than %1 items</source>
        <translation>La réponse contient plus de %1 éléments</translation>
    </message>
</context>
<context>
    <name>xtream::DetailPage</name>
    <message>
        <source>Watch Later</source>
        <translation>Regarder plus tard</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Voir la série</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
</context>
</TS>

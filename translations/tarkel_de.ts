<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Heller Modus</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Installationsproblem</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player kann nicht starten, weil seine Videokomponente (libmpv) nicht geladen werden konnte.</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Bitte installieren Sie Tarkel Player neu.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Neuer Player</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Ein neues Player-Fenster konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Streams durchsuchen...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Die ersten {shown} von {total} Treffern werden angezeigt. Geben Sie mehr ein, um die Suche einzugrenzen.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategorie: {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Sender durchsuchen...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Filme durchsuchen...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Serien durchsuchen...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>LIVE-TV</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIEN</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Geschützt)</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Favorisierte Streams</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Zuletzt gesehene Streams</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Später ansehen</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Beim Start</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Alle 12 Stunden</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Alle 24 Stunden</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Nur manuell</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Wiedergabeliste auf dem Server nicht gefunden</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Der Server hat diese Zugangsdaten abgelehnt</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Der Server hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Der Server hat keine Wiedergabeliste geliefert</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Gerade eben aktualisiert</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Vor 1 Minute aktualisiert</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Vor {n} Minuten aktualisiert</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Vor 1 Stunde aktualisiert</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Vor {n} Stunden aktualisiert</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Vor {n} Tagen aktualisiert</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (Standard)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Stream öffnen</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>Stream-URL:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Lokale Datei:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Mediendatei auswählen</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Bitte geben Sie eine Stream-URL ein.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Bitte wählen Sie eine lokale Datei.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Mediendateien (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Puffer: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Puffer: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Abspielen / Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Bild-in-Bild (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Mehrfachansicht (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Aufnahme starten/stoppen</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Aufnahmeordner öffnen</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Tonspur wählen</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Untertitelspur wählen</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Stream-Informationen</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Stumm / Ton an</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Bildschirmfoto-Ordner öffnen</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Vorheriger Sender</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Nächster Sender</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Abspielen / Pause</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Vollbild umschalten (F11/F/ESC)</translation>
    </message>
</context>
</TS>

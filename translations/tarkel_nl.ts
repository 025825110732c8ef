<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Lichte modus</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Donkere modus</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Installatieprobleem</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player kan niet starten omdat de videocomponent (libmpv) niet kon worden geladen.</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Installeer Tarkel Player opnieuw.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nieuwe speler</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Kan geen nieuw spelervenster openen:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Streams zoeken...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>De eerste {shown} van {total} resultaten worden getoond. Typ meer om te verfijnen.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categorie: {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Zenders zoeken...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Films zoeken...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Series zoeken...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>LIVE-TV</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Beveiligd)</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Favoriete streams</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Recente streams</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Later kijken</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Bij opstarten</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Elke 6 uur</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Elke 12 uur</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Elke 24 uur</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Alleen handmatig</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Afspeellijst niet gevonden op de server</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>De server heeft deze inloggegevens geweigerd</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>De server reageerde niet</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Kan de server niet bereiken</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>De server gaf geen afspeellijst terug</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Vernieuwen mislukt</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Zojuist bijgewerkt</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>1 minuut geleden bijgewerkt</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>{n} minuten geleden bijgewerkt</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>1 uur geleden bijgewerkt</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>{n} uur geleden bijgewerkt</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>{n} dagen geleden bijgewerkt</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (standaard)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Stream openen</translation>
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
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Lokaal bestand:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Mediabestand selecteren</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Voer een stream-URL in.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Kies een lokaal bestand.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Mediabestanden (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Buffer: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Buffer: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Afspelen / Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Beeld-in-beeld (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multiview (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Opname starten/stoppen</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Opnamemap openen</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Audiospoor kiezen</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Ondertitelspoor kiezen</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Streaminformatie</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Dempen / Dempen opheffen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Map met schermafbeeldingen openen</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Vorige zender</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Volgende zender</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / Pauzeren</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Volledig scherm aan/uit (F11/F/ESC)</translation>
    </message>
</context>
</TS>

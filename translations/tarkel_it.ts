<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Modalità chiara</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Problema di installazione</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player non può avviarsi perché non è stato possibile caricare il suo componente video (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Reinstallare Tarkel Player.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuovo lettore</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Impossibile aprire una nuova finestra del lettore:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Cerca stream...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Vengono mostrati i primi {shown} di {total} risultati. Digita altro per restringere la ricerca.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoria: {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Cerca canali...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Cerca film...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Cerca serie...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TV IN DIRETTA</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protetto)</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Stream preferiti</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Stream recenti</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Guarda più tardi</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>All'avvio</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Ogni 12 ore</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Ogni 24 ore</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Solo manuale</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Playlist non trovata sul server</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Il server ha rifiutato queste credenziali</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Il server non ha risposto</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Impossibile raggiungere il server</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Il server non ha restituito una playlist</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Impossibile aggiornare</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Aggiornato adesso</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Aggiornato 1 minuto fa</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Aggiornato {n} minuti fa</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Aggiornato 1 ora fa</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Aggiornato {n} ore fa</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Aggiornato {n} giorni fa</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (predefinito)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Apri stream</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL dello stream:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>File locale:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Seleziona file multimediale</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Inserisci l'URL di uno stream.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Scegli un file locale.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>File multimediali (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Cache: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Cache: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>In diretta</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Riproduci / Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Picture-in-Picture (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multi-vista (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Avvia/ferma registrazione</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Apri cartella registrazioni</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Seleziona traccia audio</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Seleziona traccia sottotitoli</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Muto / Riattiva audio</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Apri cartella screenshot</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Canale precedente</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Canale successivo</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Attiva/disattiva schermo intero (F11/F/ESC)</translation>
    </message>
</context>
</TS>

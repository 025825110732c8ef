<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Seleziona canale</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Seleziona un canale</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Digita per filtrare i canali…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Playlist corrente</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Corrente: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Playlist: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Seleziona un&apos;origine per caricare i canali…</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Nessuna playlist o account configurato.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Caricamento dei canali…</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist non trovata.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Nessun URL di origine per la playlist.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Caricamento della playlist:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account non trovato.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Credenziali dell&apos;account non valide.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Caricamento delle categorie:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Seleziona una categoria --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Cerca nella categoria…</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Caricamento dei canali:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Senza categoria</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d canali</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d categorie. Selezionane una per vederne i canali.</translation>
    </message>
    <message>
        <source>This category has no channels.</source>
        <translation>Questa categoria non contiene canali.</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Questa playlist non contiene canali.</translation>
    </message>
</context>
<context>
    <name>ChannelPickerLoadThread</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>The settings would be larger than %1 MiB, more than Tarkel Player reads back when it next starts.</source>
        <translation>Le impostazioni supererebbero %1 MiB, più di quanto Tarkel Player rilegge al prossimo avvio.</translation>
    </message>
    <message>
        <source>The settings would hold more than %1 million values, more than Tarkel Player reads back when it next starts.</source>
        <translation>Le impostazioni conterrebbero più di %1 milioni di valori, più di quanto Tarkel Player rilegge al prossimo avvio.</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>Could not create: %1</source>
        <translation>Impossibile creare: %1</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>Could not sync: %1</source>
        <translation>Impossibile sincronizzare: %1</translation>
    </message>
    <message>
        <source>Could not keep the damaged file: %1</source>
        <translation>Impossibile mettere da parte il file danneggiato: %1</translation>
    </message>
    <message>
        <source>Could not replace the settings file: %1</source>
        <translation>Impossibile sostituire il file delle impostazioni: %1</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>Il file è una pipe con nome, non un file regolare.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Il file è un dispositivo, non un file regolare.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Il file non è un file regolare.</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Il file supera %1 MiB.</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Il file di configurazione deve contenere un oggetto JSON.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>Il valore di «%1» non è né true né false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a number.</source>
        <translation>Il valore di «%1» non è un numero.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text.</source>
        <translation>Il valore di «%1» non è un testo.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a list.</source>
        <translation>Il valore di «%1» non è un elenco.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not an object.</source>
        <translation>Il valore di «%1» non è un oggetto.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file is not text: it holds binary data at line %1, column %2.</source>
        <translation>Il file non è di testo: contiene dati binari alla riga %1, colonna %2.</translation>
    </message>
    <message>
        <source>The file starts with a byte-order mark, which a settings file never has.</source>
        <translation>Il file inizia con un indicatore dell&apos;ordine dei byte (BOM), che un file di impostazioni non ha mai.</translation>
    </message>
    <message>
        <source>The file is nested deeper than %1 levels at line %2, column %3.</source>
        <translation>Il file è annidato oltre %1 livelli alla riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>The file holds more than %1 million values.</source>
        <translation>Il file contiene più di %1 milioni di valori.</translation>
    </message>
    <message>
        <source>The file is not valid JSON at line %1, column %2.</source>
        <translation>Il file non è JSON valido alla riga %1, colonna %2.</translation>
    </message>
</context>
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
        <translation>Cerca stream…</translation>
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
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protetto)</translation>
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
        <translation>All&apos;avvio</translation>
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
        <source>Open Stream</source>
        <translation>Apri stream</translation>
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
    <message>
        <source>All Channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>ID dell&apos;elemento mancante; voce rimossa.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Ordina categorie</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copia URL dello stream</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Impossibile copiare negli appunti.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL dello stream copiato</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Copia titolo dello stream</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Titolo dello stream copiato</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Togli stella dalla categoria</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Aggiungi stella alla categoria</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Rimuovi protezione parentale</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Aggiungi protezione parentale</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Rimuovi da Guarda più tardi</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Inserisci il PIN attuale</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Inserisci il PIN</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Imposta prima un PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Nessun PIN parentale impostato. Vuoi impostarne uno ora?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Inserisci il PIN per aggiungere la protezione</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Inserisci il PIN per rimuovere la protezione</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Inserisci il PIN per accedere a questa categoria</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Aggiunto ai preferiti:</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>ID dell&apos;elemento mancante; impossibile aggiungere.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Aggiunto a Guarda più tardi.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Voce non trovata; nulla è stato rimosso.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Ancora nessun preferito)</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Nessun elemento in Guarda più tardi)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Ultima riproduzione)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Ancora nessun canale recente)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(nessuno stream recente)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Ultima riproduzione</translation>
    </message>
    <message>
        <source>macOS lets Tarkel Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS consente a Tarkel Player di aprire un file di una sessione precedente solo dopo che lo hai scelto di nuovo. Trascina il file sulla finestra o aprilo di nuovo dal menu File.</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Importazione playlist</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>File non trovato:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Impossibile importare il file della playlist:</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist non trovata.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Nessun URL della guida TV configurato per questa playlist.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account non trovato.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Nessun URL della guida TV configurato per questo account.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>In onda</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>L&apos;EPG è disponibile solo per gli stream live di Xtream API.</translation>
    </message>
    <message>
        <source>This playlist has no TV guide address. Add one in Manage Playlists: select the playlist, choose Edit and fill in TV Guide URL.</source>
        <translation>Questa playlist non ha un indirizzo della guida TV. Aggiungilo in Gestisci playlist: seleziona la playlist, scegli Modifica e compila l&apos;URL della guida TV.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Nessuna voce della guida TV in cache per questo canale. Aggiorna la guida TV da Gestisci playlist per rinnovare la cache.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Guida TV - {channel}</translation>
    </message>
    <message>
        <source>About %s</source>
        <translation>Informazioni su %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Un lettore IPTV ricco di funzioni per la TV in diretta.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s è un lettore multimediale. Non fornisce, non ospita e non include alcun canale o contenuto.</translation>
    </message>
    <message>
        <source>Made by the Tarkel Player authors, %s</source>
        <translation>Realizzato dagli autori di Tarkel Player, %s</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licenze di terze parti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Testo completo:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s è realizzato con il seguente software open source. Ogni componente è usato secondo la propria licenza e i testi completi delle licenze sono inclusi nell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Le altre librerie di sistema presenti nel pacchetto (Mesa, PulseAudio, ALSA, X11, fontconfig e altre) sono usate ciascuna secondo la propria licenza open source. Le relative note sul copyright sono incluse nel pacchetto.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Impossibile trovare il testo della licenza.</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Visualizza guida (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Apri il manuale per questa impostazione</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Impossibile aprire il browser. L&apos;indirizzo è stato copiato negli appunti:</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Apri un&apos;altra finestra del lettore indipendente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Ripristina l&apos;ultima multi-vista</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guida TV globale</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Mostra indicatore di registrazione</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Mostra barra mobile del lettore</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Registra gli stream automaticamente</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo di uscita</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(nessun lettore)</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Mostra playlist</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Mostra preferiti</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Mostra Guarda più tardi</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacciamento</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocità normale</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Alza volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Abbassa volume</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(nessun dispositivo)</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Registrazione a bassa latenza</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Registrazione con buffer</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 secondi</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 secondi</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minuto</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minuto</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minuti</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minuti</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 orizzontale</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 verticale</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Griglia 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 a sinistra</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 in alto</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Griglia 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Griglia 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Griglia 4x3</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multi-vista</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>La multi-vista è aperta. Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Cambia layout</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Esci dalla multi-vista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Cambia layout della multi-vista</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Seleziona layout della multi-vista</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>oppure seleziona un nuovo layout</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Stream {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Cambia stream…</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Rimuovi stream</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Imposta come attivo (audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Ripristina griglia</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Ingrandisci cella</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Nessuna origine</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Nessuna playlist o account Xtream API configurato.
Aggiungi prima una playlist o un account Xtream API.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Could not create the recordings folder:</source>
        <translation>Impossibile creare la cartella delle registrazioni:</translation>
    </message>
    <message>
        <source>Could not open the recording file:</source>
        <translation>Impossibile aprire il file di registrazione:</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volume: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Screenshot salvato in %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Screenshot non riuscito</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Deinterlacciamento attivo</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Deinterlacciamento disattivo</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastereo attivo</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastereo disattivo</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio: nessuno</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Traccia audio {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Sottotitoli: nessuno</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Sottotitoli: %s</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Nessuna traccia di sottotitoli</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Errore del canale</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Disattiva sottotitoli</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Nessuna traccia audio disponibile</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Nessuna traccia di sottotitoli disponibile</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Traccia video {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Filtro non riuscito: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Filtro audio non riuscito: %s</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Nessuno stream recente</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Nessuno stream attivo.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Nessuno stream attivo nella cella selezionata.</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Post-elaborazione</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Deblocking</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Deringing</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Debanding (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Aggiungi rumore</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Aggiungi bordi neri</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Ridimensionamento software</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Rilevamento automatico della fase</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Ottimizzazione per cuffie</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalizzazione del volume</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>La lingua è stata cambiata in {lang}.

L&apos;applicazione deve essere riavviata perché la modifica abbia effetto.

Riavviare ora?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Cronologia playlist</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Canali recenti</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorie preferite</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Posizioni di ripresa</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache dei loghi dei canali</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Cache della guida TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Cache delle playlist</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Svuota cache delle icone</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Verranno eliminati tutti i loghi dei canali in cache. Continuare?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Cache delle icone svuotata.</translation>
    </message>
    <message>
        <source>This will permanently delete your Tarkel screenshots and video recordings.</source>
        <translation>Verranno eliminati definitivamente gli screenshot e le registrazioni video di Tarkel.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>The damaged file is kept as:</source>
        <translation>Il file danneggiato è stato conservato come:</translation>
    </message>
    <message>
        <source>The damaged files are kept as:</source>
        <translation>I file danneggiati sono stati conservati come:</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>Impostazioni ripristinate</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings were restored from the backup.</source>
        <translation>Impossibile leggere il file delle impostazioni, quindi le impostazioni sono state ripristinate dal backup.</translation>
    </message>
    <message>
        <source>Settings Reset</source>
        <translation>Impostazioni reimpostate</translation>
    </message>
    <message>
        <source>The settings file could not be read and no usable backup was found, so the player starts with default settings.</source>
        <translation>Impossibile leggere il file delle impostazioni e non è stato trovato alcun backup utilizzabile, quindi il lettore si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Salvataggio della configurazione non riuscito</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Impossibile salvare le impostazioni in:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Preferiti e recenti potrebbero non essere conservati finché il problema non viene risolto.</translation>
    </message>
    <message>
        <source>Passwords Not Stored</source>
        <translation>Password non memorizzate</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Riprendere da {position}? (Totale {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Riprendi riproduzione</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Playlist non trovata</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>L&apos;ultima playlist caricata è stata rimossa. Seleziona una nuova playlist da Gestisci playlist.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Impossibile caricare i dettagli:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>ID del film mancante.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Impossibile caricare le informazioni del film:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Caricamento dei dettagli del film…</translation>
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
        <translation>Genere:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Uscita:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Valutazione:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Aggiunto:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Estensione:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Cast:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Regia:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Dettagli del film</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>ID della serie mancante.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Impossibile caricare le informazioni della serie:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Caricamento dei dettagli della serie…</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Dettagli della serie</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Stagione {n}</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Episodio</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Episodio {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Episodio:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Data di messa in onda:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Dettagli dell&apos;episodio</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Nome, nome utente, password e server sono obbligatori.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Scegli prima una categoria per cercare.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Caricamento delle categorie {kind}…</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Impossibile caricare le categorie:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Cerca categorie…</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Nessun elemento in questa categoria.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Caricamento di {name}…</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Impossibile caricare gli elementi:</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>È disponibile una nuova versione: {v}. Stai usando la {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Ordine della playlist</translation>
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
        <translation>Naturale A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Naturale Z - A</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programma (in cache)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programmi (in cache)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Per iniziare</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Aggiungere playlist</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Apre la gestione delle playlist, dove puoi aggiungere playlist M3U (URL o file locale) e account Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Inserisci un URL o scegli un file .m3u/.m3u8 locale. Dagli un nome facile da riconoscere.</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Inserisci URL del server, nome utente e password. Il lettore rileva automaticamente le categorie TV in diretta, film e serie.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Trascina e rilascia</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Rilascia file .m3u o URL direttamente sulla finestra per caricarli subito.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Riproduzione rapida</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Riproduci subito qualsiasi URL o file multimediale locale senza salvarlo tra le tue playlist.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Riapri rapidamente le playlist e gli account Xtream API caricati di recente.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra laterale</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Fai clic su una categoria per vederne i canali/stream.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Digita nella casella di ricerca per filtrare. Per le playlist normali, scegli se cercare ovunque, solo nelle categorie o solo nei canali.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Fai clic sul pulsante Ordina per ordinare per ordine della playlist, A-Z, Z-A o in modo naturale (gestisce correttamente i numeri).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Fai clic sul pulsante Indietro o premi Backspace per tornare alla vista precedente.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navigazione Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Vista principale</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Mostra TV in diretta, Film, Serie e le categorie che hai contrassegnato con la stella.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Sfoglia le categorie, poi i canali. I dati EPG mostrano il programma attuale e il successivo, quando disponibili.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Sfoglia per categoria, fai clic su un film per vederne i dettagli (locandina, descrizione, cast), poi su Guarda.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Sfoglia per categoria, seleziona una serie per vederne le stagioni e poi gli episodi.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controlli di riproduzione</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu Riproduzione / Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (punto)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (virgola)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Salta -1 / +1 minuto</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Salta -10 / +10 minuti</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Controllo della velocità</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Il sottomenu Velocità del menu Riproduzione offre 0,25x, 0,5x, 0,75x, 1x (normale), 1,25x, 1,5x e 1,75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Barra mobile</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Porta il puntatore vicino al bordo inferiore del video per mostrare i controlli di riproduzione.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Include: Riproduci/Pausa, Ferma, Registrazione, Muto, cursore del volume, Schermo intero, Screenshot, traccia audio, traccia sottotitoli, canale precedente/successivo.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu Video</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Seleziona la traccia video se ce ne sono più di una.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Attiva o disattiva con F, F11 o ESC. Anche dal menu Video.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Cattura il fotogramma corrente (salvato nella cartella degli screenshot).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtri video</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Rimuove gli artefatti dell&apos;interlacciamento (attivo per impostazione predefinita per l&apos;IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Miglioramento generale della qualità video.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Riduce gli artefatti a blocchi della compressione.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Riduce gli artefatti di ringing lungo i bordi.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Attenua le bande di colore nelle sfumature.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Aggiunge un effetto grana pellicola.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Aggiunge un margine intorno al video.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Forza il ridimensionamento software.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Rilevamento automatico della fase per contenuti telecinema.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Seleziona la traccia audio (scorciatoia: # o Maiusc+3 per passare alla successiva).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Attiva o disattiva il muto dalla barra o dal menu contestuale.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Alza/Abbassa volume</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Regola il volume (scorciatoie: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Seleziona il dispositivo di uscita audio tra quelli disponibili.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtri audio</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Accentua la separazione stereo.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Tenta di rimuovere la voce dalla musica.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed per un ascolto migliore in cuffia.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Livella automaticamente il volume dell&apos;audio.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Seleziona la traccia dei sottotitoli o disattiva i sottotitoli.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Scorri</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Premi J per scorrere i sottotitoli disponibili, Maiusc+J per scorrerli all&apos;indietro.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Funzioni della libreria</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Fai clic destro su un canale/stream e seleziona Aggiungi ai preferiti.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Il menu Visualizza mostra tutti gli elementi contrassegnati.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Contrassegna con la stella intere categorie in modalità Xtream API: compariranno nella vista principale per un accesso rapido.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Nelle pagine di dettaglio di film/serie Xtream API, fai clic su Guarda più tardi per salvarli per dopo.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Guarda più tardi, nel menu Visualizza, mostra i film e le serie salvati.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Elenca i canali riprodotti di recente per riprodurli di nuovo rapidamente.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>I contenuti VOD (film, episodi di serie) ricordano la posizione raggiunta.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Alla riapertura ti verrà chiesto se riprendere da dove eri rimasto.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Registrazione</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Se attivo, la registrazione parte automaticamente all&apos;avvio della riproduzione.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Ferma manualmente la registrazione in corso.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Apre la cartella delle registrazioni nel gestore file.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Apre la cartella degli screenshot.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Modalità di registrazione</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Buffer minimo, la registrazione parte subito. Ideale per connessioni stabili.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Cache aggiuntiva per una registrazione più fluida su connessioni instabili.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opzioni di visualizzazione</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 o ESC per entrare o uscire dallo schermo intero.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Info stream, nel menu Visualizza, mostra i dettagli tecnici dello stream corrente.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Guida TV, nel menu Visualizza, apre l&apos;EPG del canale in diretta corrente (se disponibile).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Modalità chiara/scura</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Passa dal tema chiaro a quello scuro.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Configura le impostazioni dettagliate del lettore.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opzioni e configurazione</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Cancella i dati in cache, tra cui loghi dei canali, cache EPG, cronologia, preferiti e altro.</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Azione all&apos;avvio</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Scegli cosa succede all&apos;avvio del lettore.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importa configurazione</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Carica le impostazioni da un file di backup.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Esporta configurazione</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Salva tutte le impostazioni in un file per il backup o il trasferimento.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Controllo parentale</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Proteggere le categorie</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Fai clic destro su una categoria e seleziona Aggiungi protezione parentale.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Le categorie protette mostrano un lucchetto e richiedono il PIN per essere visualizzate.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Rimuovere la protezione</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Fai clic destro e seleziona Rimuovi protezione parentale.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Riepilogo delle scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← o ↓/→ o B/N</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Scorri le tracce audio</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Scorri i sottotitoli</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Suggerimenti e trucchi</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Accesso rapido alle categorie</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Contrassegna con la stella le categorie Xtream API più usate per mostrarle nella vista principale.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Ordinamento naturale</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Usa l&apos;ordinamento Naturale A - Z per ordinare correttamente i canali numerati.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu contestuale</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Fai clic destro sul video per accedere rapidamente a tutte le opzioni dei menu.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Aggiornamenti EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>I dati EPG si aggiornano automaticamente a intervalli regolari; l&apos;aggiornamento manuale è disponibile nelle preferenze.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Scorciatoie dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Apri playlist</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Esci dallo schermo intero</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Torna alle categorie</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Scorciatoie di riproduzione</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Navigazione tra i canali</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canale successivo</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canale precedente</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Scorciatoie per saltare</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Salta -/+ 10 secondi</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Salta -/+ 1 minuto</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Salta -/+ 10 minuti</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Scorciatoie del volume</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Abbassa / alza volume</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Rotellina del mouse</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Alza / abbassa volume</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Scorciatoie video</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Scorri le proporzioni</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Mostra statistiche (attiva/disattiva)</translation>
    </message>
    <message>
        <source>Tarkel Player Help</source>
        <translation>Guida di Tarkel Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Una guida completa a tutte le funzioni</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Per le scorciatoie da tastiera, vedi il menu Aiuto.</translation>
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
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>File locale:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Seleziona file multimediale</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Inserisci l&apos;URL di uno stream.</translation>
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
        <source>Reload Playlist</source>
        <translation>Ricarica playlist</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Apri la gestione delle playlist</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Interrompi aggiornamento</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Caricamento della playlist…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Impossibile leggere il file della playlist:</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Aggiornamento interrotto</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Impossibile scaricare la playlist:</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configurazione esportata in:</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Impossibile esportare la configurazione:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Impossibile importare la configurazione:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configurazione importata correttamente.</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Picture-in-Picture</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.
Exit Multi-View to record.</source>
        <translation>La registrazione non è disponibile in modalità multivista.
Esci dalla multivista per registrare.</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Il Picture-in-Picture non è disponibile in modalità multivista.</translation>
    </message>
    <message>
        <source>Multi-View is not available in Picture-in-Picture mode.</source>
        <translation>La multivista non è disponibile in modalità Picture-in-Picture.</translation>
    </message>
    <message>
        <source>Exit Picture-in-Picture to use Multi-View.</source>
        <translation>Esci dal Picture-in-Picture per usare la multivista.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Esci dalla multivista per usare il Picture-in-Picture.</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Mostra filigrana</translation>
    </message>
    <message>
        <source>Cannot seek: the server does not allow seeking in this stream.</source>
        <translation>Impossibile spostarsi: il server non consente di spostarsi in questo flusso.</translation>
    </message>
    <message>
        <source>Passwords already in the settings file stay there.</source>
        <translation>Le password già presenti nel file delle impostazioni restano lì.</translation>
    </message>
    <message>
        <source>No credential store is running on this system (such as a keyring with the Secret Service), so Tarkel Player cannot keep passwords there.</source>
        <translation>Su questo sistema non è in esecuzione alcun archivio delle credenziali (ad esempio un portachiavi con il Secret Service), quindi Tarkel Player non può conservarvi le password.</translation>
    </message>
    <message>
        <source>Accounts whose password is missing are marked in Manage Playlists; opening one there asks the store again.</source>
        <translation>Gli account senza password sono contrassegnati in Gestisci playlist; aprirne uno lì interroga di nuovo l&apos;archivio.</translation>
    </message>
    <message>
        <source>A password entered now is kept only until Tarkel Player closes.</source>
        <translation>Una password inserita ora viene conservata solo fino alla chiusura di Tarkel Player.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a filter switched on</comment>
        <translation>%1 attivato</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a filter switched off</comment>
        <translation>%1 disattivato</translation>
    </message>
    <message>
        <source>This channel cannot be played right now</source>
        <translation>Questo canale non può essere riprodotto al momento</translation>
    </message>
    <message>
        <source>The stream did not answer or was refused. Try again later or choose another channel.</source>
        <translation>Lo stream non ha risposto o è stato rifiutato. Riprova più tardi o scegli un altro canale.</translation>
    </message>
    <message>
        <source>No file manager could open the folder:</source>
        <translation>Nessun file manager è riuscito ad aprire la cartella:</translation>
    </message>
    <message>
        <source>Importing playlist file...</source>
        <translation>Importazione del file della playlist…</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>L&apos;archivio delle credenziali del sistema è bloccato, quindi Tarkel Player non può leggere le password salvate lì.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>L&apos;archivio delle credenziali del sistema ha negato l&apos;accesso, quindi Tarkel Player non può leggere le password salvate lì.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords saved there.</source>
        <translation>L&apos;archivio delle credenziali del sistema non è riuscito a leggere le password salvate lì.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot store passwords there.</source>
        <translation>L&apos;archivio delle credenziali del sistema è bloccato, quindi Tarkel Player non può memorizzarvi le password.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot store passwords there.</source>
        <translation>L&apos;archivio delle credenziali del sistema ha negato l&apos;accesso, quindi Tarkel Player non può memorizzarvi le password.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not store passwords.</source>
        <translation>L&apos;archivio delle credenziali del sistema non è riuscito a memorizzare le password.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>L&apos;archivio delle credenziali del sistema è bloccato, quindi la password dell&apos;account «%1» non può essere letta.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the password of the account &apos;%1&apos;.</source>
        <translation>L&apos;archivio delle credenziali del sistema ha negato l&apos;accesso alla password dell&apos;account «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the password of the account &apos;%1&apos;.</source>
        <translation>L&apos;archivio delle credenziali del sistema non è riuscito a leggere la password dell&apos;account «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no password for the account &apos;%1&apos;.</source>
        <translation>L&apos;archivio delle credenziali del sistema non contiene alcuna password per l&apos;account «%1».</translation>
    </message>
    <message>
        <source>Enter the password to open the account now.</source>
        <translation>Inserisci la password per aprire subito l&apos;account.</translation>
    </message>
    <message>
        <source>Password Needed</source>
        <translation>Password necessaria</translation>
    </message>
    <message>
        <source>Unknown catalogue section: {kind}</source>
        <translation>Sezione del catalogo sconosciuta: {kind}</translation>
    </message>
    <message>
        <source>The server refused the password of the account &apos;%1&apos;. Enter it again with Edit in Manage Playlists.</source>
        <translation>Il server ha rifiutato la password dell&apos;account «%1». Inseriscila di nuovo con Modifica in Gestisci playlist.</translation>
    </message>
    <message>
        <source>Passwords Not Available</source>
        <translation>Password non disponibili</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>L&apos;archivio delle credenziali del sistema resta bloccato perché lo sblocco è stato annullato, quindi Tarkel Player non può leggere le password salvate lì.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot store passwords there.</source>
        <translation>L&apos;archivio delle credenziali del sistema resta bloccato perché lo sblocco è stato annullato, quindi Tarkel Player non può salvarvi password.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the password of the account &apos;%1&apos; is not available yet.</source>
        <translation>L&apos;archivio delle credenziali del sistema non ha ancora risposto, quindi la password dell&apos;account «%1» non è ancora disponibile.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Su questo sistema non è in esecuzione alcun archivio delle credenziali, quindi la password dell&apos;account «%1» non può essere letta.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>L&apos;archivio delle credenziali del sistema resta bloccato perché lo sblocco è stato annullato, quindi la password dell&apos;account «%1» non può essere letta.</translation>
    </message>
    <message>
        <source>While the store stays locked, a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Finché l&apos;archivio resta bloccato, una password inserita qui viene conservata solo fino alla chiusura di Tarkel Player.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer saved. Add it again in Manage Playlists to play this entry.</source>
        <translation>L&apos;account «%1» non è più salvato. Aggiungilo di nuovo in Gestisci playlist per riprodurre questa voce.</translation>
    </message>
    <message>
        <source>Try again once it has answered.</source>
        <translation>Riprova quando avrà risposto.</translation>
    </message>
    <message>
        <source>Open the account in Manage Playlists to unlock the store.</source>
        <translation>Apri l&apos;account in Gestisci playlist per sbloccare l&apos;archivio.</translation>
    </message>
    <message>
        <source>Enter it again with Edit in Manage Playlists.</source>
        <translation>Inseriscila di nuovo con Modifica in Gestisci playlist.</translation>
    </message>
    <message>
        <source>GNU LGPL v3</source>
        <translation>GNU LGPL versione 3</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>Licenza BSD a 2 clausole</translation>
    </message>
    <message>
        <source>GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later</source>
        <translation>GNU LGPL versione 2.1 o successiva, con parti sotto GNU GPL versione 2 o successiva</translation>
    </message>
    <message>
        <source>curl License (MIT/X derivative)</source>
        <translation>Licenza curl (derivata da MIT/X)</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Licenza Apache 2.0</translation>
    </message>
    <message>
        <source>GNU LGPL v3 or later, or GNU GPL v2 or later</source>
        <translation>GNU LGPL versione 3 o successiva, oppure GNU GPL versione 2 o successiva</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licenza MIT</translation>
    </message>
    <message>
        <source>ISC License</source>
        <translation>Licenza ISC</translation>
    </message>
    <message>
        <source>GNU GPL v3 with the GCC Runtime Library Exception</source>
        <translation>GNU GPL versione 3 con l&apos;eccezione della libreria di runtime di GCC</translation>
    </message>
    <message>
        <source>Passwords saved there earlier are read once it runs, and a password entered now is kept only until Tarkel Player closes.</source>
        <translation>Le password salvate lì in precedenza vengono lette non appena è in esecuzione, e una password inserita ora viene conservata solo fino alla chiusura di Tarkel Player.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the passwords of the accounts %1 are not available yet.</source>
        <translation>L&apos;archivio delle credenziali del sistema non ha ancora risposto, quindi le password degli account %1 non sono ancora disponibili.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Su questo sistema non è in esecuzione alcun archivio delle credenziali, quindi le password degli account %1 non possono essere lette.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the passwords of the accounts %1 cannot be read.</source>
        <translation>L&apos;archivio delle credenziali del sistema è bloccato, quindi le password degli account %1 non possono essere lette.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the passwords of the accounts %1 cannot be read.</source>
        <translation>L&apos;archivio delle credenziali del sistema resta bloccato perché lo sblocco è stato annullato, quindi le password degli account %1 non possono essere lette.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the passwords of the accounts %1.</source>
        <translation>L&apos;archivio delle credenziali del sistema ha negato l&apos;accesso alle password degli account %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords of the accounts %1.</source>
        <translation>L&apos;archivio delle credenziali del sistema non è riuscito a leggere le password degli account %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no passwords for the accounts %1.</source>
        <translation>L&apos;archivio delle credenziali del sistema non contiene alcuna password per gli account %1.</translation>
    </message>
    <message>
        <source>Open one of the accounts in Manage Playlists to unlock the store.</source>
        <translation>Apri uno degli account in Gestisci playlist per sbloccare l&apos;archivio.</translation>
    </message>
    <message>
        <source>Saved passwords are read from the credential store once it runs; a password entered now with Edit in Manage Playlists is kept only until Tarkel Player closes.</source>
        <translation>Le password salvate vengono lette dall&apos;archivio delle credenziali non appena è in esecuzione; una password inserita ora con Modifica in Gestisci playlist viene conservata solo fino alla chiusura di Tarkel Player.</translation>
    </message>
    <message>
        <source>Enter them again with Edit in Manage Playlists.</source>
        <translation>Inseriscile di nuovo con Modifica in Gestisci playlist.</translation>
    </message>
    <message>
        <source>The saved password is read from the credential store once it runs; a password entered here is kept only until Tarkel Player closes.</source>
        <translation>La password salvata viene letta dall&apos;archivio delle credenziali non appena è in esecuzione; una password inserita qui viene conservata solo fino alla chiusura di Tarkel Player.</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Cella {num}

Clic destro per aggiungere uno stream</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Cella {num}

Caricamento non riuscito
Clic destro per riprovare</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Cella {num}

Stream non disponibile
Clic destro per cambiarlo</translation>
    </message>
    <message>
        <source>Cell {num}

Waiting for the password of the account &apos;{account}&apos;</source>
        <translation>Cella {num}

In attesa della password dell&apos;account «{account}»</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Chiudi PiP (torna alla finestra principale)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Picture-in-Picture</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostra dettagli…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Nascondi dettagli…</translation>
    </message>
</context>
<context>
    <name>StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Informazioni sullo stream</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
</context>
<context>
    <name>channels</name>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Vengono mostrati i primi {shown} di {total} risultati. Digita altro per restringere la ricerca.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoria: {name}</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>Il PIN deve essere di esattamente 4 cifre</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>I PIN non corrispondono</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Cerca canali…</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Cerca film…</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Cerca serie…</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Cerca stream…</translation>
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
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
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
</context>
<context>
    <name>channels::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Imposta PIN parentale</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Inserisci il nuovo PIN (4 cifre):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Conferma PIN:</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>Impossibile memorizzare il PIN.</translation>
    </message>
</context>
<context>
    <name>channels::VerifyPinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation>PIN parentale richiesto</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Inserisci il PIN di 4 cifre</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN errato</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>the PIN prompt&apos;s label before its field</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Last TV guide update:</source>
        <translation>Ultimo aggiornamento della guida TV:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Aggiornamento della guida TV…</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Non in cache</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Playlist:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guida TV non aggiornata</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Messaggio:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Autenticato:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Scadenza:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creato:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Connessioni attive:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Connessioni massime:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Prova:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>Formati consentiti:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Porta HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>Porta RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocollo:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Ora del server:</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>Il file è cambiato durante la copia</translation>
    </message>
</context>
<context>
    <name>dialogs::AddPlaylistDialog</name>
    <message>
        <source>Import Playlist</source>
        <translation>Importa playlist</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nome della playlist:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importa da file</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL della guida TV:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Rileva automaticamente l&apos;URL della guida TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Scostamento della guida TV:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (con porta):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Lascia vuoto per il rilevamento automatico</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Seleziona file della playlist</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>File M3U (*.m3u *.m3u8);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Nome utente, password e server sono obbligatori.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Inserisci un nome per la playlist.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Scegli un file di playlist.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Inserisci un URL M3U.</translation>
    </message>
    <message>
        <source>There is no playlist file at:</source>
        <translation>Nessun file di playlist in:</translation>
    </message>
</context>
<context>
    <name>dialogs::PlaylistManagerDialog</name>
    <message>
        <source>password needed</source>
        <translation>password necessaria</translation>
    </message>
    <message>
        <source>The password of this account is not available. Use Edit to enter it again.</source>
        <translation>La password di questo account non è disponibile. Usa Modifica per inserirla di nuovo.</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Gestisci playlist</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Playlist salvate:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Ricarica playlist</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Scarica di nuovo questa playlist ignorando la cache</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Aggiorna guida TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Account Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Seleziona una playlist da modificare.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Rileva automaticamente l&apos;URL della guida TV</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nome della playlist:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL della guida TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Scostamento della guida TV:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Dati non validi</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Nome e URL non possono essere vuoti.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Seleziona una playlist da aggiornare.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Questa playlist è un file locale, quindi non c&apos;è nulla da scaricare.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Seleziona una playlist da rimuovere.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Conferma rimozione</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Rimuovere la playlist «%1»?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Playlist rimossa</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>La playlist è stata rimossa e scaricata dal lettore.</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Account Xtream API</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Lascia vuoto per il rilevamento automatico</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (con porta):</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Nome utente, password e server sono obbligatori.</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Seleziona un account da modificare.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account non trovato.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Seleziona un account da aggiornare.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Seleziona un account da rimuovere.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Rimuovere l&apos;account «%1»?</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Seleziona un account per vederne le informazioni.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Informazioni sull&apos;account Xtream API</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Informazioni Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Impossibile recuperare le informazioni:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guida TV non aggiornata</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>A saved playlist is already named &quot;%1&quot;. It is not listed because it holds a value too long to use. Choose another name.</source>
        <translation>Esiste già una playlist salvata chiamata «%1». Non compare nell&apos;elenco perché contiene un valore troppo lungo per essere usato. Scegli un altro nome.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>%1 Client Error: %2 for url: %3</source>
        <translation>%1 Errore del client: %2 per l&apos;URL: %3</translation>
    </message>
    <message>
        <source>%1 Server Error: %2 for url: %3</source>
        <translation>%1 Errore del server: %2 per l&apos;URL: %3</translation>
    </message>
    <message>
        <source>The proxy refused the tunnel: %1 for url: %2</source>
        <translation>Il proxy ha rifiutato il tunnel: %1 per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Connection to %1 timed out. (connect timeout=%2) for url: %3</source>
        <translation>Timeout della connessione a %1. (timeout di connessione=%2) per l&apos;URL: %3</translation>
    </message>
    <message>
        <source>Read timed out. (read timeout=%1) for url: %2</source>
        <translation>Timeout di lettura. (timeout di lettura=%1) per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Request timed out. (total timeout=%1) for url: %2</source>
        <translation>Timeout della richiesta. (timeout totale=%1) per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve the proxy (%1) for url: %2</source>
        <translation>Impossibile risolvere il proxy (%1) per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve &apos;%1&apos; (%2) for url: %3</source>
        <translation>Impossibile risolvere «%1» (%2) per l&apos;URL: %3</translation>
    </message>
    <message>
        <source>Failed to establish a new connection: %1 for url: %2</source>
        <translation>Impossibile stabilire una nuova connessione: %1 per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>The connection was broken: %1 for url: %2</source>
        <translation>La connessione si è interrotta: %1 per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>SSL error: %1 for url: %2</source>
        <translation>Errore SSL: %1 per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Refused to follow an address that is not http or https (%1) for url: %2</source>
        <translation>Rifiutato di seguire un indirizzo che non è http o https (%1) per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Refused a redirect to an address that is not http or https: %1 (from url: %2)</source>
        <translation>Rifiutato un reindirizzamento verso un indirizzo che non è http o https: %1 (dall&apos;URL: %2)</translation>
    </message>
    <message>
        <source>Exceeded %1 redirects. for url: %2</source>
        <translation>Superati %1 reindirizzamenti. per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Received a response whose content encoding could not be decoded (%1) for url: %2</source>
        <translation>Ricevuta una risposta la cui codifica del contenuto non è stato possibile decodificare (%1) per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Response body exceeds %1 bytes for url: %2</source>
        <translation>Il corpo della risposta supera %1 byte per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Out of memory while receiving the response for url: %1</source>
        <translation>Memoria esaurita durante la ricezione della risposta per l&apos;URL: %1</translation>
    </message>
    <message>
        <source>The server&apos;s response headers are too large for url: %1</source>
        <translation>Le intestazioni della risposta del server sono troppo grandi per l&apos;URL: %1</translation>
    </message>
    <message>
        <source>Only http and https addresses can be fetched, not &apos;%1&apos;: %2</source>
        <translation>Si possono scaricare solo indirizzi http e https, non «%1»: %2</translation>
    </message>
    <message>
        <source>Only https addresses can be fetched here, not &apos;%1&apos;: %2</source>
        <translation>Qui si possono scaricare solo indirizzi https, non «%1»: %2</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>La richiesta è stata annullata</translation>
    </message>
    <message>
        <source>%1 for url: %2</source>
        <translation>%1 per l&apos;URL: %2</translation>
    </message>
    <message>
        <source>Empty reply from server</source>
        <translation>Risposta vuota dal server</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Connessione reimpostata dall&apos;altro capo</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Impossibile risolvere l&apos;host</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MB</source>
        <translation>La playlist supera %1 MB</translation>
    </message>
    <message>
        <source>The playlist holds more than %1 channels</source>
        <translation>La playlist contiene più di %1 canali</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>La playlist non contiene canali</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Il server non ha restituito una playlist</translation>
    </message>
    <message>
        <source>The TV guide is larger than %1 MB</source>
        <translation>La guida TV supera %1 MB</translation>
    </message>
    <message>
        <source>the guide holds more than %1 programmes</source>
        <translation>la guida TV contiene più di %1 programmi</translation>
    </message>
    <message>
        <source>The playlist could not be kept in the cache folder %1: %2</source>
        <translation>Impossibile conservare la playlist nella cartella della cache %1: %2</translation>
    </message>
    <message>
        <source>%2 (%3)</source>
        <translation>%2 (%3)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non consentita</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system di sola lettura</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o risorsa occupati</translation>
    </message>
    <message>
        <source>The request is too large to be sent for url: %1</source>
        <translation>La richiesta è troppo grande per essere inviata all&apos;URL: %1</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is empty</source>
        <translation>Documento JSON non valido: è vuoto</translation>
    </message>
    <message>
        <source>Invalid JSON document: it breaks off at line %1, column %2</source>
        <translation>Documento JSON non valido: si interrompe alla riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not text: it holds binary data at line %1, column %2</source>
        <translation>Documento JSON non valido: non è testo: contiene dati binari alla riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not valid JSON at line %1, column %2</source>
        <translation>Documento JSON non valido: non è JSON valido alla riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: a number in it is too large</source>
        <translation>Documento JSON non valido: contiene un numero troppo grande</translation>
    </message>
    <message>
        <source>Invalid JSON document: it cannot be read</source>
        <translation>Documento JSON non valido: non può essere letto</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is nested deeper than %1 levels</source>
        <translation>Documento JSON non valido: è annidato oltre %1 livelli</translation>
    </message>
    <message>
        <source>the document holds more than %1 values</source>
        <translation>il documento contiene più di %1 valori</translation>
    </message>
    <message>
        <source>The server did not answer with a category list</source>
        <translation>Il server non ha risposto con un elenco di categorie</translation>
    </message>
    <message>
        <source>The server did not answer with a stream list</source>
        <translation>Il server non ha risposto con un elenco di stream</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Il server non ha restituito una guida TV</translation>
    </message>
    <message>
        <source>The TV guide holds no programmes</source>
        <translation>La guida TV non contiene programmi</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1 at line %2, column %3</source>
        <translation>Impossibile leggere la guida TV: %1 alla riga %2, colonna %3</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1</source>
        <translation>Impossibile leggere la guida TV: %1</translation>
    </message>
    <message>
        <source>The TV guide could not be unpacked: %1</source>
        <translation>Impossibile decomprimere la guida TV: %1</translation>
    </message>
    <message>
        <source>could not create the folder &apos;%1&apos;</source>
        <translation>impossibile creare la cartella «%1»</translation>
    </message>
    <message>
        <source>could not start the gzip decoder</source>
        <translation>impossibile avviare il decompressore gzip</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>errore di sintassi</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>nessun elemento trovato</translation>
    </message>
    <message>
        <source>not well-formed (invalid token)</source>
        <translation>non ben formato (token non valido)</translation>
    </message>
    <message>
        <source>unclosed token</source>
        <translation>token non chiuso</translation>
    </message>
    <message>
        <source>partial character</source>
        <translation>carattere incompleto</translation>
    </message>
    <message>
        <source>mismatched tag</source>
        <translation>tag non corrispondente</translation>
    </message>
    <message>
        <source>duplicate attribute</source>
        <translation>attributo duplicato</translation>
    </message>
    <message>
        <source>junk after document element</source>
        <translation>contenuto superfluo dopo l&apos;elemento radice</translation>
    </message>
    <message>
        <source>undefined entity</source>
        <translation>entità non definita</translation>
    </message>
    <message>
        <source>unclosed CDATA section</source>
        <translation>sezione CDATA non chiusa</translation>
    </message>
    <message>
        <source>unknown encoding</source>
        <translation>codifica sconosciuta</translation>
    </message>
    <message>
        <source>the compressed guide is truncated</source>
        <translation>la guida compressa è troncata</translation>
    </message>
    <message>
        <source>the compressed guide is damaged</source>
        <translation>la guida compressa è danneggiata</translation>
    </message>
    <message>
        <source>out of memory for the XML parser</source>
        <translation>memoria insufficiente per il parser XML</translation>
    </message>
    <message>
        <source>text or markup too long (over 16 MB in one piece)</source>
        <translation>testo o markup troppo lungo (oltre 16 MB in un solo pezzo)</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Richiesta non valida</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Non autorizzato</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Vietato</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Metodo non consentito</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Tempo della richiesta scaduto</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Non più disponibile</translation>
    </message>
    <message>
        <source>Too Many Requests</source>
        <translation>Troppe richieste</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Errore interno del server</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Gateway non valido</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Servizio non disponibile</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Tempo del gateway scaduto</translation>
    </message>
    <message>
        <source>This address does not start with http:// or https://, and only such addresses can be fetched: %1</source>
        <translation>Questo indirizzo non inizia con http:// o https://, e si possono scaricare solo indirizzi di questo tipo: %1</translation>
    </message>
    <message>
        <source>This address does not start with https://, and only such addresses can be fetched here: %1</source>
        <translation>Questo indirizzo non inizia con https://, e qui si possono scaricare solo indirizzi di questo tipo: %1</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Autenticazione proxy richiesta</translation>
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent personalizzato</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usa proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Seleziona proxy salvato…</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (predefinita)</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Video {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Audio {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Sottotitoli {n}</translation>
    </message>
</context>
<context>
    <name>playermenus</name>
    <message>
        <source>No video tracks</source>
        <translation>Nessuna traccia video</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Nessuna traccia di sottotitoli</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Nessuno stream attivo</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Seleziona una cella con uno stream attivo.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Informazioni sullo stream</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Bitrate medio</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Formato pixel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bit per pixel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Canali audio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Numero di canali</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Tutte le tracce audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbit/s</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
</context>
<context>
    <name>prefs</name>
    <message>
        <source>OK - IP: %1</source>
        <translation>OK - IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>Errore: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Timeout della connessione</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
</context>
<context>
    <name>prefs::CleanupDialog</name>
    <message>
        <source>Cleanup</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Visualizza lo spazio occupato per sezione e svuota in modo selettivo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Pulisci tutto</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Vuoi davvero pulire tutti gli elementi elencati?</translation>
    </message>
    <message>
        <source>This will delete your Tarkel screenshots and video recordings.</source>
        <translation>Verranno eliminati gli screenshot e le registrazioni video di Tarkel.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Le playlist salvate non verranno eliminate.</translation>
    </message>
</context>
<context>
    <name>prefs::PreferencesDialog</name>
    <message>
        <source>Playlist Order</source>
        <translation>Ordine delle playlist</translation>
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
        <translation>Naturale A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Naturale Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Azione all&apos;avvio</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Carica l&apos;ultima playlist</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Riproduci l&apos;ultimo stream</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Ripristina l&apos;ultima multi-vista</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Riavvio necessario)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Pulizia…</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Rimuovi file di cache e dati inutilizzati</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Ogni quanto una playlist in cache viene scaricata di nuovo. Tra un aggiornamento e l&apos;altro si apre subito dalla cache.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>La velocità con cui playlist e guide TV possono essere scaricate in background mentre guardi qualcosa. Non influisce sulla qualità dell&apos;immagine dello stream e non si applica mai quando premi tu Ricarica.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Si applica solo mentre è in riproduzione un canale, così un download in background non lo fa scattare. Più basso è più delicato; Nessun limite è il più veloce.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent predefinito:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Scostamento predefinito della guida TV:</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Ricaricamento della guida TV:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Ricaricamento della playlist:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Velocità di download in background:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Ordinamento predefinito delle categorie:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Ordinamento predefinito dei canali:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Attiva il filtro di deinterlacciamento per impostazione predefinita</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Se attivo, il deinterlacciamento viene applicato automaticamente all&apos;avvio della riproduzione</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Mostra indicatore di registrazione</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Mostra un indicatore lampeggiante durante la registrazione</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Il PIN parentale è impostato</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Il PIN parentale non è impostato</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Cambia PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Imposta PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Cancella PIN</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Rimuovi protezione dalla selezione</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Categorie protette:</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Inserisci il PIN attuale per cancellarlo</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN cancellato</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Il PIN parentale e tutte le protezioni delle categorie sono stati rimossi.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Inserisci il PIN per rimuovere la protezione</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Attiva il proxy HTTP per tutte le connessioni</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>es. 127.0.0.1 o </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>es. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Proxy salvati:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Seleziona proxy salvato…</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Proxy salvati</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Per salvare un proxy serve un host.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Porta non valida.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Salva proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nome del proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Esiste già un proxy chiamato «%1». Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Seleziona un proxy salvato da eliminare.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Elimina proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Eliminare il proxy salvato «%1»?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Porta non valida</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Host obbligatorio</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Mostra filigrana</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Mostra una filigrana sopra il video</translation>
    </message>
    <message>
        <source>Saved password not available yet</source>
        <translation>Password salvata non ancora disponibile</translation>
    </message>
</context>
<context>
    <name>sources</name>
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
        <translation>Aggiornato ora</translation>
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
        <source>The playlist holds no channels</source>
        <translation>La playlist non contiene canali</translation>
    </message>
    <message>
        <source>%1 is a folder, not a playlist file</source>
        <translation>%1 è una cartella, non un file di playlist</translation>
    </message>
    <message>
        <source>%1 is a device, not a playlist file</source>
        <translation>%1 è un dispositivo, non un file di playlist</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a playlist file</source>
        <translation>%1 è una pipe con nome, non un file di playlist</translation>
    </message>
    <message>
        <source>%1 is a socket, not a playlist file</source>
        <translation>%1 è un socket, non un file di playlist</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>Too many channels (over %1)</source>
        <translation>Troppi canali (oltre %1)</translation>
    </message>
    <message>
        <source>Too large (over %1 MB)</source>
        <translation>Troppo grande (oltre %1 MB)</translation>
    </message>
    <message>
        <source>The cache folder cannot be written</source>
        <translation>Impossibile scrivere nella cartella della cache</translation>
    </message>
    <message>
        <source>This saved playlist has no address. Use Edit in Manage Playlists to enter one.</source>
        <translation>Questa playlist salvata non ha un indirizzo. Usa «Modifica» in «Gestisci playlist» per inserirne uno.</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Caricamento della guida TV…</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guida TV globale</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Aggiorna EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Scarica di nuovo e aggiorna i dati EPG di questa origine</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Titolo del programma…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Giorno prec.</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Giorno succ. &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Seleziona un programma per vederne i dettagli</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Playlist: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Nessuna playlist disponibile.

Aggiungi prima una playlist o un account Xtream API,
poi apri di nuovo la guida TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Caricamento dei dati EPG…</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Download dei dati EPG…</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>Impossibile aggiornare l&apos;EPG:</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Attendi l&apos;aggiornamento dell&apos;EPG…</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Nessun dato EPG disponibile.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>L&apos;origine EPG potrebbe non essere disponibile.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Impossibile caricare i canali della playlist.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Nessun canale con dati EPG trovato.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Nessun programma per questo giorno.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Nessun canale nell&apos;EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Canale: {name}</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Orario: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Dettagli del programma</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Questa playlist non contiene canali.</translation>
    </message>
    <message>
        <source>The TV guide could not be shown.</source>
        <translation>Impossibile mostrare la guida TV.</translation>
    </message>
</context>
<context>
    <name>xtream</name>
    <message>
        <source>The server did not answer with data.</source>
        <translation>Il server non ha risposto con dei dati.</translation>
    </message>
    <message>
        <source>The server did not answer with data: %1</source>
        <translation>Il server non ha risposto con dei dati: %1</translation>
    </message>
    <message>
        <source>The server sent the answer too slowly</source>
        <translation>Il server ha inviato la risposta troppo lentamente</translation>
    </message>
    <message>
        <source>Xtream account is not configured</source>
        <translation>Nessun account Xtream configurato</translation>
    </message>
    <message>
        <source>Invalid JSON answer from %1: %2</source>
        <translation>Risposta JSON non valida da %1: %2</translation>
    </message>
    <message>
        <source>The answer from %1 holds more than %2 values</source>
        <translation>La risposta di %1 contiene più di %2 valori</translation>
    </message>
    <message>
        <source>The server refused this account (user_info auth %1): check the user name, the password and the subscription.</source>
        <translation>Il server ha rifiutato questo account (user_info auth %1): controlla nome utente, password e abbonamento.</translation>
    </message>
    <message>
        <source>The answer lists more than %1 categories</source>
        <translation>La risposta elenca più di %1 categorie</translation>
    </message>
    <message>
        <source>The answer lists more than %1 items</source>
        <translation>La risposta elenca più di %1 elementi</translation>
    </message>
</context>
<context>
    <name>xtream::DetailPage</name>
    <message>
        <source>Watch Later</source>
        <translation>Guarda più tardi</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Vedi serie</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
</context>
</TS>

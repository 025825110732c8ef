<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Sender auswählen</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Wählen Sie einen Sender</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Tippen, um Sender zu filtern…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Aktuelle Playlist</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Aktuell: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Playlist: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Wählen Sie eine Quelle, um Sender zu laden…</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Keine Playlists oder Konten eingerichtet.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Sender werden geladen…</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist nicht gefunden.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Keine Quell-URL für die Playlist.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Playlist wird geladen:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Konto nicht gefunden.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Ungültige Zugangsdaten.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Kategorien werden geladen:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Kategorie auswählen --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>In der Kategorie suchen…</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Sender werden geladen:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d Sender</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d Kategorien. Wählen Sie eine, um ihre Sender zu sehen.</translation>
    </message>
    <message>
        <source>This category has no channels.</source>
        <translation>Diese Kategorie enthält keine Sender.</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Diese Playlist enthält keine Sender.</translation>
    </message>
</context>
<context>
    <name>ChannelPickerLoadThread</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>The settings would be larger than %1 MiB, more than Tarkel Player reads back when it next starts.</source>
        <translation>Die Einstellungen wären größer als %1 MiB – mehr, als Tarkel Player beim nächsten Start wieder einliest.</translation>
    </message>
    <message>
        <source>The settings would hold more than %1 million values, more than Tarkel Player reads back when it next starts.</source>
        <translation>Die Einstellungen enthielten mehr als %1 Millionen Werte – mehr, als Tarkel Player beim nächsten Start wieder einliest.</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Der Ordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Could not create: %1</source>
        <translation>Konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Could not sync: %1</source>
        <translation>Konnte nicht synchronisiert werden: %1</translation>
    </message>
    <message>
        <source>Could not keep the damaged file: %1</source>
        <translation>Die beschädigte Datei konnte nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>Could not replace the settings file: %1</source>
        <translation>Die Einstellungsdatei konnte nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>Die Datei ist eine benannte Pipe, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Die Datei ist ein Gerät, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Die Datei ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Die Konfigurationsdatei muss ein JSON-Objekt enthalten.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>Der Wert von „%1“ ist weder true noch false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a number.</source>
        <translation>Der Wert von „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text.</source>
        <translation>Der Wert von „%1“ ist kein Text.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a list.</source>
        <translation>Der Wert von „%1“ ist keine Liste.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not an object.</source>
        <translation>Der Wert von „%1“ ist kein Objekt.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not text: it holds binary data at line %1, column %2.</source>
        <translation>Die Datei ist kein Text: Sie enthält Binärdaten in Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>The file starts with a byte-order mark, which a settings file never has.</source>
        <translation>Die Datei beginnt mit einer Bytereihenfolge-Markierung (BOM), die eine Einstellungsdatei nie hat.</translation>
    </message>
    <message>
        <source>The file is nested deeper than %1 levels at line %2, column %3.</source>
        <translation>Die Datei ist in Zeile %2, Spalte %3 tiefer als %1 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>The file holds more than %1 million values.</source>
        <translation>Die Datei enthält mehr als %1 Millionen Werte.</translation>
    </message>
    <message>
        <source>The file is not valid JSON at line %1, column %2.</source>
        <translation>Die Datei ist in Zeile %1, Spalte %2 kein gültiges JSON.</translation>
    </message>
</context>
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
        <translation>Streams durchsuchen…</translation>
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
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Geschützt)</translation>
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
        <source>Open Stream</source>
        <translation>Stream öffnen</translation>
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
    <message>
        <source>All Channels</source>
        <translation>Alle Sender</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Eintrags-ID fehlt; Eintrag wird entfernt.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Kategorien sortieren</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Sender sortieren</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Stream-URL kopieren</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Kopieren in die Zwischenablage fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>Stream-URL kopiert</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Stream-Titel kopieren</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Stream-Titel kopiert</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Kategorie nicht mehr markieren</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Kategorie markieren</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Kindersicherung entfernen</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Kindersicherung hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Aus „Später ansehen“ entfernen</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV-Programm</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Aktuelle PIN eingeben</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Zuerst PIN festlegen</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Es ist keine Jugendschutz-PIN festgelegt. Möchten Sie jetzt eine festlegen?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>PIN eingeben, um den Schutz hinzuzufügen</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>PIN eingeben, um den Schutz zu entfernen</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>PIN eingeben, um diese Kategorie zu öffnen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Zu Favoriten hinzugefügt:</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Eintrags-ID fehlt; Hinzufügen nicht möglich.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Zu „Später ansehen“ hinzugefügt.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Eintrag nicht gefunden; nichts entfernt.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Noch keine Favoriten)</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Keine Einträge in „Später ansehen“)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Zuletzt gesehen)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Noch keine zuletzt gesehenen Sender)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(keine zuletzt gesehenen Streams)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>macOS lets Tarkel Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS erlaubt Tarkel Player, eine Datei aus einer früheren Sitzung erst zu öffnen, nachdem Sie sie erneut ausgewählt haben. Ziehen Sie die Datei auf das Fenster oder öffnen Sie sie erneut über das Menü „Datei“.</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Playlist-Import</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Datei nicht gefunden:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Playlist-Datei konnte nicht importiert werden:</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist nicht gefunden.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Für diese Playlist ist keine TV-Programm-URL eingerichtet.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Konto nicht gefunden.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Für dieses Konto ist keine TV-Programm-URL eingerichtet.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Läuft gerade</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG ist nur für Live-Streams der Xtream API verfügbar.</translation>
    </message>
    <message>
        <source>This playlist has no TV guide address. Add one in Manage Playlists: select the playlist, choose Edit and fill in TV Guide URL.</source>
        <translation>Diese Playlist hat keine TV-Guide-Adresse. Fügen Sie eine unter „Playlists verwalten“ hinzu: Playlist auswählen, „Bearbeiten“ wählen und die TV-Guide-URL eintragen.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Für diesen Sender sind keine TV-Programm-Einträge zwischengespeichert. Aktualisieren Sie das TV-Programm unter „Playlists verwalten“, um den Cache zu erneuern.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>TV-Programm - {channel}</translation>
    </message>
    <message>
        <source>About %s</source>
        <translation>Über %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Ein vielseitiger IPTV-Player für Live-Fernsehen.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s ist ein Medienplayer. Er stellt keine Sender oder Inhalte bereit, hostet keine und enthält keine.</translation>
    </message>
    <message>
        <source>Made by the Tarkel Player authors, %s</source>
        <translation>Entwickelt von den Autoren von Tarkel Player, %s</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Volltext:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s verwendet die folgende Open-Source-Software. Jede Komponente wird unter ihrer eigenen Lizenz genutzt; die vollständigen Lizenztexte liegen der Anwendung bei.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Weitere Systembibliotheken im Paket (Mesa, PulseAudio, ALSA, X11, fontconfig und andere) werden jeweils unter ihrer eigenen Open-Source-Lizenz genutzt. Ihre Urheberrechtshinweise liegen dem Paket bei.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Der Lizenztext wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Hilfe anzeigen (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Handbuch zu dieser Einstellung öffnen</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Der Browser konnte nicht geöffnet werden. Die Adresse wurde in die Zwischenablage kopiert:</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Ein weiteres, unabhängiges Player-Fenster öffnen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Letzte Mehrfachansicht wiederherstellen</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Gesamtes TV-Programm</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Aufnahmeanzeige einblenden</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Schwebende Player-Leiste einblenden</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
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
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Streams automatisch aufnehmen</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(kein Player)</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Einzelbild vor</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Einzelbild zurück</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Playlists anzeigen</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Favoriten anzeigen</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>„Später ansehen“ anzeigen</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(keine Geräte)</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Aufnahme mit geringer Latenz</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Gepufferte Aufnahme</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 Sekunden</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 Sekunden</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 Minute</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 Minute</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 Minuten</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 Minuten</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 horizontal</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 vertikal</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>2x2-Raster</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 links</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 oben</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>3x2-Raster</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>3x3-Raster</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>4x3-Raster</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Mehrfachansicht</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Die Mehrfachansicht ist geöffnet. Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Layout ändern</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Mehrfachansicht beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Layout der Mehrfachansicht ändern</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Layout der Mehrfachansicht wählen</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>oder ein neues Layout wählen</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Stream {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Stream wechseln…</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Stream entfernen</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Als aktiv festlegen (Ton)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Raster wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Zelle maximieren</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Keine Quellen</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Keine Playlists oder Xtream-API-Konten eingerichtet.
Bitte fügen Sie zuerst eine Playlist oder ein Xtream-API-Konto hinzu.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Could not create the recordings folder:</source>
        <translation>Der Aufnahmeordner konnte nicht erstellt werden:</translation>
    </message>
    <message>
        <source>Could not open the recording file:</source>
        <translation>Die Aufnahmedatei konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Lautstärke: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Bildschirmfoto gespeichert unter %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Bildschirmfoto fehlgeschlagen</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Deinterlacing an</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Deinterlacing aus</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastereo an</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastereo aus</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio: keine</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Tonspur {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Untertitel: keine</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Untertitel: %s</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Keine Untertitelspuren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Senderfehler</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Untertitel ausschalten</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Keine Tonspuren verfügbar</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Keine Untertitelspuren verfügbar</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Videospur {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Filter fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Audiofilter fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Keine zuletzt gesehenen Streams</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Kein aktiver Stream.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Kein aktiver Stream in der ausgewählten Zelle.</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Nachbearbeitung</translation>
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
        <translation>Rauschen hinzufügen</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Schwarze Ränder hinzufügen</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Software-Skalierung</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Phase automatisch erkennen</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Kopfhörer-Optimierung</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Lautstärke-Normalisierung</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Die Sprache wurde auf {lang} geändert.

Die Anwendung muss neu gestartet werden, damit die Änderung wirksam wird.

Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Playlist-Verlauf</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Zuletzt gesehene Sender</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Favorisierte Kategorien</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Wiedergabepositionen</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache für Senderlogos</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>TV-Programm-Cache</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Playlist-Cache</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Symbol-Cache leeren</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Dadurch werden alle zwischengespeicherten Senderlogos gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Der Symbol-Cache wurde geleert.</translation>
    </message>
    <message>
        <source>This will permanently delete your Tarkel screenshots and video recordings.</source>
        <translation>Dadurch werden Ihre Bildschirmfotos und Videoaufnahmen von Tarkel endgültig gelöscht.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The damaged file is kept as:</source>
        <translation>Die beschädigte Datei wurde aufbewahrt als:</translation>
    </message>
    <message>
        <source>The damaged files are kept as:</source>
        <translation>Die beschädigten Dateien wurden aufbewahrt als:</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>Einstellungen wiederhergestellt</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings were restored from the backup.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden; die Einstellungen wurden daher aus der Sicherung wiederhergestellt.</translation>
    </message>
    <message>
        <source>Settings Reset</source>
        <translation>Einstellungen zurückgesetzt</translation>
    </message>
    <message>
        <source>The settings file could not be read and no usable backup was found, so the player starts with default settings.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden und es wurde keine brauchbare Sicherung gefunden; der Player startet daher mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Speichern der Konfiguration fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden in:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Favoriten und zuletzt gesehene Einträge bleiben möglicherweise erst erhalten, wenn dies behoben ist.</translation>
    </message>
    <message>
        <source>Passwords Not Stored</source>
        <translation>Passwörter nicht gespeichert</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Ab {position} fortsetzen? (Gesamt {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Wiedergabe fortsetzen</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Playlist nicht gefunden</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>Die zuletzt geladene Playlist wurde entfernt. Bitte wählen Sie unter „Playlists verwalten“ eine neue Playlist.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Details konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Film-ID fehlt.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Filminformationen konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Filmdetails werden geladen…</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Erscheinungsdatum:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Hinzugefügt:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Dateiendung:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Besetzung:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Regie:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Filmdetails</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Serien-ID fehlt.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Serieninformationen konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Seriendetails werden geladen…</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Seriendetails</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Staffel {n}</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Folge</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Folge {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Folge:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Ausstrahlung:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Folgendetails</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Name, Benutzername, Passwort und Server sind erforderlich.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Wählen Sie zuerst eine Kategorie, um zu suchen.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Kategorien für {kind} werden geladen…</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Kategorien konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Kategorien durchsuchen…</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Keine Einträge in dieser Kategorie.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>{name} wird geladen…</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Einträge konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Eine neue Version ist verfügbar: {v}. Sie verwenden {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Playlist-Reihenfolge</translation>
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
        <translation>Natürlich A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Natürlich Z - A</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 Sendung (zwischengespeichert)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} Sendungen (zwischengespeichert)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Playlists hinzufügen</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Öffnet die Playlist-Verwaltung, in der Sie M3U-Playlists (URL oder lokale Datei) und Xtream-API-Konten hinzufügen können.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>M3U-Playlist</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Geben Sie eine URL ein oder wählen Sie eine lokale .m3u/.m3u8-Datei. Geben Sie ihr einen leicht erkennbaren Namen.</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Geben Sie Server-URL, Benutzername und Passwort ein. Der Player erkennt die Kategorien Live-TV, Filme und Serien automatisch.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Ziehen und Ablegen</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Ziehen Sie .m3u-Dateien oder URLs direkt auf das Fenster, um sie sofort zu laden.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Schnell abspielen</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Spielt eine beliebige URL oder lokale Mediendatei sofort ab, ohne sie in Ihrer Playlist-Sammlung zu speichern.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Zuletzt geladene Playlists und Xtream-API-Konten schnell wieder öffnen.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Klicken Sie auf eine Kategorie, um ihre Sender/Streams zu sehen.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Tippen Sie in das Suchfeld, um zu filtern. Bei normalen Playlists wählen Sie, ob alles, nur Kategorien oder nur Sender durchsucht werden.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Klicken Sie auf „Sortieren“, um nach Playlist-Reihenfolge, A-Z, Z-A oder natürlich zu sortieren (berücksichtigt Zahlen richtig).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Klicken Sie auf „Zurück“ oder drücken Sie die Rücktaste, um zur vorherigen Ansicht zurückzukehren.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navigation in der Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Zeigt Live-TV, Filme, Serien sowie alle Kategorien, die Sie markiert haben.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Erst Kategorien, dann Sender durchsuchen. EPG-Daten zeigen, sofern verfügbar, die aktuelle und die nächste Sendung.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Nach Kategorie durchsuchen, einen Film anklicken, um Details (Poster, Beschreibung, Besetzung) zu sehen, dann „Ansehen“.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Nach Kategorie durchsuchen, eine Serie wählen, um die Staffeln und dann die Folgen zu sehen.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Wiedergabesteuerung</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menü „Wiedergabe“ / Tastenkürzel</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Einzelbild vor</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (Punkt)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Einzelbild zurück</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (Komma)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Springen -1 / +1 Minute</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Springen -10 / +10 Minuten</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Das Untermenü „Geschwindigkeit“ im Menü „Wiedergabe“ bietet 0,25x, 0,5x, 0,75x, 1x (normal), 1,25x, 1,5x und 1,75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Schwebende Leiste</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Bewegen Sie den Mauszeiger an den unteren Rand des Videos, um die Wiedergabesteuerung einzublenden.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Enthält: Abspielen/Pause, Stopp, Aufnahme an/aus, Stumm, Lautstärkeregler, Vollbild, Bildschirmfoto, Tonspur, Untertitelspur, vorheriger/nächster Sender.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menü „Video“</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Videospur wählen, wenn mehrere verfügbar sind.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Mit F, F11 oder ESC umschalten. Auch über das Menü „Video“.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Aktuelles Bild aufnehmen (im Ordner für Bildschirmfotos gespeichert).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Videofilter</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Entfernt Zeilensprung-Artefakte (für IPTV standardmäßig aktiviert).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Allgemeine Verbesserung der Bildqualität.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Verringert Blockartefakte durch Kompression.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Verringert Ringing-Artefakte an Kanten.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Glättet Farbstufen in Verläufen.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Fügt einen Filmkorn-Effekt hinzu.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Fügt einen Rand um das Video hinzu.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Erzwingt Skalierung per Software.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Automatische Phasenerkennung für Telecine-Inhalte.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menü „Audio“</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Tonspur wählen (Tastenkürzel: # oder Umschalt+3 zum Durchschalten).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Stummschaltung über die Leiste oder das Kontextmenü umschalten.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Lauter/Leiser</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Lautstärke anpassen (Tastenkürzel: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Audioausgabegerät aus den verfügbaren Geräten wählen.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Audiofilter</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Verstärkt die Stereotrennung.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Versucht, Gesang aus Musik zu entfernen.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed für besseres Hören mit Kopfhörern.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Gleicht die Lautstärke automatisch an.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Untertitelspur wählen oder Untertitel ausschalten.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Durchschalten</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Drücken Sie J, um die verfügbaren Untertitel durchzuschalten, Umschalt+J für die umgekehrte Richtung.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Bibliotheksfunktionen</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf einen Sender/Stream und wählen Sie „Zu Favoriten hinzufügen“.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Das Menü „Ansicht“ zeigt alle markierten Einträge.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Markieren Sie im Xtream-API-Modus ganze Kategorien; sie erscheinen für schnellen Zugriff in der Startansicht.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Klicken Sie auf den Detailseiten von Filmen/Serien der Xtream API auf „Später ansehen“, um sie für später zu speichern.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>„Später ansehen“ im Menü „Ansicht“ zeigt Ihre gespeicherten Filme und Serien.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Listet die zuletzt gesehenen Sender zum schnellen erneuten Abspielen auf.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>Bei VOD-Inhalten (Filme, Serienfolgen) wird Ihre Position gespeichert.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Beim erneuten Öffnen werden Sie gefragt, ob Sie dort fortsetzen möchten, wo Sie aufgehört haben.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menü „Aufnahme“</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Wenn aktiviert, beginnt die Aufnahme automatisch mit der Wiedergabe.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Die laufende Aufnahme von Hand beenden.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Öffnet den Aufnahmeordner in Ihrem Dateimanager.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Öffnet den Ordner für Bildschirmfotos.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Aufnahmemodi</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Minimale Pufferung, Aufnahme beginnt sofort. Am besten für stabile Verbindungen.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Zusätzlicher Puffer für eine gleichmäßigere Aufnahme bei instabilen Verbindungen.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Ansichtsoptionen</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 oder ESC, um das Vollbild zu öffnen/zu verlassen.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>„Stream-Informationen“ im Menü „Ansicht“ zeigt technische Details zum aktuellen Stream.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>„TV-Programm“ im Menü „Ansicht“ öffnet das EPG für den aktuellen Live-Sender (sofern verfügbar).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Heller/Dunkler Modus</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Zwischen hellem und dunklem Design wechseln.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Detaillierte Player-Einstellungen vornehmen.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Optionen und Konfiguration</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Zwischengespeicherte Daten löschen, darunter Senderlogos, EPG-Cache, Verlauf, Favoriten und mehr.</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Aktion beim Start</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Legen Sie fest, was beim Start des Players geschieht.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Einstellungen aus einer Sicherungsdatei laden.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Alle Einstellungen zur Sicherung oder Übertragung in eine Datei speichern.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Kategorien schützen</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf eine Kategorie und wählen Sie „Kindersicherung hinzufügen“.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Geschützte Kategorien zeigen ein Schloss-Symbol und verlangen zum Ansehen die PIN.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Schutz entfernen</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Klicken Sie mit der rechten Maustaste und wählen Sie „Kindersicherung entfernen“.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Übersicht der Tastenkürzel</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← oder ↓/→ oder B/N</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Tonspuren durchschalten</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Untertitel durchschalten</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Tipps und Tricks</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Schneller Zugriff auf Kategorien</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Markieren Sie häufig genutzte Kategorien der Xtream API, um sie in der Startansicht zu zeigen.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Natürliche Sortierung</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Mit „Natürlich A - Z“ werden nummerierte Sender richtig sortiert.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Rechtsklick auf das Video für schnellen Zugriff auf alle Menüoptionen.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>EPG-Aktualisierungen</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>EPG-Daten werden regelmäßig automatisch aktualisiert; eine manuelle Aktualisierung ist in den Einstellungen möglich.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Programm-Tastenkürzel</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Playlists öffnen</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Zurück zu den Kategorien</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Wiedergabe-Tastenkürzel</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Einzelbild vor</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Einzelbild zurück</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Sendernavigation</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Nächster Sender</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Vorheriger Sender</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Tastenkürzel zum Springen</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Springen -/+ 10 Sekunden</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Springen -/+ 1 Minute</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Springen -/+ 10 Minuten</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Lautstärke-Tastenkürzel</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Leiser / Lauter</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Lauter / Leiser</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Video-Tastenkürzel</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Seitenverhältnis durchschalten</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Statistik anzeigen (an/aus)</translation>
    </message>
    <message>
        <source>Tarkel Player Help</source>
        <translation>Hilfe zu Tarkel Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Eine ausführliche Anleitung zu allen Funktionen</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Tastenkürzel finden Sie im Menü „Hilfe“.</translation>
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
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Lokale Datei:</translation>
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
        <source>Reload Playlist</source>
        <translation>Playlist neu laden</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Playlist-Verwaltung öffnen</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Aktualisierung abbrechen</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Playlist wird geladen…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Playlist-Datei konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Aktualisierung abgebrochen</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Playlist konnte nicht heruntergeladen werden:</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Konfiguration exportiert nach:</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Konfiguration konnte nicht exportiert werden:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Konfiguration konnte nicht importiert werden:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Konfiguration erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Bild-in-Bild</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.
Exit Multi-View to record.</source>
        <translation>Aufnahme ist in der Mehrfachansicht nicht verfügbar.
Beenden Sie die Mehrfachansicht, um aufzunehmen.</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Bild-in-Bild ist in der Mehrfachansicht nicht verfügbar.</translation>
    </message>
    <message>
        <source>Multi-View is not available in Picture-in-Picture mode.</source>
        <translation>Die Mehrfachansicht ist im Bild-in-Bild-Modus nicht verfügbar.</translation>
    </message>
    <message>
        <source>Exit Picture-in-Picture to use Multi-View.</source>
        <translation>Beenden Sie Bild-in-Bild, um die Mehrfachansicht zu nutzen.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Beenden Sie die Mehrfachansicht, um Bild-in-Bild zu nutzen.</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Wasserzeichen anzeigen</translation>
    </message>
    <message>
        <source>Cannot seek: the server does not allow seeking in this stream.</source>
        <translation>Spulen nicht möglich: Der Server erlaubt in diesem Stream kein Spulen.</translation>
    </message>
    <message>
        <source>Passwords already in the settings file stay there.</source>
        <translation>Passwörter, die bereits in der Einstellungsdatei stehen, bleiben dort.</translation>
    </message>
    <message>
        <source>No credential store is running on this system (such as a keyring with the Secret Service), so Tarkel Player cannot keep passwords there.</source>
        <translation>Auf diesem System läuft kein Passwortspeicher (etwa ein Schlüsselbund mit dem Secret Service), daher kann Tarkel Player dort keine Passwörter aufbewahren.</translation>
    </message>
    <message>
        <source>Accounts whose password is missing are marked in Manage Playlists; opening one there asks the store again.</source>
        <translation>Konten ohne Passwort sind unter „Playlists verwalten“ markiert; wenn Sie eines dort öffnen, wird der Speicher erneut gefragt.</translation>
    </message>
    <message>
        <source>A password entered now is kept only until Tarkel Player closes.</source>
        <translation>Ein jetzt eingegebenes Passwort wird nur bis zum Beenden von Tarkel Player behalten.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a filter switched on</comment>
        <translation>%1 ein</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a filter switched off</comment>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>This channel cannot be played right now</source>
        <translation>Dieser Sender kann gerade nicht abgespielt werden</translation>
    </message>
    <message>
        <source>The stream did not answer or was refused. Try again later or choose another channel.</source>
        <translation>Der Stream hat nicht geantwortet oder wurde abgelehnt. Versuchen Sie es später erneut oder wählen Sie einen anderen Sender.</translation>
    </message>
    <message>
        <source>No file manager could open the folder:</source>
        <translation>Kein Dateimanager konnte den Ordner öffnen:</translation>
    </message>
    <message>
        <source>Importing playlist file...</source>
        <translation>Playlist-Datei wird importiert…</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Der Passwortspeicher des Systems ist gesperrt, daher kann Tarkel Player die dort gespeicherten Passwörter nicht lesen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Der Passwortspeicher des Systems hat den Zugriff verweigert, daher kann Tarkel Player die dort gespeicherten Passwörter nicht lesen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords saved there.</source>
        <translation>Der Passwortspeicher des Systems konnte die dort gespeicherten Passwörter nicht lesen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot store passwords there.</source>
        <translation>Der Passwortspeicher des Systems ist gesperrt, daher kann Tarkel Player dort keine Passwörter speichern.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot store passwords there.</source>
        <translation>Der Passwortspeicher des Systems hat den Zugriff verweigert, daher kann Tarkel Player dort keine Passwörter speichern.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not store passwords.</source>
        <translation>Der Passwortspeicher des Systems konnte keine Passwörter speichern.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Der Passwortspeicher des Systems ist gesperrt, daher kann das Passwort des Kontos „%1“ nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the password of the account &apos;%1&apos;.</source>
        <translation>Der Passwortspeicher des Systems hat den Zugriff auf das Passwort des Kontos „%1“ verweigert.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the password of the account &apos;%1&apos;.</source>
        <translation>Der Passwortspeicher des Systems konnte das Passwort des Kontos „%1“ nicht lesen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no password for the account &apos;%1&apos;.</source>
        <translation>Der Passwortspeicher des Systems enthält kein Passwort für das Konto „%1“.</translation>
    </message>
    <message>
        <source>Enter the password to open the account now.</source>
        <translation>Geben Sie das Passwort ein, um das Konto jetzt zu öffnen.</translation>
    </message>
    <message>
        <source>Password Needed</source>
        <translation>Passwort benötigt</translation>
    </message>
    <message>
        <source>Unknown catalogue section: {kind}</source>
        <translation>Unbekannter Katalogbereich: {kind}</translation>
    </message>
    <message>
        <source>The server refused the password of the account &apos;%1&apos;. Enter it again with Edit in Manage Playlists.</source>
        <translation>Der Server hat das Passwort des Kontos „%1“ abgelehnt. Geben Sie es unter „Playlists verwalten“ mit „Bearbeiten“ erneut ein.</translation>
    </message>
    <message>
        <source>Passwords Not Available</source>
        <translation>Passwörter nicht verfügbar</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Der Passwortspeicher des Systems bleibt gesperrt, weil das Entsperren abgebrochen wurde, daher kann Tarkel Player die dort gespeicherten Passwörter nicht lesen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot store passwords there.</source>
        <translation>Der Passwortspeicher des Systems bleibt gesperrt, weil das Entsperren abgebrochen wurde, daher kann Tarkel Player dort keine Passwörter speichern.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the password of the account &apos;%1&apos; is not available yet.</source>
        <translation>Der Passwortspeicher des Systems hat noch nicht geantwortet, daher ist das Passwort des Kontos „%1“ noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Auf diesem System läuft kein Passwortspeicher, daher kann das Passwort des Kontos „%1“ nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Der Passwortspeicher des Systems bleibt gesperrt, weil das Entsperren abgebrochen wurde, daher kann das Passwort des Kontos „%1“ nicht gelesen werden.</translation>
    </message>
    <message>
        <source>While the store stays locked, a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Solange der Speicher gesperrt bleibt, wird ein hier eingegebenes Passwort nur bis zum Beenden von Tarkel Player behalten.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer saved. Add it again in Manage Playlists to play this entry.</source>
        <translation>Das Konto „%1“ ist nicht mehr gespeichert. Fügen Sie es unter „Playlists verwalten“ erneut hinzu, um diesen Eintrag abzuspielen.</translation>
    </message>
    <message>
        <source>Try again once it has answered.</source>
        <translation>Versuchen Sie es erneut, sobald er geantwortet hat.</translation>
    </message>
    <message>
        <source>Open the account in Manage Playlists to unlock the store.</source>
        <translation>Öffnen Sie das Konto unter „Playlists verwalten“, um den Speicher zu entsperren.</translation>
    </message>
    <message>
        <source>Enter it again with Edit in Manage Playlists.</source>
        <translation>Geben Sie es unter „Playlists verwalten“ mit „Bearbeiten“ erneut ein.</translation>
    </message>
    <message>
        <source>GNU LGPL v3</source>
        <translation>GNU LGPL Version 3</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>BSD-Lizenz mit 2 Klauseln</translation>
    </message>
    <message>
        <source>GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later</source>
        <translation>GNU LGPL Version 2.1 oder später, mit Teilen unter GNU GPL Version 2 oder später</translation>
    </message>
    <message>
        <source>curl License (MIT/X derivative)</source>
        <translation>curl-Lizenz (von MIT/X abgeleitet)</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Apache-Lizenz 2.0</translation>
    </message>
    <message>
        <source>GNU LGPL v3 or later, or GNU GPL v2 or later</source>
        <translation>GNU LGPL Version 3 oder später oder GNU GPL Version 2 oder später</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>MIT-Lizenz</translation>
    </message>
    <message>
        <source>ISC License</source>
        <translation>ISC-Lizenz</translation>
    </message>
    <message>
        <source>GNU GPL v3 with the GCC Runtime Library Exception</source>
        <translation>GNU GPL Version 3 mit der GCC-Laufzeitbibliotheksausnahme</translation>
    </message>
    <message>
        <source>Passwords saved there earlier are read once it runs, and a password entered now is kept only until Tarkel Player closes.</source>
        <translation>Dort früher gespeicherte Passwörter werden gelesen, sobald er läuft, und ein jetzt eingegebenes Passwort wird nur bis zum Beenden von Tarkel Player behalten.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the passwords of the accounts %1 are not available yet.</source>
        <translation>Der Passwortspeicher des Systems hat noch nicht geantwortet, daher sind die Passwörter der Konten %1 noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Auf diesem System läuft kein Passwortspeicher, daher können die Passwörter der Konten %1 nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Der Passwortspeicher des Systems ist gesperrt, daher können die Passwörter der Konten %1 nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Der Passwortspeicher des Systems bleibt gesperrt, weil das Entsperren abgebrochen wurde, daher können die Passwörter der Konten %1 nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the passwords of the accounts %1.</source>
        <translation>Der Passwortspeicher des Systems hat den Zugriff auf die Passwörter der Konten %1 verweigert.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords of the accounts %1.</source>
        <translation>Der Passwortspeicher des Systems konnte die Passwörter der Konten %1 nicht lesen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no passwords for the accounts %1.</source>
        <translation>Der Passwortspeicher des Systems enthält keine Passwörter für die Konten %1.</translation>
    </message>
    <message>
        <source>Open one of the accounts in Manage Playlists to unlock the store.</source>
        <translation>Öffnen Sie eines der Konten unter „Playlists verwalten“, um den Speicher zu entsperren.</translation>
    </message>
    <message>
        <source>Saved passwords are read from the credential store once it runs; a password entered now with Edit in Manage Playlists is kept only until Tarkel Player closes.</source>
        <translation>Gespeicherte Passwörter werden aus dem Passwortspeicher gelesen, sobald er läuft; ein jetzt unter „Playlists verwalten“ mit „Bearbeiten“ eingegebenes Passwort wird nur bis zum Beenden von Tarkel Player behalten.</translation>
    </message>
    <message>
        <source>Enter them again with Edit in Manage Playlists.</source>
        <translation>Geben Sie sie unter „Playlists verwalten“ mit „Bearbeiten“ erneut ein.</translation>
    </message>
    <message>
        <source>The saved password is read from the credential store once it runs; a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Das gespeicherte Passwort wird aus dem Passwortspeicher gelesen, sobald er läuft; ein hier eingegebenes Passwort wird nur bis zum Beenden von Tarkel Player behalten.</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Zelle {num}

Rechtsklick, um einen Stream hinzuzufügen</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Zelle {num}

Laden fehlgeschlagen
Rechtsklick für neuen Versuch</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Zelle {num}

Stream nicht verfügbar
Rechtsklick zum Wechseln</translation>
    </message>
    <message>
        <source>Cell {num}

Waiting for the password of the account &apos;{account}&apos;</source>
        <translation>Zelle {num}

Wartet auf das Passwort des Kontos „{account}“</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Bild-in-Bild schließen (zurück zum Hauptfenster)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Bild-in-Bild</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Details einblenden…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details ausblenden…</translation>
    </message>
</context>
<context>
    <name>StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Stream-Informationen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>channels</name>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Die ersten {shown} von {total} Treffern werden angezeigt. Geben Sie mehr ein, um die Suche einzugrenzen.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategorie: {name}</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>Die PIN muss aus genau 4 Ziffern bestehen</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Die PINs stimmen nicht überein</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Sender durchsuchen…</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Filme durchsuchen…</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Serien durchsuchen…</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Streams durchsuchen…</translation>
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
        <source>Item</source>
        <translation>Eintrag</translation>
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
</context>
<context>
    <name>channels::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Jugendschutz-PIN festlegen</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Neue PIN eingeben (4 Ziffern):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>PIN bestätigen:</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>Die PIN konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>channels::VerifyPinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation>Jugendschutz-PIN erforderlich</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>4-stellige PIN eingeben</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Falsche PIN</translation>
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
        <translation>Letzte TV-Programm-Aktualisierung:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>TV-Programm wird aktualisiert…</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Nicht zwischengespeichert</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Playlist:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>TV-Programm nicht aktualisiert</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Authentifiziert:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Läuft ab:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Aktive Verbindungen:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Max. Verbindungen:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Testzugang:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>Erlaubte Formate:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS-Port:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>RTMP-Port:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Serverzeit:</translation>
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
        <translation>Die Datei hat sich während des Kopierens geändert</translation>
    </message>
</context>
<context>
    <name>dialogs::AddPlaylistDialog</name>
    <message>
        <source>Import Playlist</source>
        <translation>Playlist importieren</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Name der Playlist:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U-URL:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Aus Datei importieren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV-Programm-URL:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV-Programm-URL automatisch erkennen</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>TV-Programm-Versatz:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (mit Port):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Leer lassen für automatische Erkennung</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Playlist-Datei auswählen</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U-Dateien (*.m3u *.m3u8);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Benutzername, Passwort und Server sind erforderlich.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Bitte geben Sie einen Namen für die Playlist ein.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Bitte wählen Sie eine Playlist-Datei.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Bitte geben Sie eine M3U-URL ein.</translation>
    </message>
    <message>
        <source>There is no playlist file at:</source>
        <translation>Unter diesem Pfad gibt es keine Playlist-Datei:</translation>
    </message>
</context>
<context>
    <name>dialogs::PlaylistManagerDialog</name>
    <message>
        <source>password needed</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>The password of this account is not available. Use Edit to enter it again.</source>
        <translation>Das Passwort dieses Kontos ist nicht verfügbar. Geben Sie es mit „Bearbeiten“ erneut ein.</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Playlists verwalten</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Gespeicherte Playlists:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Playlist neu laden</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Diese Playlist erneut herunterladen und den Cache ignorieren</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>TV-Programm aktualisieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Xtream-API-Konten:</translation>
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
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Bitte wählen Sie eine Playlist zum Bearbeiten.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV-Programm-URL automatisch erkennen</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Name der Playlist:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U-URL:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV-Programm-URL:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>TV-Programm-Versatz:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Name und URL dürfen nicht leer sein.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Bitte wählen Sie eine Playlist zum Aktualisieren.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Diese Playlist ist eine lokale Datei, es gibt also nichts herunterzuladen.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Bitte wählen Sie eine Playlist zum Entfernen.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Playlist „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Playlist entfernt</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>Die Playlist wurde entfernt und aus dem Player entladen.</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Xtream-API-Konto</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Leer lassen für automatische Erkennung</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (mit Port):</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Benutzername, Passwort und Server sind erforderlich.</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Bitte wählen Sie ein Konto zum Bearbeiten.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Konto nicht gefunden.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Bitte wählen Sie ein Konto zum Aktualisieren.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Bitte wählen Sie ein Konto zum Entfernen.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Konto „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Bitte wählen Sie ein Konto, um die Infos anzuzeigen.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Infos zum Xtream-API-Konto</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Xtream-API-Infos</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Infos konnten nicht abgerufen werden:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>TV-Programm nicht aktualisiert</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV-Programm</translation>
    </message>
    <message>
        <source>A saved playlist is already named &quot;%1&quot;. It is not listed because it holds a value too long to use. Choose another name.</source>
        <translation>Eine gespeicherte Wiedergabeliste heißt bereits „%1“. Sie wird nicht angezeigt, weil sie einen Wert enthält, der zu lang ist, um ihn zu verwenden. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>%1 Client Error: %2 for url: %3</source>
        <translation>%1 Client-Fehler: %2 für URL: %3</translation>
    </message>
    <message>
        <source>%1 Server Error: %2 for url: %3</source>
        <translation>%1 Serverfehler: %2 für URL: %3</translation>
    </message>
    <message>
        <source>The proxy refused the tunnel: %1 for url: %2</source>
        <translation>Der Proxy hat den Tunnel abgelehnt: %1 für URL: %2</translation>
    </message>
    <message>
        <source>Connection to %1 timed out. (connect timeout=%2) for url: %3</source>
        <translation>Zeitüberschreitung bei der Verbindung zu %1. (Verbindungszeitlimit=%2) für URL: %3</translation>
    </message>
    <message>
        <source>Read timed out. (read timeout=%1) for url: %2</source>
        <translation>Zeitüberschreitung beim Lesen. (Lesezeitlimit=%1) für URL: %2</translation>
    </message>
    <message>
        <source>Request timed out. (total timeout=%1) for url: %2</source>
        <translation>Zeitüberschreitung der Anfrage. (Gesamtzeitlimit=%1) für URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve the proxy (%1) for url: %2</source>
        <translation>Der Proxy konnte nicht aufgelöst werden (%1) für URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve &apos;%1&apos; (%2) for url: %3</source>
        <translation>„%1“ konnte nicht aufgelöst werden (%2) für URL: %3</translation>
    </message>
    <message>
        <source>Failed to establish a new connection: %1 for url: %2</source>
        <translation>Es konnte keine neue Verbindung hergestellt werden: %1 für URL: %2</translation>
    </message>
    <message>
        <source>The connection was broken: %1 for url: %2</source>
        <translation>Die Verbindung wurde unterbrochen: %1 für URL: %2</translation>
    </message>
    <message>
        <source>SSL error: %1 for url: %2</source>
        <translation>SSL-Fehler: %1 für URL: %2</translation>
    </message>
    <message>
        <source>Refused to follow an address that is not http or https (%1) for url: %2</source>
        <translation>Einer Adresse, die weder http noch https ist, wird nicht gefolgt (%1) für URL: %2</translation>
    </message>
    <message>
        <source>Refused a redirect to an address that is not http or https: %1 (from url: %2)</source>
        <translation>Eine Weiterleitung zu einer Adresse, die weder http noch https ist, wurde abgelehnt: %1 (von URL: %2)</translation>
    </message>
    <message>
        <source>Exceeded %1 redirects. for url: %2</source>
        <translation>Mehr als %1 Weiterleitungen. für URL: %2</translation>
    </message>
    <message>
        <source>Received a response whose content encoding could not be decoded (%1) for url: %2</source>
        <translation>Die Kodierung des Inhalts der Antwort konnte nicht entschlüsselt werden (%1) für URL: %2</translation>
    </message>
    <message>
        <source>Response body exceeds %1 bytes for url: %2</source>
        <translation>Der Inhalt der Antwort ist größer als %1 Bytes für URL: %2</translation>
    </message>
    <message>
        <source>Out of memory while receiving the response for url: %1</source>
        <translation>Nicht genug Speicher beim Empfang der Antwort für URL: %1</translation>
    </message>
    <message>
        <source>The server&apos;s response headers are too large for url: %1</source>
        <translation>Die Kopfzeilen der Serverantwort sind zu groß für URL: %1</translation>
    </message>
    <message>
        <source>Only http and https addresses can be fetched, not &apos;%1&apos;: %2</source>
        <translation>Nur http- und https-Adressen können abgerufen werden, nicht „%1“: %2</translation>
    </message>
    <message>
        <source>Only https addresses can be fetched here, not &apos;%1&apos;: %2</source>
        <translation>Hier können nur https-Adressen abgerufen werden, nicht „%1“: %2</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>Die Anfrage wurde abgebrochen</translation>
    </message>
    <message>
        <source>%1 for url: %2</source>
        <translation>%1 für URL: %2</translation>
    </message>
    <message>
        <source>Empty reply from server</source>
        <translation>Leere Antwort vom Server</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Verbindung von der Gegenstelle zurückgesetzt</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Host konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MB</source>
        <translation>Die Playlist ist größer als %1 MB</translation>
    </message>
    <message>
        <source>The playlist holds more than %1 channels</source>
        <translation>Die Playlist enthält mehr als %1 Sender</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>Die Playlist enthält keine Sender</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Der Server hat keine Playlist geliefert</translation>
    </message>
    <message>
        <source>The TV guide is larger than %1 MB</source>
        <translation>Das TV-Programm ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the guide holds more than %1 programmes</source>
        <translation>das TV-Programm enthält mehr als %1 Sendungen</translation>
    </message>
    <message>
        <source>The playlist could not be kept in the cache folder %1: %2</source>
        <translation>Die Playlist konnte nicht im Cache-Ordner %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%2 (%3)</source>
        <translation>%2 (%3)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Ordner</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>The request is too large to be sent for url: %1</source>
        <translation>Die Anfrage ist zu groß zum Senden an URL: %1</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is empty</source>
        <translation>Ungültiges JSON-Dokument: es ist leer</translation>
    </message>
    <message>
        <source>Invalid JSON document: it breaks off at line %1, column %2</source>
        <translation>Ungültiges JSON-Dokument: es bricht in Zeile %1, Spalte %2 ab</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not text: it holds binary data at line %1, column %2</source>
        <translation>Ungültiges JSON-Dokument: es ist kein Text: es enthält Binärdaten in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not valid JSON at line %1, column %2</source>
        <translation>Ungültiges JSON-Dokument: es ist kein gültiges JSON in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: a number in it is too large</source>
        <translation>Ungültiges JSON-Dokument: eine Zahl darin ist zu groß</translation>
    </message>
    <message>
        <source>Invalid JSON document: it cannot be read</source>
        <translation>Ungültiges JSON-Dokument: es kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is nested deeper than %1 levels</source>
        <translation>Ungültiges JSON-Dokument: es ist tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>the document holds more than %1 values</source>
        <translation>das Dokument enthält mehr als %1 Werte</translation>
    </message>
    <message>
        <source>The server did not answer with a category list</source>
        <translation>Der Server hat keine Kategorienliste geliefert</translation>
    </message>
    <message>
        <source>The server did not answer with a stream list</source>
        <translation>Der Server hat keine Streamliste geliefert</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Der Server hat kein TV-Programm geliefert</translation>
    </message>
    <message>
        <source>The TV guide holds no programmes</source>
        <translation>Das TV-Programm enthält keine Sendungen</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1 at line %2, column %3</source>
        <translation>Das TV-Programm konnte nicht gelesen werden: %1 in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1</source>
        <translation>Das TV-Programm konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The TV guide could not be unpacked: %1</source>
        <translation>Das TV-Programm konnte nicht entpackt werden: %1</translation>
    </message>
    <message>
        <source>could not create the folder &apos;%1&apos;</source>
        <translation>der Ordner „%1“ konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>could not start the gzip decoder</source>
        <translation>der gzip-Decoder konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>kein Element gefunden</translation>
    </message>
    <message>
        <source>not well-formed (invalid token)</source>
        <translation>nicht wohlgeformt (ungültiges Token)</translation>
    </message>
    <message>
        <source>unclosed token</source>
        <translation>nicht geschlossenes Token</translation>
    </message>
    <message>
        <source>partial character</source>
        <translation>unvollständiges Zeichen</translation>
    </message>
    <message>
        <source>mismatched tag</source>
        <translation>nicht übereinstimmendes Tag</translation>
    </message>
    <message>
        <source>duplicate attribute</source>
        <translation>doppeltes Attribut</translation>
    </message>
    <message>
        <source>junk after document element</source>
        <translation>überzählige Daten nach dem Dokumentelement</translation>
    </message>
    <message>
        <source>undefined entity</source>
        <translation>nicht definierte Entität</translation>
    </message>
    <message>
        <source>unclosed CDATA section</source>
        <translation>nicht geschlossener CDATA-Abschnitt</translation>
    </message>
    <message>
        <source>unknown encoding</source>
        <translation>unbekannte Kodierung</translation>
    </message>
    <message>
        <source>the compressed guide is truncated</source>
        <translation>das komprimierte TV-Programm ist abgeschnitten</translation>
    </message>
    <message>
        <source>the compressed guide is damaged</source>
        <translation>das komprimierte TV-Programm ist beschädigt</translation>
    </message>
    <message>
        <source>out of memory for the XML parser</source>
        <translation>nicht genug Speicher für den XML-Parser</translation>
    </message>
    <message>
        <source>text or markup too long (over 16 MB in one piece)</source>
        <translation>Text oder Markup zu lang (über 16 MB am Stück)</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Ungültige Anfrage</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Nicht autorisiert</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Verboten</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Methode nicht erlaubt</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Too Many Requests</source>
        <translation>Zu viele Anfragen</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interner Serverfehler</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Ungültiges Gateway</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Gateway-Zeitüberschreitung</translation>
    </message>
    <message>
        <source>This address does not start with http:// or https://, and only such addresses can be fetched: %1</source>
        <translation>Diese Adresse beginnt nicht mit http:// oder https://, und nur solche Adressen können abgerufen werden: %1</translation>
    </message>
    <message>
        <source>This address does not start with https://, and only such addresses can be fetched here: %1</source>
        <translation>Diese Adresse beginnt nicht mit https://, und hier können nur solche Adressen abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Proxy-Authentifizierung erforderlich</translation>
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>Custom User-Agent</source>
        <translation>Eigener User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Proxy verwenden</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Gespeicherten Proxy wählen…</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (Standard)</translation>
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
        <translation>Untertitel {n}</translation>
    </message>
</context>
<context>
    <name>playermenus</name>
    <message>
        <source>No video tracks</source>
        <translation>Keine Videospuren</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Keine Tonspuren</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Keine Untertitelspuren</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Kein aktiver Stream</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Wählen Sie eine Zelle mit aktivem Stream.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Stream-Informationen</translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Durchschnittliche Bitrate</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Pixelformat</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits pro Pixel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Audiokanäle</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Anzahl der Kanäle</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Alle Tonspuren</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Fehler: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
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
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Speicherbelegung je Bereich anzeigen und gezielt leeren.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Alles bereinigen</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Möchten Sie wirklich alle aufgeführten Einträge bereinigen?</translation>
    </message>
    <message>
        <source>This will delete your Tarkel screenshots and video recordings.</source>
        <translation>Dadurch werden Ihre Bildschirmfotos und Videoaufnahmen von Tarkel gelöscht.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Ihre gespeicherten Playlists werden dadurch nicht gelöscht.</translation>
    </message>
</context>
<context>
    <name>prefs::PreferencesDialog</name>
    <message>
        <source>Playlist Order</source>
        <translation>Playlist-Reihenfolge</translation>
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
        <translation>Natürlich A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Natürlich Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Aktion beim Start</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Letzte Playlist laden</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Letzten Stream abspielen</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Letzte Mehrfachansicht wiederherstellen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Neustart erforderlich)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Bereinigen…</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Nicht verwendete Cache-Dateien und Daten entfernen</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Wie oft eine zwischengespeicherte Playlist neu heruntergeladen wird. Dazwischen öffnet sie sich sofort aus dem Cache.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Begrenzung</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Wie schnell Playlists und TV-Programme im Hintergrund heruntergeladen werden dürfen, während Sie etwas ansehen. Die Bildqualität des Streams wird dadurch nicht beeinflusst, und die Begrenzung gilt nie, wenn Sie selbst auf „Neu laden“ klicken.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Gilt nur, während ein Sender läuft, damit ein Download im Hintergrund ihn nicht ruckeln lässt. Niedriger ist schonender; „Keine Begrenzung“ ist am schnellsten.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>Standard-User-Agent:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Standard-Versatz des TV-Programms:</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>TV-Programm neu laden:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Playlist neu laden:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Download-Geschwindigkeit im Hintergrund:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Standardsortierung der Kategorien:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Standardsortierung der Sender:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Deinterlacing-Filter standardmäßig aktivieren</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Wenn aktiviert, wird Deinterlacing beim Start der Wiedergabe automatisch angewendet</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Aufnahmeanzeige einblenden</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Eine blinkende Anzeige einblenden, während aufgenommen wird</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Jugendschutz-PIN ist festgelegt</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Jugendschutz-PIN ist nicht festgelegt</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN festlegen</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>PIN löschen</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Schutz für Auswahl entfernen</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Geschützte Kategorien:</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Aktuelle PIN zum Löschen eingeben</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN gelöscht</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Die Jugendschutz-PIN und der Schutz aller Kategorien wurden entfernt.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>PIN eingeben, um den Schutz zu entfernen</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-Proxy</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>HTTP-Proxy für alle Verbindungen aktivieren</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>z. B. 127.0.0.1 oder </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>z. B. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Gespeicherte Proxys:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Gespeicherten Proxy wählen…</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Gespeicherte Proxys</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Zum Speichern eines Proxys ist ein Host erforderlich.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Ungültiger Port.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Proxy speichern</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Name des Proxys:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Ein Proxy namens „%1“ existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Wählen Sie einen gespeicherten Proxy zum Löschen.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Proxy löschen</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Gespeicherten Proxy „%1“ löschen?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Wird getestet…</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Ungültiger Port</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Host erforderlich</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Wasserzeichen anzeigen</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Ein Wasserzeichen über dem Video anzeigen</translation>
    </message>
    <message>
        <source>Saved password not available yet</source>
        <translation>Gespeichertes Passwort noch nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>sources</name>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Playlist auf dem Server nicht gefunden</translation>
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
        <translation>Der Server hat keine Playlist geliefert</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Aktualisierung nicht möglich</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Gerade aktualisiert</translation>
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
        <source>The playlist holds no channels</source>
        <translation>Die Playlist enthält keine Sender</translation>
    </message>
    <message>
        <source>%1 is a folder, not a playlist file</source>
        <translation>%1 ist ein Ordner, keine Playlist-Datei</translation>
    </message>
    <message>
        <source>%1 is a device, not a playlist file</source>
        <translation>%1 ist ein Gerät, keine Playlist-Datei</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a playlist file</source>
        <translation>%1 ist eine benannte Pipe, keine Playlist-Datei</translation>
    </message>
    <message>
        <source>%1 is a socket, not a playlist file</source>
        <translation>%1 ist ein Socket, keine Playlist-Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Too many channels (over %1)</source>
        <translation>Zu viele Sender (über %1)</translation>
    </message>
    <message>
        <source>Too large (over %1 MB)</source>
        <translation>Zu groß (über %1 MB)</translation>
    </message>
    <message>
        <source>The cache folder cannot be written</source>
        <translation>In den Cache-Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>This saved playlist has no address. Use Edit in Manage Playlists to enter one.</source>
        <translation>Diese gespeicherte Playlist hat keine Adresse. Geben Sie unter „Playlists verwalten“ mit „Bearbeiten“ eine ein.</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>TV-Programm wird geladen…</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Gesamtes TV-Programm</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>EPG aktualisieren</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>EPG-Daten dieser Quelle neu herunterladen und aktualisieren</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Sendungstitel…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Nächster Tag &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Wählen Sie eine Sendung, um Details zu sehen</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Playlist: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Keine Playlists verfügbar.

Bitte fügen Sie zuerst eine Playlist oder ein Xtream-API-Konto hinzu
und öffnen Sie dann das TV-Programm erneut.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>EPG-Daten werden geladen…</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>EPG-Daten werden heruntergeladen…</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>EPG konnte nicht aktualisiert werden:</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Bitte warten Sie, während das EPG aktualisiert wird…</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Keine EPG-Daten verfügbar.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>Die EPG-Quelle ist möglicherweise nicht erreichbar.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Die Sender der Playlist konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Keine Sender mit EPG-Daten gefunden.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Keine Sendungen an diesem Tag.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Keine Sender im EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Sender: {name}</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Zeit: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Sendungsdetails</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Diese Playlist enthält keine Sender.</translation>
    </message>
    <message>
        <source>The TV guide could not be shown.</source>
        <translation>Das TV-Programm konnte nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>xtream</name>
    <message>
        <source>The server did not answer with data.</source>
        <translation>Der Server hat keine Daten geliefert.</translation>
    </message>
    <message>
        <source>The server did not answer with data: %1</source>
        <translation>Der Server hat keine Daten geliefert: %1</translation>
    </message>
    <message>
        <source>The server sent the answer too slowly</source>
        <translation>Der Server hat die Antwort zu langsam gesendet</translation>
    </message>
    <message>
        <source>Xtream account is not configured</source>
        <translation>Kein Xtream-Konto eingerichtet</translation>
    </message>
    <message>
        <source>Invalid JSON answer from %1: %2</source>
        <translation>Ungültige JSON-Antwort von %1: %2</translation>
    </message>
    <message>
        <source>The answer from %1 holds more than %2 values</source>
        <translation>Die Antwort von %1 enthält mehr als %2 Werte</translation>
    </message>
    <message>
        <source>The server refused this account (user_info auth %1): check the user name, the password and the subscription.</source>
        <translation>Der Server hat dieses Konto abgelehnt (user_info auth %1): Prüfen Sie Benutzername, Passwort und Abonnement.</translation>
    </message>
    <message>
        <source>The answer lists more than %1 categories</source>
        <translation>Die Antwort listet mehr als %1 Kategorien auf</translation>
    </message>
    <message>
        <source>The answer lists more than %1 items</source>
        <translation>Die Antwort listet mehr als %1 Einträge auf</translation>
    </message>
</context>
<context>
    <name>xtream::DetailPage</name>
    <message>
        <source>Watch Later</source>
        <translation>Später ansehen</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Serie ansehen</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Zender kiezen</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Kies een zender</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categorie:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Typ om zenders te filteren…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Huidige afspeellijst</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Huidig: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Afspeellijst: {name}</translation>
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
        <translation>Kies een bron om zenders te laden…</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Geen afspeellijsten of accounts ingesteld.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Zenders laden…</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Afspeellijst niet gevonden.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Geen bron-URL voor de afspeellijst.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Afspeellijst laden:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account niet gevonden.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Ongeldige accountgegevens.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Categorieën laden:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Kies een categorie --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Zoeken in categorie…</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Zenders laden:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Zonder categorie</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d zenders</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d categorieën. Kies er een om de zenders te zien.</translation>
    </message>
    <message>
        <source>This category has no channels.</source>
        <translation>Deze categorie bevat geen zenders.</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Deze afspeellijst bevat geen zenders.</translation>
    </message>
</context>
<context>
    <name>ChannelPickerLoadThread</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>The settings would be larger than %1 MiB, more than Tarkel Player reads back when it next starts.</source>
        <translation>De instellingen zouden groter zijn dan %1 MiB, meer dan Tarkel Player bij de volgende start opnieuw inleest.</translation>
    </message>
    <message>
        <source>The settings would hold more than %1 million values, more than Tarkel Player reads back when it next starts.</source>
        <translation>De instellingen zouden meer dan %1 miljoen waarden bevatten, meer dan Tarkel Player bij de volgende start opnieuw inleest.</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Kan de map niet maken: %1</translation>
    </message>
    <message>
        <source>Could not create: %1</source>
        <translation>Kan niet maken: %1</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Kan niet schrijven: %1</translation>
    </message>
    <message>
        <source>Could not sync: %1</source>
        <translation>Kan niet synchroniseren: %1</translation>
    </message>
    <message>
        <source>Could not keep the damaged file: %1</source>
        <translation>Kan het beschadigde bestand niet apart zetten: %1</translation>
    </message>
    <message>
        <source>Could not replace the settings file: %1</source>
        <translation>Kan het instellingenbestand niet vervangen: %1</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>Het bestand is een named pipe, geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Het bestand is een apparaat, geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Het bestand is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Het bestand is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Het configuratiebestand moet een JSON-object bevatten.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>De waarde van ‘%1’ is niet true of false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a number.</source>
        <translation>De waarde van ‘%1’ is geen getal.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text.</source>
        <translation>De waarde van ‘%1’ is geen tekst.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a list.</source>
        <translation>De waarde van ‘%1’ is geen lijst.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not an object.</source>
        <translation>De waarde van ‘%1’ is geen object.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>The file is not text: it holds binary data at line %1, column %2.</source>
        <translation>Het bestand is geen tekst: het bevat binaire gegevens op regel %1, kolom %2.</translation>
    </message>
    <message>
        <source>The file starts with a byte-order mark, which a settings file never has.</source>
        <translation>Het bestand begint met een byte-volgordemarkering (BOM), die een instellingenbestand nooit heeft.</translation>
    </message>
    <message>
        <source>The file is nested deeper than %1 levels at line %2, column %3.</source>
        <translation>Het bestand is dieper dan %1 niveaus genest op regel %2, kolom %3.</translation>
    </message>
    <message>
        <source>The file holds more than %1 million values.</source>
        <translation>Het bestand bevat meer dan %1 miljoen waarden.</translation>
    </message>
    <message>
        <source>The file is not valid JSON at line %1, column %2.</source>
        <translation>Het bestand is geen geldige JSON op regel %1, kolom %2.</translation>
    </message>
</context>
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
        <translation>Streams zoeken…</translation>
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
        <translation>Laden…</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Beveiligd)</translation>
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
        <source>Open Stream</source>
        <translation>Stream openen</translation>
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
    <message>
        <source>All Channels</source>
        <translation>Alle zenders</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Item-id ontbreekt; item wordt verwijderd.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Categorieën sorteren</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Zenders sorteren</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Stream-URL kopiëren</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Kopiëren naar het klembord is mislukt.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>Stream-URL gekopieerd</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Streamtitel kopiëren</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Streamtitel gekopieerd</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Ster van categorie verwijderen</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Categorie een ster geven</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Ouderlijk toezicht verwijderen</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Ouderlijk toezicht toevoegen</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Verwijderen uit Later kijken</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV-gids</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Voer de huidige pincode in</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Voer de pincode in</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Stel eerst een pincode in</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Er is geen pincode voor ouderlijk toezicht ingesteld. Wilt u er nu een instellen?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Voer de pincode in om de beveiliging toe te voegen</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Voer de pincode in om de beveiliging te verwijderen</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Voer de pincode in om deze categorie te openen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Toegevoegd aan favorieten:</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Item-id ontbreekt; toevoegen is niet mogelijk.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Toegevoegd aan Later kijken.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Item niet gevonden; er is niets verwijderd.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Nog geen favorieten)</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Geen items in Later kijken)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Laatst afgespeeld)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Nog geen recente zenders)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(geen recente streams)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Laatst afgespeeld</translation>
    </message>
    <message>
        <source>macOS lets Tarkel Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS laat Tarkel Player een bestand uit een eerdere sessie pas openen nadat u het opnieuw hebt gekozen. Sleep het bestand naar het venster of open het opnieuw via het menu Bestand.</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Afspeellijst importeren</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Bestand niet gevonden:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Importeren van het afspeellijstbestand is mislukt:</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Afspeellijst niet gevonden.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Er is geen TV-gids-URL ingesteld voor deze afspeellijst.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account niet gevonden.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Er is geen TV-gids-URL ingesteld voor dit account.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Nu op tv</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG is alleen beschikbaar voor live streams van Xtream API.</translation>
    </message>
    <message>
        <source>This playlist has no TV guide address. Add one in Manage Playlists: select the playlist, choose Edit and fill in TV Guide URL.</source>
        <translation>Deze afspeellijst heeft geen tv-gidsadres. Voeg er een toe in Afspeellijsten beheren: selecteer de afspeellijst, kies Bewerken en vul de tv-gids-URL in.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Geen TV-gidsgegevens in de cache voor deze zender. Werk de TV-gids bij via Afspeellijsten beheren om de cache te vernieuwen.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>TV-gids - {channel}</translation>
    </message>
    <message>
        <source>About %s</source>
        <translation>Over %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Een veelzijdige IPTV-speler voor live tv.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s is een mediaspeler. Het levert, host of bevat geen zenders of inhoud.</translation>
    </message>
    <message>
        <source>Made by the Tarkel Player authors, %s</source>
        <translation>Gemaakt door de auteurs van Tarkel Player, %s</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licenties van derden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Volledige tekst:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s is gebouwd met de volgende opensourcesoftware. Elk onderdeel wordt gebruikt onder zijn eigen licentie, en de volledige licentieteksten worden met de toepassing meegeleverd.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Andere systeembibliotheken in het pakket (Mesa, PulseAudio, ALSA, X11, fontconfig en meer) worden elk gebruikt onder hun eigen opensourcelicentie. Hun copyrightvermeldingen zitten in het pakket.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>De licentietekst is niet gevonden.</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Help bekijken (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback sturen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>De handleiding voor deze instelling openen</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>De browser kon niet worden geopend. Het adres is naar het klembord gekopieerd:</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Afspeellijsten</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Nog een onafhankelijk spelervenster openen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Laatste multiview herstellen</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Algemene TV-gids</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Opname-indicator tonen</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Zwevende spelerwerkbalk tonen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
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
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Streams automatisch opnemen</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Uitvoerapparaat</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(geen speler)</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Beeldje vooruit</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Beeldje terug</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Afspeellijsten weergeven</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Favorieten weergeven</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Later kijken weergeven</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spoor</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deïnterliniëren</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale snelheid</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume omhoog</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume omlaag</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(geen apparaten)</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Opname met lage vertraging</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Gebufferde opname</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 seconden</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 seconden</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minuut</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minuut</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minuten</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minuten</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 horizontaal</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 verticaal</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>2x2-raster</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 links</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 boven</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>3x2-raster</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>3x3-raster</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>4x3-raster</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multiview</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Multiview is geopend. Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Indeling wijzigen</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Multiview sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Multiview-indeling wijzigen</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Multiview-indeling kiezen</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>of kies een nieuwe indeling</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Stream {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Stream wijzigen…</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Stream verwijderen</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Als actief instellen (audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Raster herstellen</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Vak maximaliseren</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Geen bronnen</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Geen afspeellijsten of Xtream API-accounts ingesteld.
Voeg eerst een afspeellijst of Xtream API-account toe.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Could not create the recordings folder:</source>
        <translation>De opnamemap kon niet worden aangemaakt:</translation>
    </message>
    <message>
        <source>Could not open the recording file:</source>
        <translation>Het opnamebestand kon niet worden geopend:</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Opname mislukt</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volume: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Schermafbeelding opgeslagen in %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Schermafbeelding mislukt</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Deïnterliniëren aan</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Deïnterliniëren uit</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastereo aan</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastereo uit</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio: geen</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Audiospoor {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Ondertiteling: geen</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Ondertiteling: %s</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Geen ondertitelsporen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Zenderfout</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Ondertiteling uitschakelen</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Geen audiosporen beschikbaar</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Geen ondertitelsporen beschikbaar</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Videospoor {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Filter mislukt: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Audiofilter mislukt: %s</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Geen recente streams</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Ondertiteling</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Geen actieve stream.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Geen actieve stream in de geselecteerde cel.</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Nabewerking</translation>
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
        <translation>Ruis toevoegen</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Zwarte randen toevoegen</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Softwareschaling</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Fase automatisch detecteren</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optimalisatie voor koptelefoon</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Volumenormalisatie</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>De taal is gewijzigd in {lang}.

De toepassing moet opnieuw starten om de wijziging door te voeren.

Nu opnieuw starten?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Herstart vereist</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Afspeellijstgeschiedenis</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Recente zenders</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Favoriete categorieën</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Hervatposities</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache van zenderlogo&apos;s</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>TV-gidscache</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Afspeellijstcache</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Opnamen</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermafbeeldingen</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Pictogramcache wissen</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Hiermee worden alle zenderlogo&apos;s in de cache verwijderd. Doorgaan?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>De pictogramcache is gewist.</translation>
    </message>
    <message>
        <source>This will permanently delete your Tarkel screenshots and video recordings.</source>
        <translation>Hiermee worden uw schermafbeeldingen en video-opnamen van Tarkel definitief verwijderd.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The damaged file is kept as:</source>
        <translation>Het beschadigde bestand is bewaard als:</translation>
    </message>
    <message>
        <source>The damaged files are kept as:</source>
        <translation>De beschadigde bestanden zijn bewaard als:</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>Instellingen hersteld</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings were restored from the backup.</source>
        <translation>Het instellingenbestand kon niet worden gelezen, daarom zijn de instellingen hersteld uit de back-up.</translation>
    </message>
    <message>
        <source>Settings Reset</source>
        <translation>Instellingen teruggezet</translation>
    </message>
    <message>
        <source>The settings file could not be read and no usable backup was found, so the player starts with default settings.</source>
        <translation>Het instellingenbestand kon niet worden gelezen en er is geen bruikbare back-up gevonden, daarom start de speler met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Configuratie opslaan mislukt</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>De instellingen konden niet worden opgeslagen in:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Reden:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Favorieten en recente items blijven mogelijk pas bewaard als dit is opgelost.</translation>
    </message>
    <message>
        <source>Passwords Not Stored</source>
        <translation>Wachtwoorden niet opgeslagen</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Hervatten vanaf {position}? (Totaal {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Afspelen hervatten</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Afspeellijst niet gevonden</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>De laatst geladen afspeellijst is verwijderd. Kies een nieuwe afspeellijst via Afspeellijsten beheren.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Details laden mislukt:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Film-id ontbreekt.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Filminformatie laden mislukt:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Filmdetails laden…</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Uitgebracht:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Beoordeling:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Toegevoegd:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Cast:</translation>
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
        <translation>Kijken</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Serie-id ontbreekt.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Serie-informatie laden mislukt:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Seriedetails laden…</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Seriedetails</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Seizoen {n}</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Aflevering</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Aflevering {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Aflevering:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Uitzenddatum:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Afleveringsdetails</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Naam, gebruikersnaam, wachtwoord en server zijn verplicht.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Kies eerst een categorie om te zoeken.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Categorieën voor {kind} laden…</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Categorieën laden mislukt:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Categorieën zoeken…</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Geen items in deze categorie.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>{name} laden…</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Items laden mislukt:</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Er is een nieuwe versie beschikbaar: {v}. U gebruikt {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Volgorde afspeellijst</translation>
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
        <translation>Natuurlijk A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Natuurlijk Z - A</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programma (in cache)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programma&apos;s (in cache)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Afspeellijsten toevoegen</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Opent het afspeellijstbeheer, waar u M3U-afspeellijsten (URL of lokaal bestand) en Xtream API-accounts kunt toevoegen.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>M3U-afspeellijst</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Voer een URL in of kies een lokaal .m3u/.m3u8-bestand. Geef het een herkenbare naam.</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Voer de server-URL, gebruikersnaam en wachtwoord in. De speler herkent de categorieën Live tv, Films en Series automatisch.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Slepen en neerzetten</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Zet .m3u-bestanden of URL&apos;s direct op het venster neer om ze meteen te laden.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Snel afspelen</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Speel elke URL of elk lokaal mediabestand direct af zonder het in uw afspeellijsten op te slaan.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Open recent geladen afspeellijsten en Xtream API-accounts snel opnieuw.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Zijbalk</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Klik op een categorie om de zenders/streams te zien.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Typ in het zoekvak om te filteren. Kies bij gewone afspeellijsten of u in alles, alleen in categorieën of alleen in zenders zoekt.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Klik op de knop Sorteren om te ordenen op volgorde van de afspeellijst, A-Z, Z-A of natuurlijk (gaat goed om met getallen).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Klik op de knop Terug of druk op Backspace om terug te gaan naar de vorige weergave.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navigatie in Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Startweergave</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Toont Live tv, Films, Series en de categorieën die u een ster hebt gegeven.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Live tv</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Blader door categorieën en dan door zenders. EPG-gegevens tonen het huidige en volgende programma als ze beschikbaar zijn.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Blader per categorie, klik op een film voor de details (poster, beschrijving, cast) en daarna op Kijken.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Blader per categorie en kies een serie om de seizoenen en daarna de afleveringen te zien.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Afspeelknoppen</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu Afspelen / Sneltoetsen</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Beeldje vooruit</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (punt)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Beeldje terug</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (komma)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Spoelen -1 / +1 minuut</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Spoelen -10 / +10 minuten</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Snelheid regelen</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Het submenu Snelheid in het menu Afspelen biedt 0,25x, 0,5x, 0,75x, 1x (normaal), 1,25x, 1,5x en 1,75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Zwevende werkbalk</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Beweeg de muis naar de onderkant van de video om de afspeelknoppen te tonen.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Bevat: Afspelen/Pauzeren, Stoppen, Opnemen, Dempen, volumeschuif, Volledig scherm, Schermafbeelding, audiospoor, ondertitelspoor, vorige/volgende zender.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video-instellingen</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu Video</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Kies het videospoor als er meerdere zijn.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Schakel met F, F11 of ESC. Ook via het menu Video.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Legt het huidige beeld vast (opgeslagen in de map Schermafbeeldingen).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Videofilters</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Verwijdert interliniëringsartefacten (standaard aan voor IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Algemene verbetering van de beeldkwaliteit.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Vermindert blokartefacten door compressie.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Vermindert ringing-artefacten langs randen.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Maakt kleurbanden in verlopen vloeiender.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Voegt een filmkorreleffect toe.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Voegt een rand rond de video toe.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Dwingt schaling via software af.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Automatische fasedetectie voor telecine-materiaal.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Kies het audiospoor (sneltoets: # of Shift+3 om te wisselen).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Schakel dempen via de werkbalk of het contextmenu.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Volume omhoog/omlaag</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Pas het volume aan (sneltoetsen: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Kies het audio-uitvoerapparaat uit de beschikbare apparaten.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Audiofilters</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Vergroot de stereoscheiding.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Probeert zang uit muziek te verwijderen.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed voor beter luisteren met een koptelefoon.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Egaliseert het volume automatisch.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Kies het ondertitelspoor of schakel ondertiteling uit.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Druk op J om door de beschikbare ondertitels te wisselen, Shift+J om terug te wisselen.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Bibliotheekfuncties</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Klik met de rechtermuisknop op een zender/stream en kies Toevoegen aan favorieten.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Het menu Beeld toont alle items met een ster.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Geef in de Xtream API-modus hele categorieën een ster; ze verschijnen dan in de startweergave voor snelle toegang.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Klik op de detailpagina&apos;s van films/series in Xtream API op Later kijken om ze te bewaren.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Later kijken in het menu Beeld toont uw bewaarde films en series.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Toont recent afgespeelde zenders om ze snel opnieuw af te spelen.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>VOD-inhoud (films, afleveringen) onthoudt uw positie.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Bij opnieuw openen wordt gevraagd of u verder wilt gaan waar u was gebleven.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Opnemen</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Indien ingeschakeld begint de opname automatisch zodra het afspelen start.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Stopt de huidige opname handmatig.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Opent de opnamemap in uw bestandsbeheerder.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Opent de map met schermafbeeldingen.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Opnamemodi</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Minimale buffer, opname start meteen. Het best voor stabiele verbindingen.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Extra cache voor een vloeiendere opname bij instabiele verbindingen.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Weergaveopties</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Volledig scherm aan/uit</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 of ESC om volledig scherm te openen of te sluiten.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Streaminformatie in het menu Beeld toont technische details van de huidige stream.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>TV-gids in het menu Beeld opent de EPG voor de huidige live zender (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Lichte/donkere modus</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Wissel tussen het lichte en het donkere thema.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Stel de speler in detail in.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opties en configuratie</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Opruimen</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Wist gegevens in de cache, zoals zenderlogo&apos;s, EPG-cache, geschiedenis, favorieten en meer.</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Actie bij opstarten</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Kies wat er gebeurt als de speler start.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Configuratie importeren</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Laadt instellingen uit een back-upbestand.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Configuratie exporteren</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Slaat alle instellingen op in een bestand als back-up of om over te zetten.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Ouderlijk toezicht</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Categorieën beveiligen</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Klik met de rechtermuisknop op een categorie en kies Ouderlijk toezicht toevoegen.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Beveiligde categorieën tonen een slotje en vragen om de pincode om ze te bekijken.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Beveiliging verwijderen</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Klik met de rechtermuisknop en kies Ouderlijk toezicht verwijderen.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Overzicht van sneltoetsen</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← of ↓/→ of B/N</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Audiosporen doorlopen</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Ondertitels doorlopen</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Tips en trucs</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Snel naar categorieën</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Geef veelgebruikte Xtream API-categorieën een ster om ze in de startweergave te tonen.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Natuurlijk sorteren</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Gebruik Natuurlijk A - Z om genummerde zenders in de juiste volgorde te zetten.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Contextmenu</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Klik met de rechtermuisknop op de video voor snelle toegang tot alle menuopties.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>EPG-updates</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>EPG-gegevens worden regelmatig automatisch bijgewerkt; handmatig vernieuwen kan in de voorkeuren.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Sneltoetsen van de toepassing</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Afspeellijsten openen</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Volledig scherm aan/uit</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Terug naar categorieën</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Sneltoetsen voor afspelen</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Beeldje vooruit</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Beeldje terug</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Zendernavigatie</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Volgende zender</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Vorige zender</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Sneltoetsen voor spoelen</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Spoelen -/+ 10 seconden</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Spoelen -/+ 1 minuut</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Spoelen -/+ 10 minuten</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Sneltoetsen voor volume</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Volume omlaag / omhoog</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Muiswiel</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Volume omhoog / omlaag</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Sneltoetsen voor video</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Beeldverhouding wisselen</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Statistieken tonen (aan/uit)</translation>
    </message>
    <message>
        <source>Tarkel Player Help</source>
        <translation>Help bij Tarkel Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Een volledige handleiding voor alle functies</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Zie het menu Help voor sneltoetsen.</translation>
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
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Lokaal bestand:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Mediabestand kiezen</translation>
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
        <source>Reload Playlist</source>
        <translation>Afspeellijst opnieuw laden</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Afspeellijstbeheer openen</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Vernieuwen…</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Vernieuwen stoppen</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Afspeellijst laden…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Het afspeellijstbestand kon niet worden gelezen:</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Vernieuwen gestopt</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Downloaden van de afspeellijst is mislukt:</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-bestanden (*.json);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configuratie geëxporteerd naar:</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Kan de configuratie niet exporteren:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Kan de configuratie niet importeren:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configuratie is geïmporteerd.</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Beeld-in-beeld</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.
Exit Multi-View to record.</source>
        <translation>Opnemen is niet beschikbaar in multiweergave.
Sluit multiweergave af om op te nemen.</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Beeld-in-beeld is niet beschikbaar in multiweergave.</translation>
    </message>
    <message>
        <source>Multi-View is not available in Picture-in-Picture mode.</source>
        <translation>Multiweergave is niet beschikbaar in beeld-in-beeld.</translation>
    </message>
    <message>
        <source>Exit Picture-in-Picture to use Multi-View.</source>
        <translation>Sluit beeld-in-beeld af om multiweergave te gebruiken.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Sluit multiweergave af om beeld-in-beeld te gebruiken.</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Watermerk tonen</translation>
    </message>
    <message>
        <source>Cannot seek: the server does not allow seeking in this stream.</source>
        <translation>Spoelen niet mogelijk: de server staat spoelen in deze stream niet toe.</translation>
    </message>
    <message>
        <source>Passwords already in the settings file stay there.</source>
        <translation>Wachtwoorden die al in het instellingenbestand staan, blijven daar.</translation>
    </message>
    <message>
        <source>No credential store is running on this system (such as a keyring with the Secret Service), so Tarkel Player cannot keep passwords there.</source>
        <translation>Op dit systeem draait geen wachtwoordopslag (zoals een sleutelbos met de Secret Service), dus Tarkel Player kan daar geen wachtwoorden bewaren.</translation>
    </message>
    <message>
        <source>Accounts whose password is missing are marked in Manage Playlists; opening one there asks the store again.</source>
        <translation>Accounts zonder wachtwoord zijn gemarkeerd in Afspeellijsten beheren; als u er daar een opent, wordt de opslag opnieuw gevraagd.</translation>
    </message>
    <message>
        <source>A password entered now is kept only until Tarkel Player closes.</source>
        <translation>Een nu ingevoerd wachtwoord wordt alleen bewaard tot Tarkel Player sluit.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a filter switched on</comment>
        <translation>%1 aan</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a filter switched off</comment>
        <translation>%1 uit</translation>
    </message>
    <message>
        <source>This channel cannot be played right now</source>
        <translation>Deze zender kan nu niet worden afgespeeld</translation>
    </message>
    <message>
        <source>The stream did not answer or was refused. Try again later or choose another channel.</source>
        <translation>De stream antwoordde niet of werd geweigerd. Probeer het later opnieuw of kies een andere zender.</translation>
    </message>
    <message>
        <source>No file manager could open the folder:</source>
        <translation>Geen bestandsbeheerder kon de map openen:</translation>
    </message>
    <message>
        <source>Importing playlist file...</source>
        <translation>Afspeellijstbestand importeren…</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>De wachtwoordopslag van het systeem is vergrendeld, dus Tarkel Player kan de daar opgeslagen wachtwoorden niet lezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>De wachtwoordopslag van het systeem heeft de toegang geweigerd, dus Tarkel Player kan de daar opgeslagen wachtwoorden niet lezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords saved there.</source>
        <translation>De wachtwoordopslag van het systeem kon de daar opgeslagen wachtwoorden niet lezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot store passwords there.</source>
        <translation>De wachtwoordopslag van het systeem is vergrendeld, dus Tarkel Player kan daar geen wachtwoorden opslaan.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot store passwords there.</source>
        <translation>De wachtwoordopslag van het systeem heeft de toegang geweigerd, dus Tarkel Player kan daar geen wachtwoorden opslaan.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not store passwords.</source>
        <translation>De wachtwoordopslag van het systeem kon geen wachtwoorden opslaan.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>De wachtwoordopslag van het systeem is vergrendeld, dus het wachtwoord van account ‘%1’ kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the password of the account &apos;%1&apos;.</source>
        <translation>De wachtwoordopslag van het systeem heeft de toegang tot het wachtwoord van account ‘%1’ geweigerd.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the password of the account &apos;%1&apos;.</source>
        <translation>De wachtwoordopslag van het systeem kon het wachtwoord van account ‘%1’ niet lezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no password for the account &apos;%1&apos;.</source>
        <translation>De wachtwoordopslag van het systeem bevat geen wachtwoord voor account ‘%1’.</translation>
    </message>
    <message>
        <source>Enter the password to open the account now.</source>
        <translation>Voer het wachtwoord in om het account nu te openen.</translation>
    </message>
    <message>
        <source>Password Needed</source>
        <translation>Wachtwoord nodig</translation>
    </message>
    <message>
        <source>Unknown catalogue section: {kind}</source>
        <translation>Onbekende catalogussectie: {kind}</translation>
    </message>
    <message>
        <source>The server refused the password of the account &apos;%1&apos;. Enter it again with Edit in Manage Playlists.</source>
        <translation>De server heeft het wachtwoord van account ‘%1’ geweigerd. Voer het opnieuw in met Bewerken in Afspeellijsten beheren.</translation>
    </message>
    <message>
        <source>Passwords Not Available</source>
        <translation>Wachtwoorden niet beschikbaar</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>De wachtwoordopslag van het systeem blijft vergrendeld omdat het ontgrendelen is geannuleerd, dus Tarkel Player kan de daar opgeslagen wachtwoorden niet lezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot store passwords there.</source>
        <translation>De wachtwoordopslag van het systeem blijft vergrendeld omdat het ontgrendelen is geannuleerd, dus Tarkel Player kan daar geen wachtwoorden opslaan.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the password of the account &apos;%1&apos; is not available yet.</source>
        <translation>De wachtwoordopslag van het systeem heeft nog niet geantwoord, dus het wachtwoord van account ‘%1’ is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Er draait geen wachtwoordopslag op dit systeem, dus het wachtwoord van account ‘%1’ kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>De wachtwoordopslag van het systeem blijft vergrendeld omdat het ontgrendelen is geannuleerd, dus het wachtwoord van account ‘%1’ kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>While the store stays locked, a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Zolang de opslag vergrendeld blijft, wordt een hier ingevoerd wachtwoord alleen bewaard tot Tarkel Player sluit.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer saved. Add it again in Manage Playlists to play this entry.</source>
        <translation>Account ‘%1’ is niet meer opgeslagen. Voeg het opnieuw toe in Afspeellijsten beheren om dit item af te spelen.</translation>
    </message>
    <message>
        <source>Try again once it has answered.</source>
        <translation>Probeer het opnieuw zodra die heeft geantwoord.</translation>
    </message>
    <message>
        <source>Open the account in Manage Playlists to unlock the store.</source>
        <translation>Open het account in Afspeellijsten beheren om de opslag te ontgrendelen.</translation>
    </message>
    <message>
        <source>Enter it again with Edit in Manage Playlists.</source>
        <translation>Voer het opnieuw in met Bewerken in Afspeellijsten beheren.</translation>
    </message>
    <message>
        <source>GNU LGPL v3</source>
        <translation>GNU LGPL versie 3</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>BSD-licentie met 2 clausules</translation>
    </message>
    <message>
        <source>GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later</source>
        <translation>GNU LGPL versie 2.1 of later, met delen onder GNU GPL versie 2 of later</translation>
    </message>
    <message>
        <source>curl License (MIT/X derivative)</source>
        <translation>curl-licentie (afgeleid van MIT/X)</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Apache-licentie 2.0</translation>
    </message>
    <message>
        <source>GNU LGPL v3 or later, or GNU GPL v2 or later</source>
        <translation>GNU LGPL versie 3 of later, of GNU GPL versie 2 of later</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>MIT-licentie</translation>
    </message>
    <message>
        <source>ISC License</source>
        <translation>ISC-licentie</translation>
    </message>
    <message>
        <source>GNU GPL v3 with the GCC Runtime Library Exception</source>
        <translation>GNU GPL versie 3 met de uitzondering voor de GCC-runtimebibliotheek</translation>
    </message>
    <message>
        <source>Passwords saved there earlier are read once it runs, and a password entered now is kept only until Tarkel Player closes.</source>
        <translation>Wachtwoorden die daar eerder zijn opgeslagen, worden gelezen zodra die draait, en een nu ingevoerd wachtwoord wordt alleen bewaard tot Tarkel Player sluit.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the passwords of the accounts %1 are not available yet.</source>
        <translation>De wachtwoordopslag van het systeem heeft nog niet geantwoord, dus de wachtwoorden van de accounts %1 zijn nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Er draait geen wachtwoordopslag op dit systeem, dus de wachtwoorden van de accounts %1 kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the passwords of the accounts %1 cannot be read.</source>
        <translation>De wachtwoordopslag van het systeem is vergrendeld, dus de wachtwoorden van de accounts %1 kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the passwords of the accounts %1 cannot be read.</source>
        <translation>De wachtwoordopslag van het systeem blijft vergrendeld omdat het ontgrendelen is geannuleerd, dus de wachtwoorden van de accounts %1 kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the passwords of the accounts %1.</source>
        <translation>De wachtwoordopslag van het systeem heeft de toegang tot de wachtwoorden van de accounts %1 geweigerd.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords of the accounts %1.</source>
        <translation>De wachtwoordopslag van het systeem kon de wachtwoorden van de accounts %1 niet lezen.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no passwords for the accounts %1.</source>
        <translation>De wachtwoordopslag van het systeem bevat geen wachtwoorden voor de accounts %1.</translation>
    </message>
    <message>
        <source>Open one of the accounts in Manage Playlists to unlock the store.</source>
        <translation>Open een van de accounts in Afspeellijsten beheren om de opslag te ontgrendelen.</translation>
    </message>
    <message>
        <source>Saved passwords are read from the credential store once it runs; a password entered now with Edit in Manage Playlists is kept only until Tarkel Player closes.</source>
        <translation>Opgeslagen wachtwoorden worden uit de wachtwoordopslag gelezen zodra die draait; een wachtwoord dat nu met Bewerken in Afspeellijsten beheren wordt ingevoerd, wordt alleen bewaard tot Tarkel Player sluit.</translation>
    </message>
    <message>
        <source>Enter them again with Edit in Manage Playlists.</source>
        <translation>Voer ze opnieuw in met Bewerken in Afspeellijsten beheren.</translation>
    </message>
    <message>
        <source>The saved password is read from the credential store once it runs; a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Het opgeslagen wachtwoord wordt uit de wachtwoordopslag gelezen zodra die draait; een hier ingevoerd wachtwoord wordt alleen bewaard tot Tarkel Player sluit.</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Vak {num}

Klik met rechts om een stream toe te voegen</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Vak {num}

Laden mislukt
Klik met rechts om opnieuw te proberen</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Vak {num}

Stream niet beschikbaar
Klik met rechts om te wijzigen</translation>
    </message>
    <message>
        <source>Cell {num}

Waiting for the password of the account &apos;{account}&apos;</source>
        <translation>Vak {num}

Wacht op het wachtwoord van account ‘{account}’</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Beeld-in-beeld sluiten (terug naar hoofdvenster)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Beeld-in-beeld</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Details tonen…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details verbergen…</translation>
    </message>
</context>
<context>
    <name>StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Streaminformatie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Gekopieerd naar klembord</translation>
    </message>
</context>
<context>
    <name>channels</name>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>De eerste {shown} van {total} resultaten worden getoond. Typ meer om de zoekopdracht te verfijnen.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categorie: {name}</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>De pincode moet precies 4 cijfers hebben</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>De pincodes komen niet overeen</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Zenders zoeken…</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Films zoeken…</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Series zoeken…</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Streams zoeken…</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>LIVE TV</translation>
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
        <source>Item</source>
        <translation>Item</translation>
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
</context>
<context>
    <name>channels::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Pincode voor ouderlijk toezicht instellen</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Voer een nieuwe pincode in (4 cijfers):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Pincode bevestigen:</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>De pincode kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>channels::VerifyPinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation>Pincode voor ouderlijk toezicht vereist</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Voer de 4-cijferige pincode in</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Onjuiste pincode</translation>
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
        <translation>Laatste update van TV-gids:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>TV-gids bijwerken…</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Niet in cache</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Afspeellijst:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>TV-gids niet bijgewerkt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Bericht:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Geverifieerd:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Verloopt:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Aangemaakt:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Actieve verbindingen:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Max. verbindingen:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Proefperiode:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>Toegestane formaten:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS-poort:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>RTMP-poort:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Servertijd:</translation>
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
        <translation>Het bestand is gewijzigd terwijl het werd gekopieerd</translation>
    </message>
</context>
<context>
    <name>dialogs::AddPlaylistDialog</name>
    <message>
        <source>Import Playlist</source>
        <translation>Afspeellijst importeren</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Afspeellijst toevoegen</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Naam afspeellijst:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U-URL:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importeren uit bestand</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV-gids-URL:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV-gids-URL automatisch detecteren</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Verschuiving TV-gids:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (met poort):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Leeg laten voor automatisch detecteren</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Afspeellijstbestand kiezen</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U-bestanden (*.m3u *.m3u8);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Gebruikersnaam, wachtwoord en server zijn verplicht.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Voer een naam voor de afspeellijst in.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Kies een afspeellijstbestand.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Voer een M3U-URL in.</translation>
    </message>
    <message>
        <source>There is no playlist file at:</source>
        <translation>Er is geen afspeellijstbestand op:</translation>
    </message>
</context>
<context>
    <name>dialogs::PlaylistManagerDialog</name>
    <message>
        <source>password needed</source>
        <translation>wachtwoord nodig</translation>
    </message>
    <message>
        <source>The password of this account is not available. Use Edit to enter it again.</source>
        <translation>Het wachtwoord van dit account is niet beschikbaar. Gebruik Bewerken om het opnieuw in te voeren.</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Afspeellijsten beheren</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Opgeslagen afspeellijsten:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Afspeellijst opnieuw laden</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Deze afspeellijst opnieuw downloaden, zonder de cache</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>TV-gids bijwerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Afspeellijsten</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Xtream API-accounts:</translation>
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
        <translation>Geen selectie</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Kies een afspeellijst om te bewerken.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Afspeellijst bewerken</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV-gids-URL automatisch detecteren</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Naam afspeellijst:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U-URL:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV-gids-URL:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Verschuiving TV-gids:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ongeldige invoer</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Naam en URL mogen niet leeg zijn.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Kies een afspeellijst om bij te werken.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Deze afspeellijst is een lokaal bestand, er valt dus niets te downloaden.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Kies een afspeellijst om te verwijderen.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Afspeellijst ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Afspeellijst verwijderd</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>De afspeellijst is verwijderd en uit de speler gehaald.</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Xtream API-account</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Leeg laten voor automatisch detecteren</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Wachtwoord verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (met poort):</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Gebruikersnaam, wachtwoord en server zijn verplicht.</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Kies een account om te bewerken.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account niet gevonden.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Kies een account om bij te werken.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Kies een account om te verwijderen.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Account ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Kies een account om de info te bekijken.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Info over Xtream API-account</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Xtream API-info</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Info ophalen mislukt:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>TV-gids niet bijgewerkt</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV-gids</translation>
    </message>
    <message>
        <source>A saved playlist is already named &quot;%1&quot;. It is not listed because it holds a value too long to use. Choose another name.</source>
        <translation>Er is al een opgeslagen afspeellijst met de naam ‘%1’. Deze wordt niet getoond omdat ze een waarde bevat die te lang is om te gebruiken. Kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>%1 Client Error: %2 for url: %3</source>
        <translation>%1 Clientfout: %2 voor url: %3</translation>
    </message>
    <message>
        <source>%1 Server Error: %2 for url: %3</source>
        <translation>%1 Serverfout: %2 voor url: %3</translation>
    </message>
    <message>
        <source>The proxy refused the tunnel: %1 for url: %2</source>
        <translation>De proxy weigerde de tunnel: %1 voor url: %2</translation>
    </message>
    <message>
        <source>Connection to %1 timed out. (connect timeout=%2) for url: %3</source>
        <translation>Time-out bij verbinden met %1. (verbindingstime-out=%2) voor url: %3</translation>
    </message>
    <message>
        <source>Read timed out. (read timeout=%1) for url: %2</source>
        <translation>Time-out bij lezen. (leestime-out=%1) voor url: %2</translation>
    </message>
    <message>
        <source>Request timed out. (total timeout=%1) for url: %2</source>
        <translation>Time-out van het verzoek. (totale time-out=%1) voor url: %2</translation>
    </message>
    <message>
        <source>Failed to resolve the proxy (%1) for url: %2</source>
        <translation>De proxy kon niet worden opgezocht (%1) voor url: %2</translation>
    </message>
    <message>
        <source>Failed to resolve &apos;%1&apos; (%2) for url: %3</source>
        <translation>‘%1’ kon niet worden opgezocht (%2) voor url: %3</translation>
    </message>
    <message>
        <source>Failed to establish a new connection: %1 for url: %2</source>
        <translation>Er kon geen nieuwe verbinding worden gemaakt: %1 voor url: %2</translation>
    </message>
    <message>
        <source>The connection was broken: %1 for url: %2</source>
        <translation>De verbinding werd verbroken: %1 voor url: %2</translation>
    </message>
    <message>
        <source>SSL error: %1 for url: %2</source>
        <translation>SSL-fout: %1 voor url: %2</translation>
    </message>
    <message>
        <source>Refused to follow an address that is not http or https (%1) for url: %2</source>
        <translation>Een adres dat geen http of https is, wordt niet gevolgd (%1) voor url: %2</translation>
    </message>
    <message>
        <source>Refused a redirect to an address that is not http or https: %1 (from url: %2)</source>
        <translation>Een doorverwijzing naar een adres dat geen http of https is, is geweigerd: %1 (vanaf url: %2)</translation>
    </message>
    <message>
        <source>Exceeded %1 redirects. for url: %2</source>
        <translation>Meer dan %1 doorverwijzingen. voor url: %2</translation>
    </message>
    <message>
        <source>Received a response whose content encoding could not be decoded (%1) for url: %2</source>
        <translation>Een antwoord ontvangen waarvan de inhoudscodering niet kon worden gedecodeerd (%1) voor url: %2</translation>
    </message>
    <message>
        <source>Response body exceeds %1 bytes for url: %2</source>
        <translation>De inhoud van het antwoord is groter dan %1 bytes voor url: %2</translation>
    </message>
    <message>
        <source>Out of memory while receiving the response for url: %1</source>
        <translation>Onvoldoende geheugen bij het ontvangen van het antwoord voor url: %1</translation>
    </message>
    <message>
        <source>The server&apos;s response headers are too large for url: %1</source>
        <translation>De headers van het serverantwoord zijn te groot voor url: %1</translation>
    </message>
    <message>
        <source>Only http and https addresses can be fetched, not &apos;%1&apos;: %2</source>
        <translation>Alleen http- en https-adressen kunnen worden opgehaald, niet ‘%1’: %2</translation>
    </message>
    <message>
        <source>Only https addresses can be fetched here, not &apos;%1&apos;: %2</source>
        <translation>Hier kunnen alleen https-adressen worden opgehaald, niet ‘%1’: %2</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>Het verzoek is geannuleerd</translation>
    </message>
    <message>
        <source>%1 for url: %2</source>
        <translation>%1 voor url: %2</translation>
    </message>
    <message>
        <source>Empty reply from server</source>
        <translation>Leeg antwoord van de server</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Verbinding verbroken door de andere kant</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbinding geweigerd</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Host kon niet worden opgezocht</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MB</source>
        <translation>De afspeellijst is groter dan %1 MB</translation>
    </message>
    <message>
        <source>The playlist holds more than %1 channels</source>
        <translation>De afspeellijst bevat meer dan %1 zenders</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>De afspeellijst bevat geen zenders</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>De server gaf geen afspeellijst terug</translation>
    </message>
    <message>
        <source>The TV guide is larger than %1 MB</source>
        <translation>De tv-gids is groter dan %1 MB</translation>
    </message>
    <message>
        <source>the guide holds more than %1 programmes</source>
        <translation>de tv-gids bevat meer dan %1 programma&apos;s</translation>
    </message>
    <message>
        <source>The playlist could not be kept in the cache folder %1: %2</source>
        <translation>De afspeellijst kon niet in de cachemap %1 worden bewaard: %2</translation>
    </message>
    <message>
        <source>%2 (%3)</source>
        <translation>%2 (%3)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Geen ruimte meer op het apparaat</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Is geen map</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand is te groot</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Apparaat of bron is bezet</translation>
    </message>
    <message>
        <source>The request is too large to be sent for url: %1</source>
        <translation>Het verzoek is te groot om te verzenden naar url: %1</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is empty</source>
        <translation>Ongeldig JSON-document: het is leeg</translation>
    </message>
    <message>
        <source>Invalid JSON document: it breaks off at line %1, column %2</source>
        <translation>Ongeldig JSON-document: het breekt af op regel %1, kolom %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not text: it holds binary data at line %1, column %2</source>
        <translation>Ongeldig JSON-document: het is geen tekst: het bevat binaire gegevens op regel %1, kolom %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not valid JSON at line %1, column %2</source>
        <translation>Ongeldig JSON-document: het is geen geldige JSON op regel %1, kolom %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: a number in it is too large</source>
        <translation>Ongeldig JSON-document: een getal erin is te groot</translation>
    </message>
    <message>
        <source>Invalid JSON document: it cannot be read</source>
        <translation>Ongeldig JSON-document: het kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is nested deeper than %1 levels</source>
        <translation>Ongeldig JSON-document: het is dieper dan %1 niveaus genest</translation>
    </message>
    <message>
        <source>the document holds more than %1 values</source>
        <translation>het document bevat meer dan %1 waarden</translation>
    </message>
    <message>
        <source>The server did not answer with a category list</source>
        <translation>De server antwoordde niet met een categorielijst</translation>
    </message>
    <message>
        <source>The server did not answer with a stream list</source>
        <translation>De server antwoordde niet met een streamlijst</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>De server gaf geen tv-gids terug</translation>
    </message>
    <message>
        <source>The TV guide holds no programmes</source>
        <translation>De tv-gids bevat geen programma&apos;s</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1 at line %2, column %3</source>
        <translation>De tv-gids kon niet worden gelezen: %1 op regel %2, kolom %3</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1</source>
        <translation>De tv-gids kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The TV guide could not be unpacked: %1</source>
        <translation>De tv-gids kon niet worden uitgepakt: %1</translation>
    </message>
    <message>
        <source>could not create the folder &apos;%1&apos;</source>
        <translation>de map &apos;%1&apos; kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>could not start the gzip decoder</source>
        <translation>de gzip-decoder kon niet worden gestart</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>syntaxfout</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>geen element gevonden</translation>
    </message>
    <message>
        <source>not well-formed (invalid token)</source>
        <translation>niet goed gevormd (ongeldig token)</translation>
    </message>
    <message>
        <source>unclosed token</source>
        <translation>niet-afgesloten token</translation>
    </message>
    <message>
        <source>partial character</source>
        <translation>onvolledig teken</translation>
    </message>
    <message>
        <source>mismatched tag</source>
        <translation>niet-overeenkomende tag</translation>
    </message>
    <message>
        <source>duplicate attribute</source>
        <translation>dubbel attribuut</translation>
    </message>
    <message>
        <source>junk after document element</source>
        <translation>overtollige inhoud na het hoofdelement</translation>
    </message>
    <message>
        <source>undefined entity</source>
        <translation>niet-gedefinieerde entiteit</translation>
    </message>
    <message>
        <source>unclosed CDATA section</source>
        <translation>niet-afgesloten CDATA-sectie</translation>
    </message>
    <message>
        <source>unknown encoding</source>
        <translation>onbekende codering</translation>
    </message>
    <message>
        <source>the compressed guide is truncated</source>
        <translation>de gecomprimeerde gids is afgekapt</translation>
    </message>
    <message>
        <source>the compressed guide is damaged</source>
        <translation>de gecomprimeerde gids is beschadigd</translation>
    </message>
    <message>
        <source>out of memory for the XML parser</source>
        <translation>onvoldoende geheugen voor de XML-parser</translation>
    </message>
    <message>
        <source>text or markup too long (over 16 MB in one piece)</source>
        <translation>tekst of opmaak te lang (meer dan 16 MB in één stuk)</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Ongeldig verzoek</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Niet geautoriseerd</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Verboden</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Methode niet toegestaan</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Time-out van verzoek</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Niet meer beschikbaar</translation>
    </message>
    <message>
        <source>Too Many Requests</source>
        <translation>Te veel verzoeken</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interne serverfout</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Ongeldige gateway</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Dienst niet beschikbaar</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Time-out van gateway</translation>
    </message>
    <message>
        <source>This address does not start with http:// or https://, and only such addresses can be fetched: %1</source>
        <translation>Dit adres begint niet met http:// of https://, en alleen zulke adressen kunnen worden opgehaald: %1</translation>
    </message>
    <message>
        <source>This address does not start with https://, and only such addresses can be fetched here: %1</source>
        <translation>Dit adres begint niet met https://, en hier kunnen alleen zulke adressen worden opgehaald: %1</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Proxy-authenticatie vereist</translation>
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>Custom User-Agent</source>
        <translation>Aangepaste User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Proxy gebruiken</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Opgeslagen proxy kiezen…</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (standaard)</translation>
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
        <translation>Ondertiteling {n}</translation>
    </message>
</context>
<context>
    <name>playermenus</name>
    <message>
        <source>No video tracks</source>
        <translation>Geen videosporen</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Geen audiosporen</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Geen ondertitelsporen</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Geen actieve stream</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Kies een vak met een actieve stream.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Streaminformatie</translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Gemiddelde bitrate</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Pixelformaat</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits per pixel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplefrequentie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Audiokanalen</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Aantal kanalen</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Alle audiosporen</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Ondertiteling</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Sporen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>Fout: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Time-out bij verbinden</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbinding geweigerd</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fout:</translation>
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
        <translation>Opruimen</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Opslag per onderdeel bekijken en gericht wissen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Alles opruimen</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Weet u zeker dat u alle vermelde items wilt opruimen?</translation>
    </message>
    <message>
        <source>This will delete your Tarkel screenshots and video recordings.</source>
        <translation>Hiermee worden uw schermafbeeldingen en video-opnamen van Tarkel verwijderd.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Uw opgeslagen afspeellijsten worden hiermee niet verwijderd.</translation>
    </message>
</context>
<context>
    <name>prefs::PreferencesDialog</name>
    <message>
        <source>Playlist Order</source>
        <translation>Volgorde afspeellijsten</translation>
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
        <translation>Natuurlijk A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Natuurlijk Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Afspeellijsten</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Actie bij opstarten</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Niets doen</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Laatste afspeellijst laden</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Laatste stream afspelen</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Laatste multiview herstellen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Herstart vereist)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Opruimen…</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Ongebruikte cachebestanden en gegevens verwijderen</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Hoe vaak een afspeellijst in de cache opnieuw wordt gedownload. Tussendoor opent hij direct uit de cache.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Geen limiet</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Hoe snel afspeellijsten en TV-gidsen op de achtergrond mogen downloaden terwijl u iets bekijkt. Het heeft geen invloed op de beeldkwaliteit van de stream en geldt nooit wanneer u zelf op Opnieuw laden drukt.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Geldt alleen terwijl er een zender speelt, zodat een download op de achtergrond die niet laat haperen. Lager is rustiger; Geen limiet is het snelst.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>Standaard-User-Agent:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Standaardverschuiving TV-gids:</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>TV-gids opnieuw laden:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Afspeellijst opnieuw laden:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Downloadsnelheid op achtergrond:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Standaardsortering categorieën:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Standaardsortering zenders:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Deïnterliniëringsfilter standaard inschakelen</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Indien ingeschakeld wordt deïnterliniëren automatisch toegepast wanneer het afspelen start</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Opname-indicator tonen</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Een knipperende indicator tonen tijdens het opnemen</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Pincode voor ouderlijk toezicht is ingesteld</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Pincode voor ouderlijk toezicht is niet ingesteld</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Pincode wijzigen</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Pincode instellen</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Pincode wissen</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Beveiliging van selectie verwijderen</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Beveiligde categorieën:</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Voer de huidige pincode in om te wissen</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>Pincode gewist</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>De pincode voor ouderlijk toezicht en alle categoriebeveiligingen zijn verwijderd.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Voer de pincode in om de beveiliging te verwijderen</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-proxy</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>HTTP-proxy inschakelen voor alle verbindingen</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>bijv. 127.0.0.1 of </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>bijv. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Opgeslagen proxy&apos;s:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Opgeslagen proxy kiezen…</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Opgeslagen proxy&apos;s</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Om een proxy op te slaan is een host vereist.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Ongeldige poort.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Proxy opslaan</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Naam van proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Overschrijven?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Er bestaat al een proxy met de naam ‘%1’. Overschrijven?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Kies een opgeslagen proxy om te verwijderen.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Proxy verwijderen</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Opgeslagen proxy ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testen…</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Ongeldige poort</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Host vereist</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Watermerk tonen</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Een watermerk over de video tonen</translation>
    </message>
    <message>
        <source>Saved password not available yet</source>
        <translation>Opgeslagen wachtwoord nog niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>sources</name>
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
        <translation>De server is niet bereikbaar</translation>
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
        <source>The playlist holds no channels</source>
        <translation>De afspeellijst bevat geen zenders</translation>
    </message>
    <message>
        <source>%1 is a folder, not a playlist file</source>
        <translation>%1 is een map, geen afspeellijstbestand</translation>
    </message>
    <message>
        <source>%1 is a device, not a playlist file</source>
        <translation>%1 is een apparaat, geen afspeellijstbestand</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a playlist file</source>
        <translation>%1 is een named pipe, geen afspeellijstbestand</translation>
    </message>
    <message>
        <source>%1 is a socket, not a playlist file</source>
        <translation>%1 is een socket, geen afspeellijstbestand</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Too many channels (over %1)</source>
        <translation>Te veel zenders (meer dan %1)</translation>
    </message>
    <message>
        <source>Too large (over %1 MB)</source>
        <translation>Te groot (meer dan %1 MB)</translation>
    </message>
    <message>
        <source>The cache folder cannot be written</source>
        <translation>Er kan niet naar de cachemap worden geschreven</translation>
    </message>
    <message>
        <source>This saved playlist has no address. Use Edit in Manage Playlists to enter one.</source>
        <translation>Deze opgeslagen afspeellijst heeft geen adres. Gebruik ‘Bewerken’ in ‘Afspeellijsten beheren’ om er een in te voeren.</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>TV-gids laden…</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Algemene TV-gids</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>EPG vernieuwen</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>EPG-gegevens van deze bron opnieuw downloaden en vernieuwen</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Programmatitel…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Vorige dag</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Volgende dag &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Kies een programma om de details te zien</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Afspeellijst: {name}</translation>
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
        <translation>Geen afspeellijsten beschikbaar.

Voeg eerst een afspeellijst of Xtream API-account toe
en open daarna de TV-gids opnieuw.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>EPG-gegevens laden…</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Vernieuwen…</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>EPG-gegevens downloaden…</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>EPG vernieuwen mislukt:</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Even geduld, de EPG wordt bijgewerkt…</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Geen EPG-gegevens beschikbaar.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>De EPG-bron is mogelijk niet beschikbaar.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>De zenders van de afspeellijst konden niet worden geladen.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Geen zenders met EPG-gegevens gevonden.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Geen programma&apos;s op deze dag.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Geen zenders in de EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Zender: {name}</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Tijd: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Programmadetails</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Deze afspeellijst bevat geen zenders.</translation>
    </message>
    <message>
        <source>The TV guide could not be shown.</source>
        <translation>De tv-gids kon niet worden weergegeven.</translation>
    </message>
</context>
<context>
    <name>xtream</name>
    <message>
        <source>The server did not answer with data.</source>
        <translation>De server antwoordde niet met gegevens.</translation>
    </message>
    <message>
        <source>The server did not answer with data: %1</source>
        <translation>De server antwoordde niet met gegevens: %1</translation>
    </message>
    <message>
        <source>The server sent the answer too slowly</source>
        <translation>De server stuurde het antwoord te langzaam</translation>
    </message>
    <message>
        <source>Xtream account is not configured</source>
        <translation>Er is geen Xtream-account ingesteld</translation>
    </message>
    <message>
        <source>Invalid JSON answer from %1: %2</source>
        <translation>Ongeldig JSON-antwoord van %1: %2</translation>
    </message>
    <message>
        <source>The answer from %1 holds more than %2 values</source>
        <translation>Het antwoord van %1 bevat meer dan %2 waarden</translation>
    </message>
    <message>
        <source>The server refused this account (user_info auth %1): check the user name, the password and the subscription.</source>
        <translation>De server heeft dit account geweigerd (user_info auth %1): controleer de gebruikersnaam, het wachtwoord en het abonnement.</translation>
    </message>
    <message>
        <source>The answer lists more than %1 categories</source>
        <translation>Het antwoord bevat meer dan %1 categorieën</translation>
    </message>
    <message>
        <source>The answer lists more than %1 items</source>
        <translation>Het antwoord bevat meer dan %1 items</translation>
    </message>
</context>
<context>
    <name>xtream::DetailPage</name>
    <message>
        <source>Watch Later</source>
        <translation>Later kijken</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Serie bekijken</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Kijken</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Tryb jasny</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Problem z instalacją</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player nie może się uruchomić, ponieważ nie udało się załadować jego komponentu wideo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Zainstaluj ponownie Tarkel Player.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nowy odtwarzacz</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Nie można otworzyć nowego okna odtwarzacza:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Szukaj strumieni...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Wyświetlono pierwsze {shown} z {total} wyników. Wpisz więcej, aby zawęzić wyszukiwanie.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategoria: {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Szukaj kanałów...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Szukaj filmów...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Szukaj seriali...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TELEWIZJA NA ŻYWO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Chronione)</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Ulubione strumienie</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Ostatnie strumienie</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Obejrzyj później</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Przy uruchomieniu</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Co 12 godzin</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Co 24 godziny</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Tylko ręcznie</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Nie znaleziono listy odtwarzania na serwerze</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Serwer odrzucił te dane logowania</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Serwer nie odpowiedział</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Serwer nie zwrócił listy odtwarzania</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Nie udało się odświeżyć</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Zaktualizowano przed chwilą</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Zaktualizowano 1 minutę temu</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Zaktualizowano {n} min temu</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Zaktualizowano 1 godzinę temu</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Zaktualizowano {n} godz. temu</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Zaktualizowano {n} dni temu</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (domyślna)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Otwórz strumień</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>Adres URL strumienia:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Plik lokalny:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Strumień</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Wybierz plik multimedialny</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Wprowadź adres URL strumienia.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Wybierz plik lokalny.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Pliki multimedialne (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Bufor: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Bufor: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Odtwórz / Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Obraz w obrazie (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Wielowidok (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Rozpocznij/zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Otwórz folder nagrań</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Wybierz ścieżkę dźwiękową</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Wybierz napisy</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Wycisz / Włącz dźwięk</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Otwórz folder zrzutów ekranu</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Poprzedni kanał</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Następny kanał</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / Pauza</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Przełącz pełny ekran (F11/F/ESC)</translation>
    </message>
</context>
</TS>

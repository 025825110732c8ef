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
</context>
</TS>

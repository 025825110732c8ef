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
</context>
</TS>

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
</context>
</TS>

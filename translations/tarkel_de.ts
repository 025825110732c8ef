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
</context>
</TS>

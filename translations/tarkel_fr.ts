<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Mode clair</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Problème d'installation</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player ne peut pas démarrer car son composant vidéo (libmpv) n'a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Veuillez réinstaller Tarkel Player.</translation>
    </message>
</context>
</TS>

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
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Problema de instalación</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player no puede iniciarse porque no se pudo cargar su componente de vídeo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Vuelva a instalar Tarkel Player.</translation>
    </message>
</context>
</TS>

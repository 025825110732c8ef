<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Problema de instalação</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>O Tarkel Player não pode iniciar porque não foi possível carregar o seu componente de vídeo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Reinstale o Tarkel Player.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Açık Mod</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Koyu Mod</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Kurulum Sorunu</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player başlatılamıyor çünkü video bileşeni (libmpv) yüklenemedi.</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Lütfen Tarkel Player'ı yeniden yükleyin.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Светлая тема</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Проблема установки</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player не может запуститься: не удалось загрузить его видеокомпонент (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Переустановите Tarkel Player.</translation>
    </message>
</context>
</TS>

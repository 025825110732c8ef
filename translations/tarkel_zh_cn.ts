<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>浅色模式</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>安装问题</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player 无法启动，因为无法加载其视频组件 (libmpv)。</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>请重新安装 Tarkel Player。</translation>
    </message>
</context>
</TS>

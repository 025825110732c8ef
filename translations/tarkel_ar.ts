<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>الوضع الفاتح</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>الوضع الداكن</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>مشكلة في التثبيت</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>لا يمكن تشغيل Tarkel Player لأنه تعذّر تحميل مكوّن الفيديو الخاص به (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>يُرجى إعادة تثبيت Tarkel Player.</translation>
    </message>
</context>
</TS>

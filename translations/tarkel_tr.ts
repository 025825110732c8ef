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
    <message>
        <source>New Player</source>
        <translation>Yeni Oynatıcı</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Yeni bir oynatıcı penceresi açılamadı:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Yayınlarda ara...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>{total} eşleşmeden ilk {shown} tanesi gösteriliyor. Daraltmak için yazmaya devam edin.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategori: {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Kanallarda ara...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Filmlerde ara...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Dizilerde ara...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>CANLI TV</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Korumalı)</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Favori Yayınlar</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Son Yayınlar</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Daha Sonra İzle</translation>
    </message>
</context>
</TS>

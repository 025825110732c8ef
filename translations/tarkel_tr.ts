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
    <message>
        <source>On Startup</source>
        <translation>Başlangıçta</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>6 saatte bir</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>12 saatte bir</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>24 saatte bir</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Yalnızca elle</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Oynatma listesi sunucuda bulunamadı</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Sunucu bu kimlik bilgilerini reddetti</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Sunucu yanıt vermedi</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Sunucuya ulaşılamadı</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Sunucu bir oynatma listesi döndürmedi</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Yenilenemedi</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Az önce güncellendi</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>1 dakika önce güncellendi</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>{n} dakika önce güncellendi</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>1 saat önce güncellendi</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>{n} saat önce güncellendi</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>{n} gün önce güncellendi</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (varsayılan)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Yayın Aç</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>Yayın URL'si:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Yerel Dosya:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Yayın</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Medya Dosyası Seç</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Lütfen bir yayın URL'si girin.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Lütfen yerel bir dosya seçin.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Medya Dosyaları (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Önbellek: {n} sn</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Önbellek: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Oynat / Devam et</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Resim içinde resim (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Çoklu görünüm (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Kaydı başlat/durdur</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Kayıt klasörünü aç</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Ses parçası seç</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Altyazı parçası seç</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Sesi kapat / aç</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran görüntüsü</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Ekran görüntüsü klasörünü aç</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Önceki kanal</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Sonraki kanal</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Oynat / Duraklat</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Tam ekranı aç/kapat (F11/F/ESC)</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Kanal Seç</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Bir kanal seçin</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ara:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Kanalları filtrelemek için yazın…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Geçerli Oynatma Listesi</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Geçerli: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Oynatma listesi: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Kanalları yüklemek için bir kaynak seçin…</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Yapılandırılmış oynatma listesi veya hesap yok.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Kanallar yükleniyor…</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Oynatma listesi bulunamadı.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Oynatma listesi için kaynak URL&apos;si yok.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Oynatma listesi yükleniyor:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Geçersiz hesap bilgileri.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Kategoriler yükleniyor:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Bir kategori seçin --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Kategoride ara…</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Kanallar yükleniyor:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Kategorisiz</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d kanal</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d kategori. Kanalları görmek için birini seçin.</translation>
    </message>
    <message>
        <source>This category has no channels.</source>
        <translation>Bu kategoride kanal yok.</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Bu oynatma listesinde kanal yok.</translation>
    </message>
</context>
<context>
    <name>ChannelPickerLoadThread</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>The settings would be larger than %1 MiB, more than Tarkel Player reads back when it next starts.</source>
        <translation>Ayarlar %1 MiB&apos;tan büyük olurdu; bu, Tarkel Player&apos;ın bir sonraki açılışta yeniden okuyabileceğinden fazla.</translation>
    </message>
    <message>
        <source>The settings would hold more than %1 million values, more than Tarkel Player reads back when it next starts.</source>
        <translation>Ayarlar %1 milyondan fazla değer içerirdi; bu, Tarkel Player&apos;ın bir sonraki açılışta yeniden okuyabileceğinden fazla.</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Klasör oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Could not create: %1</source>
        <translation>Oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Yazılamadı: %1</translation>
    </message>
    <message>
        <source>Could not sync: %1</source>
        <translation>Eşitlenemedi: %1</translation>
    </message>
    <message>
        <source>Could not keep the damaged file: %1</source>
        <translation>Hasarlı dosya bir kenara alınamadı: %1</translation>
    </message>
    <message>
        <source>Could not replace the settings file: %1</source>
        <translation>Ayarlar dosyası değiştirilemedi: %1</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>Dosya adlandırılmış bir kanal, normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Dosya bir aygıt, normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Dosya normal bir dosya değil.</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Dosya %1 MiB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Yapılandırma dosyası bir JSON nesnesi içermelidir.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>“%1” değeri true veya false değil.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a number.</source>
        <translation>“%1” değeri bir sayı değil.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text.</source>
        <translation>“%1” değeri metin değil.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a list.</source>
        <translation>“%1” değeri bir liste değil.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not an object.</source>
        <translation>“%1” değeri bir nesne değil.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Normal bir dosya değil</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>The file is not text: it holds binary data at line %1, column %2.</source>
        <translation>Dosya metin değil: %1. satır, %2. sütunda ikili veri içeriyor.</translation>
    </message>
    <message>
        <source>The file starts with a byte-order mark, which a settings file never has.</source>
        <translation>Dosya bir bayt sırası işaretiyle (BOM) başlıyor; bir ayar dosyasında bu asla bulunmaz.</translation>
    </message>
    <message>
        <source>The file is nested deeper than %1 levels at line %2, column %3.</source>
        <translation>Dosya %2. satır, %3. sütunda %1 düzeyden daha derin iç içe geçmiş.</translation>
    </message>
    <message>
        <source>The file holds more than %1 million values.</source>
        <translation>Dosya %1 milyondan fazla değer içeriyor.</translation>
    </message>
    <message>
        <source>The file is not valid JSON at line %1, column %2.</source>
        <translation>Dosya %1. satır, %2. sütunda geçerli bir JSON değil.</translation>
    </message>
</context>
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
        <translation>Lütfen Tarkel Player&apos;ı yeniden yükleyin.</translation>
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
        <translation>Yayınlarda ara…</translation>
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
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Korumalı)</translation>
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
        <source>Open Stream</source>
        <translation>Yayın Aç</translation>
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
    <message>
        <source>All Channels</source>
        <translation>Tüm Kanallar</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Öğe kimliği eksik; kayıt kaldırılıyor.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Kategorileri Sırala</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Kanalları Sırala</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Yayın URL&apos;sini Kopyala</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Panoya kopyalanamadı.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>Yayın URL&apos;si kopyalandı</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Yayın Başlığını Kopyala</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Yayın başlığı kopyalandı</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Kategorinin Yıldızını Kaldır</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Kategoriye Yıldız Ekle</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Ebeveyn Korumasını Kaldır</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Ebeveyn Koruması Ekle</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Daha Sonra İzle&apos;den Kaldır</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Favorilerden Kaldır</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Favorilere Ekle</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV Rehberi</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(boş)</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Geçerli PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN girin</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Önce PIN Belirleyin</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Ebeveyn PIN&apos;i belirlenmemiş. Şimdi belirlemek ister misiniz?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Koruma eklemek için PIN girin</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Korumayı kaldırmak için PIN girin</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Bu kategoriye erişmek için PIN girin</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Favorilere eklendi:</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Öğe kimliği eksik; eklenemiyor.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Daha Sonra İzle&apos;ye eklendi.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Kayıt bulunamadı; hiçbir şey kaldırılmadı.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Henüz favori yok)</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Daha sonra izlenecek öğe yok)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Son oynatılan)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Henüz son kanal yok)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(son yayın yok)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Son oynatılan</translation>
    </message>
    <message>
        <source>macOS lets Tarkel Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS, Tarkel Player&apos;ın önceki bir oturumdaki dosyayı ancak siz onu yeniden seçtikten sonra açmasına izin verir. Dosyayı pencereye sürükleyin veya Dosya menüsünden yeniden açın.</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Oynatma Listesi İçe Aktarma</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Dosya bulunamadı:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Oynatma listesi dosyası içe aktarılamadı:</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Oynatma listesi bulunamadı.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Bu oynatma listesi için TV rehberi URL&apos;si yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Bu hesap için TV rehberi URL&apos;si yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Şimdi oynatılıyor</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG yalnızca Xtream API canlı yayınları için kullanılabilir.</translation>
    </message>
    <message>
        <source>This playlist has no TV guide address. Add one in Manage Playlists: select the playlist, choose Edit and fill in TV Guide URL.</source>
        <translation>Bu oynatma listesinin TV rehberi adresi yok. Oynatma Listelerini Yönet bölümünden ekleyin: listeyi seçin, Düzenle&apos;yi seçin ve TV rehberi URL&apos;sini doldurun.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Bu kanal için önbellekte TV rehberi kaydı yok. Önbelleği yenilemek için TV rehberini Oynatma Listelerini Yönet penceresinden güncelleyin.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>TV Rehberi - {channel}</translation>
    </message>
    <message>
        <source>About %s</source>
        <translation>%s Hakkında</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Canlı TV yayınları için zengin özellikli bir IPTV oynatıcısı.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s bir medya oynatıcısıdır. Hiçbir kanal veya içerik sağlamaz, barındırmaz ya da içermez.</translation>
    </message>
    <message>
        <source>Made by the Tarkel Player authors, %s</source>
        <translation>Tarkel Player yazarları tarafından yapılmıştır, %s</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Üçüncü Taraf Lisansları</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Tam metin:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s aşağıdaki açık kaynak yazılımlarla oluşturulmuştur. Her bileşen kendi lisansı altında kullanılır ve lisansların tam metinleri uygulamayla birlikte gelir.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Paketteki diğer sistem kitaplıkları (Mesa, PulseAudio, ALSA, X11, fontconfig ve diğerleri) kendi açık kaynak lisansları altında kullanılır. Telif hakkı bildirimleri pakete dahildir.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Lisans metni bulunamadı.</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Yardımı Görüntüle (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Geri Bildirim Gönder</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Bu ayarın kılavuzunu aç</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Tarayıcınız açılamadı. Adres panonuza kopyalandı:</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Bağımsız yeni bir oynatıcı penceresi aç</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Son Çoklu Görünümü Geri Yükle</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Genel TV Rehberi</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Kayıt Göstergesini Göster</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Yüzen Oynatıcı Araç Çubuğunu Göster</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Yayınları Otomatik Kaydet</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Çıkış Aygıtı</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(oynatıcı yok)</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Kare ileri</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Kare geri</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Oynatma Listelerini Görüntüle</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Favorileri Görüntüle</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Daha Sonra İzle&apos;yi Görüntüle</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Parça</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Taramasızlaştırma</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Stereo Genişletme</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normal hız</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Sesi Artır</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Sesi Azalt</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(aygıt yok)</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Düşük Gecikmeli Kayıt</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Arabellekli Kayıt</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 saniye</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 saniye</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 dakika</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 dakika</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 dakika</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 dakika</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 Yatay</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 Dikey</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>2x2 Izgara</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 Sol</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 Üst</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>3x2 Izgara</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>3x3 Izgara</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>4x3 Izgara</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Çoklu Görünüm</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Çoklu görünüm açık. Ne yapmak istersiniz?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Düzeni Değiştir</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Çoklu Görünümden Çık</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Çoklu Görünüm Düzenini Değiştir</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Çoklu Görünüm Düzeni Seçin</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>veya yeni bir düzen seçin</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Yayın {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Yayını Değiştir…</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Yayını Kaldır</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Etkin Yap (Ses)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Izgarayı Geri Yükle</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Hücreyi Büyüt</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Kaynak Yok</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Yapılandırılmış oynatma listesi veya Xtream API hesabı yok.
Lütfen önce bir oynatma listesi veya Xtream API hesabı ekleyin.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Could not create the recordings folder:</source>
        <translation>Kayıt klasörü oluşturulamadı:</translation>
    </message>
    <message>
        <source>Could not open the recording file:</source>
        <translation>Kayıt dosyası açılamadı:</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Kayıt başarısız oldu</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Ses: %%%d</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Ekran görüntüsü %s konumuna kaydedildi</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Ekran görüntüsü alınamadı</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Taramasızlaştırma Açık</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Taramasızlaştırma Kapalı</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Stereo Genişletme Açık</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Stereo Genişletme Kapalı</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Ses: Yok</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Ses parçası {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Ses: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Altyazı: Yok</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Altyazı: %s</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Altyazı parçası yok</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Kanal hatası</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Altyazıyı Kapat</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Kullanılabilir ses parçası yok</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Kullanılabilir altyazı parçası yok</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Video parçası {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Filtre başarısız: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Ses filtresi başarısız: %s</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Son yayın yok</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Etkin yayın yok.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Seçili hücrede etkin yayın yok.</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Son İşleme</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Blok Giderme</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Halka Giderme</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Bant Giderme (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Gürültü ekle</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Siyah kenarlık ekle</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Yazılımsal ölçekleme</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Fazı otomatik algıla</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Kulaklık iyileştirmesi</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Ses normalleştirme</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Dil {lang} olarak değiştirildi.

Değişikliğin etkili olması için uygulamanın yeniden başlatılması gerekiyor.

Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Yeniden Başlatma Gerekli</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Oynatma Listesi Geçmişi</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Son Kanallar</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Favori Kategoriler</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Devam Konumları</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Kanal Logosu Önbelleği</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>TV Rehberi Önbelleği</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Oynatma Listesi Önbelleği</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran Görüntüleri</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Simge Önbelleğini Temizle</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Önbellekteki tüm kanal logoları silinecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Simge önbelleği temizlendi.</translation>
    </message>
    <message>
        <source>This will permanently delete your Tarkel screenshots and video recordings.</source>
        <translation>Bu işlem Tarkel ekran görüntülerinizi ve video kayıtlarınızı kalıcı olarak silecek.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>The damaged file is kept as:</source>
        <translation>Bozuk dosya şu adla saklandı:</translation>
    </message>
    <message>
        <source>The damaged files are kept as:</source>
        <translation>Bozuk dosyalar şu adlarla saklandı:</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>Ayarlar Geri Yüklendi</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings were restored from the backup.</source>
        <translation>Ayar dosyası okunamadı, bu yüzden ayarlar yedekten geri yüklendi.</translation>
    </message>
    <message>
        <source>Settings Reset</source>
        <translation>Ayarlar Sıfırlandı</translation>
    </message>
    <message>
        <source>The settings file could not be read and no usable backup was found, so the player starts with default settings.</source>
        <translation>Ayar dosyası okunamadı ve kullanılabilir bir yedek bulunamadı, bu yüzden oynatıcı varsayılan ayarlarla başlıyor.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Yapılandırma Kaydedilemedi</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Ayarlar şuraya kaydedilemedi:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Neden:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Bu sorun giderilene kadar favoriler ve son öğeler korunmayabilir.</translation>
    </message>
    <message>
        <source>Passwords Not Stored</source>
        <translation>Parolalar Saklanmadı</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>{position} konumundan devam edilsin mi? (Toplam {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Oynatmaya Devam Et</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Oynatma Listesi Bulunamadı</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>Son yüklenen oynatma listesi kaldırıldı. Lütfen Oynatma Listelerini Yönet penceresinden yeni bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Ayrıntılar yüklenemedi:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Film kimliği eksik.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Film bilgisi yüklenemedi:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Film ayrıntıları yükleniyor…</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Çıkış tarihi:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Eklenme:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Uzantı:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Oyuncular:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Yönetmen:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Film Ayrıntıları</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Dizi kimliği eksik.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Dizi bilgisi yüklenemedi:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Dizi ayrıntıları yükleniyor…</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Dizi Ayrıntıları</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>{n}. Sezon</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>{n}. Bölüm</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Bölüm:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Yayın tarihi:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Bölüm Ayrıntıları</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Ad, kullanıcı adı, parola ve sunucu gereklidir.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Aramak için önce bir kategori seçin.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>{kind} kategorileri yükleniyor…</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Kategoriler yüklenemedi:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Kategorilerde ara…</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Bu kategoride öğe yok.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>{name} yükleniyor…</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Öğeler yüklenemedi:</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Yeni bir sürüm mevcut: {v}. Kullandığınız sürüm: {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Oynatma Listesi Sırası</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Z - A</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>Doğal A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Doğal Z - A</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Başlıksız)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 program (önbellekte)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} program (önbellekte)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Başlarken</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Oynatma Listesi Ekleme</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>M3U oynatma listeleri (URL veya yerel dosya) ve Xtream API hesapları ekleyebileceğiniz oynatma listesi yöneticisini açar.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>M3U Oynatma Listesi</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Bir URL girin veya yerel bir .m3u/.m3u8 dosyası seçin. Ona kolay tanınır bir ad verin.</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Sunucu URL&apos;sini, kullanıcı adını ve parolayı girin. Oynatıcı Canlı TV, Filmler ve Diziler kategorilerini kendisi algılar.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Sürükle ve Bırak</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>.m3u dosyalarını veya URL&apos;leri hemen yüklemek için doğrudan pencereye bırakın.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Hızlı Oynatma</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Herhangi bir URL&apos;yi veya yerel medya dosyasını oynatma listesi kitaplığınıza kaydetmeden hemen oynatın.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Son yüklenen oynatma listelerini ve Xtream API hesaplarını hızla yeniden açın.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kenar Çubuğu</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Kanallarını/yayınlarını görmek için bir kategoriye tıklayın.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Arama</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Filtrelemek için arama kutusuna yazın. Normal oynatma listelerinde tümünde, yalnızca kategorilerde veya yalnızca kanallarda aramayı seçin.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Oynatma listesi sırası, A-Z, Z-A veya doğal sıralamaya (sayıları doğru işler) göre sıralamak için Sırala düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Önceki görünüme dönmek için Geri düğmesine tıklayın veya Backspace tuşuna basın.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Xtream API&apos;de Gezinme</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Ana Görünüm</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Canlı TV, Filmler, Diziler ile yıldızladığınız kategorileri gösterir.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Önce kategorilere, sonra kanallara göz atın. EPG verileri varsa şu anki ve sonraki programı gösterir.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Kategoriye göre göz atın, ayrıntıları (afiş, açıklama, oyuncular) görmek için bir filme tıklayın, sonra İzle&apos;ye basın.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Kategoriye göre göz atın, sezonları ve ardından bölümleri görmek için bir dizi seçin.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Oynatma Denetimleri</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Oynat Menüsü / Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Kare İleri</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (nokta)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Kare Geri</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (virgül)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>-1 / +1 dakika atla</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>-10 / +10 dakika atla</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Hız Denetimi</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Oynat menüsündeki Hız alt menüsü 0,25x, 0,5x, 0,75x, 1x (normal), 1,25x, 1,5x ve 1,75x hızlarını sunar.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Kayan Araç Çubuğu</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Oynatma denetimlerini göstermek için imleci videonun alt kısmına getirin.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>İçerir: Oynat/Duraklat, Durdur, kayıt, Sessiz, ses düzeyi kaydırıcısı, Tam ekran, Ekran görüntüsü, ses parçası, altyazı parçası, önceki/sonraki kanal.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video Ayarları</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Video Menüsü</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Birden fazla varsa video parçasını seçin.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>F, F11 veya ESC ile açıp kapatın. Video menüsünden de yapılabilir.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Geçerli kareyi yakalar (Ekran görüntüleri klasörüne kaydedilir).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Video Filtreleri</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Geçmeli tarama bozulmalarını giderir (IPTV için varsayılan olarak açık).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Genel görüntü kalitesi iyileştirmesi.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Sıkıştırmadan kaynaklanan bloklanmayı azaltır.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Kenarlardaki çınlama bozulmalarını azaltır.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Geçişlerdeki renk bantlanmasını yumuşatır.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Film greni efekti ekler.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Videonun çevresine boşluk ekler.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Yazılımla ölçeklemeyi zorlar.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Telesine içerik için otomatik faz algılama.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ses Ayarları</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Ses Menüsü</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Ses parçasını seçin (kısayol: geçiş için # veya Shift+3).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Sesi araç çubuğundan veya bağlam menüsünden kapatıp açın.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Sesi Aç/Kıs</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Ses düzeyini ayarlayın (kısayollar: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Mevcut seçenekler arasından ses çıkış aygıtını seçin.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Ses Filtreleri</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Stereo ayrımını güçlendirir.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Müzikten vokalleri kaldırmaya çalışır.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Kulaklıkla daha iyi dinleme için crossfeed.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Ses düzeyini otomatik olarak dengeler.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Altyazı parçasını seçin veya altyazıları kapatın.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Geçiş</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Mevcut altyazılar arasında geçiş için J&apos;ye, geriye doğru geçiş için Shift+J&apos;ye basın.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Kitaplık Özellikleri</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Bir kanala/yayına sağ tıklayıp Favorilere Ekle&apos;yi seçin.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Görünüm menüsü tüm yıldızlı öğeleri gösterir.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Xtream API modunda kategorilerin tamamını yıldızlayın; hızlı erişim için ana görünümde görünürler.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Xtream API film/dizi ayrıntı sayfalarında sonraya saklamak için Daha Sonra İzle&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Görünüm menüsündeki Daha Sonra İzle, kaydettiğiniz filmleri ve dizileri gösterir.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Hızla yeniden oynatmak için son izlenen kanalları listeler.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>VOD içerikleri (filmler, dizi bölümleri) kaldığınız yeri hatırlar.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Yeniden açtığınızda kaldığınız yerden devam etmeniz önerilir.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Kayıt Menüsü</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Açıkken kayıt, oynatma başladığında kendiliğinden başlar.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Geçerli kaydı elle durdurur.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Kayıtlar klasörünü dosya yöneticinizde açar.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Ekran görüntüleri klasörünü açar.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Kayıt Modları</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>En az arabellek, kayıt hemen başlar. Kararlı bağlantılar için en iyisi.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Kararsız bağlantılarda daha akıcı kayıt için ek önbellek.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Görünüm Seçenekleri</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Tam Ekranı Aç/Kapat</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>Tam ekrana girmek/çıkmak için F, F11 veya ESC.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Görünüm menüsündeki Yayın bilgisi, geçerli yayının teknik ayrıntılarını gösterir.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Görünüm menüsündeki TV Rehberi, geçerli canlı kanalın EPG&apos;sini açar (varsa).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Açık/Koyu Mod</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Açık ve koyu tema arasında geçiş yapın.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Ayrıntılı oynatıcı ayarlarını yapılandırın.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Seçenekler ve Yapılandırma</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Temizlik</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Kanal logoları, EPG önbelleği, geçmiş, favoriler ve daha fazlası dahil önbellekteki verileri temizler.</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Başlangıç Eylemi</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Oynatıcı başladığında ne olacağını seçin.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Yapılandırmayı İçe Aktar</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Ayarları bir yedek dosyasından yükler.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Yapılandırmayı Dışa Aktar</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Yedekleme veya taşıma için tüm ayarları bir dosyaya kaydeder.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Ebeveyn Denetimleri</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Kategorileri Koruma</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Bir kategoriye sağ tıklayıp Ebeveyn Koruması Ekle&apos;yi seçin.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Korumalı kategoriler kilit simgesi gösterir ve görüntülemek için PIN ister.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Korumayı Kaldırma</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Sağ tıklayıp Ebeveyn Korumasını Kaldır&apos;ı seçin.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Klavye Kısayolları Başvurusu</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← veya ↓/→ veya B/N</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Ses parçaları arasında geç</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Altyazılar arasında geç</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>İpuçları ve Püf Noktaları</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Kategorilere Hızlı Erişim</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Sık kullandığınız Xtream API kategorilerini ana görünümde göstermek için yıldızlayın.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Doğal Sıralama</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Numaralı kanalları doğru sıralamak için Doğal A - Z sıralamasını kullanın.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Bağlam Menüsü</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Tüm menü seçeneklerine hızlı erişim için videoya sağ tıklayın.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>EPG Güncellemeleri</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>EPG verileri düzenli aralıklarla kendiliğinden güncellenir; elle yenileme tercihlerde bulunur.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Uygulama Kısayolları</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Oynatma Listelerini Aç</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Tam ekranı aç/kapat</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Kategorilere dön</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Oynatma Kısayolları</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Kare ileri</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Kare geri</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Kanal Gezinme</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Sonraki kanal</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Önceki kanal</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Atlama Kısayolları</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>-/+ 10 saniye atla</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>-/+ 1 dakika atla</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>-/+ 10 dakika atla</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Ses Düzeyi Kısayolları</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Sesi kıs / aç</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Fare Tekerleği</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Sesi aç / kıs</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Video Kısayolları</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>En boy oranları arasında geç</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>İstatistikleri göster (aç/kapat)</translation>
    </message>
    <message>
        <source>Tarkel Player Help</source>
        <translation>Tarkel Player Yardımı</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Tüm özellikler için kapsamlı bir kılavuz</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Klavye kısayolları için Yardım menüsüne bakın.</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>Yayın URL&apos;si:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Yerel Dosya:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Medya Dosyası Seç</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Lütfen bir yayın URL&apos;si girin.</translation>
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
        <source>Reload Playlist</source>
        <translation>Oynatma Listesini Yeniden Yükle</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Oynatma listesi yöneticisini aç</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Yenileniyor…</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Yenilemeyi durdur</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Oynatma listesi yükleniyor…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Oynatma listesi dosyası okunamadı:</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Yenileme durduruldu</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Oynatma listesi indirilemedi:</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON Dosyaları (*.json);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Yapılandırma şuraya aktarıldı:</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Dışa Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Yapılandırma dışa aktarılamadı:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>İçe Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Yapılandırma içe aktarılamadı:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Yapılandırma başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Resim içinde Resim</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.
Exit Multi-View to record.</source>
        <translation>Çoklu görünüm modunda kayıt kullanılamaz.
Kayıt için çoklu görünümden çıkın.</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Resim içinde resim, çoklu görünüm modunda kullanılamaz.</translation>
    </message>
    <message>
        <source>Multi-View is not available in Picture-in-Picture mode.</source>
        <translation>Çoklu görünüm, resim içinde resim modunda kullanılamaz.</translation>
    </message>
    <message>
        <source>Exit Picture-in-Picture to use Multi-View.</source>
        <translation>Çoklu görünümü kullanmak için resim içinde resimden çıkın.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Resim içinde resmi kullanmak için çoklu görünümden çıkın.</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Filigranı Göster</translation>
    </message>
    <message>
        <source>Cannot seek: the server does not allow seeking in this stream.</source>
        <translation>Sarılamıyor: sunucu bu yayında sarmaya izin vermiyor.</translation>
    </message>
    <message>
        <source>Passwords already in the settings file stay there.</source>
        <translation>Ayarlar dosyasında zaten bulunan parolalar orada kalır.</translation>
    </message>
    <message>
        <source>No credential store is running on this system (such as a keyring with the Secret Service), so Tarkel Player cannot keep passwords there.</source>
        <translation>Bu sistemde çalışan bir kimlik bilgisi deposu yok (örneğin Secret Service içeren bir anahtarlık), bu yüzden Tarkel Player parolaları orada saklayamaz.</translation>
    </message>
    <message>
        <source>Accounts whose password is missing are marked in Manage Playlists; opening one there asks the store again.</source>
        <translation>Parolası eksik hesaplar Çalma Listelerini Yönet içinde işaretlidir; oradan birini açmak depoyu yeniden sorgular.</translation>
    </message>
    <message>
        <source>A password entered now is kept only until Tarkel Player closes.</source>
        <translation>Şimdi girilen bir parola yalnızca Tarkel Player kapanana kadar tutulur.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a filter switched on</comment>
        <translation>%1 açık</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a filter switched off</comment>
        <translation>%1 kapalı</translation>
    </message>
    <message>
        <source>This channel cannot be played right now</source>
        <translation>Bu kanal şu anda oynatılamıyor</translation>
    </message>
    <message>
        <source>The stream did not answer or was refused. Try again later or choose another channel.</source>
        <translation>Yayın yanıt vermedi veya reddedildi. Daha sonra yeniden deneyin ya da başka bir kanal seçin.</translation>
    </message>
    <message>
        <source>No file manager could open the folder:</source>
        <translation>Klasörü hiçbir dosya yöneticisi açamadı:</translation>
    </message>
    <message>
        <source>Importing playlist file...</source>
        <translation>Oynatma listesi dosyası içe aktarılıyor…</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Sistemin kimlik bilgisi deposu kilitli, bu yüzden Tarkel Player orada kayıtlı parolaları okuyamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Sistemin kimlik bilgisi deposu erişimi reddetti, bu yüzden Tarkel Player orada kayıtlı parolaları okuyamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords saved there.</source>
        <translation>Sistemin kimlik bilgisi deposu orada kayıtlı parolaları okuyamadı.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot store passwords there.</source>
        <translation>Sistemin kimlik bilgisi deposu kilitli, bu yüzden Tarkel Player parolaları orada saklayamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot store passwords there.</source>
        <translation>Sistemin kimlik bilgisi deposu erişimi reddetti, bu yüzden Tarkel Player parolaları orada saklayamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not store passwords.</source>
        <translation>Sistemin kimlik bilgisi deposu parolaları saklayamadı.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Sistemin kimlik bilgisi deposu kilitli, bu yüzden “%1” hesabının parolası okunamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the password of the account &apos;%1&apos;.</source>
        <translation>Sistemin kimlik bilgisi deposu “%1” hesabının parolasına erişimi reddetti.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the password of the account &apos;%1&apos;.</source>
        <translation>Sistemin kimlik bilgisi deposu “%1” hesabının parolasını okuyamadı.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no password for the account &apos;%1&apos;.</source>
        <translation>Sistemin kimlik bilgisi deposunda “%1” hesabı için parola yok.</translation>
    </message>
    <message>
        <source>Enter the password to open the account now.</source>
        <translation>Hesabı şimdi açmak için parolayı girin.</translation>
    </message>
    <message>
        <source>Password Needed</source>
        <translation>Parola Gerekli</translation>
    </message>
    <message>
        <source>Unknown catalogue section: {kind}</source>
        <translation>Bilinmeyen katalog bölümü: {kind}</translation>
    </message>
    <message>
        <source>The server refused the password of the account &apos;%1&apos;. Enter it again with Edit in Manage Playlists.</source>
        <translation>Sunucu “%1” hesabının parolasını reddetti. Oynatma Listelerini Yönet içinde Düzenle ile yeniden girin.</translation>
    </message>
    <message>
        <source>Passwords Not Available</source>
        <translation>Parolalar Kullanılamıyor</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Kilit açma iptal edildiği için sistemin kimlik bilgisi deposu kilitli kalıyor, bu yüzden Tarkel Player orada kayıtlı parolaları okuyamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot store passwords there.</source>
        <translation>Kilit açma iptal edildiği için sistemin kimlik bilgisi deposu kilitli kalıyor, bu yüzden Tarkel Player oraya parola kaydedemiyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the password of the account &apos;%1&apos; is not available yet.</source>
        <translation>Sistemin kimlik bilgisi deposu henüz yanıt vermedi, bu yüzden “%1” hesabının parolası henüz kullanılamıyor.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Bu sistemde çalışan bir kimlik bilgisi deposu yok, bu yüzden “%1” hesabının parolası okunamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Kilit açma iptal edildiği için sistemin kimlik bilgisi deposu kilitli kalıyor, bu yüzden “%1” hesabının parolası okunamıyor.</translation>
    </message>
    <message>
        <source>While the store stays locked, a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Depo kilitli kaldığı sürece burada girilen bir parola yalnızca Tarkel Player kapanana kadar tutulur.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer saved. Add it again in Manage Playlists to play this entry.</source>
        <translation>“%1” hesabı artık kayıtlı değil. Bu girişi oynatmak için hesabı Oynatma Listelerini Yönet içinde yeniden ekleyin.</translation>
    </message>
    <message>
        <source>Try again once it has answered.</source>
        <translation>Depo yanıt verdiğinde yeniden deneyin.</translation>
    </message>
    <message>
        <source>Open the account in Manage Playlists to unlock the store.</source>
        <translation>Deponun kilidini açmak için hesabı Oynatma Listelerini Yönet içinde açın.</translation>
    </message>
    <message>
        <source>Enter it again with Edit in Manage Playlists.</source>
        <translation>Oynatma Listelerini Yönet içinde Düzenle ile yeniden girin.</translation>
    </message>
    <message>
        <source>GNU LGPL v3</source>
        <translation>GNU LGPL sürüm 3</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>2 maddeli BSD Lisansı</translation>
    </message>
    <message>
        <source>GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later</source>
        <translation>GNU LGPL sürüm 2.1 veya sonrası, bazı bölümleri GNU GPL sürüm 2 veya sonrası altında</translation>
    </message>
    <message>
        <source>curl License (MIT/X derivative)</source>
        <translation>curl Lisansı (MIT/X türevi)</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Apache Lisansı 2.0</translation>
    </message>
    <message>
        <source>GNU LGPL v3 or later, or GNU GPL v2 or later</source>
        <translation>GNU LGPL sürüm 3 veya sonrası ya da GNU GPL sürüm 2 veya sonrası</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>MIT Lisansı</translation>
    </message>
    <message>
        <source>ISC License</source>
        <translation>ISC Lisansı</translation>
    </message>
    <message>
        <source>GNU GPL v3 with the GCC Runtime Library Exception</source>
        <translation>GCC Çalışma Zamanı Kitaplığı İstisnası ile GNU GPL sürüm 3</translation>
    </message>
    <message>
        <source>Passwords saved there earlier are read once it runs, and a password entered now is kept only until Tarkel Player closes.</source>
        <translation>Orada daha önce kaydedilen parolalar depo çalışır çalışmaz okunur ve şimdi girilen bir parola yalnızca Tarkel Player kapanana kadar tutulur.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the passwords of the accounts %1 are not available yet.</source>
        <translation>Sistemin kimlik bilgisi deposu henüz yanıt vermedi, bu yüzden %1 hesaplarının parolaları henüz kullanılamıyor.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Bu sistemde çalışan bir kimlik bilgisi deposu yok, bu yüzden %1 hesaplarının parolaları okunamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Sistemin kimlik bilgisi deposu kilitli, bu yüzden %1 hesaplarının parolaları okunamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Kilit açma iptal edildiği için sistemin kimlik bilgisi deposu kilitli kalıyor, bu yüzden %1 hesaplarının parolaları okunamıyor.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the passwords of the accounts %1.</source>
        <translation>Sistemin kimlik bilgisi deposu %1 hesaplarının parolalarına erişimi reddetti.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords of the accounts %1.</source>
        <translation>Sistemin kimlik bilgisi deposu %1 hesaplarının parolalarını okuyamadı.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no passwords for the accounts %1.</source>
        <translation>Sistemin kimlik bilgisi deposunda %1 hesapları için parola yok.</translation>
    </message>
    <message>
        <source>Open one of the accounts in Manage Playlists to unlock the store.</source>
        <translation>Deponun kilidini açmak için hesaplardan birini Oynatma Listelerini Yönet içinde açın.</translation>
    </message>
    <message>
        <source>Saved passwords are read from the credential store once it runs; a password entered now with Edit in Manage Playlists is kept only until Tarkel Player closes.</source>
        <translation>Kaydedilen parolalar, kimlik bilgisi deposu çalışır çalışmaz oradan okunur; şimdi Oynatma Listelerini Yönet içinde Düzenle ile girilen bir parola yalnızca Tarkel Player kapanana kadar tutulur.</translation>
    </message>
    <message>
        <source>Enter them again with Edit in Manage Playlists.</source>
        <translation>Oynatma Listelerini Yönet içinde Düzenle ile bunları yeniden girin.</translation>
    </message>
    <message>
        <source>The saved password is read from the credential store once it runs; a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Kaydedilen parola, kimlik bilgisi deposu çalışır çalışmaz oradan okunur; buraya girilen bir parola yalnızca Tarkel Player kapanana kadar tutulur.</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Yeniden bağlanılıyor…</translation>
    </message>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Hücre {num}

Yayın eklemek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Hücre {num}

Yüklenemedi
Yeniden denemek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Hücre {num}

Yayın kullanılamıyor
Değiştirmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Cell {num}

Waiting for the password of the account &apos;{account}&apos;</source>
        <translation>Hücre {num}

“{account}” hesabının parolası bekleniyor</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Resim içinde resmi kapat (ana pencereye dön)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Resim içinde Resim</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Ayrıntıları Göster…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ayrıntıları Gizle…</translation>
    </message>
</context>
<context>
    <name>StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Yayın Bilgisi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
</context>
<context>
    <name>channels</name>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>{total} eşleşmeden ilk {shown} tanesi gösteriliyor. Daraltmak için yazmaya devam edin.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategori: {name}</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>PIN tam olarak 4 haneli olmalıdır</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>PIN&apos;ler eşleşmiyor</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Kanallarda ara…</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Filmlerde ara…</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Dizilerde ara…</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Yayınlarda ara…</translation>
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
        <source>Item</source>
        <translation>Öğe</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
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
<context>
    <name>channels::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Ebeveyn PIN&apos;i Belirle</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Yeni PIN girin (4 hane):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>PIN&apos;i onaylayın:</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>PIN saklanamadı.</translation>
    </message>
</context>
<context>
    <name>channels::VerifyPinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation>Ebeveyn PIN&apos;i Gerekli</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>4 haneli PIN girin</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Yanlış PIN</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>the PIN prompt&apos;s label before its field</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Last TV guide update:</source>
        <translation>Son TV rehberi güncellemesi:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>TV rehberi güncelleniyor…</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Önbellekte yok</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Oynatma listesi:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>TV rehberi güncellenmedi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>İleti:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Kimlik doğrulama:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Oluşturulma:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Etkin bağlantılar:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>En fazla bağlantı:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Deneme:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>İzin verilen biçimler:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS portu:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>RTMP portu:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokol:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Sunucu saati:</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>Dosya kopyalanırken değişti</translation>
    </message>
</context>
<context>
    <name>dialogs::AddPlaylistDialog</name>
    <message>
        <source>Import Playlist</source>
        <translation>Oynatma Listesini İçe Aktar</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Oynatma Listesi Ekle</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Oynatma Listesi Adı:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL&apos;si:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Dosyadan içe aktar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV Rehberi URL&apos;si:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV Rehberi URL&apos;sini otomatik algıla</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>TV Rehberi Kayması:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Oynatma Listesi</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Sunucu (port ile):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Otomatik algılama için boş bırakın</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Oynatma Listesi Dosyası Seç</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U Dosyaları (*.m3u *.m3u8);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Kullanıcı adı, parola ve sunucu gereklidir.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Lütfen bir oynatma listesi adı girin.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Lütfen bir oynatma listesi dosyası seçin.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Lütfen bir M3U URL&apos;si girin.</translation>
    </message>
    <message>
        <source>There is no playlist file at:</source>
        <translation>Bu konumda oynatma listesi dosyası yok:</translation>
    </message>
</context>
<context>
    <name>dialogs::PlaylistManagerDialog</name>
    <message>
        <source>password needed</source>
        <translation>parola gerekli</translation>
    </message>
    <message>
        <source>The password of this account is not available. Use Edit to enter it again.</source>
        <translation>Bu hesabın parolası kullanılamıyor. Yeniden girmek için Düzenle&apos;yi kullanın.</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Oynatma Listelerini Yönet</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Kayıtlı Oynatma Listeleri:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Oynatma Listesini Yeniden Yükle</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Önbelleği yok sayarak bu oynatma listesini yeniden indir</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>TV Rehberini Güncelle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Xtream API Hesapları:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Seçim Yok</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Lütfen düzenlenecek bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Oynatma Listesini Düzenle</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV Rehberi URL&apos;sini otomatik algıla</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Oynatma Listesi Adı:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL&apos;si:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV Rehberi URL&apos;si:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>TV Rehberi Kayması:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Geçersiz Giriş</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Ad ve URL boş olamaz.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Lütfen güncellenecek bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Bu oynatma listesi yerel bir dosya, bu yüzden indirilecek bir şey yok.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Lütfen kaldırılacak bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Kaldırmayı Onayla</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>“%1” oynatma listesi kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Oynatma Listesi Kaldırıldı</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>Oynatma listesi kaldırıldı ve oynatıcıdan boşaltıldı.</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Xtream API Hesabı</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Otomatik algılama için boş bırakın</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Parolayı gizle</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Parolayı göster</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Sunucu (port ile):</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Kullanıcı adı, parola ve sunucu gereklidir.</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Lütfen düzenlenecek bir hesap seçin.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Lütfen güncellenecek bir hesap seçin.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Lütfen kaldırılacak bir hesap seçin.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>“%1” hesabı kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Lütfen bilgilerini görüntülemek için bir hesap seçin.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Xtream API Hesap Bilgisi</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Xtream API Bilgisi</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Bilgi alınamadı:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>TV rehberi güncellenmedi</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV Rehberi</translation>
    </message>
    <message>
        <source>A saved playlist is already named &quot;%1&quot;. It is not listed because it holds a value too long to use. Choose another name.</source>
        <translation>“%1” adlı kayıtlı bir oynatma listesi zaten var. Kullanılamayacak kadar uzun bir değer içerdiği için listede gösterilmiyor. Başka bir ad seçin.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>%1 Client Error: %2 for url: %3</source>
        <translation>%1 İstemci Hatası: %2, URL: %3</translation>
    </message>
    <message>
        <source>%1 Server Error: %2 for url: %3</source>
        <translation>%1 Sunucu Hatası: %2, URL: %3</translation>
    </message>
    <message>
        <source>The proxy refused the tunnel: %1 for url: %2</source>
        <translation>Proxy tüneli reddetti: %1, URL: %2</translation>
    </message>
    <message>
        <source>Connection to %1 timed out. (connect timeout=%2) for url: %3</source>
        <translation>%1 bağlantısı zaman aşımına uğradı. (bağlantı zaman aşımı=%2), URL: %3</translation>
    </message>
    <message>
        <source>Read timed out. (read timeout=%1) for url: %2</source>
        <translation>Okuma zaman aşımına uğradı. (okuma zaman aşımı=%1), URL: %2</translation>
    </message>
    <message>
        <source>Request timed out. (total timeout=%1) for url: %2</source>
        <translation>İstek zaman aşımına uğradı. (toplam zaman aşımı=%1), URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve the proxy (%1) for url: %2</source>
        <translation>Proxy adresi çözümlenemedi (%1), URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve &apos;%1&apos; (%2) for url: %3</source>
        <translation>“%1” çözümlenemedi (%2), URL: %3</translation>
    </message>
    <message>
        <source>Failed to establish a new connection: %1 for url: %2</source>
        <translation>Yeni bir bağlantı kurulamadı: %1, URL: %2</translation>
    </message>
    <message>
        <source>The connection was broken: %1 for url: %2</source>
        <translation>Bağlantı koptu: %1, URL: %2</translation>
    </message>
    <message>
        <source>SSL error: %1 for url: %2</source>
        <translation>SSL hatası: %1, URL: %2</translation>
    </message>
    <message>
        <source>Refused to follow an address that is not http or https (%1) for url: %2</source>
        <translation>http veya https olmayan bir adres izlenmedi (%1), URL: %2</translation>
    </message>
    <message>
        <source>Refused a redirect to an address that is not http or https: %1 (from url: %2)</source>
        <translation>http veya https olmayan bir adrese yönlendirme reddedildi: %1 (kaynak URL: %2)</translation>
    </message>
    <message>
        <source>Exceeded %1 redirects. for url: %2</source>
        <translation>%1 yönlendirme aşıldı., URL: %2</translation>
    </message>
    <message>
        <source>Received a response whose content encoding could not be decoded (%1) for url: %2</source>
        <translation>İçerik kodlaması çözülemeyen bir yanıt alındı (%1), URL: %2</translation>
    </message>
    <message>
        <source>Response body exceeds %1 bytes for url: %2</source>
        <translation>Yanıt gövdesi %1 baytı aşıyor, URL: %2</translation>
    </message>
    <message>
        <source>Out of memory while receiving the response for url: %1</source>
        <translation>Yanıt alınırken bellek yetersiz kaldı, URL: %1</translation>
    </message>
    <message>
        <source>The server&apos;s response headers are too large for url: %1</source>
        <translation>Sunucu yanıtının üst bilgileri çok büyük, URL: %1</translation>
    </message>
    <message>
        <source>Only http and https addresses can be fetched, not &apos;%1&apos;: %2</source>
        <translation>Yalnızca http ve https adresleri alınabilir, “%1” değil: %2</translation>
    </message>
    <message>
        <source>Only https addresses can be fetched here, not &apos;%1&apos;: %2</source>
        <translation>Burada yalnızca https adresleri alınabilir, “%1” değil: %2</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>İstek iptal edildi</translation>
    </message>
    <message>
        <source>%1 for url: %2</source>
        <translation>%1, URL: %2</translation>
    </message>
    <message>
        <source>Empty reply from server</source>
        <translation>Sunucudan boş yanıt</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Bağlantı karşı taraf tarafından sıfırlandı</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Bağlantı reddedildi</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Sunucu adı çözümlenemedi</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MB</source>
        <translation>Çalma listesi %1 MB&apos;tan büyük</translation>
    </message>
    <message>
        <source>The playlist holds more than %1 channels</source>
        <translation>Çalma listesinde %1 kanaldan fazla var</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>Çalma listesinde kanal yok</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Sunucu bir oynatma listesi döndürmedi</translation>
    </message>
    <message>
        <source>The TV guide is larger than %1 MB</source>
        <translation>TV rehberi %1 MB&apos;tan büyük</translation>
    </message>
    <message>
        <source>the guide holds more than %1 programmes</source>
        <translation>TV rehberinde %1 programdan fazla var</translation>
    </message>
    <message>
        <source>The playlist could not be kept in the cache folder %1: %2</source>
        <translation>Oynatma listesi %1 önbellek klasöründe saklanamadı: %2</translation>
    </message>
    <message>
        <source>%2 (%3)</source>
        <translation>%2 (%3)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya ya da dizin yok</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>İzin reddedildi</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>İşleme izin verilmiyor</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aygıtta yer kalmadı</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk kotası aşıldı</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Salt okunur dosya sistemi</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Girdi/çıktı hatası</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Bu bir dizin</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Bu bir dizin değil</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Dosya zaten var</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Dosya çok büyük</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dosya adı çok uzun</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Çok fazla açık dosya var</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Aygıt ya da kaynak meşgul</translation>
    </message>
    <message>
        <source>The request is too large to be sent for url: %1</source>
        <translation>İstek gönderilemeyecek kadar büyük, URL: %1</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is empty</source>
        <translation>Geçersiz JSON belgesi: boş</translation>
    </message>
    <message>
        <source>Invalid JSON document: it breaks off at line %1, column %2</source>
        <translation>Geçersiz JSON belgesi: %1. satır, %2. sütunda kesiliyor</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not text: it holds binary data at line %1, column %2</source>
        <translation>Geçersiz JSON belgesi: metin değil: %1. satır, %2. sütunda ikili veri içeriyor</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not valid JSON at line %1, column %2</source>
        <translation>Geçersiz JSON belgesi: %1. satır, %2. sütunda geçerli JSON değil</translation>
    </message>
    <message>
        <source>Invalid JSON document: a number in it is too large</source>
        <translation>Geçersiz JSON belgesi: içindeki bir sayı çok büyük</translation>
    </message>
    <message>
        <source>Invalid JSON document: it cannot be read</source>
        <translation>Geçersiz JSON belgesi: okunamıyor</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is nested deeper than %1 levels</source>
        <translation>Geçersiz JSON belgesi: %1 düzeyden daha derin iç içe</translation>
    </message>
    <message>
        <source>the document holds more than %1 values</source>
        <translation>belge %1 değerden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>The server did not answer with a category list</source>
        <translation>Sunucu bir kategori listesiyle yanıt vermedi</translation>
    </message>
    <message>
        <source>The server did not answer with a stream list</source>
        <translation>Sunucu bir yayın listesiyle yanıt vermedi</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Sunucu bir TV rehberi döndürmedi</translation>
    </message>
    <message>
        <source>The TV guide holds no programmes</source>
        <translation>TV rehberinde hiç program yok</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1 at line %2, column %3</source>
        <translation>TV rehberi okunamadı: %2. satır, %3. sütunda %1</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1</source>
        <translation>TV rehberi okunamadı: %1</translation>
    </message>
    <message>
        <source>The TV guide could not be unpacked: %1</source>
        <translation>TV rehberi açılamadı: %1</translation>
    </message>
    <message>
        <source>could not create the folder &apos;%1&apos;</source>
        <translation>&apos;%1&apos; klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>could not start the gzip decoder</source>
        <translation>gzip çözücüsü başlatılamadı</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>sözdizimi hatası</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>öğe bulunamadı</translation>
    </message>
    <message>
        <source>not well-formed (invalid token)</source>
        <translation>iyi biçimlendirilmemiş (geçersiz belirteç)</translation>
    </message>
    <message>
        <source>unclosed token</source>
        <translation>kapatılmamış belirteç</translation>
    </message>
    <message>
        <source>partial character</source>
        <translation>eksik karakter</translation>
    </message>
    <message>
        <source>mismatched tag</source>
        <translation>eşleşmeyen etiket</translation>
    </message>
    <message>
        <source>duplicate attribute</source>
        <translation>yinelenen öznitelik</translation>
    </message>
    <message>
        <source>junk after document element</source>
        <translation>kök öğeden sonra fazladan içerik</translation>
    </message>
    <message>
        <source>undefined entity</source>
        <translation>tanımsız varlık</translation>
    </message>
    <message>
        <source>unclosed CDATA section</source>
        <translation>kapatılmamış CDATA bölümü</translation>
    </message>
    <message>
        <source>unknown encoding</source>
        <translation>bilinmeyen kodlama</translation>
    </message>
    <message>
        <source>the compressed guide is truncated</source>
        <translation>sıkıştırılmış rehber kesik</translation>
    </message>
    <message>
        <source>the compressed guide is damaged</source>
        <translation>sıkıştırılmış rehber bozuk</translation>
    </message>
    <message>
        <source>out of memory for the XML parser</source>
        <translation>XML ayrıştırıcısı için yetersiz bellek</translation>
    </message>
    <message>
        <source>text or markup too long (over 16 MB in one piece)</source>
        <translation>metin veya işaretleme çok uzun (tek parçada 16 MB&apos;tan fazla)</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Hatalı istek</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Yetkisiz</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Yasak</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Yönteme izin verilmiyor</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>İstek zaman aşımı</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Artık mevcut değil</translation>
    </message>
    <message>
        <source>Too Many Requests</source>
        <translation>Çok fazla istek</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Sunucu iç hatası</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Hatalı ağ geçidi</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Hizmet kullanılamıyor</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Ağ geçidi zaman aşımı</translation>
    </message>
    <message>
        <source>This address does not start with http:// or https://, and only such addresses can be fetched: %1</source>
        <translation>Bu adres http:// veya https:// ile başlamıyor ve yalnızca bu tür adresler alınabilir: %1</translation>
    </message>
    <message>
        <source>This address does not start with https://, and only such addresses can be fetched here: %1</source>
        <translation>Bu adres https:// ile başlamıyor ve burada yalnızca bu tür adresler alınabilir: %1</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Proxy kimlik doğrulaması gerekli</translation>
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>Custom User-Agent</source>
        <translation>Özel User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Proxy kullan</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Kayıtlı proxy seçin…</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (varsayılan)</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Video {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Ses {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Altyazı {n}</translation>
    </message>
</context>
<context>
    <name>playermenus</name>
    <message>
        <source>No video tracks</source>
        <translation>Video parçası yok</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ses parçası yok</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Altyazı parçası yok</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Etkin yayın yok</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Etkin yayını olan bir hücre seçin.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Yayın Bilgisi</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Boyutlar</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>En-boy oranı</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Ortalama Bit Hızı</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Piksel Biçimi</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Piksel Başına Bit</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme Hızı</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Ses Kanalları</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Kanal Sayısı</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Tüm Ses Parçaları</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbit/sn</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/sn</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
</context>
<context>
    <name>prefs</name>
    <message>
        <source>OK - IP: %1</source>
        <translation>Tamam - IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>Hata: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Bağlantı reddedildi</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/sn</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/sn</translation>
    </message>
</context>
<context>
    <name>prefs::CleanupDialog</name>
    <message>
        <source>Cleanup</source>
        <translation>Temizlik</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Bölüme göre depolama alanını görüntüleyin ve seçerek temizleyin.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Listelenen tüm öğeleri temizlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This will delete your Tarkel screenshots and video recordings.</source>
        <translation>Bu işlem Tarkel ekran görüntülerinizi ve video kayıtlarınızı silecek.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Bu işlem kayıtlı oynatma listelerinizi silmez.</translation>
    </message>
</context>
<context>
    <name>prefs::PreferencesDialog</name>
    <message>
        <source>Playlist Order</source>
        <translation>Oynatma Listesi Sırası</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Z - A</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>Doğal A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Doğal Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Başlangıç Eylemi</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Hiçbir şey yapma</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Son oynatma listesini yükle</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Son yayını oynat</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Son çoklu görünümü geri yükle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Yeniden başlatma gerekir)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Temizlik…</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Kullanılmayan önbellek dosyalarını ve verileri kaldır</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Önbellekteki bir oynatma listesinin ne sıklıkla yeniden indirileceği. Yenilemeler arasında önbellekten anında açılır.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Siz bir şey izlerken oynatma listelerinin ve TV rehberlerinin arka planda ne kadar hızlı indirilebileceği. Yayının görüntü kalitesini etkilemez ve Yeniden Yükle&apos;ye kendiniz bastığınızda asla uygulanmaz.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Yalnızca bir kanal oynatılırken uygulanır, böylece arka plandaki indirme takılmaya yol açmaz. Düşük değer daha naziktir; Sınırsız en hızlısıdır.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>Varsayılan User-Agent:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Varsayılan TV Rehberi Kayması:</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>TV Rehberi Yenileme:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Oynatma Listesi Yenileme:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Arka Plan İndirme Hızı:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Varsayılan Kategori Sıralaması:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Varsayılan Kanal Sıralaması:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Taramasızlaştırma filtresini varsayılan olarak etkinleştir</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Etkinleştirildiğinde, oynatma başladığında taramasızlaştırma otomatik olarak uygulanır</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Kayıt göstergesini göster</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Kayıt etkinken yanıp sönen bir gösterge göster</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Ebeveyn PIN&apos;i belirlendi</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Ebeveyn PIN&apos;i belirlenmedi</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>PIN&apos;i Değiştir</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN Belirle</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>PIN&apos;i Temizle</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Seçilenlerden korumayı kaldır</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Korumalı kategoriler:</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Temizlemek için geçerli PIN&apos;i girin</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN Temizlendi</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Ebeveyn PIN&apos;i ve tüm kategori korumaları kaldırıldı.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Korumayı kaldırmak için PIN girin</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP Proxy</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Tüm bağlantılar için HTTP proxy&apos;yi etkinleştir</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>ör. 127.0.0.1 veya </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>ör. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Bağlantıyı Test Et</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Kayıtlı proxy&apos;ler:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Kayıtlı proxy seçin…</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Kayıtlı Proxy&apos;ler</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Proxy kaydetmek için sunucu gereklidir.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Geçersiz port.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Proxy&apos;yi Kaydet</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Proxy adı:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>“%1” adlı bir proxy zaten var. Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Silmek için kayıtlı bir proxy seçin.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Proxy&apos;yi Sil</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Kayıtlı “%1” proxy&apos;si silinsin mi?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test ediliyor…</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Geçersiz port</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Sunucu gerekli</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Filigranı göster</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Videonun üzerinde bir filigran göster</translation>
    </message>
    <message>
        <source>Saved password not available yet</source>
        <translation>Kayıtlı parola henüz kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>sources</name>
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
        <source>The playlist holds no channels</source>
        <translation>Çalma listesinde kanal yok</translation>
    </message>
    <message>
        <source>%1 is a folder, not a playlist file</source>
        <translation>%1 bir klasör, oynatma listesi dosyası değil</translation>
    </message>
    <message>
        <source>%1 is a device, not a playlist file</source>
        <translation>%1 bir aygıt, oynatma listesi dosyası değil</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a playlist file</source>
        <translation>%1 adlandırılmış bir kanal, oynatma listesi dosyası değil</translation>
    </message>
    <message>
        <source>%1 is a socket, not a playlist file</source>
        <translation>%1 bir soket, oynatma listesi dosyası değil</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 normal bir dosya değil</translation>
    </message>
    <message>
        <source>Too many channels (over %1)</source>
        <translation>Çok fazla kanal (%1 üzeri)</translation>
    </message>
    <message>
        <source>Too large (over %1 MB)</source>
        <translation>Çok büyük (%1 MB üzeri)</translation>
    </message>
    <message>
        <source>The cache folder cannot be written</source>
        <translation>Önbellek klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>This saved playlist has no address. Use Edit in Manage Playlists to enter one.</source>
        <translation>Bu kayıtlı oynatma listesinin adresi yok. Bir adres girmek için Oynatma Listelerini Yönet penceresinde Düzenle&apos;yi kullanın.</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>TV Rehberi yükleniyor…</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Genel TV Rehberi</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>EPG&apos;yi Yenile</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Bu kaynağın EPG verilerini yeniden indir ve yenile</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ara:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Program adı…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Önceki Gün</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Sonraki Gün &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Ayrıntıları görmek için bir program seçin</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Oynatma listesi: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Kullanılabilir oynatma listesi yok.

Lütfen önce bir oynatma listesi veya Xtream API hesabı ekleyin,
ardından TV Rehberini yeniden açın.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>EPG verileri yükleniyor…</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Yenileniyor…</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>EPG verileri indiriliyor…</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>EPG yenilenemedi:</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>EPG güncellenirken lütfen bekleyin…</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>EPG verisi yok.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>EPG kaynağı kullanılamıyor olabilir.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Oynatma listesi kanalları yüklenemedi.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>EPG verisi olan kanal bulunamadı.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Bu gün için program yok.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>EPG&apos;de kanal yok.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Kanal: {name}</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Saat: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Program Ayrıntıları</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Bu oynatma listesinde kanal yok.</translation>
    </message>
    <message>
        <source>The TV guide could not be shown.</source>
        <translation>TV rehberi gösterilemedi.</translation>
    </message>
</context>
<context>
    <name>xtream</name>
    <message>
        <source>The server did not answer with data.</source>
        <translation>Sunucu veriyle yanıt vermedi.</translation>
    </message>
    <message>
        <source>The server did not answer with data: %1</source>
        <translation>Sunucu veriyle yanıt vermedi: %1</translation>
    </message>
    <message>
        <source>The server sent the answer too slowly</source>
        <translation>Sunucu yanıtı çok yavaş gönderdi</translation>
    </message>
    <message>
        <source>Xtream account is not configured</source>
        <translation>Xtream hesabı yapılandırılmamış</translation>
    </message>
    <message>
        <source>Invalid JSON answer from %1: %2</source>
        <translation>%1 adresinden geçersiz JSON yanıtı: %2</translation>
    </message>
    <message>
        <source>The answer from %1 holds more than %2 values</source>
        <translation>%1 yanıtı %2 değerden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>The server refused this account (user_info auth %1): check the user name, the password and the subscription.</source>
        <translation>Sunucu bu hesabı reddetti (user_info auth %1): kullanıcı adını, parolayı ve aboneliği kontrol edin.</translation>
    </message>
    <message>
        <source>The answer lists more than %1 categories</source>
        <translation>Yanıtta %1 kategoriden fazlası var</translation>
    </message>
    <message>
        <source>The answer lists more than %1 items</source>
        <translation>Yanıtta %1 öğeden fazlası var</translation>
    </message>
</context>
<context>
    <name>xtream::DetailPage</name>
    <message>
        <source>Watch Later</source>
        <translation>Daha Sonra İzle</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Diziyi Görüntüle</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzle</translation>
    </message>
</context>
</TS>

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
    <message>
        <source>New Player</source>
        <translation>مشغّل جديد</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>تعذّر فتح نافذة مشغّل جديدة:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>البحث في البثوث...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>ترتيب</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>يتم عرض أول {shown} من {total} نتيجة. اكتب المزيد لتضييق البحث.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>الفئة: {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>البحث في القنوات...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>البحث في الأفلام...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>البحث في المسلسلات...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (محمي)</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>البثوث المفضلة</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>البثوث الأخيرة</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>كل 6 ساعات</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>كل 12 ساعة</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>كل 24 ساعة</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>يدويًا فقط</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>لم يتم العثور على قائمة التشغيل على الخادم</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>رفض الخادم بيانات الاعتماد هذه</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>لم يستجب الخادم</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>لم يُرجع الخادم قائمة تشغيل</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>تعذّر التحديث</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>تم التحديث للتو</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>تم التحديث قبل دقيقة واحدة</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>تم التحديث قبل {n} دقيقة</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>تم التحديث قبل ساعة واحدة</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>تم التحديث قبل {n} ساعة</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>تم التحديث قبل {n} يوم</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (افتراضي)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>فتح بث</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>عنوان URL للبث:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>عنوان URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>ملف محلي:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>بث</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>اختيار ملف وسائط</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>يُرجى إدخال عنوان URL للبث.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>يُرجى اختيار ملف محلي.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>ملفات الوسائط (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>التخزين المؤقت: {n} ث</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>التخزين المؤقت: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>تشغيل / استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>صورة داخل صورة (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>عرض متعدد (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>بدء/إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>فتح مجلد التسجيلات</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>اختيار مسار الصوت</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>اختيار مسار الترجمة</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>كتم / إلغاء الكتم</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>فتح مجلد لقطات الشاشة</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>القناة السابقة</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>القناة التالية</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>تبديل ملء الشاشة (F11/F/ESC)</translation>
    </message>
</context>
</TS>

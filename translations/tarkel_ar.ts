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
</context>
</TS>

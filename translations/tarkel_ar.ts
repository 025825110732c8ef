<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>اختيار قناة</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>اختر قناة</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>الفئة:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>اكتب لتصفية القنوات…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>قائمة التشغيل الحالية</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>الحالية: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>قائمة التشغيل: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>اختر مصدرًا لتحميل القنوات…</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>لا توجد قوائم تشغيل أو حسابات مُعدّة.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>جارٍ تحميل القنوات…</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>لم يتم العثور على قائمة التشغيل.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>لا يوجد عنوان URL مصدر لقائمة التشغيل.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>جارٍ تحميل قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يتم العثور على الحساب.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>بيانات اعتماد الحساب غير صالحة.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>جارٍ تحميل الفئات:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- اختر فئة --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>البحث داخل الفئة…</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>جارٍ تحميل القنوات:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>بدون فئة</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d قناة</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d فئة. اختر واحدة لعرض قنواتها.</translation>
    </message>
    <message>
        <source>This category has no channels.</source>
        <translation>لا توجد قنوات في هذه الفئة.</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>لا توجد قنوات في قائمة التشغيل هذه.</translation>
    </message>
</context>
<context>
    <name>ChannelPickerLoadThread</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>The settings would be larger than %1 MiB, more than Tarkel Player reads back when it next starts.</source>
        <translation>ستتجاوز الإعدادات %1 ميبيبايت، وهو أكثر مما يعيد Tarkel Player قراءته عند تشغيله التالي.</translation>
    </message>
    <message>
        <source>The settings would hold more than %1 million values, more than Tarkel Player reads back when it next starts.</source>
        <translation>ستحتوي الإعدادات على أكثر من %1 مليون قيمة، وهو أكثر مما يعيد Tarkel Player قراءته عند تشغيله التالي.</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>تعذّر إنشاء المجلد: %1</translation>
    </message>
    <message>
        <source>Could not create: %1</source>
        <translation>تعذّر الإنشاء: %1</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>تعذّرت الكتابة: %1</translation>
    </message>
    <message>
        <source>Could not sync: %1</source>
        <translation>تعذّرت المزامنة: %1</translation>
    </message>
    <message>
        <source>Could not keep the damaged file: %1</source>
        <translation>تعذّر وضع الملف التالف جانبًا: %1</translation>
    </message>
    <message>
        <source>Could not replace the settings file: %1</source>
        <translation>تعذّر استبدال ملف الإعدادات: %1</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>الملف أنبوب مسمّى، وليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>الملف جهاز، وليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>الملف ليس ملفًا عاديًا.</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>حجم الملف أكبر من %1 ميبيبايت.</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>يجب أن يحتوي ملف الإعدادات على كائن JSON.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>قيمة «%1» ليست true أو false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a number.</source>
        <translation>قيمة «%1» ليست رقمًا.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text.</source>
        <translation>قيمة «%1» ليست نصًا.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a list.</source>
        <translation>قيمة «%1» ليست قائمة.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not an object.</source>
        <translation>قيمة «%1» ليست كائنًا.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>The file is not text: it holds binary data at line %1, column %2.</source>
        <translation>الملف ليس نصًا: يحتوي على بيانات ثنائية في السطر %1، العمود %2.</translation>
    </message>
    <message>
        <source>The file starts with a byte-order mark, which a settings file never has.</source>
        <translation>يبدأ الملف بعلامة ترتيب البايتات (BOM)، وهي لا توجد أبدًا في ملف الإعدادات.</translation>
    </message>
    <message>
        <source>The file is nested deeper than %1 levels at line %2, column %3.</source>
        <translation>تداخل الملف أعمق من %1 مستوى في السطر %2، العمود %3.</translation>
    </message>
    <message>
        <source>The file holds more than %1 million values.</source>
        <translation>يحتوي الملف على أكثر من %1 مليون قيمة.</translation>
    </message>
    <message>
        <source>The file is not valid JSON at line %1, column %2.</source>
        <translation>الملف ليس JSON صالحًا في السطر %1، العمود %2.</translation>
    </message>
</context>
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
        <translation>البحث في البثوث…</translation>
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
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (محمي)</translation>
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
        <source>Open Stream</source>
        <translation>فتح بث</translation>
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
    <message>
        <source>All Channels</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>معرّف العنصر مفقود؛ ستتم إزالة الإدخال.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>ترتيب الفئات</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>ترتيب القنوات</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>نسخ عنوان URL للبث</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>تعذّر النسخ إلى الحافظة.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>تم نسخ عنوان URL للبث</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>نسخ عنوان البث</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>تم نسخ عنوان البث</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>إزالة النجمة عن الفئة</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>وضع نجمة على الفئة</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>إزالة الحماية الأبوية</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>إضافة حماية أبوية</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>إزالة من المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>دليل التلفزيون</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(فارغ)</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>أدخل رمز PIN الحالي</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>عيّن رمز PIN أولًا</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>لم يتم تعيين رمز PIN للرقابة الأبوية. هل تريد تعيينه الآن؟</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>أدخل رمز PIN لإضافة الحماية</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>أدخل رمز PIN لإزالة الحماية</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>أدخل رمز PIN للوصول إلى هذه الفئة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>تمت الإضافة إلى المفضلة:</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>معرّف العنصر مفقود؛ تتعذّر الإضافة.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>تمت الإضافة إلى المشاهدة لاحقًا.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>لم يتم العثور على الإدخال؛ لم تتم إزالة أي شيء.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(لا توجد مفضلة بعد)</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(لا توجد عناصر للمشاهدة لاحقًا)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (آخر تشغيل)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(لا توجد قنوات حديثة بعد)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(لا توجد بثوث حديثة)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>آخر تشغيل</translation>
    </message>
    <message>
        <source>macOS lets Tarkel Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>لا يسمح macOS لـ Tarkel Player بفتح ملف من جلسة سابقة إلا بعد أن تختاره مرة أخرى. اسحب الملف إلى النافذة، أو افتحه مجددًا من قائمة ملف.</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>استيراد قائمة تشغيل</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>لم يتم العثور على الملف:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>فشل استيراد ملف قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>لم يتم العثور على قائمة التشغيل.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>لم يتم إعداد عنوان URL لدليل التلفزيون لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يتم العثور على الحساب.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>لم يتم إعداد عنوان URL لدليل التلفزيون لهذا الحساب.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>يُعرض الآن</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>دليل EPG متاح فقط لبثوث Xtream API المباشرة.</translation>
    </message>
    <message>
        <source>This playlist has no TV guide address. Add one in Manage Playlists: select the playlist, choose Edit and fill in TV Guide URL.</source>
        <translation>لا تحتوي قائمة التشغيل هذه على عنوان دليل تلفزيوني. أضف عنوانًا في إدارة قوائم التشغيل: حدد قائمة التشغيل، واختر تعديل واملأ عنوان URL لدليل التلفزيون.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>لا توجد إدخالات مخزّنة مؤقتًا في دليل التلفزيون لهذه القناة. حدّث دليل التلفزيون من إدارة قوائم التشغيل لتحديث التخزين المؤقت.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>دليل التلفزيون - {channel}</translation>
    </message>
    <message>
        <source>About %s</source>
        <translation>حول %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>مشغّل IPTV غني بالميزات لمشاهدة البث التلفزيوني المباشر.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s هو مشغّل وسائط. لا يوفّر أي قنوات أو محتوى ولا يستضيفها ولا يتضمنها.</translation>
    </message>
    <message>
        <source>Made by the Tarkel Player authors, %s</source>
        <translation>من إعداد مطوّري Tarkel Player، %s</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>تراخيص الجهات الخارجية</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>النص الكامل:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>تم بناء %s باستخدام البرمجيات مفتوحة المصدر التالية. يُستخدم كل مكوّن وفق ترخيصه الخاص، والنصوص الكاملة للتراخيص مرفقة مع التطبيق.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>تُستخدم مكتبات النظام الأخرى في الحزمة (Mesa وPulseAudio وALSA وX11 وfontconfig وغيرها) وفق تراخيصها مفتوحة المصدر الخاصة. إشعارات حقوق النشر الخاصة بها مرفقة بالحزمة.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>تعذّر العثور على نص الترخيص.</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>عرض المساعدة (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>فتح الدليل الخاص بهذا الإعداد</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>تعذّر فتح المتصفح. تم نسخ العنوان إلى الحافظة:</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>فتح نافذة مشغّل مستقلة أخرى</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>استعادة آخر عرض متعدد</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>دليل التلفزيون الشامل</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>إظهار مؤشر التسجيل</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>إظهار شريط أدوات المشغّل العائم</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>تسجيل البثوث تلقائيًا</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>جهاز الإخراج</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(لا يوجد مشغّل)</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>إطار للأمام</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>إطار للخلف</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>عرض قوائم التشغيل</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>عرض المفضلة</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>عرض المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>المرشّحات</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>إزالة التشابك</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>توسيع الستيريو</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>السرعة العادية</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(لا توجد أجهزة)</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>تسجيل منخفض التأخير</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>تسجيل مع تخزين مؤقت</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 ثوانٍ</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 ثوانٍ</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 دقيقة</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 دقيقة</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 دقائق</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 دقائق</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 أفقي</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 عمودي</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>شبكة 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 يسار</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 أعلى</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>شبكة 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>شبكة 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>شبكة 4x3</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>عرض متعدد</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>العرض المتعدد مفتوح. ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>تغيير التخطيط</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>الخروج من العرض المتعدد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>تغيير تخطيط العرض المتعدد</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>اختيار تخطيط العرض المتعدد</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>أو اختر تخطيطًا جديدًا</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>البث {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>تغيير البث…</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>إزالة البث</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>تعيين كنشط (الصوت)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>استعادة الشبكة</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>تكبير الخلية</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>لا توجد مصادر</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>لا توجد قوائم تشغيل أو حسابات Xtream API مُعدّة.
يُرجى إضافة قائمة تشغيل أو حساب Xtream API أولًا.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Could not create the recordings folder:</source>
        <translation>تعذّر إنشاء مجلد التسجيلات:</translation>
    </message>
    <message>
        <source>Could not open the recording file:</source>
        <translation>تعذّر فتح ملف التسجيل:</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>فشل التسجيل</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>مستوى الصوت: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>تم حفظ لقطة الشاشة في %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>فشل التقاط لقطة الشاشة</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>إزالة التشابك مفعّلة</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>إزالة التشابك معطّلة</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>توسيع الستيريو مفعّل</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>توسيع الستيريو معطّل</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>الصوت: لا شيء</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>مسار الصوت {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>الصوت: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>الترجمة: لا شيء</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>الترجمة: %s</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>لا توجد مسارات ترجمة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>خطأ في القناة</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>تعطيل الترجمة</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>لا توجد مسارات صوت متاحة</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>لا توجد مسارات ترجمة متاحة</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>مسار الفيديو {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>الفيديو: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>فشل المرشّح: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>فشل مرشّح الصوت: %s</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>لا توجد بثوث حديثة</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>لا يوجد بث نشط.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>لا يوجد بث نشط في الخلية المحددة.</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>المعالجة اللاحقة</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>إزالة التكتّل</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>إزالة الهالات</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>إزالة التدرّج الشريطي (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>إضافة تشويش</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>إضافة حواف سوداء</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>تحجيم برمجي</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>اكتشاف الطور تلقائيًا</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>كاريوكي</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>تحسين لسماعات الرأس</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>تسوية مستوى الصوت</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>تم تغيير اللغة إلى {lang}.

يجب إعادة تشغيل التطبيق لكي يسري التغيير.

هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>سجل قوائم التشغيل</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>القنوات الأخيرة</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>الفئات المفضلة</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>مواضع الاستئناف</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>ذاكرة شعارات القنوات المؤقتة</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>ذاكرة دليل التلفزيون المؤقتة</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>ذاكرة قوائم التشغيل المؤقتة</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>التسجيلات</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>مسح ذاكرة الأيقونات المؤقتة</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>سيؤدي هذا إلى حذف جميع شعارات القنوات المخزّنة مؤقتًا. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>تم مسح ذاكرة الأيقونات المؤقتة بنجاح.</translation>
    </message>
    <message>
        <source>This will permanently delete your Tarkel screenshots and video recordings.</source>
        <translation>سيؤدي هذا إلى حذف لقطات الشاشة وتسجيلات الفيديو الخاصة بـ Tarkel نهائيًا.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>The damaged file is kept as:</source>
        <translation>تم الاحتفاظ بالملف التالف باسم:</translation>
    </message>
    <message>
        <source>The damaged files are kept as:</source>
        <translation>تم الاحتفاظ بالملفات التالفة بأسماء:</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>تمت استعادة الإعدادات</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings were restored from the backup.</source>
        <translation>تعذّرت قراءة ملف الإعدادات، لذا تمت استعادة الإعدادات من النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Settings Reset</source>
        <translation>تمت إعادة تعيين الإعدادات</translation>
    </message>
    <message>
        <source>The settings file could not be read and no usable backup was found, so the player starts with default settings.</source>
        <translation>تعذّرت قراءة ملف الإعدادات ولم يتم العثور على نسخة احتياطية صالحة، لذا يبدأ المشغّل بالإعدادات الافتراضية.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>فشل حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>تعذّر حفظ الإعدادات في:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>السبب:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>قد لا يتم الاحتفاظ بالمفضلة والعناصر الحديثة حتى يتم إصلاح ذلك.</translation>
    </message>
    <message>
        <source>Passwords Not Stored</source>
        <translation>لم يتم حفظ كلمات المرور</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>هل تريد الاستئناف من {position}؟ (المدة الكلية {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>استئناف التشغيل</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>لم يتم العثور على قائمة التشغيل</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>تمت إزالة آخر قائمة تشغيل محمّلة. يُرجى اختيار قائمة تشغيل جديدة من إدارة قوائم التشغيل.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>فشل تحميل التفاصيل:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>معرّف الفيلم مفقود.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>فشل تحميل معلومات الفيلم:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>جارٍ تحميل تفاصيل الفيلم…</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>تاريخ الإصدار:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>التقييم:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>تاريخ الإضافة:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>الامتداد:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>طاقم التمثيل:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>المخرج:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>تفاصيل الفيلم</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>مشاهدة</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>معرّف المسلسل مفقود.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>فشل تحميل معلومات المسلسل:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>جارٍ تحميل تفاصيل المسلسل…</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>مسلسل</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>تفاصيل المسلسل</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>الموسم {n}</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>الحلقة</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>الحلقة {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>الحلقة:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>تاريخ العرض:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>تفاصيل الحلقة</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>الاسم واسم المستخدم وكلمة المرور والخادم مطلوبة.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>اختر فئة أولًا للبحث.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>جارٍ تحميل فئات {kind}…</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>فشل تحميل الفئات:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>البحث في الفئات…</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>لا توجد عناصر في هذه الفئة.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>بدون اسم</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>جارٍ تحميل {name}…</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>فشل تحميل العناصر:</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>يتوفر إصدار جديد: {v}. أنت تستخدم {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>ترتيب قائمة التشغيل</translation>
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
        <translation>طبيعي A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>طبيعي Z - A</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>برنامج واحد (مخزن مؤقتًا)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} برامج (مخزنة مؤقتًا)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>البدء</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>إضافة قوائم التشغيل</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>يفتح مدير قوائم التشغيل حيث يمكنك إضافة قوائم M3U (عنوان URL أو ملف محلي) وحسابات Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>قائمة تشغيل M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>أدخل عنوان URL أو اختر ملف .m3u/.m3u8 محليًا. وامنحه اسمًا يسهل تمييزه.</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>أدخل عنوان URL للخادم واسم المستخدم وكلمة المرور. يكتشف المشغل تلقائيًا فئات البث المباشر والأفلام والمسلسلات.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>السحب والإفلات</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>أفلت ملفات .m3u أو عناوين URL مباشرة على النافذة لتحميلها فورًا.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>تشغيل سريع</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>شغّل أي عنوان URL أو ملف وسائط محلي فورًا دون حفظه في مكتبة قوائم التشغيل.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>أعد فتح قوائم التشغيل وحسابات Xtream API المحمّلة مؤخرًا بسرعة.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشريط الجانبي</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>انقر على فئة لعرض قنواتها/بثوثها.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>البحث</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>اكتب في مربع البحث للتصفية. في قوائم التشغيل العادية، اختر البحث في الكل أو في الفئات فقط أو في القنوات فقط.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>انقر على زر ترتيب للترتيب حسب ترتيب القائمة أو A-Z أو Z-A أو الترتيب الطبيعي (يعالج الأرقام بشكل صحيح).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>انقر على زر رجوع أو اضغط Backspace للعودة إلى العرض السابق.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>التنقل في Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>العرض الرئيسي</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>يعرض البث المباشر والأفلام والمسلسلات، إضافة إلى الفئات التي ميّزتها بنجمة.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>تصفح الفئات ثم القنوات. تعرض بيانات EPG البرنامج الحالي والتالي عند توفرها.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>تصفح حسب الفئة، وانقر على فيلم لعرض تفاصيله (الملصق، الوصف، الممثلون)، ثم مشاهدة.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>تصفح حسب الفئة، واختر مسلسلًا لعرض مواسمه ثم حلقاته.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>عناصر التحكم في التشغيل</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>قائمة تشغيل / اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>إطار للأمام</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (نقطة)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>إطار للخلف</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (فاصلة)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>انتقال -1 / +1 دقيقة</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>انتقال -10 / +10 دقائق</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>التحكم في السرعة</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>توفر القائمة الفرعية السرعة في قائمة تشغيل السرعات 0.25x و0.5x و0.75x و1x (عادية) و1.25x و1.5x و1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>شريط الأدوات العائم</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>حرّك المؤشر قرب أسفل الفيديو لإظهار عناصر التحكم في التشغيل.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>يتضمن: تشغيل/إيقاف مؤقت، إيقاف، التسجيل، كتم الصوت، شريط مستوى الصوت، ملء الشاشة، لقطة شاشة، مسار الصوت، مسار الترجمة، القناة السابقة/التالية.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>إعدادات الفيديو</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>قائمة الفيديو</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>اختر مسار الفيديو إذا توفر أكثر من مسار.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>بدّل باستخدام F أو F11 أو ESC. ومن قائمة الفيديو أيضًا.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>يلتقط الإطار الحالي (يُحفظ في مجلد لقطات الشاشة).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>مرشحات الفيديو</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>يزيل تشوهات التشابك (مفعّل افتراضيًا لبث IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>تحسين عام لجودة الفيديو.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>يقلل تشوهات الكتل الناتجة عن الضغط.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>يقلل تشوهات الرنين حول الحواف.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>ينعّم تدرجات الألوان المتقطعة.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>يضيف تأثير حبيبات الفيلم.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>يضيف هامشًا حول الفيديو.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>يفرض التحجيم البرمجي.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>كشف تلقائي للطور للمحتوى المحوّل بالتليسينما.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>إعدادات الصوت</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>قائمة الصوت</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>اختر مسار الصوت (الاختصار: # أو Shift+3 للتبديل).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>بدّل كتم الصوت من شريط الأدوات أو قائمة السياق.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>رفع/خفض الصوت</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>اضبط مستوى الصوت (الاختصارات: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>اختر جهاز إخراج الصوت من الخيارات المتاحة.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>مرشحات الصوت</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>يعزز الفصل الاستريو.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>يحاول إزالة الغناء من الموسيقى.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed لاستماع أفضل عبر سماعات الرأس.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>يوازن مستوى الصوت تلقائيًا.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>اختر مسار الترجمة أو عطّل الترجمة.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>التبديل</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>اضغط J للتنقل بين الترجمات المتاحة، وShift+J للتنقل عكسيًا.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>ميزات المكتبة</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>انقر بزر الماوس الأيمن على قناة/بث واختر إضافة إلى المفضلة.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>تعرض قائمة عرض كل العناصر المميزة بنجمة.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>ميّز فئات كاملة بنجمة في وضع Xtream API؛ فتظهر في العرض الرئيسي للوصول السريع.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>في صفحات تفاصيل الأفلام/المسلسلات في Xtream API، انقر على المشاهدة لاحقًا لحفظها لوقت لاحق.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>يعرض خيار المشاهدة لاحقًا في قائمة عرض الأفلام والمسلسلات المحفوظة.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>يسرد القنوات التي شُغّلت مؤخرًا لإعادة تشغيلها بسرعة.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>يتذكر محتوى VOD (الأفلام وحلقات المسلسلات) موضعك.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>عند إعادة الفتح، سيُعرض عليك الاستئناف من حيث توقفت.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>قائمة التسجيل</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>عند التفعيل، يبدأ التسجيل تلقائيًا مع بدء التشغيل.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>يوقف التسجيل الجاري يدويًا.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>يفتح مجلد التسجيلات في مدير الملفات.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>يفتح مجلد لقطات الشاشة.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>أوضاع التسجيل</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>أقل قدر من التخزين المؤقت وبدء فوري للتسجيل. الأفضل للاتصالات المستقرة.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>تخزين مؤقت إضافي لتسجيل أكثر سلاسة على الاتصالات غير المستقرة.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>خيارات العرض</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F أو F11 أو ESC للدخول إلى ملء الشاشة أو الخروج منه.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>يعرض خيار معلومات البث في قائمة عرض التفاصيل التقنية للبث الحالي.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>يفتح خيار دليل التلفزيون في قائمة عرض EPG للقناة المباشرة الحالية (عند توفره).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>الوضع الفاتح/الداكن</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>بدّل بين السمة الفاتحة والداكنة.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>اضبط إعدادات المشغل التفصيلية.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>الخيارات والتهيئة</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>التنظيف</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>يمسح البيانات المخزنة مؤقتًا ومنها شعارات القنوات وذاكرة EPG والسجل والمفضلة وغيرها.</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>الإجراء عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>اختر ما يحدث عند بدء تشغيل المشغل.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التهيئة</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>استيراد الإعدادات</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>يحمّل الإعدادات من ملف نسخة احتياطية.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>تصدير الإعدادات</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>يحفظ كل الإعدادات في ملف للنسخ الاحتياطي أو النقل.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>حماية الفئات</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>انقر بزر الماوس الأيمن على فئة واختر إضافة حماية أبوية.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>الوصول</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>تظهر الفئات المحمية برمز قفل وتتطلب إدخال رمز PIN لعرضها.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>إزالة الحماية</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>انقر بزر الماوس الأيمن واختر إزالة الحماية الأبوية.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>مرجع اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← أو ↓/→ أو B/N</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>التبديل بين مسارات الصوت</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>التبديل بين الترجمات</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>نصائح وحيل</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>وصول سريع إلى الفئات</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>ميّز فئات Xtream API التي تستخدمها كثيرًا بنجمة لعرضها في العرض الرئيسي.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>الترتيب الطبيعي</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>استخدم الترتيب الطبيعي A - Z لترتيب القنوات المرقمة بشكل صحيح.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>قائمة السياق</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>انقر بزر الماوس الأيمن على الفيديو للوصول السريع إلى كل خيارات القوائم.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>تحديثات EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>تُحدَّث بيانات EPG تلقائيًا على فترات؛ ويتوفر التحديث اليدوي في التفضيلات.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>اختصارات التطبيق</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>فتح قوائم التشغيل</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>العودة إلى الفئات</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>اختصارات التشغيل</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>إطار للأمام</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>إطار للخلف</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>التنقل بين القنوات</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>القناة التالية</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>القناة السابقة</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>اختصارات الانتقال</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>انتقال -/+ 10 ثوانٍ</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>انتقال -/+ دقيقة واحدة</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>انتقال -/+ 10 دقائق</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>اختصارات مستوى الصوت</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>خفض / رفع الصوت</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>عجلة الماوس</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>رفع / خفض الصوت</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>اختصارات الفيديو</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>التبديل بين نسب العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>إظهار الإحصاءات (تبديل)</translation>
    </message>
    <message>
        <source>Tarkel Player Help</source>
        <translation>مساعدة Tarkel Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>دليل شامل لكل الميزات</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>لاختصارات لوحة المفاتيح، راجع قائمة المساعدة.</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>عنوان URL للبث:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>ملف محلي:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>اختيار ملف وسائط</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>يرجى إدخال عنوان URL للبث.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>يرجى اختيار ملف محلي.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>ملفات الوسائط (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>إعادة تحميل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>فتح مدير قوائم التشغيل</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>جارٍ التحديث…</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>إيقاف التحديث</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>جارٍ تحميل قائمة التشغيل…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>تعذرت قراءة ملف قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>توقف التحديث</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>تعذر تنزيل قائمة التشغيل:</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>ملفات JSON (*.json);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>تم تصدير الإعدادات إلى:</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>تعذّر تصدير الإعدادات:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>تعذّر استيراد الإعدادات:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>تم استيراد الإعدادات بنجاح.</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.
Exit Multi-View to record.</source>
        <translation>التسجيل غير متاح في العرض المتعدد.
اخرج من العرض المتعدد للتسجيل.</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>وضع صورة داخل صورة غير متاح في العرض المتعدد.</translation>
    </message>
    <message>
        <source>Multi-View is not available in Picture-in-Picture mode.</source>
        <translation>العرض المتعدد غير متاح في وضع صورة داخل صورة.</translation>
    </message>
    <message>
        <source>Exit Picture-in-Picture to use Multi-View.</source>
        <translation>اخرج من وضع صورة داخل صورة لاستخدام العرض المتعدد.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>اخرج من العرض المتعدد لاستخدام صورة داخل صورة.</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>إظهار العلامة المائية</translation>
    </message>
    <message>
        <source>Cannot seek: the server does not allow seeking in this stream.</source>
        <translation>تعذّر التنقل: لا يسمح الخادم بالتنقل في هذا البث.</translation>
    </message>
    <message>
        <source>Passwords already in the settings file stay there.</source>
        <translation>تبقى كلمات المرور الموجودة بالفعل في ملف الإعدادات هناك.</translation>
    </message>
    <message>
        <source>No credential store is running on this system (such as a keyring with the Secret Service), so Tarkel Player cannot keep passwords there.</source>
        <translation>لا يعمل أي مخزن لبيانات الاعتماد على هذا النظام (مثل سلسلة مفاتيح مع خدمة Secret Service)، لذا لا يستطيع Tarkel Player حفظ كلمات المرور هناك.</translation>
    </message>
    <message>
        <source>Accounts whose password is missing are marked in Manage Playlists; opening one there asks the store again.</source>
        <translation>الحسابات التي تنقصها كلمة المرور معلَّمة في إدارة قوائم التشغيل؛ فتح أحدها هناك يسأل المخزن مرة أخرى.</translation>
    </message>
    <message>
        <source>A password entered now is kept only until Tarkel Player closes.</source>
        <translation>كلمة المرور التي تُدخل الآن تُحفظ فقط حتى إغلاق Tarkel Player.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a filter switched on</comment>
        <translation>%1 مفعّل</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a filter switched off</comment>
        <translation>%1 معطّل</translation>
    </message>
    <message>
        <source>This channel cannot be played right now</source>
        <translation>لا يمكن تشغيل هذه القناة الآن</translation>
    </message>
    <message>
        <source>The stream did not answer or was refused. Try again later or choose another channel.</source>
        <translation>لم يستجب البث أو تم رفضه. حاول مرة أخرى لاحقًا أو اختر قناة أخرى.</translation>
    </message>
    <message>
        <source>No file manager could open the folder:</source>
        <translation>تعذّر على أي مدير ملفات فتح المجلد:</translation>
    </message>
    <message>
        <source>Importing playlist file...</source>
        <translation>جارٍ استيراد ملف قائمة التشغيل…</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>مخزن بيانات الاعتماد في النظام مقفل، لذا لا يستطيع Tarkel Player قراءة كلمات المرور المحفوظة فيه.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>رفض مخزن بيانات الاعتماد في النظام الوصول، لذا لا يستطيع Tarkel Player قراءة كلمات المرور المحفوظة فيه.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords saved there.</source>
        <translation>تعذّر على مخزن بيانات الاعتماد في النظام قراءة كلمات المرور المحفوظة فيه.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot store passwords there.</source>
        <translation>مخزن بيانات الاعتماد في النظام مقفل، لذا لا يستطيع Tarkel Player حفظ كلمات المرور فيه.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot store passwords there.</source>
        <translation>رفض مخزن بيانات الاعتماد في النظام الوصول، لذا لا يستطيع Tarkel Player حفظ كلمات المرور فيه.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not store passwords.</source>
        <translation>تعذّر على مخزن بيانات الاعتماد في النظام حفظ كلمات المرور.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>مخزن بيانات الاعتماد في النظام مقفل، لذا تتعذّر قراءة كلمة مرور الحساب «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the password of the account &apos;%1&apos;.</source>
        <translation>رفض مخزن بيانات الاعتماد في النظام الوصول إلى كلمة مرور الحساب «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the password of the account &apos;%1&apos;.</source>
        <translation>تعذّر على مخزن بيانات الاعتماد في النظام قراءة كلمة مرور الحساب «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no password for the account &apos;%1&apos;.</source>
        <translation>لا يحتوي مخزن بيانات الاعتماد في النظام على كلمة مرور للحساب «%1».</translation>
    </message>
    <message>
        <source>Enter the password to open the account now.</source>
        <translation>أدخل كلمة المرور لفتح الحساب الآن.</translation>
    </message>
    <message>
        <source>Password Needed</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>Unknown catalogue section: {kind}</source>
        <translation>قسم غير معروف في الكتالوج: {kind}</translation>
    </message>
    <message>
        <source>The server refused the password of the account &apos;%1&apos;. Enter it again with Edit in Manage Playlists.</source>
        <translation>رفض الخادم كلمة مرور الحساب «%1». أدخلها مرة أخرى عبر «تعديل» في إدارة قوائم التشغيل.</translation>
    </message>
    <message>
        <source>Passwords Not Available</source>
        <translation>كلمات المرور غير متاحة</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>يبقى مخزن بيانات الاعتماد في النظام مقفلاً لأن فتح قفله أُلغي، لذا لا يستطيع Tarkel Player قراءة كلمات المرور المحفوظة فيه.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot store passwords there.</source>
        <translation>يبقى مخزن بيانات الاعتماد في النظام مقفلاً لأن فتح قفله أُلغي، لذا لا يستطيع Tarkel Player حفظ كلمات المرور فيه.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the password of the account &apos;%1&apos; is not available yet.</source>
        <translation>لم يُجب مخزن بيانات الاعتماد في النظام بعد، لذا كلمة مرور الحساب «%1» غير متاحة بعد.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>لا يعمل أي مخزن لبيانات الاعتماد على هذا النظام، لذا تتعذّر قراءة كلمة مرور الحساب «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>يبقى مخزن بيانات الاعتماد في النظام مقفلاً لأن فتح قفله أُلغي، لذا تتعذّر قراءة كلمة مرور الحساب «%1».</translation>
    </message>
    <message>
        <source>While the store stays locked, a password entered here is kept only until Tarkel Player closes.</source>
        <translation>ما دام المخزن مقفلاً، تُحفظ كلمة المرور التي تُدخل هنا فقط حتى إغلاق Tarkel Player.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer saved. Add it again in Manage Playlists to play this entry.</source>
        <translation>لم يعد الحساب «%1» محفوظاً. أضفه مرة أخرى في إدارة قوائم التشغيل لتشغيل هذا العنصر.</translation>
    </message>
    <message>
        <source>Try again once it has answered.</source>
        <translation>حاول مرة أخرى بعد أن يُجيب.</translation>
    </message>
    <message>
        <source>Open the account in Manage Playlists to unlock the store.</source>
        <translation>افتح الحساب في إدارة قوائم التشغيل لفتح قفل المخزن.</translation>
    </message>
    <message>
        <source>Enter it again with Edit in Manage Playlists.</source>
        <translation>أدخلها مرة أخرى عبر «تعديل» في إدارة قوائم التشغيل.</translation>
    </message>
    <message>
        <source>GNU LGPL v3</source>
        <translation>GNU LGPL الإصدار 3</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>رخصة BSD ذات البندين</translation>
    </message>
    <message>
        <source>GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later</source>
        <translation>GNU LGPL الإصدار 2.1 أو أحدث، مع أجزاء بموجب GNU GPL الإصدار 2 أو أحدث</translation>
    </message>
    <message>
        <source>curl License (MIT/X derivative)</source>
        <translation>رخصة curl (مشتقة من MIT/X)</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>رخصة Apache 2.0</translation>
    </message>
    <message>
        <source>GNU LGPL v3 or later, or GNU GPL v2 or later</source>
        <translation>GNU LGPL الإصدار 3 أو أحدث، أو GNU GPL الإصدار 2 أو أحدث</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>رخصة MIT</translation>
    </message>
    <message>
        <source>ISC License</source>
        <translation>رخصة ISC</translation>
    </message>
    <message>
        <source>GNU GPL v3 with the GCC Runtime Library Exception</source>
        <translation>GNU GPL الإصدار 3 مع استثناء مكتبة وقت التشغيل الخاصة بـ GCC</translation>
    </message>
    <message>
        <source>Passwords saved there earlier are read once it runs, and a password entered now is kept only until Tarkel Player closes.</source>
        <translation>تُقرأ كلمات المرور المحفوظة فيه سابقًا بمجرد تشغيله، وكلمة المرور التي تُدخل الآن تُحفظ فقط حتى إغلاق Tarkel Player.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the passwords of the accounts %1 are not available yet.</source>
        <translation>لم يُجب مخزن بيانات الاعتماد في النظام بعد، لذا كلمات مرور الحسابات %1 غير متاحة بعد.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the passwords of the accounts %1 cannot be read.</source>
        <translation>لا يعمل أي مخزن لبيانات الاعتماد على هذا النظام، لذا تتعذّر قراءة كلمات مرور الحسابات %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the passwords of the accounts %1 cannot be read.</source>
        <translation>مخزن بيانات الاعتماد في النظام مقفل، لذا تتعذّر قراءة كلمات مرور الحسابات %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the passwords of the accounts %1 cannot be read.</source>
        <translation>يبقى مخزن بيانات الاعتماد في النظام مقفلاً لأن فتح قفله أُلغي، لذا تتعذّر قراءة كلمات مرور الحسابات %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the passwords of the accounts %1.</source>
        <translation>رفض مخزن بيانات الاعتماد في النظام الوصول إلى كلمات مرور الحسابات %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords of the accounts %1.</source>
        <translation>تعذّر على مخزن بيانات الاعتماد في النظام قراءة كلمات مرور الحسابات %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no passwords for the accounts %1.</source>
        <translation>لا يحتوي مخزن بيانات الاعتماد في النظام على كلمات مرور للحسابات %1.</translation>
    </message>
    <message>
        <source>Open one of the accounts in Manage Playlists to unlock the store.</source>
        <translation>افتح أحد الحسابات في إدارة قوائم التشغيل لفتح قفل المخزن.</translation>
    </message>
    <message>
        <source>Saved passwords are read from the credential store once it runs; a password entered now with Edit in Manage Playlists is kept only until Tarkel Player closes.</source>
        <translation>تُقرأ كلمات المرور المحفوظة من مخزن بيانات الاعتماد بمجرد تشغيله؛ وكلمة المرور التي تُدخل الآن عبر «تعديل» في إدارة قوائم التشغيل تُحفظ فقط حتى إغلاق Tarkel Player.</translation>
    </message>
    <message>
        <source>Enter them again with Edit in Manage Playlists.</source>
        <translation>أدخلها مرة أخرى عبر «تعديل» في إدارة قوائم التشغيل.</translation>
    </message>
    <message>
        <source>The saved password is read from the credential store once it runs; a password entered here is kept only until Tarkel Player closes.</source>
        <translation>تُقرأ كلمة المرور المحفوظة من مخزن بيانات الاعتماد بمجرد تشغيله؛ وكلمة المرور التي تُدخل هنا تُحفظ فقط حتى إغلاق Tarkel Player.</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>جارٍ إعادة الاتصال…</translation>
    </message>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>الخلية {num}

انقر بزر الماوس الأيمن لإضافة بث</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>الخلية {num}

تعذر التحميل
انقر بزر الماوس الأيمن لإعادة المحاولة</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>الخلية {num}

البث غير متاح
انقر بزر الماوس الأيمن للتغيير</translation>
    </message>
    <message>
        <source>Cell {num}

Waiting for the password of the account &apos;{account}&apos;</source>
        <translation>الخلية {num}

بانتظار كلمة مرور الحساب «{account}»</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>إغلاق صورة داخل صورة (العودة إلى النافذة الرئيسية)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>أظهر التّفاصيل…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>أخفِ التّفاصيل…</translation>
    </message>
</context>
<context>
    <name>StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>channels</name>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>يتم عرض أول {shown} من {total} نتيجة. اكتب المزيد لتضييق البحث.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>الفئة: {name}</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>يجب أن يتكون رمز PIN من 4 أرقام بالضبط</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>رمزا PIN غير متطابقين</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>البحث في القنوات…</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>البحث في الأفلام…</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>البحث في المسلسلات…</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>البحث في البثوث…</translation>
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
        <source>Item</source>
        <translation>عنصر</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>مسلسل</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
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
<context>
    <name>channels::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>تعيين رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>أدخل رمز PIN الجديد (4 أرقام):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>تأكيد رمز PIN:</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>تعذّر حفظ رمز PIN.</translation>
    </message>
</context>
<context>
    <name>channels::VerifyPinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation>رمز PIN للرقابة الأبوية مطلوب</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>أدخل رمز PIN المكوّن من 4 أرقام</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>رمز PIN غير صحيح</translation>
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
        <translation>آخر تحديث لدليل التلفزيون:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>جارٍ تحديث دليل التلفزيون…</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>غير مخزّن مؤقتًا</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>قائمة التشغيل:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>لم يتم تحديث دليل التلفزيون</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>الرسالة:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>المصادقة:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>ينتهي في:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>أُنشئ في:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>الاتصالات النشطة:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>الحد الأقصى للاتصالات:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>تجريبي:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>الصيغ المسموح بها:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>منفذ HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>منفذ RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>البروتوكول:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>وقت الخادم:</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 تيرابايت</translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>تغيّر الملف أثناء نسخه</translation>
    </message>
</context>
<context>
    <name>dialogs::AddPlaylistDialog</name>
    <message>
        <source>Import Playlist</source>
        <translation>استيراد قائمة تشغيل</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>اسم قائمة التشغيل:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>عنوان URL لـ M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>استيراد من ملف</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>عنوان URL لدليل التلفزيون:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>اكتشاف عنوان URL لدليل التلفزيون تلقائيًا</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>إزاحة دليل التلفزيون:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة تشغيل</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>الخادم (مع المنفذ):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>اتركه فارغًا للاكتشاف التلقائي</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>اختيار ملف قائمة التشغيل</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>ملفات M3U (*.m3u *.m3u8);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>اسم المستخدم وكلمة المرور والخادم مطلوبة.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>يُرجى إدخال اسم لقائمة التشغيل.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>يُرجى اختيار ملف قائمة التشغيل.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>يُرجى إدخال عنوان URL لـ M3U.</translation>
    </message>
    <message>
        <source>There is no playlist file at:</source>
        <translation>لا يوجد ملف قائمة تشغيل في:</translation>
    </message>
</context>
<context>
    <name>dialogs::PlaylistManagerDialog</name>
    <message>
        <source>password needed</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>The password of this account is not available. Use Edit to enter it again.</source>
        <translation>كلمة مرور هذا الحساب غير متاحة. استخدم «تعديل» لإدخالها مرة أخرى.</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>إدارة قوائم التشغيل</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>قوائم التشغيل المحفوظة:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>إعادة تحميل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>تنزيل قائمة التشغيل هذه مجددًا مع تجاهل التخزين المؤقت</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>تحديث دليل التلفزيون</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>حسابات Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>لا يوجد تحديد</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>يُرجى اختيار قائمة تشغيل لتعديلها.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>تعديل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>اكتشاف عنوان URL لدليل التلفزيون تلقائيًا</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>اسم قائمة التشغيل:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>عنوان URL لـ M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>عنوان URL لدليل التلفزيون:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>إزاحة دليل التلفزيون:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>إدخال غير صالح</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>لا يمكن أن يكون الاسم وعنوان URL فارغين.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>يُرجى اختيار قائمة تشغيل لتحديثها.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>قائمة التشغيل هذه ملف محلي، لذا لا يوجد ما يُنزَّل.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>يُرجى اختيار قائمة تشغيل لإزالتها.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>تأكيد الإزالة</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>هل تريد إزالة قائمة التشغيل «%1»؟</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>تمت إزالة قائمة التشغيل</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>تمت إزالة قائمة التشغيل وإلغاء تحميلها من المشغّل.</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>حساب Xtream API</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>اتركه فارغًا للاكتشاف التلقائي</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>الخادم (مع المنفذ):</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>اسم المستخدم وكلمة المرور والخادم مطلوبة.</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>يُرجى اختيار حساب لتعديله.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يتم العثور على الحساب.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>يُرجى اختيار حساب لتحديثه.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>يُرجى اختيار حساب لإزالته.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>هل تريد إزالة الحساب «%1»؟</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>يُرجى اختيار حساب لعرض معلوماته.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>معلومات حساب Xtream API</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>معلومات Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>فشل جلب المعلومات:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>لم يتم تحديث دليل التلفزيون</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>دليل التلفزيون</translation>
    </message>
    <message>
        <source>A saved playlist is already named &quot;%1&quot;. It is not listed because it holds a value too long to use. Choose another name.</source>
        <translation>توجد بالفعل قائمة تشغيل محفوظة باسم «%1». لا تظهر في القائمة لأنها تحتوي على قيمة أطول من أن تُستخدم. اختر اسمًا آخر.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>%1 Client Error: %2 for url: %3</source>
        <translation>%1 خطأ في العميل: %2 للعنوان: %3</translation>
    </message>
    <message>
        <source>%1 Server Error: %2 for url: %3</source>
        <translation>%1 خطأ في الخادم: %2 للعنوان: %3</translation>
    </message>
    <message>
        <source>The proxy refused the tunnel: %1 for url: %2</source>
        <translation>رفض الوكيل إنشاء النفق: %1 للعنوان: %2</translation>
    </message>
    <message>
        <source>Connection to %1 timed out. (connect timeout=%2) for url: %3</source>
        <translation>انتهت مهلة الاتصال بـ %1. (مهلة الاتصال=%2) للعنوان: %3</translation>
    </message>
    <message>
        <source>Read timed out. (read timeout=%1) for url: %2</source>
        <translation>انتهت مهلة القراءة. (مهلة القراءة=%1) للعنوان: %2</translation>
    </message>
    <message>
        <source>Request timed out. (total timeout=%1) for url: %2</source>
        <translation>انتهت مهلة الطلب. (المهلة الكلية=%1) للعنوان: %2</translation>
    </message>
    <message>
        <source>Failed to resolve the proxy (%1) for url: %2</source>
        <translation>تعذر تحليل عنوان الوكيل (%1) للعنوان: %2</translation>
    </message>
    <message>
        <source>Failed to resolve &apos;%1&apos; (%2) for url: %3</source>
        <translation>تعذر تحليل «%1» (%2) للعنوان: %3</translation>
    </message>
    <message>
        <source>Failed to establish a new connection: %1 for url: %2</source>
        <translation>تعذر إنشاء اتصال جديد: %1 للعنوان: %2</translation>
    </message>
    <message>
        <source>The connection was broken: %1 for url: %2</source>
        <translation>انقطع الاتصال: %1 للعنوان: %2</translation>
    </message>
    <message>
        <source>SSL error: %1 for url: %2</source>
        <translation>خطأ SSL: %1 للعنوان: %2</translation>
    </message>
    <message>
        <source>Refused to follow an address that is not http or https (%1) for url: %2</source>
        <translation>رُفض اتباع عنوان ليس http ولا https (%1) للعنوان: %2</translation>
    </message>
    <message>
        <source>Refused a redirect to an address that is not http or https: %1 (from url: %2)</source>
        <translation>رُفضت إعادة توجيه إلى عنوان ليس http ولا https: %1 (من العنوان: %2)</translation>
    </message>
    <message>
        <source>Exceeded %1 redirects. for url: %2</source>
        <translation>تم تجاوز %1 من عمليات إعادة التوجيه. للعنوان: %2</translation>
    </message>
    <message>
        <source>Received a response whose content encoding could not be decoded (%1) for url: %2</source>
        <translation>وصلت استجابة تعذر فك ترميز محتواها (%1) للعنوان: %2</translation>
    </message>
    <message>
        <source>Response body exceeds %1 bytes for url: %2</source>
        <translation>يتجاوز نص الاستجابة %1 بايت للعنوان: %2</translation>
    </message>
    <message>
        <source>Out of memory while receiving the response for url: %1</source>
        <translation>نفدت الذاكرة أثناء استلام الاستجابة للعنوان: %1</translation>
    </message>
    <message>
        <source>The server&apos;s response headers are too large for url: %1</source>
        <translation>ترويسات استجابة الخادم كبيرة جدًا للعنوان: %1</translation>
    </message>
    <message>
        <source>Only http and https addresses can be fetched, not &apos;%1&apos;: %2</source>
        <translation>يمكن جلب عناوين http و https فقط، وليس «%1»: %2</translation>
    </message>
    <message>
        <source>Only https addresses can be fetched here, not &apos;%1&apos;: %2</source>
        <translation>يمكن جلب عناوين https فقط هنا، وليس «%1»: %2</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>تم إلغاء الطلب</translation>
    </message>
    <message>
        <source>%1 for url: %2</source>
        <translation>%1 للعنوان: %2</translation>
    </message>
    <message>
        <source>Empty reply from server</source>
        <translation>رد فارغ من الخادم</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>أعاد الطرف الآخر تعيين الاتصال</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>تم رفض الاتصال</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>تعذر تحليل اسم المضيف</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MB</source>
        <translation>حجم قائمة التشغيل أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>The playlist holds more than %1 channels</source>
        <translation>تحتوي قائمة التشغيل على أكثر من %1 قناة</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>لا تحتوي قائمة التشغيل على أي قنوات</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>لم يُرجع الخادم قائمة تشغيل</translation>
    </message>
    <message>
        <source>The TV guide is larger than %1 MB</source>
        <translation>حجم دليل التلفزيون أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>the guide holds more than %1 programmes</source>
        <translation>يحتوي دليل التلفزيون على أكثر من %1 برنامج</translation>
    </message>
    <message>
        <source>The playlist could not be kept in the cache folder %1: %2</source>
        <translation>تعذّر الاحتفاظ بقائمة التشغيل في مجلد ذاكرة التخزين المؤقت %1: %2</translation>
    </message>
    <message>
        <source>%2 (%3)</source>
        <translation>%2 (%3)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>العملية غير مسموح بها</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>لا توجد مساحة متبقية على الجهاز</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>تم تجاوز حصة القرص</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>هذا مجلد</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>هذا ليس مجلدًا</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>الملف موجود</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>عدد الملفات المفتوحة كبير جدًا</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>الجهاز أو المورد مشغول</translation>
    </message>
    <message>
        <source>The request is too large to be sent for url: %1</source>
        <translation>الطلب أكبر من أن يُرسل للعنوان: %1</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is empty</source>
        <translation>مستند JSON غير صالح: إنه فارغ</translation>
    </message>
    <message>
        <source>Invalid JSON document: it breaks off at line %1, column %2</source>
        <translation>مستند JSON غير صالح: ينقطع عند السطر %1، العمود %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not text: it holds binary data at line %1, column %2</source>
        <translation>مستند JSON غير صالح: ليس نصًا: يحتوي على بيانات ثنائية عند السطر %1، العمود %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not valid JSON at line %1, column %2</source>
        <translation>مستند JSON غير صالح: ليس JSON صالحًا عند السطر %1، العمود %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: a number in it is too large</source>
        <translation>مستند JSON غير صالح: يحتوي على رقم كبير جدًا</translation>
    </message>
    <message>
        <source>Invalid JSON document: it cannot be read</source>
        <translation>مستند JSON غير صالح: تتعذر قراءته</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is nested deeper than %1 levels</source>
        <translation>مستند JSON غير صالح: متداخل بعمق يتجاوز %1 مستوى</translation>
    </message>
    <message>
        <source>the document holds more than %1 values</source>
        <translation>يحتوي المستند على أكثر من %1 قيمة</translation>
    </message>
    <message>
        <source>The server did not answer with a category list</source>
        <translation>لم يُجب الخادم بقائمة فئات</translation>
    </message>
    <message>
        <source>The server did not answer with a stream list</source>
        <translation>لم يُجب الخادم بقائمة بث</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>لم يُرجع الخادم دليل تلفزيون</translation>
    </message>
    <message>
        <source>The TV guide holds no programmes</source>
        <translation>لا يحتوي دليل التلفزيون على أي برامج</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1 at line %2, column %3</source>
        <translation>تعذرت قراءة دليل التلفزيون: %1 عند السطر %2، العمود %3</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1</source>
        <translation>تعذرت قراءة دليل التلفزيون: %1</translation>
    </message>
    <message>
        <source>The TV guide could not be unpacked: %1</source>
        <translation>تعذر فك ضغط دليل التلفزيون: %1</translation>
    </message>
    <message>
        <source>could not create the folder &apos;%1&apos;</source>
        <translation>تعذر إنشاء المجلد &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not start the gzip decoder</source>
        <translation>تعذر تشغيل مفكك ضغط gzip</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>خطأ في الصياغة</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>لم يُعثر على أي عنصر</translation>
    </message>
    <message>
        <source>not well-formed (invalid token)</source>
        <translation>غير سليم البنية (رمز غير صالح)</translation>
    </message>
    <message>
        <source>unclosed token</source>
        <translation>رمز غير مغلق</translation>
    </message>
    <message>
        <source>partial character</source>
        <translation>حرف غير مكتمل</translation>
    </message>
    <message>
        <source>mismatched tag</source>
        <translation>وسم غير متطابق</translation>
    </message>
    <message>
        <source>duplicate attribute</source>
        <translation>سمة مكررة</translation>
    </message>
    <message>
        <source>junk after document element</source>
        <translation>محتوى زائد بعد العنصر الجذر</translation>
    </message>
    <message>
        <source>undefined entity</source>
        <translation>كيان غير معرّف</translation>
    </message>
    <message>
        <source>unclosed CDATA section</source>
        <translation>قسم CDATA غير مغلق</translation>
    </message>
    <message>
        <source>unknown encoding</source>
        <translation>ترميز غير معروف</translation>
    </message>
    <message>
        <source>the compressed guide is truncated</source>
        <translation>الدليل المضغوط مقتطع</translation>
    </message>
    <message>
        <source>the compressed guide is damaged</source>
        <translation>الدليل المضغوط تالف</translation>
    </message>
    <message>
        <source>out of memory for the XML parser</source>
        <translation>ذاكرة غير كافية لمحلل XML</translation>
    </message>
    <message>
        <source>text or markup too long (over 16 MB in one piece)</source>
        <translation>نص أو ترميز طويل جدًا (أكثر من 16 ميغابايت في قطعة واحدة)</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>طلب غير صالح</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>غير مصرّح</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>محظور</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>الطريقة غير مسموح بها</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>انتهت مهلة الطلب</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>لم يعد موجودًا</translation>
    </message>
    <message>
        <source>Too Many Requests</source>
        <translation>طلبات كثيرة جدًا</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>خطأ داخلي في الخادم</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>بوابة غير صالحة</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>الخدمة غير متاحة</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>انتهت مهلة البوابة</translation>
    </message>
    <message>
        <source>This address does not start with http:// or https://, and only such addresses can be fetched: %1</source>
        <translation>لا يبدأ هذا العنوان بـ http:// أو https://، ولا يمكن جلب إلا مثل هذه العناوين: %1</translation>
    </message>
    <message>
        <source>This address does not start with https://, and only such addresses can be fetched here: %1</source>
        <translation>لا يبدأ هذا العنوان بـ https://، ولا يمكن هنا جلب إلا مثل هذه العناوين: %1</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>مطلوب مصادقة الوكيل</translation>
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent مخصص</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>استخدام وكيل</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>اختر وكيلًا محفوظًا…</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (افتراضي)</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>فيديو {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>صوت {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>ترجمة {n}</translation>
    </message>
</context>
<context>
    <name>playermenus</name>
    <message>
        <source>No video tracks</source>
        <translation>لا توجد مسارات فيديو</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>لا توجد مسارات صوت</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>لا توجد مسارات ترجمة</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>لا يوجد بث نشط</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>اختر خلية تحتوي على بث نشط.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>عنوان URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>متوسط معدل البت</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>تنسيق البكسل</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>بت لكل بكسل</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>توزيع القنوات</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>قنوات الصوت</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>عدد القنوات</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>كل مسارات الصوت</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 ميغابت/ث</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 كيلوبت/ث</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 كيلوهرتز</translation>
    </message>
</context>
<context>
    <name>prefs</name>
    <message>
        <source>OK - IP: %1</source>
        <translation>OK - IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>خطأ: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>انتهت مهلة الاتصال</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>تم رفض الاتصال</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 ميغابايت/ث</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 كيلوبايت/ث</translation>
    </message>
</context>
<context>
    <name>prefs::CleanupDialog</name>
    <message>
        <source>Cleanup</source>
        <translation>التنظيف</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>اعرض المساحة المستخدمة لكل قسم وامسح ما تختاره.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>تنظيف الكل</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>هل أنت متأكد أنك تريد تنظيف كل العناصر المدرجة؟</translation>
    </message>
    <message>
        <source>This will delete your Tarkel screenshots and video recordings.</source>
        <translation>سيؤدي هذا إلى حذف لقطات الشاشة وتسجيلات الفيديو الخاصة بـ Tarkel.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>لن يؤدي هذا إلى حذف قوائم التشغيل المحفوظة.</translation>
    </message>
</context>
<context>
    <name>prefs::PreferencesDialog</name>
    <message>
        <source>Playlist Order</source>
        <translation>ترتيب قائمة التشغيل</translation>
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
        <translation>طبيعي A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>طبيعي Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>الإجراء عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>عدم القيام بشيء</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>تحميل آخر قائمة تشغيل</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>تشغيل آخر بث</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>استعادة آخر عرض متعدد</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(تلزم إعادة التشغيل)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>الصيانة</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>التنظيف…</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>إزالة ملفات التخزين المؤقت والبيانات غير المستخدمة</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>عدد مرات إعادة تنزيل قائمة التشغيل المخزّنة مؤقتًا. بين مرات التحديث تُفتح فورًا من التخزين المؤقت.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>مدى سرعة تنزيل قوائم التشغيل وأدلة التلفزيون في الخلفية أثناء مشاهدتك لشيء ما. لا يؤثر ذلك في جودة صورة البث، ولا يُطبَّق أبدًا عندما تضغط إعادة التحميل بنفسك.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>يُطبَّق فقط أثناء تشغيل قناة، حتى لا يتسبب التنزيل في الخلفية في تقطّعها. القيمة الأقل ألطف؛ وبلا حد هو الأسرع.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent الافتراضي:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>إزاحة دليل التلفزيون الافتراضية:</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>تحديث دليل التلفزيون:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>تحديث قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>سرعة التنزيل في الخلفية:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>الترتيب الافتراضي للفئات:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>الترتيب الافتراضي للقنوات:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>تفعيل مرشّح إزالة التشابك افتراضيًا</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>عند التفعيل، تُطبَّق إزالة التشابك تلقائيًا عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>إظهار مؤشر التسجيل</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>إظهار مؤشر وامض أثناء التسجيل</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>تم تعيين رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>لم يتم تعيين رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>تغيير رمز PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>تعيين رمز PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>مسح رمز PIN</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>إزالة الحماية عن المحدد</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>الفئات المحمية:</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>أدخل رمز PIN الحالي لمسحه</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>تم مسح رمز PIN</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>تمت إزالة رمز PIN للرقابة الأبوية وكل حمايات الفئات.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>أدخل رمز PIN لإزالة الحماية</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>وكيل HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>تفعيل وكيل HTTP لكل الاتصالات</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>مثال: 127.0.0.1 أو </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>مثال: 8080، 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>اختبار الاتصال</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>الوكلاء المحفوظون:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>اختر وكيلًا محفوظًا…</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>الوكلاء المحفوظون</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>المضيف مطلوب لحفظ الوكيل.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>منفذ غير صالح.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>حفظ الوكيل</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>اسم الوكيل:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>استبدال؟</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>يوجد وكيل باسم «%1» بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>اختر وكيلًا محفوظًا لحذفه.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>حذف الوكيل</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>هل تريد حذف الوكيل المحفوظ «%1»؟</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>جارٍ الاختبار…</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>منفذ غير صالح</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>المضيف مطلوب</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>إظهار العلامة المائية</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>عرض علامة مائية فوق الفيديو</translation>
    </message>
    <message>
        <source>Saved password not available yet</source>
        <translation>كلمة المرور المحفوظة غير متاحة بعد</translation>
    </message>
</context>
<context>
    <name>sources</name>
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
        <source>The playlist holds no channels</source>
        <translation>لا تحتوي قائمة التشغيل على أي قنوات</translation>
    </message>
    <message>
        <source>%1 is a folder, not a playlist file</source>
        <translation>%1 مجلد وليس ملف قائمة تشغيل</translation>
    </message>
    <message>
        <source>%1 is a device, not a playlist file</source>
        <translation>%1 جهاز وليس ملف قائمة تشغيل</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a playlist file</source>
        <translation>%1 أنبوب مسمّى وليس ملف قائمة تشغيل</translation>
    </message>
    <message>
        <source>%1 is a socket, not a playlist file</source>
        <translation>%1 مقبس وليس ملف قائمة تشغيل</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Too many channels (over %1)</source>
        <translation>عدد كبير جدًا من القنوات (أكثر من %1)</translation>
    </message>
    <message>
        <source>Too large (over %1 MB)</source>
        <translation>الحجم كبير جدًا (أكثر من %1 ميغابايت)</translation>
    </message>
    <message>
        <source>The cache folder cannot be written</source>
        <translation>لا يمكن الكتابة في مجلد ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>This saved playlist has no address. Use Edit in Manage Playlists to enter one.</source>
        <translation>قائمة التشغيل المحفوظة هذه ليس لها عنوان. استخدم «تعديل» في «إدارة قوائم التشغيل» لإدخال عنوان.</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>جارٍ تحميل دليل التلفزيون…</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>دليل التلفزيون الشامل</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>تحديث EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>إعادة تنزيل بيانات EPG لهذا المصدر وتحديثها</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>عنوان البرنامج…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; اليوم السابق</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>اليوم التالي &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>اختر برنامجًا لعرض تفاصيله</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>قائمة التشغيل: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>لا توجد قوائم تشغيل متاحة.

يُرجى إضافة قائمة تشغيل أو حساب Xtream API أولًا،
ثم فتح دليل التلفزيون مجددًا.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>جارٍ تحميل بيانات EPG…</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>جارٍ التحديث…</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>جارٍ تنزيل بيانات EPG…</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>فشل تحديث EPG:</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>يُرجى الانتظار ريثما نحدّث EPG…</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>لا تتوفر بيانات EPG.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>قد يكون مصدر EPG غير متاح.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>تعذّر تحميل قنوات قائمة التشغيل.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>لم يتم العثور على قنوات تحتوي على بيانات EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>لا توجد برامج لهذا اليوم.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>لا توجد قنوات في EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>القناة: {name}</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>الوقت: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>تفاصيل البرنامج</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>لا توجد قنوات في قائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>The TV guide could not be shown.</source>
        <translation>تعذر عرض دليل التلفزيون.</translation>
    </message>
</context>
<context>
    <name>xtream</name>
    <message>
        <source>The server did not answer with data.</source>
        <translation>لم يُجب الخادم ببيانات.</translation>
    </message>
    <message>
        <source>The server did not answer with data: %1</source>
        <translation>لم يُجب الخادم ببيانات: %1</translation>
    </message>
    <message>
        <source>The server sent the answer too slowly</source>
        <translation>أرسل الخادم الإجابة ببطء شديد</translation>
    </message>
    <message>
        <source>Xtream account is not configured</source>
        <translation>لم يتم إعداد حساب Xtream</translation>
    </message>
    <message>
        <source>Invalid JSON answer from %1: %2</source>
        <translation>استجابة JSON غير صالحة من %1: %2</translation>
    </message>
    <message>
        <source>The answer from %1 holds more than %2 values</source>
        <translation>تحتوي الاستجابة من %1 على أكثر من %2 قيمة</translation>
    </message>
    <message>
        <source>The server refused this account (user_info auth %1): check the user name, the password and the subscription.</source>
        <translation>رفض الخادم هذا الحساب (user_info auth %1): تحقق من اسم المستخدم وكلمة المرور والاشتراك.</translation>
    </message>
    <message>
        <source>The answer lists more than %1 categories</source>
        <translation>تسرد الاستجابة أكثر من %1 فئة</translation>
    </message>
    <message>
        <source>The answer lists more than %1 items</source>
        <translation>تسرد الاستجابة أكثر من %1 عنصر</translation>
    </message>
</context>
<context>
    <name>xtream::DetailPage</name>
    <message>
        <source>Watch Later</source>
        <translation>المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>عرض المسلسل</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>مشاهدة</translation>
    </message>
</context>
</TS>

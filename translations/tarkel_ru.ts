<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Выбор канала</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Выберите канал</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Введите текст для фильтрации каналов…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Текущий плейлист</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Текущий: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Плейлист: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Выберите источник, чтобы загрузить каналы…</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Нет настроенных плейлистов или аккаунтов.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Загрузка каналов…</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Плейлист не найден.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>У плейлиста нет URL источника.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Загрузка плейлиста:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Аккаунт не найден.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Неверные учётные данные аккаунта.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Загрузка категорий:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Выберите категорию --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Поиск в категории…</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Загрузка каналов:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Без категории</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>Каналов: %d</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>Категорий: %d. Выберите одну, чтобы увидеть каналы.</translation>
    </message>
    <message>
        <source>This category has no channels.</source>
        <translation>В этой категории нет каналов.</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>В этом плейлисте нет каналов.</translation>
    </message>
</context>
<context>
    <name>ChannelPickerLoadThread</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>The settings would be larger than %1 MiB, more than Tarkel Player reads back when it next starts.</source>
        <translation>Настройки заняли бы больше %1 МиБ — больше, чем Tarkel Player прочитает при следующем запуске.</translation>
    </message>
    <message>
        <source>The settings would hold more than %1 million values, more than Tarkel Player reads back when it next starts.</source>
        <translation>Настройки содержали бы больше %1 млн значений — больше, чем Tarkel Player прочитает при следующем запуске.</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Не удалось создать папку: %1</translation>
    </message>
    <message>
        <source>Could not create: %1</source>
        <translation>Не удалось создать: %1</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Не удалось записать: %1</translation>
    </message>
    <message>
        <source>Could not sync: %1</source>
        <translation>Не удалось синхронизировать: %1</translation>
    </message>
    <message>
        <source>Could not keep the damaged file: %1</source>
        <translation>Не удалось отложить повреждённый файл: %1</translation>
    </message>
    <message>
        <source>Could not replace the settings file: %1</source>
        <translation>Не удалось заменить файл настроек: %1</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>Файл является именованным каналом, а не обычным файлом.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Файл является устройством, а не обычным файлом.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Файл не является обычным файлом.</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Файл больше %1 МиБ.</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Файл конфигурации должен содержать объект JSON.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>Значение «%1» не является true или false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a number.</source>
        <translation>Значение «%1» не является числом.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text.</source>
        <translation>Значение «%1» не является текстом.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a list.</source>
        <translation>Значение «%1» не является списком.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not an object.</source>
        <translation>Значение «%1» не является объектом.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file is not text: it holds binary data at line %1, column %2.</source>
        <translation>Файл не является текстом: он содержит двоичные данные в строке %1, столбце %2.</translation>
    </message>
    <message>
        <source>The file starts with a byte-order mark, which a settings file never has.</source>
        <translation>Файл начинается с метки порядка байтов (BOM), которой у файла настроек никогда не бывает.</translation>
    </message>
    <message>
        <source>The file is nested deeper than %1 levels at line %2, column %3.</source>
        <translation>Вложенность файла глубже %1 уровней в строке %2, столбце %3.</translation>
    </message>
    <message>
        <source>The file holds more than %1 million values.</source>
        <translation>Файл содержит больше %1 млн значений.</translation>
    </message>
    <message>
        <source>The file is not valid JSON at line %1, column %2.</source>
        <translation>Файл не является корректным JSON в строке %1, столбце %2.</translation>
    </message>
</context>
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
    <message>
        <source>New Player</source>
        <translation>Новый плеер</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Не удалось открыть новое окно плеера:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Поиск потоков…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Защищено)</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Недавние потоки</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Смотреть позже</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>При запуске</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Каждые 6 часов</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Каждые 12 часов</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Каждые 24 часа</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Только вручную</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Открыть поток</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Кэш: {n} с</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Кэш: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Воспроизвести / Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Картинка в картинке (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Мультипросмотр (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Начать/остановить запись</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Открыть папку записей</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Выбрать звуковую дорожку</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Выбрать субтитры</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Без звука / Включить звук</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Открыть папку снимков</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Предыдущий канал</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Следующий канал</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / Пауза</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Переключить полный экран (F11/F/ESC)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Отсутствует идентификатор элемента; запись удаляется.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Сортировка категорий</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Копировать URL потока</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Не удалось скопировать в буфер обмена.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL потока скопирован</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Копировать название потока</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Название потока скопировано</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Снять звёздочку с категории</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Отметить категорию звёздочкой</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Снять родительскую защиту</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Добавить родительскую защиту</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Удалить из «Смотреть позже»</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Телегид</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Введите текущий PIN-код</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Сначала задайте PIN-код</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Родительский PIN-код не задан. Задать его сейчас?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Введите PIN-код, чтобы добавить защиту</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Введите PIN-код, чтобы снять защиту</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Введите PIN-код для доступа к этой категории</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Добавлено в избранное:</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Отсутствует идентификатор элемента; добавление невозможно.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Добавлено в «Смотреть позже».</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Запись не найдена; ничего не удалено.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Избранного пока нет)</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Нет элементов «Смотреть позже»)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Последний просмотр)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Недавних каналов пока нет)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(нет недавних потоков)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Последний просмотр</translation>
    </message>
    <message>
        <source>macOS lets Tarkel Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS позволяет Tarkel Player открыть файл из прошлого сеанса только после того, как вы выберете его снова. Перетащите файл в окно или откройте его ещё раз через меню «Файл».</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Импорт плейлиста</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Файл не найден:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Не удалось импортировать файл плейлиста:</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Плейлист не найден.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Для этого плейлиста не задан URL телегида.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Аккаунт не найден.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Для этого аккаунта не задан URL телегида.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Сейчас в эфире</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG доступен только для прямых трансляций Xtream API.</translation>
    </message>
    <message>
        <source>This playlist has no TV guide address. Add one in Manage Playlists: select the playlist, choose Edit and fill in TV Guide URL.</source>
        <translation>У этого плейлиста нет адреса телегида. Добавьте его в «Управлении плейлистами»: выберите плейлист, нажмите «Изменить» и заполните URL телегида.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Для этого канала нет сохранённых в кэше данных телегида. Обновите телегид в окне «Управление плейлистами», чтобы обновить кэш.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Телегид - {channel}</translation>
    </message>
    <message>
        <source>About %s</source>
        <translation>О программе %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Многофункциональный IPTV-плеер для просмотра телевидения в прямом эфире.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s — это медиаплеер. Он не предоставляет, не размещает и не содержит никаких каналов или контента.</translation>
    </message>
    <message>
        <source>Made by the Tarkel Player authors, %s</source>
        <translation>Создано авторами Tarkel Player, %s</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Сторонние лицензии</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Полный текст:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s создан с использованием следующего программного обеспечения с открытым исходным кодом. Каждый компонент используется на условиях своей лицензии, полные тексты лицензий прилагаются к приложению.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Прочие системные библиотеки в пакете (Mesa, PulseAudio, ALSA, X11, fontconfig и другие) используются на условиях собственных открытых лицензий. Их уведомления об авторских правах включены в пакет.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Текст лицензии не найден.</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Справка (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Открыть руководство по этой настройке</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Не удалось открыть браузер. Адрес скопирован в буфер обмена:</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Открыть ещё одно независимое окно плеера</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Восстановить последний мультипросмотр</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Общий телегид</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Показывать индикатор записи</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Показывать плавающую панель плеера</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Записывать потоки автоматически</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Устройство вывода</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(нет плеера)</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Кадр вперёд</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Кадр назад</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Показать плейлисты</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Показать избранное</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Показать «Смотреть позже»</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Дорожка</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Деинтерлейсинг</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Расширение стереобазы</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Обычная скорость</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(нет устройств)</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Запись с низкой задержкой</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Запись с буферизацией</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 секунд</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 секунд</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 минута</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 минута</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 минут</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 минут</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 по горизонтали</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 по вертикали</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Сетка 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 слева</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 сверху</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Сетка 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Сетка 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Сетка 4x3</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Мультипросмотр</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Мультипросмотр открыт. Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Изменить раскладку</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Выйти из мультипросмотра</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Изменить раскладку мультипросмотра</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Выберите раскладку мультипросмотра</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>или выберите новую раскладку</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Поток {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Сменить поток…</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Убрать поток</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Сделать активным (звук)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Восстановить сетку</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Развернуть ячейку</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Нет источников</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Нет настроенных плейлистов или аккаунтов Xtream API.
Сначала добавьте плейлист или аккаунт Xtream API.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Could not create the recordings folder:</source>
        <translation>Не удалось создать папку записей:</translation>
    </message>
    <message>
        <source>Could not open the recording file:</source>
        <translation>Не удалось открыть файл записи:</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Громкость: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Снимок экрана сохранён в %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Не удалось сделать снимок экрана</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Деинтерлейсинг включён</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Деинтерлейсинг выключен</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Расширение стереобазы включено</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Расширение стереобазы выключено</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Аудио: нет</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Звуковая дорожка {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Аудио: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Субтитры: нет</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Субтитры: %s</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Нет дорожек субтитров</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Ошибка канала</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Отключить субтитры</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Нет доступных звуковых дорожек</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Нет доступных дорожек субтитров</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Видеодорожка {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Видео: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Ошибка фильтра: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Ошибка аудиофильтра: %s</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Нет недавних потоков</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Нет активного потока.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Нет активного потока в выбранной ячейке.</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Постобработка</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Удаление блочности</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Удаление ореолов</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Устранение полос (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Добавить шум</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Добавить чёрные поля</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Программное масштабирование</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Автоопределение фазы</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Караоке</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Оптимизация для наушников</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Нормализация громкости</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Язык изменён на {lang}.

Чтобы изменения вступили в силу, приложение нужно перезапустить.

Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>История плейлистов</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Недавние каналы</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Избранные категории</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Позиции возобновления</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Кэш логотипов каналов</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Кэш телегида</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Кэш плейлистов</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Очистить кэш значков</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Все сохранённые логотипы каналов будут удалены. Продолжить?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Кэш значков очищен.</translation>
    </message>
    <message>
        <source>This will permanently delete your Tarkel screenshots and video recordings.</source>
        <translation>Ваши снимки экрана и видеозаписи Tarkel будут удалены безвозвратно.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>The damaged file is kept as:</source>
        <translation>Повреждённый файл сохранён как:</translation>
    </message>
    <message>
        <source>The damaged files are kept as:</source>
        <translation>Повреждённые файлы сохранены как:</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>Настройки восстановлены</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings were restored from the backup.</source>
        <translation>Не удалось прочитать файл настроек, поэтому настройки восстановлены из резервной копии.</translation>
    </message>
    <message>
        <source>Settings Reset</source>
        <translation>Настройки сброшены</translation>
    </message>
    <message>
        <source>The settings file could not be read and no usable backup was found, so the player starts with default settings.</source>
        <translation>Не удалось прочитать файл настроек, а пригодная резервная копия не найдена, поэтому плеер запускается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Не удалось сохранить настройки</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Не удалось сохранить настройки в:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Избранное и недавние могут не сохраняться, пока проблема не будет устранена.</translation>
    </message>
    <message>
        <source>Passwords Not Stored</source>
        <translation>Пароли не сохранены</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Продолжить с {position}? (Всего {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Продолжить воспроизведение</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Плейлист не найден</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>Последний загруженный плейлист был удалён. Выберите новый плейлист в окне «Управление плейлистами».</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Не удалось загрузить сведения:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Отсутствует идентификатор фильма.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Не удалось загрузить информацию о фильме:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Загрузка сведений о фильме…</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильм</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Жанр:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Выход:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Рейтинг:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Добавлено:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>В ролях:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Режиссёр:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>О фильме</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Отсутствует идентификатор сериала.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Не удалось загрузить информацию о сериале:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Загрузка сведений о сериале…</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериал</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>О сериале</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Сезон {n}</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Эпизод</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Эпизод {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Эпизод:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Дата выхода в эфир:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Об эпизоде</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Необходимо указать имя, имя пользователя, пароль и сервер.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Чтобы искать, сначала выберите категорию.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Загрузка категорий: {kind}…</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Не удалось загрузить категории:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Поиск категорий…</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>В этой категории нет элементов.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Загрузка: {name}…</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Не удалось загрузить элементы:</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Доступна новая версия: {v}. У вас установлена версия {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Порядок плейлиста</translation>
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
        <translation>Естественный A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Естественный Z - A</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 передача (из кэша)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>Передач: {n} (из кэша)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Добавление плейлистов</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Открывает менеджер плейлистов, где можно добавить плейлисты M3U (URL или локальный файл) и аккаунты Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Плейлист M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Введите URL или выберите локальный файл .m3u/.m3u8. Дайте ему понятное название.</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Введите URL сервера, имя пользователя и пароль. Плеер сам определит категории прямого эфира, фильмов и сериалов.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Перетащите файлы .m3u или URL прямо в окно, чтобы сразу их загрузить.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Быстрое воспроизведение</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Сразу воспроизводите любой URL или локальный медиафайл, не сохраняя его в библиотеке плейлистов.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Быстро открывайте недавно загруженные плейлисты и аккаунты Xtream API.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Нажмите на категорию, чтобы увидеть её каналы/потоки.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Вводите текст в поле поиска для фильтрации. Для обычных плейлистов можно искать везде, только в категориях или только в каналах.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Нажмите кнопку «Сортировка», чтобы упорядочить по порядку плейлиста, A-Z, Z-A или естественно (правильно учитывает числа).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Нажмите кнопку «Назад» или клавишу Backspace, чтобы вернуться к предыдущему виду.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Навигация в Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Главный вид</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Показывает прямой эфир, фильмы, сериалы и отмеченные звёздочкой категории.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Просматривайте категории, затем каналы. Данные EPG показывают текущую и следующую передачу, если они доступны.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Просматривайте по категориям, нажмите на фильм, чтобы увидеть подробности (постер, описание, актёры), затем «Смотреть».</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Просматривайте по категориям, выберите сериал, чтобы увидеть сезоны, затем серии.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Управление воспроизведением</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Меню «Воспроизведение» / сочетания клавиш</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Кадр вперёд</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (точка)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Кадр назад</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (запятая)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Перемотка -1 / +1 минута</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Перемотка -10 / +10 минут</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Управление скоростью</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Подменю «Скорость» в меню «Воспроизведение» предлагает скорости 0,25x, 0,5x, 0,75x, 1x (обычная), 1,25x, 1,5x и 1,75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Плавающая панель</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Наведите указатель на нижний край видео, чтобы показать кнопки управления.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Включает: воспроизведение/паузу, стоп, запись, отключение звука, регулятор громкости, полный экран, снимок экрана, аудиодорожку, дорожку субтитров, предыдущий/следующий канал.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Настройки видео</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Меню «Видео»</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Выберите видеодорожку, если их несколько.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Переключается клавишами F, F11 или ESC. Также через меню «Видео».</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Сохраняет текущий кадр (в папку снимков экрана).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Видеофильтры</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Убирает артефакты чересстрочности (для IPTV включено по умолчанию).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Общее улучшение качества видео.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Уменьшает блочные артефакты сжатия.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Уменьшает артефакты звона вокруг краёв.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Сглаживает цветовые полосы в градиентах.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Добавляет эффект плёночного зерна.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Добавляет поля вокруг видео.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Принудительное программное масштабирование.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Автоматическое определение фазы для материалов после телекино.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Меню «Аудио»</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Выберите аудиодорожку (сочетание: # или Shift+3 для переключения).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Включайте и выключайте звук на панели или в контекстном меню.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Громче/Тише</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Регулируйте громкость (клавиши: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Выберите устройство вывода звука из доступных.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Аудиофильтры</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Усиливает стереоразделение.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Пытается убрать вокал из музыки.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed для более комфортного прослушивания в наушниках.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Автоматически выравнивает громкость.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Выберите дорожку субтитров или отключите субтитры.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Нажимайте J для переключения доступных субтитров, Shift+J — в обратном порядке.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Функции библиотеки</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Щёлкните правой кнопкой по каналу/потоку и выберите «Добавить в избранное».</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Меню «Вид» показывает все отмеченные элементы.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>В режиме Xtream API отмечайте звёздочкой целые категории — они появятся в главном виде для быстрого доступа.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>На страницах фильмов/сериалов Xtream API нажмите «Смотреть позже», чтобы отложить их.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>«Смотреть позже» в меню «Вид» показывает сохранённые фильмы и сериалы.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Показывает недавно просмотренные каналы для быстрого повторного запуска.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>Контент VOD (фильмы, серии) запоминает место остановки.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>При повторном открытии будет предложено продолжить с того места, где вы остановились.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Меню «Запись»</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Если включено, запись начинается автоматически вместе с воспроизведением.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Останавливает текущую запись вручную.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Открывает папку записей в файловом менеджере.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Открывает папку снимков экрана.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Режимы записи</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Минимальная буферизация, запись начинается сразу. Лучше всего для стабильного соединения.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Дополнительный кэш для более плавной записи при нестабильном соединении.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Параметры вида</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Переключить полноэкранный режим</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 или ESC — войти в полноэкранный режим или выйти из него.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>«Информация о потоке» в меню «Вид» показывает технические сведения о текущем потоке.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>«Телегид» в меню «Вид» открывает EPG для текущего канала прямого эфира (если доступно).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Светлая/тёмная тема</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Переключайтесь между светлой и тёмной темой.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Подробная настройка плеера.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Параметры и конфигурация</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Удаляет кэшированные данные: логотипы каналов, кэш EPG, историю, избранное и другое.</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Действие при запуске</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Выберите, что происходит при запуске плеера.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Загружает настройки из файла резервной копии.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Экспорт настроек</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Сохраняет все настройки в файл для резервного копирования или переноса.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Родительский контроль</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Защита категорий</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Щёлкните правой кнопкой по категории и выберите «Добавить родительскую защиту».</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Защищённые категории отмечены замком и требуют ввода PIN-кода для просмотра.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Снятие защиты</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Щёлкните правой кнопкой и выберите «Снять родительскую защиту».</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Справочник сочетаний клавиш</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← или ↓/→ или B/N</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Переключать аудиодорожки</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Переключать субтитры</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Советы и приёмы</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Быстрый доступ к категориям</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Отмечайте звёздочкой часто используемые категории Xtream API, чтобы они показывались в главном виде.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Естественная сортировка</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Используйте сортировку «Естественный A - Z», чтобы правильно упорядочить пронумерованные каналы.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Щёлкните правой кнопкой по видео для быстрого доступа ко всем пунктам меню.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Обновления EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>Данные EPG периодически обновляются автоматически; обновить вручную можно в настройках.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Сочетания клавиш приложения</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Открыть плейлисты</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Переключить полноэкранный режим</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Назад к категориям</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Сочетания для воспроизведения</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Кадр вперёд</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Кадр назад</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Переключение каналов</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Следующий канал</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Предыдущий канал</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Сочетания для перемотки</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Перемотка -/+ 10 секунд</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Перемотка -/+ 1 минута</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Перемотка -/+ 10 минут</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Сочетания для громкости</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Тише / громче</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Колесо мыши</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Громче / тише</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Сочетания для видео</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Переключать соотношение сторон</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Показать статистику (вкл/выкл)</translation>
    </message>
    <message>
        <source>Tarkel Player Help</source>
        <translation>Справка Tarkel Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Полное руководство по всем функциям</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Сочетания клавиш см. в меню «Справка».</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL потока:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Локальный файл:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Выбор медиафайла</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Введите URL потока.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Выберите локальный файл.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Медиафайлы (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Перезагрузить плейлист</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Открыть менеджер плейлистов</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Остановить обновление</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Загрузка плейлиста…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Не удалось прочитать файл плейлиста:</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Обновление остановлено</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Не удалось скачать плейлист:</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Файлы JSON (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Конфигурация экспортирована в:</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Не удалось экспортировать конфигурацию:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Не удалось импортировать конфигурацию:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Конфигурация успешно импортирована.</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.
Exit Multi-View to record.</source>
        <translation>Запись недоступна в мультипросмотре.
Выйдите из мультипросмотра, чтобы записывать.</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Режим «картинка в картинке» недоступен в мультипросмотре.</translation>
    </message>
    <message>
        <source>Multi-View is not available in Picture-in-Picture mode.</source>
        <translation>Мультипросмотр недоступен в режиме «картинка в картинке».</translation>
    </message>
    <message>
        <source>Exit Picture-in-Picture to use Multi-View.</source>
        <translation>Выйдите из режима «картинка в картинке», чтобы использовать мультипросмотр.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Выйдите из мультипросмотра, чтобы использовать «картинку в картинке».</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Показывать водяной знак</translation>
    </message>
    <message>
        <source>Cannot seek: the server does not allow seeking in this stream.</source>
        <translation>Перемотка невозможна: сервер не поддерживает перемотку в этом потоке.</translation>
    </message>
    <message>
        <source>Passwords already in the settings file stay there.</source>
        <translation>Пароли, которые уже есть в файле настроек, остаются там.</translation>
    </message>
    <message>
        <source>No credential store is running on this system (such as a keyring with the Secret Service), so Tarkel Player cannot keep passwords there.</source>
        <translation>В этой системе не запущено хранилище учётных данных (например, связка ключей со службой Secret Service), поэтому Tarkel Player не может хранить там пароли.</translation>
    </message>
    <message>
        <source>Accounts whose password is missing are marked in Manage Playlists; opening one there asks the store again.</source>
        <translation>Учётные записи без пароля отмечены в окне «Управление плейлистами»; если открыть одну из них там, хранилище будет опрошено снова.</translation>
    </message>
    <message>
        <source>A password entered now is kept only until Tarkel Player closes.</source>
        <translation>Введённый сейчас пароль хранится только до закрытия Tarkel Player.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a filter switched on</comment>
        <translation>%1: вкл.</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a filter switched off</comment>
        <translation>%1: выкл.</translation>
    </message>
    <message>
        <source>This channel cannot be played right now</source>
        <translation>Этот канал сейчас не может быть воспроизведён</translation>
    </message>
    <message>
        <source>The stream did not answer or was refused. Try again later or choose another channel.</source>
        <translation>Поток не ответил или был отклонён. Повторите попытку позже или выберите другой канал.</translation>
    </message>
    <message>
        <source>No file manager could open the folder:</source>
        <translation>Ни один файловый менеджер не смог открыть папку:</translation>
    </message>
    <message>
        <source>Importing playlist file...</source>
        <translation>Импорт файла плейлиста…</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Системное хранилище учётных данных заблокировано, поэтому Tarkel Player не может прочитать сохранённые в нём пароли.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Системное хранилище учётных данных отказало в доступе, поэтому Tarkel Player не может прочитать сохранённые в нём пароли.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords saved there.</source>
        <translation>Системное хранилище учётных данных не смогло прочитать сохранённые в нём пароли.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot store passwords there.</source>
        <translation>Системное хранилище учётных данных заблокировано, поэтому Tarkel Player не может сохранять в нём пароли.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot store passwords there.</source>
        <translation>Системное хранилище учётных данных отказало в доступе, поэтому Tarkel Player не может сохранять в нём пароли.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not store passwords.</source>
        <translation>Системное хранилище учётных данных не смогло сохранить пароли.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Системное хранилище учётных данных заблокировано, поэтому пароль учётной записи «%1» не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the password of the account &apos;%1&apos;.</source>
        <translation>Системное хранилище учётных данных отказало в доступе к паролю учётной записи «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the password of the account &apos;%1&apos;.</source>
        <translation>Системное хранилище учётных данных не смогло прочитать пароль учётной записи «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no password for the account &apos;%1&apos;.</source>
        <translation>В системном хранилище учётных данных нет пароля для учётной записи «%1».</translation>
    </message>
    <message>
        <source>Enter the password to open the account now.</source>
        <translation>Введите пароль, чтобы открыть учётную запись сейчас.</translation>
    </message>
    <message>
        <source>Password Needed</source>
        <translation>Нужен пароль</translation>
    </message>
    <message>
        <source>Unknown catalogue section: {kind}</source>
        <translation>Неизвестный раздел каталога: {kind}</translation>
    </message>
    <message>
        <source>The server refused the password of the account &apos;%1&apos;. Enter it again with Edit in Manage Playlists.</source>
        <translation>Сервер отклонил пароль учётной записи «%1». Введите его снова через «Изменить» в «Управление плейлистами».</translation>
    </message>
    <message>
        <source>Passwords Not Available</source>
        <translation>Пароли недоступны</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>Системное хранилище учётных данных остаётся заблокированным, так как разблокировка была отменена, поэтому Tarkel Player не может прочитать сохранённые в нём пароли.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot store passwords there.</source>
        <translation>Системное хранилище учётных данных остаётся заблокированным, так как разблокировка была отменена, поэтому Tarkel Player не может сохранить в нём пароли.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the password of the account &apos;%1&apos; is not available yet.</source>
        <translation>Системное хранилище учётных данных ещё не ответило, поэтому пароль учётной записи «%1» пока недоступен.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>В этой системе не работает хранилище учётных данных, поэтому пароль учётной записи «%1» не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Системное хранилище учётных данных остаётся заблокированным, так как разблокировка была отменена, поэтому пароль учётной записи «%1» не удаётся прочитать.</translation>
    </message>
    <message>
        <source>While the store stays locked, a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Пока хранилище остаётся заблокированным, введённый здесь пароль хранится только до закрытия Tarkel Player.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer saved. Add it again in Manage Playlists to play this entry.</source>
        <translation>Учётная запись «%1» больше не сохранена. Добавьте её снова в «Управление плейлистами», чтобы воспроизвести эту запись.</translation>
    </message>
    <message>
        <source>Try again once it has answered.</source>
        <translation>Повторите попытку, когда оно ответит.</translation>
    </message>
    <message>
        <source>Open the account in Manage Playlists to unlock the store.</source>
        <translation>Откройте учётную запись в «Управление плейлистами», чтобы разблокировать хранилище.</translation>
    </message>
    <message>
        <source>Enter it again with Edit in Manage Playlists.</source>
        <translation>Введите его снова через «Изменить» в «Управление плейлистами».</translation>
    </message>
    <message>
        <source>GNU LGPL v3</source>
        <translation>GNU LGPL версии 3</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>Лицензия BSD с 2 пунктами</translation>
    </message>
    <message>
        <source>GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later</source>
        <translation>GNU LGPL версии 2.1 или более поздней, отдельные части — под GNU GPL версии 2 или более поздней</translation>
    </message>
    <message>
        <source>curl License (MIT/X derivative)</source>
        <translation>Лицензия curl (производная от MIT/X)</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Лицензия Apache 2.0</translation>
    </message>
    <message>
        <source>GNU LGPL v3 or later, or GNU GPL v2 or later</source>
        <translation>GNU LGPL версии 3 или более поздней либо GNU GPL версии 2 или более поздней</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Лицензия MIT</translation>
    </message>
    <message>
        <source>ISC License</source>
        <translation>Лицензия ISC</translation>
    </message>
    <message>
        <source>GNU GPL v3 with the GCC Runtime Library Exception</source>
        <translation>GNU GPL версии 3 с исключением для библиотеки времени выполнения GCC</translation>
    </message>
    <message>
        <source>Passwords saved there earlier are read once it runs, and a password entered now is kept only until Tarkel Player closes.</source>
        <translation>Сохранённые там ранее пароли будут прочитаны, как только оно заработает, а введённый сейчас пароль хранится только до закрытия Tarkel Player.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the passwords of the accounts %1 are not available yet.</source>
        <translation>Системное хранилище учётных данных ещё не ответило, поэтому пароли учётных записей %1 пока недоступны.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the passwords of the accounts %1 cannot be read.</source>
        <translation>В этой системе не работает хранилище учётных данных, поэтому пароли учётных записей %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Системное хранилище учётных данных заблокировано, поэтому пароли учётных записей %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Системное хранилище учётных данных остаётся заблокированным, так как разблокировка была отменена, поэтому пароли учётных записей %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the passwords of the accounts %1.</source>
        <translation>Системное хранилище учётных данных отказало в доступе к паролям учётных записей %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords of the accounts %1.</source>
        <translation>Системное хранилище учётных данных не смогло прочитать пароли учётных записей %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no passwords for the accounts %1.</source>
        <translation>В системном хранилище учётных данных нет паролей для учётных записей %1.</translation>
    </message>
    <message>
        <source>Open one of the accounts in Manage Playlists to unlock the store.</source>
        <translation>Откройте одну из учётных записей в «Управление плейлистами», чтобы разблокировать хранилище.</translation>
    </message>
    <message>
        <source>Saved passwords are read from the credential store once it runs; a password entered now with Edit in Manage Playlists is kept only until Tarkel Player closes.</source>
        <translation>Сохранённые пароли будут прочитаны из хранилища учётных данных, как только оно заработает; пароль, введённый сейчас через «Изменить» в «Управление плейлистами», хранится только до закрытия Tarkel Player.</translation>
    </message>
    <message>
        <source>Enter them again with Edit in Manage Playlists.</source>
        <translation>Введите их снова через «Изменить» в «Управление плейлистами».</translation>
    </message>
    <message>
        <source>The saved password is read from the credential store once it runs; a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Сохранённый пароль будет прочитан из хранилища учётных данных, как только оно заработает; введённый здесь пароль хранится только до закрытия Tarkel Player.</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Переподключение…</translation>
    </message>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Ячейка {num}

Щёлкните правой кнопкой, чтобы добавить поток</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Ячейка {num}

Не удалось загрузить
Щёлкните правой кнопкой, чтобы повторить</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Ячейка {num}

Поток недоступен
Щёлкните правой кнопкой, чтобы заменить</translation>
    </message>
    <message>
        <source>Cell {num}

Waiting for the password of the account &apos;{account}&apos;</source>
        <translation>Ячейка {num}

Ожидание пароля учётной записи «{account}»</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Закрыть «картинку в картинке» (вернуться в главное окно)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Картинка в картинке</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Показать подробности…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Скрыть подробности…</translation>
    </message>
</context>
<context>
    <name>StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
</context>
<context>
    <name>channels</name>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Показаны первые {shown} из {total} совпадений. Продолжайте ввод, чтобы сузить поиск.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Категория: {name}</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>PIN-код должен состоять ровно из 4 цифр</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>PIN-коды не совпадают</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Поиск каналов…</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Поиск фильмов…</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Поиск сериалов…</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Поиск потоков…</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>ПРЯМОЙ ЭФИР</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Защищено)</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильм</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериал</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Избранные потоки</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Недавние потоки</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Смотреть позже</translation>
    </message>
</context>
<context>
    <name>channels::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Задать родительский PIN-код</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Введите новый PIN-код (4 цифры):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Подтвердите PIN-код:</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>Не удалось сохранить PIN-код.</translation>
    </message>
</context>
<context>
    <name>channels::VerifyPinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation>Требуется родительский PIN-код</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Введите 4-значный PIN-код</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Неверный PIN-код</translation>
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
        <translation>Последнее обновление телегида:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Обновление телегида…</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Нет в кэше</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Плейлист:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Телегид не обновлён</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Авторизация:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Истекает:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Создан:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Активные подключения:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Макс. подключений:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Пробный период:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>Разрешённые форматы:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Порт HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>Порт RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Время сервера:</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>Файл изменился во время копирования</translation>
    </message>
</context>
<context>
    <name>dialogs::AddPlaylistDialog</name>
    <message>
        <source>Import Playlist</source>
        <translation>Импорт плейлиста</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Название плейлиста:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Импортировать из файла</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL телегида:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Определять URL телегида автоматически</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Смещение телегида:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Сервер (с портом):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Оставьте пустым для автоопределения</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Выберите файл плейлиста</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Файлы M3U (*.m3u *.m3u8);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Необходимо указать имя пользователя, пароль и сервер.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Введите название плейлиста.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Выберите файл плейлиста.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Введите URL M3U.</translation>
    </message>
    <message>
        <source>There is no playlist file at:</source>
        <translation>Файл плейлиста не найден:</translation>
    </message>
</context>
<context>
    <name>dialogs::PlaylistManagerDialog</name>
    <message>
        <source>password needed</source>
        <translation>нужен пароль</translation>
    </message>
    <message>
        <source>The password of this account is not available. Use Edit to enter it again.</source>
        <translation>Пароль этой учётной записи недоступен. Введите его снова через «Изменить».</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Управление плейлистами</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Сохранённые плейлисты:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Перезагрузить плейлист</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Скачать этот плейлист заново, минуя кэш</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Обновить телегид</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Аккаунты Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Выберите плейлист для изменения.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Изменить плейлист</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Определять URL телегида автоматически</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Название плейлиста:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL телегида:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Смещение телегида:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Неверные данные</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Название и URL не могут быть пустыми.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Выберите плейлист для обновления.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Этот плейлист — локальный файл, скачивать нечего.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Выберите плейлист для удаления.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Удалить плейлист «%1»?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Плейлист удалён</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>Плейлист удалён и выгружен из плеера.</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Аккаунт Xtream API</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Оставьте пустым для автоопределения</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Сервер (с портом):</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Необходимо указать имя пользователя, пароль и сервер.</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Выберите аккаунт для изменения.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Аккаунт не найден.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Выберите аккаунт для обновления.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Выберите аккаунт для удаления.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Удалить аккаунт «%1»?</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Выберите аккаунт для просмотра сведений.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Сведения об аккаунте Xtream API</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Сведения Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Не удалось получить сведения:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Телегид не обновлён</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Телегид</translation>
    </message>
    <message>
        <source>A saved playlist is already named &quot;%1&quot;. It is not listed because it holds a value too long to use. Choose another name.</source>
        <translation>Сохранённый плейлист с именем «%1» уже существует. Он не показан в списке, потому что содержит слишком длинное значение. Выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>%1 Client Error: %2 for url: %3</source>
        <translation>%1 Ошибка клиента: %2 для URL: %3</translation>
    </message>
    <message>
        <source>%1 Server Error: %2 for url: %3</source>
        <translation>%1 Ошибка сервера: %2 для URL: %3</translation>
    </message>
    <message>
        <source>The proxy refused the tunnel: %1 for url: %2</source>
        <translation>Прокси отказал в туннеле: %1 для URL: %2</translation>
    </message>
    <message>
        <source>Connection to %1 timed out. (connect timeout=%2) for url: %3</source>
        <translation>Истекло время подключения к %1. (тайм-аут подключения=%2) для URL: %3</translation>
    </message>
    <message>
        <source>Read timed out. (read timeout=%1) for url: %2</source>
        <translation>Истекло время чтения. (тайм-аут чтения=%1) для URL: %2</translation>
    </message>
    <message>
        <source>Request timed out. (total timeout=%1) for url: %2</source>
        <translation>Истекло время запроса. (общий тайм-аут=%1) для URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve the proxy (%1) for url: %2</source>
        <translation>Не удалось определить адрес прокси (%1) для URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve &apos;%1&apos; (%2) for url: %3</source>
        <translation>Не удалось определить адрес «%1» (%2) для URL: %3</translation>
    </message>
    <message>
        <source>Failed to establish a new connection: %1 for url: %2</source>
        <translation>Не удалось установить новое соединение: %1 для URL: %2</translation>
    </message>
    <message>
        <source>The connection was broken: %1 for url: %2</source>
        <translation>Соединение было прервано: %1 для URL: %2</translation>
    </message>
    <message>
        <source>SSL error: %1 for url: %2</source>
        <translation>Ошибка SSL: %1 для URL: %2</translation>
    </message>
    <message>
        <source>Refused to follow an address that is not http or https (%1) for url: %2</source>
        <translation>Отказ переходить по адресу, который не является http или https (%1) для URL: %2</translation>
    </message>
    <message>
        <source>Refused a redirect to an address that is not http or https: %1 (from url: %2)</source>
        <translation>Отклонено перенаправление на адрес, который не является http или https: %1 (с URL: %2)</translation>
    </message>
    <message>
        <source>Exceeded %1 redirects. for url: %2</source>
        <translation>Превышено %1 перенаправлений. для URL: %2</translation>
    </message>
    <message>
        <source>Received a response whose content encoding could not be decoded (%1) for url: %2</source>
        <translation>Получен ответ, кодировку содержимого которого не удалось декодировать (%1) для URL: %2</translation>
    </message>
    <message>
        <source>Response body exceeds %1 bytes for url: %2</source>
        <translation>Тело ответа превышает %1 байт для URL: %2</translation>
    </message>
    <message>
        <source>Out of memory while receiving the response for url: %1</source>
        <translation>Недостаточно памяти при получении ответа для URL: %1</translation>
    </message>
    <message>
        <source>The server&apos;s response headers are too large for url: %1</source>
        <translation>Заголовки ответа сервера слишком велики для URL: %1</translation>
    </message>
    <message>
        <source>Only http and https addresses can be fetched, not &apos;%1&apos;: %2</source>
        <translation>Можно загружать только адреса http и https, а не «%1»: %2</translation>
    </message>
    <message>
        <source>Only https addresses can be fetched here, not &apos;%1&apos;: %2</source>
        <translation>Здесь можно загружать только адреса https, а не «%1»: %2</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>Запрос был отменён</translation>
    </message>
    <message>
        <source>%1 for url: %2</source>
        <translation>%1 для URL: %2</translation>
    </message>
    <message>
        <source>Empty reply from server</source>
        <translation>Пустой ответ от сервера</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Соединение сброшено другой стороной</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Не удалось определить адрес хоста</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MB</source>
        <translation>Плейлист больше %1 МБ</translation>
    </message>
    <message>
        <source>The playlist holds more than %1 channels</source>
        <translation>В плейлисте более %1 каналов</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>В плейлисте нет каналов</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Сервер не вернул плейлист</translation>
    </message>
    <message>
        <source>The TV guide is larger than %1 MB</source>
        <translation>Телегид больше %1 МБ</translation>
    </message>
    <message>
        <source>the guide holds more than %1 programmes</source>
        <translation>в телегиде более %1 передач</translation>
    </message>
    <message>
        <source>The playlist could not be kept in the cache folder %1: %2</source>
        <translation>Не удалось сохранить плейлист в папке кэша %1: %2</translation>
    </message>
    <message>
        <source>%2 (%3)</source>
        <translation>%2 (%3)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком большой</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс заняты</translation>
    </message>
    <message>
        <source>The request is too large to be sent for url: %1</source>
        <translation>Запрос слишком велик для отправки на URL: %1</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is empty</source>
        <translation>Недопустимый документ JSON: он пуст</translation>
    </message>
    <message>
        <source>Invalid JSON document: it breaks off at line %1, column %2</source>
        <translation>Недопустимый документ JSON: он обрывается в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not text: it holds binary data at line %1, column %2</source>
        <translation>Недопустимый документ JSON: это не текст: он содержит двоичные данные в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not valid JSON at line %1, column %2</source>
        <translation>Недопустимый документ JSON: это не допустимый JSON в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: a number in it is too large</source>
        <translation>Недопустимый документ JSON: число в нём слишком велико</translation>
    </message>
    <message>
        <source>Invalid JSON document: it cannot be read</source>
        <translation>Недопустимый документ JSON: его невозможно прочитать</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is nested deeper than %1 levels</source>
        <translation>Недопустимый документ JSON: вложенность глубже %1 уровней</translation>
    </message>
    <message>
        <source>the document holds more than %1 values</source>
        <translation>документ содержит более %1 значений</translation>
    </message>
    <message>
        <source>The server did not answer with a category list</source>
        <translation>Сервер не ответил списком категорий</translation>
    </message>
    <message>
        <source>The server did not answer with a stream list</source>
        <translation>Сервер не ответил списком потоков</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Сервер не вернул телегид</translation>
    </message>
    <message>
        <source>The TV guide holds no programmes</source>
        <translation>Телегид не содержит передач</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1 at line %2, column %3</source>
        <translation>Не удалось прочитать телегид: %1 в строке %2, столбце %3</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1</source>
        <translation>Не удалось прочитать телегид: %1</translation>
    </message>
    <message>
        <source>The TV guide could not be unpacked: %1</source>
        <translation>Не удалось распаковать телегид: %1</translation>
    </message>
    <message>
        <source>could not create the folder &apos;%1&apos;</source>
        <translation>не удалось создать папку «%1»</translation>
    </message>
    <message>
        <source>could not start the gzip decoder</source>
        <translation>не удалось запустить декодер gzip</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>синтаксическая ошибка</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>элемент не найден</translation>
    </message>
    <message>
        <source>not well-formed (invalid token)</source>
        <translation>неправильный формат (недопустимый токен)</translation>
    </message>
    <message>
        <source>unclosed token</source>
        <translation>незакрытый токен</translation>
    </message>
    <message>
        <source>partial character</source>
        <translation>неполный символ</translation>
    </message>
    <message>
        <source>mismatched tag</source>
        <translation>несовпадающий тег</translation>
    </message>
    <message>
        <source>duplicate attribute</source>
        <translation>повторяющийся атрибут</translation>
    </message>
    <message>
        <source>junk after document element</source>
        <translation>лишние данные после корневого элемента</translation>
    </message>
    <message>
        <source>undefined entity</source>
        <translation>неопределённая сущность</translation>
    </message>
    <message>
        <source>unclosed CDATA section</source>
        <translation>незакрытый раздел CDATA</translation>
    </message>
    <message>
        <source>unknown encoding</source>
        <translation>неизвестная кодировка</translation>
    </message>
    <message>
        <source>the compressed guide is truncated</source>
        <translation>сжатый телегид обрезан</translation>
    </message>
    <message>
        <source>the compressed guide is damaged</source>
        <translation>сжатый телегид повреждён</translation>
    </message>
    <message>
        <source>out of memory for the XML parser</source>
        <translation>недостаточно памяти для анализатора XML</translation>
    </message>
    <message>
        <source>text or markup too long (over 16 MB in one piece)</source>
        <translation>текст или разметка слишком длинные (более 16 МБ одним куском)</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Неверный запрос</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Не авторизован</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Запрещено</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Метод не разрешён</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Истекло время запроса</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Больше не существует</translation>
    </message>
    <message>
        <source>Too Many Requests</source>
        <translation>Слишком много запросов</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Внутренняя ошибка сервера</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Неверный шлюз</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Сервис недоступен</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Истекло время ожидания шлюза</translation>
    </message>
    <message>
        <source>This address does not start with http:// or https://, and only such addresses can be fetched: %1</source>
        <translation>Этот адрес не начинается с http:// или https://, а загружать можно только такие адреса: %1</translation>
    </message>
    <message>
        <source>This address does not start with https://, and only such addresses can be fetched here: %1</source>
        <translation>Этот адрес не начинается с https://, а здесь можно загружать только такие адреса: %1</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Требуется аутентификация прокси</translation>
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>Custom User-Agent</source>
        <translation>Свой User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Использовать прокси</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Выберите сохранённый прокси…</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (по умолчанию)</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Видео {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Аудио {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Субтитры {n}</translation>
    </message>
</context>
<context>
    <name>playermenus</name>
    <message>
        <source>No video tracks</source>
        <translation>Нет видеодорожек</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Нет звуковых дорожек</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Нет дорожек субтитров</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Нет активного потока</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Выберите ячейку с активным потоком.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Средний битрейт</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Формат пикселей</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Бит на пиксель</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Схема каналов</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Аудиоканалы</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Число каналов</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Все звуковые дорожки</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Дорожки</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Мбит/с</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 кГц</translation>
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
        <translation>Ошибка: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 МБ/с</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 КБ/с</translation>
    </message>
</context>
<context>
    <name>prefs::CleanupDialog</name>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Просмотр занятого места по разделам и выборочная очистка.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Вы действительно хотите очистить все перечисленные элементы?</translation>
    </message>
    <message>
        <source>This will delete your Tarkel screenshots and video recordings.</source>
        <translation>Ваши снимки экрана и видеозаписи Tarkel будут удалены.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Сохранённые плейлисты не будут удалены.</translation>
    </message>
</context>
<context>
    <name>prefs::PreferencesDialog</name>
    <message>
        <source>Playlist Order</source>
        <translation>Порядок плейлиста</translation>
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
        <translation>Естественный A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Естественный Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Действие при запуске</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Загрузить последний плейлист</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Воспроизвести последний поток</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Восстановить последний мультипросмотр</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Требуется перезапуск)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Очистка…</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Удалить неиспользуемые файлы кэша и данные</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Как часто кэшированный плейлист скачивается заново. Между обновлениями он мгновенно открывается из кэша.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>С какой скоростью плейлисты и телегиды могут скачиваться в фоне, пока вы что-то смотрите. Это не влияет на качество изображения потока и никогда не действует, когда вы сами нажимаете «Перезагрузить».</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Действует только во время воспроизведения канала, чтобы фоновая загрузка не вызывала подтормаживаний. Чем ниже, тем мягче; «Без ограничений» — быстрее всего.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent по умолчанию:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Смещение телегида по умолчанию:</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Обновление телегида:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Обновление плейлиста:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Скорость фоновой загрузки:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Сортировка категорий по умолчанию:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Сортировка каналов по умолчанию:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Включать фильтр деинтерлейсинга по умолчанию</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Если включено, деинтерлейсинг применяется автоматически при начале воспроизведения</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Показывать индикатор записи</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Показывать мигающий индикатор во время записи</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Родительский PIN-код задан</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Родительский PIN-код не задан</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Изменить PIN-код</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Задать PIN-код</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Сбросить PIN-код</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Снять защиту с выбранных</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Защищённые категории:</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Введите текущий PIN-код для сброса</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN-код сброшен</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Родительский PIN-код и защита всех категорий удалены.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Введите PIN-код, чтобы снять защиту</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-прокси</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Использовать HTTP-прокси для всех соединений</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>напр., 127.0.0.1 или </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>напр., 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Проверить соединение</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Сохранённые прокси:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Выберите сохранённый прокси…</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Сохранённые прокси</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Чтобы сохранить прокси, укажите хост.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Неверный порт.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Сохранить прокси</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Имя прокси:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Прокси с именем «%1» уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Выберите сохранённый прокси для удаления.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Удалить прокси</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Удалить сохранённый прокси «%1»?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Неверный порт</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Укажите хост</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Показывать водяной знак</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Показывать водяной знак поверх видео</translation>
    </message>
    <message>
        <source>Saved password not available yet</source>
        <translation>Сохранённый пароль пока недоступен</translation>
    </message>
</context>
<context>
    <name>sources</name>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Плейлист не найден на сервере</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Сервер отклонил эти учётные данные</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Сервер не ответил</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Не удалось связаться с сервером</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Сервер не вернул плейлист</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Не удалось обновить</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Обновлено только что</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Обновлено 1 минуту назад</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Обновлено {n} мин. назад</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Обновлено 1 час назад</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Обновлено {n} ч. назад</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Обновлено {n} дн. назад</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>В плейлисте нет каналов</translation>
    </message>
    <message>
        <source>%1 is a folder, not a playlist file</source>
        <translation>%1 — это папка, а не файл плейлиста</translation>
    </message>
    <message>
        <source>%1 is a device, not a playlist file</source>
        <translation>%1 — это устройство, а не файл плейлиста</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a playlist file</source>
        <translation>%1 — это именованный канал, а не файл плейлиста</translation>
    </message>
    <message>
        <source>%1 is a socket, not a playlist file</source>
        <translation>%1 — это сокет, а не файл плейлиста</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <source>Too many channels (over %1)</source>
        <translation>Слишком много каналов (более %1)</translation>
    </message>
    <message>
        <source>Too large (over %1 MB)</source>
        <translation>Слишком большой (более %1 МБ)</translation>
    </message>
    <message>
        <source>The cache folder cannot be written</source>
        <translation>Запись в папку кэша невозможна</translation>
    </message>
    <message>
        <source>This saved playlist has no address. Use Edit in Manage Playlists to enter one.</source>
        <translation>У этого сохранённого плейлиста нет адреса. Укажите его с помощью «Изменить» в окне «Управление плейлистами».</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Загрузка телегида…</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Общий телегид</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Обновить EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Заново скачать и обновить данные EPG для этого источника</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Название передачи…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Пред. день</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>След. день &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Выберите передачу, чтобы увидеть подробности</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Плейлист: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Нет доступных плейлистов.

Сначала добавьте плейлист или аккаунт Xtream API,
затем снова откройте телегид.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Загрузка данных EPG…</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Скачивание данных EPG…</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>Не удалось обновить EPG:</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Подождите, пока обновляется EPG…</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Нет данных EPG.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>Возможно, источник EPG недоступен.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Не удалось загрузить каналы плейлиста.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Не найдено каналов с данными EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>На этот день передач нет.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>В EPG нет каналов.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Канал: {name}</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Время: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>О передаче</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>В этом плейлисте нет каналов.</translation>
    </message>
    <message>
        <source>The TV guide could not be shown.</source>
        <translation>Не удалось показать телегид.</translation>
    </message>
</context>
<context>
    <name>xtream</name>
    <message>
        <source>The server did not answer with data.</source>
        <translation>Сервер не вернул данные.</translation>
    </message>
    <message>
        <source>The server did not answer with data: %1</source>
        <translation>Сервер не вернул данные: %1</translation>
    </message>
    <message>
        <source>The server sent the answer too slowly</source>
        <translation>Сервер передавал ответ слишком медленно</translation>
    </message>
    <message>
        <source>Xtream account is not configured</source>
        <translation>Аккаунт Xtream не настроен</translation>
    </message>
    <message>
        <source>Invalid JSON answer from %1: %2</source>
        <translation>Недопустимый ответ JSON от %1: %2</translation>
    </message>
    <message>
        <source>The answer from %1 holds more than %2 values</source>
        <translation>Ответ от %1 содержит более %2 значений</translation>
    </message>
    <message>
        <source>The server refused this account (user_info auth %1): check the user name, the password and the subscription.</source>
        <translation>Сервер отклонил этот аккаунт (user_info auth %1): проверьте имя пользователя, пароль и подписку.</translation>
    </message>
    <message>
        <source>The answer lists more than %1 categories</source>
        <translation>В ответе более %1 категорий</translation>
    </message>
    <message>
        <source>The answer lists more than %1 items</source>
        <translation>В ответе более %1 элементов</translation>
    </message>
</context>
<context>
    <name>xtream::DetailPage</name>
    <message>
        <source>Watch Later</source>
        <translation>Смотреть позже</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Открыть сериал</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
</context>
</TS>

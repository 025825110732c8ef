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
        <translation>Поиск потоков...</translation>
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
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Показаны первые {shown} из {total} совпадений. Продолжайте ввод, чтобы сузить поиск.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Категория: {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Поиск каналов...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Поиск фильмов...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Поиск сериалов...</translation>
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
        <source>{label} (default)</source>
        <translation>{label} (по умолчанию)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Открыть поток</translation>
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
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Локальный файл:</translation>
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
        <source>Select Media File</source>
        <translation>Выберите медиафайл</translation>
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
</context>
</TS>

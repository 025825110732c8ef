<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Problema de instalación</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player no puede iniciarse porque no se pudo cargar su componente de vídeo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Vuelva a instalar Tarkel Player.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuevo reproductor</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>No se pudo abrir una nueva ventana del reproductor:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Buscar emisiones...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Se muestran las primeras {shown} de {total} coincidencias. Escriba más para acotar la búsqueda.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoría: {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Buscar canales...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Buscar películas...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Buscar series...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TV EN DIRECTO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protegido)</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Emisiones favoritas</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Emisiones recientes</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Ver más tarde</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Al iniciar</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Cada 24 horas</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Solo manual</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Lista de reproducción no encontrada en el servidor</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>El servidor rechazó estas credenciales</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>El servidor no respondió</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>No se pudo conectar con el servidor</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>El servidor no devolvió una lista de reproducción</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>No se pudo actualizar</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Actualizado ahora mismo</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Actualizado hace 1 minuto</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Actualizado hace {n} minutos</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Actualizado hace 1 hora</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Actualizado hace {n} horas</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Actualizado hace {n} días</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (predeterminado)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir emisión</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL de la emisión:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Archivo local:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Seleccionar archivo multimedia</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Introduzca la URL de una emisión.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Elija un archivo local.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Archivos multimedia (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Caché: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Caché: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Reproducir / Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Imagen en imagen (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multivista (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Seleccionar pista de audio</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Seleccionar pista de subtítulos</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Información del stream</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / Activar sonido</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir carpeta de capturas</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Alternar pantalla completa (F11/F/ESC)</translation>
    </message>
</context>
</TS>

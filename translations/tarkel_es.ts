<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Seleccionar canal</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Seleccione un canal</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Escriba para filtrar canales…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Lista de reproducción actual</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Actual: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista de reproducción: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Seleccione un origen para cargar los canales…</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>No hay listas de reproducción ni cuentas configuradas.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Cargando canales…</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Lista de reproducción no encontrada.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>La lista de reproducción no tiene URL de origen.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Cargando lista de reproducción:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Cuenta no encontrada.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Credenciales de la cuenta no válidas.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Cargando categorías:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Seleccione una categoría --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Buscar en la categoría…</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Cargando canales:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d canales</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d categorías. Seleccione una para ver sus canales.</translation>
    </message>
    <message>
        <source>This category has no channels.</source>
        <translation>Esta categoría no tiene canales.</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Esta lista de reproducción no tiene canales.</translation>
    </message>
</context>
<context>
    <name>ChannelPickerLoadThread</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>The settings would be larger than %1 MiB, more than Tarkel Player reads back when it next starts.</source>
        <translation>Los ajustes superarían los %1 MiB, más de lo que Tarkel Player vuelve a leer en su próximo inicio.</translation>
    </message>
    <message>
        <source>The settings would hold more than %1 million values, more than Tarkel Player reads back when it next starts.</source>
        <translation>Los ajustes contendrían más de %1 millones de valores, más de lo que Tarkel Player vuelve a leer en su próximo inicio.</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>No se pudo crear la carpeta: %1</translation>
    </message>
    <message>
        <source>Could not create: %1</source>
        <translation>No se pudo crear: %1</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>No se pudo escribir: %1</translation>
    </message>
    <message>
        <source>Could not sync: %1</source>
        <translation>No se pudo sincronizar: %1</translation>
    </message>
    <message>
        <source>Could not keep the damaged file: %1</source>
        <translation>No se pudo apartar el archivo dañado: %1</translation>
    </message>
    <message>
        <source>Could not replace the settings file: %1</source>
        <translation>No se pudo reemplazar el archivo de configuración: %1</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>El archivo es una tubería con nombre, no un archivo normal.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>El archivo es un dispositivo, no un archivo normal.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>El archivo no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>El archivo supera los %1 MiB.</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>El archivo de configuración debe contener un objeto JSON.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>El valor de «%1» no es true ni false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a number.</source>
        <translation>El valor de «%1» no es un número.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text.</source>
        <translation>El valor de «%1» no es un texto.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a list.</source>
        <translation>El valor de «%1» no es una lista.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not an object.</source>
        <translation>El valor de «%1» no es un objeto.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not text: it holds binary data at line %1, column %2.</source>
        <translation>El archivo no es de texto: contiene datos binarios en la línea %1, columna %2.</translation>
    </message>
    <message>
        <source>The file starts with a byte-order mark, which a settings file never has.</source>
        <translation>El archivo empieza con una marca de orden de bytes (BOM), que un archivo de ajustes nunca tiene.</translation>
    </message>
    <message>
        <source>The file is nested deeper than %1 levels at line %2, column %3.</source>
        <translation>El archivo está anidado en más de %1 niveles en la línea %2, columna %3.</translation>
    </message>
    <message>
        <source>The file holds more than %1 million values.</source>
        <translation>El archivo contiene más de %1 millones de valores.</translation>
    </message>
    <message>
        <source>The file is not valid JSON at line %1, column %2.</source>
        <translation>El archivo no es JSON válido en la línea %1, columna %2.</translation>
    </message>
</context>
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
        <translation>Buscar emisiones…</translation>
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
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protegido)</translation>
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
        <source>Open Stream</source>
        <translation>Abrir emisión</translation>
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
        <translation>Información de la emisión</translation>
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
    <message>
        <source>All Channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Falta el id del elemento; se elimina la entrada.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Ordenar categorías</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copiar URL de la emisión</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>No se pudo copiar al portapapeles.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL de la emisión copiada</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Copiar título de la emisión</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Título de la emisión copiado</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Quitar estrella de la categoría</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Marcar categoría con estrella</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Quitar control parental</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Añadir control parental</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Quitar de Ver más tarde</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Introduzca el PIN actual</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Introduzca el PIN</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Establezca primero un PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>No hay ningún PIN parental establecido. ¿Desea establecer uno ahora?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Introduzca el PIN para añadir la protección</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Introduzca el PIN para quitar la protección</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Introduzca el PIN para acceder a esta categoría</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Añadido a favoritos:</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Falta el id del elemento; no se puede añadir.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Añadido a Ver más tarde.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Entrada no encontrada; no se ha quitado nada.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Aún no hay favoritos)</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(No hay elementos en Ver más tarde)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Última reproducción)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Aún no hay canales recientes)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(no hay emisiones recientes)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última reproducción</translation>
    </message>
    <message>
        <source>macOS lets Tarkel Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS solo permite a Tarkel Player abrir un archivo de una sesión anterior después de que usted lo vuelva a elegir. Arrastre el archivo a la ventana o ábralo de nuevo desde el menú Archivo.</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Importación de lista de reproducción</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Archivo no encontrado:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>No se pudo importar el archivo de lista de reproducción:</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Lista de reproducción no encontrada.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>No hay ninguna URL de guía de TV configurada para esta lista de reproducción.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Cuenta no encontrada.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>No hay ninguna URL de guía de TV configurada para esta cuenta.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>En emisión</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>La EPG solo está disponible para las emisiones en directo de Xtream API.</translation>
    </message>
    <message>
        <source>This playlist has no TV guide address. Add one in Manage Playlists: select the playlist, choose Edit and fill in TV Guide URL.</source>
        <translation>Esta lista de reproducción no tiene dirección de guía de TV. Añada una en Gestionar listas de reproducción: seleccione la lista, elija Editar y rellene la URL de la guía de TV.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>No hay entradas de la guía de TV en caché para este canal. Actualice la guía de TV desde Gestionar listas de reproducción para renovar la caché.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Guía de TV - {channel}</translation>
    </message>
    <message>
        <source>About %s</source>
        <translation>Acerca de %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Un reproductor IPTV completo para ver televisión en directo.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s es un reproductor multimedia. No proporciona, aloja ni incluye ningún canal ni contenido.</translation>
    </message>
    <message>
        <source>Made by the Tarkel Player authors, %s</source>
        <translation>Creado por los autores de Tarkel Player, %s</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Texto completo:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s está hecho con el siguiente software de código abierto. Cada componente se usa bajo su propia licencia, y los textos completos de las licencias se incluyen con la aplicación.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Otras bibliotecas del sistema incluidas en el paquete (Mesa, PulseAudio, ALSA, X11, fontconfig y otras) se usan cada una bajo su propia licencia de código abierto. Sus avisos de copyright se incluyen en el paquete.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>No se encontró el texto de la licencia.</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Ver ayuda (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Abrir el manual de este ajuste</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>No se pudo abrir el navegador. La dirección se ha copiado al portapapeles:</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Abrir otra ventana de reproductor independiente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Restaurar la última multivista</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guía de TV global</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Mostrar indicador de grabación</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Mostrar barra flotante del reproductor</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Grabar emisiones automáticamente</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo de salida</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(sin reproductor)</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Avanzar fotograma</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Retroceder fotograma</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Ver listas de reproducción</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Ver favoritos</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Mostrar Ver más tarde</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelazado</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extraestéreo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(sin dispositivos)</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Grabación de baja latencia</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Grabación con búfer</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 segundos</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 segundos</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minuto</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minuto</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minutos</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minutos</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 horizontal</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 vertical</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Cuadrícula 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 izquierda</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 arriba</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Cuadrícula 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Cuadrícula 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Cuadrícula 4x3</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multivista</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>La multivista está abierta. ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Cambiar diseño</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Salir de la multivista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Cambiar el diseño de la multivista</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Seleccionar el diseño de la multivista</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>o seleccione un diseño nuevo</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Emisión {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Cambiar emisión…</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Quitar emisión</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Establecer como activa (audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Restaurar cuadrícula</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Maximizar celda</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Sin orígenes</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>No hay listas de reproducción ni cuentas de Xtream API configuradas.
Añada primero una lista de reproducción o una cuenta de Xtream API.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Could not create the recordings folder:</source>
        <translation>No se pudo crear la carpeta de grabaciones:</translation>
    </message>
    <message>
        <source>Could not open the recording file:</source>
        <translation>No se pudo abrir el archivo de grabación:</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volumen: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Captura guardada en %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Error al capturar la pantalla</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Desentrelazado activado</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Desentrelazado desactivado</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extraestéreo activado</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extraestéreo desactivado</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio: ninguno</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Pista de audio {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Subtítulos: ninguno</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Subtítulos: %s</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>No hay pistas de subtítulos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Error del canal</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Desactivar subtítulos</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>No hay pistas de audio disponibles</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>No hay pistas de subtítulos disponibles</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Pista de vídeo {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Vídeo: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Error del filtro: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Error del filtro de audio: %s</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>No hay emisiones recientes</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>No hay ninguna emisión activa.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>No hay ninguna emisión activa en la celda seleccionada.</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Posprocesado</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Anti-ringing</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Anti-banding (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Añadir ruido</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Añadir bordes negros</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Escalado por software</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Detectar fase automáticamente</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optimización para auriculares</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalización del volumen</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>El idioma se ha cambiado a {lang}.

La aplicación debe reiniciarse para que el cambio surta efecto.

¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Historial de listas de reproducción</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Canales recientes</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorías favoritas</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Posiciones de reanudación</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Caché de logotipos de canales</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Caché de la guía de TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Caché de listas de reproducción</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Vaciar caché de iconos</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Se eliminarán todos los logotipos de canales en caché. ¿Continuar?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>La caché de iconos se ha vaciado correctamente.</translation>
    </message>
    <message>
        <source>This will permanently delete your Tarkel screenshots and video recordings.</source>
        <translation>Se eliminarán de forma permanente sus capturas de pantalla y grabaciones de vídeo de Tarkel.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>The damaged file is kept as:</source>
        <translation>El archivo dañado se conserva como:</translation>
    </message>
    <message>
        <source>The damaged files are kept as:</source>
        <translation>Los archivos dañados se conservan como:</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>Ajustes restaurados</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings were restored from the backup.</source>
        <translation>No se pudo leer el archivo de ajustes, así que los ajustes se han restaurado desde la copia de seguridad.</translation>
    </message>
    <message>
        <source>Settings Reset</source>
        <translation>Ajustes restablecidos</translation>
    </message>
    <message>
        <source>The settings file could not be read and no usable backup was found, so the player starts with default settings.</source>
        <translation>No se pudo leer el archivo de ajustes y no se encontró ninguna copia de seguridad utilizable, así que el reproductor se inicia con los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Error al guardar la configuración</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>No se pudieron guardar los ajustes en:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Es posible que los favoritos y los elementos recientes no se conserven hasta que se solucione esto.</translation>
    </message>
    <message>
        <source>Passwords Not Stored</source>
        <translation>Contraseñas no guardadas</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>¿Reanudar desde {position}? (Total {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Reanudar reproducción</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Lista de reproducción no encontrada</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>La última lista de reproducción cargada se ha eliminado. Seleccione una nueva lista de reproducción en Gestionar listas de reproducción.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>No se pudieron cargar los detalles:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Falta el id de la película.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>No se pudo cargar la información de la película:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Cargando detalles de la película…</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Género:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Estreno:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Valoración:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Añadido:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Reparto:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Detalles de la película</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Falta el id de la serie.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>No se pudo cargar la información de la serie:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Cargando detalles de la serie…</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Detalles de la serie</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Temporada {n}</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Episodio</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Episodio {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Episodio:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Fecha de emisión:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Detalles del episodio</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>El nombre, el usuario, la contraseña y el servidor son obligatorios.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Elija primero una categoría para buscar.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Cargando categorías de {kind}…</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>No se pudieron cargar las categorías:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Buscar categorías…</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>No hay elementos en esta categoría.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Cargando {name}…</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>No se pudieron cargar los elementos:</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Hay una nueva versión disponible: {v}. Está usando la {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Orden de la lista</translation>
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
        <translation>Natural A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Natural Z - A</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programa (en caché)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programas (en caché)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Añadir listas de reproducción</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Abre el gestor de listas de reproducción, donde puede añadir listas M3U (URL o archivo local) y cuentas de Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Lista de reproducción M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Introduzca una URL o busque un archivo .m3u/.m3u8 local. Póngale un nombre fácil de reconocer.</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Introduzca la URL del servidor, el usuario y la contraseña. El reproductor detecta automáticamente las categorías de TV en directo, películas y series.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Arrastrar y soltar</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Suelte archivos .m3u o URL directamente sobre la ventana para cargarlos al instante.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Reproducción rápida</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Reproduzca al instante cualquier URL o archivo multimedia local sin guardarlo en sus listas de reproducción.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Vuelva a abrir rápidamente las listas de reproducción y cuentas de Xtream API cargadas hace poco.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Haga clic en una categoría para ver sus canales/emisiones.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Escriba en el cuadro de búsqueda para filtrar. En las listas de reproducción normales, elija buscar en todo, solo en categorías o solo en canales.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Haga clic en el botón Ordenar para ordenar por orden de la lista, A-Z, Z-A u orden natural (que trata bien los números).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Haga clic en el botón Atrás o pulse Retroceso para volver a la vista anterior.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navegación en Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Vista inicial</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Muestra TV en directo, Películas y Series, además de las categorías que haya marcado con estrella.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Explore las categorías y después los canales. Los datos EPG muestran el programa actual y el siguiente cuando están disponibles.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Explore por categoría, haga clic en una película para ver sus detalles (póster, descripción, reparto) y después en Ver.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Explore por categoría, seleccione una serie para ver sus temporadas y después sus episodios.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controles de reproducción</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menú Reproducción / Atajos de teclado</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Avanzar fotograma</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (punto)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Retroceder fotograma</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (coma)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Saltar -1 / +1 minuto</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Saltar -10 / +10 minutos</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Control de velocidad</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>El submenú Velocidad del menú Reproducción ofrece 0,25x, 0,5x, 0,75x, 1x (normal), 1,25x, 1,5x y 1,75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Barra flotante</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Acerque el puntero a la parte inferior del vídeo para mostrar los controles de reproducción.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Incluye: Reproducir/Pausa, Detener, Grabar, Silenciar, control de volumen, Pantalla completa, Captura de pantalla, pista de audio, pista de subtítulos y canal anterior/siguiente.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ajustes de vídeo</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menú Vídeo</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Seleccione la pista de vídeo si hay varias disponibles.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Actívela con F, F11 o Esc. También desde el menú Vídeo.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Captura el fotograma actual (se guarda en la carpeta de capturas).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtros de vídeo</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Elimina los artefactos del entrelazado (activado de forma predeterminada para IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Mejora general de la calidad del vídeo.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Reduce los artefactos de bloques de la compresión.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Reduce los artefactos de ringing en los bordes.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Suaviza las bandas de color en los degradados.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Añade un efecto de grano de película.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Añade un margen alrededor del vídeo.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Fuerza el escalado por software.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Detección automática de fase para contenido con telecine.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menú Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Seleccione la pista de audio (atajo: # o Mayús+3 para pasar a la siguiente).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Active o desactive el silencio desde la barra o el menú contextual.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Subir/Bajar volumen</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Ajuste el volumen (atajos: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Seleccione el dispositivo de salida de audio entre los disponibles.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtros de audio</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Aumenta la separación estéreo.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Intenta quitar la voz de la música.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed para escuchar mejor con auriculares.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Nivela el volumen del audio automáticamente.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Seleccione la pista de subtítulos o desactive los subtítulos.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Pulse J para recorrer los subtítulos disponibles y Mayús+J para recorrerlos hacia atrás.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Funciones de la biblioteca</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Haga clic con el botón derecho en un canal/emisión y seleccione Añadir a favoritos.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>El menú Ver muestra todos los elementos marcados.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Marque con estrella categorías enteras en el modo Xtream API; aparecerán en la vista inicial para un acceso rápido.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>En las páginas de detalle de películas/series de Xtream API, haga clic en Ver más tarde para guardarlas.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Ver más tarde, en el menú Ver, muestra sus películas y series guardadas.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Muestra los canales reproducidos recientemente para volver a verlos rápidamente.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>El contenido VOD (películas, episodios de series) recuerda su posición.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Al volver a abrirlo, se le preguntará si desea reanudar donde lo dejó.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menú Grabación</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Si está activado, la grabación empieza automáticamente al iniciarse la reproducción.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Detiene manualmente la grabación en curso.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Abre la carpeta de grabaciones en su gestor de archivos.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Abre la carpeta de capturas de pantalla.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Modos de grabación</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Búfer mínimo, la grabación empieza de inmediato. Ideal para conexiones estables.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Caché adicional para una grabación más fluida con conexiones inestables.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opciones de visualización</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Alternar pantalla completa</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 o Esc para entrar o salir de la pantalla completa.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Información de la emisión, en el menú Ver, muestra detalles técnicos de la emisión actual.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Guía de TV, en el menú Ver, abre la EPG del canal en directo actual (si está disponible).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Modo claro/oscuro</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Cambie entre el tema claro y el oscuro.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Configure los ajustes detallados del reproductor.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opciones y configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Borra los datos en caché, como logotipos de canales, caché de EPG, historial, favoritos y más.</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Acción al iniciar</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Elija qué ocurre al iniciar el reproductor.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Carga los ajustes desde un archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Guarda todos los ajustes en un archivo como copia de seguridad o para transferirlos.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Proteger categorías</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Haga clic con el botón derecho en una categoría y seleccione Añadir control parental.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Las categorías protegidas muestran un candado y piden el PIN para verlas.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Quitar protección</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Haga clic con el botón derecho y seleccione Quitar control parental.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Referencia de atajos de teclado</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← o ↓/→ o B/N</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Cambiar de pista de audio</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Cambiar de subtítulos</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Trucos y consejos</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Acceso rápido a categorías</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Marque con estrella las categorías de Xtream API que más use para mostrarlas en la vista inicial.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Orden natural</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Use el orden Natural A - Z para ordenar bien los canales numerados.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Haga clic con el botón derecho en el vídeo para acceder rápidamente a todas las opciones de los menús.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Actualizaciones de la EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>Los datos EPG se actualizan solos periódicamente; puede actualizarlos manualmente en las preferencias.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Atajos de la aplicación</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Abrir listas de reproducción</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Alternar pantalla completa</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Volver a las categorías</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Atajos de reproducción</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Avanzar fotograma</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Retroceder fotograma</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Navegación por canales</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Atajos de desplazamiento</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Saltar -/+ 10 segundos</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Saltar -/+ 1 minuto</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Saltar -/+ 10 minutos</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Atajos de volumen</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Bajar / subir volumen</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Subir / bajar volumen</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Atajos de vídeo</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Cambiar relación de aspecto</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Mostrar estadísticas (alternar)</translation>
    </message>
    <message>
        <source>Tarkel Player Help</source>
        <translation>Ayuda de Tarkel Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Una guía completa de todas las funciones</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Para los atajos de teclado, consulte el menú Ayuda.</translation>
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
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Archivo local:</translation>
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
        <source>Reload Playlist</source>
        <translation>Recargar lista de reproducción</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Abrir el gestor de listas de reproducción</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Detener la actualización</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Cargando lista de reproducción…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>No se pudo leer el archivo de lista de reproducción:</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Actualización detenida</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>No se pudo descargar la lista de reproducción:</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configuración exportada a:</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>No se pudo exportar la configuración:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Error al importar</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>No se pudo importar la configuración:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configuración importada correctamente.</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.
Exit Multi-View to record.</source>
        <translation>La grabación no está disponible en la vista múltiple.
Salga de la vista múltiple para grabar.</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>La imagen en imagen no está disponible en la vista múltiple.</translation>
    </message>
    <message>
        <source>Multi-View is not available in Picture-in-Picture mode.</source>
        <translation>La vista múltiple no está disponible en el modo imagen en imagen.</translation>
    </message>
    <message>
        <source>Exit Picture-in-Picture to use Multi-View.</source>
        <translation>Salga de la imagen en imagen para usar la vista múltiple.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Salga de la vista múltiple para usar la imagen en imagen.</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Mostrar marca de agua</translation>
    </message>
    <message>
        <source>Cannot seek: the server does not allow seeking in this stream.</source>
        <translation>No se puede saltar: el servidor no permite saltar en esta transmisión.</translation>
    </message>
    <message>
        <source>Passwords already in the settings file stay there.</source>
        <translation>Las contraseñas que ya están en el archivo de configuración se quedan allí.</translation>
    </message>
    <message>
        <source>No credential store is running on this system (such as a keyring with the Secret Service), so Tarkel Player cannot keep passwords there.</source>
        <translation>No hay ningún almacén de credenciales en ejecución en este sistema (como un llavero con el Secret Service), por lo que Tarkel Player no puede guardar contraseñas allí.</translation>
    </message>
    <message>
        <source>Accounts whose password is missing are marked in Manage Playlists; opening one there asks the store again.</source>
        <translation>Las cuentas sin contraseña aparecen marcadas en Administrar listas; abrir una allí vuelve a consultar el almacén.</translation>
    </message>
    <message>
        <source>A password entered now is kept only until Tarkel Player closes.</source>
        <translation>Una contraseña introducida ahora solo se conserva hasta que se cierre Tarkel Player.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a filter switched on</comment>
        <translation>%1 activado</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a filter switched off</comment>
        <translation>%1 desactivado</translation>
    </message>
    <message>
        <source>This channel cannot be played right now</source>
        <translation>Este canal no se puede reproducir en este momento</translation>
    </message>
    <message>
        <source>The stream did not answer or was refused. Try again later or choose another channel.</source>
        <translation>La emisión no respondió o fue rechazada. Inténtelo más tarde o elija otro canal.</translation>
    </message>
    <message>
        <source>No file manager could open the folder:</source>
        <translation>Ningún gestor de archivos pudo abrir la carpeta:</translation>
    </message>
    <message>
        <source>Importing playlist file...</source>
        <translation>Importando el archivo de lista de reproducción…</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>El almacén de credenciales del sistema está bloqueado, por lo que Tarkel Player no puede leer las contraseñas guardadas allí.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>El almacén de credenciales del sistema denegó el acceso, por lo que Tarkel Player no puede leer las contraseñas guardadas allí.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords saved there.</source>
        <translation>El almacén de credenciales del sistema no pudo leer las contraseñas guardadas allí.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot store passwords there.</source>
        <translation>El almacén de credenciales del sistema está bloqueado, por lo que Tarkel Player no puede guardar contraseñas allí.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot store passwords there.</source>
        <translation>El almacén de credenciales del sistema denegó el acceso, por lo que Tarkel Player no puede guardar contraseñas allí.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not store passwords.</source>
        <translation>El almacén de credenciales del sistema no pudo guardar las contraseñas.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>El almacén de credenciales del sistema está bloqueado, por lo que no se puede leer la contraseña de la cuenta «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the password of the account &apos;%1&apos;.</source>
        <translation>El almacén de credenciales del sistema denegó el acceso a la contraseña de la cuenta «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the password of the account &apos;%1&apos;.</source>
        <translation>El almacén de credenciales del sistema no pudo leer la contraseña de la cuenta «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no password for the account &apos;%1&apos;.</source>
        <translation>El almacén de credenciales del sistema no guarda ninguna contraseña para la cuenta «%1».</translation>
    </message>
    <message>
        <source>Enter the password to open the account now.</source>
        <translation>Introduzca la contraseña para abrir la cuenta ahora.</translation>
    </message>
    <message>
        <source>Password Needed</source>
        <translation>Se necesita la contraseña</translation>
    </message>
    <message>
        <source>Unknown catalogue section: {kind}</source>
        <translation>Sección del catálogo desconocida: {kind}</translation>
    </message>
    <message>
        <source>The server refused the password of the account &apos;%1&apos;. Enter it again with Edit in Manage Playlists.</source>
        <translation>El servidor rechazó la contraseña de la cuenta «%1». Introdúzcala de nuevo con Editar en Gestionar listas de reproducción.</translation>
    </message>
    <message>
        <source>Passwords Not Available</source>
        <translation>Contraseñas no disponibles</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>El almacén de credenciales del sistema sigue bloqueado porque se canceló su desbloqueo, por lo que Tarkel Player no puede leer las contraseñas guardadas allí.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot store passwords there.</source>
        <translation>El almacén de credenciales del sistema sigue bloqueado porque se canceló su desbloqueo, por lo que Tarkel Player no puede guardar contraseñas allí.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the password of the account &apos;%1&apos; is not available yet.</source>
        <translation>El almacén de credenciales del sistema aún no ha respondido, por lo que la contraseña de la cuenta «%1» todavía no está disponible.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>No hay ningún almacén de credenciales en funcionamiento en este sistema, por lo que no se puede leer la contraseña de la cuenta «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>El almacén de credenciales del sistema sigue bloqueado porque se canceló su desbloqueo, por lo que no se puede leer la contraseña de la cuenta «%1».</translation>
    </message>
    <message>
        <source>While the store stays locked, a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Mientras el almacén siga bloqueado, una contraseña introducida aquí solo se conserva hasta que se cierre Tarkel Player.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer saved. Add it again in Manage Playlists to play this entry.</source>
        <translation>La cuenta «%1» ya no está guardada. Añádala de nuevo en Gestionar listas de reproducción para reproducir esta entrada.</translation>
    </message>
    <message>
        <source>Try again once it has answered.</source>
        <translation>Vuelva a intentarlo cuando haya respondido.</translation>
    </message>
    <message>
        <source>Open the account in Manage Playlists to unlock the store.</source>
        <translation>Abra la cuenta en Gestionar listas de reproducción para desbloquear el almacén.</translation>
    </message>
    <message>
        <source>Enter it again with Edit in Manage Playlists.</source>
        <translation>Introdúzcala de nuevo con Editar en Gestionar listas de reproducción.</translation>
    </message>
    <message>
        <source>GNU LGPL v3</source>
        <translation>GNU LGPL versión 3</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>Licencia BSD de 2 cláusulas</translation>
    </message>
    <message>
        <source>GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later</source>
        <translation>GNU LGPL versión 2.1 o posterior, con partes bajo GNU GPL versión 2 o posterior</translation>
    </message>
    <message>
        <source>curl License (MIT/X derivative)</source>
        <translation>Licencia curl (derivada de MIT/X)</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Licencia Apache 2.0</translation>
    </message>
    <message>
        <source>GNU LGPL v3 or later, or GNU GPL v2 or later</source>
        <translation>GNU LGPL versión 3 o posterior, o GNU GPL versión 2 o posterior</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licencia MIT</translation>
    </message>
    <message>
        <source>ISC License</source>
        <translation>Licencia ISC</translation>
    </message>
    <message>
        <source>GNU GPL v3 with the GCC Runtime Library Exception</source>
        <translation>GNU GPL versión 3 con la excepción de la biblioteca de tiempo de ejecución de GCC</translation>
    </message>
    <message>
        <source>Passwords saved there earlier are read once it runs, and a password entered now is kept only until Tarkel Player closes.</source>
        <translation>Las contraseñas guardadas allí antes se leen en cuanto esté en funcionamiento, y una contraseña introducida ahora solo se conserva hasta que se cierre Tarkel Player.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the passwords of the accounts %1 are not available yet.</source>
        <translation>El almacén de credenciales del sistema aún no ha respondido, por lo que las contraseñas de las cuentas %1 todavía no están disponibles.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the passwords of the accounts %1 cannot be read.</source>
        <translation>No hay ningún almacén de credenciales en funcionamiento en este sistema, por lo que no se pueden leer las contraseñas de las cuentas %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the passwords of the accounts %1 cannot be read.</source>
        <translation>El almacén de credenciales del sistema está bloqueado, por lo que no se pueden leer las contraseñas de las cuentas %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the passwords of the accounts %1 cannot be read.</source>
        <translation>El almacén de credenciales del sistema sigue bloqueado porque se canceló su desbloqueo, por lo que no se pueden leer las contraseñas de las cuentas %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the passwords of the accounts %1.</source>
        <translation>El almacén de credenciales del sistema denegó el acceso a las contraseñas de las cuentas %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords of the accounts %1.</source>
        <translation>El almacén de credenciales del sistema no pudo leer las contraseñas de las cuentas %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no passwords for the accounts %1.</source>
        <translation>El almacén de credenciales del sistema no guarda ninguna contraseña para las cuentas %1.</translation>
    </message>
    <message>
        <source>Open one of the accounts in Manage Playlists to unlock the store.</source>
        <translation>Abra una de las cuentas en Gestionar listas de reproducción para desbloquear el almacén.</translation>
    </message>
    <message>
        <source>Saved passwords are read from the credential store once it runs; a password entered now with Edit in Manage Playlists is kept only until Tarkel Player closes.</source>
        <translation>Las contraseñas guardadas se leen del almacén de credenciales en cuanto esté en funcionamiento; una contraseña introducida ahora con Editar en Gestionar listas de reproducción solo se conserva hasta que se cierre Tarkel Player.</translation>
    </message>
    <message>
        <source>Enter them again with Edit in Manage Playlists.</source>
        <translation>Introdúzcalas de nuevo con Editar en Gestionar listas de reproducción.</translation>
    </message>
    <message>
        <source>The saved password is read from the credential store once it runs; a password entered here is kept only until Tarkel Player closes.</source>
        <translation>La contraseña guardada se lee del almacén de credenciales en cuanto esté en funcionamiento; una contraseña introducida aquí solo se conserva hasta que se cierre Tarkel Player.</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Celda {num}

Haga clic derecho para añadir una emisión</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Celda {num}

Error al cargar
Haga clic derecho para reintentar</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Celda {num}

Emisión no disponible
Haga clic derecho para cambiarla</translation>
    </message>
    <message>
        <source>Cell {num}

Waiting for the password of the account &apos;{account}&apos;</source>
        <translation>Celda {num}

Esperando la contraseña de la cuenta «{account}»</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Cerrar imagen en imagen (volver a la ventana principal)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagen en imagen</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar los detalles…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar los detalles…</translation>
    </message>
</context>
<context>
    <name>StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Información de la emisión</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>channels</name>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Se muestran los primeros {shown} de {total} resultados. Escriba más para acotar la búsqueda.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoría: {name}</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>El PIN debe tener exactamente 4 dígitos</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Los PIN no coinciden</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Buscar canales…</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Buscar películas…</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Buscar series…</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Buscar emisiones…</translation>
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
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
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
</context>
<context>
    <name>channels::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Establecer PIN parental</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Introduzca el nuevo PIN (4 dígitos):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Confirmar PIN:</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>No se pudo guardar el PIN.</translation>
    </message>
</context>
<context>
    <name>channels::VerifyPinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation>Se requiere el PIN parental</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Introduzca el PIN de 4 dígitos</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN incorrecto</translation>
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
        <translation>Última actualización de la guía de TV:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Actualizando la guía de TV…</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Sin caché</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Lista de reproducción:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guía de TV sin actualizar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Autenticado:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Caduca:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creada:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Conexiones activas:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Conexiones máximas:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>Formatos permitidos:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Puerto HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>Puerto RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Hora del servidor:</translation>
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
        <translation>El archivo cambió mientras se copiaba</translation>
    </message>
</context>
<context>
    <name>dialogs::AddPlaylistDialog</name>
    <message>
        <source>Import Playlist</source>
        <translation>Importar lista de reproducción</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Añadir lista de reproducción</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nombre de la lista:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importar desde archivo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL de la guía de TV:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automáticamente la URL de la guía de TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Desfase de la guía de TV:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Servidor (con puerto):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Déjelo vacío para detectarlo automáticamente</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Seleccionar archivo de lista de reproducción</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Archivos M3U (*.m3u *.m3u8);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>El usuario, la contraseña y el servidor son obligatorios.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Introduzca un nombre para la lista de reproducción.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Elija un archivo de lista de reproducción.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Introduzca una URL M3U.</translation>
    </message>
    <message>
        <source>There is no playlist file at:</source>
        <translation>No hay ningún archivo de lista de reproducción en:</translation>
    </message>
</context>
<context>
    <name>dialogs::PlaylistManagerDialog</name>
    <message>
        <source>password needed</source>
        <translation>se necesita la contraseña</translation>
    </message>
    <message>
        <source>The password of this account is not available. Use Edit to enter it again.</source>
        <translation>La contraseña de esta cuenta no está disponible. Use Editar para introducirla de nuevo.</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Gestionar listas de reproducción</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Listas de reproducción guardadas:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recargar lista de reproducción</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Volver a descargar esta lista de reproducción sin usar la caché</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Actualizar guía de TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Cuentas de Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Seleccione una lista de reproducción para editarla.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista de reproducción</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automáticamente la URL de la guía de TV</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nombre de la lista:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL de la guía de TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Desfase de la guía de TV:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>El nombre y la URL no pueden estar vacíos.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Seleccione una lista de reproducción para actualizarla.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Esta lista de reproducción es un archivo local, así que no hay nada que descargar.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Seleccione una lista de reproducción para quitarla.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>¿Quitar la lista de reproducción «%1»?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Lista de reproducción quitada</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>La lista de reproducción se ha quitado y descargado del reproductor.</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Cuenta de Xtream API</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Déjelo vacío para detectarlo automáticamente</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Servidor (con puerto):</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>El usuario, la contraseña y el servidor son obligatorios.</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Seleccione una cuenta para editarla.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Cuenta no encontrada.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Seleccione una cuenta para actualizarla.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Seleccione una cuenta para quitarla.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>¿Quitar la cuenta «%1»?</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Seleccione una cuenta para ver su información.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Información de la cuenta de Xtream API</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Información de Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>No se pudo obtener la información:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guía de TV sin actualizar</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message>
        <source>A saved playlist is already named &quot;%1&quot;. It is not listed because it holds a value too long to use. Choose another name.</source>
        <translation>Ya hay una lista de reproducción guardada con el nombre «%1». No aparece en la lista porque contiene un valor demasiado largo para usarlo. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>%1 Client Error: %2 for url: %3</source>
        <translation>%1 Error del cliente: %2 para la URL: %3</translation>
    </message>
    <message>
        <source>%1 Server Error: %2 for url: %3</source>
        <translation>%1 Error del servidor: %2 para la URL: %3</translation>
    </message>
    <message>
        <source>The proxy refused the tunnel: %1 for url: %2</source>
        <translation>El proxy rechazó el túnel: %1 para la URL: %2</translation>
    </message>
    <message>
        <source>Connection to %1 timed out. (connect timeout=%2) for url: %3</source>
        <translation>Se agotó el tiempo de conexión con %1. (tiempo de conexión=%2) para la URL: %3</translation>
    </message>
    <message>
        <source>Read timed out. (read timeout=%1) for url: %2</source>
        <translation>Se agotó el tiempo de lectura. (tiempo de lectura=%1) para la URL: %2</translation>
    </message>
    <message>
        <source>Request timed out. (total timeout=%1) for url: %2</source>
        <translation>Se agotó el tiempo de la solicitud. (tiempo total=%1) para la URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve the proxy (%1) for url: %2</source>
        <translation>No se pudo resolver el proxy (%1) para la URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve &apos;%1&apos; (%2) for url: %3</source>
        <translation>No se pudo resolver «%1» (%2) para la URL: %3</translation>
    </message>
    <message>
        <source>Failed to establish a new connection: %1 for url: %2</source>
        <translation>No se pudo establecer una nueva conexión: %1 para la URL: %2</translation>
    </message>
    <message>
        <source>The connection was broken: %1 for url: %2</source>
        <translation>Se interrumpió la conexión: %1 para la URL: %2</translation>
    </message>
    <message>
        <source>SSL error: %1 for url: %2</source>
        <translation>Error SSL: %1 para la URL: %2</translation>
    </message>
    <message>
        <source>Refused to follow an address that is not http or https (%1) for url: %2</source>
        <translation>Se rechazó seguir una dirección que no es http ni https (%1) para la URL: %2</translation>
    </message>
    <message>
        <source>Refused a redirect to an address that is not http or https: %1 (from url: %2)</source>
        <translation>Se rechazó una redirección a una dirección que no es http ni https: %1 (desde la URL: %2)</translation>
    </message>
    <message>
        <source>Exceeded %1 redirects. for url: %2</source>
        <translation>Se superaron %1 redirecciones. para la URL: %2</translation>
    </message>
    <message>
        <source>Received a response whose content encoding could not be decoded (%1) for url: %2</source>
        <translation>Se recibió una respuesta cuya codificación de contenido no se pudo decodificar (%1) para la URL: %2</translation>
    </message>
    <message>
        <source>Response body exceeds %1 bytes for url: %2</source>
        <translation>El cuerpo de la respuesta supera %1 bytes para la URL: %2</translation>
    </message>
    <message>
        <source>Out of memory while receiving the response for url: %1</source>
        <translation>Memoria insuficiente al recibir la respuesta para la URL: %1</translation>
    </message>
    <message>
        <source>The server&apos;s response headers are too large for url: %1</source>
        <translation>Las cabeceras de la respuesta del servidor son demasiado grandes para la URL: %1</translation>
    </message>
    <message>
        <source>Only http and https addresses can be fetched, not &apos;%1&apos;: %2</source>
        <translation>Solo se pueden obtener direcciones http y https, no «%1»: %2</translation>
    </message>
    <message>
        <source>Only https addresses can be fetched here, not &apos;%1&apos;: %2</source>
        <translation>Aquí solo se pueden obtener direcciones https, no «%1»: %2</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>La solicitud se canceló</translation>
    </message>
    <message>
        <source>%1 for url: %2</source>
        <translation>%1 para la URL: %2</translation>
    </message>
    <message>
        <source>Empty reply from server</source>
        <translation>Respuesta vacía del servidor</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>El otro extremo restableció la conexión</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>No se pudo resolver el host</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MB</source>
        <translation>La lista de reproducción supera los %1 MB</translation>
    </message>
    <message>
        <source>The playlist holds more than %1 channels</source>
        <translation>La lista de reproducción contiene más de %1 canales</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>La lista de reproducción no contiene canales</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>El servidor no devolvió ninguna lista de reproducción</translation>
    </message>
    <message>
        <source>The TV guide is larger than %1 MB</source>
        <translation>La guía de TV supera los %1 MB</translation>
    </message>
    <message>
        <source>the guide holds more than %1 programmes</source>
        <translation>la guía de TV contiene más de %1 programas</translation>
    </message>
    <message>
        <source>The playlist could not be kept in the cache folder %1: %2</source>
        <translation>No se pudo guardar la lista de reproducción en la carpeta de caché %1: %2</translation>
    </message>
    <message>
        <source>%2 (%3)</source>
        <translation>%2 (%3)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha superado la cuota de disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>El nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>The request is too large to be sent for url: %1</source>
        <translation>La solicitud es demasiado grande para enviarla a la URL: %1</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is empty</source>
        <translation>Documento JSON no válido: está vacío</translation>
    </message>
    <message>
        <source>Invalid JSON document: it breaks off at line %1, column %2</source>
        <translation>Documento JSON no válido: se interrumpe en la línea %1, columna %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not text: it holds binary data at line %1, column %2</source>
        <translation>Documento JSON no válido: no es texto: contiene datos binarios en la línea %1, columna %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not valid JSON at line %1, column %2</source>
        <translation>Documento JSON no válido: no es JSON válido en la línea %1, columna %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: a number in it is too large</source>
        <translation>Documento JSON no válido: contiene un número demasiado grande</translation>
    </message>
    <message>
        <source>Invalid JSON document: it cannot be read</source>
        <translation>Documento JSON no válido: no se puede leer</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is nested deeper than %1 levels</source>
        <translation>Documento JSON no válido: está anidado en más de %1 niveles</translation>
    </message>
    <message>
        <source>the document holds more than %1 values</source>
        <translation>el documento contiene más de %1 valores</translation>
    </message>
    <message>
        <source>The server did not answer with a category list</source>
        <translation>El servidor no respondió con una lista de categorías</translation>
    </message>
    <message>
        <source>The server did not answer with a stream list</source>
        <translation>El servidor no respondió con una lista de streams</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>El servidor no devolvió una guía de TV</translation>
    </message>
    <message>
        <source>The TV guide holds no programmes</source>
        <translation>La guía de TV no contiene programas</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1 at line %2, column %3</source>
        <translation>No se pudo leer la guía de TV: %1 en la línea %2, columna %3</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1</source>
        <translation>No se pudo leer la guía de TV: %1</translation>
    </message>
    <message>
        <source>The TV guide could not be unpacked: %1</source>
        <translation>No se pudo descomprimir la guía de TV: %1</translation>
    </message>
    <message>
        <source>could not create the folder &apos;%1&apos;</source>
        <translation>no se pudo crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>could not start the gzip decoder</source>
        <translation>no se pudo iniciar el descompresor gzip</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>error de sintaxis</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>no se encontró ningún elemento</translation>
    </message>
    <message>
        <source>not well-formed (invalid token)</source>
        <translation>mal formado (token no válido)</translation>
    </message>
    <message>
        <source>unclosed token</source>
        <translation>token sin cerrar</translation>
    </message>
    <message>
        <source>partial character</source>
        <translation>carácter incompleto</translation>
    </message>
    <message>
        <source>mismatched tag</source>
        <translation>etiqueta no coincidente</translation>
    </message>
    <message>
        <source>duplicate attribute</source>
        <translation>atributo duplicado</translation>
    </message>
    <message>
        <source>junk after document element</source>
        <translation>contenido sobrante tras el elemento raíz</translation>
    </message>
    <message>
        <source>undefined entity</source>
        <translation>entidad no definida</translation>
    </message>
    <message>
        <source>unclosed CDATA section</source>
        <translation>sección CDATA sin cerrar</translation>
    </message>
    <message>
        <source>unknown encoding</source>
        <translation>codificación desconocida</translation>
    </message>
    <message>
        <source>the compressed guide is truncated</source>
        <translation>la guía comprimida está truncada</translation>
    </message>
    <message>
        <source>the compressed guide is damaged</source>
        <translation>la guía comprimida está dañada</translation>
    </message>
    <message>
        <source>out of memory for the XML parser</source>
        <translation>memoria insuficiente para el analizador XML</translation>
    </message>
    <message>
        <source>text or markup too long (over 16 MB in one piece)</source>
        <translation>texto o marcado demasiado largo (más de 16 MB de una pieza)</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Solicitud incorrecta</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>No autorizado</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Prohibido</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Método no permitido</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Tiempo de solicitud agotado</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Ya no existe</translation>
    </message>
    <message>
        <source>Too Many Requests</source>
        <translation>Demasiadas solicitudes</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Error interno del servidor</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Puerta de enlace incorrecta</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Servicio no disponible</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Tiempo de espera de la puerta de enlace agotado</translation>
    </message>
    <message>
        <source>This address does not start with http:// or https://, and only such addresses can be fetched: %1</source>
        <translation>Esta dirección no empieza por http:// ni https://, y solo se pueden obtener direcciones así: %1</translation>
    </message>
    <message>
        <source>This address does not start with https://, and only such addresses can be fetched here: %1</source>
        <translation>Esta dirección no empieza por https://, y aquí solo se pueden obtener direcciones así: %1</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Se requiere autenticación del proxy</translation>
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent personalizado</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Seleccionar proxy guardado…</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (predeterminado)</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Vídeo {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Audio {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Subtítulos {n}</translation>
    </message>
</context>
<context>
    <name>playermenus</name>
    <message>
        <source>No video tracks</source>
        <translation>No hay pistas de vídeo</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>No hay pistas de subtítulos</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>No hay ninguna emisión activa</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Seleccione una celda con una emisión activa.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Información de la emisión</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Tasa de bits media</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Formato de píxel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits por píxel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Canales de audio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Todas las pistas de audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbit/s</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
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
        <translation>OK - IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>Error: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
</context>
<context>
    <name>prefs::CleanupDialog</name>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Ver el espacio usado por sección y vaciar de forma selectiva.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Limpiar todo</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>¿Seguro que desea limpiar todos los elementos de la lista?</translation>
    </message>
    <message>
        <source>This will delete your Tarkel screenshots and video recordings.</source>
        <translation>Se eliminarán sus capturas de pantalla y grabaciones de vídeo de Tarkel.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>No se eliminarán sus listas de reproducción guardadas.</translation>
    </message>
</context>
<context>
    <name>prefs::PreferencesDialog</name>
    <message>
        <source>Playlist Order</source>
        <translation>Orden de las listas de reproducción</translation>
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
        <translation>Natural A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Natural Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Acción al iniciar</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Cargar la última lista de reproducción</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Reproducir la última emisión</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Restaurar la última multivista</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Requiere reinicio)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Limpieza…</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Eliminar archivos de caché y datos no utilizados</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Con qué frecuencia se vuelve a descargar una lista de reproducción en caché. Entre actualizaciones se abre al instante desde la caché.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>A qué velocidad pueden descargarse en segundo plano las listas de reproducción y las guías de TV mientras ve algo. No afecta a la calidad de imagen de la emisión y nunca se aplica cuando pulsa Recargar usted mismo.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Solo se aplica mientras se reproduce un canal, para que una descarga en segundo plano no lo entrecorte. Más bajo es más suave; Sin límite es lo más rápido.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent predeterminado:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Desfase predeterminado de la guía de TV:</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Recarga de la guía de TV:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Recarga de la lista de reproducción:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Velocidad de descarga en segundo plano:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Orden predeterminado de categorías:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Orden predeterminado de canales:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Activar el filtro de desentrelazado de forma predeterminada</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Si está activado, el desentrelazado se aplica automáticamente al iniciar la reproducción</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Mostrar indicador de grabación</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Mostrar un indicador parpadeante mientras se graba</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>El PIN parental está establecido</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>El PIN parental no está establecido</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Cambiar PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Establecer PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Borrar PIN</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Quitar la protección de la selección</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Categorías protegidas:</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Introduzca el PIN actual para borrarlo</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN borrado</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Se han eliminado el PIN parental y todas las protecciones de categorías.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Introduzca el PIN para quitar la protección</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Activar el proxy HTTP para todas las conexiones</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>p. ej., 127.0.0.1 o </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>p. ej., 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Proxies guardados:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Seleccionar proxy guardado…</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Proxies guardados</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Se necesita un host para guardar un proxy.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Puerto no válido.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Guardar proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nombre del proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Ya existe un proxy llamado «%1». ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Seleccione un proxy guardado para eliminarlo.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Eliminar proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>¿Eliminar el proxy guardado «%1»?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando…</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Puerto no válido</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Se requiere un host</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Mostrar marca de agua</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Mostrar una marca de agua sobre el vídeo</translation>
    </message>
    <message>
        <source>Saved password not available yet</source>
        <translation>Contraseña guardada aún no disponible</translation>
    </message>
</context>
<context>
    <name>sources</name>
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
        <translation>El servidor no devolvió ninguna lista de reproducción</translation>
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
        <source>The playlist holds no channels</source>
        <translation>La lista de reproducción no contiene canales</translation>
    </message>
    <message>
        <source>%1 is a folder, not a playlist file</source>
        <translation>%1 es una carpeta, no un archivo de lista de reproducción</translation>
    </message>
    <message>
        <source>%1 is a device, not a playlist file</source>
        <translation>%1 es un dispositivo, no un archivo de lista de reproducción</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a playlist file</source>
        <translation>%1 es una tubería con nombre, no un archivo de lista de reproducción</translation>
    </message>
    <message>
        <source>%1 is a socket, not a playlist file</source>
        <translation>%1 es un socket, no un archivo de lista de reproducción</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>Too many channels (over %1)</source>
        <translation>Demasiados canales (más de %1)</translation>
    </message>
    <message>
        <source>Too large (over %1 MB)</source>
        <translation>Demasiado grande (más de %1 MB)</translation>
    </message>
    <message>
        <source>The cache folder cannot be written</source>
        <translation>No se puede escribir en la carpeta de caché</translation>
    </message>
    <message>
        <source>This saved playlist has no address. Use Edit in Manage Playlists to enter one.</source>
        <translation>Esta lista de reproducción guardada no tiene dirección. Use «Editar» en «Gestionar listas de reproducción» para introducir una.</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Cargando la guía de TV…</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guía de TV global</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Actualizar EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Volver a descargar y actualizar los datos EPG de este origen</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Título del programa…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Día anterior</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Día siguiente &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Seleccione un programa para ver los detalles</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista de reproducción: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>No hay listas de reproducción disponibles.

Añada primero una lista de reproducción o una cuenta de Xtream API
y vuelva a abrir la guía de TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Cargando datos EPG…</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Descargando datos EPG…</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>No se pudo actualizar la EPG:</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Espere mientras se actualiza la EPG…</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>No hay datos EPG disponibles.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>Puede que el origen EPG no esté disponible.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>No se pudieron cargar los canales de la lista de reproducción.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>No se encontraron canales con datos EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>No hay programas para este día.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>No hay canales en la EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Canal: {name}</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Hora: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Detalles del programa</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Esta lista de reproducción no tiene canales.</translation>
    </message>
    <message>
        <source>The TV guide could not be shown.</source>
        <translation>No se pudo mostrar la guía de TV.</translation>
    </message>
</context>
<context>
    <name>xtream</name>
    <message>
        <source>The server did not answer with data.</source>
        <translation>El servidor no respondió con datos.</translation>
    </message>
    <message>
        <source>The server did not answer with data: %1</source>
        <translation>El servidor no respondió con datos: %1</translation>
    </message>
    <message>
        <source>The server sent the answer too slowly</source>
        <translation>El servidor envió la respuesta demasiado despacio</translation>
    </message>
    <message>
        <source>Xtream account is not configured</source>
        <translation>No hay ninguna cuenta Xtream configurada</translation>
    </message>
    <message>
        <source>Invalid JSON answer from %1: %2</source>
        <translation>Respuesta JSON no válida de %1: %2</translation>
    </message>
    <message>
        <source>The answer from %1 holds more than %2 values</source>
        <translation>La respuesta de %1 contiene más de %2 valores</translation>
    </message>
    <message>
        <source>The server refused this account (user_info auth %1): check the user name, the password and the subscription.</source>
        <translation>El servidor rechazó esta cuenta (user_info auth %1): compruebe el nombre de usuario, la contraseña y la suscripción.</translation>
    </message>
    <message>
        <source>The answer lists more than %1 categories</source>
        <translation>La respuesta incluye más de %1 categorías</translation>
    </message>
    <message>
        <source>The answer lists more than %1 items</source>
        <translation>La respuesta incluye más de %1 elementos</translation>
    </message>
</context>
<context>
    <name>xtream::DetailPage</name>
    <message>
        <source>Watch Later</source>
        <translation>Ver más tarde</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Ver serie</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
</context>
</TS>

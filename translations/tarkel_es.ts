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
</context>
</TS>

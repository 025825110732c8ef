<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>Problema de instalação</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>O Tarkel Player não pode iniciar porque não foi possível carregar o seu componente de vídeo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>Reinstale o Tarkel Player.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Novo leitor</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Não foi possível abrir uma nova janela do leitor:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Pesquisar emissões...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>A mostrar as primeiras {shown} de {total} correspondências. Escreva mais para restringir a pesquisa.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoria: {name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Pesquisar canais...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Pesquisar filmes...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Pesquisar séries...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TV EM DIRETO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMES</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protegido)</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Emissões favoritas</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Emissões recentes</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Ver mais tarde</translation>
    </message>
</context>
</TS>

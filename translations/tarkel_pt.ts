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
    <message>
        <source>On Startup</source>
        <translation>Ao iniciar</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>A cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>A cada 12 horas</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>A cada 24 horas</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Apenas manual</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Lista de reprodução não encontrada no servidor</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>O servidor rejeitou estas credenciais</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>O servidor não respondeu</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Não foi possível contactar o servidor</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>O servidor não devolveu uma lista de reprodução</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Não foi possível atualizar</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Atualizado agora mesmo</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Atualizado há 1 minuto</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Atualizado há {n} minutos</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Atualizado há 1 hora</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Atualizado há {n} horas</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Atualizado há {n} dias</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (predefinido)</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir emissão</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL da emissão:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Ficheiro local:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Emissão</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Selecionar ficheiro multimédia</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Introduza o URL de uma emissão.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Escolha um ficheiro local.</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Ficheiros multimédia (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Cache: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Cache: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Reproduzir / Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Imagem em imagem (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multivisualização (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Iniciar/parar gravação</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir pasta de gravações</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Selecionar faixa de áudio</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Selecionar faixa de legendas</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informações do stream</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / Ativar som</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir pasta de capturas</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Próximo canal</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Alternar tela cheia (F11/F/ESC)</translation>
    </message>
</context>
</TS>

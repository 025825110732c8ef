<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Selecionar canal</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Selecione um canal</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Pesquisar:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Escreva para filtrar canais…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar…</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Lista de reprodução atual</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Atual: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista de reprodução: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Selecione uma origem para carregar os canais…</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Não há listas de reprodução nem contas configuradas.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>A carregar canais…</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Lista de reprodução não encontrada.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>A lista de reprodução não tem URL de origem.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>A carregar lista de reprodução:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erro:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Conta não encontrada.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Credenciais da conta inválidas.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>A carregar categorias:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Selecione uma categoria --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Pesquisar na categoria…</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>A carregar canais:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sem categoria</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d canais</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d categorias. Selecione uma para ver os canais.</translation>
    </message>
    <message>
        <source>This category has no channels.</source>
        <translation>Esta categoria não tem canais.</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Esta lista de reprodução não tem canais.</translation>
    </message>
</context>
<context>
    <name>ChannelPickerLoadThread</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>The settings would be larger than %1 MiB, more than Tarkel Player reads back when it next starts.</source>
        <translation>As definições excederiam %1 MiB, mais do que o Tarkel Player volta a ler no próximo arranque.</translation>
    </message>
    <message>
        <source>The settings would hold more than %1 million values, more than Tarkel Player reads back when it next starts.</source>
        <translation>As definições conteriam mais de %1 milhões de valores, mais do que o Tarkel Player volta a ler no próximo arranque.</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Não foi possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>Could not create: %1</source>
        <translation>Não foi possível criar: %1</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Não foi possível escrever: %1</translation>
    </message>
    <message>
        <source>Could not sync: %1</source>
        <translation>Não foi possível sincronizar: %1</translation>
    </message>
    <message>
        <source>Could not keep the damaged file: %1</source>
        <translation>Não foi possível pôr de parte o ficheiro danificado: %1</translation>
    </message>
    <message>
        <source>Could not replace the settings file: %1</source>
        <translation>Não foi possível substituir o ficheiro de definições: %1</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>O ficheiro é um pipe com nome, não um ficheiro normal.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>O ficheiro é um dispositivo, não um ficheiro normal.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>O ficheiro não é um ficheiro normal.</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>O ficheiro excede %1 MiB.</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>O ficheiro de configuração tem de conter um objeto JSON.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>O valor de «%1» não é true nem false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a number.</source>
        <translation>O valor de «%1» não é um número.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text.</source>
        <translation>O valor de «%1» não é um texto.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a list.</source>
        <translation>O valor de «%1» não é uma lista.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not an object.</source>
        <translation>O valor de «%1» não é um objeto.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um ficheiro normal</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O ficheiro está vazio.</translation>
    </message>
    <message>
        <source>The file is not text: it holds binary data at line %1, column %2.</source>
        <translation>O ficheiro não é de texto: contém dados binários na linha %1, coluna %2.</translation>
    </message>
    <message>
        <source>The file starts with a byte-order mark, which a settings file never has.</source>
        <translation>O ficheiro começa com uma marca de ordem de bytes (BOM), que um ficheiro de definições nunca tem.</translation>
    </message>
    <message>
        <source>The file is nested deeper than %1 levels at line %2, column %3.</source>
        <translation>O ficheiro está aninhado a mais de %1 níveis na linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>The file holds more than %1 million values.</source>
        <translation>O ficheiro contém mais de %1 milhões de valores.</translation>
    </message>
    <message>
        <source>The file is not valid JSON at line %1, column %2.</source>
        <translation>O ficheiro não é JSON válido na linha %1, coluna %2.</translation>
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
        <translation>Pesquisar emissões…</translation>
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
        <translation>A carregar…</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protegido)</translation>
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
        <source>Open Stream</source>
        <translation>Abrir emissão</translation>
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
        <source>Cache: {n}s</source>
        <translation>Cache: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Cache: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Em direto</translation>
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
        <translation>Ecrã inteiro</translation>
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
        <translation>Informações da emissão</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / Ativar som</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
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
        <translation>Canal seguinte</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Alternar ecrã inteiro (F11/F/ESC)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Falta o id do item; a entrada será removida.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Ordenar categorias</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordenar canais</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copiar URL da emissão</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Não foi possível copiar para a área de transferência.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL da emissão copiado</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Copiar título da emissão</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Título da emissão copiado</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Remover estrela da categoria</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Marcar categoria com estrela</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Remover controlo parental</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Adicionar controlo parental</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Remover de Ver mais tarde</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guia TV</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Introduza o PIN atual</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Introduza o PIN</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Defina primeiro um PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Não está definido nenhum PIN parental. Pretende definir um agora?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Introduza o PIN para adicionar a proteção</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Introduza o PIN para remover a proteção</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Introduza o PIN para aceder a esta categoria</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Adicionado aos favoritos:</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Falta o id do item; não é possível adicionar.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Adicionado a Ver mais tarde.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Entrada não encontrada; nada foi removido.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Ainda sem favoritos)</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Nenhum item em Ver mais tarde)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Última reprodução)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Ainda sem canais recentes)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(sem emissões recentes)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última reprodução</translation>
    </message>
    <message>
        <source>macOS lets Tarkel Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>O macOS só permite que o Tarkel Player abra um ficheiro de uma sessão anterior depois de o escolher novamente. Arraste o ficheiro para a janela ou abra-o novamente a partir do menu Ficheiro.</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Importação de lista de reprodução</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Ficheiro não encontrado:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Falha ao importar o ficheiro da lista de reprodução:</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Lista de reprodução não encontrada.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Não está configurado nenhum URL do guia TV para esta lista de reprodução.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Conta não encontrada.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Não está configurado nenhum URL do guia TV para esta conta.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Em exibição</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>O EPG só está disponível para emissões em direto da Xtream API.</translation>
    </message>
    <message>
        <source>This playlist has no TV guide address. Add one in Manage Playlists: select the playlist, choose Edit and fill in TV Guide URL.</source>
        <translation>Esta lista de reprodução não tem endereço de guia de TV. Adicione um em Gerir listas de reprodução: selecione a lista, escolha Editar e preencha o URL do guia de TV.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Não há entradas do guia TV em cache para este canal. Atualize o guia TV em Gerir listas de reprodução para renovar a cache.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Guia TV - {channel}</translation>
    </message>
    <message>
        <source>About %s</source>
        <translation>Acerca de %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Um leitor IPTV completo para televisão em direto.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>O %s é um leitor multimédia. Não fornece, aloja nem inclui quaisquer canais ou conteúdos.</translation>
    </message>
    <message>
        <source>Made by the Tarkel Player authors, %s</source>
        <translation>Criado pelos autores do Tarkel Player, %s</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licenças de terceiros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Texto completo:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>O %s é construído com o seguinte software de código aberto. Cada componente é utilizado ao abrigo da sua própria licença, e os textos completos das licenças estão incluídos na aplicação.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Outras bibliotecas do sistema incluídas no pacote (Mesa, PulseAudio, ALSA, X11, fontconfig e outras) são utilizadas, cada uma, ao abrigo da sua própria licença de código aberto. Os respetivos avisos de direitos de autor estão incluídos no pacote.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Não foi possível encontrar o texto da licença.</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Ver ajuda (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Abrir o manual desta definição</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Não foi possível abrir o navegador. O endereço foi copiado para a área de transferência:</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reprodução</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Abrir outra janela de leitor independente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Restaurar a última multivisualização</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guia TV global</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Mostrar indicador de gravação</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Mostrar barra flutuante do leitor</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Gravar emissões automaticamente</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo de saída</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(sem leitor)</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Avançar fotograma</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Recuar fotograma</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Mostrar listas de reprodução</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Mostrar favoritos</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Mostrar Ver mais tarde</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelaçamento</translation>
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
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidade normal</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(sem dispositivos)</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Gravação de baixa latência</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Gravação com memória intermédia</translation>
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
        <translation>Grelha 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 à esquerda</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 em cima</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Grelha 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Grelha 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Grelha 4x3</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multivisualização</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>A multivisualização está aberta. O que pretende fazer?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Mudar esquema</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Sair da multivisualização</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Mudar o esquema da multivisualização</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Selecionar o esquema da multivisualização</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>ou selecione um novo esquema</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Emissão {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Mudar emissão…</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Remover emissão</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Definir como ativa (áudio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Restaurar grelha</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Maximizar célula</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Sem origens</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Não há listas de reprodução nem contas Xtream API configuradas.
Adicione primeiro uma lista de reprodução ou uma conta Xtream API.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Could not create the recordings folder:</source>
        <translation>Não foi possível criar a pasta de gravações:</translation>
    </message>
    <message>
        <source>Could not open the recording file:</source>
        <translation>Não foi possível abrir o ficheiro de gravação:</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>A gravação falhou</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volume: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Captura de ecrã guardada em %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>A captura de ecrã falhou</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Desentrelaçamento ativado</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Desentrelaçamento desativado</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extraestéreo ativado</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extraestéreo desativado</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Áudio: nenhum</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Faixa de áudio {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Áudio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Legendas: nenhuma</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Legendas: %s</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Sem faixas de legendas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Erro do canal</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Desativar legendas</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Nenhuma faixa de áudio disponível</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Nenhuma faixa de legendas disponível</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Faixa de vídeo {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Vídeo: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>O filtro falhou: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>O filtro de áudio falhou: %s</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Sem emissões recentes</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Nenhuma emissão ativa.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Nenhuma emissão ativa na célula selecionada.</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Pós-processamento</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Desbloqueio</translation>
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
        <translation>Adicionar ruído</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Adicionar margens pretas</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Escalamento por software</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Detetar fase automaticamente</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Otimização para auscultadores</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalização do volume</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>O idioma foi alterado para {lang}.

A aplicação tem de ser reiniciada para que a alteração tenha efeito.

Reiniciar agora?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Reinício necessário</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Histórico de listas de reprodução</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Canais recentes</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorias favoritas</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Posições de retoma</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache de logótipos de canais</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Cache do guia TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Cache de listas de reprodução</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de ecrã</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Limpar cache de ícones</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Todos os logótipos de canais em cache serão eliminados. Continuar?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>A cache de ícones foi limpa.</translation>
    </message>
    <message>
        <source>This will permanently delete your Tarkel screenshots and video recordings.</source>
        <translation>As suas capturas de ecrã e gravações de vídeo do Tarkel serão eliminadas permanentemente.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>The damaged file is kept as:</source>
        <translation>O ficheiro danificado foi guardado como:</translation>
    </message>
    <message>
        <source>The damaged files are kept as:</source>
        <translation>Os ficheiros danificados foram guardados como:</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>Definições restauradas</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings were restored from the backup.</source>
        <translation>Não foi possível ler o ficheiro de definições, pelo que as definições foram restauradas a partir da cópia de segurança.</translation>
    </message>
    <message>
        <source>Settings Reset</source>
        <translation>Definições repostas</translation>
    </message>
    <message>
        <source>The settings file could not be read and no usable backup was found, so the player starts with default settings.</source>
        <translation>Não foi possível ler o ficheiro de definições e não foi encontrada nenhuma cópia de segurança utilizável, pelo que o leitor inicia com as definições predefinidas.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Falha ao guardar a configuração</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Não foi possível guardar as definições em:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Os favoritos e os recentes podem não ser mantidos até que isto seja resolvido.</translation>
    </message>
    <message>
        <source>Passwords Not Stored</source>
        <translation>Palavras-passe não guardadas</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Retomar a partir de {position}? (Total {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Retomar reprodução</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Lista de reprodução não encontrada</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>A última lista de reprodução carregada foi removida. Selecione uma nova lista de reprodução em Gerir listas de reprodução.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Falha ao carregar os detalhes:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Falta o id do filme.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Falha ao carregar as informações do filme:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>A carregar detalhes do filme…</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filme</translation>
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
        <translation>Estreia:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Classificação:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Adicionado:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensão:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Elenco:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Realização:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Detalhes do filme</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Falta o id da série.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Falha ao carregar as informações da série:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>A carregar detalhes da série…</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Detalhes da série</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Temporada {n}</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Episódio</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Episódio {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Episódio:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Data de exibição:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Detalhes do episódio</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>O nome, o nome de utilizador, a palavra-passe e o servidor são obrigatórios.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Escolha primeiro uma categoria para pesquisar.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>A carregar categorias de {kind}…</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Falha ao carregar as categorias:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Pesquisar categorias…</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Não há itens nesta categoria.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>A carregar {name}…</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Falha ao carregar os itens:</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Está disponível uma nova versão: {v}. Está a utilizar a {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Ordem da lista</translation>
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
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programa (em cache)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programas (em cache)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Adicionar listas de reprodução</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Abre o gestor de listas de reprodução, onde pode adicionar listas M3U (URL ou ficheiro local) e contas Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Lista de reprodução M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Introduza um URL ou procure um ficheiro .m3u/.m3u8 local. Dê-lhe um nome fácil de reconhecer.</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Introduza o URL do servidor, o nome de utilizador e a palavra-passe. O leitor deteta automaticamente as categorias TV em direto, filmes e séries.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Arrastar e largar</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Largue ficheiros .m3u ou URLs diretamente na janela para os carregar de imediato.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Reprodução rápida</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Reproduza de imediato qualquer URL ou ficheiro multimédia local sem o guardar nas suas listas de reprodução.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Reabra rapidamente as listas de reprodução e contas Xtream API carregadas recentemente.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Clique numa categoria para ver os respetivos canais/emissões.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Escreva na caixa de pesquisa para filtrar. Nas listas de reprodução normais, escolha pesquisar em tudo, só nas categorias ou só nos canais.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenação</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Clique no botão Ordenar para ordenar pela ordem da lista, A-Z, Z-A ou ordem natural (que trata corretamente os números).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Clique no botão Voltar ou prima Retrocesso para voltar à vista anterior.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navegação Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Vista inicial</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Mostra TV em direto, Filmes e Séries, bem como as categorias que marcou com estrela.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV em direto</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Percorra as categorias e depois os canais. Os dados EPG mostram o programa atual e o seguinte, quando disponíveis.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Percorra por categoria, clique num filme para ver os detalhes (cartaz, descrição, elenco) e depois em Ver.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Percorra por categoria, selecione uma série para ver as temporadas e depois os episódios.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controlos de reprodução</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu Reprodução / Atalhos de teclado</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Avançar fotograma</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (ponto)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Recuar fotograma</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (vírgula)</translation>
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
        <translation>Controlo de velocidade</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>O submenu Velocidade do menu Reprodução oferece 0,25x, 0,5x, 0,75x, 1x (normal), 1,25x, 1,5x e 1,75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Barra flutuante</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Aproxime o ponteiro da parte inferior do vídeo para mostrar os controlos de reprodução.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Inclui: Reproduzir/Pausar, Parar, Gravar, Silenciar, controlo de volume, Ecrã inteiro, Captura de ecrã, faixa de áudio, faixa de legendas e canal anterior/seguinte.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Definições de vídeo</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu Vídeo</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Selecione a faixa de vídeo se houver várias disponíveis.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Alterne com F, F11 ou ESC. Também no menu Vídeo.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Captura o fotograma atual (guardado na pasta de capturas de ecrã).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtros de vídeo</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Remove os artefactos do entrelaçamento (ativado por predefinição para IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Melhoria geral da qualidade de vídeo.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Reduz os artefactos de blocos da compressão.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Reduz os artefactos de ringing junto às arestas.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Suaviza as faixas de cor nos gradientes.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Adiciona um efeito de grão de película.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Adiciona margens à volta do vídeo.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Força o escalamento por software.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Deteção automática da fase para conteúdos com telecine.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Definições de áudio</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu Áudio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Selecione a faixa de áudio (atalho: # ou Shift+3 para alternar).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Ative ou desative o som pela barra ou pelo menu de contexto.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Aumentar/Diminuir volume</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Ajuste o volume (atalhos: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Selecione o dispositivo de saída de áudio entre os disponíveis.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtros de áudio</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Reforça a separação estéreo.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Tenta remover a voz da música.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed para ouvir melhor com auscultadores.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Nivela automaticamente o volume do áudio.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Selecione a faixa de legendas ou desative as legendas.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Prima J para percorrer as legendas disponíveis e Shift+J para as percorrer no sentido inverso.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Funções da biblioteca</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Clique com o botão direito num canal/emissão e selecione Adicionar aos favoritos.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>O menu Ver mostra todos os itens marcados.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Marque com estrela categorias inteiras no modo Xtream API; aparecem na vista inicial para acesso rápido.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Nas páginas de detalhes de filmes/séries da Xtream API, clique em Ver mais tarde para os guardar para depois.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Ver mais tarde, no menu Ver, mostra os filmes e séries guardados.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Lista os canais reproduzidos recentemente para os voltar a ver rapidamente.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>Os conteúdos VOD (filmes, episódios de séries) lembram-se da sua posição.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Ao reabrir, ser-lhe-á perguntado se pretende retomar onde parou.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Gravação</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Quando ativado, a gravação começa automaticamente ao iniciar a reprodução.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Para manualmente a gravação em curso.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Abre a pasta de gravações no gestor de ficheiros.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Abre a pasta de capturas de ecrã.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Modos de gravação</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Memória intermédia mínima, a gravação começa de imediato. Ideal para ligações estáveis.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Cache adicional para uma gravação mais fluida em ligações instáveis.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opções de visualização</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Alternar ecrã inteiro</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 ou ESC para entrar ou sair do ecrã inteiro.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Informações da emissão, no menu Ver, mostra os detalhes técnicos da emissão atual.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Guia TV, no menu Ver, abre o EPG do canal em direto atual (quando disponível).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Modo claro/escuro</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Alterne entre o tema claro e o escuro.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Configure as definições detalhadas do leitor.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opções e configuração</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Limpa os dados em cache, incluindo logótipos de canais, cache do EPG, histórico, favoritos e mais.</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Ação ao iniciar</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Escolha o que acontece quando o leitor inicia.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuração</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Carrega as definições a partir de um ficheiro de cópia de segurança.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuração</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Guarda todas as definições num ficheiro, como cópia de segurança ou para as transferir.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Controlo parental</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Proteger categorias</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Clique com o botão direito numa categoria e selecione Adicionar controlo parental.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>As categorias protegidas mostram um cadeado e pedem o PIN para serem vistas.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Remover proteção</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Clique com o botão direito e selecione Remover controlo parental.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Referência de atalhos de teclado</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← ou ↓/→ ou B/N</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Alternar faixas de áudio</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Alternar legendas</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Dicas e truques</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Acesso rápido a categorias</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Marque com estrela as categorias Xtream API que usa mais para as mostrar na vista inicial.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Ordenação natural</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Utilize a ordenação Natural A - Z para ordenar corretamente canais numerados.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu de contexto</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Clique com o botão direito no vídeo para aceder rapidamente a todas as opções dos menus.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Atualizações do EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>Os dados EPG atualizam-se automaticamente de forma periódica; a atualização manual está disponível nas preferências.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Atalhos da aplicação</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Abrir listas de reprodução</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Alternar ecrã inteiro</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Sair do ecrã inteiro</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Voltar às categorias</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Atalhos de reprodução</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Avançar fotograma</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Recuar fotograma</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Navegação entre canais</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canal seguinte</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Atalhos para saltar</translation>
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
        <translation>Atalhos de volume</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Diminuir / aumentar volume</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Roda do rato</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Aumentar / diminuir volume</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Atalhos de vídeo</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Alternar proporção</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Mostrar estatísticas (alternar)</translation>
    </message>
    <message>
        <source>Tarkel Player Help</source>
        <translation>Ajuda do Tarkel Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Um guia completo de todas as funções</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Para os atalhos de teclado, consulte o menu Ajuda.</translation>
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
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Ficheiro local:</translation>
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
        <source>Reload Playlist</source>
        <translation>Recarregar lista de reprodução</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Abrir o gestor de listas de reprodução</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>A atualizar…</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Parar atualização</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>A carregar lista de reprodução…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Não foi possível ler o ficheiro da lista de reprodução:</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Atualização parada</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Não foi possível transferir a lista de reprodução:</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Ficheiros JSON (*.json);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configuração exportada para:</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Não foi possível exportar a configuração:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Não foi possível importar a configuração:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configuração importada com sucesso.</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagem na imagem</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.
Exit Multi-View to record.</source>
        <translation>A gravação não está disponível no modo de vista múltipla.
Saia da vista múltipla para gravar.</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>A imagem na imagem não está disponível no modo de vista múltipla.</translation>
    </message>
    <message>
        <source>Multi-View is not available in Picture-in-Picture mode.</source>
        <translation>A vista múltipla não está disponível no modo imagem na imagem.</translation>
    </message>
    <message>
        <source>Exit Picture-in-Picture to use Multi-View.</source>
        <translation>Saia da imagem na imagem para usar a vista múltipla.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Saia da vista múltipla para usar a imagem na imagem.</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Mostrar marca de água</translation>
    </message>
    <message>
        <source>Cannot seek: the server does not allow seeking in this stream.</source>
        <translation>Não é possível saltar: o servidor não permite saltar nesta transmissão.</translation>
    </message>
    <message>
        <source>Passwords already in the settings file stay there.</source>
        <translation>As senhas que já estão no arquivo de configurações permanecem lá.</translation>
    </message>
    <message>
        <source>No credential store is running on this system (such as a keyring with the Secret Service), so Tarkel Player cannot keep passwords there.</source>
        <translation>Nenhum armazenamento de credenciais está em execução neste sistema (como um chaveiro com o Secret Service), por isso o Tarkel Player não pode guardar senhas lá.</translation>
    </message>
    <message>
        <source>Accounts whose password is missing are marked in Manage Playlists; opening one there asks the store again.</source>
        <translation>As contas sem senha estão marcadas em Gerenciar playlists; abrir uma delas ali consulta o armazenamento novamente.</translation>
    </message>
    <message>
        <source>A password entered now is kept only until Tarkel Player closes.</source>
        <translation>Uma senha inserida agora só é mantida até o Tarkel Player ser fechado.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a filter switched on</comment>
        <translation>%1 ativado</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a filter switched off</comment>
        <translation>%1 desativado</translation>
    </message>
    <message>
        <source>This channel cannot be played right now</source>
        <translation>Não é possível reproduzir este canal neste momento</translation>
    </message>
    <message>
        <source>The stream did not answer or was refused. Try again later or choose another channel.</source>
        <translation>A emissão não respondeu ou foi recusada. Tente mais tarde ou escolha outro canal.</translation>
    </message>
    <message>
        <source>No file manager could open the folder:</source>
        <translation>Nenhum gestor de ficheiros conseguiu abrir a pasta:</translation>
    </message>
    <message>
        <source>Importing playlist file...</source>
        <translation>A importar o ficheiro da lista de reprodução…</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>O armazenamento de credenciais do sistema está bloqueado, por isso o Tarkel Player não consegue ler as senhas guardadas lá.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>O armazenamento de credenciais do sistema recusou o acesso, por isso o Tarkel Player não consegue ler as senhas guardadas lá.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords saved there.</source>
        <translation>O armazenamento de credenciais do sistema não conseguiu ler as senhas guardadas lá.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so Tarkel Player cannot store passwords there.</source>
        <translation>O armazenamento de credenciais do sistema está bloqueado, por isso o Tarkel Player não consegue guardar senhas lá.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access, so Tarkel Player cannot store passwords there.</source>
        <translation>O armazenamento de credenciais do sistema recusou o acesso, por isso o Tarkel Player não consegue guardar senhas lá.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not store passwords.</source>
        <translation>O armazenamento de credenciais do sistema não conseguiu guardar as senhas.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>O armazenamento de credenciais do sistema está bloqueado, por isso a senha da conta «%1» não pode ser lida.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the password of the account &apos;%1&apos;.</source>
        <translation>O armazenamento de credenciais do sistema recusou o acesso à senha da conta «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the password of the account &apos;%1&apos;.</source>
        <translation>O armazenamento de credenciais do sistema não conseguiu ler a senha da conta «%1».</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no password for the account &apos;%1&apos;.</source>
        <translation>O armazenamento de credenciais do sistema não tem nenhuma senha para a conta «%1».</translation>
    </message>
    <message>
        <source>Enter the password to open the account now.</source>
        <translation>Digite a senha para abrir a conta agora.</translation>
    </message>
    <message>
        <source>Password Needed</source>
        <translation>Senha necessária</translation>
    </message>
    <message>
        <source>Unknown catalogue section: {kind}</source>
        <translation>Secção do catálogo desconhecida: {kind}</translation>
    </message>
    <message>
        <source>The server refused the password of the account &apos;%1&apos;. Enter it again with Edit in Manage Playlists.</source>
        <translation>O servidor recusou a senha da conta «%1». Introduza-a novamente com Editar em Gerir listas de reprodução.</translation>
    </message>
    <message>
        <source>Passwords Not Available</source>
        <translation>Senhas não disponíveis</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot read the passwords saved there.</source>
        <translation>O armazenamento de credenciais do sistema continua bloqueado porque o desbloqueio foi cancelado, por isso o Tarkel Player não consegue ler as senhas guardadas lá.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so Tarkel Player cannot store passwords there.</source>
        <translation>O armazenamento de credenciais do sistema continua bloqueado porque o desbloqueio foi cancelado, por isso o Tarkel Player não consegue guardar senhas lá.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the password of the account &apos;%1&apos; is not available yet.</source>
        <translation>O armazenamento de credenciais do sistema ainda não respondeu, por isso a senha da conta «%1» ainda não está disponível.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>Não há nenhum armazenamento de credenciais em execução neste sistema, por isso a senha da conta «%1» não pode ser lida.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the password of the account &apos;%1&apos; cannot be read.</source>
        <translation>O armazenamento de credenciais do sistema continua bloqueado porque o desbloqueio foi cancelado, por isso a senha da conta «%1» não pode ser lida.</translation>
    </message>
    <message>
        <source>While the store stays locked, a password entered here is kept only until Tarkel Player closes.</source>
        <translation>Enquanto o armazenamento continuar bloqueado, uma senha introduzida aqui só é mantida até o Tarkel Player ser fechado.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer saved. Add it again in Manage Playlists to play this entry.</source>
        <translation>A conta «%1» já não está guardada. Adicione-a novamente em Gerir listas de reprodução para reproduzir esta entrada.</translation>
    </message>
    <message>
        <source>Try again once it has answered.</source>
        <translation>Tente novamente quando ele tiver respondido.</translation>
    </message>
    <message>
        <source>Open the account in Manage Playlists to unlock the store.</source>
        <translation>Abra a conta em Gerir listas de reprodução para desbloquear o armazenamento.</translation>
    </message>
    <message>
        <source>Enter it again with Edit in Manage Playlists.</source>
        <translation>Introduza-a novamente com Editar em Gerir listas de reprodução.</translation>
    </message>
    <message>
        <source>GNU LGPL v3</source>
        <translation>GNU LGPL versão 3</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>Licença BSD de 2 cláusulas</translation>
    </message>
    <message>
        <source>GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later</source>
        <translation>GNU LGPL versão 2.1 ou posterior, com partes sob GNU GPL versão 2 ou posterior</translation>
    </message>
    <message>
        <source>curl License (MIT/X derivative)</source>
        <translation>Licença curl (derivada da MIT/X)</translation>
    </message>
    <message>
        <source>Apache License 2.0</source>
        <translation>Licença Apache 2.0</translation>
    </message>
    <message>
        <source>GNU LGPL v3 or later, or GNU GPL v2 or later</source>
        <translation>GNU LGPL versão 3 ou posterior, ou GNU GPL versão 2 ou posterior</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licença MIT</translation>
    </message>
    <message>
        <source>ISC License</source>
        <translation>Licença ISC</translation>
    </message>
    <message>
        <source>GNU GPL v3 with the GCC Runtime Library Exception</source>
        <translation>GNU GPL versão 3 com a exceção da biblioteca de tempo de execução do GCC</translation>
    </message>
    <message>
        <source>Passwords saved there earlier are read once it runs, and a password entered now is kept only until Tarkel Player closes.</source>
        <translation>As senhas guardadas lá anteriormente são lidas assim que estiver em execução, e uma senha inserida agora só é mantida até o Tarkel Player ser fechado.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store has not answered yet, so the passwords of the accounts %1 are not available yet.</source>
        <translation>O armazenamento de credenciais do sistema ainda não respondeu, por isso as senhas das contas %1 ainda não estão disponíveis.</translation>
    </message>
    <message>
        <source>No credential store is running on this system, so the passwords of the accounts %1 cannot be read.</source>
        <translation>Não há nenhum armazenamento de credenciais em execução neste sistema, por isso as senhas das contas %1 não podem ser lidas.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store is locked, so the passwords of the accounts %1 cannot be read.</source>
        <translation>O armazenamento de credenciais do sistema está bloqueado, por isso as senhas das contas %1 não podem ser lidas.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store stays locked because its unlock was cancelled, so the passwords of the accounts %1 cannot be read.</source>
        <translation>O armazenamento de credenciais do sistema continua bloqueado porque o desbloqueio foi cancelado, por isso as senhas das contas %1 não podem ser lidas.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store refused access to the passwords of the accounts %1.</source>
        <translation>O armazenamento de credenciais do sistema recusou o acesso às senhas das contas %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not read the passwords of the accounts %1.</source>
        <translation>O armazenamento de credenciais do sistema não conseguiu ler as senhas das contas %1.</translation>
    </message>
    <message>
        <source>The system&apos;s credential store holds no passwords for the accounts %1.</source>
        <translation>O armazenamento de credenciais do sistema não tem nenhuma senha para as contas %1.</translation>
    </message>
    <message>
        <source>Open one of the accounts in Manage Playlists to unlock the store.</source>
        <translation>Abra uma das contas em Gerir listas de reprodução para desbloquear o armazenamento.</translation>
    </message>
    <message>
        <source>Saved passwords are read from the credential store once it runs; a password entered now with Edit in Manage Playlists is kept only until Tarkel Player closes.</source>
        <translation>As senhas guardadas são lidas do armazenamento de credenciais assim que estiver em execução; uma senha inserida agora com Editar em Gerir listas de reprodução só é mantida até o Tarkel Player ser fechado.</translation>
    </message>
    <message>
        <source>Enter them again with Edit in Manage Playlists.</source>
        <translation>Introduza-as novamente com Editar em Gerir listas de reprodução.</translation>
    </message>
    <message>
        <source>The saved password is read from the credential store once it runs; a password entered here is kept only until Tarkel Player closes.</source>
        <translation>A senha guardada é lida do armazenamento de credenciais assim que estiver em execução; uma senha inserida aqui só é mantida até o Tarkel Player ser fechado.</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Loading...</source>
        <translation>A carregar…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>A restabelecer ligação…</translation>
    </message>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Célula {num}

Clique com o botão direito para adicionar uma emissão</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Célula {num}

Falha ao carregar
Clique com o botão direito para tentar novamente</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Célula {num}

Emissão indisponível
Clique com o botão direito para mudar</translation>
    </message>
    <message>
        <source>Cell {num}

Waiting for the password of the account &apos;{account}&apos;</source>
        <translation>Célula {num}

À espera da senha da conta «{account}»</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Fechar imagem na imagem (voltar à janela principal)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagem na imagem</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar detalhes…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar detalhes…</translation>
    </message>
</context>
<context>
    <name>StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Informações da emissão</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
</context>
<context>
    <name>channels</name>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>A mostrar os primeiros {shown} de {total} resultados. Escreva mais para restringir a pesquisa.</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoria: {name}</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>O PIN tem de ter exatamente 4 dígitos</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Os PIN não coincidem</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Pesquisar canais…</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Pesquisar filmes…</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Pesquisar séries…</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Pesquisar emissões…</translation>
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
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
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
<context>
    <name>channels::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Definir PIN parental</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Introduza o novo PIN (4 dígitos):</translation>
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
        <translation>Não foi possível guardar o PIN.</translation>
    </message>
</context>
<context>
    <name>channels::VerifyPinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation>PIN parental necessário</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Introduza o PIN de 4 dígitos</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN incorreto</translation>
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
        <translation>Última atualização do guia TV:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erro:</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>A atualizar o guia TV…</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Sem cache</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Lista de reprodução:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guia TV não atualizado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensagem:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Autenticado:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Expira:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Criada:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Ligações ativas:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Ligações máximas:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Teste:</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Porta HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>Porta RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Hora do servidor:</translation>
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
        <translation>O ficheiro foi alterado enquanto era copiado</translation>
    </message>
</context>
<context>
    <name>dialogs::AddPlaylistDialog</name>
    <message>
        <source>Import Playlist</source>
        <translation>Importar lista de reprodução</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Adicionar lista de reprodução</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nome da lista:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importar de ficheiro</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Ficheiro:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL do guia TV:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detetar automaticamente o URL do guia TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Desvio do guia TV:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Servidor (com porta):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Deixe vazio para detetar automaticamente</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Selecionar ficheiro de lista de reprodução</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Ficheiros M3U (*.m3u *.m3u8);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>O nome de utilizador, a palavra-passe e o servidor são obrigatórios.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Introduza um nome para a lista de reprodução.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Escolha um ficheiro de lista de reprodução.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Introduza um URL M3U.</translation>
    </message>
    <message>
        <source>There is no playlist file at:</source>
        <translation>Não existe nenhum ficheiro de lista de reprodução em:</translation>
    </message>
</context>
<context>
    <name>dialogs::PlaylistManagerDialog</name>
    <message>
        <source>password needed</source>
        <translation>senha necessária</translation>
    </message>
    <message>
        <source>The password of this account is not available. Use Edit to enter it again.</source>
        <translation>A senha desta conta não está disponível. Use Editar para introduzi-la novamente.</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Gerir listas de reprodução</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Listas de reprodução guardadas:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recarregar lista de reprodução</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Transferir novamente esta lista de reprodução, ignorando a cache</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Atualizar guia TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reprodução</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Contas Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Selecione uma lista de reprodução para editar.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista de reprodução</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detetar automaticamente o URL do guia TV</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nome da lista:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL do guia TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Desvio do guia TV:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Dados inválidos</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>O nome e o URL não podem estar vazios.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Selecione uma lista de reprodução para atualizar.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Esta lista de reprodução é um ficheiro local, pelo que não há nada para transferir.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Selecione uma lista de reprodução para remover.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmar remoção</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Remover a lista de reprodução «%1»?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Lista de reprodução removida</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>A lista de reprodução foi removida e descarregada do leitor.</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Conta Xtream API</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Deixe vazio para detetar automaticamente</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar palavra-passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar palavra-passe</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Servidor (com porta):</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>O nome de utilizador, a palavra-passe e o servidor são obrigatórios.</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Selecione uma conta para editar.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Conta não encontrada.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Selecione uma conta para atualizar.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Selecione uma conta para remover.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Remover a conta «%1»?</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Selecione uma conta para ver as informações.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Informações da conta Xtream API</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Informações Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Falha ao obter as informações:</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guia TV não atualizado</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guia TV</translation>
    </message>
    <message>
        <source>A saved playlist is already named &quot;%1&quot;. It is not listed because it holds a value too long to use. Choose another name.</source>
        <translation>Já existe uma lista de reprodução guardada com o nome «%1». Não é mostrada porque contém um valor demasiado longo para ser usado. Escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>%1 Client Error: %2 for url: %3</source>
        <translation>%1 Erro do cliente: %2 para o URL: %3</translation>
    </message>
    <message>
        <source>%1 Server Error: %2 for url: %3</source>
        <translation>%1 Erro do servidor: %2 para o URL: %3</translation>
    </message>
    <message>
        <source>The proxy refused the tunnel: %1 for url: %2</source>
        <translation>O proxy recusou o túnel: %1 para o URL: %2</translation>
    </message>
    <message>
        <source>Connection to %1 timed out. (connect timeout=%2) for url: %3</source>
        <translation>A ligação a %1 excedeu o tempo limite. (tempo de ligação=%2) para o URL: %3</translation>
    </message>
    <message>
        <source>Read timed out. (read timeout=%1) for url: %2</source>
        <translation>A leitura excedeu o tempo limite. (tempo de leitura=%1) para o URL: %2</translation>
    </message>
    <message>
        <source>Request timed out. (total timeout=%1) for url: %2</source>
        <translation>O pedido excedeu o tempo limite. (tempo total=%1) para o URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve the proxy (%1) for url: %2</source>
        <translation>Não foi possível resolver o proxy (%1) para o URL: %2</translation>
    </message>
    <message>
        <source>Failed to resolve &apos;%1&apos; (%2) for url: %3</source>
        <translation>Não foi possível resolver «%1» (%2) para o URL: %3</translation>
    </message>
    <message>
        <source>Failed to establish a new connection: %1 for url: %2</source>
        <translation>Não foi possível estabelecer uma nova ligação: %1 para o URL: %2</translation>
    </message>
    <message>
        <source>The connection was broken: %1 for url: %2</source>
        <translation>A ligação foi interrompida: %1 para o URL: %2</translation>
    </message>
    <message>
        <source>SSL error: %1 for url: %2</source>
        <translation>Erro SSL: %1 para o URL: %2</translation>
    </message>
    <message>
        <source>Refused to follow an address that is not http or https (%1) for url: %2</source>
        <translation>Recusado seguir um endereço que não é http nem https (%1) para o URL: %2</translation>
    </message>
    <message>
        <source>Refused a redirect to an address that is not http or https: %1 (from url: %2)</source>
        <translation>Recusado um redirecionamento para um endereço que não é http nem https: %1 (a partir do URL: %2)</translation>
    </message>
    <message>
        <source>Exceeded %1 redirects. for url: %2</source>
        <translation>Excedidos %1 redirecionamentos. para o URL: %2</translation>
    </message>
    <message>
        <source>Received a response whose content encoding could not be decoded (%1) for url: %2</source>
        <translation>Recebida uma resposta cuja codificação de conteúdo não pôde ser descodificada (%1) para o URL: %2</translation>
    </message>
    <message>
        <source>Response body exceeds %1 bytes for url: %2</source>
        <translation>O corpo da resposta excede %1 bytes para o URL: %2</translation>
    </message>
    <message>
        <source>Out of memory while receiving the response for url: %1</source>
        <translation>Memória insuficiente ao receber a resposta para o URL: %1</translation>
    </message>
    <message>
        <source>The server&apos;s response headers are too large for url: %1</source>
        <translation>Os cabeçalhos da resposta do servidor são demasiado grandes para o URL: %1</translation>
    </message>
    <message>
        <source>Only http and https addresses can be fetched, not &apos;%1&apos;: %2</source>
        <translation>Só podem ser obtidos endereços http e https, não «%1»: %2</translation>
    </message>
    <message>
        <source>Only https addresses can be fetched here, not &apos;%1&apos;: %2</source>
        <translation>Aqui só podem ser obtidos endereços https, não «%1»: %2</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>O pedido foi cancelado</translation>
    </message>
    <message>
        <source>%1 for url: %2</source>
        <translation>%1 para o URL: %2</translation>
    </message>
    <message>
        <source>Empty reply from server</source>
        <translation>Resposta vazia do servidor</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Ligação reposta pelo outro extremo</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Ligação recusada</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Não foi possível resolver o anfitrião</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MB</source>
        <translation>A lista de reprodução excede %1 MB</translation>
    </message>
    <message>
        <source>The playlist holds more than %1 channels</source>
        <translation>A lista de reprodução contém mais de %1 canais</translation>
    </message>
    <message>
        <source>The playlist holds no channels</source>
        <translation>A lista de reprodução não contém canais</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>O servidor não devolveu uma lista de reprodução</translation>
    </message>
    <message>
        <source>The TV guide is larger than %1 MB</source>
        <translation>O guia TV excede %1 MB</translation>
    </message>
    <message>
        <source>the guide holds more than %1 programmes</source>
        <translation>o guia TV contém mais de %1 programas</translation>
    </message>
    <message>
        <source>The playlist could not be kept in the cache folder %1: %2</source>
        <translation>Não foi possível guardar a lista de reprodução na pasta de cache %1: %2</translation>
    </message>
    <message>
        <source>%2 (%3)</source>
        <translation>%2 (%3)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Ficheiro ou diretório inexistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disco excedida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de ficheiros só de leitura</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é um diretório</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O ficheiro já existe</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Ficheiro demasiado grande</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de ficheiro demasiado longo</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados ficheiros abertos</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo ou recurso ocupado</translation>
    </message>
    <message>
        <source>The request is too large to be sent for url: %1</source>
        <translation>O pedido é demasiado grande para ser enviado para o URL: %1</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is empty</source>
        <translation>Documento JSON inválido: está vazio</translation>
    </message>
    <message>
        <source>Invalid JSON document: it breaks off at line %1, column %2</source>
        <translation>Documento JSON inválido: interrompe-se na linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not text: it holds binary data at line %1, column %2</source>
        <translation>Documento JSON inválido: não é texto: contém dados binários na linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is not valid JSON at line %1, column %2</source>
        <translation>Documento JSON inválido: não é JSON válido na linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Invalid JSON document: a number in it is too large</source>
        <translation>Documento JSON inválido: contém um número demasiado grande</translation>
    </message>
    <message>
        <source>Invalid JSON document: it cannot be read</source>
        <translation>Documento JSON inválido: não pode ser lido</translation>
    </message>
    <message>
        <source>Invalid JSON document: it is nested deeper than %1 levels</source>
        <translation>Documento JSON inválido: está aninhado em mais de %1 níveis</translation>
    </message>
    <message>
        <source>the document holds more than %1 values</source>
        <translation>o documento contém mais de %1 valores</translation>
    </message>
    <message>
        <source>The server did not answer with a category list</source>
        <translation>O servidor não respondeu com uma lista de categorias</translation>
    </message>
    <message>
        <source>The server did not answer with a stream list</source>
        <translation>O servidor não respondeu com uma lista de streams</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>O servidor não devolveu um guia TV</translation>
    </message>
    <message>
        <source>The TV guide holds no programmes</source>
        <translation>O guia TV não contém programas</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1 at line %2, column %3</source>
        <translation>Não foi possível ler o guia TV: %1 na linha %2, coluna %3</translation>
    </message>
    <message>
        <source>The TV guide could not be read: %1</source>
        <translation>Não foi possível ler o guia TV: %1</translation>
    </message>
    <message>
        <source>The TV guide could not be unpacked: %1</source>
        <translation>Não foi possível descomprimir o guia TV: %1</translation>
    </message>
    <message>
        <source>could not create the folder &apos;%1&apos;</source>
        <translation>não foi possível criar a pasta «%1»</translation>
    </message>
    <message>
        <source>could not start the gzip decoder</source>
        <translation>não foi possível iniciar o descompressor gzip</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>erro de sintaxe</translation>
    </message>
    <message>
        <source>no element found</source>
        <translation>nenhum elemento encontrado</translation>
    </message>
    <message>
        <source>not well-formed (invalid token)</source>
        <translation>mal formado (token inválido)</translation>
    </message>
    <message>
        <source>unclosed token</source>
        <translation>token não fechado</translation>
    </message>
    <message>
        <source>partial character</source>
        <translation>carácter incompleto</translation>
    </message>
    <message>
        <source>mismatched tag</source>
        <translation>etiqueta não correspondente</translation>
    </message>
    <message>
        <source>duplicate attribute</source>
        <translation>atributo duplicado</translation>
    </message>
    <message>
        <source>junk after document element</source>
        <translation>conteúdo a mais após o elemento raiz</translation>
    </message>
    <message>
        <source>undefined entity</source>
        <translation>entidade não definida</translation>
    </message>
    <message>
        <source>unclosed CDATA section</source>
        <translation>secção CDATA não fechada</translation>
    </message>
    <message>
        <source>unknown encoding</source>
        <translation>codificação desconhecida</translation>
    </message>
    <message>
        <source>the compressed guide is truncated</source>
        <translation>o guia comprimido está truncado</translation>
    </message>
    <message>
        <source>the compressed guide is damaged</source>
        <translation>o guia comprimido está danificado</translation>
    </message>
    <message>
        <source>out of memory for the XML parser</source>
        <translation>memória insuficiente para o analisador XML</translation>
    </message>
    <message>
        <source>text or markup too long (over 16 MB in one piece)</source>
        <translation>texto ou marcação demasiado longo (mais de 16 MB numa só parte)</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Pedido inválido</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Não autorizado</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Proibido</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Método não permitido</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Tempo do pedido esgotado</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Já não existe</translation>
    </message>
    <message>
        <source>Too Many Requests</source>
        <translation>Demasiados pedidos</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Erro interno do servidor</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Gateway inválido</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Serviço indisponível</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Tempo do gateway esgotado</translation>
    </message>
    <message>
        <source>This address does not start with http:// or https://, and only such addresses can be fetched: %1</source>
        <translation>Este endereço não começa por http:// nem https://, e só podem ser obtidos endereços assim: %1</translation>
    </message>
    <message>
        <source>This address does not start with https://, and only such addresses can be fetched here: %1</source>
        <translation>Este endereço não começa por https://, e aqui só podem ser obtidos endereços assim: %1</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Autenticação do proxy necessária</translation>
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
        <translation>Utilizar proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Selecionar proxy guardado…</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (predefinida)</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Vídeo {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Áudio {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Legendas {n}</translation>
    </message>
</context>
<context>
    <name>playermenus</name>
    <message>
        <source>No video tracks</source>
        <translation>Sem faixas de vídeo</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Sem faixas de áudio</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Sem faixas de legendas</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Nenhuma emissão ativa</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Selecione uma célula com uma emissão ativa.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Informações da emissão</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Taxa de bits média</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Formato de píxel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits por píxel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Canais de áudio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Número de canais</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Todas as faixas de áudio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinida</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Erro: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>A ligação excedeu o tempo limite</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Ligação recusada</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erro:</translation>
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
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Ver o espaço ocupado por secção e limpar de forma seletiva.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Tem a certeza de que pretende limpar todos os itens listados?</translation>
    </message>
    <message>
        <source>This will delete your Tarkel screenshots and video recordings.</source>
        <translation>As suas capturas de ecrã e gravações de vídeo do Tarkel serão eliminadas.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>As suas listas de reprodução guardadas não serão eliminadas.</translation>
    </message>
</context>
<context>
    <name>prefs::PreferencesDialog</name>
    <message>
        <source>Playlist Order</source>
        <translation>Ordem das listas de reprodução</translation>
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
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reprodução</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Ação ao iniciar</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Carregar a última lista de reprodução</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Reproduzir a última emissão</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Restaurar a última multivisualização</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Requer reinício)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Limpeza…</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Remover ficheiros de cache e dados não utilizados</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Com que frequência uma lista de reprodução em cache é transferida novamente. Entre atualizações, abre de imediato a partir da cache.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>A velocidade a que as listas de reprodução e os guias TV podem ser transferidos em segundo plano enquanto está a ver algo. Não afeta a qualidade de imagem da emissão e nunca se aplica quando carrega em Recarregar.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Só se aplica enquanto um canal está a ser reproduzido, para que uma transferência em segundo plano não o faça engasgar. Mais baixo é mais suave; Sem limite é o mais rápido.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent predefinido:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Desvio predefinido do guia TV:</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Recarregamento do guia TV:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Recarregamento da lista de reprodução:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Velocidade de transferência em segundo plano:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Ordenação predefinida das categorias:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Ordenação predefinida dos canais:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Ativar o filtro de desentrelaçamento por predefinição</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Quando ativado, o desentrelaçamento é aplicado automaticamente ao iniciar a reprodução</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Mostrar indicador de gravação</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Mostrar um indicador intermitente durante a gravação</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>O PIN parental está definido</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>O PIN parental não está definido</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Alterar PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Definir PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Limpar PIN</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Remover a proteção da seleção</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Categorias protegidas:</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Introduza o PIN atual para o limpar</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN limpo</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>O PIN parental e todas as proteções de categorias foram removidos.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Introduza o PIN para remover a proteção</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Ativar o proxy HTTP para todas as ligações</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>p. ex., 127.0.0.1 ou </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>p. ex., 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testar ligação</translation>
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
        <translation>Anfitrião:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Proxies guardados:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Selecionar proxy guardado…</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Proxies guardados</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>É necessário um anfitrião para guardar um proxy.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Porta inválida.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Guardar proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nome do proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Substituir?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Já existe um proxy chamado «%1». Substituí-lo?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Selecione um proxy guardado para eliminar.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Eliminar proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Eliminar o proxy guardado «%1»?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>A testar…</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Porta inválida</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Anfitrião obrigatório</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Mostrar marca de água</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Mostrar uma marca de água sobre o vídeo</translation>
    </message>
    <message>
        <source>Saved password not available yet</source>
        <translation>Senha guardada ainda não disponível</translation>
    </message>
</context>
<context>
    <name>sources</name>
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
        <source>The playlist holds no channels</source>
        <translation>A lista de reprodução não contém canais</translation>
    </message>
    <message>
        <source>%1 is a folder, not a playlist file</source>
        <translation>%1 é uma pasta, não um ficheiro de lista de reprodução</translation>
    </message>
    <message>
        <source>%1 is a device, not a playlist file</source>
        <translation>%1 é um dispositivo, não um ficheiro de lista de reprodução</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a playlist file</source>
        <translation>%1 é um pipe com nome, não um ficheiro de lista de reprodução</translation>
    </message>
    <message>
        <source>%1 is a socket, not a playlist file</source>
        <translation>%1 é um socket, não um ficheiro de lista de reprodução</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um ficheiro normal</translation>
    </message>
    <message>
        <source>Too many channels (over %1)</source>
        <translation>Demasiados canais (mais de %1)</translation>
    </message>
    <message>
        <source>Too large (over %1 MB)</source>
        <translation>Demasiado grande (mais de %1 MB)</translation>
    </message>
    <message>
        <source>The cache folder cannot be written</source>
        <translation>Não é possível escrever na pasta de cache</translation>
    </message>
    <message>
        <source>This saved playlist has no address. Use Edit in Manage Playlists to enter one.</source>
        <translation>Esta lista de reprodução guardada não tem endereço. Use «Editar» em «Gerir listas de reprodução» para introduzir um.</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>A carregar o guia TV…</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guia TV global</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Atualizar EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Transferir novamente e atualizar os dados EPG desta origem</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Pesquisar:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Título do programa…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Dia anterior</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Dia seguinte &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar…</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Selecione um programa para ver os detalhes</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista de reprodução: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Não há listas de reprodução disponíveis.

Adicione primeiro uma lista de reprodução ou uma conta Xtream API
e depois abra novamente o guia TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>A carregar dados EPG…</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>A atualizar…</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>A transferir dados EPG…</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>Falha ao atualizar o EPG:</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Aguarde enquanto o EPG é atualizado…</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Não há dados EPG disponíveis.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>A origem do EPG pode estar indisponível.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erro:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Não foi possível carregar os canais da lista de reprodução.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Não foram encontrados canais com dados EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Sem programas para este dia.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Sem canais no EPG.</translation>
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
        <translation>Detalhes do programa</translation>
    </message>
    <message>
        <source>This playlist has no channels.</source>
        <translation>Esta lista de reprodução não tem canais.</translation>
    </message>
    <message>
        <source>The TV guide could not be shown.</source>
        <translation>Não foi possível mostrar o guia TV.</translation>
    </message>
</context>
<context>
    <name>xtream</name>
    <message>
        <source>The server did not answer with data.</source>
        <translation>O servidor não respondeu com dados.</translation>
    </message>
    <message>
        <source>The server did not answer with data: %1</source>
        <translation>O servidor não respondeu com dados: %1</translation>
    </message>
    <message>
        <source>The server sent the answer too slowly</source>
        <translation>O servidor enviou a resposta de forma demasiado lenta</translation>
    </message>
    <message>
        <source>Xtream account is not configured</source>
        <translation>Nenhuma conta Xtream configurada</translation>
    </message>
    <message>
        <source>Invalid JSON answer from %1: %2</source>
        <translation>Resposta JSON inválida de %1: %2</translation>
    </message>
    <message>
        <source>The answer from %1 holds more than %2 values</source>
        <translation>A resposta de %1 contém mais de %2 valores</translation>
    </message>
    <message>
        <source>The server refused this account (user_info auth %1): check the user name, the password and the subscription.</source>
        <translation>O servidor recusou esta conta (user_info auth %1): verifique o nome de utilizador, a palavra-passe e a subscrição.</translation>
    </message>
    <message>
        <source>The answer lists more than %1 categories</source>
        <translation>A resposta lista mais de %1 categorias</translation>
    </message>
    <message>
        <source>The answer lists more than %1 items</source>
        <translation>A resposta lista mais de %1 itens</translation>
    </message>
</context>
<context>
    <name>xtream::DetailPage</name>
    <message>
        <source>Watch Later</source>
        <translation>Ver mais tarde</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Ver série</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Light Mode</source>
        <translation>浅色模式</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Installation Problem</source>
        <translation>安装问题</translation>
    </message>
    <message>
        <source>Tarkel Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Tarkel Player 无法启动，因为无法加载其视频组件 (libmpv)。</translation>
    </message>
    <message>
        <source>Please reinstall Tarkel Player.</source>
        <translation>请重新安装 Tarkel Player。</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>新建播放器</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>无法打开新的播放器窗口：</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>搜索直播流...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>显示 {total} 个匹配项中的前 {shown} 个。继续输入以缩小范围。</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>分类：{name}</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>搜索频道...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>搜索电影...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>搜索剧集...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>电视直播</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name}（受保护）</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>收藏的直播流</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>最近观看</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>稍后观看</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>启动时</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>每 6 小时</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>每 12 小时</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>每 24 小时</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>仅手动</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>服务器上未找到播放列表</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>服务器拒绝了这些凭据</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>服务器没有响应</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>无法连接到服务器</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>服务器未返回播放列表</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>无法刷新</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>刚刚更新</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>1 分钟前更新</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>{n} 分钟前更新</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>1 小时前更新</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>{n} 小时前更新</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>{n} 天前更新</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label}（默认）</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>打开直播流</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>直播流 URL：</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>本地文件：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>直播流</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>选择媒体文件</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>请输入直播流 URL。</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>请选择本地文件。</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>媒体文件 (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>缓存：{n} 秒</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>缓存：--</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>播放 / 继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>画中画 (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>多画面 (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>开始/停止录制</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>打开录制文件夹</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>选择音轨</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>选择字幕轨</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>流信息</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>静音 / 取消静音</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>打开截图文件夹</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>上一个频道</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>下一个频道</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>切换全屏 (F11/F/ESC)</translation>
    </message>
</context>
</TS>

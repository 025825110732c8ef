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
</context>
</TS>

/*
 * Joins the engine and the window through hooks that read the rig's public fields at each call, so
 * a test that changes config, now or theme is seen by the next call without any further step. A
 * test usually opens a playlist, puts the result of make_index into the engine under the same key
 * and then starts the window loading. What the window asks to play comes back in plays.
 */
#pragma once

// A TV guide window on a real guide engine, without a main window: indices
// made by hand or from generated XMLTV, a pinned clock, a settings document
// the test edits, and the plays the window asks for.

#include "guide_engine.h"
#include "m3u_parser.h"
#include "tv_guide_window.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

struct Prog
{
    // Full dates on both ends let a programme cross midnight, such as 23:15 to 00:45 the next day.
    QString start; // local "yyyy-MM-dd HH:mm"
    QString stop;
    QString title;
    QString desc;
};

// Seconds since the epoch of a local "yyyy-MM-dd HH:mm".
inline double local_time(const QString &text)
{
    return double(
        QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")).toSecsSinceEpoch());
}

// An index of channels, each under its keys (sharing one list), with programmes.
struct IndexChannel
{
    QStringList keys; // lower-cased
    QList<Prog> programmes;
};

inline guide::GuideIndexPtr make_index(const QList<IndexChannel> &channels)
{
    // One arena holds the texts of all the lists; the entries carry only pointers into it, so it
    // is handed to each list along with them.
    auto arena = std::make_shared<guide::TextArena>();
    auto index = std::make_shared<guide::GuideIndex>();
    for (const IndexChannel &ch : channels) {
        std::vector<guide::ProgrammeEntry> entries;
        for (const Prog &p : ch.programmes) {
            const char *title = arena->add(p.title.toStdString());
            entries.push_back({ local_time(p.start), local_time(p.stop), title,
                arena->add(p.desc.toStdString()) });
        }
        auto list = std::make_shared<const guide::ProgrammeList>(std::move(entries), arena);
        for (const QString &k : ch.keys)
            index->lists.insert(k, list);
    }
    return index;
}

class GuideRig
{
public:
    using Json = nlohmann::ordered_json;

    explicit GuideRig(const QString &now_text)
        : now(local_time(now_text))
    {
        guide::GuideWindowHooks gh;
        // Without the stated return type the lambda would return a copy of config, not the
        // document itself.
        gh.config = [this]() -> const Json & { return config; };
        gh.update_config_value
            = [this](const QString &key, const Json &value) { config[key.toStdString()] = value; };
        // The engine is told that no playlist is open; open_key goes only to the window, below.
        gh.current_epg_key = [] { return std::optional<QString>(); };
        gh.now = [this] { return now; };
        gh.refresh_rate_limit = [] { return std::int64_t(0); };
        gh.ensure_refresh_rate_timer = [] {};
        gh.inform = [](bool, const QString &) {};
        gh.open_source = [] { return guide::OpenSource(); };
        gh.headers_for = [](const Json &) { return net::HeaderMap(); };
        gh.proxies_for = [](const Json &) { return std::optional<net::ProxyMap>(); };
        engine = std::make_unique<guide::GuideEngine>(dir.path(), std::move(gh));

        tvguide::TVGuideHooks h;
        h.config = [this]() -> const Json & { return config; };
        // A missing key or a value that is no object gives an empty object, as "savedPlaylists"
        // does before anything is saved.
        h.config_dict = [this](const QString &key) {
            const Json v = config.value(key.toStdString(), Json());
            return v.is_object() ? v : Json::object();
        };
        h.xtream_accounts = [this] { return config.value("xtreamAccounts", Json::array()); };
        // An entry is either the address itself or an object that has it under "value"; an object
        // without one gives an empty text.
        h.playlist_entry_source = [](const Json &entry) {
            if (entry.is_string())
                return QString::fromStdString(entry.get<std::string>());
            return QString::fromStdString(entry.value("value", std::string()));
        };
        h.current_epg_key = [this] { return open_key; };
        h.current_playlist_name = [this] { return open_name; };
        h.channels = [this] { return open_channels; };
        h.xtream_live_extension = [] { return QStringLiteral("ts"); };
        h.theme_colors = [this] { return guide_theme_colors(theme); };
        h.icon_cache_dir = [this] { return dir.filePath(QStringLiteral("logos")); };
        h.play_channel = [this](const QString &url, const QString &name) {
            plays << url + QLatin1Char('|') + name;
        };
        h.now = [this] { return now; };
        // The window gets a plain pointer, so the engine is made before it and has to outlive it.
        window = std::make_unique<tvguide::TVGuideWindow>(std::move(h), engine.get(), nullptr);
        window->resize(1200, 700);
        window->show();
    }
    ~GuideRig()
    {
        // The window goes before the engine it points to, and the engine is cancelled while the
        // fields its hooks read still exist.
        window.reset();
        engine->cancel_all(2000);
    }

    // The open playlist of the "main window".
    void open_playlist(const QString &name, const QByteArray &m3u)
    {
        open_name = name;
        open_channels = parse_m3u(QString::fromUtf8(m3u));
        open_key = QStringLiteral("playlist::") + name;
        // Replaces the whole entry, so an "epg_url" has to be added after this call. For "P" the
        // key is "playlist::P", the one its index must be stored under.
        config["savedPlaylists"][name.toStdString()]
            = { { "value", "/nonexistent/" + name.toStdString() } };
    }

    QStringList row_names() const
    {
        // Taken from the window's channel list, not from table items, so rows that are not built
        // yet count too.
        QStringList out;
        for (const tvguide::GuideGridChannel &c : window->_channels)
            out << c.name;
        return out;
    }

    // Declared before the engine and the window, so the folder is removed only after both are
    // gone.
    QTemporaryDir dir;
    Json config = Json::object();
    double now;
    QString theme = QStringLiteral("dark");
    // Empty until open_playlist is called.
    std::optional<QString> open_key;
    QString open_name;
    ChannelList open_channels;
    QStringList plays;
    std::unique_ptr<guide::GuideEngine> engine;
    std::unique_ptr<tvguide::TVGuideWindow> window;
};

// The settings store against a real settings folder: loading, merging between
// running copies, the lock file, failures of the disk, the debounce, the
// watcher and the restart broadcast, and what the credential store errors mean.

#include "config_keys.h"
#include "config_names.h"
#include "config_store.h"
#include "debug.h"
#include "file_contents.h"
#include "keychain_store.h"
#include "stdout_capture.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <QRandomGenerator>

#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

using settings::ConfigStore;
using settings::Json;
using settings::MemoryCredentialStore;

namespace {

// Long enough that a debounced save never fires by itself during a test.
constexpr int NEVER_MS = 600000;

QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_all(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

Json file_doc(const QString &path)
{
    return settings::parse_json(read_all(path));
}

int mode_of(const QString &path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

// The file type at `path` itself, links not followed.
mode_t kind_of(const QString &path)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

QStringList temp_files(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("config.tmp.*")}, QDir::Files | QDir::Hidden);
}

// A replace that holds each save until the test opens it, so a save is still
// running for as long as the test needs; it notes where and how many ran.
class HeldReplace
{
public:
    platform::ReplaceFn fn()
    {
        return [this](const QString &src, const QString &dst) {
            const int now = ++running_;
            for (int most = most_at_once; now > most && !most_at_once.compare_exchange_weak(most, now);) { }
            thread = QThread::currentThread();
            ++entered;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                opened_.wait_for(lock, std::chrono::seconds(30), [this] { return open_; });
            }
            --running_;
            platform::default_replace(src, dst);
        };
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

    std::atomic<int> entered { 0 };
    std::atomic<int> most_at_once { 0 };
    std::atomic<QThread *> thread { nullptr };

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    std::atomic<int> running_ { 0 };
};

} // namespace

class TestConfigStore : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp_;
    QString dir_;
    std::shared_ptr<MemoryCredentialStore> creds_;

    std::unique_ptr<ConfigStore> make_store(int debounce_ms = NEVER_MS, platform::ReplaceFn replace = {},
                                            int lock_wait_ms = settings::CONFIG_LOCK_WAIT_MS)
    {
        ConfigStore::Options o;
        o.config_dir = dir_;
        o.credentials = creds_;
        o.debounce_ms = debounce_ms;
        o.reload_delay_ms = settings::CONFIG_RELOAD_DELAY_MS;
        o.lock_wait_ms = lock_wait_ms;
        o.replace = std::move(replace);
        auto s = std::make_unique<ConfigStore>(std::move(o));
        s->load();
        return s;
    }

    QString path() const { return QDir(dir_).filePath("config.json"); }

    // The damaged files set aside, by extension (".json", ".bak"), whatever their kind.
    QStringList kept_files(const char *ext) const
    {
        QStringList out;
        const QDir dir(dir_);
        for (const QString &name :
            dir.entryList({ QStringLiteral("config.corrupt-*") + ext }, QDir::Files | QDir::System))
            out << dir.filePath(name);
        return out;
    }

private slots:
    void initTestCase() { platform::DEBUG = true; }

    void init()
    {
        QVERIFY(tmp_.isValid());
        dir_ = QDir(tmp_.path()).filePath(QString::fromLatin1(QTest::currentTestFunction())
                                          + "/" + (QTest::currentDataTag() ? QTest::currentDataTag() : "")
                                          + "/settings");
        creds_ = std::make_shared<MemoryCredentialStore>();
    }

    void first_save_creates_folder_and_owner_only_files()
    {
        StdoutCapture out;
        auto s = make_store();
        QCOMPARE(s->config(), Json::object());
        QVERIFY(!QFileInfo::exists(dir_)); // loading creates nothing
        s->update_value("volume", 50.0, true);
        QCOMPARE(read_all(path()), QByteArray("{\n  \"volume\": 50.0\n}"));
        QCOMPARE(mode_of(path()), 0600);
        QVERIFY(!QFileInfo::exists(s->backup_path()));
        QVERIFY(s->dirty_keys().empty());

        s->update_value("muted", true, true);
        QCOMPARE(read_all(s->backup_path()), QByteArray("{\n  \"volume\": 50.0\n}"));
        QCOMPARE(mode_of(s->backup_path()), 0600);
        QVERIFY(!QFileInfo::exists(s->lock_path()));
        QVERIFY(temp_files(dir_).isEmpty());
        QVERIFY(!out.take().contains("Failed"));
    }

    // The lock file, there while a save runs, is the owner's only too.
    void lock_file_is_owner_only()
    {
        int mode = -1;
        auto s = make_store(NEVER_MS, [&](const QString &src, const QString &dst) {
            mode = mode_of(QDir(dir_).filePath("config.lock"));
            platform::default_replace(src, dst);
        });
        s->update_value("a", 1, true);
        QCOMPARE(mode, 0600);
    }

    // A save onto the file as this copy last read or wrote it (the exit save
    // of a large file, say) parses nothing again; another copy's save in
    // between is parsed once, and merged.
    void save_onto_the_unchanged_file_parses_nothing()
    {
        write_all(path(), "{\"a\": 1, \"list\": [1, 2, 3]}");
        auto s = make_store();
        QCOMPARE(s->file_parses(), 1);
        s->update_value("b", 2, true);
        s->update_value("c", 3);
        s->flush_now();
        QCOMPARE(s->file_parses(), 1);
        QCOMPARE(file_doc(path()), Json({ { "a", 1 }, { "list", { 1, 2, 3 } }, { "b", 2 }, { "c", 3 } }));

        auto other = make_store();
        other->update_value("d", 4, true);
        s->update_value("e", 5, true);
        QCOMPARE(s->file_parses(), 2);
        QCOMPARE(file_doc(path()),
            Json({ { "a", 1 }, { "list", { 1, 2, 3 } }, { "b", 2 }, { "c", 3 }, { "d", 4 },
                { "e", 5 } }));
        QCOMPARE(s->config(), file_doc(path()));
    }

    void nothing_dirty_touches_no_file()
    {
        write_all(path(), "{\"a\": 1}");
        auto s = make_store();
        const QDateTime before = QFileInfo(path()).lastModified();
        QVERIFY(!s->save());
        s->flush_now();
        QVERIFY(!QFileInfo::exists(s->backup_path()));
        QCOMPARE(QFileInfo(path()).lastModified(), before);
        QCOMPARE(QDir(dir_).entryList(QDir::Files | QDir::Hidden), QStringList{"config.json"});
        QCOMPARE(creds_->calls(), 0);
    }

    void unknown_keys_order_numbers_and_non_ascii_survive()
    {
        const QByteArray original = "{\n"
                                    "  \"zzzFuture\": {\"nested\": [1, 2.0]},\n"
                                    "  \"volume\": 50.0,\n"
                                    "  \"aaaOld\": \"x\"\n"
                                    "}";
        write_all(path(), original);
        auto s = make_store();
        s->update_value("lastLocalDir", "/home/Jürgen/Vidéos 📺", true);
        const QByteArray expected = "{\n"
                                    "  \"zzzFuture\": {\n"
                                    "    \"nested\": [\n"
                                    "      1,\n"
                                    "      2.0\n"
                                    "    ]\n"
                                    "  },\n"
                                    "  \"volume\": 50.0,\n"
                                    "  \"aaaOld\": \"x\",\n"
                                    "  \"lastLocalDir\": \"/home/J\\u00fcrgen/Vid\\u00e9os \\ud83d\\udcfa\"\n"
                                    "}";
        QCOMPARE(read_all(path()), expected);
        auto again = make_store();
        QCOMPARE(again->get_text("lastLocalDir"), QStringLiteral("/home/Jürgen/Vidéos 📺"));
    }

    // A name of the settings file over 500 code points reads cut to them,
    // wherever it stands; the text around it is as it was.
    void over_long_stored_names_are_cut_where_read_data()
    {
        QTest::addColumn<QByteArray>("doc"); // NAME stands for the long name
        QTest::addColumn<QString>("where"); // a JSON pointer to it after the load
        const auto row = [](const char *tag, const char *doc, const char *where) {
            QTest::newRow(tag) << QByteArray(doc) << QString(where);
        };
        row("favourite", R"({"favorites": [{"url": "http://f/1", "name": NAME}]})",
            "/favorites/0/name");
        row("favourite's category",
            R"({"favorites": [{"url": "http://f/1", "name": "n", "category": NAME}]})",
            "/favorites/0/category");
        row("recent entry", R"({"recentChannels": [{"url": "http://r/1", "name": NAME}]})",
            "/recentChannels/0/name");
        row("last channel", R"({"lastChannel": {"url": "http://r/1", "name": NAME}})",
            "/lastChannel/name");
        row("watch later",
            R"({"watchLater": [{"key": "movie:7", "type": "movie", "id": "7", "name": NAME}]})",
            "/watchLater/0/name");
        row("watch later's account",
            R"({"watchLater": [{"key": "movie:7", "account": {"name": NAME, "server": "http://s"}}]})",
            "/watchLater/0/account/name");
        row("history", R"({"playlistHistory": [{"url": "http://h/1.m3u", "name": NAME}]})",
            "/playlistHistory/0/name");
        row("starred category", R"({"favoriteCategories": ["News", NAME]})",
            "/favoriteCategories/1");
        row("protected category", R"({"protectedCategories": [NAME]})", "/protectedCategories/0");
        row("starred Xtream category",
            R"({"xtreamFavoriteCategories": [NAME, {"name": NAME, "kind": "live"}]})",
            "/xtreamFavoriteCategories/1/name");
        row("Xtream account", R"({"xtreamAccounts": [{"name": NAME, "server": "http://s"}]})",
            "/xtreamAccounts/0/name");
        row("last account", R"({"lastXtreamAccount": {"name": NAME, "server": "http://s"}})",
            "/lastXtreamAccount/name");
        row("multi-view cell",
            R"({"lastMultiView": {"layout_id": "2x2", "streams": [{"url": "http://m/1", "name": NAME}]}})",
            "/lastMultiView/streams/0/name");
        row("picker's source", R"({"channelPickerLastSource": {"type": "playlist", "name": NAME}})",
            "/channelPickerLastSource/name");
    }
    void over_long_stored_names_are_cut_where_read()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QString, where);
        // 499 letters, an emoji (one code point, two UTF-16 units) and more:
        // the cut keeps the emoji whole and nothing after it.
        const std::string name
            = std::string(499, 'a') + "\xF0\x9F\x93\xBA" + std::string(5000, 'b');
        const std::string cut = std::string(499, 'a') + "\xF0\x9F\x93\xBA";
        doc.replace("NAME", QByteArray::fromStdString(Json(name).dump()));
        write_all(path(), doc);
        auto s = make_store();
        const Json::json_pointer at(where.toStdString());
        QVERIFY2(s->config().contains(at), qPrintable(QString::fromStdString(s->config().dump())));
        QCOMPARE(s->config()[at], Json(cut));
        QCOMPARE(QString::fromStdString(cut).size(), 501); // 500 code points

        // What the store read is what the next save writes, whole or merged.
        s->update_value("volume", 1.0, true);
        QCOMPARE(file_doc(path())[at], Json(cut));
    }

    // A value over its cap is held where the file is read, with a line in the
    // debug output, and stays in the file through the saves of other keys and
    // the next start; one of as many characters as the cap allows (in more
    // bytes) is used as it stands.
    void values_over_their_caps_are_held_where_read_data()
    {
        QTest::addColumn<QByteArray>("doc"); // BIG stands for the long text
        QTest::addColumn<QString>("where"); // a JSON pointer to what is held
        QTest::addColumn<int>("cap");
        QTest::addColumn<QString>("named"); // as the debug line names it
        const int address = int(settings::STORED_ADDRESS_MAX_CHARS);
        const int agent = int(settings::STORED_USER_AGENT_MAX_CHARS);
        const int proxy = int(settings::STORED_PROXY_FIELD_MAX_CHARS);
        const int login = int(settings::STORED_LOGIN_FIELD_MAX_CHARS);
        const auto row = [](const char *tag, const char *doc, const char *where, int cap,
                             const char *named) {
            QTest::newRow(tag) << QByteArray(doc) << QString(where) << cap << QString(named);
        };
        row("favourite", R"({"favorites": [{"url": "http://f/1", "name": "a"}, {"url": BIG, "name": "b"}]})",
            "/favorites/1", address, "favorites[1]");
        row("favourite's logo", R"({"favorites": [{"url": "http://f/1", "logo": BIG}]})",
            "/favorites/0", address, "favorites[0]");
        row("favourite as a bare address", R"({"favorites": [BIG]})", "/favorites/0", address,
            "favorites[0]");
        row("recent entry", R"({"recentChannels": [{"url": BIG, "name": "r"}]})",
            "/recentChannels/0", address, "recentChannels[0]");
        row("last channel", R"({"lastChannel": {"url": BIG, "name": "r"}})", "/lastChannel",
            address, "lastChannel");
        row("history", R"({"playlistHistory": [{"url": BIG, "name": "h"}]})",
            "/playlistHistory/0", address, "playlistHistory[0]");
        row("watch later", R"({"watchLater": [{"key": BIG, "type": "movie", "id": "7"}]})",
            "/watchLater/0", address, "watchLater[0]");
        row("multi-view cell",
            R"({"lastMultiView": {"layout_id": "2x2", "streams": [{"url": BIG, "name": "m"}]}})",
            "/lastMultiView/streams/0", address, "lastMultiView.streams[0]");
        row("last playlist", R"({"lastPlaylistURL": BIG})", "/lastPlaylistURL", address,
            "lastPlaylistURL");
        row("saved playlist's address",
            R"({"savedPlaylists": {"P": {"mode": "url", "value": BIG}}})", "/savedPlaylists/P",
            address, "savedPlaylists[\"P\"]");
        row("saved playlist as a bare address", R"({"savedPlaylists": {"P": BIG}})",
            "/savedPlaylists/P", address, "savedPlaylists[\"P\"]");
        row("saved playlist's guide address",
            R"({"savedPlaylists": {"P": {"mode": "url", "value": "http://p", "epg_url": BIG}}})",
            "/savedPlaylists/P/epg_url", address, "savedPlaylists[\"P\"].epg_url");
        row("saved playlist's user agent",
            R"({"savedPlaylists": {"P": {"value": "http://p", "userAgent": {"enabled": true, "value": BIG}}}})",
            "/savedPlaylists/P/userAgent/value", agent, "savedPlaylists[\"P\"].userAgent.value");
        row("saved playlist's guide file",
            R"({"savedPlaylists": {"P": {"mode": "url", "value": "http://p", "epg_path": BIG}}})",
            "/savedPlaylists/P/epg_path", address, "savedPlaylists[\"P\"].epg_path");
        row("account's server",
            R"({"xtreamAccounts": [{"name": "X", "server": BIG, "username": "u", "password": ""}]})",
            "/xtreamAccounts/0", address, "xtreamAccounts[0].server");
        row("account's user name",
            R"({"xtreamAccounts": [{"name": "X", "server": "http://s", "username": BIG, "password": ""}]})",
            "/xtreamAccounts/0", login, "xtreamAccounts[0].username");
        row("account's password",
            R"({"xtreamAccounts": [{"name": "X", "server": "http://s", "username": "u", "password": BIG}]})",
            "/xtreamAccounts/0", login, "xtreamAccounts[0].password");
        row("last account's server",
            R"({"lastXtreamAccount": {"name": "X", "server": BIG, "username": "u", "password": ""}})",
            "/lastXtreamAccount", address, "lastXtreamAccount.server");
        row("account's user agent",
            R"({"xtreamAccounts": [{"name": "X", "server": "http://s", "userAgent": {"enabled": true, "value": BIG}}]})",
            "/xtreamAccounts/0/userAgent/value", agent, "xtreamAccounts[0].userAgent.value");
        row("default user agent", R"({"defaultPlaylistUserAgent": BIG})",
            "/defaultPlaylistUserAgent", agent, "defaultPlaylistUserAgent");
        row("proxy host", R"({"proxySettings": {"enabled": true, "host": BIG, "port": 8080}})",
            "/proxySettings/host", proxy, "proxySettings.host");
        row("proxy password",
            R"({"proxySettings": {"enabled": true, "host": "h", "username": "u", "password": BIG}})",
            "/proxySettings/password", proxy, "proxySettings.password");
        row("saved proxy", R"({"savedProxies": {"Big": {"host": BIG, "port": 3128}}})",
            "/savedProxies/Big", proxy, "savedProxies[\"Big\"]");
    }
    void values_over_their_caps_are_held_where_read()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QString, where);
        QFETCH(int, cap);
        QFETCH(QString, named);
        const Json::json_pointer at(where.toStdString());
        // As many characters as the cap allows, in twice as many bytes: used.
        const auto with = [&doc](const QString &big) {
            return QByteArray(doc).replace(
                "BIG", QByteArray::fromStdString(Json(big.toStdString()).dump()));
        };
        write_all(path(), with(QString(cap, QChar(0xE9))));
        QVERIFY(!settings::is_held(make_store()->config()[at]));

        // One more: held, and what held it is named.
        const QString big = "http://big/" + QString(cap, 'x');
        write_all(path(), with(big));
        const Json as_read = file_doc(path())[at];
        StdoutCapture out;
        auto s = make_store();
        const QString said = out.take();
        QVERIFY2(settings::is_held(s->config()[at]), s->config()[at].type_name());
        QVERIFY2(said.contains("[Config] " + named + " not used: it holds a text of "), qPrintable(said));
        // Nothing of it reaches the output.
        QVERIFY(!said.contains(big.left(40)));

        // Saves of other keys, merged or whole, and the next start keep it.
        s->update_value("volume", 1.0, true);
        write_all(path(), settings::dump_json([&] {
            Json other = file_doc(path());
            other["theme"] = "dark";
            return other;
        }()));
        s->update_value("muted", true, true);
        QCOMPARE(file_doc(path())[at], as_read);
        QCOMPARE(file_doc(path())["theme"], Json("dark"));
        auto again = make_store();
        QVERIFY(settings::is_held(again->config()[at]));
        QCOMPARE(file_doc(s->backup_path())[at], as_read);
    }

    // The status texts the program writes of a source are cut where read,
    // and the source stays in use; only what the user gave holds it.
    void status_texts_are_cut_not_held()
    {
        const std::string error = "Failed: " + std::string(60000, 'e');
        const Json status = { { "epg_last_error", error }, { "epg_last_update", error },
            { "cache_last_error", error }, { "cache_last_update", error } };
        Json playlist = { { "mode", "url" }, { "value", "http://p/l.m3u" } };
        playlist.update(status);
        Json account = { { "name", "X" }, { "server", "http://s" }, { "username", "u" },
            { "password", "" } };
        account.update(status);
        write_all(path(),
            settings::dump_json({ { "savedPlaylists", { { "P", playlist } } },
                { "xtreamAccounts", Json::array({ account }) },
                { "lastXtreamAccount", account } }));
        auto s = make_store();
        const std::string cut = error.substr(0, size_t(settings::STORED_STATUS_MAX_CHARS));
        for (const Json &source : { s->config()["savedPlaylists"]["P"],
                 s->config()["xtreamAccounts"][0], s->config()["lastXtreamAccount"] }) {
            QVERIFY2(source.is_object(), source.type_name());
            QCOMPARE(source["epg_last_error"], Json(cut));
            QCOMPARE(source["epg_last_update"], Json(cut));
        }
        QCOMPARE(s->config()["savedPlaylists"]["P"]["cache_last_error"], Json(cut));
        QCOMPARE(s->config()["savedPlaylists"]["P"]["cache_last_update"], Json(cut));
        QCOMPARE(s->config()["savedPlaylists"]["P"]["value"], Json("http://p/l.m3u"));
    }

    // A name cut and every reference to it are cut alike; addresses and the
    // keys that are no names stay whole, and a password filed for the account
    // is found under its cut name.
    void cut_names_keep_what_they_match()
    {
        const std::string a = std::string(600, 'A');
        const std::string cut = std::string(500, 'A');
        const std::string url = "http://s:8080/live/u/" + std::string(6000, 'p') + "/1.ts";
        const Json proxy_choice = { { "enabled", true }, { "name", a } };
        const Json account = { { "name", a }, { "server", "http://s:8080" }, { "username", "u" },
            { "password", "pw" }, { "proxy", proxy_choice } };
        const Json doc = {
            { "xtreamAccounts", Json::array({ account }) },
            { "favorites", Json::array({ { { "url", url }, { "name", a }, { "account", a } } }) },
            { "recentChannels",
                Json::array({ { { "url", url }, { "name", "r" }, { "account", a } } }) },
            { "channelPickerLastSource", { { "type", "xtream" }, { "name", a } } },
            { "savedPlaylists",
                { { a + "1", { { "url", "http://one" }, { "proxy", proxy_choice } } },
                    { a + "2", { { "url", "http://two" } } },
                    { "Short",
                        { { "url", "http://three" },
                            { "proxy", { { "enabled", true }, { "name", a + "2" } } } } } } },
            { "resumePositions", { { std::string(700, 'k'), { { "position", 5.0 } } } } },
            { "savedProxies",
                { { a, { { "host", "proxy.example" } } },
                    { a + "2", { { "host", "second.example" } } } } },
        };
        write_all(path(), settings::dump_json(doc));
        auto s = make_store();
        const Json &c = s->config();
        QCOMPARE(c["xtreamAccounts"][0]["name"], Json(cut));
        QCOMPARE(c["favorites"][0]["account"], Json(cut));
        QCOMPARE(c["recentChannels"][0]["account"], Json(cut));
        QCOMPARE(c["channelPickerLastSource"]["name"], Json(cut));
        QCOMPARE(c["favorites"][0]["url"], Json(url));
        // A saved proxy's name and the choices naming it.
        QCOMPARE(c["savedProxies"].begin().key(), cut);
        QCOMPARE(c["xtreamAccounts"][0]["proxy"]["name"], Json(cut));
        QCOMPARE(c["savedPlaylists"][cut]["proxy"]["name"], Json(cut));
        // The second of two proxies alike up to the cut keeps its whole name,
        // and so does the choice naming it.
        QCOMPARE(c["savedProxies"][a + "2"]["host"], Json("second.example"));
        QCOMPARE(c["savedPlaylists"]["Short"]["proxy"]["name"], Json(a + "2"));
        QCOMPARE(c["resumePositions"].begin().key(), std::string(700, 'k'));
        // Two playlists alike up to the cut are both kept, in their order.
        QStringList playlists;
        for (auto it = c["savedPlaylists"].begin(); it != c["savedPlaylists"].end(); ++it)
            playlists << QString::fromStdString(it.key()) + "="
                    + QString::fromStdString(it.value()["url"]);
        QCOMPARE(playlists,
            (QStringList { QString::fromStdString(cut) + "=http://one",
                QString::fromStdString(a) + "2=http://two", "Short=http://three" }));

        // The password the file held in clear goes to the store under the cut
        // name, and the next start finds it there.
        s->update_value("volume", 1.0, true);
        const QString entry
            = settings::account_secret_name("http://s:8080", "u", QString::fromStdString(cut));
        QTRY_COMPARE(creds_->entry(entry).value_or(QString()), QString("pw"));
        QTRY_VERIFY(s->credentials()->holds(entry, "pw"));
        s->update_value("volume", 2.0, true);
        QCOMPARE(file_doc(path())["xtreamAccounts"][0]["password"], Json(""));
        auto again = make_store();
        QTRY_COMPARE(again->config()["xtreamAccounts"][0]["password"], Json("pw"));
    }

    void copies_merge_their_changes_and_keep_unsaved_ones()
    {
        write_all(path(), "{\"shared\": 1, \"x\": 0}");
        auto a = make_store();
        auto b = make_store();
        QSignalSpy b_reloaded(b.get(), &ConfigStore::reloaded);
        b->update_value("y", "from B"); // debounced: not yet saved
        a->update_value("x", "from A", true);
        QCOMPARE(file_doc(path()), Json({{"shared", 1}, {"x", "from A"}}));

        // B's watcher reads the file again and keeps its own unsaved y.
        QTRY_VERIFY_WITH_TIMEOUT(b_reloaded.count() >= 1, 30000);
        QCOMPARE(b->config()["x"], Json("from A"));
        QCOMPARE(b->config()["y"], Json("from B"));
        QVERIFY(b->dirty_keys().count("y"));

        b->flush_now();
        QCOMPARE(file_doc(path()), Json({{"shared", 1}, {"x", "from A"}, {"y", "from B"}}));
        // A takes B's change over at its next save even without its watcher.
        a->update_value("shared", 2, true);
        QCOMPARE(a->config()["y"], Json("from B"));
        // Both change one key: the later save wins.
        a->update_value("x", "A again");
        b->update_value("x", "B again");
        a->flush_now();
        b->flush_now();
        QCOMPARE(file_doc(path())["x"], Json("B again"));
    }

    // A copy's own saves, on its thread or debounced on a worker, are not
    // taken for another copy's: no reload, no log line.
    void own_saves_are_not_reloads()
    {
        auto s = make_store(20);
        QSignalSpy reloaded(s.get(), &ConfigStore::reloaded);
        QSignalSpy finished(s.get(), &ConfigStore::saveFinished);
        StdoutCapture out;
        s->update_value("mine", 1, true);
        s->update_value("mine", 2);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(file_doc(path())["mine"], Json(2));
        s->reload_from_disk();
        QCOMPARE(reloaded.count(), 0);
        write_all(path(), "{\"mine\": 3}");
        s->reload_from_disk();
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(out.take().count("Reloaded after external change"), 1);
    }

    void full_replace_writes_exactly_the_document()
    {
        write_all(path(), "{\"old\": 1, \"keep\": 2}");
        auto s = make_store();
        s->replace_config({{"imported", true}});
        QVERIFY(s->save(true));
        QCOMPARE(file_doc(path()), Json({{"imported", true}}));
    }

    void external_changes_are_reloaded_but_bad_files_are_not()
    {
        write_all(path(), "{\"a\": 1}");
        auto s = make_store();
        QSignalSpy reloaded(s.get(), &ConfigStore::reloaded);
        s->update_value("mine", 1);
        StdoutCapture out;
        for (const QByteArray &bad : {QByteArray("{}"), QByteArray("not json"), QByteArray("[1]")}) {
            write_all(path(), bad);
            QTest::qWait(settings::CONFIG_RELOAD_DELAY_MS + 200);
            QCOMPARE(s->config(), Json({{"a", 1}, {"mine", 1}}));
        }
        QVERIFY(out.take().contains("Failed to read config file, using defaults: "));
        QCOMPARE(reloaded.count(), 0);
        QFile::remove(path());
        QTest::qWait(settings::CONFIG_RELOAD_DELAY_MS + 100);
        QCOMPARE(s->config()["a"], Json(1));
        // Recreated by another copy: watched again, taken over.
        write_all(path(), "{\"a\": 2}");
        s->reload_from_disk(); // the path was dropped with the file; a reload re-adds it
        QCOMPARE(s->config(), Json({{"a", 2}, {"mine", 1}}));
        QVERIFY(s->watcher()->files().contains(path()));
        write_all(path(), "{\"a\": 3}");
        QTRY_COMPARE_WITH_TIMEOUT(s->config()["a"], Json(3), 30000);
    }

    void damaged_file_is_kept_and_never_costs_the_backup_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("logged");
        QTest::newRow("not utf-8") << QByteArray("{\"a\": \"\xff\xfe\"}") << true;
        QTest::newRow("not json") << QByteArray("{\"a\": 1,,}") << true;
        QTest::newRow("truncated") << QByteArray("{\n  \"volume\": 30,\n  \"the") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"a\": 1}") << true;
        QTest::newRow("array") << QByteArray("[1, 2]") << false;
        // Would overflow the stack of a reader without a nesting limit.
        QTest::newRow("100000 nested [") << QByteArray(100000, '[') << true;
    }
    void damaged_file_is_kept_and_never_costs_the_backup()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, logged);
        const QByteArray good = "{\"a\": 1, \"b\": [1, 2]}";
        write_all(path(), good);
        auto s = make_store();
        s->update_value("c", 3, true);
        QCOMPARE(read_all(s->backup_path()), good);

        // Damaged while the copy runs: the save merges onto memory, the
        // damaged file is set aside and the backup stays the last good file.
        write_all(path(), content);
        StdoutCapture out;
        s->update_value("d", 4, true);
        QCOMPARE(out.take().contains("Failed to read config file, using defaults: "), logged);
        QCOMPARE(file_doc(path()), Json({ { "a", 1 }, { "b", { 1, 2 } }, { "c", 3 }, { "d", 4 } }));
        QCOMPARE(read_all(s->backup_path()), good);
        QStringList kept = kept_files(".json");
        QCOMPARE(kept.size(), 1);
        QCOMPARE(read_all(kept[0]), content);
        QCOMPARE(mode_of(kept[0]), 0600);
        s->update_value("e", 5, true);
        QCOMPARE(file_doc(s->backup_path())["d"], Json(4));
        QCOMPARE(kept_files(".json"), kept);
    }

    // What stands in the settings file's place and cannot be read is moved
    // aside as it is: a folder keeps its mode and what it holds, a link is
    // moved and what it points to is not touched; a file is owner-only (above).
    void folder_or_link_in_the_files_place_keeps_its_mode_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("folder") << true;
        QTest::newRow("link to a file") << false;
    }
    void folder_or_link_in_the_files_place_keeps_its_mode()
    {
        QFETCH(bool, folder);
        QVERIFY(QDir().mkpath(dir_));
        const QString target = QDir(dir_).filePath("../elsewhere.txt");
        if (folder) {
            QVERIFY(QDir().mkpath(path()));
            write_all(QDir(path()).filePath("inside.txt"), "kept");
            QVERIFY(QFile::setPermissions(path(),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                    | QFileDevice::ExeOther));
        } else {
            write_all(target, "not settings");
            QVERIFY(QFile::setPermissions(target,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                    | QFileDevice::ReadOther));
            QVERIFY(QFile::link(target, path()));
        }
        auto s = make_store();
        QVERIFY(s->recovery());
        const QString kept = s->recovery()->kept_path;
        const QFileInfo info(kept);
        if (folder) {
            QVERIFY(info.isDir() && !info.isSymLink());
            QCOMPARE(mode_of(kept), 0755);
            QCOMPARE(read_all(QDir(kept).filePath("inside.txt")), QByteArray("kept"));
        } else {
            QVERIFY(info.isSymLink());
            QCOMPARE(mode_of(target), 0644);
            QCOMPARE(read_all(target), QByteArray("not settings"));
        }
        // The settings file is a file of its own again with the next save.
        s->update_value("volume", 5, true);
        QVERIFY(QFileInfo(path()).isFile() && !QFileInfo(path()).isSymLink());
        QCOMPARE(file_doc(path()), Json({ { "volume", 5 } }));
        QCOMPARE(mode_of(path()), 0600);
    }

    void damaged_file_at_start_restores_the_backup()
    {
        for (const QByteArray &content : { QByteArray("{\"volume\": 3"), QByteArray("[]"),
                 QByteArray(), QByteArray(100000, '[') }) {
            QDir(dir_).removeRecursively();
            const QByteArray backup = "{\n  \"volume\": 30,\n  \"theme\": \"dark\"\n}";
            write_all(path(), content);
            write_all(QDir(dir_).filePath("config.bak"), backup);
            auto s = make_store();
            QCOMPARE(s->config(), Json({ { "volume", 30 }, { "theme", "dark" } }));
            QVERIFY(s->recovery() && s->recovery()->restored_from_backup);
            QCOMPARE(read_all(s->recovery()->kept_path), content);
            QVERIFY(s->recovery()->kept_backup_path.isEmpty());
            // The file is whole again at once, for this copy and any other.
            QCOMPARE(read_all(path()), backup);

            // Two saves later the backup's keys and the damaged file are still there.
            s->update_value("muted", true, true);
            s->update_value("volume", 31, true);
            QCOMPARE(file_doc(path()),
                Json({ { "volume", 31 }, { "theme", "dark" }, { "muted", true } }));
            QCOMPARE(file_doc(s->backup_path()),
                Json({ { "volume", 30 }, { "theme", "dark" }, { "muted", true } }));
            QCOMPARE(read_all(s->recovery()->kept_path), content);
            QCOMPARE(kept_files(".json").size(), 1);
            // A later start finds nothing wrong.
            QVERIFY(!make_store()->recovery());
        }
    }

    void what_is_no_regular_file_within_the_cap_is_damaged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type"); // lstat's file type of what is kept
        QTest::newRow("named pipe") << "named pipe" << int(S_IFIFO);
        QTest::newRow("link to a device") << "link to a device" << int(S_IFLNK);
        QTest::newRow("over the cap") << "over the cap" << int(S_IFREG);
    }
    void what_is_no_regular_file_within_the_cap_is_damaged()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        const QByteArray backup = "{\n  \"volume\": 30,\n  \"theme\": \"dark\"\n}";
        write_all(QDir(dir_).filePath("config.bak"), backup);
        QVERIFY(put_unreadable_file(kind, path(), settings::SETTINGS_MAX_BYTES + 1));

        // At start: never opened or read, kept aside as it is, the backup used.
        auto s = make_store();
        QCOMPARE(s->config(), Json({ { "volume", 30 }, { "theme", "dark" } }));
        QVERIFY(s->recovery() && s->recovery()->restored_from_backup);
        QCOMPARE(int(kind_of(s->recovery()->kept_path)), type);
        QCOMPARE(read_all(path()), backup);
        QCOMPARE(mode_of("/dev/zero") & 0066, 0066); // a link kept aside changes no device

        // Put in place while the copy runs: the reload leaves the document
        // as it is, and the save's merge read keeps it aside and writes.
        QVERIFY(put_unreadable_file(kind, path(), settings::SETTINGS_MAX_BYTES + 1));
        s->reload_from_disk();
        QCOMPARE(s->config()["volume"], Json(30));
        s->update_value("muted", true, true);
        QCOMPARE(
            file_doc(path()), Json({ { "volume", 30 }, { "theme", "dark" }, { "muted", true } }));
        const QStringList kept = kept_files(".json");
        QCOMPARE(kept.size(), 2);
        for (const QString &k : kept)
            QCOMPARE(int(kind_of(k)), type);
    }

    void a_save_never_writes_what_the_next_start_refuses()
    {
        constexpr qint64 cap = 1024 * 1024;
        write_all(path(), "{\"volume\": 30}");
        ConfigStore::Options o;
        o.config_dir = dir_;
        o.credentials = creds_;
        o.debounce_ms = NEVER_MS;
        o.max_file_bytes = cap;
        auto s = std::make_unique<ConfigStore>(o);
        s->load();
        QSignalSpy warnings(s.get(), &ConfigStore::saveFailedWarning);
        // Grown through use past what is read back: the file in place stays
        // the last one that reads, the change stays in memory, the user is told.
        const auto padded = [&](qint64 size) {
            Json doc = { { "volume", 30 }, { "notes", "" } };
            const qint64 room = size - s->saved_size(doc);
            doc["notes"] = std::string(size_t(room), 'n');
            return doc["notes"];
        };
        s->update_value("notes", padded(cap + 1), true);
        QCOMPARE(read_all(path()), QByteArray("{\"volume\": 30}"));
        QVERIFY(s->dirty_keys().count("notes"));
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.at(0).at(1).toString(),
            QString("The settings would be larger than 1 MiB, more than Tarkel Player reads back "
                    "when it next starts."));
        QCOMPARE(temp_files(dir_), QStringList());
        // Refused once, the next saves measure first: still too large, nothing
        // is written to find it out again (the process's own count of bytes
        // written), and no temporary file is left.
        const auto bytes_written = [] {
            QFile io("/proc/self/io");
            if (!io.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray &line : io.readAll().split('\n'))
                if (line.startsWith("wchar: "))
                    return line.mid(7).toLongLong();
            return qint64(-1);
        };
        const qint64 before = bytes_written();
        s->update_value("notes", padded(cap + 2), true);
        const qint64 written = bytes_written() - before;
        QVERIFY2(before >= 0 && written < cap / 2, qPrintable(QString::number(written)));
        QCOMPARE(read_all(path()), QByteArray("{\"volume\": 30}"));
        QCOMPARE(warnings.count(), 1); // told once
        QCOMPARE(temp_files(dir_), QStringList());
        // Back within the cap, to the byte: written, and read back at start.
        s->update_value("notes", padded(cap), true);
        QVERIFY(s->dirty_keys().empty());
        QCOMPARE(QFileInfo(path()).size(), cap);
        auto next = std::make_unique<ConfigStore>(o);
        next->load();
        QVERIFY(!next->recovery());
        QCOMPARE(next->config(), s->config());
    }

    void damaged_file_and_backup_start_from_defaults()
    {
        const QByteArray main = "{\"volume\": ";
        const QByteArray backup = "\"just text\"";
        write_all(path(), main);
        write_all(QDir(dir_).filePath("config.bak"), backup);
        auto s = make_store();
        QCOMPARE(s->config(), Json::object());
        QVERIFY(s->recovery() && !s->recovery()->restored_from_backup);
        s->update_value("muted", true, true);
        s->update_value("volume", 5, true);
        QCOMPARE(file_doc(path()), Json({ { "muted", true }, { "volume", 5 } }));
        QCOMPARE(read_all(s->recovery()->kept_path), main);
        QCOMPARE(read_all(s->recovery()->kept_backup_path), backup);
        QCOMPARE(kept_files(".json"), QStringList { s->recovery()->kept_path });
        QCOMPARE(kept_files(".bak"), QStringList { s->recovery()->kept_backup_path });

        // No backup at all: defaults too, and the damaged file is kept.
        QDir(dir_).removeRecursively();
        write_all(path(), main);
        auto fresh = make_store();
        QVERIFY(fresh->recovery() && !fresh->recovery()->restored_from_backup);
        QVERIFY(fresh->recovery()->kept_backup_path.isEmpty());
        QCOMPARE(read_all(fresh->recovery()->kept_path), main);
    }

    void numbers_out_of_range_and_deep_nesting()
    {
        QCOMPARE(settings::parse_json("1e-400"), Json(0.0));
        QVERIFY(std::signbit(settings::parse_json("-1e-400").get<double>()));
        QCOMPARE(settings::parse_json("0.00001e-320"), Json(0.0));
        QCOMPARE(settings::parse_json("1e400").get<double>(), HUGE_VAL);
        QCOMPARE(settings::parse_json("-1e400").get<double>(), -HUGE_VAL);
        QCOMPARE(settings::parse_json("5e-324").get<double>(), 5e-324); // smallest subnormal
        QCOMPARE(settings::dump_json(settings::parse_json("{\"tiny\": 1e-400}")),
            QByteArray("{\n  \"tiny\": 0.0\n}"));
        const int limit = settings::JSON_MAX_DEPTH;
        QCOMPARE(settings::parse_json(QByteArray(limit, '[') + QByteArray(limit, ']')).size(),
            size_t(1));
        QVERIFY_THROWS_EXCEPTION(settings::JsonError,
            settings::parse_json(QByteArray(limit + 1, '[') + QByteArray(limit + 1, ']')));
        // Objects and arrays count alike.
        const int pairs = limit / 2 + 1;
        QVERIFY_THROWS_EXCEPTION(settings::JsonError,
            settings::parse_json(
                QByteArray("{\"k\": [").repeated(pairs) + QByteArray("]}").repeated(pairs)));
    }

    // NaN and infinities read from the file read as the defaults and are
    // written as JSON allows: a known key with its default, anything else as
    // null; one the program itself stores is written as null too.
    void numbers_that_are_not_finite_are_written_as_json_allows()
    {
        write_all(path(),
            R"({"volume": NaN, "watermarkEnabled": NaN, "defaultEpgOffset": 1e400,
                "resumePositions": {"k": {"position": -Infinity, "duration": 60.0}},
                "proxySettings": {"enabled": true, "host": "h", "port": Infinity},
                "ownKey": [NaN, 1.5]})");
        auto s = make_store();
        QVERIFY(!s->get_number("volume"));
        QCOMPARE(s->get_bool("watermarkEnabled", true), true);
        s->update_value("muted", true, true);
        s->update_value("ownNumber", std::nan(""), true);
        const QByteArray text = read_all(path());
        for (const char *word : { "NaN", "Infinity" })
            QVERIFY2(!text.contains(word), text.constData());
        QCOMPARE(nlohmann::json::parse(text.toStdString()),
            nlohmann::json::parse(R"({"watermarkEnabled": true, "defaultEpgOffset": 0,
                "resumePositions": {"k": {"position": null, "duration": 60.0}},
                "proxySettings": {"enabled": true, "host": "h", "port": null},
                "ownKey": [null, 1.5], "muted": true, "ownNumber": null})"));
        // Read again, each reads as it did.
        auto again = make_store();
        QCOMPARE(again->get_bool("watermarkEnabled", true), true);
        QCOMPARE(again->get_number("defaultEpgOffset", 7), std::optional<double>(0));
        QVERIFY(!again->get_number("ownNumber"));
    }

    void interrupted_saves_leave_whole_files_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 15") << quint32(15);
    }
    void interrupted_saves_leave_whole_files()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        QDir().mkpath(dir_);
        bool saw_temp = false;
        for (int round = 0; round < 50; ++round) {
            QProcess saver;
            saver.start(
                SETTINGS_SAVER, { dir_, QStringLiteral("r%1_").arg(round), "60000", "300000" });
            QVERIFY(saver.waitForReadyRead(10000));
            // A moment somewhere in the middle of the next saves.
            QThread::usleep(random.bounded(60000));
            saver.kill();
            QVERIFY(saver.waitForFinished(10000));
            QVERIFY2(file_doc(path()).is_object(), qPrintable(QString::number(round)));
            if (QFileInfo::exists(QDir(dir_).filePath("config.bak")))
                QVERIFY2(file_doc(QDir(dir_).filePath("config.bak")).is_object(),
                    qPrintable(QString::number(round)));
            saw_temp = saw_temp || !temp_files(dir_).isEmpty();
        }
        qInfo() << "a kill left a temporary file:" << saw_temp;
        ConfigStore::Options o;
        o.config_dir = dir_;
        o.stale_temp_ms = 0; // as if the next start came a minute later
        ConfigStore next(std::move(o));
        next.load();
        QVERIFY(temp_files(dir_).isEmpty());
        QVERIFY(!next.recovery());
        QVERIFY(next.config().contains("ballast"));
    }

    void recent_temp_files_survive_the_load()
    {
        write_all(QDir(dir_).filePath("config.tmp.0123abcd"), "{}");
        write_all(QDir(dir_).filePath("config.tmp.89abcdef"), "{}");
        QFile old(QDir(dir_).filePath("config.tmp.89abcdef"));
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(
            QDateTime::currentDateTime().addSecs(-61), QFileDevice::FileModificationTime));
        old.close();
        make_store();
        // Another copy may be in the middle of writing the young one.
        QCOMPARE(temp_files(dir_), QStringList { "config.tmp.0123abcd" });
    }

    // Copies that save back to back take turns on the lock: none of them
    // takes it while another holds it, whatever the moment each one comes.
    // Eight copies contend often enough that a lock taken by two at once
    // shows within a few rounds. Copies that wait the lock out write anyway:
    // they must still not write over a save in progress.
    void copies_saving_back_to_back_lose_no_key_data()
    {
        QTest::addColumn<QString>("lock_wait_ms");
        QTest::addColumn<int>("rounds");
        QTest::newRow("lock taken in turn") << QString::number(settings::CONFIG_LOCK_WAIT_MS) << 3;
        // Copies that write without the lock overlap in every round.
        QTest::newRow("lock wait running out") << QStringLiteral("10") << 1;
    }

    void copies_saving_back_to_back_lose_no_key()
    {
        QFETCH(QString, lock_wait_ms);
        QFETCH(int, rounds);
        constexpr int COPIES = 8;
        for (int round = 0; round < rounds; ++round) {
            const QString dir = QDir(dir_).filePath(QString::number(round));
            QVERIFY(QDir().mkpath(dir));
            std::vector<std::unique_ptr<QProcess>> copies;
            for (int c = 0; c < COPIES; ++c) {
                copies.push_back(std::make_unique<QProcess>());
                copies.back()->start(
                    SETTINGS_SAVER, { dir, QString(QChar('a' + c)), "100", "0", lock_wait_ms });
            }
            for (auto &p : copies) {
                QVERIFY(p->waitForFinished(120000));
                QCOMPARE(p->exitCode(), 0); // every save reported success
            }
            const Json doc = file_doc(QDir(dir).filePath("config.json"));
            for (int c = 0; c < COPIES; ++c) {
                const QByteArray out = copies[size_t(c)]->readAllStandardOutput();
                QVERIFY2(out.contains("saved 100"), out.constData());
                QStringList lost;
                for (int i = 0; i < 100; ++i) {
                    // Built as a QString: GCC 12 at -O2 warns (-Wrestrict,
                    // wrongly) on a std::string + of two temporaries here.
                    const QString key = QString(QChar('a' + c)) + QString::number(i);
                    if (!doc.contains(key.toStdString()))
                        lost << key;
                }
                QVERIFY2(lost.isEmpty(),
                    qPrintable(QStringLiteral("round %1: lost %2").arg(round).arg(lost.join(' '))));
            }
        }
    }

    void empty_lock_file_is_stale_at_once()
    {
        write_all(QDir(dir_).filePath("config.lock"), QByteArray());
        auto s = make_store();
        StdoutCapture out;
        s->update_value("a", 1, true);
        // Not waited out: a save that waits for the lock ends by merging anyway.
        QVERIFY(!out.take().contains("merging anyway"));
        QCOMPARE(file_doc(path()), Json({ { "a", 1 } }));
        QVERIFY(!QFileInfo::exists(s->lock_path()));
    }

    void failing_replace_keeps_old_file_and_dirty_keys()
    {
        std::atomic<bool> fail{true};
        auto replace = [&fail](const QString &src, const QString &dst) {
            if (fail)
                throw platform::OSError("replace refused", 5);
            platform::default_replace(src, dst);
        };
        write_all(path(), "{\"a\": 1}");
        auto s = make_store(NEVER_MS, replace);
        QSignalSpy warnings(s.get(), &ConfigStore::saveFailedWarning);
        StdoutCapture out;
        s->update_value("b", 2, true);
        QVERIFY(out.take().contains(
            "Failed to save config: Could not replace the settings file: [Errno 5] Input/output error"));
        QCOMPARE(read_all(path()), QByteArray("{\"a\": 1}"));
        QVERIFY(temp_files(dir_).isEmpty());
        QVERIFY(s->dirty_keys().count("b"));
        // The document went through the save and came back whole.
        QCOMPARE(s->config(), Json({ { "a", 1 }, { "b", 2 } }));
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.at(0).at(0).toString(), path());
        QVERIFY(s->save_error_shown());
        // Later failures of the run are only logged.
        s->update_value("c", 3, true);
        QCOMPARE(warnings.count(), 1);

        fail = false;
        s->update_value("d", 4, true);
        QCOMPARE(file_doc(path()), Json({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}));
        QVERIFY(s->dirty_keys().empty());
        QVERIFY(temp_files(dir_).isEmpty());
    }

    void first_failure_on_a_worker_thread_uses_up_the_warning()
    {
        auto s = make_store(NEVER_MS, [](const QString &, const QString &) {
            throw platform::OSError("disk full", 28);
        });
        QSignalSpy warnings(s.get(), &ConfigStore::saveFailedWarning);
        s->update_value("a", 1);
        std::unique_ptr<QThread> t(QThread::create([&] { s->save(); }));
        t->start();
        QVERIFY(t->wait(10000));
        QVERIFY(s->save_error_shown());
        s->flush_now();
        QCOMPARE(warnings.count(), 0);
        QVERIFY(s->dirty_keys().count("a"));
    }

    void burst_of_requests_gives_one_write_after_the_last()
    {
        constexpr int debounce = 1000;
        std::atomic<int> writes{0};
        QElapsedTimer clock;
        clock.start();
        std::atomic<qint64> written_at{-1};
        auto s = make_store(debounce, [&](const QString &src, const QString &dst) {
            ++writes;
            written_at = clock.elapsed();
            platform::default_replace(src, dst);
        });
        // Ten requests within well under a second, four of them from workers.
        for (int i = 0; i < 6; ++i) {
            s->update_value(std::string("k").append(std::to_string(i)), i);
            QTest::qWait(30);
        }
        std::vector<std::unique_ptr<QThread>> workers;
        for (int i = 0; i < 4; ++i) {
            workers.emplace_back(QThread::create([&] { s->schedule_save(); }));
            workers.back()->start();
        }
        for (auto &w : workers)
            QVERIFY(w->wait(5000));
        QCoreApplication::processEvents(); // deliver the queued requests
        const qint64 last = clock.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(writes.load(), 1, 30000);
        // Coarse timers may fire up to 5% early.
        QVERIFY2(written_at - last >= debounce * 95 / 100,
                 qPrintable(QString::number(written_at - last)));
        QTest::qWait(debounce + 100);
        QCOMPARE(writes.load(), 1);
        QCOMPARE(file_doc(path()).size(), size_t(6));
    }

    void requests_that_keep_coming_postpone_a_save_only_so_long()
    {
        // A film writing its position every few hundred milliseconds must not
        // hold back the account added meanwhile until the program exits.
        ConfigStore::Options o;
        o.config_dir = dir_;
        o.credentials = creds_;
        o.debounce_ms = 1000;
        o.max_delay_ms = 3000;
        ConfigStore s(std::move(o));
        s.load();
        s.update_value("xtreamAccounts", Json::array({ Json { { "name", "Panel" } } }));
        QTimer ticks;
        int n = 0;
        connect(&ticks, &QTimer::timeout, [&] { s.update_value("position", ++n); });
        ticks.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(path()) && file_doc(path()).contains("xtreamAccounts"), 60000);
        QVERIFY(ticks.isActive());
    }

    void debounced_save_leaves_the_interface_thread_free()
    {
        HeldReplace held;
        auto s = make_store(50, held.fn());
        auto open_at_end = qScopeGuard([&] { held.open(); });
        QSignalSpy finished(s.get(), &ConfigStore::saveFinished);
        s->update_value("a", 1);
        QTRY_COMPARE_WITH_TIMEOUT(held.entered.load(), 1, 30000);
        QVERIFY(held.thread.load() != QThread::currentThread());
        QVERIFY(s->background_save_running());
        // The event loop keeps serving a timer while the write is held.
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 30000);
        QVERIFY(s->dirty_keys().count("a"));

        held.open();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(file_doc(path()), Json({ { "a", 1 } }));
        QVERIFY(s->dirty_keys().empty());
        QVERIFY(!s->background_save_running());
        QVERIFY(temp_files(dir_).isEmpty());
        QVERIFY(!QFileInfo::exists(s->lock_path()));
    }

    void changes_during_a_background_save_go_out_in_one_follow_up()
    {
        write_all(path(), "{\"keep\": 0}");
        HeldReplace held;
        auto s = make_store(50, held.fn());
        auto open_at_end = qScopeGuard([&] { held.open(); });
        QSignalSpy finished(s.get(), &ConfigStore::saveFinished);
        Json memory_after_first, file_after_first;
        std::set<std::string> dirty_after_first;
        connect(s.get(), &ConfigStore::saveFinished, this, [&] {
            if (finished.count() == 1) {
                memory_after_first = s->config();
                dirty_after_first = s->dirty_keys();
                file_after_first = file_doc(path());
            }
        });
        s->update_value("a", 1);
        QTRY_COMPARE_WITH_TIMEOUT(held.entered.load(), 1, 30000);
        // A key the running save holds, and a new one; the debounce runs out
        // twice while the save is held.
        s->update_value("a", 2);
        s->update_value("b", 3);
        QTRY_VERIFY_WITH_TIMEOUT(!s->save_timer()->isActive(), 30000);
        s->update_value("c", 4);
        QTRY_VERIFY_WITH_TIMEOUT(!s->save_timer()->isActive(), 30000);
        QCOMPARE(held.entered.load(), 1);

        held.open();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 30000);
        // The first result left the newer values in memory and changed.
        QCOMPARE(file_after_first, Json({ { "keep", 0 }, { "a", 1 } }));
        QCOMPARE(memory_after_first, Json({ { "keep", 0 }, { "a", 2 }, { "b", 3 }, { "c", 4 } }));
        QCOMPARE(dirty_after_first, (std::set<std::string> { "a", "b", "c" }));
        // One follow-up wrote them, never two saves at once.
        QCOMPARE(held.entered.load(), 2);
        QCOMPARE(held.most_at_once.load(), 1);
        QCOMPARE(file_doc(path()), Json({ { "keep", 0 }, { "a", 2 }, { "b", 3 }, { "c", 4 } }));
        QCOMPARE(s->config(), file_doc(path()));
        QVERIFY(s->dirty_keys().empty());
        QVERIFY(!s->background_save_running() && !s->save_timer()->isActive());
    }

    // A debounced save copies no large list this copy left alone: the file,
    // when still as this copy read it, gives the list back as it is written
    // there. Another copy's file is merged as ever, and a file damaged
    // meanwhile gets the whole document from memory.
    void large_unchanged_list_is_written_back_as_the_file_holds_it_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("file as read") << "nothing";
        QTest::newRow("another copy saved") << "other copy";
        QTest::newRow("file damaged") << "damaged";
    }
    void large_unchanged_list_is_written_back_as_the_file_holds_it()
    {
        QFETCH(QString, meanwhile);
        // Written by hand on one line, which the program's own form is not.
        QByteArray list = "[";
        Json favourites = Json::array();
        for (std::size_t i = 0; i < settings::CONFIG_KEPT_MEMBER_MIN + 1; ++i) {
            const std::string n = std::to_string(i);
            list += (i ? ",{\"url\":\"http://h/" : "{\"url\":\"http://h/") + n
                + ".ts\",\"name\":\"C" + n + "\"}";
            favourites.push_back({ { "url", "http://h/" + n + ".ts" }, { "name", "C" + n } });
        }
        list += "]";
        write_all(path(), "{\"theme\": \"dark\", \"favorites\": " + list + "}");
        auto s = make_store(50);
        QSignalSpy finished(s.get(), &ConfigStore::saveFinished);
        StdoutCapture out;
        Json expected { { "theme", "dark" }, { "favorites", favourites } };
        if (meanwhile == "other copy") {
            auto other = make_store();
            other->update_value("muted", true, true);
            expected["muted"] = true;
        } else if (meanwhile == "damaged") {
            write_all(path(), "{\"theme\": ");
        }
        s->update_value("volume", 40.0);
        expected["volume"] = 40.0;
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        if (meanwhile == "nothing")
            QCOMPARE(read_all(path()),
                "{\n  \"theme\": \"dark\",\n  \"favorites\": " + list + ",\n  \"volume\": 40.0\n}");
        else
            QCOMPARE(read_all(path()), settings::dump_json(expected));
        QCOMPARE(kept_files(".json").size(), meanwhile == "damaged" ? 1 : 0);
        QCOMPARE(s->config(), expected);
        QVERIFY(s->dirty_keys().empty());
        if (meanwhile != "damaged") // read as the file it was, once; the other copy's, once
            QCOMPARE(s->file_parses(), meanwhile == "other copy" ? 2 : 1);
    }

    // Elements taken out where the caller found them, or by a scan when
    // they are not there.
    void removes_from_a_list_at_the_places_found_data()
    {
        QTest::addColumn<std::size_t>("size");
        QTest::addColumn<std::vector<std::size_t>>("at");
        QTest::newRow("at their places") << std::size_t(5) << std::vector<std::size_t> { 0, 2, 4 };
        QTest::newRow("one place off") << std::size_t(5) << std::vector<std::size_t> { 0, 1, 4 };
        QTest::newRow("another list's places")
            << std::size_t(4) << std::vector<std::size_t> { 0, 2 };
        QTest::newRow("past the end") << std::size_t(5) << std::vector<std::size_t> { 0, 2, 5 };
        QTest::newRow("none given") << std::size_t(0) << std::vector<std::size_t> {};
    }
    void removes_from_a_list_at_the_places_found()
    {
        QFETCH(std::size_t, size);
        QFETCH(std::vector<std::size_t>, at);
        auto s = make_store();
        s->update_value("favorites", Json::array({ "a", "b", "a", "c", "a" }));
        const settings::ListPlaces found { size, at };
        s->remove_from_list(
            "favorites", [](const Json &e) { return e == "a"; }, at.empty() ? nullptr : &found);
        QCOMPARE(s->config()["favorites"], Json::array({ "b", "c" }));
        QVERIFY(s->dirty_keys().count("favorites"));
    }

    // A large list this copy changed is written by the debounced save from
    // the document in memory, not from a copy, its addresses without their
    // passwords: changed while that save writes, the save keeps the list it
    // was given, and the next one writes the new list.
    void changed_large_list_is_written_from_memory_without_its_passwords()
    {
        write_all(path(),
            R"({"xtreamAccounts": [{"name": "A", "server": "http://s:8080", "username": "u",)"
            R"( "password": "pw"}]})");
        HeldReplace held;
        auto s = make_store(50, held.fn());
        auto open_at_end = qScopeGuard([&] { held.open(); });
        QSignalSpy finished(s.get(), &ConfigStore::saveFinished);
        Json favourites = Json::array();
        for (std::size_t i = 0; i < settings::CONFIG_KEPT_MEMBER_MIN + 1; ++i) {
            const std::string n = std::to_string(i);
            favourites.push_back(i % 2 ? Json("http://h/" + n + ".ts")
                                       : Json({ { "url", "http://s:8080/live/u/pw/" + n + ".ts" },
                                           { "name", "C" + n }, { "account", "A" } }));
        }
        s->update_value("favorites", favourites);
        QTRY_COMPARE_WITH_TIMEOUT(held.entered.load(), 1, 30000);
        Json fewer = favourites;
        fewer.erase(fewer.begin());
        s->remove_from_list("favorites", [&](const Json &entry) { return entry == favourites[0]; });
        s->update_value("volume", 10);
        held.open();
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        const QByteArray first = read_all(path());
        QVERIFY2(!first.contains("/pw/"), first.left(400).constData());
        Json expected = favourites;
        for (std::size_t i = 0; i < expected.size(); i += 2)
            expected[i]["url"] = "http://s:8080/live/u/***/" + std::to_string(i) + ".ts";
        QCOMPARE(file_doc(path())["favorites"], expected);
        QCOMPARE(s->config()["favorites"], fewer);
        QVERIFY(s->dirty_keys().count("favorites"));

        QTRY_COMPARE_WITH_TIMEOUT(file_doc(path())["favorites"].size(), fewer.size(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!s->background_save_running(), 30000);
        const Json written = file_doc(path());
        QCOMPARE(written["volume"], Json(10));
        QCOMPARE(written["favorites"][0], fewer[0]);
        QCOMPARE(written["favorites"][1]["url"], Json("http://s:8080/live/u/***/2.ts"));
        QVERIFY(!read_all(path()).contains("/pw/"));
        QCOMPARE(s->config()["favorites"], fewer);
    }

    void exit_save_during_a_background_save_loses_nothing()
    {
        HeldReplace held;
        auto s = make_store(50, held.fn());
        auto open_at_end = qScopeGuard([&] { held.open(); });
        QSignalSpy finished(s.get(), &ConfigStore::saveFinished);
        s->update_value("a", 1);
        QTRY_COMPARE_WITH_TIMEOUT(held.entered.load(), 1, 30000);
        s->update_value("a", 2);
        s->update_value("b", 3);
        // Opened from another thread while the exit save waits for the
        // running one (the pause only makes that overlap likely).
        std::unique_ptr<QThread> opener(QThread::create([&] {
            QThread::msleep(100);
            held.open();
        }));
        opener->start();
        s->flush_now();
        const Json expected { { "a", 2 }, { "b", 3 } };
        QCOMPARE(file_doc(path()), expected);
        QVERIFY(s->dirty_keys().empty());
        QCOMPARE(held.entered.load(), 2);
        QCOMPARE(held.most_at_once.load(), 1);
        QVERIFY(opener->wait(5000));

        // The running save's older result is not taken over afterwards.
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(s->config(), expected);
        QVERIFY(s->dirty_keys().empty());
        QCOMPARE(file_doc(path()), expected);
        QVERIFY(!s->save_timer()->isActive());
    }

    // The exit save that waited for a debounced save takes that save's file
    // as this copy's own: it parses nothing, announces no change of another
    // copy, and writes only what changed after the debounced save's snapshot.
    void exit_save_after_a_background_save_parses_nothing_again_data()
    {
        QTest::addColumn<bool>("changed_meanwhile");
        QTest::newRow("nothing changed since") << false;
        QTest::newRow("a key changed since") << true;
    }
    void exit_save_after_a_background_save_parses_nothing_again()
    {
        QFETCH(bool, changed_meanwhile);
        write_all(path(), "{\"keep\": 0}");
        HeldReplace held;
        auto s = make_store(50, held.fn());
        auto open_at_end = qScopeGuard([&] { held.open(); });
        QCOMPARE(s->file_parses(), 1);
        QSignalSpy reloaded(s.get(), &ConfigStore::reloaded);
        s->update_value("a", 1);
        QTRY_COMPARE_WITH_TIMEOUT(held.entered.load(), 1, 30000);
        if (changed_meanwhile)
            s->update_value("b", 2);
        std::unique_ptr<QThread> opener(QThread::create([&] {
            QThread::msleep(100);
            held.open();
        }));
        opener->start();
        s->flush_now();
        QVERIFY(opener->wait(5000));

        QCOMPARE(s->file_parses(), 1);
        QCOMPARE(held.entered.load(), changed_meanwhile ? 2 : 1);
        const Json expected = changed_meanwhile ? Json { { "keep", 0 }, { "a", 1 }, { "b", 2 } }
                                                : Json { { "keep", 0 }, { "a", 1 } };
        QCOMPARE(file_doc(path()), expected);
        QCOMPARE(s->config(), expected);
        QVERIFY(s->dirty_keys().empty());
        QTRY_VERIFY_WITH_TIMEOUT(!s->background_save_running(), 5000);
        QCOMPARE(s->config(), expected);
        QCOMPARE(reloaded.count(), 0);
        QCOMPARE(s->file_parses(), 1);
    }

    void failed_background_save_warns_on_the_interface_thread()
    {
        auto s = make_store(50, [](const QString &, const QString &) {
            throw platform::OSError("disk full", 28);
        });
        int warnings = 0;
        QThread *warned_on = nullptr;
        connect(s.get(), &ConfigStore::saveFailedWarning, this, [&] {
            ++warnings;
            warned_on = QThread::currentThread();
        });
        QSignalSpy finished(s.get(), &ConfigStore::saveFinished);
        StdoutCapture out;
        s->update_value("a", 1);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(warnings, 1);
        QCOMPARE(warned_on, QThread::currentThread());
        QVERIFY(s->save_error_shown());
        QVERIFY(s->dirty_keys().count("a"));
        QVERIFY(out.take().contains("Failed to save config: Could not replace the settings file: "
                                    "[Errno 28] No space left on device"));
        QVERIFY(temp_files(dir_).isEmpty());
    }

    void lock_held_by_another_process_delays_but_does_not_stop_the_save()
    {
        QDir().mkpath(dir_);
        auto s = make_store(NEVER_MS, {}, 500); // the wait shortened for the test
        QProcess holder;
        holder.start(LOCK_HOLDER, {s->lock_path(), "20000"});
        QVERIFY(holder.waitForReadyRead(5000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));

        StdoutCapture out;
        QElapsedTimer waited;
        waited.start();
        s->update_value("a", 1, true);
        QVERIFY(waited.elapsed() >= 450);
        QVERIFY(out.take().contains("[Config] Could not acquire lock in time; merging anyway"));
        QCOMPARE(file_doc(path()), Json({{"a", 1}}));

        // A copy that died holding the lock leaves a stale lock that is taken over.
        holder.kill();
        QVERIFY(holder.waitForFinished(5000));
        QVERIFY(QFileInfo::exists(s->lock_path()));
        StdoutCapture out2;
        s->update_value("b", 2, true);
        QVERIFY(!out2.take().contains("Could not acquire lock"));
        QCOMPARE(file_doc(path())["b"], Json(2));
    }

    void restart_decision_data()
    {
        QTest::addColumn<QByteArray>("stamp"); // empty: absent
        QTest::addColumn<double>("seen");
        QTest::addColumn<int>("expected"); // 1 restart, 0 none, -1 check fails
        QTest::newRow("absent") << QByteArray() << 0.0 << 0;
        QTest::newRow("null") << QByteArray("null") << 0.0 << 0;
        QTest::newRow("zero") << QByteArray("0") << 0.0 << 0;
        QTest::newRow("false") << QByteArray("false") << 0.0 << 0;
        QTest::newRow("newer") << QByteArray("1700000000.5") << 1700000000.25 << 1;
        QTest::newRow("same") << QByteArray("1700000000.5") << 1700000000.5 << 0;
        QTest::newRow("older") << QByteArray("1600000000") << 1700000000.0 << 0;
        QTest::newRow("first ever") << QByteArray("1700000000") << 0.0 << 1;
        QTest::newRow("text") << QByteArray("\"soon\"") << 0.0 << -1;
    }
    void restart_decision()
    {
        QFETCH(QByteArray, stamp);
        QFETCH(double, seen);
        QFETCH(int, expected);
        Json doc = Json::object();
        if (!stamp.isEmpty())
            doc["restartRequest"] = settings::parse_json(stamp);
        if (expected < 0) {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, settings::restart_was_requested(doc, seen));
            return;
        }
        QCOMPARE(settings::restart_was_requested(doc, seen), expected == 1);
    }

    void restart_broadcast_reaches_copies_started_before_it()
    {
        // Copies watch the file only once it exists.
        write_all(path(), "{\"language\": \"de\"}");
        auto a = make_store();
        auto b = make_store();
        QSignalSpy a_restart(a.get(), &ConfigStore::restartRequested);
        QSignalSpy b_restart(b.get(), &ConfigStore::restartRequested);
        QSignalSpy a_reloaded(a.get(), &ConfigStore::reloaded);
        a->request_restart_all_instances(1700000000.125);
        QCOMPARE(file_doc(path())["restartRequest"], Json(1700000000.125));
        QTRY_COMPARE_WITH_TIMEOUT(b_restart.count(), 1, 30000);
        QCOMPARE(b->seen_restart_request(), 1700000000.125);
        // A's own save is not taken for another copy's change, nor its stamp
        // for another copy's request.
        a->reload_from_disk();
        QCOMPARE(a_reloaded.count(), 0);
        QCOMPARE(a_restart.count(), 0);
        auto later = make_store();
        QCOMPARE(later->seen_restart_request(), 1700000000.125);
        QVERIFY(!later->check_restart_request());

        // A stamp that is not a number restarts nothing and is logged.
        StdoutCapture out;
        write_all(path(), "{\"restartRequest\": \"soon\", \"x\": 1}");
        QTRY_COMPARE_WITH_TIMEOUT(b->config()["x"], Json(1), 30000);
        QVERIFY(out.take().contains("[Config] Restart request check failed: "));
        QCOMPARE(b_restart.count(), 1);
    }

    void keychain_errors_that_mean_no_store()
    {
        QVERIFY(settings::keychain_error_means_no_store("Cannot autolaunch D-Bus without X11 $DISPLAY"));
        QVERIFY(settings::keychain_error_means_no_store(
            "The name org.freedesktop.secrets was not provided by any .service files"));
        QVERIFY(!settings::keychain_error_means_no_store("Entry not found"));
        QVERIFY(!settings::keychain_error_means_no_store(
            "Object does not exist at path \u201c/org/freedesktop/secrets/collection/login\u201d"));
    }
};

QTEST_GUILESS_MAIN(TestConfigStore)
#include "test_config_store.moc"

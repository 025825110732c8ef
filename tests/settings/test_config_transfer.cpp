// Settings files of the user's choosing: what an import refuses and why, what
// an import does to the store and the settings file, and what an export holds
// and how it is written.

#include "config_keys.h"
#include "config_names.h"
#include "config_store.h"
#include "config_transfer.h"
#include "file_contents.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstring>
#include <optional>

using settings::ConfigStore;
using settings::Json;
using settings::MemoryCredentialStore;
using settings::TransferError;

namespace {

constexpr int NEVER_MS = 600000;

const QString ACCOUNT_ENTRY = settings::account_secret_name("http://s:8080", "u", "Küche");

Json account(const char *password)
{
    return { { "name", "Küche" }, { "server", "http://s:8080" }, { "username", "u" },
        { "password", password } };
}

QString import_error(const QString &path, qint64 max_bytes = settings::SETTINGS_MAX_BYTES)
{
    try {
        settings::read_import_file(path, max_bytes);
    } catch (const TransferError &e) {
        return e.message;
    }
    return {};
}

} // namespace

class TestConfigTransfer : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp_;
    std::shared_ptr<MemoryCredentialStore> creds_;

    QString file(const QString &name) const { return tmp_.filePath(name); }

    std::unique_ptr<ConfigStore> make_store(const QString &dir)
    {
        ConfigStore::Options o;
        o.config_dir = dir;
        o.credentials = creds_;
        o.debounce_ms = NEVER_MS;
        auto s = std::make_unique<ConfigStore>(std::move(o));
        s->load();
        return s;
    }

private slots:
    void init()
    {
        QVERIFY(tmp_.isValid());
        creds_ = std::make_shared<MemoryCredentialStore>();
    }

    void refused_imports_say_why_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // the start of the reason
        const QString not_object = "Config file must contain a JSON object.";
        QTest::newRow("array") << QByteArray("[1, 2]") << not_object;
        QTest::newRow("number") << QByteArray("3") << not_object;
        QTest::newRow("string") << QByteArray("\"{}\"") << not_object;
        QTest::newRow("null") << QByteArray("null") << not_object;
        // What is wrong and where, in words: never the parser's own message.
        QTest::newRow("invalid JSON")
            << QByteArray("{\"volume\": }") << "The file is not valid JSON at line 1, column 12.";
        QTest::newRow("invalid JSON on a later line, after letters beyond ASCII")
            << QByteArray("{\n  \"name\": \"K\xc3\xbc\x63he\",\n  \"volume\": 5O\n}")
            << "The file is not valid JSON at line 3, column 14.";
        QTest::newRow("empty file") << QByteArray() << "The file is empty.";
        QTest::newRow("only blanks") << QByteArray(" \n\t\r\n") << "The file is empty.";
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF{}")
            << "The file starts with a byte-order mark, which a settings file never has.";
        const QString binary_at_start
            = "The file is not text: it holds binary data at line 1, column 1.";
        QTest::newRow("not UTF-8")
            << QByteArray("{\"name\": \"\xff\"}")
            << "The file is not text: it holds binary data at line 1, column 11.";
        QTest::newRow("an image") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << binary_at_start;
        QTest::newRow("zeros") << QByteArray(4096, '\0') << binary_at_start;
        const QString too_deep = "The file is nested deeper than 512 levels at line 1, column 513.";
        QTest::newRow("100,000 nested [") << QByteArray(100000, '[') << too_deep;
        // Known keys holding what their readers do not take: the first is named.
        QTest::newRow("saved playlists a list")
            << QByteArray(R"({"theme": "dark", "savedPlaylists": [1, 2], "volume": {}})")
            << R"(The value of "savedPlaylists" is not an object.)";
        QTest::newRow("volume an object")
            << QByteArray(R"({"volume": {}, "savedPlaylists": [1]})")
            << R"(The value of "volume" is not a number.)";
        QTest::newRow("volume a word") << QByteArray(R"({"volume": "loud"})")
                                       << R"(The value of "volume" is not a number.)";
        QTest::newRow("address null") << QByteArray(R"({"lastPlaylistURL": null})")
                                      << R"(The value of "lastPlaylistURL" is not text.)";
        QTest::newRow("switch a list") << QByteArray(R"({"muted": []})")
                                       << R"(The value of "muted" is not true or false.)";
        QTest::newRow("favourites a record") << QByteArray(R"({"favorites": {"a": 1}})")
                                             << R"(The value of "favorites" is not a list.)";
        QTest::newRow("last channel a text") << QByteArray(R"({"lastChannel": "x"})")
                                             << R"(The value of "lastChannel" is not an object.)";
        // JSON has no such numbers: no setting's reader takes them.
        QTest::newRow("volume NaN") << QByteArray(R"({"volume": NaN})")
                                    << R"(The value of "volume" is not a number.)";
        QTest::newRow("switch 1e400") << QByteArray(R"({"muted": 1e400})")
                                      << R"(The value of "muted" is not true or false.)";
        // Read with a comparison that a text makes fail.
        QTest::newRow("restart stamp a text") << QByteArray(R"({"restartRequest": "5"})")
                                              << R"(The value of "restartRequest" is not a number.)";
    }
    void refused_imports_say_why()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = file(QString("bad-%1.json").arg(QTest::currentDataTag()));
        QVERIFY(write_file_bytes(path, content));
        const QString error = import_error(path);
        QVERIFY2(error.startsWith(message), qPrintable(error));
    }

    void unreadable_and_oversized_files_are_refused_before_parsing()
    {
        QVERIFY(import_error(file("missing.json")).contains("missing.json"));
        QVERIFY(!import_error(tmp_.path()).isEmpty()); // a folder

        // Past the cap of every settings file: refused for its size, without
        // reading it.
        const QString big = file("big.json");
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"k\": \"");
        QVERIFY(f.resize(settings::SETTINGS_MAX_BYTES + 1));
        f.close();
        QCOMPARE(import_error(big), QString("The file is larger than 256 MiB."));

        // What is not a regular file is refused before anything waits on it.
        const QString fifo = file("pipe.json");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(import_error(fifo), "Not a regular file: '" + fifo + "'");
        QCOMPARE(import_error("/dev/zero"), QString("Not a regular file: '/dev/zero'"));

        // The limit itself is allowed.
        QVERIFY(write_file_bytes(big, "{}   "));
        QVERIFY(import_error(big, 5).isEmpty());
        QVERIFY(!import_error(big, 4).isEmpty());
    }

    void what_an_import_takes_reads_back_and_imports_again()
    {
        // A compact file whose saved form, indented, is the cap to the byte.
        constexpr qint64 cap = 1024 * 1024;
        ConfigStore::Options o;
        o.config_dir = file("round/settings");
        o.credentials = creds_;
        o.debounce_ms = NEVER_MS;
        o.max_file_bytes = cap;
        ConfigStore store(o);
        store.load();
        store.update_value("volume", 30, true);
        Json doc = { { "theme", "dark" }, { "favorites", Json::array() }, { "notes", "" } };
        for (int i = 0; i < 2000; ++i)
            doc["favorites"].push_back({ { "name", "Kanal " + std::to_string(i) + " – Ü" },
                { "url", "http://s:8080/live/" + std::to_string(i) + ".ts" } });
        const auto padded_to = [&](qint64 saved_size) {
            Json padded = doc;
            padded["notes"] = std::string(size_t(saved_size - store.saved_size(doc)), 'n');
            return padded;
        };
        const auto file_of = [&](const Json &d, const QString &name) {
            const QString path = file(name);
            return write_file_bytes(path, QByteArray::fromStdString(d.dump())) ? path : QString();
        };
        const Json over = padded_to(cap + 1);
        const Json at_cap = padded_to(cap);
        QCOMPARE(store.saved_size(over), cap + 1);
        QCOMPARE(store.saved_size(at_cap), cap);
        QVERIFY(qint64(over.dump().size()) < cap);

        // One byte over: refused in words, the settings as they were.
        const QByteArray before = read_file_bytes(store.config_path());
        try {
            settings::import_document(
                store, settings::read_import_file(file_of(over, "round-over.json"), cap));
            QFAIL("imported settings larger than the next start reads");
        } catch (const TransferError &e) {
            QCOMPARE(e.message,
                QString("The settings would be larger than 1 MiB, more than Tarkel Player reads "
                        "back when it next starts."));
        }
        QCOMPARE(store.config(), Json({ { "volume", 30 } }));
        QCOMPARE(read_file_bytes(store.config_path()), before);

        // At the cap: taken, read back at the next start, exported, imported again.
        settings::import_document(
            store, settings::read_import_file(file_of(at_cap, "round-at-cap.json"), cap));
        QCOMPARE(QFileInfo(store.config_path()).size(), cap);
        ConfigStore next(o);
        next.load();
        QVERIFY(!next.recovery());
        QCOMPARE(next.config(), store.config());
        // Their favourites are written on a worker, from the list in memory:
        // one removed meanwhile takes a new list, and the export is the
        // settings as they stood.
        const QString exported = file("round-export.json");
        std::optional<QString> failure;
        const auto done = [&](const QString &f) { failure = f; };
        settings::export_settings(next, exported, {}, done);
        QVERIFY(next.background_read_running());
        const Json first = next.config()["favorites"][0];
        next.remove_from_list("favorites", [&](const Json &entry) { return entry == first; });
        QTRY_VERIFY_WITH_TIMEOUT(failure.has_value(), 30000);
        QCOMPARE(*failure, QString());
        QCOMPARE(QFileInfo(exported).size(), cap);
        QCOMPARE(settings::read_import_file(exported, cap), store.config());
        QCOMPARE(next.config()["favorites"].size(), doc["favorites"].size() - 1);
        settings::import_document(store, settings::read_import_file(exported, cap));

        // Settings the start reads (a compact file) that export one byte over:
        // refused in words, the earlier export as it was and nothing left.
        const QByteArray earlier = read_file_bytes(exported);
        try {
            settings::write_export_file(exported, over, {}, std::nullopt, cap);
            QFAIL("exported settings larger than Import Config reads");
        } catch (const TransferError &e) {
            QCOMPARE(e.message,
                QString("The settings would be larger than 1 MiB, more than Tarkel Player reads "
                        "back when it next starts."));
        }
        QCOMPARE(read_file_bytes(exported), earlier);
        // The same from the worker.
        next.update_value("favorites", over["favorites"]);
        next.update_value("notes", over["notes"]);
        failure.reset();
        settings::export_settings(next, exported, {}, done);
        QVERIFY(next.background_read_running());
        QTRY_VERIFY_WITH_TIMEOUT(failure.has_value(), 30000);
        QCOMPARE(*failure,
            QString("The settings would be larger than 1 MiB, more than Tarkel Player reads "
                    "back when it next starts."));
        QCOMPARE(read_file_bytes(exported), earlier);
        QVERIFY(QDir(tmp_.path()).entryList({ "round-export.json.tmp*" }).isEmpty());
    }

    void an_import_takes_what_the_readers_take()
    {
        // Every key at its default is a document this program writes.
        Json defaults = Json::object();
        for (const settings::KeyInfo &key : settings::config_keys()) {
            QVERIFY2(key.default_value.is_null() || settings::has_key_kind(key, key.default_value),
                key.name);
            defaults[key.name] = key.default_value.is_null() ? Json::object() : key.default_value;
        }
        defaults["volume"] = 50.0;
        const QString path = file("defaults.json");
        QVERIFY(write_file_bytes(path, settings::dump_json(defaults)));
        QCOMPARE(import_error(path), QString());
        // The forms the switch and number readers convert, and unknown keys.
        QVERIFY(write_file_bytes(path,
            R"({"volume": " 55 ", "muted": "yes", "recordEnabled": 0, "watermarkEnabled": true,
                "lowLatencyRecording": 1.5, "deinterlaceEnabled": "off", "futureKey": null})"));
        QCOMPARE(import_error(path), QString());
        QVERIFY(write_file_bytes(path, R"({"volume": true})"));
        QCOMPARE(import_error(path), QString());
    }

    void an_import_keeps_the_file_as_it_stands()
    {
        const QString path = file("keep.json");
        QVERIFY(write_file_bytes(path, "{\"b\": 1, \"a\": {\"z\": 2, \"y\": \"\\u00e9\"}, \"futureKey\": 7}"));
        const Json doc = settings::read_import_file(path);
        QCOMPARE(QString::fromStdString(doc.dump()),
            QString::fromUtf8(R"({"b":1,"a":{"z":2,"y":"é"},"futureKey":7})"));
    }

    void import_replaces_the_document_and_saves_it_whole()
    {
        const QString dir = file("import/settings");
        auto store = make_store(dir);
        store->update_value("volume", 30);
        store->update_value("pending", true); // waiting for the debounced save
        QVERIFY(store->save());
        store->update_value("lost", 1);

        // Written by an older version: the account's password in clear.
        Json imported = { { "theme", "dark" }, { "xtreamAccounts", Json::array({ account("pw1") }) } };
        settings::import_document(*store, imported);

        QVERIFY(!store->config().contains("lost"));
        QVERIFY(!store->config().contains("volume"));
        QCOMPARE(store->config()["xtreamAccounts"][0]["password"], Json("pw1"));
        const auto on_disk = [&] { return settings::parse_json(read_file_bytes(store->config_path())); };
        QCOMPARE(on_disk()["theme"], Json("dark"));
        QVERIFY(!on_disk().contains("volume"));
        QVERIFY(!on_disk().contains("lost"));
        QCOMPARE(on_disk()["xtreamAccounts"][0]["password"], Json(""));
        // The store takes the password; the document keeps it for this run.
        QTRY_COMPARE(creds_->entry(ACCOUNT_ENTRY).value_or(QString()), QString("pw1"));
        QTRY_VERIFY(store->credentials()->holds(ACCOUNT_ENTRY, "pw1"));
        store->flush_now();
        QVERIFY(store->dirty_keys().empty());
        QCOMPARE(on_disk()["xtreamAccounts"][0]["password"], Json(""));
        QCOMPARE(store->config()["xtreamAccounts"][0]["password"], Json("pw1"));
    }

    void an_imported_account_finds_its_password_in_the_store()
    {
        QVERIFY(creds_->write_secret(ACCOUNT_ENTRY, "kept").ok());
        auto store = make_store(file("find/settings"));
        settings::import_document(*store, { { "xtreamAccounts", Json::array({ account("") }) } });
        QTRY_COMPARE(store->config()["xtreamAccounts"][0]["password"], Json("kept"));
    }

    void an_imported_restart_stamp_restarts_the_other_copies_only()
    {
        const QString dir = file("restart/settings");
        auto importing = make_store(dir);
        importing->update_value("volume", 1, true);
        auto other = make_store(dir);
        QSignalSpy other_restarts(other.get(), &ConfigStore::restartRequested);
        QSignalSpy own_restarts(importing.get(), &ConfigStore::restartRequested);

        settings::import_document(*importing, { { "restartRequest", 4102444800.0 } });
        QVERIFY(other_restarts.wait(5000));
        // The importing copy counts the stamp as seen, so reading its own
        // file back does not restart it.
        QVERIFY(!importing->check_restart_request());
        QCOMPARE(own_restarts.count(), 0);
    }

    void exports_hold_no_secret_in_clear()
    {
        Json doc = { { "xtreamAccounts", Json::array({ account("pw1") }) },
            { "proxySettings",
                { { "host", "px" }, { "port", 3128 }, { "username", "pu" },
                    { "password", "ppw" } } },
            { "lastChannel", { { "url", "http://s:8080/live/u/pw1/7.ts" } } },
            { "parentalPin", "1234" },
            { "favorites",
                Json::array({ { { "name", "日本" }, { "url", "http://x/1" } },
                    { { "name", "a" }, { "url", "http://s:8080/live/u/pw1/8.ts" } } }) } };
        const QByteArray text = settings::export_text(
            doc, [](const QString &pin) { return pin == "1234" ? QString("$protected$") : pin; });
        QVERIFY2(!text.contains("pw1") && !text.contains("ppw") && !text.contains("1234"), text);
        QVERIFY(text.contains("\"parentalPin\": \"$protected$\""));
        QVERIFY(text.contains("\\u65e5\\u672c")); // non-ASCII as escapes
        QVERIFY(!text.endsWith('\n'));
        // No way to protect a clear PIN: it is left out rather than written.
        const Json plain = settings::parse_json(settings::export_text(doc, {}));
        QCOMPARE(plain["parentalPin"], Json(""));
        QCOMPARE(plain["favorites"][0]["name"], Json("日本"));
        // Written a member, or a list's element, at a time, as the whole
        // document without its secrets is.
        Json whole = settings::without_secrets(doc);
        whole["parentalPin"] = "";
        QCOMPARE(settings::export_text(doc, {}), settings::dump_json(whole));
        // The document itself keeps its secrets.
        QCOMPARE(doc["xtreamAccounts"][0]["password"], Json("pw1"));
    }

    // A record or field held as too long to use still holds its password: an
    // export gives none of them, and an import writes none in clear.
    void held_values_give_no_secret_to_an_export_or_an_import()
    {
        const std::string big(size_t(settings::STORED_ADDRESS_MAX_CHARS) + 1, 'h');
        Json held_account = account("apw");
        held_account["server"] = "http://" + big;
        const Json doc = { { "xtreamAccounts", Json::array({ account("pw1"), held_account }) },
            { "lastXtreamAccount", held_account },
            { "proxySettings",
                { { "host", "px" }, { "username", "pu" }, { "password", "ppw" + big } } },
            { "savedProxies",
                { { "Big", { { "host", big }, { "username", "su" }, { "password", "spw" } } } } },
            { "watchLater",
                Json::array(
                    { { { "key", big }, { "type", "movie" }, { "account", account("wpw") } } }) },
            { "favorites",
                Json::array({ { { "name", "f" },
                    { "url", "http://s:8080/live/u/fpw/" + big + ".ts" } } }) } };
        const char *const secrets[] = { "pw1", "apw", "ppw", "spw", "wpw", "fpw" };

        // As the settings file gives it: every one of those held.
        Json read = doc;
        settings::cap_stored_document(read);
        for (const Json *held : { &read["xtreamAccounts"][1], &read["lastXtreamAccount"],
                 &read["proxySettings"]["password"], &read["savedProxies"]["Big"],
                 &read["watchLater"][0], &read["favorites"][0] })
            QVERIFY2(settings::is_held(*held), held->type_name());
        const QByteArray text = settings::export_text(read, {});
        for (const char *secret : secrets)
            QVERIFY2(!text.contains(secret), secret);
        // What was held is exported all the same, as it would import.
        const Json exported = settings::parse_json(text);
        QCOMPARE(exported["savedProxies"]["Big"]["host"], Json(big));
        QCOMPARE(exported["xtreamAccounts"][1]["server"], Json("http://" + big));
        QCOMPARE(exported["watchLater"][0]["account"]["password"], Json(""));

        // Imported: the held values reach the file without their secrets.
        auto store = make_store(file("held/settings"));
        settings::import_document(*store, doc);
        const QByteArray written = read_file_bytes(store->config_path());
        for (const char *secret : secrets)
            if (std::strcmp(secret, "pw1") != 0) // the store takes that one
                QVERIFY2(!written.contains(secret), secret);
        QCOMPARE(settings::parse_json(written)["savedProxies"]["Big"]["host"], Json(big));
    }

    void export_writes_owner_only_and_keeps_an_earlier_file_on_failure()
    {
        const QString path = file("out/export.json");
        QVERIFY(QDir().mkpath(file("out")));
        QVERIFY(write_file_bytes(path, "earlier"));
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther);

        // A text that cannot be written as JSON fails before anything reaches the path.
        const Json bad = { { "name", std::string("\xff") } };
        QVERIFY_THROWS_EXCEPTION(TransferError, settings::write_export_file(path, bad, {}));
        QCOMPARE(read_file_bytes(path), QByteArray("earlier"));

        settings::write_export_file(path, { { "volume", 50.0 } }, {});
        QCOMPARE(read_file_bytes(path), QByteArray("{\n  \"volume\": 50.0\n}"));
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QVERIFY(!(QFile::permissions(path) & others));
        QVERIFY(QFile::permissions(path) & QFileDevice::WriteOwner);
        QCOMPARE(QDir(file("out")).entryList(QDir::Files), QStringList { "export.json" });

        // Under a regular file: the folder cannot exist.
        try {
            settings::write_export_file(path + "/x.json", { { "volume", 1 } }, {});
            QFAIL("exported under a regular file");
        } catch (const TransferError &e) {
            QVERIFY2(!e.message.isEmpty(), qPrintable(e.message));
        }
        QCOMPARE(QDir(file("out")).entryList(QDir::Files), QStringList { "export.json" });
    }
};

QTEST_GUILESS_MAIN(TestConfigTransfer)
#include "test_config_transfer.moc"

// Settings export and import in the real window, reached through File ›
// Config and the video menu with the file choosers and boxes answered: what
// an export holds, what an import brings back and re-applies, the files it
// refuses, and the folder the choosers start in.

#include "channels/channel_list_controller.h"
#include "channels/user_lists_controller.h"
#include "main_window.h"
#include "floating_toolbar.h"
#include "menu_bar.h"
#include "player_controls.h"
#include "recorder.h"
#include "sources_controller.h"
#include "theme_controller.h"
#include "watermark/watermark_label.h"

#include "menu_clicks.h"
#include "recording_prompts.h"
#include "temp_home.h"

#include "channels/parental_pin.h"
#include "config_json.h"
#include "config_store.h"
#include "config_transfer.h"
#include "config_values.h"
#include "credential_store.h"
#include "file_contents.h"
#include "fsutil.h"
#include "guide/guide_engine.h"
#include "mpv_widget.h"
#include "player_menus.h"
#include "translations.h"
#include "watermark/watermark_overlay.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using settings::Json;

namespace {

const QString ACCOUNT_ENTRY = settings::account_secret_name("http://s:8080", "u", "Küche");

Json account(const char *password)
{
    return { { "name", "Küche" }, { "server", "http://s:8080" }, { "username", "u" },
        { "password", password } };
}

QStringList entries(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            out << a->text();
    return out;
}

} // namespace

class TestConfigTransferWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    std::shared_ptr<settings::MemoryCredentialStore> creds_;
    PromptsGuard guard_;
    RecordingPrompts &prompts_ = guard_.prompts;

    QString settings_path() const { return QDir(home_->configDir()).filePath("config.json"); }
    QString export_path(const QString &name = "export.json") const
    {
        return home_->filePath(name);
    }
    Json settings_file() const { return settings::parse_json(read_file_bytes(settings_path())); }

    std::unique_ptr<MainWindow> window_with(const Json &doc)
    {
        if (!doc.empty() && !write_file_bytes(settings_path(), settings::dump_json(doc)))
            return nullptr;
        auto w = std::make_unique<MainWindow>();
        w->resize(900, 600);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }

    // File › Config › `entry` through the menu bar, the chooser answering `path`.
    bool through_file_menu(MainWindow &w, const QString &entry, const QString &path)
    {
        prompts_.seen.clear();
        prompts_.open_answer = prompts_.save_answer = path;
        return menuclicks::choose_in_bar(w, "File", { "Config", entry });
    }

    bool import_text(MainWindow &w, const QByteArray &text, const QString &name = "in.json")
    {
        return write_file_bytes(export_path(name), text)
            && through_file_menu(w, "Import Config", export_path(name));
    }

private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        QVERIFY(home_->isValid());
        creds_ = std::make_shared<settings::MemoryCredentialStore>();
        settings::install_credential_store(creds_);
        prompts_.seen.clear();
        prompts_.choosers.clear();
    }
    void cleanup()
    {
        settings::install_credential_store(nullptr);
        home_.reset();
    }

    void round_trip_through_file_config()
    {
        QVERIFY(creds_->write_secret(ACCOUNT_ENTRY, "pw1").ok());
        const QString pin = channels::hash_pin("1234");
        auto w = window_with({ { "theme", "dark" },
            { "xtreamAccounts", Json::array({ account("") }) },
            { "favorites", Json::array({ { { "name", "日本" }, { "url", "http://x/1" } } }) },
            { "parentalPin", settings::to_std(pin) } });
        QVERIFY(w);
        QTRY_COMPARE(w->config()["xtreamAccounts"][0]["password"], Json("pw1"));

        QVERIFY(through_file_menu(*w, "Export Config", export_path()));
        QTRY_COMPARE(prompts_.seen,
            QStringList { "information|Export Config|Configuration exported to:\n" + export_path() });
        // No documents folder in this home: the choosers start at home.
        QCOMPARE(prompts_.choosers.last(),
            "save|Export Config|" + QDir(home_->path()).filePath("config.json"));
        const QByteArray text = read_file_bytes(export_path());
        QVERIFY(text.contains("\\u65e5\\u672c"));
        QVERIFY(!text.contains("pw1") && !text.contains("\"1234\""));
        QVERIFY(text.contains(pin.toUtf8()));
        QVERIFY(!(QFile::permissions(export_path())
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));

        // Changed since, then brought back.
        w->_theme->set_theme("light");
        w->_config_store->update_value("favorites", Json::array());
        QVERIFY(through_file_menu(*w, "Import Config", export_path()));
        QTRY_COMPARE(prompts_.seen,
            QStringList { "information|Import Config|Configuration imported successfully." });
        QCOMPARE(prompts_.choosers.last(), "open|Import Config|" + home_->path());
        QCOMPARE(w->_theme->name, QString("dark"));
        QCOMPARE(w->_channel_list->state().user_lists.favorites[0]["name"], Json("日本"));
        QTRY_COMPARE(w->config()["xtreamAccounts"][0]["password"], Json("pw1"));

        // A file of an older version with the password in clear: it works at
        // once, and the settings file gets it without.
        Json clear = settings::parse_json(text);
        clear["xtreamAccounts"][0]["password"] = "clear9";
        clear["xtreamAccounts"][0]["username"] = "v";
        QVERIFY(import_text(*w, settings::dump_json(clear)));
        QTRY_COMPARE(prompts_.seen.size(), 1);
        QCOMPARE(w->config()["xtreamAccounts"][0]["password"], Json("clear9"));
        QVERIFY(!read_file_bytes(settings_path()).contains("clear9"));
        QTRY_COMPARE(creds_->entry(settings::account_secret_name("http://s:8080", "v", "Küche"))
                         .value_or(QString()),
            QString("clear9"));
        w->_config_store->flush_now();
        QCOMPARE(settings_file()["xtreamAccounts"][0]["password"], Json(""));
        QCOMPARE(w->config()["xtreamAccounts"][0]["password"], Json("clear9"));
    }

    // Thousands of favourites are written on a worker: the box comes once
    // the file is written, and the file imports back without the password.
    void a_large_export_imports_back()
    {
        QVERIFY(creds_->write_secret(ACCOUNT_ENTRY, "pw1").ok());
        Json favourites = Json::array();
        for (int i = 0; i < 3000; ++i)
            favourites.push_back({ { "name", "C" + std::to_string(i) },
                { "url", "http://s:8080/live/u/pw1/" + std::to_string(i) + ".ts" } });
        auto w = window_with(
            { { "xtreamAccounts", Json::array({ account("") }) }, { "favorites", favourites } });
        QVERIFY(w);
        QTRY_COMPARE(w->config()["xtreamAccounts"][0]["password"], Json("pw1"));
        QVERIFY(through_file_menu(*w, "Export Config", export_path()));
        QTRY_COMPARE(prompts_.seen,
            QStringList {
                "information|Export Config|Configuration exported to:\n" + export_path() });
        QVERIFY(!w->_config_store->background_read_running());
        QVERIFY(!read_file_bytes(export_path()).contains("pw1"));
        const Json back = settings::read_import_file(export_path());
        QCOMPARE(back["favorites"].size(), favourites.size());
        QCOMPARE(back["favorites"][7]["url"], Json("http://s:8080/live/u/***/7.ts"));
    }

    // A save that fails says which step failed and the system's reason in
    // the user's language, as the box shows it.
    void a_failed_save_says_why_in_the_users_language()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath("a-file");
        QVERIFY(write_file_bytes(blocker, "x"));
        settings::ConfigStore::Options o;
        o.config_dir = blocker + "/settings"; // under a file: not a folder
        o.credentials = std::make_shared<settings::MemoryCredentialStore>();
        o.debounce_ms = 3600 * 1000;
        settings::ConfigStore store(o);
        store.load();
        QSignalSpy failed(&store, &settings::ConfigStore::saveFailedWarning);
        store.update_value("volume", 5, true);
        QCOMPARE(failed.count(), 1);
        const QString failure = failed.at(0).at(1).toString();
        QCOMPARE(failure,
            "Could not create the folder: [Errno 20] Not a directory: '" + o.config_dir + "'");
        const auto english = qScopeGuard([] { translations::load_translation(qApp, "en"); });
        QVERIFY(translations::load_translation(qApp, "de"));
        QCOMPARE(settings::shown_save_failure(failure),
            "Der Ordner konnte nicht erstellt werden: Ist kein Ordner (" + o.config_dir + ")");
        QVERIFY(translations::load_translation(qApp, "fr"));
        QCOMPARE(settings::shown_save_failure(failure),
            QString::fromUtf8("Impossible de créer le dossier\u00a0: Ce n'est pas un dossier (")
                + o.config_dir + ")");

        // The last step, putting the new file in place, names itself too.
        settings::ConfigStore::Options in_place = o;
        in_place.config_dir = dir.filePath("in-place");
        in_place.replace = [](const QString &, const QString &) {
            throw platform::OSError("replace refused", EACCES);
        };
        settings::ConfigStore placed(in_place);
        placed.load();
        QSignalSpy refused(&placed, &settings::ConfigStore::saveFailedWarning);
        placed.update_value("volume", 5, true);
        QCOMPARE(refused.count(), 1);
        const QString config = placed.config_path();
        QCOMPARE(refused.at(0).at(1).toString(),
            "Could not replace the settings file: [Errno 13] Permission denied: '" + config + "'");
        QVERIFY(translations::load_translation(qApp, "de"));
        QCOMPARE(settings::shown_save_failure(refused.at(0).at(1).toString()),
            "Die Einstellungsdatei konnte nicht ersetzt werden: Zugriff verweigert (" + config
                + ")");
    }

    // A refused file is named as the language quotes it, after its colon.
    void a_refused_file_is_named_in_the_users_language_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("told"); // %1: the path
        QTest::newRow("fr") << "fr"
                            << QString::fromUtf8("Pas un fichier ordinaire\u00a0: «\u00a0%1\u00a0»");
        QTest::newRow("de") << "de" << QString::fromUtf8("Keine reguläre Datei: „%1“");
    }
    void a_refused_file_is_named_in_the_users_language()
    {
        QFETCH(QString, code);
        QFETCH(QString, told);
        const QString fifo = export_path("pipe.json");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const auto english = qScopeGuard([] { translations::load_translation(qApp, "en"); });
        QVERIFY(translations::load_translation(qApp, code));
        auto w = window_with(Json::object());
        QVERIFY(w);
        const auto words = [](const char *text) {
            return QCoreApplication::translate("MainWindow", text);
        };
        prompts_.open_answer = fifo;
        QVERIFY(menuclicks::choose_in_bar(
            *w, words("File"), { words("Config"), words("Import Config") }));
        QTRY_COMPARE(prompts_.seen.size(), 1);
        QVERIFY2(prompts_.seen[0].endsWith("\n" + told.arg(fifo)), qPrintable(prompts_.seen[0]));
    }

    void choosers_start_in_an_existing_folder()
    {
        // The documents folder when there is one, else home: a chooser given
        // a missing folder types its name into the file name field.
        auto w = window_with(Json::object());
        QVERIFY(w);
        QVERIFY(through_file_menu(*w, "Import Config", QString()));
        QTRY_COMPARE(prompts_.choosers, QStringList { "open|Import Config|" + home_->path() });
        QVERIFY(QDir(home_->path()).mkdir("Documents"));
        QVERIFY(through_file_menu(*w, "Import Config", QString()));
        QTRY_COMPARE(prompts_.choosers.last(), "open|Import Config|" + home_->filePath("Documents"));
        QVERIFY(prompts_.seen.isEmpty());
    }

    void empty_document_brings_the_defaults()
    {
        auto w = window_with({ { "theme", "dark" }, { "startupAction", "none" },
            { "playlistHistory", Json::array({ { { "url", "http://h/1.m3u" }, { "name", "H" } } }) },
            { "recentChannels", Json::array({ { { "name", "R" }, { "url", "http://r/1" } } }) },
            { "favorites", Json::array({ { { "name", "Fernsehen Eins" }, { "url", "http://f/1" } } }) },
            { "volume", 30 }, { "muted", true } });
        QVERIFY(w);
        w->_lists->show_favorites();
        QVERIFY(!w->sidebar->findItems("Fernsehen", Qt::MatchContains).isEmpty());
        QVERIFY(entries(w->_menu_bar->history_menu) != QStringList { "(empty)" });

        QVERIFY(import_text(*w, "{}"));
        QTRY_COMPARE(prompts_.seen,
            QStringList { "information|Import Config|Configuration imported successfully." });
        QCOMPARE(w->_sources->current.startup_action, QString("lastPlaylist"));
        QCOMPARE(entries(w->_menu_bar->history_menu), QStringList { "(empty)" });
        QCOMPARE(entries(w->_menu_bar->recent_menu), QStringList { "(no recent streams)" });
        QVERIFY(w->_channel_list->state().user_lists.favorites.empty());
        QVERIFY(w->_channel_list->state().showing_favorites);
        QVERIFY(w->sidebar->findItems("Fernsehen", Qt::MatchContains).isEmpty()); // redrawn
        QCOMPARE(w->_theme->name, QString("light"));
        QVERIFY(!w->_controls->saved_volume());
        QVERIFY(!w->floatingToolbar->mute_btn->isChecked());
        QVERIFY(!settings_file().contains("volume"));
    }

    void refused_imports_change_nothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason"); // the start of the message
        QTest::addColumn<qint64>("size"); // a sparse file of that size in place of `content`
        const QString not_object = "Config file must contain a JSON object.";
        QTest::newRow("array") << QByteArray("[]") << not_object << 0LL;
        QTest::newRow("number") << QByteArray("7") << not_object << 0LL;
        QTest::newRow("string") << QByteArray("\"x\"") << not_object << 0LL;
        QTest::newRow("invalid JSON") << QByteArray("{\"theme\": ")
                                      << "The file is not valid JSON at line 1, column 11." << 0LL;
        QTest::newRow("empty") << QByteArray() << "The file is empty." << 0LL;
        QTest::newRow("binary") << QByteArray("\x1f\x8b\x08\0\0\0\0\0", 8)
                                << "The file is not text: it holds binary data at line 1, column 2."
                                << 0LL;
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF{}")
            << "The file starts with a byte-order mark, which a settings file never has." << 0LL;
        QTest::newRow("100,000 nested [")
            << QByteArray(100000, '[')
            << "The file is nested deeper than 512 levels at line 1, column 513." << 0LL;
        QTest::newRow("over the size cap") << QByteArray() << "The file is larger than 256 MiB."
                                           << settings::SETTINGS_MAX_BYTES + 1;
        QTest::newRow("known keys of the wrong kind")
            << QByteArray(R"({"savedPlaylists": [1, 2], "volume": {}, "lastPlaylistURL": null})")
            << R"(The value of "savedPlaylists" is not an object.)" << 0LL;
    }
    void refused_imports_change_nothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFETCH(qint64, size);
        auto w = window_with({ { "theme", "dark" }, { "volume", 30 } });
        QVERIFY(w);
        w->_config_store->flush_now();
        const QByteArray file_before = read_file_bytes(settings_path());
        const Json doc_before = w->config();

        const QString path = export_path("bad.json");
        QVERIFY(write_file_bytes(path, content));
        if (size) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(size));
        }
        QVERIFY(through_file_menu(*w, "Import Config", path));
        QTRY_COMPARE(prompts_.seen.size(), 1);
        const QString prefix = "warning|Import Failed|Could not import configuration:\n";
        QVERIFY2(prompts_.seen[0].startsWith(prefix + reason), qPrintable(prompts_.seen[0]));
        QCOMPARE(w->config(), doc_before);
        QCOMPARE(read_file_bytes(settings_path()), file_before);
        QCOMPARE(w->_theme->name, QString("dark"));
    }

    void wrong_kinds_read_as_defaults()
    {
        // Hand-edited into the settings file: every reader takes its default.
        const QByteArray odd = R"({"volume": "loud", "favorites": {"a": 1}, "theme": 7,
            "startupAction": 3, "recordEnabled": [], "lowLatencyRecording": null})";
        auto w = window_with(settings::parse_json(odd));
        QVERIFY(w);
        QVERIFY(w->_channel_list->state().user_lists.favorites.is_array()
            && w->_channel_list->state().user_lists.favorites.empty());
        QCOMPARE(w->_theme->name, QString("light"));
        QVERIFY(!w->_recorder->record_enabled());

        // The same text imported is no settings file of ours: refused, the
        // settings as they were.
        w->_config_store->flush_now();
        const Json before = w->config();
        QVERIFY(import_text(*w, odd));
        QTRY_COMPARE(prompts_.seen,
            QStringList { "warning|Import Failed|Could not import configuration:\n"
                          R"(The value of "volume" is not a number.)" });
        QCOMPARE(w->config(), before);
    }

    void switches_menus_and_timers_follow()
    {
        auto w = window_with({ { "epgReloadPolicy", "none" } });
        QVERIFY(w);
        QSignalSpy record_toggles(w->_menu_bar->record_action, &QAction::toggled);
        QSignalSpy mode_toggles(w->_menu_bar->buffered_recording_action, &QAction::toggled);
        QVERIFY(w->watermarkAction && w->watermarkAction->isChecked());
        QSignalSpy watermark_toggles(w->watermarkAction, &QAction::toggled);
        // Waiting for the debounced save when the import comes: lost.
        w->_config_store->update_value("volume", 12);

        QVERIFY(import_text(*w,
            R"({"muted": true, "recordEnabled": true, "lowLatencyRecording": false,
                "epgReloadPolicy": "6h", "startupAction": "lastStream",
                "watermarkEnabled": false})"));
        QTRY_COMPARE(prompts_.seen.size(), 1);
        QVERIFY(prompts_.seen[0].startsWith("information|"));
        QVERIFY(w->floatingToolbar->mute_btn->isChecked());
        QVERIFY(w->videoWidget->player);
        QTRY_COMPARE(w->videoWidget->player->get_property("mute").toBool(), true);
        QVERIFY(w->_recorder->record_enabled());
        QVERIFY(w->_menu_bar->record_action->isChecked());
        QVERIFY(w->_menu_bar->buffered_recording_action->isChecked());
        QVERIFY(!w->_menu_bar->low_latency_action->isChecked());
        QCOMPARE(record_toggles.count(), 0);
        QCOMPARE(mode_toggles.count(), 0);
        QVERIFY(!w->watermarkAction->isChecked());
        QCOMPARE(watermark_toggles.count(), 0);
        QVERIFY(!w->_watermark->watermark_enabled);
        QVERIFY(!w->watermarkOverlay || !w->watermarkOverlay->isVisible());
        QVERIFY(!w->_recorder->low_latency());
        QCOMPARE(w->_sources->current.startup_action, QString("lastChannel"));
        QVERIFY(w->_guide->_epg_auto_timer->isActive());
        QCOMPARE(w->_guide->_epg_auto_timer->interval(), 21600000);
        QVERIFY(!w->config().contains("volume"));
        w->_config_store->flush_now();
        QVERIFY(!settings_file().contains("volume"));
        QCOMPARE(settings_file()["recordEnabled"], Json(true));
    }

    void another_copy_restarts_on_an_imported_request()
    {
        auto w = window_with({ { "volume", 1 } });
        QVERIFY(w);
        w->_config_store->flush_now();
        settings::ConfigStore::Options o;
        o.config_dir = home_->configDir();
        o.credentials = creds_;
        settings::ConfigStore other(std::move(o));
        other.load();
        QSignalSpy other_restarts(&other, &settings::ConfigStore::restartRequested);
        QSignalSpy own_restarts(w->_config_store, &settings::ConfigStore::restartRequested);

        QVERIFY(import_text(*w, "{\"restartRequest\": 4102444800.0}"));
        QVERIFY(other_restarts.wait(5000));
        QVERIFY(!w->_config_store->check_restart_request());
        QCOMPARE(own_restarts.count(), 0);
    }

    void export_failure_keeps_the_earlier_file()
    {
        auto w = window_with({ { "volume", 1 } });
        QVERIFY(w);
        QVERIFY(through_file_menu(*w, "Export Config", export_path()));
        QTRY_COMPARE(prompts_.seen.size(), 1);
        const QByteArray earlier = read_file_bytes(export_path());
        QVERIFY(!earlier.isEmpty());

        // A name no JSON text can hold.
        w->config()["broken"] = std::string("\xff");
        QVERIFY(through_file_menu(*w, "Export Config", export_path()));
        QTRY_COMPARE(prompts_.seen.size(), 1);
        QVERIFY2(prompts_.seen[0].startsWith(
                     "warning|Export Failed|Could not export configuration:\n"),
            qPrintable(prompts_.seen[0]));
        QCOMPARE(read_file_bytes(export_path()), earlier);
        w->config().erase("broken");

        // Under a regular file.
        QVERIFY(through_file_menu(*w, "Export Config", export_path() + "/x.json"));
        QTRY_COMPARE(prompts_.seen.size(), 1);
        QVERIFY(prompts_.seen[0].startsWith("warning|Export Failed|"));

        // Cancelled: nothing at all.
        QVERIFY(through_file_menu(*w, "Export Config", QString()));
        QVERIFY(through_file_menu(*w, "Import Config", QString()));
        QTest::qWait(0);
        QVERIFY(prompts_.seen.isEmpty());
    }

    void the_video_menu_holds_both()
    {
        auto w = window_with({ { "volume", 1 } });
        QVERIFY(w);
        QMenu menu;
        w->_player_menus->fill_video_context_menu(&menu);
        QMenu *file = menuclicks::find_entry(&menu, "File")->menu();
        QVERIFY(file);
        QCOMPARE(entries(file).last(), QString("Config"));
        QMenu *config = menuclicks::find_entry(file, "Config")->menu();
        QCOMPARE(entries(config), QStringList({ "Import Config", "Export Config" }));
        prompts_.save_answer = export_path("from-video.json");
        menuclicks::find_entry(config, "Export Config")->trigger();
        QTRY_COMPARE(prompts_.seen.size(), 1);
        QVERIFY(QFile::exists(export_path("from-video.json")));
        // The bar's File menu: Config between History and New Player.
        QMenu *bar_file = nullptr;
        for (QAction *a : w->menuBar()->actions())
            if (a->text() == "File")
                bar_file = a->menu();
        QVERIFY(bar_file);
        const QStringList bar = entries(bar_file);
        QCOMPARE(bar.indexOf("Config"), bar.indexOf("History") + 1);
        QCOMPARE(bar.indexOf("New Player"), bar.indexOf("Config") + 1);
    }
};

QTEST_MAIN(TestConfigTransferWindow)
#include "test_config_transfer_window.moc"

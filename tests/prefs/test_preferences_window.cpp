// Preferences and Cleanup in the real window (offscreen), opened the ways a
// user opens them (View > Preferences, the video's right-click menu, the
// "Cleanup..." button) and driven through their fields and buttons: what OK,
// Cancel and "Cleanup..." store, the pages' odd values, the parental PIN, the
// saved-proxy library, the proxy test through a loopback proxy, a changed
// global proxy reaching downloads and the player at run time, and the
// Cleanup rows with media folders that hold the user's own files.

#include "channels/channel_list_controller.h"
#include "channels/protection_controller.h"
#include "channels/user_lists_controller.h"
#include "main_window.h"
#include "config_store.h"
#include "menu_bar.h"
#include "playback_controller.h"
#include "recorder.h"

#include "cleanup_dialog.h"
#include "clips.h"
#include "config_keys.h"
#include "config_names.h"
#include "config_values.h"
#include "connect_proxy.h"
#include "credential_store.h"
#include "debug.h"
#include "file_contents.h"
#include "guide_engine.h"
#include "http_client.h"
#include "loopback_server.h"
#include "menu_clicks.h"
#include "network_model.h"
#include "pin_prompts.h"
#include "player_menus.h"
#include "preferences_dialog.h"
#include "prefs_controller.h"
#include "prefs_model.h"
#include "sources_controller.h"
#include "stdout_capture.h"
#include "temp_home.h"
#include "when_modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using prefs::CleanupDialog;
using prefs::PreferencesDialog;
using settings::Json;
using settings::STORED_PROXY_FIELD_MAX_CHARS;
using settings::STORED_USER_AGENT_MAX_CHARS;

namespace {

const QByteArray PLAYLIST
    = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://127.0.0.1:9/1.ts\n";

// PIN dialogs from a script (PinPrompts); questions answered from a queue
// (then `answer`), the name box from `names`; our own dialogs run for real
// and are driven by when_modal.
struct PrefsPrompts : PinPrompts
{
    QList<QMessageBox::StandardButton> answers;
    QStringList names; // "" cancels
    QStringList asked; // "title|text" of every question

    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        asked << title + "|" + text;
        return answers.isEmpty() ? answer : answers.takeFirst();
    }
    QString get_text(QWidget *, const QString &title, const QString &label, const QString &text,
        bool *ok) override
    {
        asked << "text|" + title + "|" + label + "|" + text;
        const QString name = names.isEmpty() ? QString() : names.takeFirst();
        *ok = !name.isEmpty();
        return name;
    }
    int exec_dialog(QDialog *dialog) override
    {
        if (qobject_cast<PreferencesDialog *>(dialog) || qobject_cast<CleanupDialog *>(dialog))
            return dialog->exec();
        return PinPrompts::exec_dialog(dialog);
    }
};

QAction *menu_entry(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

using menuclicks::bar_menu;

// Opens Preferences from View and hands the dialog to `fn`.
void open_preferences(MainWindow &w, std::function<void(PreferencesDialog *)> fn)
{
    bool seen = false;
    when_modal("Preferences", [&](QDialog *d) {
        seen = true;
        fn(qobject_cast<PreferencesDialog *>(d));
    });
    QAction *entry = menu_entry(bar_menu(w, "View"), "Preferences");
    QVERIFY(entry);
    entry->trigger();
    QVERIFY(seen);
}

void click(QDialog *d, QDialogButtonBox::StandardButton which)
{
    d->findChild<QDialogButtonBox *>()->button(which)->click();
}

void write_file(const QString &path, qsizetype bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

QStringList keys_of(const Json &doc)
{
    QStringList out;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        out << QString::fromStdString(it.key());
    return out;
}

// Keys whose values differ between two documents (missing on either side
// counts). The order of keys is not compared: a save that lands meanwhile
// (the player's late volume report) replaces the document with the one it
// wrote, whose keys may come in another order.
QStringList changed_keys(const Json &a, const Json &b)
{
    QStringList out;
    for (const QString &key : keys_of(a) + keys_of(b)) {
        const std::string k = key.toStdString();
        if (!out.contains(key) && (!a.contains(k) || !b.contains(k) || a[k] != b[k]))
            out << key;
    }
    return out;
}

QString player_property(MainWindow &w, const char *name)
{
    return w.videoWidget->player->get_property_string(QString::fromLatin1(name));
}

} // namespace

class TestPreferencesWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    std::shared_ptr<settings::MemoryCredentialStore> creds_;
    std::unique_ptr<PrefsPrompts> prompts_;

    void write_settings(const Json &doc)
    {
        QVERIFY(home_->write_settings(QByteArray::fromStdString(doc.dump())));
    }

private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        for (const char *name : network::PROXY_ENV_VARIABLES)
            home_->env().unset(name);
        creds_ = std::make_shared<settings::MemoryCredentialStore>();
        settings::install_credential_store(creds_);
        prompts_ = std::make_unique<PrefsPrompts>();
        Prompts::install(prompts_.get());
    }

    void cleanup()
    {
        Prompts::install(nullptr);
        prefs::ProxyTestEndpoint::install(std::nullopt);
        net::set_default_proxies(std::nullopt);
        settings::install_credential_store(nullptr);
        prompts_.reset();
        home_.reset();
    }

    void untouched_ok_cancel_and_cleanup();
    void language_change_asks_then_restarts();
    void pages_show_and_store_odd_values();
    void security_page_acts_at_once();
    void saved_proxy_library();
    void proxy_test_runs_off_the_interface();
    void proxy_test_tunnels_to_an_https_echo();
    void global_proxy_applies_at_run_time();
    void unknown_proxy_password_is_not_shown_as_empty();
    void https_stream_tunnels_through_the_global_proxy();
    void cleanup_rows();
};

void TestPreferencesWindow::untouched_ok_cancel_and_cleanup()
{
    write_settings(Json { { "categorySortOrder", "desc" } });
    MainWindow w;
    w.show();
    // The player stores its volume and mute once it reports them, whenever that
    // is: wait for both, so that a late report is not taken for the dialog's doing.
    QTRY_VERIFY_WITH_TIMEOUT(w.config().contains("volume") && w.config().contains("muted"), 30000);
    const Json before = w.config();

    // Untouched OK: the seven keys the dialog always writes, nothing else,
    // no sort setter (the order stays and is not written), no question.
    open_preferences(w, [&](PreferencesDialog *d) {
        QCOMPARE(d->tabs->count(), 5);
        QCOMPARE(d->category_sort_combo->currentData().toString(), QStringLiteral("desc"));
        click(d, QDialogButtonBox::Ok);
    });
    QStringList added;
    for (const QString &key : keys_of(w.config()))
        if (!before.contains(key.toStdString()))
            added << key;
    added.sort();
    QCOMPARE(added,
        QStringList({ "backgroundRateBps", "defaultEpgOffset", "defaultPlaylistUserAgent",
            "epgReloadPolicy", "playlistReloadPolicy", "proxySettings", "startupAction" }));
    QCOMPARE(w.config()["defaultPlaylistUserAgent"], DEFAULT_PLAYLIST_USER_AGENT);
    QCOMPARE(w.config()["backgroundRateBps"], 2097152);
    QCOMPARE(w.config()["categorySortOrder"], "desc");
    QCOMPARE(prompts_->asked, QStringList());

    // Cancel, and "Cleanup..." (which opens Cleanup instead), after edits: nothing stored.
    const auto settings_but_volume = [&w] {
        Json c = w.config();
        c.erase("volume");
        c.erase("muted");
        return c;
    };
    const Json after_ok = settings_but_volume();
    open_preferences(w, [&](PreferencesDialog *d) {
        d->user_agent_input->setText("Edited/1");
        d->epg_offset_spin->setValue(5);
        d->deinterlace_checkbox->setChecked(false);
        d->proxy_host_input->setText("gw.lan");
        click(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(changed_keys(settings_but_volume(), after_ok), QStringList());
    bool cleanup_seen = false;
    when_modal("Cleanup", [&](QDialog *) { cleanup_seen = true; });
    open_preferences(w, [&](PreferencesDialog *d) {
        d->startup_none_radio->setChecked(true);
        d->rate_combo->setCurrentIndex(0);
        d->channel_sort_combo->setCurrentIndex(2);
        d->cleanup_btn->click();
    });
    QVERIFY(cleanup_seen);
    QCOMPARE(changed_keys(settings_but_volume(), after_ok), QStringList());

    // The video's right-click menu leads there too.
    bool seen = false;
    when_modal("Preferences", [&](QDialog *d) {
        seen = true;
        click(d, QDialogButtonBox::Cancel);
    });
    QMenu menu;
    w._player_menus->fill_video_context_menu(&menu);
    QMenu *view = nullptr;
    for (QAction *a : menu.actions())
        if (a->text() == "View")
            view = a->menu();
    QVERIFY(view);
    menu_entry(view, "Preferences")->trigger();
    QVERIFY(seen);
}

void TestPreferencesWindow::language_change_asks_then_restarts()
{
    write_settings(Json { { "language", "en" } });
    MainWindow w;
    w._prefs->active_language = QStringLiteral("en");
    int restarts = 0;
    w._prefs->restart_hook = [&] { ++restarts; };
    w.show();

    // No: the new language is stored for the next start, nothing restarts.
    prompts_->answers = { QMessageBox::No };
    open_preferences(w, [&](PreferencesDialog *d) {
        QCOMPARE(d->language_combo->currentData().toString(), QStringLiteral("en"));
        const int de = d->language_combo->findData("de");
        QVERIFY(de >= 0);
        d->language_combo->setCurrentIndex(de);
        click(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(prompts_->asked,
        QStringList({ "Restart Required|Language changed to Deutsch.\n\nThe application needs "
                      "to restart for the change to take effect.\n\nRestart now?" }));
    QCOMPARE(w.config()["language"], "de");
    QCOMPARE(restarts, 0);

    // Opened again: the running language is shown; OK asks nothing.
    prompts_->asked.clear();
    open_preferences(w, [&](PreferencesDialog *d) {
        QCOMPARE(d->language_combo->currentData().toString(), QStringLiteral("en"));
        click(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(prompts_->asked, QStringList());
    QCOMPARE(w.config()["language"], "de");

    // Yes: the restart stamp reaches the file at once, then this copy restarts.
    prompts_->answers = { QMessageBox::Yes };
    open_preferences(w, [&](PreferencesDialog *d) {
        d->language_combo->setCurrentIndex(d->language_combo->findData("fr"));
        click(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(restarts, 1);
    QFile file(w._config_store->config_path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Json saved = Json::parse(file.readAll().toStdString());
    QVERIFY(saved.contains("restartRequest"));
    QCOMPARE(saved["language"], "fr");
}

void TestPreferencesWindow::pages_show_and_store_odd_values()
{
    struct Case
    {
        const char *what;
        Json stored; // settings written before the window starts
        std::function<void(PreferencesDialog *)> check_and_edit;
        std::function<void(MainWindow &)> after_ok;
    };
    const QList<Case> cases = {
        { "offset beyond the range, odd start-up action",
            { { "defaultEpgOffset", 30 }, { "startupAction", "sometimes" } },
            [](PreferencesDialog *d) {
                QCOMPARE(d->epg_offset_spin->value(), 24);
                QVERIFY(d->startup_none_radio->isChecked());
            },
            [](MainWindow &w) {
                QCOMPARE(w.config()["defaultEpgOffset"], 24);
                QCOMPARE(w.config()["startupAction"], "none");
            } },
        { "an unlisted rate and policy, an unknown sort order",
            { { "backgroundRateBps", 1000 }, { "epgReloadPolicy", "weekly" },
                { "categorySortOrder", "random" } },
            [](PreferencesDialog *d) {
                QCOMPARE(d->rate_combo->currentText(), QStringLiteral("2 MB/s"));
                QCOMPARE(d->epg_reload_combo->currentText(), QStringLiteral("Every 24 Hours"));
                QCOMPARE(d->category_sort_combo->currentText(), QStringLiteral("Playlist Order"));
            },
            [](MainWindow &w) {
                QCOMPARE(w.config()["backgroundRateBps"], 2097152);
                QCOMPARE(w.config()["epgReloadPolicy"], "24h");
                QCOMPARE(w.config()["categorySortOrder"], "playlist");
                QCOMPARE(w._channel_list->state().category_sort_order, QStringLiteral("playlist"));
            } },
        { "no limit; User-Agent emptied; deinterlace touched and turned back",
            { { "backgroundRateBps", 0 }, { "defaultPlaylistUserAgent", " Mine/2 " } },
            [](PreferencesDialog *d) {
                QCOMPARE(d->rate_combo->currentText(), QStringLiteral("No limit"));
                QCOMPARE(d->user_agent_input->text(), QStringLiteral("Mine/2"));
                d->user_agent_input->clear();
                QVERIFY(d->deinterlace_checkbox->isChecked());
                d->deinterlace_checkbox->setChecked(false);
                d->deinterlace_checkbox->setChecked(true);
            },
            [](MainWindow &w) {
                QCOMPARE(w.config()["defaultPlaylistUserAgent"], DEFAULT_PLAYLIST_USER_AGENT);
                QCOMPARE(w.config()["deinterlaceEnabled"], true);
                QCOMPARE(w.config()["backgroundRateBps"], 0);
            } },
        { "proxy fields: port held in range, host and user trimmed, password as typed",
            { { "proxySettings", Json::array() } },
            [](PreferencesDialog *d) {
                QVERIFY(!d->proxy_enabled_checkbox->isChecked());
                QCOMPARE(d->proxy_port_input->text(), QStringLiteral("8080"));
                QVERIFY(d->proxy_test_btn->isEnabled() && d->proxy_host_input->isEnabled());
                d->proxy_host_input->setText(" gw.lan ");
                d->proxy_port_input->setText("70000");
                d->proxy_username_input->setText(" ann ");
                d->proxy_password_input->setText(" p@ss ");
            },
            [](MainWindow &w) {
                QCOMPARE(QString::fromStdString(w.config()["proxySettings"].dump()),
                    QStringLiteral(R"({"enabled":false,"type":"http","host":"gw.lan",)"
                                   R"("port":65535,"username":"ann","password":" p@ss "})"));
                QCOMPARE(net::default_proxies(), std::nullopt);
            } },
        // Values too long to use: what is in use shows, and OK keeps the
        // stored value unless something is typed in its place.
        { "a User-Agent too long to use",
            { { "defaultPlaylistUserAgent", std::string(STORED_USER_AGENT_MAX_CHARS + 1, 'u') } },
            [](PreferencesDialog *d) {
                QCOMPARE(d->user_agent_input->text(), QString::fromLatin1(DEFAULT_PLAYLIST_USER_AGENT));
            },
            [](MainWindow &w) {
                QVERIFY(settings::is_held(w.config()["defaultPlaylistUserAgent"]));
                w._config_store->flush_now();
                QCOMPARE(settings::parse_json(read_file_bytes(w._config_store->config_path()))
                             ["defaultPlaylistUserAgent"],
                    Json(std::string(STORED_USER_AGENT_MAX_CHARS + 1, 'u')));
            } },
        { "a User-Agent too long to use, replaced",
            { { "defaultPlaylistUserAgent", std::string(STORED_USER_AGENT_MAX_CHARS + 1, 'u') } },
            [](PreferencesDialog *d) { d->user_agent_input->setText("Mine/3"); },
            [](MainWindow &w) { QCOMPARE(w.config()["defaultPlaylistUserAgent"], "Mine/3"); } },
        { "a proxy host and a saved proxy too long to use",
            { { "proxySettings",
                  { { "enabled", true }, { "host", std::string(STORED_PROXY_FIELD_MAX_CHARS + 1, 'h') },
                      { "port", 3128 }, { "username", "ann" } } },
                { "savedProxies",
                    { { "Big", { { "host", std::string(STORED_PROXY_FIELD_MAX_CHARS + 1, 'h') } } },
                        { "Small", { { "host", "s.lan" } } } } } },
            [](PreferencesDialog *d) {
                QVERIFY(d->proxy_enabled_checkbox->isChecked());
                QCOMPARE(d->proxy_host_input->text(), QString());
                QCOMPARE(d->proxy_username_input->text(), QStringLiteral("ann"));
                QCOMPARE(d->saved_proxy_combo->count(), 2);
                QCOMPARE(d->saved_proxy_combo->itemText(1), QStringLiteral("Small"));
                d->proxy_username_input->setText("bob");
            },
            [](MainWindow &w) {
                QVERIFY(settings::is_held(w.config()["proxySettings"]["host"]));
                QCOMPARE(w.config()["proxySettings"]["username"], "bob");
                QVERIFY(settings::is_held(w.config()["savedProxies"]["Big"]));
                // No proxy is one without a host: nothing is sent to it.
                QCOMPARE(net::default_proxies(), std::nullopt);
            } },
        { "recording indicator switched off through its action",
            { { "showRecordIndicator", true } },
            [](PreferencesDialog *d) { d->record_indicator_checkbox->setChecked(false); },
            [](MainWindow &w) {
                QVERIFY(!w._recorder->show_indicator());
                QVERIFY(!w._menu_bar->record_indicator_action->isChecked());
                QCOMPARE(w.config()["showRecordIndicator"], false);
            } },
    };
    for (const Case &c : cases) {
        qInfo() << c.what;
        // One home at a time: each restores the environment it found.
        home_.reset();
        home_ = std::make_unique<TempHome>();
        write_settings(c.stored);
        MainWindow w;
        w.show();
        open_preferences(w, [&](PreferencesDialog *d) {
            c.check_and_edit(d);
            click(d, QDialogButtonBox::Ok);
        });
        c.after_ok(w);
        QVERIFY(!w.config().contains("watermarkEnabled"));
    }
}

void TestPreferencesWindow::security_page_acts_at_once()
{
    write_settings(Json { { "protectedCategories", { "Kids", "News", "Kids" } } });
    MainWindow w;
    w.show();
    // No PIN: removal needs none; one removal takes the first of the twins.
    open_preferences(w, [&](PreferencesDialog *d) {
        QCOMPARE(d->pin_status_label->text(), QStringLiteral("Parental PIN is not set"));
        QCOMPARE(d->set_pin_btn->text(), QStringLiteral("Set PIN"));
        QVERIFY(!d->clear_pin_btn->isEnabled());
        QVERIFY(!d->remove_protection_btn->isEnabled());
        d->protected_list->setCurrentRow(0);
        QVERIFY(d->remove_protection_btn->isEnabled());
        d->remove_protection_btn->click();
        QCOMPARE(d->protected_list->count(), 2);
        QCOMPARE(w._protection->protected_categories(), QStringList({ "News", "Kids" }));
        // A PIN set here stays after Cancel.
        prompts_->script = { "set 1234/1234" };
        d->set_pin_btn->click();
        QCOMPARE(d->pin_status_label->text(), QStringLiteral("Parental PIN is set"));
        QCOMPARE(d->set_pin_btn->text(), QStringLiteral("Change PIN"));
        QVERIFY(d->clear_pin_btn->isEnabled());
        click(d, QDialogButtonBox::Cancel);
    });
    QVERIFY(!w.config()["parentalPin"].get<std::string>().empty());

    // A wrong PIN changes nothing; the right one clears the PIN and every protection.
    open_preferences(w, [&](PreferencesDialog *d) {
        QCOMPARE(d->pin_status_label->text(), QStringLiteral("Parental PIN is set"));
        prompts_->script = { "verify cancel" };
        d->clear_pin_btn->click();
        QCOMPARE(d->protected_list->count(), 2);
        prompts_->script = { "verify 1234" };
        d->clear_pin_btn->click();
        QCOMPARE(d->protected_list->count(), 0);
        QCOMPARE(d->pin_status_label->text(), QStringLiteral("Parental PIN is not set"));
        click(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(w.config()["parentalPin"], "");
    QCOMPARE(w.config()["protectedCategories"], Json::array());
    QVERIFY(prompts_->seen.contains(
        "information|PIN Cleared|Parental PIN and all category protections have been removed."));

    // Return on a highlighted protection presses OK, not a button of the page.
    write_settings(Json { { "protectedCategories", { "Kids" } } });
    MainWindow again;
    again.show();
    open_preferences(again, [&](PreferencesDialog *d) {
        d->tabs->setCurrentIndex(3); // Security
        d->protected_list->setFocus();
        d->protected_list->setCurrentRow(0);
        QTest::keyClick(d->protected_list, Qt::Key_Return);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(!d->isVisible());
    });
    QCOMPARE(again._protection->protected_categories(), QStringList({ "Kids" }));
}

void TestPreferencesWindow::saved_proxy_library()
{
    write_settings(Json::parse(R"({
        "savedProxies": {"b": {"host": "hb"}, "A": {"host": "ha", "port": 3128,
            "username": "u", "password": "pa"}, "a": {"host": "h-a"}, "odd": [1]},
        "savedPlaylists": {
            "one": {"mode": "url", "value": "http://x/1", "proxy": {"enabled": true, "name": "a"}},
            "two": {"mode": "url", "value": "http://x/2", "proxy": {"enabled": false, "name": "a"}},
            "three": {"mode": "url", "value": "http://x/3", "proxy": {"enabled": true, "name": "b"}}},
        "xtreamAccounts": [
            {"name": "acc", "server": "http://s", "username": "u", "password": "p",
             "proxy": {"enabled": true, "name": "a"}},
            {"name": "half", "proxy": {"enabled": true, "name": "a"}}]
    })"));
    MainWindow w;
    w.show();
    open_preferences(w, [&](PreferencesDialog *d) {
        QStringList items;
        for (int i = 0; i < d->saved_proxy_combo->count(); ++i)
            items << d->saved_proxy_combo->itemText(i);
        QCOMPARE(items, QStringList({ "Select saved proxy...", "A", "a", "b", "odd" }));
        QCOMPARE(d->proxy_host_input->text(), QString());

        // Choosing fills the fields, never the switch; a bad record changes nothing.
        d->saved_proxy_combo->setCurrentIndex(1);
        QCOMPARE(d->proxy_host_input->text(), QStringLiteral("ha"));
        QCOMPARE(d->proxy_port_input->text(), QStringLiteral("3128"));
        QCOMPARE(d->proxy_password_input->text(), QStringLiteral("pa"));
        QVERIFY(!d->proxy_enabled_checkbox->isChecked());
        d->saved_proxy_combo->setCurrentIndex(4);
        QCOMPARE(d->proxy_host_input->text(), QStringLiteral("ha"));
        d->saved_proxy_combo->setCurrentIndex(3);
        QCOMPARE(d->proxy_host_input->text(), QStringLiteral("hb"));
        QCOMPARE(d->proxy_port_input->text(), QStringLiteral("8080"));

        // Saved under the chosen name: no question. Under another existing one: asked.
        d->proxy_port_input->setText("99999");
        prompts_->names = { "b" };
        d->saved_proxy_save_btn->click();
        QCOMPARE(w.config()["savedProxies"]["b"]["port"], 99999);
        QCOMPARE(prompts_->asked, QStringList({ "text|Save Proxy|Proxy name:|b" }));
        prompts_->asked.clear();
        prompts_->names = { " A " };
        prompts_->answers = { QMessageBox::No };
        d->saved_proxy_save_btn->click();
        QCOMPARE(w.config()["savedProxies"]["A"]["host"], "ha");
        QCOMPARE(prompts_->asked.last(),
            QStringLiteral("Overwrite?|A proxy named \"A\" already exists. Overwrite it?"));
        QCOMPARE(d->saved_proxy_combo->currentText(), QStringLiteral("b"));

        // Bad fields are refused before a name is asked.
        d->proxy_port_input->setText("80a");
        d->saved_proxy_save_btn->click();
        QCOMPARE(prompts_->seen.last(), QStringLiteral("warning|Saved Proxies|Invalid port."));

        // Delete "a": two playlists and one account lose it, the half account survives.
        d->saved_proxy_combo->setCurrentIndex(d->saved_proxy_combo->findData("a"));
        prompts_->answers = { QMessageBox::Yes };
        d->saved_proxy_delete_btn->click();
        QCOMPARE(prompts_->asked.last(), QStringLiteral("Delete Proxy|Delete saved proxy \"a\"?"));
        QCOMPARE(d->saved_proxy_combo->currentIndex(), 0);
        QCOMPARE(d->proxy_host_input->text(), QStringLiteral("h-a"));
        click(d, QDialogButtonBox::Cancel);
    });
    const Json off = Json { { "enabled", false }, { "name", "" } };
    const Json &doc = w.config();
    QVERIFY(!doc["savedProxies"].contains("a"));
    QCOMPARE(doc["savedPlaylists"]["one"]["proxy"], off);
    QCOMPARE(doc["savedPlaylists"]["two"]["proxy"], off);
    QCOMPARE(doc["savedPlaylists"]["three"]["proxy"]["name"], "b");
    QCOMPARE(doc["xtreamAccounts"].size(), size_t(2));
    QCOMPARE(doc["xtreamAccounts"][0]["proxy"], off);
    QCOMPARE(doc["xtreamAccounts"][0]["username"], "u");
    QCOMPARE(doc["xtreamAccounts"][1]["proxy"], off);
    // Cancel kept the library's changes; the global proxy was never written.
    QCOMPARE(doc["savedProxies"]["b"]["port"], 99999);
    QVERIFY(!doc.contains("proxySettings"));
}

void TestPreferencesWindow::proxy_test_runs_off_the_interface()
{
    LoopbackServer proxy;
    proxy.route("/ip",
        { .body = R"({"origin": "203.0.113.9"})",
            .content_type = "application/json",
            .delay_ms = 300 });
    prefs::ProxyTestEndpoint endpoint;
    endpoint.url = QStringLiteral("http://echo.invalid/ip");
    endpoint.timeout_s = 2.0;
    prefs::ProxyTestEndpoint::install(endpoint);
    write_settings(Json::object());
    MainWindow w;
    w.show();
    open_preferences(w, [&](PreferencesDialog *d) {
        // Port checked before host.
        d->proxy_port_input->setText("abc");
        d->proxy_test_btn->click();
        QCOMPARE(d->proxy_test_result->text(), QStringLiteral("Invalid port"));
        d->proxy_port_input->setText("");
        d->proxy_test_btn->click();
        QCOMPARE(d->proxy_test_result->text(), QStringLiteral("Host required"));
        QCOMPARE(d->proxy_test_result->styleSheet(),
            QString::fromLatin1(PreferencesDialog::ERROR_STYLE));

        // The switch stays off; the test runs while the dialog keeps answering.
        d->proxy_host_input->setText("127.0.0.1");
        d->proxy_port_input->setText(QString::number(proxy.port()));
        d->proxy_username_input->setText("ann");
        d->proxy_password_input->setText("p@ss");
        d->proxy_test_btn->click();
        QCOMPARE(d->proxy_test_result->text(), QStringLiteral("Testing..."));
        QVERIFY(!d->proxy_test_btn->isEnabled());
        QTRY_COMPARE(d->proxy_test_result->text(), QStringLiteral("OK - IP: 203.0.113.9"));
        QCOMPARE(
            d->proxy_test_result->styleSheet(), QString::fromLatin1(PreferencesDialog::OK_STYLE));
        QVERIFY(d->proxy_test_btn->isEnabled());
        QVERIFY(!d->proxy_enabled_checkbox->isChecked());

        // Closed while a test runs: the late result reaches nothing.
        d->proxy_test_btn->click();
        click(d, QDialogButtonBox::Cancel);
    });
    QTRY_VERIFY(proxy.hits("/ip") >= 1);
    QVERIFY(proxy.requests().last().header("proxy-authorization").startsWith("Basic "));
    QVERIFY(!w.config().contains("proxySettings"));
}

void TestPreferencesWindow::proxy_test_tunnels_to_an_https_echo()
{
    // The echo is reached over https as the test's own address is: through
    // a CONNECT tunnel that carries the typed credentials. The log names the
    // proxy's host and port, never the user or the password.
    LoopbackServer echo;
    QVERIFY2(echo.use_tls(), "openssl could not make a certificate");
    echo.route("/ip", { .body = R"({"origin": "198.51.100.4"})", .content_type = "application/json" });
    ConnectProxy proxy;
    proxy.require_credentials("ann:p@ss:w@rd");
    prefs::ProxyTestEndpoint endpoint;
    endpoint.url = echo.url("/ip");
    endpoint.ca_file = echo.ca_file();
    endpoint.timeout_s = 5.0;
    prefs::ProxyTestEndpoint::install(endpoint);
    write_settings(Json::object());
    MainWindow w;
    w.show();
    const bool debug_was = platform::DEBUG;
    platform::DEBUG = true;
    auto debug_back = qScopeGuard([debug_was] { platform::DEBUG = debug_was; });
    StdoutCapture printed;
    open_preferences(w, [&](PreferencesDialog *d) {
        d->proxy_host_input->setText("127.0.0.1");
        d->proxy_port_input->setText(QString::number(proxy.port()));
        d->proxy_username_input->setText("ann");
        d->proxy_password_input->setText("p@ss:w@rd");
        d->proxy_test_btn->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            d->proxy_test_result->text(), QStringLiteral("OK - IP: 198.51.100.4"), 10000);
        // Refused by the proxy (407): red, and the typed secret nowhere.
        d->proxy_password_input->setText("wr0ng-pass");
        d->proxy_test_btn->click();
        QTRY_VERIFY_WITH_TIMEOUT(d->proxy_test_result->text().startsWith("Error: "), 10000);
        QCOMPARE(d->proxy_test_result->styleSheet(),
            QString::fromLatin1(PreferencesDialog::ERROR_STYLE));
        QVERIFY(!d->proxy_test_result->text().contains("wr0ng"));
        // The proxy's refusal is shown whole, in the lines it wraps into.
        QLabel *label = d->proxy_test_result;
        QCOMPARE(label->text(),
            "Error: The proxy refused the tunnel: 407 Proxy Authentication Required for url: "
                + echo.url("/ip"));
        QCOMPARE(label->toolTip(), label->text());
        QVERIFY(label->wordWrap());
        QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
        click(d, QDialogButtonBox::Cancel);
    });
    const QByteArray log = printed.take();
    QVERIFY(log.contains("[Proxy] Testing connection via http://127.0.0.1:"
        + QByteArray::number(proxy.port())));
    QVERIFY2(!log.contains("p@ss") && !log.contains("wr0ng") && !log.contains("ann:"),
        log.constData());

    const QList<ConnectProxy::Request> seen = proxy.requests();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].line, "CONNECT 127.0.0.1:" + QByteArray::number(echo.port()) + " HTTP/1.1");
    QCOMPARE(seen[0].header("proxy-authorization"), "Basic " + QByteArray("ann:p@ss:w@rd").toBase64());
    QCOMPARE(seen[0].status, 200);
    QCOMPARE(seen[1].status, 407);
    QCOMPARE(echo.hits("/ip"), 1);
}

void TestPreferencesWindow::global_proxy_applies_at_run_time()
{
    const QString clip = testclips::ts_clip(4);
    QVERIFY(!clip.isEmpty());
    LoopbackServer server, proxy;
    server.route("/list.m3u", { .body = PLAYLIST });
    proxy.route("/list.m3u", { .body = PLAYLIST });
    server.serve_file("/clip.ts", clip, "video/MP2T");
    write_settings(Json::object());
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(player_property(w, "http-proxy"), QString());

    const auto set_proxy = [&](bool on) {
        open_preferences(w, [&](PreferencesDialog *d) {
            d->proxy_enabled_checkbox->setChecked(on);
            d->proxy_host_input->setText("127.0.0.1");
            d->proxy_port_input->setText(QString::number(proxy.port()));
            d->proxy_username_input->setText("ann");
            d->proxy_password_input->setText("p@ss");
            click(d, QDialogButtonBox::Ok);
        });
    };
    set_proxy(true);
    const QString url = QStringLiteral("http://ann:p@ss@127.0.0.1:%1").arg(proxy.port());
    for (const char *name : network::PROXY_ENV_VARIABLES)
        QVERIFY2(!qEnvironmentVariableIsSet(name), name);
    QCOMPARE(player_property(w, "http-proxy"), url);

    // The next download and the next stream go through it.
    w._sources->load_playlist_from_url(server.url("/list.m3u"));
    QTRY_COMPARE(proxy.hits("/list.m3u"), 1);
    QCOMPARE(proxy.requests().last().header("proxy-authorization"),
        "Basic " + QByteArray("ann:p@ss").toBase64());
    QCOMPARE(server.hits("/list.m3u"), 0);
    // A channel switch opens its stream through the proxy, which asks for the
    // credentials as a proxy does (407) and relays what the player sends with
    // them: the address in absolute form, and every request through it.
    const QByteArray credentials = "Basic " + QByteArray("ann:p@ss").toBase64();
    proxy.route("/clip.ts", [credentials](const LoopbackServer::Request &r) {
        if (r.header("proxy-authorization") == credentials)
            return LoopbackServer::relay(r);
        LoopbackServer::Response challenge;
        challenge.status = 407;
        challenge.headers = { { "Proxy-Authenticate", "Basic realm=\"gate\"" } };
        return challenge;
    });
    w.videoWidget->player->set_property("ao", "null");
    QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);
    w._playback->play_channel(server.url("/clip.ts"), QStringLiteral("One"));
    QCOMPARE(player_property(w, "http-proxy"), url);
    QVERIFY(started.wait(20000));
    int relayed = 0;
    for (const LoopbackServer::Request &r : proxy.requests()) {
        if (r.path != "/clip.ts")
            continue;
        QCOMPARE(QString::fromLatin1(r.target), server.url("/clip.ts"));
        relayed += r.header("proxy-authorization") == credentials;
    }
    QVERIFY(relayed > 0);
    QCOMPARE(server.hits("/clip.ts"), relayed);

    // Off: direct again and the player's property emptied.
    set_proxy(false);
    QCOMPARE(net::default_proxies(), std::nullopt);
    QCOMPARE(player_property(w, "http-proxy"), QString());
    w._sources->reload_current_playlist();
    QTRY_COMPARE(server.hits("/list.m3u"), 1);
    QCOMPARE(proxy.hits("/list.m3u"), 1);
}

// While the credential store has not given the proxy password back, the
// Network page says so instead of showing an empty field as the saved
// password; an OK meanwhile loses nothing, and once the store answers the
// page shows the password as usual.
void TestPreferencesWindow::unknown_proxy_password_is_not_shown_as_empty()
{
    write_settings(Json { { "proxySettings",
        { { "enabled", true }, { "type", "http" }, { "host", "127.0.0.1" }, { "port", 3128 },
            { "username", "ann" }, { "password", "" } } } });
    QVERIFY(
        creds_->write_secret(settings::proxy_secret_name("127.0.0.1", "3128", "ann"), "p@ss").ok());
    creds_->set_silent(true);
    auto unsilence = qScopeGuard([this] { creds_->set_silent(false); });
    MainWindow w;
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w._config_store->credentials()->unavailable(), 20000);
    QString hint;
    open_preferences(w, [&](PreferencesDialog *d) {
        QCOMPARE(d->proxy_password_input->text(), QString());
        hint = d->proxy_password_input->placeholderText();
        click(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(hint, QStringLiteral("Saved password not available yet"));
    creds_->set_silent(false);
    QTRY_COMPARE(settings::get_text(w._config_store->config()["proxySettings"], "password"),
        QStringLiteral("p@ss"));
    open_preferences(w, [&](PreferencesDialog *d) {
        QCOMPARE(d->proxy_password_input->text(), QStringLiteral("p@ss"));
        hint = d->proxy_password_input->placeholderText();
        click(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(hint, QStringLiteral("Optional"));
}

void TestPreferencesWindow::https_stream_tunnels_through_the_global_proxy()
{
    // An https channel with the global proxy on: the player opens it as a
    // CONNECT tunnel through the proxy, with the credentials, instead of
    // going straight to the server.
    const QString clip = testclips::ts_clip(4);
    QVERIFY(!clip.isEmpty());
    LoopbackServer server;
    QVERIFY2(server.use_tls(), "openssl could not make a certificate");
    server.serve_file("/clip.ts", clip, "video/MP2T");
    ConnectProxy proxy;
    proxy.require_credentials("ann:p@ss");
    write_settings(Json::object());
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    open_preferences(w, [&](PreferencesDialog *d) {
        d->proxy_enabled_checkbox->setChecked(true);
        d->proxy_host_input->setText("127.0.0.1");
        d->proxy_port_input->setText(QString::number(proxy.port()));
        d->proxy_username_input->setText("ann");
        d->proxy_password_input->setText("p@ss");
        click(d, QDialogButtonBox::Ok);
    });
    w.videoWidget->player->set_property("ao", "null");
    QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);
    w._playback->play_channel(server.url("/clip.ts"), QStringLiteral("One"));
    QVERIFY(started.wait(20000));
    // The player sends the credentials once the proxy asks for them (407);
    // every tunnel opened carried them, and every request reached the server
    // through one.
    int opened = 0;
    for (const ConnectProxy::Request &r : proxy.requests()) {
        QCOMPARE(r.line, "CONNECT 127.0.0.1:" + QByteArray::number(server.port()) + " HTTP/1.1");
        if (r.status == 200) {
            QCOMPARE(r.header("proxy-authorization"), "Basic " + QByteArray("ann:p@ss").toBase64());
            ++opened;
        } else {
            QCOMPARE(r.status, 407);
        }
    }
    QVERIFY(opened > 0);
    QCOMPARE(server.hits("/clip.ts"), opened);
}

void TestPreferencesWindow::cleanup_rows()
{
    write_settings(Json::parse(R"({
        "favorites": [{"name": "One", "url": "http://127.0.0.1:9/1.ts"}],
        "recentChannels": [{"name": "One", "url": "http://127.0.0.1:9/1.ts"}],
        "watchLater": [{"name": "W", "url": "http://x/w"}],
        "lastChannel": {"name": "One", "url": "http://127.0.0.1:9/1.ts"}
    })"));
    MainWindow w;
    w.show();
    QTemporaryDir rec;
    w._recorder->set_record_dir(rec.path());
    write_file(rec.filePath("One_20240102_030405_000006.ts"), 3000);
    write_file(rec.filePath("holiday.mp4"), 500);
    write_file(rec.filePath("sub/Two_20240102_030405_000006.ts"), 500);
    QTemporaryDir outside;
    write_file(outside.filePath("Out_20240102_030405_000006.ts"), 500);
    QVERIFY(QFile::link(outside.filePath("Out_20240102_030405_000006.ts"),
        rec.filePath("Link_20240102_030405_000006.ts")));
    write_file(QDir(w.icon_cache_dir).filePath("a/logo.png"), 2048);
    write_file(QDir(w._guide->_epg_cache_dir()).filePath("guide.xml"), 1024);
    w._lists->show_favorites();

    bool seen = false;
    when_modal("Cleanup", [&](QDialog *dialog) {
        seen = true;
        auto *d = qobject_cast<CleanupDialog *>(dialog);
        // The folders are measured off the interface thread; they read "…" meanwhile.
        QTRY_VERIFY(!d->busy());
        QStringList sizes;
        for (QLabel *l : d->size_labels)
            sizes << l->text();
        // History and positions are missing: "0 B".
        QCOMPARE(sizes.at(0), QStringLiteral("0 B"));
        QCOMPARE(sizes.at(5), QStringLiteral("0 B"));
        QCOMPARE(sizes.at(6), QStringLiteral("2.0 KB"));
        QCOMPARE(sizes.at(7), QStringLiteral("1.0 KB"));
        QCOMPARE(sizes.at(9), QStringLiteral("2.9 KB")); // only the recording of ours

        // Favorites: cleared at once, the open view redrawn.
        d->clear_buttons[2]->click();
        QCOMPARE(d->size_labels[2]->text(), QStringLiteral("0 B"));
        QCOMPARE(w._channel_list->state().user_lists.favorites, Json::array());
        QTRY_COMPARE(w.sidebar->item(0)->text(), QStringLiteral("(No favorites yet)"));
        // Recent channels: the menu reloaded, lastChannel kept as an empty record.
        d->clear_buttons[1]->click();
        QCOMPARE(w._menu_bar->recent_menu->actions().size(), 1);
        QCOMPARE(w._menu_bar->recent_menu->actions().first()->text(),
            QStringLiteral("(no recent streams)"));
        QCOMPARE(w.config()["lastChannel"], Json::object());

        // The guide cache, no question: its folder is emptied on the worker.
        d->clear_buttons[7]->click();
        QCOMPARE(d->size_labels[7]->text(), QStringLiteral("\u2026"));
        QTRY_COMPARE(d->size_labels[7]->text(), QStringLiteral("0 B"));
        QVERIFY(!QFile::exists(QDir(w._guide->_epg_cache_dir()).filePath("guide.xml")));

        // Recordings and logos refused: nothing deleted, sizes as they were.
        prompts_->answers = { QMessageBox::No, QMessageBox::No };
        d->clear_buttons[9]->click();
        d->clear_buttons[6]->click();
        QCOMPARE(d->size_labels[9]->text(), QStringLiteral("2.9 KB"));
        QCOMPARE(d->size_labels[6]->text(), QStringLiteral("2.0 KB"));
        // Clean Up All answered No changes nothing.
        const QString watch_later = d->size_labels[3]->text();
        QVERIFY(watch_later != QStringLiteral("0 B"));
        prompts_->answers = { QMessageBox::No };
        d->clean_all_button->click();
        QCOMPARE(d->size_labels[3]->text(), watch_later);
        QVERIFY(QFile::exists(rec.filePath("One_20240102_030405_000006.ts")));

        // Yes: asked once, every row reads "0 B".
        prompts_->asked.clear();
        prompts_->answers = { QMessageBox::Yes };
        d->clean_all_button->click();
        QCOMPARE(prompts_->asked.size(), 1);
        QVERIFY(prompts_->asked.first().startsWith("Clean Up All|Are you sure"));
        // The folders are emptied off the interface thread; the button waits.
        QTRY_VERIFY(!d->busy());
        QVERIFY(d->clean_all_button->isEnabled());
        for (int i = 0; i < d->size_labels.size(); ++i)
            QCOMPARE(d->size_labels[i]->text(), QStringLiteral("0 B"));
        d->reject();
    });
    QMetaObject::invokeMethod(
        &w, [&] { w._prefs->show_cleanup_dialog(); }, Qt::QueuedConnection);
    QTRY_VERIFY(seen);
    // Clean Up All clears the logos without the "Success" box.
    QVERIFY(!prompts_->seen.contains("information|Success|Icon cache cleared successfully."));
    // The user's own files, the sub-folder and the link's target survive.
    QVERIFY(!QFile::exists(rec.filePath("One_20240102_030405_000006.ts")));
    QVERIFY(QFile::exists(rec.filePath("holiday.mp4")));
    QVERIFY(QFile::exists(rec.filePath("sub/Two_20240102_030405_000006.ts")));
    QVERIFY(QFile::exists(outside.filePath("Out_20240102_030405_000006.ts")));
    QVERIFY(QDir(w.icon_cache_dir).exists());
    QCOMPARE(w.config()["watchLater"], Json::array());
    QCOMPARE(w.config()["resumePositions"], Json::object());
}

QTEST_MAIN(TestPreferencesWindow)
#include "test_preferences_window.moc"

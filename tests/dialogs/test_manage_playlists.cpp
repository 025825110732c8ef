// Manage Playlists in the real window (offscreen), reached the ways a user
// reaches it (Ctrl+P, File > Playlists, the playlist header's name), with
// real dialogs answered through their fields: adding by address from the
// loopback server, by file (a device, a FIFO and a file past the size cap
// refused, a long copy cancelled) and by a path typed as the address, editing,
// reloading and removing playlists, the Xtream account form and its actions,
// the status lines, and the account information asked of the fake player API.

#include "main_window.h"

#include "add_playlist_dialog.h"
#include "app_constants.h"
#include "channels/channel_list_controller.h"
#include "channels/recent_menu.h"
#include "config_names.h"
#include "config_store.h"
#include "config_values.h"
#include "credential_store.h"
#include "fake_xtream.h"
#include "file_contents.h"
#include "guide_engine.h"
#include "guide_gen.h"
#include "loading_overlay.h"
#include "loopback_server.h"
#include "playlist_header.h"
#include "playlist_manager_dialog.h"
#include "prompts.h"
#include "screen_fit.h"
#include "small_widgets.h"
#include "source_dialogs.h"
#include "sources_controller.h"
#include "temp_home.h"
#include "translations.h"
#include "when_modal.h"
#include "xtream_controller.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>

using dialogs::AddPlaylistDialog;
using dialogs::PlaylistManagerDialog;
using settings::Json;

namespace {

// Two channels in one group. Many slots wait until the open playlist has 2 channels to know that
// this text has been loaded, so adding an entry here would break those waits.
const QByteArray M3U = "#EXTM3U\n"
                       "#EXTINF:-1 group-title=\"News\",One\nhttp://127.0.0.1:9/1.ts\n"
                       "#EXTINF:-1 group-title=\"News\",Two\nhttp://127.0.0.1:9/2.ts\n";

// Stands in for message boxes, the file chooser and the password box. Each override returns at
// once instead of waiting for a user, and those that show a text also note it as one string in
// boxes, so a test can compare kind, title, wording and order together. The list only grows by
// itself: a test clears it before the act whose boxes it wants to see.
struct AnsweringPrompts : Prompts
{
    QStringList boxes; // "kind|title|text"
    // Yes by default, so a removal goes through unless a test sets No first.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QString chosen_file;
    // Warnings shown while a copy's progress box still existed (and could
    // come up again over them).
    int warnings_under_progress = 0;
    void information(QWidget *, const QString &title, const QString &text) override
    {
        boxes << "information|" + title + "|" + text;
    }
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        boxes << "warning|" + title + "|" + text;
        // The scan takes in hidden widgets as well, so a progress box that was closed but not yet
        // destroyed still counts. The add_by_file slot expects this count to stay at 0.
        for (QWidget *w : QApplication::allWidgets())
            if (qobject_cast<QProgressDialog *>(w))
                ++warnings_under_progress;
    }
    // The buttons offered and the default button are ignored; the answer is whatever the test has
    // set.
    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        boxes << "question|" + title + "|" + text;
        return answer;
    }
    QString get_open_file_name(
        QWidget *, const QString &, const QString &, const QString &) override
    {
        return chosen_file;
    }
    // What the password boxes are answered with, in turn; none left: Cancel.
    QStringList passwords;
    QString get_password(QWidget *, const QString &title, const QString &text, bool *ok) override
    {
        boxes << "password|" + title + "|" + text;
        *ok = !passwords.isEmpty();
        // Each answer is taken off the list, so a second box gets the second password. With none
        // left the flag is false and the text empty, which is how a cancelled box looks to the
        // caller.
        return *ok ? passwords.takeFirst() : QString();
    }
};

// Finds a descendant by its object name and type. The name must be the one the form gives its
// widget: a name that is not there yields null, and the callers use the result directly.
template <typename T> T *child(QWidget *w, const QString &name)
{
    return w->findChild<T *>(name);
}

// Presses the real OK button, so the form's own checks run. The form may refuse and stay open,
// which is why several callers look at isVisible() right after this.
void click_ok(QDialog *d)
{
    d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Plays a double-click on the row with exactly this text, so "Home" does not match "Home (password
// needed)". A failed check here fails the test but returns from this helper alone; the caller goes
// on.
void double_click(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // The row has to be scrolled into view first, because the click goes to the middle of its
    // rectangle, which could otherwise lie outside the visible part of the list.
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    // The rectangle is in the viewport's coordinates, so the events go to the viewport and not to
    // the list itself. A single click comes first, as it does with a real mouse.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The texts come in the order shown, so comparing the result checks the sorting as well as the
// content.
QStringList rows(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Makes the row current without any mouse event, so nothing is opened by it. It also works for a
// list on a tab page that is not in front, and several slots use it that way for the accounts.
void select(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.first());
}

} // namespace

// Each slot runs between init() and cleanup() with its own home folder, servers, credential store
// and prompts. The usual course is to write the settings, build a window, arm when_modal() with
// what to do in a dialog, and then open that dialog. The arming comes first because opening a
// modal dialog blocks until it is closed, so the work has to happen in the callback meanwhile.
// Nested dialogs are armed the same way inside the outer callback.
class TestManagePlaylists : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    // The fake player API is built on this server and refers to it, so the server has to be
    // created first and destroyed last.
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<FakeXtreamServer> fake_;
    // Shared with the installed store, so a test can make it silent, locked or unavailable while a
    // window uses it, and can look at what was stored.
    std::shared_ptr<settings::MemoryCredentialStore> creds_;
    AnsweringPrompts prompts_;

    // Writes the whole settings file. The slots call it before they build a window, so that the
    // window starts from this content.
    void write_settings(const Json &doc)
    {
        QVERIFY(home_->write_settings(QByteArray::fromStdString(doc.dump())));
    }

    // The shortcut reaches the window only while it is active, hence the wait. The key press
    // returns after the dialog it opened has closed, so code after this call sees the results of
    // the whole visit.
    static void open_by_keys(MainWindow &w)
    {
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    }

    // Looks the entry up by its visible English text, so it finds nothing while another language
    // is loaded. The result is null when there is no such entry.
    static QAction *file_menu_entry(MainWindow &w, const QString &text)
    {
        for (QAction *menu : w.menuBar()->actions())
            if (menu->text() == QLatin1String("File") && menu->menu())
                for (QAction *a : menu->menu()->actions())
                    if (a->text() == text)
                        return a;
        return nullptr;
    }

    // Returns a copy of the saved playlists as they are now. Call it again after a change, and go
    // through update_value() to store one, since editing the copy has no effect on the store.
    static Json saved(MainWindow &w) { return w._config_store->get_map("savedPlaylists"); }

private slots:
    // Everything a window picks up from its surroundings is put in place here, before any slot
    // builds one: the home folder, the servers, the credential store and the prompts.
    void init()
    {
        home_ = std::make_unique<TempHome>();
        server_ = std::make_unique<LoopbackServer>();
        fake_ = std::make_unique<FakeXtreamServer>(*server_);
        fake_->add_account("joe", "s3cret");
        server_->route("/list.m3u", { .body = M3U });
        // This list has three channels against the two of /list.m3u, so the channel count alone
        // tells which of the two addresses was loaded.
        server_->route("/other.m3u", { .body = M3U + "#EXTINF:-1,Three\nhttp://x/3.ts\n" });
        creds_ = std::make_shared<settings::MemoryCredentialStore>();
        settings::install_credential_store(creds_);
        // The prompts object lives as long as the test class, so it is reset here; otherwise
        // boxes, passwords and the warning count would leak from one slot into the next.
        prompts_ = AnsweringPrompts();
        Prompts::install(&prompts_);
    }

    // The installed globals are taken back before the objects behind them go, and the fake API
    // goes before the server it was built on.
    void cleanup()
    {
        Prompts::install(nullptr);
        settings::install_credential_store(nullptr);
        fake_.reset();
        server_.reset();
        home_.reset();
    }

    // Goes through the list with broken entries of many kinds, adds one name twice by address, and
    // then opens each broken entry by double-click. An entry that cannot be loaded must still be
    // listed, so that the user can edit or remove it.
    void add_by_address_then_load_by_double_click()
    {
        QTemporaryDir files;
        const QString fifo = files.filePath("pipe.m3u");
        // Nobody writes to this pipe, so a plain blocking open for reading would wait without end.
        // Loading it must therefore be refused by what it is, before it is read.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        Json doc = Json::object();
        doc["savedPlaylists"] = { { "Gone", { { "mode", "file" }, { "value", "/no/such/a.m3u" } } },
            { "Empty", { { "mode", "url" }, { "value", "" } } },
            { "Pipe", { { "mode", "file" }, { "value", fifo.toStdString() } } },
            { "Device", { { "mode", "file" }, { "value", "/dev/zero" } } },
            // Entries a hand edit left without an address.
            { "Number", 5 }, { "Null", nullptr }, { "List", Json::array({ "http://h/a.m3u" }) },
            { "Blank", "   " },
            { "Value list", { { "mode", "url" }, { "value", Json::array({ "http://h/a" }) } } } };
        // Kept in the order the list shows. These names serve twice, for the Reload button here
        // and for the double-clicks further down.
        const QStringList no_address { "Blank", "Empty", "List", "Null", "Number", "Value list" };
        const QString no_address_text
            = "This saved playlist has no address. Use Edit in Manage Playlists to enter one.";
        write_settings(doc);
        MainWindow w;
        w.show();
        bool seen = false;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            seen = true;
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            QCOMPARE(w._source_dialogs->manager(), d);
            // The rows come sorted by name, not in the order the settings hold them: "Gone" was
            // stored first and stands fourth.
            QCOMPARE(rows(d->playlist_list),
                QStringList({ "Blank", "Device", "Empty", "Gone", "List", "Null", "Number", "Pipe",
                    "Value list" }));
            QCOMPARE(d->playlist_epg_status->text(), QStringLiteral("TV guide not updated"));
            // Reload says the entry has no address, not that it is a local file.
            for (const QString &name : no_address) {
                select(d->playlist_list, name);
                QTest::mouseClick(d->reload_button, Qt::LeftButton);
                QCOMPARE(prompts_.boxes,
                    QStringList { "information|Reload Playlist|" + no_address_text });
                prompts_.boxes.clear();
            }
            // The three-channel list is saved first and the two-channel one second, under the same
            // name. The typed texts have blanks around them, which must not reach the saved name
            // or address.
            for (const QString &url : { server_->url("/other.m3u"), server_->url("/list.m3u") }) {
                when_modal("Add Playlist", [&](QDialog *add) {
                    auto *a = qobject_cast<AddPlaylistDialog *>(add);
                    // Opened from Manage Playlists, the form has no page for an account. The
                    // import slot near the end opens the same form with two pages.
                    QCOMPARE(a->tabs->count(), 1);
                    a->playlist_name_input->setText("  News ");
                    a->playlist_url_input->setText(" " + url + " ");
                    click_ok(a);
                });
                QTest::mouseClick(d->add_button, Qt::LeftButton);
            }
            // The same name replaced the first address.
            QCOMPARE(rows(d->playlist_list),
                QStringList({ "Blank", "Device", "Empty", "Gone", "List", "News", "Null", "Number",
                    "Pipe", "Value list" }));
            // Two channels, and not three, show that the address added last is the one being
            // played.
            QTRY_COMPARE(w._channel_list->playlist().channels.size(), 2);
            const Json entry = saved(w)["News"];
            QCOMPARE(entry["value"], server_->url("/list.m3u").toStdString());
            QStringList keys;
            // The order of the keys matters and not just their presence, so they are collected in
            // the order the saved entry holds them.
            for (auto it = entry.begin(); it != entry.end(); ++it)
                keys << QString::fromStdString(it.key());
            // The loader adds its cache fields after the seven the editor wrote.
            QCOMPARE(keys.mid(0, 7),
                QStringList({ "mode", "value", "epg_url", "epg_auto", "epg_offset", "userAgent",
                    "proxy" }));
            select(d->playlist_list, "News");
            // The line changes when the download has finished and its time is stored, so this has
            // to wait. The entry never had a guide, so the text speaks of the playlist.
            QTRY_VERIFY2(d->playlist_epg_status->text().startsWith(
                             QString::fromUtf8("Playlist: Updated just now \u2022 ")),
                qPrintable(d->playlist_epg_status->text()));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        open_by_keys(w);
        QVERIFY(seen);
        // The controller must forget the dialog once it has closed; code that asks for the open
        // dialog would otherwise get one that is gone.
        QVERIFY(!w._source_dialogs->manager());
        QCOMPARE(w.windowTitle(), QStringLiteral("News"));
        QCOMPARE(prompts_.boxes, QStringList());

        // The header's name opens it too; a vanished file, a FIFO without a
        // writer, a device and an entry without an address end in the
        // loader's box.
        QList<QPair<QString, QString>> failing {
            { "Gone", "Failed to read playlist file:\n" },
            { "Pipe",
                "Failed to read playlist file:\n" + fifo
                    + " is a named pipe, not a playlist file" },
            { "Device",
                "Failed to read playlist file:\n/dev/zero is a device, not a playlist file" },
        };
        for (const QString &name : no_address)
            failing.append({ name, no_address_text });
        // Each broken entry is opened in a fresh visit to the dialog, since a double-click closes
        // it. The box comes from the loader afterwards, so exactly one is awaited and then cleared
        // for the next entry.
        for (const auto &[name, box] : failing) {
            seen = false;
            when_modal("Manage Playlists", [&](QDialog *dialog) {
                seen = true;
                double_click(qobject_cast<PlaylistManagerDialog *>(dialog)->playlist_list, name);
                QVERIFY(!dialog->isVisible());
            });
            QTest::mouseClick(w._sources->header()->playlistNameLabel, Qt::LeftButton);
            QVERIFY(seen);
            QTRY_COMPARE(prompts_.boxes.size(), 1);
            QVERIFY2(prompts_.boxes.first().startsWith("warning|Error|" + box),
                qPrintable(prompts_.boxes.first()));
            // A failed load must take its overlay away again, or the window would stay covered.
            QVERIFY(!w.loadingOverlay->isVisible());
            prompts_.boxes.clear();
        }
    }

    // Enter or Return on a highlighted row opens it, as a double-click does,
    // and presses none of the row's buttons (Add, the first, took it).
    void return_opens_the_highlighted_row_data()
    {
        QTest::addColumn<bool>("account");
        QTest::addColumn<int>("key");
        QTest::newRow("playlist, Return") << false << int(Qt::Key_Return);
        QTest::newRow("account, Enter") << true << int(Qt::Key_Enter);
    }
    // Runs once for a playlist and once for an account, with a different key each time. The key
    // goes to the list itself, and the dialog has to close because the row was opened, not because
    // something else took the key.
    void return_opens_the_highlighted_row()
    {
        QFETCH(bool, account);
        QFETCH(int, key);
        write_settings(Json { { "savedPlaylists",
                                  { { "News", { { "mode", "url" },
                                                  { "value", server_->url("/list.m3u").toStdString() } } } } },
            { "xtreamAccounts",
                Json::array({ { { "name", "Home" }, { "server", fake_->server_url().toStdString() },
                    { "username", "joe" }, { "password", "s3cret" } } }) } });
        MainWindow w;
        w.show();
        // Any other box that opens is told and closed.
        QStringList others;
        // A button that wrongly took the key would open its own modal dialog, and the key press
        // would not return. The timer still fires inside that dialog's event loop, notes the title
        // and closes it, so the slot fails with a name instead of hanging.
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, &watch, [&others] {
            auto *m = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (m && m->isVisible() && m->windowTitle() != QLatin1String("Manage Playlists")) {
                others << m->windowTitle();
                m->reject();
            }
        });
        watch.start();
        bool seen = false;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            seen = true;
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            // The accounts are on the second tab, which has to be in front before the list on it
            // can take the focus.
            QListWidget *list = account ? d->xtream_list : d->playlist_list;
            if (account)
                d->findChild<QTabWidget *>()->setCurrentIndex(1);
            list->setFocus();
            select(list, account ? "Home" : "News");
            QTest::keyClick(list, Qt::Key(key));
            QVERIFY(!dialog->isVisible());
        });
        open_by_keys(w);
        QVERIFY(seen);
        QCOMPARE(others, QStringList());
        // An account is set as the open one by the time the dialog has closed, so it is checked at
        // once. A playlist is read in the background and has to be waited for.
        if (account) {
            QVERIFY(w._xtream_controller->account());
            QCOMPARE(settings::get_text(*w._xtream_controller->account(), "name"), QStringLiteral("Home"));
        } else {
            QTRY_COMPARE(w._channel_list->playlist().channels.size(), 2);
            QCOMPARE(w.windowTitle(), QStringLiteral("News"));
        }
    }

    // Types each form of a path or address into the add form. An accepted one ends as a saved
    // entry of mode "file"; a refused one ends in a warning, with the form still open and nothing
    // saved.
    void path_typed_as_an_address_imports_the_file()
    {
        // A path in the address field is the file it names, in any of the
        // forms a user types; a path that names no file is said plainly, and
        // an address without its scheme is refused before anything is saved.
        QTemporaryDir src_dir;
        const QString src = src_dir.filePath("typed.m3u");
        {
            QFile f(src);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(M3U);
        }
        // The copy lies in the test's home folder, so the typed "~/home.m3u" has something to
        // resolve to.
        QVERIFY(QFile::copy(src, home_->filePath("home.m3u")));
        const QString missing = src_dir.filePath("missing.m3u");
        const QString pipe = src_dir.filePath("pipe.m3u");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        struct Case
        {
            QString typed;
            QString box; // empty: imported
        };
        // The first three forms name a real file: a path with blanks around it, a file address and
        // a path from the home folder. The rest are refused, and "v.m3u" shows that a bare file
        // name counts as an address without its scheme, not as a path.
        const QList<Case> cases {
            { "  " + src + " ", {} },
            { QUrl::fromLocalFile(src).toString(), {} },
            { "~/home.m3u", {} },
            { missing, "warning|Playlist|There is no playlist file at:\n" + missing },
            { pipe, "warning|Playlist|" + pipe + " is a named pipe, not a playlist file" },
            { "exemple.com/liste.m3u",
                "warning|Playlist|This address does not start with http:// or https://, and only "
                "such addresses can be fetched: exemple.com/liste.m3u" },
            { "v.m3u",
                "warning|Playlist|This address does not start with http:// or https://, and only "
                "such addresses can be fetched: v.m3u" },
        };
        MainWindow w;
        w.show();
        const QString dir = QDir(home_->configDir()).filePath("playlists");
        bool seen = false;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            seen = true;
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            for (int i = 0; i < cases.size(); ++i) {
                const QString name = "Typed " + QString::number(i);
                prompts_.boxes.clear();
                // The case before left two channels loaded. Without emptying them, the wait for
                // two channels below would be met before the new file was read.
                w._channel_list->playlist().channels.clear();
                bool stayed_open = false;
                QString kept;
                when_modal("Add Playlist", [&](QDialog *add) {
                    auto *a = qobject_cast<AddPlaylistDialog *>(add);
                    a->playlist_name_input->setFocus();
                    QTest::keyClicks(a->playlist_name_input, name);
                    QTest::keyClicks(a->playlist_url_input, cases[i].typed);
                    click_ok(a);
                    // Whether the form is open and what it holds is noted inside the callback,
                    // while the form surely exists; the checks come after the Add click has
                    // returned.
                    stayed_open = a->isVisible();
                    kept = a->playlist_name_input->text() + '|' + a->playlist_url_input->text();
                });
                QTest::mouseClick(d->add_button, Qt::LeftButton);
                const QString label = cases[i].typed;
                if (!cases[i].box.isEmpty()) {
                    QCOMPARE(prompts_.boxes, QStringList { cases[i].box });
                    QVERIFY2(stayed_open, qPrintable(label));
                    // The fields keep the text as it was typed, so the user can correct it instead
                    // of typing it again.
                    QCOMPARE(kept, name + '|' + cases[i].typed);
                    QVERIFY(!saved(w).contains(name.toStdString()));
                    continue;
                }
                QTRY_COMPARE(w._channel_list->playlist().channels.size(), 2);
                QCOMPARE(prompts_.boxes, QStringList());
                const Json entry = saved(w)[name.toStdString()];
                QCOMPARE(entry["mode"], "file");
                // The saved address is that of a copy in the settings folder's "playlists", not
                // the path that was typed, so the entry does not depend on the user's own file.
                QVERIFY2(QString::fromStdString(entry["value"].get<std::string>()).startsWith(dir),
                    qPrintable(label));
            }
            QTest::keyClick(d, Qt::Key_Escape);
        });
        open_by_keys(w);
        QVERIFY(seen);
    }

    // Saved before such addresses were refused: at start the failure is
    // told in the user's language and names the address.
    void saved_address_without_scheme_at_start()
    {
        // Written straight into the settings file, because the forms refuse such an address.
        write_settings(Json { { "startupAction", "lastPlaylist" },
            { "lastPlaylistURL", "exemple.com/liste.m3u" },
            { "savedPlaylists",
                { { "Liste", { { "mode", "url" }, { "value", "exemple.com/liste.m3u" } } } } } });
        QVERIFY(translations::load_translation(qApp, "de"));
        // The guard brings English back even when a check fails and leaves the slot early. The
        // other slots compare English texts and would fail in a row otherwise.
        auto english = qScopeGuard([] { translations::load_translation(qApp, "en"); });
        MainWindow w;
        w.show();
        // Called directly, so the test does not depend on when a window would start the action by
        // itself.
        w._sources->run_startup_action();
        QTRY_COMPARE(prompts_.boxes,
            QStringList { QString::fromUtf8(
                "warning|Fehler|Playlist konnte nicht heruntergeladen werden:\n"
                "Diese Adresse beginnt nicht mit http:// oder https://, und nur solche "
                "Adressen können abgerufen werden: exemple.com/liste.m3u") });
    }

    // Imports a file through the form opened from the File menu, then goes through the ways an
    // import can fail: the file vanished, the target folder cannot be made, the source is no
    // regular file or too large, the user cancels. Each failure must leave the saved entries as
    // they were and the form filled in.
    void add_by_file_from_the_file_menu()
    {
        MainWindow w;
        w.show();
        QAction *entry = file_menu_entry(w, "Playlists");
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence("Ctrl+P"));
        QTemporaryDir src_dir;
        const QString src = src_dir.filePath("a.m3u8");
        {
            QFile f(src);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(M3U);
        }
        prompts_.chosen_file = src;
        // Whether the Add Playlist dialog was still open after OK, with what
        // was typed (name|file), and a cancelled copy's box ended.
        QString kept_open;
        // Becomes null by itself when the form is destroyed, so the check made from the copy's
        // progress box can tell a living form from one that is gone.
        QPointer<QDialog> add_dialog;
        // One pass through the add form with the file in prompts_.chosen_file. When the form
        // closes, kept_open stays empty; when it refuses, kept_open tells the name, the file and
        // whether the file box is still ticked.
        const auto add_file = [&](PlaylistManagerDialog *d, const QString &name) {
            kept_open.clear();
            when_modal("Add Playlist", [&](QDialog *add) {
                add_dialog = add;
                auto *a = qobject_cast<AddPlaylistDialog *>(add);
                // Ticking the box swaps the address row for the file row, so one of the two is
                // shown at a time.
                a->import_file_checkbox->click();
                QVERIFY(a->file_row->isVisibleTo(a));
                QVERIFY(!a->url_row->isVisibleTo(a));
                QTest::mouseClick(a->browse_file_btn, Qt::LeftButton);
                QCOMPARE(a->playlist_file_input->text(), prompts_.chosen_file);
                // Choosing a file proposes its name without the suffix, here "a" from a.m3u8. The
                // name given by the test then takes its place.
                if (prompts_.chosen_file == src)
                    QCOMPARE(a->playlist_name_input->text(), QStringLiteral("a"));
                a->playlist_name_input->setText(name);
                click_ok(a);
                if (a->isVisible())
                    kept_open = a->playlist_name_input->text() + "|"
                        + a->playlist_file_input->text() + "|"
                        + (a->import_file_checkbox->isChecked() ? "file" : "address");
            });
            QTest::mouseClick(d->add_button, Qt::LeftButton);
        };
        const QString dir = QDir(home_->configDir()).filePath("playlists");
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            // The blanks around the name are trimmed for the entry. In the file name the part " &
            // " becomes one underscore, and the source's suffix m3u8 is kept: Sports_News.m3u8.
            add_file(d, " Sports & News ");
            QCOMPARE(saved(w)["Sports & News"]["value"],
                QDir(dir).filePath("Sports_News.m3u8").toStdString());
            QCOMPARE(saved(w)["Sports & News"]["mode"], "file");
            QTRY_COMPARE(w._channel_list->playlist().channels.size(), 2);
            // The same name again. The first copy still holds the plain file name, so the new one
            // gets _1, and the entry points to the new copy.
            add_file(d, "Sports & News");
            QCOMPARE(saved(w)["Sports & News"]["value"],
                QDir(dir).filePath("Sports_News_1.m3u8").toStdString());
            QVERIFY(QFile::exists(QDir(dir).filePath("Sports_News.m3u8")));
            // The copy is read on a worker: it must be done before the folder goes below.
            QTRY_COMPARE(w._sources->current.source, QDir(dir).filePath("Sports_News_1.m3u8"));
            QCOMPARE(prompts_.boxes, QStringList());

            // The chosen file vanished before OK: nothing saved.
            QFile::rename(src, src + ".away");
            // The chooser still answers with the old path, where there is no file now. The file
            // gets its name back afterwards, since the next case needs it to exist.
            add_file(d, "Missing");
            QCOMPARE(
                prompts_.boxes, QStringList({ "warning|Playlist Import|File not found:\n" + src }));
            QVERIFY(!saved(w).contains("Missing"));
            QCOMPARE(kept_open, "Missing|" + src + "|file");
            QFile::rename(src + ".away", src);

            // "playlists" is a file: the copy fails, nothing saved.
            prompts_.boxes.clear();
            // With a regular file standing where the folder should be, the folder cannot be made.
            // This fails whatever rights the test runs with, which taking away write permission
            // would not do for an administrator.
            QVERIFY(QDir(dir).removeRecursively());
            QFile block(dir);
            QVERIFY(block.open(QIODevice::WriteOnly));
            block.close();
            add_file(d, "Blocked");
            QCOMPARE(prompts_.boxes.size(), 1);
            QCOMPARE(prompts_.boxes.first(),
                "warning|Playlist Import|Failed to import playlist file:\nNot a directory (" + dir
                    + ")");
            QVERIFY(!saved(w).contains("Blocked"));
            QCOMPARE(kept_open, "Blocked|" + src + "|file");
            QCOMPARE(rows(d->playlist_list), QStringList({ "Sports & News" }));
            QVERIFY(QFile::remove(dir));

            // What is no regular file within the size cap ends in a box at
            // once; a copy under way ends with its box's Cancel. Either way
            // nothing is saved or left behind and the dialog takes input.
            const QString fifo = src_dir.filePath("pipe.m3u");
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            // Gives a file its size without writing any content, so one as large as the cap is
            // made quickly. An empty path means that it could not be made; the loop checks for
            // that before using it.
            const auto sparse = [&](const QString &name, qint64 size) {
                const QString path = src_dir.filePath(name);
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
                    return QString();
                return path;
            };
            struct Case
            {
                QString path;
                QString box; // empty: cancelled from the copy's box
            };
            // The last two cases stand on either side of the cap: one byte over is refused at
            // once, while exactly the cap is accepted, so its copy starts and can be cancelled.
            const QList<Case> cases {
                { "/dev/zero", "/dev/zero is a device, not a playlist file" },
                { fifo, fifo + " is a named pipe, not a playlist file" },
                { sparse("over.m3u", M3U_PLAYLIST_MAX_BYTES + 1),
                    "The playlist is larger than 1,024 MB" },
                { sparse("at_cap.m3u", M3U_PLAYLIST_MAX_BYTES), {} },
            };
            // The progress box comes up without its usual wait. Otherwise the copy might be over
            // before there was a Cancel to press.
            w._source_dialogs->progress_delay_ms = 0;
            for (const Case &c : cases) {
                QVERIFY(!c.path.isEmpty());
                prompts_.boxes.clear();
                prompts_.chosen_file = c.path;
                bool cancelled = false;
                // Armed just for the case that is cancelled. The refused files end before any
                // progress box, so nothing would answer the wait for one.
                if (c.box.isEmpty())
                    when_modal("Playlist Import", [&](QDialog *box) {
                        // The form the copy came from waits disabled.
                        QVERIFY(add_dialog && !add_dialog->isEnabled());
                        // Presses the box's button, which cancels the copy.
                        box->findChild<QPushButton *>()->click();
                        cancelled = true;
                    });
                add_file(d, "Refused");
                // The manager is taken out of use during a copy, so it must come back whichever
                // way the copy ended.
                QVERIFY2(d->isEnabled(), qPrintable(c.path));
                if (c.box.isEmpty()) {
                    QVERIFY(cancelled);
                    QCOMPARE(prompts_.boxes, QStringList());
                } else {
                    QCOMPARE(prompts_.boxes,
                        QStringList {
                            "warning|Playlist Import|Failed to import playlist file:\n" + c.box });
                }
                // Refused or cancelled, the form keeps what was typed.
                QCOMPARE(kept_open, "Refused|" + c.path + "|file");
                QVERIFY(!saved(w).contains("Refused"));
                // Lists special files as well as regular ones, so a copied pipe or a partial copy
                // would show. A folder that does not exist gives an empty list too.
                QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::System), QStringList());
            }
            QCOMPARE(rows(d->playlist_list), QStringList({ "Sports & News" }));
            // No box came while a copy's progress box was still about.
            QCOMPARE(prompts_.warnings_under_progress, 0);
        });
        // Returns after the dialog has closed, so the manager must be gone on the next line.
        entry->trigger();
        QVERIFY(!w._source_dialogs->manager());
    }

    // Edits, reloads and removes entries of different kinds: a full record, a plain record, a bare
    // address and a local file. It checks the saved records as well as the boxes, because an edit
    // must keep some fields and drop others.
    void edit_reload_and_remove()
    {
        Json doc = Json::object();
        doc["savedPlaylists"] = {
            { "A",
                { { "mode", "url" }, { "value", server_->url("/list.m3u").toStdString() },
                    { "epg_offset", 30 }, { "cache_size", 5 },
                    { "userAgent", { { "enabled", true }, { "value", "Agent/1" } } } } },
            { "B", { { "mode", "url" }, { "value", server_->url("/other.m3u").toStdString() } } },
            { "C", server_->url("/list.m3u").toStdString() },
        };
        write_settings(doc);
        QTemporaryDir tmp;
        const QString file = tmp.filePath("f.m3u");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(M3U);
        }
        MainWindow w;
        w.show();
        // Adds the local file through the store of the running window. The new map is built from a
        // copy of the saved one, so the three entries from the settings file stay.
        w._config_store->update_value("savedPlaylists", [&] {
            Json s = saved(w);
            s["F"] = { { "mode", "file" }, { "value", file.toStdString() } };
            return s;
        }());
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            // Nothing selected.
            QTest::mouseClick(d->edit_button, Qt::LeftButton);
            QCOMPARE(prompts_.boxes,
                QStringList({ "warning|No Selection|Please select a playlist to edit." }));
            prompts_.boxes.clear();

            // A: offset 30 shows 24; an empty name keeps the form open with
            // what was typed; renamed onto B, one B remains.
            select(d->playlist_list, "A");
            // One form goes through three presses of OK: an empty name, an address without its
            // scheme, and at last valid values. The first two must leave it open with what was
            // typed.
            when_modal("Edit Playlist", [&](QDialog *form) {
                auto *spin = child<QSpinBox>(form, "epg_offset_spin");
                // The stored offset of 30 is beyond what the field can show, so it is brought down
                // to 24, and 24 is what gets saved.
                QCOMPARE(spin->value(), 24);
                QCOMPARE(child<QLineEdit>(form, "ua_input")->text(), QStringLiteral("Agent/1"));
                auto *name = child<QLineEdit>(form, "name_edit");
                // Blanks alone count as an empty name.
                name->setText("  ");
                click_ok(form);
                QVERIFY(form->isVisible());
                QCOMPARE(prompts_.boxes,
                    QStringList({ "warning|Invalid Input|Name and URL cannot be empty." }));
                // An address without its scheme would never download.
                prompts_.boxes.clear();
                name->setText("B");
                auto *url = child<QLineEdit>(form, "url_edit");
                url->setText(" exemple.com/liste.m3u ");
                click_ok(form);
                QVERIFY(form->isVisible());
                QCOMPARE(prompts_.boxes,
                    QStringList({ "warning|Invalid Input|This address does not start with http:// "
                                  "or https://, and only such addresses can be fetched: "
                                  "exemple.com/liste.m3u" }));
                // The refused press of OK must not have saved anything, not even the valid new
                // name next to the bad address.
                QCOMPARE(saved(w)["A"]["value"], server_->url("/list.m3u").toStdString());
                url->setText(server_->url("/list.m3u"));
                click_ok(form);
            });
            QTest::mouseClick(d->edit_button, Qt::LeftButton);
            // A is gone and B holds A's values: renaming onto a listed entry replaces it without
            // leaving two records.
            QCOMPARE(rows(d->playlist_list), QStringList({ "B", "C", "F" }));
            QCOMPARE(saved(w)["B"]["epg_offset"], 24);
            QCOMPARE(saved(w)["B"]["value"], server_->url("/list.m3u").toStdString());
            QCOMPARE(saved(w)["B"]["userAgent"]["value"], "Agent/1");
            // The size of the cached download belonged to the old record and is not carried over
            // by an edit, so the line further down reports the playlist as not cached.
            QVERIFY(!saved(w)["B"].contains("cache_size"));

            // A bare address becomes a record.
            select(d->playlist_list, "C");
            // OK with nothing changed is enough to turn the bare address into a record with a mode
            // and a value.
            when_modal("Edit Playlist", [&](QDialog *form) { click_ok(form); });
            QTest::mouseClick(d->edit_button, Qt::LeftButton);
            QCOMPARE(saved(w)["C"]["mode"], "url");
            QCOMPARE(saved(w)["C"]["value"], server_->url("/list.m3u").toStdString());

            // Reload: a file has nothing to download; an address is asked
            // once, with the entry's User-Agent.
            prompts_.boxes.clear();
            select(d->playlist_list, "F");
            QTest::mouseClick(d->reload_button, Qt::LeftButton);
            QCOMPARE(prompts_.boxes,
                QStringList({ "information|Reload Playlist|This playlist is a local file, so "
                              "there is nothing to download." }));
            select(d->playlist_list, "B");
            QCOMPARE(d->playlist_epg_status->text(), QStringLiteral("Playlist: Not cached"));
            // The difference is compared, not the total, since the same address also serves other
            // entries and may have been asked for before.
            const int before = server_->hits("/list.m3u");
            QTest::mouseClick(d->reload_button, Qt::LeftButton);
            QTRY_COMPARE(server_->hits("/list.m3u"), before + 1);
            // The User-Agent came from A with the rename, so this also shows that the entry's own
            // setting is used for the download.
            QCOMPARE(server_->requests().last().header("user-agent"), QByteArray("Agent/1"));
            // The finished refresh reaches the open dialog's status line.
            QTRY_VERIFY2(d->playlist_epg_status->text().startsWith("Playlist: Updated just now"),
                qPrintable(d->playlist_epg_status->text()));
        });
        open_by_keys(w);

        // Remove: another playlist changes nothing in the window; the open
        // one is unloaded.
        w._sources->load_playlist_from_file(file, QStringLiteral("F"));
        QTRY_COMPARE(w._channel_list->playlist().channels.size(), 2);
        QCOMPARE(w.windowTitle(), QStringLiteral("F"));
        prompts_.boxes.clear();
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            // Answered No, the question must leave the entry in place; the same click answered Yes
            // then removes it. That is why C appears twice in the list of boxes below.
            prompts_.answer = QMessageBox::No;
            select(d->playlist_list, "C");
            QTest::mouseClick(d->remove_button, Qt::LeftButton);
            QVERIFY(saved(w).contains("C"));
            prompts_.answer = QMessageBox::Yes;
            QTest::mouseClick(d->remove_button, Qt::LeftButton);
            QVERIFY(!saved(w).contains("C"));
            // C was not the open playlist, so the channels on show stay.
            QCOMPARE(w._channel_list->playlist().channels.size(), 2);
            select(d->playlist_list, "F");
            QTest::mouseClick(d->remove_button, Qt::LeftButton);
            QCOMPARE(rows(d->playlist_list), QStringList({ "B" }));
        });
        QTest::mouseClick(w._sources->header()->playlistNameLabel, Qt::LeftButton);
        // The notice about unloading comes once, for F, which was the open playlist. Removing C
        // ends without a box after its question.
        QCOMPARE(prompts_.boxes,
            QStringList({ "question|Confirm Remove|Remove playlist 'C'?",
                "question|Confirm Remove|Remove playlist 'C'?",
                "question|Confirm Remove|Remove playlist 'F'?",
                "information|Playlist Removed|The playlist was removed and unloaded from the "
                "player." }));
        QVERIFY(w._channel_list->playlist().channels.isEmpty());
        QCOMPARE(w.sidebar->count(), 0);
        // The remembered address must go too, or the next start would try to open a playlist that
        // has been removed.
        QCOMPARE(settings::get_text(w.config(), "lastPlaylistURL"), QString());
        QVERIFY(w._sources->current.source.isEmpty());
        QVERIFY(w._sources->header()->isHidden());
        QVERIFY(w.windowTitle() != QStringLiteral("F"));
    }

    // A playlist whose address is too long to use is not listed; one whose
    // guide address or User-Agent is shows the fields empty, downloads with
    // the default User-Agent and no guide, and keeps both through Edit's OK
    // unless something is typed in their place.
    void values_too_long_to_use_are_left_out_kept_and_not_sent()
    {
        // The limit's worth of letters comes on top of the server's address, so the whole is
        // surely over the limit. Its path begins with "/g", which lets the last loop recognise a
        // request that should not have been made.
        const std::string long_address
            = server_->url("/g").toStdString() + std::string(settings::STORED_ADDRESS_MAX_CHARS, 'g');
        // One character over the limit, the smallest length that is refused.
        const std::string long_agent(settings::STORED_USER_AGENT_MAX_CHARS + 1, 'u');
        Json doc = Json::object();
        doc["savedPlaylists"] = {
            { "Hidden", { { "mode", "url" }, { "value", long_address } } },
            { "P",
                { { "mode", "url" }, { "value", server_->url("/list.m3u").toStdString() },
                    { "epg_url", long_address }, { "epg_auto", false },
                    { "userAgent", { { "enabled", true }, { "value", long_agent } } } } },
        };
        write_settings(doc);
        MainWindow w;
        w.show();
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            // The entry whose own address is too long is left out, while P, with too long a guide
            // address and User-Agent, is still usable and listed.
            QCOMPARE(rows(d->playlist_list), QStringList({ "P" }));
            select(d->playlist_list, "P");
            when_modal("Edit Playlist", [&](QDialog *form) {
                // An empty field here means "held but not shown", not "none". OK with the field
                // untouched must therefore keep the stored value, which the checks after the edit
                // confirm.
                QCOMPARE(child<QLineEdit>(form, "epg_url_input")->text(), QString());
                QCOMPARE(child<QLineEdit>(form, "ua_input")->text(), QString());
                click_ok(form);
            });
            QTest::mouseClick(d->edit_button, Qt::LeftButton);
            QVERIFY(settings::is_held(saved(w)["P"]["epg_url"]));
            QVERIFY(settings::is_held(saved(w)["P"]["userAgent"]["value"]));
            // The name of the playlist not listed is taken: the form stays
            // open, and neither playlist is lost.
            when_modal("Edit Playlist", [&](QDialog *form) {
                // Renaming onto a listed name replaces that entry, as the slot before shows. Here
                // the other entry cannot be seen by the user, so the rename is refused instead of
                // overwriting it silently.
                child<QLineEdit>(form, "name_edit")->setText("Hidden");
                click_ok(form);
                QCOMPARE(prompts_.boxes.last(),
                    QStringLiteral("warning|Invalid Input|A saved playlist is already named "
                                   "\"Hidden\". It is not listed because it holds a value too "
                                   "long to use. Choose another name."));
                QVERIFY(form->isVisible());
                // The form stayed open after the refusal, so it has to be closed by hand before
                // the Edit click can return.
                form->reject();
            });
            QTest::mouseClick(d->edit_button, Qt::LeftButton);
            QVERIFY(settings::is_held(saved(w)["Hidden"]));
            QVERIFY(saved(w)["P"].is_object());

            // Downloaded as a playlist of no User-Agent of its own; its guide
            // is not asked for.
            const int before = server_->hits("/list.m3u");
            // A held User-Agent must not be sent cut short or in any other form, so the request
            // carries the default one.
            QTest::mouseClick(d->reload_button, Qt::LeftButton);
            QTRY_COMPARE(server_->hits("/list.m3u"), before + 1);
            QCOMPARE(server_->requests().last().header("user-agent"),
                QByteArray(DEFAULT_PLAYLIST_USER_AGENT));
            // The held guide address counts as not set here, so the update says that there is none
            // and sends no request.
            QTest::mouseClick(d->update_epg_button, Qt::LeftButton);
            QCOMPARE(prompts_.boxes.last(),
                QStringLiteral(
                    "information|TV Guide|No TV guide URL configured for this playlist."));

            // Typed in its place, a User-Agent replaces the stored one.
            when_modal("Edit Playlist", [&](QDialog *form) {
                child<QLineEdit>(form, "ua_input")->setText("Agent/2");
                click_ok(form);
            });
            QTest::mouseClick(d->edit_button, Qt::LeftButton);
            QCOMPARE(saved(w)["P"]["userAgent"]["value"], "Agent/2");
            QTest::keyClick(d, Qt::Key_Escape);
        });
        open_by_keys(w);
        // Writes the settings now instead of after the save delay, because the file itself is read
        // next.
        w._config_store->flush_now();
        // The file has to contain both long addresses in full. Checking the file and not the store
        // shows that holding a value back did not lose its text.
        const Json file = settings::parse_json(
            read_file_bytes(QDir(home_->configDir()).filePath("config.json")));
        QCOMPARE(file["savedPlaylists"]["Hidden"]["value"], long_address);
        QCOMPARE(file["savedPlaylists"]["P"]["epg_url"], long_address);
        for (const LoopbackServer::Request &r : server_->requests())
            QVERIFY(!r.path.startsWith("/g"));
    }

    // Covers the account form and then the life of an account: refused, saved, replaced, edited,
    // renamed, reopened in a new window, and removed. The password is followed all along, from the
    // typed field through the credential store and back, and must not show up in the settings
    // file.
    void xtream_accounts_form_and_actions()
    {
        write_settings(Json { { "savedProxies",
            { { "beta", { { "host", "127.0.0.1" }, { "port", 1 } } },
                { "Alpha", { { "host", "127.0.0.1" }, { "port", 1 } } } } } });
        // This address has no slash at the end, while the form is given one. The saved server
        // keeps the slash, so the checks compare with srv + "/".
        const QString srv = fake_->server_url();
        {
            MainWindow w;
            w.show();
            // The password and the server are typed with blanks around them, so each account saved
            // through this helper also checks the trimming.
            const auto fill = [&](QDialog *form, const QString &name, const QString &user) {
                child<QLineEdit>(form, "xtream_name_input")->setText(name);
                child<QLineEdit>(form, "xtream_user_input")->setText(user);
                child<QLineEdit>(form, "xtream_pass_input")->setText(" s3cret ");
                child<QLineEdit>(form, "xtream_server_input")->setText(" " + srv + "/ ");
            };
            when_modal("Manage Playlists", [&](QDialog *dialog) {
                auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
                // The form keeps what was typed when a credential is missing.
                when_modal("Xtream API Account", [&](QDialog *form) {
                    auto *pass = child<QLineEdit>(form, "xtream_pass_input");
                    QCOMPARE(pass->echoMode(), QLineEdit::Password);
                    child<QPushButton>(form, "show_password_button")->click();
                    QCOMPARE(pass->echoMode(), QLineEdit::Normal);
                    // The user name is blanks alone, which counts as not given. The refusal must
                    // keep the name field as typed, blanks included, and the next steps complete
                    // this same form.
                    fill(form, " Home ", "   ");
                    click_ok(form);
                    QVERIFY(form->isVisible());
                    QCOMPARE(child<QLineEdit>(form, "xtream_name_input")->text(),
                        QStringLiteral(" Home "));
                    child<QLineEdit>(form, "xtream_user_input")->setText(" joe ");
                    child<QCheckBox>(form, "ua_check")->setChecked(true);
                    child<QLineEdit>(form, "ua_input")->setText(" UA/2 ");
                    auto *combo = child<QComboBox>(form, "proxy_combo");
                    // Three entries for two saved proxies: the first is not one of them, then they
                    // follow sorted without regard to case, Alpha before beta, though the settings
                    // hold beta first.
                    QCOMPARE(combo->count(), 3);
                    QCOMPARE(combo->itemText(1), QStringLiteral("Alpha"));
                    child<QCheckBox>(form, "proxy_check")->setChecked(true);
                    combo->setCurrentIndex(2);
                    click_ok(form);
                });
                QTest::mouseClick(d->add_xtream_button, Qt::LeftButton);
                QCOMPARE(prompts_.boxes,
                    QStringList(
                        { "warning|Xtream API|Username, password, and server are required." }));
                // An empty name saves under the server; a second "Home" replaces the first.
                for (const QString &name : { QString(), QStringLiteral("Home") }) {
                    // The second round saves "Home" once more, now with neither a User-Agent nor a
                    // proxy chosen.
                    when_modal("Xtream API Account", [&](QDialog *form) {
                        fill(form, name, "joe");
                        click_ok(form);
                    });
                    QTest::mouseClick(d->add_xtream_button, Qt::LeftButton);
                }
                // The list keeps the order of saving. The replaced "Home" was there first but now
                // stands last, after the account named by its server.
                QCOMPARE(rows(d->xtream_list), QStringList({ srv + "/", "Home" }));
                const Json accounts = w._xtream_controller->saved_accounts();
                QCOMPARE(accounts.size(), 2u);
                QCOMPARE(accounts[0]["server"], (srv + "/").toStdString());
                QCOMPARE(accounts[1]["password"], "s3cret");
                // The first "Home" had its User-Agent switched on. Finding it off shows that the
                // new account replaced the old one whole and did not merge with it.
                QCOMPARE(accounts[1]["userAgent"]["enabled"], false);

                // Edit pre-fills the network rows from the account; Home
                // renamed onto the server-named one leaves one record.
                w._config_store->update_value("xtreamAccounts", [&] {
                    Json list = w._config_store->get_list("xtreamAccounts");
                    list[1]["userAgent"] = { { "enabled", true }, { "value", "UA/2" } };
                    list[1]["proxy"] = { { "enabled", true }, { "name", "beta" } };
                    list[1]["epg_offset"] = 30;
                    return list;
                }());
                select(d->xtream_list, "Home");
                when_modal("Xtream API Account", [&](QDialog *form) {
                    QCOMPARE(child<QLineEdit>(form, "ua_input")->text(), QStringLiteral("UA/2"));
                    QVERIFY(child<QLineEdit>(form, "ua_input")->isEnabled());
                    QCOMPARE(child<QComboBox>(form, "proxy_combo")->currentText(),
                        QStringLiteral("beta"));
                    QCOMPARE(child<QSpinBox>(form, "xtream_epg_offset_spin")->value(), 24);
                    // Takes the name of the other account on purpose. One record has to remain,
                    // and it must be the edited one, as its proxy and offset show.
                    child<QLineEdit>(form, "xtream_name_input")->setText(srv + "/");
                    click_ok(form);
                });
                QTest::mouseClick(d->edit_xtream_button, Qt::LeftButton);
                QCOMPARE(rows(d->xtream_list), QStringList({ srv + "/" }));
                QCOMPARE(w._xtream_controller->saved_accounts()[0]["proxy"]["name"], "beta");
                QCOMPARE(w._xtream_controller->saved_accounts()[0]["epg_offset"], 24);

                // Back under a name for the double-click.
                when_modal("Xtream API Account", [&](QDialog *form) {
                    // The later steps look for "Home", also in the name of the stored secret,
                    // which is built from server, user and account name.
                    child<QLineEdit>(form, "xtream_name_input")->setText("Home");
                    click_ok(form);
                });
                select(d->xtream_list, srv + "/");
                QTest::mouseClick(d->edit_xtream_button, Qt::LeftButton);
                QCOMPARE(rows(d->xtream_list), QStringList({ "Home" }));
            });
            open_by_keys(w);
            w._config_store->flush_now();
            // The store takes the password in the background; a window closed
            // by the user gives it a bounded moment at exit, this one is only
            // destroyed, so the test waits for the store itself.
            QTRY_COMPARE(creds_->entry(settings::account_secret_name(srv + "/", "joe", "Home")),
                std::optional<QString>(QStringLiteral("s3cret")));
            QFile file(QDir(home_->configDir()).filePath("config.json"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The password must be in the credential store and not in the file, which was flushed
            // just before.
            QVERIFY(!file.readAll().contains("s3cret"));
        }
        // A new window gets the password back from the credential store,
        // and a double-click opens the account.
        MainWindow w;
        w.show();
        // The store answers off the interface thread.
        QTRY_VERIFY(w._xtream_controller->saved_accounts().size() == 1
            && w._xtream_controller->saved_accounts()[0]["password"] == "s3cret");
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            // The account opens with a password that was never typed into this window.
            double_click(d->xtream_list, "Home");
            QVERIFY(!d->isVisible());
        });
        open_by_keys(w);
        QVERIFY(w._channel_list->state().xtream_mode);
        QCOMPARE(w._sources->header()->_playlist_full_name, QStringLiteral("Home"));

        // Remove asks first.
        prompts_.boxes.clear();
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            select(d->xtream_list, "Home");
            // The answer is still Yes, so the account goes after one question. The exact
            // comparison below also shows that no further box follows.
            QTest::mouseClick(d->remove_xtream_button, Qt::LeftButton);
            QCOMPARE(rows(d->xtream_list), QStringList());
        });
        open_by_keys(w);
        QCOMPARE(prompts_.boxes, QStringList({ "question|Confirm Remove|Remove account 'Home'?" }));
        QCOMPARE(w._xtream_controller->saved_accounts().size(), 0u);
    }

    // A new account reaches the settings file with the save delay, not at
    // exit; without a credential store it is there without its password, the
    // user is told once, and the next window lists it as needing it.
    void new_account_is_saved_at_once_data()
    {
        QTest::addColumn<bool>("store");
        QTest::newRow("credential store") << true;
        QTest::newRow("no credential store") << false;
    }
    void new_account_is_saved_at_once()
    {
        QFETCH(bool, store);
        // Set before the window is built, so it finds the store in this state from the start.
        creds_->set_unavailable(!store);
        const QString path = QDir(home_->configDir()).filePath("config.json");
        // Reads the account back from the settings file. Text that does not parse gives no
        // exception but an unusable value, and that ends as an empty object, so the wait below can
        // simply try again until the save has landed.
        const auto saved_account = [&] {
            const Json doc = Json::parse(read_file_bytes(path).toStdString(), nullptr, false);
            const Json list = doc.is_object() ? doc.value("xtreamAccounts", Json()) : Json();
            return list.is_array() && list.size() == 1 && list[0].is_object() ? list[0]
                                                                              : Json::object();
        };
        {
            MainWindow w;
            w.show();
            when_modal("Manage Playlists", [&](QDialog *dialog) {
                auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
                when_modal("Xtream API Account", [&](QDialog *form) {
                    child<QLineEdit>(form, "xtream_name_input")->setText("Home");
                    child<QLineEdit>(form, "xtream_user_input")->setText("joe");
                    child<QLineEdit>(form, "xtream_pass_input")->setText("s3cret");
                    child<QLineEdit>(form, "xtream_server_input")->setText(fake_->server_url());
                    click_ok(form);
                });
                QTest::mouseClick(d->add_xtream_button, Qt::LeftButton);
                QCOMPARE(rows(d->xtream_list), QStringList { "Home" });
            });
            open_by_keys(w);
            // Nothing flushes the store here, because the delayed save itself is what is being
            // tested. The time limit leaves room for that delay.
            QTRY_COMPARE_WITH_TIMEOUT(saved_account().value("name", Json()), Json("Home"), 15000);
            QCOMPARE(saved_account()["username"], Json("joe"));
            QVERIFY(!read_file_bytes(path).contains("s3cret"));
            if (store) {
                // One entry is expected in the store, and the user is told nothing, as there is
                // nothing to warn about.
                QTRY_VERIFY(creds_->entry_count() == 1);
                QVERIFY(prompts_.boxes.isEmpty());
            } else {
                QTRY_COMPARE(prompts_.boxes.size(), 1);
                // In plain words, the system's own text left to the debug log;
                // the file holds no password to speak of.
                const QString box = prompts_.boxes[0];
                QVERIFY2(box.startsWith("warning|Passwords Not Stored|No credential store is "
                                        "running"),
                    qPrintable(box));
                // The box must not show the system's own wording, nor speak of the settings file,
                // since no password was written there.
                QVERIFY2(!box.contains("freedesktop") && !box.contains("settings file"),
                    qPrintable(box));
            }
            // Later saves tell nothing more.
            w._config_store->update_value("volume", 30, true);
            // The count has to stay as it was: a second save without a store must not bring the
            // same warning again.
            QCOMPARE(prompts_.boxes.size(), store ? 0 : 1);
        }
        MainWindow again;
        again.show();
        // The store answers off the interface thread.
        if (store)
            QTRY_VERIFY(again._xtream_controller->saved_accounts().size() == 1);
        QStringList listed;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            // The password may reach the list a moment after the dialog has opened, so the row is
            // awaited before its text is read.
            QTRY_VERIFY(d->xtream_list->count() == 1);
            listed = rows(d->xtream_list);
        });
        open_by_keys(again);
        // Without a store the password lived in the first window's memory alone, so the second
        // window lists the account but marks it.
        QCOMPARE(listed, QStringList { store ? "Home" : "Home (password needed)" });
    }

    // A keyring that refuses the new account's password (it is locked): the
    // user is told when the refusal comes, above Manage Playlists still open,
    // in words, the keyring's own text left to the box's details.
    void refused_password_is_told_while_the_dialog_is_open()
    {
        // Refuses writes as a locked store does. Reading still works, so the window starts without
        // a complaint and the refusal comes with the save.
        creds_->set_fail_writes(true, settings::CredentialStore::Status::Locked);
        // With no start-up action, nothing else puts up a box that could be mistaken for the one
        // awaited here.
        write_settings(Json { { "startupAction", "none" } });
        MainWindow w;
        w.show();
        QStringList told_while_open;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            when_modal("Xtream API Account", [&](QDialog *form) {
                child<QLineEdit>(form, "xtream_name_input")->setText("Home");
                child<QLineEdit>(form, "xtream_user_input")->setText("joe");
                child<QLineEdit>(form, "xtream_pass_input")->setText("s3cret");
                child<QLineEdit>(form, "xtream_server_input")->setText(fake_->server_url());
                click_ok(form);
            });
            QTest::mouseClick(d->add_xtream_button, Qt::LeftButton);
            // The save comes after its delay; the dialog stays open meanwhile.
            QTRY_VERIFY_WITH_TIMEOUT(!prompts_.boxes.isEmpty(), 20000);
            QVERIFY(d->isVisible());
            // Copied while the dialog is open, so the comparison afterwards speaks of what the
            // user saw at that moment and not of a box that came on closing.
            told_while_open = prompts_.boxes;
        });
        open_by_keys(w);
        QCOMPARE(told_while_open,
            QStringList { "warning|Passwords Not Stored|The system's credential store is "
                          "locked, so Tarkel Player cannot store passwords there.\n\nA password "
                          "entered now is kept only until Tarkel Player closes." });
    }

    // A credential store that does not answer in time: the saved account
    // stays listed, marked, the start-up replay shows no box, and Edit takes
    // the password again.
    void account_without_its_password_stays_editable()
    {
        const QString srv = fake_->server_url();
        // The shape an account has in the file once its password has gone to the credential store:
        // the field is there but empty.
        const Json home { { "name", "Home" }, { "username", "joe" }, { "password", "" },
            { "server", srv.toStdString() } };
        write_settings(Json { { "xtreamAccounts", Json::array({ home }) },
            { "lastPlaylistType", "xtream" }, { "lastXtreamAccount", home } });
        creds_->set_silent(true);
        // Lets the store answer again on each way out of the slot, also after a failed check, so
        // that no request is left waiting.
        auto unsilence = qScopeGuard([this] { creds_->set_silent(false); });
        MainWindow w;
        w.show();
        // The store is asked when the window starts and stays silent, so this waits until the
        // window has given up on it.
        QTRY_VERIFY_WITH_TIMEOUT(w._config_store->credentials()->unavailable(), 20000);
        // What the start-up replay runs once the store has answered or given up.
        w._sources->run_startup_action();
        QVERIFY(!w._channel_list->state().xtream_mode);
        // An empty password must not be reported as a form that was filled in badly, since the
        // user has typed nothing yet.
        for (const QString &box : prompts_.boxes)
            QVERIFY2(!box.contains("are required"), qPrintable(box));

        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            QCOMPARE(rows(d->xtream_list), QStringList { "Home (password needed)" });
            // A double-click asks the store again; nothing is said while it
            // is asked.
            prompts_.boxes.clear();
            // The account cannot open without its password, so the dialog stays and the row can be
            // selected again for the edit.
            double_click(d->xtream_list, "Home (password needed)");
            QVERIFY2(prompts_.boxes.isEmpty(), qPrintable(prompts_.boxes.join('#')));
            select(d->xtream_list, "Home (password needed)");
            when_modal("Xtream API Account", [&](QDialog *form) {
                QCOMPARE(
                    child<QLineEdit>(form, "xtream_user_input")->text(), QStringLiteral("joe"));
                // The password field is empty because there is none to show, while the rest of the
                // account is filled in.
                QCOMPARE(child<QLineEdit>(form, "xtream_pass_input")->text(), QString());
                child<QLineEdit>(form, "xtream_pass_input")->setText("s3cret");
                click_ok(form);
            });
            QTest::mouseClick(d->edit_xtream_button, Qt::LeftButton);
            // The typed password is enough to take the mark off, though the store is still silent.
            QCOMPARE(rows(d->xtream_list), QStringList { "Home" });
            double_click(d->xtream_list, "Home");
        });
        open_by_keys(w);
        QVERIFY(w._channel_list->state().xtream_mode);
        QCOMPARE(w._xtream_controller->saved_accounts()[0]["password"], "s3cret");
        // The password typed here is held in memory. It must not fall back into the settings file
        // just because the store did not take it.
        w._config_store->flush_now();
        QVERIFY(
            !read_file_bytes(QDir(home_->configDir()).filePath("config.json")).contains("s3cret"));
    }

    // The last account's password is not in the file, and the store does not
    // give it: no store, a locked one, one that refuses access, one that
    // holds none. Once the store has answered, the start-up says in a
    // password box which account waits and why, and the password given
    // there opens it and lists its channels; the store's own failure is not
    // told a second time. The account's saved entry may hold the password
    // (no box then), and a box cancelled leaves Edit to open the account.
    void last_account_waiting_for_its_password_data()
    {
        // Names the state of the store, which the slot turns into settings of the test store:
        // "empty" leaves it working, with nothing in it.
        QTest::addColumn<QString>("store"); // none, locked, denied, empty
        QTest::addColumn<bool>("in_entry");
        QTest::addColumn<QString>("reason"); // the box's text; "" when none is shown
        QTest::addColumn<bool>("answered");
        // The password saved there may only be out of reach for now.
        const QString none = QStringLiteral("No credential store is running on this system, so "
                                            "the password of the account 'Home' cannot be read.");
        const QString for_run
            = QStringLiteral("\n\nEnter the password to open the account now. The saved "
                             "password is read from the credential store once it runs; a "
                             "password entered here is kept only until Tarkel Player closes.");
        // This is the one row where the password can be had without asking, so no password box is
        // expected and its reason is empty.
        QTest::newRow("no store, password in the saved entry") << "none" << true << "" << false;
        QTest::newRow("no store, password given") << "none" << false << none + for_run << true;
        QTest::newRow("locked store, password given")
            << "locked" << false
            << "The system's credential store is locked, so the password of the account 'Home' "
               "cannot be read.\n\nEnter the password to open the account now. While the store "
               "stays locked, a password entered here is kept only until Tarkel Player closes."
            << true;
        QTest::newRow("store refusing access, password given")
            << "denied" << false
            << "The system's credential store refused access to the password of the account "
               "'Home'.\n\nEnter the password to open the account now."
            << true;
        QTest::newRow("store without the entry, password given")
            << "empty" << false
            << "The system's credential store holds no password for the account "
               "'Home'.\n\nEnter the password to open the account now."
            << true;
        QTest::newRow("no store, box cancelled, then Edit")
            << "none" << false << none + for_run << false;
    }
    // Opens the remembered account at start in each state of the store. The rows end the same way,
    // with the account open and its channels listed; they differ in where the password came from:
    // the saved entry, the password box, or the Edit form after a cancelled box.
    void last_account_waiting_for_its_password()
    {
        QFETCH(QString, store);
        QFETCH(bool, in_entry);
        QFETCH(QString, reason);
        QFETCH(bool, answered);
        // The store is new for each row, so these calls are all that differs from a working one.
        // It has to be set before the window is built and begins to ask.
        if (store == "none")
            creds_->set_unavailable(true);
        else if (store != "empty")
            creds_->set_fail_reads(true,
                store == "locked" ? settings::CredentialStore::Status::Locked
                                  : settings::CredentialStore::Status::Denied);
        fake_->set_categories("live", R"([{"category_id":"1","category_name":"News"}])");
        fake_->set_answer("get_live_streams", "1", FakeXtreamServer::live_streams(3));
        const QString srv = fake_->server_url();
        // The remembered last account and the saved entry are two records of the same account. The
        // remembered one has neither password nor offset, so the later checks show which of the
        // two was used and kept.
        const Json last { { "name", "Home" }, { "username", "joe" }, { "password", "" },
            { "server", srv.toStdString() } };
        Json entry = last;
        entry["epg_offset"] = 2; // the account's own settings stay
        if (in_entry)
            entry["password"] = "s3cret";
        write_settings(Json { { "xtreamAccounts", Json::array({ entry }) },
            { "lastPlaylistType", "xtream" }, { "lastXtreamAccount", last } });
        // Typed with blanks around it; the saved password must come out without them. In the rows
        // without an answer the list stays empty, and a password box counts as cancelled.
        if (answered)
            prompts_.passwords << " s3cret ";
        MainWindow w;
        w.show();
        // The scheduled form is used here, unlike in the slot before, because the waiting for the
        // store belongs to what is tested.
        w._sources->schedule_startup_action();
        if (!reason.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(!prompts_.boxes.filter("password|").isEmpty(), 20000);
            QCOMPARE(prompts_.boxes.filter("password|"),
                QStringList { "password|Password Needed|" + reason });
        }
        // The cancelled case: nothing has opened, and the user goes through Edit instead. Saving
        // the password there must open the account too, without a double-click.
        if (!answered && !in_entry) {
            QVERIFY(!w._channel_list->state().xtream_mode);
            when_modal("Manage Playlists", [&](QDialog *dialog) {
                auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
                select(d->xtream_list, "Home (password needed)");
                when_modal("Xtream API Account", [&](QDialog *form) {
                    child<QLineEdit>(form, "xtream_pass_input")->setText("s3cret");
                    click_ok(form);
                });
                QTest::mouseClick(d->edit_xtream_button, Qt::LeftButton);
            });
            open_by_keys(w);
        }
        // Opened with no click on it, and its channels listed.
        QTRY_VERIFY_WITH_TIMEOUT(w._channel_list->state().xtream_mode, 20000);
        QCOMPARE(w._sources->header()->_playlist_full_name, QStringLiteral("Home"));
        const Json saved = w._xtream_controller->saved_accounts();
        QCOMPARE(saved.size(), 1u);
        QCOMPARE(saved[0]["password"], "s3cret");
        // The password from the box goes into the saved entry, which has an offset of 2. Had the
        // remembered record replaced that entry, the offset would be gone.
        if (answered)
            QCOMPARE(saved[0]["epg_offset"], 2);
        // Sends the sidebar's signal directly, without the mouse, so the row need not be visible
        // on screen.
        const auto click = [&](const QString &text) {
            const auto found = w.sidebar->findItems(text, Qt::MatchExactly);
            QVERIFY2(!found.isEmpty(), qPrintable(text));
            emit w.sidebar->itemClicked(found.first());
        };
        // Goes down from the section to the category to its channels. Each step is fetched from
        // the fake API, so each has to be waited for before the next row exists. Three channels
        // match the three streams set above.
        click("LIVE TV");
        QTRY_COMPARE_WITH_TIMEOUT(rows(w.sidebar), QStringList { "News" }, 20000);
        click("News");
        QTRY_COMPARE_WITH_TIMEOUT(w.sidebar->count(), 3, 20000);
        QCOMPARE(w.sidebar->item(0)->text(), QStringLiteral("Channel 1"));
        // The store's failure was told in the password box, not once more.
        const QStringList notices = prompts_.boxes.filter("|Passwords Not ");
        // A general notice is expected in just one row, the one without a store where the saved
        // entry had the password: there no password box told the user. In the rows with a box, a
        // notice would be the same news twice.
        QCOMPARE(notices.size(), reason.isEmpty() && store == "none" ? 1 : 0);
        // Nothing newly written in clear (what the file held in clear stays).
        w._config_store->flush_now();
        // Compares two truth values: the password is in the file exactly when it was there from
        // the beginning.
        QCOMPARE(
            read_file_bytes(QDir(home_->configDir()).filePath("config.json")).contains("s3cret"),
            in_entry);
    }

    // Two copies on one settings folder, no credential store, and a password
    // the file holds in clear (so the accounts stay to be saved again): an
    // account added in one copy stays in the file through the other's saves,
    // and the other's Manage Playlists, open meanwhile, lists it.
    void account_added_in_another_copy_survives_and_shows()
    {
        creds_->set_unavailable(true);
        const QString srv = fake_->server_url();
        write_settings(Json { { "xtreamAccounts",
            Json::array({ Json { { "name", "Panel A" }, { "server", srv.toStdString() },
                { "username", "joe" }, { "password", "s3cret" } } }) } });
        MainWindow one;
        MainWindow two;
        one.show();
        two.show();
        // Adds an account through the given window's own dialog. At the time of the call the other
        // window has a dialog of the same title open, so this one is reached through manager() and
        // not by its title. The timer is set first because showing the dialog blocks; it fires
        // once the dialog's event loop runs.
        const auto add_account = [&](MainWindow &w, const QString &name) {
            QTimer::singleShot(0, &w, [&w, name, srv] {
                PlaylistManagerDialog *d = w._source_dialogs->manager();
                QVERIFY(d);
                when_modal("Xtream API Account", [&](QDialog *form) {
                    child<QLineEdit>(form, "xtream_name_input")->setText(name);
                    child<QLineEdit>(form, "xtream_user_input")->setText("joe");
                    child<QLineEdit>(form, "xtream_pass_input")->setText("s3cret");
                    child<QLineEdit>(form, "xtream_server_input")->setText(srv);
                    click_ok(form);
                });
                QTest::mouseClick(d->add_xtream_button, Qt::LeftButton);
                // Closes the dialog, without which show_playlist_manager() would not return.
                d->reject();
            });
            w._source_dialogs->show_playlist_manager();
            // Writes the file now, so that the other window has something new to take in.
            w._config_store->flush_now();
        };
        const QString config_path = QDir(home_->configDir()).filePath("config.json");
        // Reads the names from the file and not from either window, since the file is where one
        // window could overwrite the other's work.
        const auto file_accounts = [&] {
            const Json doc = settings::parse_json(read_file_bytes(config_path));
            QStringList names;
            for (const Json &a : doc["xtreamAccounts"])
                names << settings::get_text(a, "name");
            return names;
        };
        // Copy one plays and changes the volume: what changed there is saved
        // onto the other's accounts.
        const auto play_and_save = [](MainWindow &w, const QString &tag) {
            w._recent->add_recent_channel(tag, "http://127.0.0.1:9/" + tag + ".ts");
            w._config_store->update_value("volume", 40, true);
        };

        bool listed = false;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            QCOMPARE(rows(d->xtream_list), QStringList({ "Panel A" }));
            // Runs while the first window's dialog stays open, so its list has to change without
            // being opened again.
            add_account(two, "Panel B");
            QCOMPARE(file_accounts(), QStringList({ "Panel A", "Panel B" }));
            // Its password stayed in the other copy's memory.
            QTRY_COMPARE(
                rows(d->xtream_list), QStringList({ "Panel A", "Panel B (password needed)" }));
            listed = true;
        });
        open_by_keys(one);
        QVERIFY(listed);
        // The save comes from the window that did not add the account. If it wrote its own older
        // list, "Panel B" would be lost from the file.
        play_and_save(one, "one");
        QCOMPARE(file_accounts(), QStringList({ "Panel A", "Panel B" }));

        // The first window must hold the new account in memory as well, or a later save could drop
        // it.
        QCOMPARE(one._config_store->get_list("xtreamAccounts").size(), 2u);
        // Nothing was newly written in clear.
        QCOMPARE(read_file_bytes(config_path).count("s3cret"), 1);
    }

    // A credential store that answers only after the start-up wait (a keyring
    // the user unlocks late): nothing is told while it waits; once it answers,
    // the marks go from the open list and the last account opens, unless the
    // user opened something else meanwhile.
    void late_store_answer_is_used_data()
    {
        QTest::addColumn<bool>("opened_meanwhile");
        QTest::newRow("nothing opened meanwhile") << false;
        QTest::newRow("a playlist opened meanwhile") << true;
    }
    // The store holds the password but stays silent past the start-up wait, then answers while
    // Manage Playlists is open. The two rows differ in whether the user has opened a playlist by
    // then, which the late answer must not replace.
    void late_store_answer_is_used()
    {
        QFETCH(bool, opened_meanwhile);
        const QString srv = fake_->server_url();
        const Json home { { "name", "Home" }, { "username", "joe" }, { "password", "" },
            { "server", srv.toStdString() } };
        write_settings(Json { { "xtreamAccounts", Json::array({ home }) },
            { "lastPlaylistType", "xtream" }, { "lastXtreamAccount", home } });
        // Stored before the silence begins, so the store has the password all the time and is
        // merely late with it.
        QVERIFY(
            creds_->write_secret(settings::account_secret_name(srv, "joe", "Home"), "s3cret").ok());
        creds_->set_silent(true);
        auto unsilence = qScopeGuard([this] { creds_->set_silent(false); });
        MainWindow w;
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(w._config_store->credentials()->unavailable(), 20000);
        // What the start-up replay runs once its wait is over.
        w._sources->run_startup_action();
        QVERIFY(!w._channel_list->state().xtream_mode);
        if (opened_meanwhile) {
            // Something the user opened during the wait. It has two channels, and waiting for them
            // makes sure it really is open before the store answers.
            w._sources->load_playlist_from_url(server_->url("/list.m3u"), QStringLiteral("List"));
            QTRY_COMPARE(w._channel_list->playlist().channels.size(), 2);
        }
        QStringList before, after;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            before = rows(d->xtream_list);
            // From here on the store answers. The mark has to go from the list that is already on
            // screen, which is why the wait is inside the dialog.
            creds_->set_silent(false);
            QTRY_COMPARE_WITH_TIMEOUT(rows(d->xtream_list), QStringList { "Home" }, 20000);
            after = rows(d->xtream_list);
        });
        open_by_keys(w);
        QCOMPARE(before, QStringList { "Home (password needed)" });
        QCOMPARE(after, QStringList { "Home" });
        if (opened_meanwhile) {
            // Gives anything still queued its chance to run. Checking at once could miss an
            // account that was about to open over the playlist.
            QCoreApplication::processEvents();
            QVERIFY(!w._channel_list->state().xtream_mode);
            // The playlist's own name, so it is still the source in use.
            QCOMPARE(w._sources->current.key, QStringLiteral("List"));
        } else {
            QTRY_VERIFY(w._channel_list->state().xtream_mode);
            QCOMPARE(w._sources->header()->_playlist_full_name, QStringLiteral("Home"));
        }
        // The store was late and not broken, so none of the notices about passwords may have come
        // at any time during the wait.
        for (const QString &box : prompts_.boxes)
            QVERIFY2(!box.contains("|Passwords Not "), qPrintable(box));
    }

    // A store that refuses to read (a keyring left locked): the user is told
    // it could not read the passwords; Info and Update TV Guide on the marked
    // account ask the store again and, once it has answered, say what is
    // missing and why; asked again once unlocked, the store gives it.
    void acting_on_a_marked_account_asks_the_store_again()
    {
        const QString srv = fake_->server_url();
        write_settings(Json { { "xtreamAccounts",
            Json::array({ { { "name", "Home" }, { "username", "joe" }, { "password", "" },
                { "server", srv.toStdString() } } }) } });
        // The password is there from the start; reading it is what fails until the store is
        // unlocked below.
        QVERIFY(
            creds_->write_secret(settings::account_secret_name(srv, "joe", "Home"), "s3cret").ok());
        creds_->set_fail_reads(true);
        MainWindow w;
        w.show();
        // One box at start-up, and its text is compared whole below, so the user reads why
        // passwords are missing and where the accounts are marked.
        QTRY_COMPARE(prompts_.boxes.size(), 1);
        // In words; the store's own text is for the box's details only.
        QCOMPARE(prompts_.boxes[0],
            QStringLiteral("warning|Passwords Not Available|The system's credential store is "
                           "locked, so Tarkel Player cannot read the passwords saved there.\n\n"
                           "Accounts whose password is missing are marked in Manage Playlists; "
                           "opening one there asks the store again."));
        const QString missing
            = QStringLiteral("The system's credential store is locked, so the password of the "
                             "account 'Home' cannot be read.\n\nOpen the account in Manage "
                             "Playlists to unlock the store.");
        QStringList told, after;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            select(d->xtream_list, "Home (password needed)");
            prompts_.boxes.clear();
            // Each act asks the store in the background, so its box comes later. The second button
            // is pressed after the first box has come, which keeps the two answers in a known
            // order.
            QTest::mouseClick(d->info_xtream_button, Qt::LeftButton);
            QTRY_COMPARE(prompts_.boxes.size(), 1);
            QTest::mouseClick(d->update_xtream_epg_button, Qt::LeftButton);
            QTRY_COMPARE(prompts_.boxes.size(), 2);
            // Taken before the store is unlocked, so boxes that come from the third act do not
            // disturb the comparison.
            told = prompts_.boxes;
            // The keyring is unlocked now; the next act on the account finds it.
            creds_->set_fail_reads(false);
            // The same button as before, but the store now gives the password. The mark must go
            // without the account being opened or edited.
            QTest::mouseClick(d->info_xtream_button, Qt::LeftButton);
            QTRY_COMPARE(rows(d->xtream_list), QStringList { "Home" });
            after = rows(d->xtream_list);
        });
        open_by_keys(w);
        QCOMPARE(
            told, QStringList({ "warning|Xtream API|" + missing, "warning|TV Guide|" + missing }));
        QCOMPARE(after, QStringList { "Home" });
        QCOMPARE(w._xtream_controller->saved_accounts()[0]["password"], "s3cret");
    }

    // Follows the status lines through guide updates started by hand and by an edit: nothing
    // chosen, no guide set, success, failure on an account, failure after a success, and a
    // download held back so that its running state can be seen.
    void update_tv_guide_follows_the_engine()
    {
        QTemporaryDir tmp;
        const QString guide = tmp.filePath("guide.xml");
        QVERIFY(guidegen::write_guide(guide, guidegen::GuideSpec {}));
        server_->serve_file("/guide.xml", guide, "application/xml");
        // The account's guide address points here, so its update fails in a known way.
        server_->route("/gone.xml", { .status = 404 });
        const std::string guide_url = server_->url("/guide.xml").toStdString();
        Json doc = Json::object();
        // The automatic update is off in these entries, so the downloads seen below are the ones
        // this slot starts.
        doc["savedPlaylists"] = {
            { "Guided",
                { { "mode", "url" }, { "value", server_->url("/list.m3u").toStdString() },
                    { "epg_url", guide_url }, { "epg_auto", false } } },
            { "Plain",
                { { "mode", "url" }, { "value", server_->url("/other.m3u").toStdString() },
                    { "epg_auto", false } } },
        };
        doc["xtreamAccounts"] = Json::array({ { { "name", "Acc" }, { "username", "joe" },
            { "password", "s3cret" }, { "server", fake_->server_url().toStdString() },
            { "epg_auto", false }, { "epg_url", server_->url("/gone.xml").toStdString() } } });
        write_settings(doc);
        MainWindow w;
        w.show();
        const QString updating = QStringLiteral("Updating TV guide...");
        bool seen = false;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            seen = true;
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            QCOMPARE(d->update_epg_button->text(), QStringLiteral("Update TV Guide"));
            QTest::mouseClick(d->update_epg_button, Qt::LeftButton);
            QCOMPARE(prompts_.boxes,
                QStringList({ "warning|No Selection|Please select a playlist to update." }));
            select(d->playlist_list, "Plain");
            QTest::mouseClick(d->update_epg_button, Qt::LeftButton);
            QCOMPARE(prompts_.boxes.last(),
                QStringLiteral(
                    "information|TV Guide|No TV guide URL configured for this playlist."));

            // A manual update shows in the line at once, its result when it lands.
            select(d->playlist_list, "Guided");
            QTest::mouseClick(d->update_epg_button, Qt::LeftButton);
            // Compared without waiting: the line has to change with the click and not when the
            // download begins to answer.
            QCOMPARE(d->playlist_epg_status->text(), updating);
            QTRY_VERIFY2_WITH_TIMEOUT(
                d->playlist_epg_status->text().startsWith("Last TV guide update: "),
                qPrintable(d->playlist_epg_status->text()), 20000);
            QVERIFY(d->playlist_epg_status->text().contains(QString::fromUtf8(" \u2022 ")));
            // The saved entry counts the channels of the generated guide, so the update was stored
            // and did not merely change the line.
            QCOMPARE(saved(w)["Guided"]["epg_channels"], 3);
            // A finished update must leave the list of running ones, or the line would go on
            // saying that it is updating.
            QVERIFY(w._guide->_epg_inflight.isEmpty());

            // The account's failure reaches its line.
            select(d->xtream_list, "Acc");
            QTest::mouseClick(d->update_xtream_epg_button, Qt::LeftButton);
            QCOMPARE(d->xtream_epg_status->text(), updating);
            QTRY_VERIFY2_WITH_TIMEOUT(d->xtream_epg_status->text().contains("Error: "),
                qPrintable(d->xtream_epg_status->text()), 20000);
            // Never updated: the failure alone, whole, and in the tooltip too.
            QVERIFY2(d->xtream_epg_status->text().startsWith("Error: 404 Client Error: Not Found"),
                qPrintable(d->xtream_epg_status->text()));
            // The tooltip carries the whole text, for when the line has no room for it.
            QCOMPARE(d->xtream_epg_status->toolTip(), d->xtream_epg_status->text());

            // A failed update keeps the time of the good one and names the failure.
            const QString good = d->playlist_epg_status->text().section('\n', 0, 0);
            // The same address fails from now on, while the entry still has the time of its good
            // update. The expected line is the first line of the old text, then a bullet and the
            // error.
            server_->route("/guide.xml", { .status = 500, .body = "<html>Internal error</html>" });
            select(d->playlist_list, "Guided");
            QTest::mouseClick(d->update_epg_button, Qt::LeftButton);
            QTRY_VERIFY2_WITH_TIMEOUT(d->playlist_epg_status->text().contains("Error: "),
                qPrintable(d->playlist_epg_status->text()), 20000);
            const QString failed = d->playlist_epg_status->text();
            QVERIFY2(failed.startsWith(good + QString::fromUtf8(" \u2022 Error: 500 ")),
                qPrintable(good + " | " + failed));
            QCOMPARE(d->playlist_epg_status->toolTip(), failed);
            // The guide is served again before the edit below needs it.
            server_->serve_file("/guide.xml", guide, "application/xml");

            // An edit that gives a guide starts its download in the background;
            // the finished download refreshes the open dialog's list and line.
            server_->hold("/guide.xml");
            // The server takes requests for the guide but does not answer until release(), so the
            // state in between lasts as long as the checks need it.
            select(d->playlist_list, "Plain");
            when_modal("Edit Playlist", [&](QDialog *form) {
                child<QLineEdit>(form, "epg_url_input")->setText(QString::fromStdString(guide_url));
                click_ok(form);
            });
            // Noted before the edit, since the same address was already fetched for the other
            // entry.
            const int before = server_->hits("/guide.xml");
            QTest::mouseClick(d->edit_button, Qt::LeftButton);
            QTRY_COMPARE(server_->hits("/guide.xml"), before + 1);
            // Running updates are listed by kind and name, and this one belongs to the playlist
            // that was just edited.
            QVERIFY(w._guide->_epg_inflight.contains(
                { QStringLiteral("playlist"), QStringLiteral("Plain") }));
            // Brings the line up to date by hand while the download is held, so the text can be
            // compared without waiting for the dialog to do so.
            d->_update_playlist_epg_status_label();
            QCOMPARE(d->playlist_epg_status->text(), updating);
            server_->release("/guide.xml");
            QTRY_VERIFY2_WITH_TIMEOUT(
                d->playlist_epg_status->text().startsWith("Last TV guide update: "),
                qPrintable(d->playlist_epg_status->text()), 20000);
            // The edited entry has its own stored result now, although the same guide had been
            // loaded for the other playlist.
            QCOMPARE(saved(w)["Plain"]["epg_channels"], 3);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        open_by_keys(w);
        QVERIFY(seen);
    }

    // No entry calls it yet: the import applies its own result.
    void import_playlist_saves_and_opens()
    {
        const QString srv = fake_->server_url();
        MainWindow w;
        w.show();
        when_modal("Import Playlist", [&](QDialog *dialog) {
            auto *a = qobject_cast<AddPlaylistDialog *>(dialog);
            QCOMPARE(a->tabs->count(), 2);
            // Typed on the page that is then left. The page in front at OK decides what is
            // imported, so no playlist of this name may be saved.
            a->playlist_name_input->setText("Ignored");
            a->tabs->setCurrentIndex(1);
            a->xtream_user_input->setText(" joe ");
            a->xtream_pass_input->setText("s3cret");
            a->xtream_server_input->setText(" " + srv + " ");
            click_ok(a);
        });
        w._source_dialogs->import_playlist();
        QVERIFY(w._channel_list->state().xtream_mode);
        const Json accounts = w._xtream_controller->saved_accounts();
        QCOMPARE(accounts.size(), 1u);
        // With no account name given, the server's address serves as the name.
        QCOMPARE(accounts[0]["name"], srv.toStdString());
        QCOMPARE(accounts[0]["username"], "joe");
        QVERIFY(!saved(w).contains("Ignored"));

        when_modal("Import Playlist", [&](QDialog *dialog) {
            auto *a = qobject_cast<AddPlaylistDialog *>(dialog);
            a->playlist_name_input->setText("Imported");
            a->playlist_url_input->setText(server_->url("/list.m3u"));
            click_ok(a);
        });
        w._source_dialogs->import_playlist();
        QTRY_COMPARE(w._channel_list->playlist().channels.size(), 2);
        // The import of a playlist has to leave the account mode that the first import turned on.
        QVERIFY(!w._channel_list->state().xtream_mode);
        QCOMPARE(saved(w)["Imported"]["mode"], "url");
        QCOMPARE(prompts_.boxes, QStringList());
    }

    // Two copies import one file under one name at once: the copy whose
    // save comes last keeps the name, and the other's file goes when its
    // window takes that save in; the file the name keeps stays whole.
    void copy_that_loses_the_name_goes()
    {
        QTemporaryDir src_dir;
        const QString src = src_dir.filePath("news.m3u");
        {
            QFile f(src);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(M3U);
        }
        prompts_.chosen_file = src;
        // Imports the same file under the same name in the given window and returns the path of
        // the copy its entry points to. The flush puts the entry into the shared file at once, so
        // the order of the calls decides which save comes last.
        const auto import_file = [&](MainWindow &w) {
            when_modal("Import Playlist", [&](QDialog *dialog) {
                auto *a = qobject_cast<AddPlaylistDialog *>(dialog);
                a->import_file_checkbox->click();
                QTest::mouseClick(a->browse_file_btn, Qt::LeftButton);
                a->playlist_name_input->setText("News");
                click_ok(a);
            });
            w._source_dialogs->import_playlist();
            w._config_store->flush_now();
            return settings::get_text(saved(w)["News"], "value");
        };
        MainWindow one;
        MainWindow two;
        one.show();
        two.show();
        const QString lost = import_file(one);
        const QString kept = import_file(two);
        // The two imports made separate copies, so removing one cannot harm the other.
        QVERIFY(!lost.isEmpty() && !kept.isEmpty() && lost != kept);
        // The first copy is still there at this point. It goes when the first window takes in the
        // later save, which the waits below let happen.
        QVERIFY(QFile::exists(lost));
        QTRY_COMPARE(settings::get_text(saved(one)["News"], "value"), kept);
        QTRY_VERIFY(!QFile::exists(lost));
        // The content is compared as well, since a copy that exists could still be cut short.
        QCOMPARE(read_file_bytes(kept), M3U);
        // Hidden files are listed too, so a temporary file left by either import would show.
        QCOMPARE(QDir(QFileInfo(kept).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QFileInfo(kept).fileName() });
        QCOMPARE(prompts_.boxes, QStringList());
    }

    // Asks the fake API for the account's details and feeds it good, odd, broken, oversized and
    // slow answers. Each must end in one readable box with the button back in use, and the
    // password must not appear in the ones checked for it.
    void account_information()
    {
        const QString srv = fake_->server_url();
        write_settings(Json { { "xtreamAccounts",
            Json::array({ { { "name", "Acc" }, { "username", "joe" }, { "password", "s3cret" },
                { "server", (" " + srv.mid(7) + "/ ").toStdString() } } }) } });
        MainWindow w;
        w.show();
        // Presses the button and waits for the answer. The two fixed texts stand for failures, so
        // a check on the result names what went wrong instead of just stopping.
        const auto info = [&](PlaylistManagerDialog *d) -> QString {
            prompts_.boxes.clear();
            QTest::mouseClick(d->info_xtream_button, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return !prompts_.boxes.isEmpty(); }, 15000))
                return QStringLiteral("no box");
            if (!d->info_xtream_button->isEnabled())
                return QStringLiteral("button left disabled");
            return prompts_.boxes.join('#');
        };
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            QTest::mouseClick(d->info_xtream_button, Qt::LeftButton);
            QCOMPARE(prompts_.boxes,
                QStringList({ "warning|No Selection|Please select an account to view info." }));
            select(d->xtream_list, "Acc");

            // The empty action is the plain account request. The answer is odd on purpose: markup
            // in the status, a text "0" beside a number 0, and no end date.
            fake_->set_answer("", "",
                R"({"user_info":{"username":"joe","password":"s3cret","status":"<b>x</b>",
                    "max_connections":"0","active_cons":0,"exp_date":null},
                    "server_info":{"url":"srv","timezone":"UTC"}})");
            QString box = info(d);
            QVERIFY(box.startsWith("information|Xtream API Account Info|<b>Username:</b> joe<br>"));
            // The box is shown as rich text, so text from the server has to be escaped or its tags
            // would take effect.
            QVERIFY(box.contains("<b>Status:</b> &lt;b&gt;x&lt;/b&gt;"));
            QVERIFY(box.contains("<b>Max Connections:</b> 0"));
            // The number 0 is shown as a dash, while the text "0" in the line before stays 0: the
            // two are not treated alike.
            QVERIFY(box.contains("<b>Active Connections:</b> -"));
            QVERIFY(box.contains("<b>Expires:</b> Unknown"));
            QVERIFY(!box.contains("s3cret"));
            const FakeXtreamServer::ApiRequest asked = fake_->api_requests().last();
            // The request has the two credentials and no action.
            QCOMPARE(asked.names(), QStringList({ "username", "password" }));
            QCOMPARE(asked.user_agent, QByteArray(XTREAM_USER_AGENT));

            // Valid JSON, but a list where an object is expected. There is still an information
            // box, with the address taken from the account itself.
            fake_->set_answer("", "", "[1, 2]");
            box = info(d);
            QVERIFY(box.contains("<b>URL:</b> " + srv));

            fake_->set_raw("", "", { .status = 500, .body = "oops" });
            box = info(d);
            QVERIFY2(
                box.startsWith("warning|Xtream API Info|Failed to fetch info:\n"), qPrintable(box));
            // The request's address carries the password, so an error text that quoted it in full
            // would give it away.
            QVERIFY(!box.contains("s3cret"));
            QVERIFY(box.contains("500"));

            fake_->set_raw("", "", { .body = "<html>" });
            QVERIFY(info(d).startsWith("warning|Xtream API Info|Failed to fetch info:\n"));
            // One level more than the 512 that are accepted, the smallest nesting that is refused.
            // Deep nesting has to end as an ordinary error.
            fake_->set_raw("", "", { .body = QByteArray(513, '[') + QByteArray(513, ']') });
            box = info(d);
            QVERIFY2(box.startsWith("warning|Xtream API Info|Failed to fetch info:\n")
                    && box.contains("nested deeper than 512 levels"),
                qPrintable(box));
            // Five MiB of blanks: a large body with no JSON in it has to end in the same failure
            // box as the others.
            fake_->set_raw("", "", { .body = QByteArray(5 << 20, ' ') });
            QVERIFY(info(d).startsWith("warning|Xtream API Info|Failed to fetch info:\n"));

            // A slow server: the button waits disabled, the window keeps
            // running, and closing the dialog drops the answer.
            prompts_.boxes.clear();
            fake_->set_raw("", "", { .body = "{}", .delay_ms = 2000 });
            QTest::mouseClick(d->info_xtream_button, Qt::LeftButton);
            QVERIFY(!d->info_xtream_button->isEnabled());
            // Ten ticks of 20 ms take about a fifth of a second, well within the two seconds the
            // server waits. They can only be counted if the event loop runs during the request.
            int ticks = 0;
            QTimer tick;
            connect(&tick, &QTimer::timeout, [&] { ++ticks; });
            tick.start(20);
            QTRY_VERIFY(ticks >= 10);
            // Makes sure that the request is still under way, so that closing the dialog really
            // cuts it off.
            QVERIFY(d->info_request_running());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        open_by_keys(w);
        // The slow answer is sent after the dialog is gone and shows nothing.
        QTRY_COMPARE_WITH_TIMEOUT(server_->connections_open(), 0, 10000);
        // An answer that was still queued would be delivered here, before the boxes are found
        // empty.
        QCoreApplication::processEvents();
        QCOMPARE(prompts_.boxes, QStringList());
    }

    // A row whose status runs over several lines leaves every button where
    // it was for a row of one line, on both pages.
    void buttons_stay_when_the_status_wraps()
    {
        // Long enough to run over several lines of the status label, which the slot needs before
        // it can compare anything.
        const std::string long_error = "404 Client Error: Not Found for url: http://127.0.0.1:9/"
                                       "a/very/long/guide/address/that/goes/on/and/on/epg.xml.gz";
        Json doc = Json::object();
        doc["savedPlaylists"] = {
            { "Short", { { "mode", "file" }, { "value", "/nonexistent/short.m3u" } } },
            { "Long",
                { { "mode", "url" }, { "value", server_->url("/list.m3u").toStdString() },
                    { "epg_last_update", "2026-12-27 10:00:00" }, { "epg_size", 123456789 },
                    { "epg_last_error", long_error } } },
        };
        doc["xtreamAccounts"] = Json::array({
            { { "name", "Short" }, { "server", "http://127.0.0.1:9" }, { "username", "u" },
                { "password", "p" } },
            { { "name", "Long" }, { "server", "http://127.0.0.1:9" }, { "username", "u" },
                { "password", "p" }, { "epg_last_update", "2026-12-27 10:00:00" },
                { "epg_last_error", long_error } },
        });
        write_settings(doc);
        MainWindow w;
        w.show();
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<PlaylistManagerDialog *>(dialog);
            auto *tabs = d->findChild<QTabWidget *>();
            // The dialog has its final size once its fitter's checks after
            // showing have run.
            QVERIFY(QTest::qWaitForWindowExposed(d));
            // The fitter is found by its object name among the dialog's children. Without it there
            // would be nothing to tell when the size is final.
            QObject *fitter = d->findChild<QObject *>(QLatin1String(screen_fit::_FITTER_NAME));
            QVERIFY(fitter);
            QTRY_VERIFY(std::none_of(fitter->findChildren<QTimer *>().cbegin(),
                fitter->findChildren<QTimer *>().cend(), [](QTimer *t) { return t->isActive(); }));
            // Names for each page the list, its status label and the buttons that must not move,
            // so the same steps run on both.
            const struct
            {
                int tab;
                QListWidget *list;
                QLabel *status;
                QList<QPushButton *> buttons;
            } pages[] = {
                { 0, d->playlist_list, d->playlist_epg_status,
                    { d->add_button, d->edit_button, d->reload_button, d->update_epg_button,
                        d->remove_button } },
                { 1, d->xtream_list, d->xtream_epg_status,
                    { d->add_xtream_button, d->edit_xtream_button, d->update_xtream_epg_button,
                        d->info_xtream_button, d->remove_xtream_button } },
            };
            // Gives the corners in the dialog's own coordinates. A button would show as moved even
            // if a container around it was what shifted.
            const auto places = [d](const QList<QPushButton *> &buttons) {
                QList<QPoint> out;
                for (QPushButton *b : buttons)
                    out << b->mapTo(d, QPoint(0, 0));
                return out;
            };
            for (const auto &page : pages) {
                tabs->setCurrentIndex(page.tab);
                select(page.list, "Short");
                QTRY_VERIFY(page.status->isVisible());
                // The height for the one-line status, read while the short row is chosen and used
                // as the measure for the long one.
                const int one_line = page.status->height();
                const QList<QPoint> before = places(page.buttons);
                select(page.list, "Long");
                // Waits until the label has grown by more than one line of text. Without this,
                // buttons that stayed put would prove nothing, as the status might not have
                // wrapped.
                QTRY_VERIFY2(page.status->height() > one_line + page.status->fontMetrics().height(),
                    qPrintable(page.status->text()));
                QCOMPARE(places(page.buttons), before);
            }
            d->reject();
        });
        open_by_keys(w);
    }
};

// The slots drive real windows and dialogs, so this main sets up a full widget application, unlike
// the one for the text rules.
QTEST_MAIN(TestManagePlaylists)
#include "test_manage_playlists.moc"

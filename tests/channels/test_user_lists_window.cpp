// The user's lists in the real window: the PIN flows of protection, the row
// menu of every kind of row, favourites and watch later from the menu and
// the list rows, and Back out of the user-list views.

#include "main_window.h"
#include "channels/history_menu.h"
#include "channels/recent_menu.h"
#include "config_store.h"
#include "menu_bar.h"
#include "playback_controller.h"

#include "channels/channel_list_controller.h"
#include "channels/row_menu.h"
#include "menu_clicks.h"
#include "pin_prompts.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "channels/parental_pin.h"
#include "channels/protection_controller.h"
#include "channels/search_pipeline.h"
#include "channels/sidebar_fill.h"
#include "channels/sidebar_rows.h"
#include "channels/user_lists_controller.h"
#include "config_json.h"
#include "config_names.h"
#include "config_values.h"
#include "credential_store.h"
#include "file_contents.h"
#include "fullscreen_keys.h"
#include "json_variant.h"
#include "loopback_server.h"
#include "resume_tracker.h"
#include "xtream_controller.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace channels;
using settings::Json;

namespace {

// Four channels in three groups. The tests depend on these numbers: loaded_window waits for
// exactly four, "Kids" is the group with two, and the groups are listed in the order News, Kids,
// Sport. Only Daily has a logo.
const QByteArray PLAYLIST
    = "#EXTM3U\n"
      "#EXTINF:-1 group-title=\"News\" tvg-logo=\"http://127.0.0.1:9/news.png\",Daily\n"
      "http://127.0.0.1:9/daily.ts\n"
      "#EXTINF:-1 group-title=\"Kids\",Cartoons\nhttp://127.0.0.1:9/cartoons.ts\n"
      "#EXTINF:-1 group-title=\"Kids\",Puppets\nhttp://127.0.0.1:9/puppets.ts\n"
      "#EXTINF:-1 group-title=\"Sport\",Goals\nhttp://127.0.0.1:9/goals.ts\n";

// The shown texts of all rows, from top to bottom, so one compare checks marks, order and count
// together.
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Matches the whole shown text, marks and suffixes included, so "Kids" does not find "🔒 Kids".
// Null when there is no such row.
QListWidgetItem *row_named(const QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// The entries of the row menu at a row ("-" for a separator); "none" when
// the row gets no menu.
QStringList menu_of(MainWindow &w, QListWidgetItem *row, std::unique_ptr<QMenu> *keep = nullptr)
{
    // A missing row gives a text that no test expects, so the compare fails with a reason instead
    // of the helper following a null pointer.
    if (!row)
        return { "no such row" };
    // The menu is built for a position, as for a right click, so the middle of the row is used. It
    // is built but not shown, and owned here.
    std::unique_ptr<QMenu> menu(w._row_menu->build(w.sidebar->visualItemRect(row).center()));
    if (!menu)
        return { "none" };
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The actions belong to the menu. A caller that wants to trigger one has to keep the menu;
    // otherwise it is gone when this returns.
    if (keep)
        *keep = std::move(menu);
    return out;
}

// Chooses an entry of the row menu at a row.
void choose(MainWindow &w, QListWidgetItem *row, const QString &entry)
{
    std::unique_ptr<QMenu> menu;
    const QStringList entries = menu_of(w, row, &menu);
    // A failed check in a helper marks the test as failed but returns only from the helper; the
    // calling slot goes on.
    QVERIFY2(entries.contains(entry), qPrintable(entries.join(',')));
    for (QAction *a : menu->actions())
        if (a->text() == entry) {
            // The handler runs inside this call and may redraw the sidebar, so callers look their
            // rows up again afterwards instead of keeping the pointer.
            a->trigger();
            return;
        }
}

// Puts a hashed PIN straight into the settings, so a test can start with one without going through
// the dialogs.
void set_pin(MainWindow &w, const QString &pin)
{
    w._config_store->update_value("parentalPin", settings::to_std(hash_pin(pin)));
}

} // namespace

// Tests windows built on a throwaway home folder. init() makes the folder and a credential store
// in memory before each slot and each data row, and the slots create their windows after that, as
// locals, so the windows are gone before cleanup() takes both away. Most slots first create a
// PinPromptsGuard, which answers the dialogs from a script and records what was shown;
// real_pin_dialogs does without it to meet the real ones. The rows of the sidebar are mostly
// clicked by emitting its signals.
class TestUserListsWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    // Kept here as well as installed, so a test can still reach the store and make its reads fail.
    std::shared_ptr<settings::MemoryCredentialStore> creds_;
    // One server for the whole run; loaded_window sets its route anew each time.
    LoopbackServer server_;

    // A window with the served playlist loaded and its category list shown.
    std::unique_ptr<MainWindow> loaded_window()
    {
        server_.route("/list.m3u", { .body = PLAYLIST });
        auto w = std::make_unique<MainWindow>();
        // A short wait after typing, so the search tests get their hits quickly.
        w->_channel_list->search_pipeline().debounce_timer.setInterval(20);
        w->_sources->load_playlist_from_url(server_.url("/list.m3u"), QStringLiteral("Served"));
        // The playlist is fetched over the network connection to the test server, so the event
        // loop has to run until all four entries of PLAYLIST are in.
        if (!QTest::qWaitFor(
                [&] { return w->_channel_list->playlist().channels.size() == 4; }, TRY_WAIT_MS)) {
            // On a timeout, whatever did arrive is printed, together with the messages the window
            // tried to show.
            for (const Channel &c : w->_channel_list->playlist().channels)
                qWarning() << c.name().value_or("-") << c.url();
            // The cast needs the recording prompts to be the current ones, so callers create their
            // PinPromptsGuard before calling this.
            qWarning() << "loaded" << w->_channel_list->playlist().channels.size()
                       << w->_channel_list->playlist().categories
                       << static_cast<RecordingPrompts &>(Prompts::current()).seen;
            // Null tells the caller that loading failed; each caller checks for it before using
            // the window.
            return nullptr;
        }
        w->_channel_list->show_categories();
        return w;
    }

private slots:
    // These tests check the PIN flows, not the hash's strength, which
    // test_user_lists does with the program's own limits.
    void initTestCase() { set_pin_hash_cost(PinHashCost::Least); }
    void init()
    {
        // The order matters: the folder and the store must be in place before a window reads its
        // settings.
        home_ = std::make_unique<TempHome>();
        QVERIFY(home_->isValid());
        creds_ = std::make_shared<settings::MemoryCredentialStore>();
        settings::install_credential_store(creds_);
    }
    void cleanup()
    {
        // Runs after a failed slot too, so the next one does not start with the store or the
        // folder of this one.
        settings::install_credential_store(nullptr);
        home_.reset();
    }

    void pin_flows_data()
    {
        QTest::addColumn<QString>("stored"); // "", "plain 1234" or "hashed 1234"
        QTest::addColumn<QString>("operation"); // "verify", "set", "add Kids", "remove Kids"
        QTest::addColumn<QStringList>("protect"); // protected before
        QTest::addColumn<bool>("yes"); // the answer to "Set PIN First"
        // One text for each dialog, in the order they open. The first word names the dialog and
        // the rest are the tries made in it: "verify 0000 12 1234" is one dialog with three tries.
        // A set try is PIN/confirmation, "-/-" leaves both empty, and "cancel" closes the dialog.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("protected_after");
        QTest::addColumn<QString>("pin_after"); // the PIN the store accepts, "" for none
        // The dialogs that opened, each as its kind, a bar and its text.
        QTest::addColumn<QStringList>("dialogs");
        // One text for each refused try: the message, then what the fields hold. The set dialog
        // keeps what was typed ("|123|123"), while the verify dialog is left with an empty field.
        QTest::addColumn<QStringList>("errors");

        const QStringList none;
        // With no PIN stored there is nothing to ask for, so checking succeeds without a dialog.
        QTest::newRow("no pin: verify shows nothing")
            << ""
            << "verify" << none << false << none << true << none << "" << none << none;
        // Names are compared exactly: "Kids" goes and "kids" stays.
        QTest::newRow("no pin: remove without a dialog")
            << ""
            << "remove Kids" << QStringList { "Kids", "kids" } << false << none << true
            << QStringList { "kids" } << "" << none << none;
        // Protection needs a PIN. Answering No to setting one leaves the category open and the
        // result false.
        QTest::newRow("no pin: add, No") << ""
                                         << "add Kids" << none << false << none << false << none
                                         << "" << QStringList { "question|Set PIN First" } << none;
        // The PIN just set and confirmed is not asked for again.
        QTest::newRow("no pin: add, Yes, set")
            << ""
            << "add Kids" << none << true << QStringList { "set 1234/1234" } << true
            << QStringList { "Kids" } << "1234"
            << QStringList { "question|Set PIN First", "set|Enter new PIN (4 digits):" } << none;
        // Agreeing and then cancelling the dialog ends the same way: no PIN and no protection.
        QTest::newRow("no pin: add, set cancelled")
            << ""
            << "add Kids" << none << true << QStringList { "set cancel" } << false << none << ""
            << QStringList { "question|Set PIN First", "set|Enter new PIN (4 digits):" } << none;
        // Four refused tries and the good one all happen in one dialog, which is why it is listed
        // once beside four errors.
        QTest::newRow("set: wrong PINs keep the fields")
            << ""
            << "set" << none << false
            << QStringList { "set 123/123 12a4/12a4 -/- 1234/4321 5678/5678" } << true << none
            << "5678" << QStringList { "set|Enter new PIN (4 digits):" }
            << QStringList { "PIN must be exactly 4 digits|123|123",
                   "PIN must be exactly 4 digits|12a4|12a4", "PIN must be exactly 4 digits||",
                   "PINs do not match|1234|4321" };
        // The current PIN is asked for before a new one. Cancelling there means that the set
        // dialog does not open and 1234 stays valid.
        QTest::newRow("set with a PIN: current asked, cancelled")
            << "hashed 1234"
            << "set" << none << false << QStringList { "verify cancel" } << false << none << "1234"
            << QStringList { "verify|Enter current PIN:" } << none;
        QTest::newRow("set with a PIN: changed")
            << "hashed 1234"
            << "set" << none << false << QStringList { "verify 1234", "set 4321/4321" } << true
            << none << "4321"
            << QStringList { "verify|Enter current PIN:", "set|Enter new PIN (4 digits):" } << none;
        // A wrong PIN and one that is too short get the same message, and the dialog stays open
        // for the next try.
        QTest::newRow("verify: wrong, short, then right")
            << "hashed 1234"
            << "verify" << none << false << QStringList { "verify 0000 12 1234" } << true << none
            << "1234" << QStringList { "verify|Enter PIN:" }
            << QStringList { "Incorrect PIN|", "Incorrect PIN|" };
        QTest::newRow("plain PIN accepted and hashed")
            << "plain 1234"
            << "verify" << none << false << QStringList { "verify 1234" } << true << none << "1234"
            << QStringList { "verify|Enter PIN:" } << none;
        // The name with a blank in front is another category, so it keeps its protection.
        QTest::newRow("remove with a PIN")
            << "hashed 1234"
            << "remove Kids" << QStringList { "Kids", " Kids" } << false
            << QStringList { "verify 1234" } << true << QStringList { " Kids" } << "1234"
            << QStringList { "verify|Enter PIN to remove protection:" } << none;
        // The PIN is asked for all the same and the call succeeds, but the name is not listed
        // twice.
        QTest::newRow("add a name already there")
            << "hashed 1234"
            << "add Kids" << QStringList { "Kids" } << false << QStringList { "verify 1234" }
            << true << QStringList { "Kids" } << "1234"
            << QStringList { "verify|Enter PIN to add protection:" } << none;
    }
    void pin_flows()
    {
        QFETCH(QString, stored);
        QFETCH(QString, operation);
        QFETCH(QStringList, protect);
        QFETCH(bool, yes);
        QFETCH(QStringList, script);
        QFETCH(bool, result);
        QFETCH(QStringList, protected_after);
        QFETCH(QString, pin_after);
        QFETCH(QStringList, dialogs);
        QFETCH(QStringList, errors);

        // Set up before the window, so that every dialog of this test goes through the script.
        PinPromptsGuard guard;
        MainWindow w;
        // The prefix "plain " is six characters long and "hashed " seven, so mid() leaves the
        // digits alone.
        if (stored.startsWith("plain "))
            w._config_store->update_value("parentalPin", settings::to_std(stored.mid(6)));
        else if (stored.startsWith("hashed "))
            set_pin(w, stored.mid(7));
        Json list = Json::array();
        for (const QString &name : protect)
            list.push_back(settings::to_std(name));
        // Written straight to the settings, so the categories are protected without any dialog
        // having opened.
        w._config_store->update_value("protectedCategories", list);

        guard.prompts.answer = yes ? QMessageBox::Yes : QMessageBox::No;
        guard.prompts.script = script;
        bool got = false;
        // For "add Kids" mid(4) leaves "Kids", as mid(7) does for "remove Kids".
        if (operation == "verify")
            got = w._protection->verify_pin();
        else if (operation == "set")
            got = w._protection->prompt_set_pin();
        else if (operation.startsWith("add "))
            got = w._protection->add_category_protection(operation.mid(4));
        else
            got = w._protection->remove_category_protection(operation.mid(7));

        QCOMPARE(got, result);
        QCOMPARE(guard.prompts.log, dialogs);
        QCOMPARE(guard.prompts.errors, errors);
        // Anything left in the script belongs to a dialog that should have opened and did not.
        QVERIFY2(guard.prompts.script.isEmpty(), qPrintable(guard.prompts.script.join(',')));
        QCOMPARE(w._protection->protected_categories(), protected_after);
        // Read from the settings held in memory; the file is checked on its own below.
        const QString now = settings::get_text(w.config(), "parentalPin");
        if (pin_after.isEmpty()) {
            QCOMPARE(now, QString());
        } else {
            // In the "plain 1234" row the plain PIN was put in after the window had read its
            // settings, so the hashing done on reading cannot explain this: the PIN has to be
            // hashed by the time verify_pin returns.
            QVERIFY2(is_hashed_pin(now), qPrintable(now));
            QVERIFY(pin_matches(now, pin_after));
        }
        // The file never holds the digits.
        w._config_store->flush_now();
        QFile file(w._config_store->config_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Json saved = settings::parse_json(file.readAll());
        const QString in_file = settings::get_text(saved, "parentalPin");
        // Empty is right for the rows that end without a PIN; any other text must be a hash.
        QVERIFY(in_file.isEmpty() || is_hashed_pin(in_file));
    }

    void plain_pin_is_hashed_when_settings_are_read()
    {
        // Written before the window exists, because the window reads the file when it is created.
        QVERIFY(home_->write_settings(R"({"parentalPin": "4321"})"));
        MainWindow w;
        const QString now = settings::get_text(w.config(), "parentalPin");
        QVERIFY(is_hashed_pin(now));
        QVERIFY(pin_matches(now, "4321"));
        w._config_store->flush_now();
        QFile file(w._config_store->config_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Searched for with its quotes, as a whole JSON value: the hash is a long text that could
        // hold the same four digits by chance.
        QVERIFY(!file.readAll().contains("\"4321\""));
    }

    // The real dialogs, run modally and answered through their widgets.
    void real_pin_dialogs()
    {
        MainWindow w;
        // Set: typed into the modal dialog, then OK.
        QTimer::singleShot(0, [&] {
            // prompt_set_pin does not return until its dialog is closed. The timer is therefore
            // started first, and this code runs in the event loop of the open dialog.
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto *dialog = qobject_cast<SetPinDialog *>(QApplication::activeModalWidget());
            // Leaving the function here would keep the dialog open, so this check also guards
            // against a dialog of another type being used as this one.
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Set Parental PIN"));
            QTest::keyClicks(dialog->pin_input, "97531");
            QCOMPARE(dialog->pin_input->text(), QString("9753")); // four characters at most
            QCOMPARE(dialog->pin_input->echoMode(), QLineEdit::Password);
            QTest::keyClicks(dialog->confirm_input, "9753");
            // Return in the second field accepts the dialog, which lets the waiting call go on.
            QTest::keyClick(dialog->confirm_input, Qt::Key_Return);
        });
        QVERIFY(w._protection->prompt_set_pin(true));
        QVERIFY(pin_matches(settings::get_text(w.config(), "parentalPin"), "9753"));
        // Verify: Escape cancels.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto *dialog = qobject_cast<VerifyPinDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Parental PIN Required"));
            // Escape rejects the dialog, and the check counts as failed even though no wrong PIN
            // was typed.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(!w._protection->verify_pin(QString("Enter PIN to access this category")));
    }

    void protected_paths_and_marks()
    {
        PinPromptsGuard guard;
        auto w = loaded_window();
        QVERIFY(w);
        // The window was already showing its categories when the PIN and the protection were
        // written, so the list is drawn again below to get its lock mark.
        set_pin(*w, "1234");
        w->_config_store->update_value("protectedCategories", Json::array({ "Kids" }));
        w->_channel_list->show_categories();
        // The three fixed rows come first, so the categories start at index 3. The checks with
        // item(3) and mid(3) below rely on that.
        QCOMPARE(texts(w->sidebar),
            (QStringList { "Favorite Streams", "Recent Streams", "Watch Later", "News",
                QString::fromUtf8("🔒 Kids"), "Sport" }));

        // A protected category asks first: cancel stays, the PIN opens.
        guard.prompts.script = QStringList { "verify cancel" };
        // The signal is emitted directly, so the handler and its scripted dialog have finished
        // when this line is done. The row is looked up by its shown text, lock included.
        emit w->sidebar->itemClicked(row_named(w->sidebar, QString::fromUtf8("🔒 Kids")));
        QVERIFY(w->_channel_list->state().showing_categories);
        QCOMPARE(guard.prompts.log, QStringList { "verify|Enter PIN to access this category:" });
        guard.prompts.script = QStringList { "verify 1234" };
        emit w->sidebar->itemClicked(row_named(w->sidebar, QString::fromUtf8("🔒 Kids")));
        // The state holds the plain category name, without the mark shown in the row.
        QCOMPARE(w->_channel_list->state().current_category, std::optional<QString>("Kids"));
        QTRY_COMPARE(texts(w->sidebar), (QStringList { "Cartoons", "Puppets" }));

        // A favourite of a locked channel asks before it plays.
        choose(*w, row_named(w->sidebar, "Cartoons"), "Add to Favorites");
        w->_channel_list->show_categories();
        emit w->sidebar->itemClicked(row_named(w->sidebar, "Favorite Streams"));
        QVERIFY(w->_channel_list->state().showing_favorites);
        // The log still holds the dialogs of the category clicks, and the compare below expects
        // just one.
        guard.prompts.log.clear();
        guard.prompts.script = QStringList { "verify cancel" };
        // A favourite's row shows its name and its category. The category is what links it to the
        // lock, although the row is no longer inside "Kids".
        emit w->sidebar->itemClicked(row_named(w->sidebar, "Cartoons (Kids)"));
        QCOMPARE(guard.prompts.log, QStringList { "verify|Enter PIN to access this category:" });
        // After the cancel nothing has been started, so there is no channel name yet.
        QCOMPARE(w->_playback->now.channel_name, std::nullopt);
        guard.prompts.script = QStringList { "verify 1234" };
        emit w->sidebar->itemClicked(row_named(w->sidebar, "Cartoons (Kids)"));
        QCOMPARE(w->_playback->now.channel_name, std::optional<QString>("Cartoons"));

        // Star and lock marks follow the menu.
        w->_channel_list->show_categories();
        choose(*w, row_named(w->sidebar, "Sport"), "Star Category");
        // A starred category moves ahead of the others: from the last place to index 3, right
        // behind the fixed rows.
        QCOMPARE(w->sidebar->item(3)->text(), QString::fromUtf8("⭐ Sport"));
        guard.prompts.script = QStringList { "verify 1234" };
        choose(*w, row_named(w->sidebar, QString::fromUtf8("⭐ Sport")), "Add Parental Protection");
        // With both marks the star comes first, and the row keeps its place at the top.
        QCOMPARE(w->sidebar->item(3)->text(), QString::fromUtf8("⭐ 🔒 Sport"));
        // Both entries now offer the opposite action. The lookup works through the marks in the
        // row text.
        QCOMPARE(menu_of(*w, w->sidebar->item(3)),
            (QStringList { "Unstar Category", "-", "Remove Parental Protection" }));
        guard.prompts.script = QStringList { "verify 1234" };
        choose(
            *w, row_named(w->sidebar, QString::fromUtf8("🔒 Kids")), "Remove Parental Protection");
        choose(*w, row_named(w->sidebar, QString::fromUtf8("⭐ 🔒 Sport")), "Unstar Category");
        // Without its star, Sport goes back to its place in the playlist, behind News and Kids,
        // and keeps the lock. Kids has lost its own.
        QCOMPARE(texts(w->sidebar).mid(3),
            (QStringList { "News", "Kids", QString::fromUtf8("🔒 Sport") }));
        // The last star leaves an empty list in the settings.
        QCOMPARE(settings::get_list(w->config(), "favoriteCategories"), Json::array());
        QCOMPARE(w->_protection->protected_categories(), QStringList { "Sport" });
    }

    void favourites_from_the_menu_and_the_view()
    {
        PinPromptsGuard guard;
        auto w = loaded_window();
        QVERIFY(w);
        // View › View Favorites opens the view.
        QAction *view_favorites = nullptr;
        // The action is found by its text and triggered, so the test also covers its connection to
        // the view.
        for (QAction *a : w->findChildren<QAction *>())
            if (a->text() == "View Favorites")
                view_favorites = a;
        QVERIFY(view_favorites);
        view_favorites->trigger();
        QVERIFY(w->_channel_list->state().showing_favorites);
        // An empty list shows one row that says so, instead of nothing.
        QCOMPARE(texts(w->sidebar), QStringList { "(No favorites yet)" });
        QCOMPARE(w->windowTitle(), QString("Favorites"));

        w->_channel_list->show_channels_for("News");
        QTRY_COMPARE(texts(w->sidebar), QStringList { "Daily" });
        choose(*w, w->sidebar->item(0), "Add to Favorites");
        // The message names the channel, and no other prompt came up.
        QCOMPARE(
            guard.prompts.seen, QStringList { "information|Favorites|Added to favorites:\nDaily" });
        // Only the row was chosen; the category and the logo come from its playlist entry.
        QCOMPARE(w->_channel_list->state().user_lists.favorites,
            Json::array({ Json { { "url", "http://127.0.0.1:9/daily.ts" }, { "name", "Daily" },
                { "category", "News" }, { "logo", "http://127.0.0.1:9/news.png" } } }));
        // The menu now offers the removal; adding again changes nothing.
        QCOMPARE(menu_of(*w, w->sidebar->item(0)),
            (QStringList {
                "Remove from Favorites", "TV Guide", "-", "Copy Stream URL", "Copy Stream Title" }));
        // The address decides what is already there. The other name is not taken over, the list
        // stays at one entry and no second message appears.
        w->_lists->add_to_favorites("http://127.0.0.1:9/daily.ts", QString("Other"));
        QCOMPARE(w->_channel_list->state().user_lists.favorites.size(), std::size_t(1));
        QCOMPARE(guard.prompts.seen.size(), 1);

        // A stream no playlist knows: the address as its name, the default logo.
        w->_lists->show_favorites();
        // The view is open while this is added, so the new row has to appear without opening the
        // view again.
        w->_lists->add_to_favorites("http://elsewhere/x.ts");
        QCOMPARE(settings::get_text(w->_channel_list->state().user_lists.favorites[1], "name"),
            QString("http://elsewhere/x.ts"));
        // Stored empty on purpose: the default logo is picked when the row is drawn, so no path of
        // this installation gets into the settings.
        QCOMPARE(settings::get_text(w->_channel_list->state().user_lists.favorites[1], "logo"),
            QString());
        QVERIFY(!w->sidebar->item(1)->icon().isNull()); // the default logo, from this copy
        QCOMPARE(texts(w->sidebar), (QStringList { "Daily (News)", "http://elsewhere/x.ts" }));
        // The row shows "Daily (News)", and the name alone is kept beside it for the code that
        // needs it.
        QCOMPARE(w->sidebar->item(0)->data(ROLE_RAW_NAME), QVariant("Daily"));

        // The stored list survives a new window.
        w->_config_store->flush_now();
        {
            // A second window reads the file written just above, and is gone again before the
            // first one changes the list.
            MainWindow again;
            QCOMPARE(again._channel_list->state().user_lists.favorites,
                w->_channel_list->state().user_lists.favorites);
        }
        // Removing from the view's menu draws it again; a click plays.
        choose(*w, w->sidebar->item(1), "Remove from Favorites");
        QCOMPARE(texts(w->sidebar), QStringList { "Daily (News)" });
        // The click plays under the plain name, without the category shown in the row.
        emit w->sidebar->itemClicked(w->sidebar->item(0));
        QCOMPARE(w->_playback->now.channel_name, std::optional<QString>("Daily"));
    }

    // Names of the settings file longer than any reader keeps come into the
    // window cut, and still find their entries.
    void over_long_stored_names_come_in_cut()
    {
        PinPromptsGuard guard;
        // 20000 characters are stored and 500 of them are expected back.
        const std::string name = std::string(20000, 'N');
        const QString cut(500, QLatin1Char('N'));
        const Json doc = { { "startupAction", "none" },
            { "favorites",
                Json::array({ { { "url", "http://127.0.0.1:9/a.ts" }, { "name", name },
                    { "category", name } } }) },
            { "recentChannels",
                Json::array({ { { "url", "http://127.0.0.1:9/a.ts" }, { "name", name } } }) },
            { "lastChannel", { { "url", "http://127.0.0.1:9/a.ts" }, { "name", name } } } };
        QVERIFY(home_->write_settings(settings::dump_json(doc)));
        MainWindow w;
        w._lists->show_favorites();
        // Name and category are both cut, each to its own 500 characters.
        QCOMPARE(texts(w.sidebar), QStringList { cut + " (" + cut + ")" });
        const QList<QAction *> recent = w._menu_bar->recent_menu->actions();
        QVERIFY(!recent.isEmpty());
        // The message of a failure is cut as well, so the output stays readable.
        QVERIFY2(recent.first()->text().startsWith(cut + " ("),
            qPrintable(recent.first()->text().left(600)));
        // The settings in memory already hold the short name, so the cut is made when they are
        // read and not when a row is drawn.
        QCOMPARE(settings::get_text(w.config()["lastChannel"], "name"), cut);

        // Removing it by its row goes by its address, as ever.
        choose(w, w.sidebar->item(0), "Remove from Favorites");
        QCOMPARE(texts(w.sidebar), QStringList { "(No favorites yet)" });
        w._config_store->flush_now();
        // The file is read back to see that the entry is really gone and not just hidden from the
        // view.
        QCOMPARE(settings::parse_json(read_file_bytes(
                     QDir(home_->configDir()).filePath("config.json")))["favorites"],
            Json::array());
    }

    // Entries holding an address too long to use are left out of every list,
    // menu and view. The lists the user keeps write them back with each change
    // (a clearing takes them); the records of what played are written anew by
    // the next playback.
    void entries_too_long_to_use_are_left_out_and_kept()
    {
        PinPromptsGuard guard;
        // The filler alone is STORED_ADDRESS_MAX_CHARS long, so the 19 characters in front of it
        // take the address over the limit.
        const std::string long_url
            = "http://127.0.0.1:9/" + std::string(settings::STORED_ADDRESS_MAX_CHARS, 'x');
        const Json held_favourite = { { "url", long_url }, { "name", "Long" } };
        // Here the long address is part of the key; the entry has no address field of its own.
        const Json held_later
            = { { "key", "movie:" + long_url }, { "type", "movie" }, { "id", "7" }, { "name", "L" } };
        // Each list pairs one entry that cannot be used with one that can, to show that the good
        // neighbour still comes through.
        const Json doc = { { "startupAction", "none" },
            { "favorites",
                Json::array({ held_favourite,
                    { { "url", "http://127.0.0.1:9/a.ts" }, { "name", "A" } } }) },
            { "recentChannels",
                Json::array({ { { "url", long_url }, { "name", "Long" } },
                    { { "url", "http://127.0.0.1:9/b.ts" }, { "name", "B" } } }) },
            { "lastChannel", { { "url", long_url }, { "name", "Long" } } },
            { "watchLater",
                Json::array({ held_later,
                    { { "key", "movie:8" }, { "type", "movie" }, { "id", "8" },
                        { "name", "Film" } } }) } };
        QVERIFY(home_->write_settings(settings::dump_json(doc)));
        MainWindow w;
        w._lists->show_favorites();
        // The entry has no category, so the row is the bare name.
        QCOMPARE(texts(w.sidebar), QStringList { "A" });
        w._lists->show_watch_later();
        QCOMPARE(texts(w.sidebar).size(), 1);
        QVERIFY(texts(w.sidebar).first().startsWith("Film"));
        w._lists->show_recent_channels();
        QCOMPARE(texts(w.sidebar).size(), 1);
        QVERIFY(texts(w.sidebar).first().startsWith("B"));
        QStringList recent;
        for (QAction *a : w._menu_bar->recent_menu->actions())
            recent << a->text();
        // The menu may hold other entries too, so it is searched for the two names instead of
        // being compared as a whole.
        QVERIFY2(!recent.join('|').contains("Long") && recent.join('|').contains("B"),
            qPrintable(recent.join('|')));

        // Writes out what is pending and reads the file afresh, so each call shows the state after
        // the last change.
        const auto file = [&] {
            w._config_store->flush_now();
            return settings::parse_json(
                read_file_bytes(QDir(home_->configDir()).filePath("config.json")));
        };
        // Changed by the user, favourites and watch later keep them.
        w._lists->show_favorites();
        choose(w, w.sidebar->item(0), "Remove from Favorites");
        w._lists->add_to_watch_later(
            { { "type", "movie" }, { "stream_id", "9" }, { "name", "Other" } });
        Json now = file();
        // The one visible favourite was removed, and saving that change has not lost the entry the
        // user could not see.
        QCOMPARE(now["favorites"], Json::array({ held_favourite }));
        // Three entries: the one left out, "movie:8" and the new "movie:9". The one left out
        // stands first, ahead of the newest.
        QCOMPARE(now["watchLater"].size(), std::size_t(3));
        QCOMPARE(now["watchLater"][0], held_later);
        // A playback writes what played.
        w._playback->play_channel("http://127.0.0.1:9/c.ts", QStringLiteral("C"));
        now = file();
        // The record of the last channel is replaced as a whole, long address included.
        QCOMPARE(now["lastChannel"]["url"], "http://127.0.0.1:9/c.ts");
        // The recent list is treated differently from the favourites: the entry that cannot be
        // used is not written back.
        for (const Json &entry : now["recentChannels"])
            QVERIFY(entry["url"] != long_url);
        // Playing a stream does not touch the favourites, so the held entry is still in the file.
        QCOMPARE(now["favorites"], Json::array({ held_favourite }));
    }

    // A long list of favourites comes into the view a slice per turn: the
    // first slice at once, and the window answers before the last one.
    void long_favourites_list_fills_with_the_window_answering()
    {
        PinPromptsGuard guard;
        // Enough for the first slice, two full ones and a rest of 7, so a short last slice is
        // covered too.
        const int n = SidebarFill::SIDEBAR_FILL_FIRST + 2 * SidebarFill::SIDEBAR_FILL_CHUNK + 7;
        Json favourites = Json::array();
        for (int i = 0; i < n; ++i)
            favourites.push_back({ { "url", "http://127.0.0.1:9/" + std::to_string(i) + ".ts" },
                { "name", "Channel " + std::to_string(i) }, { "category", "News" } });
        QVERIFY(home_->write_settings(
            settings::dump_json({ { "startupAction", "none" }, { "favorites", favourites } })));
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w._lists->show_favorites();
        // Checked before the event loop has run again: exactly the first slice is there.
        QCOMPARE(w.sidebar->count(), SidebarFill::SIDEBAR_FILL_FIRST);
        QCOMPARE(w.windowTitle(), QString("Favorites"));
        int count_when_answered = -1;
        // Waits in the event loop like any other work of the window, and notes how far the fill
        // had come when its turn came. The start value of -1 means that it has not run.
        QTimer::singleShot(0, &w, [&] { count_when_answered = w.sidebar->count(); });
        QTRY_COMPARE(w.sidebar->count(), n);
        // A count below n proves that the window could answer while rows were still missing.
        QVERIFY2(count_when_answered > 0 && count_when_answered < n,
            qPrintable(QString::number(count_when_answered)));
        // The last row comes from the last slice, so it shows that late rows get the same text,
        // tooltip, address, plain name and icon as early ones.
        QListWidgetItem *last = w.sidebar->item(n - 1);
        QCOMPARE(last->text(), QStringLiteral("Channel %1 (News)").arg(n - 1));
        QCOMPARE(last->toolTip(), last->text());
        QCOMPARE(
            last->data(ROLE_DATA), QVariant(QStringLiteral("http://127.0.0.1:9/%1.ts").arg(n - 1)));
        QCOMPARE(last->data(ROLE_RAW_NAME), QVariant(QStringLiteral("Channel %1").arg(n - 1)));
        QVERIFY(!last->icon().isNull());
        QTRY_VERIFY(w.sidebar->visualItemRect(last).isValid());
        // Another view stops the fill: it adds no favourite to that view.
        w._lists->show_favorites();
        // Opened right after the favourites, while most of their rows are still to come.
        w._lists->show_watch_later();
        // Gives the event loop a turn, in which a fill that had not been stopped would add its
        // next slice.
        QTest::qWait(0);
        QCOMPARE(texts(w.sidebar), QStringList { "(No watch later items)" });
    }

    void watch_later_rows_and_removal()
    {
        PinPromptsGuard guard;
        MainWindow w;
        const Json account { { "name", "Acc" }, { "username", "joe" }, { "password", "s3cret" },
            { "server", "http://127.0.0.1:9" } };
        // The series has its id under "id" and the film below under "stream_id"; both are
        // accepted, as numbers.
        w._lists->add_to_watch_later(Json { { "type", "series" }, { "id", 45 }, { "name", "Show" },
            { "meta", Json::object() }, { "account", account } });
        w._lists->add_to_watch_later(Json {
            { "type", "movie" }, { "stream_id", 7 }, { "name", "Film" }, { "account", account } });
        w._lists->add_to_watch_later(Json { { "type", "movie" }, { "name", "No id" } });
        // Each call reports back, and the entry without an id is refused with a warning, so just
        // two are stored.
        QCOMPARE(guard.prompts.seen,
            (QStringList { "information|Watch Later|Added to watch later.",
                "information|Watch Later|Added to watch later.",
                "warning|Watch Later|Missing item id; cannot add." }));
        // Without this the file could still lack the entries, and the check for the password would
        // prove nothing.
        w._config_store->flush_now();
        QFile file(w._config_store->config_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.contains("movie:7"));
        // The account is saved along with the entry, but its password must not appear in the
        // settings file.
        QVERIFY(!saved.contains("s3cret"));

        w._lists->show_watch_later();
        // The entry added last is shown first.
        QCOMPARE(texts(w.sidebar), (QStringList { "Film (Movie)", "Show (Series)" }));
        QCOMPARE(w.windowTitle(), QString("Watch Later"));
        // Removing with no key before any menu: nothing to remove.
        guard.prompts.seen.clear();
        // Called without a key, this uses the entry of the last opened menu. None has been opened
        // yet, so there is only a warning.
        w._lists->remove_from_watch_later();
        QCOMPARE(guard.prompts.seen,
            QStringList { "warning|Watch Later|Entry not found; nothing removed." });
        // The menu remembers its entry; an empty key falls back to it.
        QCOMPARE(menu_of(w, w.sidebar->item(1)), QStringList { "Remove from Watch Later" });
        // Building the menu is enough to remember the entry; nothing had to be chosen. Its key has
        // the server and the user name in front.
        QCOMPARE(settings::get_text(
                     *w._channel_list->state().user_lists.current_watch_later_entry, "key"),
            QString("http://127.0.0.1:9|joe|series:45"));
        // Removes "Show", the entry of the menu built above, and redraws the open view.
        w._lists->remove_from_watch_later();
        QCOMPARE(texts(w.sidebar), QStringList { "Film (Movie)" });
        choose(w, w.sidebar->item(0), "Remove from Watch Later");
        QCOMPARE(texts(w.sidebar), QStringList { "(No watch later items)" });

        // A stored entry without any id: warned, removed, nothing opened.
        w._config_store->update_value("watchLater",
            Json::parse(R"([{"type": "movie", "name": "Lost"}, 5, {"key": "k2", "id": 3}])"));
        // The settings were changed behind the window's back, so its own copy of the list is
        // loaded by hand before the view is opened.
        w._channel_list->state().user_lists.watch_later = w._lists->stored_watch_later();
        w._lists->show_watch_later();
        // The number 5 is not an entry and is skipped. The second entry has neither name nor type,
        // so its key and "Item" are shown.
        QCOMPARE(texts(w.sidebar), (QStringList { "Lost (Movie)", "k2 (Item)" }));
        guard.prompts.seen.clear();
        // The click finds no id to open, so it takes the entry out of the list instead.
        emit w.sidebar->itemClicked(w.sidebar->item(0));
        QCOMPARE(guard.prompts.seen.join("//"),
            QString("warning|Watch Later|Missing item id; removing entry."));
        QCOMPARE(texts(w.sidebar), QStringList { "k2 (Item)" });
    }

    void watch_later_account_copy_never_replaces_a_saved_account()
    {
        PinPromptsGuard guard;
        MainWindow w;
        // Has the same name as the account in the entry below but another server and user, so a
        // match by name alone would mix the two up.
        const Json mine { { "name", "Acc" }, { "username", "me" }, { "password", "mine" },
            { "server", "http://mine.example" } };
        w._config_store->update_value("xtreamAccounts", Json::array({ mine }));
        const Json entry { { "key", "movie:7" }, { "type", "movie" }, { "id", "7" },
            { "account",
                Json { { "name", "Acc" }, { "username", "joe" }, { "password", "pw" },
                    { "server", "http://other.example" } } } };
        // Opens the account stored in the entry, since it is not the one that was saved.
        w._lists->ensure_xtream_account_for_entry(entry);
        QVERIFY(w._channel_list->state().xtream_mode);
        // The entry's account is the one in use, password and all, but it is not written to the
        // saved accounts: those still hold the user's own.
        QCOMPARE(settings::get_text(*w._xtream_controller->account(), "server"),
            QString("http://other.example"));
        const Json saved = w._xtream_controller->saved_accounts();
        QCOMPARE(saved.size(), std::size_t(1));
        QCOMPARE(settings::get_text(saved[0], "server"), QString("http://mine.example"));
        // The same server and user already open: no reload.
        w._xtream_controller->show_root();
        w._lists->ensure_xtream_account_for_entry(entry);
        QCOMPARE(w._channel_list->state().xtream_level, QString("root"));
    }

    // Two copies on one settings folder: each one's additions survive the
    // other's saves, in the file and in both windows; a recent channel keeps
    // its guide context, which is never stored, through the other's save.
    void two_copies_keep_each_others_lists()
    {
        PinPromptsGuard guard;
        // Both windows start from the same file, already in place, so neither has entries that the
        // other lacks.
        QVERIFY(home_->write_settings("{}"));
        MainWindow a;
        MainWindow b;
        // Adds one entry to each of the five lists: favourites, watch later, resume positions,
        // recent channels and history. The tag makes the addresses unique, and the id also serves
        // as the guide context.
        const auto add = [](MainWindow &w, const QString &tag, int id) {
            w._lists->add_to_favorites("http://x/" + tag, tag);
            w._lists->add_to_watch_later(
                Json { { "type", "movie" }, { "stream_id", id }, { "name", tag.toStdString() } });
            // The position is recorded under the key of what is playing now, so that key is set
            // first.
            w._playback->now.resume_key = "movie|" + tag;
            w._resume->record(120.0, 3600.0);
            w._recent->add_recent_channel(
                tag, "http://x/" + tag, std::nullopt, std::nullopt, Json { { "ctx", id } });
            w._history->add_to_history("http://x/list-" + tag, tag);
        };
        // Looks at the lists the window holds in memory, not at the file, so it shows whether a
        // window has taken over the other's changes.
        const auto holds = [](const MainWindow &w, const QString &tag, int id) {
            const std::string key = "movie:" + std::to_string(id);
            return channels::is_favorite(
                       w._channel_list->state().user_lists.favorites, "http://x/" + tag)
                && std::any_of(w._channel_list->state().user_lists.watch_later.begin(),
                    w._channel_list->state().user_lists.watch_later.end(),
                    [&](const Json &e) {
                        // These entries have no account, so their keys are just "movie:" and the
                        // id.
                        return settings::get_text(e, "key").toStdString() == key;
                    })
                && w._resume->positions().contains(("movie|" + tag).toStdString())
                && std::any_of(w._channel_list->state().user_lists.recent_channels.begin(),
                    w._channel_list->state().user_lists.recent_channels.end(),
                    [&](const Json &e) { return settings::get_text(e, "url") == "http://x/" + tag; })
                && std::any_of(w._history->history().begin(), w._history->history().end(),
                    [&](const auto &e) { return e.url == "http://x/list-" + tag; });
        };
        // The guide context of a's own recent entry for a tag.
        const auto context_of = [](const MainWindow &w, const QString &tag) {
            for (const Json &e : w._channel_list->state().user_lists.recent_channels)
                if (settings::get_text(e, "url") == "http://x/" + tag)
                    return e.value("epg_ctx", Json());
            // Null when there is no such entry, which cannot equal the contexts expected below.
            return Json();
        };
        add(a, "A", 1);
        // Written at once; the other window learns of it through its event loop, which is why the
        // check after it waits.
        a._config_store->flush_now();
        // Has to hold before b adds anything. Otherwise b would be saving over lists it had not
        // read yet.
        QTRY_VERIFY(holds(b, "A", 1));
        // The change made in b applies to the lists just read.
        add(b, "B", 2);
        b._config_store->flush_now();
        QTRY_VERIFY(holds(a, "B", 2));
        // Taking in the other's entries must not cost a window its own.
        QVERIFY(holds(a, "A", 1) && holds(b, "A", 1) && holds(b, "B", 2));
        // The file holds no context, and a has just read its lists again from there, so this one
        // must have been carried over from a's own entry.
        QCOMPARE(context_of(a, "A"), Json({ { "ctx", 1 } }));
        QCOMPARE(context_of(b, "B"), Json({ { "ctx", 2 } }));
        // And a's next change keeps b's entries.
        add(a, "C", 3);
        a._config_store->flush_now();
        // The third change goes the same way as the first, now with entries of both windows in the
        // lists.
        QTRY_VERIFY(holds(b, "C", 3));
        QFile file(a._config_store->config_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Json saved = settings::parse_json(file.readAll());
        // The last save came from a, so the file shows whether a wrote b's entries as well as its
        // own.
        for (const char *url : { "http://x/A", "http://x/B", "http://x/C" })
            QVERIFY2(channels::is_favorite(channels::load_favorites(saved["favorites"]), url), url);
        // One watch-later entry for each of the three additions, none lost and none doubled.
        QCOMPARE(saved["watchLater"].size(), std::size_t(3));
        for (const char *key : { "movie|A", "movie|B", "movie|C" })
            QVERIFY2(saved["resumePositions"].contains(key), key);
    }

    // A watch-later entry whose account's password the credential store did
    // not give back says so, and why, instead of opening the account without
    // it; one of an account no longer saved says that Edit cannot help.
    void watch_later_entry_without_its_password_data()
    {
        // Whether the account is still in the saved list. The entry itself carries a copy of it in
        // both rows.
        QTest::addColumn<bool>("saved");
        // The whole recorded message: its kind, title and text.
        QTest::addColumn<QString>("told");
        QTest::newRow("saved, the store locked")
            << true
            << "warning|Watch Later|The system's credential store is locked, so the password of "
               "the account 'Acc' cannot be read.\n\nOpen the account in Manage Playlists to "
               "unlock the store.";
        QTest::newRow("no longer saved")
            << false
            << "warning|Watch Later|The account 'Acc' is no longer saved. Add it again in Manage "
               "Playlists to play this entry.";
    }
    void watch_later_entry_without_its_password()
    {
        QFETCH(bool, saved);
        QFETCH(QString, told);
        // The password is empty, as in an account whose password could not be read back.
        const Json account { { "name", "Acc" }, { "username", "joe" }, { "password", "" },
            { "server", "http://127.0.0.1:9" } };
        QVERIFY(home_->write_settings(settings::dump_json(
            Json { { "xtreamAccounts", saved ? Json::array({ account }) : Json::array() } })));
        // Set before the window is created, so that its first reads already fail.
        creds_->set_fail_reads(true);
        PinPromptsGuard guard;
        MainWindow w;
        // The store has answered what the saved records asked.
        QTRY_VERIFY(!w._config_store->credentials()->busy());
        // Put straight into the window's list, so the entry keeps its empty password as it stands.
        w._channel_list->state().user_lists.watch_later = Json::array({ Json { { "key", "movie:7" },
            { "type", "movie" }, { "id", "7" }, { "name", "Film" }, { "account", account } } });
        w._lists->show_watch_later();
        emit w.sidebar->itemClicked(w.sidebar->item(0));
        // Only messages with this title are compared, because the failing store may give rise to
        // others.
        QCOMPARE(guard.prompts.seen.filter("Watch Later"), QStringList { told });
        // The account must not be opened with an empty password.
        QVERIFY(!w._channel_list->state().xtream_mode);
    }

    void row_menus()
    {
        PinPromptsGuard guard;
        auto w = loaded_window();
        QVERIFY(w);
        // The two menus that come up again and again below: one for a category, one for a channel
        // with an address that can be copied.
        const QStringList category_entries { "Star Category", "-", "Add Parental Protection" };
        const QStringList channel_entries { "Add to Favorites", "TV Guide", "-", "Copy Stream URL",
            "Copy Stream Title" };

        // A right click opens the menu (closed here as soon as it shows).
        bool shown = false;
        // The menu runs an event loop of its own, and the signal below does not return until it is
        // closed. This has to be waiting before that.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            shown = menu && menu->actions().first()->text() == "Star Category";
            // Lets the emit below return. Nothing is chosen, so no category gets a star.
            QApplication::activePopupWidget()->close();
        });
        emit w->sidebar->customContextMenuRequested(
            w->sidebar->visualItemRect(row_named(w->sidebar, "News")).center());
        // Set inside the timer's code, so it also fails when no menu came up at all.
        QVERIFY(shown);

        // Category list: pseudo rows get nothing, categories their three entries.
        QCOMPARE(menu_of(*w, row_named(w->sidebar, "Watch Later")), QStringList { "none" });
        QCOMPARE(menu_of(*w, row_named(w->sidebar, "News")), category_entries);
        // A point far below the last row hits no row, and there is no menu for empty space.
        QCOMPARE(w->_row_menu->build(QPoint(5, 5000)), nullptr);

        // Channels: a copyable address, and one that is not.
        w->_channel_list->show_channels_for("Kids");
        QTRY_COMPARE(w->sidebar->count(), 2);
        QCOMPARE(menu_of(*w, row_named(w->sidebar, "Cartoons")), channel_entries);
        QCOMPARE(menu_of(*w, row_named(w->sidebar, "Puppets")), channel_entries);
        // Rows are made by hand for addresses the playlist does not have. The entry for copying
        // the address must be missing, while the rest of the menu stays.
        auto *udp = new QListWidgetItem("Multicast");
        udp->setData(ROLE_DATA, QString("udp://@239.0.0.1:1234"));
        w->sidebar->addItem(udp);
        QCOMPARE(menu_of(*w, udp),
            (QStringList { "Add to Favorites", "TV Guide", "-", "Copy Stream Title" }));
        auto *upper = new QListWidgetItem("Upper");
        // The same address in lower case could be copied; the capital letters alone take the entry
        // away.
        upper->setData(ROLE_DATA, QString("HTTP://h/x.ts"));
        w->sidebar->addItem(upper);
        QCOMPARE(
            menu_of(*w, upper),
            (QStringList { "Add to Favorites", "TV Guide", "-", "Copy Stream Title" }));
        choose(*w, row_named(w->sidebar, "Cartoons"), "Copy Stream URL");
        // The address comes from the row's data, not from its text.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("http://127.0.0.1:9/cartoons.ts"));
        // A header row without data: no menu.
        w->sidebar->addItem(make_note_row("header"));
        QCOMPARE(menu_of(*w, row_named(w->sidebar, "header")), QStringList { "none" });

        // Search hits: a category hit gets the category entries.
        w->_channel_list->show_categories();
        // The search covers category names too: "kid" finds "Kids", marked with a folder.
        w->searchEdit->setText("kid");
        QTRY_VERIFY(row_named(w->sidebar, QString::fromUtf8("📁 Kids")));
        // The folder mark must not get into the name the menu works with.
        QCOMPARE(menu_of(*w, row_named(w->sidebar, QString::fromUtf8("📁 Kids"))), category_entries);
        // Ends the search, so that the next view does not open on top of it.
        w->searchEdit->clear();

        // Decorated titles copy clean.
        auto *decorated = new QListWidgetItem(QString::fromUtf8("⭐ 🔒 Special"));
        decorated->setData(ROLE_DATA, QString("rtsp://cam/1"));
        // The view is opened first and the row added afterwards, because a list that is cleared
        // deletes the rows in it.
        w->_channel_list->show_channels_for("News");
        w->sidebar->addItem(decorated);
        choose(*w, decorated, "Copy Stream Title");
        // Both marks and the blanks around them are gone from the copied title.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Special"));

        // Xtream rows, with an account open.
        w->_xtream_controller->load_account("Acc", "joe", "pw", "http://tv.example:8080");
        QCOMPARE(menu_of(*w, w->sidebar->item(0)), QStringList { "none" }); // pseudo row
        // From here on the list holds only rows made by hand, and the state is set to match, so no
        // server has to answer.
        w->sidebar->clear();
        // Makes a row with the three values the menu reads: its target, its plain name and its
        // details. The list owns the row, so the pointer is good until the list is cleared.
        auto add = [&](const QString &text, const QVariant &data, const QVariant &meta) {
            auto *row = new QListWidgetItem(text);
            row->setData(ROLE_DATA, data);
            row->setData(ROLE_RAW_NAME, text);
            row->setData(ROLE_META, meta);
            w->sidebar->addItem(row);
            return row;
        };
        // The menu goes by this state as well as by the row, so it is set as if the live
        // categories were open.
        w->_channel_list->state().showing_categories = true;
        w->_channel_list->state().xtream_level = "category_list";
        w->_channel_list->state().xtream_current_kind = "live";
        // The name in the target has blanks around it, and they are gone when the category is
        // starred below.
        QCOMPARE(menu_of(*w, add("Cat", xtream_cat_target("live", 12, " Cat "), QVariant())),
            category_entries);
        choose(*w, row_named(w->sidebar, "Cat"), "Star Category");
        // Stored by name, kind and id, with the number 12 turned into text.
        QCOMPARE(w->_xtream_controller->favorite_categories(),
            Json::parse(R"([{"name": "Cat", "kind": "live", "category_id": "12"}])"));
        // The same category reached through its favourites row is known as starred, so the menu
        // offers to take the star off.
        QCOMPARE(menu_of(*w, add("Fav", xtream_fav_category_target("live", 12, "Cat"), QVariant())),
            (QStringList { "Unstar Category", "-", "Add Parental Protection" }));
        // A section of the root is not a category and gets no menu.
        QCOMPARE(
            menu_of(*w, add("Sec", xtream_root_target("vod"), QVariant())), QStringList { "none" });
        // A category with a blank name gets none either: there is no name to star or protect.
        QCOMPARE(menu_of(*w, add("Nameless", xtream_cat_target("live", 1, " "), QVariant())),
            QStringList { "none" });

        // Rows keep their account as a map of Qt values, so the open account is turned into that
        // form.
        const QVariantMap account = settings::to_variant(*w->_xtream_controller->account()).toMap();
        // The state moves on from the categories to the items of one, which makes the same menu
        // code offer channel entries.
        w->_channel_list->state().showing_categories = false;
        w->_channel_list->state().xtream_level = "items";
        // A live item without a stored address gets one built, ".ts" last.
        QCOMPARE(menu_of(*w,
                     add("Live", QString(),
                         QVariantMap { { "kind", "live" }, { "id", 42 }, { "account", account } })),
            (QStringList { "Add to Favorites", "TV Guide", "-", "Copy Stream URL",
                "Copy Stream Title" }));
        // Built from the server, the user name, the password and the id 42, since the row itself
        // has no address.
        choose(*w, row_named(w->sidebar, "Live"), "Copy Stream URL");
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QString("http://tv.example:8080/live/joe/pw/42.ts"));
        // No account means no address can be built, and a live row without an address gets no
        // menu.
        QCOMPARE(
            menu_of(*w,
                add("Live2", QString(),
                    QVariantMap { { "kind", "live" }, { "id", 42 }, { "account", "not a map" } })),
            QStringList { "none" });
        // Films and series: copy entries only.
        w->_channel_list->state().xtream_current_kind = "vod";
        // The row has no address of its own; the stream id 9 in its details is enough to offer
        // copying one.
        QCOMPARE(menu_of(*w,
                     add("Film", QVariant(),
                         QVariantMap {
                             { "kind", "vod" }, { "meta", QVariantMap { { "stream_id", 9 } } } })),
            (QStringList { "Copy Stream URL", "Copy Stream Title" }));
        // The details name no file extension, so the address ends in "mp4".
        choose(*w, row_named(w->sidebar, "Film"), "Copy Stream URL");
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QString("http://tv.example:8080/movie/joe/pw/9.mp4"));
        w->_channel_list->state().xtream_current_kind = "series";
        // A series has an id but no single stream to point at, so only its title can be copied.
        QCOMPARE(
            menu_of(*w, add("Show", QVariant(), QVariantMap { { "kind", "series" }, { "id", 3 } })),
            QStringList { "Copy Stream Title" });
        // Once its mark is removed nothing is left of the title. With neither title nor address to
        // copy the menu would be empty, so there is none.
        QCOMPARE(menu_of(*w, add(QString::fromUtf8("⭐"), QVariant(), QVariant())),
            QStringList { "none" });
    }

    void back_steps_out_of_user_lists()
    {
        PinPromptsGuard guard;
        auto w = loaded_window();
        QVERIFY(w);
        const QStringList category_list { "Favorite Streams", "Recent Streams", "Watch Later",
            "News", "Kids", "Sport" };

        // Over the category list: back to it; a second Back draws it again.
        w->_lists->show_favorites();
        // click() runs the handler before it returns, so the list can be compared at once.
        w->backButton->click();
        QCOMPARE(texts(w->sidebar), category_list);
        // The remembered place is used up as well, so the next Back does not return to it again.
        QVERIFY(!w->_channel_list->state().showing_favorites
            && !w->_channel_list->state().user_lists.previous_view_state);
        w->_lists->show_watch_later();
        w->_lists->show_favorites(); // the last view's place is the one remembered
        w->backButton->click();
        // One Back leaves both views; it does not stop at Watch Later on the way.
        QVERIFY(!w->_channel_list->state().showing_favorites
            && !w->_channel_list->state().showing_watch_later);
        w->backButton->click();
        QCOMPARE(texts(w->sidebar), category_list);

        // Over a category: back to its channels.
        w->_channel_list->show_channels_for("Kids");
        // Opened over a category this time, so that is the place to be remembered.
        w->_lists->show_recent_channels();
        QCOMPARE(texts(w->sidebar), QStringList { "(No recent channels yet)" });
        // Streams played while the view is open: it follows them, and Back
        // still goes where it went.
        w->_recent->add_recent_channel("Cartoons", "http://127.0.0.1:9/cartoons.ts");
        // The view is refilled through the event loop, so the row is waited for. The latest stream
        // has the note behind its name.
        QTRY_COMPARE(texts(w->sidebar), QStringList { "Cartoons (Last played)" });
        w->_recent->add_recent_channel("Puppets", "http://127.0.0.1:9/puppets.ts");
        // The newer stream goes on top and takes the note with it.
        QTRY_COMPARE(texts(w->sidebar), (QStringList { "Puppets (Last played)", "Cartoons" }));
        QVERIFY(w->_channel_list->state().showing_recent);
        // The view was redrawn twice since it was opened; neither redraw may have replaced the
        // remembered category.
        w->backButton->click();
        QCOMPARE(w->_channel_list->state().current_category, std::optional<QString>("Kids"));
        QTRY_COMPARE(texts(w->sidebar), (QStringList { "Cartoons", "Puppets" }));

        // Over search results: the search comes back.
        w->_channel_list->show_categories();
        w->searchEdit->setText("goal");
        // A channel hit shows its category in brackets, like a row of the favourites.
        QTRY_COMPARE(texts(w->sidebar), QStringList { "Goals (Sport)" });
        w->_lists->show_favorites();
        QCOMPARE(texts(w->sidebar), QStringList { "(No favorites yet)" });
        w->backButton->click();
        // The text is back at once, while the hits come a little later, after the wait for typing
        // to stop.
        QCOMPARE(w->searchEdit->text(), QString("goal"));
        QTRY_COMPARE(texts(w->sidebar), QStringList { "Goals (Sport)" });

        // A search typed in a list view: its hits are search hits.
        w->_lists->show_favorites();
        w->searchEdit->setText("daily");
        QTRY_COMPARE(texts(w->sidebar), QStringList { "Daily (News)" });
        // Typing has ended the favourites view, so a click or a menu on a hit is handled as for
        // any search result.
        QVERIFY(!w->_channel_list->state().showing_favorites);
        w->searchEdit->clear();
        // With the search gone the category list returns, not the favourites where the typing
        // began.
        QTRY_COMPARE(texts(w->sidebar), category_list);

        // A category opened from search results: Back restores the search,
        // a second Back leaves it for the category list.
        w->searchEdit->setText("kid");
        QTRY_VERIFY(row_named(w->sidebar, QString::fromUtf8("📁 Kids")));
        // The click opens the category behind the hit; its name is taken without the folder mark.
        emit w->sidebar->itemClicked(row_named(w->sidebar, QString::fromUtf8("📁 Kids")));
        QCOMPARE(w->_channel_list->state().current_category, std::optional<QString>("Kids"));
        // Opening a category empties the search box, so the text has to be remembered elsewhere
        // for Back to restore it.
        QCOMPARE(w->searchEdit->text(), QString());
        w->backButton->click();
        QCOMPARE(w->searchEdit->text(), QString("kid"));
        QTRY_VERIFY(row_named(w->sidebar, QString::fromUtf8("📁 Kids")));
        w->backButton->click();
        QTRY_COMPARE(texts(w->sidebar), category_list);
    }
    void backspace_steps_back_like_the_button()
    {
        PinPromptsGuard guard;
        auto w = loaded_window();
        QVERIFY(w);
        // Unlike most tests here this one needs the window on screen, because it works with the
        // focus and with key presses.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->_channel_list->show_channels_for("Kids");
        // Chosen through the menu bar, as a user would do it, so the view opens over "Kids" and
        // remembers that place.
        QVERIFY(menuclicks::choose_in_bar(*w, "View", { "View Favorites" }));
        QVERIFY(w->_channel_list->state().showing_favorites);
        // The key reaches the window from the focused video.
        w->videoWidget->setFocus();
        // The video does not use the key itself, so it has to travel on to the window, which steps
        // back.
        QTest::keyClick(w->videoWidget, Qt::Key_Backspace);
        QVERIFY(!w->_channel_list->state().showing_favorites);
        QCOMPARE(w->_channel_list->state().current_category, std::optional<QString>("Kids"));
        QTRY_COMPARE(texts(w->sidebar), (QStringList { "Cartoons", "Puppets" }));
        // The channel list leaves the key to the window too.
        w->_lists->show_watch_later();
        w->sidebar->setFocus();
        // A list widget takes many keys for itself; this one must still reach the window.
        QTest::keyClick(w->sidebar, Qt::Key_Backspace);
        QVERIFY(!w->_channel_list->state().showing_watch_later);
        QCOMPARE(w->_channel_list->state().current_category, std::optional<QString>("Kids"));
        // In the search box it edits the text and steps nowhere.
        w->searchEdit->setText("kid");
        w->searchEdit->setFocus();
        // The cursor stands at the end after setText, so the key removes the "d".
        QTest::keyClick(w->searchEdit, Qt::Key_Backspace);
        QCOMPARE(w->searchEdit->text(), QString("ki"));
        // The handler is also asked directly while the search box has the focus. It must decline
        // the key, or the box would never get to edit its text.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, {});
        QVERIFY(!w->_fullscreen_keys->handle_key(&back));
    }
};

QTEST_MAIN(TestUserListsWindow)
#include "test_user_lists_window.moc"

// Every way to a channel of a protected category asks for the PIN the way
// opening the category does, in the real window: the "Recent Streams" menu,
// the favourites view (a click, the next-channel step) with a channel the
// loaded playlist does not hold, a watch-later entry, the TV guide window
// and the start-up replay of the last channel in a new window. A cancelled
// PIN plays nothing.

#include "main_window.h"
#include "config_store.h"
#include "playback_controller.h"

#include "channels/channel_list_controller.h"
#include "channels/recent_menu.h"
#include "channels/user_lists_controller.h"
#include "menu_bar.h"
#include "pin_prompts.h"
#include "sources_controller.h"
#include "temp_home.h"
#include "when_modal.h"

#include "channels/parental_gate.h"
#include "channels/parental_pin.h"
#include "config_json.h"
#include "config_values.h"
#include "credential_store.h"
#include "loopback_server.h"
#include "tv_guide_window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using settings::Json;

namespace {

const QByteArray PLAYLIST = "#EXTM3U\n"
                            "#EXTINF:-1 group-title=\"News\",Daily\nhttp://127.0.0.1:9/daily.ts\n"
                            "#EXTINF:-1 group-title=\"Kids\",Cartoons\nhttp://127.0.0.1:9/cartoons.ts\n";
const QString CARTOONS = QStringLiteral("http://127.0.0.1:9/cartoons.ts");
const QString DAILY = QStringLiteral("http://127.0.0.1:9/daily.ts");
const QString ASK = QStringLiteral("verify|Enter PIN to access this category:");

QListWidgetItem *row_named(const QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QAction *recent_entry(MainWindow &w, const QString &prefix)
{
    w._recent->update_recent_menu();
    for (QAction *a : w._menu_bar->recent_menu->actions())
        if (a->text().startsWith(prefix))
            return a;
    return nullptr;
}

} // namespace

class TestParentalWays : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    LoopbackServer server_;

    std::unique_ptr<MainWindow> protected_window()
    {
        server_.route("/list.m3u", { .body = PLAYLIST });
        auto w = std::make_unique<MainWindow>();
        w->_sources->load_playlist_from_url(server_.url("/list.m3u"), QStringLiteral("Served"));
        if (!QTest::qWaitFor(
                [&] { return w->_channel_list->playlist().channels.size() == 2; }, 10000))
            return nullptr;
        w->_config_store->update_value("parentalPin", settings::to_std(channels::hash_pin("1234")));
        w->_config_store->update_value("protectedCategories", Json::array({ "Kids" }));
        return w;
    }

    // Runs one way twice: a cancelled PIN must leave nothing played, the
    // right one must play `name`.
    void asks_then_plays(PinPromptsGuard &guard, MainWindow &w, const std::function<void()> &way,
        const QString &name)
    {
        w._playback->now.channel_name.reset();
        guard.prompts.log.clear();
        guard.prompts.script = QStringList { "verify cancel" };
        way();
        QCOMPARE(guard.prompts.log, QStringList { ASK });
        QCOMPARE(w._playback->now.channel_name, std::nullopt);
        guard.prompts.script = QStringList { "verify 1234" };
        way();
        QCOMPARE(guard.prompts.log, (QStringList { ASK, ASK }));
        QCOMPARE(w._playback->now.channel_name, std::optional<QString>(name));
    }

private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        QVERIFY(home_->isValid());
        settings::install_credential_store(std::make_shared<settings::MemoryCredentialStore>());
    }
    void cleanup()
    {
        settings::install_credential_store(nullptr);
        home_.reset();
    }

    // The decision itself: the category a caller knows comes first, then the
    // one the window's lists give the address; no PIN asked for anything else.
    void gate_decides_by_the_known_or_the_listed_category()
    {
        QStringList asked;
        bool answer = false;
        channels::ParentalGate gate({ [] { return QStringList { "Kids", "Adult" }; },
            [](const QString &url) -> std::optional<QString> {
                if (url == "http://listed/kids")
                    return QStringLiteral("Kids");
                if (url == "http://listed/news")
                    return QStringLiteral("News");
                return std::nullopt;
            },
            [&](const QString &title) {
                asked << title;
                return answer;
            } });
        struct Case
        {
            QString url, known;
            bool locked;
        };
        const QList<Case> cases {
            { "http://listed/kids", "", true },
            { "http://listed/news", "", false },
            { "http://listed/news", "Adult", true }, // a stored category counts too
            { "http://listed/kids", "News", true }, // the list knows better
            { "http://unknown", "", false },
            { "http://unknown", "kids", false }, // names are compared exactly
            { "", "", false },
        };
        for (const Case &c : cases) {
            const qsizetype before = asked.size();
            QCOMPARE(gate.allow_url(c.url, c.known), !c.locked);
            QCOMPARE(asked.size() - before, c.locked ? 1 : 0);
        }
        QCOMPARE(asked, QStringList(3, "Enter PIN to access this category"));
        answer = true;
        QVERIFY(gate.allow_url("http://listed/kids"));
        QCOMPARE(gate.category_of("http://listed/kids"), QStringLiteral("Kids"));
        QCOMPARE(gate.category_of("http://unknown", "Stored"), QStringLiteral("Stored"));
        QVERIFY(!gate.is_protected(QString()));
    }

    void recent_menu_favourites_watch_later_and_the_guide_ask()
    {
        PinPromptsGuard guard;
        auto w = protected_window();
        QVERIFY(w);

        // View › Recent Streams: the entry remembers its category.
        w->_recent->add_recent_channel("Cartoons", CARTOONS);
        QCOMPARE(
            settings::get_text(w->_channel_list->state().user_lists.recent_channels[0], "category"),
            QString("Kids"));
        asks_then_plays(guard, *w, [&] { recent_entry(*w, "Cartoons")->trigger(); }, "Cartoons");
        // A channel of an open category asks nothing.
        guard.prompts.log.clear();
        w->_recent->add_recent_channel("Daily", DAILY);
        recent_entry(*w, "Daily")->trigger();
        QCOMPARE(guard.prompts.log, QStringList());
        QCOMPARE(w->_playback->now.channel_name, std::optional<QString>("Daily"));

        // A favourite of another playlist: its stored category decides, for
        // a click and for stepping to it from the one before.
        w->_channel_list->state().user_lists.favorites
            = Json::array({ Json { { "url", DAILY.toStdString() }, { "name", "Daily" },
                                { "category", "News" }, { "logo", "" } },
                Json { { "url", "http://elsewhere/toons.ts" }, { "name", "Toons" },
                    { "category", "Kids" }, { "logo", "" } } });
        w->_lists->show_favorites();
        guard.prompts.log.clear();
        emit w->sidebar->itemClicked(row_named(w->sidebar, "Daily (News)"));
        QCOMPARE(guard.prompts.log, QStringList());
        asks_then_plays(
            guard, *w, [&] { w->_playback->play_next_channel(); }, "Toons");
        asks_then_plays(guard, *w,
            [&] { emit w->sidebar->itemClicked(row_named(w->sidebar, "Toons (Kids)")); }, "Toons");

        // A watch-later entry added inside a protected category.
        // (Its account opens once the PIN let the click through.)
        const Json account { { "name", "Acc" }, { "username", "joe" }, { "password", "pw" },
            { "server", server_.url("").toStdString() } };
        w->_channel_list->state().user_lists.watch_later
            = Json::array({ Json { { "key", "movie:7" }, { "type", "movie" }, { "id", "7" },
                { "name", "Film" }, { "category", "Kids" }, { "account", account } } });
        w->_lists->show_watch_later();
        guard.prompts.log.clear();
        guard.prompts.script = QStringList { "verify cancel" };
        emit w->sidebar->itemClicked(row_named(w->sidebar, "Film (Movie)"));
        QCOMPARE(guard.prompts.log, QStringList { ASK });
        QVERIFY(!w->_channel_list->state().xtream_mode);
        guard.prompts.script = QStringList { "verify 1234" };
        emit w->sidebar->itemClicked(row_named(w->sidebar, "Film (Movie)"));
        QVERIFY(w->_channel_list->state().xtream_mode);

        // The TV guide window: a double-click on the channel's row.
        w->_tv_guide->show();
        QPointer<tvguide::TVGuideWindow> guide = w->_tv_guide->window();
        QVERIFY(guide);
        asks_then_plays(guard, *w,
            [&] {
                guide->_channels = { tvguide::GuideGridChannel { "kids.1", "Cartoons", "", CARTOONS } };
                guide->_on_channel_double_clicked(0, 0);
            },
            "Cartoons");
        guide->close();
    }

    // The last channel is replayed at start-up before any playlist loads:
    // its record keeps the category, so the replay asks too; so does the
    // recent menu of that new window.
    void start_up_replay_of_the_last_channel_asks()
    {
        PinPromptsGuard guard;
        {
            auto w = protected_window();
            QVERIFY(w);
            w->_playback->play_channel(CARTOONS, QStringLiteral("Cartoons"));
            const Json *last = settings::find_value(w->config(), "lastChannel");
            QVERIFY(last);
            QCOMPARE(settings::get_text(*last, "category"), QString("Kids"));
            w->_config_store->flush_now();
        }
        MainWindow again;
        QVERIFY(again._channel_list->playlist().channels.isEmpty());
        again._sources->current.startup_action = QStringLiteral("lastChannel");
        asks_then_plays(guard, again, [&] { again._sources->run_startup_action(); }, "Cartoons");
        asks_then_plays(guard, again, [&] { recent_entry(again, "Cartoons")->trigger(); }, "Cartoons");
    }

    // A box already open at start (the credential store's notice) is
    // answered before the replay asks for the PIN: never two boxes at once.
    void start_up_pin_waits_for_an_open_box()
    {
        // The notice is a real box with its own event loop; the PIN dialog
        // is answered from the script.
        struct RealNotice : PinPrompts
        {
            bool box_open_at_pin = false;
            void warning(QWidget *parent, const QString &title, const QString &text) override
            {
                RecordingPrompts::warning(parent, title, text);
                Prompts::warning(parent, title, text);
            }
            int exec_dialog(QDialog *dialog) override
            {
                box_open_at_pin = QApplication::activeModalWidget() != dialog
                    && QApplication::activeModalWidget() != nullptr;
                return PinPrompts::exec_dialog(dialog);
            }
        } prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        {
            auto w = protected_window();
            QVERIFY(w);
            prompts.script = QStringList { "verify 1234" };
            w->_playback->play_channel(CARTOONS, QStringLiteral("Cartoons"));
            // Only the replay below runs.
            w->_config_store->update_value("startupAction", "none");
            w->_config_store->flush_now();
        }
        prompts.log.clear();
        prompts.script = QStringList { "verify 1234" };
        MainWindow again;
        again.show();
        again._sources->current.startup_action = QStringLiteral("lastChannel");
        int asked_while_open = -1;
        bool notice_seen = false;
        when_modal(QStringLiteral("Passwords Not Stored"), [&](QDialog *) {
            notice_seen = true;
            // The replay comes due while the notice is read.
            again._sources->run_startup_action();
            QCoreApplication::processEvents();
            asked_while_open = int(prompts.log.size());
        });
        emit again._config_store->credentialStoreFailed(settings::CachedCredentialStore::NoStore,
            settings::CachedCredentialStore::OtherCause, QString());
        QTRY_VERIFY(notice_seen);
        QCOMPARE(asked_while_open, 0);
        QTRY_COMPARE(prompts.log, QStringList { ASK });
        QVERIFY(!prompts.box_open_at_pin);
        QCOMPARE(again._playback->now.channel_name, std::optional<QString>("Cartoons"));
    }
};

QTEST_MAIN(TestParentalWays)
#include "test_parental_ways.moc"

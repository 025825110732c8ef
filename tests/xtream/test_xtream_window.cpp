// The Xtream browser in the real main window against the fake server: the
// start-up replay of the last account, the root, a section's categories with
// the starred ones first, a category filled in steps, failures that keep the
// view, a dripping panel's load cancelled from the overlay,
// newest-request-wins, the search and the channel order without
// requests, activation's rules on the saved accounts, and a loaded playlist
// ending Xtream mode.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "network_controller.h"

#include "fake_xtream.h"
#include "loopback_server.h"
#include "menu_clicks.h"
#include "sources_controller.h"
#include "temp_home.h"
#include "text_rules.h"
#include "xtream_fixtures.h"

#include "channels/search_pipeline.h"
#include "config_store.h"
#include "credential_store.h"
#include "loading_overlay.h"
#include "playlist_header.h"
#include "prompts.h"
#include "stall_watchdog.h"
#include "text_caps.h"
#include "xtream_browser.h"
#include "xtream_controller.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using settings::Json;

namespace {

// Reads every item in row order, headings included, so comparing the result with a list checks the
// order and the number of rows as well as their words.
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The star and its space are part of the row's text, so a test that clicks a starred row has to
// put this in front of the name.
const QString STAR = QString::fromUtf8("⭐ ");
// The six fixed rows of an open account, in order. Anything the root adds comes after them, so the
// first extra row has index 6.
const QStringList ROOT { "Favorite Streams", "Recent Streams", "Watch Later", "LIVE TV", "MOVIES",
    "SERIES" };

// No raw string: moc does not read those and would count its brace.
const QByteArray TRUNCATED = "[{\"stream_id\":1,\"na";

} // namespace

// QtTest calls init() before and cleanup() after each test function and each data row, so every
// test has its own home directory, server and credential store. The windows are locals of the
// tests and are gone by the time cleanup() takes the rest away.
class TestXtreamWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    // Declared before fake_, which is built on a reference to it: the server has to be there first
    // and go last.
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<FakeXtreamServer> fake_;
    std::shared_ptr<settings::MemoryCredentialStore> creds_;
    // One recorder serves all the tests, so what it holds outlives a test; init() empties the
    // boxes for that reason. A box is recorded as "kind|title|text".
    RecordingPrompts prompts_;

    // Puts a settings file into the test's home. The tests call it before they build the window,
    // which then starts with these settings. A failed QVERIFY here only leaves this helper: the
    // test is marked as failed but runs on.
    void write_settings(const Json &doc)
    {
        QVERIFY(home_->write_settings(QByteArray::fromStdString(doc.dump())));
    }
    QString config_file() const { return QDir(home_->configDir()).filePath("config.json"); }

    // A saved account as the settings file holds it, with the password in clear. It matches the
    // login that init() registers with the fake server, and needs fake_ for the address.
    Json account(const QString &name = "Acc") const
    {
        return Json { { "name", name.toStdString() }, { "username", "joe" },
            { "password", "s3cret" }, { "server", fake_->server_url().toStdString() } };
    }

    // Emits the list's own signal instead of moving a mouse, so the row need not be visible or
    // even the window shown. The text must match exactly, with star or lock: "Spor" does not find
    // "Sports". If two rows match, the first is taken.
    static void click(MainWindow &w, const QString &text)
    {
        const auto found = w.sidebar->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        emit w.sidebar->itemClicked(found.first());
    }

    // An open account at the live section's category list.
    void open_live_categories(MainWindow &w)
    {
        // Opening the account draws the root without a request; the click on the section sends the
        // first one. The level changes when the answer is in, so the wait below is what makes the
        // category rows ready for the caller.
        w._xtream_controller->load_account("Acc", "joe", "s3cret", fake_->server_url());
        click(w, "LIVE TV");
        QTRY_COMPARE(w._channel_list->state().xtream_level, QStringLiteral("category_list"));
    }

private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        server_ = std::make_unique<LoopbackServer>();
        fake_ = std::make_unique<FakeXtreamServer>(*server_);
        fake_->add_account("joe", "s3cret");
        // Sports, Spor and eSport differ by little on purpose: a search for "sport" has to find
        // the first and the third but not Spor, and a star on Sports must not touch the others.
        fake_->set_categories("live", R"([{"category_id":"1","category_name":"News"},
            {"category_id":"2","category_name":"Sports"},{"category_id":"3","category_name":"Spor"},
            {"category_id":"4","category_name":"eSport"},{"category_id":"5","category_name":"Kids"}])");
        // More than two drawing steps of 100 rows, so News fills as 100, 200 and then 250.
        fake_->set_answer("get_live_streams", "1", FakeXtreamServer::live_streams(250));
        // Three short rows, Sport 1 to Sport 3, which fit into the first drawing step.
        fake_->set_answer("get_live_streams", "2", FakeXtreamServer::live_streams(3, 900, "Sport"));
        creds_ = std::make_shared<settings::MemoryCredentialStore>();
        // The test keeps its own share of the store, so that it can make the store unavailable
        // after it is installed.
        settings::install_credential_store(creds_);
        prompts_.boxes.clear();
        Prompts::install(&prompts_);
    }

    // Takes down in the reverse order of init(): first the two global hooks, so that nothing goes
    // on using this test's objects, then the fake before the server it refers to, and the home
    // directory last. QtTest runs it after a failed test too.
    void cleanup()
    {
        Prompts::install(nullptr);
        settings::install_credential_store(nullptr);
        fake_.reset();
        server_.reset();
        home_.reset();
    }

    // File › Config › Import Config leaves the open account's rows in view,
    // with what the imported settings star.
    void import_keeps_the_account_in_view()
    {
        const QString path = home_->filePath("import.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"xtreamFavoriteCategories": [{"name": "Kids", "kind": "live"}]})");
        file.close();
        // The answer the recorder gives when the import asks for a file, so no real dialog opens
        // and waits for a user.
        prompts_.open_answer = path;
        const QString done = "information|Import Config|Configuration imported successfully.";

        MainWindow w;
        w.show();
        // Only the Cancel ends it here, however slow the machine.
        w._xtream_controller->browser()->categories_timeout = 60;
        w._xtream_controller->load_account("Acc", "joe", "s3cret", fake_->server_url());
        QCOMPARE(texts(w.sidebar), ROOT);
        QVERIFY(menuclicks::choose_in_bar(w, "File", { "Config", "Import Config" }));
        QTRY_COMPARE(prompts_.boxes, QStringList { done });
        // The imported star has a name and a kind but no category_id. The root is expected to stay
        // at its six plain rows; the star shows only in the section's list below.
        QCOMPARE(texts(w.sidebar), ROOT);
        QCOMPARE(w._sources->header()->_playlist_full_name, QStringLiteral("Acc"));

        click(w, "LIVE TV");
        QTRY_COMPARE(w._channel_list->state().xtream_level, QStringLiteral("category_list"));
        QCOMPARE(texts(w.sidebar).first(), STAR + "Kids");
        // A section's categories are drawn again with what the next import stars.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file was opened with Truncate, so the empty object is all it holds. The second
        // import thus names no starred category, and the star of the first one has to go: News is
        // first again, in the server's order.
        file.write("{}");
        file.close();
        QVERIFY(menuclicks::choose_in_bar(w, "File", { "Config", "Import Config" }));
        // The boxes add up within a test, so the second success message makes two.
        QTRY_COMPARE(prompts_.boxes.size(), 2);
        QTRY_COMPARE(texts(w.sidebar).first(), QStringLiteral("News"));
        QCOMPARE(texts(w.sidebar).size(), 5);
    }

    void startup_root_section_and_category_in_steps()
    {
        Json doc = Json::object();
        // Names the kind of source that the start-up action replays; the login comes from
        // lastXtreamAccount, not from the list of saved accounts.
        doc["lastPlaylistType"] = "xtream";
        doc["lastXtreamAccount"] = account();
        doc["xtreamAccounts"] = Json::array({ account() });
        write_settings(doc);

        MainWindow w;
        w._sources->run_startup_action();
        QCOMPARE(texts(w.sidebar), ROOT);
        QCOMPARE(w.windowTitle(), QStringLiteral("Xtream API"));
        // The root has nothing to search, so the field is off here and comes on again with the
        // lists below.
        QVERIFY(!w.searchEdit->isEnabled());
        QVERIFY(w._channel_list->state().xtream_mode);
        QCOMPARE(w._sources->header()->_playlist_full_name, QStringLiteral("Acc"));
        QCOMPARE(w._network->active_entry()["name"], "Acc");
        QCOMPARE(fake_->api_requests().size(), 0); // activation asks the server nothing

        // The star is stored with the kind "vod", yet the live section is expected to honour it:
        // Sports moves from second place to first.
        w._config_store->update_value("xtreamFavoriteCategories",
            Json::array({ Json { { "name", "Sports" }, { "kind", "vod" } } }));
        w._config_store->update_value("protectedCategories", Json::array({ "Kids" }));
        click(w, "LIVE TV");
        // Both outcomes are right: the overlay is still up, or the answer has already been drawn.
        QVERIFY(w.loadingOverlay->isVisibleTo(&w)
            || w._channel_list->state().xtream_level == "category_list");
        QTRY_COMPARE(w._channel_list->state().xtream_level, QStringLiteral("category_list"));
        // Starred rows come first and the others keep the server's order. A protected category
        // stays in its place and gains a lock; its tooltip says why.
        QCOMPARE(texts(w.sidebar),
            QStringList(
                { STAR + "Sports", "News", "Spor", "eSport", QString::fromUtf8("🔒 Kids") }));
        QCOMPARE(w.sidebar->item(4)->toolTip(), QStringLiteral("Kids (Protected)"));
        QCOMPARE(w.windowTitle(), QStringLiteral("LIVE TV"));
        QVERIFY(!w.loadingOverlay->isVisibleTo(&w));
        QCOMPARE(w.searchEdit->placeholderText(), QStringLiteral("Search categories..."));

        // 250 channels: 100 rows with the answer, then 100 per step.
        fake_->hold("get_live_streams", "1");
        click(w, "News");
        QVERIFY(w.loadingOverlay->isVisibleTo(&w));
        QCOMPARE(w.loadingOverlay->label()->text().trimmed(), QStringLiteral("Loading News..."));
        // Waits until the request has reached the server. Only then do the checks below really
        // look at a load that is under way.
        QTRY_COMPARE(fake_->hits("get_live_streams", "1"), 1);
        // The window runs on while the server holds the answer.
        {
            // A timer of 0 ms fires only when control gets back to the event loop. If the load
            // blocked the window's thread, the flag would stay false. The hit count is checked
            // again afterwards, so that waiting is known not to send a second request.
            bool ran = false;
            QTimer::singleShot(0, &w, [&ran] { ran = true; });
            QTRY_VERIFY_WITH_TIMEOUT(ran, 30000);
            QVERIFY(w.loadingOverlay->isVisibleTo(&w));
            QCOMPARE(fake_->hits("get_live_streams", "1"), 1);
        }
        // Made before the answer is released, as a spy counts only the signals sent after it was
        // set up.
        QSignalSpy arrived(w._xtream_controller->browser(), &xtream::XtreamBrowser::answerArrived);
        // Counted after each step (connected after the step's own slot): on a
        // loaded machine a step may come before the test looks again.
        QList<int> after_steps;
        // Qt calls slots in the order they were connected, so the count already includes the rows
        // of the step that just ran. The first 100 rows come with the answer and not from this
        // timer, so the list begins at 200.
        connect(&w._channel_list->search_pipeline().chunk_timer, &QTimer::timeout, &w,
            [&] { after_steps << w.sidebar->count(); });
        fake_->release("get_live_streams", "1");
        QVERIFY(arrived.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(w.sidebar->count(), 250, 10000);
        QVERIFY(after_steps.size() >= 2);
        // Only the first two entries are compared, so a further tick of the timer does no harm.
        QCOMPARE(after_steps.mid(0, 2), (QList<int> { 200, 250 }));
        // The title stays at the section's name; the opened category is kept in the state as
        // current_category.
        QCOMPARE(w.windowTitle(), QStringLiteral("LIVE TV"));
        QCOMPARE(w._channel_list->state().xtream_level, QStringLiteral("items"));
        QCOMPARE(w._channel_list->state().current_category, std::optional<QString>("News"));
        QCOMPARE(w._xtream_controller->current_items().size(), 250);
        QCOMPARE(w.searchEdit->placeholderText(), QStringLiteral("Search channels..."));
        QVERIFY(w.searchEdit->isEnabled());
        QVERIFY(!w.loadingOverlay->isVisibleTo(&w));

        const QListWidgetItem *first = w.sidebar->item(0);
        QCOMPARE(first->text(), QStringLiteral("Channel 1"));
        // What a row carries: Qt::UserRole holds the stream's address, the next role its plain
        // name and the one after that a map with the details. The address is built as server,
        // kind, user name, password and stream id, here 1 with the ending .ts.
        const QString url = first->data(Qt::UserRole).toString();
        QCOMPARE(url, fake_->server_url() + "/live/joe/s3cret/1.ts");
        const QVariantMap meta = first->data(Qt::UserRole + 2).toMap();
        QCOMPARE(meta.value("kind"), QVariant("live"));
        QCOMPARE(meta.value("category"), QVariant("News"));
        QCOMPARE(meta.value("tvg_id"), QVariant("ch1.example"));
        QCOMPARE(meta.value("account").toMap().value("name"), QVariant("Acc"));

        // Every request carried the account's User-Agent.
        for (const auto &r : fake_->api_requests())
            QVERIFY(!r.user_agent.isEmpty());
        QCOMPARE(prompts_.boxes, QStringList());
    }

    void failures_keep_the_view_data()
    {
        // Each row describes one answer of the server and a piece of the text the warning must
        // contain. With stall set the answer does not complete in time; with drip_ms it comes byte
        // by byte.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("drip_ms"); // a byte every so often (0: all at once)
        // The status is 200, so the refusal can be seen only in the body.
        QTest::newRow("refused auth 0")
            << 200 << QByteArray(R"({"user_info":{"auth":0}})") << false << "refused" << 0;
        QTest::newRow("404") << 404 << QByteArray("x") << false << "404 Client Error" << 0;
        // The line break inside the title has to come out as a single space, since the message
        // quotes the title on one line.
        QTest::newRow("html 200") << 200
                                  << QByteArray(
                                         "<html><head><title>Account\n suspended</title></head>"
                                         "<body><h1>Suspended</h1></body></html>")
                                  << false
                                  << "\nThe server did not answer with data: Account suspended"
                                  << 0;
        QTest::newRow("html 500") << 500 << QByteArray("<html>Internal error</html>") << false
                                  << "\n500 Server Error: Internal Server Error for url: " << 0;
        // The page says its status three times over. The message is expected to give the title
        // once, skip the heading that repeats it, drop the tags and go on with the first sentence
        // of the paragraph.
        QTest::newRow("html 500 with its own words")
            << 500
            << QByteArray(
                   "<!DOCTYPE html><html><head><title>500 Internal Server Error</title>"
                   "</head><body><h1>Internal Server Error</h1><p>The panel <b>database</b> "
                   "is not reachable at the moment. Please try again later.</p></body></html>")
            << false
            << QString::fromUtf8(" \u2014 500 Internal Server Error: The panel database is not "
                                 "reachable at the moment.")
            << 0;
        // Here the title says more than the status does, so it is the title that must follow the
        // dash.
        QTest::newRow("html 403") << 403
                                  << QByteArray("<html><head><title>Account suspended</title>"
                                                "</head><body>Call us</body></html>")
                                  << false << QString::fromUtf8(" \u2014 Account suspended") << 0;
        QTest::newRow("text 403") << 403 << QByteArray("Forbidden") << false
                                  << "403 Client Error: Forbidden" << 0;
        // The body breaks off inside a key, so it is an error of parsing although the status is
        // 200.
        QTest::newRow("truncated") << 200 << TRUNCATED << false << "JSON" << 0;
        QTest::newRow("time-out") << 200 << QByteArray("[1, 2, 3]") << true << "timed out" << 0;
        // Every wait is short; the answer would take hours.
        QTest::newRow("drip") << 200 << QByteArray(100000, ' ') << false
                              << "\nThe server sent the answer too slowly: Read timed out." << 100;
        // The loop runs to the cap inclusive and so writes one entry more than allowed. Each entry
        // ends in a comma; the last comma is turned into the closing bracket. With a cap of 2
        // there would be three entries, the array would still be valid JSON, and only its length
        // could be the reason for the refusal.
        QByteArray many = "[";
        for (qsizetype i = 0; i <= xtream::XTREAM_MAX_LIST_ENTRIES; ++i)
            many += "{\"stream_id\":1},";
        many.back() = ']';
        QTest::newRow("over a million items") << 200 << many << false
                                              << "The answer lists more than "
                + textrules::group_digits(xtream::XTREAM_MAX_LIST_ENTRIES, QLocale::c()) + " items"
                                              << 0;
    }

    void failures_keep_the_view()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, stall);
        QFETCH(QString, expected);
        QFETCH(int, drip_ms);
        // Each body goes out as text/html, the JSON ones too. The truncated row still expects a
        // JSON error, so the verdict has to come from the body and not from the declared type.
        fake_->set_raw("get_live_streams", "9",
            { .status = status,
                .body = body,
                .content_type = "text/html",
                .stall = stall,
                .drip_ms = drip_ms });
        MainWindow w;
        // Shortens the wait for items alone, so that the stalled and the dripping answer end soon.
        // The category list that is loaded first keeps its own limit.
        w._xtream_controller->browser()->items_timeout = 1;
        open_live_categories(w);
        const QStringList before = texts(w.sidebar);
        // Category 9 is not among the rows, so it is opened by its id and not by a click.
        w._xtream_controller->load_items("live", "9", "Broken");
        QTRY_COMPARE(prompts_.boxes.size(), 1);
        const QString box = prompts_.boxes.first();
        QVERIFY2(box.startsWith("warning|Xtream API|Failed to load items:\n"), qPrintable(box));
        QVERIFY2(box.contains(expected, Qt::CaseInsensitive), qPrintable(box));
        // The stream requests belong to a login, and some messages name the address that failed.
        // The password must not get into a box that way.
        QVERIFY2(!box.contains("s3cret"), qPrintable(box));
        // Said in words: no parser codes, not even for broken JSON.
        QVERIFY2(!box.contains("json.exception"), qPrintable(box));
        QVERIFY(!w.loadingOverlay->isVisibleTo(&w));
        // The rows and the level are both checked: a failed load must neither clear the list nor
        // leave the state pointing at items that were not drawn.
        QCOMPARE(texts(w.sidebar), before);
        QCOMPARE(w._channel_list->state().xtream_level, QStringLiteral("category_list"));
    }

    // A panel that drips its live categories a byte every 2 s (the answer
    // would take days): the overlay offers Cancel, which ends the load and
    // its transfer without a box; the window then works as before.
    void dripping_panel_is_cancelled()
    {
        // An empty second argument stands for a request without a category id. At 2 s a byte,
        // 100000 bytes take 200000 s, a little over two days.
        fake_->set_raw("get_live_categories", "",
            { .body = QByteArray(100000, ' '),
                .content_type = "application/json",
                .drip_ms = 2000 });
        MainWindow w;
        w.show();
        // Only the Cancel ends it here, however slow the machine.
        w._xtream_controller->browser()->categories_timeout = 60;
        w._xtream_controller->load_account("Acc", "joe", "s3cret", fake_->server_url());
        click(w, "LIVE TV");
        // Waits for the request and its open connection, so that Cancel meets a running transfer.
        // Without this the later count of 0 connections could be true from the start.
        QTRY_COMPARE(fake_->hits("get_live_categories"), 1);
        QTRY_COMPARE(server_->connections_open(), 1);
        QVERIFY(w.loadingOverlay->isVisibleTo(&w));
        QPushButton *cancel = w.loadingOverlay->cancel_button();
        QVERIFY(cancel->isVisibleTo(&w));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        // Over the overlay, which lets clicks through: a click there lands on it.
        QVERIFY(w.loadingOverlay->geometry().contains(cancel->geometry()));
        QCOMPARE(w.childAt(cancel->geometry().center()), cancel);

        // The overlay has to be gone as soon as the click returns. The connection and the worker
        // end in their own time, so the checks on them wait.
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!w.loadingOverlay->isVisibleTo(&w));
        QVERIFY(!cancel->isVisibleTo(&w));
        QTRY_COMPARE_WITH_TIMEOUT(server_->connections_open(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w._xtream_controller->browser()->running_workers(), 0, 10000);
        QCOMPARE(prompts_.boxes, QStringList());
        QCOMPARE(texts(w.sidebar), ROOT);

        // The same section loads once the panel answers.
        fake_->set_categories("live", R"([{"category_id":"1","category_name":"News"}])");
        // Shows that the cancelled load left nothing behind that would block or swallow the next
        // one for the same section.
        click(w, "LIVE TV");
        QTRY_COMPARE(w._channel_list->state().xtream_level, QStringLiteral("category_list"));
        QCOMPARE(texts(w.sidebar), QStringList { "News" });
        QVERIFY(!w.loadingOverlay->isVisibleTo(&w));
        // An overlay without a way to stop its job shows no Cancel.
        w.loadingOverlay->show_message(QStringLiteral("Loading..."));
        // The button was visible during the load above, so this also checks that the offer to
        // cancel does not carry over to a later message.
        QVERIFY(!cancel->isVisibleTo(&w));
        w.loadingOverlay->hide_overlay();
    }

    // A small gzip answer that inflates to ten million "{}" is refused with
    // the cap in the box, and the root stays.
    void inflating_categories_answer_is_refused()
    {
        // The body is three bytes long and is repeated up to 3 * DECODE_MAX_VALUES bytes, which
        // gives exactly DECODE_MAX_VALUES empty objects. The tail adds one more without a comma
        // and closes the array, so the JSON is valid and just past the cap.
        fake_->set_raw("get_live_categories", "",
            { .body = "{},",
                .gzip = true,
                .repeat_to = 3 * net::DECODE_MAX_VALUES,
                .head = "[",
                .tail = "{}]" });
        MainWindow w;
        w._xtream_controller->load_account("Acc", "joe", "s3cret", fake_->server_url());
        click(w, "LIVE TV");
        QTRY_COMPARE(prompts_.boxes.size(), 1);
        const QString box = prompts_.boxes.first();
        QVERIFY2(
            box.startsWith("warning|Xtream API|Failed to load categories:\n"), qPrintable(box));
        QVERIFY2(box.contains("holds more than "
                     + textrules::group_digits(net::DECODE_MAX_VALUES, QLocale::c()) + " values"),
            qPrintable(box));
        QVERIFY(!box.contains("s3cret"));
        // No section was open before the click, so the view to keep is the root.
        QCOMPARE(texts(w.sidebar), ROOT);
        QVERIFY(!w.loadingOverlay->isVisibleTo(&w));
    }

    // A category named by millions of characters (a small gzip body) is
    // listed under the first NAME_MAX_CHARS code points of its name, its
    // surrogate pairs whole, and the window lays it out and stays.
    void long_category_name_is_listed_cut()
    {
        // One code point, four bytes in UTF-8 and two units in a QString. The three counts differ,
        // so a cut made in the wrong unit gives a different name.
        const QString emoji = QString::fromUtf8("\U0001F4FA");
        const qint64 name_bytes = 4LL * 1024 * 1024; // a million pairs after one "x"
        // The head opens the name with an "x", the repeated body fills it, and the tail closes the
        // string and adds News, which shows that the list goes on after the long name.
        fake_->set_raw("get_live_categories", "",
            { .body = emoji.toUtf8(),
                .gzip = true,
                .repeat_to = name_bytes,
                .head = "[{\"category_id\":\"1\",\"category_name\":\"x",
                .tail = "\"},{\"category_id\":\"2\",\"category_name\":\"News\"}]" });
        MainWindow w;
        w.show();
        open_live_categories(w);
        // The "x" takes one of the NAME_MAX_CHARS code points, the emoji the rest. It also shifts
        // the pairs to odd positions, so a cut after an even number of UTF-16 units would split
        // one of them.
        const QString cut = "x" + emoji.repeated(textcaps::NAME_MAX_CHARS - 1);
        QCOMPARE(texts(w.sidebar), QStringList({ cut, "News" }));
        QCOMPARE(w.sidebar->item(0)->toolTip(), cut);
        // Laid out and painted with the long row in view.
        w.sidebar->scrollToTop();
        QVERIFY(w.sidebar->visualItemRect(w.sidebar->item(0)).isValid());
        // Nothing is painted before the window is exposed. The repaint then runs at once, inside
        // the test, and not at some later turn of the event loop.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.sidebar->viewport()->repaint();
        QVERIFY(prompts_.boxes.isEmpty());
    }

    // A panel that stores Latin-1 names: the odd bytes show as U+FFFD and
    // every category and item is listed.
    void ill_formed_names_are_listed()
    {
        // In UTF-8 the byte E9 opens a sequence of three, but a space follows. That byte alone is
        // expected to become U+FFFD, while the space and the word after it survive.
        fake_->set_raw("get_live_categories", "",
            { .body = "[{\"category_id\":\"1\",\"category_name\":\"News\"},"
                      "{\"category_id\":\"2\",\"category_name\":\"Caf\xe9 Sports\"},"
                      "{\"category_id\":\"5\",\"category_name\":\"Kids\"}]",
                .content_type = "application/json" });
        // The escape ends before the "n", which is no hex digit, so the bytes are "Cha", EE and
        // "ne 1".
        fake_->set_raw("get_live_streams", "2",
            { .body = "[{\"stream_id\":11,\"name\":\"Cha\xeene 1\"},"
                      "{\"stream_id\":12,\"name\":\"Two\"}]",
                .content_type = "application/json" });
        MainWindow w;
        w.show();
        open_live_categories(w);
        const QString bad(QChar::ReplacementCharacter);
        QCOMPARE(texts(w.sidebar), QStringList({ "News", "Caf" + bad + " Sports", "Kids" }));
        // The row is found by its repaired name, yet the request must go out with the id 2, or the
        // items below would not arrive.
        click(w, "Caf" + bad + " Sports");
        QTRY_COMPARE(w._channel_list->state().xtream_level, QStringLiteral("items"));
        QTRY_COMPARE(texts(w.sidebar), QStringList({ "Cha" + bad + "ne 1", "Two" }));
        QVERIFY(prompts_.boxes.isEmpty());
    }

    void refused_login_both_ways()
    {
        for (const auto refusal :
            { FakeXtreamServer::Refusal::AuthZero, FakeXtreamServer::Refusal::Status401 }) {
            // The recorder is shared by both rounds, so the box of the first must go before the
            // second is counted. The window is made anew in each round.
            prompts_.boxes.clear();
            fake_->set_refusal(refusal);
            MainWindow w;
            // Opening an account does not check the login: the root appears even with a wrong
            // password, and the refusal comes with the first section that is asked for.
            w._xtream_controller->load_account("Acc", "joe", "wrong-pass", fake_->server_url());
            click(w, "LIVE TV");
            QTRY_COMPARE(prompts_.boxes.size(), 1);
            QVERIFY2(prompts_.boxes.first().startsWith(
                         "warning|Xtream API|Failed to load categories:\n"),
                qPrintable(prompts_.boxes.first()));
            QVERIFY(!prompts_.boxes.first().contains("wrong-pass"));
            QCOMPARE(texts(w.sidebar), ROOT);
            QVERIFY(!w.loadingOverlay->isVisibleTo(&w));
        }
    }

    void empty_answers_and_newest_request_wins()
    {
        fake_->set_answer("get_live_streams", "7", "[]");
        MainWindow w;
        open_live_categories(w);
        const QStringList categories = texts(w.sidebar);
        w._xtream_controller->load_items("live", "7", "Empty");
        // An empty category is no failure: it is told in an information box, not in a warning, and
        // the categories stay in view.
        QTRY_COMPARE(
            prompts_.boxes, QStringList({ "information|Xtream API|No items in this category." }));
        QCOMPARE(texts(w.sidebar), categories);
        QVERIFY(!w.loadingOverlay->isVisibleTo(&w));

        // A held, then B: only B is drawn, also when A's answer comes last.
        fake_->hold("get_live_streams", "1");
        w._xtream_controller->load_items("live", "1", "News");
        // The first request must be at the server before the second is made; otherwise there would
        // be no late answer to ignore.
        QTRY_COMPARE(fake_->hits("get_live_streams", "1"), 1);
        w._xtream_controller->load_items("live", "2", "Sports");
        QTRY_COMPARE(w._channel_list->state().xtream_level, QStringLiteral("items"));
        QCOMPARE(texts(w.sidebar), QStringList({ "Sport 1", "Sport 2", "Sport 3" }));
        fake_->release("get_live_streams", "1");
        // With no worker left the held answer has come through, and processEvents() delivers what
        // may still be queued from it. Only after both do unchanged rows prove that the late
        // answer was dropped.
        QTRY_COMPARE(w._xtream_controller->browser()->running_workers(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(texts(w.sidebar), QStringList({ "Sport 1", "Sport 2", "Sport 3" }));
        QCOMPARE(w._channel_list->state().current_category, std::optional<QString>("Sports"));
        // Still the one box from the empty category: the overtaken request ends without a word.
        QCOMPARE(prompts_.boxes.size(), 1);

        // An empty section goes back to the root.
        fake_->set_categories("vod", "[]");
        prompts_.boxes.clear();
        w._xtream_controller->load_categories("vod");
        QTRY_COMPARE(
            prompts_.boxes, QStringList({ "information|Xtream API|No items in this category." }));
        QCOMPARE(texts(w.sidebar), ROOT);
        // An empty answer is kept in the cache like any other, and the section's kind stays set
        // although the root is what is shown.
        QVERIFY(w._xtream_controller->categories_cache().contains("vod"));
        QCOMPARE(w._channel_list->state().xtream_current_kind, std::optional<QString>("vod"));
    }

    void another_view_stops_the_drawing()
    {
        MainWindow w;
        // The drawing's next step waits for the test, however slow the machine.
        w._channel_list->search_pipeline().chunk_interval_ms = 3600 * 1000;
        open_live_categories(w);
        QSignalSpy arrived(w._xtream_controller->browser(), &xtream::XtreamBrowser::answerArrived);
        click(w, "News");
        QVERIFY(arrived.wait(10000));
        // Only the first step has been drawn, so 150 rows of News are still due when the view
        // changes below.
        QCOMPARE(w.sidebar->count(), 100);
        w._xtream_controller->show_root(true);
        // The step that was due draws nothing into the new view.
        w._channel_list->search_pipeline().render_next_chunk();
        QCoreApplication::processEvents();
        QCOMPARE(texts(w.sidebar), ROOT);
    }

    void search_and_order_without_requests()
    {
        MainWindow w;
        // The search starts when this timer runs out after the last change of the text; a short
        // interval keeps the waits below short.
        w._channel_list->search_pipeline().debounce_timer.setInterval(20);
        open_live_categories(w);
        const int requests = fake_->api_requests().size();

        // Case and outer spaces do not count: the search is for "sport", which is in Sports and
        // eSport but not in Spor. The field itself keeps what was typed.
        w.searchEdit->setText(" SpOrT ");
        QTRY_COMPARE(texts(w.sidebar), QStringList({ "Sports", "eSport" }));
        QCOMPARE(w.searchEdit->text(), QStringLiteral(" SpOrT "));
        w.searchEdit->setText("zzz");
        // A search without a hit leaves an empty list and opens no box, unlike an empty answer
        // from the server.
        QTRY_COMPARE(w.sidebar->count(), 0);
        QVERIFY(prompts_.boxes.isEmpty());
        // Text made of spaces counts as no search: all five rows return and the field is emptied.
        w.searchEdit->setText("   ");
        QTRY_COMPARE(w.sidebar->count(), 5);
        QCOMPARE(w.searchEdit->text(), QString());
        QCOMPARE(fake_->api_requests().size(), requests);

        // A category opened from the results remembers the search text.
        w.searchEdit->setText("sport");
        QTRY_COMPARE(w.sidebar->count(), 2);
        click(w, "Sports");
        // Checked straight after the click, so the text has to be stored when the category is
        // opened and not when its answer comes.
        QCOMPARE(w._channel_list->state().search_before_category, std::optional<QString>("sport"));
        QTRY_COMPARE(w._channel_list->state().xtream_level, QStringLiteral("items"));
        // Taken anew, because opening the category did send a request; from here on the count must
        // stand still again.
        const int after_open = fake_->api_requests().size();

        w.searchEdit->setText("2");
        QTRY_COMPARE(texts(w.sidebar), QStringList({ "Sport 2" }));
        w.searchEdit->clear();
        QTRY_COMPARE(w.sidebar->count(), 3);
        // Compared without waiting: a change of the order draws the rows before it returns.
        w._channel_list->set_channel_sort("desc");
        QCOMPARE(texts(w.sidebar), QStringList({ "Sport 3", "Sport 2", "Sport 1" }));
        QCOMPARE(fake_->api_requests().size(), after_open);
        w._channel_list->set_channel_sort("playlist");
    }

    void rows_follow_the_order_and_keep_what_is_set_on_them()
    {
        // An address on this machine, so a row with a logo does not make the test depend on
        // another host.
        const QByteArray logo = "http://127.0.0.1:1/x.png";
        // Sport 10 is sent before Sport 9, so the server's order differs from the natural one. The
        // third name is blank and is replaced by the kind and the id, "Live 903".
        fake_->set_answer("get_live_streams", "2",
            R"([{"stream_id":902,"name":"Sport 10"},{"stream_id":901,"name":"Sport 9"},
                {"stream_id":903,"name":"  ","stream_icon":")"
                + logo + R"("}])");
        MainWindow w;
        w._channel_list->state().channel_sort_order = QStringLiteral("natural_asc");
        open_live_categories(w);

        // The order changes while the answer is on its way: the rows follow
        // the order in force when it arrives.
        fake_->hold("get_live_streams", "2");
        QSignalSpy arrived(w._xtream_controller->browser(), &xtream::XtreamBrowser::answerArrived);
        click(w, "Sports");
        // The request is under way at this point, so the change of order below falls between
        // asking and answering.
        QTRY_COMPARE(fake_->hits("get_live_streams", "2"), 1);
        w._channel_list->state().channel_sort_order = QStringLiteral("desc");
        fake_->release("get_live_streams", "2");
        QVERIFY(arrived.wait(10000));
        const QStringList natural { "Live 903", "Sport 9", "Sport 10" };
        // "desc" goes by characters: "9" is above "1", so Sport 9 comes before Sport 10, and "S"
        // is above "L". The natural order reads the digits as numbers, so there 9 comes before 10
        // and Live 903 is first.
        QCOMPARE(texts(w.sidebar), QStringList({ "Sport 9", "Sport 10", "Live 903" }));
        w._channel_list->set_channel_sort("natural_asc");
        QCOMPARE(texts(w.sidebar), natural);

        // In the natural order index 2 is Sport 10, whose id is 902, and index 0 is the stream
        // without a name.
        QListWidgetItem *row = w.sidebar->item(2);
        QCOMPARE(
            row->data(Qt::UserRole).toString(), fake_->server_url() + "/live/joe/s3cret/902.ts");
        QCOMPARE(row->data(Qt::UserRole + 1).toString(), QStringLiteral("Sport 10"));
        QCOMPARE(row->toolTip(), QStringLiteral("Sport 10"));
        QCOMPARE(row->data(Qt::UserRole + 2).toMap().value("category"), QVariant("Sports"));
        QListWidgetItem *nameless = w.sidebar->item(0);
        QCOMPARE(nameless->data(Qt::UserRole + 1).toString(), QStringLiteral("Live 903"));
        QCOMPARE(nameless->data(Qt::UserRole + 2).toMap().value("logo"),
            QVariant(QString::fromLatin1(logo)));

        // What is set on a row (a loaded logo, a new text) wins over the item's.
        QPixmap red(8, 8);
        red.fill(Qt::red);
        // Three kinds of override are tried: a real value, an empty one and an invalid one. The
        // empty tooltip and the invalid map must win as well and not fall back to the item's own
        // values.
        row->setIcon(QIcon(red));
        row->setToolTip(QString());
        row->setData(Qt::UserRole + 2, QVariant());
        QCOMPARE(row->icon().pixmap(8, 8).toImage().pixel(0, 0), QColor(Qt::red).rgb());
        QCOMPARE(row->toolTip(), QString());
        QVERIFY(!row->data(Qt::UserRole + 2).isValid());
        QCOMPARE(row->text(), QStringLiteral("Sport 10"));

        // A cleared search draws the same rows again from the items.
        w._xtream_controller->show_search_results("sport 9");
        QCOMPARE(texts(w.sidebar), QStringList({ "Sport 9" }));
        w._xtream_controller->show_search_results("");
        QCOMPARE(texts(w.sidebar), natural);
        // The tooltip emptied above is back, because the rows are drawn from the items and what
        // was set on the earlier row is not carried over. The row is fetched again for the same
        // reason.
        QCOMPARE(w.sidebar->item(2)->toolTip(), QStringLiteral("Sport 10"));
        w._channel_list->set_channel_sort("playlist");
    }

    void activation_keeps_every_account()
    {
        Json doc = Json::object();
        // The account to open stands between two others, so the test can tell a move to the end
        // from staying in place, and can see that its neighbours keep their own fields.
        Json first = account("First");
        first["userAgent"] = Json { { "enabled", true }, { "value", "First/UA" } };
        Json middle = account("Middle");
        middle["proxy"] = Json { { "enabled", true }, { "name", "P" } };
        middle["epg_size"] = 42;
        middle["epg_path"] = "/g.xml";
        Json last = account("Last");
        doc["xtreamAccounts"] = Json::array({ first, middle, last });
        // The account refers to its proxy by the name "P" only; host and port are kept here.
        doc["savedProxies"] = Json { { "P", Json { { "host", "127.0.0.1" }, { "port", 9 } } } };
        write_settings(doc);

        MainWindow w;
        // Nothing is required is missing: a warning and no change.
        w._xtream_controller->load_account("X", "joe", "  ", fake_->server_url());
        // A password made of spaces counts as missing, and the call stops before it changes the
        // mode or the account.
        QCOMPARE(prompts_.boxes,
            QStringList({ "warning|Xtream API|Name, username, password, and "
                          "server are required." }));
        QVERIFY(!w._channel_list->state().xtream_mode);
        QVERIFY(!w._xtream_controller->account());

        // The call passes only name, login and server. The proxy and the guide's path checked
        // below must therefore come from the saved account of the same name.
        w._xtream_controller->load_account("Middle", "joe", "s3cret", fake_->server_url());
        const Json accounts = w._xtream_controller->saved_accounts();
        QCOMPARE(accounts.size(), size_t(3));
        QCOMPARE(accounts[0]["userAgent"]["value"], "First/UA");
        // The opened account moves to the end: First, Middle, Last becomes First, Last, Middle,
        // with no second entry for Middle.
        QCOMPARE(accounts[2]["name"], "Middle");
        QCOMPARE(accounts[2]["proxy"]["name"], "P");
        QCOMPARE(accounts[2]["epg_path"], "/g.xml");
        QCOMPARE(accounts[2]["epg_size"], 0); // status keys are gone until the next download
        QCOMPARE(w._network->entry.value_or(Json())["proxy"]["name"], "P");
        QCOMPARE(w.config()["lastXtreamAccount"]["name"], "Middle");
        QCOMPARE(w.config()["lastPlaylistType"], "xtream");

        // A blank name takes the normalised server; show_root false leaves the list.
        const QString host = fake_->server_url().mid(7);
        w.searchEdit->setEnabled(true);
        w.sidebar->clear();
        // A marker row: if the call below drew the root after all, it would be gone.
        w.sidebar->addItem("kept");
        w._xtream_controller->load_account("  ", "joe", "s3cret", "  " + host + "/ ", false);
        QCOMPARE(w._xtream_controller->account().value()["name"], ("http://" + host).toStdString());
        QCOMPARE(w._sources->current.name, "http://" + host);
        QCOMPARE(texts(w.sidebar), QStringList({ "kept" }));
        QCOMPARE(w._channel_list->state().xtream_level, QStringLiteral("root"));
        QCOMPARE(w._xtream_controller->saved_accounts().size(), size_t(4));
        // The passwords the file held in clear leave it once the store has
        // taken them, at the latest when the window closes.
        w.close();
        QVERIFY(!read_file(config_file()).contains("s3cret"));
    }

    void no_store_keeps_every_account()
    {
        creds_->set_unavailable(true);
        Json doc = Json::object();
        Json lost = account("Lost");
        lost["password"] = ""; // this machine's store never held it
        doc["xtreamAccounts"] = Json::array({ lost, account("Other") });
        write_settings(doc);
        MainWindow w;
        // An account without a password is left out of the usable list but must not be lost from
        // the file, as the names read back below show.
        QCOMPARE(w._xtream_controller->saved_accounts().size(), size_t(1));
        w._xtream_controller->load_account("New", "joe", "s3cret", fake_->server_url());
        // Writes the settings out now, so the file read next holds the new account.
        w._config_store->flush_now();
        const Json saved = Json::parse(read_file(config_file()).toStdString());
        QStringList names;
        for (const Json &a : saved["xtreamAccounts"])
            names << QString::fromStdString(a.value("name", ""));
        QCOMPARE(names, QStringList({ "Lost", "Other", "New" }));
        // Nothing newly written in clear; what the file held in clear stays.
        QCOMPARE(saved["xtreamAccounts"][1]["password"], "s3cret");
        // The new account is saved although the store could not take its password; the field is
        // left empty and not written in clear.
        QCOMPARE(saved["xtreamAccounts"][2]["password"], "");
    }

    void starred_root_and_playlist_ends_xtream_mode()
    {
        Json doc = Json::object();
        // Stars come in two forms, an object with kind and id and a bare name. The root is
        // expected to list only the first, as the bare name gives it no category to open.
        doc["xtreamFavoriteCategories"] = Json::array(
            { Json { { "name", "Sports" }, { "kind", "live" }, { "category_id", "2" } },
                "Old only" });
        write_settings(doc);
        MainWindow w;
        w._xtream_controller->load_account("Acc", "joe", "s3cret", fake_->server_url());
        QCOMPARE(texts(w.sidebar),
            ROOT
                + QStringList(
                    { QString::fromUtf8("─── Favorite Categories ───"), STAR + "Sports" }));
        // The heading has no flags at all, so it can be neither selected nor activated like the
        // rows around it.
        QCOMPARE(w.sidebar->item(6)->flags(), Qt::NoItemFlags);
        // The star opens the items straight from the root, without going through the section's
        // category list first.
        click(w, STAR + "Sports");
        QTRY_COMPARE(w._channel_list->state().xtream_level, QStringLiteral("items"));
        QCOMPARE(w.sidebar->count(), 3);
        QVERIFY(!w._xtream_controller->current_items().isEmpty());

        // The playlist is handed over already parsed, so no download is involved and the checks
        // can follow at once. Mode, account, items and cached categories all have to go, or later
        // actions would still work on the closed account.
        w._sources->open_playlist("http://h/list.m3u", QString("List"),
            std::make_shared<const sources::ParsedPlaylist>(sources::group_playlist(
                parse_m3u(QString("#EXTM3U\n#EXTINF:-1 group-title=\"G\",One\nhttp://h/1\n")))));
        QVERIFY(!w._channel_list->state().xtream_mode);
        QVERIFY(!w._xtream_controller->account());
        QVERIFY(w._xtream_controller->current_items().isEmpty());
        QVERIFY(w._xtream_controller->categories_cache().isEmpty());
    }
};

// Makes the main() that creates the QApplication the windows need and runs the private slots. The
// class is declared in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestXtreamWindow)
#include "test_xtream_window.moc"

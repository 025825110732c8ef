// Film and series detail pages in the real window against the fake server:
// only the newest detail request counts, the overlay's Cancel drops one,
// failures show one masked box, a window closed with a request held ends
// quietly; the film page from a row
// of a real item list, with its facts, poster and Watch Later; the series
// page with its season order, episodes, backdrops and episode menu; server
// text that stays text; artwork that fails, is no picture, or never comes.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/row_menu.h"
#include "channels/user_lists.h"
#include "channels/user_lists_controller.h"
#include "fake_xtream.h"
#include "loopback_server.h"
#include "temp_home.h"
#include "xtream_fixtures.h"

#include "config_values.h"
#include "credential_store.h"
#include "detail_controller.h"
#include "detail_page.h"
#include "loading_overlay.h"
#include "prompts.h"
#include "request_line.h"
#include "xtream_browser.h"
#include "xtream_controller.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using settings::Json;

namespace {

// Milliseconds for the blocking wait_all() call. The plain QTRY checks use Qt's own default of
// five seconds instead.
constexpr int WAIT_MS = 10000;

// Returns the row texts from top to bottom, so a comparison covers the order and the number of
// rows as well as their wording.
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList combo_texts(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Sizes of the thumbnails in the artwork row, left to right.
QList<QSize> thumbnails(const xtream::DetailPage *page)
{
    // Layout items without a widget, or with another kind of widget, fail the cast and are
    // skipped. The size is that of the full picture, not of the scaled one on the label: a 60x40
    // poster counts as 60x40 though it is drawn at 120x80.
    QList<QSize> out;
    for (int i = 0; i < page->detailImagesLayout->count(); ++i)
        if (auto *t = qobject_cast<xtream::ArtworkThumbnail *>(
                page->detailImagesLayout->itemAt(i)->widget()))
            out << t->full.size();
    return out;
}

// Stands in for modal dialogs. Running a real one would start its own event loop and block the
// test, so the title is recorded and the call returns at once.
struct AnsweringPrompts : RecordingPrompts
{
    QList<QDialog *> dialogs;
    int exec_dialog(QDialog *dialog) override
    {
        dialogs << dialog;
        boxes << "dialog|" + dialog->windowTitle();
        // 0 is QDialog::Rejected, so the caller sees a dialog that was dismissed.
        return 0;
    }
};

} // namespace

// Each test scripts the fake server first, then builds its own MainWindow and drives it through
// the detail controller or through clicks in the sidebar. Answers arrive through the event loop,
// so their effects are awaited with the QTRY macros, while effects of a click inside the window
// are mostly checked directly.
class TestDetailWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    // Declared before fake_, which is built on this server. Members are destroyed in reverse
    // order, so the fake goes first even without cleanup().
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<FakeXtreamServer> fake_;
    std::shared_ptr<settings::MemoryCredentialStore> creds_;
    // Lives as long as the test class, so its recorded boxes outlast a test and init() has to
    // clear them.
    AnsweringPrompts prompts_;

    // Uses the account that init() registers with the fake server. Some tests count requests right
    // after this call and expect none, so opening the account must not ask the server anything by
    // itself.
    void open_account(MainWindow &w)
    {
        w._xtream_controller->load_account("Acc", "joe", "s3cret", fake_->server_url());
    }
    QString art(const QString &name) const { return server_->url("/art/" + name); }

private slots:
    void init();
    void cleanup();
    void newest_request_wins();
    void queued_answer_of_a_superseded_request_is_dropped();
    void failure_without_handler_shows_one_masked_box();
    void closing_with_a_request_held_ends_quietly();
    void missing_ids_warn_and_keep_everything();
    void film_page_from_a_row_of_the_item_list();
    void film_page_fallbacks_and_server_text();
    void film_answer_without_an_account_shows_the_page_without_watch();
    void watch_later_keeps_each_accounts_film();
    void series_page_seasons_episodes_and_menu();
    void series_rating_falls_back_to_the_catalogue_row_data();
    void series_rating_falls_back_to_the_catalogue_row();
    void series_without_episodes_and_odd_season_keys();
    void backdrops_in_order_and_hostile_artwork();
    void page_prepared_off_screen_is_left_empty();
};

// Runs before each test and before each data row, so home folder, server and credentials start
// fresh. The prompts and the credential store are installed here because the windows are created
// later, inside the tests.
void TestDetailWindow::init()
{
    home_ = std::make_unique<TempHome>();
    server_ = std::make_unique<LoopbackServer>();
    fake_ = std::make_unique<FakeXtreamServer>(*server_);
    fake_->add_account("joe", "s3cret");
    creds_ = std::make_shared<settings::MemoryCredentialStore>();
    settings::install_credential_store(creds_);
    prompts_.boxes.clear();
    Prompts::install(&prompts_);
}

// Runs after a failed test too. The test's window is a local and already gone, so the global hooks
// can be taken out first, and then the fake is released before the server it works on.
void TestDetailWindow::cleanup()
{
    Prompts::install(nullptr);
    settings::install_credential_store(nullptr);
    fake_.reset();
    server_.reset();
    home_.reset();
}

// Holding both answers lets the test decide which arrives first. The older request answers first,
// which is the order in which a page for the wrong film could be drawn.
void TestDetailWindow::newest_request_wins()
{
    MainWindow w;
    open_account(w);
    fake_->set_answer("get_vod_info", "1", R"({"info":{"genre":"A-genre"}})");
    fake_->set_answer("get_vod_info", "2", R"({"info":{"genre":"B-genre"}})");
    fake_->hold("get_vod_info", "1");
    fake_->hold("get_vod_info", "2");
    w._detail->show_movie("1", "A", QVariantMap());
    // Waiting for the hit makes sure request 1 has reached the server before request 2 replaces
    // it. Otherwise the first might be dropped before it was ever sent.
    QTRY_COMPARE(fake_->hits("get_vod_info", "1"), 1);
    w._detail->show_movie("2", "B", QVariantMap());
    QTRY_COMPARE(fake_->hits("get_vod_info", "2"), 1);
    QCOMPARE(
        w.loadingOverlay->label()->text().trimmed(), QStringLiteral("Loading movie details..."));

    // A answers first: nothing is drawn and the overlay stays up.
    fake_->release("get_vod_info", "1");
    // One worker left means the one for A has finished, so the checks that follow look at the
    // window after A's answer rather than before it.
    QTRY_COMPARE(w._detail->requests()->running_workers(), 1);
    QVERIFY(w.loadingOverlay->isVisibleTo(&w));
    QVERIFY(!w._channel_list->state().showing_detail);

    fake_->release("get_vod_info", "2");
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    QCOMPARE(w.detailTitle->text(), QStringLiteral("B"));
    QVERIFY(w.detailContainer->detailSummary->toPlainText().contains("B-genre"));
    QVERIFY(!w.loadingOverlay->isVisibleTo(&w));
    // Index 1 of the stack is the detail page and 0 the video area.
    QCOMPARE(w.rightStack->currentIndex(), 1);
    QCOMPARE(w.windowTitle().contains("B"), true);
    QTRY_COMPARE(w._detail->requests()->running_workers(), 0);
    QVERIFY(prompts_.boxes.isEmpty());

    // Cancel on the overlay ends a request the server holds; B's page stays.
    fake_->hold("get_vod_info", "3");
    w._detail->show_movie("3", "C", QVariantMap());
    // Cancel is pressed once the server has the request, so it must end one that is already
    // waiting for its answer.
    QTRY_COMPARE(fake_->hits("get_vod_info", "3"), 1);
    QVERIFY(w.loadingOverlay->cancel_button()->isVisibleTo(&w));
    w.loadingOverlay->cancel_button()->click();
    QVERIFY(!w.loadingOverlay->isVisibleTo(&w));
    // The answer is never released, so the count can reach 0 only if Cancel ends the worker
    // itself.
    QTRY_COMPARE(w._detail->requests()->running_workers(), 0);
    QCOMPARE(w.detailTitle->text(), QStringLiteral("B"));
    QVERIFY(prompts_.boxes.isEmpty());
}

void TestDetailWindow::queued_answer_of_a_superseded_request_is_dropped()
{
    MainWindow w;
    open_account(w);
    fake_->set_answer("get_vod_info", "1", R"({"info":{}})");
    fake_->set_answer("get_vod_info", "2", R"({"info":{}})");
    QStringList ran;
    // Success and failure both leave a mark in ran, so a superseded request that reports in either
    // way is noticed.
    w._detail->start_request(
        "get_vod_info", { { "vod_id", "1" } }, [&](const Json &) { ran << "A"; },
        [&](const QString &) { ran << "A failed"; });
    // A's answer is queued before B starts: no event ran in between.
    w._detail->requests()->wait_all(WAIT_MS);
    // wait_all() blocks until A's worker is done, leaving its result waiting in the event queue.
    // Starting B now raises the token from 1 to 2, and A's result must be found outdated when the
    // queue is finally worked off.
    w._detail->start_request(
        "get_vod_info", { { "vod_id", "2" } }, [&](const Json &) { ran << "B"; },
        [&](const QString &) { ran << "B failed"; });
    QTRY_COMPARE(ran, QStringList { "B" });
    QTRY_COMPARE(w._detail->requests()->running_workers(), 0);
    // Compared again once no worker is left, since the first comparison could pass while something
    // else was still to be delivered.
    QCOMPARE(ran, QStringList { "B" });
    // Two requests were started and the token moved by one for each.
    QCOMPARE(w._detail->request_token(), quint64(2));
}

void TestDetailWindow::failure_without_handler_shows_one_masked_box()
{
    MainWindow w;
    open_account(w);
    fake_->set_raw("get_vod_info", "9", { .status = 500, .body = "boom" });
    // No failure handler is passed, so the controller's general error box has to appear.
    w._detail->start_request("get_vod_info", { { "vod_id", "9" } }, [](const Json &) {});
    QTRY_COMPARE(prompts_.boxes.size(), 1);
    const QString box = prompts_.boxes.first();
    QVERIFY2(box.startsWith("warning|Xtream API|Failed to load details:\n"), qPrintable(box));
    QVERIFY2(box.contains("500"), qPrintable(box));
    // The password is part of what is sent to the server, so an error text that quotes the request
    // could carry it into the box.
    QVERIFY2(!box.contains("s3cret"), qPrintable(box));

    // The film page's own failure box, and no page.
    prompts_.boxes.clear();
    // show_movie() has its own wording for the same failure. One box in total shows that the
    // general one does not appear beside it.
    w._detail->show_movie("9", "Film", QVariantMap());
    QTRY_COMPARE(prompts_.boxes.size(), 1);
    QVERIFY(prompts_.boxes.first().startsWith("warning|Xtream API|Failed to load movie info:\n"));
    QVERIFY(!prompts_.boxes.first().contains("s3cret"));
    QVERIFY(!w._channel_list->state().showing_detail);
}

void TestDetailWindow::closing_with_a_request_held_ends_quietly()
{
    // Held by pointer so that the window can be destroyed in the middle of the test, while the
    // server still holds the answer.
    auto w = std::make_unique<MainWindow>();
    open_account(*w);
    fake_->set_answer("get_series_info", "5", FakeXtreamServer::series_info(1, 1));
    fake_->hold("get_series_info", "5");
    w->_detail->show_series("5", "S", QVariantMap());
    QTRY_COMPARE(fake_->hits("get_series_info", "5"), 1);
    w->close();
    w.reset();
    // The answer is let go after the window is gone, so whatever still arrives has no window to go
    // to.
    fake_->release("get_series_info", "5");
    QTRY_COMPARE(server_->connections_open(), 0);
    // processEvents() alone does not carry out deleteLater() requests made at this level, so they
    // are sent explicitly. A late deletion that touches the destroyed window would then show up
    // here and not in a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY(prompts_.boxes.isEmpty());
}

void TestDetailWindow::missing_ids_warn_and_keep_everything()
{
    MainWindow w;
    open_account(w);
    // These ids cover both spellings of the text False, a numeric zero and an empty text. They are
    // refused before anything is sent.
    for (const QVariant &id : { QVariant("False"), QVariant("FALSE"), QVariant(0), QVariant("") }) {
        prompts_.boxes.clear();
        w._detail->show_movie(id, "X", QVariantMap());
        QCOMPARE(prompts_.boxes, QStringList { "warning|Xtream API|Missing movie id." });
        w._detail->show_series(id, "X", QVariantMap());
        QCOMPARE(prompts_.boxes.last(), QStringLiteral("warning|Xtream API|Missing series id."));
    }
    // No request was made and the token is still 0, so a refused id does not outdate a request
    // that may be running.
    QCOMPARE(fake_->api_requests().size(), 0);
    QCOMPARE(w._detail->request_token(), quint64(0));
}

// Walks the whole way from the category list to the page, so the item map handed to the page is
// the one the real list keeps.
void TestDetailWindow::film_page_from_a_row_of_the_item_list()
{
    server_->route("/art/poster.png",
        { .body = FakeXtreamServer::png_picture(60, 40), .content_type = "image/png" });
    fake_->set_categories("vod", R"([{"category_id":"3","category_name":"Films"}])");
    // The id has blanks around it and the extension is empty. The request must carry "77", and the
    // page must fall back to "mp4".
    fake_->set_answer("get_vod_streams", "3",
        R"([{"stream_id":" 77 ","name":"Heat","stream_type":"movie","container_extension":""}])");
    // Both the answer and its info are wrapped in lists, as some servers send them. The text is
    // put together in pieces because the poster's address contains the test server's own address.
    fake_->set_answer("get_vod_info", "77",
        QByteArray(R"([{"info":[{"rating":0,"description":"not shown","movie_image":")")
            + art("poster.png").toUtf8() + R"("}],"movie_data":{}}])");
    MainWindow w;
    w.resize(900, 600);
    w.show();
    open_account(w);
    // The signal is emitted directly instead of clicking with the mouse, so the test does not
    // depend on where the row is drawn. Each level is fetched from the server, which is why the
    // next row is awaited before it is used.
    emit w.sidebar->itemClicked(w.sidebar->findItems("MOVIES", Qt::MatchExactly).first());
    QTRY_VERIFY(!w.sidebar->findItems("Films", Qt::MatchContains).isEmpty());
    emit w.sidebar->itemClicked(w.sidebar->findItems("Films", Qt::MatchContains).first());
    QTRY_VERIFY(!w.sidebar->findItems("Heat", Qt::MatchExactly).isEmpty());
    emit w.sidebar->itemClicked(w.sidebar->findItems("Heat", Qt::MatchExactly).first());
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    QCOMPARE(fake_->api_requests().last().param("vod_id"), QStringLiteral("77"));

    const xtream::DetailPage *p = w.detailContainer;
    const QString summary = p->detailSummary->toPlainText();
    // Genre, release and rating keep their line and show N/A when there is no value. The rating of
    // 0 counts as no value.
    for (const char *line : { "Movie Details", "Genre: N/A", "Release: N/A", "Rating: N/A",
             "Extension: mp4" })
        QVERIFY2(summary.contains(line), qPrintable(summary));
    // Added, cast and director lose their line altogether when empty. The info's description is
    // not used as a plot, so its text must be absent as well.
    for (const char *absent : { "Added:", "Cast:", "Director:", "not shown" })
        QVERIFY2(!summary.contains(absent), qPrintable(summary));
    QCOMPARE(w.detailTitle->text(), QStringLiteral("Heat"));
    QVERIFY(p->detailWatchButton->isEnabled());
    QVERIFY(p->detailHeaderWatchLater->isVisible() && p->detailHeaderWatchLater->isEnabled());
    QVERIFY(p->detailWatchLaterButton->isVisible());
    QVERIFY(!p->detailBackToSeriesButton->isVisible());
    QVERIFY(!p->detailSeasonsCombo->isVisible());
    QCOMPARE(settings::get_text(w._detail->context(), "type"), QStringLiteral("movie"));
    // The poster is loaded after the page is up, so it needs its own wait.
    QTRY_COMPARE(thumbnails(p), QList<QSize> { QSize(60, 40) });
    auto *thumb = qobject_cast<QLabel *>(p->detailImagesLayout->itemAt(0)->widget());
    // The 60x40 picture is drawn at twice its size, which keeps the ratio of 3 to 2.
    QCOMPARE(thumb->pixmap().size(), QSize(120, 80));

    // A right-button press opens the picture under the page title.
    QTest::mousePress(thumb, Qt::RightButton);
    QCOMPARE(prompts_.boxes.last(), QStringLiteral("dialog|Heat"));

    // Watch Later twice: one entry, at the front, with its extension.
    QTest::mouseClick(p->detailHeaderWatchLater, Qt::LeftButton);
    // Two different buttons for the same action. The second press must replace the entry of the
    // first, because both give the same key of server, user and "movie:77".
    QTest::mouseClick(p->detailWatchLaterButton, Qt::LeftButton);
    QCOMPARE(w._channel_list->state().user_lists.watch_later.size(), std::size_t(1));
    QCOMPARE(settings::get_text(w._channel_list->state().user_lists.watch_later[0], "key"),
        fake_->server_url() + "|joe|movie:77");
    QCOMPARE(w._channel_list->state().user_lists.watch_later[0]["ext"], "mp4");
    QCOMPARE(w._channel_list->state().user_lists.watch_later[0]["name"], "Heat");
    QCOMPARE(prompts_.boxes.last(), QStringLiteral("information|Watch Later|Added to watch later."));

    // Back leaves the page and steps the list.
    QTest::mouseClick(w.backButton, Qt::LeftButton);
    QVERIFY(!w._channel_list->state().showing_detail);
    QCOMPARE(w.rightStack->currentIndex(), 0);

    // The watch-later view's row opens the page again.
    w._lists->show_watch_later();
    // Counted beforehand, so the later comparison shows that opening the row asks the server once
    // more instead of reusing the earlier answer.
    const int before = fake_->hits("get_vod_info", "77");
    // Matched by part of the text, because rows of this view carry the type after the name, as in
    // "Old Film (Movie)".
    emit w.sidebar->itemClicked(w.sidebar->findItems("Heat", Qt::MatchContains).first());
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    QCOMPARE(fake_->hits("get_vod_info", "77"), before + 1);

    // The kept account copy's password stays out of the settings file.
    w.close();
    // Read after the window is closed, so what is written at closing is covered too.
    const QByteArray file = read_file(QDir(home_->configDir()).filePath("config.json"));
    QVERIFY(file.contains("movie:77"));
    QVERIFY(!file.contains("s3cret"));
}

// Two accounts of one server list film 501: each one's Watch Later entry
// stays, opens its own account and plays its own address; removing one
// keeps the other. A list stored with the keys of before ("movie:501")
// still shows and plays, and is matched by its account copy.
void TestDetailWindow::watch_later_keeps_each_accounts_film()
{
    fake_->add_account("b1", "pw1");
    fake_->add_account("b2", "pw2");
    // The answer is stored by action and id and is the same for both users. Which account asked
    // can therefore be told only from the request's username and from the title given to the page.
    fake_->set_answer("get_vod_info", "501", R"({"info":{"name":"Film One"}})");
    const QString url = fake_->server_url();
    const auto copy = [&url](const char *name, const char *user, const char *password) {
        return Json { { "name", name }, { "username", user }, { "password", password },
            { "server", url.toStdString() } };
    };
    // Stored before the keys named the account: B two's film and B one's series.
    const Json stored = Json::array({
        Json { { "key", "movie:501" }, { "type", "movie" }, { "id", "501" }, { "name", "Old Film" },
            { "ext", "mp4" }, { "account", copy("B two", "b2", "pw2") } },
        Json { { "key", "series:9" }, { "type", "series" }, { "id", "9" }, { "name", "Old Show" },
            { "account", copy("B one", "b1", "pw1") } },
    });
    // Written before the window exists, because the stored list is read when the window starts.
    QVERIFY(
        home_->write_settings(QByteArray::fromStdString(Json { { "watchLater", stored } }.dump())));
    MainWindow w;
    w.resize(900, 600);
    w.show();
    // A reference into the window's own state, so keys() below shows the list as it is at the
    // moment of the call.
    auto &list = w._channel_list->state().user_lists.watch_later;
    const auto keys = [&list] {
        QStringList out;
        for (const Json &e : list)
            out << channels::watch_later_key(e);
        return out;
    };
    const QString b1_film = url + "|b1|movie:501";
    const QString b2_film = url + "|b2|movie:501";
    const QString b1_show = url + "|b1|series:9";
    QCOMPARE(keys(), (QStringList { b2_film, b1_show }));

    // The old list shows; its film opens B two and plays B two's address.
    const auto open_row = [this, &w](int row, const QString &title) {
        w._lists->show_watch_later();
        // A page from an earlier step could satisfy the later waits on its own. The extra hit
        // proves that this row has sent a new request, and the title that its page has been drawn.
        const int asked = fake_->hits("get_vod_info", "501");
        emit w.sidebar->itemClicked(w.sidebar->item(row));
        QTRY_COMPARE(fake_->hits("get_vod_info", "501"), asked + 1);
        QTRY_VERIFY(w._channel_list->state().showing_detail);
        QTRY_COMPARE(w.detailTitle->text(), title);
    };
    // Checks the account at three points: the one now open, the one named in the last request, and
    // the one in the address that Watch plays. The newest recent channel is at index 0.
    const auto opened_as = [this, &w](const QString &user) {
        QCOMPARE(settings::get_text(*w._xtream_controller->account(), "username"), user);
        QCOMPARE(fake_->api_requests().last().param("username"), user);
        QCOMPARE(fake_->api_requests().last().param("vod_id"), QStringLiteral("501"));
        QTest::mouseClick(w.detailContainer->detailWatchButton, Qt::LeftButton);
        const auto &recent = w._channel_list->state().user_lists.recent_channels;
        QVERIFY(!recent.empty());
        QVERIFY2(settings::get_text(recent[0], "url").contains("/movie/" + user + "/"),
            qPrintable(settings::get_text(recent[0], "url")));
    };
    w._lists->show_watch_later();
    QCOMPARE(texts(w.sidebar), (QStringList { "Old Film (Movie)", "Old Show (Series)" }));
    open_row(0, "Old Film");
    // A failed check inside a lambda leaves just the lambda. Without this test the code would go
    // on and press Watch on a page that never opened.
    if (QTest::currentTestFailed())
        return;
    opened_as("b2");

    // B one's Film One joins B two's instead of replacing it; B two's again
    // takes the place of its old-key entry.
    const auto add_as = [this, &w, &url](const char *name, const QString &user, const char *pw) {
        // Opening the other account replaces the current one, so the Watch Later entry is saved
        // under the new user.
        w._xtream_controller->load_account(name, user, pw, url);
        // Titled by the account, so the page is known to be its own.
        w._detail->show_movie("501", "Film One " + user, QVariantMap());
        QTRY_COMPARE(w.detailTitle->text(), "Film One " + user);
        QCOMPARE(fake_->api_requests().last().param("username"), user);
        QTest::mouseClick(w.detailContainer->detailHeaderWatchLater, Qt::LeftButton);
    };
    add_as("B one", "b1", "pw1");
    // New entries go to the front. B two's film has the same id but another user in its key, so it
    // moves down one place and stays.
    QCOMPARE(keys(), (QStringList { b1_film, b2_film, b1_show }));
    add_as("B two", "b2", "pw2");
    // B two's film is found again by its worked-out key and moves to the front, so the list still
    // has three entries.
    QCOMPARE(keys(), (QStringList { b2_film, b1_film, b1_show }));
    // This reads the stored field itself, which has changed from "movie:501" to the long form
    // because the old entry was replaced.
    QCOMPARE(settings::get_text(list[0], "key"), b2_film);
    QCOMPARE(
        prompts_.boxes.last(), QStringLiteral("information|Watch Later|Added to watch later."));

    // Each row opens its own account.
    open_row(1, "Film One b1");
    opened_as("b1");
    open_row(0, "Film One b2");
    opened_as("b2");

    // Removing B two's from its row menu keeps B one's.
    w._lists->show_watch_later();
    // The menu is built for a position in the list, here the middle of the first row, and is not
    // shown. The caller owns it.
    std::unique_ptr<QMenu> menu(
        w._row_menu->build(w.sidebar->visualItemRect(w.sidebar->item(0)).center()));
    QVERIFY(menu && !menu->actions().isEmpty());
    menu->actions().first()->trigger();
    QCOMPARE(keys(), (QStringList { b1_film, b1_show }));
    w.close();
    const Json file
        = settings::parse_json(read_file(QDir(home_->configDir()).filePath("config.json")));
    QCOMPARE(file["watchLater"].size(), std::size_t(2));
    // After the removal B one's film is first in the file as well, now with its long key.
    QCOMPARE(settings::get_text(file["watchLater"][0], "key"), b1_film);
}

void TestDetailWindow::film_page_fallbacks_and_server_text()
{
    fake_->set_answer("get_vod_info", "4",
        R"({"info":{"name":"Srv","plot":"<img src=\"file:///etc/passwd\"><a href=\"http://x/\">link</a>",
            "cast":"<b>Bold</b>","added":"2024-01-02","container_extension":"mkv"}})");
    MainWindow w;
    open_account(w);
    // The number 4 is accepted as an id. The title is empty, so the page takes the name from the
    // answer.
    w._detail->show_movie(4, QString(), QVariantMap { { "description", "item text" } });
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    QCOMPARE(w.detailTitle->text(), QStringLiteral("Srv"));
    const QString plain = w.detailContainer->detailSummary->toPlainText();
    // Tags that had been read as markup would be missing from the plain text. Finding them letter
    // for letter shows that they were drawn as text.
    QVERIFY2(plain.contains("<img src=\"file:///etc/passwd\"><a href=\"http://x/\">link</a>"),
        qPrintable(plain));
    QVERIFY(plain.contains("Cast: <b>Bold</b>"));
    QVERIFY(plain.contains("Added: 2024-01-02"));
    QVERIFY(plain.contains("Extension: mkv"));
    // The item's description is a fallback, so it must not appear when the answer has a plot.
    QVERIFY(!plain.contains("item text"));
    // With openLinks off, the text view does not follow a link on its own.
    QVERIFY(!w.detailContainer->detailSummary->openLinks());

    // A panel's epoch is shown as the day it names; other values as they came.
    fake_->set_answer("get_vod_info", "6", R"({"info":{"added":"1797501306"}})");
    // 1797501306 seconds is 09:55:06 UTC on 17 December 2026, so the day stays the same in time
    // zones from UTC-9 to UTC+14.
    w._detail->show_movie(6, "Epoch", QVariantMap());
    QTRY_COMPARE(w.detailTitle->text(), QStringLiteral("Epoch"));
    QTRY_VERIFY2(
        w.detailContainer->detailSummary->toPlainText().contains("Added: Thursday, Dec 17, 2026"),
        qPrintable(w.detailContainer->detailSummary->toPlainText()));

    // Neither the name nor a display name: "Movie".
    fake_->set_answer("get_vod_info", "5", R"({})");
    w._detail->show_movie("5", QString(), QVariantMap { { "description", "item text" } });
    QTRY_COMPARE(w.detailTitle->text(), QStringLiteral("Movie"));
    // This answer has no info at all, so the plot comes from the item map.
    QVERIFY(w.detailContainer->detailSummary->toPlainText().contains("item text"));
}

void TestDetailWindow::film_answer_without_an_account_shows_the_page_without_watch()
{
    MainWindow w;
    open_account(w);
    fake_->set_answer("get_vod_info", "6", R"({"info":{"genre":"G"}})");
    fake_->hold("get_vod_info", "6");
    w._detail->show_movie("6", "Film", QVariantMap());
    // The request must be at the server before the account is closed, otherwise there would be no
    // answer to arrive without an account.
    QTRY_COMPARE(fake_->hits("get_vod_info", "6"), 1);
    // The account closes while the answer is on its way.
    w._xtream_controller->browser()->reset(std::nullopt);
    fake_->release("get_vod_info", "6");
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    // A stream address needs the account's server, user and password. Without them the film's
    // facts can still be shown, but there is nothing to play.
    QVERIFY(!w.detailContainer->detailWatchButton->isEnabled());
    QCOMPARE(prompts_.boxes,
        QStringList { "warning|Xtream API|Xtream account is not configured" });
}

void TestDetailWindow::series_page_seasons_episodes_and_menu()
{
    // The seasons arrive as 10, 2, 1 to show that they are sorted. The 5-based rating of 0 gives
    // way to the plain rating of 8. The episodes differ in what they lack: a title, an id or a
    // number.
    fake_->set_answer("get_series_info", "12", R"({"info":{"name":"Srv","rating_5based":0,"rating":"8"},
        "episodes":{"10":[{"id":"101","title":"Ten"}],
                    "2":[{"id":"21","episode_num":3,"info":{"duration_secs":2530,"container_extension":"mkv"}},
                         {"title":"No id"}],
                    "1":[{"id":"11","title":"<i>One</i>","info":{"duration":"00:40:00","air_date":"2020-01-01"}}]}})");
    MainWindow w;
    w.resize(900, 700);
    w.show();
    open_account(w);
    w._detail->show_series(" 12 ", "Show", QVariantMap { { "series_id", 12 } });
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    xtream::DetailPage *p = w.detailContainer;
    QCOMPARE(combo_texts(p->detailSeasonsCombo),
        (QStringList { "Season 1", "Season 2", "Season 10" }));
    // Drawing the page chooses the first season and its first episode without a click, which is
    // why the list, the info block and Watch are already filled in below.
    QCOMPARE(p->detailSeasonsCombo->currentIndex(), 0);
    QCOMPARE(texts(p->detailEpisodesList), QStringList { "<i>One</i>" });
    QVERIFY(p->detailSummary->toPlainText().contains("Rating: 8"));
    const QString first = p->detailEpisodeInfo->toPlainText();
    QVERIFY2(first.contains("Episode: <i>One</i>") && first.contains("Duration: 00:40:00")
            && first.contains("Air date: 2020-01-01") && first.contains("Extension: mp4"),
        qPrintable(first));
    QVERIFY(p->detailWatchButton->isEnabled());
    QVERIFY(p->detailBackToSeriesButton->isVisible());
    QVERIFY(w.windowTitle().contains("Show")); // the series title once drawn
    QCOMPARE(settings::get_text(w._detail->context(), "series_id"), QStringLiteral("12"));

    // Season 2: an untitled episode, the raw duration_secs, ".mkv"; an
    // episode without an id has no Watch and no menu.
    p->detailSeasonsCombo->setCurrentIndex(1);
    // The list and the info block choose different substitutes for a missing title: the list shows
    // the episode number, the block the series title "Show".
    QCOMPARE(texts(p->detailEpisodesList), (QStringList { "Episode 3", "No id" }));
    const QString second = p->detailEpisodeInfo->toPlainText();
    QVERIFY2(second.contains("Episode: Show") && second.contains("Duration: 2530")
            && second.contains("Extension: mkv") && !second.contains("Air date"),
        qPrintable(second));
    const QPoint row0 = p->detailEpisodesList->visualItemRect(p->detailEpisodesList->item(0)).center();
    // The menu is returned without being shown, and it is null where there is nothing to offer.
    // The caller has to delete it.
    QMenu *menu = w._detail->build_episode_context_menu(row0);
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Copy Stream URL"));
    menu->actions().first()->trigger();
    // The address is made of the open account, the episode's id 21 and its own extension mkv.
    QVERIFY(QGuiApplication::clipboard()->text().endsWith("/series/joe/s3cret/21.mkv"));
    delete menu;
    const QPoint row1 = p->detailEpisodesList->visualItemRect(p->detailEpisodesList->item(1)).center();
    QVERIFY(!w._detail->build_episode_context_menu(row1));
    // Three pixels above the bottom of the list there is no row, as the two episodes do not fill
    // it.
    QVERIFY(!w._detail->build_episode_context_menu(
        QPoint(5, p->detailEpisodesList->viewport()->height() - 3)));
    // The episode without an id cannot be addressed, so choosing it must turn Watch off, and going
    // back to the first must turn it on again.
    emit p->detailEpisodesList->itemClicked(p->detailEpisodesList->item(1));
    QVERIFY(!p->detailWatchButton->isEnabled());
    emit p->detailEpisodesList->itemClicked(p->detailEpisodesList->item(0));
    QVERIFY(p->detailWatchButton->isEnabled());
    QVERIFY(w.windowTitle().contains("Show")); // an untitled episode: the series title
    p->detailSeasonsCombo->setCurrentIndex(0);
    // Changing the season chooses its first episode, so the window title follows without a click
    // in the list.
    QVERIFY(w.windowTitle().contains("<i>One</i>"));

    // View Series: no episode chosen, no Watch, the series title back.
    QTest::mouseClick(p->detailBackToSeriesButton, Qt::LeftButton);
    QVERIFY(!p->detailWatchButton->isEnabled());
    QVERIFY(p->detailEpisodeInfo->toPlainText().isEmpty());
    QVERIFY(w.windowTitle().contains("Show"));

    // Watch Later keeps the series with the page title.
    QTest::mouseClick(p->detailHeaderWatchLater, Qt::LeftButton);
    QCOMPARE(settings::get_text(w._channel_list->state().user_lists.watch_later[0], "key"),
        fake_->server_url() + "|joe|series:12");
    QCOMPARE(w._channel_list->state().user_lists.watch_later[0]["name"], "Show");
    // A series is not a single stream, so its entry has no extension, unlike a film's.
    QVERIFY(!w._channel_list->state().user_lists.watch_later[0].contains("ext"));
}

// The row column holds bare fields without braces, since they are spliced into a longer object,
// while info is a complete object.
void TestDetailWindow::series_rating_falls_back_to_the_catalogue_row_data()
{
    QTest::addColumn<QByteArray>("row"); // the series' fields in get_series
    QTest::addColumn<QByteArray>("info"); // get_series_info's info
    QTest::addColumn<QString>("shown");
    QTest::newRow("row rating") << QByteArray(R"("rating":"8")") << QByteArray("{}") << "Rating: 8";
    // The empty rating in the answer counts as missing, so the catalogue row is asked. There the
    // 5-based 4.5 is taken before the plain 8, and neither value is converted to the other's
    // scale.
    QTest::newRow("row 5-based first") << QByteArray(R"("rating":"8","rating_5based":4.5)")
                                       << QByteArray(R"({"rating":""})") << "Rating: 4.5";
    QTest::newRow("the answer's own wins")
        << QByteArray(R"("rating":"8")") << QByteArray(R"({"rating":"6"})") << "Rating: 6";
    QTest::newRow("none anywhere")
        << QByteArray(R"("rating":0)") << QByteArray("{}") << "Rating: N/A";
}

void TestDetailWindow::series_rating_falls_back_to_the_catalogue_row()
{
    QFETCH(QByteArray, row);
    QFETCH(QByteArray, info);
    QFETCH(QString, shown);
    fake_->set_categories("series", R"([{"category_id":"4","category_name":"Shows"}])");
    // The fields of the row are inserted after the name, and the closing brace and bracket are
    // added behind them. A row text must therefore be valid as the tail of an object.
    fake_->set_answer("get_series", "4", R"([{"series_id":31,"name":"Rated",)" + row + "}]");
    fake_->set_answer("get_series_info", "31", R"({"info":)" + info + R"(,"episodes":{}})");
    MainWindow w;
    w.resize(900, 600);
    w.show();
    open_account(w);
    // The page is opened through the catalogue and not by show_series(), because the fallback
    // depends on the row data that the list itself passes on.
    emit w.sidebar->itemClicked(w.sidebar->findItems("SERIES", Qt::MatchExactly).first());
    QTRY_VERIFY(!w.sidebar->findItems("Shows", Qt::MatchContains).isEmpty());
    emit w.sidebar->itemClicked(w.sidebar->findItems("Shows", Qt::MatchContains).first());
    QTRY_VERIFY(!w.sidebar->findItems("Rated", Qt::MatchExactly).isEmpty());
    emit w.sidebar->itemClicked(w.sidebar->findItems("Rated", Qt::MatchExactly).first());
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    const QString summary = w.detailContainer->detailSummary->toPlainText();
    QVERIFY2(summary.contains(shown), qPrintable(summary));
}

void TestDetailWindow::series_without_episodes_and_odd_season_keys()
{
    // The episodes are an empty list here, where a map by season is expected. This must give a
    // page without seasons, not an error.
    fake_->set_answer("get_series_info", "1", R"({"info":{},"episodes":[]})");
    fake_->set_answer("get_series_info", "2",
        R"({"episodes":{"b":[],"01":[],"0":[{"id":"5"}],"1":[],"A":[]}})");
    MainWindow w;
    open_account(w);
    w._detail->show_series(1, QString(), QVariantMap());
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    xtream::DetailPage *p = w.detailContainer;
    QCOMPARE(w.detailTitle->text(), QStringLiteral("Series"));
    // The window is not shown in this test, so isVisible() would be false for every widget.
    // isHidden() tells whether the widget itself was hidden.
    QVERIFY(p->detailSeasonsCombo->isHidden());
    QVERIFY(p->detailEpisodesList->isHidden());
    QVERIFY(!p->detailWatchButton->isEnabled());
    // A series can be kept for later even if it has no episodes yet.
    QVERIFY(p->detailHeaderWatchLater->isEnabled());

    w._detail->show_series("2", "Keys", QVariantMap());
    QTRY_COMPARE(w.detailTitle->text(), QStringLiteral("Keys"));
    // 0 is the lowest number. 01 and 1 have the same value and stay in the order of the answer,
    // and the named seasons follow the numbers.
    QTRY_COMPARE(combo_texts(p->detailSeasonsCombo),
        (QStringList { "Season 0", "Season 01", "Season 1", "Season A", "Season b" }));
    // This episode has an id but neither title nor number, so the bare word is shown.
    QCOMPARE(texts(p->detailEpisodesList), QStringList { "Episode" });
    // A season of no episodes: empty block, Watch off.
    p->detailSeasonsCombo->setCurrentIndex(1);
    // Nothing of the episode from season 0 may remain, because Watch would otherwise still play
    // it.
    QCOMPARE(p->detailEpisodesList->count(), 0);
    QVERIFY(p->detailEpisodeInfo->toPlainText().isEmpty());
    QVERIFY(!p->detailWatchButton->isEnabled());
}

void TestDetailWindow::backdrops_in_order_and_hostile_artwork()
{
    QStringList backdrops;
    for (int i = 1; i <= 8; ++i) {
        // Picture i is 10 times i pixels wide, so a thumbnail's width tells which file it came
        // from: 50 is the fifth.
        server_->route(("/art/" + QString::number(i) + ".png").toUtf8(),
            { .body = FakeXtreamServer::png_picture(10 * i, 10), .content_type = "image/png" });
        backdrops << art(QString::number(i) + ".png");
    }
    // The third answers 404 and the fourth an HTML page: both skipped.
    server_->route("/art/3.png", { .status = 404, .body = "no" });
    server_->route("/art/4.png", { .body = "<html>x</html>", .content_type = "text/html" });
    fake_->set_answer("get_series_info", "8", FakeXtreamServer::series_info(2, 3, backdrops));
    MainWindow w;
    open_account(w);
    w._detail->show_series("8", "Eight", QVariantMap());
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    QSignalSpy done(w.detailContainer, &xtream::DetailPage::artworkDone);
    // The first six addresses are tried. The third and fourth give no picture, which leaves 1, 2,
    // 5 and 6 in their original order.
    QTRY_COMPARE(thumbnails(w.detailContainer),
        (QList<QSize> { QSize(10, 10), QSize(20, 10), QSize(50, 10), QSize(60, 10) }));
    // The limit of six counts addresses, not pictures that loaded, so two failures do not bring in
    // the seventh and eighth.
    QCOMPARE(server_->hits("/art/7.png"), 0);

    // A stalled picture, a 30 MB one and a file address: the page is up
    // and the window answers while they are pending; the next page
    // drops them.
    server_->route("/art/stall.png", { .body = QByteArray(4096, 'x'), .stall_after = 16 });
    server_->route("/art/huge.png", { .body = QByteArray(30 * 1024 * 1024, 'x') });
    // The order matters. The file address and the oversized picture come before the stalled one,
    // and a good picture comes last, where it can be reached only once the stalled one is out of
    // the way.
    fake_->set_answer("get_series_info", "9",
        FakeXtreamServer::series_info(1, 1,
            { "file:///etc/passwd", art("huge.png"), art("stall.png"), art("1.png") }));
    w._detail->show_series("9", "Hostile", QVariantMap());
    QTRY_COMPARE(w.detailTitle->text(), QStringLiteral("Hostile"));
    // Artwork is fetched in order, so a hit on the stalled picture means that the two before it
    // are done with. The empty row below then shows that neither gave a thumbnail.
    QTRY_COMPARE(server_->hits("/art/stall.png"), 1);
    QCOMPARE(w.detailContainer->artwork_loaders(), 1);
    QVERIFY(thumbnails(w.detailContainer).isEmpty());
    w._detail->show_series("8", "Again", QVariantMap());
    QTRY_COMPARE(w.detailTitle->text(), QStringLiteral("Again"));
    // The new page gets its four pictures although the old loader was still stuck, so a page does
    // not wait for the artwork of the one before.
    QTRY_COMPARE(thumbnails(w.detailContainer).size(), 4);
    // One hit for each of the two times the page of series 8 was drawn.
    QCOMPARE(server_->hits("/art/1.png"), 2); // the hostile page's never came
}

// Once the window has settled the hidden page draws a sample of itself off
// screen; none of it may remain for the first real page.
void TestDetailWindow::page_prepared_off_screen_is_left_empty()
{
    fake_->set_answer("get_series_info", "1", R"({"info":{},"episodes":[]})");
    MainWindow w;
    open_account(w);
    w.show();
    xtream::DetailPage *p = w.detailContainer;
    // The preparation starts some time after the window is up, so this wait is longer than the
    // default.
    QTRY_VERIFY_WITH_TIMEOUT(p->warmed_up(), 15000);
    // The preparation must not bring the page to the front, and the stack below must still show
    // the video area.
    QVERIFY(!p->isVisible());
    QCOMPARE(w.rightStack->currentIndex(), 0);
    QVERIFY(p->detailTitle->text().isEmpty());
    QVERIFY(p->detailSummary->toPlainText().isEmpty());
    QVERIFY(p->detailEpisodeInfo->toPlainText().isEmpty());
    QCOMPARE(p->detailSeasonsCombo->count(), 0);
    QCOMPARE(p->detailEpisodesList->count(), 0);
    // The list type is written out because the pointers are of different widget classes, from
    // which no common type could be deduced.
    for (QWidget *part : std::initializer_list<QWidget *> { p->detailSeasonsCombo,
             p->detailEpisodesList, p->detailEpisodeInfo, p->detailBackToSeriesButton,
             p->detailHeaderWatchLater, p->detailWatchLaterButton })
        QVERIFY(part->isHidden());
    QVERIFY(!p->detailWatchButton->isEnabled());

    // A series without episodes is used on purpose: its page leaves the season and episode parts
    // unused, so sample content left in them would not be overwritten.
    w._detail->show_series(1, QString(), QVariantMap());
    QTRY_VERIFY(w._channel_list->state().showing_detail);
    QCOMPARE(w.detailTitle->text(), QStringLiteral("Series"));
    QVERIFY(p->detailSeasonsCombo->isHidden());
    QVERIFY(p->detailEpisodesList->isHidden());
    QVERIFY(!p->detailSummary->toPlainText().contains("Sample"));
}

QTEST_MAIN(TestDetailWindow)
#include "test_detail_window.moc"

// The update check end to end in the real window: the timer after
// construction, the feed fetched from the loopback server, verified with test
// keys, the non-modal box at most once, Download and Close, every kind of bad
// feed showing nothing, the store build fetching nothing, and a result that
// arrives after the window has gone.

#include "app_constants.h"
#include "feed_signing.h"
#include "json_fetchers.h"
#include "loopback_server.h"
#include "main_window.h"
#include "help_controller.h"
#include "temp_home.h"
#include "update_check.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString PREFIX = QStringLiteral("https://dl.test/download/");

// Records the addresses handed to the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

QList<QMessageBox *> update_boxes(QWidget *window)
{
    QList<QMessageBox *> out;
    for (QMessageBox *box : window->findChildren<QMessageBox *>()) {
        if (box->isVisible())
            out << box;
    }
    return out;
}

QByteArray feed_body(const TestSigner &key, const std::string &version, const std::string &url,
    const std::string &kind = "appcast")
{
    const std::string payload = feed_payload(version, url, kind);
    return QByteArray::fromStdString(signed_block(payload, { key.entry(payload) }).dump());
}

} // namespace

class TestUpdateCheckWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newer_release_offered_once();
    void bad_feeds_show_nothing();
    void store_build_fetches_nothing();
    void result_after_the_window_closed_reaches_nothing();

private:
    // Installs a policy reading the loopback feed under `path` with `suffix`.
    void use_feed(const QByteArray &path, const QString &suffix = QString(), int delay_ms = 50,
        bool store = false);
    // Runs one check on `w` and waits until its fetch has reported.
    void check_once(MainWindow &w);

    std::unique_ptr<TempHome> home_;
    help::UpdateCheckSeam saved_seam_;
    LoopbackServer server_;
    TestSigner key_;
    UrlCatcher catcher_;
};

void TestUpdateCheckWindow::init()
{
    home_ = std::make_unique<TempHome>();
    QVERIFY(home_->isValid());
    saved_seam_ = help::update_check_seam();
    catcher_.urls.clear();
    QDesktopServices::setUrlHandler("https", &catcher_, "open");
}

void TestUpdateCheckWindow::cleanup()
{
    QDesktopServices::unsetUrlHandler("https");
    help::install_update_check_seam(saved_seam_);
    home_.reset();
}

void TestUpdateCheckWindow::use_feed(
    const QByteArray &path, const QString &suffix, int delay_ms, bool store)
{
    help::UpdateCheckSeam seam;
    const QString url = server_.url(QString::fromLatin1(path));
    seam.policy = [url, suffix] {
        return dist::UpdatePolicy { url, QStringLiteral("appcast"), PREFIX, suffix,
            dist::RevertHint::NONE };
    };
    seam.verifier = std::make_shared<manifest_verify::ManifestVerifier>(key_.table());
    seam.is_mac_appstore = [store] { return store; };
    seam.delay_ms = delay_ms;
    help::install_update_check_seam(seam);
}

void TestUpdateCheckWindow::check_once(MainWindow &w)
{
    w._help->_check_for_update();
    QVERIFY(w._help->_appcast_fetcher);
    // The fetcher has posted its one result to the window before its thread
    // ends; handling the posted events delivers it.
    QVERIFY(w._help->_appcast_fetcher->wait(15000));
    QCoreApplication::processEvents();
}

void TestUpdateCheckWindow::newer_release_offered_once()
{
    const std::string installer = PREFIX.toStdString() + "TarkelPlayer-9.0.0.tar.zst";
    server_.route("/latest.json",
        { .body = feed_body(key_, "9.0.0", installer), .content_type = "application/json" });
    use_feed("/latest.json", QString(), 50);
    MainWindow w;
    QVERIFY(!w._help->_store_build);
    QTRY_COMPARE_WITH_TIMEOUT(update_boxes(&w).size(), 1, 15000);
    QCOMPARE(server_.hits("/latest.json"), 1);
    QMessageBox *box = update_boxes(&w).first();
    QCOMPARE(box->windowTitle(), QStringLiteral("Tarkel Player"));
    QCOMPARE(box->text(),
        QStringLiteral("A new version is available: 9.0.0. You are running ")
            + QString::fromUtf8(VERSION) + ".");
    QCOMPARE(box->icon(), QMessageBox::Information);
    QVERIFY(!box->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(w._help->_update_notified);

    // A second result during the run shows nothing.
    const std::string payload = feed_payload("9.1.0", installer);
    w._help->_on_appcast_fetched(signed_block(payload, { key_.entry(payload) }));
    QCOMPARE(update_boxes(&w).size(), 1);

    // Close opens nothing; Download opens the installer address.
    QAbstractButton *download = nullptr;
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == QLatin1String("Download"))
            download = b;
    }
    QVERIFY(download);
    QCOMPARE(box->buttonRole(download), QMessageBox::AcceptRole);
    download->click();
    QCOMPARE(catcher_.urls, QList<QUrl> { QUrl(QString::fromStdString(installer)) });
    QTRY_VERIFY(update_boxes(&w).isEmpty());

    w._help->_update_notified = false;
    w._help->_on_appcast_fetched(signed_block(payload, { key_.entry(payload) }));
    QCOMPARE(update_boxes(&w).size(), 1);
    update_boxes(&w).first()->button(QMessageBox::Close)->click();
    QTRY_VERIFY(update_boxes(&w).isEmpty());
    QCOMPARE(catcher_.urls.size(), 1);
}

void TestUpdateCheckWindow::bad_feeds_show_nothing()
{
    const std::string good_url = PREFIX.toStdString() + "Setup-9.0.0.exe";
    const TestSigner stranger;
    const std::string ok_payload = feed_payload("9.0.0", good_url);
    auto with_sig = [&](const std::string &payload, const nlohmann::ordered_json &entry) {
        return QByteArray::fromStdString(signed_block(payload, { entry }).dump());
    };
    struct Case
    {
        const char *name;
        LoopbackServer::Response response;
    };
    const Case cases[] = {
        { "404", { .status = 404, .body = feed_body(key_, "9.0.0", good_url) } },
        { "too large",
            { .body = feed_body(key_, "9.0.0", good_url + "?" + std::string(70000, 'x')) } },
        { "byte-order mark", { .body = "\xEF\xBB\xBF" + feed_body(key_, "9.0.0", good_url) } },
        { "not UTF-8", { .body = "{\"payload\": \"\xff\"}" } },
        { "not an object", { .body = "[" + feed_body(key_, "9.0.0", good_url) + "]" } },
        { "wrong kind", { .body = feed_body(key_, "9.0.0", good_url, "appcast-windows") } },
        { "unknown signer", { .body = with_sig(ok_payload, stranger.entry(ok_payload)) } },
        { "forged payload",
            { .body = with_sig(feed_payload("9.0.0", PREFIX.toStdString() + "evil.exe"),
                  key_.entry(ok_payload)) } },
        { "payload not claims", { .body = with_sig("[1]", key_.entry("[1]")) } },
        { "older version", { .body = feed_body(key_, "1.4.0", good_url) } },
        { "two-piece version", { .body = feed_body(key_, "9.0", good_url) } },
        { "msi under exe",
            { .body = feed_body(key_, "9.0.0", PREFIX.toStdString() + "Setup.msi") } },
        { "other host",
            { .body = feed_body(key_, "9.0.0", "https://evil.test/download/Setup.exe") } },
    };
    // No check of its own at construction: every fetch below is asked for.
    use_feed("/bad.json", QStringLiteral(".exe"), 600000);
    MainWindow w;
    for (const Case &c : cases) {
        server_.route("/bad.json", c.response);
        check_once(w);
        QVERIFY2(update_boxes(&w).isEmpty(), c.name);
        QVERIFY2(!w._help->_update_notified, c.name);
    }
    // The same window shows a good feed, so nothing above was hidden by it.
    server_.route("/bad.json", { .body = feed_body(key_, "9.0.0", good_url) });
    check_once(w);
    QTRY_COMPARE(update_boxes(&w).size(), 1);
    QCOMPARE(catcher_.urls.size(), 0);
}

void TestUpdateCheckWindow::store_build_fetches_nothing()
{
    server_.route("/store.json", { .body = feed_body(key_, "9.0.0", PREFIX.toStdString() + "x") });
    use_feed("/store.json", QString(), 50, true);
    MainWindow store;
    QVERIFY(store._help->_store_build);
    // A copy outside the store with the same delay, made later, fetches once:
    // had the store copy scheduled a check, it would have fetched by then too.
    use_feed("/store.json", QString(), 50, false);
    MainWindow website;
    QTRY_VERIFY_WITH_TIMEOUT(!update_boxes(&website).isEmpty(), 15000);
    QCOMPARE(server_.hits("/store.json"), 1);
    QVERIFY(!store._help->_appcast_fetcher);
    QVERIFY(update_boxes(&store).isEmpty());
}

void TestUpdateCheckWindow::result_after_the_window_closed_reaches_nothing()
{
    server_.route("/late.json", { .body = feed_body(key_, "9.0.0", PREFIX.toStdString() + "x") });
    server_.hold("/late.json");
    use_feed("/late.json", QString(), 600000);
    std::shared_ptr<JsonObjectFetcher> fetcher;
    {
        auto w = std::make_unique<MainWindow>();
        w->_help->_check_for_update();
        fetcher = w->_help->_appcast_fetcher;
        QTRY_COMPARE(server_.hits("/late.json"), 1);
        w->close();
    }
    QSignalSpy results(fetcher.get(), &JsonObjectFetcher::resultReady);
    server_.release("/late.json");
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 15000);
    QCoreApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox *>(top));
}

QTEST_MAIN(TestUpdateCheckWindow)
#include "test_update_check_window.moc"

// Opening a playlist in the real window brings its guide index: built in the
// background from the guide file the source already has, found by the
// address derived from the playlist's own address, and read from the index
// cache file when the playlist is opened again in a new window. A broken
// guide download from Manage Playlists leaves the good guide, its index and
// the now-playing cards in place, and the status line says why it failed.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "config_json.h"
#include "credential_store.h"
#include "fake_xtream.h"
#include "guide_display.h"
#include "guide_engine.h"
#include "guide_gen.h"
#include "loopback_server.h"
#include "playlist_manager_dialog.h"
#include "when_modal.h"
#include "xtream_controller.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// Each slot sets up its own TempHome, loopback server and windows, so the order of the slots does
// not matter. Steps that depend on the network or a worker are polled with the QTRY macros; a
// plain check means the state has to be there at that very moment.
class TestGuideWindow : public QObject
{
    Q_OBJECT

private slots:
    void playlist_brings_its_guide_index();
    void account_brings_its_guide_index();
    void broken_download_keeps_the_guide();
};

namespace {

// A guide of two channels from yesterday on, stored as the cache file of `address`.
guidegen::GuideSpec put_cached_guide(
    const QString &config_dir, const QString &address, QString *xml)
{
    // The file name is made from the address alone, so a window finds this file only if it arrives
    // at exactly the same address. The full path goes back through xml for later comparison with
    // the stored setting.
    const QString cache_dir = guide::epg_cache_dir(config_dir);
    QDir().mkpath(cache_dir);
    *xml = cache_dir + "/" + guide::guide_cache_file_name(address);
    guidegen::GuideSpec spec;
    spec.channels = 2;
    spec.days = 2;
    // Two days counted from yesterday cover yesterday and today, so the guide has past programmes
    // as well as one running now.
    spec.first_day = QDate::currentDate().addDays(-1);
    guidegen::write_guide(*xml, spec);
    return spec;
}

// The slot running now.
qint64 serial_now(const guidegen::GuideSpec &spec)
{
    const double now = double(QDateTime::currentSecsSinceEpoch());
    // Slots are an hour long: 95400 seconds after slot 0 gives 26.5, so slot 26 is running. floor
    // also keeps a time before slot 0 negative, where a plain cast would round it up to 0.
    return qint64(std::floor((now - guidegen::slot_start(spec, 0)) / 3600));
}

} // namespace

// Runs two windows over one home. The first has to build the index from the guide file and wait
// for its worker; the second has to have the index as soon as its channels are there.
void TestGuideWindow::playlist_brings_its_guide_index()
{
    TempHome home;
    LoopbackServer server;
    // The first channel carries an id with blanks and capitals, the second carries none. One guide
    // thus has to be matched both by id and by name.
    const QByteArray playlist = "#EXTM3U\n"
                                "#EXTINF:-1 tvg-id=\" CH0.example \" group-title=\"News\",Zero\n"
                                "http://127.0.0.1:9/0\n"
                                "#EXTINF:-1 group-title=\"News\",Channel 1\nhttp://127.0.0.1:9/1\n";
    server.route("/get.php", { .body = playlist });
    const QString url = server.url("/get.php?username=ann&password=p%26w");
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["News"] = { { "mode", "url" }, { "value", url.toStdString() } };
    // The settings are written before a window exists. The entry has no guide address of its own,
    // so the guide can only be found through the derived one.
    QVERIFY(home.write_settings(QByteArray::fromStdString(doc.dump())));

    // The guide the source already has, under the derived address.
    const QString derived = guide::compute_autodetect_epg_url(url);
    // The password must stay encoded. Decoded to p&w it would end at the ampersand, and the w
    // would become a query parameter of its own.
    QVERIFY(derived.endsWith("/xmltv.php?username=ann&password=p%26w"));
    QString xml;
    const guidegen::GuideSpec spec = put_cached_guide(home.configDir(), derived, &xml);
    QVERIFY(QFile::exists(xml));
    // The slot running now (asked again at each check: an hour may turn).
    auto serial = [&spec] { return serial_now(spec); };
    const QString key = QStringLiteral("playlist::News");

    {
        MainWindow window;
        window.show();
        window._sources->load_playlist_from_url(url, QStringLiteral("News"));
        QTRY_COMPARE(window._channel_list->playlist().channels.size(), 2);
        // A plain compare: the playlist is the open guide source as soon as its channels are
        // listed, whether or not the index has been built.
        QCOMPARE(window._guide->current_key(), std::optional<QString>(key));
        // Built in the background, then installed.
        QTRY_VERIFY_WITH_TIMEOUT(window._guide->_epg_indices.contains(key), 30000);
        QVERIFY(window.config()["savedPlaylists"]["News"]["epg_path"] == xml.toStdString());
        // The id is passed as the playlist spells it, so the lookup itself has to ignore the
        // blanks and the capitals.
        const auto by_id = window._guide->_epg_now_info("Zero", QStringLiteral(" CH0.example "));
        QVERIFY(by_id);
        QCOMPARE(by_id->title, guidegen::programme_title(0, serial()));
        const auto by_name = window._guide->_epg_now_info("Channel 1");
        QVERIFY(by_name);
        QCOMPARE(by_name->title, guidegen::programme_title(1, serial()));
        // The index can be in place while its worker is still listed. The cache file is checked
        // only after the list has emptied.
        QTRY_VERIFY(window._guide->_epg_workers.isEmpty());
        QVERIFY(QFile::exists(guide::index_cache_path(xml)));
        window.close();
    }

    // A new window reads the index cache file while the playlist is applied.
    MainWindow again;
    again.show();
    again._sources->load_playlist_from_url(url, QStringLiteral("News"));
    QTRY_COMPARE(again._channel_list->playlist().channels.size(), 2);
    // Checked without polling: an index that arrived later would mean it was being rebuilt instead
    // of read from its cache file. The empty worker list on the next line confirms that no build
    // is running.
    QVERIFY(again._guide->_epg_indices.contains(key));
    QVERIFY(again._guide->_epg_workers.isEmpty());
    QCOMPARE(again._guide->_epg_now_info("Zero", QStringLiteral("ch0.example"))->title,
        guidegen::programme_title(0, serial()));
    again.close();
}

void TestGuideWindow::account_brings_its_guide_index()
{
    TempHome home;
    LoopbackServer server;
    FakeXtreamServer fake(server);
    // A password that would break a guide address put together unencoded.
    fake.add_account("joe", "s&cret word");
    fake.set_categories("live", "[{\"category_id\":\"1\",\"category_name\":\"News\"}]");
    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    // Installed before the window is created, so that loading the account works on this in-memory
    // store. The last line of the slot takes it out again for the slots that follow.
    settings::install_credential_store(creds);
    const QString derived
        = guide::compute_autodetect_epg_url(fake.server_url(), "joe", "s&cret word");
    // The ampersand becomes %26 and the blank %20, so the whole password stays one query value.
    QVERIFY(derived.endsWith("/xmltv.php?username=joe&password=s%26cret%20word"));
    QString xml;
    const guidegen::GuideSpec spec = put_cached_guide(home.configDir(), derived, &xml);
    const QString key = QStringLiteral("xtream::Home");
    {
        MainWindow window;
        window.show();
        window._xtream_controller->load_account("Home", "joe", "s&cret word", fake.server_url());
        // The activation finds the guide file and asks for its index.
        QVERIFY(window.config()["xtreamAccounts"][0]["epg_path"] == xml.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(window._guide->_epg_indices.contains(key), 30000);
        // Not the open guide source until its live section is shown.
        QVERIFY(!window._guide->current_key());
        QVERIFY(!window._guide->_epg_now_info("Channel 0", QStringLiteral("ch0.example")));
        const auto live = window.sidebar->findItems("LIVE TV", Qt::MatchExactly);
        QVERIFY(!live.isEmpty());
        // Emitting the signal runs the slots connected to a click without having to work out where
        // the row is on screen.
        emit window.sidebar->itemClicked(live.first());
        QTRY_COMPARE(window._guide->current_key(), std::optional<QString>(key));
        // The same lookup gave nothing a few lines above. The index was already loaded then, so
        // what changed is the open guide source.
        const auto info = window._guide->_epg_now_info("Channel 0", QStringLiteral("ch0.example"));
        QVERIFY(info);
        QCOMPARE(info->title, guidegen::programme_title(0, serial_now(spec)));
        QTRY_VERIFY(window._guide->_epg_workers.isEmpty());
        window.close();
    }
    settings::install_credential_store(nullptr);
}

// One good update sets the reference: the card, the guide file and the index file. Each broken
// download that follows must fail with its message and leave all three as they were.
void TestGuideWindow::broken_download_keeps_the_guide()
{
    TempHome home;
    LoopbackServer server;
    server.route("/get.php",
        { .body = "#EXTM3U\n#EXTINF:-1 tvg-id=\"CH0.example\" group-title=\"News\",Zero\n"
                  "http://127.0.0.1:9/0\n" });
    guidegen::GuideSpec spec;
    spec.channels = 2;
    spec.days = 2;
    spec.first_day = QDate::currentDate().addDays(-1);
    QTemporaryDir scratch;
    const QString generated = scratch.filePath("guide.xml");
    QVERIFY(guidegen::write_guide(generated, spec));
    QFile generated_file(generated);
    QVERIFY(generated_file.open(QIODevice::ReadOnly));
    // The served bytes are kept, so the stored guide can later be compared with them byte for
    // byte.
    const QByteArray good = generated_file.readAll();
    server.route("/guide.xml", { .body = good, .content_type = "application/xml" });
    const QString url = server.url("/get.php");
    const QString guide_url = server.url("/guide.xml");
    settings::Json doc = settings::Json::object();
    // With an explicit guide address and epg_auto off, the cache file is named after guide_url and
    // not after an address derived from the playlist.
    doc["savedPlaylists"]["News"] = { { "mode", "url" }, { "value", url.toStdString() },
        { "epg_url", guide_url.toStdString() }, { "epg_auto", false } };
    QVERIFY(home.write_settings(QByteArray::fromStdString(doc.dump())));
    const QString xml
        = guide::epg_cache_dir(home.configDir()) + "/" + guide::guide_cache_file_name(guide_url);
    const QString index = guide::index_cache_path(xml);
    auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The card of the first row: the programme running now, or "".
    auto card_title = [](MainWindow &w) {
        const auto card = w.sidebar->count() ? guide::card_of(w.sidebar->item(0)) : std::nullopt;
        return card ? card->title : QString();
    };
    auto open = [&url](MainWindow &w) {
        w.show();
        w._sources->load_playlist_from_url(url, QStringLiteral("News"));
        QTRY_COMPARE(w._channel_list->playlist().channels.size(), 1);
        w._channel_list->show_channels_for("News");
        QTRY_COMPARE(w.sidebar->count(), 1);
    };

    // The swapped letters keep the document's length but leave the title elements without a
    // matching end tag, so it is complete yet not well-formed.
    QByteArray malformed = good;
    malformed.replace("</title>", "</titel>");
    const struct
    {
        const char *name;
        QByteArray body;
        QString error;
    } broken[] = {
        { "truncated", good.left(good.size() / 2), "The TV guide could not be read: " },
        { "malformed", malformed, "The TV guide could not be read: " },
        { "empty", QByteArray(), "The server did not return a TV guide" },
    };

    {
        MainWindow w;
        open(w);
        bool seen = false;
        // Registered before the shortcut is sent, because the modal dialog holds up that key click
        // until it closes. The checks run inside this callback in the meantime.
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            seen = true;
            auto *d = qobject_cast<dialogs::PlaylistManagerDialog *>(dialog);
            d->playlist_list->setCurrentItem(
                d->playlist_list->findItems("News", Qt::MatchExactly).value(0));
            // Each update from the dialog's button; the result clears the mark.
            auto update = [&] {
                QTest::mouseClick(d->update_epg_button, Qt::LeftButton);
                // Checked right after the click: if no download had started, the wait below would
                // succeed at once and prove nothing.
                QVERIFY(!w._guide->_epg_inflight.isEmpty());
                QTRY_VERIFY_WITH_TIMEOUT(w._guide->_epg_inflight.isEmpty(), 30000);
                QTRY_VERIFY(w._guide->_epg_workers.isEmpty());
            };
            update();
            QVERIFY2(!d->playlist_epg_status->text().contains("Error:"),
                qPrintable(d->playlist_epg_status->text()));
            const QString title = guidegen::programme_title(0, serial_now(spec));
            QTRY_COMPARE(card_title(w), title);
            QCOMPARE(read(xml), good);
            const QByteArray good_index = read(index);
            // read returns an empty array for a file it cannot open, so without this check a
            // missing index would compare equal to a missing index later.
            QVERIFY(!good_index.isEmpty());

            for (const auto &b : broken) {
                server.route("/guide.xml", { .body = b.body, .content_type = "application/xml" });
                update();
                const QString status = d->playlist_epg_status->text();
                QVERIFY2(
                    status.contains("Error: " + b.error), qPrintable(b.name + (": " + status)));
                QCOMPARE(card_title(w), title);
                QCOMPARE(read(xml), good);
                QCOMPARE(read(index), good_index);
                // A failed download must not leave its temporary file beside the guide.
                QCOMPARE(
                    QDir(QFileInfo(xml).path()).entryList({ "*.tmp" }, QDir::Files), QStringList());
            }
            // Closing the dialog lets the Ctrl+P key click below return.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(seen);
        w.close();
    }

    // The next start reads the good guide's index and shows its cards.
    MainWindow again;
    // The server still answers with the empty body of the last round, so the card has to come from
    // the files kept on disk.
    open(again);
    QTRY_COMPARE_WITH_TIMEOUT(
        card_title(again), guidegen::programme_title(0, serial_now(spec)), 30000);
    again.close();
}

QTEST_MAIN(TestGuideWindow)
#include "test_guide_window.moc"

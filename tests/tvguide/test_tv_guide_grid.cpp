// The TV guide window on a real guide engine with a pinned clock: rows of a
// playlist and of an Xtream account, the cells of the half-hour grid, lazy
// rows, search, waiting for the engine, details, logos and reopening.

#include "guide_rig.h"

#include "epg_index_thread.h"
#include "fake_xtream.h"
#include "guide_gen.h"
#include "icon_loader.h"
#include "loopback_server.h"
#include "recording_prompts.h"
#include "screen_fit.h"
#include "translations.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QtTest>

#include <sys/stat.h>

using tvguide::TVGuideWindow;
using Json = nlohmann::ordered_json;

class TestTvGuideGrid : public QObject
{
    Q_OBJECT

private slots:
    void playlist_rows_and_cells();
    void columns_of_a_day_data();
    void columns_of_a_day();
    void saved_playlist_files();
    void search_walks_the_matches();
    void rows_are_built_near_the_viewport_first();
    void another_source_empties_the_grid_at_once();
    void waiting_for_the_engine();
    void status_says_what_the_engine_does_data();
    void status_says_what_the_engine_does();
    void refresh_against_a_missing_guide();
    void xtream_rows_and_targets();
    void details_of_a_channel_without_address();
    void footer_cuts_a_description_after_a_word();
    void logos_are_bounded_and_stop_at_close();
    void stalled_logo_host_leaves_slots_to_others_data();
    void stalled_logo_host_leaves_slots_to_others();
    void loaders_that_ended_unseen_are_dropped_before_they_are_freed();
    void reopening_on_a_new_day_reloads();
    void date_header_speaks_the_language_data();
    void date_header_speaks_the_language();
    void texts_keep_a_leading_byte_order_mark();
    void long_details_and_names_keep_the_window_size_data();
    void long_details_and_names_keep_the_window_size();
    void source_names_are_shown_whole_data();
    void source_names_are_shown_whole();
};

namespace {

const QString DAY = QStringLiteral("2026-12-15 ");
const QString PREV = QStringLiteral("2026-12-14 ");
const QString NEXT = QStringLiteral("2026-12-16 ");

QTableWidgetItem *cell(TVGuideWindow &w, int row, int col)
{
    return w.timeline_table->item(row, col);
}

} // namespace

void TestTvGuideGrid::playlist_rows_and_cells()
{
    GuideRig rig(DAY + "10:15");
    // Playlist order, not index order; case-blind ids; blanks count.
    rig.open_playlist("P",
        "#EXTM3U\n"
        "#EXTINF:-1 tvg-id=\"kids\",Kids\nhttp://h/kids\n"
        "#EXTINF:-1 tvg-id=\" sport \",Sport blank\nhttp://h/sport\n"
        "#EXTINF:-1,Sport\nhttp://h/sport2\n"
        "#EXTINF:-1 tvg-id=\"Movies\",Movies\nhttp://h/movies\n"
        "#EXTINF:-1 tvg-id=\"News.One\",News\nhttp://h/news\n"
        "#EXTINF:-1 tvg-id=\"Alias\",By name\nhttp://h/alias\n");
    rig.engine->_epg_indices.insert("playlist::P",
        make_index({
            { { "news.one", "alias" },
                { { PREV + "23:15", DAY + "00:45", "Late <img src=x>", "" },
                    { DAY + "10:00", DAY + "10:30", "Morning", "d" },
                    { DAY + "22:00", NEXT + "02:00", "Night", "" } } },
            { { "kids" },
                { { DAY + "10:00", DAY + "10:05", "Fourteen chars", QString(199, 'x') + " yz" },
                    { DAY + "10:05", DAY + "11:00", "Longer", "" },
                    { DAY + "23:00", NEXT + "00:00", "Ends at midnight", QString(200, 'x') } } },
            { { "sport" }, { { DAY + "09:00", DAY + "12:00", "Match", "" } } },
            { { "movies" }, { { NEXT + "09:00", NEXT + "12:00", "Tomorrow only", "" } } },
        }));
    rig.window->start_loading();
    QTRY_COMPARE(rig.row_names(), QStringList({ "Kids", "News", "By name" }));
    TVGuideWindow &w = *rig.window;
    QCOMPARE(w.source_combo->currentData().toString(), QString("playlist::P"));
    QCOMPARE(w.timeline_table->columnCount(), 48);
    QVERIFY(!w.status_shown());

    // Kids: 10:00-10:05 takes column 20; 10:05-11:00 starts there too and gets no cell.
    // A cut title, and a description cut in its tooltip, end in "…"; the
    // blank before the cut goes.
    QCOMPARE(cell(w, 0, 20)->text(), QString("Fourteen…"));
    QVERIFY(cell(w, 0, 20)->toolTip().endsWith("<br><br>" + QString(199, 'x') + "…"));
    QVERIFY(cell(w, 0, 46)->toolTip().endsWith("<br><br>" + QString(200, 'x')));
    QCOMPARE(w.timeline_table->columnSpan(0, 20), 1);
    QVERIFY(!cell(w, 0, 21));
    QCOMPARE(w._program_at(0, 21)->title, QString("Longer"));
    QCOMPARE(w._program_at(0, 20)->title, QString("Fourteen chars"));
    // Ending at midnight: the last column only.
    QCOMPARE(cell(w, 0, 46)->text(), QString("Ends at midnight"));
    QCOMPARE(w.timeline_table->columnSpan(0, 46), 2);
    // News: over midnight from the day before, and into the next day.
    QCOMPARE(cell(w, 1, 0)->text(), QString("Late <img src=x>"));
    QCOMPARE(w.timeline_table->columnSpan(1, 0), 2);
    QVERIFY(w.timeline_table->item(1, 0)->toolTip().contains("23:15 - 00:45"));
    QVERIFY(w.timeline_table->item(1, 0)->toolTip().contains("&lt;img src=x&gt;"));
    QCOMPARE(cell(w, 1, 20)->text(), QString("Morning"));
    QCOMPARE(w.timeline_table->columnSpan(1, 20), 1);
    QCOMPARE(cell(w, 1, 44)->text(), QString("Night"));
    QCOMPARE(w.timeline_table->columnSpan(1, 44), 4);
    // On the air at 10:15: the theme's current colours; the others are not.
    const GuideThemeColors dark = guide_theme_colors("dark");
    QCOMPARE(cell(w, 1, 20)->background().color(), QColor(dark.current_bg));
    QCOMPARE(cell(w, 1, 20)->foreground().color(), QColor(dark.current_text));
    QCOMPARE(cell(w, 0, 20)->background().style(), Qt::NoBrush);
    // The last of two rows with one id is the one the id plays.
    QCOMPARE(w._playback_mapping.value("News.One").url, QString("http://h/news"));
    QVERIFY(!w._playback_mapping.contains(" sport "));

    // A theme switch rebuilds the cells in the new colours.
    rig.theme = "light";
    w._apply_theme();
    QCOMPARE(cell(w, 1, 20)->background().color(), QColor(guide_theme_colors("light").current_bg));
    QVERIFY(w.styleSheet().contains("rgba(43,124,255,0.2)"));
}

void TestTvGuideGrid::columns_of_a_day_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("label47");
    QTest::addColumn<QString>("label46");
    QTest::newRow("plain") << "2026-12-15"
                           << "01:00"
                           << "23:30"
                           << "23:00";
    // Clocks go back at 03:00: the repeated hour shows twice.
    QTest::newRow("autumn") << "2026-10-25"
                            << "01:00"
                            << "22:30"
                            << "22:00";
    // Clocks go forward at 02:00: the hour is skipped.
    QTest::newRow("spring") << "2026-03-29"
                            << "01:00"
                            << "00:30"
                            << "00:00";
}

void TestTvGuideGrid::columns_of_a_day()
{
    QFETCH(QString, day);
    QFETCH(QString, label2);
    QFETCH(QString, label47);
    QFETCH(QString, label46);
    GuideRig rig(day + " 12:00");
    rig.open_playlist("P", "#EXTM3U\n#EXTINF:-1 tvg-id=\"a\",A\nhttp://h/a\n");
    rig.engine->_epg_indices.insert("playlist::P",
        make_index({ { { "a" }, { { day + " 11:00", day + " 13:00", "Noon", "" } } } }));
    rig.window->start_loading();
    QTRY_COMPARE(rig.window->_channels.size(), 1);
    QCOMPARE(rig.window->timeline_table->columnCount(), 48);
    auto label = [&](int c) { return rig.window->timeline_table->horizontalHeaderItem(c)->text(); };
    QCOMPARE(label(0), QString("00:00"));
    QCOMPARE(label(2), label2);
    QCOMPARE(label(46), label46);
    QCOMPARE(label(47), label47);
    QCOMPARE(*rig.window->_pop_day_start, local_time(day + " 00:00"));
}

// A saved playlist that is not open is read from its file; one that cannot
// be read says so in place of the grid.
void TestTvGuideGrid::saved_playlist_files()
{
    GuideRig rig(DAY + "10:15");
    const QString path = rig.dir.filePath("saved.m3u");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#EXTM3U\n#EXTINF:-1 tvg-id=\"kids\",Kids\nhttp://h/kids\n"
               "#EXTINF:-1 tvg-id=\"none\",No guide\nhttp://h/none\n");
    file.close();
    rig.config["savedPlaylists"]["Saved"] = { { "value", path.toStdString() } };
    // A missing file, and a FIFO without a writer that a read would wait on for good.
    const QString fifo = rig.dir.filePath("pipe.m3u");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    rig.config["savedPlaylists"]["Gone"]
        = { { "value", rig.dir.filePath("gone.m3u").toStdString() } };
    rig.config["savedPlaylists"]["Pipe"] = { { "value", fifo.toStdString() } };
    const guide::GuideIndexPtr index
        = make_index({ { { "kids" }, { { DAY + "10:00", DAY + "11:00", "Cartoons", "" } } } });
    for (const char *key : { "playlist::Saved", "playlist::Gone", "playlist::Pipe" })
        rig.engine->_epg_indices.insert(key, index);
    TVGuideWindow &w = *rig.window;

    w._load_epg_data("playlist::Saved");
    QTRY_COMPARE(rig.row_names(), QStringList({ "Kids" }));
    QCOMPARE(w._playback_mapping.value("kids").url, QString("http://h/kids"));

    for (const char *key : { "playlist::Gone", "playlist::Pipe" }) {
        w._load_epg_data(key);
        QVERIFY(w.rendering_pending());
        QTRY_VERIFY(!w.rendering_pending());
        QCOMPARE(w.status_text(), QString("Could not load playlist channels."));
    }

    // A file without channels: said so, and the rows of the source before go.
    w._load_epg_data("playlist::Saved");
    QTRY_COMPARE(rig.row_names(), QStringList({ "Kids" }));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#EXTM3U\n");
    file.close();
    w._load_epg_data("playlist::Saved");
    QTRY_COMPARE(w.status_text(), QString("This playlist has no channels."));
    QCOMPARE(w.channel_table->rowCount(), 0);
}

void TestTvGuideGrid::search_walks_the_matches()
{
    GuideRig rig(DAY + "10:15");
    QByteArray m3u = "#EXTM3U\n";
    QList<IndexChannel> chans;
    for (int r = 0; r < 9; ++r) {
        m3u += QStringLiteral("#EXTINF:-1 tvg-id=\"c%1\",C%1\nhttp://h/%1\n").arg(r).toUtf8();
        QList<Prog> progs;
        for (int i = 0; i < 6; ++i) {
            const QString from = QStringLiteral("%1:00").arg(8 + i, 2, 10, QLatin1Char('0'));
            const QString to = QStringLiteral("%1:00").arg(9 + i, 2, 10, QLatin1Char('0'));
            QString title = QStringLiteral("Show %1.%2").arg(r).arg(i);
            QString desc;
            if ((r == 3 && i == 1) || (r == 7 && i == 0))
                title = "Evening news";
            if (r == 3 && i == 4)
                desc = "World NEWS at nine";
            progs.append({ DAY + from, DAY + to, title, desc });
        }
        chans.append({ { QStringLiteral("c%1").arg(r) }, progs });
    }
    rig.open_playlist("P", m3u);
    rig.engine->_epg_indices.insert("playlist::P", make_index(chans));
    rig.window->start_loading();
    QTRY_COMPARE(rig.window->_channels.size(), 9);
    TVGuideWindow &w = *rig.window;

    w.search_input->setText("  NeWs ");
    const QList<std::pair<int, int>> expected = { { 3, 1 }, { 3, 4 }, { 7, 0 }, { 3, 1 } };
    for (const auto &pos : expected) {
        w.find_btn->click();
        QCOMPARE(w._last_search_pos, pos);
    }
    // The reveal selects the programme's cell and fills the footer.
    QCOMPARE(w.timeline_table->currentRow(), 3);
    QCOMPARE(w.timeline_table->currentColumn(), 18);
    QVERIFY(w.footer_label->text().contains("Evening news"));
    // Return in the field is the same search; another text starts over.
    QTest::keyClick(w.search_input, Qt::Key_Return);
    QCOMPARE(w._last_search_pos, std::make_pair(3, 4));
    w.search_input->setText("nothing like it");
    w.find_btn->click();
    QCOMPARE(w._last_search_pos, std::make_pair(-1, -1));
    QVERIFY(w.footer_label->text().contains("Show 3.4"));
}

void TestTvGuideGrid::rows_are_built_near_the_viewport_first()
{
    GuideRig rig(DAY + "10:15");
    QByteArray m3u = "#EXTM3U\n";
    QList<IndexChannel> chans;
    for (int r = 0; r < 1500; ++r) {
        m3u += QStringLiteral("#EXTINF:-1 tvg-id=\"c%1\",C%1\nhttp://h/%1\n").arg(r).toUtf8();
        chans.append({ { QStringLiteral("c%1").arg(r) },
            { { DAY + "09:00", DAY + "11:00", QStringLiteral("P%1").arg(r), "" } } });
    }
    rig.open_playlist("P", m3u);
    rig.engine->_epg_indices.insert("playlist::P", make_index(chans));
    TVGuideWindow &w = *rig.window;
    // Everything rendered in one go; the fill runs only afterwards.
    w._load_playlist_selector();
    QCOMPARE(w._channels.size(), 1500);
    const auto [first, last] = w._visible_guide_rows();
    QCOMPARE(first, 0);
    QCOMPARE(last, w.timeline_table->viewport()->height() / TVGuideWindow::ROW_HEIGHT + 4);
    QCOMPARE(w._built_rows.size(), last + 1);
    QVERIFY(!w.channel_table->item(last + 1, 0));
    QVERIFY(w._fill_timer->isActive());
    // A scroll builds the rows it shows before the fill reaches them.
    QTRY_VERIFY(w.channel_table->verticalScrollBar()->maximum() > 1000 * TVGuideWindow::ROW_HEIGHT);
    w.timeline_table->verticalScrollBar()->setValue(1000 * TVGuideWindow::ROW_HEIGHT);
    QCOMPARE(w.channel_table->verticalScrollBar()->value(), 1000 * TVGuideWindow::ROW_HEIGHT);
    QVERIFY(w._built_rows.contains(1000));
    QVERIFY(w.channel_table->item(1000, 0));
    QVERIFY(w._fill_cursor < 1000);
    QVERIFY(w._built_rows.size() < 200);
    QTRY_COMPARE_WITH_TIMEOUT(w._built_rows.size(), 1500, 30000);
    QVERIFY(!w._fill_timer->isActive());
    QCOMPARE(w.channel_table->item(1499, 0)->text(), QString("C1499"));
}

void TestTvGuideGrid::another_source_empties_the_grid_at_once()
{
    LoopbackServer server;
    server.route("/q.xml", { .body = "<tv></tv>" });
    server.hold("/q.xml"); // Q's guide never arrives while the test looks
    GuideRig rig(DAY + "10:15");
    rig.open_playlist("P", "#EXTM3U\n#EXTINF:-1 tvg-id=\"kids\",Kids\nhttp://h/kids\n");
    rig.config["savedPlaylists"]["Q"]
        = { { "value", "/nowhere/q.m3u" }, { "epg_url", server.url("/q.xml").toStdString() } };
    // One whose address was too long to use is no source.
    rig.config["savedPlaylists"]["Held"] = settings::held_value(Json { { "value", "/x.m3u" } });
    rig.engine->_epg_indices.insert("playlist::P",
        make_index({ { { "kids" }, { { DAY + "10:00", DAY + "11:00", "Cartoons", "" } } } }));
    TVGuideWindow &w = *rig.window;
    w.start_loading();
    QTRY_COMPARE(rig.row_names(), QStringList { "Kids" });
    QCOMPARE(w.source_combo->findData("playlist::Held"), -1);
    w.source_combo->setCurrentIndex(w.source_combo->findData("playlist::Q"));
    QCOMPARE(*w._current_key, QString("playlist::Q"));
    QVERIFY(rig.row_names().isEmpty());
    QCOMPARE(w.timeline_table->rowCount(), 0);
    QCOMPARE(w.channel_table->rowCount(), 0);
    QVERIFY(w.status_shown());
    QCOMPARE(w.status_text(), QString("Downloading EPG data..."));
}

void TestTvGuideGrid::waiting_for_the_engine()
{
    // No source at all.
    {
        GuideRig rig(DAY + "10:15");
        rig.window->_load_playlist_selector();
        QVERIFY(rig.window->status_text().startsWith("No playlists available.\n\nPlease add"));
        QVERIFY(!rig.window->_current_key);
        rig.window->refresh_btn->click();
        QVERIFY(rig.window->refresh_btn->isEnabled());
    }
    // Two sources whose guides are downloading.
    LoopbackServer server;
    server.route("/held.xml", { .body = "<tv></tv>", .content_type = "application/xml" });
    server.hold("/held.xml");
    GuideRig rig(DAY + "10:15");
    TVGuideWindow &w = *rig.window;
    for (const char *name : { "A", "B" })
        rig.config["savedPlaylists"][name] = { { "value", "/nowhere/x.m3u" },
            { "epg_url", server.url(QString("/held.xml?") + name).toStdString() } };
    w.poll_ms = 3600 * 1000; // the test runs each poll itself
    w.start_loading();
    QTRY_VERIFY(w._current_key);
    QCOMPARE(*w._current_key, QString("playlist::A"));
    QCOMPARE(w.status_text(), QString("Downloading EPG data..."));

    // A poll of a source no longer shown changes nothing.
    w.source_combo->setCurrentIndex(1);
    QCOMPARE(*w._current_key, QString("playlist::B"));
    w._show_status("B's text");
    w._wait_for_epg_update("playlist::A");
    QCOMPARE(w.status_text(), QString("B's text"));

    // Closing mid-wait: no text from later polls; reopening loads again.
    w.close();
    w._wait_for_epg_update("playlist::B");
    QCOMPARE(w.status_text(), QString("B's text"));
    QVERIFY(w._wait_interrupted);
    w.show();
    w.refresh_on_reopen();
    QCOMPARE(w.status_text(), QString("Downloading EPG data..."));
    QVERIFY(!w._wait_interrupted);
}

void TestTvGuideGrid::status_says_what_the_engine_does_data()
{
    QTest::addColumn<QString>("guide"); // the guide address: none, "held" or "missing"
    QTest::addColumn<bool>("open_empty"); // the main window has the playlist open, empty
    QTest::addColumn<bool>("index_queued"); // its guide waits for the indexer
    QTest::addColumn<QString>("first"); // the status once the load has begun
    QTest::addColumn<QString>("last"); // once the engine's work ended; empty: the grid
    QTest::addColumn<int>("downloads");
    const QString no_url = "No TV guide URL configured for this playlist.";
    const QString no_channels = "This playlist has no channels.";
    QTest::newRow("no guide address") << "" << false << false << no_url << no_url << 0;
    QTest::newRow("playlist without channels")
        << "held" << true << false << no_channels << no_channels << 0;
    QTest::newRow("download running") << "held" << false << false << "Downloading EPG data..."
                                      << "" << 1;
    QTest::newRow("guide waiting for the indexer")
        << "held" << false << true << "Please wait while we update the EPG..."
        << "" << 0;
    QTest::newRow("download fails")
        << "missing" << false << false << "Downloading EPG data..."
        << "No EPG data available.\nThe EPG source may be unavailable." << 1;
}

// What the window says comes from what the engine does for the source, for
// as long as it does it, never from a count of polls.
void TestTvGuideGrid::status_says_what_the_engine_does()
{
    QFETCH(QString, guide);
    QFETCH(bool, open_empty);
    QFETCH(bool, index_queued);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, downloads);
    LoopbackServer server;
    // Today's date: a download keeps only the programmes of the last days.
    const QString today = QDate::currentDate().toString(Qt::ISODate) + ' ';
    guidegen::GuideSpec spec;
    spec.channels = 2;
    spec.days = 3;
    spec.first_day = QDate::currentDate().addDays(-1);
    QTemporaryDir scratch;
    QVERIFY(guidegen::write_guide(scratch.filePath("guide.xml"), spec));
    server.serve_file("/held.xml", scratch.filePath("guide.xml"), "application/xml");
    server.hold("/held.xml");
    server.route("/missing.xml", { .status = 404, .body = "gone" });
    GuideRig rig(today + "10:15");
    const QString list = scratch.filePath("a.m3u");
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#EXTM3U\n#EXTINF:-1 tvg-id=\"CH0.example\",Zero\nhttp://h/0\n");
    file.close();
    if (open_empty)
        rig.open_playlist("A", "#EXTM3U\n");
    Json &entry = rig.config["savedPlaylists"]["A"];
    entry = { { "value", list.toStdString() } };
    if (!guide.isEmpty())
        entry["epg_url"] = server.url("/" + guide + ".xml").toStdString();
    const QString key = "playlist::A";
    if (index_queued)
        rig.engine->_epg_index_queue.append({ scratch.filePath("guide.xml"), key });
    TVGuideWindow &w = *rig.window;
    w.poll_ms = 3600 * 1000; // the test runs each poll itself until the work ends
    {
        const QSignalBlocker quiet(w.source_combo);
        w.source_combo->addItem("Playlist: A", key);
    }
    w._load_epg_data(key);
    QCOMPARE(w.status_text(), first);
    if (guide == "held" && !open_empty && !index_queued)
        QTRY_COMPARE(server.hits("/held.xml"), 1);
    // Polls far beyond any count the wait once had: still the same words.
    for (int i = 0; i < 300 && guide != "missing"; ++i)
        w._wait_for_epg_update(key);
    QCOMPARE(w.status_text(), first);
    if (first != "Downloading EPG data..." && first != "Please wait while we update the EPG...") {
        QVERIFY(w.status_shown());
        QCOMPARE(w.channel_table->rowCount(), 0);
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    }

    // The engine's work ends.
    server.release("/held.xml");
    if (index_queued) {
        rig.engine->_epg_index_queue.clear();
        rig.engine->_epg_indices.insert(key,
            make_index(
                { { { "ch0.example" }, { { today + "09:00", today + "11:00", "On", "" } } } }));
    }
    w.poll_ms = 5;
    w._wait_for_epg_update(key);
    if (last.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.row_names(), QStringList({ "Zero" }), 20000);
        QVERIFY(!w.status_shown());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(w.status_text(), last, 20000);
    }
    QCOMPARE(server.hits("/held.xml") + server.hits("/missing.xml"), downloads);
}

void TestTvGuideGrid::refresh_against_a_missing_guide()
{
    LoopbackServer server;
    server.route("/missing.xml", { .status = 404, .body = "gone" });
    GuideRig rig(DAY + "10:15");
    rig.config["savedPlaylists"]["A"] = { { "value", "/nowhere/a.m3u" },
        { "epg_url", server.url("/missing.xml").toStdString() } };
    TVGuideWindow &w = *rig.window;
    w.poll_ms = 20;
    {
        const QSignalBlocker quiet(w.source_combo);
        w.source_combo->addItem("Playlist: A", "playlist::A");
    }
    w.refresh_btn->click();
    QVERIFY(!w.refresh_btn->isEnabled());
    QCOMPARE(w.refresh_btn->text(), QString("Refreshing..."));
    QTRY_COMPARE_WITH_TIMEOUT(w.status_text(),
        QString("No EPG data available.\nThe EPG source may be unavailable."), 20000);
    QVERIFY(w.refresh_btn->isEnabled());
    QCOMPARE(w.refresh_btn->text(), QString("Refresh EPG"));

    // A source without a guide address: said at once, nothing to wait for.
    rig.config["savedPlaylists"]["B"] = { { "value", "/nowhere/b.m3u" } };
    {
        const QSignalBlocker quiet(w.source_combo);
        w.source_combo->addItem("Playlist: B", "playlist::B");
        w.source_combo->setCurrentIndex(1);
    }
    w.refresh_btn->click();
    QCOMPARE(w.status_text(), QString("No TV guide URL configured for this playlist."));
    QVERIFY(w.refresh_btn->isEnabled());
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

namespace {

// A guide of `channels` with two display names each, indexed as the engine does.
guide::BuiltIndex built_guide(const QString &dir, int channels)
{
    guidegen::GuideSpec spec;
    spec.channels = channels;
    spec.days = 2;
    spec.names_per_channel = 2;
    spec.first_day = QDate(2026, 12, 14);
    const QString xml = dir + "/guide.xml";
    guidegen::write_guide(xml, spec);
    std::atomic<bool> cancelled { false };
    return *guide::build_guide_index(xml, 0, cancelled);
}

QByteArray streams_json(const QString &prefix)
{
    return QStringLiteral(
        R"([{"stream_id": 11, "name": "%1 Zero", "epg_channel_id": " CH0.example ", "stream_icon": ""},)"
        R"( {"stream_id": 12, "name": "%1 One", "epg_channel_id": "ch1.example", "container_extension": "m3u8"},)"
        R"( {"stream_id": 0, "name": "skipped", "epg_channel_id": "ch2.example"},)"
        R"( {"stream_id": 14, "name": null, "epg_channel_id": null}])")
        .arg(prefix)
        .toUtf8();
}

} // namespace

void TestTvGuideGrid::xtream_rows_and_targets()
{
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "pw");
    fake.add_account("ann", "pw2");
    fake.set_answer("get_live_streams", "", streams_json("Live"));
    GuideRig rig(DAY + "10:15");
    const std::string url = fake.server_url().toStdString();
    rig.config["xtreamAccounts"] = Json::array({
        { { "name", "Home" }, { "server", url }, { "username", "joe" }, { "password", "pw" } },
        { { "name", "Other" }, { "server", url }, { "username", "bad" }, { "password", "x" } },
    });
    const guide::BuiltIndex built = built_guide(rig.dir.path(), 3);
    TVGuideWindow &w = *rig.window;

    auto show = [&](const QString &key, const guide::GuideIndexPtr &index,
                    const guide::TextMapPtr &names, const guide::TextMapPtr &logos) {
        rig.engine->_epg_indices.insert(key, index);
        rig.engine->_epg_channel_names.insert(key, names);
        rig.engine->_epg_channel_logos.insert(key, logos);
        w._load_epg_data(key);
        QTRY_VERIFY(!w.rendering_pending());
    };
    {
        const QSignalBlocker quiet(w.source_combo);
        w.source_combo->addItem("Xtream API: Home", "xtream::Home");
    }
    show("xtream::Home", built.index, built.channel_names, built.channel_logos);
    QStringList ids;
    for (const auto &c : w._channels)
        ids << c.id;
    QCOMPARE(ids, QStringList({ "ch0.example", "ch1.example", "ch2.example" }));
    // Stream names replace the guide's; the targets carry the account's addresses.
    QCOMPARE(rig.row_names(), QStringList({ "Live Zero", "Live One", "Channel 2" }));
    QCOMPARE(
        w._playback_mapping.value("ch0.example").url, fake.server_url() + "/live/joe/pw/11.ts");
    QCOMPARE(
        w._playback_mapping.value("ch1.example").url, fake.server_url() + "/live/joe/pw/12.m3u8");
    QVERIFY(!w._playback_mapping.contains("ch2.example"));
    QVERIFY(!w.status_shown());

    // The same index read back from its cache file: the same rows.
    const QString cache = rig.dir.filePath("guide.index.json");
    guide::write_index_cache_file(cache, *built.index, *built.channel_names, *built.channel_logos);
    const guide::IndexCacheContent read = guide::read_index_cache_file(cache);
    show("xtream::Home", read.index, read.channel_names, read.channel_logos);
    QStringList again;
    for (const auto &c : w._channels)
        again << c.id;
    QCOMPARE(again, ids);
    QCOMPARE(rig.row_names(), QStringList({ "Live Zero", "Live One", "Channel 2" }));

    // Another account whose stream list fails: rows without targets, none
    // of the first account's left behind.
    show("xtream::Other", built.index, built.channel_names, built.channel_logos);
    QCOMPARE(w._channels.size(), 3);
    QVERIFY(w._playback_mapping.isEmpty());
    QCOMPARE(rig.row_names(), QStringList({ "Channel 0", "Channel 1", "Channel 2" }));

    // A stream list that is not a list.
    fake.set_answer("get_live_streams", "", R"({"streams": []})");
    show("xtream::Home", built.index, built.channel_names, built.channel_logos);
    QVERIFY(w._playback_mapping.isEmpty());
    QCOMPARE(w._channels.size(), 3);

    // A rendering whose source is no longer shown drops its answer.
    fake.set_answer("get_live_streams", "", streams_json("Late"));
    fake.hold("get_live_streams");
    rig.engine->_epg_indices.insert("xtream::Home", built.index);
    w._load_epg_data("xtream::Home");
    QTRY_COMPARE(fake.hits("get_live_streams"), 5);
    rig.open_playlist("P", "#EXTM3U\n#EXTINF:-1 tvg-id=\"ch0.example\",Plain\nhttp://h/0\n");
    rig.engine->_epg_indices.insert("playlist::P", built.index);
    w._load_epg_data("playlist::P");
    fake.release("get_live_streams");
    QCOMPARE(rig.row_names(), QStringList({ "Plain" }));
    QVERIFY(!w.rendering_pending());
}

void TestTvGuideGrid::details_of_a_channel_without_address()
{
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.set_raw("get_live_streams", "", { .status = 500, .body = "down" });
    GuideRig rig(DAY + "10:15");
    rig.config["xtreamAccounts"]
        = Json::array({ { { "name", "Home" }, { "server", fake.server_url().toStdString() },
            { "username", "joe" }, { "password", "pw" } } });
    rig.engine->_epg_indices.insert("xtream::Home",
        make_index({ { { "x1" },
            { { DAY + "08:00", DAY + "08:30", "<img src=x>",
                QString(400, QLatin1Char('d')) } } } }));
    TVGuideWindow &w = *rig.window;
    {
        const QSignalBlocker quiet(w.source_combo);
        w.source_combo->addItem("Xtream API: Home", "xtream::Home");
    }
    w._load_epg_data("xtream::Home");
    QTRY_VERIFY(!w.rendering_pending());
    QCOMPARE(w._channels.size(), 1);

    PromptsGuard guard;
    w._on_cell_double_clicked(0, 16);
    QVERIFY(rig.plays.isEmpty());
    QCOMPARE(guard.prompts.seen.size(), 1);
    const QString box = guard.prompts.seen[0];
    QVERIFY(box.startsWith("information|Program Details|<b>&lt;img src=x&gt;</b><br><br>"
                           "Channel: x1<br>Time: 08:00 - 08:30<br><br>"));
    QVERIFY(box.endsWith(QString(400, QLatin1Char('d'))));
    // The channel column and an empty cell show nothing.
    w._on_channel_double_clicked(0, 0);
    w._on_cell_double_clicked(0, 30);
    QCOMPARE(guard.prompts.seen.size(), 1);
    // Footer: bold title, times, 150 characters of the description and "…"
    // (with the zero-width spaces that let a long run wrap).
    w._on_cell_clicked(0, 16);
    QString footer = w.footer_label->text();
    footer.remove(QChar(0x200B));
    QCOMPARE(footer,
        "<b>x1: &lt;img src=x&gt;</b> (08:00-08:30) " + QString(150, QLatin1Char('d'))
            + QChar(0x2026));
    w._on_cell_hover(0, 30);
    QCOMPARE(w.footer_label->text(), QString("Channel: x1"));
}

void TestTvGuideGrid::footer_cuts_a_description_after_a_word()
{
    const QString words = QString("Ein Abend voller Nachrichten ").repeated(5) + "Wetter";
    QCOMPARE(words.size(), 151);
    const QList<QPair<QString, QString>> cases {
        { "Short and whole", "Short and whole" },
        { QString(150, 'a'), QString(150, 'a') },
        // The cut falls inside "Wetter": back to the blank before it.
        { words, words.left(144).trimmed() + QChar(0x2026) },
        // The cut falls right after a word.
        { QString(150, 'a') + " more", QString(150, 'a') + QChar(0x2026) },
        // One word longer than the line: cut where it must be.
        { QString(151, 'a'), QString(150, 'a') + QChar(0x2026) },
        // Code points, not UTF-16 units: the emoji stays whole.
        { QString::fromUtf8("\xF0\x9F\x93\xBA").repeated(151),
            QString::fromUtf8("\xF0\x9F\x93\xBA").repeated(150) + QChar(0x2026) },
    };
    for (const auto &[desc, shown] : cases)
        QCOMPARE(TVGuideWindow::footer_description(desc), shown);
}

void TestTvGuideGrid::logos_are_bounded_and_stop_at_close()
{
    LoopbackServer server;
    QByteArray png;
    {
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
    }
    server.route("/slow.png", { .body = png, .content_type = "image/png", .delay_ms = 400 });
    GuideRig rig(DAY + "10:15");
    QByteArray m3u = "#EXTM3U\n";
    QList<IndexChannel> chans;
    for (int r = 0; r < 20; ++r) {
        m3u += QStringLiteral("#EXTINF:-1 tvg-id=\"c%1\" tvg-logo=\"%2?%1\",C%1\nhttp://h/%1\n")
                   .arg(r)
                   .arg(server.url("/slow.png"))
                   .toUtf8();
        chans.append({ { QStringLiteral("c%1").arg(r) },
            { { DAY + "09:00", NEXT + "11:00", QStringLiteral("P%1").arg(r), "" } } });
    }
    rig.open_playlist("P", m3u);
    rig.engine->_epg_indices.insert("playlist::P", make_index(chans));
    TVGuideWindow &w = *rig.window;
    w.start_loading();
    QTRY_COMPARE(w._channels.size(), 20);
    QCOMPARE(w._icon_loaders.size(), TVGuideWindow::MAX_ICON_LOADERS);
    QCOMPARE(w._icon_queue.size(), 14);
    // Another day abandons the running six and starts six new ones.
    w._next_day();
    QCOMPARE(w._day_offset, 1);
    QCOMPARE(w._abandoned_loaders.size(), 6);
    QCOMPARE(w._icon_loaders.size(), 6);
    // Closing stops everything; no logo arrives afterwards.
    w.close();
    QVERIFY(w._icon_loaders.isEmpty());
    QVERIFY(w._abandoned_loaders.isEmpty());
    QVERIFY(w._icon_queue.isEmpty());
    QVERIFY(w._icon_cache.isEmpty());
    QVERIFY(w.channel_table->item(0, 0)->icon().isNull());

    // Reopened on another day than today: kept as it was, no new loads.
    w.show();
    w.refresh_on_reopen();
    QVERIFY(w._icon_loaders.isEmpty());
    // Back to today with "Now": the logos come, and are kept by id.
    w.now_btn->click();
    QCOMPARE(w._day_offset, 0);
    QTRY_COMPARE_WITH_TIMEOUT(w._icon_cache.size(), 20, 20000);
    QVERIFY(!w.channel_table->item(0, 0)->icon().isNull());
}

void TestTvGuideGrid::stalled_logo_host_leaves_slots_to_others_data()
{
    QTest::addColumn<bool>("interleaved"); // else the stalled host's rows come first
    QTest::newRow("stalled host first") << false;
    QTest::newRow("hosts interleaved") << true;
}

// Fifty logos of a host that never answers beside fifty of a quick one: the
// quick host's logos start with the first rendering and all arrive while the
// stalled host has been asked for a few of its own, not after all of them.
void TestTvGuideGrid::stalled_logo_host_leaves_slots_to_others()
{
    QFETCH(bool, interleaved);
    LoopbackServer quick;
    QByteArray png;
    {
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(Qt::green);
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
    }
    quick.route("/quick.png", { .body = png, .content_type = "image/png" });
    LoopbackServer stalled;
    stalled.route("/stall.png", { .body = png, .content_type = "image/png" });
    stalled.hold("/stall.png");
    GuideRig rig(DAY + "10:15");
    QByteArray m3u = "#EXTM3U\n";
    QList<IndexChannel> chans;
    QStringList quick_ids;
    for (int r = 0; r < 100; ++r) {
        const bool stalls = interleaved ? r % 2 == 0 : r < 50;
        const QString id = QStringLiteral("c%1").arg(r);
        const QString logo = stalls ? stalled.url(QStringLiteral("/stall.png?%1").arg(r))
                                    : quick.url(QStringLiteral("/quick.png?%1").arg(r));
        m3u += QStringLiteral("#EXTINF:-1 tvg-id=\"%1\" tvg-logo=\"%2\",C%3\nhttp://h/%3\n")
                   .arg(id, logo)
                   .arg(r)
                   .toUtf8();
        chans.append({ { id }, { { DAY + "09:00", DAY + "11:00", id, "" } } });
        if (!stalls)
            quick_ids << id;
    }
    rig.open_playlist("P", m3u);
    rig.engine->_epg_indices.insert("playlist::P", make_index(chans));
    TVGuideWindow &w = *rig.window;
    w.start_loading();
    QTRY_COMPARE(w._channels.size(), 100);
    const QString quick_origin = quick.url("/");
    const auto quick_loaders = std::count_if(w._icon_loaders.begin(), w._icon_loaders.end(),
        [&](IconLoader *l) { return l->logo_url.startsWith(quick_origin); });
    QVERIFY2(
        quick_loaders >= w._icon_slots.max_per_host, qPrintable(QString::number(quick_loaders)));
    QVERIFY(w._icon_loaders.size() <= TVGuideWindow::MAX_ICON_LOADERS);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(quick_ids.begin(), quick_ids.end(),
                                 [&](const QString &id) { return w._icon_cache.contains(id); }),
        20000);
    QVERIFY2(
        stalled.hits("/stall.png") < 50, qPrintable(QString::number(stalled.hits("/stall.png"))));
    QCOMPARE(w._icon_cache.size(), 50);
    w.close();
    QVERIFY(w._stalled_loaders.isEmpty() && w._icon_loaders.isEmpty());
    stalled.release("/stall.png");
}

void TestTvGuideGrid::loaders_that_ended_unseen_are_dropped_before_they_are_freed()
{
    // Loaders whose threads have ended while their `finished` is still queued
    // are abandoned by a day change: once freed, the window holds no pointer
    // to them, and destroying it touches none.
    LoopbackServer server;
    server.route("/none.png", { .status = 404 });
    server.hold("/none.png");
    GuideRig rig(DAY + "10:15");
    QByteArray m3u = "#EXTM3U\n";
    QList<IndexChannel> chans;
    for (int r = 0; r < 12; ++r) {
        m3u += QStringLiteral("#EXTINF:-1 tvg-id=\"c%1\" tvg-logo=\"%2?%1\",C%1\nhttp://h/%1\n")
                   .arg(r)
                   .arg(server.url("/none.png"))
                   .toUtf8();
        chans.append({ { QStringLiteral("c%1").arg(r) },
            { { DAY + "09:00", NEXT + "11:00", QStringLiteral("P%1").arg(r), "" } } });
    }
    rig.open_playlist("P", m3u);
    rig.engine->_epg_indices.insert("playlist::P", make_index(chans));
    TVGuideWindow &w = *rig.window;
    w.start_loading();
    QTRY_COMPARE(w._channels.size(), 12);
    QCOMPARE(w._icon_loaders.size(), TVGuideWindow::MAX_ICON_LOADERS);
    server.release("/none.png");
    QList<QPointer<IconLoader>> ended;
    for (IconLoader *l : std::as_const(w._icon_loaders)) {
        QVERIFY(l->wait(20000)); // no event runs: `finished` stays queued
        ended.append(l);
    }
    w._next_day();
    QCOMPARE(w._abandoned_loaders.size(), TVGuideWindow::MAX_ICON_LOADERS);
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(ended.begin(), ended.end(), [](const auto &l) { return l.isNull(); }), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(w._abandoned_loaders.isEmpty(), 20000);
    rig.window.reset();
}

void TestTvGuideGrid::reopening_on_a_new_day_reloads()
{
    GuideRig rig(DAY + "23:50");
    rig.open_playlist("P", "#EXTM3U\n#EXTINF:-1 tvg-id=\"a\",A\nhttp://h/a\n");
    rig.engine->_epg_indices.insert("playlist::P",
        make_index({ { { "a" }, { { DAY + "23:00", NEXT + "01:00", "Across", "" } } } }));
    TVGuideWindow &w = *rig.window;
    w.start_loading();
    QTRY_COMPARE(w._channels.size(), 1);
    QCOMPARE(*w._built_day_start, local_time(DAY + "00:00"));
    QVERIFY(w.now_marker->isVisible());
    QCOMPARE(w.now_marker->x_pos(),
        int((23 * 60 + 50) / 30.0 * TVGuideWindow::SLOT_WIDTH)
            - w.timeline_table->horizontalScrollBar()->value());
    w.close();
    QVERIFY(!w._now_timer->isActive());
    rig.now = local_time(NEXT + "00:10");
    w.show();
    w.refresh_on_reopen();
    QVERIFY(w._now_timer->isActive());
    QCOMPARE(*w._built_day_start, local_time(NEXT + "00:00"));
    QCOMPARE(w.timeline_table->columnSpan(0, 0), 2);
    QVERIFY(w.date_label->text().isEmpty() == false);
    // Tomorrow's grid hides the marker.
    w._next_day();
    QVERIFY(!w.now_marker->isVisible());
    QCOMPARE(w.now_marker->x_pos(), -1);
    // Escape closes it as the close button does.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(w._closing);
    QVERIFY(!w._now_timer->isActive());
}

void TestTvGuideGrid::date_header_speaks_the_language_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("tomorrow");
    QTest::newRow("en") << "en"
                        << "Tuesday, Dec 15, 2026"
                        << "Wednesday, Dec 16, 2026";
    QTest::newRow("de") << "de"
                        << "Dienstag, 15. Dez. 2026"
                        << "Mittwoch, 16. Dez. 2026";
    QTest::newRow("es") << "es"
                        << "martes, 15 de dic de 2026"
                        << "miércoles, 16 de dic de 2026";
}

void TestTvGuideGrid::date_header_speaks_the_language()
{
    QFETCH(QString, code);
    QFETCH(QString, today);
    QFETCH(QString, tomorrow);
    QVERIFY(translations::load_translation(qApp, code));
    GuideRig rig(DAY + "10:15");
    rig.open_playlist("P", "#EXTM3U\n#EXTINF:-1 tvg-id=\"a\",A\nhttp://h/a\n");
    TVGuideWindow &w = *rig.window;
    w.start_loading();
    QCOMPARE(w.date_label->text(), today);
    w.next_btn->click();
    QCOMPARE(w.date_label->text(), tomorrow);
    translations::load_translation(qApp, QStringLiteral("en"));
}

// U+FEFF is not white space: a title or description that starts with it
// is shown with it.
void TestTvGuideGrid::texts_keep_a_leading_byte_order_mark()
{
    guide::ProgrammeList::Packer packer;
    const std::string title = "\xEF\xBB\xBFTitle";
    const std::string desc = "\xEF\xBB\xBF"
                             "Desc";
    const std::string_view desc_view(desc);
    packer.add(100, 200, title, &desc_view);
    const auto list = packer.finish();
    const QList<guide::GuideProgramme> day = tvguide::programmes_of_day(*list, 0, 1000);
    QCOMPARE(day.size(), 1);
    QCOMPARE(day[0].title, QStringLiteral("\ufeffTitle"));
    QCOMPARE(day[0].desc, QStringLiteral("\ufeffDesc"));
}

QTEST_MAIN(TestTvGuideGrid)
namespace {

// The work area screen_fit reports, for the life of the guard.
auto screen_of(QSize size)
{
    screen_fit::set_available_geometry_provider(
        [size](const QScreen *) { return std::optional(QRect(QPoint(0, 0), size)); });
    return qScopeGuard([] { screen_fit::set_available_geometry_provider({}); });
}

// Layouts brought up to date, as before the next paint.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

void TestTvGuideGrid::long_details_and_names_keep_the_window_size_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1600 x 900") << QSize(1600, 900);
    QTest::newRow("1280 x 800") << QSize(1280, 800);
}

// A programme whose title, description and channel name run on without a
// break, and a source of a very long name: the details wrap within the
// window, the selector stops at its share, and the window keeps its size.
void TestTvGuideGrid::long_details_and_names_keep_the_window_size()
{
    QFETCH(QSize, screen);
    const auto restore = screen_of(screen);
    GuideRig rig(DAY + "10:15");
    const QString channel(200, QLatin1Char('C'));
    const QString title(500, QLatin1Char('T'));
    const QString desc = "https://example.com/" + QString(600, QLatin1Char('x'));
    rig.open_playlist(
        "P", ("#EXTM3U\n#EXTINF:-1 tvg-id=\"a\"," + channel + "\nhttp://h/a\n").toUtf8());
    rig.config["savedPlaylists"][std::string(300, 'N')] = { { "value", "/nowhere/n.m3u" } };
    rig.engine->_epg_indices.insert("playlist::P",
        make_index({ { { "a" }, { { DAY + "09:00", DAY + "11:00", title, desc } } } }));
    TVGuideWindow &w = *rig.window;
    w.resize(screen_fit::max_client_size(&w));
    w.start_loading();
    QTRY_COMPARE(w._channels.size(), 1);
    settle();
    const QSize size = w.size();
    QVERIFY2(size.width() <= screen.width(), qPrintable(QString::number(size.width())));
    QVERIFY(w.source_combo->width()
        <= screen.width() * TVGuideWindow::SOURCE_COMBO_SCREEN_SHARE_PERCENT / 100);

    w._on_cell_clicked(0, 18);
    settle();
    QCOMPARE(w.size(), size);
    QVERIFY(w.minimumSizeHint().width() <= screen.width());
    QVERIFY(w.minimumSizeHint().height() <= screen.height());
    QVERIFY(w.footer_label->geometry().right() < w.width());
    // All of it is there, and every line of it fits the label's width.
    QString shown = w.footer_label->text();
    shown.remove(QChar(0x200B));
    QVERIFY(shown.contains(title));
    QVERIFY(shown.contains(channel));
    QTextDocument doc;
    doc.setDefaultFont(w.footer_label->font());
    doc.setDocumentMargin(0);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(wrap);
    doc.setHtml(w.footer_label->text());
    doc.setTextWidth(w.footer_label->contentsRect().width());
    QVERIFY2(doc.idealWidth() <= w.footer_label->contentsRect().width(),
        qPrintable(QString("%1 > %2").arg(doc.idealWidth()).arg(w.footer_label->width())));
}

void TestTvGuideGrid::source_names_are_shown_whole_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
    QTest::newRow("es") << "es"; // the longest words for a playlist
}

// Each source's name, with the language's words before it, has room in the
// selector, whichever of them is chosen.
void TestTvGuideGrid::source_names_are_shown_whole()
{
    QFETCH(QString, code);
    const auto restore = screen_of(QSize(1280, 800));
    QVERIFY(translations::load_translation(qApp, code));
    const auto english = qScopeGuard([] { translations::load_translation(qApp, "en"); });
    GuideRig rig(DAY + "10:15");
    rig.config["savedPlaylists"]["Utf8 List with a long name"] = { { "value", "/nowhere/u.m3u" } };
    rig.config["savedPlaylists"]["News"] = { { "value", "/nowhere/n.m3u" } };
    rig.config["xtreamAccounts"] = Json::array({ { { "name", "Home account" },
        { "server", "http://h" }, { "username", "u" }, { "password", "p" } } });
    TVGuideWindow &w = *rig.window;
    w.poll_ms = 3600 * 1000;
    w.start_loading();
    QComboBox *combo = w.source_combo;
    QTRY_COMPARE(combo->count(), 3);
    for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        settle();
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.currentText = combo->currentText();
        opt.subControls = QStyle::SC_All;
        const QRect field = combo->style()->subControlRect(
            QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
        QVERIFY2(field.width() >= needed,
            qPrintable(
                QString("%1: %2 < %3").arg(combo->currentText()).arg(field.width()).arg(needed)));
        QCOMPARE(combo->toolTip(), combo->currentText());
    }
}

#include "test_tv_guide_grid.moc"

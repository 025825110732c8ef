// The guide display in the real window, on generated guides indexed by the
// real guide engine and a clock the test sets: now-playing cards on the
// visible rows of a playlist and of an Xtream live list, their refresh on
// scrolling, on the minute tick and on a theme switch, and the guide panel
// opened from the channel list's menu, from the video menu and from the View
// menu for the playing channel.

#include "channels/channel_list_controller.h"
#include "channels/row_menu.h"
#include "config_store.h"
#include "main_window.h"
#include "menu_bar.h"
#include "overlay_controller.h"
#include "playback_controller.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "channel_rows.h"
#include "clips.h"
#include "config_json.h"
#include "credential_store.h"
#include "fake_xtream.h"
#include "floating_toolbar.h"
#include "guide_display.h"
#include "guide_display_controller.h"
#include "guide_engine.h"
#include "guide_gen.h"
#include "guide_theme_colors.h"
#include "logo_queue.h"
#include "loopback_server.h"
#include "menu_clicks.h"
#include "mpv_widget.h"
#include "player_menus.h"
#include "recording_prompts.h"
#include "sidebar_rows.h"
#include "theme_controller.h"
#include "video_menu.h"
#include "xtream_controller.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

using guidegen::slot_start;

class TestGuideDisplayWindow : public QObject
{
    Q_OBJECT

private slots:
    void playlist_rows_get_cards();
    void panel_from_the_row_menu();
    void xtream_live_rows_and_video_menu();
    void replayed_entry_keeps_its_offset();
    void guide_entry_follows_the_playing_channel();
    void the_toolbar_stays_clear_of_the_panel();
    void xtream_live_channel_finds_its_guide_by_id();
};

namespace {

// Only a hang misses it. At the start of a loaded run (16 tests at once on 8
// cores) the cards after a scroll to the end took 49 s to come; alone, the
// whole test function takes about 4 s.
constexpr int WAIT_MS = 120000;

// Guides begin yesterday (UTC) with one programme an hour on three channels.
guidegen::GuideSpec guide_spec()
{
    guidegen::GuideSpec spec;
    spec.channels = 3;
    spec.days = 2;
    spec.first_day = QDate::currentDate().addDays(-1);
    return spec;
}

// Today's slot `hour` (UTC), and a moment half-way through it.
qint64 today(int hour)
{
    return 24 + hour;
}

double half_past(const guidegen::GuideSpec &spec, qint64 serial)
{
    return slot_start(spec, serial) + 1800;
}

void put_cached_guide(const QString &config_dir, const QString &address,
    const guidegen::GuideSpec &spec)
{
    const QString cache_dir = guide::epg_cache_dir(config_dir);
    QDir().mkpath(cache_dir);
    QVERIFY(guidegen::write_guide(cache_dir + "/" + guide::guide_cache_file_name(address), spec));
}

QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

guide::GuidePanel *panel_of(MainWindow &w)
{
    return w._guide_display->panel();
}

std::optional<guide::CardData> card_of(MainWindow &w, int row)
{
    return guide::card_of(w.sidebar->item(row));
}

void set_card_logo(MainWindow &w, int row, const QPixmap &logo)
{
    guide::CardData card = guide::card_of(w.sidebar->item(row)).value();
    card.logo = logo;
    guide::set_card(w.sidebar->item(row), card);
}

QListWidgetItem *row_named(MainWindow &w, const QString &text)
{
    const auto found = w.sidebar->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// A click on the row as the pointer makes it.
void mouse_click_row(MainWindow &w, const QString &text)
{
    QListWidgetItem *item = row_named(w, text);
    QVERIFY2(item, qPrintable(text));
    click_item(w.sidebar, item);
}

void click(MainWindow &w, const QString &text)
{
    QListWidgetItem *item = row_named(w, text);
    QVERIFY2(item, qPrintable(text));
    emit w.sidebar->itemClicked(item);
}

// Chooses an entry of the channel list's menu for a row.
bool choose_row_entry(MainWindow &w, QListWidgetItem *row, const QString &entry)
{
    const QPoint pos = w.sidebar->visualItemRect(row).center();
    QMenu *menu = w._row_menu->build(pos);
    if (!menu)
        return false;
    bool found = false;
    for (QAction *action : menu->actions())
        if (action->text() == entry) {
            action->trigger();
            found = true;
            break;
        }
    delete menu;
    return found;
}

QListWidgetItem *current_row_widget(MainWindow &w)
{
    for (int i = 0; i < panel_of(w)->epgList->count(); ++i)
        if (panel_of(w)->is_running(i))
            return panel_of(w)->epgList->item(i);
    return nullptr;
}

// The lines a programme row shows: time, title and, when there is one, the
// description.
QStringList label_texts(QListWidgetItem *row)
{
    QStringList out { row->data(guide::ROLE_LISTING_TIME).toString(),
        row->data(guide::ROLE_LISTING_TITLE).toString() };
    if (const QString desc = row->data(guide::ROLE_LISTING_DESC).toString(); !desc.isEmpty())
        out << desc;
    return out;
}

// A playlist of guide channels (by id, by name), one without programmes and
// `fillers` more rows of channel 2, opened with a guide cached for its
// derived address.
struct PlaylistFixture
{
    TempHome home;
    LoopbackServer server;
    guidegen::GuideSpec spec = guide_spec();
    QString url;
    std::unique_ptr<MainWindow> w;

    void open(int fillers, int offset = 0)
    {
        server.route("/logo0.png", { .body = png(QSize(96, 96)) });
        QByteArray text = "#EXTM3U\n#EXTINF:-1 tvg-id=\"CH0.example\" tvg-logo=\""
            + server.url("/logo0.png").toUtf8() + "\" group-title=\"News\",Zero\n"
            + server.url("/zero.ts").toUtf8()
            + "\n"
              "#EXTINF:-1 group-title=\"News\",Channel 1\nhttp://127.0.0.1:9/1\n"
              "#EXTINF:-1 group-title=\"News\",Nothing\n"
            + server.url("/nothing.ts").toUtf8() + "\n";
        for (int i = 0; i < fillers; ++i)
            text += "#EXTINF:-1 group-title=\"News\",Channel 2\nhttp://127.0.0.1:9/f"
                + QByteArray::number(i) + "\n";
        server.route("/get.php", { .body = text });
        url = server.url("/get.php?username=ann&password=pw");
        settings::Json doc = settings::Json::object();
        doc["savedPlaylists"]["News"]
            = { { "mode", "url" }, { "value", url.toStdString() }, { "epg_offset", offset } };
        QVERIFY(home.write_settings(QByteArray::fromStdString(doc.dump())));
        put_cached_guide(home.configDir(), guide::compute_autodetect_epg_url(url), spec);

        w = std::make_unique<MainWindow>();
        w->resize(1200, 800);
        w->show();
        w->_guide->set_clock([this] { return clock; });
        w->_sources->load_playlist_from_url(url, QStringLiteral("News"));
        QTRY_COMPARE_WITH_TIMEOUT(
            w->_channel_list->playlist().channels.size(), 3 + fillers, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(w->_guide->_epg_indices.contains("playlist::News"), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(w->_guide->_epg_workers.isEmpty(), WAIT_MS);
        w->_channel_list->show_channels_for("News");
        QTRY_COMPARE_WITH_TIMEOUT(w->sidebar->count(), 3 + fillers, WAIT_MS);
    }
    // At 12:30, with a clip to play behind "Zero".
    void open_playable()
    {
        clip = testclips::ts_clip(60);
        QVERIFY(!clip.isEmpty());
        server.serve_file("/zero.ts", clip, "video/MP2T");
        clock = half_past(spec, today(12));
        open(0);
    }
    QString clip;

    void set_offset(int offset)
    {
        settings::Json saved = w->_config_store->get_map("savedPlaylists");
        saved["News"]["epg_offset"] = offset;
        w->_config_store->update_value("savedPlaylists", saved);
    }

    double clock = 0;
};

} // namespace

void TestGuideDisplayWindow::playlist_rows_get_cards()
{
    PlaylistFixture f;
    f.clock = half_past(f.spec, today(12));
    f.open(200);
    MainWindow &w = *f.w;

    // The rows on screen: by guide id, by name; none for a channel without programmes.
    QTRY_VERIFY_WITH_TIMEOUT(card_of(w, 0), WAIT_MS);
    const guide::CardData zero = *card_of(w, 0);
    QCOMPARE(zero.name, QString("Zero"));
    QCOMPARE(zero.title, guidegen::programme_title(0, today(12)));
    QCOMPARE(zero.start, guide::card_clock(slot_start(f.spec, today(12))));
    QCOMPARE(zero.end, guide::card_clock(slot_start(f.spec, today(13))));
    QCOMPARE(zero.percent, 50);
    QVERIFY(card_of(w, 1));
    QCOMPARE(card_of(w, 1)->title, guidegen::programme_title(1, today(12)));
    QVERIFY(!card_of(w, 2));
    QVERIFY(!w.sidebar->item(2)->icon().isNull() || !w.default_icon);
    // The logo arrives in the card, the row's own icon is cleared.
    QTRY_VERIFY_WITH_TIMEOUT(!card_of(w, 0)->logo.isNull(), WAIT_MS);
    QVERIFY(QRect(0, 0, 48, 28).contains(QRect(QPoint(), card_of(w, 0)->logo.size())));
    QVERIFY(w.sidebar->item(0)->icon().isNull());
    // A theme switch restyles the visible cards.
    w._theme->set_theme("dark");
    QVERIFY(card_of(w, 0));
    QCOMPARE(card_of(w, 0)->look.text, w._theme->palette.text);
    QCOMPARE(card_of(w, 0)->look.accent, w._theme->palette.accent);
    w._theme->set_theme("light");
    QCOMPARE(card_of(w, 0)->look.text, w._theme->palette.text);

    // Rows beyond the refreshed range are not touched.
    const auto [first, last] = w._guide_display->visible_row_range();
    QCOMPARE(first, 0);
    QVERIFY(last < 150);
    QVERIFY(!card_of(w, 180));

    // Scrolling to the end: the rows there get cards 120 ms later. (The list
    // lays its rows out in batches, which may move the bar meanwhile.)
    QScrollBar *bar = w.sidebar->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(w._guide_display->scroll_timer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            bar->setValue(bar->maximum());
            return card_of(w, w.sidebar->count() - 1).has_value();
        }(),
        WAIT_MS);
    // Cards put on rows keep the list where it was scrolled to.
    const int bottom_value = bar->value();
    QTest::qWait(0);
    QCOMPARE(bar->value(), bottom_value);
    QVERIFY(w.sidebar->row(w.sidebar->itemAt(QPoint(4, 4))) > 150);


    // A search text stops the scroll trigger; blanks do not. (The search
    // itself is kept from running: only the text counts here.)
    w.sidebar->verticalScrollBar()->setValue(0);
    QTRY_VERIFY_WITH_TIMEOUT(!w._guide_display->scroll_timer()->isActive(), WAIT_MS);
    {
        const QSignalBlocker quiet(w.searchEdit);
        w.searchEdit->setText("   ");
        w.sidebar->verticalScrollBar()->setValue(10);
        QVERIFY(w._guide_display->scroll_timer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!w._guide_display->scroll_timer()->isActive(), WAIT_MS);
        w.searchEdit->setText("Channel");
        w.sidebar->verticalScrollBar()->setValue(20);
        QVERIFY(!w._guide_display->scroll_timer()->isActive());
        w.searchEdit->clear();
    }
    w.sidebar->verticalScrollBar()->setValue(0);
    QTRY_VERIFY_WITH_TIMEOUT(card_of(w, 0), WAIT_MS);

    // The clock moves on while the top rows are scrolled away: back at the
    // top, their cards show what runs now, drawn in place of the rows' texts,
    // and every row keeps the card row's height.
    bar->setValue(bar->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(!w._guide_display->scroll_timer()->isActive(), WAIT_MS);
    f.clock = half_past(f.spec, today(13));
    QCOMPARE(card_of(w, 0)->title, guidegen::programme_title(0, today(12)));
    bar->setValue(0);
    QTRY_COMPARE_WITH_TIMEOUT(card_of(w, 0)->title, guidegen::programme_title(0, today(13)), WAIT_MS);
    QCOMPARE(card_of(w, 0)->start, guide::card_clock(slot_start(f.spec, today(13))));
    QCOMPARE(card_of(w, 1)->title, guidegen::programme_title(1, today(13)));
    QCOMPARE(w.sidebar->visualItemRect(w.sidebar->item(2)).height(),
        w.sidebar->visualItemRect(w.sidebar->item(0)).height());
    const QRect row0 = w.sidebar->visualItemRect(w.sidebar->item(0));
    const QImage drawn = w.sidebar->viewport()->grab(row0).toImage();
    int accent = 0; // the title's and the bar's colour, which a plain row never has
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            accent += drawn.pixelColor(x, y) == QColor::fromString(card_of(w, 0)->look.accent);
    QVERIFY(accent > 0);

    // The guide ends; the minute tick makes the rows plain again.
    f.clock = slot_start(f.spec, 48) + 60;
    const int height_with_card = w.sidebar->item(0)->sizeHint().height();
    QVERIFY(height_with_card > 0);
    w._guide_display->on_minute_timer();
    QVERIFY(!card_of(w, 0));
    QVERIFY(!card_of(w, 1));
    QVERIFY(!w.sidebar->item(0)->sizeHint().isValid());
    // Its logo is back from the cache; a row without a logo gets the default icon.
    QVERIFY(!w.sidebar->item(0)->icon().isNull());
    if (w.default_icon)
        QVERIFY(!w.sidebar->item(1)->icon().isNull());
    // Nothing is refreshed while categories are shown.
    f.clock = half_past(f.spec, today(12));
    w._channel_list->show_categories();
    w._guide_display->on_minute_timer();
    for (int i = 0; i < w.sidebar->count(); ++i)
        QVERIFY(!card_of(w, i));

    // An empty view's message row is no channel: the minute tick gives it no logo.
    QVERIFY(menuclicks::choose_in_bar(w, "View", { "View Watch Later" }));
    QCOMPARE(w.sidebar->count(), 1);
    QCOMPARE(w.sidebar->item(0)->text(), QStringLiteral("(No watch later items)"));
    w._guide_display->on_minute_timer();
    QVERIFY(w.sidebar->item(0)->icon().isNull());
    QVERIFY(!card_of(w, 0));
    w.close();
}

void TestGuideDisplayWindow::panel_from_the_row_menu()
{
    PromptsGuard prompts;
    PlaylistFixture f;
    // 12:30 on the clock (UTC slot 12 half-way).
    f.clock = half_past(f.spec, today(12));
    f.open(0, 2);
    MainWindow &w = *f.w;
    QVERIFY(!w.epgPanel->isVisible());
    const QString logo_url = f.server.url("/logo0.png");
    QTRY_VERIFY_WITH_TIMEOUT(w._logo_queue->channel_icons.contains(logo_url), WAIT_MS);

    // Offset +2: the guide's 14:00-15:00 runs, shown at the clock's 12:00-13:00.
    QVERIFY(choose_row_entry(w, row_named(w, "Zero"), "TV Guide"));
    QVERIFY(prompts.prompts.seen.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(w.epgPanel->isVisible(), WAIT_MS);
    QCOMPARE(panel_of(w)->epgTitle->text(), QString("TV Guide - Zero"));
    QCOMPARE(panel_of(w)->epgStatus->text(), QString("48 programmes (cached)"));
    QCOMPARE(panel_of(w)->epgList->count(), 48);
    QCOMPARE(w._guide_display->live_context()["offset"].get<int>(), 2);
    QListWidgetItem *running = current_row_widget(w);
    QVERIFY(running);
    QCOMPARE(label_texts(running).value(1), guidegen::programme_title(0, today(14)));
    QCOMPARE(label_texts(running).value(0),
        guide::listing_time_range(slot_start(f.spec, today(12)), slot_start(f.spec, today(13))));
    // Its card agrees on what runs and when.
    QCOMPARE(card_of(w, 0)->title, guidegen::programme_title(0, today(14)));
    QCOMPARE(card_of(w, 0)->start, guide::card_clock(slot_start(f.spec, today(12))));
    // Placed at the top right of the video area; the toolbar does not fit
    // beside it here, so it ends above the bar.
    const QSize area = w.video_container->size();
    QCOMPARE(w.epgPanel->geometry(),
        QRect(area.width() - 1 - std::max(260, int(0.28 * area.width())) - 14, 14,
            std::max(260, int(0.28 * area.width())),
            std::min(
                std::max(200, area.height() - 30), w._overlay_ctl->widgets().bar->y() - 10 - 14)));
    // The header shows the channel's cached logo.
    QVERIFY(panel_of(w)->epgLogo->isVisible());
    QCOMPARE(panel_of(w)->epgLogo->pixmap().width(), 28);
    // The running row is scrolled to the top.
    QTRY_COMPARE_WITH_TIMEOUT(panel_of(w)->epgList->itemAt(QPoint(4, 4)), running, WAIT_MS);

    // "X" hides it.
    QTest::mouseClick(panel_of(w)->epgCloseButton, Qt::LeftButton);
    QVERIFY(!w.epgPanel->isVisible());

    // Offset -1: the guide's 11:00-12:00 runs, shown at 12:00-13:00.
    f.set_offset(-1);
    QVERIFY(choose_row_entry(w, row_named(w, "Channel 1"), "TV Guide"));
    QTRY_VERIFY_WITH_TIMEOUT(w.epgPanel->isVisible(), WAIT_MS);
    QCOMPARE(panel_of(w)->epgTitle->text(), QString("TV Guide - Channel 1"));
    running = current_row_widget(w);
    QVERIFY(running);
    QCOMPARE(label_texts(running).value(1), guidegen::programme_title(1, today(11)));
    QCOMPARE(label_texts(running).value(0),
        guide::listing_time_range(slot_start(f.spec, today(12)), slot_start(f.spec, today(13))));

    // A shared boundary: the shifted clock on a programme's end runs both;
    // the earlier one is left at the top.
    f.set_offset(0);
    f.clock = slot_start(f.spec, today(12));
    QVERIFY(choose_row_entry(w, row_named(w, "Zero"), "TV Guide"));
    int highlighted = 0;
    int first_highlighted = -1;
    for (int i = 0; i < panel_of(w)->epgList->count(); ++i)
        if (panel_of(w)->is_running(i)) {
            ++highlighted;
            if (first_highlighted < 0)
                first_highlighted = i;
        }
    QCOMPARE(highlighted, 2);
    QTRY_COMPARE_WITH_TIMEOUT(panel_of(w)->epgList->row(panel_of(w)->epgList->itemAt(QPoint(4, 4))), first_highlighted, WAIT_MS);

    // A channel without programmes: the box, and the open panel stays as it was.
    QVERIFY(choose_row_entry(w, row_named(w, "Nothing"), "TV Guide"));
    QCOMPARE(prompts.prompts.seen.value(0),
        QString("information|TV Guide|No cached TV guide entries for this channel. Update the "
                "TV guide from Manage Playlists to refresh the cache."));
    QVERIFY(w.epgPanel->isVisible());
    QCOMPARE(panel_of(w)->epgTitle->text(), QString("TV Guide - Zero"));

    // Playing another channel closes the panel and clears the context; the
    // View menu's entry then tells why there is nothing to show.
    w._playback->play_channel("http://127.0.0.1:9/other", QString("Other"));
    QVERIFY(!w.epgPanel->isVisible());
    QVERIFY(w._guide_display->live_context().is_null());
    w._menu_bar->tv_guide_action->setEnabled(true);
    w._menu_bar->tv_guide_action->trigger();
    QCOMPARE(prompts.prompts.seen.value(1),
        QString("information|TV Guide|EPG is only available for live Xtream API streams."));

    // Header logo chain: a cached logo, else the current row's card, else its icon.
    settings::Json ctx = { { "channel_name", "Channel 1" }, { "logo", nullptr } };
    w.sidebar->setCurrentRow(1);
    QVERIFY(card_of(w, 1));
    set_card_logo(w, 1, QPixmap());
    w._guide_display->update_header_logo(ctx);
    QVERIFY(panel_of(w)->epgLogo->pixmap().isNull()); // the card shows none: its row icon is not tried
    QVERIFY(!panel_of(w)->epgLogo->isVisibleTo(w.epgPanel));
    QPixmap logo(48, 28);
    logo.fill(Qt::green);
    set_card_logo(w, 1, logo);
    w._guide_display->update_header_logo(ctx);
    QCOMPARE(panel_of(w)->epgLogo->pixmap().size(), QSize(28, 16));
    w.sidebar->setCurrentRow(2); // no card: the row's own icon
    w._guide_display->update_header_logo(ctx);
    QCOMPARE(panel_of(w)->epgLogo->isVisibleTo(w.epgPanel), !w.sidebar->item(2)->icon().isNull());
    w.sidebar->setCurrentRow(-1);
    w._guide_display->update_header_logo(settings::Json());
    QVERIFY(!panel_of(w)->epgLogo->isVisibleTo(w.epgPanel));
    w._guide_display->update_header_logo({ { "logo", logo_url.toStdString() } });
    QVERIFY(panel_of(w)->epgLogo->isVisibleTo(w.epgPanel));
    w.close();
}

void TestGuideDisplayWindow::xtream_live_rows_and_video_menu()
{
    PromptsGuard prompts;
    TempHome home;
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "pw");
    fake.set_categories("live", R"([{"category_id":"1","category_name":"News"}])");
    // Matched by guide channel id ("Alpha") and by name ("Channel 1").
    fake.set_answer("get_live_streams", "1",
        R"([{"stream_id":11,"name":"Alpha","epg_channel_id":"ch0.example"},
            {"stream_id":12,"name":"Channel 1","epg_channel_id":""},
            {"stream_id":13,"name":"Beta","epg_channel_id":"none.example"}])");
    fake.set_categories("vod", R"([{"category_id":"5","category_name":"Films"}])");
    fake.set_answer("get_vod_streams", "5",
        R"([{"stream_id":21,"name":"Channel 1","container_extension":"mp4"}])");
    // "Channel 1" plays a real clip, long enough to outlast the test.
    const QString clip = testclips::ts_clip(60);
    QVERIFY(!clip.isEmpty());
    fake.serve_stream("live", "joe", "pw", "12", "ts", clip);
    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    settings::install_credential_store(creds);
    const guidegen::GuideSpec spec = guide_spec();
    put_cached_guide(home.configDir(),
        guide::compute_autodetect_epg_url(fake.server_url(), "joe", "pw"), spec);
    double clock = half_past(spec, today(9));
    {
        MainWindow w;
        w.resize(1200, 800);
        w.show();
        w._guide->set_clock([&clock] { return clock; });
        w._xtream_controller->load_account("Home", "joe", "pw", fake.server_url());
        QTRY_VERIFY_WITH_TIMEOUT(w._guide->_epg_indices.contains("xtream::Home"), WAIT_MS);
        click(w, "LIVE TV");
        QTRY_COMPARE_WITH_TIMEOUT(
            w._channel_list->state().xtream_level, QStringLiteral("category_list"), WAIT_MS);
        click(w, "News");
        QTRY_COMPARE_WITH_TIMEOUT(
            w._channel_list->state().xtream_level, QStringLiteral("items"), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(w.sidebar->count(), 3, WAIT_MS);
        QListWidgetItem *alpha = row_named(w, "Alpha");
        QTRY_VERIFY_WITH_TIMEOUT(card_of(w, w.sidebar->row(alpha)), WAIT_MS);
        QCOMPARE(card_of(w, w.sidebar->row(alpha))->title,
            guidegen::programme_title(0, today(9)));
        QVERIFY(card_of(w, w.sidebar->row(row_named(w, "Channel 1"))));
        QVERIFY(!card_of(w, w.sidebar->row(row_named(w, "Beta"))));

        // The row menu's "TV Guide" of a live row: matched by its guide id.
        QVERIFY(choose_row_entry(w, alpha, "TV Guide"));
        QTRY_VERIFY_WITH_TIMEOUT(w.epgPanel->isVisible(), WAIT_MS);
        QCOMPARE(w._guide_display->live_context()["tvg_id"].get<std::string>(), "ch0.example");
        QCOMPARE(label_texts(current_row_widget(w)).value(1),
            guidegen::programme_title(0, today(9)));

        // Playing "Channel 1": the panel closes; the channel's own context
        // (no guide id) comes with it, and the video menu shows "TV Guide".
        emit w.sidebar->itemClicked(row_named(w, "Channel 1"));
        QVERIFY(!w.epgPanel->isVisible());
        QVERIFY(guide::is_context(w._guide_display->live_context()));
        QVERIFY(!w._guide_display->live_context().contains("tvg_id"));
        QTRY_VERIFY_WITH_TIMEOUT(w.videoWidget->playback_started.load(), WAIT_MS);
        QMenu menu;
        w._player_menus->fill_video_context_menu(&menu);
        QMenu *view = nullptr;
        for (QAction *a : menu.actions())
            if (a->menu() && a->text() == "View")
                view = a->menu();
        QVERIFY(view);
        QVERIFY(view->actions().contains(w._menu_bar->tv_guide_action));
        QVERIFY(w._menu_bar->tv_guide_action->isEnabled());
        QCOMPARE(w._guide_display->live_context()["channel_name"].get<std::string>(), "Channel 1");
        QCOMPARE(w._guide_display->live_context()["stream_id"].get<int>(), 12);
        w._menu_bar->tv_guide_action->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(w.epgPanel->isVisible(), WAIT_MS);
        QCOMPARE(panel_of(w)->epgTitle->text(), QString("TV Guide - Channel 1"));
        QCOMPARE(label_texts(current_row_widget(w)).value(1),
            guidegen::programme_title(1, today(9)));
        // Seen on screen over the playing picture: the panel's own background.
        const QPoint probe = w.epgPanel->mapToGlobal(QPoint(w.epgPanel->width() / 2, 5));
        const QColor panel_bg(guide_theme_colors(w._theme->name).panel_bg);
        const auto screen_pixel = [&probe] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, probe.x(), probe.y(), 1, 1)
                .toImage()
                .pixelColor(0, 0);
        };
        QTRY_COMPARE_WITH_TIMEOUT(screen_pixel(), panel_bg, WAIT_MS);

        // Films never get cards, and there the panel has no guide source.
        w._xtream_controller->show_root();
        click(w, "MOVIES");
        QTRY_COMPARE_WITH_TIMEOUT(
            w._channel_list->state().xtream_level, QStringLiteral("category_list"), WAIT_MS);
        click(w, "Films");
        QTRY_COMPARE_WITH_TIMEOUT(w.sidebar->count(), 1, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(
            w._channel_list->state().xtream_level, QStringLiteral("items"), WAIT_MS);
        w._guide_display->refresh_visible();
        QVERIFY(!card_of(w, 0));
        prompts.prompts.seen.clear();
        w._guide_display->set_live_context(
            { { "channel_name", "Channel 1" }, { "tvg_id", "ch1.example" } });
        w._guide_display->open_for_current();
        QCOMPARE(prompts.prompts.seen.value(0).section('|', 2).left(30),
            QString("No cached TV guide entries for"));
        w.close();
    }
    settings::install_credential_store(nullptr);
}

void TestGuideDisplayWindow::replayed_entry_keeps_its_offset()
{
    TempHome home;
    MainWindow w;
    // A stored context comes back as it was saved: its offset is not recomputed.
    const settings::Json account = { { "name", "A" }, { "server", "http://h" },
        { "username", "u" }, { "password", "p" }, { "epg_offset", 1 } };
    const settings::Json stored
        = { { "stream_id", 5 }, { "account", account }, { "channel_name", "S" }, { "offset", 4 } };
    w._playback->play_single_source(
        "http://127.0.0.1:9/s", "", QString("S"), std::nullopt, QString("live"), stored);
    QCOMPARE(w._guide_display->live_context()["offset"].get<int>(), 4);
    QCOMPARE(
        w._channel_list->state().user_lists.recent_channels[0]["epg_ctx"]["offset"].get<int>(), 4);
    // A context without one takes its account's, and the recent entry keeps it.
    settings::Json fresh = stored;
    fresh.erase("offset");
    w._playback->play_single_source(
        "http://127.0.0.1:9/t", "", QString("T"), std::nullopt, QString("live"), fresh);
    QCOMPARE(
        w._channel_list->state().user_lists.recent_channels[0]["epg_ctx"]["offset"].get<int>(), 1);
    QCOMPARE(w._channel_list->state()
                 .user_lists.recent_channels[0]["epg_ctx"]["tvg_name"]
                 .get<std::string>(),
        "S");
    // A film ends the live channel's context; its recent entry carries none.
    w._playback->play_single_source(
        "http://127.0.0.1:9/m", "", QString("M"), std::nullopt, QString("movie"));
    QVERIFY(!guide::is_context(w._guide_display->live_context()));
    QVERIFY(!w._channel_list->state().user_lists.recent_channels[0].contains("epg_ctx"));
    QCOMPARE(
        w._channel_list->state().user_lists.recent_channels[1]["epg_ctx"]["offset"].get<int>(), 1);
    w.close();
}

void TestGuideDisplayWindow::guide_entry_follows_the_playing_channel()
{
    // A playlist channel with a guide, picked from the list: "TV Guide" in
    // the View menu is enabled at once, before any video menu was opened,
    // and shows that channel's programmes.
    PromptsGuard prompts;
    PlaylistFixture f;
    f.open_playable();
    MainWindow &w = *f.w;
    QVERIFY(!w._menu_bar->tv_guide_action->isEnabled());
    QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);
    mouse_click_row(w, "Zero");
    QVERIFY(started.wait(20000) || started.count() > 0);
    QVERIFY(w._menu_bar->tv_guide_action->isEnabled());
    QVERIFY(menuclicks::choose_in_bar(w, "View", { "TV Guide" }));
    QTRY_VERIFY_WITH_TIMEOUT(w.epgPanel->isVisible(), WAIT_MS);
    QCOMPARE(panel_of(w)->epgTitle->text(), QString("TV Guide - Zero"));
    QCOMPARE(label_texts(current_row_widget(w)).value(1), guidegen::programme_title(0, today(12)));
    QCOMPARE(prompts.prompts.seen, QStringList());
    // The context leaves with the stream, and the entry greys again.
    w._playback->stop_playback();
    QTRY_VERIFY_WITH_TIMEOUT(!w._menu_bar->tv_guide_action->isEnabled(), WAIT_MS);

    // Where there is no guide to show, both menus grey the entry: a channel
    // without a guide id that the guide does not know, and a channel with
    // one in a playlist that has no guide address at all.
    const auto entry_enabled = [&w] {
        bool bar = false;
        if (QMenu *view = menuclicks::open_bar_menu(w, "View")) {
            bar = menuclicks::find_entry(view, "TV Guide")->isEnabled();
            view->close();
        }
        bool video = false;
        menuclicks::when_popup_shown(&w, [&video](QMenu *menu) {
            if (!menu)
                return;
            for (QAction *a : menu->actions())
                if (QMenu *sub = a->menu<QMenu *>(); sub && a->text() == "View")
                    video = menuclicks::find_entry(sub, "TV Guide")->isEnabled();
            menu->close();
        });
        const bool shown = w._video_menu->show_context_menu(
            w.videoWidget->mapToGlobal(w.videoWidget->rect().center()));
        return QStringList { shown ? QString() : QStringLiteral("no video menu"),
            bar ? QStringLiteral("bar on") : QStringLiteral("bar off"),
            video ? QStringLiteral("video on") : QStringLiteral("video off") };
    };
    f.server.serve_file("/nothing.ts", f.clip, "video/MP2T");
    mouse_click_row(w, "Nothing");
    QVERIFY(started.wait(20000));
    QCOMPARE(entry_enabled(), (QStringList { "", "bar off", "video off" }));
    mouse_click_row(w, "Zero");
    QVERIFY(started.wait(20000));
    QCOMPARE(entry_enabled(), (QStringList { "", "bar on", "video on" }));

    settings::Json saved = w._config_store->get_map("savedPlaylists");
    saved["News"]["epg_auto"] = false;
    w._config_store->update_value("savedPlaylists", saved);
    mouse_click_row(w, "Nothing");
    QVERIFY(started.wait(20000));
    mouse_click_row(w, "Zero");
    QVERIFY(started.wait(20000));
    QCOMPARE(entry_enabled(), (QStringList { "", "bar off", "video off" }));
    // The channel list's own entry says why and where to set an address.
    QVERIFY(choose_row_entry(w, row_named(w, "Zero"), "TV Guide"));
    QCOMPARE(prompts.prompts.seen,
        QStringList { "information|TV Guide|This playlist has no TV guide address. Add one in "
                      "Manage Playlists: select the playlist, choose Edit and fill in TV Guide "
                      "URL." });
    QVERIFY(!w.epgPanel->isVisible());
    w.close();
}

void TestGuideDisplayWindow::the_toolbar_stays_clear_of_the_panel()
{
    // With the guide panel open, every control of the floating toolbar lies
    // outside the panel and takes the pointer: beside the panel where the
    // video is wide enough, under it where it is not.
    PromptsGuard prompts;
    PlaylistFixture f;
    f.open_playable();
    MainWindow &w = *f.w;
    QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);
    mouse_click_row(w, "Zero");
    QVERIFY(started.wait(20000) || started.count() > 0);
    QVERIFY(menuclicks::choose_in_bar(w, "View", { "TV Guide" }));
    QTRY_VERIFY_WITH_TIMEOUT(w.epgPanel->isVisible(), WAIT_MS);
    const auto global_rect = [](const QWidget *widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    const QSize screen = w.screen()->availableSize();
    for (const QSize size : { QSize(1900, 1000).boundedTo(screen), QSize(1200, 800) }) {
        w.resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(w.size(), size, WAIT_MS);
        const QRect area = w.video_container->rect();
        QCursor::setPos(
            w.video_container->mapToGlobal(QPoint(area.width() / 4, area.height() - 30)));
        QTRY_VERIFY_WITH_TIMEOUT(w.floatingToolbar->isVisible(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(w.epgPanel->isVisible(), WAIT_MS);
        const QRect panel = global_rect(w.epgPanel);
        const QRect video = global_rect(w.video_container);
        const QList<QAbstractButton *> buttons
            = w.floatingToolbar->findChildren<QAbstractButton *>();
        QCOMPARE(buttons.size(), 15);
        for (QAbstractButton *b : buttons) {
            const QRect r = global_rect(b);
            QVERIFY2(!r.intersects(panel) && video.contains(r), qPrintable(b->toolTip()));
            QCOMPARE(QApplication::widgetAt(r.center()), b);
        }
        QVERIFY(!global_rect(w.floatingToolbar->volume_slider).intersects(panel));
    }
    w.close();
}

void TestGuideDisplayWindow::xtream_live_channel_finds_its_guide_by_id()
{
    // "News 1 HD" is "News One" in the guide: only its guide id
    // (epg_channel_id) joins the two, and the click that plays it brings the
    // id along, into the recent entry too.
    PromptsGuard prompts;
    TempHome home;
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "pw");
    fake.set_categories("live", R"([{"category_id":"1","category_name":"News"}])");
    fake.set_answer("get_live_streams", "1",
        R"([{"stream_id":31,"name":"News 1 HD","epg_channel_id":"news1.example",)"
        R"("stream_icon":"http://127.0.0.1:9/n1.png"}])");
    const QString clip = testclips::ts_clip(60);
    QVERIFY(!clip.isEmpty());
    fake.serve_stream("live", "joe", "pw", "31", "ts", clip);
    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    settings::install_credential_store(creds);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const auto xmltv_time = [](qint64 t) {
        return QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc()).toString("yyyyMMddHHmmss")
            + " +0000";
    };
    const QString guide_text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
        "<channel id=\"news1.example\"><display-name>News One</display-name></channel>\n"
        "<programme start=\"" + xmltv_time(now - 3600) + "\" stop=\"" + xmltv_time(now + 3600)
        + "\" channel=\"news1.example\"><title>Morning News</title></programme>\n</tv>\n";
    const QString cache_dir = guide::epg_cache_dir(home.configDir());
    QDir().mkpath(cache_dir);
    {
        QFile file(cache_dir + "/"
            + guide::guide_cache_file_name(
                guide::compute_autodetect_epg_url(fake.server_url(), "joe", "pw")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(guide_text.toUtf8());
    }
    {
        MainWindow w;
        w.resize(1200, 800);
        w.show();
        w._xtream_controller->load_account("Home", "joe", "pw", fake.server_url());
        QTRY_VERIFY_WITH_TIMEOUT(w._guide->_epg_indices.contains("xtream::Home"), WAIT_MS);
        click(w, "LIVE TV");
        QTRY_COMPARE_WITH_TIMEOUT(
            w._channel_list->state().xtream_level, QStringLiteral("category_list"), WAIT_MS);
        click(w, "News");
        QTRY_COMPARE_WITH_TIMEOUT(
            w._channel_list->state().xtream_level, QStringLiteral("items"), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(w.sidebar->count(), 1, WAIT_MS);
        QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);
        mouse_click_row(w, "News 1 HD");
        QVERIFY(started.wait(20000) || started.count() > 0);

        const settings::Json stored
            = w._channel_list->state().user_lists.recent_channels[0]["epg_ctx"];
        QCOMPARE(stored["stream_id"], settings::Json(31));
        QCOMPARE(stored["account"]["name"], settings::Json("Home"));
        QCOMPARE(stored["tvg_id"], settings::Json("news1.example"));
        QCOMPARE(stored["channel_name"], settings::Json("News 1 HD"));
        QCOMPARE(stored["logo"], settings::Json("http://127.0.0.1:9/n1.png"));
        QCOMPARE(stored["offset"], settings::Json(0));

        QVERIFY(menuclicks::choose_in_bar(w, "View", { "TV Guide" }));
        QTRY_VERIFY_WITH_TIMEOUT(w.epgPanel->isVisible(), WAIT_MS);
        QCOMPARE(panel_of(w)->epgTitle->text(), QString("TV Guide - News 1 HD"));
        QVERIFY(current_row_widget(w));
        QCOMPARE(label_texts(current_row_widget(w)).value(1), QString("Morning News"));
        QCOMPARE(prompts.prompts.seen, QStringList());
        w.close();
    }
    settings::install_credential_store(nullptr);
}

QTEST_MAIN(TestGuideDisplayWindow)
#include "test_guide_display_window.moc"

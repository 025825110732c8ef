// The menu bar of the real main window under Xvfb, acting on real libmpv
// playing generated clips from the loopback server: the Recording menu
// follows playback and records a file, Play seeks and sets speeds, Video and
// Audio switch the player and show its state at the next opening, and
// Recent Streams replays a row of the open list or a stream of its own.

#include "main_window.h"
#include "menu_bar.h"
#include "playback_controller.h"
#include "player_controls.h"
#include "recorder.h"

#include "channels/channel_list_controller.h"
#include "clips.h"
#include "loopback_server.h"
#include "menu_bar.h"
#include "menu_clicks.h"
#include "mpv_widget.h"
#include "player_props.h"
#include "prompts.h"
#include "temp_home.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>

namespace {
constexpr int WAIT_MS = 20000;

struct QuietPrompts : Prompts
{
    void warning(QWidget *, const QString &, const QString &) override { }
    void information(QWidget *, const QString &, const QString &) override { }
};

QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

QMenu *submenu(const QMenu *menu, const QString &text)
{
    const QAction *a = entry(menu, text);
    return a ? a->menu<QMenu *>() : nullptr;
}

using menuclicks::bar_menu;

using menuclicks::choose_in_bar;

// Opens a menu as far as its contents go: they are made before it is drawn.
QMenu *opened(QMenu *menu)
{
    emit menu->aboutToShow();
    return menu;
}

QStringList texts(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << a->text();
    return out;
}

} // namespace

class TestMenuBarPlayback : public QObject, WindowFixture
{
    Q_OBJECT

    QuietPrompts prompts;
    QString rec_dir;

    MpvPlayer *player() const { return window->videoWidget->player.get(); }
    QVariant prop(const char *name) const
    {
        return playerprops::prop(window->videoWidget, QString::fromLatin1(name));
    }

    void add_row(const QString &name, const QString &url)
    {
        add_channel(window->sidebar, name, url);
        window->_channel_list->playlist().channels << Channel(name, url, std::nullopt);
    }

    // Waits for the confirmed start of whatever `start` asks the player for.
    template <typename Start> bool started_by(Start start)
    {
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        start();
        return started.wait(WAIT_MS) || started.count() > 0;
    }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        rec_dir = home->filePath("rec");
        home->env().set("IPTV_RECORDINGS_DIR", rec_dir);
        home->env().set("IPTV_SCREENSHOTS_DIR", home->filePath("shots"));
        const QString ts = testclips::ts_clip(8);
        const QString long_ts = testclips::ts_clip(40);
        const QString film = testclips::mp4_clip(90);
        QVERIFY(!ts.isEmpty() && !long_ts.isEmpty() && !film.isEmpty());
        server = std::make_unique<LoopbackServer>();
        // Paced like a live stream, so a recording started mid-way still
        // receives what the player reads from then on; long enough that a
        // start slowed down by a busy machine still finds it sending.
        QVERIFY(server->serve_live(
            "/live.ts", long_ts, "video/MP2T", int(QFileInfo(long_ts).size() / 32)));
        server->serve_file("/film.mp4", film, "video/mp4");
        server->serve_file("/extra.ts", ts, "video/MP2T");
        // A film from a server that ignores ranges: seekable only in what has come.
        QVERIFY(
            server->serve_live("/no-ranges.ts", ts, "video/MP2T", int(QFileInfo(ts).size() / 6)));

        QVERIFY(open_window(prompts));
        window->_channel_list->state().showing_categories = false; // a channel view
        window->sidebar->clear();
        add_row("Live", server->url("/live.ts"));
        add_row("Film", server->url("/film.mp4"));
    }

    void cleanupTestCase() { close_window(); }

    void recording_menu_follows_playback_and_records()
    {
        QMenu *recording = bar_menu(*window, "Recording");
        opened(recording);
        QCOMPARE(
            window->_menu_bar->toggle_record_action->text(), QStringLiteral("Start Recording\tR"));
        QVERIFY(!window->_menu_bar->toggle_record_action->isEnabled());

        QVERIFY(started_by([this] { window->_playback->play_channel_at_index(0); }));
        opened(recording);
        QVERIFY(window->_menu_bar->toggle_record_action->isEnabled());

        QSignalSpy rec(window->videoWidget, &MPVWidget::recordingStarted);
        QVERIFY(choose_in_bar(*window, "Recording", { "Start Recording" }));
        QVERIFY(rec.count() > 0 || rec.wait(WAIT_MS)); // reported as it starts
        const QString path = rec.last().at(0).toString();
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(rec_dir).absoluteFilePath());
        QVERIFY(window->_recorder->active);
        opened(recording);
        QCOMPARE(
            window->_menu_bar->toggle_record_action->text(), QStringLiteral("Stop Recording\tR"));
        QVERIFY(window->_menu_bar->toggle_record_action->isEnabled());
        // A second of the stream goes into the file.
        const double from = prop("time-pos").toDouble();
        QTRY_VERIFY_WITH_TIMEOUT(prop("time-pos").toDouble() > from + 1, WAIT_MS);

        QVERIFY(choose_in_bar(*window, "Recording", { "Stop Recording" }));
        QVERIFY(!window->_recorder->active);
        opened(recording);
        QCOMPARE(
            window->_menu_bar->toggle_record_action->text(), QStringLiteral("Start Recording\tR"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, WAIT_MS);
        QCOMPARE(testclips::probe(path).format_name, QStringLiteral("mpegts"));
    }

    void play_menu_seeks_exactly_and_sets_speeds()
    {
        QVERIFY(started_by([this] { window->_playback->play_channel_at_index(1); }));
        player()->set_property("pause", "yes");
        QTRY_VERIFY_WITH_TIMEOUT(prop("time-pos").isValid(), WAIT_MS);
        // Each step lands exactly that far from where the paused film stood
        // just before it.
        for (const auto &[entry, step] :
            { std::pair { "+1 minute", 60.0 }, std::pair { "-10 seconds", -10.0 } }) {
            const double from = prop("time-pos").toDouble();
            QVERIFY(choose_in_bar(*window, "Play", { entry }));
            QTRY_VERIFY2_WITH_TIMEOUT(std::abs(prop("time-pos").toDouble() - (from + step)) < 0.05,
                qPrintable(QStringLiteral("%1 from %2 gave %3")
                        .arg(entry)
                        .arg(from)
                        .arg(prop("time-pos").toDouble())),
                WAIT_MS);
        }

        QVERIFY(choose_in_bar(*window, "Play", { "Speed", "1.5x" }));
        QCOMPARE(prop("speed").toDouble(), 1.5);
        QVERIFY(!entry(submenu(window->_menu_bar->play_menu, "Speed"), "1.5x")->isCheckable());
        QVERIFY(choose_in_bar(*window, "Play", { "Speed", "Normal speed" }));
        QCOMPARE(prop("speed").toDouble(), 1.0);
        player()->set_property("pause", "no");
    }

    void a_refused_seek_is_said()
    {
        QVERIFY(started_by([this] {
            window->_playback->play_single_source(server->url("/no-ranges.ts"), "No ranges");
        }));
        QVERIFY(!window->statusLabel->isVisible());
        QVERIFY(choose_in_bar(*window, "Play", { "+10 minutes" }));
        QTRY_VERIFY_WITH_TIMEOUT(window->statusLabel->isVisible(), WAIT_MS);
        QCOMPARE(window->statusLabel->text(),
            QStringLiteral("Cannot seek: the server does not allow seeking in this stream."));
    }

    // A filter switched on a stream at its end makes libmpv redraw the
    // picture by a seek of its own, which a stream that cannot seek refuses in
    // a refused seek's words: the filter's own message stays, and a seek the
    // user asks for next is still said.
    void a_filter_on_an_ended_stream_is_no_refused_seek()
    {
        QVERIFY(started_by([this] {
            window->_playback->play_single_source(server->url("/no-ranges.ts"), "No ranges");
        }));
        QTRY_VERIFY_WITH_TIMEOUT(window->videoWidget->stream_at_end.load(), WAIT_MS);
        // libmpv's second line of a refusal: the first has been handled by then.
        auto refusals = std::make_shared<std::atomic<int>>(0);
        player()->register_event_callback(MPV_EVENT_LOG_MESSAGE, [refusals](const MpvEvent &e) {
            if (e.data.value("text").toString().contains("force-seekable"))
                ++*refusals;
        });
        QSignalSpy refused(window->videoWidget, &MPVWidget::seekRefused);
        QVERIFY(choose_in_bar(*window, "Video", { "Filters", "Deblock" }));
        QTRY_VERIFY_WITH_TIMEOUT(*refusals > 0, WAIT_MS);
        QCoreApplication::processEvents();
        QCOMPARE(refused.count(), 0);
        QVERIFY(!window->statusLabel->isVisible());

        QVERIFY(choose_in_bar(*window, "Play", { "+10 minutes" }));
        QTRY_VERIFY_WITH_TIMEOUT(window->statusLabel->isVisible(), WAIT_MS);
        QCOMPARE(window->statusLabel->text(),
            QStringLiteral("Cannot seek: the server does not allow seeking in this stream."));
        QVERIFY(choose_in_bar(*window, "Video", { "Filters", "Deblock" }));
    }

    void audio_menu_switches_the_player_and_shows_it()
    {
        opened(window->_menu_bar->audio_menu);
        QVERIFY(!entry(window->_menu_bar->audio_menu, "Mute")->isChecked());
        QVERIFY(choose_in_bar(*window, "Audio", { "Mute" }));
        QCOMPARE(prop("mute").toBool(), true);
        QCOMPARE(window->config()["muted"], settings::Json(true));
        // Opening shows the state and changes nothing.
        opened(window->_menu_bar->audio_menu);
        QVERIFY(entry(window->_menu_bar->audio_menu, "Mute")->isChecked());
        QCOMPARE(prop("mute").toBool(), true);
        QVERIFY(choose_in_bar(*window, "Audio", { "Mute" }));
        QCOMPARE(prop("mute").toBool(), false);
        QCOMPARE(window->config()["muted"], settings::Json(false));

        QVERIFY(choose_in_bar(*window, "Audio", { "Filters", "Extrastereo" }));
        QVERIFY(window->_controls->is_extrastereo_active());
        QVERIFY(entry(submenu(opened(window->_menu_bar->audio_menu), "Filters"), "Extrastereo")->isChecked());
        QVERIFY(choose_in_bar(*window, "Audio", { "Filters", "Extrastereo" }));
        QVERIFY(!window->_controls->is_extrastereo_active());

        const double volume = prop("volume").toDouble();
        QVERIFY(choose_in_bar(*window, "Audio", { "Volume Down" }));
        QCOMPARE(prop("volume").toDouble(), volume - 5);

        // The player's own list; with no device chosen the "auto" entry is checked.
        QMenu *devices = opened(submenu(opened(window->_menu_bar->audio_menu), "Output Device"));
        const QVariantList list = prop("audio-device-list").toList();
        QVERIFY(!list.isEmpty());
        QCOMPARE(devices->actions().size(), std::min<qsizetype>(list.size(), 30));
        QStringList checked;
        for (const QAction *a : devices->actions())
            if (a->isChecked())
                checked << a->text();
        QCOMPARE(checked.size(), 1);
        QCOMPARE(list.at(devices->actions().indexOf(entry(devices, checked.first())))
                     .toMap()
                     .value("name")
                     .toString(),
            QStringLiteral("auto"));
        // Choosing an entry sets the device by its name, not its text.
        const QString last = devices->actions().last()->text();
        const QString name
            = list.at(devices->actions().size() - 1).toMap().value("name").toString();
        QVERIFY(choose_in_bar(*window, "Audio", { "Output Device", last }));
        QCOMPARE(prop("audio-device").toString(), name);
        player()->set_property("audio-device", "auto");
    }

    void video_menu_switches_deinterlacing()
    {
        QMenu *filters = submenu(opened(window->_menu_bar->video_menu), "Filters");
        const bool was = entry(filters, "Deinterlace")->isChecked();
        QCOMPARE(was, window->_controls->is_deinterlace_enabled());
        QVERIFY(choose_in_bar(*window, "Video", { "Filters", "Deinterlace" }));
        QCOMPARE(window->_controls->is_deinterlace_enabled(), !was);
        QCOMPARE(window->config()["deinterlaceEnabled"], settings::Json(!was));
        QCOMPARE(entry(submenu(opened(window->_menu_bar->video_menu), "Filters"), "Deinterlace")
                     ->isChecked(),
            !was);
    }

    void recent_streams_replay_a_row_or_a_stream_of_their_own()
    {
        QVERIFY(started_by([this] { window->_playback->play_channel_at_index(0); }));
        QVERIFY(started_by([this] { window->_playback->play_channel_at_index(1); }));
        const QString extra = server->url("/extra.ts");
        QVERIFY(
            started_by([&] { window->_playback->play_single_source(extra, "Extra", "Extra"); }));
        QCOMPARE(texts(window->_menu_bar->recent_menu).mid(0, 3),
            QStringList({ "Extra (Last played)", "Film", "Live" }));

        // A stream of the open list plays as its row.
        QVERIFY(started_by([this] {
            QVERIFY(choose_in_bar(*window, "View", { "Recent Streams", "Live" }));
        }));
        QCOMPARE(window->_channel_list->state().current_channel_index, 0);
        QCOMPARE(window->windowTitle(), QStringLiteral("Live"));
        QCOMPARE(texts(window->_menu_bar->recent_menu).mid(0, 3),
            QStringList({ "Live (Last played)", "Extra", "Film" }));

        // Another plays by its address under the entry's name.
        QVERIFY(started_by([this] {
            QVERIFY(choose_in_bar(*window, "View", { "Recent Streams", "Extra" }));
        }));
        QCOMPARE(window->_channel_list->state().current_channel_index, -1);
        QCOMPARE(window->_playback->now.channel_name, std::optional<QString>("Extra"));
        QCOMPARE(window->videoWidget->current_url.load(), std::optional<QString>(extra));
        QCOMPARE(
            texts(window->_menu_bar->recent_menu).first(), QStringLiteral("Extra (Last played)"));
    }
};

QTEST_MAIN(TestMenuBarPlayback)
#include "test_menu_bar_playback.moc"

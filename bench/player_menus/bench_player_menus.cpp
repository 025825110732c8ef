// stream_info_refresh_p99: one refresh of the Stream Information window (the
// report built from a player's properties and set into its text view) for a
// stream of 30 audio and 30 subtitle tracks; the 99th percentile.
//
// video_menu_open_median: from the right-click request on the playing video
// to the menu shown on screen.
//
// player_menus_worst_stall: the longest gap of a 16 ms timer on the
// interface thread while a channel switch runs and, meanwhile, the video
// menu opens and closes and the Stream Information window refreshes.

#include "main_window.h"
#include "playback_controller.h"

#include "clips.h"
#include "loopback_server.h"
#include "player_menu_rules.h"
#include "stall_watchdog.h"
#include "stream_info_dialog.h"
#include "temp_home.h"
#include "video_menu.h"

#include "bench_common.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int REFRESHES = 400;
constexpr int MENU_OPENINGS = 30;
constexpr int WAIT_MS = 20000;

QVariantMap many_tracks()
{
    QVariantList tracks { QVariantMap {
        { "id", 1LL }, { "type", "video" }, { "codec", "h264" }, { "demux-w", 1920 } } };
    for (long long i = 1; i <= 30; ++i) {
        tracks << QVariantMap { { "id", i }, { "type", "audio" },
            { "title", QStringLiteral("Track %1").arg(i) }, { "lang", "eng" }, { "codec", "aac" } };
        tracks << QVariantMap { { "id", i }, { "type", "sub" }, { "lang", "deu" },
            { "codec", "subrip" } };
    }
    return { { "track-list", tracks }, { "vid", 1LL }, { "aid", 3LL }, { "sid", 2LL },
        { "video-params",
            QVariantMap { { "w", 1920 }, { "h", 1080 }, { "aspect", 1.7777 },
                { "pixelformat", "yuv420p" } } },
        { "audio-params", QVariantMap { { "samplerate", 48000 }, { "channel-count", 2 } } },
        { "video-bitrate", 4500000 }, { "path", "http://example.test/live/1.ts" } };
}

// A run that ends before its figures: each says why.
int end_early(const char *why)
{
    bench::figure_errors({ "stream_info_refresh_p99", "video_menu_open_median",
                             "player_menus_worst_stall", "player_menus_stalls_over_100ms" },
        why);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    QApplication app(argc, argv);
    TempHome home;

    // The refresh, on a report of many tracks.
    const QVariantMap props = many_tracks();
    const playermenus::ReportColors colors { "#2b7cff", "#1a1c1f", "#d9dce3", "#eef2f7",
        "#238c2e" };
    std::vector<double> refresh_ms;
    {
        StreamInfoDialog dialog(QString(), [&] {
            return playermenus::build_report_html(
                true, std::nullopt, [&](const QString &n) { return props.value(n); }, colors);
        });
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return end_early("the Stream Information window was never shown");
        for (int i = 0; i < REFRESHES; ++i) {
            QElapsedTimer t;
            t.start();
            dialog.refresh();
            refresh_ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }

    const QString clip = testclips::mkv_tracks_clip(30);
    if (clip.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return end_early("ffmpeg could not make the clip");
    }
    LoopbackServer server;
    server.serve_file("/a.mkv", clip, "video/x-matroska");
    server.serve_file("/b.mkv", clip, "video/x-matroska");

    MainWindow window;
    window.resize(1000, 640);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return end_early("the window was never shown");
    window.videoWidget->player->set_property("ao", "null");
    const auto play = [&](const char *path) {
        QSignalSpy started(window.videoWidget, &MPVWidget::playbackStarted);
        window._playback->play_single_source(server.url(path), "Bench");
        return !started.isEmpty() || started.wait(WAIT_MS);
    };
    if (!play("/a.mkv"))
        return end_early("the first stream did not play");

    // Right-click to shown: the menu's Show event ends the count and closes it.
    std::vector<double> open_ms;
    QElapsedTimer clock;
    struct ShowWatch : QObject
    {
        QElapsedTimer *clock;
        std::vector<double> *out;
        bool eventFilter(QObject *obj, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                if (auto *menu = qobject_cast<QMenu *>(obj);
                    menu && !menu->parentWidget()->inherits("QMenu")) {
                    out->push_back(double(clock->nsecsElapsed()) / 1e6);
                    QTimer::singleShot(0, menu, &QMenu::close);
                }
            return false;
        }
    } watch;
    watch.clock = &clock;
    watch.out = &open_ms;
    app.installEventFilter(&watch);
    const QPoint at = window.videoWidget->mapToGlobal(window.videoWidget->rect().center());
    for (int i = 0; i < MENU_OPENINGS; ++i) {
        clock.start();
        window._video_menu->show_context_menu(at);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The worst stall while a channel switch, menu openings and refreshes overlap.
    window._video_menu->show_stream_info_dialog();
    {
        // For comparison: the same wait with nothing but the report's own refresh.
        QTest::qWait(100);
        platform::StallMeter idle;
        QTest::qWait(1500);
        idle.stop();
        std::printf("(while idle, the longest gap was %lld ms)\n", (long long)idle.worst_ms());
    }
    QTest::qWait(100);
    platform::StallMeter meter;
    std::vector<double> ignored;
    watch.out = &ignored;
    QSignalSpy started(window.videoWidget, &MPVWidget::playbackStarted);
    window._playback->play_single_source(server.url("/b.mkv"), "Bench 2");
    for (int i = 0; i < 5; ++i) {
        clock.start();
        window._video_menu->show_context_menu(at);
        if (StreamInfoDialog *dialog = window._video_menu->stream_info_dialog())
            dialog->refresh();
        QTest::qWait(20);
    }
    const bool switched = !started.isEmpty() || started.wait(WAIT_MS);
    QTest::qWait(1200); // a timed refresh of the report
    meter.stop();
    app.removeEventFilter(&watch);
    window.videoWidget->cleanup();

    bench::figure("stream_info_refresh_p99", bench::percentile(refresh_ms, 99), "ms", 2);
    // Each right-click must have shown its menu: a missing one is no opening.
    bench::figure("video_menu_open_median",
        bench::Value(bench::median(open_ms))
            .unless_failed(open_ms.size() == MENU_OPENINGS, "a right-click showed no menu"),
        "ms", 2);
    // The stall of a switch that never started is not a switch's.
    if (!switched)
        bench::figure_errors({ "player_menus_worst_stall", "player_menus_stalls_over_100ms" },
            "the channel switch did not start");
    else
        meter.print_figures(QStringLiteral("player_menus"));
    return 0;
}

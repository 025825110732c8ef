// The rules of the controls over the video, as tables: the layout, the numbers
// behind the buffer bar and its labels, seeking by a ratio, the hover band and
// both visibility rules, the pacing of drag seeks and the one-menu-per-click gate.

#include "overlay_state.h"

#include <QTest>

#include <cmath>

using namespace overlay;

Q_DECLARE_METATYPE(LayoutInput)
Q_DECLARE_METATYPE(PlayerReadings)

namespace {

QVariantMap cache_state(std::initializer_list<std::pair<const char *, QVariant>> entries)
{
    QVariantMap m;
    for (const auto &[k, v] : entries)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

QVariantList pair(QVariant a, QVariant b)
{
    return { a, b };
}

LayoutInput screen(int w, int h, std::optional<QSize> toolbar)
{
    LayoutInput in;
    in.container = QRect(0, 0, w, h);
    in.toolbar_hint = toolbar;
    in.toolbar_height = toolbar ? toolbar->height() : 0;
    in.has_bar = true;
    in.bar_height = 24;
    in.bar_visible = true;
    in.left_width = 40;
    in.cache_width = 70;
    in.right_width = 50;
    return in;
}

} // namespace

class TestOverlayState : public QObject
{
    Q_OBJECT

private slots:
    void halving_floors_toward_minus_infinity()
    {
        QCOMPARE(floor_half(5), 2);
        QCOMPARE(floor_half(-5), -3);
        QCOMPARE(floor_half(-4), -2);
        QCOMPARE(floor_half(0), 0);
    }

    void layout()
    {
        // The 1280 x 720 case: toolbar 600 x 44, progress at 50 %.
        LayoutInput in = screen(1280, 720, QSize(600, 44));
        in.progress_percent = 50;
        in.fill_percent = 75;
        LayoutResult r = compute_layout(in);
        QCOMPARE(*r.toolbar_pos, QPoint(340, 658));
        QCOMPARE(*r.bar, QRect(340, 580, 600, 24));
        QCOMPARE(*r.left_label, QPoint(340, 620));
        QCOMPARE(*r.right_label, QPoint(940 - 50, 620));
        QCOMPARE(*r.cache_label, QPoint(340 + (600 - 70) / 2, 620));
        QCOMPARE(*r.progress_fill, QRect(3, 3, 294, 18));
        QCOMPARE(*r.cache_fill, QRect(3, 3, 444, 18));

        // No toolbar: 65 % of the width, centred, its top 96 px above the bottom.
        r = compute_layout(screen(1000, 500, std::nullopt));
        QVERIFY(!r.toolbar_pos);
        QCOMPARE(*r.bar, QRect((1000 - 650) / 2, 500 - 96, 650, 24));
        QCOMPARE(compute_layout(screen(100, 500, std::nullopt)).bar->width(), 80);

        // Narrower and lower than the toolbar: clamped to the container's
        // origin, while the bar's top lies above the container.
        r = compute_layout(screen(500, 50, QSize(601, 44)));
        QCOMPARE(*r.toolbar_pos, QPoint(0, 0));
        QCOMPARE(r.bar->x(), 0);
        QVERIFY(r.bar->y() < 0);

        // Percentages: 100 fills the inner width, a share under 6 px is
        // empty, stored values out of range are clamped first.
        in = screen(1280, 720, QSize(600, 44));
        in.progress_percent = 100;
        in.fill_percent = 0.5; // 3 px of 600
        r = compute_layout(in);
        QCOMPARE(r.progress_fill->width(), 594);
        QCOMPARE(r.cache_fill->width(), 0);
        in.progress_percent = 250;
        in.fill_percent = -10;
        r = compute_layout(in);
        QCOMPARE(r.progress_fill->width(), 594);
        QCOMPARE(r.cache_fill->width(), 0);

        // A directly played local file: the cache fill hidden, zero width.
        in.fill_percent = 80;
        in.cache_fill_enabled = false;
        r = compute_layout(in);
        QVERIFY(!r.cache_fill_visible);
        QCOMPARE(r.cache_fill->width(), 0);

        // A hidden bar keeps its fills; the labels still move.
        in.bar_visible = false;
        r = compute_layout(in);
        QVERIFY(!r.progress_fill && !r.cache_fill);
        QVERIFY(r.left_label && r.right_label && r.cache_label);
    }

    // A side panel at the right: the controls move into the width it leaves
    // (10 px from it); where they do not fit there, they stay centred and
    // the panel ends 10 px above the bar, or above the toolbar without one.
    void layout_beside_a_side_panel()
    {
        LayoutInput in = screen(1280, 720, QSize(600, 44));
        in.side_panel = QRect(900, 14, 366, 690); // free width 890
        LayoutResult r = compute_layout(in);
        QCOMPARE(*r.toolbar_pos, QPoint(145, 658));
        QCOMPARE(*r.bar, QRect(145, 580, 600, 24));
        QCOMPARE(*r.left_label, QPoint(145, 620));
        QVERIFY(!r.side_panel_bottom);

        in.side_panel = QRect(609, 14, 366, 690); // free width 599
        r = compute_layout(in);
        QCOMPARE(*r.toolbar_pos, QPoint(340, 658));
        QCOMPARE(*r.bar, QRect(340, 580, 600, 24));
        QCOMPARE(r.side_panel_bottom, std::optional<int>(570));
        in.side_panel = QRect(610, 14, 366, 690); // exactly wide enough
        QCOMPARE(compute_layout(in).toolbar_pos->x(), 0);

        in.side_panel = QRect(609, 14, 366, 690);
        in.has_bar = false;
        QCOMPARE(compute_layout(in).side_panel_bottom, std::optional<int>(648));
        // Without a toolbar nothing moves for the panel.
        in = screen(1280, 720, std::nullopt);
        in.side_panel = QRect(609, 14, 366, 690);
        r = compute_layout(in);
        QCOMPARE(r.bar->x(), (1280 - 832) / 2);
        QVERIFY(!r.side_panel_bottom);
    }

    void timecodes()
    {
        QCOMPARE(format_timecode(5.9), QStringLiteral("0:05"));
        QCOMPARE(format_timecode(754), QStringLiteral("12:34"));
        QCOMPARE(format_timecode(3723), QStringLiteral("1:02:03"));
        QCOMPARE(format_timecode(0), QStringLiteral("0:00"));
    }

    void buffer_values_data()
    {
        QTest::addColumn<PlayerReadings>("readings");
        QTest::addColumn<bool>("fill_enabled");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("cache"); // "--" for unknown
        QTest::addColumn<QString>("right"); // "Live" for none
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("fill");

        QTest::newRow("nothing") << PlayerReadings {} << true << "0:00"
                                 << "--"
                                 << "Live" << 0.0 << 0.0;
        const QVariantMap state90 = cache_state({ { "reader-pts", 90.0 }, { "cache-end", 100.0 } });
        QTest::newRow("on-demand")
            << PlayerReadings { 90.0, 3600.0, state90, {}, {}, 10.0 } << true << "1:30"
            << "10"
            << "-58:30" << 2.5 << 100.0 / 36.0;
        QTest::newRow("cache-time clamped")
            << PlayerReadings { 90.0, 3600.0, state90, 250.0, {}, 10.0 } << true << "1:30"
            << "10"
            << "-58:30" << 2.5 << 100.0 / 36.0;
        QTest::newRow("cache-time unclamped")
            << PlayerReadings { 90.0, 3600.0, state90, 250.0, {}, 0.0 } << true << "1:30"
            << "250"
            << "-58:30" << 2.5 << 340.0 / 36.0;
        QTest::newRow("end before reader") << PlayerReadings { 90.0, 3600.0,
            cache_state({ { "reader-pts", 90.0 }, { "cache-end", 80.0 } }) }
                                           << true << "1:30"
                                           << "0"
                                           << "-58:30" << 2.5 << 2.5;
        QTest::newRow("live 7.9 s")
            << PlayerReadings { 12.0, {}, cache_state({ { "fw-duration", "7.9" } }) } << true
            << "0:12"
            << "7"
            << "-0:07" << 0.0 << 0.0;
        QTest::newRow("past the end") << PlayerReadings { 4000.0, 3600.0 } << true << "1:06:40"
                                      << "--"
                                      << "-0:00" << 100.0 << 100.0;
        QTest::newRow("local file") << PlayerReadings { 90.0, 3600.0, state90 } << false << "1:30"
                                    << "10"
                                    << "-58:30" << 2.5 << 0.0;
        QTest::newRow("live long cache")
            << PlayerReadings { 0.0, 0.0, {}, {}, 3725.0 } << true << "0:00"
            << "3725"
            << "-1:02:05" << 0.0 << 0.0;
        QTest::newRow("unseekable: live whatever its duration") << PlayerReadings { 8.0, 9.9,
            cache_state({ { "seekable-ranges", QVariantList { pair(5.0, 9.0) } } }), {}, {}, 10.0,
            false } << true << "0:08"
                                                                << "1"
                                                                << "-0:01" << 0.0 << 0.0;
        QTest::newRow("state not a map")
            << PlayerReadings { 5.0, 0.0, QStringLiteral("junk"), {}, {}, 10.0 } << true << "0:05"
            << "--"
            << "Live" << 0.0 << 0.0;
        QTest::newRow("ranges, position beyond") << PlayerReadings { 30.0, 0.0,
            cache_state(
                { { "seekable-ranges", QVariantList { pair(0.0, 4.0), pair(10.0, 25.0) } } }) }
                                                 << true << "0:30"
                                                 << "15"
                                                 << "-0:15" << 0.0 << 0.0;
        QTest::newRow("ranges as maps, position inside") << PlayerReadings { 12.0, 0.0,
            cache_state({ { "seekable-ranges",
                QVariantList { QVariantMap { { "start", 0.0 }, { "end", 4.0 } },
                    QVariantMap { { "start", 10.0 }, { "end", 25.0 } } } } }) }
                                                         << true << "0:12"
                                                         << "13"
                                                         << "-0:13" << 0.0 << 0.0;
    }

    void buffer_values()
    {
        QFETCH(PlayerReadings, readings);
        QFETCH(bool, fill_enabled);
        OverlayState s;
        s.poll(readings, fill_enabled);
        const LabelTexts t = s.label_texts();
        QFETCH(QString, left);
        QFETCH(QString, cache);
        QFETCH(QString, right);
        QFETCH(double, progress);
        QFETCH(double, fill);
        QCOMPARE(t.left, left);
        QCOMPARE(t.cache_seconds ? QString::number(*t.cache_seconds) : QStringLiteral("--"), cache);
        QCOMPARE(t.right.value_or(QStringLiteral("Live")), right);
        QVERIFY2(std::abs(s.progress_percent - progress) < 1e-9,
            qPrintable(QString::number(s.progress_percent)));
        QVERIFY2(
            std::abs(s.fill_percent - fill) < 1e-9, qPrintable(QString::number(s.fill_percent)));
    }

    void ranges_and_junk()
    {
        const QVariantList entries { pair(10.0, 20.0), pair(30.0, 25.0), pair(7, 7),
            pair(QStringLiteral("x"), 3.0), QVariantList { 1.0 }, QStringLiteral("junk"),
            QVariantMap { { "start", QStringLiteral("1.5") }, { "end", 2.0 } } };
        const auto r = parse_seekable_ranges(entries);
        QCOMPARE(r.size(), size_t(3));
        QCOMPARE(r[0], Range(10, 20));
        QCOMPARE(r[1], Range(7, 7));
        QCOMPARE(r[2], Range(1.5, 2));
        QVERIFY(parse_seekable_ranges(QStringLiteral("junk")).empty());

        // A position that does not convert keeps the old one; no position is 0.
        OverlayState s;
        s.poll({ 42.0, 100.0 }, true);
        s.poll({ QStringLiteral("soon"), 100.0 }, true);
        QCOMPARE(s.play_pos, 42.0);
        s.poll({ {}, 100.0 }, true);
        QCOMPARE(s.play_pos, 0.0);
        // Ranges that are not a list: the unit ends, no ranges, cache unknown.
        s.poll({ 1.0, 0.0, cache_state({ { "seekable-ranges", QStringLiteral("x") } }) }, true);
        QVERIFY(s.seekable_ranges.empty());
        QVERIFY(!s.cache_seconds);
    }

    void seeking_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<QVariantList>("ranges");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("can_seek");
        QTest::addColumn<double>("target"); // -1: none
        const QVariantList two { pair(100.0, 130.0), pair(140.0, 160.0) };
        QTest::newRow("film start") << 600.0 << QVariantList {} << 0.0 << true << 0.0;
        QTest::newRow("film end") << 600.0 << QVariantList {} << 1.0 << true << 600.0;
        QTest::newRow("film quarter") << 600.0 << QVariantList {} << 0.25 << true << 150.0;
        QTest::newRow("film past end") << 600.0 << QVariantList {} << 1.7 << true << 600.0;
        QTest::newRow("film before start") << 600.0 << QVariantList {} << -0.3 << true << 0.0;
        QTest::newRow("live start") << 0.0 << two << 0.0 << true << 100.0;
        QTest::newRow("live end") << 0.0 << two << 1.0 << true << 160.0;
        QTest::newRow("live half") << 0.0 << two << 0.5 << true << 130.0;
        QTest::newRow("live gap") << 0.0 << two << 0.6 << true << 136.0;
        QTest::newRow("empty span")
            << 0.0 << QVariantList { pair(50.0, 50.0) } << 0.5 << true << -1.0;
        QTest::newRow("nothing") << 0.0 << QVariantList {} << 0.5 << false << -1.0;
    }

    void seeking()
    {
        QFETCH(double, duration);
        QFETCH(QVariantList, ranges);
        QFETCH(double, ratio);
        QFETCH(bool, can_seek);
        QFETCH(double, target);
        OverlayState s;
        s.duration = duration;
        s.seekable_ranges = parse_seekable_ranges(ranges);
        QCOMPARE(s.can_seek(), can_seek);
        const auto t = s.seek_target(ratio);
        QCOMPARE(t.value_or(-1.0), target);
        if (t && duration > 0) {
            s.seek_done(*t);
            QCOMPARE(s.play_pos, *t);
            QCOMPARE(s.progress_percent, *t / duration * 100.0);
        }
    }

    void hover_band_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        // 720 px high, toolbar 44: rows 395..719 in a window, 455..719 in fullscreen.
        QTest::newRow("window top row") << 720 << false << QPoint(5, 395) << true;
        QTest::newRow("window above") << 720 << false << QPoint(5, 394) << false;
        QTest::newRow("fullscreen top row") << 720 << true << QPoint(5, 455) << true;
        QTest::newRow("fullscreen above") << 720 << true << QPoint(5, 454) << false;
        QTest::newRow("last row") << 720 << true << QPoint(5, 719) << true;
        QTest::newRow("below") << 720 << true << QPoint(5, 720) << false;
        QTest::newRow("beside") << 720 << true << QPoint(-1, 600) << false;
        QTest::newRow("short container") << 200 << false << QPoint(5, 0) << true;
    }

    void hover_band()
    {
        QFETCH(int, height);
        QFETCH(bool, fullscreen);
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        OverlayState s;
        QCOMPARE(s.band_contains(QRect(0, 0, 1280, height), point, 44, fullscreen), inside);
    }

    void toolbar_rule()
    {
        OverlayState s;
        QVERIFY(!s.toolbar_rule(false, {}).act);
        s.toolbar_hover_active = true;
        // Placeholder hides; picture-in-picture shows whatever the flags say.
        ToolbarDecision d = s.toolbar_rule(true, { false, false, true, false });
        QVERIFY(d.act && !d.visible && !d.layout);
        s.toolbar_hover_active = false;
        d = s.toolbar_rule(true, { true, false, true, false });
        QVERIFY(d.visible && d.raise && d.layout);
        d = s.toolbar_rule(true, {});
        QVERIFY(!d.visible && d.layout);
        s.buffer_hover_active = true;
        d = s.toolbar_rule(true, { false, true, false, false }); // multi-view: the hover rule
        QVERIFY(d.visible && d.raise);
        s.show_floating_toolbar = false;
        d = s.toolbar_rule(true, {});
        QVERIFY(d.act && !d.visible && !d.layout);
    }

    void bar_rule()
    {
        OverlayState s;
        s.toolbar_buffering = true;
        s.buffer_hover_active = true;
        BarDecision d = s.bar_rule(true, { false, true, false, false });
        QVERIFY(d.act && !d.visible && !d.layout); // multi-view
        d = s.bar_rule(true, { false, false, true, false });
        QVERIFY(d.act && !d.visible); // placeholder
        s.toolbar_buffering = s.buffer_hover_active = false;
        d = s.bar_rule(true, { true, false, true, false });
        QVERIFY(d.visible && d.raise && d.layout && d.refresh_labels); // picture-in-picture
        d = s.bar_rule(true, {});
        QVERIFY(!d.visible && d.layout && !d.show_toolbar);
        s.toolbar_buffering = true;
        d = s.bar_rule(true, {});
        QVERIFY(d.visible && !d.show_toolbar); // buffering alone: no toolbar from here
        s.buffer_hover_active = true;
        QVERIFY(s.bar_rule(true, {}).show_toolbar);
        QVERIFY(!s.bar_rule(false, {}).act);
    }

    void drag_seeks_are_paced()
    {
        SeekPacer p;
        QCOMPARE(p.request(10, 0), std::optional<double>(10));
        QVERIFY(!p.request(20, 5));
        QVERIFY(!p.request(30, 6)); // only the newest waits
        QCOMPARE(p.reply(8), std::optional<double>(30));
        QVERIFY(p.in_flight());
        QVERIFY(!p.reply(9));
        QVERIFY(!p.in_flight());
        // A reply that never comes holds nothing back for long.
        QCOMPARE(p.request(1, 100), std::optional<double>(1));
        QVERIFY(!p.request(2, 200));
        QCOMPARE(p.request(3, 100 + SeekPacer::STALE_MS + 1), std::optional<double>(3));
    }

    void one_menu_per_right_click()
    {
        RightClickGate g;
        QVERIFY(g.may_open());
        g.press();
        g.menu_opening();
        QVERIFY(!g.may_open()); // release, context-menu event, the widget's late report
        g.menu_not_shown(); // nothing to show after all: the click may still open one
        QVERIFY(g.may_open());
        g.menu_opening();
        g.press(); // the next click
        QVERIFY(g.may_open());
    }
};

QTEST_APPLESS_MAIN(TestOverlayState)
#include "test_overlay_state.moc"

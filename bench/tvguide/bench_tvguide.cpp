// The TV guide window on 1,500 channels x 7 days with the index in memory:
// first rows after a new index, stalls while scrolling and changing days
// (16 ms watchdog; the median of the runs' worst), a search pass without a
// match over a day of about 250,000 programmes, and the time the background
// fill takes.

#include "bench_common.h"
#include "guide_rig.h"

#include "epg_index_thread.h"
#include "guide_gen.h"
#include "stall_watchdog.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int CHANNELS = 1500;
constexpr int RUNS = 5;

// None when the guide could not be written or indexed.
std::optional<guide::BuiltIndex> build(
    const QString &dir, int days, int per_day, const QString &name)
{
    guidegen::GuideSpec spec;
    spec.channels = CHANNELS;
    spec.days = days;
    spec.per_day = per_day;
    spec.first_day = QDate::currentDate().addDays(-1);
    const QString xml = dir + "/" + name;
    if (!guidegen::write_guide(xml, spec))
        return std::nullopt;
    std::atomic<bool> cancelled { false };
    try {
        return guide::build_guide_index(xml, 0, cancelled);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "index failed: %s\n", e.what());
        return std::nullopt;
    }
}

QByteArray playlist()
{
    QByteArray m3u = "#EXTM3U\n";
    for (int c = 0; c < CHANNELS; ++c)
        m3u += QStringLiteral("#EXTINF:-1 tvg-id=\"%1\",%2\nhttp://127.0.0.1:9/%3\n")
                   .arg(guidegen::channel_id(c), guidegen::display_name(c, 0))
                   .arg(c)
                   .toUtf8();
    return m3u;
}

// Paint events of the grid seen so far that showed built rows.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(tvguide::TVGuideWindow &w)
        : w_(w)
    { }
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && w_.timeline_table->rowCount() > 0
            && !w_._built_rows.isEmpty())
            ++paints;
        return false;
    }

private:
    tvguide::TVGuideWindow &w_;
};

// Empties the grid, so that the next paint with rows shows the rows of the
// next rendering, not those left from the one before.
void empty_grid(tvguide::TVGuideWindow &w)
{
    w.timeline_table->clearSpans();
    w.timeline_table->setRowCount(0);
    w.channel_table->setRowCount(0);
    w._built_rows.clear();
}

// Runs the event loop for `ms`.
void spin(int ms)
{
    bench::wait_until([] { return false; }, ms);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString key = QStringLiteral("playlist::Bench");

    QElapsedTimer t;
    t.start();
    const std::optional<guide::BuiltIndex> week = build(dir.path(), 7, 24, "week.xml");
    if (!week) {
        bench::figure_errors(
            { "tvguide_first_rows_ms", "tvguide_full_fill_ms",
                "tvguide_scroll_worst_stall_median_ms", "tvguide_day_change_worst_stall_median_ms",
                "tvguide_search_250k_ms" },
            "the week's guide could not be indexed");
        return 1;
    }
    std::fprintf(stderr, "week index: %lld ms\n", (long long)t.elapsed());

    GuideRig rig(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm"));
    rig.now = double(QDateTime::currentSecsSinceEpoch());
    rig.window->resize(1280, 720);
    rig.open_playlist("Bench", playlist());
    tvguide::TVGuideWindow &w = *rig.window;
    {
        const QSignalBlocker quiet(w.source_combo);
        w.source_combo->addItem("Playlist: Bench", key);
    }
    w._current_key = key;
    rig.engine->_epg_indices.insert(key, week->index);
    PaintCounter painted(w);
    w.timeline_table->viewport()->installEventFilter(&painted);

    bench::Rounds first_rows, full_fill;
    for (int i = 0; i < RUNS; ++i) {
        empty_grid(w);
        spin(50);
        painted.paints = 0;
        QElapsedTimer r;
        r.start();
        w._on_epg_data_updated(key);
        if (bench::wait_until([&] { return painted.paints > 0; }, 60000))
            first_rows.add(double(r.nsecsElapsed()) / 1e6);
        else
            first_rows.fail("the grid was never painted with rows");
        if (bench::wait_until([&] { return w._built_rows.size() == CHANNELS; }, 60000))
            full_fill.add(double(r.nsecsElapsed()) / 1e6);
        else
            full_fill.fail("the grid did not fill");
    }
    bench::figure("tvguide_first_rows_ms", first_rows.median(), "ms");
    bench::figure("tvguide_full_fill_ms", full_fill.median(), "ms");

    // Scrolling down a fresh grid while the fill runs; each run's worst
    // stall, the median of the runs.
    bench::Rounds scroll;
    for (int i = 0; i < RUNS; ++i) {
        w._on_epg_data_updated(key);
        platform::StallWatchdog dog;
        dog.start();
        QScrollBar *bar = w.timeline_table->verticalScrollBar();
        // The rows of the new rendering take the bar back to the top once
        // the view lays them out: the steps after that scroll down.
        const int top = bar->value();
        int moved = 0;
        for (int step = 0; step < 60; ++step) {
            const int before = bar->value();
            bar->setValue(before + 1100);
            moved += bar->value() > before ? 1 : 0;
            spin(16);
        }
        dog.stop();
        std::fprintf(stderr, "scroll run %d: from %d to %d of %d, %d of 60 steps moved it\n", i,
            top, bar->value(), bar->maximum(), moved);
        if (moved >= 30)
            scroll.add(double(dog.worst_ms()));
        else
            scroll.fail("the grid did not scroll down");
    }
    bench::figure("tvguide_scroll_worst_stall_median_ms", scroll.median(), "ms");

    // Changing days through the buttons, each click checked to show its day;
    // each run's worst stall, the median of the runs.
    bench::Rounds days;
    for (int i = 0; i < RUNS; ++i) {
        platform::StallWatchdog dog;
        dog.start();
        const int first_day = w._day_offset;
        bool changed = true;
        auto step = [&](QPushButton *button, int by) {
            const std::optional<double> shown = w._built_day_start;
            const int day = w._day_offset;
            button->click();
            spin(100);
            changed = changed && w._day_offset == day + by && w._built_day_start && shown
                && *w._built_day_start != *shown;
        };
        for (int d = 0; d < 3; ++d)
            step(w.next_btn, 1);
        for (int d = 0; d < 3; ++d)
            step(w.prev_btn, -1);
        dog.stop();
        if (changed && w._day_offset == first_day)
            days.add(double(dog.worst_ms()));
        else
            days.fail("a click did not show another day");
    }
    bench::figure("tvguide_day_change_worst_stall_median_ms", days.median(), "ms");

    // A full search pass without a match over a day of ~250,000 programmes.
    const std::optional<guide::BuiltIndex> dense = build(dir.path(), 2, 168, "dense.xml");
    if (!dense) {
        bench::figure_error("tvguide_search_250k_ms", "the dense guide could not be indexed");
        return 1;
    }
    rig.engine->_epg_indices.insert(key, dense->index);
    w._on_epg_data_updated(key);
    qsizetype programmes = 0;
    for (const auto &list : std::as_const(w._programs))
        programmes += list.size();
    std::fprintf(stderr, "day of %lld programmes\n", (long long)programmes);
    w.search_input->setText("no such programme anywhere");
    std::vector<double> search;
    for (int i = 0; i < RUNS; ++i) {
        QElapsedTimer s;
        s.start();
        w._on_search();
        search.push_back(double(s.nsecsElapsed()) / 1e6);
    }
    // The day's programmes are the search's size: about 250,000.
    bench::figure("tvguide_search_250k_ms",
        bench::Value(bench::median(search))
            .unless_failed(programmes >= 225000 && programmes <= 275000,
                "the day does not hold about 250,000 programmes"),
        "ms");
    return 0;
}

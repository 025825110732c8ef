// The TV guide window on 1,500 channels x 7 days with the index in memory:
// first rows after a new index, stalls while scrolling and changing days
// (16 ms watchdog), a search pass without a match over a day of about
// 250,000 programmes, and the time the background fill takes.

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

guide::BuiltIndex build(const QString &dir, int days, int per_day, const QString &name)
{
    guidegen::GuideSpec spec;
    spec.channels = CHANNELS;
    spec.days = days;
    spec.per_day = per_day;
    spec.first_day = QDate::currentDate().addDays(-1);
    const QString xml = dir + "/" + name;
    guidegen::write_guide(xml, spec);
    std::atomic<bool> cancelled { false };
    return *guide::build_guide_index(xml, 0, cancelled);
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

// Paint events of a widget seen so far.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void spin_until(const std::function<bool()> &done, int max_ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < max_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
    const guide::BuiltIndex week = build(dir.path(), 7, 24, "week.xml");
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
    rig.engine->_epg_indices.insert(key, week.index);
    PaintCounter painted;
    w.timeline_table->viewport()->installEventFilter(&painted);

    std::vector<double> first_rows, full_fill;
    for (int i = 0; i < RUNS; ++i) {
        spin_until([] { return false; }, 50);
        painted.paints = 0;
        QElapsedTimer r;
        r.start();
        w._on_epg_data_updated(key);
        spin_until([&] { return painted.paints > 0; });
        first_rows.push_back(double(r.nsecsElapsed()) / 1e6);
        spin_until([&] { return w._built_rows.size() == CHANNELS; });
        full_fill.push_back(double(r.nsecsElapsed()) / 1e6);
    }
    bench::figure("tvguide_first_rows_ms", bench::median(first_rows), "ms");
    bench::figure("tvguide_full_fill_ms", bench::median(full_fill), "ms");

    // Scrolling down a fresh grid while the fill runs.
    std::vector<double> scroll;
    for (int i = 0; i < RUNS; ++i) {
        w._on_epg_data_updated(key);
        platform::StallWatchdog dog;
        dog.start();
        QScrollBar *bar = w.timeline_table->verticalScrollBar();
        for (int step = 0; step < 60; ++step) {
            bar->setValue(bar->value() + 1100);
            spin_until([] { return false; }, 16);
        }
        dog.stop();
        scroll.push_back(double(dog.worst_ms()));
    }
    bench::figure("tvguide_scroll_worst_stall_ms", bench::median(scroll), "ms");

    // Changing days through the buttons.
    std::vector<double> days;
    for (int i = 0; i < RUNS; ++i) {
        platform::StallWatchdog dog;
        dog.start();
        for (int d = 0; d < 3; ++d) {
            w.next_btn->click();
            spin_until([] { return false; }, 100);
        }
        for (int d = 0; d < 3; ++d) {
            w.prev_btn->click();
            spin_until([] { return false; }, 100);
        }
        dog.stop();
        days.push_back(double(dog.worst_ms()));
    }
    bench::figure("tvguide_day_change_worst_stall_ms", bench::median(days), "ms");

    // A full search pass without a match over a day of ~250,000 programmes.
    const guide::BuiltIndex dense = build(dir.path(), 2, 168, "dense.xml");
    rig.engine->_epg_indices.insert(key, dense.index);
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
    bench::figure("tvguide_search_250k_ms", bench::median(search), "ms");
    return 0;
}

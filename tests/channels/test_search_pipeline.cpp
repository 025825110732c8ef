/*
 * Checks the path from a keystroke to a filled result list. Typing restarts a debounce timer,
 * whose end runs the search with the last text; the found rows then go into the list in timed
 * chunks, and the logo queue and window title follow after the last one. A new keystroke or
 * drop_pending() abandons rows still waiting. The tests replace the callbacks with counters and
 * shorten the intervals to run quickly.
 */
#include "channels/search_pipeline.h"

#include <QListWidget>
#include <QtTest>

using namespace channels;

namespace {

// Odd rows get a logo address, so 250 rows give 125 logos. The items start without a list;
// rendering inserts them.
QList<PendingSidebarRow> make_rows(int n, const QString &prefix)
{
    QList<PendingSidebarRow> rows;
    for (int i = 0; i < n; ++i)
        rows.append({new QListWidgetItem(prefix + QString::number(i)),
                     i % 2 ? std::optional<QString>(QStringLiteral("http://logo/%1").arg(i))
                           : std::nullopt,
                     false});
    return rows;
}

} // namespace

class TestSearchPipeline : public QObject
{
    Q_OBJECT
private slots:
    void debounce_runs_the_last_text_once()
    {
        QListWidget list;
        SearchPipeline p(&list);
        p.debounce_timer.setInterval(30);
        QStringList runs;
        p.run_search = [&](const QString &t) { runs << t; };
        p.on_search_text_changed("b");
        p.on_search_text_changed("bb");
        // Well inside the 30 ms interval, so the third edit normally restarts a timer that is
        // still running.
        QTest::qWait(10);
        p.on_search_text_changed("bbc");
        QVERIFY(runs.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(runs, QStringList{"bbc"}, 30000);
        // Twice the interval, long enough for a wrongly scheduled second run to show up.
        QTest::qWait(60);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(p.current_search_id, quint64(4)); // three edits and one start
    }

    // Pins the default timings, which the other tests override.
    void product_debounce_is_300ms()
    {
        QListWidget list;
        SearchPipeline p(&list);
        QCOMPARE(p.debounce_timer.interval(), 300);
        QVERIFY(p.debounce_timer.isSingleShot());
        QCOMPARE(p.search_chunk_size, 100);
        QCOMPARE(p.chunk_interval_ms, 10);
    }

    void renders_in_steps_then_starts_logos_and_title()
    {
        QListWidget list;
        SearchPipeline p(&list);
        p.chunk_interval_ms = 1;
        int logos = 0, starts = 0;
        QStringList titles;
        p.queue_icon = [&](const QString &, QListWidgetItem *item) {
            // The item must already be in the list when its logo is queued. A failure here leaves
            // only the lambda, so the logo is not counted.
            QVERIFY(item->listWidget() == &list);
            ++logos;
        };
        p.start_icon_queue = [&] { ++starts; };
        p.refresh_window_title = [&](const QString &t) { titles << t; };
        // With chunks of 100 the count goes 100, 200, 250; the first chunk goes in before the call
        // returns.
        p.render_rows(make_rows(250, "r"), "LIVE TV");
        QCOMPARE(list.count(), 100); // the first step before returning
        QCOMPARE(starts, 0);
        QTRY_COMPARE(list.count(), 250);
        QCOMPARE(starts, 1);
        QCOMPARE(logos, 125);
        QCOMPARE(titles, QStringList{"LIVE TV"});
        QVERIFY(p.pending_search_items.isEmpty());
        QVERIFY(p.pending_title_refresh.isEmpty());
        QCOMPARE(list.item(249)->text(), QStringLiteral("r249"));
    }

    // With no rows there is no last chunk to trigger the finishing steps, so render_rows() must do
    // them itself.
    void no_rows_starts_logos_and_title_at_once()
    {
        QListWidget list;
        SearchPipeline p(&list);
        int starts = 0;
        QStringList titles;
        p.start_icon_queue = [&] { ++starts; };
        p.refresh_window_title = [&](const QString &t) { titles << t; };
        p.render_rows({}, "MOVIES");
        QCOMPARE(starts, 1);
        QCOMPARE(titles, QStringList{"MOVIES"});
    }

    void keystroke_stops_old_rendering()
    {
        QListWidget list;
        SearchPipeline p(&list);
        p.chunk_interval_ms = 1;
        p.debounce_timer.setInterval(20);
        p.render_rows(make_rows(500, "old"));
        QCOMPARE(list.count(), 100);
        p.on_search_text_changed("x");
        // The debounce fires; nothing was registered to run.
        QTRY_VERIFY_WITH_TIMEOUT(!p.debounce_timer.isActive(), 30000);
        QCOMPARE(list.count(), 100);
        // A late step of the old list (a timer already queued) adds nothing.
        p.render_next_chunk();
        QCOMPARE(list.count(), 100);
        // The next search's rows replace the old pending ones and render fully.
        list.clear();
        p.render_rows(make_rows(150, "new"));
        QTRY_COMPARE(list.count(), 150);
        QCOMPARE(list.item(0)->text(), QStringLiteral("new0"));
    }

    void drop_pending_abandons_the_render()
    {
        QListWidget list;
        SearchPipeline p(&list);
        p.chunk_interval_ms = 1;
        p.render_rows(make_rows(300, "r"));
        // Dropping comes before clearing, so no chunk can refill the emptied list.
        p.drop_pending();
        list.clear();
        // Far longer than the 1 ms chunk interval, so a surviving timer would have added rows by
        // now.
        QTest::qWait(20);
        QCOMPARE(list.count(), 0);
        QCOMPARE(p.pending_search_index, 0);
        QVERIFY(p.pending_search_items.isEmpty());
    }
};

QTEST_MAIN(TestSearchPipeline)
#include "test_search_pipeline.moc"

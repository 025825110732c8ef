#include "channels/sidebar_fill.h"
#include "channels/sidebar_rows.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

using namespace channels;

namespace {

QList<Channel> make_channels(int n, const QString &prefix, int logo_every = 0)
{
    QList<Channel> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        std::optional<QString> logo;
        if (logo_every && i % logo_every == 0)
            logo = QStringLiteral("http://logo/%1.png").arg(i);
        out.append(Channel(prefix + QString::number(i),
            QStringLiteral("http://h/%1/%2.ts").arg(prefix).arg(i), QStringLiteral("Cat"), logo));
    }
    return out;
}

// Runs exactly one turn of the event loop's zero-timer work.
void one_turn()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

struct Window
{
    QListWidget list;
    SidebarFill fill { &list };
    int icon_starts = 0;
    int epg_refreshes = 0;
    QStringList queued_logos;
    Window()
    {
        list.resize(400, 300);
        list.setWordWrap(true);
        list.show();
        fill.start_icon_queue = [this] { ++icon_starts; };
        fill.refresh_visible_epg = [this] { ++epg_refreshes; };
        fill.queue_icon = [this](const QString &logo, QListWidgetItem *) { queued_logos << logo; };
    }
};

} // namespace

class TestSidebarFill : public QObject
{
    Q_OBJECT
private slots:
    void steps_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("after_each_turn");
        QTest::newRow("empty") << 0 << QList<int> { 0 };
        QTest::newRow("500") << 500 << QList<int> { 500 };
        QTest::newRow("501") << 501 << QList<int> { 500, 501 };
        QTest::newRow("1300") << 1300 << QList<int> { 500, 900, 1300 };
    }
    void steps()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, after_each_turn);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.list));
        w.fill.start(make_channels(count, "c"));
        QCOMPARE(w.list.count(), after_each_turn.first());
        for (qsizetype t = 1; t < after_each_turn.size(); ++t) {
            QVERIFY(w.fill.running());
            QCOMPARE(w.epg_refreshes, 0);
            one_turn();
            QCOMPARE(w.list.count(), after_each_turn.at(t));
        }
        QVERIFY(!w.fill.running());
        // The empty list ends at once, without the completion steps.
        QCOMPARE(w.epg_refreshes, count ? 1 : 0);
        QCOMPARE(w.icon_starts, 0); // no logos: the logo queue is never started
        one_turn();
        QCOMPARE(w.list.count(), count);
    }

    // Rows picked out of a larger list by position, as a sorted category is
    // filled from the playlist's orders; an empty pick adds nothing.
    void rows_in_given_order()
    {
        Window w;
        const QList<Channel> chs = make_channels(1200, "p");
        std::vector<qint32> order;
        for (qint32 i = 1199; i >= 0; i -= 2)
            order.push_back(i);
        w.fill.start(chs, order);
        QCOMPARE(w.list.count(), 500);
        QCOMPARE(w.list.item(0)->text(), QStringLiteral("p1199"));
        one_turn();
        QCOMPARE(w.list.count(), 600);
        QVERIFY(!w.fill.running());
        QCOMPARE(w.list.item(599)->text(), QStringLiteral("p1"));
        w.list.clear();
        w.fill.start(chs, std::vector<qint32>());
        QCOMPARE(w.list.count(), 0);
        QVERIFY(!w.fill.running());
    }

    void rows_carry_the_channel()
    {
        Window w;
        w.fill.default_icon = QIcon(QPixmap(8, 8));
        QList<Channel> chs = make_channels(3, "n", 2);
        const auto renamed = [](const Channel &c, const QString &name) {
            return Channel(name, c.url(), c.category(), c.logo());
        };
        chs[1] = renamed(chs[1], QString(200, QLatin1Char('W'))); // too wide for one line
        chs[2] = renamed(chs[2], QString());
        w.fill.start(chs);
        QCOMPARE(w.list.count(), 3);
        QListWidgetItem *first = w.list.item(0);
        QCOMPARE(first->text(), QStringLiteral("n0"));
        QCOMPARE(first->data(ROLE_DATA).toString(), QStringLiteral("http://h/n/0.ts"));
        QCOMPARE(first->data(ROLE_RAW_NAME).toString(), QStringLiteral("n0"));
        QCOMPARE(first->data(ROLE_META).value<Channel>().url(), QStringLiteral("http://h/n/0.ts"));
        QCOMPARE(first->toolTip(), QStringLiteral("n0"));
        QVERIFY(!first->icon().isNull());
        QVERIFY(w.fill.row_hint.has_value());
        QCOMPARE(first->sizeHint(), *w.fill.row_hint);
        QVERIFY(!w.list.item(1)->sizeHint().isValid()); // left to the delegate
        QCOMPARE(w.list.item(2)->sizeHint(), *w.fill.row_hint); // an empty name fits
        // Only channels with a logo are queued (0 and 2), once the rows are in.
        QVERIFY(w.queued_logos.isEmpty());
        QTRY_COMPARE(w.queued_logos, (QStringList { "http://logo/0.png", "http://logo/2.png" }));
    }

    // Logo addresses reach the queue only after the rows painted, in row
    // order, a bounded number per turn; a hidden list hands them over after
    // a short while; a cancelled fill or a row gone meanwhile hands nothing.
    void logos_follow_the_rows()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.list));
        const int n = 2600;
        w.fill.start(make_channels(n, "l", 1));
        QCOMPARE(w.list.count(), 500);
        QVERIFY(w.queued_logos.isEmpty());
        QCOMPARE(w.fill.logos_waiting(), 500);
        QTRY_COMPARE(w.queued_logos.size(), n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(w.queued_logos.at(i), QStringLiteral("http://logo/%1.png").arg(i));
        QVERIFY(w.icon_starts >= n / SidebarFill::LOGO_HANDOVER_CHUNK);
        QCOMPARE(w.fill.logos_waiting(), 0);

        QListWidget hidden;
        SidebarFill f(&hidden);
        QStringList queued;
        f.queue_icon = [&](const QString &logo, QListWidgetItem *) { queued << logo; };
        QElapsedTimer since_start;
        since_start.start();
        f.start(make_channels(3, "h", 1));
        delete hidden.takeItem(2); // gone before its logo went over
        one_turn();
        // Nothing goes over in the first turn unless a busy machine let the
        // fallback's time pass already.
        if (since_start.elapsed() < SidebarFill::LOGO_HANDOVER_FALLBACK_MS)
            QVERIFY(queued.isEmpty());
        QTRY_COMPARE(queued, (QStringList { "http://logo/0.png", "http://logo/1.png" }));

        w.queued_logos.clear();
        w.fill.start(make_channels(50, "c", 1));
        w.fill.cancel();
        w.list.clear();
        QTest::qWait(2 * SidebarFill::LOGO_HANDOVER_FALLBACK_MS);
        QVERIFY(w.queued_logos.isEmpty());
    }

    void hint_widths()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.list));
        w.fill.start(make_channels(1, "x"));
        QCOMPARE(w.fill.text_room, std::max(40, w.list.viewport()->width() - 78));
        // A list not laid out yet still fills, with the minimum widths.
        QListWidget hidden;
        SidebarFill f(&hidden);
        hidden.viewport()->resize(0, 0);
        f.start(make_channels(2, "y"));
        QCOMPARE(hidden.count(), 2);
        QCOMPARE(f.text_room, 40);
    }

    void switching_view_mid_fill_adds_no_old_rows()
    {
        Window w;
        w.fill.start(make_channels(2000, "old"));
        QCOMPARE(w.list.count(), 500);
        one_turn();
        QCOMPARE(w.list.count(), 900);
        // Another view: the list is cleared and the new fill starts.
        w.fill.cancel();
        w.list.clear();
        w.fill.start(make_channels(700, "new"));
        QCOMPARE(w.list.count(), 500);
        for (int i = 0; i < 10; ++i)
            one_turn();
        QCOMPARE(w.list.count(), 700);
        for (int i = 0; i < w.list.count(); ++i)
            QVERIFY(w.list.item(i)->text().startsWith(QLatin1String("new")));
        // A cancelled fill with no new one stays empty.
        w.fill.start(make_channels(900, "a"));
        w.fill.cancel();
        w.list.clear();
        for (int i = 0; i < 3; ++i)
            one_turn();
        QCOMPARE(w.list.count(), 0);
    }

    void scroll_restore_waits_for_the_fill()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.list));
        w.fill.start(make_channels(1300, "s"));
        w.fill.queue_scroll_restore(1000000);
        QScrollBar *bar = w.list.verticalScrollBar();
        one_turn();
        QVERIFY(w.fill.running() || w.list.count() == 1300);
        QTRY_VERIFY(!w.fill.running());
        QTRY_VERIFY(bar->maximum() > 0);
        QVERIFY(!w.fill.pending_scroll_restore.has_value());
        QVERIFY(bar->value() > 0);
        QVERIFY(bar->value() <= bar->maximum());

        // No fill running: applied on the next turn; a cancel drops it.
        bar->setValue(0);
        w.fill.queue_scroll_restore(5);
        one_turn();
        QCOMPARE(bar->value(), 5);
        w.fill.queue_scroll_restore(9);
        w.fill.cancel();
        one_turn();
        QCOMPARE(bar->value(), 5);
    }

    // The batched layout gives the bar its full range only after the restore
    // ran: the bar follows the range until the value fits, unless the user
    // moved it meanwhile or another view started.
    void scroll_restore_follows_a_range_that_grows_later()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.list));
        w.fill.start(make_channels(300, "g"));
        QScrollBar *bar = w.list.verticalScrollBar();
        // The batched layout is done once the range holds over a few turns;
        // a batch still to come would reset the ranges set by hand below.
        const auto settled = [bar] {
            const int before = bar->maximum();
            for (int i = 0; i < 3; ++i)
                one_turn();
            return before > 200 && bar->maximum() == before;
        };
        QTRY_VERIFY(settled());
        const int full = bar->maximum();

        bar->setRange(0, 40); // as after the first batch
        w.fill.queue_scroll_restore(150);
        one_turn();
        QCOMPARE(bar->value(), 40);
        bar->setRange(0, full);
        QCOMPARE(bar->value(), 150);

        w.fill.queue_scroll_restore(180);
        one_turn();
        bar->setRange(0, 40);
        QCOMPARE(bar->value(), 40);
        bar->setValue(10); // the user
        bar->setRange(0, full);
        QCOMPARE(bar->value(), 10);

        bar->setRange(0, 40);
        w.fill.queue_scroll_restore(150);
        one_turn();
        w.fill.cancel();
        bar->setRange(0, full);
        QCOMPARE(bar->value(), 40);
    }

    // Rows of another view: the first slice at once and drawn; the list then
    // keeps that picture until the rest is in and laid out, and draws again
    // then or when the fill is cancelled.
    void other_rows_hold_the_picture_while_they_go_in_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("to the end") << false;
        QTest::newRow("cancelled") << true;
    }
    void other_rows_hold_the_picture_while_they_go_in()
    {
        QFETCH(bool, cancelled);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.list));
        const int n = SidebarFill::SIDEBAR_FILL_FIRST + 5000;
        w.fill.start_rows(n, [](qsizetype i) {
            return SidebarFill::Row { new QListWidgetItem(QStringLiteral("r%1").arg(i)),
                i % 1000 == 0 ? QStringLiteral("http://logo/%1.png").arg(i) : QString() };
        });
        QCOMPARE(w.list.count(), SidebarFill::SIDEBAR_FILL_FIRST);
        QVERIFY(!w.fill.drawing_held());
        // The first slice is laid out for the picture the list keeps.
        QVERIFY(w.list.visualItemRect(w.list.item(SidebarFill::SIDEBAR_FILL_FIRST - 1)).isValid());
        QTRY_VERIFY(w.fill.drawing_held() || !w.fill.running());
        if (cancelled && w.fill.running()) {
            w.fill.cancel();
            QVERIFY(!w.fill.drawing_held());
            QVERIFY(w.list.updatesEnabled());
            return;
        }
        QTRY_VERIFY(!w.fill.running());
        QCOMPARE(w.list.count(), n);
        QTRY_VERIFY(!w.fill.drawing_held());
        QVERIFY(w.list.updatesEnabled());
        QCOMPARE(w.list.item(n - 1)->text(), QStringLiteral("r%1").arg(n - 1));
        QVERIFY(w.list.visualItemRect(w.list.item(n - 1)).isValid());
        // Clicks find rows again.
        QCOMPARE(w.list.indexAt(w.list.visualItemRect(w.list.item(0)).center()).row(), 0);
        QTRY_COMPARE(w.queued_logos.size(), n / 1000 + 1);
        QCOMPARE(w.epg_refreshes, 0); // not a channel list's fill
    }
};

QTEST_MAIN(TestSidebarFill)
#include "test_sidebar_fill.moc"

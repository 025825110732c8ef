// The channel logo queue on a real list widget with logos from the loopback
// server: one loader per address, at most five at a time, the default icon
// for broken logos, dripping servers, a stalled host that leaves the slots to
// the others, the in-memory cache, now-playing cards,
// clearing, and rows removed by a view change while their logo downloads.

#include "icon_loader.h"
#include "logo_queue.h"
#include "loopback_server.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray image_bytes(QColor colour, int w = 48, int h = 28, const char *format = "PNG")
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

QPixmap solid(QColor colour, int w = 48, int h = 28)
{
    QPixmap p(w, h);
    p.fill(colour);
    return p;
}

// The colour in the middle of what a row shows, or invalid without an icon.
QColor shown(QListWidgetItem *item)
{
    if (item->icon().isNull())
        return QColor();
    QImage img = item->icon().pixmap(48, 28).toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

QListWidgetItem *add_row(QListWidget &list, ChannelLogoQueue &queue, const QString &logo)
{
    auto *item = new QListWidgetItem(QStringLiteral("row"));
    if (queue.default_icon)
        item->setIcon(*queue.default_icon);
    list.addItem(item);
    queue.queue_icon(logo, item);
    return item;
}

} // namespace

class TestLogoQueue : public QObject
{
    Q_OBJECT

    LoopbackServer server;
    QTemporaryDir cache;

    void wait_idle(ChannelLogoQueue &queue)
    {
        QTRY_VERIFY_WITH_TIMEOUT(queue.icon_queue.isEmpty() && queue.active_loaders.isEmpty()
                && !queue.icon_queue_timer->isActive(),
            15000);
    }

private slots:
    void initTestCase()
    {
        server.route("/red.png", { .body = image_bytes(Qt::red), .content_type = "image/png" });
        server.route("/page",
            { .body = QByteArray(200, 'x').prepend("<html>"), .content_type = "text/html" });
        server.route(
            "/broken.png", { .body = QByteArray(64, '\x89'), .content_type = "image/png" });
        for (int i = 0; i < 12; ++i)
            server.route("/n" + QByteArray::number(i) + ".png",
                { .body = image_bytes(Qt::green), .content_type = "image/png", .delay_ms = 150 });
        server.route("/drip.png",
            { .body = image_bytes(Qt::green),
                .content_type = "image/png",
                .bytes_per_second = 1,
                .endless = true });
        server.route("/slow.png",
            { .body = image_bytes(Qt::red), .content_type = "image/png", .delay_ms = 600 });
    }

    void one_loader_serves_every_waiting_row()
    {
        QListWidget list;
        QTemporaryDir dir;
        ChannelLogoQueue queue(&list, dir.path());
        queue.default_icon = QIcon(solid(Qt::blue));
        const QString url = server.url("/red.png");
        const int before = server.hits("/red.png");
        QList<QListWidgetItem *> rows;
        for (int i = 0; i < 3; ++i)
            rows << add_row(list, queue, url);
        QListWidgetItem *no_logo = add_row(list, queue, "");
        QCOMPARE(queue.icon_queue.size(), 1);
        QCOMPARE(queue.pending_count(url), 3);
        QVERIFY(!queue.icon_queue_timer->isActive()); // queueing never starts the timer
        queue.start_icon_queue();
        wait_idle(queue);
        QCOMPARE(server.hits("/red.png") - before, 1);
        for (auto *row : rows)
            QCOMPARE(shown(row), QColor(Qt::red));
        QCOMPARE(shown(no_logo), QColor(Qt::blue));

        // A later view gets the cached logo at once, with no loader and no timer.
        QListWidgetItem *later = add_row(list, queue, url);
        QCOMPARE(shown(later), QColor(Qt::red));
        QVERIFY(queue.icon_queue.isEmpty());
        queue.start_icon_queue();
        QVERIFY(!queue.icon_queue_timer->isActive());
    }

    void broken_logos_leave_the_default_icon()
    {
        QListWidget list;
        QTemporaryDir dir;
        ChannelLogoQueue queue(&list, dir.path());
        queue.default_icon = QIcon(solid(Qt::blue));
        QListWidgetItem *page = add_row(list, queue, server.url("/page"));
        QListWidgetItem *broken = add_row(list, queue, server.url("/broken.png"));
        QListWidgetItem *missing = add_row(list, queue, server.url("/absent.png"));
        page->setIcon(QIcon());
        queue.start_icon_queue();
        wait_idle(queue);
        QCOMPARE(shown(page), QColor(Qt::blue));
        QCOMPARE(shown(broken), QColor(Qt::blue));
        QCOMPARE(shown(missing), QColor(Qt::blue));
        QVERIFY(queue.channel_icons.isEmpty());
        // A failure is not remembered: asking again queues the address again.
        add_row(list, queue, server.url("/page"));
        QCOMPARE(queue.icon_queue.size(), 1);
    }

    void at_most_five_loaders_in_queue_order()
    {
        QListWidget list;
        QTemporaryDir dir;
        ChannelLogoQueue queue(&list, dir.path());
        QList<QListWidgetItem *> rows;
        for (int i = 0; i < 12; ++i)
            rows << add_row(list, queue, server.url(QString("/n%1.png").arg(i)));
        int most = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this,
            [&] { most = std::max(most, int(queue.active_loaders.size())); });
        watch.start(5);
        queue.start_icon_queue();
        QTRY_VERIFY(!queue.active_loaders.isEmpty());
        QCOMPARE(queue.active_loaders.size(), 5);
        QCOMPARE(queue.icon_queue.first(), server.url("/n5.png"));
        wait_idle(queue);
        QCOMPARE(most, 5);
        for (auto *row : rows)
            QCOMPARE(shown(row), QColor(Qt::green));
    }

    void dripping_servers_give_their_slots_back()
    {
        QListWidget list;
        QTemporaryDir dir;
        ChannelLogoQueue queue(&list, dir.path());
        queue.default_icon = QIcon(solid(Qt::blue));
        QList<QListWidgetItem *> drips;
        for (int i = 0; i < queue.logo_slots.max_loaders; ++i)
            drips << add_row(list, queue, server.url(QString("/drip.png?%1").arg(i)));
        QListWidgetItem *last = add_row(list, queue, server.url("/red.png?after-drips"));
        queue.start_icon_queue();
        QTRY_COMPARE(server.hits("/drip.png"), queue.logo_slots.max_loaders);
        QVERIFY(!queue.active_loaders.contains(server.url("/red.png?after-drips")));
        // The drips are given up, and the logo behind them loads.
        QTRY_COMPARE_WITH_TIMEOUT(shown(last), QColor(Qt::red), 30000);
        wait_idle(queue);
        for (auto *row : drips)
            QCOMPARE(shown(row), QColor(Qt::blue));
    }

    void stalled_host_leaves_slots_to_others_data()
    {
        QTest::addColumn<bool>("slow_first"); // the slow host had every slot before
        QTest::newRow("queued together") << false;
        QTest::newRow("queued once the slow host held every slot") << true;
    }
    // Five logos of a host that sends too slowly to finish (each ends at the
    // loader's deadline) and thirty of another host behind them: the thirty
    // are all shown while the slow downloads are still open.
    void stalled_host_leaves_slots_to_others()
    {
        QFETCH(bool, slow_first);
        LoopbackServer slow_host;
        slow_host.route("/slow.png",
            { .body = image_bytes(Qt::green),
                .content_type = "image/png",
                .bytes_per_second = 4000,
                .endless = true });
        QListWidget list;
        QTemporaryDir dir;
        ChannelLogoQueue queue(&list, dir.path());
        queue.default_icon = QIcon(solid(Qt::blue));
        int most = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this,
            [&] { most = std::max(most, int(queue.active_loaders.size())); });
        watch.start(5);
        QList<QListWidgetItem *> slow;
        for (int i = 0; i < 5; ++i)
            slow << add_row(list, queue, slow_host.url(QString("/slow.png?%1").arg(i)));
        if (slow_first) {
            queue.start_icon_queue();
            QTRY_COMPARE(slow_host.connections_open(), 5);
        }
        QList<QListWidgetItem *> fast;
        for (int i = 0; i < 30; ++i)
            fast << add_row(list, queue, server.url(QString("/red.png?fast-%1").arg(i)));
        queue.start_icon_queue();
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(fast.begin(), fast.end(),
                                     [](QListWidgetItem *row) { return shown(row) == Qt::red; }),
            15000);
        QVERIFY(slow_host.connections_open() > 0);
        for (auto *row : slow)
            QCOMPARE(shown(row), QColor(Qt::blue));
        QVERIFY(most <= queue.logo_slots.max_loaders);
        queue.clear_icon_queue();
    }

    void rows_removed_by_a_view_change_are_never_touched()
    {
        QListWidget list;
        QTemporaryDir dir;
        ChannelLogoQueue queue(&list, dir.path());
        queue.default_icon = QIcon(solid(Qt::blue));
        const QString url = server.url("/slow.png");
        add_row(list, queue, url);
        add_row(list, queue, url);
        queue.start_icon_queue();
        QTRY_VERIFY(queue.active_loaders.contains(url));

        // The category list replaces the channel view without clearing the
        // queue; the new rows (which may reuse the old rows' memory) wait for
        // nothing and must keep their own icons.
        list.clear();
        QList<QListWidgetItem *> fresh;
        for (int i = 0; i < 2; ++i) {
            auto *item = new QListWidgetItem("category");
            item->setIcon(QIcon(solid(Qt::yellow)));
            list.addItem(item);
            fresh << item;
        }
        QListWidgetItem *still_waiting = add_row(list, queue, url);
        wait_idle(queue);
        for (auto *item : fresh)
            QCOMPARE(shown(item), QColor(Qt::yellow));
        QCOMPARE(shown(still_waiting), QColor(Qt::red));
        // The logo went on loading into the memory cache.
        QVERIFY(queue.channel_icons.contains(url));
    }

    void clearing_detaches_running_loaders()
    {
        QListWidget list;
        QTemporaryDir dir;
        ChannelLogoQueue queue(&list, dir.path());
        queue.default_icon = QIcon(solid(Qt::blue));
        const QString url = server.url("/slow.png?clear");
        QListWidgetItem *row = add_row(list, queue, url);
        queue.start_icon_queue();
        QTRY_VERIFY(queue.active_loaders.contains(url));
        queue.clear_icon_queue();
        QVERIFY(queue.icon_queue.isEmpty());
        QVERIFY(queue.active_loaders.isEmpty());
        QVERIFY(!queue.icon_queue_timer->isActive());
        QCOMPARE(queue._abandoned_loaders.size(), 1);
        const QPointer<IconLoader> detached = *queue._abandoned_loaders.begin();
        // The detached loader runs on, writes its file and reports to nobody;
        // when it ends it is dropped and freed.
        const QString file = dir.filePath(IconLoader::cache_file_name(url));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(queue._abandoned_loaders.isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(detached.isNull(), 30000);
        QTest::qWait(100);
        QCOMPARE(shown(row), QColor(Qt::blue));
        QVERIFY(!queue.channel_icons.contains(url));
        // A new request starts a new loader, which finds the file.
        const int hits = server.hits("/slow.png");
        queue.queue_icon(url, row);
        queue.start_icon_queue();
        wait_idle(queue);
        QCOMPARE(shown(row), QColor(Qt::red));
        QCOMPARE(server.hits("/slow.png"), hits);
        queue.clear_icon_queue();
        QTRY_VERIFY(queue._abandoned_loaders.isEmpty());
    }

    void now_playing_card_gets_the_logo()
    {
        QListWidget list;
        QTemporaryDir dir;
        ChannelLogoQueue queue(&list, dir.path());
        auto *item = new QListWidgetItem("with card");
        list.addItem(item);
        auto *plain = new QListWidgetItem("plain");
        list.addItem(plain);
        QPixmap shown_on_card;
        queue.set_card_icon = [&](QListWidgetItem *row, const QIcon &icon) {
            if (row != item)
                return false;
            shown_on_card = icon.pixmap(QSize(48, 28));
            return true;
        };
        queue.queue_icon(server.url("/red.png?card"), item);
        queue.queue_icon(server.url("/red.png?card"), plain);
        queue.start_icon_queue();
        wait_idle(queue);
        QVERIFY(item->icon().isNull());
        QVERIFY(!item->data(Qt::DecorationRole).isValid());
        QCOMPARE(shown_on_card.toImage().pixelColor(24, 14), QColor(Qt::red));
        // A row without a card keeps its logo.
        QCOMPARE(shown(plain), QColor(Qt::red));
    }

    void channel_icon_scaling_data()
    {
        QTest::addColumn<QSize>("in");
        QTest::addColumn<QSize>("out"); // the picture, centred in the 48 x 28 icon
        QTest::newRow("exact") << QSize(48, 28) << QSize(48, 28);
        QTest::newRow("double") << QSize(96, 56) << QSize(48, 28);
        QTest::newRow("square") << QSize(100, 100) << QSize(28, 28);
        QTest::newRow("small") << QSize(24, 14) << QSize(48, 28);
    }
    void channel_icon_scaling()
    {
        QFETCH(QSize, in);
        QFETCH(QSize, out);
        auto icon = ChannelLogoQueue::_make_channel_icon(solid(Qt::red, in.width(), in.height()));
        QVERIFY(icon);
        // Every logo takes the same room, so names start in one column.
        QCOMPARE(icon->availableSizes().value(0), QSize(48, 28));
        const QImage shown = icon->pixmap(48, 28).toImage();
        const int left = (48 - out.width()) / 2;
        QCOMPARE(shown.pixelColor(24, 14), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(left, 14), QColor(Qt::red));
        if (left > 0)
            QCOMPARE(shown.pixelColor(left - 1, 14).alpha(), 0);
    }

    void channel_icon_from_file_content()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("x.png"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(image_bytes(Qt::red, 96, 56, "JPEG")); // a JPEG under a ".png" name
        f.close();
        auto icon = ChannelLogoQueue::_make_channel_icon(dir.filePath("x.png"));
        QVERIFY(icon);
        QCOMPARE(icon->availableSizes().value(0), QSize(48, 28));
        QVERIFY(!ChannelLogoQueue::_make_channel_icon(dir.filePath("none.png")));
    }
};

QTEST_MAIN(TestLogoQueue)
#include "test_logo_queue.moc"

// Channel logos on the real main window's channel list, fetched from the
// loopback server: a good logo replaces the default icon, a missing or
// non-image one leaves it, a view switched while a logo is still on its way
// never gets that logo on the rows that replaced the old ones, and a category
// of 50,000 rows with logo addresses shows its rows before any logo work.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "icon_loader.h"
#include "logo_queue.h"
#include "loopback_server.h"

#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QtTest>

namespace {

QByteArray png(QColor colour)
{
    QImage img(64, 40, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

// What a row shows, as an image (null without an icon).
QImage shown(const QListWidgetItem *item)
{
    return item->icon().isNull() ? QImage() : item->icon().pixmap(48, 28).toImage();
}

bool is_red(const QListWidgetItem *item)
{
    const QImage img = shown(item);
    return !img.isNull() && img.pixelColor(img.width() / 2, img.height() / 2) == QColor(Qt::red);
}

QListWidgetItem *row_named(const QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return list->item(i);
    return nullptr;
}

QByteArray entry(const QByteArray &attrs, const QByteArray &name)
{
    return "#EXTINF:-1 " + attrs + "," + name + "\nhttp://127.0.0.1:9/" + name + "\n";
}

} // namespace

class TestSidebarLogosWindow : public QObject
{
    Q_OBJECT

private slots:
    void logos_replace_the_default_icon_only_when_good();
    void switching_view_mid_download_leaves_new_rows_alone();
    void rows_of_a_big_category_come_before_their_logos();
};

void TestSidebarLogosWindow::logos_replace_the_default_icon_only_when_good()
{
    TempHome home;
    LoopbackServer server;
    server.route("/red.png", { .body = png(Qt::red), .content_type = "image/png" });
    server.route("/page.png", { .body = "<html>not an image</html>", .content_type = "text/html" });
    const QByteArray list = "#EXTM3U\n"
        + entry("tvg-logo=\"" + server.url("/red.png").toUtf8() + "\"", "Good")
        + entry("tvg-logo=\"" + server.url("/missing.png").toUtf8() + "\"", "Missing")
        + entry("tvg-logo=\"" + server.url("/page.png").toUtf8() + "\"", "Page")
        + entry("", "None");
    server.route("/list.m3u", { .body = list });

    MainWindow window;
    window.show();
    window._sources->load_playlist_from_url(server.url("/list.m3u"));
    QTRY_COMPARE(window.sidebar->count(), 4); // no groups: the flat list
    const QImage before = shown(row_named(window.sidebar, "Missing"));

    QTRY_VERIFY(is_red(row_named(window.sidebar, "Good")));
    QTRY_VERIFY(server.hits("/missing.png") == 1 && server.hits("/page.png") == 1);
    QTRY_VERIFY(window._logo_queue->active_loaders.isEmpty());
    for (const char *name : { "Missing", "Page", "None" }) {
        const QListWidgetItem *row = row_named(window.sidebar, name);
        QVERIFY2(!is_red(row), name);
        QVERIFY2(shown(row) == before, name); // still the default icon
    }
}

void TestSidebarLogosWindow::switching_view_mid_download_leaves_new_rows_alone()
{
    TempHome home;
    LoopbackServer server;
    // Held until B's rows are in, so the logo is surely still on its way.
    server.route("/slow.png", { .body = png(Qt::red), .content_type = "image/png" });
    server.hold("/slow.png");
    const QString slow = server.url("/slow.png");
    server.route("/list.m3u",
        { .body = "#EXTM3U\n"
                + entry("group-title=\"A\" tvg-logo=\"" + slow.toUtf8() + "\"", "Slow")
                + entry("group-title=\"B\"", "Plain") + entry("group-title=\"B\"", "Other") });

    MainWindow window;
    window.show();
    window._sources->load_playlist_from_url(server.url("/list.m3u"));
    QTRY_COMPARE(window._channel_list->playlist().categories, QStringList({ "A", "B" }));
    window._channel_list->show_channels_for(QStringLiteral("A"));
    QTRY_VERIFY(window._logo_queue->active_loaders.contains(slow));

    // The A rows go while their logo is on its way; B's rows take their place.
    window._channel_list->show_channels_for(QStringLiteral("B"));
    QTRY_COMPARE(window.sidebar->count(), 2);
    QTRY_COMPARE(server.hits("/slow.png"), 1);
    QCOMPARE(window._logo_queue->_abandoned_loaders.size(), 1); // A's, still waiting
    // The queue's sweep may delete it as soon as it has ended.
    const QPointer<IconLoader> detached = *window._logo_queue->_abandoned_loaders.begin();
    server.release("/slow.png");
    QTRY_VERIFY(!detached || detached->isFinished());
    QVERIFY(window._logo_queue->active_loaders.isEmpty());
    QTest::qWait(100); // the loader's late notifications have run
    QVERIFY(!is_red(row_named(window.sidebar, "Plain")));
    QVERIFY(!is_red(row_named(window.sidebar, "Other")));

    // Back in A the logo is there: the download was kept for the next view.
    window._channel_list->show_channels_for(QStringLiteral("A"));
    QTRY_VERIFY(is_red(row_named(window.sidebar, "Slow")));
}

void TestSidebarLogosWindow::rows_of_a_big_category_come_before_their_logos()
{
    constexpr int ROWS = 50000;
    constexpr int LOGOS = 20;
    TempHome home;
    LoopbackServer server;
    for (int i = 0; i < LOGOS; ++i) {
        const QByteArray path = "/logo/" + QByteArray::number(i) + ".png";
        server.route(path, { .body = png(Qt::red), .content_type = "image/png" });
        server.hold(path); // no logo lands before the test says so
    }
    QByteArray list = "#EXTM3U\n";
    const QByteArray base = server.url("/logo/").toUtf8();
    for (int i = 0; i < ROWS; ++i)
        list += entry(
            "group-title=\"Big\" tvg-logo=\"" + base + QByteArray::number(i % LOGOS) + ".png\"",
            "Channel" + QByteArray::number(i));
    list += entry("group-title=\"Other\"", "Plain");
    server.route("/list.m3u", { .body = list });

    MainWindow window;
    window.resize(1000, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window._sources->load_playlist_from_url(server.url("/list.m3u"));
    QTRY_VERIFY_WITH_TIMEOUT(window._channel_list->playlist().categories.contains("Big"), 60000);

    window._channel_list->show_channels_for(QStringLiteral("Big"));
    // The first rows are in, and nothing was asked of the logo queue yet.
    QVERIFY(window.sidebar->count() > 0);
    QCOMPARE(window._logo_queue->pending_count(server.url("/logo/0.png")), 0);
    QVERIFY(window._logo_queue->active_loaders.isEmpty());
    QCOMPARE(window.sidebar->item(0)->text(), QStringLiteral("Channel0"));

    // Then the logos are asked for (released at once: a loader waits only so
    // long for an answer), they land on the rows, and the rows fill up.
    QTRY_VERIFY(server.hits("/logo/0.png") == 1);
    QVERIFY(!is_red(window.sidebar->item(0)));
    for (int i = 0; i < LOGOS; ++i)
        server.release("/logo/" + QByteArray::number(i) + ".png");
    QTRY_VERIFY_WITH_TIMEOUT(is_red(window.sidebar->item(0)), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(window.sidebar->count(), ROWS, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(is_red(window.sidebar->item(ROWS - 1)), 20000);
}

QTEST_MAIN(TestSidebarLogosWindow)
#include "test_sidebar_logos_window.moc"

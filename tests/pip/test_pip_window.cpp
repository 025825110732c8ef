// The picture-in-picture window on its own: placement, the close button, the
// hosted widget, the signals, and mouse drags through the filter on the
// hosted widget (offscreen, so move() and setGeometry() are honoured).

#include "pip/pip_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Sends a mouse event to `target` at a global position, as Qt delivers it.
bool send_mouse(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    const QPointF local = target->mapFromGlobal(QPointF(global));
    QMouseEvent ev(type, local, QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &ev);
    return ev.isAccepted();
}

// A hosted widget that records the presses that reach it.
struct Hosted : QWidget
{
    int presses = 0;
    void mousePressEvent(QMouseEvent *e) override
    {
        ++presses;
        e->accept();
    }
};

// Counts the resize events a widget receives.
struct ResizeCounter : QObject
{
    int *count;
    explicit ResizeCounter(int *c)
        : count(c)
    {
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            ++*count;
        return false;
    }
};

} // namespace

class TestPipWindow : public QObject
{
    Q_OBJECT

private slots:
    void new_window_placement_and_minimum()
    {
        PiPWindow w(nullptr);
        QCOMPARE(w.size(), QSize(480, 270));
        QCOMPARE(w.minimumSize(), QSize(320, 180));
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w.pos(), QPoint(avail.right() - 500, avail.bottom() - 290));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!w.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!w.parentWidget());
    }

    void close_button_follows_size_and_hides_with_window()
    {
        PiPWindow w(nullptr);
        w.show();
        w.resize(640, 360);
        QTRY_COMPARE(w.close_btn->pos(), QPoint(602, 10));
        QVERIFY(w._hover_timer->isActive());
        w.hide();
        QVERIFY(!w._hover_timer->isActive());
        QVERIFY(!w.close_btn->isVisible());
        w.show();
        QVERIFY(w._hover_timer->isActive());
    }

    void titles()
    {
        PiPWindow w(nullptr);
        w.set_title(QString());
        QCOMPARE(w.windowTitle(), QStringLiteral("Picture-in-Picture"));
        w.set_title(QStringLiteral("News 24"));
        QCOMPARE(w.windowTitle(), QStringLiteral("News 24"));
    }

    void hosting_and_giving_back()
    {
        PiPWindow w(nullptr);
        QVERIFY(!w.take_video_widget());
        w.set_video_widget(nullptr);
        auto *hosted = new Hosted;
        w.set_video_widget(hosted);
        QCOMPARE(hosted->parentWidget(), w.video_container);
        QVERIFY(hosted->hasMouseTracking());
        QCOMPARE(w.take_video_widget(), hosted);
        QCOMPARE(hosted->parentWidget(), w.video_container);
        QVERIFY(!w.take_video_widget());
        // No longer filtered: a press on the picture's edge reaches it.
        w.show();
        hosted->setGeometry(0, 0, 480, 270);
        send_mouse(hosted, QEvent::MouseButtonPress, w.mapToGlobal(QPoint(2, 100)),
            Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(hosted->presses, 1);
        QVERIFY(!w._resizing);
    }

    void signals_once_each()
    {
        PiPWindow w(nullptr);
        QSignalSpy closed(&w, &PiPWindow::closed);
        QSignalSpy restore(&w, &PiPWindow::restore_requested);
        w.show();
        w.close_btn->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(w.isVisible());
        w.close();
        QCOMPARE(closed.count(), 2);
        QVERIFY(!w.isVisible());
        w.show();
        QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(restore.count(), 1);
    }

    void drags_through_the_hosted_widget()
    {
        PiPWindow w(nullptr);
        auto *hosted = new Hosted;
        w.set_video_widget(hosted);
        w.video_params_reader = [](QWidget *) {
            return QVariant(QVariantMap { { "w", 1920LL }, { "h", 1080LL } });
        };
        w.show();
        w.setGeometry(100, 100, 480, 270);
        QTRY_COMPARE(hosted->size(), QSize(480, 270));

        // A press away from the edges goes on to the picture and arms a move.
        const QPoint start = w.mapToGlobal(QPoint(200, 100));
        send_mouse(hosted, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(hosted->presses, 1);
        QVERIFY(w._drag_pos.has_value());
        // Moves without the button do not move the window.
        send_mouse(hosted, QEvent::MouseMove, start + QPoint(30, 0), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w.pos(), QPoint(100, 100));
        send_mouse(hosted, QEvent::MouseMove, start + QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w.pos(), QPoint(130, 140));
        send_mouse(hosted, QEvent::MouseButtonRelease, start + QPoint(30, 40), Qt::LeftButton,
            Qt::NoButton);
        QVERIFY(!w._drag_pos);

        // A press on the top edge is kept from the picture and resizes.
        w.setGeometry(100, 100, 480, 270);
        const QPoint top = w.mapToGlobal(QPoint(200, 3));
        send_mouse(hosted, QEvent::MouseButtonPress, top, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(hosted->presses, 1);
        QCOMPARE(w._resize_edge, QStringLiteral("top"));
        // Every move is a step while resizing, whatever buttons it reports.
        send_mouse(hosted, QEvent::MouseMove, top - QPoint(0, 90), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w.geometry(), QRect(100, 10, 640, 360));
        send_mouse(hosted, QEvent::MouseButtonRelease, top - QPoint(0, 90), Qt::LeftButton,
            Qt::NoButton);
        QVERIFY(!w._resizing);

        // The pointer shape tells what a press would start.
        send_mouse(hosted, QEvent::MouseMove, w.mapToGlobal(QPoint(3, 3)), Qt::NoButton,
            Qt::NoButton);
        QCOMPARE(hosted->cursor().shape(), Qt::SizeFDiagCursor);
        send_mouse(hosted, QEvent::MouseMove, w.mapToGlobal(QPoint(300, 200)), Qt::NoButton,
            Qt::NoButton);
        QCOMPARE(hosted->cursor().shape(), Qt::OpenHandCursor);
    }

    // A fast edge drag takes at most one new geometry per frame; the steps in
    // between are dropped, never the last one.
    void edge_drag_keeps_the_last_step()
    {
        PiPWindow w(nullptr);
        auto *hosted = new Hosted;
        w.set_video_widget(hosted);
        w.video_params_reader = [](QWidget *) {
            return QVariant(QVariantMap { { "w", 1280LL }, { "h", 720LL } });
        };
        w.show();
        w.setGeometry(100, 100, 480, 270);
        QTRY_COMPARE(hosted->size(), QSize(480, 270));
        int resizes = 0;
        ResizeCounter counter(&resizes);
        w.installEventFilter(&counter);

        const QPoint edge = w.mapToGlobal(QPoint(478, 135));
        for (int round = 0; round < 2; ++round) {
            w.setGeometry(100, 100, 480, 270);
            QTRY_COMPARE(hosted->size(), QSize(480, 270));
            QCoreApplication::processEvents();
            resizes = 0;
            send_mouse(hosted, QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
            QCOMPARE(w._resize_edge, QStringLiteral("right"));
            // The first step shows at once; the burst after it waits.
            for (int dx = 16; dx <= 80; dx += 16)
                send_mouse(hosted, QEvent::MouseMove, edge + QPoint(dx, 0), Qt::NoButton,
                    Qt::LeftButton);
            QCOMPARE(resizes, 1);
            QCOMPARE(w.size(), QSize(496, 279));
            if (round == 0) {
                // Released at once: the last step is applied there and then.
                send_mouse(hosted, QEvent::MouseButtonRelease, edge + QPoint(80, 0),
                    Qt::LeftButton, Qt::NoButton);
                QCOMPARE(w.geometry(), QRect(100, 100, 560, 315));
                QCOMPARE(resizes, 2);
            } else {
                // Held: the next frame brings the last step.
                QTRY_COMPARE(w.geometry(), QRect(100, 100, 560, 315));
                QCOMPARE(resizes, 2);
                send_mouse(hosted, QEvent::MouseButtonRelease, edge + QPoint(80, 0),
                    Qt::LeftButton, Qt::NoButton);
            }
            QVERIFY(!w._resizing);
            QTRY_VERIFY(!w._resize_timer->isActive());
            QCOMPARE(resizes, 2);
        }
    }

    void video_aspect_fit_data()
    {
        QTest::addColumn<QVariant>("params");
        QTest::addColumn<QSize>("size");
        QTest::newRow("4:3") << QVariant(QVariantMap { { "w", 640LL }, { "h", 480LL } })
                             << QSize(480, 360);
        QTest::newRow("16:9") << QVariant(QVariantMap { { "aspect", 16.0 / 9.0 } })
                              << QSize(480, 270);
        QTest::newRow("9:16") << QVariant(QVariantMap { { "w", 1080LL }, { "h", 1920LL } })
                              << QSize(480, 853);
        QTest::newRow("unknown yet") << QVariant() << QSize(480, 270);
    }
    void video_aspect_fit()
    {
        QFETCH(QVariant, params);
        QFETCH(QSize, size);
        PiPWindow w(nullptr);
        w.set_video_widget(new QWidget);
        w.video_params_reader = [params](QWidget *) { return params; };
        w.show();
        const QPoint corner = w.pos();
        w.apply_video_aspect();
        QCOMPARE(w.size(), size);
        QCOMPARE(w.pos(), corner);
    }
};

QTEST_MAIN(TestPipWindow)
#include "test_pip_window.moc"

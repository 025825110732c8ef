// The window's edge bands, the ratio-keeping sizes and the resize steps.

#include "pip/pip_geometry.h"

#include <QTest>

// Checks the pure geometry functions in pip: which edge a point grabs, which cursor that edge
// shows, how a size is held to the video's ratio, and where the window lands after a drag. Qt Test
// runs each slot ending in _data first, then the slot of the same name once per row, fetching
// columns by name, so column names and types must match between the two. The rows share no state,
// and expected values are exact pixels.
class TestPipGeometry : public QObject
{
    Q_OBJECT

private slots:
    void edges_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("edge");
        // 480 x 270 window: left/top bands 8 px, right/bottom 7 px.
        QTest::newRow("x 7 on left") << QPoint(7, 100) << "left";
        // Together with the row above, this pins the limit: x 0 to 7 is the left band.
        QTest::newRow("x 8 not left") << QPoint(8, 100) << "";
        QTest::newRow("x 472 not right") << QPoint(472, 100) << "";
        // 480 - 7 = 473 is the first x of the right band, which ends at 479.
        QTest::newRow("x 473 right") << QPoint(473, 100) << "right";
        QTest::newRow("y 7 top") << QPoint(100, 7) << "top";
        QTest::newRow("y 262 not bottom") << QPoint(100, 262) << "";
        QTest::newRow("y 263 bottom") << QPoint(100, 263) << "bottom";
        // The point lies in the left and top bands at once, so the corner must be reported rather
        // than either side.
        QTest::newRow("corner wins") << QPoint(3, 3) << "top-left";
        QTest::newRow("top-right") << QPoint(476, 2) << "top-right";
        QTest::newRow("bottom-left") << QPoint(1, 268) << "bottom-left";
        QTest::newRow("bottom-right") << QPoint(479, 269) << "bottom-right";
    }
    void edges()
    {
        QFETCH(QPoint, pos);
        QFETCH(QString, edge);
        QCOMPARE(pip::resize_edge(pos, QSize(480, 270)), edge);
    }

    void cursors()
    {
        // Opposite corners share one diagonal, so they expect the same cursor.
        QCOMPARE(pip::edge_cursor("top-left"), Qt::SizeFDiagCursor);
        QCOMPARE(pip::edge_cursor("bottom-right"), Qt::SizeFDiagCursor);
        QCOMPARE(pip::edge_cursor("top-right"), Qt::SizeBDiagCursor);
        QCOMPARE(pip::edge_cursor("left"), Qt::SizeHorCursor);
        QCOMPARE(pip::edge_cursor("bottom"), Qt::SizeVerCursor);
        QCOMPARE(pip::edge_cursor(""), Qt::OpenHandCursor);
    }

    void constrain_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QSize>("expected");
        // The minimum is 320 x 180. Width 320 at 2.35 would be only about 136 high, so the height
        // is raised to 180 and the width becomes 180 * 2.35 = 423.
        QTest::newRow("2.35 minimum") << 100 << 100 << "right" << 2.35 << QSize(423, 180);
        // Here the width sets the limit: 320 / (4/3) = 240, already above 180.
        QTest::newRow("4:3 minimum") << 100 << 100 << "right" << 4.0 / 3.0 << QSize(320, 240);
        // 401 / 2 = 200.5 goes to the even 200. The height passed in is 0 because a side edge
        // takes its height from the width.
        QTest::newRow("ratio 2, 401 wide: half to even down") << 401 << 0 << "right" << 2.0
                                                             << QSize(401, 200);
        QTest::newRow("ratio 2, 403 wide: half to even up") << 403 << 0 << "right" << 2.0
                                                           << QSize(403, 202);
        // 480 / (9/16) = 853.33, so a tall video keeps its width and grows far past the 270 passed
        // in.
        QTest::newRow("9:16 fits 480 wide") << 480 << 270 << "right" << 9.0 / 16.0
                                            << QSize(480, 853);
        // Only the top and bottom edges work from the height: 360 * 16/9 = 640.
        QTest::newRow("top edge drives width") << 0 << 360 << "top" << 16.0 / 9.0
                                               << QSize(640, 360);
        QTest::newRow("bottom below minimum") << 0 << 10 << "bottom" << 16.0 / 9.0
                                              << QSize(320, 180);
        QTest::newRow("corner ignores height") << 560 << 999 << "top-left" << 16.0 / 9.0
                                               << QSize(560, 315);
    }
    void constrain()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, edge);
        QFETCH(double, aspect);
        QFETCH(QSize, expected);
        QCOMPARE(pip::constrain_to_aspect(w, h, edge, aspect), expected);
    }

    void resize_steps_data()
    {
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        // A 480 x 270 window at (100, 100) with a 16:9 video.
        QTest::newRow("top up 90: bottom-left stays")
            << "top" << QPoint(0, -90) << QRect(100, 10, 640, 360);
        // 480 - 200 = 280 is under the minimum, so the width stops at 320. The right side stays at
        // 100 + 480 = 580, giving x = 580 - 320 = 260.
        QTest::newRow("left right 200: stops at minimum, right edge stays")
            << "left" << QPoint(200, 0) << QRect(260, 100, 320, 180);
        // Width 480 + 80 = 560 gives height 315. The fixed corner is (580, 370), so the origin is
        // (580 - 560, 370 - 315) = (20, 55).
        QTest::newRow("top-left (-80, +30): vertical ignored, bottom-right stays")
            << "top-left" << QPoint(-80, 30) << QRect(20, 55, 560, 315);
        QTest::newRow("bottom-right grows from top-left")
            << "bottom-right" << QPoint(160, 500) << QRect(100, 100, 640, 360);
        QTest::newRow("bottom-left keeps top-right")
            << "bottom-left" << QPoint(-160, 0) << QRect(-60, 100, 640, 360);
        QTest::newRow("top-right keeps bottom-left")
            << "top-right" << QPoint(160, 0) << QRect(100, 10, 640, 360);
    }
    void resize_steps()
    {
        QFETCH(QString, edge);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QCOMPARE(pip::resize_step(QRect(100, 100, 480, 270), delta, edge, 16.0 / 9.0), expected);
    }

    void aspect_from_params_data()
    {
        QTest::addColumn<QVariant>("params");
        QTest::addColumn<double>("aspect");
        const double d = 16.0 / 9.0;
        QTest::newRow("nothing") << QVariant() << d;
        QTest::newRow("not a map") << QVariant(QStringLiteral("x")) << d;
        QTest::newRow("aspect") << QVariant(QVariantMap { { "aspect", 2.35 } }) << 2.35;
        // A number that is too small is treated like a missing one, and 640 / 480 is used instead.
        QTest::newRow("aspect 0.05 passed over for w/h")
            << QVariant(QVariantMap { { "aspect", 0.05 }, { "w", 640LL }, { "h", 480LL } })
            << 4.0 / 3.0;
        QTest::newRow("text aspect passed over")
            << QVariant(QVariantMap { { "aspect", "wide" }, { "w", 1920LL }, { "h", 800LL } })
            << 2.4;
        // A zero height cannot be divided by, so the 16:9 default is returned.
        QTest::newRow("h zero") << QVariant(QVariantMap { { "w", 640LL }, { "h", 0LL } }) << d;
    }
    void aspect_from_params()
    {
        QFETCH(QVariant, params);
        QFETCH(double, aspect);
        // QCOMPARE allows a tiny relative difference between doubles, so a computed 1920 / 800 may
        // match 2.4.
        QCOMPARE(pip::aspect_from_params(params), aspect);
    }

    void half_to_even()
    {
        // Ties go to the even neighbour, unlike qRound, which would give 201 here.
        QCOMPARE(pip::round_half_even(200.5), 200);
        QCOMPARE(pip::round_half_even(201.5), 202);
        QCOMPARE(pip::round_half_even(-0.5), 0);
        QCOMPARE(pip::round_half_even(7.49), 7);
    }
};

// Runs without an application object, which is enough while the tests compare plain values such as
// Qt::CursorShape and create no widgets.
QTEST_APPLESS_MAIN(TestPipGeometry)
#include "test_pip_geometry.moc"

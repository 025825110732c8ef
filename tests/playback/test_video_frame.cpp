// The whole picture reaches the main window's video surface: a clip with a
// solid band along each edge plays in the real window under Xvfb, and the
// frame read back from the surface shows every band at the place and width
// the picture's aspect gives, at the first size and after the window changes
// size; a second run does the same at a fractional scale factor.

#include "main_window.h"
#include "playback_controller.h"

#include "clips.h"
#include "fullscreen_keys.h"
#include "mpv_render.h"
#include "mpv_widget.h"
#include "temp_home.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
constexpr int WAIT_MS = 20000;
constexpr int CLIP_W = 640;
constexpr int CLIP_H = 360;

bool is_black(QRgb c)
{
    return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
}

// What one line of the read-back frame shows across the picture.
struct Line
{
    int first = -1; // first and last pixel that is not black
    int last = -1;
    QRgb at_first = 0;
    QRgb at_last = 0;
};

Line scan(const QImage &image, bool horizontal, int at)
{
    Line line;
    const int n = horizontal ? image.width() : image.height();
    auto pixel = [&](int i) { return horizontal ? image.pixel(i, at) : image.pixel(at, i); };
    for (int i = 0; i < n; ++i) {
        if (is_black(pixel(i)))
            continue;
        if (line.first < 0)
            line.first = i;
        line.last = i;
    }
    if (line.first >= 0) {
        // A few pixels inside, clear of the scaler's soft edge.
        line.at_first = pixel(std::min(line.last, line.first + 3));
        line.at_last = pixel(std::max(line.first, line.last - 3));
    }
    return line;
}

bool looks(QRgb c, int r, int g, int b)
{
    return std::abs(qRed(c) - r) < 70 && std::abs(qGreen(c) - g) < 70
        && std::abs(qBlue(c) - b) < 70;
}

QString rgb(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}
} // namespace

class TestVideoFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home;
    std::unique_ptr<MainWindow> window;
    QString clip;
    QSize screen;

    GLVideoSurface *surface() const { return window->videoWidget->findChild<GLVideoSurface *>(); }

    // Waits for frames drawn at the surface's present size, then checks the
    // read-back frame: the picture fitted into the surface keeping its aspect,
    // centred, with the band of every edge in place.
    void check_whole_picture()
    {
        GLVideoSurface *s = surface();
        QVERIFY(s);
        const quint64 before = s->frames_drawn();
        QTRY_VERIFY_WITH_TIMEOUT(s->frames_drawn() > before + 3, WAIT_MS);
        const QImage image = s->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        const QSize target = mpvrender::target_size(s->width(), s->height(), s->devicePixelRatioF());
        QCOMPARE(image.size(), target);

        const double scale
            = std::min(double(target.width()) / CLIP_W, double(target.height()) / CLIP_H);
        const int pic_w = int(CLIP_W * scale);
        const int pic_h = int(CLIP_H * scale);
        const int band_x = int(clips_band() * scale);

        const Line row = scan(image, true, image.height() / 2);
        qInfo() << "surface" << s->size() << "image" << image.size() << "row" << row.first
                << row.last << rgb(row.at_first) << rgb(row.at_last) << "picture" << pic_w << pic_h;
        QVERIFY2(row.first >= 0, "no picture on the middle row");
        QVERIFY2(std::abs((row.last - row.first + 1) - pic_w) <= 3,
            qPrintable(QStringLiteral("picture %1 px wide, %2 expected")
                           .arg(row.last - row.first + 1)
                           .arg(pic_w)));
        QVERIFY2(std::abs(row.first - (target.width() - pic_w) / 2) <= 3,
            qPrintable(QStringLiteral("picture starts at x=%1").arg(row.first)));
        QVERIFY2(looks(row.at_first, 0, 0, 255), qPrintable("left band " + rgb(row.at_first)));
        QVERIFY2(looks(row.at_last, 0, 255, 0), qPrintable("right band " + rgb(row.at_last)));
        // The right band as wide as the picture's scale makes it.
        const QRgb inside = image.pixel(row.last - band_x - 4, image.height() / 2);
        QVERIFY2(!looks(inside, 0, 255, 0), qPrintable("right band too wide " + rgb(inside)));

        const Line column = scan(image, false, image.width() / 2);
        QVERIFY2(std::abs((column.last - column.first + 1) - pic_h) <= 3,
            qPrintable(QStringLiteral("picture %1 px high, %2 expected")
                           .arg(column.last - column.first + 1)
                           .arg(pic_h)));
        QVERIFY2(looks(column.at_first, 255, 0, 0), qPrintable("top band " + rgb(column.at_first)));
        QVERIFY2(looks(column.at_last, 255, 0, 0), qPrintable("bottom band " + rgb(column.at_last)));
    }

    static int clips_band() { return testclips::FRAME_BAND; }

public:
    // The program's own first step: GL contexts in one share group.
    static void initMain() { platform::prepare_process(); }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        clip = testclips::framed_clip(CLIP_W, CLIP_H, 30);
        QVERIFY(!clip.isEmpty());
        window = std::make_unique<MainWindow>();
        screen = window->screen()->availableGeometry().size();
        window->resize(screen * 2 / 3);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->videoWidget->player);
        window->videoWidget->player->set_property("ao", "null");
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(clip, QStringLiteral("Frame"));
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
    }

    void cleanupTestCase()
    {
        if (window)
            window->videoWidget->cleanup();
        window.reset();
    }

    void whole_picture_at_the_first_size() { check_whole_picture(); }

    void whole_picture_after_the_window_grows_and_shrinks()
    {
        // Wider than the picture's aspect, then taller.
        const QSize sizes[] = { QSize(screen.width() * 9 / 10, screen.height() * 3 / 5),
            QSize(screen.width() / 2, screen.height() * 4 / 5) };
        for (QSize size : sizes) {
            // No narrower than the window can be: on a small screen half its width may be less.
            size = size.expandedTo(window->minimumSize());
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
            check_whole_picture();
            if (QTest::currentTestFailed())
                return;
        }
    }

    void whole_picture_in_fullscreen_and_back()
    {
        window->_fullscreen_keys->toggle_fullscreen();
        QTRY_VERIFY(window->isFullScreen());
        check_whole_picture();
        if (QTest::currentTestFailed())
            return;
        window->_fullscreen_keys->toggle_fullscreen();
        QTRY_VERIFY(!window->isFullScreen());
        check_whole_picture();
    }
};

QTEST_MAIN(TestVideoFrame)
#include "test_video_frame.moc"

// The in-picture watermark filter: the escape rules as a table, and real
// libmpv under Xvfb drawing an image whose path holds a blank, a quote and a
// colon into the picture, and still playing a file without video.

#include "mpv_widget.h"
#include "video.h"

#include "clips.h"
#include "temp_home.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

// The escape table covers all three systems on any machine, because watermark_graph takes the
// system's name as an argument. The playing test needs a display and libmpv.
class TestWatermarkFilter : public QObject
{
    Q_OBJECT

    TempHome home;

private slots:
    void escapes_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("graph");
        // The path is quoted whole and its backslashes become slashes. The overlay position
        // W-w-10:10 puts the image 10 pixels from the right edge and from the top.
        QTest::newRow("windows default") << "win32" << R"(C:\Media\watermark.gif)"
                                         << R"(movie='C\:/Media/watermark.gif':loop=0[wm];[vid1][wm]overlay=W-w-10:10[vo])";
        QTest::newRow("windows quote") << "win32" << R"(C:\It's\watermark.gif)"
                                       << R"(movie='C\:/It\'\''s/watermark.gif':loop=0[wm];[vid1][wm]overlay=W-w-10:10[vo])";
        QTest::newRow("png: no loop") << "linux" << "/w/a.png"
                                      << "movie=/w/a.png[wm];[vid1][wm]overlay=W-w-10:10[vo]";
        QTest::newRow("GIF capitals loop") << "linux" << "/w/A.GIF"
                                           << "movie=/w/A.GIF:loop=0[wm];[vid1][wm]overlay=W-w-10:10[vo]";
        QTest::newRow("mac loop filter") << "darwin" << "/w/a.gif"
                                         << "movie=/w/a.gif,loop=loop=-1:size=32767[wm];[vid1][wm]overlay=W-w-10:10[vo]";
        // Each level of parsing takes one backslash off; nothing is left to
        // end the path or to start another filter.
        QTest::newRow("linux hostile") << "linux" << "/w/a b'c:d;e[f],g=h\\i.png"
                                       << R"(movie=/w/a\\\ b\\\'c\\:d\;e\[f\]\,g\\=h\\\\i.png[wm];[vid1][wm]overlay=W-w-10:10[vo])";
    }
    void escapes()
    {
        QFETCH(QString, os);
        QFETCH(QString, path);
        QFETCH(QString, graph);
        QCOMPARE(platform::watermark_graph(path, true, os), graph);
    }

    void draws_into_the_picture_and_spares_audio_only()
    {
        const QString clip = testclips::ts_clip(12);
        const QString audio = testclips::audio_only_clip(6);
        QVERIFY(!clip.isEmpty() && !audio.isEmpty());
        QTemporaryDir dir;
        const QString folder = dir.filePath("my wm's:dir");
        QVERIFY(QDir().mkpath(folder));
        const QString image_path = folder + "/mark.png";
        // Solid red, so a single pixel inside it can stand for the whole. At 40 pixels wide in a
        // 320 pixel picture, its left edge is at 320 - 40 - 10 = 270.
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 0));
        QVERIFY(image.save(image_path, "PNG"));

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *video = new MPVWidget(&window);
        layout->addWidget(video);
        window.resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The null output lets libmpv play on a machine without a sound device.
        video->player->set_property("ao", "null");
        video->set_watermark_image(image_path);
        QCOMPARE(*video->watermark_path, image_path);
        video->set_watermark_enabled(true);

        QSignalSpy started(video, &MPVWidget::playbackStarted);
        QSignalSpy failed(video, &MPVWidget::playbackFailed);
        video->play(clip);
        QVERIFY(started.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(
            !video->player->get_property_string("lavfi-complex").isEmpty(), 10000);
        // The clip is 320x240: the image sits at x 270..309, y 10..49.
        const QString shot = dir.filePath("shot.png");
        // The lambda runs afresh on every poll. The "video" mode takes the picture without OSD or
        // subtitles, so the red must come from the filter graph and not from something painted on
        // top.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // An old shot must not pass for a new one when the command writes nothing.
                QFile::remove(shot);
                try {
                    video->player->command({ "screenshot-to-file", shot, "video" });
                } catch (const std::exception &) {
                    return false;
                }
                const QImage frame(shot);
                if (frame.size() != QSize(320, 240))
                    return false;
                // The centre of the image: 270 + 20 and 10 + 20. The limits leave room for the
                // colour conversion of the video.
                const QColor c = frame.pixelColor(290, 30);
                return c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }(),
            15000);

        // A file without video still plays with the filter on.
        started.clear();
        video->play(audio);
        QVERIFY(started.wait(20000));
        // The spy has run since before the first play, so this covers the clip too.
        QCOMPARE(failed.count(), 0);
        // The graph reads [vid1], which a file without video cannot supply, so it must not be set
        // for such a file.
        QCOMPARE(video->player->get_property_string("lavfi-complex"), QString());

        // Off: the graph goes at once.
        video->play(clip);
        QVERIFY(started.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(
            !video->player->get_property_string("lavfi-complex").isEmpty(), 10000);
        // The next line reads the property once, without polling: the graph must be removed within
        // this call.
        video->set_watermark_enabled(false);
        QCOMPARE(video->player->get_property_string("lavfi-complex"), QString());
    }

    void default_image_when_none_or_missing()
    {
        QWidget window;
        MPVWidget video(&window);
        video.set_watermark_image(std::nullopt);
        QVERIFY(video.watermark_path);
        QVERIFY(video.watermark_path->endsWith("watermark.gif"));
        // A path without a file falls back to the default just as no path does, so a deleted image
        // does not leave the filter pointing at nothing.
        video.set_watermark_image(QStringLiteral("/nonexistent/x.png"));
        QVERIFY(video.watermark_path->endsWith("watermark.gif"));
    }
};

QTEST_MAIN(TestWatermarkFilter)
#include "test_watermark_filter.moc"

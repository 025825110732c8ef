// The watermark label over a stand-in video area: placement and visibility
// by the window's state, hover and click, the switch, the image (movie for
// GIFs), and the entries chosen per playback with their fallbacks.

#include "watermark/watermark_overlay.h"

#include <QDesktopServices>
#include <QImage>
#include <QMouseEvent>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Captures what the desktop's URL handler would open.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by the name "open" and calls it with the URL, so the name,
    // the slot section and the parameter must stay as they are.
    void open(const QUrl &url) { opened << url; }
};

const QString DEFAULT_CLICK = QStringLiteral("https://tarkel.example/");

// Fill rows first, then call make(), which builds the overlay from them. The hooks capture this
// and read the members at the moment they are called, so a test flips a flag and then asks for a
// layout. overlay is declared last and so destroyed first, while the widgets and flags its hooks
// use still exist.
struct Fixture
{
    QTemporaryDir dir;
    QWidget container;
    // A child that is a plain member works here because video is destroyed before container and
    // leaves its parent then; in the other order the container would try to delete it.
    QWidget video { &container };
    bool placeholder = false, loading = false, offline = false, epg = false, started = true;
    // The picture has the size of the container, so it is neither scaled nor framed by bars and
    // the label's place can be worked out directly.
    QVariant params = QVariantMap { { "w", 1920LL }, { "h", 1080LL } };
    QList<bool> stored;
    QStringList lines;
    QList<watermark::ShippedRow> rows;
    std::unique_ptr<WatermarkOverlay> overlay;

    // The default size is also the hit area the placement test expects. The file lies in dir,
    // where resource_path looks, so a row can refer to it by its bare name.
    QString png(const QString &name, QSize size = QSize(200, 100))
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }

    void make(const QString &default_image)
    {
        container.resize(1920, 1080);
        video.setGeometry(container.rect());
        WatermarkOverlay::Hooks hooks;
        hooks.should_show_placeholder = [this] { return placeholder; };
        hooks.loading_overlay_visible = [this] { return loading; };
        hooks.offline_playback_active = [this] { return offline; };
        hooks.epg_panel_visible = [this] { return epg; };
        hooks.playback_started = [this] { return started; };
        hooks.video_params = [this] { return params; };
        hooks.video_widget = [this] { return &video; };
        hooks.store_enabled = [this](bool on) { stored << on; };
        hooks.log = [this](const QString &line) { lines << line; };
        WatermarkOverlay::Settings settings;
        settings.config_dir = dir.path();
        settings.default_image_path = default_image;
        settings.default_click_url = DEFAULT_CLICK;
        settings.shipped_rows = rows;
        settings.resource_path = [this](const QString &name) { return dir.filePath(name); };
        overlay = std::make_unique<WatermarkOverlay>(&container, settings, hooks, true);
        // Seeded before start(), so the picks made from then on are the same in every run.
        overlay->rng.seed(3);
        overlay->start();
        // isVisible() is true only when the parents are shown too, so without this the checks for
        // a visible label would fail.
        container.show();
    }
};

} // namespace

// One catcher serves all tests, and its list is never cleared. placement_visibility_and_click
// compares the whole list and must therefore run before any other test that opens a link;
// filter_hover_and_click counts from the length it finds.
class TestWatermarkOverlay : public QObject
{
    Q_OBJECT

    LinkCatcher links;

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler("https", &links, "open");
        QDesktopServices::setUrlHandler("http", &links, "open");
    }

    void placement_visibility_and_click()
    {
        Fixture f;
        f.make(f.png("default.png"));
        WatermarkOverlay &o = *f.overlay;
        WatermarkLabel *label = o.watermarkOverlay;
        QCOMPARE(label->objectName(), QStringLiteral("watermarkOverlay"));
        QCOMPARE(o.watermark_hit_size, QSize(200, 100));
        QCOMPARE(*o.watermark_click_url, DEFAULT_CLICK);
        // The layout works out x = 1920 - 200 - 10 = 1710 and y = 10. The label covers x 1710 to
        // 1909 and y 10 to 109, so (1800, 50) lies on it and (100, 50) does not.
        o._layout_watermark_overlay();
        QVERIFY(label->isVisible());
        QCOMPARE(label->geometry(), QRect(1710, 10, 200, 100));
        QVERIFY(label->isEnabled());
        QVERIFY(o.hit_test(QPoint(1800, 50)));
        QVERIFY(!o.hit_test(QPoint(100, 50)));

        // Hover sets the hand on the container and the player once.
        o._update_watermark_hover_state(true);
        QCOMPARE(f.container.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(f.video.cursor().shape(), Qt::PointingHandCursor);

        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(links.opened, QList<QUrl> { QUrl(DEFAULT_CLICK) });
        QTest::mouseClick(label, Qt::RightButton);
        QCOMPARE(links.opened.size(), 1);

        // Hidden, and not clickable, behind each of the window's states.
        for (bool *state : { &f.placeholder, &f.loading, &f.offline, &f.epg }) {
            *state = true;
            // A changed flag takes effect at the next layout, which turns the label off in three
            // ways: hidden, disabled and transparent for the mouse, so that a click goes to
            // whatever lies below.
            o._layout_watermark_overlay();
            QVERIFY(!label->isVisible());
            QVERIFY(!label->isEnabled());
            QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
            QVERIFY(!o.hit_test(QPoint(1800, 50)));
            *state = false;
        }
        // The guide panel keeps the click from opening anything.
        f.epg = true;
        // Called directly, past the label: the opening step has to check the window's state
        // itself.
        o._open_watermark_link();
        QCOMPARE(links.opened.size(), 1);
        QVERIFY(f.lines.contains("Watermark click suppressed (placeholder or EPG visible)"));
        f.epg = false;

        // Only web links open.
        for (const char *bad : { "javascript:alert(1)", "file:///etc/passwd", "   " }) {
            o.watermark_click_url = QString::fromLatin1(bad);
            o._open_watermark_link();
        }
        QCOMPARE(links.opened.size(), 1);
        QVERIFY(f.lines.contains("Watermark link is empty; nothing to open"));

        // Switching off while hovering: stored, hidden, arrows back.
        o._update_watermark_hover_state(true);
        o.on_watermark_toggled(false);
        QCOMPARE(f.stored, QList<bool> { false });
        QVERIFY(!label->isVisible());
        QCOMPARE(f.container.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(f.video.cursor().shape(), Qt::ArrowCursor);
        // Switching on lays the label out again by itself; no separate layout call follows.
        o.on_watermark_toggled(true);
        QVERIFY(label->isVisible());
    }

    // The window's event filter hands over mouse events of the video area:
    // positions from the player widget (or a child of it) count in the
    // container's coordinates, anything else is not the watermark's.
    void filter_hover_and_click()
    {
        Fixture f;
        f.make(f.png("default.png"));
        f.video.setGeometry(100, 0, 1820, 1080); // the player sits 100 px in
        QWidget child(&f.video);
        QWidget stranger;
        WatermarkOverlay &o = *f.overlay;
        o._layout_watermark_overlay();
        const QList<QUrl> before = links.opened;

        struct Case
        {
            const char *name;
            QObject *source;
            QEvent::Type type;
            QPoint pos; // in the source's coordinates
            Qt::MouseButton button;
            bool taken;
            Qt::CursorShape cursor;
            // A running total since the test began, not the links of this row alone.
            int opened;
        };
        // The rows build on one another: cursor is the state left behind, not a change made by the
        // row. The press beside the label takes the hand away at 1500 + 100 = 1600, while the
        // stranger's press is ignored and the hand from the row before stays. Only a left press on
        // the label is taken and opens the link.
        const QList<Case> cases {
            { "move over the label", &f.container, QEvent::MouseMove, { 1800, 50 }, Qt::NoButton,
                false, Qt::PointingHandCursor, 0 },
            { "move away", &f.container, QEvent::MouseMove, { 100, 50 }, Qt::NoButton, false,
                Qt::ArrowCursor, 0 },
            { "player move, mapped", &f.video, QEvent::MouseMove, { 1700, 50 }, Qt::NoButton,
                false, Qt::PointingHandCursor, 0 },
            { "player press beside", &f.video, QEvent::MouseButtonPress, { 1500, 50 },
                Qt::LeftButton, false, Qt::ArrowCursor, 0 },
            { "child press on it", &child, QEvent::MouseButtonPress, { 1700, 50 }, Qt::LeftButton,
                true, Qt::PointingHandCursor, 1 },
            { "right press on it", &f.container, QEvent::MouseButtonPress, { 1800, 50 },
                Qt::RightButton, false, Qt::PointingHandCursor, 1 },
            { "release on it", &f.container, QEvent::MouseButtonRelease, { 1800, 50 },
                Qt::LeftButton, false, Qt::PointingHandCursor, 1 },
            { "other widget", &stranger, QEvent::MouseButtonPress, { 1800, 50 }, Qt::LeftButton,
                false, Qt::PointingHandCursor, 1 },
        };
        for (const Case &c : cases) {
            const Qt::MouseButtons held = c.type == QEvent::MouseMove ? Qt::NoButton : c.button;
            QMouseEvent event(
                c.type, QPointF(c.pos), QPointF(c.pos), c.button, held, Qt::NoModifier);
            // True means the event is used up and goes no further; a hover only changes the cursor
            // and must still reach the player.
            QCOMPARE(o.filter_event(c.source, &event), c.taken);
            QVERIFY2(f.container.cursor().shape() == c.cursor, c.name);
            QVERIFY2(links.opened.size() - before.size() == c.opened, c.name);
        }
        QCOMPARE(links.opened.last(), QUrl(DEFAULT_CLICK));

        // Other events pass untouched.
        QEvent enter(QEvent::Enter);
        QVERIFY(!o.filter_event(&f.container, &enter));
    }

    void disabled_label_passes_the_press_on()
    {
        QWidget parent;
        WatermarkLabel label(&parent);
        label.resize(50, 20);
        QSignalSpy clicked(&label, &WatermarkLabel::clicked);
        label.setEnabled(false);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &press);
        QCOMPARE(clicked.count(), 0);
        label.setEnabled(true);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void gif_runs_as_a_movie_and_follows_the_placeholder()
    {
        Fixture f;
        f.make(QStringLiteral(TARKEL_SOURCE_DIR "/src/resources/watermark.gif"));
        WatermarkOverlay &o = *f.overlay;
        QMovie *movie = o.watermarkOverlay->movie();
        QVERIFY(movie);
        QCOMPARE(movie->cacheMode(), QMovie::CacheAll);
        QCOMPARE(movie->state(), QMovie::Running);
        o._pause_watermark_animation();
        // Pausing stops the movie outright: the state is NotRunning, not QMovie::Paused.
        QCOMPARE(movie->state(), QMovie::NotRunning);
        o._resume_watermark_animation();
        QCOMPARE(movie->state(), QMovie::Running);
        // A still picture replaces the movie.
        o._apply_watermark_image(f.png("still.PNG.png"));
        // A QLabel holds either a movie or a pixmap. The local movie pointer is not used from here
        // on, as the label has let go of it.
        QVERIFY(!o.watermarkOverlay->movie());
        QVERIFY(!o.watermarkOverlay->pixmap().isNull());
        o._restart_watermark_movie(); // nothing to do with a still picture
    }

    void entries_choice_and_fallbacks()
    {
        Fixture f;
        f.png("a.png");
        f.png("b.png");
        f.png("c.png");
        // gone.png is named here but never written, and the images that do exist are written
        // before make(), which is when the rows are looked up. That leaves 4 - 1 = 3 entries.
        f.rows = { { "a.png", "https://a.example/" }, { "gone.png", "https://gone.example/" },
            { "b.png", "" }, { "c.png", "https://c.example/" } };
        f.make(f.png("default.png"));
        WatermarkOverlay &o = *f.overlay;
        // The row whose image is missing is skipped; no default entry.
        QCOMPARE(o._watermark_entries.size(), 3);
        QString last = *o.watermark_image_path;
        // With three entries a plain random pick would repeat an image about every third time, so
        // 30 rounds would hardly pass by luck. The current image has to be left out of the choice.
        for (int i = 0; i < 30; ++i) {
            o._select_random_watermark();
            QVERIFY(*o.watermark_image_path != last);
            last = *o.watermark_image_path;
            if (last.endsWith("b.png"))
                QCOMPARE(*o.watermark_click_url, DEFAULT_CLICK); // empty link
        }
        // A file that vanished: the first shipped entry with its link.
        o._apply_watermark_image(f.dir.filePath("vanished.png"));
        QCOMPARE(*o.watermark_image_path, f.dir.filePath("a.png"));
        QCOMPARE(*o.watermark_click_url, QStringLiteral("https://a.example/"));

        // A remote entry without a usable cached image shows the shipped
        // image with the same link, and the damaged cache file is dropped.
        watermark::WatermarkEntry remote { std::nullopt, QString("https://cdn.example/c.png"),
            QString(64, 'c'), QString("https://c.example/"), false };
        const QString cached = o._hashed_cache_path(*remote.sha256, *remote.image_url);
        // Opening for writing creates the file, and the temporary closes it at once. The result
        // has no bytes and so cannot be a usable image.
        QFile(cached).open(QIODevice::WriteOnly);
        o._watermark_entries = { remote };
        // Waits in the prefetcher would only slow the test; the replacement must be in place
        // before the pick that follows.
        o.prefetch_sleep = [](double) { };
        o._select_random_watermark();
        // The shipped c.png carries the same link as the remote entry. a.png comes first in the
        // table, so this is not the plain fallback used for a vanished file.
        QCOMPARE(*o.watermark_image_path, f.dir.filePath("c.png"));
        QVERIFY(o._watermark_prefetcher);
        QVERIFY(o._watermark_prefetcher->wait(10000));
        QTRY_VERIFY(!QFileInfo::exists(cached));
    }

    void no_images_at_all()
    {
        Fixture f;
        f.make(f.dir.filePath("missing.gif"));
        WatermarkOverlay &o = *f.overlay;
        QVERIFY(o._watermark_entries.isEmpty());
        QVERIFY(f.lines.contains("[WATERMARK] ERROR: no embedded fallback image found"));
        QVERIFY(o.watermark_hit_size.isEmpty());
        o._layout_watermark_overlay();
        QVERIFY(!o.watermarkOverlay->isVisible());
        // A file that is not an image.
        QFile bad(f.dir.filePath("bad.gif"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a gif");
        bad.close();
        // Set directly, so that only the reading of the dimensions is tested and no choice of
        // image comes in between.
        o.watermark_image_path = bad.fileName();
        o._load_watermark_dimensions();
        QVERIFY(f.lines.contains("Watermark image failed to load; hit area disabled"));
    }

    void download_outcomes()
    {
        Fixture f;
        f.rows = { { "a.png", "https://a.example/" } };
        f.png("a.png");
        f.make(f.png("default.png"));
        WatermarkOverlay &o = *f.overlay;
        const QString empty = f.dir.filePath("empty.png");
        QFile(empty).open(QIODevice::WriteOnly);
        // A download without content is deleted and the first shipped entry shown.
        o._on_watermark_downloaded(empty);
        QVERIFY(!QFileInfo::exists(empty));
        QCOMPARE(*o.watermark_image_path, f.dir.filePath("a.png"));
        o._on_watermark_downloaded(QString());
        QVERIFY(f.lines.contains("[WATERMARK] ERROR: Download completed but no path returned"));
        // A usable download becomes the current image, so the failure reported next has something
        // to undo: new.png gives way to a.png.
        o._on_watermark_downloaded(f.png("new.png"));
        QCOMPARE(*o.watermark_image_path, f.dir.filePath("new.png"));
        o._on_watermark_download_failed("boom");
        QCOMPARE(*o.watermark_image_path, f.dir.filePath("a.png"));
    }
};

QTEST_MAIN(TestWatermarkOverlay)
#include "test_watermark_overlay.moc"

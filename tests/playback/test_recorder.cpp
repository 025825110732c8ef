// The recorder on its own, without the main window: a real player playing a
// generated clip, a settings store in a temporary folder, the indicator and
// the menu entry it drives. A file that cannot be written is told in a box
// only when the user asked for the recording; record-all keeps playing.

#include "recorder.h"

#include "clips.h"
#include "config_store.h"
#include "mpv_widget.h"
#include "recording_prompts.h"
#include "small_widgets.h"
#include "temp_home.h"

#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int WAIT_MS = 20000;

// A shown window with the player, the indicator over it and the menu entry,
// and the recorder wired to them as the main window wires it.
struct Stage
{
    QWidget window;
    MPVWidget *video = nullptr;
    RecordingIndicator *indicator = nullptr;
    QAction toggle { "Start Recording\tR" };
    std::unique_ptr<settings::ConfigStore> store;

    bool multiview = false;
    bool fullscreen = false;
    bool busy = false;
    QStringList replayed;
    std::unique_ptr<playback::Recorder> recorder;

    Stage(const QString &config_dir, const QString &dir)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        video = new MPVWidget(&window);
        layout->addWidget(video);
        indicator = new RecordingIndicator(&window);
        indicator->hide();
        window.resize(320, 240);
        window.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&window), "window not exposed");
        video->player->set_property("ao", "null");

        settings::ConfigStore::Options options;
        options.config_dir = config_dir;
        store = std::make_unique<settings::ConfigStore>(std::move(options));
        store->load();

        playback::RecorderHooks hooks;
        hooks.player = [this] { return video; };
        hooks.indicator = [this] { return indicator; };
        hooks.toggle_action = [this] { return &toggle; };
        hooks.buffer_mode_actions = [] { return std::pair<QAction *, QAction *>(); };
        hooks.multiview_active = [this] { return multiview; };
        hooks.fullscreen = [this] { return fullscreen; };
        hooks.player_busy = [this] { return busy; };
        hooks.channel_name = [] { return std::optional<QString>("News: 24/7"); };
        hooks.offline_clip = [] { return QString(); };
        // As the window plays a stream for record-all: a file named now.
        hooks.play_recordable = [this](const QString &url, const QString &name) {
            replayed << name;
            play(url, recorder->record_path_for(name));
        };
        hooks.update_record_button = [] { };
        recorder = std::make_unique<playback::Recorder>(*store, &window, std::move(hooks));
        recorder->set_record_dir(dir);
        recorder->connect_player(video);
    }

    ~Stage() { video->cleanup(); }

    bool play(const QString &url, const OptText &record_path = std::nullopt)
    {
        QSignalSpy started(video, &MPVWidget::playbackStarted);
        busy = true;
        video->play(url, record_path);
        return started.wait(WAIT_MS) || !started.isEmpty();
    }
};

} // namespace

class TestRecorder : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home;
    QString clip;

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        clip = testclips::ts_clip(30);
        QVERIFY2(!clip.isEmpty(), "ffmpeg could not make the clip");
    }

    // The user's own start: a file, the entry, the blinking indicator, and
    // the stop; a folder that takes no file is told in a box and nothing runs.
    void manual_recording_and_its_refusal()
    {
        PromptsGuard guard;
        Stage stage(home->configDir(), home->filePath("rec"));
        QVERIFY(stage.play(clip));
        QVERIFY(stage.recorder->is_playback_active());

        QSignalSpy started(stage.video, &MPVWidget::recordingStarted);
        stage.recorder->toggle_recording();
        QCOMPARE(started.size(), 1);
        const QString path = started.first().at(0).toString();
        QVERIFY2(QFileInfo(path).fileName().startsWith("News_24_7_"), qPrintable(path));
        QCOMPARE(QFileInfo(path).absolutePath(),
            QFileInfo(stage.recorder->record_dir()).absoluteFilePath());
        QVERIFY(stage.recorder->active);
        QCOMPARE(stage.toggle.text(), QStringLiteral("Stop Recording\tR"));
        QVERIFY(stage.indicator->isVisible());
        QVERIFY(stage.recorder->indicator_timer()->isActive());
        // It blinks: hidden on a later beat of the timer.
        QTRY_VERIFY_WITH_TIMEOUT(!stage.indicator->isVisible(), WAIT_MS);

        stage.recorder->toggle_recording();
        QVERIFY(!stage.recorder->active);
        QCOMPARE(stage.toggle.text(), QStringLiteral("Start Recording\tR"));
        QVERIFY(stage.indicator->isHidden());
        QVERIFY(!stage.recorder->indicator_timer()->isActive());
        QVERIFY(guard.prompts.seen.isEmpty());

        // A folder in which no file can be made (the kernel's, so even root
        // cannot): the widget refuses the file and the user is told.
        stage.recorder->set_record_dir(QStringLiteral("/proc"));
        QSignalSpy failed(stage.video, &MPVWidget::recordingFailed);
        QVERIFY(!stage.recorder->start_recording());
        QCOMPARE(failed.size(), 1);
        QVERIFY(!stage.recorder->active);
        QVERIFY(stage.indicator->isHidden());
        QCOMPARE(guard.prompts.seen.size(), 1);
        QVERIFY2(guard.prompts.seen.first().startsWith(
                     "warning|Recording|Could not open the recording file:\n/proc/"),
            qPrintable(guard.prompts.seen.first()));
    }

    // Record-all whose file cannot be made: no box, the stream plays on.
    void record_all_failure_is_not_a_box()
    {
        PromptsGuard guard;
        Stage stage(home->configDir(), QStringLiteral("/proc"));
        QVERIFY(stage.play(clip));
        QSignalSpy failed(stage.video, &MPVWidget::recordingFailed);
        QSignalSpy started(stage.video, &MPVWidget::playbackStarted);
        stage.recorder->on_record_toggled(true); // plays the stream again to record it
        QCOMPARE(stage.replayed, QStringList { "News: 24/7" });
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), WAIT_MS);
        QVERIFY(stage.recorder->record_enabled());
        QVERIFY(stage.store->get_bool("recordEnabled", false));
        QVERIFY(!stage.recorder->active);
        QVERIFY(stage.indicator->isHidden());
        QVERIFY(guard.prompts.seen.isEmpty());
        QVERIFY(stage.video->playback_started.load());
    }

    // Nothing to record: refused without a file; the grid says why in a box.
    void start_refused_without_playback()
    {
        PromptsGuard guard;
        Stage stage(home->configDir(), home->filePath("rec"));
        QSignalSpy started(stage.video, &MPVWidget::recordingStarted);
        QVERIFY(!stage.recorder->start_recording());
        stage.recorder->update_menu_state();
        QVERIFY(!stage.toggle.isEnabled());
        QVERIFY(guard.prompts.seen.isEmpty());

        stage.multiview = true;
        QVERIFY(!stage.recorder->start_recording());
        QCOMPARE(guard.prompts.seen,
            QStringList { "information|Recording|Recording is not available in Multi-View "
                          "mode.\nExit Multi-View to record." });
        QVERIFY(started.isEmpty());
    }
};

QTEST_MAIN(TestRecorder)
#include "test_recorder.moc"

#include "menu_bar.h"

#include "player_menus.h"
#include "recorder.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace menus {

namespace {

// The texts were the window's and keep its translations.
QString tr_window(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

MenuBar::MenuBar(QWidget *window, PlayerMenus &fills, playback::Recorder &recorder, Hooks hooks)
    : QObject(window)
    , window_(window)
    , fills_(fills)
    , recorder_(recorder)
    , hooks_(std::move(hooks))
{ }

void MenuBar::build(QMenuBar *bar)
{
    build_file_menu(bar);
    build_view_menu(bar);
    build_player_menus(bar);
    build_recording_menu(bar);
    hooks_.fill_help(bar->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Help"))));
}

void MenuBar::build_file_menu(QMenuBar *bar)
{
    QMenu *fileMenu = bar->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "File")));
    auto *importPlaylistAction
        = new QAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Playlists")), window_);
    importPlaylistAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    connect(importPlaylistAction, &QAction::triggered, this, [this] { hooks_.show_playlists(); });
    fileMenu->addAction(importPlaylistAction);

    auto *openStreamAction
        = new QAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Open Stream")), window_);
    openStreamAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    connect(openStreamAction, &QAction::triggered, this, [this] { hooks_.open_stream(); });
    fileMenu->addAction(openStreamAction);

    history_menu = fileMenu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "History")));
    hooks_.history_made();
    fileMenu->addSeparator();

    hooks_.add_config_menu(fileMenu);
    fileMenu->addSeparator();

    auto *newPlayerAction
        = new QAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "New Player")), window_);
    newPlayerAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    newPlayerAction->setToolTip(
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Open another independent player window")));
    connect(newPlayerAction, &QAction::triggered, this, [this] { hooks_.new_player(); });
    fileMenu->addAction(newPlayerAction);
}

void MenuBar::build_view_menu(QMenuBar *bar)
{
    QMenu *viewMenu = bar->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "View")));
    fills_.fill_view_menu_head(viewMenu);
    // Only the bar's View offers the saved grid, beside "Multi-View (M)".
    const QList<QAction *> head = viewMenu->actions();
    multiview_action = head.value(2);
    restore_multiview_action = new QAction(
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Restore Last Multi-View")), window_);
    restore_multiview_action->setEnabled(hooks_.saved_grid());
    connect(restore_multiview_action, &QAction::triggered, this, [this] { hooks_.restore_grid(); });
    viewMenu->insertAction(head.value(3), restore_multiview_action);

    recent_menu = viewMenu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Recent Streams")));
    hooks_.recent_made();
    viewMenu->addSeparator();

    // Shared with the video's right-click menu.
    stream_info_action
        = new QAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Stream Info")), window_);
    connect(stream_info_action, &QAction::triggered, this, [this] { hooks_.show_stream_info(); });
    viewMenu->addAction(stream_info_action);
    // Shared with the video's right-click menu. Both menus enable it when
    // they open, and only where there is a guide to show: whether the
    // channel is in its guide can change while nothing else does (the guide
    // comes into memory, the playlist's guide address is changed).
    tv_guide_action = new QAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "TV Guide")), window_);
    connect(
        tv_guide_action, &QAction::triggered, this, [this] { hooks_.open_guide_for_current(); });
    tv_guide_action->setEnabled(hooks_.guide_available());
    viewMenu->addAction(tv_guide_action);
    // The saved grid, likewise, can become playable while nothing is saved:
    // its accounts' passwords come from a credential store unlocked later.
    connect(viewMenu, &QMenu::aboutToShow, this, [this] {
        tv_guide_action->setEnabled(hooks_.guide_available());
        restore_multiview_action->setEnabled(hooks_.saved_grid());
    });
    // Shared with the video's right-click menu too.
    global_tv_guide_action
        = new QAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Global TV Guide")), window_);
    global_tv_guide_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    connect(
        global_tv_guide_action, &QAction::triggered, this, [this] { hooks_.show_global_guide(); });
    viewMenu->addAction(global_tv_guide_action);
    viewMenu->addSeparator();

    // Left as stored here; the theme switch checks the theme in use at the
    // end of the window's construction.
    std::tie(light_mode_action, dark_mode_action) = fills_.add_theme_entries(viewMenu);
    viewMenu->addSeparator();

    // Switches of Preferences, in no menu. Checked before they are connected,
    // so building the window writes neither setting.
    hooks_.build_watermark_action();
    record_indicator_action = new QAction(
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Show Recording Indicator")), window_);
    record_indicator_action->setCheckable(true);
    record_indicator_action->setChecked(recorder_.show_indicator());
    connect(record_indicator_action, &QAction::toggled, this,
        [this](bool shown) { hooks_.record_indicator_toggled(shown); });
    record_indicator_action->setVisible(false);
    viewMenu->addSeparator();

    show_floating_toolbar_action = new QAction(
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Show Floating Player Toolbar")), window_);
    show_floating_toolbar_action->setCheckable(true);
    show_floating_toolbar_action->setChecked(true);
    show_floating_toolbar_action->setEnabled(false);
    show_floating_toolbar_action->setVisible(false);
    viewMenu->addAction(show_floating_toolbar_action);
    viewMenu->addSeparator();
    auto *preferencesAction
        = new QAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Preferences")), window_);
    connect(preferencesAction, &QAction::triggered, this, [this] { hooks_.show_preferences(); });
    viewMenu->addAction(preferencesAction);
}

void MenuBar::build_player_menus(QMenuBar *bar)
{
    play_menu = bar->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Play")));
    connect(play_menu, &QMenu::aboutToShow, this, [this] { fills_.refill_play_menu(play_menu); });
    video_menu = bar->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Video")));
    connect(
        video_menu, &QMenu::aboutToShow, this, [this] { fills_.refill_video_menu(video_menu); });
    audio_menu = bar->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Audio")));
    connect(
        audio_menu, &QMenu::aboutToShow, this, [this] { fills_.refill_audio_menu(audio_menu); });
}

void MenuBar::build_recording_menu(QMenuBar *bar)
{
    QMenu *recordingMenu = bar->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Recording")));
    connect(recordingMenu, &QMenu::aboutToShow, this, [this] { recorder_.update_menu_state(); });

    // "R" after the tab is a hint: the key itself goes through the window's
    // key handling.
    toggle_record_action = new QAction(
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Start Recording")) + QStringLiteral("\tR"),
        window_);
    toggle_record_action->setEnabled(false);
    connect(
        toggle_record_action, &QAction::triggered, this, [this] { recorder_.toggle_recording(); });
    recordingMenu->addAction(toggle_record_action);
    recordingMenu->addSeparator();

    record_action = new QAction(
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Record Streams Automatically")), window_);
    record_action->setCheckable(true);
    record_action->setChecked(recorder_.record_enabled());
    // Connected only after the check is set: every toggle restarts the stream.
    connect(record_action, &QAction::toggled, this,
        [this](bool checked) { recorder_.on_record_toggled(checked); });
    recordingMenu->addAction(record_action);
    recordingMenu->addSeparator();

    auto *openRecordingsAction = new QAction(
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Open Recordings Folder")), window_);
    connect(openRecordingsAction, &QAction::triggered, this,
        [this] { recorder_.open_recordings_folder(); });
    recordingMenu->addAction(openRecordingsAction);
    auto *openScreenshotsAction = new QAction(
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Open Screenshots Folder")), window_);
    connect(openScreenshotsAction, &QAction::triggered, this,
        [this] { hooks_.open_screenshots_folder(); });
    recordingMenu->addAction(openScreenshotsAction);
    recordingMenu->addSeparator();

    std::tie(low_latency_action, buffered_recording_action)
        = fills_.add_recording_mode_entries(recordingMenu);
}

} // namespace menus

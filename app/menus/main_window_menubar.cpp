// The window's menu bar, built once by the constructor: File (with History),
// View (with Recent Streams), Play, Video, Audio, Recording and Help. One
// builder per menu, each listing its entries in menu order (Help's in
// app/help/). An entry whose operation does not exist yet has no action; its
// place is marked where it belongs.
//
// Play, Video and Audio start empty: menus::PlayerMenus fills them
// each time they open. File, View and their submenus are not rebuilt on
// opening; History and Recent Streams show what their fill operations last
// put there.

#include "main_window.h"
#include "player_menus.h"
#include "recorder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

void MainWindow::_build_menu_bar()
{
    QMenuBar *menubar = menuBar();
    _build_file_menu(menubar);
    _build_view_menu(menubar);
    _build_player_menus(menubar);
    _build_recording_menu(menubar);
    _build_help_menu(menubar->addMenu(tr("Help")));
}

void MainWindow::_build_file_menu(QMenuBar *menubar)
{
    QMenu *fileMenu = menubar->addMenu(tr("File"));
    auto *importPlaylistAction = new QAction(tr("Playlists"), this);
    importPlaylistAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    connect(importPlaylistAction, &QAction::triggered, this, &MainWindow::show_playlist_manager);
    fileMenu->addAction(importPlaylistAction);

    auto *openStreamAction = new QAction(tr("Open Stream"), this);
    openStreamAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    connect(openStreamAction, &QAction::triggered, this, &MainWindow::open_stream);
    fileMenu->addAction(openStreamAction);

    historyMenu = fileMenu->addMenu(tr("History"));
    update_history_menu();
    fileMenu->addSeparator();

    _add_config_menu(fileMenu);
    fileMenu->addSeparator();

    auto *newPlayerAction = new QAction(tr("New Player"), this);
    newPlayerAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    newPlayerAction->setToolTip(tr("Open another independent player window"));
    connect(newPlayerAction, &QAction::triggered, this, &MainWindow::open_new_player);
    fileMenu->addAction(newPlayerAction);
}

void MainWindow::_build_view_menu(QMenuBar *menubar)
{
    QMenu *viewMenu = menubar->addMenu(tr("View"));
    _player_menus->fill_view_menu_head(viewMenu);
    // Only the bar's View offers the saved grid, beside "Multi-View (M)".
    const QList<QAction *> head = viewMenu->actions();
    multiviewAction = head.value(2);
    restoreMultiviewAction = new QAction(tr("Restore Last Multi-View"), this);
    restoreMultiviewAction->setEnabled(_get_saved_multiview_state().has_value());
    connect(
        restoreMultiviewAction, &QAction::triggered, this, &MainWindow::_restore_last_multiview);
    viewMenu->insertAction(head.value(3), restoreMultiviewAction);

    recentMenu = viewMenu->addMenu(tr("Recent Streams"));
    update_recent_menu();
    viewMenu->addSeparator();

    // Shared with the video's right-click menu.
    streamInfoAction = new QAction(tr("Stream Info"), this);
    connect(streamInfoAction, &QAction::triggered, this, &MainWindow::_show_stream_info_dialog);
    viewMenu->addAction(streamInfoAction);
    // Shared with the video's right-click menu, which enables it whenever it
    // finds a guide context.
    tvGuideAction = new QAction(tr("TV Guide"), this);
    connect(tvGuideAction, &QAction::triggered, this, &MainWindow::_open_epg_for_current);
    _ensure_current_live_epg();
    tvGuideAction->setEnabled(_current_live_epg.is_object() && !_current_live_epg.empty());
    viewMenu->addAction(tvGuideAction);
    // Shared with the video's right-click menu too.
    globalTvGuideAction = new QAction(tr("Global TV Guide"), this);
    globalTvGuideAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    connect(globalTvGuideAction, &QAction::triggered, this, &MainWindow::_show_global_tv_guide);
    viewMenu->addAction(globalTvGuideAction);
    viewMenu->addSeparator();

    // Left as stored here; set_theme checks the theme in use at the end of
    // construction.
    std::tie(lightModeAction, darkModeAction) = _player_menus->add_theme_entries(viewMenu);
    viewMenu->addSeparator();

    // Switches of Preferences, in no menu. Checked before they are connected,
    // so building the window writes neither setting.
    _build_watermark_action();
    recordIndicatorAction = new QAction(tr("Show Recording Indicator"), this);
    recordIndicatorAction->setCheckable(true);
    recordIndicatorAction->setChecked(_recorder->show_indicator());
    connect(
        recordIndicatorAction, &QAction::toggled, this, &MainWindow::on_record_indicator_toggled);
    recordIndicatorAction->setVisible(false);
    viewMenu->addSeparator();

    showFloatingToolbarAction = new QAction(tr("Show Floating Player Toolbar"), this);
    showFloatingToolbarAction->setCheckable(true);
    showFloatingToolbarAction->setChecked(true);
    showFloatingToolbarAction->setEnabled(false);
    showFloatingToolbarAction->setVisible(false);
    viewMenu->addAction(showFloatingToolbarAction);
    viewMenu->addSeparator();
    auto *preferencesAction = new QAction(tr("Preferences"), this);
    connect(preferencesAction, &QAction::triggered, this, &MainWindow::show_preferences);
    viewMenu->addAction(preferencesAction);
}

void MainWindow::_build_player_menus(QMenuBar *menubar)
{
    playMenu = menubar->addMenu(tr("Play"));
    connect(
        playMenu, &QMenu::aboutToShow, this, [this] { _player_menus->refill_play_menu(playMenu); });
    videoMenu = menubar->addMenu(tr("Video"));
    connect(videoMenu, &QMenu::aboutToShow, this,
        [this] { _player_menus->refill_video_menu(videoMenu); });
    audioMenu = menubar->addMenu(tr("Audio"));
    connect(audioMenu, &QMenu::aboutToShow, this,
        [this] { _player_menus->refill_audio_menu(audioMenu); });
}

void MainWindow::_build_recording_menu(QMenuBar *menubar)
{
    QMenu *recordingMenu = menubar->addMenu(tr("Recording"));
    connect(recordingMenu, &QMenu::aboutToShow, this, &MainWindow::_update_recording_menu_state);

    // "R" after the tab is a hint: the key itself goes through the window's
    // key handling.
    toggleRecordAction = new QAction(tr("Start Recording") + QStringLiteral("\tR"), this);
    toggleRecordAction->setEnabled(false);
    connect(toggleRecordAction, &QAction::triggered, this, &MainWindow::toggle_recording);
    recordingMenu->addAction(toggleRecordAction);
    recordingMenu->addSeparator();

    recordAction = new QAction(tr("Record Streams Automatically"), this);
    recordAction->setCheckable(true);
    recordAction->setChecked(_recorder->record_enabled());
    // Connected only after the check is set: every toggle restarts the stream.
    connect(recordAction, &QAction::toggled, this, &MainWindow::on_record_toggled);
    recordingMenu->addAction(recordAction);
    recordingMenu->addSeparator();

    auto *openRecordingsAction = new QAction(tr("Open Recordings Folder"), this);
    connect(openRecordingsAction, &QAction::triggered, this, &MainWindow::open_recordings_folder);
    recordingMenu->addAction(openRecordingsAction);
    auto *openScreenshotsAction = new QAction(tr("Open Screenshots Folder"), this);
    connect(openScreenshotsAction, &QAction::triggered, this, &MainWindow::open_screenshots_folder);
    recordingMenu->addAction(openScreenshotsAction);
    recordingMenu->addSeparator();

    std::tie(lowLatencyAction, bufferedRecordingAction)
        = _player_menus->add_recording_mode_entries(recordingMenu);
}

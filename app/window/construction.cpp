// The main window's constructor: each feature is wired (wire_<feature>.cpp)
// and each of the window's own widgets built, in an order where every step
// uses only what earlier steps made.

#include "main_window.h"

#include "config_store.h"
#include "detail_page.h"

#include "app_constants.h"
#include "app_folders.h"
#include "channels/channel_list_controller.h"
#include "debug.h"
#include "fsutil.h"
#include "fullscreen_keys.h"
#include "guide_display.h"
#include "guide_display_controller.h"
#include "key_bindings.h"
#include "loading_overlay.h"
#include "logo_queue.h"
#include "mpv_widget.h"
#include "network_controller.h"
#include "overlay_controller.h"
#include "playback_controller.h"
#include "playlist_workers.h"
#include "recorder.h"
#include "resume_tracker.h"
#include "small_widgets.h"
#include "stall_watchdog.h"
#include "theme_controller.h"
#include "video_menu.h"
#include "watermark/watermark_overlay.h"
#include "help_controller.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>

using platform::debug_print;

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    // Most features read what the channel list shows, so its state is there
    // before any of them is made.
    _channel_list = new channels::ChannelListController(this);
    _overlay_ctl = new overlay::OverlayController(this);
    setWindowTitle(QString::fromUtf8(PLAYER_NAME));
    setAcceptDrops(true);
    // Made before the features that show it (playlists, the catalogue, the
    // detail pages); it raises itself over the window when shown.
    loadingOverlay = new LoadingOverlay(*this, get_resource_path(QStringLiteral("loading.gif")));
    _wire_help();
    _wire_config();
    _wire_resume();
    _wire_transfer();
    _wire_network();
    _wire_prefs();
    _playlist_workers = new sources::PlaylistWorkers(this);
    _wire_multiview();
    _wire_pip();
    _wire_overlay();
    _wire_fullscreen_keys();
    if (STALL_WATCHDOG) {
        _stall_watchdog = new platform::StallWatchdog(this);
        _stall_watchdog->start();
    }
    _build_resources();
    _wire_xtream();
    _build_sidebar();
    _wire_channels();
    _wire_guide();
    _wire_tvguide();
    _wire_guide_display();
    _wire_sources();
    _wire_playback();
    // The main player takes the global proxy from the environment when it is made.
    _network->set_proxy_env_vars();
    _build_main_player();
    _build_video_container();
    _wire_watermark();
    _build_guide_panel();
    _overlay_ctl->build_widgets(video_container, this);
    _help->_schedule_update_check();
    _guide_display->layout_panel();
    _watermark->start();
    _wire_detail();
    _build_right_pane();
    _wire_player_menus();
    _wire_menu_bar();
    _build_final_steps();
    _setup_playback();
    _channel_list->show_categories();
}

MainWindow::~MainWindow() = default;

// --- resources several features share ------------------------------------------

void MainWindow::_build_resources()
{
    const QString base_placeholder_path = get_resource_path(QStringLiteral("base.png"));
    debug_print("[Placeholder] Using image placeholder from:", base_placeholder_path);
    base_placeholder_pixmap.reset();
    if (QFileInfo::exists(base_placeholder_path))
        base_placeholder_pixmap = QPixmap(base_placeholder_path);

    // Without it (a read-only settings folder) the window runs without
    // downloaded logos, as it does when the folder exists but takes no file;
    // the failing settings save tells the user what is wrong.
    icon_cache_dir = QDir(_config_store->config_dir()).filePath(QStringLiteral("icon_cache"));
    if (!platform::make_private_dir(icon_cache_dir))
        debug_print("[CACHE] Cannot create folder:", icon_cache_dir);
    default_icon_path = get_resource_path(QStringLiteral("default.png"));
    default_icon.reset();
    if (QFileInfo::exists(default_icon_path))
        default_icon = ChannelLogoQueue::_make_channel_icon(default_icon_path);
    offline_video_path = get_resource_path(QStringLiteral("offline.mp4"));
}

// --- left pane ------------------------------------------------------------------

void MainWindow::_build_sidebar()
{
    searchEdit = new QLineEdit;
    searchEdit->setPlaceholderText(tr("Search streams..."));

    searchScopeButton = new QPushButton(tr("All"));
    searchScopeButton->setFixedWidth(120);
    searchScopeButton->setMinimumHeight(searchEdit->sizeHint().height());
    searchScopeMenu = new QMenu(this);
    searchScopeButton->setMenu(searchScopeMenu);
    _channel_list->state().search_scope = QStringLiteral("all");

    auto *search_row = new QWidget;
    auto *search_row_layout = new QHBoxLayout(search_row);
    search_row_layout->setContentsMargins(0, 0, 6, 0);
    search_row_layout->setSpacing(6);
    search_row_layout->addWidget(searchEdit);
    search_row_layout->addWidget(searchScopeButton);

    sidebar = new guide::CardListWidget;
    sidebar->setMinimumWidth(360);
    sidebar->setIconSize(QSize(CHANNEL_ICON_W, CHANNEL_ICON_H));
    sidebar->setItemDelegate(new EpgItemDelegate(sidebar));
    sidebar->setContextMenuPolicy(Qt::CustomContextMenu);

    _sidebar_viewport = sidebar->viewport();
    _sidebar_viewport->installEventFilter(this);

    // The logo queue serves the rows of this list.
    _logo_queue = new ChannelLogoQueue(sidebar, icon_cache_dir, this);
    _logo_queue->default_icon = default_icon;
    _logo_queue->proxies_for_active_source
        = [this] { return _network->entry_proxies(_network->active_entry()); };

    backButton = new QPushButton(tr("Back"));
    sortButton = new QPushButton(tr("Sort"));
    sortButton->setFixedWidth(120);
    sortMenu = new QMenu(this);
    sortButton->setMenu(sortMenu);

    auto *back_row = new QWidget;
    auto *back_row_layout = new QHBoxLayout(back_row);
    back_row_layout->setContentsMargins(0, 0, 6, 0);
    back_row_layout->setSpacing(6);
    back_row_layout->addWidget(backButton, 1);
    back_row_layout->addWidget(sortButton);

    auto *container = new QWidget;
    auto *sidebar_layout = new QVBoxLayout(container);
    sidebar_layout->setContentsMargins(0, 0, 0, 0);
    sidebar_layout->addWidget(search_row);
    sidebar_layout->addWidget(back_row);
    sidebar_layout->addWidget(sidebar);
    sidebar_container = container;
}

// --- main player and video area -----------------------------------------------

MPVWidget *MainWindow::_make_main_player_widget()
{
    auto *widget = new MPVWidget(this, platform::DEBUG,
        [](const QString &prefix, const QString &message) { debug_print(prefix, message); });
    widget->setStyleSheet(
        QStringLiteral("background: black; border: none; margin: 0; padding: 0;"));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    // The keys the keyboard help names for libmpv itself.
    QStringList refused;
    overlay::bind_player_keys(widget->player.get(), &refused);
    for (const QString &line : refused)
        debug_print(line);
    return widget;
}

void MainWindow::_build_main_player()
{
    videoWidget = _make_main_player_widget();
    // The filter sees every event of the program before its receiver.
    qApp->installEventFilter(this);
}

void MainWindow::_recreate_video_widget()
{
    debug_print("[Proxy] Recreating video widget to apply new settings...");
    MPVWidget *old = videoWidget;
    std::optional<QVariant> volume, mute;
    if (old && old->player) {
        try {
            volume = old->player->get_property(QStringLiteral("volume"));
        } catch (const std::exception &) { }
        try {
            mute = old->player->get_property(QStringLiteral("mute"));
        } catch (const std::exception &) { }
    }
    auto *layout = video_container->layout();
    if (old) {
        layout->removeWidget(old);
        // Reports still queued from the old player reach none of the objects
        // _connect_player_signals wired it to.
        for (QObject *receiver : std::initializer_list<QObject *> {
                 this, _recorder, _playback, _overlay_ctl, _resume, _fullscreen_keys })
            disconnect(old, nullptr, receiver, nullptr);
        // Stops the stream, frees the render context, joins the event thread
        // and destroys the core, in that order.
        old->cleanup();
        old->removeEventFilter(this);
        old->hide();
        old->setParent(nullptr);
    }
    videoWidget = nullptr;
    // Handlers that run now (timers, queued reports) see no main player.
    QCoreApplication::processEvents();
    if (old)
        old->deleteLater();

    videoWidget = _make_main_player_widget();
    layout->addWidget(videoWidget);
    _overlay_ctl->restack();
    _connect_player_signals();
    videoWidget->setMouseTracking(true);
    videoWidget->installEventFilter(this);
    // What the window set on the first player: the source's network
    // settings (as every player gets them), the recording profile.
    const settings::Json entry = _network->entry.value_or(settings::Json());
    network::NetworkController::apply_to_player(videoWidget->player.get(),
        _network->entry_effective_proxy_url(entry).value_or(QString()),
        _network->entry_user_agent(entry));
    videoWidget->set_recording_mode(
        _recorder->record_enabled(), _recorder->record_enabled() && _recorder->low_latency());
    try {
        if (volume)
            videoWidget->player->set_property_node(QStringLiteral("volume"), *volume);
        if (mute)
            videoWidget->player->set_property_node(QStringLiteral("mute"), *mute);
    } catch (const std::exception &) { }
    videoWidget->set_watermark_enabled(_watermark->watermark_enabled);
    if (floatingToolbar)
        _overlay_ctl->update_toolbar_visibility();
    debug_print("[Proxy] Video widget recreated successfully");
}

void MainWindow::_build_video_container()
{
    video_container = new QWidget;
    video_container->setObjectName(QStringLiteral("videoContainer"));
    video_container->setAttribute(Qt::WA_StyledBackground, true);
    auto *video_layout = new QVBoxLayout(video_container);
    video_layout->setContentsMargins(0, 0, 0, 0);
    video_layout->setSpacing(0);
    video_layout->addWidget(videoWidget);
    video_container->setMouseTracking(true);
    videoWidget->setMouseTracking(true);
    video_container->installEventFilter(this);
    videoWidget->installEventFilter(this);

    recordIndicator = new RecordingIndicator(video_container);
    recordIndicator->move(12, 12);
    recordIndicator->hide();
    recordIndicator->raise();

    videoPlaceholder = new QLabel(video_container);
    videoPlaceholder->setObjectName(QStringLiteral("videoPlaceholder"));
    videoPlaceholder->setAlignment(Qt::AlignCenter);
    videoPlaceholder->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    videoPlaceholder->setStyleSheet(
        QStringLiteral("background: black; border: none; margin: 0; padding: 0;"));
    videoPlaceholder->setScaledContents(true);
    if (base_placeholder_pixmap && !base_placeholder_pixmap->isNull())
        videoPlaceholder->setPixmap(*base_placeholder_pixmap);
    videoPlaceholder->lower();
}

// --- right pane and splitter ----------------------------------------------------

void MainWindow::_build_right_pane()
{
    statusLabel = new QLabel(QString());
    statusLabel->setVisible(false);
    statusLabel->setMaximumHeight(30);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setAlignment(Qt::AlignCenter);
    statusLabel->setStyleSheet(
        QStringLiteral("background-color: rgba(0, 0, 0, 180); color: red; font-size: 14px; "
                       "font-weight: bold; padding: 5px;"));

    rightStack = new QStackedWidget;
    rightStack->setObjectName(QStringLiteral("videoStack"));

    _video_page = new QWidget;
    _video_page->setObjectName(QStringLiteral("videoPage"));
    auto *page_layout = new QVBoxLayout(_video_page);
    page_layout->setContentsMargins(0, 0, 0, 0);
    page_layout->setSpacing(0);
    page_layout->addWidget(statusLabel);
    page_layout->addWidget(video_container);

    rightStack->addWidget(_video_page);
    rightStack->addWidget(detailContainer);
    rightStack->setCurrentIndex(0);

    auto *right_container = new QWidget;
    right_container->setObjectName(QStringLiteral("rightContainer"));
    right_layout = new QVBoxLayout(right_container);
    right_layout->setContentsMargins(0, 0, 0, 0);
    right_layout->setSpacing(0);
    right_layout->addWidget(rightStack);

    auto *splitter = new QSplitter;
    splitter->setOrientation(Qt::Horizontal);
    splitter->setHandleWidth(0);
    splitter->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(sidebar_container);
    splitter->addWidget(right_container);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    _make_opaque(this);
    _make_opaque(centralWidget());
    _make_opaque(_video_page);
    _make_opaque(right_container);
}

// --- final steps --------------------------------------------------------------

void MainWindow::_build_final_steps()
{
    _recorder->set_record_dir(get_recordings_dir());
    get_screenshots_dir(); // may move a legacy media folder's entries
    if (_recorder->record_enabled()) {
        // Record-all needs its folder before the first stream starts.
        _recorder->ensure_record_dir();
        videoWidget->set_recording_mode(true, _recorder->low_latency());
    } else {
        videoWidget->set_recording_mode(false, false);
    }
    _init_floating_toolbar();
    _overlay_ctl->video_menu_handler
        = [this](const std::optional<QPoint> &pos) { return _video_menu->show_context_menu(pos); };
    _overlay_ctl->start_polls();
    _theme->set_theme(_theme->name);
}

// --- construction helpers -----------------------------------------------------

void MainWindow::_make_opaque(QWidget *widget)
{
    if (!widget)
        return;
    QPalette pal = widget->palette();
    pal.setColor(widget->backgroundRole(), QColor(0, 0, 0));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
    widget->setAttribute(Qt::WA_NoSystemBackground, false);
}

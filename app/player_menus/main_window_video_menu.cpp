// The video's right-click menu, its Recent Streams submenu and the Stream
// Information window.
//
// The right-click menu is built anew at each request and runs modally; it
// and everything in it belong to the menu, which is released once its exec
// has returned (a chosen entry's operation has run by then). At most one is
// open: a newer request closes the older one first.

#include "main_window.h"
#include "recorder.h"
#include "tracks_menu.h"

#include "debug.h"
#include "menu_rules.h"
#include "multiview_cell.h"
#include "multiview_controller.h"
#include "multiview_widget.h"
#include "player_menu_rules.h"
#include "prompts.h"
#include "screen_fit.h"
#include "stream_info_dialog.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

using platform::debug_print;

namespace {
// Makes a menu taller than the screen scroll. Qt's usual answer, splitting it into columns, is
// hard to use with long track or stream lists.
const QString SCROLLABLE_MENU = QStringLiteral("QMenu { menu-scrollable: 1; }");

QString flag_text(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString point_text(const QPoint &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}
} // namespace

// ---- Recent Streams -------------------------------------------------------------------

QMenu *MainWindow::_build_recent_streams_menu(QMenu *parent_menu)
{
    // The submenu is a child of parent_menu and its actions are children of the submenu, so
    // releasing the outer menu frees them all and the caller has nothing to delete.
    auto *menu = new QMenu(tr("Recent Streams"), parent_menu);
    menu->setStyleSheet(SCROLLABLE_MENU);
    const QList<playermenus::RecentStreamEntry> entries
        = playermenus::recent_stream_entries(_user_lists.recent_channels, tr("Stream"));
    // An empty list still gives one disabled line, so the submenu opens and says why it is empty.
    if (entries.isEmpty()) {
        auto *none = new QAction(tr("No recent streams"), menu);
        none->setEnabled(false);
        menu->addAction(none);
        return menu;
    }
    for (const playermenus::RecentStreamEntry &entry : entries) {
        auto *action = new QAction(entry.text, menu);
        // The entry is captured by value because the list it comes from is gone when this method
        // returns, long before a click can arrive.
        connect(action, &QAction::triggered, this, [this, entry] {
            _play_single_source(
                entry.url, QString(), entry.name, std::nullopt, entry.type, entry.epg_ctx);
        });
        menu->addAction(action);
    }
    return menu;
}

// ---- The right-click menu -------------------------------------------------------------

bool MainWindow::_show_video_context_menu(const std::optional<QPoint> &global_pos)
{
    // Over the grid the cell under the pointer has its own menu; the spacing
    // between cells gets none.
    if (multiview_active && multiview_widget()) {
        // A request without a position uses the pointer's place. The same point is used to find
        // the cell and to open its menu.
        const QPoint position = global_pos.value_or(QCursor::pos());
        const std::optional<int> cell = _get_multiview_cell_at_pos(position);
        debug_print(QStringLiteral("[MultiView] Right-click at ") + point_text(position)
            + QStringLiteral(", cell_index=")
            + (cell ? QString::number(*cell) : QStringLiteral("None")));
        // False tells the caller that no menu was shown. The grid branch never reaches the
        // single-player menu below, even when no cell was hit.
        if (!cell) {
            debug_print(QStringLiteral("[MultiView] No cell at position - falling through"));
            return false;
        }
        _multiview->show_cell_menu(*cell, position);
        return true;
    }
    MpvPlayer *player = _main_player();
    if (!player)
        return false;
    if (_should_show_placeholder()) {
        debug_print(QStringLiteral("video context menu suppressed: placeholder visible"));
        return false;
    }
    QString path;
    // The path is read for the log line only. If the read throws, the line says None and the menu
    // still opens.
    try {
        const QVariant value = player->read_property(QStringLiteral("path"));
        path = value.isValid() ? value.toString() : QString();
    } catch (const std::exception &) {
        path.clear();
    }
    const QPoint position = global_pos.value_or(QCursor::pos());
    debug_print(QStringLiteral("video context menu request at ") + point_text(position)
        + QStringLiteral(" path=")
        + (path.isEmpty() ? QStringLiteral("None") : QLatin1Char('\'') + path + QLatin1Char('\''))
        + QStringLiteral(" playback_started=") + flag_text(videoWidget->playback_started.load())
        + QStringLiteral(" placeholder=") + flag_text(_should_show_placeholder()));

    // Closing the older menu ends its modal exec. The pointer is cleared as well, so it never
    // refers to the old menu while the new one is being made.
    if (QMenu *open = _active_video_menu.data())
        open->close();
    _active_video_menu = nullptr;

    auto *menu = new QMenu(this);
    _active_video_menu = menu;
    menu->setStyleSheet(SCROLLABLE_MENU);
    _fill_video_context_menu(menu);
    // Connected before exec, since the signal comes while exec is still running. The lambda
    // carries its own menu, so the call says which menu went away.
    connect(menu, &QMenu::aboutToHide, this, [this, menu] { _clear_active(menu); });

    // exec runs a nested event loop in which the menu can be destroyed, for instance together with
    // this window, its parent. The guard is then null and the release below is skipped; the raw
    // pointer would dangle.
    const QPointer<QMenu> guard(menu);
    menu->exec(position);
    debug_print(QStringLiteral("video context menu exec returned"));
    debug_print(QStringLiteral("video context menu shown"));
    if (guard)
        guard->deleteLater();
    return true;
}

// Fills an empty menu from File to Help. Submenus made with addMenu(title) belong to the menu,
// whereas streamInfoAction and the two guide actions are existing members that are only inserted:
// addAction(QAction *) takes no ownership, so they outlive it and appear again in the next one.
// Labels and check marks reflect the state at this call and are not updated while the menu is
// open.
void MainWindow::_fill_video_context_menu(QMenu *menu)
{
    QMenu *file = menu->addMenu(tr("File"));
    connect(file->addAction(tr("Playlists")), &QAction::triggered, this,
        &MainWindow::show_playlist_manager);
    connect(
        file->addAction(tr("Open Stream")), &QAction::triggered, this, &MainWindow::open_stream);
    _fill_history_menu(file->addMenu(tr("History")));
    file->addSeparator();
    _add_config_menu(file);

    // View.
    QMenu *view = menu->addMenu(tr("View"));
    _fill_view_menu_head(view);
    view->addMenu(_build_recent_streams_menu(view));
    view->addSeparator();
    view->addAction(streamInfoAction);
    if (tvGuideAction) {
        // Must run before the next line, which enables the guide entry only if _current_live_epg
        // is a JSON object with content. The state is set on the shared action, so it applies
        // wherever else that action is shown.
        _ensure_current_live_epg();
        tvGuideAction->setEnabled(_current_live_epg.is_object() && !_current_live_epg.empty());
        view->addAction(tvGuideAction);
    }
    if (globalTvGuideAction)
        view->addAction(globalTvGuideAction);
    view->addSeparator();
    _add_theme_entries(view);
    view->addSeparator();
    connect(view->addAction(tr("Preferences")), &QAction::triggered, this,
        &MainWindow::show_preferences);

    _fill_play_menu(menu->addMenu(tr("Play")));

    QMenu *video = menu->addMenu(tr("Video"));
    _fill_video_menu(video);

    QMenu *audio = menu->addMenu(tr("Audio"));
    _fill_audio_menu(audio);
    audio->addSeparator();
    QMenu *devices = audio->addMenu(tr("Output Device"));
    _build_audio_devices_menu(devices);

    QMenu *subtitles = menu->addMenu(tr("Subtitles"));
    // The current choice is read from the "sid" property while the tracks are listed by type
    // "sub". The lambda hands the chosen id to set_subtitle_track.
    subtitles->addMenu(_tracks->build_track_menu(
        subtitles, _format_menu_label(tr("Track"), QStringLiteral("J / Shift+J")),
        QStringLiteral("sub"), _tracks->current_track_text(QStringLiteral("sid")),
        [this](const QVariant &id) { _tracks->set_subtitle_track(id); }, true, false,
        QStringLiteral("sub"), true));

    QMenu *recording = menu->addMenu(tr("Recording"));
    const QString record_text = is_recording_active ? tr("Stop Recording") : tr("Start Recording");
    // Text after the tab is drawn in the menu's shortcut column. It is only a label and binds no
    // key.
    connect(recording->addAction(record_text + QStringLiteral("\tR")), &QAction::triggered, this,
        &MainWindow::toggle_recording);
    recording->addSeparator();
    auto *record_all = new QAction(tr("Record Streams Automatically"), recording);
    record_all->setCheckable(true);
    // The check mark is set before the signal is connected. The other way round, merely opening
    // the menu with recording enabled would fire toggled and call on_record_toggled.
    record_all->setChecked(_recorder->record_enabled());
    connect(record_all, &QAction::toggled, this, &MainWindow::on_record_toggled);
    recording->addAction(record_all);
    recording->addSeparator();
    connect(recording->addAction(tr("Open Recordings Folder")), &QAction::triggered, this,
        &MainWindow::open_recordings_folder);
    connect(recording->addAction(tr("Open Screenshots Folder")), &QAction::triggered, this,
        &MainWindow::open_screenshots_folder);
    recording->addSeparator();
    _add_recording_mode_entries(recording);

    QMenu *help = menu->addMenu(tr("Help"));
    connect(
        help->addAction(tr("View Help (F1)")), &QAction::triggered, this, &MainWindow::show_help);
    connect(help->addAction(tr("Keyboard Shortcuts")), &QAction::triggered, this,
        &MainWindow::show_keyboard_shortcuts);
    connect(help->addAction(tr("About")), &QAction::triggered, this, &MainWindow::show_about);
}

// ---- Stream Information ---------------------------------------------------------------

std::pair<MpvPlayer *, std::optional<QString>> MainWindow::get_current_player_info() const
{
    // Gives the player and address that Stream Information is about: the active cell's while the
    // grid is on, otherwise those of the main video. The player pointer is borrowed from its
    // widget, so ask again at each use and do not store it.
    if (MultiViewWidget *grid = multiview_active ? multiview_widget() : nullptr) {
        const int i = grid->active_cell_index;
        // An index outside the list, negative ones included, means no cell is selected and gives
        // neither player nor address.
        if (i < 0 || i >= grid->cells.size())
            return { nullptr, std::nullopt };
        const MultiViewCell *cell = grid->cells[i];
        // A cell without a player widget still reports its channel_url, so a null player does not
        // imply a missing address.
        return { cell->player_widget ? cell->player_widget->player.get() : nullptr,
            cell->channel_url };
    }
    if (!videoWidget)
        return { nullptr, std::nullopt };
    return { videoWidget->player.get(), videoWidget->current_url.load() };
}

// Looks up the player on each call, so a report that is rebuilt follows a change of cell or
// stream. The reader may hold a null player here, because build_report_html returns before using
// it when has_player is false.
QString MainWindow::_build_stream_info_html(const playermenus::ReportColors &colors) const
{
    const auto [player, address] = get_current_player_info();
    return playermenus::build_report_html(
        player != nullptr, address,
        [player](const QString &name) { return playermenus::mpv_prop(player, name); }, colors);
}

// Opens the window, or brings forward the one already visible. Without a player it only shows a
// message, worded for the grid or for the single video.
void MainWindow::_show_stream_info_dialog()
{
    if (!get_current_player_info().first) {
        Prompts::current().information(this, tr("Stream Info"),
            multiview_active ? tr("No active stream in selected cell.") : tr("No active stream."));
        return;
    }
    if (StreamInfoDialog *open = _stream_info_dialog.data(); open && open->isVisible()) {
        // Only the minimized bit is removed, so a window that was maximized before comes back
        // maximized.
        if (open->windowState() & Qt::WindowMinimized)
            open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->raise();
        open->activateWindow();
        return;
    }

    // The colours of the moment: a later theme change leaves an open report as it is.
    const ThemePalette pal
        = _palette.empty() ? theme::palette_for(QStringLiteral("light")) : _palette;
    const bool dark = current_theme == QLatin1String("dark");
    playermenus::ReportColors colors;
    // Each colour the palette leaves blank gets its own fixed fallback, so a partly filled palette
    // still gives a complete style sheet.
    colors.accent = pal.accent.isEmpty() ? QStringLiteral("#2b7cff") : pal.accent;
    colors.text = pal.text.isEmpty() ? QStringLiteral("#111") : pal.text;
    colors.border = pal.border.isEmpty() ? QStringLiteral("#ccc") : pal.border;
    colors.code_bg = dark ? QStringLiteral("#2f333b") : QStringLiteral("#eef2f7");
    colors.subhead = dark ? QStringLiteral("#30b44a") : QStringLiteral("#238c2e");
    const QString panel = pal.panel.isEmpty() ? QStringLiteral("#fff") : pal.panel;
    const QString style = QStringLiteral("QTextBrowser { background: %1; color: %2; border: 1px "
                                         "solid %3; padding: 10px; } code { font-family: "
                                         "monospace; } a { color: %4; }")
                              .arg(panel, colors.text, colors.border, colors.accent);

    // The colours are captured by value because the dialog keeps the callback after this method
    // has returned.
    auto *dialog
        = new StreamInfoDialog(style, [this, colors] { return _build_stream_info_html(colors); });
    _stream_info_dialog = dialog;
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Sized as a share of the usable screen: 1920 x 1040 gives 576 x 832. If no screen is known,
    // the dialog keeps its own size.
    if (screen) {
        const QRect area = screen->availableGeometry();
        dialog->resize(int(area.width() * 0.3), int(area.height() * 0.8));
    }
    // Both ways of going away are covered: destroyed for a dialog deleted without being finished,
    // finished for one the user closes. Whichever comes second finds nothing left to clear.
    connect(dialog, &QObject::destroyed, this, [this, dialog] { _cleanup_stream_info(dialog); });
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        // Stopped at once, so the timer does not go on firing for a closed window that has not
        // been deleted yet.
        dialog->timer->stop();
        _cleanup_stream_info(dialog);
    });
    fit_window(dialog, this);
    dialog->show();
}

// Compares addresses and never dereferences its argument, which is why it can be called from
// destroyed, when the dialog part of the object is already gone.
void MainWindow::_cleanup_stream_info(QObject *dialog)
{
    // By identity: a dialog that closes after a newer one opened leaves it alone.
    if (_stream_info_dialog.data() == dialog)
        _stream_info_dialog = nullptr;
}

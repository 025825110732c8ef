#include "multiview_controller.h"

#include "main_window.h"

#include "channels/parental_gate.h"

#include "channel_picker_dialog.h"
#include "config_values.h"
#include "debug.h"
#include "deinterlace.h"
#include "layout_thumbnail.h"
#include "multiview_state.h"
#include "multiview_widget.h"
#include "network_controller.h"
#include "playback_rules.h"
#include "player_reaper.h"
#include "placeholder_video.h"
#include "playback_controller.h"
#include "prompts.h"
#include "screen_fit.h"
#include "small_widgets.h"
#include "text_rules.h"
#include "floating_toolbar.h"
#include "overlay_state.h"

#include <QDateTime>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using platform::debug_print;

namespace {
QString err(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

QString yes_no(bool on)
{
    return on ? QStringLiteral("yes") : QStringLiteral("no");
}

QString py_bool(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// The sound of a cell: queued, not waited for, as a cell's core may be busy
// opening a stream. Every change of a cell's mute and volume goes this way,
// so they reach the core in the order they were made.
void queue_set(MpvPlayer &p, const QString &name, const QString &value)
{
    p.command_async({ QStringLiteral("set"), name, value }, [name](int error) {
        if (error < 0)
            debug_print(QStringLiteral("[MultiView] Setting ") + name + QStringLiteral(" failed: ")
                + QString::fromUtf8(mpv_error_string(error)));
    });
}

// The chooser closes first; an unknown id is logged and gives none.
const MultiViewLayout *accept_and_find_layout(const QString &layout_id, QDialog *dialog)
{
    if (dialog)
        dialog->accept();
    const MultiViewLayout *layout = multiview::find_layout(layout_id);
    if (!layout)
        debug_print(QStringLiteral("[MultiView] Unknown layout: ") + layout_id);
    return layout;
}
} // namespace

using multiview::MultiviewController;

MultiviewController::MultiviewController(MainWindow &window)
    : QObject(&window)
    , win(window)
{
}

// ---- Entry point and layout chooser -------------------------------------------------------

QString MultiviewController::layout_label(const QString &layout_id) const
{
    // Looked up under the window's context, where the catalogues keep them.
    static const QList<std::pair<const char *, const char *>> labels {
        { "1x2_horizontal", QT_TRANSLATE_NOOP("MainWindow", "1+1 Horizontal") },
        { "1x2_vertical", QT_TRANSLATE_NOOP("MainWindow", "1+1 Vertical") },
        { "2x2", QT_TRANSLATE_NOOP("MainWindow", "2x2 Grid") },
        { "1+2_left", QT_TRANSLATE_NOOP("MainWindow", "1+2 Left") },
        { "1+2_top", QT_TRANSLATE_NOOP("MainWindow", "1+2 Top") },
        { "1+3", QT_TRANSLATE_NOOP("MainWindow", "1+3") },
        { "3x2", QT_TRANSLATE_NOOP("MainWindow", "3x2 Grid") },
        { "3x3", QT_TRANSLATE_NOOP("MainWindow", "3x3 Grid") },
        { "4x3", QT_TRANSLATE_NOOP("MainWindow", "4x3 Grid") },
    };
    for (const auto &[id, text] : labels)
        if (layout_id == QLatin1String(id)) {
            const QString shown = MainWindow::tr(text);
            if (!shown.isEmpty())
                return shown;
        }
    if (const MultiViewLayout *l = multiview::find_layout(layout_id))
        return l->name;
    return layout_id;
}

void MultiviewController::toggle()
{
    if (!win.multiview_active) {
        show_dialog();
        return;
    }
    QMessageBox box(&win);
    box.setWindowTitle(MainWindow::tr("Multi-View"));
    box.setText(MainWindow::tr("Multi-View is open. What would you like to do?"));
    QPushButton *change = box.addButton(MainWindow::tr("Change Layout"), QMessageBox::AcceptRole);
    QPushButton *exit_button = box.addButton(MainWindow::tr("Exit Multi-View"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(MainWindow::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(change);
    box.setEscapeButton(cancel);
    Prompts::current().exec_dialog(&box);
    if (box.clickedButton() == exit_button)
        leave();
    else if (box.clickedButton() == change)
        show_dialog(true);
}

void MultiviewController::show_dialog(bool switching)
{
    if (win.pip_active) {
        debug_print(QStringLiteral("[MultiView] Cannot enter while PiP is active"));
        return;
    }
    QDialog dialog(&win);
    dialog.setObjectName(QStringLiteral("multiViewChooser"));
    dialog.setWindowTitle(MainWindow::tr("Multi-View"));
    dialog.setMinimumSize(400, 260);
    auto *layout = new QVBoxLayout(&dialog);

    auto *title = new QLabel(QStringLiteral("<b>")
        + (switching ? MainWindow::tr("Change Multi-View Layout") : MainWindow::tr("Select Multi-View Layout"))
        + QStringLiteral("</b>"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(10);

    if (!switching && saved_state()) {
        auto *restore = new QPushButton(MainWindow::tr("Restore Last Multi-View"));
        restore->setObjectName(QStringLiteral("restoreMultiViewButton"));
        restore->setStyleSheet(QStringLiteral(
            "QPushButton { background-color: #4CAF50; color: white; border: none; "
            "padding: 8px 16px; border-radius: 4px; font-weight: bold; }"
            "QPushButton:hover { background-color: #45a049; }"));
        connect(restore, &QPushButton::clicked, this,
            [this, d = &dialog] { restore_and_close_dialog(d); });
        layout->addWidget(restore, 0, Qt::AlignCenter);
        layout->addSpacing(10);
        auto *or_label = new QLabel(MainWindow::tr("or select a new layout"));
        or_label->setAlignment(Qt::AlignCenter);
        or_label->setStyleSheet(QStringLiteral("color: #888; font-size: 11px;"));
        layout->addWidget(or_label);
        layout->addSpacing(5);
    }

    auto *grid_widget = new QWidget;
    auto *grid = new QGridLayout(grid_widget);
    grid->setSpacing(12);
    grid->setContentsMargins(15, 5, 15, 5);
    const QStringList &order = multiview::MULTIVIEW_LAYOUT_ORDER();
    for (int i = 0; i < order.size(); ++i) {
        const QString &id = order[i];
        auto *thumb = new LayoutThumbnailWidget(id, *multiview::find_layout(id));
        thumb->setToolTip(layout_label(id));
        connect(thumb, &LayoutThumbnailWidget::clicked, this,
            [this, switching, d = &dialog](const QString &chosen) {
                if (switching)
                    switch_layout(chosen, d);
                else
                    enter_layout(chosen, d);
            });
        auto *box = new QWidget;
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        v->addWidget(thumb, 0, Qt::AlignCenter);
        auto *label = new QLabel(layout_label(id));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-size: 10px; color: #888;"));
        v->addWidget(label);
        grid->addWidget(box, i / 3, i % 3, Qt::AlignCenter);
    }
    layout->addWidget(grid_widget);
    layout->addSpacing(10);

    auto *footer = new QHBoxLayout;
    footer->addStretch();
    auto *cancel = new QPushButton(MainWindow::tr("Cancel"));
    cancel->setFixedWidth(100);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    footer->addWidget(cancel);
    footer->addStretch();
    layout->addLayout(footer);

    fit_dialog(&dialog, footer);
    Prompts::current().exec_dialog(&dialog);
}

void MultiviewController::restore_and_close_dialog(QDialog *dialog)
{
    if (dialog)
        dialog->accept();
    if (const std::optional<MultiViewState> state = saved_state())
        restore_state(*state);
}

// ---- Entering, switching and leaving ---------------------------------------------------------

void MultiviewController::enter_layout(const QString &layout_id, QDialog *dialog)
{
    if (const MultiViewLayout *layout = accept_and_find_layout(layout_id, dialog))
        enter_with_config(*layout);
}

void MultiviewController::enter_with_config(const MultiViewLayout &layout_config)
{
    if (win.multiview_active)
        return;
    if (building) {
        debug_print(QStringLiteral("[MultiView] Busy building the grid, entry ignored"));
        return;
    }
    const QScopedValueRollback<bool> mark(building, true);
    debug_print(QStringLiteral("[MultiView] Entering with layout: ") + layout_config.id);

    original_url = win.videoWidget ? win.videoWidget->current_url.load().value_or(QString()) : QString();
    original_name = win.current_channel_name.value_or(QString());
    if (original_name.isEmpty() && !original_url.isEmpty()) {
        const QString path = QUrl(original_url).path(QUrl::FullyDecoded);
        if (!path.isEmpty() && path != QLatin1String("/"))
            original_name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    }
    if (original_name.isEmpty())
        original_name = MainWindow::tr("Stream {n}").replace(QStringLiteral("{n}"), QStringLiteral("1"));

    MpvPlayer *main = win._main_player();
    try {
        global_muted = main && playback::value_truth(main->get_property(QStringLiteral("mute")));
        global_volume = main
            ? playback::number_value(main->get_property(QStringLiteral("volume"))).value_or(100.0)
            : 100.0;
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[MultiView] Failed to get main player audio state: ") + err(e));
        global_muted = false;
        global_volume = 100.0;
    }
    if (main) {
        try {
            main->command({ QStringLiteral("stop") });
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Stop error: ") + err(e));
        }
    }
    win._show_video_loading_overlay(false);
    win.videoWidget->hide();

    if (!grid_view) {
        grid_view = new MultiViewWidget(win.video_container, platform::DEBUG,
            [](const QString &tag, const QString &message) { debug_print(tag, message); });
        connect(grid_view, &MultiViewWidget::cell_double_clicked, this,
            &MultiviewController::on_cell_double_click);
        connect(grid_view, &MultiViewWidget::resized, this,
            &MultiviewController::layout_toolbar);
        connect(grid_view, &MultiViewWidget::active_cell_changed, this,
            &MultiviewController::sync_toolbar_to_active_cell);
        connect(grid_view, &MultiViewWidget::cell_player_started, this,
            &MultiviewController::on_cell_player_started);
    }
    grid_view->setup_grid(layout_config);
    grid_view->setGeometry(win.video_container->rect());
    grid_view->show();
    grid_view->lower();
    start_cell_players();
    win.multiview_active = true;
    if (!original_url.isEmpty())
        grid_view->play_in_cell(0, original_url, original_name);
    apply_network_to_cells();
    connect_cell_menus();
    hide_overlays();
    apply_audio_to_active_cell();
    debug_print(QStringLiteral("[MultiView] Entered multi-view mode"));
}

// The players of a freshly built grid start here, with the deinterlace switch
// the single player has.
void MultiviewController::start_cell_players()
{
    try {
        grid_view->start_players();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[MultiView] Could not start the cell players: ") + err(e));
    }
    win._apply_deinterlace(win._get_config_bool(QStringLiteral("deinterlaceEnabled"), true));
}

void MultiviewController::switch_layout(const QString &layout_id, QDialog *dialog)
{
    const MultiViewLayout *layout = accept_and_find_layout(layout_id, dialog);
    if (!layout)
        return;
    if (!win.multiview_active || !grid_view)
        return;
    if (building) {
        debug_print(QStringLiteral("[MultiView] Busy building the grid, switch ignored"));
        return;
    }
    if (grid_view->get_layout_id() == layout_id) {
        debug_print(QStringLiteral("[MultiView] Same layout chosen, nothing to do"));
        return;
    }
    const QScopedValueRollback<bool> mark(building, true);
    QList<MultiViewStream> carried;
    for (const MultiViewStream &s : grid_view->get_all_streams())
        if (!s.url.isEmpty())
            carried.append(s);
    debug_print(QStringLiteral("[MultiView] Changing layout to ") + layout_id
        + QStringLiteral(", carrying ") + QString::number(carried.size())
        + QStringLiteral(" stream(s)"));
    grid_view->setup_grid(*layout);
    grid_view->setGeometry(win.video_container->rect());
    start_cell_players();
    apply_network_to_cells();
    connect_cell_menus();
    for (int i = 0; i < carried.size() && i < grid_view->cell_count; ++i)
        grid_view->play_in_cell(i, carried[i].url, carried[i].name, carried[i].logo);
    apply_audio_to_active_cell();
    layout_toolbar();
    debug_print(QStringLiteral("[MultiView] Layout changed to ") + layout_id);
}

void MultiviewController::leave(bool resume_playback, bool save_state)
{
    if (!win.multiview_active)
        return;
    debug_print(QStringLiteral("[MultiView] Exiting multi-view mode (resume=")
        + py_bool(resume_playback) + QStringLiteral(")"));
    if (save_state)
        store_state();
    QPair<QString, QString> candidate;
    if (resume_playback && grid_view)
        candidate = grid_view->get_resume_stream();
    debug_print(QStringLiteral("[MultiView] Resume candidate: name='") + candidate.second
        + QStringLiteral("' active_cell=")
        + QString::number(grid_view ? grid_view->active_cell_index : -1)
        + QStringLiteral(" has_url=") + py_bool(!candidate.first.isEmpty()));
    if (grid_view) {
        // The cells end over the next turns; a grid still ending from an
        // earlier exit ends now, so at most one is ever in that state.
        MultiViewWidget *grid = grid_view;
        disconnect(grid, nullptr, this, nullptr);
        if (retiring_grid)
            retiring_grid->finish_retiring();
        grid->retire();
        retiring_grid = grid;
        grid_view = nullptr;
    }
    win.multiview_active = false;
    win._multiview_cell_fullscreen = false;
    win.videoWidget->show();
    win._restack_video_overlays();

    QString url, name;
    if (resume_playback) {
        url = candidate.first.isEmpty() ? original_url : candidate.first;
        name = candidate.second.isEmpty() ? original_name : candidate.second;
    }
    if (!url.isEmpty()) {
        debug_print(QStringLiteral("[MultiView] Resuming: ") + name + QStringLiteral(" [from ")
            + (candidate.first.isEmpty() ? QStringLiteral("pre-multi-view fallback (may be stale)")
                                         : QStringLiteral("cell"))
            + QStringLiteral("]"));
        win._play_channel(url, name);
        apply_global_audio_to_main_player();
        show_overlays_after(true);
    } else {
        debug_print(QStringLiteral("[MultiView] No stream to resume - showing placeholder"));
        win._stop_playback();
        apply_global_audio_to_main_player();
        show_overlays_after(false);
    }
    debug_print(QStringLiteral("[MultiView] Exited multi-view mode"));
}

void MultiviewController::close_on_exit()
{
    if (win.multiview_active)
        leave(false);
    if (retiring_grid)
        retiring_grid->finish_retiring();
    // Players end before the window goes, unless a core does not let go:
    // that one is left to the process exit.
    multiview::join_ending_players(multiview::EXIT_PLAYER_WAIT_MS);
}

void MultiviewController::resize_to_container()
{
    if (!grid_view || !win.multiview_active)
        return;
    grid_view->setGeometry(win.video_container->rect());
    debug_print(QStringLiteral("[MultiView] Resized to container: ")
        + QString::number(win.video_container->width()) + QStringLiteral("x")
        + QString::number(win.video_container->height()));
}

void MultiviewController::on_cell_double_click(int cell_index)
{
    if (!grid_view)
        return;
    if (grid_view->is_cell_maximized()) {
        debug_print(QStringLiteral("[MultiView] Double-click: restoring grid view"));
        restore_cell();
        return;
    }
    debug_print(QStringLiteral("[MultiView] Double-click: cell ") + QString::number(cell_index)
        + QStringLiteral(" to fullscreen"));
    grid_view->maximize_cell(cell_index, true);
    if (!win.is_fullscreen) {
        win._multiview_cell_fullscreen = true;
        win.toggle_fullscreen();
    }
}

void MultiviewController::restore_cell()
{
    if (!grid_view)
        return;
    const bool was = win._multiview_cell_fullscreen;
    win._multiview_cell_fullscreen = false;
    grid_view->restore_grid();
    if (was && win.is_fullscreen)
        win.toggle_fullscreen();
}

// ---- Sound, toolbar and overlays -----------------------------------------------------------

MpvPlayer *MultiviewController::active_player() const
{
    if (!grid_view)
        return nullptr;
    const int i = grid_view->active_cell_index;
    if (i < 0 || i >= grid_view->cells.size())
        return nullptr;
    return grid_view->cells[i]->player_widget->player.get();
}

QList<MpvPlayer *> MultiviewController::cell_players() const
{
    QList<MpvPlayer *> players;
    if (grid_view)
        for (MultiViewCell *cell : std::as_const(grid_view->cells))
            if (cell->player_widget->player)
                players.append(cell->player_widget->player.get());
    return players;
}

QString MultiviewController::active_screenshot_dir() const
{
    if (!grid_view)
        return QString();
    const int i = grid_view->active_cell_index;
    if (i < 0 || i >= grid_view->cells.size())
        return QString();
    return grid_view->cells[i]->player_widget->screenshot_dir;
}

void MultiviewController::mirror_audio_on_toolbar()
{
    const int volume = int(global_volume);
    win._update_mute_button(global_muted);
    if (win.toolbar_volume_slider) {
        const QSignalBlocker block(win.toolbar_volume_slider);
        win.toolbar_volume_slider->setValue(volume);
    }
    if (win.toolbar_volume_label)
        win.toolbar_volume_label->setText(QString::number(volume) + QStringLiteral("%"));
}

void MultiviewController::apply_audio_to_active_cell()
{
    if (!grid_view)
        return;
    const int active = grid_view->active_cell_index;
    debug_print(QStringLiteral("[MultiView] Audio routing: active cell=") + QString::number(active)
        + QStringLiteral(", global_muted=") + py_bool(global_muted)
        + QStringLiteral(", volume=") + textrules::float_repr(global_volume));
    for (MultiViewCell *cell : std::as_const(grid_view->cells))
        apply_audio_to_cell(*cell, cell->cell_index == active);
    mirror_audio_on_toolbar();
}

// Only the active cell is heard, with the toolbar's mute and volume.
void MultiviewController::apply_audio_to_cell(MultiViewCell &cell, bool active)
{
    MpvPlayer *p = cell.player_widget->player.get();
    if (!p)
        return;
    try {
        if (active) {
            queue_set(*p, QStringLiteral("mute"), yes_no(global_muted));
            queue_set(*p, QStringLiteral("volume"), textrules::float_repr(global_volume));
        } else {
            queue_set(*p, QStringLiteral("mute"), QStringLiteral("yes"));
        }
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[MultiView] Failed to apply audio to cell ")
            + QString::number(cell.cell_index) + QStringLiteral(": ") + err(e));
    }
}

void MultiviewController::apply_global_audio_to_main_player()
{
    debug_print(QStringLiteral("[MultiView] Applying global audio to main player: muted=")
        + py_bool(global_muted) + QStringLiteral(", volume=")
        + textrules::float_repr(global_volume));
    if (MpvPlayer *p = win._main_player()) {
        try {
            p->command({ QStringLiteral("set"), QStringLiteral("mute"), yes_no(global_muted) });
            p->command({ QStringLiteral("set"), QStringLiteral("volume"),
                textrules::float_repr(global_volume) });
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Failed to apply audio to main player: ") + err(e));
        }
    }
    mirror_audio_on_toolbar();
}

void MultiviewController::sync_toolbar_to_active_cell(int cell_index)
{
    if (!win.multiview_active || !grid_view || cell_index < 0
        || cell_index >= grid_view->cells.size())
        return;
    apply_audio_to_active_cell();
    MultiViewCell *cell = grid_view->cells[cell_index];
    MpvPlayer *p = cell->player_widget->player.get();
    if (!p)
        return;
    try {
        const bool paused = playback::value_truth(p->read_property(QStringLiteral("pause")));
        win._update_play_button_icon(paused, !cell->channel_url.isEmpty());
        debug_print(QStringLiteral("[MultiView] Toolbar sync: cell ") + QString::number(cell_index)
            + QStringLiteral(", paused=") + py_bool(paused));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[MultiView] Toolbar sync error: ") + err(e));
    }
}

bool MultiviewController::toggle_mute()
{
    if (!win.multiview_active || !grid_view)
        return false;
    global_muted = !global_muted;
    if (MpvPlayer *cell = active_player()) {
        try {
            queue_set(*cell, QStringLiteral("mute"), yes_no(global_muted));
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Mute toggle failed for active cell ")
                + QString::number(grid_view->active_cell_index) + QStringLiteral(": ") + err(e));
        }
    }
    win._update_mute_button(global_muted);
    return true;
}

bool MultiviewController::change_volume(int value)
{
    if (!win.multiview_active || !grid_view)
        return false;
    global_volume = double(value);
    if (MpvPlayer *cell = active_player()) {
        try {
            queue_set(*cell, QStringLiteral("volume"), textrules::float_repr(double(value)));
            if (value > 0 && global_muted) {
                queue_set(*cell, QStringLiteral("mute"), QStringLiteral("no"));
                global_muted = false;
                win._update_mute_button(false);
            }
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Volume change failed for active cell ")
                + QString::number(grid_view->active_cell_index) + QStringLiteral(": ") + err(e));
        }
    }
    if (win.toolbar_volume_label)
        win.toolbar_volume_label->setText(QString::number(value) + QStringLiteral("%"));
    return true;
}

void MultiviewController::hide_overlays()
{
    if (win.videoPlaceholder)
        win.videoPlaceholder->hide();
    if (PlaceholderVideoWidget *clip = win._playback->placeholder_video()) {
        clip->stop();
        clip->hide();
    }
    if (win.buffer_bar)
        win.buffer_bar->hide();
    if (win.recordIndicator)
        win.recordIndicator->hide();
    if (win.epgPanel)
        win.epgPanel->hide();
    if (win.floatingToolbar) {
        win.floatingToolbar->show();
        win.floatingToolbar->raise();
        QTimer::singleShot(50, this, [this] { win._layout_overlays(); });
    }
}

void MultiviewController::layout_toolbar()
{
    if (!grid_view || !win.floatingToolbar)
        return;
    const QSize hint = win.floatingToolbar->sizeHint();
    const int w = std::min(hint.width(), grid_view->width() - 20);
    const int h = hint.height();
    win.floatingToolbar->setGeometry(
        (grid_view->width() - w) / 2, grid_view->height() - h - 10, w, h);
    win.floatingToolbar->raise();
    win.floatingToolbar->show();
}

void MultiviewController::show_overlays_after(bool playing)
{
    if (playing) {
        if (win.floatingToolbar) {
            win._overlay.toolbar_hover_active = true;
            win.floatingToolbar->show();
            win.floatingToolbar->raise();
        }
        win._update_buffer_bar_visibility();
        win._update_buffer_info_labels();
        if (!win.is_fullscreen)
            QTimer::singleShot(3000, this, [this] {
                win._overlay.toolbar_hover_active = false;
                win._update_floating_toolbar_visibility();
            });
    } else {
        win._update_floating_toolbar_visibility();
        win._update_buffer_bar_visibility();
    }
    QTimer::singleShot(50, this, [this] { win._layout_overlays(); });
}

// ---- Network settings of the cells ---------------------------------------------------------

void MultiviewController::apply_network_to_cells()
{
    if (!grid_view)
        return;
    const settings::Json entry = win._network->entry.value_or(settings::Json());
    const QString proxy = win._entry_effective_proxy_url(entry).value_or(QString());
    const QString ua = win._entry_user_agent(entry);
    for (MultiViewCell *cell : std::as_const(grid_view->cells))
        if (MpvPlayer *p = cell->player_widget->player.get())
            win._apply_network_to_player(p, proxy, ua);
    debug_print(QStringLiteral("[MultiView] Applied network settings to ")
        + QString::number(grid_view->cells.size()) + QStringLiteral(" cells (proxy=")
        + (proxy.isEmpty() ? QStringLiteral("none") : QStringLiteral("yes")) + QStringLiteral(")"));
}

void MultiviewController::on_cell_player_started(int index)
{
    if (!grid_view || index < 0 || index >= grid_view->cells.size())
        return;
    MpvPlayer *p = grid_view->cells[index]->player_widget->player.get();
    if (!p)
        return;
    if (player_created)
        player_created(p);
    // Players are made over several turns after the grid started (and one
    // that could not be made then comes with the cell's first stream): each
    // gets the network settings, deinterlacing and, in the active cell, the
    // sound the others got at entry.
    if (!win.multiview_active)
        return;
    // Set before the cell's stream loads (the new core is idle, so these
    // are quick).
    const settings::Json entry = win._network->entry.value_or(settings::Json());
    win._apply_network_to_player(p, win._entry_effective_proxy_url(entry).value_or(QString()),
        win._entry_user_agent(entry));
    try {
        playback::apply_deinterlace(
            *p, win._get_config_bool(QStringLiteral("deinterlaceEnabled"), true));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Apply deinterlace failed: ") + err(e));
    }
    if (index == grid_view->active_cell_index)
        apply_audio_to_cell(*grid_view->cells[index], true);
}

// ---- Cell menu and channel picker ---------------------------------------------------------

void MultiviewController::connect_cell_menus()
{
    if (!grid_view)
        return;
    for (int i = 0; i < grid_view->cells.size(); ++i) {
        MultiViewCell *cell = grid_view->cells[i];
        disconnect(cell, &MultiViewCell::right_clicked, nullptr, nullptr);
        connect(cell, &MultiViewCell::right_clicked, this,
            [this, i](const QPoint &pos) { show_cell_menu(i, pos); });
    }
}

void MultiviewController::show_cell_menu(int cell_index, const QPoint &pos)
{
    const double now = menu_clock
        ? menu_clock()
        : QDateTime::currentMSecsSinceEpoch() / 1000.0;
    if (now - last_menu_time < 0.3) {
        debug_print(QStringLiteral("[MultiView] Menu debounced for cell ") + QString::number(cell_index)
            + QStringLiteral(" (too soon)"));
        return;
    }
    last_menu_time = now;
    debug_print(QStringLiteral("[MultiView] Showing cell menu for cell ") + QString::number(cell_index)
        + QStringLiteral(" at (%1, %2)").arg(pos.x()).arg(pos.y()));
    if (!grid_view) {
        debug_print(QStringLiteral("[MultiView] No multiview_widget - cannot show menu"));
        return;
    }
    QPointer<MultiViewWidget> grid = grid_view;
    QPointer<MultiViewCell> cell = cell_index >= 0 && cell_index < grid->cells.size()
        ? grid->cells[cell_index]
        : nullptr;
    QMenu menu(&win);
    menu.setObjectName(QStringLiteral("multiViewCellMenu"));
    menu.addAction(MainWindow::tr("Change Stream..."), this, [this, cell_index] {
        QTimer::singleShot(50, this, [this, cell_index] { pick_channel_for_cell(cell_index); });
    });
    if (cell && !cell->channel_url.isEmpty())
        menu.addAction(MainWindow::tr("Remove Stream"), this, [cell] {
            if (cell)
                cell->stop_stream();
        });
    menu.addSeparator();
    menu.addAction(MainWindow::tr("Set as Active (Audio)"), this, [grid, cell_index] {
        if (grid)
            grid->set_active_cell(cell_index);
    });
    if (grid->is_cell_maximized())
        menu.addAction(MainWindow::tr("Restore Grid"), this, [grid] {
            if (grid)
                grid->restore_grid();
        });
    else
        menu.addAction(MainWindow::tr("Maximize Cell"), this, [grid, cell_index] {
            if (grid)
                grid->maximize_cell(cell_index);
        });
    menu.addSeparator();
    menu.addAction(MainWindow::tr("Exit Multi-View"), this, [this] { leave(false, true); });
    menu.exec(pos);
}

void MultiviewController::pick_channel_for_cell(int cell_index)
{
    const settings::Json playlists = win._get_config_dict(QStringLiteral("savedPlaylists"));
    const settings::Json accounts = win._get_xtream_accounts();
    if (win.channels.isEmpty() && playlists.empty() && accounts.empty()) {
        Prompts::current().warning(&win, MainWindow::tr("No Sources"),
            MainWindow::tr("No playlists or Xtream API accounts configured.\nPlease add a playlist or Xtream "
               "API account first."));
        return;
    }
    PickerSources sources;
    sources.current_channels = win.channels;
    sources.current_name = win.current_playlist_name;
    sources.saved_playlists = playlists;
    sources.accounts = accounts;
    if (const settings::Json *last = settings::find_value(win.config(), "channelPickerLastSource"))
        sources.last_source = *last;
    QPointer<MainWindow> self(&win);
    sources.entry_source = [this](const settings::Json &entry) { return win._playlist_entry_source(entry); };
    sources.is_protected = [self](const QString &category) {
        return self && self->_parental_gate->is_protected(category);
    };
    sources.unlock = [self](const QString &category) {
        return self && self->_parental_gate->allow_category(category);
    };
    sources.save_last_source = [self](const settings::Json &value) {
        if (self)
            self->_update_config_value(QStringLiteral("channelPickerLastSource"), value);
    };
    auto *picker = new ChannelPickerDialog(sources, &win);
    connect(picker, &ChannelPickerDialog::channel_selected, this,
        [this, picker, cell_index](const QString &url, const QString &name, const QString &logo) {
            if (!grid_view)
                return;
            if (const QString category = picker->selected_category(); !category.isEmpty())
                picked_categories.insert(url, category);
            grid_view->play_in_cell(cell_index, url, name, logo);
            QTimer::singleShot(200, this, [this] { apply_audio_to_active_cell(); });
        });
    Prompts::current().exec_dialog(picker);
    picker->deleteLater();
}

// ---- Saved state and restore ---------------------------------------------------------------

void MultiviewController::store_state()
{
    if (!grid_view || !win.multiview_active)
        return;
    MultiViewState state { grid_view->get_layout_id(), grid_view->get_all_streams(),
        grid_view->active_cell_index };
    for (MultiViewStream &s : state.streams)
        if (!s.url.isEmpty())
            s.category = win._parental_gate->category_of(s.url, picked_categories.value(s.url));
    const int with_url = multiview::count_with_url(state.streams);
    if (with_url == 0) {
        debug_print(QStringLiteral("[MultiView] No streams to save"));
        return;
    }
    win._update_config_value(QStringLiteral("lastMultiView"),
        multiview::state_to_json(state, win._get_xtream_accounts()));
    win.save_config();
    debug_print(QStringLiteral("[MultiView] Saved state: layout=") + state.layout_id
        + QStringLiteral(", ") + QString::number(with_url) + QStringLiteral(" streams"));
    if (win.restoreMultiviewAction)
        win.restoreMultiviewAction->setEnabled(true);
}

std::optional<MultiViewState> MultiviewController::saved_state() const
{
    const settings::Json *value = settings::find_value(win.config(), "lastMultiView");
    if (!value)
        return std::nullopt;
    return multiview::read_state(*value, win._get_xtream_accounts());
}

std::optional<int> MultiviewController::cell_at_pos(const QPoint &global_pos) const
{
    if (!grid_view)
        return std::nullopt;
    for (int i = 0; i < grid_view->cells.size(); ++i) {
        const MultiViewCell *cell = grid_view->cells[i];
        // A cell hidden behind a maximised one is not under the pointer.
        if (!cell->isVisible())
            continue;
        if (cell->rect().contains(cell->mapFromGlobal(global_pos)))
            return i;
    }
    return std::nullopt;
}

void MultiviewController::restore_state(const MultiViewState &state)
{
    const QString saved_id = state.layout_id.isEmpty() ? QStringLiteral("2x2") : state.layout_id;
    const int wanted = multiview::count_with_url(state.streams);
    const std::optional<multiview::RestorePlan> plan = multiview::plan_restore(state);
    if (!plan) {
        debug_print(QStringLiteral("[MultiView] Unknown layout ") + saved_id
            + QStringLiteral(" and nothing large enough for ") + QString::number(wanted)
            + QStringLiteral(" streams"));
        return;
    }
    if (plan->replaced)
        debug_print(QStringLiteral("[MultiView] Saved layout ") + saved_id
            + QStringLiteral(" no longer exists, restoring ") + QString::number(wanted)
            + QStringLiteral(" stream(s) into ") + plan->layout->id);
    debug_print(QStringLiteral("[MultiView] Restoring state: layout=") + plan->layout->id);
    enter_with_config(*plan->layout);
    if (!grid_view)
        return;
    const QList<MultiViewStream> &streams = plan->streams;
    // A channel of a protected category asks for the PIN, once per category;
    // a refused one leaves its cell empty.
    // The prompt runs its own event loop: the grid may be gone after it.
    QHash<QString, bool> answered;
    for (int i = 0; i < streams.size(); ++i) {
        const MultiViewStream &s = streams[i];
        if (s.url.isEmpty())
            continue;
        if (const std::optional<QString> locked
            = win._parental_gate->protected_category(s.url, s.category)) {
            if (!answered.contains(*locked))
                answered.insert(*locked, win._parental_gate->allow_category(*locked));
            if (!answered.value(*locked))
                continue;
            picked_categories.insert(s.url, *locked);
        }
        if (!grid_view)
            return;
        if (i < grid_view->cells.size())
            grid_view->play_in_cell(i, s.url, s.name, s.logo);
    }
    if (!grid_view)
        return;
    grid_view->set_active_cell(plan->active_cell);
    QTimer::singleShot(300, this, [this] { apply_audio_to_active_cell(); });
}

void MultiviewController::restore_last()
{
    if (win.pip_active) {
        debug_print(QStringLiteral("[MultiView] Cannot restore while PiP is active"));
        return;
    }
    const std::optional<MultiViewState> state = saved_state();
    if (!state) {
        debug_print(QStringLiteral("[MultiView] No saved state to restore"));
        return;
    }
    win._show_video_placeholder(false);
    restore_state(*state);
}

bool MultiviewController::play_in_active_cell(const QString &url, const QString &name)
{
    if (!win.multiview_active || !grid_view)
        return false;
    const int index = grid_view->active_cell_index;
    debug_print(QStringLiteral("[MultiView] Playing in active cell ") + QString::number(index)
        + QStringLiteral(": ") + name);
    grid_view->play_in_cell(index, url, name);
    QTimer::singleShot(200, this, [this] { apply_audio_to_active_cell(); });
    return true;
}

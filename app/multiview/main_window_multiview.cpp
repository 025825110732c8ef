// Multi-view operations of the main window: the entry point and the layout
// chooser, entering, switching and leaving, the sound of the active cell and
// the toolbar over the grid, the cell menu with the channel picker, and the
// saved grid with its restore.

#include "main_window.h"

#include "channel_picker_dialog.h"
#include "config_values.h"
#include "debug.h"
#include "layout_thumbnail.h"
#include "multiview_state.h"
#include "multiview_widget.h"
#include "playback_rules.h"
#include "player_reaper.h"
#include "placeholder_video.h"
#include "prompts.h"
#include "screen_fit.h"
#include "small_widgets.h"
#include "text_rules.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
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

// Clears the building mark however the operation ends.
struct BuildingMark
{
    bool &flag;
    explicit BuildingMark(bool &f)
        : flag(f)
    {
        flag = true;
    }
    ~BuildingMark() { flag = false; }
};

// Events are handled once so that the new cells are shown; input stays
// queued, so no key or click of the user's starts another entry meanwhile.
void let_cells_appear()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

// ---- Entry point and layout chooser -------------------------------------------------------

QString MainWindow::_multiview_layout_label(const QString &layout_id) const
{
    static const QList<std::pair<const char *, const char *>> labels {
        { "1x2_horizontal", QT_TR_NOOP("1+1 Horizontal") },
        { "1x2_vertical", QT_TR_NOOP("1+1 Vertical") },
        { "2x2", QT_TR_NOOP("2x2 Grid") },
        { "1+2_left", QT_TR_NOOP("1+2 Left") },
        { "1+2_top", QT_TR_NOOP("1+2 Top") },
        { "1+3", QT_TR_NOOP("1+3") },
        { "3x2", QT_TR_NOOP("3x2 Grid") },
        { "3x3", QT_TR_NOOP("3x3 Grid") },
        { "4x3", QT_TR_NOOP("4x3 Grid") },
    };
    for (const auto &[id, text] : labels)
        if (layout_id == QLatin1String(id)) {
            const QString shown = tr(text);
            if (!shown.isEmpty())
                return shown;
        }
    if (const MultiViewLayout *l = multiview::find_layout(layout_id))
        return l->name;
    return layout_id;
}

void MainWindow::toggle_multiview()
{
    if (!multiview_active) {
        _show_multiview_dialog();
        return;
    }
    QMessageBox box(this);
    box.setWindowTitle(tr("Multi-View"));
    box.setText(tr("Multi-View is open. What would you like to do?"));
    QPushButton *change = box.addButton(tr("Change Layout"), QMessageBox::AcceptRole);
    QPushButton *leave = box.addButton(tr("Exit Multi-View"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(change);
    box.setEscapeButton(cancel);
    Prompts::current().exec_dialog(&box);
    if (box.clickedButton() == leave)
        _exit_multiview();
    else if (box.clickedButton() == change)
        _show_multiview_dialog(true);
}

void MainWindow::_show_multiview_dialog(bool switching)
{
    if (pip_active) {
        debug_print(QStringLiteral("[MultiView] Cannot enter while PiP is active"));
        return;
    }
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("multiViewChooser"));
    dialog.setWindowTitle(tr("Multi-View"));
    dialog.setMinimumSize(400, 260);
    auto *layout = new QVBoxLayout(&dialog);

    auto *title = new QLabel(QStringLiteral("<b>")
        + (switching ? tr("Change Multi-View Layout") : tr("Select Multi-View Layout"))
        + QStringLiteral("</b>"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(10);

    if (!switching && _get_saved_multiview_state()) {
        auto *restore = new QPushButton(tr("Restore Last Multi-View"));
        restore->setObjectName(QStringLiteral("restoreMultiViewButton"));
        restore->setStyleSheet(QStringLiteral(
            "QPushButton { background-color: #4CAF50; color: white; border: none; "
            "padding: 8px 16px; border-radius: 4px; font-weight: bold; }"
            "QPushButton:hover { background-color: #45a049; }"));
        connect(restore, &QPushButton::clicked, this,
            [this, d = &dialog] { _restore_and_close_dialog(d); });
        layout->addWidget(restore, 0, Qt::AlignCenter);
        layout->addSpacing(10);
        auto *or_label = new QLabel(tr("or select a new layout"));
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
        thumb->setToolTip(_multiview_layout_label(id));
        connect(thumb, &LayoutThumbnailWidget::clicked, this,
            [this, switching, d = &dialog](const QString &chosen) {
                if (switching)
                    _switch_multiview_layout(chosen, d);
                else
                    _enter_multiview_layout(chosen, d);
            });
        auto *box = new QWidget;
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        v->addWidget(thumb, 0, Qt::AlignCenter);
        auto *label = new QLabel(_multiview_layout_label(id));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-size: 10px; color: #888;"));
        v->addWidget(label);
        grid->addWidget(box, i / 3, i % 3, Qt::AlignCenter);
    }
    layout->addWidget(grid_widget);
    layout->addSpacing(10);

    auto *footer = new QHBoxLayout;
    footer->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setFixedWidth(100);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    footer->addWidget(cancel);
    footer->addStretch();
    layout->addLayout(footer);

    fit_dialog(&dialog, footer);
    Prompts::current().exec_dialog(&dialog);
}

void MainWindow::_restore_and_close_dialog(QDialog *dialog)
{
    if (dialog)
        dialog->accept();
    if (const std::optional<MultiViewState> state = _get_saved_multiview_state())
        _restore_multiview_state(*state);
}

// ---- Entering, switching and leaving ---------------------------------------------------------

void MainWindow::_enter_multiview_layout(const QString &layout_id, QDialog *dialog)
{
    if (dialog)
        dialog->accept();
    const MultiViewLayout *layout = multiview::find_layout(layout_id);
    if (!layout) {
        debug_print(QStringLiteral("[MultiView] Unknown layout: ") + layout_id);
        return;
    }
    _enter_multiview_with_config(*layout);
}

void MainWindow::_enter_multiview_with_config(const MultiViewLayout &layout_config)
{
    if (multiview_active)
        return;
    if (_multiview_building) {
        debug_print(QStringLiteral("[MultiView] Busy building the grid, entry ignored"));
        return;
    }
    BuildingMark building(_multiview_building);
    debug_print(QStringLiteral("[MultiView] Entering with layout: ") + layout_config.id);

    _multiview_original_url = videoWidget ? videoWidget->current_url.load().value_or(QString()) : QString();
    _multiview_original_name = current_channel_name.value_or(QString());
    if (_multiview_original_name.isEmpty() && !_multiview_original_url.isEmpty()) {
        const QString path = QUrl(_multiview_original_url).path(QUrl::FullyDecoded);
        if (!path.isEmpty() && path != QLatin1String("/"))
            _multiview_original_name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    }
    if (_multiview_original_name.isEmpty())
        _multiview_original_name = tr("Stream {n}").replace(QStringLiteral("{n}"), QStringLiteral("1"));

    MpvPlayer *main = _main_player();
    try {
        _multiview_global_muted = main && playback::value_truth(main->get_property(QStringLiteral("mute")));
        _multiview_global_volume = main
            ? playback::number_value(main->get_property(QStringLiteral("volume"))).value_or(100.0)
            : 100.0;
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[MultiView] Failed to get main player audio state: ") + err(e));
        _multiview_global_muted = false;
        _multiview_global_volume = 100.0;
    }
    if (main) {
        try {
            main->command({ QStringLiteral("stop") });
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Stop error: ") + err(e));
        }
    }
    _show_video_loading_overlay(false);
    videoWidget->hide();

    if (!multiview_widget) {
        multiview_widget = new MultiViewWidget(video_container, platform::DEBUG,
            [](const QString &tag, const QString &message) { debug_print(tag, message); });
        connect(multiview_widget, &MultiViewWidget::cell_double_clicked, this,
            &MainWindow::_on_multiview_cell_double_click);
        connect(multiview_widget, &MultiViewWidget::resized, this,
            &MainWindow::_layout_multiview_toolbar);
        connect(multiview_widget, &MultiViewWidget::active_cell_changed, this,
            &MainWindow::_sync_toolbar_to_active_cell);
        connect(multiview_widget, &MultiViewWidget::cell_player_started, this,
            &MainWindow::_on_multiview_cell_player_started);
    }
    multiview_widget->setup_grid(layout_config);
    multiview_widget->setGeometry(video_container->rect());
    multiview_widget->show();
    multiview_widget->lower();
    let_cells_appear();
    if (!multiview_widget)
        return;
    _start_multiview_cell_players();
    multiview_active = true;
    if (!_multiview_original_url.isEmpty())
        multiview_widget->play_in_cell(0, _multiview_original_url, _multiview_original_name);
    _apply_network_to_multiview_cells();
    _connect_multiview_cell_menus();
    _hide_overlays_for_multiview();
    _apply_audio_to_active_cell();
    debug_print(QStringLiteral("[MultiView] Entered multi-view mode"));
}

// The players of a freshly built grid start here, with the deinterlace switch
// the single player has.
void MainWindow::_start_multiview_cell_players()
{
    try {
        multiview_widget->start_players();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[MultiView] Could not start the cell players: ") + err(e));
    }
    _apply_deinterlace(_get_config_bool(QStringLiteral("deinterlaceEnabled"), true));
}

void MainWindow::_switch_multiview_layout(const QString &layout_id, QDialog *dialog)
{
    if (dialog)
        dialog->accept();
    const MultiViewLayout *layout = multiview::find_layout(layout_id);
    if (!layout) {
        debug_print(QStringLiteral("[MultiView] Unknown layout: ") + layout_id);
        return;
    }
    if (!multiview_active || !multiview_widget)
        return;
    if (_multiview_building) {
        debug_print(QStringLiteral("[MultiView] Busy building the grid, switch ignored"));
        return;
    }
    if (multiview_widget->get_layout_id() == layout_id) {
        debug_print(QStringLiteral("[MultiView] Same layout chosen, nothing to do"));
        return;
    }
    BuildingMark building(_multiview_building);
    QList<MultiViewStream> carried;
    for (const MultiViewStream &s : multiview_widget->get_all_streams())
        if (!s.url.isEmpty())
            carried.append(s);
    debug_print(QStringLiteral("[MultiView] Changing layout to ") + layout_id
        + QStringLiteral(", carrying ") + QString::number(carried.size())
        + QStringLiteral(" stream(s)"));
    multiview_widget->setup_grid(*layout);
    multiview_widget->setGeometry(video_container->rect());
    let_cells_appear();
    if (!multiview_widget)
        return;
    _start_multiview_cell_players();
    _apply_network_to_multiview_cells();
    _connect_multiview_cell_menus();
    for (int i = 0; i < carried.size() && i < multiview_widget->cell_count; ++i)
        multiview_widget->play_in_cell(i, carried[i].url, carried[i].name, carried[i].logo);
    _apply_audio_to_active_cell();
    _layout_multiview_toolbar();
    debug_print(QStringLiteral("[MultiView] Layout changed to ") + layout_id);
}

void MainWindow::_exit_multiview(bool resume_playback, bool save_state)
{
    if (!multiview_active)
        return;
    debug_print(QStringLiteral("[MultiView] Exiting multi-view mode (resume=")
        + py_bool(resume_playback) + QStringLiteral(")"));
    if (save_state)
        _save_multiview_state();
    QPair<QString, QString> candidate;
    if (resume_playback && multiview_widget)
        candidate = multiview_widget->get_resume_stream();
    debug_print(QStringLiteral("[MultiView] Resume candidate: name='") + candidate.second
        + QStringLiteral("' active_cell=")
        + QString::number(multiview_widget ? multiview_widget->active_cell_index : -1)
        + QStringLiteral(" has_url=") + py_bool(!candidate.first.isEmpty()));
    if (multiview_widget) {
        MultiViewWidget *grid = multiview_widget;
        grid->cleanup();
        grid->hide();
        grid->deleteLater();
        multiview_widget = nullptr;
    }
    multiview_active = false;
    _multiview_cell_fullscreen = false;
    videoWidget->show();
    videoWidget->raise();

    QString url, name;
    if (resume_playback) {
        url = candidate.first.isEmpty() ? _multiview_original_url : candidate.first;
        name = candidate.second.isEmpty() ? _multiview_original_name : candidate.second;
    }
    if (!url.isEmpty()) {
        debug_print(QStringLiteral("[MultiView] Resuming: ") + name + QStringLiteral(" [from ")
            + (candidate.first.isEmpty() ? QStringLiteral("pre-multi-view fallback (may be stale)")
                                         : QStringLiteral("cell"))
            + QStringLiteral("]"));
        _play_channel(url, name);
        _apply_global_audio_to_main_player();
        _show_overlays_after_multiview(true);
    } else {
        debug_print(QStringLiteral("[MultiView] No stream to resume - showing placeholder"));
        _stop_playback();
        _apply_global_audio_to_main_player();
        _show_overlays_after_multiview(false);
    }
    debug_print(QStringLiteral("[MultiView] Exited multi-view mode"));
}

void MainWindow::_close_multiview_on_exit()
{
    if (multiview_active)
        _exit_multiview(false);
    // No player outlives the window.
    multiview::join_ending_players();
}

void MainWindow::_resize_multiview_to_container()
{
    if (!multiview_widget || !multiview_active)
        return;
    multiview_widget->setGeometry(video_container->rect());
    debug_print(QStringLiteral("[MultiView] Resized to container: ")
        + QString::number(video_container->width()) + QStringLiteral("x")
        + QString::number(video_container->height()));
}

void MainWindow::_on_multiview_cell_double_click(int cell_index)
{
    if (!multiview_widget)
        return;
    if (multiview_widget->is_cell_maximized()) {
        debug_print(QStringLiteral("[MultiView] Double-click: restoring grid view"));
        _restore_multiview_cell();
        return;
    }
    debug_print(QStringLiteral("[MultiView] Double-click: cell ") + QString::number(cell_index)
        + QStringLiteral(" to fullscreen"));
    multiview_widget->maximize_cell(cell_index, true);
    if (!is_fullscreen) {
        _multiview_cell_fullscreen = true;
        toggle_fullscreen();
    }
}

void MainWindow::_restore_multiview_cell()
{
    if (!multiview_widget)
        return;
    const bool was = _multiview_cell_fullscreen;
    _multiview_cell_fullscreen = false;
    multiview_widget->restore_grid();
    if (was && is_fullscreen)
        toggle_fullscreen();
}

// ---- Sound, toolbar and overlays -----------------------------------------------------------

MpvPlayer *MainWindow::_active_multiview_player() const
{
    if (!multiview_widget)
        return nullptr;
    const int i = multiview_widget->active_cell_index;
    if (i < 0 || i >= multiview_widget->cells.size())
        return nullptr;
    return multiview_widget->cells[i]->player_widget->player.get();
}

void MainWindow::_mirror_multiview_audio_on_toolbar()
{
    const int volume = int(_multiview_global_volume);
    _update_mute_button(_multiview_global_muted);
    if (toolbar_volume_slider) {
        const QSignalBlocker block(toolbar_volume_slider);
        toolbar_volume_slider->setValue(volume);
    }
    if (toolbar_volume_label)
        toolbar_volume_label->setText(QString::number(volume) + QStringLiteral("%"));
}

void MainWindow::_apply_audio_to_active_cell()
{
    if (!multiview_widget)
        return;
    const int active = multiview_widget->active_cell_index;
    debug_print(QStringLiteral("[MultiView] Audio routing: active cell=") + QString::number(active)
        + QStringLiteral(", global_muted=") + py_bool(_multiview_global_muted)
        + QStringLiteral(", volume=") + textrules::float_repr(_multiview_global_volume));
    for (MultiViewCell *cell : std::as_const(multiview_widget->cells)) {
        MpvPlayer *p = cell->player_widget->player.get();
        if (!p)
            continue;
        try {
            if (cell->cell_index == active) {
                p->command({ QStringLiteral("set"), QStringLiteral("mute"), yes_no(_multiview_global_muted) });
                p->command({ QStringLiteral("set"), QStringLiteral("volume"),
                    textrules::float_repr(_multiview_global_volume) });
            } else {
                p->command({ QStringLiteral("set"), QStringLiteral("mute"), QStringLiteral("yes") });
            }
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Failed to apply audio to cell ")
                + QString::number(cell->cell_index) + QStringLiteral(": ") + err(e));
        }
    }
    _mirror_multiview_audio_on_toolbar();
}

void MainWindow::_apply_global_audio_to_main_player()
{
    debug_print(QStringLiteral("[MultiView] Applying global audio to main player: muted=")
        + py_bool(_multiview_global_muted) + QStringLiteral(", volume=")
        + textrules::float_repr(_multiview_global_volume));
    if (MpvPlayer *p = _main_player()) {
        try {
            p->command({ QStringLiteral("set"), QStringLiteral("mute"), yes_no(_multiview_global_muted) });
            p->command({ QStringLiteral("set"), QStringLiteral("volume"),
                textrules::float_repr(_multiview_global_volume) });
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Failed to apply audio to main player: ") + err(e));
        }
    }
    _mirror_multiview_audio_on_toolbar();
}

void MainWindow::_sync_toolbar_to_active_cell(int cell_index)
{
    if (!multiview_active || !multiview_widget || cell_index < 0
        || cell_index >= multiview_widget->cells.size())
        return;
    _apply_audio_to_active_cell();
    MultiViewCell *cell = multiview_widget->cells[cell_index];
    MpvPlayer *p = cell->player_widget->player.get();
    if (!p)
        return;
    try {
        const bool paused = playback::value_truth(p->get_property(QStringLiteral("pause")));
        _update_play_button_icon(paused, !cell->channel_url.isEmpty());
        debug_print(QStringLiteral("[MultiView] Toolbar sync: cell ") + QString::number(cell_index)
            + QStringLiteral(", paused=") + py_bool(paused));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[MultiView] Toolbar sync error: ") + err(e));
    }
}

void MainWindow::_hide_overlays_for_multiview()
{
    if (videoPlaceholder)
        videoPlaceholder->hide();
    if (videoPlaceholderVideo) {
        videoPlaceholderVideo->stop();
        videoPlaceholderVideo->hide();
    }
    if (buffer_bar)
        buffer_bar->hide();
    if (recordIndicator)
        recordIndicator->hide();
    if (epgPanel)
        epgPanel->hide();
    if (floatingToolbar) {
        floatingToolbar->show();
        floatingToolbar->raise();
        QTimer::singleShot(50, this, [this] { _layout_overlays(); });
    }
}

void MainWindow::_layout_multiview_toolbar()
{
    if (!multiview_widget || !floatingToolbar)
        return;
    const QSize hint = floatingToolbar->sizeHint();
    const int w = std::min(hint.width(), multiview_widget->width() - 20);
    const int h = hint.height();
    floatingToolbar->setGeometry(
        (multiview_widget->width() - w) / 2, multiview_widget->height() - h - 10, w, h);
    floatingToolbar->raise();
    floatingToolbar->show();
}

void MainWindow::_show_overlays_after_multiview(bool playing)
{
    if (playing) {
        if (floatingToolbar) {
            _toolbar_hover_active = true;
            floatingToolbar->show();
            floatingToolbar->raise();
        }
        _update_buffer_bar_visibility();
        _update_buffer_info_labels();
        if (!is_fullscreen)
            QTimer::singleShot(3000, this, [this] {
                _toolbar_hover_active = false;
                _update_floating_toolbar_visibility();
            });
    } else {
        _update_floating_toolbar_visibility();
        _update_buffer_bar_visibility();
    }
    QTimer::singleShot(50, this, [this] { _layout_overlays(); });
}

// ---- Network settings of the cells ---------------------------------------------------------

void MainWindow::_apply_network_to_multiview_cells()
{
    if (!multiview_widget)
        return;
    const settings::Json entry = _network_entry.value_or(settings::Json());
    const QString proxy = _entry_effective_proxy_url(entry).value_or(QString());
    const QString ua = _entry_user_agent(entry);
    for (MultiViewCell *cell : std::as_const(multiview_widget->cells))
        if (MpvPlayer *p = cell->player_widget->player.get())
            _apply_network_to_player(p, proxy, ua);
    debug_print(QStringLiteral("[MultiView] Applied network settings to ")
        + QString::number(multiview_widget->cells.size()) + QStringLiteral(" cells (proxy=")
        + (proxy.isEmpty() ? QStringLiteral("none") : QStringLiteral("yes")) + QStringLiteral(")"));
}

void MainWindow::_on_multiview_cell_player_started(int index)
{
    if (!multiview_widget || index < 0 || index >= multiview_widget->cells.size())
        return;
    MpvPlayer *p = multiview_widget->cells[index]->player_widget->player.get();
    if (!p)
        return;
    if (_multiview_player_created)
        _multiview_player_created(p);
    // A player made after the grid started (the first stream of a cell whose
    // player could not be made then) gets what the others got at entry.
    if (!multiview_active)
        return;
    const settings::Json entry = _network_entry.value_or(settings::Json());
    _apply_network_to_player(p, _entry_effective_proxy_url(entry).value_or(QString()),
        _entry_user_agent(entry));
    try {
        p->set_once(QStringLiteral("deinterlace"),
            yes_no(_get_config_bool(QStringLiteral("deinterlaceEnabled"), true)));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Apply deinterlace failed: ") + err(e));
    }
}

// ---- Cell menu and channel picker ---------------------------------------------------------

void MainWindow::_connect_multiview_cell_menus()
{
    if (!multiview_widget)
        return;
    for (int i = 0; i < multiview_widget->cells.size(); ++i) {
        MultiViewCell *cell = multiview_widget->cells[i];
        disconnect(cell, &MultiViewCell::right_clicked, nullptr, nullptr);
        connect(cell, &MultiViewCell::right_clicked, this,
            [this, i](const QPoint &pos) { _show_multiview_cell_menu(i, pos); });
    }
}

void MainWindow::_show_multiview_cell_menu(int cell_index, const QPoint &pos)
{
    const double now = _multiview_menu_clock
        ? _multiview_menu_clock()
        : QDateTime::currentMSecsSinceEpoch() / 1000.0;
    if (now - _last_multiview_menu_time < 0.3) {
        debug_print(QStringLiteral("[MultiView] Menu debounced for cell ") + QString::number(cell_index)
            + QStringLiteral(" (too soon)"));
        return;
    }
    _last_multiview_menu_time = now;
    debug_print(QStringLiteral("[MultiView] Showing cell menu for cell ") + QString::number(cell_index)
        + QStringLiteral(" at (%1, %2)").arg(pos.x()).arg(pos.y()));
    if (!multiview_widget) {
        debug_print(QStringLiteral("[MultiView] No multiview_widget - cannot show menu"));
        return;
    }
    QPointer<MultiViewWidget> grid = multiview_widget;
    QPointer<MultiViewCell> cell = cell_index >= 0 && cell_index < grid->cells.size()
        ? grid->cells[cell_index]
        : nullptr;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("multiViewCellMenu"));
    menu.addAction(tr("Change Stream..."), this, [this, cell_index] {
        QTimer::singleShot(50, this, [this, cell_index] { _pick_channel_for_cell(cell_index); });
    });
    if (cell && !cell->channel_url.isEmpty())
        menu.addAction(tr("Remove Stream"), this, [cell] {
            if (cell)
                cell->stop_stream();
        });
    menu.addSeparator();
    menu.addAction(tr("Set as Active (Audio)"), this, [grid, cell_index] {
        if (grid)
            grid->set_active_cell(cell_index);
    });
    if (grid->is_cell_maximized())
        menu.addAction(tr("Restore Grid"), this, [grid] {
            if (grid)
                grid->restore_grid();
        });
    else
        menu.addAction(tr("Maximize Cell"), this, [grid, cell_index] {
            if (grid)
                grid->maximize_cell(cell_index);
        });
    menu.addSeparator();
    menu.addAction(tr("Exit Multi-View"), this, [this] { _exit_multiview(false, true); });
    menu.exec(pos);
}

void MainWindow::_pick_channel_for_cell(int cell_index)
{
    const settings::Json playlists = _get_config_dict(QStringLiteral("savedPlaylists"));
    const settings::Json accounts = _get_xtream_accounts();
    if (channels.isEmpty() && playlists.empty() && accounts.empty()) {
        Prompts::current().warning(this, tr("No Sources"),
            tr("No playlists or Xtream API accounts configured.\nPlease add a playlist or Xtream "
               "API account first."));
        return;
    }
    PickerSources sources;
    sources.current_channels = channels;
    sources.current_name = current_playlist_name;
    sources.saved_playlists = playlists;
    sources.accounts = accounts;
    if (const settings::Json *last = settings::find_value(config(), "channelPickerLastSource"))
        sources.last_source = *last;
    sources.entry_source = [this](const settings::Json &entry) { return _playlist_entry_source(entry); };
    QPointer<MainWindow> self(this);
    sources.save_last_source = [self](const settings::Json &value) {
        if (self)
            self->_update_config_value(QStringLiteral("channelPickerLastSource"), value);
    };
    auto *picker = new ChannelPickerDialog(sources, this);
    connect(picker, &ChannelPickerDialog::channel_selected, this,
        [this, cell_index](const QString &url, const QString &name, const QString &logo) {
            if (!multiview_widget)
                return;
            multiview_widget->play_in_cell(cell_index, url, name, logo);
            QTimer::singleShot(200, this, [this] { _apply_audio_to_active_cell(); });
        });
    Prompts::current().exec_dialog(picker);
    picker->deleteLater();
}

// ---- Saved state and restore ---------------------------------------------------------------

void MainWindow::_save_multiview_state()
{
    if (!multiview_widget || !multiview_active)
        return;
    MultiViewState state { multiview_widget->get_layout_id(), multiview_widget->get_all_streams(),
        multiview_widget->active_cell_index };
    const int with_url = multiview::count_with_url(state.streams);
    if (with_url == 0) {
        debug_print(QStringLiteral("[MultiView] No streams to save"));
        return;
    }
    _update_config_value(QStringLiteral("lastMultiView"),
        multiview::state_to_json(state, _get_xtream_accounts()));
    save_config();
    debug_print(QStringLiteral("[MultiView] Saved state: layout=") + state.layout_id
        + QStringLiteral(", ") + QString::number(with_url) + QStringLiteral(" streams"));
    if (restoreMultiviewAction)
        restoreMultiviewAction->setEnabled(true);
}

std::optional<MultiViewState> MainWindow::_get_saved_multiview_state() const
{
    const settings::Json *value = settings::find_value(config(), "lastMultiView");
    if (!value)
        return std::nullopt;
    return multiview::read_state(*value, _get_xtream_accounts());
}

std::optional<int> MainWindow::_get_multiview_cell_at_pos(const QPoint &global_pos) const
{
    if (!multiview_widget)
        return std::nullopt;
    for (int i = 0; i < multiview_widget->cells.size(); ++i) {
        const MultiViewCell *cell = multiview_widget->cells[i];
        // A cell hidden behind a maximised one is not under the pointer.
        if (!cell->isVisible())
            continue;
        if (cell->rect().contains(cell->mapFromGlobal(global_pos)))
            return i;
    }
    return std::nullopt;
}

void MainWindow::_restore_multiview_state(const MultiViewState &state)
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
    _enter_multiview_with_config(*plan->layout);
    if (!multiview_widget)
        return;
    const QList<MultiViewStream> &streams = plan->streams;
    for (int i = 0; i < streams.size() && i < multiview_widget->cells.size(); ++i)
        if (!streams[i].url.isEmpty())
            multiview_widget->play_in_cell(i, streams[i].url, streams[i].name, streams[i].logo);
    multiview_widget->set_active_cell(plan->active_cell);
    QTimer::singleShot(300, this, [this] { _apply_audio_to_active_cell(); });
}

void MainWindow::_restore_last_multiview()
{
    if (pip_active) {
        debug_print(QStringLiteral("[MultiView] Cannot restore while PiP is active"));
        return;
    }
    const std::optional<MultiViewState> state = _get_saved_multiview_state();
    if (!state) {
        debug_print(QStringLiteral("[MultiView] No saved state to restore"));
        return;
    }
    _show_video_placeholder(false);
    _restore_multiview_state(*state);
}

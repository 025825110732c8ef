/*
 * Swaps the window's single player for a grid of separately playing cells and back again, and
 * keeps sound, toolbar, network settings and the saved grid in step meanwhile. wire() has to run
 * first, since entering, saving and leaving go through the store, overlay, network and hooks it
 * sets. Entering notes the main player's stream and sound, stops it, builds the grid with its
 * players and then loads streams; leave() retires the grid and hands stream and sound back. The
 * sound is held in global_muted and global_volume, which go to the active cell while the other
 * cells are muted. Errors thrown by a player are caught and logged, so one bad core does not end
 * the whole operation.
 */
#include "multiview_controller.h"

#include "channels/parental_gate.h"

#include "changed_password.h"
#include "channel_picker_dialog.h"
#include "config_store.h"
#include "config_values.h"
#include "debug.h"
#include "deinterlace.h"
#include "layout_thumbnail.h"
#include "mpv_widget.h"
#include "multiview_state.h"
#include "multiview_widget.h"
#include "network_controller.h"
#include "overlay_controller.h"
#include "playable_stream.h"
#include "playback_rules.h"
#include "player_reaper.h"
#include "prompts.h"
#include "screen_fit.h"
#include "small_widgets.h"
#include "text_rules.h"

#include <QCoreApplication>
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

#include <utility>

using platform::debug_print;

namespace {
QString err(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// The spelling mpv takes for a flag that is set as text; py_bool() is the one for log lines.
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
    // The name is captured by copy because the reply comes after this function has returned. mpv
    // reports errors as negative codes, so zero and above count as success. A value the core
    // refuses shows up in this callback; the try blocks around the callers can catch just what is
    // thrown while queuing.
    p.command_async({ QStringLiteral("set"), name, value }, [name](int error) {
        if (error < 0)
            debug_print(QStringLiteral("[MultiView] Setting ") + name + QStringLiteral(" failed: ")
                + QString::fromUtf8(mpv_error_string(error)));
    });
}

// The chooser closes first; an unknown id is logged and gives none.
const MultiViewLayout *accept_and_find_layout(const QString &layout_id, QDialog *dialog)
{
    // Null is fine for a caller without a chooser. accept() hides the dialog, but its exec loop
    // returns after the click handler does, so the grid is built while show_dialog() is still on
    // the stack and its dialog object still exists.
    if (dialog)
        dialog->accept();
    const MultiViewLayout *layout = multiview::find_layout(layout_id);
    if (!layout)
        debug_print(QStringLiteral("[MultiView] Unknown layout: ") + layout_id);
    return layout;
}
} // namespace

using multiview::MultiviewController;

MultiviewController::MultiviewController(QWidget &window)
    : QObject(&window)
    , window_(window)
{ }

void MultiviewController::wire(settings::ConfigStore &store, overlay::OverlayController &overlay,
    network::NetworkController &network, MultiviewHooks hooks)
{
    // Kept as plain pointers and not owned, so all three objects must outlive their use here. Call
    // this once: a second call would connect secretsAnswered again and run play_waiting_cells()
    // twice for each answer.
    store_ = &store;
    overlay_ = &overlay;
    network_ = &network;
    hooks_ = std::move(hooks);
    // An unlock or a late answer of the credential store brings passwords
    // that waiting cells lack.
    connect(store_, &settings::ConfigStore::secretsAnswered, this,
        &MultiviewController::play_waiting_cells);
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
    // The label falls back in steps: the translated text, then the layout's own name, then the
    // bare id. translate() gives the English source text when a catalogue has no entry, so the
    // empty check matters just for an entry that is itself empty.
    for (const auto &[id, text] : labels)
        if (layout_id == QLatin1String(id)) {
            const QString shown = QCoreApplication::translate("MainWindow", text);
            if (!shown.isEmpty())
                return shown;
        }
    if (const MultiViewLayout *l = multiview::find_layout(layout_id))
        return l->name;
    return layout_id;
}

void MultiviewController::toggle()
{
    if (!active) {
        show_dialog();
        return;
    }
    QMessageBox box(&window_);
    box.setWindowTitle(QCoreApplication::translate("MainWindow", "Multi-View"));
    box.setText(QCoreApplication::translate(
        "MainWindow", "Multi-View is open. What would you like to do?"));
    QPushButton *change = box.addButton(
        QCoreApplication::translate("MainWindow", "Change Layout"), QMessageBox::AcceptRole);
    QPushButton *exit_button = box.addButton(
        QCoreApplication::translate("MainWindow", "Exit Multi-View"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(
        QCoreApplication::translate("MainWindow", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(change);
    // Escape or closing the box counts as Cancel, which matches neither branch below, so the grid
    // stays as it is.
    box.setEscapeButton(cancel);
    Prompts::current().exec_dialog(&box);
    if (box.clickedButton() == exit_button)
        leave();
    else if (box.clickedButton() == change)
        show_dialog(true);
}

// The grid and the small window exclude each other: the user is told why,
// as picture-in-picture tells it the other way round.
bool MultiviewController::refused_for_pip(const QString &what)
{
    // True means the request was refused and the user has been told, so the caller just returns.
    // The text in `what` goes to the log and is not shown.
    if (!hooks_.pip_active())
        return false;
    debug_print(
        QStringLiteral("[MultiView] Cannot ") + what + QStringLiteral(" while PiP is active"));
    Prompts::current().information(&window_,
        QCoreApplication::translate("MainWindow", "Multi-View"),
        QCoreApplication::translate(
            "MainWindow", "Multi-View is not available in Picture-in-Picture mode.")
            + QLatin1Char('\n')
            + QCoreApplication::translate(
                "MainWindow", "Exit Picture-in-Picture to use Multi-View."));
    return true;
}

void MultiviewController::show_dialog(bool switching)
{
    if (refused_for_pip(QStringLiteral("enter")))
        return;
    // The dialog lives on the stack and its widgets are its children, so they go with it. The
    // click handlers may hold its bare address because they fire while exec_dialog() below is
    // running.
    QDialog dialog(&window_);
    dialog.setObjectName(QStringLiteral("multiViewChooser"));
    dialog.setWindowTitle(QCoreApplication::translate("MainWindow", "Multi-View"));
    dialog.setMinimumSize(400, 260);
    auto *layout = new QVBoxLayout(&dialog);

    auto *title = new QLabel(QStringLiteral("<b>")
        + (switching ? QCoreApplication::translate("MainWindow", "Change Multi-View Layout")
                     : QCoreApplication::translate("MainWindow", "Select Multi-View Layout"))
        + QStringLiteral("</b>"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(10);

    // Offered on a fresh entry alone, and only if the stored value can be read as a state. The
    // click reads the state again instead of keeping this one.
    if (!switching && saved_state()) {
        auto *restore
            = new QPushButton(QCoreApplication::translate("MainWindow", "Restore Last Multi-View"));
        restore->setObjectName(QStringLiteral("restoreMultiViewButton"));
        restore->setStyleSheet(
            QStringLiteral("QPushButton { background-color: #4CAF50; color: white; border: none; "
                           "padding: 8px 16px; border-radius: 4px; font-weight: bold; }"
                           "QPushButton:hover { background-color: #45a049; }"));
        connect(restore, &QPushButton::clicked, this,
            [this, d = &dialog] { restore_and_close_dialog(d); });
        layout->addWidget(restore, 0, Qt::AlignCenter);
        layout->addSpacing(10);
        auto *or_label
            = new QLabel(QCoreApplication::translate("MainWindow", "or select a new layout"));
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
        // The result of find_layout() is used without a check, so an id added to the order list
        // must have a layout of that id as well.
        auto *thumb = new LayoutThumbnailWidget(id, *multiview::find_layout(id));
        thumb->setToolTip(layout_label(id));
        connect(thumb, &LayoutThumbnailWidget::clicked, this,
            [this, switching, d = &dialog](const QString &chosen) {
                // Switching carries the running streams over into the new grid, while entering
                // begins with the main player's stream.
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
        // Three thumbnails to a row: the eighth one, i = 7, goes to row 2, column 1, counted from
        // zero.
        grid->addWidget(box, i / 3, i % 3, Qt::AlignCenter);
    }
    layout->addWidget(grid_widget);
    layout->addSpacing(10);

    auto *footer = new QHBoxLayout;
    footer->addStretch();
    auto *cancel = new QPushButton(QCoreApplication::translate("MainWindow", "Cancel"));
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
    // Read after the chooser has closed; if the state can no longer be read, nothing is entered
    // and the window stays as it was.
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
    // A grid that is already up is left alone; changing its layout is the job of switch_layout().
    if (active)
        return;
    if (building) {
        debug_print(QStringLiteral("[MultiView] Busy building the grid, entry ignored"));
        return;
    }
    // Guards entry and switch against being called again while a grid is half built. The rollback
    // puts the flag back on each way out, including an exception, so a failed build does not block
    // later ones.
    const QScopedValueRollback<bool> mark(building, true);
    debug_print(QStringLiteral("[MultiView] Entering with layout: ") + layout_config.id);

    // The main player's address and name are kept for two uses: cell 0 starts with them, and
    // leave() falls back to them when no cell offers a stream to resume.
    MPVWidget *player = hooks_.player_widget();
    original_url = player ? player->current_url.load().value_or(QString()) : QString();
    original_name = hooks_.channel_name().value_or(QString());
    if (original_name.isEmpty() && !original_url.isEmpty()) {
        // Without a channel name, the last part of the path up to its first dot is used:
        // /live/News.HD.ts gives "News.HD.ts" and then "News". A path that ends in a slash gives
        // an empty name, which the next step turns into "Stream 1" in the user's language.
        const QString path = QUrl(original_url).path(QUrl::FullyDecoded);
        if (!path.isEmpty() && path != QLatin1String("/"))
            original_name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    }
    if (original_name.isEmpty())
        original_name = QCoreApplication::translate("MainWindow", "Stream {n}")
                            .replace(QStringLiteral("{n}"), QStringLiteral("1"));

    MpvPlayer *main = hooks_.main_player();
    try {
        // Mute and volume are taken over from the main player, so the grid starts as loud as the
        // single player was. With no main player they are unmuted and 100. If either read throws,
        // both are set back to these defaults, even when the mute had been read already.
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
            // The main player's widget is hidden below but its core lives on, so without the stop
            // it would go on playing behind the grid. A failed stop is logged and the entry
            // continues.
            main->command({ QStringLiteral("stop") });
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Stop error: ") + err(e));
        }
    }
    overlay_->show_loading(false);
    player->hide();

    // leave() sets grid_view to null, so an entry after it makes a new widget and connects it
    // afresh. The connections belong to the widget, not to its cells, and so outlast a change of
    // layout.
    if (!grid_view) {
        grid_view = new MultiViewWidget(hooks_.video_area(), platform::DEBUG,
            [](const QString &tag, const QString &message) { debug_print(tag, message); });
        connect(grid_view, &MultiViewWidget::cell_double_clicked, this,
            &MultiviewController::on_cell_double_click);
        connect(grid_view, &MultiViewWidget::resized, this, &MultiviewController::layout_toolbar);
        connect(grid_view, &MultiViewWidget::active_cell_changed, this,
            &MultiviewController::sync_toolbar_to_active_cell);
        connect(grid_view, &MultiViewWidget::cell_player_started, this,
            &MultiviewController::on_cell_player_started);
    }
    // The grid plays in the video page, whatever page the right pane showed;
    // its cells need to be on screen before their players start.
    entered_from_detail = hooks_.showing_detail();
    // The detail page was asked for before this switch, since afterwards the answer would be lost;
    // leave() uses it to go back there.
    if (entered_from_detail)
        hooks_.show_video_page();
    // The grid gets its size and is shown before the players start, because the cells have to be
    // on screen by then. lower() puts it beneath its sibling widgets, so overlays on the same
    // parent stay on top.
    grid_view->setup_grid(layout_config);
    grid_view->setGeometry(hooks_.video_area()->rect());
    grid_view->show();
    grid_view->lower();
    start_cell_players();
    // Set after the players were started: while it is false, on_cell_player_started() does no more
    // than report a new player, and toolbar syncs are ignored. Players that exist by now get
    // network and sound from the calls below, those made on later turns get them from
    // on_cell_player_started().
    active = true;
    if (!original_url.isEmpty())
        grid_view->play_in_cell(0, original_url, original_name);
    apply_network_to_cells();
    connect_cell_menus();
    hide_overlays();
    apply_audio_to_active_cell();
    focus_grid();
    debug_print(QStringLiteral("[MultiView] Entered multi-view mode"));
}

// The keys go to the grid, which hands them on to the window's shortcuts.
// Set after every new grid: a window manager gives the focus back to the
// widget that held it, and one of the cells a layout change ended would leave
// none, so the window's first field, the search box, took it. (The new cells
// show a turn later; the grid is on screen already.)
void MultiviewController::focus_grid()
{
    if (grid_view)
        grid_view->setFocus(Qt::OtherFocusReason);
}

// The players of a freshly built grid start here, with the deinterlace switch
// the single player has.
void MultiviewController::start_cell_players()
{
    // A failure here does not undo the entry: the grid stays up, and a cell without a player is
    // skipped by the code that talks to players.
    try {
        grid_view->start_players();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[MultiView] Could not start the cell players: ") + err(e));
    }
    // Comes after the start so that it can reach the players just made. Without a stored setting,
    // deinterlacing is on.
    hooks_.apply_deinterlace(store_->get_bool("deinterlaceEnabled", true));
}

void MultiviewController::switch_layout(const QString &layout_id, QDialog *dialog)
{
    const MultiViewLayout *layout = accept_and_find_layout(layout_id, dialog);
    if (!layout)
        return;
    if (!active || !grid_view)
        return;
    if (building) {
        debug_print(QStringLiteral("[MultiView] Busy building the grid, switch ignored"));
        return;
    }
    // Checked before anything is touched, since rebuilding the same layout would interrupt all
    // streams for nothing.
    if (grid_view->get_layout_id() == layout_id) {
        debug_print(QStringLiteral("[MultiView] Same layout chosen, nothing to do"));
        return;
    }
    const QScopedValueRollback<bool> mark(building, true);
    // The streams are collected before setup_grid() replaces the cells that hold them. Empty cells
    // are left out, so the streams close up: those in cells 0, 2 and 5 go to cells 0, 1 and 2 of
    // the new grid.
    QList<MultiViewStream> carried;
    for (const MultiViewStream &s : grid_view->get_all_streams())
        if (!s.url.isEmpty())
            carried.append(s);
    debug_print(QStringLiteral("[MultiView] Changing layout to ") + layout_id
        + QStringLiteral(", carrying ") + QString::number(carried.size())
        + QStringLiteral(" stream(s)"));
    grid_view->setup_grid(*layout);
    grid_view->setGeometry(hooks_.video_area()->rect());
    start_cell_players();
    apply_network_to_cells();
    connect_cell_menus();
    // Streams beyond the new grid's cell count are dropped, from the end: six streams taken into
    // four cells keep the first four. A stream marked with a waiting account goes on waiting in
    // its new cell.
    for (int i = 0; i < carried.size() && i < grid_view->cell_count; ++i)
        show_stream_in_cell(i, carried[i]);
    // The new cells' players come up muted, so the active one has to be given the sound again.
    apply_audio_to_active_cell();
    layout_toolbar();
    focus_grid();
    debug_print(QStringLiteral("[MultiView] Layout changed to ") + layout_id);
}

void MultiviewController::leave(bool resume_playback, bool save_state)
{
    if (!active)
        return;
    debug_print(QStringLiteral("[MultiView] Exiting multi-view mode (resume=")
        + py_bool(resume_playback) + QStringLiteral(")"));
    // Has to come before the grid is retired, because store_state() reads the layout and streams
    // from it and does nothing once active is false.
    if (save_state)
        store_state();
    QPair<QString, QString> candidate;
    // Asked while the grid still has its cells. When nothing is to be resumed the pair stays
    // empty, and the log line below then shows has_url=False.
    if (resume_playback && grid_view)
        candidate = grid_view->get_resume_stream();
    debug_print(QStringLiteral("[MultiView] Resume candidate: name='") + candidate.second
        + QStringLiteral("' active_cell=")
        + QString::number(grid_view ? grid_view->active_cell_index : -1)
        + QStringLiteral(" has_url=") + py_bool(!candidate.first.isEmpty()));
    // The keys held by the grid go to the player that takes its place.
    const QWidget *focused = window_.focusWidget();
    // Worked out before the grid is retired. Focus counts whether the grid itself or a widget
    // inside it holds it; focus elsewhere, such as in a search field, is not taken away.
    const bool grid_had_focus
        = grid_view && focused && (focused == grid_view || grid_view->isAncestorOf(focused));
    if (grid_view) {
        // The cells end over the next turns; a grid still ending from an
        // earlier exit ends now, so at most one is ever in that state.
        MultiViewWidget *grid = grid_view;
        // Cut off first, so that signals of cells that are still ending cannot reach the
        // controller, which by then may have another grid.
        disconnect(grid, nullptr, this, nullptr);
        if (retiring_grid)
            retiring_grid->finish_retiring();
        grid->retire();
        retiring_grid = grid;
        grid_view = nullptr;
    }
    // From here on toggle_mute(), change_volume() and play_in_active_cell() answer false again, so
    // that their callers know the grid does not take the request.
    active = false;
    cell_fullscreen = false;
    hooks_.player_widget()->show();
    if (grid_had_focus)
        hooks_.player_widget()->setFocus(Qt::OtherFocusReason);
    overlay_->restack();

    QString url, name;
    // The cell's stream goes before the one noted at entry. Without resuming, the address stays
    // empty and the branch below stops the main player, whatever was playing before the grid.
    if (resume_playback) {
        url = candidate.first.isEmpty() ? original_url : candidate.first;
        name = candidate.second.isEmpty() ? original_name : candidate.second;
    }
    if (!url.isEmpty()) {
        debug_print(QStringLiteral("[MultiView] Resuming: ") + name + QStringLiteral(" [from ")
            + (candidate.first.isEmpty() ? QStringLiteral("pre-multi-view fallback (may be stale)")
                                         : QStringLiteral("cell"))
            + QStringLiteral("]"));
        hooks_.play(url, name);
        // Mute and volume may have been changed while the grid was up, so the main player is given
        // the present values and not those it had at entry.
        apply_global_audio_to_main_player();
        show_overlays_after(true);
    } else {
        debug_print(QStringLiteral("[MultiView] No stream to resume - showing placeholder"));
        hooks_.stop();
        apply_global_audio_to_main_player();
        show_overlays_after(false);
    }
    // The exchange clears the note in the same step, so it counts for one exit. The page is not
    // changed if the detail page is already showing, for instance because the play hook led there.
    if (std::exchange(entered_from_detail, false) && !hooks_.showing_detail())
        hooks_.return_to_detail_page();
    debug_print(QStringLiteral("[MultiView] Exited multi-view mode"));
}

void MultiviewController::close_on_exit()
{
    // leave() merely retires the grid, whose cells would end over later turns of the event loop
    // that no longer come at exit. The grid it puts into retiring_grid is therefore finished right
    // below, which is why the two checks stand in this order.
    if (active)
        leave(false);
    if (retiring_grid)
        retiring_grid->finish_retiring();
    // Players end before the window goes, unless a core does not let go:
    // that one is left to the process exit.
    multiview::join_ending_players(multiview::EXIT_PLAYER_WAIT_MS);
}

void MultiviewController::resize_to_container()
{
    // Does nothing without an active grid; during an entry, enter_with_config() sets the geometry
    // itself.
    if (!grid_view || !active)
        return;
    const QWidget *area = hooks_.video_area();
    grid_view->setGeometry(area->rect());
    debug_print(QStringLiteral("[MultiView] Resized to container: ")
        + QString::number(area->width()) + QStringLiteral("x") + QString::number(area->height()));
}

void MultiviewController::on_cell_double_click(int cell_index)
{
    if (!grid_view)
        return;
    // With one cell filling the grid, a double click on it means the way back, whichever index it
    // reports.
    if (grid_view->is_cell_maximized()) {
        debug_print(QStringLiteral("[MultiView] Double-click: restoring grid view"));
        restore_cell();
        return;
    }
    debug_print(QStringLiteral("[MultiView] Double-click: cell ") + QString::number(cell_index)
        + QStringLiteral(" to fullscreen"));
    grid_view->maximize_cell(cell_index, true);
    // cell_fullscreen records that the double click brought on fullscreen. If the window was
    // fullscreen already it stays false, and restoring the grid then leaves the window as the user
    // had it.
    if (!hooks_.fullscreen()) {
        cell_fullscreen = true;
        hooks_.toggle_fullscreen();
    }
}

void MultiviewController::restore_cell()
{
    if (!grid_view)
        return;
    // The note is taken and cleared before the toggle, so if the change of fullscreen leads back
    // into this method, the window is not toggled a second time. The window's state is asked too,
    // because the user may have left fullscreen meanwhile and a toggle would bring it back.
    const bool was = cell_fullscreen;
    cell_fullscreen = false;
    grid_view->restore_grid();
    if (was && hooks_.fullscreen())
        hooks_.toggle_fullscreen();
}

// ---- Sound, toolbar and overlays -----------------------------------------------------------

MpvPlayer *MultiviewController::active_player() const
{
    // Null has three meanings for the caller: no grid, no valid active cell, or an active cell
    // whose player has not been made yet.
    if (!grid_view)
        return nullptr;
    const int i = grid_view->active_cell_index;
    if (i < 0 || i >= grid_view->cells.size())
        return nullptr;
    return grid_view->cells[i]->player_widget->player.get();
}

// Cells without a player are left out, so a position in this list is not a cell index. The
// pointers stay owned by the cells and must not be kept past a change of layout.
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
    // Cut to whole percent for display, so 72.9 shows as 72; the full value stays in global_volume
    // and is what the players get.
    const int volume = int(global_volume);
    hooks_.show_mute(global_muted);
    if (QSlider *slider = hooks_.volume_slider()) {
        // setValue() would otherwise emit valueChanged, which could be taken for the user moving
        // the slider.
        const QSignalBlocker block(slider);
        slider->setValue(volume);
    }
    if (QLabel *label = hooks_.volume_label())
        label->setText(QString::number(volume) + QStringLiteral("%"));
}

void MultiviewController::apply_audio_to_active_cell()
{
    if (!grid_view)
        return;
    const int active_cell = grid_view->active_cell_index;
    debug_print(QStringLiteral("[MultiView] Audio routing: active cell=")
        + QString::number(active_cell) + QStringLiteral(", global_muted=") + py_bool(global_muted)
        + QStringLiteral(", volume=") + textrules::float_repr(global_volume));
    // Goes through all cells and not just the active one: muting the others is what silences the
    // cell that was heard before.
    for (MultiViewCell *cell : std::as_const(grid_view->cells))
        apply_audio_to_cell(*cell, cell->cell_index == active_cell);
    mirror_audio_on_toolbar();
}

// Only the active cell is heard, with the toolbar's mute and volume.
void MultiviewController::apply_audio_to_cell(MultiViewCell &cell, bool heard)
{
    // A cell without a player is passed over; on_cell_player_started() gives it the sound later if
    // it is the active one. An unheard cell is muted but keeps its old volume, which is brought up
    // to date when it becomes active.
    MpvPlayer *p = cell.player_widget->player.get();
    if (!p)
        return;
    try {
        if (heard) {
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
    if (MpvPlayer *p = hooks_.main_player()) {
        try {
            // Set with plain commands, unlike the queued ones for cells. Both sit in one try
            // block, so if the mute throws, the volume is not attempted.
            p->command({ QStringLiteral("set"), QStringLiteral("mute"), yes_no(global_muted) });
            p->command({ QStringLiteral("set"), QStringLiteral("volume"),
                textrules::float_repr(global_volume) });
        } catch (const std::exception &e) {
            debug_print(
                QStringLiteral("[MultiView] Failed to apply audio to main player: ") + err(e));
        }
    }
    mirror_audio_on_toolbar();
}

void MultiviewController::sync_toolbar_to_active_cell(int cell_index)
{
    if (!active || !grid_view || cell_index < 0 || cell_index >= grid_view->cells.size())
        return;
    // Done before the player is looked up, so the previous cell falls silent even when the new one
    // has no player or its pause state cannot be read.
    apply_audio_to_active_cell();
    MultiViewCell *cell = grid_view->cells[cell_index];
    MpvPlayer *p = cell->player_widget->player.get();
    if (!p)
        return;
    try {
        const bool paused = playback::value_truth(p->read_property(QStringLiteral("pause")));
        // Goes by channel_url and not by has_stream(), so a cell that holds just a saved address
        // waiting for its password counts as having nothing to play.
        hooks_.play_button(paused, !cell->channel_url.isEmpty());
        debug_print(QStringLiteral("[MultiView] Toolbar sync: cell ") + QString::number(cell_index)
            + QStringLiteral(", paused=") + py_bool(paused));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[MultiView] Toolbar sync error: ") + err(e));
    }
}

bool MultiviewController::toggle_mute()
{
    if (!active || !grid_view)
        return false;
    // The flag flips even if the active cell has no player yet; that player gets it on its start.
    // The other cells need no command, as they are muted in either state.
    global_muted = !global_muted;
    if (MpvPlayer *cell = active_player()) {
        try {
            queue_set(*cell, QStringLiteral("mute"), yes_no(global_muted));
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Mute toggle failed for active cell ")
                + QString::number(grid_view->active_cell_index) + QStringLiteral(": ") + err(e));
        }
    }
    // Shown from the flag and not read back from the player, since the queued command may not have
    // been carried out yet.
    hooks_.show_mute(global_muted);
    return true;
}

bool MultiviewController::change_volume(int value)
{
    // False tells the caller that no grid took the volume.
    if (!active || !grid_view)
        return false;
    global_volume = double(value);
    if (MpvPlayer *cell = active_player()) {
        try {
            queue_set(*cell, QStringLiteral("volume"), textrules::float_repr(double(value)));
            // Turning the volume up ends a mute: muted at 0 and moved to 30, the player gets
            // volume 30 and then mute "no". A move to 0 leaves the mute flag alone, so sound
            // returns with the next move upwards.
            if (value > 0 && global_muted) {
                queue_set(*cell, QStringLiteral("mute"), QStringLiteral("no"));
                global_muted = false;
                hooks_.show_mute(false);
            }
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Volume change failed for active cell ")
                + QString::number(grid_view->active_cell_index) + QStringLiteral(": ") + err(e));
        }
    }
    if (QLabel *label = hooks_.volume_label())
        label->setText(QString::number(value) + QStringLiteral("%"));
    return true;
}

void MultiviewController::hide_overlays()
{
    hooks_.hide_idle_pictures();
    hooks_.hide_player_overlays();
    if (QWidget *toolbar = hooks_.toolbar()) {
        toolbar->show();
        toolbar->raise();
        // Placed once more shortly after, when the show has had time to take effect. With `this`
        // as context, the timer's call is dropped if the controller is gone by then.
        QTimer::singleShot(50, this, [this] { overlay_->layout(); });
    }
}

void MultiviewController::layout_toolbar()
{
    QWidget *toolbar = hooks_.toolbar();
    if (!grid_view || !toolbar)
        return;
    const QSize hint = toolbar->sizeHint();
    // The toolbar keeps at least 10 pixels on each side: a hint of 900 in a grid 800 wide gives a
    // width of 780 at x = 10. It sits 10 pixels above the bottom edge, so a height of 40 in a grid
    // 600 high puts it at y = 550.
    const int w = std::min(hint.width(), grid_view->width() - 20);
    const int h = hint.height();
    toolbar->setGeometry((grid_view->width() - w) / 2, grid_view->height() - h - 10, w, h);
    toolbar->raise();
    toolbar->show();
}

void MultiviewController::show_overlays_after(bool playing)
{
    if (playing) {
        if (QWidget *toolbar = hooks_.toolbar()) {
            // The toolbar is shown as though the pointer were over it. Outside fullscreen the
            // timer below withdraws that after three seconds and lets the usual rule decide; in
            // fullscreen no such timer is started here.
            overlay_->state().toolbar_hover_active = true;
            toolbar->show();
            toolbar->raise();
        }
        overlay_->update_bar_visibility();
        overlay_->refresh_labels();
        if (!hooks_.fullscreen())
            QTimer::singleShot(3000, this, [this] {
                overlay_->state().toolbar_hover_active = false;
                overlay_->update_toolbar_visibility();
            });
    } else {
        overlay_->update_toolbar_visibility();
        overlay_->update_bar_visibility();
    }
    QTimer::singleShot(50, this, [this] { overlay_->layout(); });
}

// ---- Network settings of the cells ---------------------------------------------------------

void MultiviewController::apply_network_to_cells()
{
    if (!grid_view)
        return;
    // One set of proxy and user agent, that of the network controller's current entry, goes to all
    // cells, whichever source a cell's channel came from. Without an entry, an empty one is
    // passed.
    const settings::Json entry = network_->entry.value_or(settings::Json());
    const QString proxy = network_->entry_effective_proxy_url(entry).value_or(QString());
    const QString ua = network_->entry_user_agent(entry);
    for (MultiViewCell *cell : std::as_const(grid_view->cells))
        if (MpvPlayer *p = cell->player_widget->player.get())
            network::NetworkController::apply_to_player(p, proxy, ua);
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
    // Reported even during an entry, while active is still false, so the callback hears of players
    // made in either phase. The callback is optional.
    if (player_created)
        player_created(p);
    // Players are made over several turns after the grid started (and one
    // that could not be made then comes with the cell's first stream): each
    // gets the network settings, deinterlacing and, in the active cell, the
    // sound the others got at entry.
    if (!active)
        return;
    // Set before the cell's stream loads (the new core is idle, so these
    // are quick).
    const settings::Json entry = network_->entry.value_or(settings::Json());
    network::NetworkController::apply_to_player(p,
        network_->entry_effective_proxy_url(entry).value_or(QString()),
        network_->entry_user_agent(entry));
    try {
        playback::apply_deinterlace(*p, store_->get_bool("deinterlaceEnabled", true));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Apply deinterlace failed: ") + err(e));
    }
    // A new player is created muted, so the other cells need nothing here.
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
        // Drops whatever was connected to this signal before, so a repeated call does not end in
        // two menus for one click. The handler captures the cell's index, so this has to run again
        // after each setup_grid().
        disconnect(cell, &MultiViewCell::right_clicked, nullptr, nullptr);
        connect(cell, &MultiViewCell::right_clicked, this,
            [this, i](const QPoint &pos) { show_cell_menu(i, pos); });
    }
}

void MultiviewController::show_cell_menu(int cell_index, const QPoint &pos)
{
    // Seconds, from the clock set in menu_clock if there is one, otherwise from the system.
    const double now = menu_clock ? menu_clock() : QDateTime::currentMSecsSinceEpoch() / 1000.0;
    // Measured from the last menu that was let through, as ignored clicks do not move the time:
    // after one at 10.0, a click at 10.2 is ignored and one at 10.35 opens the menu.
    if (now - last_menu_time < 0.3) {
        debug_print(QStringLiteral("[MultiView] Menu debounced for cell ")
            + QString::number(cell_index) + QStringLiteral(" (too soon)"));
        return;
    }
    last_menu_time = now;
    debug_print(QStringLiteral("[MultiView] Showing cell menu for cell ")
        + QString::number(cell_index) + QStringLiteral(" at (%1, %2)").arg(pos.x()).arg(pos.y()));
    if (!grid_view) {
        debug_print(QStringLiteral("[MultiView] No multiview_widget - cannot show menu"));
        return;
    }
    // menu.exec() runs its own event loop, in which the grid may be left or rebuilt, so the
    // actions hold guarded pointers and check them before use. An index outside the grid gives a
    // null cell, and Remove Stream is then not offered.
    QPointer<MultiViewWidget> grid = grid_view;
    QPointer<MultiViewCell> cell
        = cell_index >= 0 && cell_index < grid->cells.size() ? grid->cells[cell_index] : nullptr;
    QMenu menu(&window_);
    menu.setObjectName(QStringLiteral("multiViewCellMenu"));
    menu.addAction(
        QCoreApplication::translate("MainWindow", "Change Stream..."), this, [this, cell_index] {
            // The short wait lets the menu close before the picker opens its own modal loop. The
            // index is passed on instead of the cell, since the cell may be replaced by then.
            QTimer::singleShot(50, this, [this, cell_index] { pick_channel_for_cell(cell_index); });
        });
    if (cell && cell->has_stream())
        menu.addAction(QCoreApplication::translate("MainWindow", "Remove Stream"), this, [cell] {
            if (cell)
                cell->stop_stream();
        });
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("MainWindow", "Set as Active (Audio)"), this,
        [grid, cell_index] {
            if (grid)
                grid->set_active_cell(cell_index);
        });
    if (grid->is_cell_maximized())
        menu.addAction(QCoreApplication::translate("MainWindow", "Restore Grid"), this, [grid] {
            if (grid)
                grid->restore_grid();
        });
    else
        menu.addAction(
            QCoreApplication::translate("MainWindow", "Maximize Cell"), this, [grid, cell_index] {
                if (grid)
                    grid->maximize_cell(cell_index);
            });
    menu.addSeparator();
    // This exit saves the grid but resumes nothing, so the main player ends up stopped.
    menu.addAction(QCoreApplication::translate("MainWindow", "Exit Multi-View"), this,
        [this] { leave(false, true); });
    menu.exec(pos);
}

void MultiviewController::pick_channel_for_cell(int cell_index)
{
    const settings::Json playlists = store_->get_map("savedPlaylists");
    const settings::Json accounts = hooks_.xtream_accounts();
    // The picker needs at least one of three sources: the loaded playlist, a saved playlist or an
    // account. With none of them the user is told and no dialog is built.
    if (hooks_.playlist().isEmpty() && playlists.empty() && accounts.empty()) {
        Prompts::current().warning(&window_,
            QCoreApplication::translate("MainWindow", "No Sources"),
            QCoreApplication::translate("MainWindow",
                "No playlists or Xtream API accounts configured.\nPlease add a playlist or Xtream "
                "API account first."));
        return;
    }
    PickerSources sources;
    sources.current_channels = hooks_.playlist();
    sources.current_name = hooks_.playlist_name();
    sources.saved_playlists = playlists;
    sources.accounts = accounts;
    if (const settings::Json *last
        = settings::find_value(store_->config(), "channelPickerLastSource"))
        sources.last_source = *last;
    // Guarded, because these callbacks are copied into the picker and may be called after the
    // controller has gone. The two gate questions then answer false and the last source is not
    // saved.
    QPointer<MultiviewController> self(this);
    sources.entry_source
        = [this](const settings::Json &entry) { return hooks_.entry_source(entry); };
    sources.is_protected = [self](const QString &category) {
        return self && self->hooks_.parental_gate()->is_protected(category);
    };
    sources.unlock = [self](const QString &category) {
        return self && self->hooks_.parental_gate()->allow_category(category);
    };
    sources.save_last_source = [self](const settings::Json &value) {
        if (self)
            self->store_->update_value("channelPickerLastSource", value);
    };
    auto *picker = new ChannelPickerDialog(sources, &window_);
    connect(picker, &ChannelPickerDialog::channel_selected, this,
        [this, picker, cell_index](
            const QString &picked, const QString &name, const QString &logo) {
            if (!grid_view)
                return;
            // A channel of a user list is a saved address: its account's
            // password is put back.
            const std::optional<QString> url
                = settings::playable_or_told(&window_, *store_, picked);
            // The grid is checked a second time, because the call above is given the window to
            // tell the user something and the grid may be gone when it returns. Without a playable
            // address the cell keeps what it has.
            if (!url || !grid_view)
                return;
            // Filed under the playable address, not the picked one, because store_state() later
            // looks the category up by the address the cell holds.
            if (const QString category = picker->selected_category(); !category.isEmpty())
                picked_categories.insert(*url, category);
            grid_view->play_in_cell(cell_index, *url, name, logo);
            // The sound is routed again a little after the load was asked for, to whichever cell
            // is active by then.
            QTimer::singleShot(200, this, [this] { apply_audio_to_active_cell(); });
        });
    Prompts::current().exec_dialog(picker);
    // Allocated on the heap and parented to the window, so without this each use would leave a
    // closed picker behind until the window goes. Deletion waits for the event loop, when no
    // handler of the picker is running any more.
    picker->deleteLater();
}

// ---- Saved state and restore ---------------------------------------------------------------

void MultiviewController::forget_accounts(const settings::Json &removed)
{
    // Records are added to those of earlier calls and used by store_state(). Anything but an array
    // is ignored.
    if (removed.is_array())
        for (const settings::Json &record : removed)
            removed_accounts_.push_back(record);
}

void MultiviewController::store_state()
{
    if (!grid_view || !active)
        return;
    MultiViewState state { grid_view->get_layout_id(), grid_view->get_all_streams(),
        grid_view->active_cell_index };
    // The category is saved with each stream because the picked one is known just in memory;
    // restore_state() uses it to decide whether to ask for the PIN.
    for (MultiViewStream &s : state.streams)
        if (!s.url.isEmpty())
            s.category = hooks_.parental_gate()->category_of(s.url, picked_categories.value(s.url));
    const int with_url = multiview::count_with_url(state.streams);
    // An empty grid does not overwrite the last saved one, so closing an empty grid keeps the
    // earlier streams restorable.
    if (with_url == 0) {
        debug_print(QStringLiteral("[MultiView] No streams to save"));
        return;
    }
    // A removed account's password never reaches the file: its cells are
    // marked with its name, which no saved account answers any more.
    settings::Json accounts = hooks_.xtream_accounts();
    // Records are appended below, which needs an array whatever the hook returned.
    if (!accounts.is_array())
        accounts = settings::Json::array();
    for (const settings::Json &gone : removed_accounts_)
        accounts.push_back(gone);
    store_->update_value("lastMultiView", multiview::state_to_json(state, accounts));
    store_->save();
    debug_print(QStringLiteral("[MultiView] Saved state: layout=") + state.layout_id
        + QStringLiteral(", ") + QString::number(with_url) + QStringLiteral(" streams"));
    hooks_.state_saved();
}

std::optional<MultiViewState> MultiviewController::saved_state() const
{
    const settings::Json *value = settings::find_value(store_->config(), "lastMultiView");
    if (!value)
        return std::nullopt;
    // Nothing is cached: the stored value is read against the accounts as they are now, so the
    // same saved grid can give a playable address at one time and a waiting cell at another.
    return multiview::read_state(*value, accounts_with_waiting());
}

settings::Json MultiviewController::accounts_with_waiting() const
{
    settings::Json accounts = hooks_.xtream_accounts();
    if (!accounts.is_array())
        accounts = settings::Json::array();
    // The hook may be unset. Its records come after the usable accounts, and this is a fresh copy,
    // so the hook's own list is not changed.
    if (hooks_.accounts_needing_password)
        for (const settings::Json &record : hooks_.accounts_needing_password())
            accounts.push_back(record);
    return accounts;
}

void MultiviewController::show_stream_in_cell(int cell_index, const MultiViewStream &stream)
{
    if (!grid_view || cell_index < 0 || cell_index >= grid_view->cells.size())
        return;
    // An account name in waiting_account is what marks the address as a saved one that cannot be
    // played yet. Such a stream goes straight to the cell to be shown as waiting, instead of being
    // loaded.
    if (stream.waiting_account.isEmpty())
        grid_view->play_in_cell(cell_index, stream.url, stream.name, stream.logo);
    else
        grid_view->cells[cell_index]->wait_for_password(
            stream.url, stream.waiting_account, stream.name, stream.logo);
}

void MultiviewController::play_waiting_cells()
{
    if (!grid_view)
        return;
    bool played = false;
    const settings::Json accounts = hooks_.xtream_accounts();
    for (int i = 0; i < grid_view->cells.size(); ++i) {
        MultiViewCell *cell = grid_view->cells[i];
        if (cell->waiting_url.isEmpty())
            continue;
        // An empty result means the password is still lacking, so the cell goes on waiting for the
        // next call. Cells that do not wait were skipped above, so calling this again does not
        // restart a stream that plays.
        const QString url = multiview::refill_url(cell->waiting_url, accounts);
        if (url.isEmpty())
            continue;
        debug_print(QStringLiteral("[MultiView] Cell ") + QString::number(i)
            + QStringLiteral(" has its password, playing"));
        // The category was kept under the saved address, but from now on the cell holds the
        // playable one, so it is entered under that as well. Otherwise the next save would not
        // find the picked category.
        if (const QString category = picked_categories.value(cell->waiting_url);
            !category.isEmpty())
            picked_categories.insert(url, category);
        grid_view->play_in_cell(i, url, cell->channel_name, cell->channel_logo);
        played = true;
    }
    if (played)
        QTimer::singleShot(200, this, [this] { apply_audio_to_active_cell(); });
}

void MultiviewController::take_edited_password(
    const settings::Json &before, const settings::Json &after)
{
    // Gives the address with the edited password, or nothing for an address the edit does not
    // concern; the users below then keep what they have.
    const auto moved = [&](const QString &url) {
        return settings::url_with_edited_password(url, before, after);
    };
    if (grid_view)
        for (MultiViewCell *cell : std::as_const(grid_view->cells))
            cell->take_addresses(moved);
    // What leaving resumes when no cell plays, and the categories kept by
    // address for the saved grid.
    if (const std::optional<QString> url = moved(original_url))
        original_url = *url;
    // The addresses are the keys, and a key cannot be changed in place, so the table is built
    // anew. An address the edit does not concern keeps its key, and the categories themselves stay
    // the same.
    QHash<QString, QString> categories;
    for (auto it = picked_categories.cbegin(); it != picked_categories.cend(); ++it)
        categories.insert(moved(it.key()).value_or(it.key()), it.value());
    picked_categories = std::move(categories);
    // Last, since the edit may have supplied just the password that a waiting cell lacked.
    play_waiting_cells();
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
        // The global position is turned into the cell's own coordinates, where its rect starts at
        // 0,0. A point between cells or outside the grid gives no index.
        if (cell->rect().contains(cell->mapFromGlobal(global_pos)))
            return i;
    }
    return std::nullopt;
}

void MultiviewController::restore_state(const MultiViewState &state)
{
    // The default name serves the log lines below; plan_restore() is given the state unchanged.
    const QString saved_id = state.layout_id.isEmpty() ? QStringLiteral("2x2") : state.layout_id;
    const int wanted = multiview::count_with_url(state.streams);
    // The plan names the layout to use, the streams by cell and the active cell. There is none
    // when the saved layout is unknown and no other is large enough, and the window is then left
    // untouched.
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
    // The entry may have been turned down because a grid was being built, so there may be no grid
    // to fill.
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
            = hooks_.parental_gate()->protected_category(s.url, s.category)) {
            // The answer is kept for this restore: with three channels of one locked category, the
            // PIN is asked for once, and a refusal skips all three.
            if (!answered.contains(*locked))
                answered.insert(*locked, hooks_.parental_gate()->allow_category(*locked));
            if (!answered.value(*locked))
                continue;
            // Entered again under the address, so that the category is still known when this grid
            // is saved the next time.
            picked_categories.insert(s.url, *locked);
        } else if (!s.waiting_account.isEmpty() && !s.category.isEmpty()) {
            // A waiting cell has no channel to look its category up by.
            picked_categories.insert(s.url, s.category);
        }
        if (!grid_view)
            return;
        // The position in the list is the cell's index, and empty entries were skipped without
        // closing the gap, so each stream returns to its own cell. A stream beyond the last cell
        // is dropped.
        if (i < grid_view->cells.size())
            show_stream_in_cell(i, s);
    }
    if (!grid_view)
        return;
    // Chosen after the streams were handed out; the sound is then routed again once the loads have
    // had a moment.
    grid_view->set_active_cell(plan->active_cell);
    QTimer::singleShot(300, this, [this] { apply_audio_to_active_cell(); });
}

void MultiviewController::restore_last()
{
    if (refused_for_pip(QStringLiteral("restore")))
        return;
    const std::optional<MultiViewState> state = saved_state();
    if (!state) {
        debug_print(QStringLiteral("[MultiView] No saved state to restore"));
        return;
    }
    // Hidden only once there is a state, so a call without one leaves the placeholder on screen.
    hooks_.show_placeholder(false);
    restore_state(*state);
}

bool MultiviewController::play_in_active_cell(const QString &url, const QString &name)
{
    // False means there is no grid to play in and the stream has not been taken.
    if (!active || !grid_view)
        return false;
    const int index = grid_view->active_cell_index;
    debug_print(QStringLiteral("[MultiView] Playing in active cell ") + QString::number(index)
        + QStringLiteral(": ") + name);
    grid_view->play_in_cell(index, url, name);
    QTimer::singleShot(200, this, [this] { apply_audio_to_active_cell(); });
    return true;
}

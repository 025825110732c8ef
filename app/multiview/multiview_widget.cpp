/*
 * Runs a grid of player cells: builds them from a layout, starts their players without stalling
 * the interface, and takes them down again. start_players sends a cell down one of two paths.
 * Cells using the render API have their players made off the thread, a limited number at a time,
 * and then adopted in _start_step; the others wait in _map_wait until their windows are mapped.
 * setup_grid must come first, as the other calls work on the cells it makes. cleanup ends the
 * cells in one go, while retire spreads that over event loop turns and finally deletes the widget.
 */
#include "multiview_widget.h"

#include "window_probe.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QSet>
#include <QTimer>

MultiViewWidget::MultiViewWidget(QWidget *parent, bool debug, DebugCallback cb)
    : QWidget(parent)
    , debug_enabled(debug)
    , debug_cb(cb)
{
    if (!debug_cb)
        debug_cb = mpvwidget::stdout_debug_printer();
    setStyleSheet(QStringLiteral("background: black;"));
    grid_layout = new QGridLayout(this);
    grid_layout->setContentsMargins(2, 2, 2, 2);
    grid_layout->setSpacing(4);
    // Zero-time single shots: each fires on its own turn of the event loop,
    // after what is already waiting there.
    _start_timer = new QTimer(this);
    _start_timer->setSingleShot(true);
    _start_timer->setInterval(0);
    connect(_start_timer, &QTimer::timeout, this, &MultiViewWidget::_start_step);
    _map_timer = new QTimer(this);
    // Not a single shot: it keeps polling until _start_mapped_players finds _map_wait empty or the
    // queues are cleared.
    _map_timer->setInterval(MAP_POLL_MS);
    connect(_map_timer, &QTimer::timeout, this, &MultiViewWidget::_start_mapped_players);
    _retire_timer = new QTimer(this);
    _retire_timer->setSingleShot(true);
    connect(_retire_timer, &QTimer::timeout, this, [this] { _retire_next(false); });
}

void MultiViewWidget::_debug(const QString &message) const
{
    if (debug_enabled && debug_cb)
        debug_cb(QStringLiteral("[MultiViewWidget]"), message);
}

void MultiViewWidget::setup_grid(const MultiViewLayout &layout)
{
    cleanup();
    maximized_cell_index = -1;
    _chrome_hidden = false;
    _last_stream_cell_index.reset();
    grid_layout->setContentsMargins(2, 2, 2, 2);
    grid_layout->setSpacing(4);

    current_layout = layout;
    cell_count = int(layout.cells.size());
    cells.clear();

    // QGridLayout keeps its row and column counts after widgets leave, so the stretches of a
    // larger earlier layout are zeroed as well. After 3x3, a grid of two columns would otherwise
    // still share its width with an empty third one.
    const int rows = std::max(grid_layout->rowCount(), layout.grid_rows);
    const int cols = std::max(grid_layout->columnCount(), layout.grid_cols);
    for (int r = 0; r < rows; ++r)
        grid_layout->setRowStretch(r, 0);
    for (int c = 0; c < cols; ++c)
        grid_layout->setColumnStretch(c, 0);
    for (int r = 0; r < layout.grid_rows; ++r)
        grid_layout->setRowStretch(r, 1);
    for (int c = 0; c < layout.grid_cols; ++c)
        grid_layout->setColumnStretch(c, 1);

    for (int i = 0; i < layout.cells.size(); ++i) {
        const MultiViewLayoutCell &place = layout.cells[i];
        auto *cell = new MultiViewCell(i, this, debug_enabled, debug_cb);
        // The index is captured by value and matches the cell's place in cells, because entries
        // are appended here in order and cleared together.
        connect(cell, &MultiViewCell::clicked, this, [this, i] { _on_cell_clicked(i); });
        connect(cell, &MultiViewCell::stream_changed, this, [this, i] { _on_cell_stream_changed(i); });
        connect(cell, &MultiViewCell::double_clicked, this, [this, i] { emit cell_double_clicked(i); });
        connect(cell, &MultiViewCell::player_started, this, [this, i] { emit cell_player_started(i); });
        connect(cell, &MultiViewCell::player_made, this, [this, cell] { _on_player_made(cell); });
        cells.append(cell);
        grid_layout->addWidget(cell, place.row, place.col, place.rowspan, place.colspan);
    }
    // Must follow the loop: with cells still empty the range check would drop the call and no
    // active cell would be announced.
    set_active_cell(0);
    _debug(QStringLiteral("Grid set up with ") + QString::number(cell_count)
        + QStringLiteral(" cells, layout: ") + layout.id);
}

void MultiViewWidget::start_players()
{
    int queued = 0, waiting = 0;
    for (MultiViewCell *cell : std::as_const(cells)) {
        // A cell that has a player or is already queued is passed over, so a second call does not
        // queue it twice.
        if (cell->player_widget->player || cell->start_queued)
            continue;
        cell->start_queued = true;
        if (cell->player_widget->uses_render_api) {
            // An unrevealed cell sits in both queues: its player is made in the background while
            // _start_step shows its surface, whichever is done first.
            _start_queue.append(cell);
            if (!cell->revealed())
                _reveal_queue.append(cell);
            ++queued;
        } else {
            // A player drawing into the cell's own window needs it mapped first.
            _map_wait.append(cell);
            ++waiting;
        }
    }
    _make_more_players();
    if (!_reveal_queue.isEmpty() && !_start_timer->isActive())
        _start_timer->start();
    if (!_map_wait.isEmpty() && !_map_timer->isActive()) {
        // The clock starts only with the timer, so cells joining a wait in progress share its
        // deadline.
        _map_clock.start();
        _map_timer->start();
    }
    _debug(QStringLiteral("Starting ") + QString::number(cells.size())
        + QStringLiteral(" players (") + QString::number(queued)
        + QStringLiteral(" made off the interface thread, ") + QString::number(waiting)
        + QStringLiteral(" once their windows are mapped)"));
}

bool MultiViewWidget::players_pending() const
{
    for (const MultiViewCell *cell : cells)
        if (cell->start_queued)
            return true;
    return false;
}

void MultiViewWidget::_make_more_players()
{
    // Counted afresh from the cells, so a cell that goes away frees its slot by itself.
    // making_player() still holds for a made player not yet adopted, as the filter in _start_step
    // relies on, so those take up a slot too.
    int making = 0;
    for (const MultiViewCell *cell : std::as_const(cells))
        if (cell->making_player())
            ++making;
    while (making < MAX_MAKING && !_start_queue.isEmpty()) {
        const QPointer<MultiViewCell> cell = _start_queue.takeFirst();
        if (!cell || !cell->start_queued)
            continue;
        cell->make_player_off_thread();
        // Asked again because the call may leave nothing in the making, and then the slot goes to
        // the next cell.
        if (cell->making_player())
            ++making;
    }
}

void MultiViewWidget::_on_player_made(MultiViewCell *cell)
{
    // Adoption is left to _start_step, so players finishing together are still taken one per turn.
    _adopt_queue.append(cell);
    if (!_start_timer->isActive())
        _start_timer->start();
}

void MultiViewWidget::_start_step()
{
    // One piece of work per turn: a made player is taken once its cell's
    // surface is shown; with none waiting, the next cell is shown.
    _adopt_queue.removeIf([](const QPointer<MultiViewCell> &c) { return !c || !c->making_player(); });
    _reveal_queue.removeIf([](const QPointer<MultiViewCell> &c) { return !c || c->revealed(); });
    if (!_adopt_queue.isEmpty()) {
        MultiViewCell *cell = _adopt_queue.first();
        // The cell stays at the head of the queue after being shown, so its player is adopted on a
        // later turn, not in the same one.
        if (!cell->revealed()) {
            cell->reveal();
        } else {
            _adopt_queue.removeFirst();
            cell->adopt_made_player();
        }
    } else if (!_reveal_queue.isEmpty()) {
        _reveal_queue.takeFirst()->reveal();
    }
    // An adoption may have freed a slot for a cell still queued.
    _make_more_players();
    if (!_adopt_queue.isEmpty() || !_reveal_queue.isEmpty())
        _start_timer->start();
}

void MultiViewWidget::_start_mapped_players()
{
    // One player per poll, each once its window is mapped or the wait for
    // the windows is over; the interface thread never waits for them.
    const bool late = _map_clock.elapsed() >= MAP_DEADLINE_MS;
    while (!_map_wait.isEmpty()) {
        const QPointer<MultiViewCell> cell = _map_wait.first();
        // Deleted or withdrawn cells are dropped without using up this poll's one start.
        if (!cell || !cell->start_queued) {
            _map_wait.removeFirst();
            continue;
        }
        unsigned long wid = 0;
        try {
            wid = static_cast<unsigned long>(cell->player_widget->winId());
        } catch (...) {
            wid = 0;
        }
        // Only the head is tested, so an unmapped first cell holds back those behind it until the
        // deadline. An id of 0 can't be tested and goes straight on to the start.
        if (wid != 0 && !late && !multiview::window_is_mapped(wid))
            return;
        _map_wait.removeFirst();
        if (late)
            _debug(QStringLiteral("Cell ") + QString::number(cell->cell_index)
                + QStringLiteral(" not mapped after ") + QString::number(MAP_DEADLINE_MS)
                + QStringLiteral(" ms, starting its player anyway"));
        try {
            cell->start_player();
        } catch (const std::exception &e) {
            _debug(QStringLiteral("Could not start the player of cell ")
                + QString::number(cell->cell_index) + QStringLiteral(": ")
                + QString::fromUtf8(e.what()));
            // Without this, players_pending() would go on reporting a cell that has already left
            // _map_wait.
            cell->start_queued = false;
        }
        break;
    }
    if (_map_wait.isEmpty())
        _map_timer->stop();
}

void MultiViewWidget::set_active_cell(int index)
{
    if (index < 0 || index >= cells.size())
        return;
    active_cell_index = index;
    for (MultiViewCell *cell : std::as_const(cells))
        cell->set_active(cell->cell_index == index);
    _debug(QStringLiteral("Active cell: ") + QString::number(index));
    // Sent even when the index was active before. _on_cell_stream_changed also reuses this signal
    // for a new stream in the active cell, so receivers must expect the same index again.
    emit active_cell_changed(index);
}

void MultiViewWidget::_on_cell_clicked(int index)
{
    set_active_cell(index);
}

void MultiViewWidget::_on_cell_stream_changed(int index)
{
    if (index == active_cell_index)
        emit active_cell_changed(index);
}

void MultiViewWidget::maximize_cell(int index, bool hide_chrome)
{
    if (index < 0 || index >= cells.size() || index == maximized_cell_index)
        return;
    _debug(QStringLiteral("Maximizing cell ") + QString::number(index));
    maximized_cell_index = index;
    MultiViewCell *cell = cells[index];
    for (MultiViewCell *other : std::as_const(cells))
        if (other != cell)
            other->hide();
    // The cell is taken out and added again to change its span: in a 2x2 grid, cell 3 goes from
    // row 1, column 1 to row 0, column 0, spanning 2 by 2. The others keep their places in the
    // layout and are only hidden.
    grid_layout->removeWidget(cell);
    grid_layout->addWidget(cell, 0, 0, current_layout->grid_rows, current_layout->grid_cols);
    cell->show();
    set_active_cell(index);
    if (hide_chrome) {
        _chrome_hidden = true;
        grid_layout->setContentsMargins(0, 0, 0, 0);
        grid_layout->setSpacing(0);
        cell->set_chrome_visible(false);
    }
}

void MultiViewWidget::restore_grid()
{
    if (maximized_cell_index < 0)
        return;
    _debug(QStringLiteral("Restoring grid view"));
    if (_chrome_hidden) {
        _chrome_hidden = false;
        grid_layout->setContentsMargins(2, 2, 2, 2);
        grid_layout->setSpacing(4);
    }
    for (MultiViewCell *cell : std::as_const(cells))
        cell->set_chrome_visible(true);
    // The cells may have been emptied by cleanup or retire since the maximizing; then there is
    // nothing to move back and only the index is reset.
    if (current_layout && maximized_cell_index < cells.size()
        && maximized_cell_index < current_layout->cells.size()) {
        MultiViewCell *cell = cells[maximized_cell_index];
        const MultiViewLayoutCell &place = current_layout->cells[maximized_cell_index];
        grid_layout->removeWidget(cell);
        grid_layout->addWidget(cell, place.row, place.col, place.rowspan, place.colspan);
    }
    maximized_cell_index = -1;
    for (MultiViewCell *cell : std::as_const(cells))
        cell->show();
}

void MultiViewWidget::play_in_cell(
    int cell_index, const QString &url, const QString &name, const QString &logo)
{
    if (cell_index < 0 || cell_index >= cells.size())
        return;
    MultiViewCell *cell = cells[cell_index];
    if (!url.isEmpty()) {
        _last_stream_cell_index = cell_index;
        // A cell given a stream gets its player before the empty ones.
        if (cell->start_queued && _start_queue.removeAll(cell) > 0) {
            // removeAll has already taken the cell out; it returns 0 for a cell that is not in
            // _start_queue, which then keeps its state. With cells 2, 0, 1, 3 queued and only 2
            // holding a stream, playing in 3 gives 2, 3, 0, 1.
            int first_empty = 0;
            while (first_empty < _start_queue.size() && _start_queue[first_empty]
                && !_start_queue[first_empty]->channel_url.isEmpty())
                ++first_empty;
            _start_queue.insert(first_empty, cell);
        }
    }
    cell->play_stream(url, name, logo);
}

QPair<QString, QString> MultiViewWidget::get_resume_stream() const
{
    // Listed by preference: with four cells, 2 active and 0 the last given a stream, they are
    // tried as 2, 0, 1, 3. seen drops the repeats, and the range check drops indexes that outlived
    // their cells.
    QList<std::optional<int>> candidates { active_cell_index, _last_stream_cell_index };
    for (int i = 0; i < cells.size(); ++i)
        candidates << i;
    QSet<int> seen;
    for (const std::optional<int> &c : candidates) {
        if (!c || seen.contains(*c) || *c < 0 || *c >= cells.size())
            continue;
        seen.insert(*c);
        const MultiViewCell *cell = cells[*c];
        if (!cell->channel_url.isEmpty())
            return { cell->channel_url, cell->channel_name };
    }
    return { QString(), QString() };
}

QList<MultiViewStream> MultiViewWidget::get_all_streams() const
{
    // One entry per cell, empty ones included, so the position in the list is the cell index.
    QList<MultiViewStream> out;
    for (const MultiViewCell *cell : cells)
        if (cell->waiting_url.isEmpty())
            out.append({ cell->channel_url, cell->channel_name, cell->channel_logo });
        else
            // Kept as saved until its password comes.
            out.append({ cell->waiting_url, cell->channel_name, cell->channel_logo, QString(),
                cell->waiting_account });
    return out;
}

QString MultiViewWidget::get_layout_id() const
{
    return current_layout ? current_layout->id : QString();
}

void MultiViewWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

void MultiViewWidget::_clear_start_queues()
{
    _start_queue.clear();
    _adopt_queue.clear();
    _reveal_queue.clear();
    _map_wait.clear();
    _start_timer->stop();
    _map_timer->stop();
}

void MultiViewWidget::cleanup()
{
    // Comes before the cells are touched, so no start or map timer step can reach one being taken
    // down.
    _clear_start_queues();
    for (MultiViewCell *cell : std::as_const(cells)) {
        grid_layout->removeWidget(cell);
        cell->cleanup();
        cell->setParent(nullptr);
        cell->deleteLater();
    }
    cells.clear();
    // takeAt hands over the layout item but not the widget in it, so each is disposed of
    // separately.
    while (QLayoutItem *item = grid_layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

void MultiViewWidget::retire()
{
    if (_retiring)
        return;
    _retiring = true;
    _clear_start_queues();
    hide();
    for (MultiViewCell *cell : std::as_const(cells)) {
        cell->silence();
        _to_retire.append(cell);
    }
    // Emptied right away, so calls by index that arrive during the retirement find no cell in
    // range; _to_retire now holds the cells.
    cells.clear();
    cell_count = 0;
    _debug(QStringLiteral("Ending ") + QString::number(_to_retire.size())
        + QStringLiteral(" cells, one per turn"));
    _retire_clock.start();
    _retire_timer->start(0);
}

void MultiViewWidget::_retire_next(bool force)
{
    _to_retire.removeIf([](const QPointer<MultiViewCell> &c) { return c.isNull(); });
    // A cell whose player has gone idle first: freeing the render context of
    // one still busy would wait on its core. Past the wait, any.
    qsizetype next = -1;
    for (qsizetype i = 0; i < _to_retire.size() && next < 0; ++i)
        if (_to_retire[i]->ready_to_end())
            next = i;
    // With no idle cell, the head is taken when forced or past RETIRE_WAIT_MS; otherwise next
    // stays -1 and this turn ends nothing.
    if (next < 0 && !_to_retire.isEmpty() && (force || _retire_clock.elapsed() >= RETIRE_WAIT_MS))
        next = 0;
    if (next >= 0) {
        MultiViewCell *cell = _to_retire.takeAt(next);
        // The cell stays a child of the grid until it is deleted: moved to
        // another window its render context would be freed at once.
        grid_layout->removeWidget(cell);
        cell->cleanup();
        cell->deleteLater();
    }
    // The widget schedules its own deletion here, even if it had no cells to begin with, so it
    // must not be used after that. Until then the timer runs again at once after an ended cell,
    // and after RETIRE_POLL_MS when none was ready.
    if (_to_retire.isEmpty())
        deleteLater();
    else if (!force)
        _retire_timer->start(next >= 0 ? 0 : RETIRE_POLL_MS);
}

void MultiViewWidget::finish_retiring()
{
    if (!_retiring)
        return;
    _retire_timer->stop();
    // The body runs at least once, because the step that finds the list empty is the one that
    // schedules the widget's deletion. A forced step ends a cell whenever one is left, so the loop
    // finishes.
    do
        _retire_next(true);
    while (!_to_retire.isEmpty());
}

#pragma once

// The multi-view grid: one MultiViewCell per cell of a layout, laid out in a
// grid over the video container. It keeps the active cell, maximises one cell
// and restores the grid, hands streams to cells and reads them back. It routes
// no sound and shows no menu: the main window does that through its signals.

#include "multiview_cell.h"
#include "multiview_layouts.h"

#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QGridLayout;
class QTimer;

// One cell's stream, as saved and as carried into another layout.
struct MultiViewStream
{
    QString url;
    QString name;
    QString logo;
    // The channel's category when known: a restore asks for the parental
    // PIN before a channel of a protected category plays again.
    QString category;
    // Set while the saved account of this name has no password: `url` is
    // then the address as saved, its login a marker, and the cell waits.
    QString waiting_account;
};

class MultiViewWidget : public QWidget
{
    Q_OBJECT

public:
    MultiViewWidget(QWidget *parent = nullptr, bool debug_enabled = false, DebugCallback debug_cb = {});

    void setup_grid(const MultiViewLayout &layout);
    // Starts the cells' players without holding the interface thread: on the
    // render path they are made a few at a time on threads of their own and
    // taken one per turn of the event loop; a player drawing into its cell's
    // window starts once that window is mapped (polled, up to a deadline).
    void start_players();
    // True until every cell of the grid has its player (or failed to get one).
    bool players_pending() const;
    static constexpr int MAX_MAKING = 3;
    static constexpr int MAP_POLL_MS = 5;
    static constexpr int MAP_DEADLINE_MS = 1000;
    void set_active_cell(int index);
    bool is_cell_maximized() const { return maximized_cell_index >= 0; }
    bool is_chrome_hidden() const { return _chrome_hidden; }
    void maximize_cell(int index, bool hide_chrome = false);
    void restore_grid();
    void play_in_cell(int cell_index, const QString &url, const QString &name = QString(),
        const QString &logo = QString());
    QPair<QString, QString> get_resume_stream() const;
    QList<MultiViewStream> get_all_streams() const;
    QString get_layout_id() const;
    void cleanup();
    // Leaving: hides the grid, stops every player without waiting, and ends
    // the cells one per turn of the event loop, each once its player has
    // gone idle (freeing its render context, on this thread, then waits on
    // nothing); then deletes the grid. finish_retiring() ends the rest at once.
    void retire();
    void finish_retiring();
    // How long leaving waits for a cell's player to go idle before it is
    // ended anyway, and how often it looks.
    static constexpr int RETIRE_WAIT_MS = 1500;
    static constexpr int RETIRE_POLL_MS = 10;
    bool retiring() const { return _retiring; }

    bool debug_enabled = false;
    DebugCallback debug_cb;
    QList<MultiViewCell *> cells;
    int active_cell_index = 0;
    int cell_count = 0;
    std::optional<MultiViewLayout> current_layout;
    int maximized_cell_index = -1;
    QGridLayout *grid_layout = nullptr;

signals:
    void cell_double_clicked(int index);
    void active_cell_changed(int index);
    void resized();
    // A cell's player was created.
    void cell_player_started(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool _chrome_hidden = false;
    std::optional<int> _last_stream_cell_index;
    // Cells waiting for their player to be made, made ones waiting to be
    // taken, cells whose surface is still hidden, and cells waiting for
    // their window to be mapped.
    QList<QPointer<MultiViewCell>> _start_queue;
    QList<QPointer<MultiViewCell>> _adopt_queue;
    QList<QPointer<MultiViewCell>> _reveal_queue;
    QList<QPointer<MultiViewCell>> _map_wait;
    QTimer *_start_timer = nullptr;
    QTimer *_map_timer = nullptr;
    QElapsedTimer _map_clock;
    bool _retiring = false;
    QList<QPointer<MultiViewCell>> _to_retire;
    QTimer *_retire_timer = nullptr;
    QElapsedTimer _retire_clock;

    void _make_more_players();
    void _on_player_made(MultiViewCell *cell);
    void _start_step();
    void _start_mapped_players();
    void _clear_start_queues();
    void _retire_next(bool force);

    void _debug(const QString &message) const;
    void _on_cell_clicked(int index);
    void _on_cell_stream_changed(int index);
};

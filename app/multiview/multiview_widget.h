#pragma once

// The multi-view grid: one MultiViewCell per cell of a layout, laid out in a
// grid over the video container. It keeps the active cell, maximises one cell
// and restores the grid, hands streams to cells and reads them back. It routes
// no sound and shows no menu: the main window does that through its signals.

#include "multiview_cell.h"
#include "multiview_layouts.h"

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
};

class MultiViewWidget : public QWidget
{
    Q_OBJECT

public:
    MultiViewWidget(QWidget *parent = nullptr, bool debug_enabled = false, DebugCallback debug_cb = {});

    void setup_grid(const MultiViewLayout &layout);
    // Makes the cells' players one per turn of the event loop, so the
    // interface keeps answering while a large grid starts.
    void start_players();
    bool players_pending() const { return !_start_queue.isEmpty(); }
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
    // Leaving: hides the grid and ends its cells one per turn of the event
    // loop (each frees its render context on this thread), then deletes the
    // grid. finish_retiring() ends the rest at once.
    void retire();
    void finish_retiring();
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
    QList<QPointer<MultiViewCell>> _start_queue;
    QTimer *_start_timer = nullptr;
    bool _retiring = false;
    QList<QPointer<MultiViewCell>> _to_retire;
    QTimer *_retire_timer = nullptr;

    void _start_next_player();
    void _retire_next();

    void _debug(const QString &message) const;
    void _on_cell_clicked(int index);
    void _on_cell_stream_changed(int index);
};

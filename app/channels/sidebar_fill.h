#pragma once

// Adds the rows of a long channel list (or of another long view, such as the
// favourites) in slices: the first slice at once so the top of the list
// shows immediately, then one slice per turn of the event loop so the window
// keeps answering. Rows whose name fits on one line get a
// size hint measured once per fill, so the word-wrapping delegate measures
// only the rows that wrap. Logo addresses reach the logo queue only after the
// list has painted its rows (or a short while after, when it does not paint),
// a bounded number per turn, in row order: logos never delay the rows.

#include "m3u_parser.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace channels {

class SidebarFill : public QObject
{
public:
    static constexpr int SIDEBAR_FILL_FIRST = 500;
    static constexpr int SIDEBAR_FILL_CHUNK = 400;
    static constexpr int LOGO_HANDOVER_CHUNK = 1000;
    // When the list does not paint (hidden), logos go over after this.
    static constexpr int LOGO_HANDOVER_FALLBACK_MS = 100;
    // start_rows: the slices after the first, which the list does not draw,
    // take this long each (the window answers between them).
    static constexpr int HELD_SLICE_MS = 25;
    // Once all rows of a held fill are in, the list lays them out in batches
    // of about this much work each, and keeps its picture until the last
    // batch: it draws and finds no row under a click before.
    static constexpr int HELD_LAYOUT_SLICE_MS = 15;
    // How often the end of that layout is looked for.
    static constexpr int HELD_LAYOUT_CHECK_MS = 50;

    explicit SidebarFill(QListWidget *list, QObject *parent = nullptr);

    // Set by the window; unset hooks are skipped.
    QIcon default_icon; // null when the window has none
    std::function<void(const QString &logo, QListWidgetItem *row)> queue_icon;
    std::function<void()> start_icon_queue;
    std::function<void()> refresh_visible_epg;

    // Cancels a running fill and adds rows for the channels after the rows
    // already in the list: the first SIDEBAR_FILL_FIRST before returning.
    // With `order`, the rows are channels[order[0]], channels[order[1]], ...
    void start(
        const QList<Channel> &channels, std::optional<std::vector<qint32>> order = std::nullopt);

    // A row of another view, and the address of the logo it waits for ("" for
    // none).
    struct Row
    {
        QListWidgetItem *item = nullptr;
        QString logo;
    };
    // Makes the row at a position; the measures below are set by then.
    using RowMaker = std::function<Row(qsizetype index)>;
    // The same for `count` rows that `make_row` makes. Each slice makes the
    // list lay its rows out again from the top and draw them: for a million
    // rows that took a quarter of a minute, with nothing drawn. Once the
    // first slice has been drawn, the list keeps that picture while the rest
    // goes in, HELD_SLICE_MS of work a turn, and while they are laid out.
    void start_rows(qsizetype count, RowMaker make_row);
    // The list keeps its picture while a fill from start_rows goes on and
    // its rows are laid out.
    bool drawing_held() const { return held_; }
    // Whether a row of this text takes row_hint: it fits on one line.
    bool fits_one_line(const QString &text) const;
    // Adds the next slice; limit 0 means SIDEBAR_FILL_CHUNK. With
    // `for_ms`, as many rows as go in that time instead, `limit` at most.
    void fill_chunk(int limit = 0, int for_ms = 0);
    // Stops the fill and drops a pending scroll restore.
    void cancel();
    // The size of a one-line channel row, or none when it cannot be measured.
    std::optional<QSize> measure_plain_row_hint();
    // A scroll value to apply once the fill is complete.
    void queue_scroll_restore(int value);
    void apply_pending_scroll();

    bool running() const { return total_ > 0; }
    // Rows added whose logo address has not reached the queue yet.
    qsizetype logos_waiting() const { return logo_rows_.size() - logo_pos_; }
    // Hands the waiting logo addresses over: at most LOGO_HANDOVER_CHUNK,
    // then again on the next turn while some wait.
    void hand_over_logos();
    // Rows this fill adds in all.
    qsizetype row_count() const { return total_; }

    // Fill state.
    QList<Channel> items;
    std::optional<std::vector<qint32>> order; // none: items in their own order
    qsizetype pos = 0;
    std::optional<QSize> row_hint;
    std::optional<QFontMetrics> row_fm;
    int text_room = 0;
    std::optional<int> pending_scroll_restore;
    // The last restored value: the rows are laid out in batches after the
    // restore, so the bar follows the range until the value fits, unless
    // the user moves it first or another view starts.
    std::optional<int> growing_scroll_target;
    // Bumped by every start and cancel; a timer tick of an older fill adds
    // nothing.
    quint64 generation = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LogoRow
    {
        qsizetype row; // where the fill put it: rows are only appended meanwhile
        QListWidgetItem *item;
        QString logo;
    };

    void begin(qsizetype count, RowMaker make_row, bool refresh_epg_at_end, bool hold);
    void hold_drawing(bool hold);
    bool first_slice_laid_out() const;
    void on_layout_check();
    Row channel_row(qsizetype index) const;
    void on_timer();
    void on_scroll_range_changed(int min, int max);

    QListWidget *list_;
    RowMaker make_row_;
    qsizetype total_ = 0; // rows of the running fill; 0 when none runs
    bool refresh_epg_at_end_ = false;
    // start_rows: the list is to keep its picture once the first slice is
    // drawn (waiting_first_paint_), and keeps it (held_).
    bool hold_after_first_ = false;
    bool waiting_first_paint_ = false;
    QElapsedTimer first_paint_wait_;
    bool held_ = false;
    QTimer *layout_check_ = nullptr;
    QTimer *timer_ = nullptr;
    quint64 timer_generation_ = 0;
    int growing_scroll_set_ = 0;
    QList<LogoRow> logo_rows_;
    qsizetype logo_pos_ = 0;
    QTimer *logo_timer_ = nullptr;
    // The width of each ASCII letter in row_fm, for the quick look at a row.
    std::vector<int> ascii_advance_;
};

} // namespace channels

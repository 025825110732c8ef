#pragma once

// Adds the rows of a long channel list in slices: the first slice at once so
// the top of the list shows immediately, then one slice per turn of the event
// loop so the window keeps answering. Rows whose name fits on one line get a
// size hint measured once per fill, so the word-wrapping delegate measures
// only the rows that wrap.

#include "m3u_parser.h"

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
    // Adds the next slice; limit 0 means SIDEBAR_FILL_CHUNK.
    void fill_chunk(int limit = 0);
    // Stops the fill and drops a pending scroll restore.
    void cancel();
    // The size of a one-line channel row, or none when it cannot be measured.
    std::optional<QSize> measure_plain_row_hint();
    // A scroll value to apply once the fill is complete.
    void queue_scroll_restore(int value);
    void apply_pending_scroll();

    bool running() const { return !items.isEmpty(); }
    // Rows this fill adds in all.
    qsizetype row_count() const { return order ? qsizetype(order->size()) : items.size(); }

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

private:
    void on_timer();
    void on_scroll_range_changed(int min, int max);

    QListWidget *list_;
    QTimer *timer_ = nullptr;
    quint64 timer_generation_ = 0;
    int growing_scroll_set_ = 0;
};

} // namespace channels

#include "sidebar_fill.h"

#include "channels/channel_fields.h"
#include "channels/search_box.h"
#include "channels/sidebar_rows.h"
#include "platform/debug.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace channels {

namespace {
// The icon column and the margins a one-line name must leave free.
constexpr int CHANNEL_ICON_W = 48;
constexpr int ROW_TEXT_MARGIN = 30;
constexpr int MIN_TEXT_ROOM = 40;
constexpr int LAYOUT_BATCH_SIZE = 100;
// Rows measured to size the batches of a held fill's layout.
constexpr int LAYOUT_COST_SAMPLES = 256;
// A plain row's letters must leave a twentieth of their width to spare to
// be taken for one line unmeasured.
constexpr int QUICK_FIT_SLACK = 20;
// The longest a held fill waits for the list to draw its first slice.
constexpr qint64 FIRST_PAINT_WAIT_MS = 2000;
// A slice given a time looks at the clock after this many rows.
constexpr qsizetype TIME_CHECK_ROWS = 64;
} // namespace

SidebarFill::SidebarFill(QListWidget *list, QObject *parent)
    : QObject(parent)
    , list_(list)
{
    // A single-pass layout walks every row after each slice, so a list of
    // 100,000 rows would stall the window longer with every turn; in batches
    // each turn lays out a bounded number of rows.
    list_->setLayoutMode(QListView::Batched);
    list_->setBatchSize(LAYOUT_BATCH_SIZE);
    // The range reaches its full size only when the last batch is laid out.
    connect(list_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
        &SidebarFill::on_scroll_range_changed);
    logo_timer_ = new QTimer(this);
    logo_timer_->setSingleShot(true);
    connect(logo_timer_, &QTimer::timeout, this, &SidebarFill::hand_over_logos);
    layout_check_ = new QTimer(this);
    layout_check_->setInterval(HELD_LAYOUT_CHECK_MS);
    connect(layout_check_, &QTimer::timeout, this, &SidebarFill::on_layout_check);
    list_->viewport()->installEventFilter(this);
}

bool SidebarFill::eventFilter(QObject *watched, QEvent *event)
{
    // The rows are on screen: their logos may go to the queue from the next turn.
    if (event->type() == QEvent::Paint && watched == list_->viewport() && logos_waiting() > 0)
        logo_timer_->start(0);
    // The first slice is on screen: the rest may follow.
    if (event->type() == QEvent::Paint && watched == list_->viewport() && waiting_first_paint_
        && first_slice_laid_out()) {
        waiting_first_paint_ = false;
        timer_generation_ = generation;
        timer_->start(0);
    }
    return QObject::eventFilter(watched, event);
}

void SidebarFill::hand_over_logos()
{
    const qsizetype end = std::min(logo_rows_.size(), logo_pos_ + LOGO_HANDOVER_CHUNK);
    for (; logo_pos_ < end; ++logo_pos_) {
        const LogoRow &r = logo_rows_.at(logo_pos_);
        // Compared, never dereferenced: a row the list no longer holds is skipped.
        if (queue_icon && list_->item(int(r.row)) == r.item)
            queue_icon(r.logo, r.item);
    }
    if (logo_pos_ < logo_rows_.size()) {
        logo_timer_->start(0);
    } else {
        logo_rows_.clear();
        logo_pos_ = 0;
    }
    if (start_icon_queue)
        start_icon_queue();
}

void SidebarFill::start(
    const QList<Channel> &channels, std::optional<std::vector<qint32>> rows_order)
{
    cancel();
    items = channels;
    order = std::move(rows_order);
    const qsizetype count = order ? qsizetype(order->size()) : items.size();
    RowMaker channel_rows = [this](qsizetype i) { return channel_row(i); };
    begin(count, std::move(channel_rows), true, false);
}

void SidebarFill::start_rows(qsizetype count, RowMaker make_row)
{
    cancel();
    begin(count, std::move(make_row), false, true);
}

void SidebarFill::begin(qsizetype count, RowMaker make_row, bool refresh_epg_at_end, bool hold)
{
    if (count == 0) { // nothing to add: not running
        items.clear();
        order.reset();
    } else {
        make_row_ = std::move(make_row);
        total_ = count;
        refresh_epg_at_end_ = refresh_epg_at_end;
        hold_after_first_ = hold;
    }
    pos = 0;
    row_hint = measure_plain_row_hint();
    row_fm.emplace(list_->font());
    text_room
        = std::max(MIN_TEXT_ROOM, list_->viewport()->width() - CHANNEL_ICON_W - ROW_TEXT_MARGIN);
    ascii_advance_.assign(128, 0);
    for (int c = 32; c < 127; ++c)
        ascii_advance_[size_t(c)] = row_fm->horizontalAdvance(QChar(c));
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setInterval(0);
        connect(timer_, &QTimer::timeout, this, &SidebarFill::on_timer);
    }
    if (hold_after_first_) {
        // The first slice is laid out in one batch, so the first picture
        // shows it.
        list_->setBatchSize(SIDEBAR_FILL_FIRST);
    }
    fill_chunk(SIDEBAR_FILL_FIRST);
    if (hold_after_first_ && running()) {
        // Drawn first, unless the list is not drawn at all.
        waiting_first_paint_ = true;
        first_paint_wait_.start();
        timer_->start(LOGO_HANDOVER_FALLBACK_MS);
    }
}

bool SidebarFill::first_slice_laid_out() const
{
    const int last = std::min(list_->count(), SIDEBAR_FILL_FIRST) - 1;
    return last < 0 || list_->visualItemRect(list_->item(last)).isValid();
}

void SidebarFill::hold_drawing(bool hold)
{
    // Held again for each slice: whoever draws rows afresh meanwhile (the
    // guide's cards) lets the list draw again when done.
    if (hold) {
        held_ = true;
        if (list_->updatesEnabled())
            list_->setUpdatesEnabled(false);
    } else if (std::exchange(held_, false)) {
        list_->setUpdatesEnabled(true);
    }
}

void SidebarFill::on_layout_check()
{
    if (list_->count() > 0 && !list_->visualItemRect(list_->item(list_->count() - 1)).isValid())
        return;
    layout_check_->stop();
    list_->setBatchSize(LAYOUT_BATCH_SIZE);
    hold_drawing(false);
    platform::debug_print(QStringLiteral("[SIDEBAR] rows laid out:"), list_->count());
}

bool SidebarFill::fits_one_line(const QString &text) const
{
    if (!row_hint || !row_fm)
        return false;
    // Shaping a text costs microseconds, a million rows seconds: a plain
    // text whose letters' widths add up to well inside the room fits
    // whatever its kerning does; only the others are measured.
    // One whose letters add up to twice the room cannot fit either.
    qint64 sum = 0;
    bool plain = !ascii_advance_.empty();
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126) {
            plain = false;
            break;
        }
        sum += ascii_advance_[c.unicode()];
        if (sum > 2 * qint64(text_room))
            return false;
    }
    if (plain && sum + sum / QUICK_FIT_SLACK + 2 <= text_room)
        return true;
    return row_fm->horizontalAdvance(text) <= text_room;
}

SidebarFill::Row SidebarFill::channel_row(qsizetype i) const
{
    const Channel &ch = items.at(order ? (*order)[size_t(i)] : i);
    const QString name = field_text(ch.name());
    auto *row = new QListWidgetItem(name);
    row->setData(ROLE_DATA, ch.url());
    row->setData(ROLE_RAW_NAME, name);
    row->setData(ROLE_META, QVariant::fromValue(ch));
    if (!default_icon.isNull())
        row->setIcon(default_icon);
    if (fits_one_line(name))
        row->setSizeHint(*row_hint);
    apply_item_tooltip(row, name);
    return { row, field_text(ch.logo()) };
}

void SidebarFill::on_timer()
{
    if (timer_generation_ != generation)
        return;
    // A list on screen that has not drawn the first slice yet (the window
    // is busy drawing video) is given a while longer.
    if (waiting_first_paint_ && list_->isVisible()
        && first_paint_wait_.elapsed() < FIRST_PAINT_WAIT_MS) {
        timer_->start(LOGO_HANDOVER_FALLBACK_MS);
        return;
    }
    waiting_first_paint_ = false;
    if (hold_after_first_) {
        hold_drawing(true);
        // Each slice makes the list lay its rows out again from the top:
        // while the picture is held, a row a turn is all it need do.
        list_->setBatchSize(1);
        fill_chunk(std::numeric_limits<int>::max(), HELD_SLICE_MS);
        return;
    }
    fill_chunk();
}

void SidebarFill::fill_chunk(int limit, int for_ms)
{
    if (!running())
        return;
    const qsizetype total = total_;
    qsizetype end = std::min(total, pos + qsizetype(limit > 0 ? limit : SIDEBAR_FILL_CHUNK));
    QElapsedTimer clock;
    clock.start();
    for (qsizetype i = pos; i < end; ++i) {
        Row made = make_row_(i);
        list_->addItem(made.item);
        if (!made.logo.isEmpty())
            logo_rows_.append({ list_->count() - 1, made.item, std::move(made.logo) });
        if (for_ms > 0 && (i - pos) % TIME_CHECK_ROWS == TIME_CHECK_ROWS - 1
            && clock.elapsed() >= for_ms)
            end = i + 1;
    }
    pos = end;
    if (logos_waiting() > 0 && !logo_timer_->isActive())
        logo_timer_->start(LOGO_HANDOVER_FALLBACK_MS);
    if (end < total) {
        timer_generation_ = generation;
        timer_->start(0);
        return;
    }
    const bool refresh_epg = refresh_epg_at_end_;
    if (held_) {
        // Batches of about HELD_LAYOUT_SLICE_MS, from what rows across the
        // list cost to size.
        QElapsedTimer sizing;
        sizing.start();
        const int count = list_->count();
        const int samples = std::min(count, LAYOUT_COST_SAMPLES);
        for (int k = 0; k < samples; ++k)
            list_->sizeHintForRow(int(qint64(k) * (count - 1) / std::max(1, samples - 1)));
        const double row_ms = std::max(1e-6, double(sizing.nsecsElapsed()) / 1e6 / samples);
        list_->setBatchSize(int(std::clamp(
            double(HELD_LAYOUT_SLICE_MS) / row_ms, double(LAYOUT_BATCH_SIZE), double(count))));
        layout_check_->start();
    }
    hold_after_first_ = false;
    items.clear();
    order.reset();
    make_row_ = {};
    total_ = 0;
    pos = 0;
    platform::debug_print(QStringLiteral("[SIDEBAR] rows filled:"), list_->count());
    apply_pending_scroll();
    if (refresh_epg && refresh_visible_epg)
        refresh_visible_epg();
}

void SidebarFill::cancel()
{
    ++generation;
    if (timer_)
        timer_->stop();
    items.clear();
    order.reset();
    make_row_ = {};
    total_ = 0;
    pos = 0;
    hold_after_first_ = waiting_first_paint_ = false;
    hold_drawing(false);
    layout_check_->stop();
    list_->setBatchSize(LAYOUT_BATCH_SIZE);
    pending_scroll_restore.reset();
    growing_scroll_target.reset();
    logo_timer_->stop();
    logo_rows_.clear();
    logo_pos_ = 0;
}

std::optional<QSize> SidebarFill::measure_plain_row_hint()
{
    try {
        auto *probe = new QListWidgetItem(QStringLiteral("Wg"));
        if (!default_icon.isNull())
            probe->setIcon(default_icon);
        list_->addItem(probe);
        const int row = list_->row(probe);
        const int height = list_->sizeHintForRow(row);
        delete list_->takeItem(row);
        // The row asks for no width and takes the list's as it is drawn: a
        // width measured now would outlast the vertical scroll bar that the
        // rows bring and make the list scroll sideways.
        if (height > 0)
            return QSize(0, height);
        return std::nullopt;
    } catch (const std::exception &e) {
        platform::debug_print("[SIDEBAR] Could not measure row height:", e);
        return std::nullopt;
    }
}

void SidebarFill::queue_scroll_restore(int value)
{
    pending_scroll_restore = value;
    QTimer::singleShot(0, this, &SidebarFill::apply_pending_scroll);
}

void SidebarFill::apply_pending_scroll()
{
    if (!pending_scroll_restore)
        return;
    if (running())
        return;
    const int value = *pending_scroll_restore;
    pending_scroll_restore.reset();
    try {
        QScrollBar *bar = list_->verticalScrollBar();
        bar->setValue(std::min(value, bar->maximum()));
        // The range may still be the old list's, or only the first batch's:
        // keep following it until a layout shows the value fits.
        growing_scroll_target = value;
        growing_scroll_set_ = bar->value();
    } catch (const std::exception &e) {
        platform::debug_print("[PLAYLIST] could not restore scroll:", e);
    }
}

void SidebarFill::on_scroll_range_changed(int, int max)
{
    if (!growing_scroll_target)
        return;
    QScrollBar *bar = list_->verticalScrollBar();
    if (bar->value() != growing_scroll_set_) { // the user scrolled meanwhile
        growing_scroll_target.reset();
        return;
    }
    const int target = *growing_scroll_target;
    bar->setValue(std::min(target, max));
    growing_scroll_set_ = bar->value();
    if (max >= target)
        growing_scroll_target.reset();
}

} // namespace channels

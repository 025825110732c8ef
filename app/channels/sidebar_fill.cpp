#include "sidebar_fill.h"

#include "channels/channel_fields.h"
#include "channels/search_box.h"
#include "channels/sidebar_rows.h"
#include "platform/debug.h"

#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

#include <exception>

namespace channels {

namespace {
// The icon column and the margins a one-line name must leave free.
constexpr int CHANNEL_ICON_W = 48;
constexpr int ROW_TEXT_MARGIN = 30;
constexpr int MIN_TEXT_ROOM = 40;
constexpr int MIN_HINT_WIDTH = 50;
constexpr int HINT_WIDTH_MARGIN = 4;
constexpr int LAYOUT_BATCH_SIZE = 100;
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
    list_->viewport()->installEventFilter(this);
}

bool SidebarFill::eventFilter(QObject *watched, QEvent *event)
{
    // The rows are on screen: their logos may go to the queue from the next turn.
    if (event->type() == QEvent::Paint && watched == list_->viewport() && logos_waiting() > 0)
        logo_timer_->start(0);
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
    if (row_count() == 0) { // nothing to add: not running
        items.clear();
        order.reset();
    }
    pos = 0;
    row_hint = measure_plain_row_hint();
    row_fm.emplace(list_->font());
    text_room
        = std::max(MIN_TEXT_ROOM, list_->viewport()->width() - CHANNEL_ICON_W - ROW_TEXT_MARGIN);
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setInterval(0);
        connect(timer_, &QTimer::timeout, this, &SidebarFill::on_timer);
    }
    fill_chunk(SIDEBAR_FILL_FIRST);
}

void SidebarFill::on_timer()
{
    if (timer_generation_ != generation)
        return;
    fill_chunk();
}

void SidebarFill::fill_chunk(int limit)
{
    if (items.isEmpty())
        return;
    const qsizetype total = row_count();
    const qsizetype end = std::min(total, pos + qsizetype(limit > 0 ? limit : SIDEBAR_FILL_CHUNK));
    const std::optional<QSize> hint = row_hint;
    const bool measure = hint.has_value() && row_fm.has_value();
    const int room = text_room;
    for (qsizetype i = pos; i < end; ++i) {
        const Channel &ch = items.at(order ? (*order)[size_t(i)] : i);
        const QString name = field_text(ch.name());
        auto *row = new QListWidgetItem(name);
        row->setData(ROLE_DATA, ch.url());
        row->setData(ROLE_RAW_NAME, name);
        row->setData(ROLE_META, QVariant::fromValue(ch));
        if (!default_icon.isNull())
            row->setIcon(default_icon);
        if (measure && row_fm->horizontalAdvance(name) <= room)
            row->setSizeHint(*hint);
        list_->addItem(row);
        apply_item_tooltip(row, name);
        QString logo = field_text(ch.logo());
        if (!logo.isEmpty())
            logo_rows_.append({ list_->count() - 1, row, std::move(logo) });
    }
    pos = end;
    if (logos_waiting() > 0 && !logo_timer_->isActive())
        logo_timer_->start(LOGO_HANDOVER_FALLBACK_MS);
    if (end < total) {
        timer_generation_ = generation;
        timer_->start();
        return;
    }
    items.clear();
    order.reset();
    pos = 0;
    platform::debug_print(QStringLiteral("[SIDEBAR] rows filled:"), list_->count());
    apply_pending_scroll();
    if (refresh_visible_epg)
        refresh_visible_epg();
}

void SidebarFill::cancel()
{
    ++generation;
    if (timer_)
        timer_->stop();
    items.clear();
    order.reset();
    pos = 0;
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
        const int width = std::max(MIN_HINT_WIDTH, list_->viewport()->width() - HINT_WIDTH_MARGIN);
        if (height > 0)
            return QSize(width, height);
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
    if (!items.isEmpty())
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

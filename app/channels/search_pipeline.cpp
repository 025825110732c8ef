#include "search_pipeline.h"

#include "platform/debug.h"

#include <QListWidget>

namespace channels {

SearchPipeline::SearchPipeline(QListWidget *list, QObject *parent) : QObject(parent), list_(list)
{
    debounce_timer.setSingleShot(true);
    debounce_timer.setInterval(SEARCH_DEBOUNCE_MS);
    connect(&debounce_timer, &QTimer::timeout, this, &SearchPipeline::execute_debounced_search);
    chunk_timer.setSingleShot(true);
    connect(&chunk_timer, &QTimer::timeout, this, &SearchPipeline::render_next_chunk);
}

SearchPipeline::~SearchPipeline()
{
    discard_items();
}

void SearchPipeline::on_search_text_changed(const QString &text)
{
    pending_search_text = text;
    ++current_search_id;
    chunk_timer.stop();
    debounce_timer.start();
}

void SearchPipeline::execute_debounced_search()
{
    ++current_search_id;
    chunk_timer.stop();
    const QString text = pending_search_text;
    if (run_search)
        run_search(text);
}

void SearchPipeline::discard_items()
{
    // Rows already added belong to the list; the rest are still ours.
    for (qsizetype i = pending_search_index; i < pending_search_items.size(); ++i)
        delete pending_search_items[i].item;
    pending_search_items.clear();
    pending_search_index = 0;
    make_row_ = nullptr;
    made_count_ = 0;
}

qsizetype SearchPipeline::pending_count() const
{
    return make_row_ ? made_count_ : pending_search_items.size();
}

void SearchPipeline::drop_pending()
{
    chunk_timer.stop();
    discard_items();
}

void SearchPipeline::render_rows(QList<PendingSidebarRow> rows, const QString &title_refresh)
{
    discard_items();
    pending_search_items = std::move(rows);
    pending_search_index = 0;
    pending_search_id = current_search_id;
    pending_title_refresh = title_refresh;
    render_next_chunk();
}

void SearchPipeline::render_made_rows(
    qsizetype count, RowMaker make_row, const QString &title_refresh)
{
    discard_items();
    make_row_ = std::move(make_row);
    made_count_ = count;
    pending_search_id = current_search_id;
    pending_title_refresh = title_refresh;
    render_next_chunk();
}

void SearchPipeline::render_next_chunk()
{
    if (pending_search_id != current_search_id)
        return;
    const qsizetype start = pending_search_index;
    const qsizetype total = pending_count();
    const qsizetype end = std::min(start + qsizetype(search_chunk_size), total);
    for (qsizetype i = start; i < end; ++i) {
        const PendingSidebarRow row = make_row_ ? make_row_(i) : pending_search_items.at(i);
        list_->addItem(row.item);
        if (row.logo && !row.logo->isEmpty() && queue_icon)
            queue_icon(*row.logo, row.item);
    }
    pending_search_index = end;
    if (end < total) {
        chunk_timer.start(chunk_interval_ms);
        return;
    }
    platform::debug_print(QStringLiteral("[SIDEBAR] rows filled:"), list_->count());
    if (start_icon_queue)
        start_icon_queue();
    discard_items();
    if (!pending_title_refresh.isEmpty()) {
        const QString title = pending_title_refresh;
        pending_title_refresh.clear();
        if (refresh_window_title)
            refresh_window_title(title);
    }
}

} // namespace channels


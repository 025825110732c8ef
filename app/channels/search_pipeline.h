#pragma once

// The search box's debounce and the stepwise renderer that adds prepared rows
// (search results, Xtream items) to the channel list a hundred at a time.
// Every edit and every search start bumps a generation number; a render step
// adds rows only while its rows belong to the newest generation.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QListWidget;
class QListWidgetItem;

namespace channels {

// A finished row waiting to be added to the list; owned by the pipeline until
// it is added.
struct PendingSidebarRow {
    QListWidgetItem *item = nullptr;
    std::optional<QString> logo;
    bool is_category = false;
};

class SearchPipeline : public QObject
{
public:
    static constexpr int SEARCH_DEBOUNCE_MS = 300;
    static constexpr int SEARCH_CHUNK_INTERVAL_MS = 10;
    static constexpr int SEARCH_CHUNK_SIZE = 100;

    SearchPipeline(QListWidget *list, QObject *parent = nullptr);
    ~SearchPipeline() override;

    // What the pipeline calls out to; unset hooks are skipped.
    std::function<void(const QString &text)> run_search;               // after the debounce
    std::function<void(const QString &logo, QListWidgetItem *item)> queue_icon;
    std::function<void()> start_icon_queue;
    std::function<void(const QString &extra)> refresh_window_title;

    // Slot of the search box's textChanged.
    void on_search_text_changed(const QString &text);
    // Slot of the debounce timer.
    void execute_debounced_search();
    // Hands prepared rows to the renderer under the current generation and adds
    // the first step at once. With no rows: starts the logo queue and applies
    // the title.
    void render_rows(QList<PendingSidebarRow> rows, const QString &title_refresh = QString());
    // The same for rows made only when their step comes, so a long list costs
    // a step's worth of row building at a time.
    using RowMaker = std::function<PendingSidebarRow(qsizetype index)>;
    void render_made_rows(
        qsizetype count, RowMaker make_row, const QString &title_refresh = QString());
    // Slot of the chunk timer.
    void render_next_chunk();
    // Stops the chunk timer and discards the rows not yet added.
    void drop_pending();
    // Stops the debounce (the window is closing).
    void stop_debounce() { debounce_timer.stop(); }

    QTimer debounce_timer;
    QTimer chunk_timer;
    QString pending_search_text;
    quint64 current_search_id = 0;
    int search_chunk_size = SEARCH_CHUNK_SIZE;
    int chunk_interval_ms = SEARCH_CHUNK_INTERVAL_MS;
    QList<PendingSidebarRow> pending_search_items;
    qsizetype pending_search_index = 0;
    quint64 pending_search_id = 0;
    QString pending_title_refresh;

private:
    void discard_items();
    qsizetype pending_count() const;

    RowMaker make_row_;
    qsizetype made_count_ = 0;

    QListWidget *list_;
};

} // namespace channels

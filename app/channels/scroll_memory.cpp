#include "scroll_memory.h"

#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace channels {

CategoryScrollMemory::CategoryScrollMemory(QObject *parent) : QObject(parent) {}

void CategoryScrollMemory::on_scroll_changed(int value, const ScrollViewState &view)
{
    if (suppress || !view.showing_categories || !view.search_blank)
        return;
    if (view.xtream_mode) {
        if (view.xtream_level == QLatin1String("category_list"))
            xtream_category_scroll = value;
        return;
    }
    if (!view.category_open)
        playlist_category_scroll = value;
}

void CategoryScrollMemory::store(const QString &mode, const QScrollBar *bar)
{
    if (!bar)
        return;
    if (mode == QLatin1String("playlist"))
        playlist_category_scroll = bar->value();
    else if (mode == QLatin1String("xtream"))
        xtream_category_scroll = bar->value();
}

std::optional<int> CategoryScrollMemory::remembered(const QString &mode) const
{
    if (mode == QLatin1String("playlist"))
        return playlist_category_scroll;
    if (mode == QLatin1String("xtream"))
        return xtream_category_scroll;
    return std::nullopt;
}

void CategoryScrollMemory::restore(const QString &mode, QScrollBar *bar)
{
    const std::optional<int> value = remembered(mode);
    if (!value || !bar)
        return;
    suppress = true;
    QPointer<QScrollBar> guard(bar);
    const int v = *value;
    QTimer::singleShot(restore_delay_ms, this, [this, guard, v] {
        if (guard) {
            const int maximum = guard->maximum();
            guard->setValue(maximum > 0 ? std::min(v, maximum) : v);
        }
        suppress = false;
    });
}

void CategoryScrollMemory::scroll_to_top(bool showing_categories, QScrollBar *bar)
{
    if (showing_categories || !bar)
        return;
    bar->setValue(0);
}

} // namespace channels

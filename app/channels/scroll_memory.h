#pragma once

// Where the playlist and the Xtream category lists were left, so that
// returning to them lands on the same place. Channel lists always open at the
// top and are never remembered.

#include <QObject>
#include <QString>

#include <optional>

class QScrollBar;

namespace channels {

// The view facts the scroll tracking looks at.
struct ScrollViewState {
    bool showing_categories = true;
    bool search_blank = true; // the search box holds nothing but blanks
    bool xtream_mode = false;
    QString xtream_level = QStringLiteral("root");
    bool category_open = false; // current_category is set
};

class CategoryScrollMemory : public QObject
{
public:
    static constexpr int RESTORE_DELAY_MS = 50;

    explicit CategoryScrollMemory(QObject *parent = nullptr);

    // Remembers a scroll value while an unfiltered category list is on show
    // and the list is not being rebuilt.
    void on_scroll_changed(int value, const ScrollViewState &view);
    // Stores the bar's current value for "playlist" or "xtream".
    void store(const QString &mode, const QScrollBar *bar);
    // Restores the mode's value RESTORE_DELAY_MS later (clamped to the bar's
    // maximum when it has one), suppressing tracking until then. Does nothing
    // when no value is remembered or there is no bar.
    void restore(const QString &mode, QScrollBar *bar);
    void clear_suppress() { suppress = false; }
    // A channel list goes to its top; a category list keeps its place.
    static void scroll_to_top(bool showing_categories, QScrollBar *bar);

    std::optional<int> remembered(const QString &mode) const;

    std::optional<int> playlist_category_scroll;
    std::optional<int> xtream_category_scroll;
    bool suppress = false;
    int restore_delay_ms = RESTORE_DELAY_MS; // tests shorten it
};

} // namespace channels

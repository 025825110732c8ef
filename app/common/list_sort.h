#pragma once

// Ordering of category and channel lists: the source order or one of four
// alphabetical orders, all stable and compared by code point, never by locale.

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace channels {

// ListSortOrder values, in the order the Sort menu shows them.
inline constexpr const char *SORT_PLAYLIST = "playlist";
inline constexpr const char *SORT_ASC = "asc";
inline constexpr const char *SORT_DESC = "desc";
inline constexpr const char *SORT_NATURAL_ASC = "natural_asc";
inline constexpr const char *SORT_NATURAL_DESC = "natural_desc";

struct SortMenuEntry {
    const char *value;
    const char *label; // source text, translated in the "MainWindow" context
};
inline constexpr SortMenuEntry SORT_MENU_ENTRIES[] = {
    {SORT_PLAYLIST, QT_TRANSLATE_NOOP("MainWindow", "Playlist Order")},
    {SORT_ASC, QT_TRANSLATE_NOOP("MainWindow", "A - Z")},
    {SORT_DESC, QT_TRANSLATE_NOOP("MainWindow", "Z - A")},
    {SORT_NATURAL_ASC, QT_TRANSLATE_NOOP("MainWindow", "Natural A - Z")},
    {SORT_NATURAL_DESC, QT_TRANSLATE_NOOP("MainWindow", "Natural Z - A")},
};

// The natural sort key of a text: lower-cased, then cut into text stretches and
// digit runs (see textrules::natural_key). Keys compare with < and ==.
using NaturalKey = std::u32string;
NaturalKey natural_sort_key(const QString &s);

// The order in which items with these key texts are to be shown: indices into
// keys. Stable in every direction (ties keep their incoming order, descending
// included); "playlist" and any unknown order give 0, 1, 2, ...
std::vector<qsizetype> sort_permutation(const QStringList &keys, const QString &order);

// The items in the given order; key_func maps an item to its key text. The
// given list is never changed. Each key is computed once per sort.
template <typename T, typename KeyFn>
QList<T> sort_list(const QList<T> &items, const QString &order, KeyFn key_func)
{
    if (order != QLatin1String(SORT_ASC) && order != QLatin1String(SORT_DESC)
        && order != QLatin1String(SORT_NATURAL_ASC) && order != QLatin1String(SORT_NATURAL_DESC))
        return items;
    QStringList keys;
    keys.reserve(items.size());
    for (const T &item : items)
        keys.append(key_func(item));
    QList<T> out;
    out.reserve(items.size());
    for (qsizetype i : sort_permutation(keys, order))
        out.append(items.at(i));
    return out;
}

// Texts sorted by themselves.
QStringList sort_list(const QStringList &items, const QString &order);

} // namespace channels

/*
 * Orders texts by computing a permutation of their indices instead of moving them.
 * sort_permutation turns each text into a lower-case key, plain or natural, and stable_order sorts
 * the indices by those keys. sort_list applies this with each text as its own key.
 */
#include "list_sort.h"

#include "text_rules.h"

namespace channels {

namespace {

// Sorts the indices by precomputed keys; descending keeps ties in their
// incoming order as Python's sorted(reverse=True) does.
template <typename Key>
std::vector<qsizetype> stable_order(const std::vector<Key> &keys, bool descending)
{
    // Place n of the result holds the incoming index of the item that goes there: keys b, a, b
    // descending give 0, 2, 1, where reversing the ascending order would give 2, 0, 1.
    std::vector<qsizetype> idx(keys.size());
    std::iota(idx.begin(), idx.end(), qsizetype(0));
    if (descending)
        std::stable_sort(idx.begin(), idx.end(),
                         [&](qsizetype a, qsizetype b) { return keys[size_t(b)] < keys[size_t(a)]; });
    else
        std::stable_sort(idx.begin(), idx.end(),
                         [&](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; });
    return idx;
}

} // namespace

NaturalKey natural_sort_key(const QString &s)
{
    return textrules::natural_key(s.toLower());
}

std::vector<qsizetype> sort_permutation(const QStringList &keys, const QString &order)
{
    const bool plain = order == QLatin1String(SORT_ASC) || order == QLatin1String(SORT_DESC);
    const bool natural
        = order == QLatin1String(SORT_NATURAL_ASC) || order == QLatin1String(SORT_NATURAL_DESC);
    if (!plain && !natural) {
        // An unknown order keeps the incoming one: three keys give 0, 1, 2.
        std::vector<qsizetype> idx(size_t(keys.size()));
        std::iota(idx.begin(), idx.end(), qsizetype(0));
        return idx;
    }
    const bool descending
        = order == QLatin1String(SORT_DESC) || order == QLatin1String(SORT_NATURAL_DESC);
    // Built once per text, so comparisons during the sort convert nothing.
    std::vector<std::u32string> built;
    built.reserve(size_t(keys.size()));
    for (const QString &k : keys)
        built.push_back(natural ? natural_sort_key(k) : textrules::codepoints(k.toLower()));
    return stable_order(built, descending);
}

QStringList sort_list(const QStringList &items, const QString &order)
{
    return sort_list(QList<QString>(items), order, [](const QString &s) { return s; });
}

} // namespace channels

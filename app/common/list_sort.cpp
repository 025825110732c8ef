/*
 * Computes the display order of lists as a permutation of indices, which the sort_list template in
 * the header then applies to the items. Sorting indices leaves the items untouched until the order
 * is known.
 */
#include "list_sort.h"

#include "text_rules.h"

namespace channels {

NaturalKey natural_sort_key(const QString &s)
{
    NaturalKey key;
    textrules::append_natural_key(key, s, true);
    return key;
}

// Entry i of the result is the index of the item to show at place i. For "b", "a", "b" ascending
// gives 1, 0, 2 and descending 0, 2, 1.
std::vector<qsizetype> sort_permutation(const QStringList &keys, const QString &order)
{
    std::vector<qsizetype> idx(size_t(keys.size()));
    std::iota(idx.begin(), idx.end(), qsizetype(0));
    const bool plain = order == QLatin1String(SORT_ASC) || order == QLatin1String(SORT_DESC);
    const bool natural
        = order == QLatin1String(SORT_NATURAL_ASC) || order == QLatin1String(SORT_NATURAL_DESC);
    if (!plain && !natural)
        return idx;
    const bool descending
        = order == QLatin1String(SORT_DESC) || order == QLatin1String(SORT_NATURAL_DESC);

    // Every key is built once into one buffer; the sort compares views of it.
    std::u32string pool;
    // The 24 characters per key are only a first reservation; longer keys make the pool grow.
    pool.reserve(size_t(keys.size()) * 24);
    // Offsets rather than pointers, because growth may move the pool's storage. Views are formed
    // only once it is complete.
    std::vector<std::pair<size_t, size_t>> spans;
    spans.reserve(size_t(keys.size()));
    for (const QString &k : keys) {
        const size_t start = pool.size();
        if (natural)
            textrules::append_natural_key(pool, k, true);
        else
            textrules::append_codepoints(pool, k, true);
        spans.emplace_back(start, pool.size() - start);
    }
    const auto view = [&](qsizetype i) {
        const auto &[start, len] = spans[size_t(i)];
        return std::u32string_view(pool.data() + start, len);
    };
    // Descending keeps ties in their incoming order, as sorted(reverse=True).
    if (descending)
        std::stable_sort(idx.begin(), idx.end(),
                         [&](qsizetype a, qsizetype b) { return view(b) < view(a); });
    else
        std::stable_sort(idx.begin(), idx.end(),
                         [&](qsizetype a, qsizetype b) { return view(a) < view(b); });
    return idx;
}

QStringList sort_list(const QStringList &items, const QString &order)
{
    // The third argument selects the template overload; without it this function would call
    // itself.
    return sort_list(QList<QString>(items), order, [](const QString &s) { return s; });
}

} // namespace channels

/*
 * Groups a playlist's channels by category and sorts their names once, so that a category can
 * later be listed in any supported order without a new sort. group_playlist fills the groups,
 * numbers them in group_of and then computes both orders; positions_in walks a ready order and
 * keeps the members of one group. Positions are indexes into channels, so that list must not
 * change after grouping.
 */
#include "playlist_apply.h"

#include "list_sort.h"
#include "text_rules.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace sources {

namespace {

// No category means the none group, which is always there though it may be empty; null is returned
// only for a name the playlist lacks. The pointer leads into p and lives no longer than p does.
const QList<qsizetype> *positions_of(
    const ParsedPlaylist &p, const std::optional<QString> &category)
{
    if (!category)
        return &p.without_category;
    auto it = p.channels_by_category.constFind(*category);
    return it == p.channels_by_category.constEnd() ? nullptr : &*it;
}

} // namespace

ChannelOrder order_channels(const ChannelList &channels, bool natural)
{
    // Every key is built once into one buffer of bytes whose order is the
    // key's order; the sort compares views of it.
    const size_t n = size_t(channels.size());
    // A key is about as long as its name, with a few bytes for each digit run.
    size_t estimate = 0;
    for (const Channel &c : channels)
        estimate += c.name_utf8().value_or("").size() + 4;
    std::string pool;
    pool.reserve(estimate);
    // Offsets are stored instead of views because the pool may outgrow its estimate and move. Key
    // i runs from start[i] to start[i + 1], hence the extra entry: keys of 2 and 1 bytes give 0,
    // 2, 3.
    std::vector<std::uint32_t> start(n + 1);
    for (size_t i = 0; i < n; ++i) {
        start[i] = std::uint32_t(pool.size());
        const std::string_view name = channels.at(qsizetype(i)).name_utf8().value_or("");
        if (natural)
            textrules::append_natural_key_bytes(pool, name);
        else
            textrules::append_lower_text_bytes(pool, name);
    }
    start[n] = std::uint32_t(pool.size());
    const auto key = [&](qint32 i) {
        return std::string_view(
            pool.data() + start[size_t(i)], start[size_t(i) + 1] - start[size_t(i)]);
    };

    ChannelOrder order;
    order.ascending.resize(n);
    std::iota(order.ascending.begin(), order.ascending.end(), qint32(0));
    std::stable_sort(order.ascending.begin(), order.ascending.end(),
        [&](qint32 a, qint32 b) { return key(a) < key(b); });
    order.same_as_previous.resize(n);
    // Equal keys are neighbours after the sort, so comparing each with the one before marks whole
    // runs; entry 0 has none before it and stays false.
    for (size_t k = 1; k < n; ++k)
        order.same_as_previous[k] = key(order.ascending[k]) == key(order.ascending[k - 1]);
    return order;
}

ChannelList ParsedPlaylist::channels_in(const std::optional<QString> &category) const
{
    const QList<qsizetype> *positions = positions_of(*this, category);
    if (!positions)
        return {};
    ChannelList out;
    out.reserve(positions->size());
    for (qsizetype i : *positions)
        out.append(channels.at(i));
    return out;
}

ChannelList ParsedPlaylist::channels_in(
    const std::optional<QString> &category, const QString &order) const
{
    const std::vector<qint32> positions = positions_in(category, order);
    ChannelList out;
    out.reserve(qsizetype(positions.size()));
    for (qint32 i : positions)
        out.append(channels.at(i));
    return out;
}

// A sorted request walks the order of the whole playlist, so its cost depends on the number of
// channels and not on the size of the category.
std::vector<qint32> ParsedPlaylist::positions_in(
    const std::optional<QString> &category, const QString &order) const
{
    const QList<qsizetype> *positions = positions_of(*this, category);
    if (!positions || positions->isEmpty())
        return {};
    const bool text
        = order == QLatin1String(channels::SORT_ASC) || order == QLatin1String(channels::SORT_DESC);
    const bool natural = order == QLatin1String(channels::SORT_NATURAL_ASC)
        || order == QLatin1String(channels::SORT_NATURAL_DESC);
    const ChannelOrder &by = natural ? by_natural : by_text;
    std::vector<qint32> out;
    out.reserve(size_t(positions->size()));
    if ((!text && !natural) || by.ascending.size() != size_t(channels.size())) {
        // File order (also when the orders were not computed).
        for (qsizetype i : *positions)
            out.push_back(qint32(i));
        return out;
    }
    // A member's group number stands for the category, so the walk compares integers instead of
    // texts. first() needs the check for an empty group above.
    const qint32 group = group_of[size_t(positions->first())];
    const auto take = [&](size_t k) {
        const qint32 i = by.ascending[k];
        if (group_of[size_t(i)] == group)
            out.push_back(i);
    };
    const bool descending = order == QLatin1String(channels::SORT_DESC)
        || order == QLatin1String(channels::SORT_NATURAL_DESC);
    if (!descending) {
        for (size_t k = 0; k < by.ascending.size(); ++k)
            take(k);
        return out;
    }
    // Descending keeps equal keys in file order: runs from the last to the
    // first, each run forward.
    size_t end = by.ascending.size();
    // Keys a, b, b, c at positions 0 to 3 come out as 3, 1, 2, 0: the run of b is found backwards
    // but taken forwards.
    while (end > 0) {
        size_t begin = end - 1;
        while (begin > 0 && by.same_as_previous[begin])
            --begin;
        for (size_t k = begin; k < end; ++k)
            take(k);
        end = begin;
    }
    return out;
}

ParsedPlaylist group_playlist(ChannelList channels)
{
    ParsedPlaylist p;
    p.channels = std::move(channels);
    p.group_of.resize(size_t(p.channels.size()));
    qint32 none_group = -1;
    // Neighbouring channels mostly share their category, and a parsed
    // playlist's channels share one stored text per category: compare the
    // stored text first.
    const QString *last_key = nullptr;
    QList<qsizetype> *last_group = nullptr;
    qint32 last_index = -1;
    QHash<QString, qint32> index_of;
    for (qsizetype i = 0; i < p.channels.size(); ++i) {
        const QString *category = p.channels.at(i).category_text();
        if (!category) {
            // The none group takes its number when its first channel turns up, so it keeps its
            // place among the named groups.
            if (none_group < 0) {
                none_group = qint32(p.category_order.size());
                p.category_order.append(std::nullopt);
            }
            p.without_category.append(i);
            p.group_of[size_t(i)] = none_group;
            continue;
        }
        // A change of category refreshes all three last_ values together. An insertion may move
        // the hash's lists, but it happens only in this branch, and last_group is taken again
        // before its next use.
        if (!last_key || (last_key != category && *last_key != *category)) {
            auto it = p.channels_by_category.find(*category);
            if (it == p.channels_by_category.end()) {
                it = p.channels_by_category.insert(*category, QList<qsizetype>());
                index_of.insert(*category, qint32(p.category_order.size()));
                p.category_order.append(*category);
                // The "" group gets a number and a place in category_order but no entry in
                // categories: "", "News" gives two groups and one category name.
                if (!category->isEmpty())
                    p.categories.append(*category);
            }
            last_key = category;
            last_group = &*it;
            last_index = index_of.value(*category);
        }
        last_group->append(i);
        p.group_of[size_t(i)] = last_index;
    }
    p.only_default_category = p.categories.isEmpty();
    p.by_text = order_channels(p.channels, false);
    p.by_natural = order_channels(p.channels, true);
    return p;
}

} // namespace sources

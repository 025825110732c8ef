/*
 * Matches a typed text against category names and channels, and turns the hits into list rows.
 * search_playlist normalises the text once, then walks the categories and channels and keeps
 * indices of the matching channels, up to a limit, while counting them all. make_search_rows uses
 * those indices to build the items, so it must get the same channel list, unchanged. Nothing is
 * kept between searches. Most of the care goes into comparing names without allocating, since each
 * search may visit every channel.
 */
#include "channel_search.h"

#include "channels/channel_fields.h"
#include "channels/search_box.h"
#include "channels/sidebar_rows.h"
#include "platform/debug.h"
#include "text_rules.h"
#include "translations.h"

#include <QCoreApplication>
#include <QListWidgetItem>

namespace channels {

namespace {
// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("channels", text);
}
bool is_ascii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Whether the ASCII text h, lower-cased, contains the lower-case ASCII q.
template <typename C> bool ascii_lower_contains(const C *h, size_t n, const C *q, size_t m)
{
    // An empty query has to be answered here, because the loop reads q[0].
    if (m == 0)
        return true;
    const auto lower = [](C c) { return c >= 'A' && c <= 'Z' ? C(c + 32) : c; };
    // Written as a sum because the sizes are unsigned: n - m would wrap to a huge number when the
    // query is longer than the name. For "City News" (9) and "news" (4) i runs from 0 to 5 and the
    // match is found at 5.
    for (size_t i = 0; i + m <= n; ++i) {
        if (lower(h[i]) != q[0])
            continue;
        size_t k = 1;
        while (k < m && lower(h[i + k]) == q[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

// lower_key(name) contains query (already a lower_key). ASCII names, the common
// case, are matched in place without building a lower-cased copy.
bool lower_contains(const QString &name, const QString &query, bool query_ascii)
{
    // Lower-casing beyond ASCII can change more than single letters, so such names take the slower
    // route through a lower-cased copy.
    if (!is_ascii(name))
        return textrules::lower_key(name).contains(query);
    if (!query_ascii) // the lower-cased form of an ASCII name is ASCII
        return false;
    return ascii_lower_contains(reinterpret_cast<const char16_t *>(name.utf16()),
        size_t(name.size()), reinterpret_cast<const char16_t *>(query.utf16()),
        size_t(query.size()));
}

// The same for a name given as UTF-8; `query_bytes` is the query's bytes
// when it is ASCII.
bool lower_contains(
    std::string_view name, const QString &query, std::string_view query_bytes, bool query_ascii)
{
    // The first byte above 0x7F sends the whole name to the slower route; in UTF-8 such bytes
    // occur only in characters outside ASCII.
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return textrules::lower_key(textrules::from_utf8(name)).contains(query);
    }
    if (!query_ascii)
        return false;
    return ascii_lower_contains(name.data(), name.size(), query_bytes.data(), query_bytes.size());
}

} // namespace

bool is_stream_id_query(const QString &query)
{
    // Counted in code points, so a digit stored as a surrogate pair counts once. "12" is too short
    // and "123" is the shortest query that passes; "12a" fails on its letter.
    const std::u32string cps = textrules::codepoints(query);
    if (cps.size() < size_t(SEARCH_ID_MIN_DIGITS))
        return false;
    for (char32_t c : cps)
        if (QChar::digitValue(c) < 0) // str.isdigit(): decimal and other digits
            return false;
    return true;
}

PlaylistSearchResult search_playlist(const QList<Channel> &channels, const QStringList &categories,
    const QString &text, const QString &scope, const std::optional<QString> &current_category,
    const QSet<QString> &protected_categories)
{
    PlaylistSearchResult r;
    // A blank text would become an empty query, which every non-empty name contains, so callers
    // must deal with it first.
    r.query = textrules::lower_key(textrules::strip(text));
    r.inside_category = current_category.has_value();
    const QString &q = r.query;
    const bool q_ascii = is_ascii(q);
    const bool all = scope == QLatin1String(SCOPE_ALL);

    // The scope counts only outside a category: inside one, category names are not searched and
    // channels are, whatever the scope. Names of protected categories can still be hits here; only
    // their channels are held back below.
    if (!r.inside_category && (all || scope == QLatin1String(SCOPE_CATEGORIES))) {
        for (const QString &name : categories)
            if (lower_contains(name, q, q_ascii))
                r.category_hits.append(name);
    }

    if (r.inside_category || all || scope == QLatin1String(SCOPE_CHANNELS)) {
        const bool id_query = is_stream_id_query(q);
        const bool check_protection = !r.inside_category && !protected_categories.isEmpty();
        // Left empty for a query outside ASCII; lower_contains looks at these bytes only when
        // q_ascii is true.
        const std::string q_bytes = q_ascii ? q.toStdString() : std::string();
        // Lets `category` be a reference in every case, with no string copied per channel. A
        // channel without a category is thus treated as one in the category "".
        const QString no_category;
        for (qsizetype i = 0; i < channels.size(); ++i) {
            const Channel &ch = channels.at(i);
            const QString *stored = ch.category_text();
            const QString &category = stored ? *stored : no_category;
            if (r.inside_category) {
                if (category != *current_category)
                    continue;
            } else if (check_protection && protected_categories.contains(category)) {
                continue;
            }
            const std::string_view name = ch.name_utf8().value_or(std::string_view());
            bool match = !name.empty() && lower_contains(name, q, q_bytes, q_ascii);
            // The address is parsed only when the name did not match, as that costs more. The id
            // must equal the query in full: 123 does not find 1234.
            if (!match && id_query) {
                const QString url = ch.url();
                match = !url.isEmpty() && platform::stream_id_from_url(url) == q;
            }
            if (!match)
                continue;
            // The count goes on past the limit: match 501 raises the total but adds no index, and
            // the note row is built from that difference.
            ++r.total_matches;
            if (r.total_matches <= SEARCH_RESULT_LIMIT)
                r.channel_hits.append(i);
        }
    }
    return r;
}

QString group_digits(qsizetype n)
{
    return translations::group_digits(n);
}

QString search_note_text(qsizetype shown, qsizetype total)
{
    // The numbers are put in after translation, so a translation may place the two markers in any
    // order.
    return tr("Showing the first {shown} of {total} matches. Type more to narrow it down.")
        .replace(QStringLiteral("{shown}"), group_digits(shown))
        .replace(QStringLiteral("{total}"), group_digits(total));
}

QList<PendingSidebarRow> make_search_rows(
    const PlaylistSearchResult &result, const QList<Channel> &channels, const QIcon &default_icon)
{
    // The items are made without a parent list, so whoever receives the rows must add them to a
    // list or delete them.
    QList<PendingSidebarRow> rows;
    rows.reserve(result.category_hits.size() + result.channel_hits.size() + 1);
    for (const QString &name : result.category_hits) {
        auto *item = new QListWidgetItem(QString::fromUtf8(FOLDER_PREFIX) + name);
        // Category rows carry a category target in the same role where channel rows carry their
        // address, which is how the two can be told apart later.
        item->setData(ROLE_DATA, category_target(name));
        apply_item_tooltip(item, tr("Category: {name}").replace(QStringLiteral("{name}"), name));
        rows.append({ item, std::nullopt, true });
    }
    for (qsizetype i : result.channel_hits) {
        const Channel &ch = channels.at(i);
        const QString name = field_text(ch.name());
        QString label = name;
        // Outside a category the label names it, as in "News 24 (UK)"; inside one that would
        // repeat on each row. ROLE_RAW_NAME keeps the name without the addition.
        if (!result.inside_category) {
            const QString category = textrules::strip(field_text(ch.category()));
            if (!category.isEmpty())
                label += QStringLiteral(" (") + category + QLatin1Char(')');
        }
        auto *item = new QListWidgetItem(label);
        item->setData(ROLE_DATA, ch.url());
        item->setData(ROLE_RAW_NAME, name);
        const std::optional<QString> logo_field = ch.logo();
        const QString logo = field_text(logo_field);
        item->setData(ROLE_META,
            QVariantMap { { QStringLiteral("name"), field_variant(ch.name()) },
                { QStringLiteral("category"), field_variant(ch.category()) },
                { QStringLiteral("logo"), field_variant(logo_field) } });
        if (!default_icon.isNull())
            item->setIcon(default_icon);
        apply_item_tooltip(item, name);
        // An empty logo becomes nullopt, so the row has no icon to request.
        rows.append({ item, logo.isEmpty() ? std::nullopt : std::optional<QString>(logo), false });
    }
    if (result.total_matches > SEARCH_RESULT_LIMIT)
        rows.append({ make_note_row(search_note_text(SEARCH_RESULT_LIMIT, result.total_matches)),
            std::nullopt, false });
    return rows;
}

} // namespace channels

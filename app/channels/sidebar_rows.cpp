/*
 * Builds the navigation maps that a row carries in ROLE_DATA, and the rows that carry them. The
 * target functions each write a "type" text, and is_nav_target reads that same text back to tell
 * such a map from the other values a row may hold, so the two sides must agree on the spelling.
 * category_list_order settles the order of the names, and make_category_row turns one name into a
 * row. The row builders return items that belong to no list yet, so the caller owns them until it
 * adds them to one.
 */
#include "sidebar_rows.h"

#include "channels/search_box.h"
#include "list_sort.h"

#include <QCoreApplication>
#include <QListWidgetItem>

namespace channels {

namespace {
// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("channels", text);
}
} // namespace

QVariantMap category_target(const QString &name)
{
    return {{QStringLiteral("type"), QStringLiteral("category")}, {QStringLiteral("value"), name}};
}

QVariantMap pseudo_target(const QString &value)
{
    return {{QStringLiteral("type"), QStringLiteral("pseudo")}, {QStringLiteral("value"), value}};
}

QVariantMap xtream_root_target(const QString &kind)
{
    return {{QStringLiteral("type"), QStringLiteral("xtream-root")}, {QStringLiteral("kind"), kind}};
}

QVariantMap xtream_cat_target(const QString &kind, const QVariant &id, const QString &name)
{
    return {{QStringLiteral("type"), QStringLiteral("xtream-cat")},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), name}};
}

QVariantMap xtream_fav_category_target(const QString &kind, const QVariant &category_id,
                                       const QString &category_name)
{
    return {{QStringLiteral("type"), QStringLiteral("xtream-fav-category")},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("category_id"), category_id},
            {QStringLiteral("category_name"), category_name}};
}

bool is_nav_target(const QVariant &data)
{
    // A stream address is a plain text and fails here; a map with no "type", or with one outside
    // the set, fails below.
    if (data.typeId() != QMetaType::QVariantMap)
        return false;
    // A new kind of target must be added here as well, or its rows are not recognised.
    static const QSet<QString> kinds{"category", "pseudo", "xtream-root", "xtream-cat",
                                     "xtream-fav-category"};
    return kinds.contains(data.toMap().value(QStringLiteral("type")).toString());
}

QStringList category_list_order(const QStringList &categories, const QSet<QString> &starred,
                                const QString &sort_order)
{
    // The two groups are sorted apart and then joined, so with "News" starred, "Art" and "News"
    // come out as "News", "Art" in either direction of sorting.
    QStringList first, rest;
    for (const QString &name : categories)
        (starred.contains(name) ? first : rest).append(name);
    return sort_list(first, sort_order) + sort_list(rest, sort_order);
}

QList<QListWidgetItem *> make_pseudo_rows()
{
    // QT_TRANSLATE_NOOP only marks the labels for lupdate; the translation happens in the loop, in
    // the language set at the time of the call.
    const struct {
        const char *label;
        const char *value;
    } rows[] = {{QT_TRANSLATE_NOOP("channels", "Favorite Streams"), "favorites"},
                {QT_TRANSLATE_NOOP("channels", "Recent Streams"), "recent"},
                {QT_TRANSLATE_NOOP("channels", "Watch Later"), "watchlater"}};
    QList<QListWidgetItem *> out;
    for (const auto &r : rows) {
        const QString label = tr(r.label);
        auto *item = new QListWidgetItem(label);
        // The target holds the untranslated value, so it stays the same in every language.
        item->setData(ROLE_DATA, pseudo_target(QLatin1String(r.value)));
        apply_item_tooltip(item, label);
        out.append(item);
    }
    return out;
}

QListWidgetItem *make_category_row(const QString &name, bool starred, bool is_protected)
{
    QString label;
    if (starred)
        label += QString::fromUtf8(STAR_PREFIX);
    if (is_protected)
        label += QString::fromUtf8(LOCK_PREFIX);
    label += name;
    auto *item = new QListWidgetItem(label);
    // The target takes the bare name, so a reader need not strip the star or lock from the label.
    item->setData(ROLE_DATA, category_target(name));
    // The placeholder is filled after translation, which lets a translation put the name anywhere
    // in the text.
    const QString tip = is_protected ? tr("{name} (Protected)").replace(QStringLiteral("{name}"), name)
                                     : name;
    apply_item_tooltip(item, tip);
    return item;
}

QListWidgetItem *make_note_row(const QString &text)
{
    auto *item = new QListWidgetItem(text);
    // Without flags the row can be neither selected nor activated by the user.
    item->setFlags(Qt::NoItemFlags);
    return item;
}

} // namespace channels

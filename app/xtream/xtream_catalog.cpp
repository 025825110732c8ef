/*
 * Turns decoded answers into categories and items, then filters, orders and describes them for the
 * window. Reading is tolerant: entries without a usable id are skipped, absent names get a
 * substitute, and an answer that is not an array gives an empty list. Only a refused account is
 * raised as an error, by check_refusal. Parsing prepares the lower-case name and the live address
 * once per item, so later searches and drawings need not. No function keeps state between calls.
 */
#include "xtream_catalog.h"

#include "channels/list_sort.h"
#include "config_values.h"
#include "json_variant.h"
#include "text_rules.h"

namespace xtream {

namespace {

// The pointer leads into `obj` and is valid only while that lives unchanged. A key that is present
// with null gives a pointer to the null value, not nullptr, so callers that care also ask
// is_missing.
const Json *member(const Json &obj, const char *key)
{
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// The first value of the chain that is not missing, or null.
const Json *first_present(const Json &obj, std::initializer_list<const char *> keys)
{
    for (const char *k : keys) {
        const Json *v = member(obj, k);
        // Present but empty counts as absent: with `stream_id` 0 and `series_id` 15 the result is
        // 15.
        if (!is_missing(v))
            return v;
    }
    return nullptr;
}

// "live" -> "Live", as Python's str.capitalize() does.
QString capitalized(const QString &kind)
{
    if (kind.isEmpty())
        return kind;
    return kind.left(1).toUpper() + kind.mid(1).toLower();
}

// Stars are matched against this text too, through category_display_name, so changing it affects
// which unnamed categories count as starred.
const QString UNNAMED = QStringLiteral("Unnamed");

} // namespace

bool is_section_kind(const QString &kind)
{
    return section_names(kind) != nullptr;
}

QString categories_action(const QString &kind)
{
    const SectionNames *names = section_names(kind);
    return names ? QString::fromLatin1(names->categories_action) : QString();
}

QString items_action(const QString &kind)
{
    const SectionNames *names = section_names(kind);
    return names ? QString::fromLatin1(names->items_action) : QString();
}

// Follows Python's idea of a false value: null, false, 0, an empty text, list or object, and also
// a key that is not there. The text "0" is not missing, which check_refusal has to test for
// separately.
bool is_missing(const Json *value)
{
    if (!value)
        return true;
    switch (value->type()) {
    case Json::value_t::null:
        return true;
    case Json::value_t::boolean:
        return !value->get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return value->get<double>() == 0.0;
    case Json::value_t::string:
        return value->get_ref<const std::string &>().empty();
    case Json::value_t::object:
    case Json::value_t::array:
        return value->empty();
    default:
        return false;
    }
}

// Gives the text Python's str() would give for numbers and booleans, but an empty text for null.
// Lists and objects come out as compact JSON.
QString value_text(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return settings::to_qstring(value.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return QString::number(value.get<std::int64_t>());
    // Unsigned values have a branch of their own, since those above 9223372036854775807 do not fit
    // the signed type.
    case Json::value_t::number_unsigned:
        return QString::number(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return textrules::float_repr(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case Json::value_t::null:
        return QString();
    default:
        return QString::fromStdString(value.dump());
    }
}

QVariant scalar_variant(const Json &value)
{
    return settings::to_variant(value);
}

// Throws only when user_info holds an `auth` that says no. An answer that is a list, or has no
// user_info or no `auth`, passes, so this can be called on any kind of answer.
void check_refusal(const Json &answer)
{
    if (!answer.is_object())
        return;
    const Json *info = member(answer, "user_info");
    if (!info || !info->is_object())
        return;
    const Json *auth = member(*info, "auth");
    // 0, false, null and "" are caught by is_missing, the text "0" by the comparison; 1 and "1"
    // pass.
    if (!auth || !(is_missing(auth) || value_text(*auth) == QLatin1String("0")))
        return;
    // value_text gives nothing for null, so the word is put in to keep the message readable.
    throw XtreamError(QStringLiteral("The server refused this account (user_info auth %1): "
                                     "check the user name, the password and the subscription.")
                          .arg(auth->is_null() ? QStringLiteral("null") : value_text(*auth)));
}

CategoryList parse_categories(const Json &answer)
{
    CategoryList out;
    if (!answer.is_array())
        return out;
    for (const Json &entry : answer) {
        if (!entry.is_object())
            continue;
        const Json *id_value = member(entry, "category_id");
        // A numeric id 0 is skipped here, while the text "0" is kept.
        if (is_missing(id_value))
            continue;
        const QString id = textrules::strip(value_text(*id_value));
        // An id made only of blanks passes is_missing and becomes empty once stripped.
        if (id.isEmpty())
            continue;
        const Json *name_value = member(entry, "category_name");
        QString name = name_value ? textrules::strip(value_text(*name_value)) : QString();
        // A name that is absent, null or blank gives, for id 12, `Category 12`.
        if (name.isEmpty())
            name = QStringLiteral("Category ") + id;
        out.append({ id, name });
    }
    return out;
}

QString XtreamItem::id_text() const
{
    // Formats a fractional number as value_text does, so the id reads the same in names, addresses
    // and category text.
    if (id.typeId() == QMetaType::Double)
        return textrules::float_repr(id.toDouble());
    return id.toString();
}

// Series carry their id under a key of their own and nothing else; the other kinds use stream_id
// and ext, and live adds the guide fields.
QVariantMap XtreamItem::meta() const
{
    if (kind == QLatin1String("series"))
        return { { QStringLiteral("series_id"), id } };
    QVariantMap m { { QStringLiteral("stream_id"), id }, { QStringLiteral("ext"), ext } };
    if (kind == QLatin1String("live")) {
        m.insert(QStringLiteral("epg_channel_id"), epg_channel_id);
        m.insert(QStringLiteral("tvg_id"), tvg_id);
        m.insert(QStringLiteral("tvg_name"), name);
    }
    return m;
}

ItemList parse_items(const Json &answer, const QString &kind, const StreamAddressing &addressing)
{
    ItemList out;
    if (!answer.is_array())
        return out;
    out.reserve(qsizetype(answer.size()));
    const bool live = kind == QLatin1String("live");
    const QString kind_word = capitalized(kind);
    for (const Json &entry : answer) {
        if (!entry.is_object())
            continue;
        // An entry with neither id is dropped, since its name substitute and its address both
        // depend on one.
        const Json *id_value = first_present(entry, { "stream_id", "series_id" });
        if (!id_value)
            continue;
        XtreamItem item;
        item.kind = kind;
        item.id = scalar_variant(*id_value);
        const QString id_text = item.id_text();

        const Json *name_value = member(entry, "name");
        // Other types, such as null or true, are not taken as names. A live item 42 without a
        // usable name becomes `Live 42`; the number 0 is a valid name, `0`.
        if (name_value && (name_value->is_string() || name_value->is_number()))
            item.name = textrules::strip(value_text(*name_value));
        if (item.name.isEmpty())
            item.name = kind_word + QLatin1Char(' ') + id_text;
        // filter_items searches this field, so it must be remade whenever the name changes.
        item.name_lower = item.name.toLower();

        if (const Json *logo = first_present(entry, { "stream_icon", "cover" }))
            item.logo = value_text(*logo);
        if (const Json *ext = first_present(entry, { "container_extension", "ext" }))
            item.ext = value_text(*ext);
        // Other kinds leave this function without an address.
        if (live)
            item.url = build_stream_url(addressing.server, addressing.username, addressing.password,
                kind, id_text, item.ext, addressing.live_extension);
        if (kind != QLatin1String("series"))
            item.stream_id = item.id;
        if (live) {
            const Json *upper = member(entry, "EPG_CHANNEL_ID");
            // The fallback is a valid variant holding an empty text, so a live item without guide
            // ids differs from an unset field.
            const QVariant upper_value = upper ? scalar_variant(*upper) : QVariant(QString());
            const Json *epg = member(entry, "epg_channel_id");
            // The upper-case key is used only when the lower-case one is missing. With
            // epg_channel_id "" and EPG_CHANNEL_ID "x1", this is x1, and so is tvg_id unless the
            // entry has its own.
            item.epg_channel_id = !is_missing(epg) ? scalar_variant(*epg) : upper_value;
            const Json *tvg = first_present(entry, { "tvg_id", "epg_channel_id" });
            item.tvg_id = tvg ? scalar_variant(*tvg) : upper_value;
        }
        out.append(std::move(item));
    }
    return out;
}

// Both filters compare case-sensitively against lower-cased names, so a needle has to pass through
// here first.
QString search_needle(const QString &text)
{
    return textrules::strip(text).toLower();
}

// Keeps the given order, and an empty needle keeps every item. The result is a new list even then,
// so XtreamBrowser::items_in_order does not take it for current_items.
ItemList filter_items(const ItemList &items, const QString &needle)
{
    ItemList out;
    for (const XtreamItem &item : items)
        if (item.name_lower.contains(needle))
            out.append(item);
    return out;
}

CategoryList filter_categories(const CategoryList &categories, const QString &needle)
{
    CategoryList out;
    // Lower-cased at each call, unlike items, which carry name_lower.
    for (const XtreamCategory &c : categories)
        if (c.name.toLower().contains(needle))
            out.append(c);
    return out;
}

QString category_display_name(const XtreamCategory &category)
{
    return category.name.isEmpty() ? UNNAMED : category.name;
}

// Starred categories stay in front whatever the order, because each group is sorted by itself
// before they are joined. Stars go by name and not by id, so categories that share a name are
// starred together.
CategoryList category_display_order(
    const CategoryList &categories, const QSet<QString> &starred, const QString &order)
{
    CategoryList first, rest;
    for (const XtreamCategory &c : categories)
        (starred.contains(category_display_name(c)) ? first : rest).append(c);
    // The raw name is the sort key, so an unnamed category sorts as an empty text and not under U.
    const auto key = [](const XtreamCategory &c) { return c.name; };
    return channels::sort_list(first, order, key) + channels::sort_list(rest, order, key);
}

ItemList sort_items(const ItemList &items, const QString &order)
{
    return channels::sort_list(items, order, [](const XtreamItem &item) { return item.name; });
}

// Builds the full record of one row. It embeds `account` as given, so a record made earlier is out
// of date once the account changes; take_password clears them for that reason.
QVariantMap item_row_meta(
    const XtreamItem &item, const std::optional<QString> &category, const QVariant &account)
{
    QVariantMap meta = item.meta();
    const bool series = item.kind == QLatin1String("series");
    if (item.id.isValid())
        meta.insert(series ? QStringLiteral("series_id") : QStringLiteral("stream_id"), item.id);
    // Stays invalid for kinds other than live. For live it is the text of epg_channel_id, while
    // the item's own tvg_id is found inside `meta`.
    QVariant tvg_id;
    if (item.kind == QLatin1String("live"))
        tvg_id = item.epg_channel_id.isNull() ? QString() : item.epg_channel_id.toString();
    // A series without an extension has no `ext` in `meta` either, so the value is then invalid
    // and not an empty text.
    const QVariant ext
        = item.ext.isEmpty() ? meta.value(QStringLiteral("ext")) : QVariant(item.ext);
    return { { QStringLiteral("kind"), item.kind }, { QStringLiteral("meta"), meta },
        { QStringLiteral("id"), item.id }, { QStringLiteral("logo"), item.logo },
        { QStringLiteral("tvg_id"), tvg_id },
        { QStringLiteral("category"), category ? QVariant(*category) : QVariant() },
        { QStringLiteral("name"), item.name }, { QStringLiteral("ext"), ext },
        { QStringLiteral("account"), account } };
}

} // namespace xtream

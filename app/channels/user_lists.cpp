/*
 * Reads and edits the user's favourites and watch-later entries as JSON values, and prepares the
 * texts and addresses that list rows and their menu show or copy. Stored data may be incomplete or
 * of mixed types, so the readers skip what they cannot use and fall back from one member to the
 * next. Watch-later entries are matched by a key that names type, id and, where known, the
 * account; adding, removing and comparing all go through the same key functions. The edits return
 * a new list and leave the given one as it was. ChannelUrlIndex keeps a lookup table between calls
 * to find a channel by its address.
 */
#include "user_lists.h"

#include "channels/row_activation.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "json_variant.h"
#include "resume_positions.h"
#include "text_rules.h"
#include "xtream_catalog.h"

#include <QCoreApplication>

#include <string_view>
#include <unordered_set>

namespace channels {

namespace {

// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("channels", text);
}

// A member as text when it is a text, else "".
QString text_member(const Json &obj, const char *key)
{
    const Json *v = settings::find_value(obj, key);
    return v && v->is_string() ? settings::to_qstring(v->get<std::string>()) : QString();
}

// The first member that is "not empty" in Python's sense, as str() writes it.
QString first_truthy(const Json &obj, std::initializer_list<const char *> keys)
{
    // The order of the keys is their priority: an entry whose first key holds 0, "" or null is
    // read from the next one.
    for (const char *key : keys) {
        const Json *v = settings::find_value(obj, key);
        if (v && settings::truth(*v))
            return xtream::value_text(*v);
    }
    return QString();
}

QVariant first_set(std::initializer_list<QVariant> values)
{
    // The variant is returned as it is, so callers can still check its type; an invalid variant
    // means that none was set.
    for (const QVariant &v : values)
        if (!is_empty_value(v))
            return v;
    return QVariant();
}

} // namespace

// --- Favourites ------------------------------------------------------------------

FavoriteList load_favorites(const Json &stored)
{
    FavoriteList out;
    if (!stored.is_array())
        return out;
    // A million favourites are read on every start and import: the texts
    // stay UTF-8 (as the settings hold them) and the first of each address
    // is kept, looked up by a view into `stored`.
    std::unordered_set<std::string_view> seen;
    // Reserving for one address per element keeps the table from rehashing while it fills.
    seen.reserve(stored.size());
    // Room for the texts as they are at most: the buffer is not grown (and
    // copied) a dozen times.
    std::size_t text_bytes = 0;
    for (const Json &element : stored) {
        if (element.is_string()) {
            // A bare address is stored twice, as the address and as the name: 30 bytes of text
            // need 60.
            text_bytes += 2 * element.get_ref<const std::string &>().size();
        } else if (element.is_object()) {
            // "url" is counted twice because it also serves as the name when both "name" and
            // "title" are missing.
            for (const char *key : { "url", "url", "name", "title", "category", "logo", "account" })
                if (const Json *v = settings::find_value(element, key); v && v->is_string())
                    text_bytes += v->get_ref<const std::string &>().size();
        }
    }
    out.reserve(stored.size(), text_bytes);
    static const std::string empty;
    static const Json empty_text("");
    // The return type must stay a reference: a copy would die while `seen` still holds a view of
    // its text. A missing member or one that is not a text gives the static empty string, which
    // outlives the call.
    const auto text = [](const Json &obj, const char *key) -> const std::string & {
        const Json *v = settings::find_value(obj, key);
        return v && v->is_string() ? v->get_ref<const std::string &>() : empty;
    };
    const auto take = [&](const std::string &url, const std::string &name, const Json *category,
                          const Json *logo, const std::string &account) {
        // An insert that fails means the address was seen before, so the earlier favourite keeps
        // its place and its name. `url` must refer to text inside `stored`, since the set keeps
        // only a view of it.
        if (url.empty() || !seen.insert(url).second)
            return;
        out.append(
            url, name, category ? *category : empty_text, logo ? *logo : empty_text, account);
    };
    for (const Json &element : stored) {
        if (element.is_string()) {
            const std::string &url = element.get_ref<const std::string &>();
            take(url, url, nullptr, nullptr, empty);
        } else if (element.is_object()) {
            const std::string &url = text(element, "url");
            if (url.empty())
                continue;
            // A pointer, so that the fallback from "name" to "title" to the address copies no
            // text.
            const std::string *name = &text(element, "name");
            if (name->empty())
                name = &text(element, "title");
            if (name->empty())
                name = &url;
            // Category and logo go on as the JSON values they are, whatever their type, while a
            // name or account that is not a text counts as empty.
            take(url, *name, settings::find_value(element, "category"),
                settings::find_value(element, "logo"), text(element, "account"));
        }
    }
    // The estimate also counted repeated addresses and titles that were not used, so it can be
    // well above what was kept.
    out.squeeze();
    return out;
}

bool is_favorite(const FavoriteList &favorites, const QString &url)
{
    return favorites.find(url).has_value();
}

FavoriteList favorites_without(
    const FavoriteList &favorites, const QString &url, std::vector<std::size_t> *places)
{
    return favorites.without(url, places);
}

Json resolved_favorite(const QString &url, const QString &name, const QString &category,
    const QString &logo, const std::optional<Channel> &channel)
{
    // Each field falls back to the channel on its own, so a given name can be joined with the
    // channel's category. Only the name has a last resort, the address; category and logo may stay
    // empty.
    QString n = name;
    if (n.isEmpty() && channel)
        n = channel->name().value_or(QString());
    if (n.isEmpty())
        n = url;
    QString c = category;
    if (c.isEmpty() && channel)
        c = channel->category().value_or(QString());
    QString l = logo;
    if (l.isEmpty() && channel)
        l = channel->logo().value_or(QString());
    // No logo stays "": the row shows the program's own default logo, whose
    // path belongs to this copy of the program, not to the settings.
    return Json { { "url", settings::to_std(url) }, { "name", settings::to_std(n) },
        { "category", settings::to_std(c) }, { "logo", settings::to_std(l) } };
}

QString favorite_row_text(const QString &name, const QString &category)
{
    // A category of blanks counts as none, which avoids a row ending in empty brackets. "One" with
    // " News " reads "One (News)".
    const QString cat = textrules::strip(category);
    return cat.isEmpty() ? name : name + QStringLiteral(" (") + cat + QLatin1Char(')');
}

// --- Watch later -------------------------------------------------------------------

Json get_watch_later(const Json &stored)
{
    Json out = Json::array();
    // Anything but an array gives an empty list, and elements that are not objects are dropped, so
    // callers can read members without checking again.
    if (stored.is_array())
        for (const Json &entry : stored)
            if (entry.is_object())
                out.push_back(entry);
    return out;
}

QString watch_later_add_id(const Json &entry)
{
    const QString type = text_member(entry, "type");
    // The type decides which id counts first, as an entry may carry several: a series with
    // series_id 12 and id 5 is added as "12". Entries of another type try the plain id first.
    if (type == QLatin1String("series"))
        return first_truthy(entry, { "series_id", "id" });
    if (type == QLatin1String("movie"))
        return first_truthy(entry, { "stream_id", "id" });
    return first_truthy(entry, { "id", "stream_id", "series_id" });
}

QString watch_later_built_key(const Json &entry)
{
    const QString id = first_truthy(entry, { "series_id", "stream_id", "id" });
    // An empty key tells the caller that the entry cannot be identified; a key of only "movie:"
    // would be shared by all entries lacking an id.
    if (id.isEmpty())
        return QString();
    const Json *type = settings::find_value(entry, "type");
    const QString type_text = type ? xtream::value_text(*type) : QStringLiteral("item");
    return type_text + QLatin1Char(':') + id;
}

QString watch_later_account_key(const std::optional<Json> &account, const QString &type_and_id)
{
    const std::optional<QString> base = resume::account_key(account);
    // Without an account key the text stays unqualified: "movie:7" remains "movie:7", while with
    // the base "A" it becomes "A|movie:7".
    return base ? *base + QLatin1Char('|') + type_and_id : type_and_id;
}

QString watch_later_qualified(const Json &entry, const QString &key)
{
    if (key.isEmpty())
        return key;
    const Json *account = settings::find_value(entry, "account");
    const std::optional<QString> base
        = account && account->is_object() ? resume::account_key(*account) : std::nullopt;
    // A key that already has the prefix is returned unchanged, so qualifying twice does no harm:
    // "A|movie:7" does not become "A|A|movie:7".
    if (!base || key.startsWith(*base + QLatin1Char('|')))
        return key;
    return *base + QLatin1Char('|') + key;
}

QString watch_later_key(const Json &entry)
{
    const QString key = first_truthy(entry, { "key" });
    // A stored key wins over a built one, and both are qualified, so an entry saved as "movie:7"
    // with its account compares equal to one saved with the prefix.
    return watch_later_qualified(entry, key.isEmpty() ? watch_later_built_key(entry) : key);
}

std::optional<Json> watch_later_with(const Json &list, Json &entry)
{
    const QString id = watch_later_add_id(entry);
    // This return comes before the first write, so a refused entry is left untouched. After it the
    // caller's entry is changed as well: id, key and, if need be, type are filled in.
    if (id.isEmpty())
        return std::nullopt;
    // The id is written back as text, so a numeric 42 is stored as "42".
    entry["id"] = settings::to_std(id);
    QString key = first_truthy(entry, { "key" });
    if (key.isEmpty()) {
        const Json *type = settings::find_value(entry, "type");
        key = (type ? xtream::value_text(*type) : QStringLiteral("item")) + QLatin1Char(':') + id;
    }
    key = watch_later_qualified(entry, key);
    entry["key"] = settings::to_std(key);
    // Filled in after the key is built: an entry with id 7 and no type gets the key "item:7" and
    // the type "movie". Later comparisons still match, because they read the stored key.
    if (!settings::truth(entry.value("type", Json())))
        entry["type"] = "movie";
    Json out = Json::array();
    out.push_back(entry);
    for (const Json &e : list) {
        // The new entry already counts, so a full list loses its last entry when a new key comes
        // in. Adding an entry that is already there moves it to the front and pushes nothing out.
        if (out.size() >= WATCH_LATER_MAX)
            break;
        if (!e.is_object() || watch_later_key(e) != key)
            out.push_back(e);
    }
    return out;
}

Json watch_later_without(const Json &list, const QString &key)
{
    Json out = Json::array();
    // The key must be in the form watch_later_key gives, with the account prefix where there is
    // one. All entries with that key go; elements that are not objects have no key and stay.
    for (const Json &e : list)
        if (!e.is_object() || watch_later_key(e) != key)
            out.push_back(e);
    return out;
}

QString watch_later_row_text(const Json &entry)
{
    QString name = first_truthy(entry, { "name", "title", "url" });
    // The key is the last resort, so an entry without name, title or address can still be told
    // apart.
    if (name.isEmpty())
        name = settings::get_text(entry, "key");
    const Json *type = settings::find_value(entry, "type");
    QString type_text;
    if (!type)
        type_text = tr("Item");
    else if (type->is_string() && type->get<std::string>() == "movie")
        type_text = tr("Movie");
    else if (type->is_string() && type->get<std::string>() == "series")
        type_text = tr("Series");
    else
        type_text = xtream::value_text(*type);
    // With no name at all the row shows the type alone instead of a text starting with a blank and
    // brackets.
    if (name.isEmpty())
        return type_text;
    return tr("{name} ({type})")
        .replace(QStringLiteral("{name}"), name)
        .replace(QStringLiteral("{type}"), type_text);
}

// --- Row menu ------------------------------------------------------------------------

QVariantMap row_meta(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap)
        return value.toMap();
    // canConvert alone would also accept types that merely convert to a Channel; the type check
    // limits this to variants that hold one.
    if (value.canConvert<Channel>() && value.userType() == qMetaTypeId<Channel>()) {
        const Channel ch = value.value<Channel>();
        const auto opt
            = [](const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); };
        // An unset logo or tvg_id stays an invalid variant, whereas an unset name or category
        // becomes "".
        return { { QStringLiteral("name"), ch.name().value_or(QString()) },
            { QStringLiteral("category"), ch.category().value_or(QString()) },
            { QStringLiteral("logo"), opt(ch.logo()) },
            { QStringLiteral("tvg_id"), opt(ch.tvg_id()) } };
    }
    return {};
}

QString xtream_live_row_url(const QVariantMap &meta)
{
    const QVariantMap server_meta = meta.value(QStringLiteral("meta")).toMap();
    // The values in the nested "meta" map come before those of the row itself; a missing map reads
    // as an empty one, so the row's own id and ext are used.
    const QString stream_id = value_text(first_set(
        { server_meta.value(QStringLiteral("stream_id")), meta.value(QStringLiteral("id")) }));
    QString ext = value_text(
        first_set({ server_meta.value(QStringLiteral("ext")), meta.value(QStringLiteral("ext")) }));
    if (ext.isEmpty())
        ext = QStringLiteral("ts");
    const QVariant account = meta.value(QStringLiteral("account"));
    // Both are needed for the address, and the empty text tells the caller that there is none to
    // offer. An id of 42 with no ext ends the address in "42.ts".
    if (stream_id.isEmpty() || account.typeId() != QMetaType::QVariantMap)
        return QString();
    const QVariantMap acc = account.toMap();
    return settings::xtream_stream_url(value_text(acc.value(QStringLiteral("server"))),
        QStringLiteral("live"), value_text(acc.value(QStringLiteral("username"))),
        value_text(acc.value(QStringLiteral("password"))), stream_id + QLatin1Char('.') + ext);
}

bool has_copyable_scheme(const QVariant &url)
{
    // Row data may also be a navigation map, which must not be turned into text and tested.
    if (url.typeId() != QMetaType::QString)
        return false;
    const QString text = url.toString();
    for (const char *prefix : { "http://", "https://", "rtmp://", "rtsp://" })
        if (text.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

QString copyable_stream_title(const QVariant &raw)
{
    QString text = value_text(raw);
    // The signs are removed wherever they stand in the text, and the strip afterwards takes the
    // blank that followed a leading one: "⭐ 🔒 One" gives "One".
    text.remove(QString::fromUtf8("⭐"));
    text.remove(QString::fromUtf8("🔒"));
    return textrules::strip(text);
}

QString first_set_text(std::initializer_list<QVariant> values)
{
    return value_text(first_set(values));
}

// --- Address index ---------------------------------------------------------------------

std::optional<Channel> ChannelUrlIndex::find(const QList<Channel> &list, const QString &url)
{
    // The table is taken as current while the list has the same storage and length, so repeated
    // lookups skip the walk over all channels. This cannot show a change made in place, which is
    // why a hit is compared with the channel's address below.
    if (list.constData() != data_ || list.size() != size_) {
        // Walked backwards: a later insert replaces, so the first channel wins.
        index_.clear();
        index_.reserve(list.size());
        for (qsizetype i = list.size() - 1; i >= 0; --i)
            index_.insert(list[i].url(), i);
        data_ = list.constData();
        size_ = list.size();
    }
    const auto it = index_.constFind(url);
    if (it == index_.cend() || *it >= list.size())
        return std::nullopt;
    const Channel &hit = list[*it];
    if (hit.url() != url) {
        // The list was changed in place: index it again on the next call.
        data_ = nullptr;
        // The cleared pointer forces a rebuild in this second call, after which the stored
        // positions match the list, so it goes no deeper than one level.
        return find(list, url);
    }
    return hit;
}

} // namespace channels

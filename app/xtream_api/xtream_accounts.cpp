/*
 * Reads accounts and category lists out of the settings document without changing it, giving back
 * fresh values. Account reads use counts to decide which elements qualify and reader_copy to fill
 * in defaults; find_xtream_account searches that filtered result, not the raw list. Storing works
 * on the raw list instead, so elements the readers skip are carried over. A list that is missing
 * or of another type reads as empty.
 */
#include "xtream_accounts.h"

#include "config_keys.h"
#include "config_values.h"

#include <utility>

namespace xtream {

namespace {

const Json *member(const Json &obj, const char *key)
{
    if (!obj.is_object())
        return nullptr;
    const auto it = obj.find(key);
    // The pointer leads into obj, so it holds only while obj lives and is not changed.
    return it == obj.end() ? nullptr : &*it;
}

Json *member(Json &obj, const char *key)
{
    // Const may be dropped because obj came in as a non-const reference; as_const picks the other
    // overload, without which this would call itself forever.
    return const_cast<Json *>(member(std::as_const(obj), key));
}

// The stored value, or the default when the key is absent.
Json value_or(const Json &obj, const char *key, Json def)
{
    // Only an absent key gets the default: a stored null comes back as null.
    const Json *v = member(obj, key);
    return v ? *v : def;
}

// The copy of a counted account with the defaults of absent keys.
Json reader_copy(const Json &acc)
{
    Json out = Json::object();
    out["name"] = value_or(acc, "name", "");
    // at() throws on an absent key, so the record must hold username, password and server; counts
    // checks this for its callers, and accounts_needing_password adds the password itself.
    out["username"] = acc.at("username");
    out["password"] = acc.at("password");
    out["server"] = acc.at("server");
    out["epg_url"] = value_or(acc, "epg_url", "");
    out["epg_auto"] = value_or(acc, "epg_auto", true);
    out["epg_offset"] = value_or(acc, "epg_offset", 0);
    out["epg_path"] = value_or(acc, "epg_path", "");
    out["epg_size"] = value_or(acc, "epg_size", 0);
    out["epg_channels"] = value_or(acc, "epg_channels", 0);
    out["epg_programmes"] = value_or(acc, "epg_programmes", 0);
    out["epg_last_update"] = value_or(acc, "epg_last_update", "");
    out["epg_last_error"] = value_or(acc, "epg_last_error", "");
    // No default here: without the key the copy has none either, and activated_record then fills
    // in a disabled one.
    if (const Json *ua = member(acc, "userAgent"))
        out["userAgent"] = *ua;
    if (const Json *proxy = member(acc, "proxy"))
        out["proxy"] = *proxy;
    return out;
}

bool counts(const Json &acc)
{
    if (!acc.is_object())
        return false;
    for (const char *key : { "server", "username", "password" }) {
        const Json *v = member(acc, key);
        if (!v || !settings::truth(*v))
            return false;
    }
    return true;
}

QString name_of(const Json &record)
{
    const Json *v = member(record, "name");
    return v && v->is_string() ? settings::to_qstring(v->get<std::string>()) : QString();
}

} // namespace

Json get_xtream_accounts(const Json &doc)
{
    Json out = Json::array();
    const Json *list = member(doc, settings::keys::XTREAM_ACCOUNTS);
    if (!list || !list->is_array())
        return out;
    for (const Json &acc : *list)
        if (counts(acc))
            out.push_back(reader_copy(acc));
    return out;
}

Json accounts_needing_password(const Json &doc)
{
    Json out = Json::array();
    const Json *list = member(doc, settings::keys::XTREAM_ACCOUNTS);
    if (!list || !list->is_array())
        return out;
    // Collected in a pass of its own so that order does not matter: an A without a password is
    // skipped even when the complete A is stored after it.
    QStringList counted;
    for (const Json &acc : *list)
        if (counts(acc))
            counted << name_of(acc);
    for (const Json &acc : *list) {
        if (!acc.is_object() || counts(acc) || counted.contains(name_of(acc)))
            continue;
        const Json *server = member(acc, "server");
        const Json *user = member(acc, "username");
        // With server and username present, the failed counts above can only come from the
        // password.
        if (!server || !settings::truth(*server) || !user || !settings::truth(*user))
            continue;
        Json copy = acc;
        // Set even if the key was absent, because reader_copy reads it with at().
        copy["password"] = "";
        out.push_back(reader_copy(copy));
    }
    return out;
}

Json find_xtream_account(const Json &doc, const QString &name)
{
    for (const Json &acc : get_xtream_accounts(doc))
        if (name_of(acc) == name)
            return acc;
    return Json();
}

Json store_account_by_name(const Json &stored_list, const Json &record)
{
    const QString name = name_of(record);
    Json out = Json::array();
    // An updated record moves to the end: storing A into [A, B, A] gives [B, A]. Elements that are
    // not objects are kept, and a stored value that is no list counts as empty.
    if (stored_list.is_array())
        for (const Json &element : stored_list)
            if (!element.is_object() || name_of(element) != name)
                out.push_back(element);
    out.push_back(record);
    return out;
}

Json activated_record(const QString &name, const QString &username, const QString &password,
    const QString &server, const Json &stored)
{
    const bool have = stored.is_object();
    Json r = Json::object();
    r["name"] = settings::to_std(name);
    r["username"] = settings::to_std(username);
    r["password"] = settings::to_std(password);
    r["server"] = settings::to_std(server);
    // A held value stays in the saved account alone (keep_held_fields puts
    // it back there): the record that opens is copied into other settings.
    const auto shown = [](Json v) { return settings::is_held(v) ? Json("") : v; };
    r["epg_url"] = have ? shown(value_or(stored, "epg_url", "")) : Json("");
    r["epg_auto"] = have ? value_or(stored, "epg_auto", true) : Json(true);
    r["epg_offset"] = have ? value_or(stored, "epg_offset", 0) : Json(0);
    r["epg_path"] = have ? shown(value_or(stored, "epg_path", "")) : Json("");
    const Json *ua = member(stored, "userAgent");
    r["userAgent"]
        = ua && settings::truth(*ua) ? *ua : Json { { "enabled", false }, { "value", "" } };
    // Works on the copy in r, so a held value is blanked there while stored keeps it.
    if (Json *value = member(r["userAgent"], "value"))
        *value = shown(*value);
    const Json *proxy = member(stored, "proxy");
    r["proxy"]
        = proxy && settings::truth(*proxy) ? *proxy : Json { { "enabled", false }, { "name", "" } };
    return r;
}

Json get_xtream_favorite_categories(const Json &doc)
{
    Json out = Json::array();
    const Json *list = member(doc, settings::keys::XTREAM_FAVORITE_CATEGORIES);
    if (!list || !list->is_array())
        return out;
    for (const Json &entry : *list) {
        // A bare "Sports" becomes name "Sports" with null kind and category_id, so callers meet
        // one shape.
        if (entry.is_string()) {
            out.push_back(
                Json { { "name", entry }, { "kind", nullptr }, { "category_id", nullptr } });
        } else if (entry.is_object()) {
            out.push_back(Json { { "name", value_or(entry, "name", nullptr) },
                { "kind", value_or(entry, "kind", nullptr) },
                { "category_id", value_or(entry, "category_id", nullptr) } });
        }
    }
    return out;
}

QStringList xtream_favorite_names(const Json &doc)
{
    QStringList names;
    for (const Json &fav : get_xtream_favorite_categories(doc)) {
        const QString name = name_of(fav);
        // An entry without a name has a null one by now, which name_of reads as empty.
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QStringList get_protected_categories(const Json &doc)
{
    QStringList out;
    const Json *list = member(doc, settings::keys::PROTECTED_CATEGORIES);
    if (!list || !list->is_array())
        return out;
    for (const Json &v : *list)
        if (v.is_string())
            out << settings::to_qstring(v.get<std::string>());
    return out;
}

} // namespace xtream

#include "config_names.h"

#include "config_keys.h"
#include "config_values.h"
#include "debug.h"
#include "text_caps.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace settings {

namespace {

using textcaps::NAME_MAX_CHARS;

// The text cut to NAME_MAX_CHARS code points; true when it was longer. A
// text of no more bytes than that holds no more code points: most names
// are passed over on their size alone.
bool cut_text(std::string &text)
{
    if (text.size() <= size_t(NAME_MAX_CHARS))
        return false;
    const size_t keep = textcaps::capped_utf8(text, NAME_MAX_CHARS).size();
    if (keep == text.size())
        return false;
    text.resize(keep);
    return true;
}

bool cut_value(Json &value)
{
    return value.is_string() && cut_text(value.get_ref<std::string &>());
}

Json *member(Json &obj, const char *key)
{
    if (!obj.is_object())
        return nullptr;
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// The named members of a record that are texts. Lists of millions of
// records are read at every start: each member is looked at once, by its
// size first.
bool cut_members(Json &record, std::initializer_list<const char *> names)
{
    if (!record.is_object())
        return false;
    bool cut = false;
    for (auto it = record.begin(); it != record.end(); ++it) {
        Json &v = it.value();
        if (!v.is_string() || v.get_ref<const std::string &>().size() <= size_t(NAME_MAX_CHARS))
            continue;
        for (const char *name : names)
            if (it.key() == name) {
                cut = cut_value(v) || cut;
                break;
            }
    }
    return cut;
}

// An account record's name, or a member naming an account (a text) or
// holding a copy of one (a record).
bool cut_account(Json *account)
{
    if (!account)
        return false;
    return account->is_object() ? cut_members(*account, { "name" }) : cut_value(*account);
}

// Each element of the list under `key`: a text as a name when `texts`, a
// record through `cut_record`.
template <typename CutRecord>
bool cut_list(Json &doc, const char *key, bool texts, CutRecord cut_record)
{
    Json *list = member(doc, key);
    if (!list || !list->is_array())
        return false;
    bool cut = false;
    for (Json &element : *list) {
        if (element.is_object())
            cut = cut_record(element) || cut;
        else if (texts)
            cut = cut_value(element) || cut;
    }
    return cut;
}

bool cut_text_list(Json &doc, const char *key)
{
    return cut_list(doc, key, true, [](Json &) { return false; });
}

// The keys of a map of named records (savedPlaylists, savedProxies), in
// their order.
bool cut_map_names(Json &doc, const char *key)
{
    Json *map = member(doc, key);
    if (!map || !map->is_object())
        return false;
    bool any = false;
    for (auto it = map->begin(); it != map->end() && !any; ++it) {
        std::string name = it.key().size() > size_t(NAME_MAX_CHARS) ? it.key() : std::string();
        any = cut_text(name);
    }
    if (!any)
        return false;
    Json out = Json::object();
    for (auto it = map->begin(); it != map->end(); ++it) {
        std::string name = it.key();
        // Two names alike up to the cut: the second keeps its whole name
        // rather than replace the first.
        if (cut_text(name) && out.contains(name))
            name = it.key();
        out[name] = std::move(it.value());
    }
    *map = std::move(out);
    return true;
}

// ---- values over their caps ----

bool fits(const std::string &text, qsizetype max)
{
    return text.size() <= size_t(max) || textcaps::capped_utf8(text, max).size() == text.size();
}

// The first text in `v` (itself, or a member or element at any depth) over
// `max` code points; nullptr when there is none.
const std::string *text_over(const Json &v, qsizetype max)
{
    if (v.is_string())
        return fits(v.get_ref<const std::string &>(), max) ? nullptr
                                                           : &v.get_ref<const std::string &>();
    if (v.is_object() || v.is_array())
        for (const Json &element : v)
            if (const std::string *found = text_over(element, max))
                return found;
    return nullptr;
}

const char ADDRESS[] = "an address";
const char USER_AGENT[] = "a User-Agent";
const char PROXY_FIELD[] = "a proxy's field";
const char LOGIN_FIELD[] = "an account's user name or password";

// The status texts the program writes of a source: cut, never held.
const std::initializer_list<const char *> STATUS_FIELDS
    = { "epg_last_error", "epg_last_update", "cache_last_error", "cache_last_update" };

bool is_status_field(const std::string &key)
{
    for (const char *name : STATUS_FIELDS)
        if (key == name)
            return true;
    return false;
}

// Holds the values over their caps, each with a line in the debug output.
// `prepare` sees each value just before it is held.
struct Holder
{
    const std::function<void(Json &)> &prepare;

    // Holds `v`, which holds `text`, a text over `max`; `where` names it.
    template <typename Where>
    void hold(
        Json &v, const std::string &text, qsizetype max, const char *what, const Where &where) const
    {
        platform::debug_print(QStringLiteral("[Config] %1 not used: it holds a text of %2 "
                                             "bytes, more than the %3 characters %4 may have")
                                  .arg(where())
                                  .arg(qulonglong(text.size()))
                                  .arg(max)
                                  .arg(QLatin1String(what)));
        if (prepare)
            prepare(v);
        v = held_value(v);
    }

    // Holds `v` when it holds a text over `max`.
    template <typename Where>
    bool hold_if_over(Json &v, qsizetype max, const char *what, const Where &where) const
    {
        const std::string *text = text_over(v, max);
        if (!text)
            return false;
        hold(v, *text, max, what, where);
        return true;
    }

    // The member `name` of a record, when it is a text over `max`.
    template <typename Where>
    bool hold_member(
        Json &record, const char *name, qsizetype max, const char *what, const Where &where) const
    {
        Json *v = member(record, name);
        return v && v->is_string() && hold_if_over(*v, max, what, [&] {
            return where() + QLatin1Char('.') + QLatin1String(name);
        });
    }

    // Each element of a list holding a text over the address cap.
    template <typename Where> bool hold_entries(Json *list, const Where &where) const
    {
        if (!list || !list->is_array())
            return false;
        bool held = false;
        for (size_t i = 0; i < list->size(); ++i)
            held = hold_if_over((*list)[i], STORED_ADDRESS_MAX_CHARS, ADDRESS, [&] {
                return where() + QStringLiteral("[%1]").arg(i);
            }) || held;
        return held;
    }

    // A source's guide address, guide file and own User-Agent, used without
    // them when over.
    template <typename Where> bool hold_source_fields(Json &source, const Where &where) const
    {
        if (!source.is_object())
            return false;
        bool held = false;
        for (const char *name : { "epg_url", "epg_path" })
            held = hold_member(source, name, STORED_ADDRESS_MAX_CHARS, ADDRESS, where) || held;
        if (Json *ua = member(source, "userAgent"); ua && ua->is_object())
            held = hold_member(*ua, "value", STORED_USER_AGENT_MAX_CHARS, USER_AGENT, [&] {
                return where() + QStringLiteral(".userAgent");
            }) || held;
        return held;
    }

    // A saved playlist whose own values (its address or file first of all)
    // hold a text over the address cap: the playlist itself. Its status
    // texts are the program's, cut where read.
    template <typename Where> bool hold_playlist(Json &playlist, const Where &where) const
    {
        if (!playlist.is_object())
            return hold_if_over(playlist, STORED_ADDRESS_MAX_CHARS, ADDRESS, where);
        for (auto it = playlist.begin(); it != playlist.end(); ++it)
            if (!is_status_field(it.key()))
                if (const std::string *text = text_over(it.value(), STORED_ADDRESS_MAX_CHARS)) {
                    hold(playlist, *text, STORED_ADDRESS_MAX_CHARS, ADDRESS, where);
                    return true;
                }
        return false;
    }

    // An account whose server, user name or password is over its cap: the
    // whole record, which is of no use without them.
    template <typename Where> bool hold_account(Json &account, const Where &where) const
    {
        if (!account.is_object())
            return false;
        const struct
        {
            const char *name;
            qsizetype max;
            const char *what;
        } fields[] = { { "server", STORED_ADDRESS_MAX_CHARS, ADDRESS },
            { "username", STORED_LOGIN_FIELD_MAX_CHARS, LOGIN_FIELD },
            { "password", STORED_LOGIN_FIELD_MAX_CHARS, LOGIN_FIELD } };
        for (const auto &field : fields)
            if (const Json *v = member(account, field.name); v && v->is_string())
                if (const std::string *text = text_over(*v, field.max)) {
                    hold(account, *text, field.max, field.what,
                        [&] { return where() + QLatin1Char('.') + QLatin1String(field.name); });
                    return true;
                }
        return hold_source_fields(account, where);
    }
};

} // namespace

bool cap_stored_names(Json &doc)
{
    if (!doc.is_object())
        return false;
    bool cut = false;
    const auto keep = [&cut](bool c) { cut = c || cut; };

    keep(cut_list(doc, keys::FAVORITES, false, [](Json &entry) {
        return cut_members(entry, { "name", "title", "category", "account" });
    }));
    keep(cut_list(doc, keys::RECENT_CHANNELS, false, [](Json &entry) {
        bool c = cut_members(entry, { "name", "category", "account" });
        if (Json *ctx = member(entry, "epg_ctx"))
            c = cut_account(member(*ctx, "account")) || c;
        return c;
    }));
    if (Json *last = member(doc, keys::LAST_CHANNEL))
        keep(cut_members(*last, { "name", "category" }));
    keep(cut_list(doc, keys::WATCH_LATER, false, [](Json &entry) {
        const bool c = cut_members(entry, { "name", "title" });
        return cut_account(member(entry, "account")) || c;
    }));
    keep(cut_list(doc, keys::PLAYLIST_HISTORY, false,
        [](Json &entry) { return cut_members(entry, { "name" }); }));
    keep(cut_text_list(doc, keys::FAVORITE_CATEGORIES));
    keep(cut_text_list(doc, keys::PROTECTED_CATEGORIES));
    keep(cut_list(doc, keys::XTREAM_FAVORITE_CATEGORIES, true,
        [](Json &entry) { return cut_members(entry, { "name" }); }));
    keep(cut_map_names(doc, keys::SAVED_PLAYLISTS));
    // A saved proxy's name, and each source's choice naming it.
    keep(cut_map_names(doc, keys::SAVED_PROXIES));
    // A choice is cut as the name it names was: one naming the second of two
    // proxies alike up to the cut, which kept its whole name, stays whole
    // rather than come to name the first.
    const Json *proxies = member(doc, keys::SAVED_PROXIES);
    const auto cut_proxy_choice = [proxies](Json &source) {
        Json *choice = member(source, "proxy");
        Json *name = choice ? member(*choice, "name") : nullptr;
        if (!name || !name->is_string()
            || name->get_ref<const std::string &>().size() <= size_t(NAME_MAX_CHARS))
            return false;
        if (proxies && proxies->is_object()
            && proxies->contains(name->get_ref<const std::string &>()))
            return false;
        return cut_value(*name);
    };
    if (Json *saved = member(doc, keys::SAVED_PLAYLISTS); saved && saved->is_object())
        for (Json &entry : *saved) {
            keep(cut_proxy_choice(entry));
            keep(cut_status_fields(entry));
        }
    keep(cut_list(doc, keys::XTREAM_ACCOUNTS, false, [&](Json &acc) {
        const bool c = cut_members(acc, { "name" });
        const bool status = cut_status_fields(acc);
        return cut_proxy_choice(acc) || status || c;
    }));
    if (Json *acc = member(doc, keys::LAST_XTREAM_ACCOUNT); acc && acc->is_object()) {
        keep(cut_status_fields(*acc));
        keep(cut_proxy_choice(*acc));
        keep(cut_account(acc));
    }
    if (Json *state = member(doc, keys::LAST_MULTI_VIEW); state && state->is_object())
        keep(cut_list(*state, "streams", false, [](Json &cell) {
            return cut_members(cell, { "name", "category" });
        }));
    if (Json *source = member(doc, keys::CHANNEL_PICKER_LAST_SOURCE))
        keep(cut_members(*source, { "name" }));
    return cut;
}

bool cap_stored_values(Json &doc, const std::function<void(Json &)> &before_holding)
{
    if (!doc.is_object())
        return false;
    const Holder h { before_holding };
    bool held = false;
    const auto keep = [&held](bool h) { held = h || held; };
    const auto top = [](const char *key) { return [key] { return QString::fromLatin1(key); }; };
    const auto in_map = [](const char *key, const std::string &name) {
        return [key, &name] {
            return QString::fromLatin1(key) + QStringLiteral("[\"") + to_qstring(name)
                + QStringLiteral("\"]");
        };
    };

    for (const char *key :
        { keys::FAVORITES, keys::RECENT_CHANNELS, keys::PLAYLIST_HISTORY, keys::WATCH_LATER })
        keep(h.hold_entries(member(doc, key), top(key)));
    if (Json *state = member(doc, keys::LAST_MULTI_VIEW); state && state->is_object())
        keep(h.hold_entries(member(*state, "streams"), [] {
            return QString::fromLatin1(keys::LAST_MULTI_VIEW) + QStringLiteral(".streams");
        }));
    for (const char *key : { keys::LAST_CHANNEL, keys::LAST_PLAYLIST_URL })
        if (Json *v = member(doc, key))
            keep(h.hold_if_over(*v, STORED_ADDRESS_MAX_CHARS, ADDRESS, top(key)));

    if (Json *saved = member(doc, keys::SAVED_PLAYLISTS); saved && saved->is_object())
        for (auto it = saved->begin(); it != saved->end(); ++it) {
            const auto where = in_map(keys::SAVED_PLAYLISTS, it.key());
            keep(h.hold_source_fields(it.value(), where));
            keep(h.hold_playlist(it.value(), where));
        }
    if (Json *accounts = member(doc, keys::XTREAM_ACCOUNTS); accounts && accounts->is_array())
        for (size_t i = 0; i < accounts->size(); ++i)
            keep(h.hold_account((*accounts)[i], [i] {
                return QString::fromLatin1(keys::XTREAM_ACCOUNTS) + QStringLiteral("[%1]").arg(i);
            }));
    if (Json *account = member(doc, keys::LAST_XTREAM_ACCOUNT))
        keep(h.hold_account(*account, top(keys::LAST_XTREAM_ACCOUNT)));

    if (Json *ua = member(doc, keys::DEFAULT_PLAYLIST_USER_AGENT); ua && ua->is_string())
        keep(h.hold_if_over(
            *ua, STORED_USER_AGENT_MAX_CHARS, USER_AGENT, top(keys::DEFAULT_PLAYLIST_USER_AGENT)));
    if (Json *proxy = member(doc, keys::PROXY_SETTINGS); proxy && proxy->is_object())
        for (auto it = proxy->begin(); it != proxy->end(); ++it)
            if (it.value().is_string())
                keep(h.hold_if_over(it.value(), STORED_PROXY_FIELD_MAX_CHARS, PROXY_FIELD, [&] {
                    return QString::fromLatin1(keys::PROXY_SETTINGS) + QLatin1Char('.')
                        + to_qstring(it.key());
                }));
    if (Json *saved = member(doc, keys::SAVED_PROXIES); saved && saved->is_object())
        for (auto it = saved->begin(); it != saved->end(); ++it)
            keep(h.hold_if_over(it.value(), STORED_PROXY_FIELD_MAX_CHARS, PROXY_FIELD,
                in_map(keys::SAVED_PROXIES, it.key())));
    return held;
}

void cap_stored_document(Json &doc, const std::function<void(Json &)> &before_holding)
{
    cap_stored_names(doc);
    cap_stored_values(doc, before_holding);
    settle_non_finite_keys(doc);
}

bool cut_status_fields(Json &source)
{
    if (!source.is_object())
        return false;
    bool cut = false;
    for (const char *name : STATUS_FIELDS)
        if (Json *v = member(source, name); v && v->is_string()
            && !fits(v->get_ref<const std::string &>(), STORED_STATUS_MAX_CHARS)) {
            *v = cut_status_text(v->get<std::string>());
            cut = true;
        }
    return cut;
}

std::string cut_status_text(std::string text)
{
    text.resize(textcaps::capped_utf8(text, STORED_STATUS_MAX_CHARS).size());
    return text;
}

QStringList shown_names(const Json &map)
{
    QStringList names;
    if (map.is_object())
        for (auto it = map.begin(); it != map.end(); ++it)
            if (!is_held(it.value()))
                names << to_qstring(it.key());
    return names;
}

void keep_held_fields(Json &record, const Json &old_record)
{
    if (!record.is_object() || !old_record.is_object())
        return;
    for (auto it = old_record.begin(); it != old_record.end(); ++it) {
        const auto now = record.find(it.key());
        const bool empty = now == record.end() || now->is_null()
            || (now->is_string() && now->get_ref<const std::string &>().empty());
        if (is_held(it.value()) && empty)
            record[it.key()] = it.value();
        else if (it.value().is_object() && now != record.end())
            keep_held_fields(*now, it.value());
    }
}

Json with_held_entries(Json list, const Json &stored)
{
    if (!list.is_array() || !stored.is_array())
        return list;
    for (size_t i = 0; i < stored.size(); ++i)
        if (is_held(stored[i]))
            list.insert(list.begin() + std::ptrdiff_t(std::min(i, list.size())), stored[i]);
    return list;
}

} // namespace settings

#include "config_names.h"

#include "config_keys.h"
#include "text_caps.h"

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

// The keys of savedPlaylists, in their order.
bool cut_playlist_names(Json &doc)
{
    Json *map = member(doc, keys::SAVED_PLAYLISTS);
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
    keep(cut_playlist_names(doc));
    keep(cut_list(
        doc, keys::XTREAM_ACCOUNTS, false, [](Json &acc) { return cut_members(acc, { "name" }); }));
    if (Json *acc = member(doc, keys::LAST_XTREAM_ACCOUNT); acc && acc->is_object())
        keep(cut_account(acc));
    if (Json *state = member(doc, keys::LAST_MULTI_VIEW); state && state->is_object())
        keep(cut_list(*state, "streams", false, [](Json &cell) {
            return cut_members(cell, { "name", "category" });
        }));
    if (Json *source = member(doc, keys::CHANNEL_PICKER_LAST_SOURCE))
        keep(cut_members(*source, { "name" }));
    return cut;
}

} // namespace settings

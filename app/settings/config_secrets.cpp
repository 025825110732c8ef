#include "config_secrets.h"

#include "config_keys.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "debug.h"

#include <QHash>

#include <optional>
#include <vector>

namespace settings {

namespace {

constexpr const char PASSWORD[] = "password";

// Port numbers are stored as numbers or as text; the name uses the text.
QString field_text(const Json &record, const char *key)
{
    const Json *v = find_value(record, key);
    if (!v)
        return {};
    if (v->is_string())
        return to_qstring(v->get_ref<const std::string &>());
    if (v->is_number_integer() || v->is_number_unsigned())
        return QString::fromStdString(v->dump());
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (d == double(static_cast<long long>(d)))
            return QString::number(static_cast<long long>(d));
    }
    return {};
}

QString account_name(const Json &acc)
{
    const QString server = field_text(acc, "server");
    const QString user = field_text(acc, "username");
    if (server.isEmpty() && user.isEmpty())
        return {};
    return account_secret_name(server, user, field_text(acc, "name"));
}

// Where earlier versions filed an account's password, read while its own
// entry is missing.
QStringList older_account_names(const Json &acc)
{
    const QString server = field_text(acc, "server");
    const QString user = field_text(acc, "username");
    if (server.isEmpty() && user.isEmpty())
        return {};
    return older_account_secret_names(server, user, field_text(acc, "name"));
}

bool is_proxy_key(const std::string &top)
{
    return top == keys::PROXY_SETTINGS || top == keys::SAVED_PROXIES;
}

QString proxy_name(const Json &proxy)
{
    const QString host = field_text(proxy, "host");
    if (host.isEmpty())
        return {};
    return proxy_secret_name(host, field_text(proxy, "port"), field_text(proxy, "username"));
}

void visit_account(const std::string &top, Json &acc, const SecretVisitor &visit)
{
    if (acc.is_object())
        visit(top, acc, account_name(acc));
}

void visit_proxy(const std::string &top, Json &proxy, const SecretVisitor &visit)
{
    if (proxy.is_object())
        visit(top, proxy, proxy_name(proxy));
}

Json *member(Json &obj, const char *key)
{
    if (!obj.is_object())
        return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

} // namespace

QString account_record_secret_name(const Json &account)
{
    return account_name(account);
}

QStringList account_record_older_secret_names(const Json &account)
{
    return older_account_names(account);
}

void for_each_secret_record(Json &doc, const SecretVisitor &visit)
{
    if (!doc.is_object())
        return;
    if (Json *list = member(doc, keys::XTREAM_ACCOUNTS); list && list->is_array())
        for (Json &acc : *list)
            visit_account(keys::XTREAM_ACCOUNTS, acc, visit);
    if (Json *acc = member(doc, keys::LAST_XTREAM_ACCOUNT))
        visit_account(keys::LAST_XTREAM_ACCOUNT, *acc, visit);
    if (Json *list = member(doc, keys::WATCH_LATER); list && list->is_array())
        for (Json &entry : *list)
            if (Json *acc = member(entry, "account"))
                visit_account(keys::WATCH_LATER, *acc, visit);
    if (Json *list = member(doc, keys::RECENT_CHANNELS); list && list->is_array())
        for (Json &entry : *list)
            if (Json *ctx = member(entry, "epg_ctx"))
                if (Json *acc = member(*ctx, "account"))
                    visit_account(keys::RECENT_CHANNELS, *acc, visit);
    if (Json *proxy = member(doc, keys::PROXY_SETTINGS))
        visit_proxy(keys::PROXY_SETTINGS, *proxy, visit);
    if (Json *map = member(doc, keys::SAVED_PROXIES); map && map->is_object())
        for (auto it = map->begin(); it != map->end(); ++it)
            visit_proxy(keys::SAVED_PROXIES, it.value(), visit);
}

namespace {

void visit_url_entry(const std::string &top, Json &entry, const StreamUrlVisitor &visit)
{
    if (entry.is_string())
        visit(top, entry, QString());
    else if (Json *url = member(entry, "url"); url && url->is_string())
        visit(top, *url, get_text(entry, "account"));
}

// The address with its password segment and the store name of that
// password, or none for an address of another form.
struct AddressSecret
{
    StreamUrlParts parts;
    QString name;
};

std::optional<AddressSecret> address_secret(const Json &url, const StreamLogins &logins)
{
    // Each save walks every address of the document several times: one
    // that can be of no account is passed over before it is converted.
    const std::string &text = url.get_ref<const std::string &>();
    if (!logins.may_hold(text))
        return std::nullopt;
    auto parts = logins.split(to_qstring(text));
    if (!parts)
        return std::nullopt;
    const QString name = account_secret_name(parts->server, parts->username);
    return AddressSecret { std::move(*parts), name };
}

// An address of a saved account's server and user name, masked, with the
// store name of the account that gives the password back and that password
// (an address that still carries an older password gets the current one).
struct MaskedAddress
{
    QString url;
    QString store_name;
    QString password;
};

std::optional<MaskedAddress> account_address(
    const StreamLogins &logins, const QString &url, const QString &account)
{
    const auto parts = logins.split(url);
    if (!parts || parts->is_masked())
        return std::nullopt;
    const Json *acc = logins.account(*parts, account);
    if (!acc)
        return std::nullopt;
    return MaskedAddress { parts->masked_url(), account_name(*acc), get_text(*acc, "password") };
}

// An address of an account no saved record matches any more (removed, or
// its server or user name edited), masked: its entry names the account, or
// it carries a password held for an account or proxy in this run. Any other
// address is a playlist's own and plays as it stands.
std::optional<QString> gone_account_address(const QString &url, const QString &account)
{
    const auto parts = split_stream_url(url);
    if (!parts || parts->is_masked())
        return std::nullopt;
    if (account.isEmpty()
        && !platform::is_held_secret(decode_stream_path_segment(parts->password_segment)))
        return std::nullopt;
    return parts->masked_url();
}

// Where a secret stands in the document: its top-level key and its address,
// or its record's store name.
QString place(const std::string &top, const QString &what)
{
    return QString::fromStdString(top) + QLatin1Char('\n') + what;
}

// Records by their top-level key, store name and their rank among records of
// both in document order: the second account with the same server and user
// name never gets the first one's password.
class RecordPlaces
{
public:
    QString next(const std::string &top, const QString &name)
    {
        const QString at = place(top, name);
        return at + QLatin1Char('\n') + QString::number(seen_[at]++);
    }

private:
    QHash<QString, int> seen_;
};

} // namespace

void for_each_stream_url(Json &doc, const StreamUrlVisitor &visit)
{
    if (!doc.is_object())
        return;
    if (Json *last = member(doc, keys::LAST_CHANNEL); last && last->is_object())
        visit_url_entry(keys::LAST_CHANNEL, *last, visit);
    for (const char *key : { keys::RECENT_CHANNELS, keys::FAVORITES })
        if (Json *list = member(doc, key); list && list->is_array())
            for (Json &entry : *list)
                visit_url_entry(key, entry, visit);
}

SecretsInClear fill_secrets(Json &doc, CachedCredentialStore &store)
{
    SecretsInClear in_clear;
    RecordPlaces places;
    for_each_secret_record(doc, [&](const std::string &top, Json &record, const QString &name) {
        Json *pw = member(record, PASSWORD);
        if (!pw || !pw->is_string())
            return;
        const QString at = places.next(top, name);
        if (!pw->get_ref<const std::string &>().empty()) {
            in_clear.keys.insert(top);
            in_clear.passwords.insert(at, to_qstring(pw->get_ref<const std::string &>()));
            return;
        }
        if (name.isEmpty())
            return;
        std::optional<QString> secret = store.secret(name);
        // A password filed by an earlier version is read where it was put,
        // one place after the other; the next save files it under the
        // account's own name.
        if (!secret && !is_proxy_key(top) && store.known_absent(name))
            for (const QString &older : older_account_names(record)) {
                secret = store.secret(older);
                if (secret || !store.known_absent(older))
                    break;
            }
        if (secret && !secret->isEmpty()) {
            *pw = to_std(*secret);
            in_clear.filled_keys.insert(top);
            if (!store.holds(name, *secret))
                in_clear.moved_keys.insert(top);
        }
    });
    // The accounts have their passwords now, as far as known: each address
    // takes its account's.
    const StreamLogins logins(doc);
    for_each_stream_url(doc, [&](const std::string &top, Json &url, const QString &account) {
        const auto secret = address_secret(url, logins);
        if (!secret)
            return;
        const QString text = to_qstring(url.get_ref<const std::string &>());
        if (!secret->parts.is_masked()) {
            in_clear.keys.insert(top);
            in_clear.addresses.insert(place(top, text));
            // Earlier versions stored some passwords unencoded ("#" and all):
            // the address plays as every address is built, and the file keeps
            // it in clear under either form until the store holds it.
            if (const Json *acc = logins.carrier(secret->parts)) {
                const QString built = secret->parts.with_password(get_text(*acc, PASSWORD));
                if (built != text) {
                    url = to_std(built);
                    in_clear.addresses.insert(place(top, built));
                    in_clear.filled_keys.insert(top);
                }
            }
            return;
        }
        const PlayableStream playable = playable_stream_url(logins, text, account);
        if (playable.ok()) {
            url = to_std(playable.url);
            in_clear.filled_keys.insert(top);
            return;
        }
        // Earlier versions filed the password of an address under its
        // server and user name; read there while no saved account claims it.
        if (playable.account)
            return;
        const std::optional<QString> known = store.secret(secret->name);
        if (known && !known->isEmpty()) {
            url = to_std(secret->parts.with_password(*known));
            in_clear.filled_keys.insert(top);
        }
    });
    hold_passwords(doc);
    return in_clear;
}

void hold_passwords(Json &doc)
{
    for_each_secret_record(doc, [](const std::string &, Json &record, const QString &) {
        if (const Json *pw = member(record, PASSWORD); pw && pw->is_string())
            platform::hold_secret(to_qstring(pw->get_ref<const std::string &>()));
    });
}

void StrippedSecrets::restore()
{
    // Last change first: a place changed twice gets its first value back.
    for (auto it = taken_.rbegin(); it != taken_.rend(); ++it)
        std::swap(*it->first, it->second);
    taken_.clear();
}

namespace {

// What the file gets of a stream address (none: the address as it stands).
// An address of a saved account's server and user name takes its password
// from that account's record, which `logins` read before anything was
// stripped; one of an account gone is masked too, unless the file held it so
// and it names no account (a playlist's channel); any other address is kept
// as it stands. Until the store holds the account's password, an address the
// file held in clear stays so.
std::optional<std::string> saved_address(const std::string &top, const Json &url,
    const QString &account, const StreamLogins &logins, const CachedCredentialStore &store,
    const SecretsInClear &in_file, std::set<std::string> &unsaved)
{
    const QString text = to_qstring(url.get_ref<const std::string &>());
    const std::optional<MaskedAddress> masked = account_address(logins, text, account);
    if (!masked) {
        const std::optional<QString> gone = gone_account_address(text, account);
        if (gone && (!account.isEmpty() || !in_file.addresses.contains(place(top, text))))
            return to_std(*gone);
        return std::nullopt;
    }
    const bool held
        = !masked->password.isEmpty() && store.holds(masked->store_name, masked->password);
    if (!held)
        unsaved.insert(top);
    if (held || !in_file.addresses.contains(place(top, text)))
        return to_std(masked->url);
    return std::nullopt;
}

} // namespace

StrippedSecrets strip_secrets(Json &doc, CachedCredentialStore &store,
    const SecretsInClear &in_file, std::set<std::string> &unsaved)
{
    // Changes are gathered first and made at the end: the address walk reads
    // the accounts' passwords from the document as it stands.
    StrippedSecrets out;
    const auto change
        = [&out](Json &place, Json value) { out.taken_.emplace_back(&place, std::move(value)); };
    // The password filed first in this pass under each name: the account
    // records come first, so a copy of an account never overwrites the
    // account's own password, and a copy goes out of the file together with
    // its account's password. What the store has not confirmed yet is handed
    // to it, and the file keeps what it held in clear under that name, or
    // gets nothing in clear.
    QHash<QString, QString> filed;
    const auto confirmed = [&](const std::string &top, const QString &name, const QString &secret) {
        if (!name.isEmpty()) {
            auto it = filed.constFind(name);
            if (it == filed.cend()) {
                it = filed.insert(name, secret);
                store.store(name, secret);
            }
            if (store.holds(name, *it))
                return true;
        }
        unsaved.insert(top);
        return false;
    };
    RecordPlaces places;
    for_each_secret_record(doc, [&](const std::string &top, Json &record, const QString &name) {
        Json *pw = member(record, PASSWORD);
        if (!pw || !pw->is_string())
            return;
        const QString at = places.next(top, name);
        if (pw->get_ref<const std::string &>().empty())
            return;
        const QString secret = to_qstring(pw->get_ref<const std::string &>());
        change(*pw,
            confirmed(top, name, secret) ? std::string() : to_std(in_file.passwords.value(at)));
    });
    // The addresses (saved_address), read against the records as they
    // stand before the changes above are made.
    const StreamLogins logins(doc);
    for_each_stream_url(doc, [&](const std::string &top, Json &url, const QString &account) {
        if (auto saved = saved_address(top, url, account, logins, store, in_file, unsaved))
            change(url, std::move(*saved));
    });
    for (auto &[place, value] : out.taken_)
        std::swap(*place, value);
    return out;
}

namespace {

// Each record's own entry, and each address's under its server and user name;
// with `store`, also the older entries of a record whose own entry the store
// does not hold yet.
QSet<QString> names_of(const Json &doc, const CachedCredentialStore *store)
{
    QSet<QString> names;
    Json &walked = const_cast<Json &>(doc); // the visitors change nothing here
    for_each_secret_record(walked, [&](const std::string &top, Json &record, const QString &name) {
        if (name.isEmpty())
            return;
        names.insert(name);
        if (store && !is_proxy_key(top) && !(store->known(name) && !store->known_absent(name)))
            for (const QString &older : older_account_names(record))
                names.insert(older);
    });
    const StreamLogins logins(doc);
    for_each_stream_url(walked, [&](const std::string &, Json &url, const QString &) {
        if (const auto secret = address_secret(url, logins))
            names.insert(secret->name);
    });
    return names;
}

} // namespace

QSet<QString> secret_names(const Json &doc)
{
    return names_of(doc, nullptr);
}

QSet<QString> secret_names_in_use(const Json &doc, const CachedCredentialStore &store)
{
    return names_of(doc, &store);
}

bool proxy_password_unknown(const Json &proxy, const CachedCredentialStore &store)
{
    const QString name = proxy_name(proxy);
    const Json *pw = proxy.is_object() ? find_value(proxy, PASSWORD) : nullptr;
    const bool empty = !pw || !pw->is_string() || pw->get_ref<const std::string &>().empty();
    return !name.isEmpty() && !field_text(proxy, "username").isEmpty() && empty
        && !store.known(name);
}

bool holds_passwords(const Json &doc)
{
    bool found = false;
    Json &walked = const_cast<Json &>(doc); // the visitors change nothing here
    for_each_secret_record(walked, [&](const std::string &, Json &record, const QString &) {
        const Json *pw = member(record, PASSWORD);
        found = found || (pw && pw->is_string() && !pw->get_ref<const std::string &>().empty());
    });
    const StreamLogins logins(doc);
    for_each_stream_url(walked, [&](const std::string &, Json &url, const QString &) {
        const auto secret = address_secret(url, logins);
        found = found || (secret && !secret->parts.is_masked());
    });
    return found;
}

bool blank_confirmed_secrets(Json &doc, const CachedCredentialStore &store)
{
    bool changed = false;
    for_each_secret_record(doc, [&](const std::string &, Json &record, const QString &name) {
        Json *pw = member(record, PASSWORD);
        if (!pw || !pw->is_string() || pw->get_ref<const std::string &>().empty() || name.isEmpty())
            return;
        if (store.holds(name, to_qstring(pw->get_ref<const std::string &>()))) {
            *pw = "";
            changed = true;
        }
    });
    const StreamLogins logins(doc);
    for_each_stream_url(doc, [&](const std::string &, Json &url, const QString &account) {
        const auto secret = address_secret(url, logins);
        if (!secret || secret->parts.is_masked())
            return;
        const Json *acc = logins.account(secret->parts, account);
        // The segment as it stands (a password written in clear) or decoded.
        const QString &segment = secret->parts.password_segment;
        if (acc
            && (store.holds(account_name(*acc), decode_stream_path_segment(segment))
                || store.holds(account_name(*acc), segment))) {
            url = to_std(secret->parts.masked_url());
            changed = true;
        }
    });
    return changed;
}

void blank_secrets_within(Json &value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            if (it.key() == PASSWORD && it.value().is_string())
                it.value() = "";
            else
                blank_secrets_within(it.value());
    } else if (value.is_array()) {
        for (Json &element : value)
            blank_secrets_within(element);
    } else if (value.is_string()) {
        const std::string &text = value.get_ref<const std::string &>();
        if (text.find("://") == std::string::npos)
            return;
        if (const auto parts = split_stream_url(to_qstring(text)); parts && !parts->is_masked())
            value = to_std(parts->masked_url());
    }
}

namespace {

// Every held value of `v` whose text may carry a password (a password
// member, or an address), read back without it.
void open_held_secrets(Json &v)
{
    if (v.is_object() || v.is_array()) {
        for (Json &element : v)
            open_held_secrets(element);
        return;
    }
    const std::string_view text = held_text(v);
    if (text.empty()
        || (text.find("\"password\"") == std::string_view::npos
            && text.find("://") == std::string_view::npos))
        return;
    Json opened = parse_json(QByteArray(text.data(), qsizetype(text.size())));
    blank_secrets_within(opened);
    v = std::move(opened);
}

} // namespace

void blank_held_passwords(Json &doc)
{
    for_each_secret_record(doc, [](const std::string &, Json &record, const QString &) {
        if (Json *pw = member(record, PASSWORD); pw && is_held(*pw))
            *pw = "";
    });
}

namespace {

// without_secrets() of `out` in place; `logins` are the document's own, read
// before anything was blanked.
void blank_for_export(Json &out, const StreamLogins &logins)
{
    open_held_secrets(out);
    blank_held_passwords(out);
    for_each_secret_record(out, [](const std::string &, Json &record, const QString &) {
        if (Json *pw = member(record, PASSWORD); pw && pw->is_string())
            *pw = "";
    });
    for_each_stream_url(out, [&](const std::string &, Json &url, const QString &account) {
        const QString text = to_qstring(url.get_ref<const std::string &>());
        if (const auto masked = account_address(logins, text, account))
            url = to_std(masked->url);
        else if (const auto gone = gone_account_address(text, account))
            url = to_std(*gone);
    });
}

} // namespace

Json without_secrets(const Json &doc)
{
    Json out = doc;
    blank_for_export(out, StreamLogins(doc));
    return out;
}

SavedListAddresses::SavedListAddresses(const Json &doc, const CachedCredentialStore &store,
    const SecretsInClear &in_file, std::set<std::string> &unsaved)
    : logins_(std::make_unique<const StreamLogins>(doc))
    , store_(store)
    , in_file_(in_file)
    , unsaved_(unsaved)
{ }

SavedListAddresses::~SavedListAddresses() = default;

const Json &SavedListAddresses::form(const std::string &key, const Json &element, Json &scratch)
{
    // The lists whose addresses strip_secrets walks.
    if (key != keys::FAVORITES && key != keys::RECENT_CHANNELS)
        return element;
    const Json *url = element.is_string() ? &element : nullptr;
    QString account;
    if (!url && element.is_object())
        if (const auto it = element.find("url"); it != element.end() && it->is_string()) {
            url = &*it;
            account = get_text(element, "account");
        }
    if (!url)
        return element;
    std::optional<std::string> saved
        = saved_address(key, *url, account, *logins_, store_, in_file_, unsaved_);
    if (!saved)
        return element;
    if (element.is_string()) {
        scratch = std::move(*saved);
        return scratch;
    }
    scratch = element;
    scratch["url"] = std::move(*saved);
    return scratch;
}

SecretFreeMembers::SecretFreeMembers(const Json &doc)
    : logins_(std::make_unique<const StreamLogins>(doc))
{ }

SecretFreeMembers::~SecretFreeMembers() = default;

const Json &SecretFreeMembers::form(
    const std::string &key, const Json &value, bool element, Json &scratch) const
{
    // The member alone in a document of its own: every secret is found by
    // its top-level key, and the elements of a list are found one by one.
    scratch = Json::object();
    Json &place = scratch[key];
    if (element)
        place = Json::array({ value });
    else
        place = value;
    blank_for_export(scratch, *logins_);
    return element ? place[0] : place;
}

void carry_passwords(Json &to, const Json &from)
{
    Json source = from;
    QHash<QString, QString> by_place;
    RecordPlaces from_places;
    for_each_secret_record(source, [&](const std::string &top, Json &record, const QString &name) {
        const QString at = from_places.next(top, name);
        const Json *pw = member(record, PASSWORD);
        if (!name.isEmpty() && pw && pw->is_string() && !pw->get_ref<const std::string &>().empty())
            by_place.insert(at, to_qstring(pw->get_ref<const std::string &>()));
    });
    // Addresses by their masked form and the account their entry names: two
    // accounts of one server and user name keep their own passwords.
    const auto address_place
        = [](const std::string &top, const AddressSecret &secret, const QString &account) {
              return place(top, account + QLatin1Char('\n') + secret.parts.masked_url());
          };
    QHash<QString, std::string> by_masked;
    const StreamLogins source_logins(source);
    for_each_stream_url(source, [&](const std::string &top, Json &url, const QString &account) {
        const auto secret = address_secret(url, source_logins);
        if (secret && !secret->parts.is_masked())
            by_masked.insert(address_place(top, *secret, account), url.get<std::string>());
    });
    RecordPlaces places;
    for_each_secret_record(to, [&](const std::string &top, Json &record, const QString &name) {
        const QString at = places.next(top, name);
        Json *pw = member(record, PASSWORD);
        const auto it = by_place.constFind(at);
        if (pw && pw->is_string() && it != by_place.cend())
            *pw = to_std(*it);
    });
    const StreamLogins to_logins(to);
    for_each_stream_url(to, [&](const std::string &top, Json &url, const QString &account) {
        const auto secret = address_secret(url, to_logins);
        if (!secret)
            return;
        const auto it = by_masked.constFind(address_place(top, *secret, account));
        if (it != by_masked.cend())
            url = *it;
    });
}

} // namespace settings

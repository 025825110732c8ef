#include "config_secrets.h"

#include "config_keys.h"
#include "config_stream_urls.h"
#include "config_values.h"

#include <QHash>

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
    return account_secret_name(server, user);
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
        visit(top, entry);
    else if (Json *url = member(entry, "url"); url && url->is_string())
        visit(top, *url);
}

// The address with its password segment and the store name of that
// password, or none for an address of another form.
struct AddressSecret
{
    StreamUrlParts parts;
    QString name;
};

std::optional<AddressSecret> address_secret(const Json &url)
{
    auto parts = split_stream_url(to_qstring(url.get_ref<const std::string &>()));
    if (!parts)
        return std::nullopt;
    const QString name = account_secret_name(parts->server, parts->username);
    return AddressSecret { std::move(*parts), name };
}

bool is_masked(const StreamUrlParts &parts)
{
    return parts.password_segment == QLatin1String(STREAM_PASSWORD_MARK);
}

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

std::set<std::string> fill_secrets(Json &doc, CredentialStore &store)
{
    std::set<std::string> in_clear;
    for_each_secret_record(doc, [&](const std::string &top, Json &record, const QString &name) {
        Json *pw = member(record, PASSWORD);
        if (!pw || !pw->is_string())
            return;
        if (!pw->get_ref<const std::string &>().empty()) {
            in_clear.insert(top);
            return;
        }
        if (name.isEmpty())
            return;
        const CredentialStore::Result r = store.read_secret(name);
        if (r.ok() && !r.secret.isEmpty())
            *pw = to_std(r.secret);
    });
    for_each_stream_url(doc, [&](const std::string &top, Json &url) {
        const auto secret = address_secret(url);
        if (!secret)
            return;
        if (!is_masked(secret->parts)) {
            in_clear.insert(top);
            return;
        }
        const CredentialStore::Result r = store.read_secret(secret->name);
        if (r.ok() && !r.secret.isEmpty())
            url = to_std(secret->parts.with_password_segment(stream_path_segment(r.secret)));
    });
    return in_clear;
}

Json strip_secrets(const Json &doc, CredentialStore &store, std::set<std::string> &unsaved)
{
    Json out = doc;
    // Names already filed in this pass, and whether the store took them: the
    // account records come first, so a copy of an account never overwrites
    // the account's own password, and a copy whose account's password did not
    // reach the store stays to be saved again with it.
    QHash<QString, bool> filed;
    const auto file = [&](const std::string &top, const QString &name, const QString &secret) {
        if (name.isEmpty()) {
            unsaved.insert(top);
            return;
        }
        auto it = filed.constFind(name);
        if (it == filed.cend())
            it = filed.insert(name, store.write_secret(name, secret).ok());
        if (!*it)
            unsaved.insert(top);
    };
    for_each_secret_record(out, [&](const std::string &top, Json &record, const QString &name) {
        Json *pw = member(record, PASSWORD);
        if (!pw || !pw->is_string() || pw->get_ref<const std::string &>().empty())
            return;
        const QString secret = to_qstring(pw->get_ref<const std::string &>());
        // Never written in clear, whether the store took it or not.
        *pw = "";
        file(top, name, secret);
    });
    for_each_stream_url(out, [&](const std::string &top, Json &url) {
        const auto secret = address_secret(url);
        if (!secret || is_masked(secret->parts))
            return;
        url = to_std(secret->parts.with_password_segment(QLatin1String(STREAM_PASSWORD_MARK)));
        file(top, secret->name, decode_stream_path_segment(secret->parts.password_segment));
    });
    return out;
}

Json without_secrets(const Json &doc)
{
    Json out = doc;
    for_each_secret_record(out, [](const std::string &, Json &record, const QString &) {
        if (Json *pw = member(record, PASSWORD); pw && pw->is_string())
            *pw = "";
    });
    for_each_stream_url(out, [](const std::string &, Json &url) {
        if (const auto secret = address_secret(url))
            url = to_std(secret->parts.with_password_segment(QLatin1String(STREAM_PASSWORD_MARK)));
    });
    return out;
}

} // namespace settings

#include "config_secrets.h"

#include "config_keys.h"
#include "config_values.h"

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

SecretsInClear fill_secrets(Json &doc, CachedCredentialStore &store)
{
    SecretsInClear in_clear;
    for_each_secret_record(doc, [&](const std::string &top, Json &record, const QString &name) {
        Json *pw = member(record, PASSWORD);
        if (!pw || !pw->is_string())
            return;
        if (!pw->get_ref<const std::string &>().empty()) {
            in_clear.keys.insert(top);
            if (!name.isEmpty())
                in_clear.by_name.insert(name, to_qstring(pw->get_ref<const std::string &>()));
            return;
        }
        if (name.isEmpty())
            return;
        const std::optional<QString> secret = store.secret(name);
        if (secret && !secret->isEmpty())
            *pw = to_std(*secret);
    });
    return in_clear;
}

Json strip_secrets(const Json &doc, CachedCredentialStore &store,
    const QHash<QString, QString> &in_file, std::set<std::string> &unsaved)
{
    Json out = doc;
    for_each_secret_record(out, [&](const std::string &top, Json &record, const QString &name) {
        Json *pw = member(record, PASSWORD);
        if (!pw || !pw->is_string() || pw->get_ref<const std::string &>().empty())
            return;
        const QString secret = to_qstring(pw->get_ref<const std::string &>());
        if (!name.isEmpty() && store.holds(name, secret)) {
            *pw = "";
            return;
        }
        unsaved.insert(top);
        if (!name.isEmpty())
            store.store(name, secret);
        *pw = to_std(in_file.value(name));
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
    return out;
}

} // namespace settings

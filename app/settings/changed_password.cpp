#include "changed_password.h"

#include "account_copies.h"
#include "config_keys.h"
#include "config_secrets.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "text_rules.h"

namespace settings {

std::set<std::string> take_changed_password(
    ConfigStore &store, const Json &before, const Json &after)
{
    const QString server = normalized_server(get_text(before, "server"));
    const QString username = textrules::strip(get_text(before, "username"));
    const QString old_password = textrules::strip(get_text(before, "password"));
    const QString password = textrules::strip(get_text(after, "password"));
    if (server.isEmpty() || username.isEmpty() || old_password.isEmpty() || password.isEmpty()
        || password == old_password || normalized_server(get_text(after, "server")) != server
        || textrules::strip(get_text(after, "username")) != username)
        return {};
    const QStringList names { get_text(before, "name"), get_text(after, "name") };
    const auto same_login = [&](const QString &other_server, const QString &other_user) {
        return normalized_server(other_server) == server && other_user == username;
    };

    return edit_account_copies(store, [&](Json &part, std::set<std::string> &changed) {
        for_each_secret_record(part, [&](const std::string &top, Json &record, const QString &) {
            if (!names.contains(get_text(record, "name"))
                || !same_login(get_text(record, "server"), get_text(record, "username"))
                || get_text(record, "password") != old_password)
                return;
            record["password"] = to_std(password);
            changed.insert(top);
        });
        for_each_stream_url(part, [&](const std::string &top, Json &url, const QString &account) {
            if (!account.isEmpty() && !names.contains(account))
                return;
            const auto parts = split_stream_url(to_qstring(url.get<std::string>()));
            if (!parts || parts->is_masked() || !same_login(parts->server, parts->username)
                || decode_stream_path_segment(parts->password_segment) != old_password)
                return;
            url = to_std(parts->with_password_segment(stream_path_segment(password)));
            changed.insert(top);
        });
    });
}

} // namespace settings

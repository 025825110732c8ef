/*
 * Carries a new account password into copies held in memory and into stream addresses. Both entry
 * points first reduce the two records to one edit and stop when it is not purely a password change
 * of the same login. Addresses are then rewritten by one shared helper, and the single-address
 * entry point adds a second reading for forms the helper cannot match.
 */
#include "changed_password.h"

#include "account_copies.h"
#include "config_keys.h"
#include "config_secrets.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "text_rules.h"

namespace settings {

namespace {

// Only the password changed, from one to another.
struct PasswordEdit
{
    QString server;
    QString username;
    QString old_password;
    QString password;
};

// Server and texts are compared in normalized and stripped form, so going from "abc" to " abc " is
// no edit. Any of the four values being empty, or a different server or user name, gives nullopt.
// A changed account name does not matter here.
std::optional<PasswordEdit> password_edit(const Json &before, const Json &after)
{
    PasswordEdit edit { normalized_server(get_text(before, "server")),
        textrules::strip(get_text(before, "username")),
        textrules::strip(get_text(before, "password")),
        textrules::strip(get_text(after, "password")) };
    if (edit.server.isEmpty() || edit.username.isEmpty() || edit.old_password.isEmpty()
        || edit.password.isEmpty() || edit.password == edit.old_password
        || normalized_server(get_text(after, "server")) != edit.server
        || textrules::strip(get_text(after, "username")) != edit.username)
        return std::nullopt;
    return edit;
}

// Masked addresses are refused because they do not carry the password itself. The password segment
// is decoded before the comparison, so an escaped spelling still matches, and the new password is
// encoded again for the path. Nullopt means the address stays as it is.
std::optional<QString> moved_url(const QString &url, const PasswordEdit &edit)
{
    const auto parts = split_stream_url(url);
    if (!parts || parts->is_masked() || normalized_server(parts->server) != edit.server
        || parts->username != edit.username
        || decode_stream_path_segment(parts->password_segment) != edit.old_password)
        return std::nullopt;
    return parts->with_password_segment(stream_path_segment(edit.password));
}

} // namespace

std::optional<QString> url_with_edited_password(
    const QString &url, const Json &before, const Json &after)
{
    const std::optional<PasswordEdit> edit = password_edit(before, after);
    if (!edit)
        return std::nullopt;
    if (std::optional<QString> moved = moved_url(url, *edit))
        return moved;
    // The short form, and a password in clear that holds a "/": read against
    // the account's own login.
    // Kept while the logins look at it.
    Json login = Json::array({ Json::object() });
    login[0]["server"] = to_std(edit->server);
    login[0]["username"] = to_std(edit->username);
    login[0]["password"] = to_std(edit->old_password);
    const StreamLogins logins = StreamLogins::of_accounts(login);
    const auto parts = logins.split(url);
    if (!parts || !logins.carrier(*parts))
        return std::nullopt;
    return parts->with_password(edit->password);
}

std::set<std::string> take_changed_password(
    ConfigStore &store, const Json &before, const Json &after)
{
    const std::optional<PasswordEdit> edit = password_edit(before, after);
    if (!edit)
        return {};
    const QString &username = edit->username;
    const QString &old_password = edit->old_password;
    const QString &password = edit->password;
    // The edit may rename the account as well, so a copy can be filed under either name.
    const QStringList names { get_text(before, "name"), get_text(after, "name") };
    const auto same_login = [&](const QString &other_server, const QString &other_user) {
        return normalized_server(other_server) == edit->server && other_user == username;
    };

    return edit_account_copies(store, [&](Json &part, std::set<std::string> &changed) {
        for_each_secret_record(part, [&](const std::string &top, Json &record, const QString &) {
            if (!names.contains(get_text(record, "name"))
                || !same_login(get_text(record, "server"), get_text(record, "username"))
                || get_text(record, "password") != old_password)
                return;
            record["password"] = to_std(password);
            // The record was changed in place inside the part; without its top-level key listed
            // here the change would not be written back.
            changed.insert(top);
        });
        for_each_stream_url(part, [&](const std::string &top, Json &url, const QString &account) {
            // An entry that names no account is judged by the login in its address alone.
            if (!account.isEmpty() && !names.contains(account))
                return;
            const std::optional<QString> moved
                = moved_url(to_qstring(url.get<std::string>()), *edit);
            if (!moved)
                return;
            url = to_std(*moved);
            changed.insert(top);
        });
    });
}

} // namespace settings

#include "playable_stream.h"

#include "config_stream_urls.h"
#include "prompts.h"

#include <QCoreApplication>

namespace settings {

std::optional<QString> playable_or_told(
    QWidget *parent, const Json &doc, const QString &url, const QString &account_name)
{
    // An address handed over without its entry: the entry stored with it
    // names the account. A masked password segment is the mark that the
    // password has to be put back.
    const StreamLogins logins(doc);
    const auto parts = logins.split(url);
    const bool masked = parts && parts->is_masked();
    const PlayableStream playable = playable_stream_url(
        logins, url, account_name.isEmpty() && masked ? recorded_account(doc, url) : account_name);
    if (playable.ok())
        return playable.url;
    tell_password_missing(
        parent, QCoreApplication::translate("MainWindow", "Xtream API"), playable.missing_account);
    return std::nullopt;
}

void tell_password_missing(QWidget *parent, const QString &title, const QString &account)
{
    Prompts::current().warning(parent, title,
        QCoreApplication::translate("MainWindow",
            "The password of the account '%1' is not available. Enter it again "
            "with Edit in Manage Playlists.")
            .arg(account));
}

} // namespace settings

#include "playable_stream.h"

#include "config_keys.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "password_words.h"
#include "prompts.h"

#include <QCoreApplication>

namespace settings {

namespace {

bool saved_account_named(const Json &doc, const QString &name)
{
    const Json *list = find_value(doc, keys::XTREAM_ACCOUNTS);
    if (!list || !list->is_array())
        return false;
    for (const Json &record : *list)
        if (record.is_object() && get_text(record, "name") == name)
            return true;
    return false;
}

} // namespace

std::optional<QString> playable_or_told(
    QWidget *parent, const ConfigStore &store, const QString &url, const QString &account_name)
{
    // An address handed over without its entry: the entry stored with it
    // names the account. A masked password segment is the mark that the
    // password has to be put back.
    const Json &doc = store.config();
    const StreamLogins logins(doc);
    const auto parts = logins.split(url);
    const bool masked = parts && parts->is_masked();
    const PlayableStream playable = playable_stream_url(
        logins, url, account_name.isEmpty() && masked ? recorded_account(doc, url) : account_name);
    if (playable.ok())
        return playable.url;
    tell_password_missing(parent, QCoreApplication::translate("MainWindow", "Xtream API"), store,
        playable.account, playable.missing_account);
    return std::nullopt;
}

void tell_password_missing(QWidget *parent, const QString &title, const ConfigStore &store,
    const Json *account, const QString &name)
{
    using A = CachedCredentialStore::Answer;
    // Edit in Manage Playlists cannot help an account that is not listed there.
    if (!account || !saved_account_named(store.config(), name)) {
        Prompts::current().warning(parent, title,
            QCoreApplication::translate("MainWindow",
                "The account '%1' is no longer saved. Add it again in Manage Playlists to play "
                "this entry.")
                .arg(name));
        return;
    }
    const A answer = store.password_answer(*account);
    QString advice;
    if (answer.kind == A::Waiting)
        advice = QCoreApplication::translate("MainWindow", "Try again once it has answered.");
    else if (store_stays_locked(answer))
        // Opening it there asks the store again, which offers its unlock.
        advice = QCoreApplication::translate(
            "MainWindow", "Open the account in Manage Playlists to unlock the store.");
    else
        advice = QCoreApplication::translate(
            "MainWindow", "Enter it again with Edit in Manage Playlists.");
    Prompts::current().warning(
        parent, title, password_unavailable_text(answer, name) + QStringLiteral("\n\n") + advice);
}

} // namespace settings

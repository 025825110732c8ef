#include "playable_stream.h"

#include "config_keys.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "password_words.h"
#include "prompts.h"

#include <QCoreApplication>

#include <algorithm>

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

// The address as playable_or_told reads it, with the document's logins.
struct Played
{
    StreamLogins logins;
    PlayableStream playable;
};

Played played(const Json &doc, const QString &url, const QString &account_name)
{
    // An address handed over without its entry: the entry stored with it
    // names the account. A masked password segment is the mark that the
    // password has to be put back.
    Played out { StreamLogins(doc), {} };
    const auto parts = out.logins.split(url);
    const bool masked = parts && parts->is_masked();
    out.playable = playable_stream_url(out.logins, url,
        account_name.isEmpty() && masked ? recorded_account(doc, url) : account_name);
    return out;
}

// Each account record with the name the user knows it by. Accounts the
// store answered alike are named in one sentence, and each cause is given
// its advice once.
void tell_missing(QWidget *parent, const QString &title, const ConfigStore &store,
    const QList<std::pair<const Json *, QString>> &accounts)
{
    struct Told
    {
        CachedCredentialStore::Answer answer;
        QStringList names;
    };
    QList<Told> told;
    for (const auto &[account, name] : accounts) {
        const CachedCredentialStore::Answer answer = store.password_answer(*account);
        auto alike = std::find_if(told.begin(), told.end(),
            [&answer](const Told &t) { return told_alike(t.answer, answer); });
        if (alike == told.end())
            told.append({ answer, { name } });
        else
            alike->names << name;
    }
    QStringList why;
    QStringList advice;
    for (const Told &t : told) {
        why << password_unavailable_text(t.answer, t.names);
        if (const QString a = password_advice(t.answer, t.names.size()); !advice.contains(a))
            advice << a;
    }
    if (!why.isEmpty())
        Prompts::current().warning(parent, title,
            why.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + advice.join(QLatin1Char(' ')));
}

} // namespace

std::optional<QString> playable_or_told(
    QWidget *parent, const ConfigStore &store, const QString &url, const QString &account_name)
{
    const Played p = played(store.config(), url, account_name);
    if (p.playable.ok())
        return p.playable.url;
    tell_password_missing(parent, QCoreApplication::translate("MainWindow", "Xtream API"), store,
        p.playable.account, p.playable.missing_account);
    return std::nullopt;
}

std::optional<CachedCredentialStore::Answer> missing_password_answer(
    const ConfigStore &store, const QString &url)
{
    const Played p = played(store.config(), url, QString());
    if (p.playable.ok() || !p.playable.account
        || !saved_account_named(store.config(), p.playable.missing_account))
        return std::nullopt;
    return store.password_answer(*p.playable.account);
}

void tell_password_missing(QWidget *parent, const QString &title, const ConfigStore &store,
    const Json *account, const QString &name)
{
    // Edit in Manage Playlists cannot help an account that is not listed there.
    if (!account || !saved_account_named(store.config(), name)) {
        Prompts::current().warning(parent, title,
            QCoreApplication::translate("MainWindow",
                "The account '%1' is no longer saved. Add it again in Manage Playlists to play "
                "this entry.")
                .arg(name));
        return;
    }
    tell_missing(parent, title, store, { { account, name } });
}

void tell_passwords_missing(
    QWidget *parent, const QString &title, const ConfigStore &store, const QList<Json> &accounts)
{
    QList<std::pair<const Json *, QString>> named;
    for (const Json &account : accounts)
        named.append({ &account, get_text(account, "name") });
    tell_missing(parent, title, store, named);
}

} // namespace settings

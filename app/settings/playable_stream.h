#pragma once

// A stored stream address made playable for the window: the password of its
// account put back (config_stream_urls.h), or the user told in words whose
// password is missing and why instead of the panel being asked with a
// masked address.

#include "config_json.h"
#include "credential_store.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace settings {

class ConfigStore;

// The address to play, copy, record or show: playable_stream_url's (without
// `account_name`, the account the stored entry of that address names), or
// none once the user has been told, over `parent`, whose password is missing.
std::optional<QString> playable_or_told(QWidget *parent, const ConfigStore &store,
    const QString &url, const QString &account_name = QString());

// Tells the user, over `parent` in a box titled `title`, that the password of
// the account `name` is not available, why (what the credential store
// answered about `account`'s password), and what to do: an account no
// longer saved (none given, or none of that name among the saved accounts)
// is to be added again.
void tell_password_missing(QWidget *parent, const QString &title, const ConfigStore &store,
    const Json *account, const QString &name);

// What the credential store answered about the password a stored address
// lacks to be played: none when it plays as it stands, or when no saved
// account can give it one.
std::optional<CachedCredentialStore::Answer> missing_password_answer(
    const ConfigStore &store, const QString &url);

// The same as tell_password_missing for several saved account records at
// once, in one box: why, naming in one sentence the accounts the store
// answered alike, then what to do, once for each cause.
void tell_passwords_missing(
    QWidget *parent, const QString &title, const ConfigStore &store, const QList<Json> &accounts);

} // namespace settings

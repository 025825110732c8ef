#pragma once

// The password fields the settings file never holds in clear: the password of
// every Xtream account record (xtreamAccounts, lastXtreamAccount, the account
// copy in each watchLater entry and in the guide context of each
// recentChannels entry) and of every proxy record (proxySettings and each
// savedProxies value).

#include "config_json.h"
#include "credential_store.h"

#include <QString>

#include <functional>
#include <set>
#include <string>

namespace settings {

// Visits every record that carries a secret field, with the top-level key it
// sits under and the credential store name of its password ("" when the record
// lacks what the name is made of).
using SecretVisitor = std::function<void(const std::string &top_key, Json &record, const QString &name)>;
void for_each_secret_record(Json &doc, const SecretVisitor &visit);

// The passwords a settings file holds in clear (written by an older version,
// or kept because no store took them yet).
struct SecretsInClear
{
    std::set<std::string> keys; // the top-level keys that hold them
    QHash<QString, QString> by_name; // credential store name -> password
};

// Fills every empty password field with what the store is known to hold
// (a name not known yet is asked for in the background). Returns the
// passwords the document holds in clear.
SecretsInClear fill_secrets(Json &doc, CachedCredentialStore &store);

// The document as the file gets it. A password is written as "" once the
// store confirmed that it holds it; until then it is handed to the store, and
// the file keeps the password it held in clear for that entry (`in_file`), or
// gets "" for one it never held: nothing is newly written in clear and
// nothing the file held is lost. `unsaved` receives the top-level keys with a
// password the store has not confirmed (the password stays in `doc`).
Json strip_secrets(const Json &doc, CachedCredentialStore &store,
    const QHash<QString, QString> &in_file, std::set<std::string> &unsaved);

// The document with every password field emptied and the store untouched.
Json without_secrets(const Json &doc);

} // namespace settings

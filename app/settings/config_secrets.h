#pragma once

// The password fields the settings file never holds in clear: the password of
// every Xtream account record (xtreamAccounts, lastXtreamAccount, the account
// copy in each watchLater entry and in the guide context of each
// recentChannels entry) and of every proxy record (proxySettings and each
// savedProxies value); and the password segment of every stored stream
// address of the form .../live|movie|series/<user>/<password>/<file>.
//
// One password per store entry: a copy of an account (lastXtreamAccount, a
// watch-later or recent entry, a stream address) never overwrites what the
// account's own record in xtreamAccounts files under the same name, so a
// stale copy cannot undo a changed password.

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

// Visits every stored stream address (lastChannel, recentChannels,
// favorites) with the top-level key it sits under.
using StreamUrlVisitor = std::function<void(const std::string &top_key, Json &url)>;
void for_each_stream_url(Json &doc, const StreamUrlVisitor &visit);

// Fills every empty password field and every masked address from the store.
// Returns the top-level keys whose records or addresses hold a password in
// clear.
std::set<std::string> fill_secrets(Json &doc, CredentialStore &store);

// The document as the file gets it: each non-empty password put into the
// store and written as "", each address's password segment masked. `unsaved`
// receives the top-level keys holding a password that the store did not take
// (the password stays in `doc`).
Json strip_secrets(const Json &doc, CredentialStore &store, std::set<std::string> &unsaved);

// The document with every password field emptied, every address masked and
// the store untouched.
Json without_secrets(const Json &doc);

} // namespace settings

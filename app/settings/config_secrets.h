#pragma once

// The password fields the settings file never holds in clear: the password of
// every Xtream account record (xtreamAccounts, lastXtreamAccount, the account
// copy in each watchLater entry and in the guide context of each
// recentChannels entry) and of every proxy record (proxySettings and each
// savedProxies value); and the password segment of every stored stream
// address of the form .../live|movie|series/<user>/<password>/<file> that
// carries a saved account's password (an address of any other credentials,
// a playlist's channel, is kept as it stands).
//
// One password per store entry: a copy of an account (lastXtreamAccount, a
// watch-later or recent entry, a stream address) never overwrites what the
// account's own record in xtreamAccounts files under the same name, so a
// stale copy cannot undo a changed password.

#include "config_json.h"
#include "credential_store.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace settings {

class StreamLogins;

// Visits every record that carries a secret field, with the top-level key it
// sits under and the credential store name of its password ("" when the record
// lacks what the name is made of).
using SecretVisitor = std::function<void(const std::string &top_key, Json &record, const QString &name)>;
void for_each_secret_record(Json &doc, const SecretVisitor &visit);

// Visits every stored stream address (lastChannel, recentChannels,
// favorites) with the top-level key it sits under and the account its entry
// names ("" when none).
using StreamUrlVisitor
    = std::function<void(const std::string &top_key, Json &url, const QString &account)>;
void for_each_stream_url(Json &doc, const StreamUrlVisitor &visit);

// The passwords a settings file holds in clear (written by an older version,
// or kept because no store took them yet), by where they stand.
struct SecretsInClear
{
    std::set<std::string> keys; // the top-level keys that hold them
    // "<top-level key>\n<store name>\n<rank among those>" -> the password of
    // such a record.
    QHash<QString, QString> passwords;
    // "<top-level key>\n<address>" of each address with its password.
    QSet<QString> addresses;
    // The top-level keys with a password read from where an earlier version
    // filed it: the next save files it under the account's own entry.
    std::set<std::string> moved_keys;
    // The top-level keys fill_secrets put a password into.
    std::set<std::string> filled_keys;
};

// Fills every empty password field and every masked address with what the
// store is known to hold (a name not known yet is asked for in the
// background). Returns the passwords the document holds in clear.
SecretsInClear fill_secrets(Json &doc, CachedCredentialStore &store);

// Makes every password of the document's account and proxy records one that
// no diagnostic line shows (fill_secrets does it for what it read).
void hold_passwords(Json &doc);

// What strip_secrets took out of a document, put back when this goes (or by
// restore()): the document is made the file's form in place and given back,
// so a large one is not copied for each save.
class StrippedSecrets
{
public:
    StrippedSecrets() = default;
    StrippedSecrets(StrippedSecrets &&other) noexcept
        : taken_(std::exchange(other.taken_, {}))
    { }
    StrippedSecrets &operator=(StrippedSecrets &&) = delete;
    ~StrippedSecrets() { restore(); }
    void restore();

private:
    friend StrippedSecrets strip_secrets(
        Json &, CachedCredentialStore &, const SecretsInClear &, std::set<std::string> &);
    // Each changed value and what it held; the document's shape is unchanged,
    // so the places stay valid.
    std::vector<std::pair<Json *, Json>> taken_;
};

// strip_secrets() of the stream addresses in the elements of a list member
// that is not in the document but written beside it (a favourites list of
// millions, not copied for the save), one element at a time. `doc` is the
// document before strip_secrets changed it (its accounts are read as they
// stand), and stays as it is while this is used; `unsaved` as strip_secrets
// fills it. Only for a list whose elements hold no account or proxy record.
class SavedListAddresses
{
public:
    SavedListAddresses(const Json &doc, const CachedCredentialStore &store,
        const SecretsInClear &in_file, std::set<std::string> &unsaved);
    ~SavedListAddresses();
    // The element of the list member `key` as the file gets it, made in
    // `scratch` when it changes.
    const Json &form(const std::string &key, const Json &element, Json &scratch);

private:
    std::unique_ptr<const StreamLogins> logins_;
    const CachedCredentialStore &store_;
    const SecretsInClear &in_file_;
    std::set<std::string> &unsaved_;
};

// Makes `doc` the document as the file gets it, until the result goes. A
// password is written as "" (an address's password segment masked) once the
// store confirmed that it holds it; until then it is handed to the store,
// and the file keeps what it held in clear at that place (`in_file`), or
// gets it masked: nothing is newly written in clear and nothing the file held
// is lost. `unsaved` receives the top-level keys with a password the store
// has not confirmed (the password comes back into `doc`).
[[nodiscard]] StrippedSecrets strip_secrets(Json &doc, CachedCredentialStore &store,
    const SecretsInClear &in_file, std::set<std::string> &unsaved);

// The document with every password the store confirmed it holds emptied (an
// address's password segment masked), the store only looked at: what a copy
// of an earlier file (the backup) keeps once the store has the passwords.
// Returns whether anything changed.
bool blank_confirmed_secrets(Json &doc, const CachedCredentialStore &store);

// The store entry an account record's password is filed under ("" when the
// record names neither server nor user), and where earlier versions filed it.
QString account_record_secret_name(const Json &account);
QStringList account_record_older_secret_names(const Json &account);

// The credential store entries the document's records and addresses are
// filed under.
QSet<QString> secret_names(const Json &doc);
// The same, with the older entries still read for a record whose own entry
// the store does not hold yet: an entry outside these is no longer needed.
QSet<QString> secret_names_in_use(const Json &doc, const CachedCredentialStore &store);
// Whether the password of this proxy record is still to come from the
// store: the record names a user, holds no password, and the store has not
// answered whether it holds one.
bool proxy_password_unknown(const Json &proxy, const CachedCredentialStore &store);
// Whether the document holds a password in clear.
bool holds_passwords(const Json &doc);

// The document with every password field emptied, every address masked and
// the store untouched; a held value that may carry a password is read back
// and written out without it.
Json without_secrets(const Json &doc);
// without_secrets() one top-level member at a time, or one element of a
// list member: an export written through it never holds a second copy of a
// document of a million favourites. `doc` stays as it is while this is used.
class SecretFreeMembers
{
public:
    explicit SecretFreeMembers(const Json &doc);
    ~SecretFreeMembers();
    // The member `key` of the document, or an element of that list member,
    // as without_secrets gives it, made in `scratch`.
    const Json &form(const std::string &key, const Json &value, bool element, Json &scratch) const;

private:
    std::unique_ptr<const StreamLogins> logins_;
};

// Empties every password member of `value` at any depth and masks every
// stream address of an account's form in it: what a value that nothing uses
// any more (one held) keeps of its secrets, which is nothing.
void blank_secrets_within(Json &value);
// Empties every password field held (too long to use) in the document's
// account and proxy records.
void blank_held_passwords(Json &doc);

// Puts the passwords `from` holds into the same records and addresses of
// `to` (by store name and rank, an address by its masked form): a value
// another copy wrote keeps the passwords this copy holds only in memory.
void carry_passwords(Json &to, const Json &from);

} // namespace settings

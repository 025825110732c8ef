#pragma once

// The saved Xtream accounts ("xtreamAccounts"), the record an activation
// makes current, and the two lists of category names the browser marks
// (starred Xtream categories, protected categories). Pure functions over the
// settings document.
//
// Writers patch the stored list by name instead of rebuilding it from the
// reader's copies: an element the reader skips (say, one whose password the
// credential store does not hold on this machine) stays in the file.

#include "config_json.h"

#include <QString>
#include <QStringList>

namespace xtream {

using Json = settings::Json;

// The accounts that count (records with a non-empty server, user name and
// password), in stored order, each a copy with the defaults of absent keys
// filled in and userAgent / proxy whenever the element has them.
Json get_xtream_accounts(const Json &doc);
// The first counted account named `name`, or null.
Json find_xtream_account(const Json &doc, const QString &name);
// The stored accounts that do not count only because their password is
// missing (the credential store did not give it back: locked, slow, absent,
// or a file from another machine), as reader copies with an empty password,
// in stored order, without names a counted account has. They stay in the
// file until the user gives the password again.
Json accounts_needing_password(const Json &doc);

// The stored list with every record named `name` removed and `record`
// appended (the record's own name is used when `name` is empty).
Json store_account_by_name(const Json &stored_list, const Json &record);

// The record an activation makes current, its keys in this order: name,
// username, password, server, then the guide settings and the network
// choices carried over from `stored` (a counted account, or null). A held
// value of `stored` is left out (an empty text in its place): the record is
// copied into the last account and the lists' entries, and a held value
// stays only where it was.
Json activated_record(const QString &name, const QString &username, const QString &password,
    const QString &server, const Json &stored);

// Starred Xtream categories as {name, kind, category_id}; a bare name gets
// null kind and id; other entries are dropped.
Json get_xtream_favorite_categories(const Json &doc);
// Every non-empty starred name, whatever its section.
QStringList xtream_favorite_names(const Json &doc);
// The category names under parental protection.
QStringList get_protected_categories(const Json &doc);

} // namespace xtream

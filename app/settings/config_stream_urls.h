#pragma once

// Stream addresses that carry an account's credentials in their path:
// <server>/<live|movie|series>/<user name>/<password>/<file>. The settings
// file keeps such an address (last channel, recent channels, favourites)
// with the password segment masked when it is of a saved account's server
// and user name, and the entry names that account ("account"). Whatever reads
// such an address back to play, copy, record or show it turns it into a
// playable one through playable_stream_url, the one place that puts the
// account's password back (playable_or_told of playable_stream.h where the
// user is to be told).

#include "config_json.h"

#include <QString>

#include <optional>

namespace settings {

// What the settings file holds in place of the password segment.
inline constexpr char STREAM_PASSWORD_MARK[] = "***";

// A user name or password as a path segment: "/", "?" and "#" percent-encoded
// so the address keeps its shape, everything else as it is.
QString stream_path_segment(const QString &text);
// The inverse of stream_path_segment.
QString decode_stream_path_segment(const QString &segment);

struct StreamUrlParts
{
    QString server; // everything before "/<section>/"
    QString section; // "live", "movie" or "series"
    QString username; // decoded
    QString password_segment; // as it stands in the address
    QString rest; // the file name and whatever follows it
    // The address with another password segment.
    QString with_password_segment(const QString &segment) const;
    // The password segment is the mark: the password has to be put back.
    bool is_masked() const;
    // The address as the settings file keeps it: the mark for the password.
    QString masked_url() const;
};

// The parts of an address of that form (with a scheme), or none.
std::optional<StreamUrlParts> split_stream_url(const QString &url);

// The stored form of a server address: blanks and trailing "/" gone,
// "http://" in front unless it names http or https; "" when nothing is left.
QString normalized_server(const QString &server);

// The password segment is the mark: the password has to be put back.
bool is_masked_stream_url(const QString &url);

// The account record a stream address of `server` and `username` belongs to:
// the one named `account_name` (among the saved accounts, the last opened
// account and the accounts of watch-later entries) when it has that server
// and user name, else the first of those with that server and user name
// that holds a password. nullptr when none has that server and user name.
// A named account without its password is returned as it is: another
// account's password never stands in for it.
const Json *stream_account(const Json &doc, const QString &server, const QString &username,
    const QString &account_name = QString());

// What a stored stream address plays as.
struct PlayableStream
{
    QString url; // the address to play; "" when the password is not available
    QString missing_account; // then the account, as the user knows it
    const Json *account = nullptr; // the account record the password came from
    bool ok() const { return !url.isEmpty(); }
};
// An address with its password masked gets the password of its account
// (stream_account with `account_name`); any other address plays as it is.
PlayableStream playable_stream_url(
    const Json &doc, const QString &url, const QString &account_name = QString());

// The "account" the stored entry (last channel, recent channel, favourite)
// of this address names ("" when none does).
QString recorded_account(const Json &doc, const QString &url);

// The name of the saved account whose credentials the address carries ("" for
// an address of no saved account): what an entry records as its "account".
QString stream_url_account(const Json &doc, const QString &url);
// Sets the entry's "account" to stream_url_account's, when there is one.
void record_stream_account(Json &entry, const Json &doc, const QString &url);

// The address as the settings file keeps it: masked when it carries a saved
// account's credentials, else as it is.
QString stored_stream_url(const Json &doc, const QString &url);

// The same stream: equal, or one is the other with its password masked.
bool same_stream_url(const QString &a, const QString &b);

} // namespace settings

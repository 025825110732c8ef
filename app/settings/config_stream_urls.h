#pragma once

// Stream addresses that carry an account's credentials in their path:
// <server>/<live|movie|series>/<user name>/<password>/<file>, or the short
// form <server>/<user name>/<password>/<stream id>. Every such address is
// built by xtream_stream_url, which encodes the user name and password. The
// settings file keeps such an address (last channel, recent channels,
// favourites) with the password segment masked when it is of a saved
// account's server and user name, and the entry names that account
// ("account"). Whatever reads such an address back to play, copy, record or
// show it turns it into a playable one through playable_stream_url, the one
// place that puts the account's password back (playable_or_told of
// playable_stream.h where the user is to be told).

#include "config_json.h"
#include "config_keys.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace settings {

// What the settings file holds in place of the password segment.
inline constexpr char STREAM_PASSWORD_MARK[] = "***";

// A user name or password as a path segment: every character but letters,
// digits and "-._~" percent-encoded as UTF-8, so that the address keeps its
// shape and the panel reads back exactly the text ("#", "%", "?", "/", "&",
// "+", "@", a blank or "ü" alike).
QString stream_path_segment(const QString &text);
// The inverse of stream_path_segment: each "%" with two hexadecimal digits
// decoded, anything else kept as it stands.
QString decode_stream_path_segment(const QString &segment);
// Whether a path segment carries this user name or password: encoded, as
// earlier versions encoded it (only "/", "?" and "#"), or in clear.
bool segment_carries(const QString &segment, const QString &text);

// The one builder of Xtream stream addresses: the server without trailing
// "/", the section ("live", "movie", "series"; none for the short form), the
// user name and password encoded, and the file ("<id>.<ext>", or the id).
QString xtream_stream_url(const QString &server, const QString &section, const QString &username,
    const QString &password, const QString &file);
// "<user name>/<password>" as xtream_stream_url writes them.
QString stream_login_path(const QString &username, const QString &password);

struct StreamUrlParts
{
    QString server; // everything before "/<section>/"
    QString section; // "live", "movie" or "series"; "" for the short form
    QString username; // decoded
    QString password_segment; // as it stands in the address
    QString rest; // the file name and whatever follows it
    // The address with another password segment.
    QString with_password_segment(const QString &segment) const;
    // The address with this password, encoded.
    QString with_password(const QString &password) const;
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

// The top-level keys whose account records StreamLogins reads from a
// document: what a stored address of another key is read against.
inline constexpr const char *LOGIN_RECORD_KEYS[]
    = { keys::XTREAM_ACCOUNTS, keys::LAST_XTREAM_ACCOUNT, keys::WATCH_LATER };

// The logins (server and user name) of a set of account records, to read
// the stream addresses of those accounts however their credentials were
// written: encoded, as earlier versions encoded them, or in clear, where a
// "/", "?" or "#" of the password breaks the shape split_stream_url reads;
// and in the short form. The records are looked at, not copied: they stay
// where they are while this is used.
class StreamLogins
{
public:
    // The document's account records (the saved accounts, the last opened
    // account, the accounts of watch-later entries).
    explicit StreamLogins(const Json &doc);
    // The records of a list of accounts.
    static StreamLogins of_accounts(const Json &accounts);

    // The parts of an address: split_stream_url's when they are of one of
    // the logins; else, for an address of a login's server, section and user
    // name, the password up to the last "/" and the file after it; else
    // split_stream_url's.
    std::optional<StreamUrlParts> split(const QString &url) const;
    // The records of the parts' login, in order.
    const std::vector<const Json *> &records_of(const StreamUrlParts &parts) const;
    // The first of those whose password the parts carry, or nullptr.
    const Json *carrier(const StreamUrlParts &parts) const;
    // stream_account's choice among the records of the parts' login.
    const Json *account(const StreamUrlParts &parts, const QString &account_name) const;
    // Whether the text begins with a login's server (one of the short form
    // may), or holds a section: split may find parts in it.
    bool may_hold(const std::string &utf8) const;

private:
    struct Login
    {
        QString username;
        QStringList user_forms; // as an address may carry one that holds a "/"
        std::vector<const Json *> records;
    };
    struct Server
    {
        QString address; // normalized
        std::string utf8;
        QHash<QString, qsizetype> by_user; // index into logins_
        // Logins whose user name holds a "/": found by their forms.
        std::vector<qsizetype> slashed;
    };
    StreamLogins() = default;
    void add(const Json &record);
    const Login *login_of(const QString &server, const QString &username) const;
    std::optional<StreamUrlParts> scan(const QString &url, const Server &server) const;
    std::vector<Login> logins_;
    std::vector<Server> servers_;
};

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
// (stream_account with `account_name`); one that carries a saved account's
// password plays with it encoded; any other address plays as it is.
PlayableStream playable_stream_url(
    const Json &doc, const QString &url, const QString &account_name = QString());
// The same with the document's logins at hand (a walk over its addresses).
PlayableStream playable_stream_url(
    const StreamLogins &logins, const QString &url, const QString &account_name = QString());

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

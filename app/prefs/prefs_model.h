#pragma once

// The rules behind Preferences, apart from its widgets: how the proxy fields
// become a stored record, what counts as a changed proxy, the saved-proxy
// library, the clean-up of sources that named a deleted proxy, the proxy
// test's texts, and the sizes and clearing of the Cleanup dialog's sections.
//
// Everything works on values handed in (the settings document, field texts,
// folder paths) and touches no widget, so tests call it directly.

#include "config_json.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace prefs {

using settings::Json;

// --- the global proxy ---------------------------------------------------------

// The port of the global proxy from its field: empty or not a whole number
// gives 8080, other values are held within 1..65535.
int global_proxy_port(const QString &text);
// The port of a saved proxy or of the proxy test: empty gives 8080, a whole
// number is taken as it is, anything else is none.
std::optional<long long> library_proxy_port(const QString &text);
// {enabled, type "http", host (trimmed), port, username (trimmed), password as typed}.
Json global_proxy_record(
    bool enabled, const QString &host, int port, const QString &username, const QString &password);
// Whether enabled, host, port, username or password differ; a missing field,
// or a port stored as text, counts as different.
bool proxy_changed(const Json &old_proxy, const Json &new_proxy);

// --- the saved-proxy library --------------------------------------------------

// The library as stored; anything but a record reads as empty.
Json saved_proxies(const Json &doc);
// Its names in code-point order (upper case before lower case).
QStringList saved_proxy_names(const Json &doc);
// {type "http", host (trimmed), port, username (trimmed), password as typed}.
Json saved_proxy_record(
    const QString &host, long long port, const QString &username, const QString &password);

// What deleting a saved proxy changes in the sources: the new value of
// "savedPlaylists" and of "xtreamAccounts" when one of their records named
// the proxy (none when nothing changed). Both are the stored values with
// only the matching "proxy" choices reset, every other record kept as it is.
struct StrippedReferences
{
    std::optional<Json> saved_playlists;
    std::optional<Json> xtream_accounts;
};
StrippedReferences strip_saved_proxy_references(const Json &doc, const QString &proxy_name);

// --- the proxy test -----------------------------------------------------------

// The address a public echo service is asked through the proxy under test.
inline constexpr const char PROXY_TEST_URL[] = "https://httpbin.org/ip";
// Seconds for connecting and for each read.
inline constexpr double PROXY_TEST_TIMEOUT_S = 10.0;

// Where the test goes; tests point it at a loopback echo with their own CA.
struct ProxyTestEndpoint
{
    QString url = QString::fromLatin1(PROXY_TEST_URL);
    QString ca_file; // empty: the client's usual certificate store
    double timeout_s = PROXY_TEST_TIMEOUT_S; // connecting, and each read

    static ProxyTestEndpoint current();
    // Installs `endpoint`; none restores the built-in one.
    static void install(const std::optional<ProxyTestEndpoint> &endpoint);
};

// A background rate choice as the Preferences list shows it: "2 MB/s",
// "256 KB/s" in the interface's units; none for 0 (no limit).
QString rate_choice_text(std::int64_t bytes_per_second);

// "user:password@", "user@" or "" (a password without a user is dropped).
QString proxy_userinfo(const QString &user, const QString &password);

// The outcome of one test, as the result label shows it.
struct ProxyTestOutcome
{
    bool ok = false;
    QString text; // the label text, translated
    QString log; // the diagnostic line, without credentials
    QString full; // the label text before shortening, for its tooltip
};
// A reply: 200 shows the echoed origin ("OK" without one), other statuses the code.
ProxyTestOutcome proxy_test_reply(int status, const QString &origin);
// A failure text: credentials replaced by "***@", then shortened for the
// label, in the interface's language. `refused`: the client reported a
// connection that could not be made, whatever its words. `by_words` false:
// the text is shown whole, never replaced by a short form its words suggest
// nor shortened.
ProxyTestOutcome proxy_test_failure(
    const QString &error, const QString &userinfo, bool refused = false, bool by_words = true);

// --- storage sizes ------------------------------------------------------------

// Bytes of the value as compact JSON (", " and ": " separators, non-ASCII
// as itself); 0 when it cannot be written.
qint64 serialized_size(const Json &value);
// Every file below the folder at any depth; links are counted as links and
// never followed. 0 for a missing folder.
qint64 tree_size(const QString &dir);
// The program's own media lying directly in the folder: recordings named as
// the recorder names them and the player's screenshots. Other files, links
// and sub-folders are not counted.
qint64 media_dir_size(const QString &dir);
// Whether a file name is one the program gave a recording or a screenshot.
bool is_own_media_name(const QString &file_name);
// Deletes the program's own media lying directly in the folder; nothing else.
// Each failure goes to `log` and the rest are still deleted.
void clear_media_dir(const QString &dir, const std::function<void(const QString &)> &log);

// Removes the folder with all it holds (never following a link) and creates
// it again; a missing folder is created only when `create_when_missing`.
// Entries left in place go to `log` as "<what>: N item(s) in use, left in
// place". Throws when the folder cannot be made again. Safe on any thread.
void empty_folder(const QString &dir, const QString &what, bool create_when_missing,
    const std::function<void(const QString &)> &log);

// The empty value a Cleanup row stores for its key: an empty record for
// "resumePositions", else an empty list.
Json empty_value_for(const QString &key);

} // namespace prefs

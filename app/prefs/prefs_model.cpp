/*
 * Turns proxy field texts into stored records, finds the sources that use a deleted proxy, words
 * the result of a proxy test, and measures or clears folders and stored values. The settings
 * functions read the document they are given and return new values, so storing a result is left to
 * the caller. The test endpoint is the one setting kept between calls, behind a mutex. The two
 * media functions share one folder walk, so the size reported and the files deleted follow the
 * same selection. File system errors are mostly absorbed entry by entry; empty_folder is the one
 * that throws when it cannot finish.
 */
#include "prefs_model.h"

#include "config_keys.h"
#include "config_names.h"
#include "config_values.h"
#include "failure_text.h"
#include "fsutil.h"
#include "network_model.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace prefs {

namespace {

// These bounds serve the clamp of global_proxy_port; library_proxy_port does not apply them.
inline constexpr int MIN_PORT = 1;
inline constexpr int MAX_PORT = 65535;
// A failure text longer than this is cut in the result label.
inline constexpr qsizetype FAILURE_TEXT_MAX = 40;

// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("prefs", text);
}

// Gives null for a value that is not an object instead of searching it, so callers handle a
// wrongly typed document and a missing key with the same test.
const Json *member(const Json &obj, const char *key)
{
    return obj.is_object() ? settings::find_value(obj, key) : nullptr;
}

} // namespace

// --- the global proxy ---------------------------------------------------------

int global_proxy_port(const QString &text)
{
    const QString trimmed = textrules::strip(text);
    if (trimmed.isEmpty())
        return network::DEFAULT_PROXY_PORT;
    const std::optional<long long> value = textrules::parse_int(trimmed);
    if (!value)
        return network::DEFAULT_PROXY_PORT;
    // The clamp works on long long, before the narrowing to int, so a number too large for int
    // cannot wrap into a valid-looking port: 70000 becomes 65535 and 0 becomes 1.
    return int(std::clamp<long long>(*value, MIN_PORT, MAX_PORT));
}

std::optional<long long> library_proxy_port(const QString &text)
{
    const QString trimmed = textrules::strip(text);
    if (trimmed.isEmpty())
        return network::DEFAULT_PROXY_PORT;
    // The range is left to the caller: 70000 comes back as 70000, and text that is no whole number
    // comes back as none rather than as the default.
    return textrules::parse_int(trimmed);
}

Json global_proxy_record(
    bool enabled, const QString &host, int port, const QString &username, const QString &password)
{
    // The library's record with the switch in front.
    Json record = Json::object();
    record["enabled"] = enabled;
    // The merged record has no "enabled" key, so the switch set above survives the update.
    record.update(saved_proxy_record(host, port, username, password));
    return record;
}

bool proxy_changed(const Json &old_proxy, const Json &new_proxy)
{
    for (const char *key : { "enabled", "host", "port", "username", "password" }) {
        const Json *before = member(old_proxy, key);
        const Json *after = member(new_proxy, key);
        // A field missing on both sides also counts as a change, so two empty records compare as
        // different. The "type" field is not compared.
        if (!before || !after || *before != *after)
            return true;
        // JSON equality takes 8080 and 8080.0 alike, but text never equals a number.
    }
    return false;
}

// --- the saved-proxy library --------------------------------------------------

Json saved_proxies(const Json &doc)
{
    const Json *lib = member(doc, settings::keys::SAVED_PROXIES);
    return lib && lib->is_object() ? *lib : Json::object();
}

QStringList saved_proxy_names(const Json &doc)
{
    const Json *lib = member(doc, settings::keys::SAVED_PROXIES);
    // The raw stored value goes to shown_names, or a null Json when the key is absent; the sort
    // then makes the order independent of how the library is stored.
    QStringList names = settings::shown_names(lib ? *lib : Json());
    std::sort(names.begin(), names.end(), textrules::codepoint_less);
    return names;
}

Json saved_proxy_record(
    const QString &host, long long port, const QString &username, const QString &password)
{
    Json record = Json::object();
    record["type"] = "http";
    record["host"] = settings::to_std(textrules::strip(host));
    record["port"] = port;
    record["username"] = settings::to_std(textrules::strip(username));
    // Unlike the host and the user name, the password keeps leading and trailing spaces, since
    // they may belong to it.
    record["password"] = settings::to_std(password);
    return record;
}

namespace {

// Resets the proxy choice of a source record naming `name`; true when it did.
bool strip_record(Json &record, const std::string &name)
{
    if (!record.is_object())
        return false;
    const auto it = record.find("proxy");
    if (it == record.end() || !it->is_object())
        return false;
    const Json *chosen = settings::find_value(*it, "name");
    // The names must match exactly, so one that differs only in case is left alone. On a match the
    // whole choice object is replaced, and other fields it held go with it.
    if (!chosen || !chosen->is_string() || chosen->get<std::string>() != name)
        return false;
    *it = Json { { "enabled", false }, { "name", "" } };
    return true;
}

} // namespace

StrippedReferences strip_saved_proxy_references(const Json &doc, const QString &proxy_name)
{
    StrippedReferences out;
    // An empty name ends here; otherwise sources whose stored choice has an empty name would match
    // and be reported as changed.
    if (proxy_name.isEmpty() || !doc.is_object())
        return out;
    const std::string name = settings::to_std(proxy_name);

    if (const Json *saved = member(doc, settings::keys::SAVED_PLAYLISTS);
        saved && saved->is_object()) {
        Json playlists = *saved;
        bool changed = false;
        // strip_record stands before the ||, so it runs for every entry. With `changed` first, the
        // short circuit would stop the clean-up after the first match.
        for (auto &[key, entry] : playlists.items())
            changed = strip_record(entry, name) || changed;
        if (changed)
            out.saved_playlists = std::move(playlists);
    }
    // The stored list itself, incomplete accounts included: a reader's
    // filtered copy written back would drop them.
    if (const Json *stored = member(doc, settings::keys::XTREAM_ACCOUNTS);
        stored && stored->is_array()) {
        Json accounts = *stored;
        bool changed = false;
        for (Json &account : accounts)
            changed = strip_record(account, name) || changed;
        // The copy is handed out only after a real change, so the caller can tell which of the two
        // keys needs writing.
        if (changed)
            out.xtream_accounts = std::move(accounts);
    }
    return out;
}

// --- the proxy test -----------------------------------------------------------

namespace {
std::mutex endpoint_mutex;
std::optional<ProxyTestEndpoint> installed_endpoint;
} // namespace

ProxyTestEndpoint ProxyTestEndpoint::current()
{
    const std::lock_guard<std::mutex> lock(endpoint_mutex);
    // The caller gets a copy made under the lock, so a later install() does not alter an endpoint
    // already fetched.
    return installed_endpoint.value_or(ProxyTestEndpoint());
}

void ProxyTestEndpoint::install(const std::optional<ProxyTestEndpoint> &endpoint)
{
    const std::lock_guard<std::mutex> lock(endpoint_mutex);
    installed_endpoint = endpoint;
}

QString rate_choice_text(std::int64_t bytes_per_second)
{
    constexpr std::int64_t MIB = 1024 * 1024;
    if (bytes_per_second <= 0)
        return QString();
    // Only exact multiples use the larger unit, so nothing is rounded away: 2097152 gives 2 MB/s,
    // while 1572864 (one and a half MB) gives 1536 KB/s.
    if (bytes_per_second % MIB == 0)
        return tr("%1 MB/s").arg(bytes_per_second / MIB);
    // Integer division drops a remainder below 1024 bytes: 1500 shows as 1 KB/s.
    return tr("%1 KB/s").arg(bytes_per_second / 1024);
}

QString proxy_userinfo(const QString &user, const QString &password)
{
    // proxy_test_failure searches for this result literally in an error text, so its form has to
    // stay the one credentials take in front of a host.
    if (user.isEmpty())
        return QString();
    return password.isEmpty() ? user + QLatin1Char('@')
                              : user + QLatin1Char(':') + password + QLatin1Char('@');
}

ProxyTestOutcome proxy_test_reply(int status, const QString &origin)
{
    ProxyTestOutcome out;
    // Only 200 counts as success; a 204 is worded as an HTTP error. On the error branch `ok` keeps
    // its default of false, and `full` stays empty on both, as neither text is shortened.
    if (status == 200) {
        const QString ip = origin.isEmpty() ? QStringLiteral("OK") : origin;
        out.ok = true;
        out.text = tr("OK - IP: %1").arg(ip);
        out.log = QStringLiteral("[Proxy] Test successful - IP: ") + ip;
    } else {
        out.text = tr("Error: HTTP %1").arg(status);
        out.log = QStringLiteral("[Proxy] Test failed - HTTP ") + QString::number(status);
    }
    return out;
}

ProxyTestOutcome proxy_test_failure(
    const QString &error, const QString &userinfo, bool refused, bool by_words)
{
    QString text = error;
    // Masking comes first because the label, the tooltip and the log line are all built from this
    // text: "user:pw@host" becomes "***@host". The empty check matters, since QString::replace
    // with an empty search text would insert the mask around every character.
    if (!userinfo.isEmpty())
        text.replace(userinfo, QStringLiteral("***@"));
    const QString words = net::shown_failure(text);
    QString shown;
    const QString lower = text.toLower();
    // The tests read the masked original, not `words`. Their order decides mixed cases: a text
    // saying "timed out" is shown as a timeout even when `refused` is set. With `by_words` false
    // each test fails and the last branch shows the words whole.
    if (by_words && lower.contains(QLatin1String("timed out")))
        shown = tr("Connection timed out");
    else if (by_words && (refused || lower.contains(QLatin1String("refused"))))
        shown = tr("Connection refused");
    else if (by_words && textrules::codepoint_count(words) > FAILURE_TEXT_MAX)
        // The ellipsis the label itself draws when it shortens a text, right
        // after the last word kept.
        shown
            = textrules::strip(textrules::cut_codepoints(words, FAILURE_TEXT_MAX)) + QChar(0x2026);
    else
        shown = words;
    ProxyTestOutcome out;
    out.text = tr("Error:") + QLatin1Char(' ') + shown;
    // The tooltip keeps the full wording even where the label shows a short form, so the detail is
    // not lost.
    out.full = tr("Error:") + QLatin1Char(' ') + words;
    out.log = QStringLiteral("[Proxy] Test failed: ") + text;
    return out;
}

// --- storage sizes ------------------------------------------------------------

namespace {

// Appends the value as compact JSON with the separators ", " and ": ".
void write_spaced(const Json &value, std::string &out)
{
    // Recurses through objects and arrays to add the spaces that a plain dump() leaves out:
    // {"a":[1,2]} takes 11 bytes from dump() and 13 here.
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ", ";
            first = false;
            // Dumping the key as a JSON string adds the quotes and any escapes, which count
            // towards the size.
            out += Json(it.key()).dump();
            out += ": ";
            write_spaced(it.value(), out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const Json &item : value) {
            if (!first)
                out += ", ";
            first = false;
            write_spaced(item, out);
        }
        out += ']';
    } else if (settings::is_held(value)) {
        // A held value contributes the text held_text gives for it, not what dump() would write.
        out += settings::held_text(value);
    } else {
        out += value.dump();
    }
}

fs::path to_path(const QString &dir)
{
    // Going through UTF-16 keeps non-ASCII folder names intact on Windows, where a narrow string
    // would be read in the system code page.
    return fs::path(dir.toStdU16String());
}

} // namespace

qint64 serialized_size(const Json &value)
{
    try {
        std::string out;
        write_spaced(value, out);
        return qint64(out.size());
    } catch (const std::exception &) {
        return 0; // text that is not valid UTF-8
    }
}

qint64 tree_size(const QString &dir)
{
    if (dir.isEmpty())
        return 0;
    std::error_code ec;
    qint64 total = 0;
    fs::recursive_directory_iterator it(
        to_path(dir), fs::directory_options::skip_permission_denied, ec);
    const fs::recursive_directory_iterator end;
    while (!ec && it != end) {
        // Errors of a single entry stay apart from `ec`, so a file that vanishes during the walk
        // is left out without ending the loop.
        std::error_code entry_ec;
        // The link test is needed because is_regular_file follows links and would count a link's
        // target.
        if (!it->is_symlink(entry_ec) && it->is_regular_file(entry_ec)) {
            const auto size = it->file_size(entry_ec);
            if (!entry_ec)
                total += qint64(size);
        }
        // A folder that cannot be listed is skipped; a failure to move on ends the walk.
        it.increment(ec);
    }
    return total;
}

bool is_own_media_name(const QString &file_name)
{
    // Recordings: "<name>_YYYYMMDD_HHMMSS_micro.ts"; screenshots: libmpv's
    // default "mpv-shotNNNN.<format>".
    static const QRegularExpression own(QStringLiteral(
        "^(?:.+_\\d{8}_\\d{6}_\\d{6}\\.ts|mpv-shot\\d{4,}\\.(?:jpg|jpeg|png|webp|jxl|avif))$"));
    // This match also decides what clear_media_dir deletes, so a wider pattern means more files
    // deleted. It is case-sensitive and covers the whole name: "mpv-shot0001.png" matches,
    // "mpv-shot1.png" has too few digits.
    return own.match(file_name).hasMatch();
}

namespace {

// Calls `visit` for each of the program's own media files lying directly in
// the folder, in listing order; stops at the first listing failure.
void for_each_own_media(
    const QString &dir, const std::function<void(const fs::directory_entry &)> &visit)
{
    if (dir.isEmpty())
        return;
    std::error_code ec;
    fs::directory_iterator it(to_path(dir), ec);
    const fs::directory_iterator end;
    // The increment sits in the loop header so that each `continue` below still moves on. A folder
    // that cannot be opened sets `ec` at once, and nothing is visited.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code entry_ec;
        if (it->is_symlink(entry_ec) || !it->is_regular_file(entry_ec))
            continue;
        if (!is_own_media_name(QString::fromStdU16String(it->path().filename().u16string())))
            continue;
        visit(*it);
    }
}

} // namespace

qint64 media_dir_size(const QString &dir)
{
    qint64 total = 0;
    for_each_own_media(dir, [&](const fs::directory_entry &entry) {
        std::error_code ec;
        const auto size = entry.file_size(ec);
        if (!ec)
            total += qint64(size);
    });
    return total;
}

void clear_media_dir(const QString &dir, const std::function<void(const QString &)> &log)
{
    // Listed first, deleted afterwards: a folder is not changed under its own listing.
    std::vector<fs::path> doomed;
    for_each_own_media(
        dir, [&](const fs::directory_entry &entry) { doomed.push_back(entry.path()); });
    for (const fs::path &path : doomed) {
        std::error_code ec;
        fs::remove(path, ec);
        // A file already gone is no error for fs::remove, so it is not logged.
        if (ec && log)
            log(QStringLiteral("[Cleanup] Could not delete ")
                + QString::fromStdU16String(path.filename().u16string()) + QStringLiteral(": ")
                + QString::fromStdString(ec.message()));
    }
}

void empty_folder(const QString &dir, const QString &what, bool create_when_missing,
    const std::function<void(const QString &)> &log)
{
    if (dir.isEmpty())
        return;
    if (QFileInfo(dir).isDir()) {
        const QStringList left = platform::remove_tree(dir);
        if (!left.isEmpty() && log)
            log(QStringLiteral("%1: %2 item(s) in use, left in place").arg(what).arg(left.size()));
    } else if (!create_when_missing) {
        // A path that exists but is not a folder also gets here and is left untouched.
        return;
    }
    // Runs after a removal too, even when entries were left in place.
    if (!platform::make_private_dir(dir))
        throw platform::OSError(QStringLiteral("Cannot create folder: ") + dir);
}

Json empty_value_for(const QString &key)
{
    // Resume positions are stored as a record, so an empty list would have the wrong type for
    // their readers.
    return key == QLatin1String(settings::keys::RESUME_POSITIONS) ? Json::object() : Json::array();
}

} // namespace prefs

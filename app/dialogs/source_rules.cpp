/*
 * Holds the rules behind the source dialogs, apart from any widget: reading and building playlist
 * entries, telling a typed path from an address, naming and copying an imported file, and wording
 * the status and account texts. What the functions need comes in as parameters, and they keep no
 * changing state between calls. An import flows from a checked reader into a temporary file, which
 * is flushed and then renamed to a free name. The status texts for playlists and accounts are
 * built on the same guide part. JSON values are tested for their kind before use, so a damaged
 * entry falls back to defaults.
 */
#include "source_rules.h"

#include "config_values.h"
#include "failure_text.h"
#include "fsutil.h"
#include "http_client.h"
#include "playlist_file.h"
#include "playlist_policy.h"
#include "playlist_status.h"
#include "text_caps.h"
#include "text_rules.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace dialogs {

namespace {

// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("dialogs", text);
}

const QString BULLET_SEP = QStringLiteral(" \u2022 ");

// Python's str() of a JSON value as the boxes show it.
QString py_text(const Json &v)
{
    if (v.is_string())
        return settings::to_qstring(v.get<std::string>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.is_number_integer())
        return QString::number(v.get<long long>());
    if (v.is_number_unsigned())
        return QString::number(v.get<unsigned long long>());
    if (v.is_number_float())
        return textrules::float_repr(v.get<double>());
    if (v.is_null())
        return QStringLiteral("None");
    // Lists and maps are shown as their compact JSON text.
    return settings::to_qstring(v.dump());
}

// An integer status field (cache_size, epg_size); 0 for anything else.
double number_field(const Json &record, const char *key)
{
    // Fractions pass as well; a missing key, a text or a boolean gives 0, which the callers take
    // as no size to show.
    const Json *v = settings::find_value(record, key);
    if (!v || v->is_boolean() || !v->is_number())
        return 0;
    return v->get<double>();
}

// Writes all of `data` to the copy; a failure names the folder the copy goes
// to, where the space or the permission was missing.
void write_all(int fd, const char *data, size_t size, const CopyWriter &write, const QString &dir)
{
    while (size > 0) {
        // An empty `write` means the system call. The parameter hides the global name, hence the
        // `::`.
        const ssize_t n = write ? write(fd, data, size) : ::write(fd, data, size);
        // Interrupted by a signal before anything was written: the same bytes are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            sources::raise_file_error(errno, dir);
        // A regular file that takes nothing has no room left.
        if (n == 0)
            sources::raise_file_error(ENOSPC, dir);
        // A write may take only part of the block. If 40,000 of 65,536 bytes went out, the next
        // round starts at the remaining 25,536.
        data += n;
        size -= size_t(n);
    }
}

// Copies the playlist file into the open copy a block at a time; false when
// cancelled.
bool copy_bytes(sources::PlaylistFileReader &in, int fd, const std::atomic<bool> *cancel,
    std::atomic<qint64> *copied, const CopyWriter &write, const QString &dir)
{
    std::string buffer(size_t(IMPORT_COPY_BLOCK), '\0');
    qint64 total = 0;
    for (;;) {
        // Looked at before each read, so at most the block in hand is still written after a
        // cancel. Both `cancel` and `copied` may be null.
        if (cancel && cancel->load())
            return false;
        const size_t got = in.read(buffer.data(), buffer.size());
        if (got == 0)
            return true;
        write_all(fd, buffer.data(), got, write, dir);
        // Counted only after the whole block is written, so the progress shown never runs ahead of
        // the copy.
        total += qint64(got);
        if (copied)
            copied->store(total);
    }
}

} // namespace

// Each field that is missing or unusable keeps the default of GuideSettings, and an entry that is
// no object gives the defaults throughout.
GuideSettings playlist_entry_epg_settings(const Json &entry)
{
    GuideSettings s;
    if (!entry.is_object())
        return s;
    s.epg_url = textrules::strip(settings::get_text(entry, "epg_url"));
    if (const Json *v = settings::find_value(entry, "epg_auto"))
        s.epg_auto = settings::truth(*v);
    if (const Json *v = settings::find_value(entry, "epg_offset")) {
        const auto n = sources::whole_number_of(*v);
        // The range is tested before the cast, which would otherwise change the number: 3600 is
        // taken, 5000000000 is ignored. A boolean is refused even if it could be read as 1 or 0.
        if (n && !v->is_boolean() && *n >= INT32_MIN && *n <= INT32_MAX)
            s.epg_offset = static_cast<int>(*n);
    }
    return s;
}

Json new_playlist_entry(const QString &mode, const QString &source, const Json &result)
{
    // The fallback stands in only for a key that is absent; a value that is there is copied as it
    // is, without a check of its type.
    const auto record_or = [&](const char *key, const Json &fallback) {
        const Json *v = settings::find_value(result, key);
        return v ? *v : fallback;
    };
    // Built from nothing, so other keys of the form's answer, its name among them, do not reach
    // the entry by themselves.
    Json entry = Json::object();
    entry["mode"] = settings::to_std(mode);
    entry["value"] = settings::to_std(source);
    entry["epg_url"] = record_or("epg_url", "");
    entry["epg_auto"] = record_or("epg_auto", true);
    entry["epg_offset"] = record_or("epg_offset", 0);
    entry["userAgent"] = record_or("userAgent", Json { { "enabled", false }, { "value", "" } });
    entry["proxy"] = record_or("proxy", Json { { "enabled", false }, { "name", "" } });
    return entry;
}

// Tells a file the macOS sandbox holds back from one that is missing or plainly unreadable.
// `open_errno` can stand in for the real open, giving the error number or 0.
bool local_file_needs_reopening(const QString &source, bool store_build,
    const std::function<int(const QString &path)> &open_errno)
{
    if (!store_build)
        return false;
    const QString path
        = source.startsWith(QLatin1String("file://")) ? QUrl(source).toLocalFile() : source;
    // Network addresses and relative names end here without an open being tried.
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    int err = 0;
    if (open_errno) {
        err = open_errno(path);
    } else {
        // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        else
            err = errno;
    }
    // The sandbox answers EPERM, while ordinary file permissions give EACCES and a missing file
    // ENOENT. Choosing the file again would not help with those two.
    return err == EPERM;
}

QString last_local_dir(const Json &config, const QString &home)
{
    QString stored = settings::get_text(config, "lastLocalDir");
    if (!stored.isEmpty()) {
        // Only the tilde is cut, the slash stays: with the home /Users/me, "~/Lists" becomes
        // /Users/me/Lists. A form such as "~other" is not expanded.
        if (stored == QLatin1String("~") || stored.startsWith(QLatin1String("~/")))
            stored = home + stored.mid(1);
        // A folder that has since been removed or unmounted falls through to the home folder.
        if (QFileInfo(stored).isDir())
            return stored;
    }
    return home;
}

// Decides whether typed text means a local file; no value means it should be treated as an
// address.
std::optional<QString> typed_playlist_path(const QString &text, const QString &home)
{
    if (text.isEmpty())
        return std::nullopt;
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(text).toLocalFile();
    if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/")))
        return home + text.mid(1);
    // An absolute path counts even when nothing is there, so that the user later hears of a
    // missing file and not of a bad address. A relative name counts only if such a file exists,
    // since it could just as well be a host name.
    if (text.startsWith(QLatin1Char('/')) || QFileInfo(text).isFile())
        return text;
    return std::nullopt;
}

// Here no value means the text is accepted. Local paths skip the scheme check, which only concerns
// addresses.
std::optional<QString> playlist_address_refusal(const QString &text, const QString &home)
{
    if (typed_playlist_path(text, home))
        return std::nullopt;
    return net::scheme_refusal(text);
}

QString playlist_copy_suffix(const QString &src_path)
{
    const QString file = QFileInfo(src_path).fileName();
    // Only the last dot counts, so "a.tar.gz" gives ".gz". A name that starts with its only dot or
    // ends with one has no usable suffix and gets the default.
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && dot < file.size() - 1)
        return file.mid(dot);
    return QStringLiteral(".m3u");
}

QString playlist_copy_base(
    const QString &src_path, const QString &playlist_name, const platform::OsName &os)
{
    QString base = textrules::strip(playlist_name);
    if (base.isEmpty()) {
        const QString file = QFileInfo(src_path).fileName();
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        // The same dot rule as in playlist_copy_suffix(), so that base and suffix together neither
        // lose nor repeat a part of the name.
        base = (dot > 0 && dot < file.size() - 1) ? file.left(dot) : file;
    }
    if (base.isEmpty())
        base = QStringLiteral("playlist");
    // A whole run of other characters becomes one underscore, and those at the ends are trimmed
    // below: "My List (HD)" turns into "My_List_HD_" and then "My_List_HD".
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    QString safe = base.replace(unsafe, QStringLiteral("_"));
    while (safe.startsWith(QLatin1Char('_')))
        safe.remove(0, 1);
    while (safe.endsWith(QLatin1Char('_')))
        safe.chop(1);
    // A name with no ASCII letters or digits, say one all in Cyrillic, shrinks to a single
    // underscore and is then trimmed to nothing.
    if (safe.isEmpty())
        safe = QStringLiteral("playlist");
    return platform::safe_filename(safe, os);
}

// Reports through the result: a path on success, otherwise an error text, with `cancelled` set if
// the user stopped it. It runs on the import's worker thread, where an escaping exception would
// end the program, so the steps that throw sit inside the try block.
CopyResult copy_playlist_file(const QString &src_path, const QString &dir,
    const QString &playlist_name, const std::atomic<bool> *cancel, std::atomic<qint64> *copied,
    qint64 max_bytes, const CopyWriter &write)
{
    CopyResult result;
    // Declared outside the try block because the clean-up at the end needs it after a failure too.
    sources::ImportTempFile temp;
    try {
        // Opened first: a file that is refused leaves nothing behind.
        sources::PlaylistFileReader in(src_path, max_bytes);
        std::error_code ec;
        // A folder that already exists is no error here; only a real failure sets `ec`.
        std::filesystem::create_directories(QFile::encodeName(dir).toStdString(), ec);
        if (ec)
            sources::raise_file_error(ec.value(), dir);
        // Made for the same folder as the final name, since a rename cannot cross file systems.
        temp = sources::create_import_temp(dir);
        if (!copy_bytes(in, temp.fd, cancel, copied, write, dir)) {
            result.cancelled = true;
            result.error = QStringLiteral("cancelled");
        } else if (in.changed_since_open()) {
            // Its bytes are of no one state of the file.
            throw std::runtime_error(
                tr("The file changed while it was being copied").toStdString());
        } else {
            // On disk before it takes the playlist's name: a copy is whole or absent.
            if (::fsync(temp.fd) != 0)
                sources::raise_file_error(errno, dir);
            ::fchmod(temp.fd, mode_t(in.mode()));
            const QString safe = playlist_copy_base(src_path, playlist_name);
            const QString suffix = playlist_copy_suffix(src_path);
            // Renamed while still open and locked, so no clean-up takes it
            // meanwhile; a name in use moves on to the next number.
            for (int n = 0;; ++n) {
                // Tries "News.m3u", then "News_1.m3u", "News_2.m3u" and so on.
                const QString name = n == 0 ? safe + suffix
                                            : safe + QLatin1Char('_') + QString::number(n) + suffix;
                const QString target = QDir(dir).filePath(name);
                try {
                    // Testing for a free name and taking it are one step, so two imports running
                    // at once cannot overwrite each other.
                    platform::rename_no_replace(temp.path, target);
                    result.path = target;
                    break;
                } catch (const platform::OSError &e) {
                    // Only a name already in use leads to another try. Any other error ends the
                    // import, and so does the upper bound, which keeps the loop finite. A missing
                    // error number is reported as EIO.
                    if (e.errno_value != EEXIST || n > 100000)
                        sources::raise_file_error(e.errno_value ? e.errno_value : EIO, target);
                }
            }
        }
    } catch (const std::exception &e) {
        // `result.path` is still empty at this point, which sends the temporary file to the
        // clean-up below.
        result.error = QString::fromUtf8(e.what());
    }
    if (temp.fd >= 0) {
        // The descriptor has two ways out. On success it is passed on still open, and so still
        // locked. Otherwise the rename never happened: the file is removed under its temporary
        // name, and only then closed, so its lock lasts until the name is gone.
        if (!result.path.isEmpty()) {
            // Held, so that no other running copy's prune takes it before
            // the settings name it.
            sources::hold_imported_copy(result.path, temp.fd);
            return result;
        }
        ::unlink(QFile::encodeName(temp.path).constData());
        ::close(temp.fd);
    }
    return result;
}

QString human_size(double num_bytes)
{
    // The units and the decimal sign are the interface language's ("1,5 Mo").
    if (num_bytes <= 2)
        return tr("%1 B").arg(0);
    if (num_bytes < 1024)
        return tr("%1 B").arg(static_cast<long long>(num_bytes));
    // The macro marks the texts for the translation tools, which cannot see them through the
    // variable given to tr().
    static const char *const units[] = { QT_TRANSLATE_NOOP("dialogs", "%1 KB"),
        QT_TRANSLATE_NOOP("dialogs", "%1 MB"), QT_TRANSLATE_NOOP("dialogs", "%1 GB") };
    // Divides until the value is below 1024: 5,242,880 bytes become 5120 KB, then 5.0 MB. Beyond
    // the GB step everything is given in TB, however large.
    double value = num_bytes / 1024.0;
    for (const char *unit : units) {
        if (value < 1024)
            return tr(unit).arg(translations::local_fixed(value, 1));
        value /= 1024.0;
    }
    return tr("%1 TB").arg(translations::local_fixed(value, 1));
}

// Joins the last update, its size and the last error with bullets. The size appears only next to
// an update time, while an error can stand alone. Empty text means there is nothing to tell, and
// each caller puts its own wording there.
QString guide_status_part(const Json &source)
{
    QString text;
    const QString last = settings::get_text(source, "epg_last_update");
    const double size = number_field(source, "epg_size");
    const QString error = settings::get_text(source, "epg_last_error");
    if (!last.isEmpty()) {
        text = tr("Last TV guide update:") + QLatin1Char(' ') + last;
        if (size != 0)
            text += BULLET_SEP + human_size(size);
    }
    if (!error.isEmpty()) {
        if (!text.isEmpty())
            text += BULLET_SEP;
        text += tr("Error:") + QLatin1Char(' ') + net::shown_failure(error);
    }
    return text;
}

QString playlist_status_text(
    const Json &entry, bool inflight, std::optional<double> cache_age, bool is_local)
{
    // A running update hides everything else, including an error from the previous one.
    if (inflight)
        return tr("Updating TV guide...");
    const Json record = entry.is_object() ? entry : Json::object();
    QString text = guide_status_part(record);
    const QString source = sources::_playlist_entry_source(entry);
    QString cache_text;
    // An age means a cached copy exists. Without one, a remote source reads as not cached, while a
    // local file or an entry without a source gets no playlist line at all.
    if (cache_age) {
        cache_text = sources::_human_age(*cache_age);
        const double size = number_field(record, "cache_size");
        if (size != 0)
            cache_text += BULLET_SEP + human_size(size);
    } else if (!source.isEmpty() && !is_local) {
        cache_text = tr("Not cached");
    }
    // Why the last download left no copy (an empty playlist, one not found)
    // is told beside the copy's state, as a guide's failure is.
    const QString error = settings::get_text(record, "cache_last_error");
    // The download error is shown only next to a cache text, so it stays hidden where no playlist
    // line is made.
    if (!cache_text.isEmpty() && !error.isEmpty())
        cache_text += BULLET_SEP + tr("Error:") + QLatin1Char(' ') + net::shown_failure(error);
    if (!cache_text.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += tr("Playlist:") + QLatin1Char(' ') + cache_text;
    }
    return text.isEmpty() ? tr("TV guide not updated") : text;
}

QString xtream_status_text(const Json &account, bool inflight)
{
    // Tested before `inflight`, so a value that is no account never reads as updating.
    if (!account.is_object())
        return tr("TV guide not updated");
    if (inflight)
        return tr("Updating TV guide...");
    const QString text = guide_status_part(account);
    return text.isEmpty() ? tr("TV guide not updated") : text;
}

// Takes seconds since 1970 as a number, a boolean or a text and shows them in UTC, whatever the
// user's time zone: 86400 gives "1970-01-02 00:00:00 UTC".
QString fmt_epoch(const Json &value)
{
    std::optional<long long> n;
    if (value.is_number() && !value.is_boolean()) {
        const double d = value.get<double>();
        // Converting a double outside the range of long long is undefined, so the size is tested
        // first; the bound lies just below 2 to the power of 63. Fractions of a second are cut
        // off.
        if (std::isfinite(d) && std::fabs(d) < 9.2e18)
            n = value.is_number_float() ? static_cast<long long>(std::trunc(d))
                                        : value.get<long long>();
    } else if (value.is_boolean()) {
        n = value.get<bool>() ? 1 : 0;
    } else if (value.is_string()) {
        n = textrules::parse_int(settings::to_qstring(value.get<std::string>()));
    }
    // Zero and negative times count as not known, not as dates in or before 1970.
    if (n && *n <= 0)
        return tr("Unknown");
    if (n) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(*n, QTimeZone::utc());
        // Years past 9999 do not fit the format: shown as they came.
        if (t.isValid() && t.date().year() <= 9999)
            return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
    }
    if (value.is_null())
        return tr("Unknown");
    // Text that is no number is shown as it came, so "unlimited" stays readable. An empty text
    // comes back empty, which xtream_info_html() turns into a dash.
    return py_text(value);
}

// Builds the account details from a server's answer, in which any field may be missing or of
// another type. Everything taken from the answer is escaped before it enters the markup.
QString xtream_info_html(const Json &answer, const QString &username, const QString &server)
{
    const bool is_map = answer.is_object();
    const Json user = is_map ? settings::get_map(answer, "user_info") : Json::object();
    const Json srv = is_map ? settings::get_map(answer, "server_info") : Json::object();
    const auto value = [](const Json &map, const char *key) {
        const Json *v = settings::find_value(map, key);
        return v ? *v : Json("");
    };
    // Empty, null, false, 0 and [] give the fallback; the text "0" does not.
    const auto or_else = [&](const Json &map, const char *key, const QString &fallback) {
        // Capped before it is escaped, so the cut cannot fall inside an entity. The fallback goes
        // in untouched, which is why the callers escape the username and server themselves.
        const Json v = value(map, key);
        return settings::truth(v)
            ? textcaps::capped(py_text(v), textcaps::DETAIL_MAX_CHARS).toHtmlEscaped()
            : fallback;
    };
    // Inserts `text` as it is, so it must already be escaped. The label is translated here, which
    // is why the rows below only mark theirs.
    const auto row = [](const char *label, const QString &text) {
        return QStringLiteral("<b>") + tr(label) + QStringLiteral("</b> ") + text;
    };
    QString formats;
    const Json allowed = value(user, "allowed_output_formats");
    if (allowed.is_array()) {
        QString joined;
        bool first = true;
        for (const Json &f : allowed) {
            if (!std::exchange(first, false))
                joined += QStringLiteral(", ");
            joined += textcaps::capped(py_text(f), textcaps::DETAIL_MAX_CHARS);
            // Stops a very long list early. The last item may have gone past the limit, so the
            // joined text is capped once more.
            if (joined.size() > textcaps::DETAIL_MAX_CHARS)
                break;
        }
        formats = textcaps::capped(joined, textcaps::DETAIL_MAX_CHARS).toHtmlEscaped();
    }
    const QString dash = QStringLiteral("-");
    // An empty time reads as every other empty value does.
    const auto epoch_or_dash = [&dash](const Json &v) {
        const QString shown = fmt_epoch(v);
        return shown.isEmpty() ? dash : shown.toHtmlEscaped();
    };
    // The server's own wording of its time wins; the numeric timestamp is used only when that is
    // missing or empty.
    QString server_time = or_else(srv, "time_now", QString());
    if (server_time.isEmpty())
        server_time = epoch_or_dash(value(srv, "timestamp_now"));
    const QString zone = or_else(srv, "timezone", QStringLiteral("UTC"));
    // The password row is a fixed run of eight bullets, so neither the password nor its length
    // shows.
    const QStringList rows {
        row(QT_TRANSLATE_NOOP("dialogs", "Username:"),
            or_else(user, "username", username.toHtmlEscaped())),
        row(QT_TRANSLATE_NOOP("dialogs", "Password:"), QString(8, QChar(0x2022))),
        row(QT_TRANSLATE_NOOP("dialogs", "Status:"), or_else(user, "status", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "Message:"), or_else(user, "message", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "Auth:"), or_else(user, "auth", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "Expires:"), epoch_or_dash(value(user, "exp_date"))),
        row(QT_TRANSLATE_NOOP("dialogs", "Created:"), epoch_or_dash(value(user, "created_at"))),
        row(QT_TRANSLATE_NOOP("dialogs", "Active Connections:"),
            or_else(user, "active_cons", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "Max Connections:"),
            or_else(user, "max_connections", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "Trial:"), or_else(user, "is_trial", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "Allowed Formats:"), formats.isEmpty() ? dash : formats),
        QString::fromLatin1(XTREAM_INFO_RULE),
        row(QT_TRANSLATE_NOOP("dialogs", "URL:"), or_else(srv, "url", server.toHtmlEscaped())),
        row(QT_TRANSLATE_NOOP("dialogs", "Port:"), or_else(srv, "port", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "HTTPS Port:"), or_else(srv, "https_port", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "RTMP Port:"), or_else(srv, "rtmp_port", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "Protocol:"), or_else(srv, "server_protocol", dash)),
        row(QT_TRANSLATE_NOOP("dialogs", "Server Time:"),
            server_time + QStringLiteral(" (") + zone + QStringLiteral(")")),
    };
    return rows.join(QStringLiteral("<br>"));
}

} // namespace dialogs

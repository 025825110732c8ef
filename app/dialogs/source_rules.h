#pragma once

// The rules behind the source dialogs, as plain functions over saved records
// so each can be checked alone: the guide settings of a saved playlist, the
// label of a source, the store build's reopening check, the start folder of
// the file choosers, the copy of an imported playlist file, the two grey
// status lines and the account information box.
//
// Readers never throw: a wrong type reads as the default.

#include "app_constants.h"
#include "config_json.h"
#include "os.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>

#include <sys/types.h>

namespace dialogs {

using Json = settings::Json;

// --- saved records ----------------------------------------------------------

struct GuideSettings
{
    QString epg_url; // trimmed
    bool epg_auto = true;
    int epg_offset = 0;
};
// The guide settings of a saved playlist in any of its forms; a bare address
// or no record gives ("", true, 0); an `epg_url` that is no text reads "", an
// `epg_offset` that is no whole number reads 0.
GuideSettings playlist_entry_epg_settings(const Json &entry);
// The seven keys an editor writes for a saved playlist, from a dialog's
// record; keys the record lacks take their defaults.
Json new_playlist_entry(const QString &mode, const QString &source, const Json &result);

// Store builds only: true when opening `source` read-only fails with EPERM.
// `open_errno` opens and closes a path and returns 0 or the error number.
bool local_file_needs_reopening(const QString &source, bool store_build,
    const std::function<int(const QString &path)> &open_errno = {});

// The stored `lastLocalDir` ("~" expanded against `home`) when it is an
// existing folder, else `home`.
QString last_local_dir(const Json &config, const QString &home);

// The local path a text typed as a playlist address names, or none for an
// address: a "file:" URL, a path from "/" or "~" ("~" expanded against
// `home`), or any text that names an existing file.
std::optional<QString> typed_playlist_path(const QString &text, const QString &home);
// Why an address typed for a playlist would never download (no scheme, or
// one other than http and https: the client's own refusal, in English), or
// none; a text that names a local path is no address.
std::optional<QString> playlist_address_refusal(const QString &text, const QString &home);

// --- imported playlist files ------------------------------------------------

// The file name's extension from its last "." (not first or last character),
// else ".m3u".
QString playlist_copy_suffix(const QString &src_path);
// The safe base name of the copy: the trimmed name, else the file's stem,
// else "playlist"; runs of other characters than ASCII letters, digits, ".",
// "_" and "-" become "_", outer "_" go, then the system's own rules.
QString playlist_copy_base(
    const QString &src_path, const QString &playlist_name, const platform::OsName &os = {});

struct CopyResult
{
    QString path; // the copy; empty on failure
    QString error; // the failure's text
    bool cancelled = false; // ended by `cancel`
};

// The bytes an import copies at a time: fewer than the reader's slices, as
// blocks of 4 MiB made the synced copy of a large file about a fifth slower.
inline constexpr qint64 IMPORT_COPY_BLOCK = 1 << 20;
// Writes up to `size` bytes of `data` to `fd` as write(2) does: the count
// written, or -1 with errno set. Tests put a device behind it.
using CopyWriter = std::function<ssize_t(int fd, const char *data, size_t size)>;
// Copies `src_path` into `dir` under base + suffix, or base_N + suffix for
// the first N that is free. The bytes go to a temporary file of the folder
// first (sources::create_import_temp), which takes the name only once it is
// whole and on disk, and never over an existing file: a copy that fails, is
// cancelled or is killed leaves nothing under a playlist's name. Only a
// regular file of at most `max_bytes` is copied (a device, a FIFO, a socket
// or a folder is refused before it is opened), and the copy ends past
// `max_bytes` should the file grow meanwhile; a file that changed while it
// was copied (sources::PlaylistFileReader::changed_since_open) is refused.
// Bytes and permission bits are copied. The copy stays held for the run
// (sources::hold_imported_copy). `copied`, when given, follows the bytes
// written. A failure is told in the system's words, naming the folder (see
// sources::file_error_text).
// Runs on any thread.
CopyResult copy_playlist_file(const QString &src_path, const QString &dir,
    const QString &playlist_name, const std::atomic<bool> *cancel = nullptr,
    std::atomic<qint64> *copied = nullptr, qint64 max_bytes = M3U_PLAYLIST_MAX_BYTES,
    const CopyWriter &write = {});

// --- status lines -----------------------------------------------------------

// "0 B" up to 2, bytes to 1023, then KB, MB, GB with one decimal, TB beyond,
// in the units and with the decimal sign of the interface's language.
QString human_size(double num_bytes);

// The guide part of a status line ("" without any guide status).
QString guide_status_part(const Json &source);
// The playlist line of the Manage Playlists dialog for a saved entry.
// `cache_age` is the age of the cached copy (none without one), `is_local`
// whether the source is a local file.
QString playlist_status_text(
    const Json &entry, bool inflight, std::optional<double> cache_age, bool is_local);
// The account line for an account record (null: no account selected).
QString xtream_status_text(const Json &account, bool inflight);

// --- account information ------------------------------------------------------

// Epoch seconds as "%Y-%m-%d %H:%M:%S UTC"; 0 or less "Unknown"; anything
// that is no whole number shows as it came ("Unknown" for null).
QString fmt_epoch(const Json &value);
// The rule between the account's rows and the server's. A label sized by its
// text lays a rule of 100% out at no width, and draws it in a colour the dark
// ground swallows: this one is wider than any box (the label clips it to its
// own width) and of a grey that reads on both grounds.
inline constexpr char XTREAM_INFO_RULE[]
    = "<hr width=\"4000\" style=\"background-color: #90939b\">";
// The rich text of the information box: 18 rows joined by "<br>". Values
// from the server are HTML-escaped; the password is never shown.
QString xtream_info_html(const Json &answer, const QString &username, const QString &server);

} // namespace dialogs

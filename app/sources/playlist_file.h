#pragma once

// Local playlist files as every reader takes them: the window's loader (a
// saved file, a dropped or opened one, the cached copy of an address), the
// import's copy into the playlist folder, the multi-view picker and the TV
// guide window. Only a regular file is read, decided from its metadata before
// anything opens it, so a FIFO without a writer or a device such as
// /dev/zero never holds a reader; the download's size cap holds for a file
// too, checked before the first read and again as the bytes come, so a file
// that grows while it is read is refused as well. Large files are read a
// block at a time with the caller's cancel test between blocks.

#include "app_constants.h"
#include "file_failure.h"
#include "playlist_policy.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace sources {

// Bytes of a local file read in one block.
inline constexpr qint64 PLAYLIST_READ_SLICE = 4194304;

// A file-system failure in the system's words, naming the file.
using settings::file_error_text;
using settings::system_reason;
[[noreturn]] void raise_file_error(int err, const QString &path);

// Why `path` is not read as a playlist file, or none when it is a regular
// file (links followed) of at most `max_bytes`: "… is a folder / a device /
// a named pipe / a socket, not a playlist file", the size cap's text past
// `max_bytes`, or the system's error when its metadata cannot be read.
// Nothing is opened.
std::optional<QString> playlist_file_refusal(
    const QString &path, qint64 max_bytes = M3U_PLAYLIST_MAX_BYTES);

// A playlist file open for reading. Runs on any thread.
class PlaylistFileReader
{
public:
    // Opens `path`; throws the refusal above as std::runtime_error, or the
    // system's error as platform::OSError. The kind and size are checked
    // again on the open file: what took the file's place after the first
    // check is refused too, and opening never waits for a writer.
    explicit PlaylistFileReader(const QString &path, qint64 max_bytes = M3U_PLAYLIST_MAX_BYTES);
    ~PlaylistFileReader();
    PlaylistFileReader(const PlaylistFileReader &) = delete;
    PlaylistFileReader &operator=(const PlaylistFileReader &) = delete;

    // The size and permission bits when the file was opened.
    qint64 size() const { return size_; }
    unsigned mode() const { return mode_; }
    // Whether the file changed since it was opened, asked once it has been
    // read to its end: fewer or more bytes came than it held then, its size
    // or modification time is another now, or its path names another file.
    // A copy of a file written meanwhile ends anywhere, mid-line too.
    bool changed_since_open() const;
    // Reads up to `size` bytes into `data`; 0 at the end of the file. Throws
    // the size cap's text once more than `max_bytes` came in all (never
    // reading more than one byte past the cap), or the system's error.
    size_t read(char *data, size_t size);

private:
    QString path_;
    qint64 max_bytes_;
    int fd_ = -1;
    qint64 size_ = 0;
    unsigned mode_ = 0;
    qint64 total_ = 0;
    // The file's identity and modification time when it was opened.
    quint64 device_ = 0;
    quint64 inode_ = 0;
    qint64 mtime_s_ = 0;
    long mtime_ns_ = 0;
};

// The text of the playlist file at `path`: UTF-8 with invalid sequences
// dropped (a byte-order mark stays). A file of at most PLAYLIST_READ_SLICE
// bytes is read at once; a larger one a block at a time into a text reserved
// for its size, with `between` after each block: when it returns false the
// read stops and gives none. Failures as PlaylistFileReader throws them.
std::optional<std::string> read_playlist_text(const QString &path,
    qint64 max_bytes = M3U_PLAYLIST_MAX_BYTES, const std::function<bool()> &between = {});

// --- copies of imported files ---------------------------------------------------
// An imported file is copied into the settings folder's "playlists" folder
// under a temporary name and renamed once whole, so that a copy stopped
// mid-way (the program killed, the machine off) never leaves part of a file
// under a playlist's name. The temporary name holds a "~", which no copy's
// own name does, and the file is locked while its copy runs.

inline constexpr char IMPORTED_PLAYLISTS_FOLDER[] = "playlists";

// Whether `file_name` is the temporary name of a copy:
// ".~import-<8 hexadecimal digits>.part".
bool is_import_temp_name(const QString &file_name);

// A new temporary file in `dir` (which must exist), created exclusively and
// owner-only, open for writing and locked for as long as `fd` stays open.
// Throws platform::OSError.
struct ImportTempFile
{
    QString path;
    int fd = -1;
};
ImportTempFile create_import_temp(const QString &dir);

// Removes from `dir` the temporary files of copies that ended without
// finishing, leaving those a running copy (of this or another running
// program) holds locked; the number removed. Runs on any thread.
int remove_interrupted_imports(const QString &dir);

// A copy this run made stays held, open and locked, for as long as the
// program runs: the prune of another running copy, whose settings may not
// name it yet, leaves it. Takes `fd`, the copy's locked descriptor
// (create_import_temp's). Thread-safe.
void hold_imported_copy(const QString &path, int fd);
// The held copy at `path` was made for the settings `owner` (the settings
// store whose saved playlists follow_saved_playlists is given).
void claim_imported_copy(const void *owner, const QString &path);
// Follows the saved playlists (the "savedPlaylists" map) of `owner`'s
// document for the held copies made for it. After a merge with what another
// running copy wrote (`merged`), a copy that a saved playlist named before
// it and none names now lost its name to the other copy's import and is
// removed; the number removed. A playlist the user removed here keeps its
// copy until the prune. Runs on the interface thread.
int follow_saved_playlists(const void *owner, const Json &saved_playlists, bool merged);
// Removes from `dir` (the playlists folder) the files no saved playlist of
// `saved_playlists` names and no running copy holds: copies whose record a
// merge dropped while their program was not running, or that were never
// saved. Only regular files directly in `dir`; temporary files are left to
// remove_interrupted_imports. The number removed. Runs on any thread.
int remove_orphaned_imports(const QString &dir, const Json &saved_playlists);

} // namespace sources

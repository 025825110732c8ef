#pragma once

// The settings document in memory and on disk: loading, typed reading, the
// one write path with its set of changed keys, the debounced save, the save
// that merges this copy's changes over what other running copies wrote, the
// watcher that takes their changes over, and the restart broadcast.
//
// Everything here runs on the thread that owns the store (the interface
// thread) except save(), which may run on any thread, schedule_save(), whose
// request is delivered to the owning thread, and the file work of the
// debounced save: the lock file and the synced writes take from tens to
// hundreds of milliseconds on a busy disk, so it runs on a worker of its own
// over a copy of the document, and the result is taken over on the owning
// thread. One save runs at a time.

#include "config_json.h"
#include "config_secrets.h"
#include "credential_store.h"
#include "fsutil.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QFileSystemWatcher;
class QLockFile;
class QTimer;

namespace settings {

inline constexpr int CONFIG_WRITE_DEBOUNCE_MS = 2000;
// The longest a change waits for its save while further requests keep coming
// less than the debounce apart (a film writing its position, a guide update):
// without it the file would only be written at exit.
inline constexpr int CONFIG_WRITE_MAX_DELAY_MS = 10000;
inline constexpr int CONFIG_LOCK_STALE_MS = 15000;
inline constexpr int CONFIG_LOCK_WAIT_MS = 3000;
// How often a save looks at the lock file while another copy holds it: often
// enough that copies saving back to back take turns instead of timing out.
inline constexpr int CONFIG_LOCK_POLL_MS = 15;
// How long a save waits for the folder's lock, held only by a live copy in
// the middle of its save: also when the lock file was not had in time, since
// a save that wrote without any lock would drop the keys of the save it
// overlaps.
inline constexpr int CONFIG_FOLDER_LOCK_WAIT_MS = 30000;
inline constexpr int CONFIG_FOLDER_LOCK_POLL_MS = 2;
// A save merges again, at most this often, when another copy replaced the
// file while it merged.
inline constexpr int CONFIG_MERGE_ATTEMPTS = 5;
// Temporary files of saves this old were left by a copy that died mid-save.
inline constexpr int CONFIG_TEMP_STALE_MS = 60000;
inline constexpr int CONFIG_RELOAD_DELAY_MS = 200;
// A debounced save does not copy a list or map of at least this many
// elements that this copy has not changed (favourites by the million): when
// the file is still as this copy last read or wrote it, that member is
// written back as the file holds it.
inline constexpr std::size_t CONFIG_KEPT_MEMBER_MIN = 1000;

// The places `at` (ascending) of elements in a list of `size` elements. A
// list of that size whose elements there are the ones looked for is taken to
// hold no other.
struct ListPlaces
{
    std::size_t size = 0;
    std::vector<std::size_t> at;
};
inline constexpr const char CONFIG_FILE_NAME[] = "config.json";
inline constexpr const char CONFIG_LOCK_NAME[] = "config.lock";

// What reading the settings file found.
enum class FileState {
    Missing,    // no file: an ordinary empty start
    Ok,         // a JSON object
    NotObject,  // JSON, but not an object at the top level
    Unreadable, // cannot be read, is not UTF-8 or not JSON
};

// Why a settings file could not be used, kept in parts: it is told in the
// interface's language (read_failure_text), which is put in force only
// after the settings are read.
struct ReadFailure
{
    enum class Kind { None, NamedPipe, Device, NotRegular, TooLarge, System, Json, NotObject };
    Kind kind = Kind::None;
    int error = 0; // errno of System
    qint64 max_bytes = 0; // the cap a TooLarge file is over
    std::optional<JsonError> json; // of Json
    bool blank = false; // of Json: the file holds nothing but white space
};

struct FileRead
{
    Json doc = Json::object(); // empty unless state is Ok
    FileState state = FileState::Missing;
    QString error;
    ReadFailure failure; // of Unreadable and NotObject
    QByteArray bytes; // the file as read
    QDateTime modified; // the file's modification time
    // Its bytes had the digest asked about: Ok, and not parsed (doc empty).
    bool unchanged = false;
    // The parser read its bytes (a file with none is not parsed).
    bool parsed = false;
};

// The bytes of a settings file as every reader takes them: only a regular
// file (links followed) of at most `max_bytes`, decided before it is opened
// and never waiting on it; anything else is Unreadable, so a named pipe, a
// device or a huge file put in its place is damaged, not read. State
// Missing, Ok (bytes and modified set) or Unreadable (error set).
FileRead read_config_bytes(const QString &path, qint64 max_bytes = SETTINGS_MAX_BYTES);
// Reads and parses the file; never throws. With `known_digest`, a file whose
// bytes have that digest is not parsed.
FileRead read_config_file(const QString &path, const QByteArray &known_digest = {},
    qint64 max_bytes = SETTINGS_MAX_BYTES);
// The digest that tells one content of the settings file from another.
QByteArray settings_digest(const QByteArray &bytes);
// Why the file at `path` could not be used, in the interface's language.
QString read_failure_text(const ReadFailure &failure, const QString &path);
// A save's failure as the user reads it: the step that failed and the
// system's reason in the interface's language.
QString shown_save_failure(const QString &failure);
// Why a settings text of `bytes` bytes holding `values` values is more than
// a reader takes (`max_bytes`, whole MiB, and JSON_MAX_VALUES), in the
// user's words; "" when it fits.
QString settings_too_large_text(
    qint64 bytes, long long values, qint64 max_bytes = SETTINGS_MAX_BYTES);
// The backup beside a settings file ("config.bak").
QString backup_path_of(const QString &config_path);
// Writes bytes to path through `tmp`, a new owner-only file synced to disk,
// and one atomic move, so a crash leaves the old file or the new, never a
// torn one. Throws platform::OSError; `tmp` is gone either way.
void write_through_temp(const QString &tmp, const QString &path, const QByteArray &bytes,
    const platform::OsName &os_name = std::nullopt, const QDateTime &modified = {});
// The same for a text `fill` hands to the writer it is given piece by piece.
void write_through_temp(const QString &tmp, const QString &path,
    const std::function<void(const JsonSink &)> &fill,
    const platform::OsName &os_name = std::nullopt, const QDateTime &modified = {});

// The restart stamp a document holds: 0 when absent, null, false or zero;
// true counts as 1. Throws std::runtime_error for a value that is not a number.
double restart_stamp(const Json &doc);
// The decision of every copy that reads the file again: another copy asked
// for a restart after the newest request this copy knows of.
bool restart_was_requested(const Json &doc, double seen);

class ConfigStore : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString config_dir;
        // The system credential store; none: passwords stay in memory.
        std::shared_ptr<CredentialStore> credentials;
        // A store call not answered by then makes the store unavailable for
        // the run.
        int credential_timeout_ms = CREDENTIAL_STORE_TIMEOUT_MS;
        int debounce_ms = CONFIG_WRITE_DEBOUNCE_MS;
        int max_delay_ms = CONFIG_WRITE_MAX_DELAY_MS;
        int reload_delay_ms = CONFIG_RELOAD_DELAY_MS;
        int lock_wait_ms = CONFIG_LOCK_WAIT_MS;
        // Moves the temporary file onto the settings file (atomic_replace's
        // own default when empty).
        platform::ReplaceFn replace;
        // Line ends of the file: CR LF on Windows.
        platform::OsName os_name;
        // Temporary files older than this are removed by load().
        int stale_temp_ms = CONFIG_TEMP_STALE_MS;
        // The largest settings file read or written (whole MiB); tests make
        // it small.
        qint64 max_file_bytes = SETTINGS_MAX_BYTES;
    };

    // What load() did about a settings file it could not use.
    struct Recovery
    {
        bool restored_from_backup = false; // else the document starts empty
        QString kept_path; // where the damaged settings file now is
        QString kept_backup_path; // the backup, when it was unusable too ("" otherwise)
        ReadFailure reason; // what was wrong with the settings file
    };

    explicit ConfigStore(Options options, QObject *parent = nullptr);
    ~ConfigStore() override;

    // Loads the document, notes the restart stamp already present as seen and
    // starts watching the file. A damaged file is set aside under a name of
    // its own and the backup, when usable, takes its place; temporary files
    // of saves that died are removed.
    void load();
    // Set when load() found the settings file unusable.
    const std::optional<Recovery> &recovery() const { return recovery_; }

    QString config_dir() const { return options_.config_dir; }
    // The size of `doc`'s text as a save writes it, but for the passwords
    // it takes out.
    qint64 saved_size(const Json &doc) const;
    qint64 max_file_bytes() const { return options_.max_file_bytes; }
    QString config_path() const { return config_path_; }
    QString lock_path() const;
    QString backup_path() const;

    // The document. Containers taken out of it are copies: change them and
    // write them back with update_value().
    Json &config() { return config_; }
    const Json &config() const { return config_; }
    // The keys this copy changed since its last successful save.
    const std::set<std::string> &dirty_keys() const { return dirty_keys_; }
    // While secretsAnswered is emitted: the top-level keys the credential
    // store's answers since the last emit put passwords into.
    const std::set<std::string> &filled_keys() const { return filled_keys_; }
    // For writers that put a value into config() themselves.
    void mark_dirty(const std::string &key);
    // An import: the whole document is replaced, nothing is dirty, and a
    // restart stamp it holds counts as seen by this copy.
    void replace_config(Json doc);

    // Reads the file with its names cut and its values capped
    // (cap_stored_document) and empty
    // passwords filled from what the credential store is known to hold; an
    // empty document when the file is missing or
    // unusable (logged when it cannot be read). The passwords the file holds
    // in clear go to `in_clear`.
    Json load_config(FileState *state = nullptr, SecretsInClear *in_clear = nullptr);
    // The same for a file already read (its document is moved out).
    Json load_config_from(FileRead &read, SecretsInClear *in_clear = nullptr);

    Json get_list(const std::string &key) const;
    Json get_map(const std::string &key) const;
    std::optional<double> get_number(const std::string &key,
                                     std::optional<double> def = std::nullopt) const;
    bool get_bool(const std::string &key, bool def = false) const;
    QString get_text(const std::string &key, const QString &def = {}) const;

    // Stores the value, marks the key changed and saves: at once with
    // immediate, else debounced.
    void update_value(const std::string &key, Json value, bool immediate = false);
    // The same, debounced, unless the document holds that value already: for
    // what the program reports of its own state (the theme it applied, the
    // player's volume at start), which rewrote the whole file for nothing.
    void update_changed_value(const std::string &key, Json value);
    // Takes out of the list `key` the elements `drop` picks, where it stands,
    // marks the key changed and saves, debounced: one favourite removed from
    // millions neither copies the list nor makes it again.
    // `found`: where the caller found them in a list it holds like this one;
    // the list is scanned only when they are not there.
    void remove_from_list(const std::string &key, const std::function<bool(const Json &)> &drop,
        const ListPlaces *found = nullptr);
    // Asks for a debounced save; safe from any thread. When its time comes
    // it runs on a worker; asked again while one runs, one more follows it.
    void schedule_save();
    // Writes whatever is pending now, on this thread; a debounced save still
    // running is waited for, and what it would take over is superseded.
    void flush_now();
    // Writes the file; returns at once when nothing is dirty and no full
    // replace is asked for. Returns whether the file was written. Never
    // throws.
    bool save(bool full_replace = false);
    // A debounced save is running on its worker or its result has not been
    // taken over yet.
    bool background_save_running() const { return background_ != nullptr; }
    // Runs `read` on a worker with the settings in memory: `doc` their
    // members but for their large lists, which `lists` lends where they
    // stand, at their places among them, so that an export of millions of
    // favourites is neither copied nor written while the window waits. Until
    // it ended a change gives such a list a new value, the old one kept as it
    // was, and a save from the live document waits for it. `done` then runs
    // on this thread. Settings without a large list are read here, `done`
    // called before this returns; a read asked while one runs follows it.
    using Reader = std::function<void(const Json &doc, const std::vector<VerbatimMember> &lists)>;
    void read_in_background(Reader read, std::function<void()> done);
    bool background_read_running() const { return reading_ != nullptr; }

    // Passwords: the store is asked off this thread, and what it answers
    // later fills the document's empty password fields and lets the next
    // save blank the ones it took.
    CachedCredentialStore *credentials() const { return credentials_.get(); }
    // Runs `fn` on `context`'s thread once the store has answered what it was
    // asked so far, or after `max_wait_ms` at the latest.
    void after_secrets(QObject *context, std::function<void()> fn, int max_wait_ms);
    // The user acts on what a password the store did not give back left
    // missing: the store is asked again for every password still unknown.
    void ask_secrets_again();
    // What the store answered about the password of an account record, the
    // entries earlier versions filed it under included.
    CachedCredentialStore::Answer password_answer(const Json &account) const;
    // Whether the settings file holds a password in clear, as this copy last
    // read or wrote it.
    bool file_holds_passwords() const { return file_holds_passwords_; }
    // For the close: gives the store up to `max_wait_ms` to take the
    // passwords the last save handed to it, and saves again so the file no
    // longer holds those it took, nor lacks the removals the store has not
    // made. Waits nothing when no password is pending or the store is
    // unavailable.
    void settle_secrets(int max_wait_ms);
    // flush_now() and then settle_secrets().
    void flush_for_exit(int max_wait_ms);

    bool saving() const { return saving_.load(); }
    // How often the settings file was parsed (loads, saves, reloads).
    int file_parses() const { return file_parses_.load(); }
    bool save_error_shown() const { return save_error_shown_.load(); }
    QTimer *save_timer() const { return save_timer_; }

    QFileSystemWatcher *watcher() const { return watcher_; }
    void setup_watcher();
    void reload_from_disk();
    // Emits restartRequested when the document holds a newer stamp than seen.
    bool check_restart_request();
    // Stamps the current time into restartRequest and writes it at once; the
    // caller restarts this copy itself.
    void request_restart_all_instances(std::optional<double> now = std::nullopt);
    double seen_restart_request() const { return seen_restart_request_; }

public slots:
    void start_save_timer();
    void on_file_changed(const QString &path);

signals:
    void configSaveRequested();
    // A debounced save ended on its worker. `written`: it wrote the file and
    // its result was taken over; false when it failed, or when a save from
    // this thread or an import came after its snapshot and superseded it.
    void saveFinished(bool written);
    // The first failed save of the run, on the interface thread: the window
    // shows its warning. Emitted after every lock is released.
    void saveFailedWarning(const QString &path, const QString &error);
    // Another copy asked every copy to restart.
    void restartRequested();
    // The document was replaced by what another copy wrote.
    void reloaded();
    // The credential store answered and what it gave back is in the
    // document's password fields: whoever copied a password out (the global
    // proxy, a player's proxy) takes it again.
    // filled_keys() names what the answers put passwords into.
    void secretsAnswered();
    // The first failure of the credential store in this run (no store, a
    // read or a password refused): passwords typed now are kept only until
    // the program closes. `detail` is the store's own text.
    void credentialStoreFailed(settings::CachedCredentialStore::Failure failure,
        settings::CachedCredentialStore::Cause cause, const QString &detail);

private:
    struct SaveOutcome
    {
        bool written = false;
        QByteArray digest; // of the bytes written
        QByteArray identity; // of the file written ("" when it has none to tell)
        // Of the file the merge was made on; empty when it was no document.
        QByteArray base_digest;
        Json merged; // the document as written, passwords kept
        std::set<std::string> unsaved_secrets;
        SecretsInClear in_clear; // what the written file holds in clear
        QSet<QString> secret_names; // the store entries the written file needs
        bool holds_passwords = false; // the written file holds some in clear
        QString failure;
        // `merged` lacks the members a debounced save left out of its copy;
        // the document in memory is the one written.
        bool merged_partial = false;
        // Not written: the file can no longer give back the members left
        // out, so the document is to be written whole.
        bool needs_whole = false;
    };
    // The members a debounced save did not copy, each with its place among
    // the document's members.
    using KeptMembers = std::vector<std::pair<std::size_t, std::string>>;
    struct BackgroundSave;
    struct BackgroundRead;

    // Merges `doc`'s changed keys over the file under the lock and writes
    // it; touches no member the owning thread changes. Called with
    // save_mutex_ held.
    // `secrets_only`: changed keys this copy did not change itself since
    // the save that left them changed for a password the store did not take;
    // they take the file's value, with this copy's passwords in it.
    // `known`: the digest of the file as this copy last read or wrote it, and
    // the passwords it held in clear; a file still the same is not parsed.
    // `known_identity`: that file's identity when this copy wrote it.
    // `spare`: `doc` itself when the caller has no further use for it, so
    // that a whole document written is taken over instead of copied.
    // `kept`: members `doc` lacks, unchanged by this copy, that the file as
    // this copy knows it holds.
    // `borrowed`: lists `doc` lacks, changed by this copy, written from the
    // document in memory where they stand (each VerbatimMember's `list`).
    SaveOutcome save_locked(const Json &doc, const std::set<std::string> &dirty,
        const std::set<std::string> &secrets_only, bool full_replace, const QByteArray &known,
        const QByteArray &known_identity, const SecretsInClear &known_in_clear,
        Json *spare = nullptr, const KeptMembers &kept = {},
        const std::vector<VerbatimMember> &borrowed = {});
    // Whether a debounced save may leave this member out of its copy.
    bool keeps_from_file(const std::string &key, const Json &value) const;
    // Whether a debounced save may write this changed member from the
    // document in memory rather than from a copy.
    bool lends_to_save(const std::string &key, const Json &value) const;
    // Whether the running debounced save or background read uses a list of
    // the document in memory: until it ends, nothing changes that list in
    // place or frees it.
    bool lending() const;
    bool lends(const std::string &key) const;
    // `key` is about to be given another value: a list the running save or
    // read uses is kept alive, as it is, until it ends.
    void keep_lent(const std::string &key);
    // The document is about to be replaced: kept alive the same way.
    void keep_lent_document();
    // The lent lists are no longer read: what was kept of them goes, and
    // the credential store's answers held back are filled in.
    void end_lending();
    void finish_background_read(const std::shared_ptr<BackgroundRead> &job);
    // Waits for a running read's worker; its `done` still comes.
    void wait_for_background_read();
    // Takes over a save's result; true when its merge took in another copy's
    // save.
    bool take_over(SaveOutcome &out, const std::set<std::string> &changed_since);
    void save_in_background();
    void finish_background_save(const std::shared_ptr<BackgroundSave> &job);
    void on_credentials_answered();
    // Fills what the store gave back into the document; a password read
    // from where an earlier version filed it makes its key changed, so the
    // next save files it under its own entry.
    void take_secrets();
    // Takes over what a written save leaves in the file.
    void note_file_written(const SaveOutcome &out);
    // Removes the entries neither the document nor the file needs any more
    // (an account removed, a server or host changed, a password moved from
    // where an earlier version filed it).
    void remove_unused_secrets();
    void remove_unused_entries();
    // Keeps in the document the entries whose removal the store has not
    // made (pendingSecretRemovals), for the next start to make.
    void keep_pending_removals();
    class SaveLock;
    // Takes the lock shared by every copy, waiting at most lock_wait_ms for
    // the lock file (logged when it cannot), then for the folder's lock.
    std::unique_ptr<SaveLock> take_lock();
    void remove_stale_temp_files() const;
    Json recover_damaged_file(SecretsInClear *in_clear);
    QString temp_path() const;
    // Moves a damaged file to a name no save ever writes; returns that name.
    QString set_aside(const QString &path) const;
    // Writes bytes to path through a synced owner-only temporary file and one
    // atomic move, so a crash leaves the old file or the new, never a torn one.
    void write_atomically(
        const QString &path, const QByteArray &bytes, const QDateTime &modified = {}) const;
    void watch_config_path();
    bool is_interface_thread() const;

    Options options_;
    QString config_path_;
    std::shared_ptr<CachedCredentialStore> credentials_;
    Json config_ = Json::object();
    std::set<std::string> dirty_keys_;
    // The part of dirty_keys_ left changed only for passwords the credential
    // store did not take: they never override what another copy wrote.
    std::set<std::string> secrets_only_keys_;
    QTimer *save_timer_ = nullptr;
    // Since the first request the running save timer stands for.
    QElapsedTimer pending_since_;
    QFileSystemWatcher *watcher_ = nullptr;
    std::mutex save_mutex_; // not re-entrant on purpose
    std::atomic<bool> saving_{false};
    // Counts the saves made from the live document and the imports: a
    // debounced save snapshotted before one of them is dropped.
    std::atomic<quint64> live_saves_{0};
    std::shared_ptr<BackgroundSave> background_;
    std::unique_ptr<QThread> background_thread_;
    std::shared_ptr<BackgroundRead> reading_;
    std::unique_ptr<QThread> read_thread_;
    // Lists lent while they were given another value, and documents
    // replaced: kept as they were until nothing reads them.
    std::vector<Json> retired_;
    // Keys written while a debounced save runs: taken over from memory, not
    // from its result, and kept changed.
    std::set<std::string> changed_during_save_;
    bool save_again_ = false;
    bool reload_pending_ = false;
    bool secrets_answered_during_save_ = false;
    // The credential store answered while a save wrote from lent lists:
    // what it gave back is filled in once that save ended.
    bool secrets_fill_waiting_ = false;
    std::set<std::string> filled_keys_;
    // Since the answers of the credential store last filled the document.
    QElapsedTimer fill_clock_;
    std::atomic<bool> save_error_shown_{false};
    // The last save was refused as too large for the next start: the next
    // ones measure what they would write before they write it.
    std::atomic<bool> refused_too_large_{false};
    double seen_restart_request_ = 0;
    std::optional<Recovery> recovery_;
    // Digest of the file as this copy last read or wrote it: a change notice
    // for exactly that content is this copy's own save, not another copy's.
    QByteArray known_file_digest_;
    // The identity of that file when this copy wrote it ("" otherwise).
    QByteArray known_file_identity_;
    // The passwords that file holds in clear.
    SecretsInClear known_in_clear_;
    // The members of the document this copy has not changed are as that file
    // holds them (not so after an import until it is written).
    bool members_as_in_file_ = false;
    std::atomic<int> file_parses_{0};
    QSet<QString> file_secret_names_;
    // Entries an earlier write of the file needed and the last one does not.
    QSet<QString> dropped_secret_names_;
    bool file_holds_passwords_ = false;
};

} // namespace settings

#include "config_store.h"

#include "config_keys.h"
#include "config_names.h"
#include "config_secrets.h"
#include "config_stream_urls.h"
#include "config_transfer.h"
#include "config_values.h"
#include "debug.h"
#include "failure_text.h"
#include "file_failure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace settings {

namespace {

// The longest the passwords answered so far wait to fill the document while
// the credential store still has calls to answer.
constexpr qint64 SECRETS_FILL_INTERVAL_MS = 1000;

constexpr QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Tells this copy's own writes from another's; never stored. BLAKE2b is
// several times faster here than SHA-256 on a settings file of many MB.
QByteArray digest_of(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

// The settings file's name with its extension replaced ("config.bak").
QString sibling_path(const QString &path, const QString &suffix)
{
    const QFileInfo fi(path);
    return fi.dir().filePath(fi.completeBaseName() + suffix);
}

// What a save could not do, as its failure begins: stored and logged in
// English, shown in the user's language (shown_save_failure).
const char *const FAILED_STEPS[] = {
    QT_TRANSLATE_NOOP("ConfigStore", "Could not create the folder: %1"),
    QT_TRANSLATE_NOOP("ConfigStore", "Could not create: %1"),
    QT_TRANSLATE_NOOP("ConfigStore", "Could not write: %1"),
    QT_TRANSLATE_NOOP("ConfigStore", "Could not sync: %1"),
    QT_TRANSLATE_NOOP("ConfigStore", "Could not keep the damaged file: %1"),
    QT_TRANSLATE_NOOP("ConfigStore", "Could not replace the settings file: %1"),
};
enum FailedStep { CREATE_FOLDER, CREATE, WRITE, SYNC, KEEP_DAMAGED, REPLACE };

// Throws the step's failure with the system's reason, `err` (errno right
// after the call that failed), in its words; `fallback` when it left none.
[[noreturn]] void fail(FailedStep step, const QString &path, int err, const QString &fallback = {})
{
    const QString reason
        = err ? file_error_text(err, path) : QStringLiteral("%1: '%2'").arg(fallback, path);
    throw platform::OSError(QString::fromLatin1(FAILED_STEPS[step]).arg(reason), err);
}

// The new file put in place of `path`; a refusal names the step and keeps
// the system's reason in its words.
void replace_with(const QString &tmp, const QString &path, const platform::OsName &os_name,
    const platform::ReplaceFn &replace = {})
{
    try {
        platform::atomic_replace(tmp, path, os_name, replace);
    } catch (const platform::OSError &e) {
        fail(REPLACE, path, e.errno_value, QString::fromStdString(e.what()));
    }
}

void sync_to_disk(QFile &f)
{
#ifdef Q_OS_WIN
    const int rc = ::_commit(f.handle());
#else
    const int rc = ::fsync(f.handle());
#endif
    if (rc != 0)
        fail(SYNC, f.fileName(), errno);
}

// A new file of its own, owner-only from its creation, filled by `fill`
// through the writer it is given, synced before it is closed.
void write_new_file(const QString &path, const std::function<void(const JsonSink &)> &fill,
    const QDateTime &modified = {})
{
    QFile f(path);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, OWNER_ONLY))
        fail(CREATE, path, errno, f.errorString());
    fill([&](std::string_view piece) {
        errno = 0;
        if (f.write(piece.data(), qint64(piece.size())) != qint64(piece.size()))
            fail(WRITE, path, errno, f.errorString());
    });
    errno = 0;
    if (!f.flush())
        fail(WRITE, path, errno, f.errorString());
    sync_to_disk(f);
    if (modified.isValid())
        f.setFileTime(modified, QFileDevice::FileModificationTime);
    errno = 0;
    f.close();
    if (f.error() != QFileDevice::NoError)
        fail(WRITE, path, errno, f.errorString());
}

// A document's text went past the size given: the rest is not made.
struct PastCap
{
};

// The document written as dump_json lays it out, piece by piece: a file of
// hundreds of MB is never one text in memory as well. Returns the digest of
// what was written; `bytes` and `values` receive its size and value count.
// Past `max_bytes` the writing stops, the file left incomplete, and `bytes`
// is what was made until then.
QByteArray write_new_document(const QString &path, const Json &doc,
    const std::vector<VerbatimMember> &verbatim, const MemberForm &list_form, bool crlf,
    qint64 max_bytes, qint64 *bytes, long long *values)
{
    QCryptographicHash digest(QCryptographicHash::Blake2b_256);
    qint64 size = 0;
    try {
        write_new_file(path, [&](const JsonSink &write) {
            dump_json(
                doc, verbatim, crlf,
                [&](std::string_view piece) {
                    size += qint64(piece.size());
                    if (size > max_bytes)
                        throw PastCap();
                    digest.addData(QByteArrayView(piece.data(), qsizetype(piece.size())));
                    write(piece);
                },
                values, &list_form);
        });
    } catch (const PastCap &) { }
    if (bytes)
        *bytes = size;
    return digest.result();
}

// An empty lock file is one whose owner died between creating it and writing
// its process id: Qt would wait for its 15 s age. Seen empty on two polls in a
// row, it is removed, which Qt refuses while a live owner still holds it.
class LockPoller
{
public:
    LockPoller(QLockFile &lock, QString path)
        : lock_(lock)
        , path_(std::move(path))
    { }

    bool take(int wait_ms)
    {
        QElapsedTimer clock;
        clock.start();
        bool was_empty = false;
        for (;;) {
            if (lock_.tryLock(0))
                return true;
            if (lock_.error() != QLockFile::LockFailedError)
                return false;
            const QFileInfo fi(path_);
            const bool empty = fi.exists() && fi.size() == 0;
            if (empty && was_empty && lock_.removeStaleLockFile()) {
                was_empty = false;
                continue;
            }
            was_empty = empty;
            const qint64 left = wait_ms - clock.elapsed();
            if (left <= 0)
                return false;
            QThread::msleep(ulong(std::min<qint64>(left, CONFIG_LOCK_POLL_MS)));
        }
    }

private:
    QLockFile &lock_;
    QString path_;
};

// The settings folder itself, locked for the length of every save. The lock
// file alone can be held by two copies at once: between Qt creating the file
// and locking it, another copy can remove it as stale (seen empty, or gone
// for a moment as its last owner let it go), both then merge onto the same
// file and the later move drops the other's keys. A save that did not get the
// lock file in time writes anyway, and would do the same. The folder's lock
// is free but in those cases, so it costs nothing otherwise; the system drops
// it when its copy ends, so it never goes stale.
class FolderLock
{
public:
    explicit FolderLock(const QString &dir)
    {
#ifndef Q_OS_WIN
        fd_ = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#else
        Q_UNUSED(dir);
#endif
    }
    ~FolderLock()
    {
#ifndef Q_OS_WIN
        if (fd_ >= 0)
            ::close(fd_);
#endif
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // False only when another copy holds it all along; a folder that cannot
    // be locked at all leaves the lock file alone to serve.
    bool take(qint64 wait_ms)
    {
#ifndef Q_OS_WIN
        if (fd_ < 0)
            return true;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return true;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return true;
            const qint64 left = wait_ms - clock.elapsed();
            if (left <= 0)
                return false;
            QThread::msleep(ulong(std::min<qint64>(left, CONFIG_FOLDER_LOCK_POLL_MS)));
        }
#else
        Q_UNUSED(wait_ms);
        return true;
#endif
    }

    void release()
    {
#ifndef Q_OS_WIN
        if (fd_ >= 0)
            ::flock(fd_, LOCK_UN);
#endif
    }

private:
    int fd_ = -1;
};

// What tells one version of the settings file from the next: every save
// moves a new file into place, so its identity changes even when its size
// and time do not.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0, inode = 0;
    qint64 size = 0, modified_ns = 0, changed_ns = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stamp_of(const QString &path)
{
    FileStamp st;
#ifndef Q_OS_WIN
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return st;
    st.exists = true;
    st.device = quint64(info.st_dev);
    st.inode = quint64(info.st_ino);
    st.size = qint64(info.st_size);
    st.modified_ns = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    st.changed_ns = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
#else
    const QFileInfo fi(path);
    st.exists = fi.exists();
    st.size = fi.size();
    st.modified_ns = fi.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return st;
}

// The identity of a file this copy wrote: its inode, size and modification
// time, which a rename keeps and any other writer's file or write changes;
// "" where there is no inode to tell (the digest decides there).
QByteArray written_identity(const QString &path)
{
    const FileStamp st = stamp_of(path);
    if (!st.exists || st.inode == 0)
        return QByteArray();
    return QByteArray::number(st.device) + ':' + QByteArray::number(st.inode) + ':'
        + QByteArray::number(st.size) + ':' + QByteArray::number(st.modified_ns);
}

// The file's value of `key` (another copy may have written it) with the
// passwords this copy holds for it in `mine`; a key the file lacks stays
// absent.
void carry_key_passwords(Json &file_doc, const Json &mine, const std::string &key)
{
    auto at = file_doc.find(key);
    auto own = mine.find(key);
    if (at == file_doc.end() || own == mine.end())
        return;
    Json to = Json::object();
    to[key] = std::move(*at);
    Json from = Json::object();
    from[key] = *own;
    carry_passwords(to, from);
    *at = std::move(to[key]);
}

// A debounced save left members out of its copy that the file can no longer
// give back (damaged, or replaced meanwhile by something that is no object).
struct KeptMembersGone
{
};

// The texts of the `kept` members in `bytes`, each at its place; throws
// KeptMembersGone when one is missing or the text cannot be read.
std::vector<VerbatimMember> kept_member_texts(
    const QByteArray &bytes, const std::vector<std::pair<std::size_t, std::string>> &kept)
{
    std::vector<JsonMemberText> members;
    try {
        members = json_member_texts(bytes);
    } catch (const std::exception &) {
        throw KeptMembersGone();
    }
    std::vector<VerbatimMember> out;
    for (const auto &[place, key] : kept) {
        const auto at = std::find_if(members.begin(), members.end(),
            [&key](const JsonMemberText &m) { return m.key == key; });
        if (at == members.end())
            throw KeptMembersGone();
        out.push_back(
            { place, key, QByteArrayView(bytes.constData() + at->begin, at->end - at->begin) });
    }
    return out;
}

QString lock_error_text(QLockFile::LockError e)
{
    switch (e) {
    case QLockFile::NoError: return QStringLiteral("no error");
    case QLockFile::LockFailedError: return QStringLiteral("lock held by another process");
    case QLockFile::PermissionError: return QStringLiteral("permission denied");
    case QLockFile::UnknownError: break;
    }
    return QStringLiteral("unknown error");
}

} // namespace

// ---- reading the file ----

QByteArray settings_digest(const QByteArray &bytes)
{
    return digest_of(bytes);
}

QString read_failure_text(const ReadFailure &failure, const QString &path)
{
    using K = ReadFailure::Kind;
    switch (failure.kind) {
    case K::NamedPipe:
        return QCoreApplication::translate(
            "ConfigStore", "The file is a named pipe, not a regular file.");
    case K::Device:
        return QCoreApplication::translate(
            "ConfigStore", "The file is a device, not a regular file.");
    case K::NotRegular:
        return QCoreApplication::translate("ConfigStore", "The file is not a regular file.");
    case K::TooLarge:
        return QCoreApplication::translate("ConfigTransfer", "The file is larger than %1 MiB.")
            .arg(failure.max_bytes / (1024 * 1024));
    case K::System:
        return net::shown_failure(file_error_text(failure.error, path));
    case K::Json:
        if (failure.json)
            return json_error_text(*failure.json, failure.blank);
        break;
    case K::NotObject:
        return QCoreApplication::translate(
            "ConfigTransfer", "Config file must contain a JSON object.");
    case K::None:
        break;
    }
    return {};
}

QString shown_save_failure(const QString &failure)
{
    for (const char *step : FAILED_STEPS) {
        const QLatin1String start(step, qsizetype(std::strlen(step)) - 2); // up to the %1
        if (failure.startsWith(start))
            return QCoreApplication::translate("ConfigStore", step)
                .arg(net::shown_failure(failure.mid(start.size())));
    }
    return net::shown_failure(failure);
}

QString settings_too_large_text(qint64 bytes, long long values, qint64 max_bytes)
{
    if (bytes > max_bytes)
        return QCoreApplication::translate("ConfigStore",
            "The settings would be larger than %1 MiB, more than Tarkel Player reads back "
            "when it next starts.")
            .arg(max_bytes / (1024 * 1024));
    if (values > JSON_MAX_VALUES)
        return QCoreApplication::translate("ConfigStore",
            "The settings would hold more than %1 million values, more than Tarkel Player "
            "reads back when it next starts.")
            .arg(JSON_MAX_VALUES / 1000000);
    return {};
}

FileRead read_config_bytes(const QString &path, qint64 max_bytes)
{
    using Outcome = platform::CappedFileRead::Outcome;
    platform::CappedFileRead read = platform::read_capped_file(path, max_bytes);
    FileRead r;
    switch (read.outcome) {
    case Outcome::Missing:
        return r;
    case Outcome::Ok:
        r.state = FileState::Ok;
        r.bytes = std::move(read.bytes);
        r.modified = read.modified;
        return r;
    case Outcome::NotRegular:
        r.error = QStringLiteral("'%1' is not a regular file").arg(path);
        r.failure.kind = read.not_regular == platform::CappedFileRead::Kind::Device
            ? ReadFailure::Kind::Device
            : read.not_regular == platform::CappedFileRead::Kind::NamedPipe
            ? ReadFailure::Kind::NamedPipe
            : ReadFailure::Kind::NotRegular;
        break;
    case Outcome::TooLarge:
        r.error = QStringLiteral("'%1' is larger than %2 bytes").arg(path).arg(max_bytes);
        r.failure.kind = ReadFailure::Kind::TooLarge;
        r.failure.max_bytes = max_bytes;
        break;
    case Outcome::Failed:
        r.error = file_error_text(read.error, path);
        r.failure.kind = ReadFailure::Kind::System;
        r.failure.error = read.error;
        break;
    }
    r.state = FileState::Unreadable;
    return r;
}

FileRead read_config_file(const QString &path, const QByteArray &known_digest, qint64 max_bytes)
{
    FileRead r = read_config_bytes(path, max_bytes);
    if (r.state != FileState::Ok)
        return r;
    if (!known_digest.isEmpty() && digest_of(r.bytes) == known_digest) {
        r.unchanged = true;
        return r;
    }
    r.parsed = !r.bytes.isEmpty();
    try {
        Json doc = parse_json(r.bytes);
        if (!doc.is_object()) {
            r.state = FileState::NotObject;
            r.failure.kind = ReadFailure::Kind::NotObject;
            return r;
        }
        r.doc = std::move(doc);
        r.state = FileState::Ok;
    } catch (const JsonError &e) {
        r.state = FileState::Unreadable;
        r.error = QString::fromUtf8(e.what());
        r.failure.kind = ReadFailure::Kind::Json;
        r.failure.json = e;
        r.failure.blank = is_blank_json(r.bytes);
    } catch (const std::exception &e) {
        r.state = FileState::Unreadable;
        r.error = QString::fromUtf8(e.what());
    }
    return r;
}

QString backup_path_of(const QString &config_path)
{
    return sibling_path(config_path, QStringLiteral(".bak"));
}

double restart_stamp(const Json &doc)
{
    const Json *v = find_value(doc, keys::RESTART_REQUEST);
    if (!v || !truth(*v))
        return 0;
    if (v->is_boolean())
        return 1;
    if (v->is_number())
        return v->get<double>();
    throw std::runtime_error("'<=' not supported between a restart stamp of type "
                             + std::string(v->type_name()) + " and a number");
}

bool restart_was_requested(const Json &doc, double seen)
{
    return restart_stamp(doc) > seen;
}

// ---- the store ----

ConfigStore::ConfigStore(Options options, QObject *parent)
    : QObject(parent)
    , options_(std::move(options))
    , config_path_(QDir(options_.config_dir).filePath(QLatin1String(CONFIG_FILE_NAME)))
    , credentials_(std::make_shared<CachedCredentialStore>(
          options_.credentials, options_.credential_timeout_ms))
{
    connect(credentials_.get(), &CachedCredentialStore::answered, this,
        &ConfigStore::on_credentials_answered);
    connect(credentials_.get(), &CachedCredentialStore::storeFailed, this,
        &ConfigStore::credentialStoreFailed);
    // Requests from other threads are queued to this object's thread, so the
    // debounce timer is only ever touched there.
    connect(this, &ConfigStore::configSaveRequested, this, &ConfigStore::start_save_timer);
}

// A debounced save: the snapshot it writes and what came of it.
struct ConfigStore::BackgroundSave
{
    Json doc;
    std::set<std::string> dirty;
    std::set<std::string> secrets_only;
    KeptMembers kept; // left out of `doc`
    // Changed lists left out of `doc` too: written from the document in
    // memory, which neither frees nor changes them until this save ended.
    std::vector<VerbatimMember> borrowed;
    QByteArray known;
    QByteArray known_identity;
    SecretsInClear known_in_clear;
    quint64 live_saves = 0; // live_saves_ when the snapshot was taken
    // Set on the worker, read once it finished.
    bool superseded = false;
    bool show_warning = false;
    SaveOutcome outcome;
};

struct ConfigStore::BackgroundRead
{
    Json doc; // the members not lent
    std::vector<VerbatimMember> lists;
    Reader read;
    std::function<void()> done;
};

ConfigStore::~ConfigStore()
{
    // The workers use this object: they end (a bounded lock wait and the
    // writes) before the object goes.
    if (background_thread_)
        background_thread_->wait();
    if (read_thread_)
        read_thread_->wait();
}

qint64 ConfigStore::saved_size(const Json &doc) const
{
    return dumped_size(doc, platform::_platform(options_.os_name) == QLatin1String("win32"));
}

QString ConfigStore::lock_path() const
{
    return QDir(options_.config_dir).filePath(QLatin1String(CONFIG_LOCK_NAME));
}

QString ConfigStore::backup_path() const
{
    return backup_path_of(config_path_);
}

void ConfigStore::load()
{
    remove_stale_temp_files();
    SecretsInClear in_clear;
    FileState state = FileState::Missing;
    config_ = load_config(&state, &in_clear);
    if (state == FileState::Unreadable || state == FileState::NotObject)
        config_ = recover_damaged_file(&in_clear);
    file_secret_names_ = secret_names(config_);
    file_holds_passwords_ = !in_clear.keys.empty();
    members_as_in_file_ = !known_file_digest_.isEmpty();
    // Passwords found in clear move to the credential store with the next
    // save; read from the file as it stands, those keys are no change of
    // this copy's own.
    for (const std::string &key : in_clear.keys) {
        dirty_keys_.insert(key);
        if (state == FileState::Ok)
            secrets_only_keys_.insert(key);
    }
    if (!in_clear.keys.empty())
        schedule_save();
    // Removals an earlier run's store did not make are asked for now; each
    // leaves the list once the store has made it.
    const QStringList pending = read_pending_secret_removals(config_);
    if (!pending.isEmpty()) {
        const QSet<QString> in_use = secret_names_in_use(config_, *credentials_);
        for (const QString &name : pending)
            if (!in_use.contains(name))
                credentials_->remove(name);
        keep_pending_removals();
    }
    try {
        seen_restart_request_ = restart_stamp(config_);
    } catch (const std::exception &) {
        seen_restart_request_ = 0;
    }
    setup_watcher();
}

QString ConfigStore::temp_path() const
{
    return sibling_path(config_path_,
        QStringLiteral(".tmp.") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8));
}

void ConfigStore::remove_stale_temp_files() const
{
    const QFileInfo fi(config_path_);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList temps = fi.dir().entryInfoList(
        { fi.completeBaseName() + QStringLiteral(".tmp.*") }, QDir::Files | QDir::Hidden);
    for (const QFileInfo &t : temps) {
        if (t.lastModified().toUTC().msecsTo(now) >= options_.stale_temp_ms) {
            QFile::remove(t.filePath());
            platform::debug_print(
                "[Config] Removed the temporary file of an interrupted save: " + t.fileName());
        }
    }
}

QString ConfigStore::set_aside(const QString &path) const
{
    const QFileInfo fi(path);
    // "config.corrupt-20240501T101500Z.json"; the extension tells which file it was.
    const QString stem = QFileInfo(config_path_).completeBaseName() + QStringLiteral(".corrupt-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString ext = QLatin1Char('.') + fi.suffix();
    QString target = fi.dir().filePath(stem + ext);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = fi.dir().filePath(stem + QLatin1Char('-') + QString::number(n) + ext);
    // Whether it is a file is asked before the move: a folder or a link in the
    // file's place keeps its own mode (a folder made owner-only could not
    // be opened, and a link's mode is that of what it points to).
    const bool plain_file = fi.isFile() && !fi.isSymLink();
    QFile f(path);
    errno = 0;
    if (!f.rename(target))
        fail(KEEP_DAMAGED, path, errno, f.errorString());
    if (plain_file)
        platform::make_private_file(target);
    return target;
}

void write_through_temp(const QString &tmp, const QString &path, const QByteArray &bytes,
    const platform::OsName &os_name, const QDateTime &modified)
{
    write_through_temp(
        tmp, path,
        [&](const JsonSink &write) {
            write(std::string_view(bytes.constData(), size_t(bytes.size())));
        },
        os_name, modified);
}

void write_through_temp(const QString &tmp, const QString &path,
    const std::function<void(const JsonSink &)> &fill, const platform::OsName &os_name,
    const QDateTime &modified)
{
    try {
        write_new_file(tmp, fill, modified);
        replace_with(tmp, path, os_name);
    } catch (...) {
        QFile::remove(tmp);
        throw;
    }
}

void ConfigStore::write_atomically(
    const QString &path, const QByteArray &bytes, const QDateTime &modified) const
{
    write_through_temp(temp_path(), path, bytes, options_.os_name, modified);
}

// The lock file and, once it is held, the folder's lock.
class ConfigStore::SaveLock
{
public:
    SaveLock(const QString &dir, const QString &lock_path)
        : folder(dir)
        , file(lock_path)
    { }
    // The folder first: a copy that takes the lock file next finds the
    // folder free.
    void unlock()
    {
        folder.release();
        file.unlock();
    }

    FolderLock folder;
    QLockFile file;
};

std::unique_ptr<ConfigStore::SaveLock> ConfigStore::take_lock()
{
    auto lock = std::make_unique<SaveLock>(options_.config_dir, lock_path());
    lock->file.setStaleLockTime(CONFIG_LOCK_STALE_MS);
    if (LockPoller(lock->file, lock_path()).take(options_.lock_wait_ms)) {
        // Like every other file of the folder, for its owner only.
        QFile::setPermissions(lock_path(), OWNER_ONLY);
    } else if (lock->file.error() == QLockFile::LockFailedError) {
        platform::debug_print("[Config] Could not acquire lock in time; merging anyway");
    } else {
        platform::debug_print("[Config] Lock unavailable (" + lock_error_text(lock->file.error())
            + "); merging anyway");
    }
    // Without the lock file too: the copy holding it may be writing.
    if (lock->folder.take(CONFIG_FOLDER_LOCK_WAIT_MS))
        return lock;
    lock->unlock();
    platform::debug_print("[Config] Settings folder still locked by another copy; merging anyway");
    return nullptr;
}

Json ConfigStore::recover_damaged_file(SecretsInClear *in_clear)
{
    Recovery rec;
    rec.kept_path = config_path_;
    Json doc = Json::object();
    std::unique_ptr<SaveLock> lock = take_lock();
    try {
        // Read again under the lock: another copy may have repaired it.
        FileRead now = read_config_file(config_path_, {}, options_.max_file_bytes);
        if (now.state == FileState::Ok || now.state == FileState::Missing) {
            if (lock)
                lock->unlock();
            return load_config(nullptr, in_clear);
        }
        rec.reason = now.failure;
        FileRead bak = read_config_file(backup_path(), {}, options_.max_file_bytes);
        rec.kept_path = set_aside(config_path_);
        if (bak.state == FileState::Ok) {
            write_atomically(config_path_, bak.bytes, bak.modified);
            rec.restored_from_backup = true;
            doc = load_config(nullptr, in_clear);
            platform::debug_print("[Config] Settings file unusable; restored from the backup, "
                                  "the damaged file is kept as "
                + rec.kept_path);
        } else {
            if (bak.state != FileState::Missing)
                rec.kept_backup_path = set_aside(backup_path());
            platform::debug_print("[Config] Settings file and backup unusable; starting from "
                                  "defaults, the damaged file is kept as "
                + rec.kept_path);
        }
    } catch (const std::exception &e) {
        // Nothing was moved that is not in place: the save path keeps the
        // damaged file aside before it writes.
        platform::debug_print(QStringLiteral("[Config] Could not recover the settings file: ")
            + QString::fromUtf8(e.what()));
        FileRead bak = read_config_file(backup_path(), {}, options_.max_file_bytes);
        if (bak.state == FileState::Ok && !rec.restored_from_backup) {
            rec.restored_from_backup = true;
            doc = std::move(bak.doc);
            cap_stored_document(doc);
            *in_clear = fill_secrets(doc, *credentials_);
            // The file was not rewritten: every key goes out with the next save.
            for (auto it = doc.begin(); it != doc.end(); ++it)
                in_clear->keys.insert(it.key());
        }
    }
    if (lock)
        lock->unlock();
    recovery_ = rec;
    return doc;
}

void ConfigStore::replace_config(Json doc)
{
    // The lists a running save writes from stay alive until it ends.
    keep_lent_document();
    config_ = doc.is_object() ? std::move(doc) : Json::object();
    dirty_keys_.clear();
    secrets_only_keys_.clear();
    members_as_in_file_ = false;
    // A debounced save still running wrote the document replaced here: its
    // result is not taken over.
    ++live_saves_;
    // A restart stamp brought in by the document is for the other copies:
    // this one reads it back from its own save and must not restart.
    try {
        seen_restart_request_ = std::max(seen_restart_request_, restart_stamp(config_));
    } catch (const std::exception &) { }
}

Json ConfigStore::load_config(FileState *state, SecretsInClear *in_clear)
{
    FileRead r = read_config_file(config_path_, {}, options_.max_file_bytes);
    if (state)
        *state = r.state;
    const QByteArray digest = r.state == FileState::Ok ? digest_of(r.bytes) : QByteArray();
    // Parsed: the bytes are not held beside the document while it is taken in.
    r.bytes = QByteArray();
    SecretsInClear found;
    Json doc = load_config_from(r, &found);
    if (r.state == FileState::Ok) {
        known_file_digest_ = digest;
        known_file_identity_.clear();
        known_in_clear_ = found;
    }
    if (in_clear)
        *in_clear = std::move(found);
    return doc;
}

Json ConfigStore::load_config_from(FileRead &r, SecretsInClear *in_clear)
{
    if (r.parsed)
        ++file_parses_;
    if (r.state == FileState::Unreadable)
        platform::debug_print("Failed to read config file, using defaults: " + r.error);
    if (r.state != FileState::Ok)
        return Json::object();
    // Before the passwords: they are filed under the names as cut.
    cap_stored_document(r.doc);
    SecretsInClear clear = fill_secrets(r.doc, *credentials_);
    if (in_clear)
        *in_clear = std::move(clear);
    return std::move(r.doc);
}

void ConfigStore::on_credentials_answered()
{
    // The fill changes addresses in place, in lists a save may be writing.
    if (lending()) {
        secrets_fill_waiting_ = true;
        return;
    }
    if (background_)
        secrets_answered_during_save_ = true;
    // Each answer would walk the whole document again, which for thousands
    // of addresses answered one by one grows with the square of their
    // number. While more answers are on their way, the walk waits for the
    // last of them, or for a moment since the previous walk.
    if (credentials_->busy() && fill_clock_.isValid()
        && fill_clock_.elapsed() < SECRETS_FILL_INTERVAL_MS)
        return;
    fill_clock_.start();
    take_secrets();
    // Keys left changed by a save hold passwords the store had not taken
    // yet; once it has, the next save takes them out of the file.
    if (!dirty_keys_.empty())
        schedule_save();
    remove_unused_secrets();
    emit secretsAnswered();
    filled_keys_.clear();
}

void ConfigStore::take_secrets()
{
    if (lending()) {
        secrets_fill_waiting_ = true;
        return;
    }
    // Passwords the store gave back fill the fields still empty in memory
    // and the addresses still masked there.
    const SecretsInClear found = fill_secrets(config_, *credentials_);
    for (const std::string &key : found.moved_keys)
        mark_dirty(key);
    filled_keys_.insert(found.filled_keys.begin(), found.filled_keys.end());
}

void ConfigStore::ask_secrets_again()
{
    credentials_->ask_again();
    take_secrets();
    if (!dirty_keys_.empty())
        schedule_save();
}

CachedCredentialStore::Answer ConfigStore::password_answer(const Json &account) const
{
    using A = CachedCredentialStore::Answer;
    const A own = credentials_->answer(account_record_secret_name(account));
    if (own.kind != A::Absent)
        return own;
    // An older entry is read only once the account's own is known absent.
    for (const QString &older : account_record_older_secret_names(account))
        if (const A found = credentials_->answer(older); found.kind != A::Absent)
            return found;
    return own;
}

void ConfigStore::note_file_written(const SaveOutcome &out)
{
    // The store may hold an entry this run never read (it was locked): what
    // the file no longer needs goes too.
    for (const QString &name : std::as_const(file_secret_names_))
        if (!out.secret_names.contains(name))
            dropped_secret_names_.insert(name);
    file_secret_names_ = out.secret_names;
    file_holds_passwords_ = out.holds_passwords;
}

void ConfigStore::remove_unused_secrets()
{
    remove_unused_entries();
    keep_pending_removals();
}

void ConfigStore::remove_unused_entries()
{
    // A changed key may hold a password the store has not confirmed yet (an
    // account renamed, a server retyped): the entry it replaces stays until
    // then.
    if (credentials_->unavailable() || !dirty_keys_.empty())
        return;
    const QStringList held = credentials_->held_names();
    QSet<QString> unused(held.cbegin(), held.cend());
    unused.unite(std::exchange(dropped_secret_names_, {}));
    if (unused.isEmpty())
        return;
    const QSet<QString> in_use = secret_names_in_use(config_, *credentials_);
    for (const QString &name : std::as_const(unused))
        if (!in_use.contains(name) && !file_secret_names_.contains(name))
            credentials_->remove(name);
}

void ConfigStore::keep_pending_removals()
{
    // The document is this thread's (a save may run on another).
    if (thread() != QThread::currentThread()) {
        QMetaObject::invokeMethod(this, [this] { keep_pending_removals(); });
        return;
    }
    const QStringList stored = read_pending_secret_removals(config_);
    // Asked of the store and not made yet, or not asked at all while it
    // cannot be reached (a keyring whose unlock prompt was dismissed).
    QStringList unmade = credentials_->pending_removals();
    for (const QString &name : std::as_const(dropped_secret_names_))
        if (!file_secret_names_.contains(name) && !unmade.contains(name))
            unmade << name;
    if (stored.isEmpty() && unmade.isEmpty())
        return;
    // A name the store is done with is removed (or filed again); one the
    // document needs again is no longer to be removed.
    const QSet<QString> in_use = secret_names_in_use(config_, *credentials_);
    QStringList kept;
    for (const QString &name : stored + unmade)
        if (!kept.contains(name) && !in_use.contains(name)
            && (unmade.contains(name) || !credentials_->known(name)))
            kept << name;
    if (kept == stored)
        return;
    if (kept.isEmpty()) {
        config_.erase(keys::PENDING_SECRET_REMOVALS);
        mark_dirty(keys::PENDING_SECRET_REMOVALS);
        schedule_save();
        return;
    }
    Json list = Json::array();
    for (const QString &name : std::as_const(kept))
        list.push_back(to_std(name));
    update_value(keys::PENDING_SECRET_REMOVALS, std::move(list));
}

void ConfigStore::after_secrets(QObject *context, std::function<void()> fn, int max_wait_ms)
{
    if (!credentials_->busy()) {
        fn();
        return;
    }
    auto done = std::make_shared<bool>(false);
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto run = [done, connection, fn = std::move(fn)] {
        if (*done)
            return;
        *done = true;
        QObject::disconnect(*connection);
        fn();
    };
    *connection
        = connect(credentials_.get(), &CachedCredentialStore::answered, context, [this, run] {
              if (!credentials_->busy())
                  run();
          });
    QTimer::singleShot(max_wait_ms, context, run);
}

void ConfigStore::flush_for_exit(int max_wait_ms)
{
    flush_now();
    settle_secrets(max_wait_ms);
}

void ConfigStore::settle_secrets(int max_wait_ms)
{
    if (!dirty_keys_.empty() && !credentials_->unavailable()) {
        credentials_->wait_idle(max_wait_ms);
        // The answers are not delivered as events any more: save with what
        // the store confirmed by now.
        save(false);
    }
    // The removals the last save left for the next start reach the file too.
    if (dirty_keys_.count(keys::PENDING_SECRET_REMOVALS))
        save(false);
}

Json ConfigStore::get_list(const std::string &key) const
{
    return settings::get_list(config_, key);
}

Json ConfigStore::get_map(const std::string &key) const
{
    return settings::get_map(config_, key);
}

std::optional<double> ConfigStore::get_number(const std::string &key, std::optional<double> def) const
{
    return settings::get_number(config_, key, def);
}

bool ConfigStore::get_bool(const std::string &key, bool def) const
{
    return settings::get_bool(config_, key, def);
}

QString ConfigStore::get_text(const std::string &key, const QString &def) const
{
    return settings::get_text(config_, key, def);
}

bool ConfigStore::keeps_from_file(const std::string &key, const Json &value) const
{
    if (!members_as_in_file_ || known_file_digest_.isEmpty() || dirty_keys_.count(key)
        || known_in_clear_.keys.count(key))
        return false;
    if (!(value.is_array() || value.is_object()) || value.size() < CONFIG_KEPT_MEMBER_MIN)
        return false;
    // The changed members' addresses are read against these accounts when
    // the save takes their passwords out.
    for (const char *login_key : LOGIN_RECORD_KEYS)
        if (key == login_key)
            return false;
    return true;
}

bool ConfigStore::lends_to_save(const std::string &key, const Json &value) const
{
    if (!value.is_array() || value.size() < CONFIG_KEPT_MEMBER_MIN
        || known_in_clear_.keys.count(key))
        return false;
    // Their elements hold account records, whose passwords the save takes
    // out of a copy.
    for (const char *records_key :
        { keys::XTREAM_ACCOUNTS, keys::WATCH_LATER, keys::RECENT_CHANNELS })
        if (key == records_key)
            return false;
    return true;
}

bool ConfigStore::lending() const
{
    return (background_ && !background_->borrowed.empty())
        || (reading_ && !reading_->lists.empty());
}

bool ConfigStore::lends(const std::string &key) const
{
    const auto named = [&key](const VerbatimMember &m) { return m.key == key; };
    return (background_
               && std::any_of(background_->borrowed.begin(), background_->borrowed.end(), named))
        || (reading_ && std::any_of(reading_->lists.begin(), reading_->lists.end(), named));
}

void ConfigStore::keep_lent(const std::string &key)
{
    const auto it = config_.find(key);
    if (it == config_.end() || !lends(key))
        return;
    // The list itself stays where it is: its new owner is only moved.
    retired_.push_back(std::move(*it));
    *it = Json();
}

void ConfigStore::keep_lent_document()
{
    if (lending())
        retired_.push_back(std::move(config_));
}

void ConfigStore::end_lending()
{
    if (lending())
        return;
    retired_.clear();
    if (std::exchange(secrets_fill_waiting_, false))
        on_credentials_answered();
}

namespace {

// Lent to a background read: a large list whose elements hold no login
// record the rest of the document is read against.
bool lends_to_read(const std::string &key, const Json &value)
{
    if (!value.is_array() || value.size() < CONFIG_KEPT_MEMBER_MIN)
        return false;
    return std::none_of(std::begin(LOGIN_RECORD_KEYS), std::end(LOGIN_RECORD_KEYS),
        [&key](const char *login_key) { return key == login_key; });
}

} // namespace

void ConfigStore::read_in_background(Reader read, std::function<void()> done)
{
    if (reading_)
        finish_background_read(reading_);
    bool large = false;
    for (auto it = config_.begin(); it != config_.end() && !large; ++it)
        large = lends_to_read(it.key(), it.value());
    if (!large) {
        read(config_, {});
        done();
        return;
    }
    auto job = std::make_shared<BackgroundRead>();
    job->doc = Json::object();
    auto &copy = job->doc.get_ref<Json::object_t &>();
    std::size_t place = 0;
    for (auto it = config_.begin(); it != config_.end(); ++it, ++place) {
        if (lends_to_read(it.key(), it.value()))
            job->lists.push_back(
                { place, it.key(), {}, 0, &it.value().get_ref<const Json::array_t &>() });
        else
            copy.emplace_back(it.key(), it.value());
    }
    job->read = std::move(read);
    job->done = std::move(done);
    reading_ = job;
    read_thread_.reset(QThread::create([job] { job->read(job->doc, job->lists); }));
    connect(
        read_thread_.get(), &QThread::finished, this, [this, job] { finish_background_read(job); });
    read_thread_->start();
}

void ConfigStore::wait_for_background_read()
{
    if (!read_thread_)
        return;
    read_thread_->wait();
    reading_->lists.clear();
    if (!lending())
        retired_.clear();
}

void ConfigStore::finish_background_read(const std::shared_ptr<BackgroundRead> &job)
{
    if (reading_ != job)
        return;
    wait_for_background_read();
    read_thread_.reset();
    reading_.reset();
    end_lending();
#ifdef __GLIBC__
    // The worker's arena holds the pieces it wrote: given back.
    malloc_trim(0);
#endif
    job->done();
}

void ConfigStore::mark_dirty(const std::string &key)
{
    dirty_keys_.insert(key);
    secrets_only_keys_.erase(key);
    if (background_)
        changed_during_save_.insert(key);
}

void ConfigStore::update_value(const std::string &key, Json value, bool immediate)
{
    {
        // A password given now (a new account or proxy) stays out of the
        // log from the start; a document of the one key is walked.
        Json one = Json::object();
        one[key] = std::move(value);
        hold_passwords(one);
        value = std::move(one[key]);
    }
    keep_lent(key);
    set_member(config_, key, std::move(value));
    mark_dirty(key);
    if (immediate)
        flush_now();
    else
        schedule_save();
}

void ConfigStore::remove_from_list(
    const std::string &key, const std::function<bool(const Json &)> &drop, const ListPlaces *found)
{
    const auto it = config_.find(key);
    if (it == config_.end() || !it->is_array())
        return;
    if (lends(key)) {
        // The running save writes from this list: it gets a new one.
        Json kept = Json::array();
        for (const Json &element : *it)
            if (!drop(element))
                kept.push_back(element);
        keep_lent(key);
        set_member(config_, key, std::move(kept));
    } else {
        auto &items = it->get_ref<Json::array_t &>();
        const bool placed = found && !found->at.empty() && items.size() == found->size
            && found->at.back() < items.size()
            && std::all_of(
                found->at.begin(), found->at.end(), [&](std::size_t i) { return drop(items[i]); });
        if (placed) {
            // Only what follows the first one moves up; nothing is read.
            std::size_t to = found->at.front();
            auto hit = found->at.begin();
            for (std::size_t i = to; i < items.size(); ++i) {
                if (hit != found->at.end() && *hit == i) {
                    ++hit;
                    continue;
                }
                items[to++] = std::move(items[i]);
            }
            items.resize(to);
        } else {
            items.erase(std::remove_if(items.begin(), items.end(), drop), items.end());
        }
    }
    mark_dirty(key);
    schedule_save();
}

void ConfigStore::update_changed_value(const std::string &key, Json value)
{
    const auto it = config_.find(key);
    if (it != config_.end() && *it == value)
        return;
    update_value(key, std::move(value));
}

void ConfigStore::schedule_save()
{
    emit configSaveRequested();
}

void ConfigStore::start_save_timer()
{
    if (!save_timer_) {
        save_timer_ = new QTimer(this);
        save_timer_->setSingleShot(true);
        save_timer_->setInterval(options_.debounce_ms);
        connect(save_timer_, &QTimer::timeout, this, &ConfigStore::save_in_background);
    }
    // Each request starts the countdown again, but never past the longest
    // delay counted from the first request of the burst.
    if (!save_timer_->isActive())
        pending_since_.start();
    const qint64 longest = std::max(options_.max_delay_ms, options_.debounce_ms);
    const qint64 left = longest - pending_since_.elapsed();
    save_timer_->start(int(std::clamp<qint64>(left, 0, options_.debounce_ms)));
}

void ConfigStore::flush_now()
{
    if (save_timer_ && save_timer_->thread() == QThread::currentThread())
        save_timer_->stop();
    save(false);
}

bool ConfigStore::is_interface_thread() const
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool ConfigStore::save(bool full_replace)
{
    if (!full_replace && dirty_keys_.empty())
        return false;
    // The save goes through the live document itself: a read of its lists
    // ends first.
    wait_for_background_read();
    SaveOutcome out;
    bool show_warning = false;
    bool took_others = false;
    {
        // Waits for a debounced save that is writing. Its snapshot holds no
        // change the live document lacks: it is written over now, or
        // dropped unwritten when its worker comes after this save.
        std::lock_guard<std::mutex> guard(save_mutex_);
        // A debounced save that has written (its result not delivered yet)
        // is taken over first: its file is this copy's own and is not parsed
        // again, and only what changed since its snapshot is left to write.
        const bool background_written = background_ && thread() == QThread::currentThread()
            && !background_->superseded && background_->live_saves == live_saves_
            && background_->outcome.written;
        if (background_written) {
            took_others = take_over(background_->outcome, changed_during_save_);
            changed_during_save_.clear();
            if (std::exchange(secrets_answered_during_save_, false))
                take_secrets();
        }
        ++live_saves_;
        if (full_replace || !dirty_keys_.empty()) {
            // The live document itself goes through the save and comes back
            // as its result (or unchanged on a failure): nothing on this
            // thread reads it meanwhile, and a large one is not copied.
            out = save_locked(config_, dirty_keys_, secrets_only_keys_, full_replace,
                known_file_digest_, known_file_identity_, known_in_clear_, &config_);
            if (out.written)
                took_others = take_over(out, {}) || took_others;
        } else {
            out.written = background_written;
        }
        // The flag goes first: a first failure on another thread uses up the
        // run's one warning without showing it.
        if (!out.written && !save_error_shown_.exchange(true))
            show_warning = is_interface_thread();
    }
    // Shown after every lock is released: a save requested while the modal
    // box runs its event loop must find the mutex free.
    if (show_warning)
        emit saveFailedWarning(config_path_, out.failure);
    if (out.written)
        remove_unused_secrets();
    // The change notice of this save is known as this copy's own: whatever
    // it took in from another copy is announced here.
    if (took_others)
        emit reloaded();
    return out.written;
}

bool ConfigStore::take_over(SaveOutcome &out, const std::set<std::string> &changed_since)
{
    const bool took_others = !out.base_digest.isEmpty() && out.base_digest != known_file_digest_;
    note_file_written(out);
    known_file_digest_ = out.digest;
    known_file_identity_ = out.identity;
    known_in_clear_ = std::move(out.in_clear);
    members_as_in_file_ = true;
    // A partial result is the document in memory as it was written: what
    // changed since is in memory already.
    if (!out.merged_partial) {
        Json doc = std::move(out.merged);
        for (const std::string &key : changed_since) {
            auto it = config_.find(key);
            if (it != config_.end())
                set_member(doc, key, *it);
            else
                doc.erase(key);
        }
        keep_lent_document();
        config_ = std::move(doc);
    }
    secrets_only_keys_ = out.unsaved_secrets;
    for (const std::string &key : changed_since)
        secrets_only_keys_.erase(key);
    dirty_keys_ = std::move(out.unsaved_secrets);
    dirty_keys_.insert(changed_since.begin(), changed_since.end());
    return took_others;
}

void ConfigStore::save_in_background()
{
    if (background_) {
        save_again_ = true;
        return;
    }
    if (dirty_keys_.empty())
        return;
    auto job = std::make_shared<BackgroundSave>();
    // The members the file gives back as they are stay out of the copy: a
    // million favourites would double the memory the document takes and
    // hold this thread while they are copied.
    job->doc = Json::object();
    auto &copy = job->doc.get_ref<Json::object_t &>();
    copy.reserve(config_.size());
    std::size_t place = 0;
    for (auto it = config_.begin(); it != config_.end(); ++it, ++place) {
        if (keeps_from_file(it.key(), it.value()))
            job->kept.emplace_back(place, it.key());
        else if (lends_to_save(it.key(), it.value()))
            job->borrowed.push_back(
                { place, it.key(), {}, 0, &it.value().get_ref<const Json::array_t &>() });
        else
            copy.emplace_back(it.key(), it.value());
    }
    job->dirty = dirty_keys_;
    job->secrets_only = secrets_only_keys_;
    job->known = known_file_digest_;
    job->known_identity = known_file_identity_;
    job->known_in_clear = known_in_clear_;
    job->live_saves = live_saves_;
    background_ = job;
    background_thread_.reset(QThread::create([this, job] {
        std::lock_guard<std::mutex> guard(save_mutex_);
        if (live_saves_ != job->live_saves) {
            job->superseded = true;
            return;
        }
        job->outcome = save_locked(job->doc, job->dirty, job->secrets_only, false, job->known,
            job->known_identity, job->known_in_clear, &job->doc, job->kept, job->borrowed);
        if (!job->outcome.written && !job->outcome.needs_whole && !save_error_shown_.exchange(true))
            job->show_warning = true;
    }));
    connect(background_thread_.get(), &QThread::finished, this,
        [this, job] { finish_background_save(job); });
    background_thread_->start();
}

void ConfigStore::finish_background_save(const std::shared_ptr<BackgroundSave> &job)
{
    background_thread_->wait();
    background_thread_.reset();
    background_.reset();
    const bool large = !job->kept.empty() || !job->borrowed.empty();
    job->borrowed.clear();
    if (!lending())
        retired_.clear();
    // A save from the live document since the snapshot wrote all of it
    // again and took over the file: this result is older.
    const bool current = !job->superseded && live_saves_ == job->live_saves;
    bool taken = current && job->outcome.written;
    bool took_others = false;
    if (taken) {
        took_others = take_over(job->outcome, changed_during_save_);
        // What the credential store answered meanwhile filled the document
        // that was just replaced.
        if (secrets_answered_during_save_)
            take_secrets();
        remove_unused_secrets();
    }
    bool changed_meanwhile = !changed_during_save_.empty();
    changed_during_save_.clear();
    secrets_answered_during_save_ = false;
    // The file was damaged meanwhile and gives back nothing the copy left
    // out: the document in memory is written whole, here, with what changed
    // since the copy.
    if (current && job->outcome.needs_whole) {
        taken = save(false);
        save_again_ = false;
        changed_meanwhile = false;
    }
    if (job->show_warning)
        emit saveFailedWarning(config_path_, job->outcome.failure);
    if (reload_pending_) {
        reload_pending_ = false;
        QTimer::singleShot(options_.reload_delay_ms, this, &ConfigStore::reload_from_disk);
    }
    if (std::exchange(secrets_fill_waiting_, false))
        on_credentials_answered();
    const bool again = std::exchange(save_again_, false);
    if (took_others) {
        emit reloaded();
        check_restart_request();
    }
#ifdef __GLIBC__
    // A save of a large document leaves hundreds of MB free inside the
    // allocator (its worker's arena, the pieces written): given back.
    if (large)
        malloc_trim(0);
#endif
    emit saveFinished(taken);
    if (again)
        save_in_background();
    else if (taken && changed_meanwhile && !(save_timer_ && save_timer_->isActive()))
        start_save_timer();
}

ConfigStore::SaveOutcome ConfigStore::save_locked(const Json &doc,
    const std::set<std::string> &dirty, const std::set<std::string> &secrets_only,
    bool full_replace, const QByteArray &known, const QByteArray &known_identity,
    const SecretsInClear &known_in_clear, Json *spare, const KeptMembers &kept,
    const std::vector<VerbatimMember> &borrowed)
{
    SaveOutcome out;
    std::unique_ptr<SaveLock> lock;
    QString tmp_path;
    Json merged;
    bool doc_taken = false;
    const auto whole_doc = [&]() -> Json {
        if (!spare)
            return doc;
        doc_taken = true;
        return std::move(*spare);
    };
    try {
        errno = 0;
        if (!platform::make_private_dir(options_.config_dir))
            fail(CREATE_FOLDER, options_.config_dir, errno, QStringLiteral("mkdir failed"));

        lock = take_lock();

        QByteArray written_digest;
        std::set<std::string> unsaved_secrets;
        SecretsInClear in_clear_now;
        for (int attempt = 1;; ++attempt) {
            const FileStamp base_stamp = stamp_of(config_path_);
            // The file as this copy last read or wrote it is not parsed again:
            // its document is the one in memory, but for the keys changed.
            // The file this copy wrote, still in place, is not even read when
            // nothing is taken from it: only a written save reads it, for the
            // backup, once its own text is out of memory.
            FileRead base_file;
            const bool own_file_unread = kept.empty() && !full_replace && !known_identity.isEmpty()
                && !known.isEmpty() && written_identity(config_path_) == known_identity;
            if (own_file_unread) {
                base_file.state = FileState::Ok;
                base_file.unchanged = true;
            } else {
                base_file = read_config_file(config_path_, known, options_.max_file_bytes);
            }
            const FileState state = base_file.state;
            SecretsInClear in_file;
            Json base;
            if (base_file.unchanged)
                in_file = known_in_clear;
            else
                base = load_config_from(base_file, &in_file);
            const bool base_unusable
                = state == FileState::Unreadable || state == FileState::NotObject;
            // The members left out of `doc` are written as the file holds
            // them, which only a file still as this copy knows it can give.
            std::vector<VerbatimMember> verbatim;
            if (!kept.empty() && (full_replace || base_file.unchanged || base_unusable)) {
                if (full_replace || !base_file.unchanged)
                    throw KeptMembersGone();
                verbatim = kept_member_texts(base_file.bytes, kept);
            }
            // Lent lists go beside a document that is the one in memory: a
            // merge onto what another copy wrote is made from the whole.
            if (!borrowed.empty()) {
                if (full_replace || !base_file.unchanged)
                    throw KeptMembersGone();
                verbatim.insert(verbatim.end(), borrowed.begin(), borrowed.end());
                std::sort(verbatim.begin(), verbatim.end(),
                    [](const VerbatimMember &a, const VerbatimMember &b) {
                        return a.place < b.place;
                    });
            }
            out.base_digest.clear();
            if (full_replace || base_file.unchanged) {
                merged = whole_doc();
                if (base_file.unchanged)
                    out.base_digest = known;
            } else if (base_unusable) {
                // A merge onto an empty base would drop every key this copy did
                // not change; the document in memory is the best copy there is.
                platform::debug_print(
                    "[Config] Settings file unusable; saving the document in memory "
                    "and keeping the damaged file aside");
                merged = whole_doc();
            } else {
                merged = std::move(base);
                for (const std::string &key : dirty) {
                    auto it = doc.find(key);
                    if (secrets_only.count(key)) {
                        carry_key_passwords(merged, doc, key);
                        continue;
                    }
                    if (it != doc.end())
                        set_member(merged, key, *it);
                    else
                        merged.erase(key);
                }
                if (state == FileState::Ok)
                    out.base_digest = digest_of(base_file.bytes);
            }
            saving_ = true;

            tmp_path = temp_path();
            unsaved_secrets.clear();
            const bool crlf = platform::_platform(options_.os_name) == QLatin1String("win32");
            qint64 bytes = 0;
            long long values = 0;
            {
                // The lent lists' addresses are read against the accounts as
                // they stand before their passwords are taken out.
                Json logins = Json::object();
                if (!borrowed.empty())
                    for (const char *key : LOGIN_RECORD_KEYS)
                        if (const auto it = merged.find(key); it != merged.end())
                            logins[key] = *it;
                SavedListAddresses lent_addresses(logins, *credentials_, in_file, unsaved_secrets);
                const MemberForm lent_form = [&](const std::string &key, const Json &element, bool,
                                                 Json &scratch) -> const Json & {
                    return lent_addresses.form(key, element, scratch);
                };
                const StrippedSecrets stripped
                    = strip_secrets(merged, *credentials_, in_file, unsaved_secrets);
                // Refused once: a file of hundreds of MB is not written again
                // only to find it is still too large.
                if (refused_too_large_) {
                    const qint64 size = dumped_size(merged, verbatim, crlf, &values, &lent_form);
                    if (const QString refusal
                        = settings_too_large_text(size, values, options_.max_file_bytes);
                        !refusal.isEmpty())
                        throw platform::OSError(refusal);
                }
                written_digest = write_new_document(tmp_path, merged, verbatim, lent_form, crlf,
                    options_.max_file_bytes, &bytes, &values);
                // A member written as the file held it holds no password in
                // clear (it is never one of in_file's keys), and the entries
                // it names are in use as long as the document in memory,
                // which holds it as well, is.
                out.secret_names = secret_names(merged);
                out.holds_passwords = holds_passwords(merged);
            }
            out.merged_partial = !verbatim.empty();
            // A file the next start would refuse does not replace the one in
            // place, which reads back; this copy keeps its changes in memory.
            if (const QString refusal
                = settings_too_large_text(bytes, values, options_.max_file_bytes);
                !refusal.isEmpty()) {
                refused_too_large_ = true;
                throw platform::OSError(refusal);
            }
            const QByteArray identity = written_identity(tmp_path);

            if (own_file_unread) {
                FileRead read = read_config_bytes(config_path_, options_.max_file_bytes);
                base_file.bytes = std::move(read.bytes);
                base_file.modified = read.modified;
            }
            if (state == FileState::Ok && !base_file.bytes.isEmpty()) {
                // Only a file that parsed as an object becomes the backup. A
                // password it held in clear that the store now holds does not
                // stay in the backup either.
                QByteArray backup = base_file.bytes;
                if (!in_file.keys.empty()) {
                    Json old = parse_json(base_file.bytes);
                    if (blank_confirmed_secrets(old, *credentials_))
                        backup = dump_json(old, crlf);
                }
                try {
                    write_atomically(backup_path(), backup, base_file.modified);
                } catch (const std::exception &e) {
                    platform::debug_print(QStringLiteral("Failed to create config backup: ")
                        + QString::fromUtf8(e.what()));
                }
            } else if (base_unusable) {
                // The damaged file exists nowhere else: it is not replaced before
                // it is kept under a name no save writes.
                set_aside(config_path_);
            }

            // Another copy saved since the read (one that waited the lock out
            // and wrote anyway, or the one holding it while this one did):
            // the merge is made again on its file, so neither drops the
            // other's keys.
            if (!full_replace && !base_unusable && attempt < CONFIG_MERGE_ATTEMPTS
                && stamp_of(config_path_) != base_stamp) {
                saving_ = false;
                QFile::remove(tmp_path);
                // The next merge reads the document's changed keys again.
                if (std::exchange(doc_taken, false))
                    *spare = std::move(merged);
                continue;
            }
            replace_with(tmp_path, config_path_, options_.os_name, options_.replace);
            refused_too_large_ = false;
            in_clear_now = std::move(in_file);
            out.identity = identity;
            break;
        }

        out.digest = std::move(written_digest);
        // A password the credential store did not take is kept in memory and
        // its key stays changed, so the next save tries again.
        out.unsaved_secrets = std::move(unsaved_secrets);
        out.in_clear = std::move(in_clear_now);
        out.merged = std::move(merged);
        out.written = true;
    } catch (const KeptMembersGone &) {
        out.needs_whole = true;
        out.merged_partial = false;
        if (doc_taken)
            *spare = std::move(merged);
    } catch (const std::exception &e) {
        out.failure = QString::fromUtf8(e.what());
        platform::debug_print("Failed to save config: " + out.failure);
        // Not written: the document goes back where it came from.
        if (doc_taken)
            *spare = std::move(merged);
    }
    saving_ = false;
    if (lock)
        lock->unlock();
    // A file replaced by renaming drops out of some watchers' lists.
    QMetaObject::invokeMethod(this, [this] { watch_config_path(); });
    if (!tmp_path.isEmpty() && QFileInfo::exists(tmp_path))
        QFile::remove(tmp_path);
    return out;
}

// ---- changes made by other copies ----

void ConfigStore::watch_config_path()
{
    if (watcher_ && QFileInfo::exists(config_path_) && !watcher_->files().contains(config_path_))
        watcher_->addPath(config_path_);
}

void ConfigStore::setup_watcher()
{
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        connect(watcher_, &QFileSystemWatcher::fileChanged, this, &ConfigStore::on_file_changed);
    }
    if (QFileInfo::exists(config_path_) && !watcher_->addPath(config_path_))
        platform::debug_print("[Config] Watcher setup failed: cannot watch " + config_path_);
}

void ConfigStore::on_file_changed(const QString &)
{
    if (saving_) {
        // Read again after a debounced save, which may have merged another
        // copy's change this copy has not announced yet.
        if (background_)
            reload_pending_ = true;
        return;
    }
    QTimer::singleShot(options_.reload_delay_ms, this, &ConfigStore::reload_from_disk);
}

void ConfigStore::reload_from_disk()
{
    try {
        watch_config_path();
        if (saving_)
            return;
        // The debounced save's result replaces the document: read after it.
        if (background_) {
            reload_pending_ = true;
            return;
        }
        // This copy's own save (the notice of a save comes after it): the
        // file it wrote is still there, and is not read again, which for a
        // file of a million favourites held this thread a fifth of a second.
        if (!known_file_identity_.isEmpty()
            && written_identity(config_path_) == known_file_identity_)
            return;
        // Or a touch that changed nothing: there is nothing new to take over,
        // and nothing is parsed.
        FileRead read = read_config_file(config_path_, known_file_digest_, options_.max_file_bytes);
        if (read.unchanged)
            return;
        const QByteArray digest = digest_of(read.bytes);
        read.bytes = QByteArray();
        SecretsInClear found;
        Json doc = load_config_from(read, &found);
        // A missing, unreadable or emptied file is never taken over.
        if (!doc.is_object() || doc.empty())
            return;
        known_file_digest_ = digest;
        known_file_identity_.clear();
        members_as_in_file_ = true;
        file_secret_names_ = secret_names(doc);
        file_holds_passwords_ = !found.keys.empty();
        known_in_clear_ = std::move(found);
        for (const std::string &key : dirty_keys_) {
            if (secrets_only_keys_.count(key)) {
                carry_key_passwords(doc, config_, key);
                continue;
            }
            auto it = config_.find(key);
            if (it != config_.end())
                set_member(doc, key, *it);
        }
        // A key another copy removed is not this copy's to save again.
        for (auto it = secrets_only_keys_.begin(); it != secrets_only_keys_.end();) {
            if (doc.contains(*it)) {
                ++it;
                continue;
            }
            dirty_keys_.erase(*it);
            it = secrets_only_keys_.erase(it);
        }
        keep_lent_document();
        config_ = std::move(doc);
        platform::debug_print("[Config] Reloaded after external change (another instance)");
        emit reloaded();
        check_restart_request();
    } catch (const std::exception &e) {
        platform::debug_print(QStringLiteral("[Config] Reload failed: ") + QString::fromUtf8(e.what()));
    }
}

bool ConfigStore::check_restart_request()
{
    try {
        const double stamp = restart_stamp(config_);
        if (stamp <= seen_restart_request_)
            return false;
        seen_restart_request_ = stamp;
        platform::debug_print("[Config] Restart requested by another instance - restarting");
        emit restartRequested();
        return true;
    } catch (const std::exception &e) {
        platform::debug_print(QStringLiteral("[Config] Restart request check failed: ")
                              + QString::fromUtf8(e.what()));
        return false;
    }
}

void ConfigStore::request_restart_all_instances(std::optional<double> now)
{
    try {
        const double stamp = now ? *now
                                 : double(std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count())
                                       / 1e6;
        // Seen first, so this copy's own reload does not take it for another's.
        seen_restart_request_ = stamp;
        update_value(keys::RESTART_REQUEST, stamp, true);
    } catch (const std::exception &e) {
        platform::debug_print(QStringLiteral("[Config] Could not broadcast restart request: ")
                              + QString::fromUtf8(e.what()));
    }
}

} // namespace settings

/*
 * Works out the settings, recordings and screenshots folders and finds resource files and icons on
 * disk. For the folders an environment variable is asked first, then the per-OS rule, then a fixed
 * path under the home folder. Both media folders share one routine, which on its override and
 * fallback roads first empties the legacy folder: a plain rename per entry, or copy and delete
 * when that fails. A failed move is logged and the folder is returned all the same. The resource
 * lookups walk a candidate list and take the first path that exists.
 */
#include "app_folders.h"

#include "debug.h"
#include "fsutil.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Goes through UTF-16 because on Windows a narrow string given to fs::path is read in the active
// code page, which breaks names outside it.
fs::path to_fs(const QString &p)
{
    return fs::path(p.toStdU16String());
}

QString from_fs(const fs::path &p)
{
    return QString::fromStdU16String(p.u16string());
}

[[noreturn]] void throw_os_error(const QString &op, const fs::path &at, const std::error_code &ec)
{
    throw platform::OSError(QStringLiteral("%1 failed for %2: %3")
                                .arg(op, from_fs(at), QString::fromStdString(ec.message())),
                            ec.value());
}

// Looks at the link itself, so a dangling link counts as a taken name.
bool lexists(const fs::path &p)
{
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Needs a target name that is free, which migrate checks first: on POSIX a rename silently
// replaces an existing file.
void system_rename(const QString &from, const QString &to)
{
    std::error_code ec;
    fs::rename(to_fs(from), to_fs(to), ec);
    if (ec)
        throw_os_error(QStringLiteral("rename"), to_fs(from), ec);
}

// Copies one entry with everything below it; links are copied as links and
// never entered. Throws on the first failure.
void copy_entry(const fs::path &src, const fs::path &dst)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(src, ec);
    if (ec)
        throw_os_error(QStringLiteral("lstat"), src, ec);
    if (fs::is_symlink(st)) {
        fs::copy_symlink(src, dst, ec);
        if (ec)
            throw_os_error(QStringLiteral("symlink"), dst, ec);
    } else if (fs::is_directory(st)) {
        fs::create_directory(dst, ec);
        if (ec)
            throw_os_error(QStringLiteral("mkdir"), dst, ec);
        // The names are gathered before descending, so the directory handle is closed by then and
        // a deep tree does not hold one open per level. An error while listing also ends the loop,
        // hence the check after it.
        std::vector<fs::path> children;
        for (fs::directory_iterator it(src, ec), end; !ec && it != end; it.increment(ec))
            children.push_back(it->path());
        if (ec)
            throw_os_error(QStringLiteral("scandir"), src, ec);
        for (const fs::path &child : children)
            copy_entry(child, dst / child.filename());
        // Set only after the children are in, because a folder without write permission could not
        // be filled. A failure here is ignored, as is one in setting a file's time: the content is
        // already complete.
        fs::permissions(dst, st.permissions(), ec);
    } else if (fs::is_regular_file(st)) {
        fs::copy_file(src, dst, ec);
        if (ec)
            throw_os_error(QStringLiteral("copy"), src, ec);
        // Keep the recording's time: the media folders are sorted by it.
        const auto mtime = fs::last_write_time(src, ec);
        if (!ec)
            fs::last_write_time(dst, mtime, ec);
    } else {
        // Sockets, pipes and devices cannot be copied; one of them inside a folder fails the copy
        // of that whole folder.
        throw_os_error(QStringLiteral("copy"), src, std::make_error_code(std::errc::operation_not_supported));
    }
}

// The move between file systems: copy under a temporary name beside the
// target, rename it into place, then delete the original. A copy that fails
// leaves nothing at the target, so the next attempt is not skipped.
void move_by_copy(const fs::path &src, const fs::path &target)
{
    const QString suffix =
        QStringLiteral(".migrating-%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                            QLatin1Char('0'));
    // Staying in the target's own folder keeps the final rename within one file system. For "a.ts"
    // the name is like ".a.ts.migrating-0000beef": the random number is padded to eight hex
    // digits.
    const fs::path tmp =
        target.parent_path() / to_fs(QLatin1Char('.') + from_fs(target.filename()) + suffix);
    std::error_code ec;
    try {
        copy_entry(src, tmp);
    } catch (...) {
        fs::remove_all(tmp, ec);
        throw;
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        // A second error code, so that the clean-up does not overwrite the rename's error reported
        // below.
        std::error_code ignored;
        fs::remove_all(tmp, ignored);
        throw_os_error(QStringLiteral("rename"), tmp, ec);
    }
    // Asks about the entry itself, so a link to a folder is removed as a link. If the deletion
    // fails, the finished copy stays at the target and later runs skip the entry.
    const fs::file_status st = fs::symlink_status(src, ec);
    if (!ec && fs::is_directory(st))
        fs::remove_all(src, ec);
    else if (!ec)
        fs::remove(src, ec);
    if (ec)
        throw_os_error(QStringLiteral("remove"), src, ec);
}

// Throws on the first entry that can be neither renamed nor copied; entries moved before it stay
// moved, and a later call carries on with what is left.
void migrate(const QString &new_dir, const QString &legacy_dir, const MigrationRenameFn &rename)
{
    const fs::path legacy = to_fs(legacy_dir);
    const fs::path target_dir = to_fs(new_dir);
    std::error_code ec;
    if (!fs::is_directory(legacy, ec))
        return;
    // Both paths are resolved through links before they are compared, since a legacy folder that
    // is a link to the new one would otherwise be migrated onto itself.
    const fs::path legacy_real = fs::weakly_canonical(fs::absolute(legacy), ec);
    if (ec)
        throw_os_error(QStringLiteral("resolve"), legacy, ec);
    const fs::path new_real = fs::weakly_canonical(fs::absolute(target_dir), ec);
    if (ec)
        throw_os_error(QStringLiteral("resolve"), target_dir, ec);
    if (legacy_real == new_real)
        return;

    fs::create_directories(target_dir, ec);
    if (ec)
        throw_os_error(QStringLiteral("mkdir"), target_dir, ec);

    // A full list is taken first because renaming entries away during the iteration leaves it
    // unspecified what the iterator still returns.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(legacy, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    if (ec)
        throw_os_error(QStringLiteral("scandir"), legacy, ec);

    for (const fs::path &entry : entries) {
        const fs::path target = target_dir / entry.filename();
        if (lexists(target))
            continue; // the file in the new folder wins; the old one stays behind
        // Only platform::OSError leads to the copy; any other exception from the rename function
        // ends the migration.
        try {
            rename(from_fs(entry), from_fs(target));
        } catch (const platform::OSError &) {
            // Typically another file system: copy and delete instead.
            move_by_copy(entry, target);
        }
    }

    // Only an empty folder goes: skipped entries keep it, and a link standing
    // for the legacy folder is left alone like any folder that is not empty.
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(legacy, ignored)))
        fs::remove(legacy, ignored);
}

} // namespace

QString get_config_dir(const platform::PathInputs &in, bool platform_available)
{
    // Tested before the flag, so the variable wins whether or not the per-OS rules are in use.
    if (platform::env_set(in.env, QStringLiteral("SNAP_USER_COMMON")))
        return platform::path_cls_for(platform::current_os())(
            in.env.value(QStringLiteral("SNAP_USER_COMMON")));
    if (platform_available)
        return platform::get_config_dir(std::nullopt, in);
    return platform::path_cls_for(platform::current_os())
        .join(in.home_dir(), {QStringLiteral(".local"), QStringLiteral("share"),
                              QStringLiteral("TavrinoPlayer")});
}

namespace {

// In the override case the legacy folder lies inside the target, so files move up one level. In
// the fallback case the two are siblings: with home /home/u and "Videos",
// /home/u/Videos/TAVRINO_PLAYER is emptied into /home/u/Videos/Tarkel Player.
QString media_dir(const platform::PathInputs &in, bool platform_available,
                  const QString &override_var, const QString &home_folder,
                  QString (*platform_rule)(const platform::OsName &, const platform::PathInputs &))
{
    const platform::PathCls path = platform::path_cls_for(platform::current_os());
    const QString legacy_name = QString::fromUtf8(LEGACY_MEDIA_FOLDER_NAME);
    if (platform::env_set(in.env, override_var)) {
        const QString target = path(in.env.value(override_var));
        _migrate_legacy_media_dir(target, path.join(target, {legacy_name}));
        return target;
    }
    if (platform_available)
        return platform_rule(std::nullopt, in);
    const QString base = path.join(in.home_dir(), {home_folder});
    const QString target = path.join(base, {QString::fromUtf8(MEDIA_FOLDER_NAME)});
    _migrate_legacy_media_dir(target, path.join(base, {legacy_name}));
    return target;
}

} // namespace

QString get_recordings_dir(const platform::PathInputs &in, bool platform_available)
{
    return media_dir(in, platform_available, QStringLiteral("IPTV_RECORDINGS_DIR"),
                     QStringLiteral("Videos"), &platform::get_recordings_dir);
}

QString get_screenshots_dir(const platform::PathInputs &in, bool platform_available)
{
    return media_dir(in, platform_available, QStringLiteral("IPTV_SCREENSHOTS_DIR"),
                     QStringLiteral("Pictures"), &platform::get_screenshots_dir);
}

void _migrate_legacy_media_dir(const QString &new_dir, const QString &legacy_dir,
                               const MigrationRenameFn &rename)
{
    try {
        migrate(new_dir, legacy_dir, rename ? rename : MigrationRenameFn(system_rename));
    } catch (const std::exception &e) {
        platform::debug_print(QStringLiteral("[paths] legacy media migration skipped: ")
                              + QString::fromUtf8(e.what()));
    } catch (...) {
        // The rename function comes from the caller and may throw something not derived from
        // std::exception.
        platform::debug_print(QStringLiteral("[paths] legacy media migration skipped: unknown error"));
    }
}

namespace {

// Folders count as existing too, but a link to a missing file does not.
QString first_existing(const QStringList &candidates, const QString &none)
{
    for (const QString &c : candidates)
        if (QFileInfo::exists(c))
            return c;
    return none;
}

} // namespace

QString get_resource_path(const QString &filename, bool platform_available, const QString &root)
{
    QStringList candidates;
    if (platform_available)
        candidates << platform::get_resource_path(filename);
    // Serves both as a candidate and as the answer when nothing exists, so callers get a path that
    // may name a missing file.
    const QString beside = root + QLatin1Char('/') + filename;
    candidates << beside << root + QStringLiteral("/src/resources/") + filename;
    return first_existing(candidates, beside);
}

QString get_icon_path(const QString &filename, bool platform_available, const QString &root)
{
    QStringList candidates;
    if (platform_available)
        candidates << platform::get_icon_path(filename);
    const QString beside = root + QLatin1Char('/') + filename;
    candidates << beside << root + QStringLiteral("/src/resources/icons/") + filename;
    return first_existing(candidates, beside);
}

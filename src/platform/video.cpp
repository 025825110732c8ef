/*
 * Holds the per-system rules for driving libmpv: which options it is created with, which are set
 * afterwards, how its window handle is written and how a watermark filter is described. It also
 * decides whether an address names an existing local file. The functions take the system name as
 * an argument and resolve it through _platform, so a rule can be computed for a system other than
 * the running one. Options travel in an OptionSet, which the constructor rules copy and adjust,
 * leaving the caller's set untouched.
 */
#include "video.h"

#include "text_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace platform {

// ---- OptionSet ---------------------------------------------------------------

void OptionSet::set(const QString &name, const QVariant &value)
{
    // Replacing in place keeps names unique and leaves an option at its original position; only a
    // new name goes to the end.
    for (auto &entry : entries_) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    entries_.emplace_back(name, value);
}

void OptionSet::remove(const QString &name)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                       [&](const Entry &e) { return e.first == name; }),
        entries_.end());
}

bool OptionSet::contains(const QString &name) const
{
    return std::any_of(
        entries_.begin(), entries_.end(), [&](const Entry &e) { return e.first == name; });
}

QVariant OptionSet::value(const QString &name) const
{
    for (const auto &entry : entries_) {
        if (entry.first == name)
            return entry.second;
    }
    // An absent name gives an invalid QVariant. Use contains() where absence must be told apart
    // from a stored empty value.
    return {};
}

QStringList OptionSet::names() const
{
    QStringList out;
    for (const auto &entry : entries_)
        out << entry.first;
    return out;
}

QString OptionSet::value_text(const QVariant &value)
{
    // Switches on the stored type because libmpv spells flags "yes" and "no", while QVariant would
    // turn a bool into "true" or "false". Types not listed fall back to Qt's own text form.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case QMetaType::Double:
    case QMetaType::Float:
        return textrules::float_repr(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}

// ---- Embedding and option rules ---------------------------------------------

QString embed_mode(const OsName &os_name)
{
    // Windows keeps libmpv's native child window. Everywhere else the picture
    // goes through the render API: an X11 child window would sit above every
    // Qt widget laid over the video (toolbar, overlays, recording dot).
    return _platform(os_name) == QLatin1String("win32") ? QStringLiteral("wid")
                                                        : QStringLiteral("render");
}

// Carries the value over to the other option name. A "screenshot-dir" already in the set is
// overwritten, and without the first name nothing changes.
static void move_screenshot_dir(OptionSet &opts)
{
    if (opts.contains(QStringLiteral("screenshot-directory"))) {
        const QVariant dir = opts.value(QStringLiteral("screenshot-directory"));
        opts.remove(QStringLiteral("screenshot-directory"));
        opts.set(QStringLiteral("screenshot-dir"), dir);
    }
}

// Starts from a copy of `base` and lets the system's rules override it. "hwdec" is only replaced,
// never introduced, so a caller who left it out keeps libmpv's default. The debug message level
// comes last in each branch and therefore wins over one in `base`. `placeholder` matters on
// Windows alone.
OptionSet mpv_ctor_options(
    const OptionSet &base, bool debug, bool placeholder, const OsName &os_name)
{
    OptionSet opts = base;
    const QString os = _platform(os_name);
    if (os == QLatin1String("darwin")) {
        for (const char *name : DARWIN_REMOVED_OPTIONS)
            opts.remove(QString::fromLatin1(name));
        opts.set(QStringLiteral("vo"), QStringLiteral("libmpv"));
        opts.set(QStringLiteral("video-timing-offset"), 0);
        if (opts.contains(QStringLiteral("hwdec")))
            opts.set(QStringLiteral("hwdec"), QStringLiteral("auto-safe"));
        move_screenshot_dir(opts);
        if (debug)
            opts.set(QStringLiteral("msg-level"), QString::fromLatin1(DARWIN_DEBUG_MSG_LEVEL));
    } else if (os == QLatin1String("win32")) {
        for (const char *name : WINDOWS_NO_BUILTIN_SCRIPTS)
            opts.set(QString::fromLatin1(name), QStringLiteral("no"));
        if (opts.contains(QStringLiteral("hwdec")))
            opts.set(QStringLiteral("hwdec"), QStringLiteral("auto-safe"));
        move_screenshot_dir(opts);
        opts.set(QStringLiteral("gpu-api"), QStringLiteral("d3d11"));
        if (placeholder)
            opts.set(QStringLiteral("stop-screensaver"), QStringLiteral("no"));
        if (debug)
            opts.set(QStringLiteral("msg-level"), QString::fromLatin1(WINDOWS_DEBUG_MSG_LEVEL));
    } else {
        // Drawn through the render API here too (see embed_mode): libmpv must
        // hand its frames to us instead of opening a window of its own.
        if (embed_mode(os) == QLatin1String("render")) {
            // A window handle would ask libmpv to embed itself in that window, which contradicts
            // drawing through the render API.
            opts.remove(QStringLiteral("wid"));
            if (opts.contains(QStringLiteral("vo")))
                opts.set(QStringLiteral("vo"), QStringLiteral("libmpv"));
        }
        if (debug)
            opts.set(QStringLiteral("msg-level"), QString::fromLatin1(LINUX_DEBUG_MSG_LEVEL));
    }
    return opts;
}

std::vector<SettingRow> mpv_after_create_rows(const OsName &os_name)
{
    const QString os = _platform(os_name);
    if (os == QLatin1String("win32"))
        return { std::begin(WINDOWS_AFTER_CREATE), std::end(WINDOWS_AFTER_CREATE) };
    if (os == QLatin1String("darwin"))
        return { std::begin(DARWIN_AFTER_CREATE), std::end(DARWIN_AFTER_CREATE) };
    return {};
}

QStringList mpv_after_create(const SetCommand &set_cmd, const OsName &os_name)
{
    QStringList refused;
    // Rows are applied in table order, and one refusal does not stop the rest. An empty `set_cmd`
    // throws when called, so it reports each row as refused.
    for (const auto &[name, value] : mpv_after_create_rows(os_name)) {
        try {
            set_cmd(QString::fromLatin1(name), QString::fromLatin1(value));
        } catch (...) {
            refused << QString::fromLatin1(name);
        }
    }
    return refused;
}

QString wid_value(unsigned long long winid, const OsName &os_name)
{
    // Window handles carry 32 significant bits even in a 64-bit process. A sign-extended
    // 0xFFFFFFFF00010203 is cut to 0x00010203 and written as "66051".
    if (_platform(os_name) == QLatin1String("win32"))
        winid &= 0xFFFFFFFFULL;
    return QString::number(winid);
}

// ---- Local addresses ---------------------------------------------------------

static QString expand_user(const QString &path)
{
    if (!path.startsWith(QLatin1Char('~')))
        return path;
    // Only the part before the first slash decides: "~/Videos" becomes the home folder plus
    // "/Videos", and a lone "~" becomes the home folder itself.
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    const QString head = slash < 0 ? path : path.left(slash);
    if (head != QLatin1String("~"))
        return path; // ~user forms are left as they are
    return QDir::homePath() + (slash < 0 ? QString() : path.mid(slash));
}

static bool fs_exists(const QString &path)
{
    return !path.isEmpty() ? QFileInfo::exists(path) : false;
}

// Scheme and the rest, split the way a URL parser does: a scheme is letters,
// digits, "+", "-", "." after a leading letter, before the first ":".
struct UrlParts
{
    QString scheme, netloc, path;
};

static UrlParts split_url(const QString &url)
{
    UrlParts parts;
    QString rest = url;
    static const QRegularExpression scheme_re(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const auto m = scheme_re.match(url);
    if (m.hasMatch()) {
        parts.scheme = m.captured(1).toLower();
        rest = url.mid(m.capturedLength(0));
    }
    const qsizetype cut = rest.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0)
        rest = rest.left(cut);
    if (rest.startsWith(QLatin1String("//"))) {
        const qsizetype slash = rest.indexOf(QLatin1Char('/'), 2);
        parts.netloc = slash < 0 ? rest.mid(2) : rest.mid(2, slash - 2);
        parts.path = slash < 0 ? QString() : rest.mid(slash);
    } else {
        parts.path = rest;
    }
    return parts;
}

// True only when the address has a local form and the file or folder is really there. Other
// schemes are refused without touching the disk, and an exception on the way counts as "not
// local".
bool is_local_path(const QString &url, const OsName &os_name, const ExistsTest &exists)
{
    try {
        const QString address = url;
        if (_platform(os_name) == QLatin1String("win32")) {
            const ExistsTest test = exists ? exists : ExistsTest(fs_exists);
            // Tested before the split, which would read "C:\a.mp4" as scheme "c" and so turn a
            // local file into a remote address. A leading double backslash marks a network share.
            static const QRegularExpression drive(QString::fromLatin1(_WIN_DRIVE_PATH));
            if (drive.match(address).hasMatch() || address.startsWith(QLatin1String("\\\\")))
                return test(address);
            const UrlParts parts = split_url(address);
            if (parts.scheme == QLatin1String("file")) {
                // Decoded only after the split, so an encoded "%23" or "%3F" in a file name is not
                // mistaken for the start of a fragment or query.
                QString path = QUrl::fromPercentEncoding(parts.path.toUtf8());
                static const QRegularExpression file_drive(
                    QString::fromLatin1(_WIN_FILE_URL_DRIVE));
                if (file_drive.match(path).hasMatch())
                    path = path.mid(1);
                else if (!parts.netloc.isEmpty()
                    && parts.netloc.toLower() != QLatin1String("localhost"))
                    path = QStringLiteral("//") + parts.netloc + path;
                return test(path);
            }
            if (parts.scheme.isEmpty()) {
                // Uses the whole address rather than the split path, so "?" and "#" stay part of
                // the name.
                QString path = expand_user(address);
                // An empty address stands for the current folder on this branch.
                if (path.isEmpty())
                    path = QStringLiteral(".");
                return test(path);
            }
            return false;
        }
        const UrlParts parts = split_url(address);
        if (!parts.scheme.isEmpty() && parts.scheme != QLatin1String("file"))
            return false;
        QString path = parts.path.isEmpty() ? address : parts.path;
        path = expand_user(path);
        return QFileInfo::exists(path);
    } catch (...) {
        return false;
    }
}

std::optional<ChildWindowList> check_embedded_child(
    uintptr_t wid, const OsName &os_name, const win32::User32 *user32)
{
    // No value means the question could not be answered: another system, or a failed lookup. An
    // empty list means that the window was examined and has no children.
    if (_platform(os_name) != QLatin1String("win32"))
        return std::nullopt;
    try {
        return win32::child_windows(wid, user32);
    } catch (...) {
        return std::nullopt;
    }
}

QString child_windows_text(const std::optional<ChildWindowList> &children)
{
    // Keeps that difference visible in the text: "None" for no value, "[]" for no children, and
    // for example "[(42, True), (43, False)]" otherwise.
    if (!children)
        return QStringLiteral("None");
    QStringList pairs;
    for (const win32::ChildWindow &child : *children)
        pairs << QStringLiteral("(%1, %2)").arg(child.hwnd).arg(
            child.enabled ? QStringLiteral("True") : QStringLiteral("False"));
    return QLatin1Char('[') + pairs.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// ---- In-picture watermark filter -----------------------------------------------

QString watermark_loop_option(const QString &path, const OsName &os_name)
{
    // Still pictures need no repetition; the test is on the file ending alone, in either letter
    // case.
    if (!path.toLower().endsWith(QLatin1String(".gif")))
        return {};
    // The leading comma starts a separate loop filter after the movie source. It repeats frames
    // held in memory, so its size bounds how many are kept, and -1 means without end.
    if (_platform(os_name) == QLatin1String("darwin"))
        return QStringLiteral(",loop=loop=-1:size=") + QString::number(WATERMARK_GIF_LOOP_FRAMES);
    // The leading colon continues the movie source's own options, where 0 means repeating the file
    // forever.
    return QStringLiteral(":loop=0");
}

namespace {

// One level of FFmpeg's token escaping: a backslash before each of `special`
// and before white space, which the tokenizer would otherwise trim.
QString backslash_escape(const QString &text, QLatin1String special)
{
    QString out;
    // Twice the length is the worst case, with each character escaped.
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        // The backslash is escaped even though callers do not list it; otherwise a second pass
        // would leave the first pass's backslashes to be consumed too early.
        if (special.contains(c) || c.isSpace() || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

} // namespace

QString lavfi_escape_path(const QString &path, const OsName &os_name)
{
    if (_platform(os_name) == QLatin1String("win32")) {
        QString p = path;
        // Has to come first: the next steps add backslashes that must survive.
        p.replace(QLatin1Char('\\'), QLatin1Char('/'));
        p.replace(QLatin1String("'"), QLatin1String("\\'"));
        p.replace(QLatin1String(":"), QLatin1String("\\:"));
        // Inside single quotes a backslash is literal, so an apostrophe has to close the quotes,
        // appear escaped and reopen them. For C:\a'b the steps give C:/a'b, then C\:/a\'b, and
        // finally 'C\:/a\'\''b'. The graph parser reduces that to C\:/a\'b and the option parser
        // to C:/a'b.
        p.replace(QLatin1String("'"), QLatin1String("'\\''"));
        return QLatin1Char('\'') + p + QLatin1Char('\'');
    }
    // The movie source's option parser reads the path first as a value
    // (':' and '=' end it), after the graph parser has read the whole
    // description (',', ';', '[' and ']' end it); escape for the inner one,
    // then for the outer one.
    const QString option_level = backslash_escape(path, QLatin1String("':="));
    return backslash_escape(option_level, QLatin1String("',;[]"));
}

QString watermark_graph(const QString &path, bool with_loop, const OsName &os_name)
{
    // Loop text must directly follow the path, before the [wm] label closes the source. On Linux
    // "/tmp/w.gif" with looping gives "movie=/tmp/w.gif:loop=0[wm];" and then the overlay. W and w
    // are the widths of video and watermark, so the picture sits 10 pixels from the right and top
    // edges. [vid1] and [vo] are libmpv's names for the first video track and the video output.
    return QStringLiteral("movie=") + lavfi_escape_path(path, os_name)
        + (with_loop ? watermark_loop_option(path, os_name) : QString())
        + QStringLiteral("[wm];[vid1][wm]overlay=W-w-10:10[vo]");
}

} // namespace platform

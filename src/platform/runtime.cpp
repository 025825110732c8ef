/*
 * Sets process-wide state that Qt and the operating system read early, then arms handlers that
 * write a stack report when the process dies. prepare_process comes before the application object
 * and picks its steps by system name. enable_crash_log opens the log while the process is still
 * healthy and hands the descriptor to the installer, which stores it in g_crash_fd and hooks the
 * fatal signals or, on Windows, the exception filter and SIGABRT. A handler needs no other setup
 * by then, and g_reporting lets one report through per process. CrashLogState remembers the open
 * file, so repeated calls keep the first one.
 */
#include "runtime.h"

#include "constants.h"
#include "fsutil.h"
#include "relaunch.h"
#include "win32_bindings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSurfaceFormat>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

// --- process preparation ------------------------------------------------------

void _stdio_never_raises()
{
    // Every write to standard output and error goes through fwrite/write with
    // UTF-8 bytes we encoded ourselves: no character can make it fail, so
    // there is no error mode to switch.
}

void _mac_gl_defaults()
{
    // The default format is shared by the whole process, so the system is checked before anything
    // is changed.
    if (current_os() != QLatin1String("darwin"))
        throw OSError(QStringLiteral("macOS OpenGL setup on ") + current_os());
    QSurfaceFormat fmt;
    fmt.setVersion(MAC_GL_VERSION.first, MAC_GL_VERSION.second);
    // macOS offers OpenGL above 2.1 only in a core profile, so the 4.1 request depends on this
    // line.
    fmt.setProfile(QSurfaceFormat::CoreProfile);
    fmt.setSwapInterval(MAC_GL_SWAP_INTERVAL);
    QSurfaceFormat::setDefaultFormat(fmt);
    // Every GL widget of the program (main, multi-view, picture-in-picture)
    // gets a context of that format; sharing keeps their resources compatible.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void prepare_process(
    const OsName &os_name, const Win32IdentityOps *win32, const std::function<void()> &mac_gl)
{
    const QString name = _platform(os_name);
    if (name == QLatin1String("darwin")) {
        // A failure here must not stop start-up: the program goes on with whatever was set before
        // the exception.
        try {
            if (mac_gl)
                mac_gl();
            else
                _mac_gl_defaults();
        } catch (...) { }
        return;
    }
    if (name != QLatin1String("win32")) {
        // The video is drawn through GL widgets here too (see embed_mode).
        // Without one share group Qt re-makes a GL widget's context when it
        // moves into another window (picture-in-picture, multi-view), and
        // libmpv would lose its video output with it.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return;
    }
    _stdio_never_raises();
    try {
        const Win32IdentityOps ops = win32 ? *win32 : Win32IdentityOps {};
        // The parameter called win32 does not hide the namespace: a name in front of "::" is
        // looked up among namespaces and types only.
        const bool packaged
            = ops.has_package_identity ? ops.has_package_identity() : win32::has_package_identity();
        // Windows derives the identity of a packaged program from its package, so no explicit one
        // is set over it.
        if (packaged)
            return;
        const QString aumid = QString::fromLatin1(WINDOWS_AUMID);
        if (ops.set_app_user_model_id)
            ops.set_app_user_model_id(aumid);
        else
            win32::set_app_user_model_id(aumid);
    } catch (...) { }
}

// --- crash log ----------------------------------------------------------------

CrashLogState &_crash_log()
{
    static CrashLogState state;
    return state;
}

bool crash_log_wanted(const QString &os_name, bool standalone)
{
    if (os_name == QLatin1String("win32"))
        return true;
    if (os_name == QLatin1String("darwin"))
        return standalone;
    return false;
}

bool crash_log_rewrites(std::optional<qint64> existing_size)
{
    // The limit itself still appends: 1048576 bytes gives false, 1048577 gives true. With no size
    // the answer is also false, and appending to an absent file simply creates it.
    return existing_size && *existing_size > CRASH_LOG_MAX_BYTES;
}

namespace {

int open_crash_file(const QString &path, bool rewrite)
{
#if defined(Q_OS_WIN)
    int fd = -1;
    // _O_NOINHERIT keeps the descriptor out of child processes, which would otherwise hold the log
    // open after this one ends. _O_BINARY stops the runtime from turning "\n" into "\r\n".
    const int mode
        = _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | (rewrite ? _O_TRUNC : _O_APPEND);
    if (_wsopen_s(&fd, reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
            mode, _SH_DENYNO, _S_IREAD | _S_IWRITE)
        != 0)
        return -1;
    return fd;
#else
    // O_CLOEXEC closes the file when the process starts another program through exec. The mode
    // 0666 below is narrowed by the user's umask.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (rewrite ? O_TRUNC : O_APPEND);
    return ::open(QFile::encodeName(path).constData(), flags, 0666);
#endif
}

void close_fd(int fd)
{
#if defined(Q_OS_WIN)
    _close(fd);
#else
    ::close(fd);
#endif
}

} // namespace

bool enable_crash_log(const QString &log_dir, const OsName &os_name,
    const FatalHandlerInstaller &enable, std::optional<bool> standalone, CrashLogState *state)
{
    const QString name = _platform(os_name);
    // Thanks to the short circuit, is_standalone() is consulted on macOS only, and there only when
    // the caller gave no answer.
    const bool is_sa
        = name == QLatin1String("darwin") && (standalone ? *standalone : is_standalone());
    if (!crash_log_wanted(name, is_sa))
        return false;
    CrashLogState &record = state ? *state : _crash_log();
    // This comes before any file access, so a second call with another folder neither creates that
    // folder nor opens a second file.
    if (record.on())
        return true;

    try {
        const FatalHandlerInstaller installer = enable ? enable : install_fatal_error_handler;
        if (!QDir().mkpath(log_dir))
            return false;
        const QString path = QDir(log_dir).filePath(QLatin1String(CRASH_LOG_NAME));
        std::optional<qint64> size;
        const QFileInfo info(path);
        if (info.exists())
            size = info.size();
        // The size was read beforehand because opening with truncation would already have emptied
        // the file.
        const int fd = open_crash_file(path, crash_log_rewrites(size));
        if (fd < 0)
            return false;
        // A separate try, because from here on a failure also has a descriptor to close; the outer
        // one covers the steps before it.
        try {
            installer(fd, true);
        } catch (...) {
            close_fd(fd);
            return false;
        }
        // Recorded only once the handler is in place, so on() stays false after a failure. The
        // descriptor is deliberately left open: the handler writes through it at the end of the
        // process.
        record.fd = fd;
        record.path = path;
        return true;
    } catch (...) {
        return false;
    }
}

// --- the fatal-error handler --------------------------------------------------

namespace {

constexpr int MAX_FRAMES = 128;

// Async-signal-safe formatting helpers: no allocation, no locks, no stdio.
void write_all(int fd, const char *data, size_t len)
{
    // A write may accept only part of the data: if 60 of 100 bytes go out, the next round starts
    // at byte 60 with 40 left.
    while (len > 0) {
#if defined(Q_OS_WIN)
        const int n = _write(fd, data, unsigned(len));
#else
        const ssize_t n = ::write(fd, data, len);
#endif
        // There is nobody to tell from inside a fatal handler, and retrying after 0 bytes could
        // loop forever, so the rest of the text is dropped.
        if (n <= 0)
            return;
        data += n;
        len -= size_t(n);
    }
}

void write_text(int fd, const char *text)
{
    write_all(fd, text, std::strlen(text));
}

// Fills the buffer from its end, lowest digit first, then writes the used tail: 255 in base 16
// stores "f" twice and prints "0xff". The do-while makes zero print one digit. Bases 10 and 16 fit
// easily, as 64 bits need at most 20 decimal digits.
void write_number(int fd, unsigned long long value, unsigned base)
{
    char buf[32];
    int i = int(sizeof buf);
    do {
        buf[--i] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value && i > 0);
    if (base == 16)
        write_text(fd, "0x");
    write_all(fd, buf + i, sizeof buf - size_t(i));
}

// Signal handlers receive no argument of ours, so the descriptor has to reach them through a
// global.
int g_crash_fd = -1;

#if !defined(Q_OS_WIN)

constexpr int FATAL_SIGNALS[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };
// Former actions, stored at the same index as their signal in FATAL_SIGNALS; both the handler and
// the installer's rollback rely on that pairing.
struct sigaction g_previous[sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]];
// Never cleared. If writing the report itself crashes, the second entry skips the report and goes
// straight to restoring the former action.
volatile sig_atomic_t g_reporting = 0;

const char *signal_text(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "Segmentation fault";
    case SIGBUS:
        return "Bus error";
    case SIGILL:
        return "Illegal instruction";
    case SIGFPE:
        return "Floating-point exception";
    case SIGABRT:
        return "Aborted";
    default:
        return "Fatal signal";
    }
}

void fatal_signal_handler(int sig, siginfo_t *info, void *)
{
    if (!g_reporting) {
        g_reporting = 1;
        const int fd = g_crash_fd;
        write_text(fd, "Fatal error: ");
        write_text(fd, signal_text(sig));
        write_text(fd, " (signal ");
        write_number(fd, unsigned(sig), 10);
        write_text(fd, ")");
        // For these two signals si_addr is the memory address whose access failed; for an abort it
        // would mean nothing.
        if (info && (sig == SIGSEGV || sig == SIGBUS)) {
            write_text(fd, " at address ");
            write_number(fd, reinterpret_cast<uintptr_t>(info->si_addr), 16);
        }
        write_text(fd, "\n\nCrashing thread (most recent call first):\n");
        void *frames[MAX_FRAMES];
        const int n = backtrace(frames, MAX_FRAMES);
        // This variant writes straight to the descriptor, whereas backtrace_symbols() allocates
        // its result and could deadlock on a heap lock held at the crash.
        backtrace_symbols_fd(frames, n, fd);
        write_text(fd, "\n");
    }
    // Give the signal its former course: the default ends the process (with
    // a core where the system keeps them), another handler gets its turn.
    for (size_t i = 0; i < sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]; ++i) {
        if (FATAL_SIGNALS[i] == sig)
            sigaction(sig, &g_previous[i], nullptr);
    }
    // The signal is blocked while its own handler runs, so this one stays pending until the return
    // and then meets the action restored above.
    raise(sig);
}

#else

// Writes each frame as module plus offset, which stays meaningful when modules load at other
// addresses in the next run. A frame at 0x7ff612341234 in a module based at 0x7ff612340000 ends in
// "+0x1234 [0x7ff612341234]". An address outside any known module gets "?".
void write_frames(int fd)
{
    void *frames[MAX_FRAMES];
    const USHORT n = CaptureStackBackTrace(0, MAX_FRAMES, frames, nullptr);
    for (USHORT i = 0; i < n; ++i) {
        HMODULE module = nullptr;
        char module_name[MAX_PATH] = { 0 };
        // The first flag makes the call read its name argument as an address; the second leaves
        // the module's reference count alone, so no matching release is needed.
        if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
                    | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                static_cast<LPCSTR>(frames[i]), &module)
            && GetModuleFileNameA(module, module_name, MAX_PATH) > 0) {
            write_text(fd, "  ");
            write_text(fd, module_name);
            write_text(fd, "+");
            write_number(fd,
                reinterpret_cast<uintptr_t>(frames[i]) - reinterpret_cast<uintptr_t>(module), 16);
        } else {
            write_text(fd, "  ?");
        }
        write_text(fd, " [");
        write_number(fd, reinterpret_cast<uintptr_t>(frames[i]), 16);
        write_text(fd, "]\n");
    }
    write_text(fd, "\n");
}

volatile LONG g_reporting = 0;

LONG WINAPI unhandled_exception_filter(EXCEPTION_POINTERS *info)
{
    // The exchange returns the old value, so among threads failing at once only the first sees 0
    // and writes; the others go on without mixing their text in.
    if (InterlockedExchange(&g_reporting, 1) == 0) {
        const int fd = g_crash_fd;
        write_text(fd, "Fatal error: Windows exception ");
        write_number(
            fd, info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionCode : 0, 16);
        if (info && info->ExceptionRecord) {
            write_text(fd, " at address ");
            write_number(
                fd, reinterpret_cast<uintptr_t>(info->ExceptionRecord->ExceptionAddress), 16);
        }
        write_text(fd, "\n\nCrashing thread (most recent call first):\n");
        write_frames(fd);
    }
    // Passes the exception on, so that the system's usual handling still ends the process.
    return EXCEPTION_CONTINUE_SEARCH;
}

// Shares g_reporting with the exception filter, so an abort and a later exception give one report.
// Returning is enough to finish, since abort() ends the process once its handler comes back.
void abort_handler(int)
{
    if (InterlockedExchange(&g_reporting, 1) == 0) {
        write_text(
            g_crash_fd, "Fatal error: Aborted\n\nCrashing thread (most recent call first):\n");
        write_frames(g_crash_fd);
    }
}

#endif

} // namespace

void install_fatal_error_handler(int fd, bool all_threads)
{
    // Only the crashing thread's stack can be written safely from a fatal
    // error; the flag is accepted and has no further effect.
    (void)all_threads;
    if (fd < 0)
        throw OSError(QStringLiteral("crash log file is not open"));
    // Set before any handler is installed, so a crash right after installation already finds the
    // open file.
    g_crash_fd = fd;
#if !defined(Q_OS_WIN)
    // backtrace() loads its unwinder on first use; do that now, not inside
    // the handler.
    void *warm[4];
    backtrace(warm, 4);

    // A stack overflow leaves no room on the normal stack to run the handler.
    static const size_t alt_size = 64 * 1024;
    // Static, so repeated calls reuse one block, and never freed because the system keeps using
    // it. An alternate stack belongs to the thread that registers it. If the allocation fails,
    // handlers run on the normal stack.
    static void *alt_stack = std::malloc(alt_size);
    if (alt_stack) {
        stack_t ss {};
        ss.ss_sp = alt_stack;
        ss.ss_size = alt_size;
        ss.ss_flags = 0;
        sigaltstack(&ss, nullptr);
    }
    for (size_t i = 0; i < sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]; ++i) {
        struct sigaction sa
        {
        };
        sa.sa_sigaction = fatal_signal_handler;
        sigemptyset(&sa.sa_mask);
        // SA_SIGINFO selects the three-argument handler that receives the fault address; without
        // SA_ONSTACK the alternate stack would be ignored.
        sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
        if (sigaction(FATAL_SIGNALS[i], &sa, &g_previous[i]) != 0) {
            // Saved first, because the restoring calls below may overwrite errno.
            const int err = errno;
            // Undoes only what succeeded: a failure at index 2 restores 1, then 0.
            while (i-- > 0)
                sigaction(FATAL_SIGNALS[i], &g_previous[i], nullptr);
            throw OSError(QStringLiteral("cannot install the fatal-error handler"), err);
        }
    }
#else
    SetUnhandledExceptionFilter(unhandled_exception_filter);
    // abort() raises this signal rather than a Windows exception, so the filter alone would miss
    // it.
    std::signal(SIGABRT, abort_handler);
#endif
}

} // namespace platform

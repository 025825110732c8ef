#include "startup.h"

#include "config_json.h"
#include "config_store.h"
#include "network_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#endif

namespace startup {

void remove_proxy_variables()
{
    for (const char *name : network::PROXY_ENV_VARIABLES)
        qunsetenv(name);
}

namespace {

// How the settings file at `path` reads and its "language" member, without
// building the document: the window reads it whole soon after. The file is
// taken as the store takes it, so what the store sets aside as damaged
// gives no language either.
settings::FileState read_language(const QString &path, std::optional<settings::Json> &language)
{
    const settings::FileRead read = settings::read_config_bytes(path);
    if (read.state != settings::FileState::Ok)
        return read.state;
    try {
        settings::JsonMember member = settings::parse_json_member(read.bytes, "language");
        if (!member.is_object)
            return settings::FileState::NotObject;
        language = std::move(member.value);
        return settings::FileState::Ok;
    } catch (const std::exception &) {
        return settings::FileState::Unreadable;
    }
}

} // namespace

StartLanguage read_start_language(const QString &config_dir)
{
    StartLanguage result { QStringLiteral("en") };
    const QString path = QDir(config_dir).filePath(QLatin1String(settings::CONFIG_FILE_NAME));
    std::optional<settings::Json> language;
    settings::FileState state = read_language(path, language);
    // A damaged file is replaced by its backup when the window loads the
    // settings; the language comes from where the settings will.
    if (state == settings::FileState::Unreadable || state == settings::FileState::NotObject)
        state = read_language(settings::backup_path_of(path), language);
    if (state != settings::FileState::Ok || !language)
        return result;
    if (language->is_null())
        result.code.reset();
    else if (language->is_string())
        result.code = QString::fromStdString(language->get<std::string>());
    else
        result.code = QString::fromStdString(language->dump());
    return result;
}

bool mpv_failure_is_boxed(const QString &os_name)
{
    return os_name == QLatin1String("win32") || os_name == QLatin1String("darwin");
}

#if !defined(Q_OS_WIN)
namespace {
// To the interface thread, which ends the program through its close handler.
int g_terminate_pipe[2] = { -1, -1 };
// To the backstop thread, which ends the process if that never happens.
int g_backstop_pipe[2] = { -1, -1 };

// Only writes are safe here; the interface thread does the rest. The byte
// is the signal's number.
void on_terminate_signal(int sig)
{
    const int saved = errno;
    const char byte = char(sig);
    [[maybe_unused]] ssize_t n = ::write(g_terminate_pipe[1], &byte, 1);
    n = ::write(g_backstop_pipe[1], &byte, 1);
    errno = saved;
}

void write_stderr(const char *text)
{
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text, std::strlen(text));
}

#if defined(Q_OS_LINUX)
clockid_t g_interface_clock {};
bool g_interface_clock_known = false;
#endif

// The processor time the interface thread has used; none where the system
// does not tell another thread's.
std::optional<qint64> interface_cpu_ns()
{
#if defined(Q_OS_LINUX)
    timespec t {};
    if (g_interface_clock_known && ::clock_gettime(g_interface_clock, &t) == 0)
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
#endif
    return std::nullopt;
}

void sleep_ms(int ms)
{
    timespec left { ms / 1000, (ms % 1000) * 1000000L };
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) { }
}

// Waits for the first signal, then gives the orderly end its time: as long
// as the interface thread works (a large settings file is read and written
// again at the end, on a slow or busy machine), up to TERMINATE_LIMIT_MS. A
// thread that used no processor time for TERMINATE_IDLE_MS waits on
// something that does not come. Nothing is saved here: the settings belong
// to the interface thread, which may be in the middle of changing them, and
// every save it made is whole on disk (written aside, then renamed).
void run_backstop()
{
    char sig = 0;
    while (::read(g_backstop_pipe[0], &sig, 1) < 0 && errno == EINTR) { }
    constexpr int STEP_MS = 250;
    std::optional<qint64> cpu = interface_cpu_ns();
    int idle_ms = 0;
    for (int waited = 0; waited < TERMINATE_LIMIT_MS && idle_ms < TERMINATE_IDLE_MS;
         waited += STEP_MS) {
        sleep_ms(STEP_MS);
        const std::optional<qint64> now = interface_cpu_ns();
        idle_ms = now && cpu && *now == *cpu ? idle_ms + STEP_MS : 0;
        cpu = now;
    }
    const int number = sig > 0 ? int(sig) : SIGTERM;
    char text[160];
    std::snprintf(text, sizeof text,
        "Tarkel Player: the interface did not answer signal %d; ending now\n", number);
    write_stderr(text);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(number, &dfl, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(number);
    ::_exit(128 + number);
}

bool open_pipe(int fds[2], bool nonblocking_read)
{
    if (::pipe(fds) != 0)
        return false;
    for (int fd : { fds[0], fds[1] })
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    // A signal handler must never wait on a full pipe.
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    if (nonblocking_read)
        ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    return true;
}
} // namespace
#endif

void catch_terminate_signals()
{
#if !defined(Q_OS_WIN)
    if (g_terminate_pipe[0] >= 0 || !open_pipe(g_terminate_pipe, true))
        return;
    if (!open_pipe(g_backstop_pipe, false))
        return;
#if defined(Q_OS_LINUX)
    // Called on the thread that becomes the interface thread.
    g_interface_clock_known = ::pthread_getcpuclockid(::pthread_self(), &g_interface_clock) == 0;
#endif
    // Started before the handler, so a signal always finds it; it holds
    // nothing that process exit could free under it.
    std::thread(run_backstop).detach();
    struct sigaction sa {};
    sa.sa_handler = on_terminate_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
#endif
}

void close_on_terminate(std::function<void()> on_terminate)
{
#if !defined(Q_OS_WIN)
    catch_terminate_signals();
    if (g_terminate_pipe[0] < 0)
        return;
    // What the pipe already holds makes the notifier fire as soon as the
    // event loop runs.
    auto *notifier = new QSocketNotifier(
        g_terminate_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
        [on_terminate = std::move(on_terminate)] {
            char buf[16];
            while (::read(g_terminate_pipe[0], buf, sizeof buf) > 0) {
            }
            on_terminate();
        });
#else
    (void)on_terminate;
#endif
}

} // namespace startup

#include "startup.h"

#include "config_json.h"
#include "config_store.h"
#include "network_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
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
// building the document: the window reads it whole soon after.
settings::FileState read_language(const QString &path, std::optional<settings::Json> &language)
{
    if (!QFileInfo::exists(path))
        return settings::FileState::Missing;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return settings::FileState::Unreadable;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return settings::FileState::Unreadable;
    try {
        settings::JsonMember member = settings::parse_json_member(bytes, "language");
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
int g_terminate_pipe[2] = { -1, -1 };

// Only a write is safe here; the interface thread does the rest.
void on_terminate_signal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_terminate_pipe[1], &byte, 1);
    errno = saved;
}
} // namespace
#endif

void catch_terminate_signals()
{
#if !defined(Q_OS_WIN)
    if (g_terminate_pipe[0] >= 0 || ::pipe(g_terminate_pipe) != 0)
        return;
    for (int fd : g_terminate_pipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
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

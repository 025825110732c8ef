// Start-up: prepare the process, create the application, put the saved
// language in force, check libmpv, turn on the crash log, build and show the
// main window, and run the event loop.

#include "main_window.h"

#include "app_folders.h"
#include "debug.h"
#include "libmpv.h"
#include "mpv_widget.h"
#include "paths.h"
#include "prefs_controller.h"
#include "runtime.h"
#include "sources_controller.h"
#include "startup.h"
#include "translations.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

// Shows the installation-problem box and ends the process with exit code 1.
[[noreturn]] void _report_mpv_load_error_and_exit(const QString &detail)
{
    const QString title = QCoreApplication::translate("MainWindow", "Installation Problem");
    const QString text =
        QCoreApplication::translate(
            "MainWindow",
            "Tarkel Player cannot start because its video component (libmpv) could not be loaded.")
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("MainWindow", "Please reinstall Tarkel Player.")
        + QStringLiteral("\n\n") + detail;
    QMessageBox::critical(nullptr, title, text);
    std::exit(1);
}

// A failure that escaped start-up or the event loop: said in a box and on
// standard error, and the process ends with exit code 1 instead of an abort.
int _report_unhandled_failure(int argc, char *argv[], const QString &detail)
{
    std::cerr << "Tarkel Player stopped: " << detail.toStdString() << std::endl;
    try {
        std::optional<QApplication> app;
        if (!QApplication::instance())
            app.emplace(argc, argv);
        QMessageBox::critical(nullptr, QCoreApplication::translate("MainWindow", "Error"), detail);
    } catch (...) {
        // Standard error has it.
    }
    return 1;
}

int run(int argc, char *argv[], const platform::libmpv::LoadResult &mpv)
{
    platform::prepare_process();
    startup::remove_proxy_variables();

    // What a signal acts on; set once the event loop is about to run, so a
    // signal noted while the window is being built (in a nested event loop)
    // waits for the window to exist.
    QPointer<MainWindow> running_window;
    bool close_when_built = false;

    QApplication app(argc, argv);
    // Before anything reads the settings or takes their lock: a signal that
    // came since main() began is acted on here too. A second signal while
    // closing finds the window closed and just quits.
    startup::close_on_terminate([&running_window, &close_when_built] {
        if (!running_window) {
            close_when_built = true;
            return;
        }
        running_window->close();
        QApplication::quit();
    });
    QApplication::setStyle(QStringLiteral("Fusion"));
    try {
        QApplication::setWindowIcon(QIcon(get_icon_path(QStringLiteral("app.png"))));
        QGuiApplication::setDesktopFileName(QStringLiteral("tarkel-player"));
    } catch (...) {
        // Qt's defaults stay.
    }

    const startup::StartLanguage language = startup::read_start_language(get_config_dir());
    translations::load_translation(&app, language.code.value_or(QString()));

    if (mpv.error)
        _report_mpv_load_error_and_exit(*mpv.error);

    if (PLATFORM_MODULE_AVAILABLE)
        platform::enable_crash_log(platform::get_log_dir());

    MainWindow window;
    window._prefs->active_language = language.code;
    app.installEventFilter(&window);

    // Releasing a player twice is harmless; the window may have done it already.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] {
        try {
            if (window.videoWidget)
                window.videoWidget->cleanup();
        } catch (...) {
        }
    });

    if (!close_when_built) {
        // Always maximised on the primary screen; no geometry is restored.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.show();
        window.setWindowState(Qt::WindowMaximized);
        window._sources->schedule_startup_action();
    }
    // Asked to end while starting (the window is not shown then): the close
    // handler saves the settings and lets their lock go, and the exit code is
    // a normal close's. Quitting before the event loop runs would do nothing.
    if (close_when_built) {
        window.close();
        return 0;
    }
    running_window = &window;
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Read once, before any thread starts.
    platform::init_debug();
    startup::catch_terminate_signals();

    // On Windows and macOS a missing libmpv is reported in a box once the
    // language is known; elsewhere start-up stops here, before any window.
    const platform::libmpv::LoadResult &mpv = platform::libmpv::process_load_result();
    if (!startup::mpv_failure_is_boxed(platform::current_os())) {
        if (const auto code = platform::libmpv::report_load_failure(mpv, std::nullopt, {},
                                                                    std::cerr))
            return *code;
    }
    try {
        return run(argc, argv, mpv);
    } catch (const std::exception &e) {
        return _report_unhandled_failure(argc, argv, QString::fromUtf8(e.what()));
    } catch (...) {
        return _report_unhandled_failure(argc, argv, QStringLiteral("unknown error"));
    }
}

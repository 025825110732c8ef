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

    QApplication app(argc, argv);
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

    // Always maximised on the primary screen; no geometry is restored.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.show();
    window.setWindowState(Qt::WindowMaximized);
    window._sources->schedule_startup_action();
    // A second signal while closing finds the window closed and just quits.
    startup::close_on_terminate([&window] {
        window.close();
        QApplication::quit();
    });

    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Read once, before any thread starts.
    platform::init_debug();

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

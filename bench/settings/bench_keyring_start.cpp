// Start and close of the real main window while the Secret Service does not
// answer: a gnome-keyring without a keyring that asks for a new keyring
// password nobody types (tests/settings/run_with_keyring.sh --mode prompt).
// The settings hold an account password in clear, as an older version wrote
// them, so the start hands it to the store at once. Measures the time from the
// start of the window's construction to the first key typed into the search
// field being shown, and the time the close takes.

#include "main_window.h"

#include "bench_common.h"
#include "bench_prompts.h"
#include "temp_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int ROUNDS = 3;
constexpr int ANSWER_WAIT_MS = 30000;

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("TARKEL_KEYRING_MODE")) {
        // Once more, inside a private session bus with the prompting keyring.
        std::vector<char *> args { const_cast<char *>(TARKEL_KEYRING_SCRIPT),
            const_cast<char *>("--mode"), const_cast<char *>("prompt") };
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execv(TARKEL_KEYRING_SCRIPT, args.data());
        std::perror(TARKEL_KEYRING_SCRIPT);
        return 1;
    }
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("TARKEL_KEYRING_UNAVAILABLE")) {
        std::fprintf(stderr, "no silent keyring here: %s\n",
            qPrintable(qEnvironmentVariable("TARKEL_KEYRING_UNAVAILABLE")));
        bench::figure_errors({ "keyring_silent_start_to_responsive_ms", "keyring_silent_close_ms" },
            "no silent keyring here");
        return 1;
    }
    bench::SilentPrompts prompts;
    Prompts::install(&prompts);

    bench::Rounds responsive;
    std::vector<double> closing;
    for (int round = 0; round < ROUNDS; ++round) {
        TempHome home;
        home.write_settings("{\"startupAction\": \"none\", \"xtreamAccounts\": [{\"name\": "
                            "\"Home\", \"server\": \"http://tv.example:8080\", \"username\": "
                            "\"alice\", \"password\": \"open sesame\"}]}");
        QElapsedTimer clock;
        clock.start();
        {
            MainWindow window;
            window.show();
            // Typed as a user types: through the event loop.
            QCoreApplication::postEvent(window.searchEdit,
                new QKeyEvent(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, QStringLiteral("n")));
            QElapsedTimer wait;
            wait.start();
            while (
                window.searchEdit->text() != QLatin1String("n") && wait.elapsed() < ANSWER_WAIT_MS)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            // Unanswered in time: the wait's bound, not the window's time.
            if (window.searchEdit->text() == QLatin1String("n"))
                responsive.add(ms);
            else
                responsive.fail("the key typed was never shown");
            QTest::qWait(500);
            QElapsedTimer close_clock;
            close_clock.start();
            window.close();
            closing.push_back(double(close_clock.nsecsElapsed()) / 1e6);
        }
        QCoreApplication::processEvents();
    }
    Prompts::install(nullptr);
    bench::figure("keyring_silent_start_to_responsive_ms", responsive.median(), "ms", 0);
    bench::figure("keyring_silent_close_ms", bench::median(closing), "ms", 0);
    return 0;
}

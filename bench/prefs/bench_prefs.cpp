// FIGURE proxy_test_worst_stall_ms: the longest interface stall while the
// Network page tests a proxy that accepts and then never answers.
// FIGURE cleanup_dialog_open_ms: building the Cleanup dialog with every size
// shown, over 20,000 logos and 2,000 guide files (median of rounds).
// FIGURE cleanup_all_worst_stall_ms: the longest interface stall of Clean Up
// All over the same caches.

#include "bench_common.h"
#include "cleanup_dialog.h"
#include "loopback_server.h"
#include "preferences_dialog.h"
#include "prefs_model.h"
#include "prompts.h"
#include "stall_watchdog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <cstdio>

namespace {

constexpr int LOGO_FILES = 20000;
constexpr int GUIDE_FILES = 2000;
constexpr int OPEN_ROUNDS = 5;

struct YesPrompts : Prompts
{
    QMessageBox::StandardButton question(QWidget *, const QString &, const QString &,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Yes;
    }
};

void fill(const QString &dir, int count, int per_folder, qsizetype bytes)
{
    const QByteArray data(bytes, 'x');
    for (int i = 0; i < count; ++i) {
        const QString sub = QStringLiteral("%1/%2").arg(dir).arg(i / per_folder);
        if (i % per_folder == 0)
            QDir().mkpath(sub);
        QFile f(QStringLiteral("%1/%2.png").arg(sub).arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write(data);
    }
}

QList<prefs::CleanupRow> rows_for(const QString &logos, const QString &guides, const QString &media)
{
    QList<prefs::CleanupRow> rows;
    const prefs::Json list = prefs::Json::array({ "a", "b", "c" });
    for (int i = 0; i < 6; ++i)
        rows.append({ .label = QStringLiteral("List %1").arg(i),
            .measure = [list] { return prefs::serialized_size(list); } });
    for (const QString &dir : { logos, guides }) {
        const prefs::FolderWork work { [dir] { return prefs::tree_size(dir); },
            [dir] { prefs::empty_folder(dir, dir, false, {}); } };
        rows.append({ .label = dir, .folder = [work] { return work; } });
    }
    const prefs::FolderWork media_work { [media] { return prefs::media_dir_size(media); },
        [media] { prefs::clear_media_dir(media, {}); } };
    for (int i = 0; i < 2; ++i)
        rows.append({ .label = QStringLiteral("Media %1").arg(i),
            .folder = [media_work] { return media_work; } });
    return rows;
}

// Runs the event loop until `done` or the time is up. The loop sleeps between
// events as the program's does: a spinning wait would take the processor
// from the workers it waits for.
bool wait_until(const std::function<bool()> &done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    YesPrompts yes;
    Prompts::install(&yes);

    // --- the proxy test against a stalling proxy
    {
        LoopbackServer proxy;
        proxy.route("/ip", { .body = "{}", .stall_after = 0 });
        prefs::ProxyTestEndpoint endpoint;
        endpoint.url = QStringLiteral("http://echo.invalid/ip");
        endpoint.timeout_s = 2.0;
        prefs::ProxyTestEndpoint::install(endpoint);
        prefs::Json doc = prefs::Json::object();
        prefs::PrefsHooks hooks;
        hooks.config = [&doc]() -> const prefs::Json & { return doc; };
        prefs::PrefsInitial initial;
        prefs::PreferencesDialog dialog(initial, hooks);
        dialog.show();
        dialog.proxy_host_input->setText(QStringLiteral("127.0.0.1"));
        dialog.proxy_port_input->setText(QString::number(proxy.port()));
        QCoreApplication::processEvents();
        platform::StallMeter meter;
        dialog.proxy_test_btn->click();
        const bool ended = wait_until([&] { return dialog.proxy_test_btn->isEnabled(); }, 10000);
        meter.stop();
        std::fprintf(stderr, "proxy test: %s\n", qPrintable(dialog.proxy_test_result->text()));
        // A test that never reached the proxy waited on no stalled answer.
        const char *why = !ended     ? "the test did not end"
            : proxy.hits("/ip") == 0 ? "the test never reached the proxy"
                                     : nullptr;
        bench::figure("proxy_test_worst_stall_ms",
            why ? bench::Value::failed(why) : bench::Value(double(meter.worst_ms())), "ms");
    }

    // --- Cleanup over large caches
    QTemporaryDir tmp;
    const QString logos = tmp.filePath("icon_cache");
    const QString guides = tmp.filePath("epg_cache");
    const QString media = tmp.filePath("media");
    QDir().mkpath(media);
    fill(logos, LOGO_FILES, 500, 2048);
    fill(guides, GUIDE_FILES, GUIDE_FILES, 4096);

    // Until every size is shown; the folders are measured on a worker, so the
    // interface is held only while the dialog is built.
    bench::Rounds open_ms;
    std::vector<double> built_ms;
    for (int round = 0; round < OPEN_ROUNDS; ++round) {
        QElapsedTimer t;
        t.start();
        prefs::CleanupDialog dialog(rows_for(logos, guides, media));
        built_ms.push_back(double(t.nsecsElapsed()) / 1e6);
        const bool shown = wait_until([&] { return !dialog.busy(); }, 60000);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (shown)
            open_ms.add(ms);
        else
            open_ms.fail("the sizes were not all shown");
    }
    std::fprintf(stderr, "cleanup dialog built in %.1f ms\n", bench::median(built_ms));
    bench::figure("cleanup_dialog_open_ms", open_ms.median(), "ms");

    prefs::CleanupDialog dialog(rows_for(logos, guides, media));
    dialog.show();
    const bool measured = wait_until([&] { return !dialog.busy(); }, 60000);
    platform::StallMeter meter;
    QTimer::singleShot(0, &dialog, [&] { dialog.clean_all_button->click(); });
    const bool cleaned = wait_until(
        [&] { return !dialog.busy() && dialog.size_labels[6]->text() == QStringLiteral("0 B"); },
        60000);
    meter.stop();
    const char *why = !measured ? "the sizes were not all shown"
        : !cleaned              ? "the clean-up did not end"
                                : nullptr;
    bench::figure("cleanup_all_worst_stall_ms",
        why ? bench::Value::failed(why) : bench::Value(double(meter.worst_ms())), "ms");
    Prompts::install(nullptr);
    return 0;
}

// manifest_verify_16k_us: verify_manifest on a payload of 16,384 characters
// whose fourth signature is the valid one (three signature checks fail before
// it, then the payload is parsed): the most work one feed can cost.
//
// help_dialog_open_ms: from F1 pressed in the main window to the user guide's
// text painted on screen.

#include "feed_signing.h"
#include "main_window.h"
#include "temp_home.h"
#include "update_check.h"

#include "bench_common.h" // median

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <vector>

namespace {

constexpr int GUIDE_OPENINGS = 15;

struct Feed
{
    TestSigner key;
    manifest_verify::Json block;
};

const Feed &feed()
{
    static const Feed f = [] {
        Feed f;
        nlohmann::ordered_json claims
            = { { "v", 1 }, { "issued_at", 1760000000 }, { "kind", "appcast" },
                  { "version", "1.32.0" }, { "url", "https://dl.test/download/x" }, { "pad", "" } };
        const size_t frame = claims.dump().size();
        claims["pad"] = std::string(manifest_verify::_MAX_MANIFEST_CHARS - frame, 'p');
        const std::string payload = claims.dump();
        std::vector<nlohmann::ordered_json> entries;
        for (int i = 0; i < 3; ++i) // known key, signature of other text
            entries.push_back({ { "key_id", f.key.key_id() },
                { "signature", f.key.sign(payload + std::to_string(i)) } });
        entries.push_back(f.key.entry(payload));
        f.block = signed_block(payload, entries);
        return f;
    }();
    return f;
}

bench::Value g_verify_us = bench::Value::failed("the verify benchmark did not run");

void BM_VerifyManifest16k(benchmark::State &state)
{
    const Feed &f = feed();
    const manifest_verify::ManifestVerifier verifier(f.key.table());
    bench::Rounds runs;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        try {
            auto claims = verifier.verify_manifest(f.block, "appcast");
            runs.add(double(t.nsecsElapsed()) / 1e3);
            benchmark::DoNotOptimize(claims);
        } catch (const std::exception &e) {
            // A refused feed stops before the work this measures.
            runs.fail("the feed was refused");
            state.SkipWithError(e.what());
            break;
        }
    }
    g_verify_us = runs.median();
}
BENCHMARK(BM_VerifyManifest16k)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Records when the guide's text is first painted, then closes the guide.
class GuideWatch : public QObject
{
public:
    QElapsedTimer clock;
    double painted_ms = -1;

    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && painted_ms < 0) {
            auto *viewport = qobject_cast<QWidget *>(obj);
            auto *browser
                = viewport ? qobject_cast<QTextBrowser *>(viewport->parentWidget()) : nullptr;
            auto *dialog = browser ? qobject_cast<QDialog *>(browser->window()) : nullptr;
            if (dialog && dialog->objectName() == QLatin1String("helpDialog")) {
                painted_ms = double(clock.nsecsElapsed()) / 1e6;
                QTimer::singleShot(0, dialog, &QDialog::accept);
            }
        }
        return QObject::eventFilter(obj, event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The guide needs no OpenGL: the offscreen platform paints it as a screen would.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    feed();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    TempHome home;
    help::UpdateCheckSeam seam;
    seam.policy = [] { return dist::UpdatePolicy {}; }; // no feed
    help::install_update_check_seam(seam);
    bench::Rounds open_ms;
    {
        MainWindow window;
        window.resize(1280, 720);
        window.show();
        GuideWatch watch;
        app.installEventFilter(&watch);
        for (int i = 0; i < GUIDE_OPENINGS; ++i) {
            // F1 reaches the window only while it is the active one.
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window)) {
                open_ms.fail("the window did not become active");
                break;
            }
            watch.painted_ms = -1;
            watch.clock.start();
            QTest::keyClick(&window, Qt::Key_F1);
            if (watch.painted_ms < 0) {
                std::fprintf(stderr, "F1 showed no guide\n");
                open_ms.fail("F1 showed no guide");
                break;
            }
            open_ms.add(watch.painted_ms);
        }
        app.removeEventFilter(&watch);
    }

    bench::figure("manifest_verify_16k_us", g_verify_us, "us", 0);
    bench::figure("help_dialog_open_ms", open_ms.median(), "ms", 1);
    return open_ms.ok() ? 0 : 1;
}

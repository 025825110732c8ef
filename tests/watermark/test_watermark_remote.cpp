// The remote watermark list and the image cache over loopback HTTPS with a
// certificate made for the run: the list's verification and cache file, and
// the prefetcher's downloads, retries, cancellation and limits.

#include "watermark/watermark_overlay.h"

#include "feed_signing.h"
#include "loopback_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using watermark::Json;

namespace {

// Gives 64 lower-case hex digits. The same text serves as the digest in list entries and as the
// base name of cached files, so the tests can predict a cache file name from the image bytes.
QString sha_hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A file that cannot be opened reads as empty, so a missing cache file fails the comparison with
// the expected bytes.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the serialised text rather than the Json, because callers hand the very same string to
// `signed_block` and to `signer.entry`. Another `kind` or an `entries` that is not an array gives
// a list that is well signed but still unusable.
std::string list_payload(const Json &entries, const std::string &kind = "watermarks")
{
    return Json { { "v", 1 }, { "issued_at", 1760000000 }, { "kind", kind }, { "entries", entries } }
        .dump();
}

} // namespace

// The slots share both servers, their routes and their hit counts. Qt Test runs the slots in the
// order of declaration, and counts carry over from one to the next. That is why some slots take a
// count before they start and compare with it, while the first slot can expect exactly one hit on
// the list.
class TestWatermarkRemote : public QObject
{
    Q_OBJECT

    LoopbackServer server;
    LoopbackServer plain; // a second, unencrypted server
    TestSigner signer;
    // These bodies are not real pictures. The cache tests look only at bytes and digests, so short
    // text is enough.
    QByteArray image_a { "image-a" }, image_b { "image-b" };

    // The log hook keeps the pointer `lines`, so the list must outlive the overlay. Callers
    // declare `dir` and `lines` before the overlay, which makes them go last.
    std::unique_ptr<WatermarkOverlay> make_overlay(QTemporaryDir &dir, QStringList *lines)
    {
        WatermarkOverlay::Hooks hooks;
        hooks.log = [lines](const QString &line) { *lines << line; };
        WatermarkOverlay::Settings settings;
        settings.config_dir = dir.path();
        settings.default_click_url = "https://tarkel.example/";
        settings.manifest_url = server.url("/watermarks.json");
        auto o = std::make_unique<WatermarkOverlay>(nullptr, settings, hooks, true);
        // Puts the test signer's keys in place of the overlay's own table. Lists signed by
        // `signer` then verify, and those signed by another TestSigner do not.
        o->verifier = manifest_verify::ManifestVerifier(signer.table());
        // The server's certificate is made for this run and no system store knows it, so the TLS
        // client has to be pointed at it.
        o->ca_file = server.ca_file();
        o->prefetch_sleep = [](double) { };
        return o;
    }

    // The lambda takes the folder by value because the worker calls it after this function has
    // returned. `sleeps` is only a pointer: the worker appends to the caller's list, and the tests
    // read it once the worker has finished.
    std::shared_ptr<WatermarkPrefetcher> make_prefetcher(
        QTemporaryDir &dir, const watermark::Entries &entries, QList<double> *sleeps)
    {
        const QString config = dir.path();
        auto p = make_daemon_worker<WatermarkPrefetcher>(
            entries, [config](const QString &sha, const QString &url) {
                return watermark::hashed_cache_path(config, sha, url);
            });
        p->ca_file = server.ca_file();
        // Records each pause instead of waiting, so the tests can check the lengths of the pauses
        // without spending that time.
        p->sleep_fn = [sleeps](double s) { *sleeps << s; };
        return p;
    }

    // Builds an entry as it would come from the remote list: no local path, not embedded. The
    // digest is a parameter, so a test can pass one that does not match the served bytes.
    watermark::WatermarkEntry remote(const QByteArray &path, const QString &sha)
    {
        return { std::nullopt, server.url(QString::fromLatin1(path)), sha,
            QStringLiteral("https://click.example/"), false };
    }

private slots:
    void initTestCase()
    {
        // If this fails, Qt Test runs none of the other slots, which all rely on the HTTPS server
        // or its CA file.
        QVERIFY2(server.use_tls(), "openssl could not make a certificate");
        server.route("/a.png", LoopbackServer::Response { .body = image_a });
        server.route("/b.png", LoopbackServer::Response { .body = image_b });
    }

    void usable_list_replaces_entries_and_is_cached()
    {
        QTemporaryDir dir;
        QStringList lines;
        auto o = make_overlay(dir, &lines);
        Json entries = Json::array();
        // The digest is given in capitals here, and the check on `sha256` further down expects
        // lower case: reading the list has to normalise it.
        entries.push_back({ { "image", server.url("/a.png").toStdString() },
            { "sha256", sha_hex(image_a).toUpper().toStdString() }, { "click", "https://a.example/" } });
        // The click link may be plain http; only the image address has to be https. This entry
        // therefore counts.
        entries.push_back({ { "image", server.url("/b.png").toStdString() },
            { "sha256", sha_hex(image_b).toStdString() }, { "click", "http://b.example/" } });
        // Dropped for its http image address, although digest and link are well formed. Three
        // entries go in and two come out.
        entries.push_back({ { "image", "http://insecure.example/c.png" },
            { "sha256", sha_hex(image_b).toStdString() }, { "click", "https://c.example/" } });
        const std::string payload = list_payload(entries);
        server.route("/watermarks.json",
            LoopbackServer::Response { .body = QByteArray::fromStdString(
                                           signed_block(payload, { signer.entry(payload) }).dump()),
                .content_type = "application/json" });
        // The second call comes while the first fetch is still running. The hit count of 1 at the
        // end of the slot shows that it sent no request of its own.
        o->_start_manifest_fetch();
        o->_start_manifest_fetch(); // one fetch at a time
        // The QTRY macros run the event loop while they wait, so results handed over from the
        // fetch can arrive. A plain comparison here would look too early.
        QTRY_COMPARE_WITH_TIMEOUT(o->_watermark_entries.size(), 2, 20000);
        QVERIFY(lines.contains("[WATERMARK] Manifest verified: 2 advertiser(s)"));
        QCOMPARE(*o->_watermark_entries[0].sha256, sha_hex(image_a));
        // The cache holds the signed block together with its fetch time. Reading the entries back
        // from that block must give the same two as the download did.
        const auto cached = o->_load_cached_manifest();
        QVERIFY(cached);
        QCOMPARE(o->_entries_from_manifest(cached->first).size(), 2);
        // The prefetch fills the cache; its end makes a new choice.
        const QString a = o->_hashed_cache_path(sha_hex(image_a), server.url("/a.png"));
        const QString b = o->_hashed_cache_path(sha_hex(image_b), server.url("/b.png"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(a) && QFile::exists(b), 20000);
        QCOMPARE(read_all(a), image_a);
        // The new choice follows the end of the prefetch, which may come after both files exist,
        // so this too has to wait.
        QTRY_VERIFY(lines.filter("[WATERMARK] Using cached image").size() > 0);
        QCOMPARE(server.hits("/watermarks.json"), 1);
    }

    void unusable_lists_keep_entries_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line");
        const std::string good = list_payload(Json::array({ { { "image", "https://x/a.png" },
            { "sha256", std::string(64, 'a') }, { "click", "https://x/" } } }));
        // A second signer with keys of its own. The payload is the good one, so only the unknown
        // key can cause the rejection.
        TestSigner stranger;
        QTest::newRow("unknown key") << QByteArray::fromStdString(
            signed_block(good, { stranger.entry(good) }).dump())
                                     << "[WATERMARK] Manifest rejected: SignatureError";
        // Signed with the accepted key and differing in `kind`, which shows that a valid signature
        // alone is not enough.
        const std::string other = list_payload(Json::array(), "appcast");
        QTest::newRow("other kind") << QByteArray::fromStdString(
            signed_block(other, { signer.entry(other) }).dump())
                                    << "[WATERMARK] Manifest rejected: SignatureError";
        // The signature and the kind are right here, so the list passes verification and fails
        // only when its entries are read. Hence the different log line.
        const std::string none = list_payload(Json::object());
        QTest::newRow("entries not a list") << QByteArray::fromStdString(
            signed_block(none, { signer.entry(none) }).dump())
                                            << "[WATERMARK] Fetched manifest not usable; keeping "
                                               "current advertisers";
        QTest::newRow("not an object") << QByteArray("[1,2]")
                                       << "[WATERMARK] Manifest rejected: SignatureError";
        // Refused for its size while fetching, so the message speaks of a failed fetch and not of
        // a rejected manifest.
        QTest::newRow("too large") << QByteArray(70000, ' ')
                                   << "[WATERMARK] Manifest fetch failed: manifest too large";
    }
    void unusable_lists_keep_entries()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        QTemporaryDir dir;
        QStringList lines;
        auto o = make_overlay(dir, &lines);
        // A recognisable entry that no served list contains. Finding it unchanged afterwards shows
        // that the refused list neither replaced nor emptied the entries.
        const watermark::Entries before { { QString("/x.png"), std::nullopt, std::nullopt,
            QString("https://x/"), true } };
        o->_watermark_entries = before;
        server.route("/watermarks.json",
            LoopbackServer::Response { .body = body, .content_type = "application/json" });
        o->_start_manifest_fetch();
        // The log line marks the end of the attempt. Comparing the entries before it appears would
        // pass even if the list were accepted later.
        QTRY_VERIFY_WITH_TIMEOUT(lines.contains(line), 20000);
        QCOMPARE(o->_watermark_entries, before);
        QVERIFY(!QFile::exists(o->_manifest_cache_path()));
    }

    void list_over_plain_http_is_refused()
    {
        QTemporaryDir dir;
        QStringList lines;
        WatermarkOverlay::Hooks hooks;
        hooks.log = [&lines](const QString &line) { lines << line; };
        WatermarkOverlay::Settings settings;
        settings.config_dir = dir.path();
        settings.manifest_url = plain.url("/watermarks.json");
        WatermarkOverlay o(nullptr, settings, hooks, true);
        o._start_manifest_fetch();
        QTRY_VERIFY_WITH_TIMEOUT(lines.filter("[WATERMARK] Manifest fetch failed: ").size() == 1,
            20000);
        // No hit at all means the address is refused before a request goes out, not after an
        // answer has come back.
        QCOMPARE(plain.hits("/watermarks.json"), 0);
    }

    void prefetch_cases()
    {
        QTemporaryDir dir;
        QList<double> sleeps;
        int failing = 0;
        server.route("/fail.png", [&failing](const LoopbackServer::Request &) {
            ++failing;
            return LoopbackServer::Response { .status = 500 };
        });
        // The entry for this body carries its true digest, so nothing but the size can be the
        // reason for dropping it.
        const QByteArray big(9 * 1024 * 1024, 'z');
        server.route("/big.png", LoopbackServer::Response { .body = big });
        plain.route("/a.png", LoopbackServer::Response { .body = image_a });
        // The redirect leads to the right bytes for the entry's digest. If the client followed it,
        // the image would be kept and the plain server would count a hit.
        server.redirect("/to-http.png", plain.url("/a.png"));

        const QString wrong(64, 'e');
        // The one good entry stands last, so its file in the cache shows that none of the four
        // failures before it ended the run.
        const watermark::Entries entries { remote("/a.png", wrong), remote("/fail.png", sha_hex(image_a)),
            remote("/big.png", sha_hex(big)), remote("/to-http.png", sha_hex(image_a)),
            remote("/b.png", sha_hex(image_b)) };
        const int a_before = server.hits("/a.png");
        auto p = make_prefetcher(dir, entries, &sleeps);
        QSignalSpy done(p.get(), &WatermarkPrefetcher::done);
        p->start();
        QVERIFY(done.wait(60000));
        // Digest mismatch: one request, no pause, nothing kept. Three server
        // failures: three requests and pauses of 1, 2 and 3 s. The 9 MiB body
        // and the redirect to http: one try each, nothing kept.
        QCOMPARE(server.hits("/a.png"), a_before + 1);
        QCOMPARE(failing, 3);
        // One list collects the pauses of all five entries. Exactly three values therefore also
        // means that the digest, size and redirect failures added none.
        QCOMPARE(sleeps, (QList<double> { 1.0, 2.0, 3.0 }));
        QCOMPARE(server.hits("/big.png"), 1);
        QCOMPARE(plain.hits("/a.png"), 0);
        const QDir cache(dir.filePath("watermark_cache"));
        // Comparing the whole folder listing also catches partial files left behind by the refused
        // downloads.
        QCOMPARE(cache.entryList(QDir::Files), QStringList { sha_hex(image_b) + ".png" });

        // A damaged cached file is fetched again.
        const QString b_path = cache.filePath(sha_hex(image_b) + ".png");
        // The file keeps its name, which still states the digest of image_b, while its content no
        // longer matches. Reuse must therefore depend on hashing the content and not on the name.
        QFile damaged(b_path);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("junk");
        damaged.close();
        auto again = make_prefetcher(dir, { remote("/b.png", sha_hex(image_b)) }, &sleeps);
        QSignalSpy done2(again.get(), &WatermarkPrefetcher::done);
        again->start();
        QVERIFY(done2.wait(30000));
        QCOMPARE(read_all(b_path), image_b);
        // The process id in the name, in hex, keeps two processes that share a cache folder from
        // writing to the same partial file.
        QVERIFY(again->temporary_path(b_path).contains(
            QString::number(QCoreApplication::applicationPid(), 16)));
    }

    void stalled_image_server()
    {
        // Headers, then silence: each try ends at the read time-out, the
        // three pauses follow, the next entry is still fetched and `done`
        // still comes; no partial file stays behind.
        server.route("/stall.png", LoopbackServer::Response { .body = image_a, .stall_after = 0 });
        QTemporaryDir dir;
        QList<double> sleeps;
        auto p = make_prefetcher(
            dir, { remote("/stall.png", sha_hex(image_a)), remote("/b.png", sha_hex(image_b)) },
            &sleeps);
        // Long enough for the TLS handshake on a busy machine, so that every
        // try reaches the server before its read times out.
        p->request_timeout_s = 2.0;
        QSignalSpy done(p.get(), &WatermarkPrefetcher::done);
        p->start();
        // Three tries of 2 s each take about 6 s, since the pauses are only recorded. The rest of
        // the 30 s is room for the handshakes and the second image.
        QVERIFY(done.wait(30000));
        QCOMPARE(server.hits("/stall.png"), 3);
        QCOMPARE(sleeps, (QList<double> { 1.0, 2.0, 3.0 }));
        const QDir cache(dir.filePath("watermark_cache"));
        QCOMPARE(cache.entryList(QDir::Files), QStringList { sha_hex(image_b) + ".png" });

        // With the built-in time-out, a cancel ends the held download at
        // once rather than after it.
        QTemporaryDir dir2;
        auto held = make_prefetcher(dir2, { remote("/stall.png", sha_hex(image_a)) }, &sleeps);
        // Makes sure this worker does not run with the short time-out set on the first one;
        // otherwise the time-out could end the download instead of the cancel.
        QCOMPARE(held->request_timeout_s, WatermarkPrefetcher::REQUEST_TIMEOUT_S);
        const int before = server.hits("/stall.png");
        QSignalSpy done2(held.get(), &WatermarkPrefetcher::done);
        held->start();
        // Waits until the request has reached the server, so that the cancel meets a download in
        // progress and not a worker that has yet to begin.
        QTRY_COMPARE_WITH_TIMEOUT(server.hits("/stall.png"), before + 1, 20000);
        held->terminate();
        QVERIFY2(held->wait(5000), "the cancel waited for the time-out");
        QCOMPARE(server.hits("/stall.png"), before + 1);
        QVERIFY(QDir(dir2.filePath("watermark_cache")).entryList(QDir::Files).isEmpty());
        // Delivers any signal still queued for this thread. Without it, a count of 0 could simply
        // mean that `done` had not arrived yet.
        QCoreApplication::processEvents();
        QCOMPARE(done2.count(), 0);
    }

    void cancel_during_second_attempt()
    {
        QTemporaryDir dir;
        QList<double> sleeps;
        // Declared ahead of the route because the handler captures it by reference and calls
        // `terminate` on it. It is assigned before `start`, so it is set by the time a request
        // comes in.
        std::shared_ptr<WatermarkPrefetcher> p;
        // Atomic because the handler counts while this thread is blocked in `wait`, so the two run
        // on different threads.
        std::atomic<int> tries { 0 };
        server.route("/cancel.png", [&](const LoopbackServer::Request &) {
            if (++tries == 2)
                p->terminate();
            return LoopbackServer::Response { .status = 503 };
        });
        p = make_prefetcher(
            dir, { remote("/cancel.png", QString(64, 'a')), remote("/b.png", sha_hex(image_b)) },
            &sleeps);
        const int b_before = server.hits("/b.png");
        QSignalSpy done(p.get(), &WatermarkPrefetcher::done);
        p->start();
        // Waits for the thread itself and not for `done`, because a cancelled worker does not emit
        // that signal.
        QVERIFY(p->wait(30000));
        // The second download ran to its end; no third try, no next entry.
        QCOMPARE(tries.load(), 2);
        // The pause of 2 s after the second try is still asked for; the cancel takes effect before
        // a third request.
        QCOMPARE(sleeps, (QList<double> { 1.0, 2.0 }));
        QCOMPARE(server.hits("/b.png"), b_before);
        QCoreApplication::processEvents();
        QCOMPARE(done.count(), 0);
    }
};

QTEST_MAIN(TestWatermarkRemote)
#include "test_watermark_remote.moc"

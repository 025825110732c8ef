// What a download may turn into is bounded, not only its bytes: a small gzip
// body that inflates to millions of tiny entries is refused with a text that
// names the cap, at the real caps for Xtream answers and playlists, and with
// a smaller cap put in for the guide (its real cap takes a gigabyte of XML).

#include "channel_picker_loader.h"
#include "epg_index_thread.h"
#include "failure_text.h"
#include "guide_gen.h"
#include "guide_window_fetch.h"
#include "loopback_server.h"
#include "playlist_fetch_thread.h"
#include "xtream_catalog.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// `count` copies of `entry` joined by `separator` between `open` and `close`.
QByteArray repeated(const QByteArray &open, const QByteArray &entry, const QByteArray &separator,
    qint64 count, const QByteArray &close)
{
    QByteArray out;
    out.reserve(open.size() + count * (entry.size() + separator.size()) + close.size());
    out += open;
    for (qint64 i = 0; i < count; ++i) {
        if (i)
            out += separator;
        out += entry;
    }
    return out + close;
}

LoopbackServer &server()
{
    static LoopbackServer s;
    return s;
}

// Serves `body` gzip-compressed and answers the Xtream request of `action`
// through `read`; the failure text, or "" when the answer was read.
QString xtream_answer(const QByteArray &body, const QString &action,
    const std::function<void(const net::HttpResponse &)> &read)
{
    server().route(
        "/player_api.php", { .body = body, .content_type = "application/json", .gzip = true });
    xtream::AccountConnection account;
    account.server = server().url("/").chopped(1);
    account.username = QStringLiteral("u");
    account.password = QStringLiteral("p");
    try {
        read(xtream::fetch_answer(xtream::prepare_request(account, action), nullptr));
        return QString();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

QString text_of(const QString &text)
{
    return text;
}
QString text_of(const QVariant &v)
{
    return v.toString();
}

// Runs `worker` to its end: the text of its `error` signal, or "" when it
// gave its result through `done`.
template <typename Worker, typename Error, typename Done>
QString run_to_end(Worker &worker, void (Worker::*error)(const Error &), Done done)
{
    QString failure;
    bool loaded = false;
    QObject::connect(
        &worker, error, &worker, [&](const Error &e) { failure = text_of(e); },
        Qt::DirectConnection);
    QObject::connect(
        &worker, done, &worker, [&] { loaded = true; }, Qt::DirectConnection);
    worker.start();
    if (!QTest::qWaitFor([&] { return worker.isFinished(); }, 120000))
        return QStringLiteral("still running");
    if (!loaded && failure.isEmpty())
        return QStringLiteral("no report");
    return failure;
}

// A playlist download of `body` (gzip on the wire); the failure text or "".
QString playlist_download(const QByteArray &body, qint64 max_channels)
{
    server().route("/list.m3u", { .body = body, .gzip = true });
    QTemporaryDir dir;
    PlaylistFetchThread worker(server().url("/list.m3u"), QStringLiteral("Bomb"),
        PlaylistFetchThread::DEFAULT_TIMEOUT(), std::nullopt, std::nullopt, std::nullopt,
        dir.filePath("playlist_cache/list.m3u"));
    if (max_channels > 0)
        worker.max_channels = max_channels;
    return run_to_end(worker, &PlaylistFetchThread::error, &PlaylistFetchThread::resultReady);
}

// A playlist file of `body` read as the cached copy is at start-up; the
// failure text or "".
QString playlist_file(const QByteArray &body, qint64 max_channels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.m3u");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        return QStringLiteral("not written");
    file.close();
    PlaylistFetchThread worker(server().url("/list.m3u"), QStringLiteral("Bomb"),
        PlaylistFetchThread::DEFAULT_TIMEOUT(), std::nullopt, std::nullopt, path);
    worker.max_channels = max_channels;
    return run_to_end(worker, &PlaylistFetchThread::error, &PlaylistFetchThread::resultReady);
}

// The multi-view channel picker's download of `body` (gzip on the wire); the
// failure text or "".
QString picker_download(const QByteArray &body)
{
    server().route("/picker.m3u", { .body = body, .gzip = true });
    ChannelPickerLoadThread worker(QStringLiteral("m3u_url"), server().url("/picker.m3u"));
    return run_to_end(worker, &ChannelPickerLoadThread::error_occurred,
        &ChannelPickerLoadThread::finished_loading);
}

// The TV guide window's download of `body`; the failure text or "".
QString guide_window_download(const QByteArray &body)
{
    server().route("/guide-window.m3u", { .body = body, .gzip = true });
    const std::atomic<bool> cancelled { false };
    try {
        tvguide::fetch_playlist(server().url("/guide-window.m3u"), cancelled);
        return QString();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

// The guide read whole or in two parts with a cap of `max_programmes`.
QString guide_reading(qint64 max_programmes, bool split)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("guide.xml");
    guidegen::GuideSpec spec; // 3 channels x 2 days x 24 = 144 programmes
    if (!guidegen::write_guide(path, spec))
        return QStringLiteral("not written");
    guide::BuildOptions options;
    options.max_programmes = max_programmes;
    if (split) {
        options.threads = 2;
        options.min_split_bytes = 1;
    }
    const std::atomic<bool> cancelled { false };
    try {
        const auto built = guide::build_guide_index(path, 0, cancelled, options);
        return built ? QString() : QStringLiteral("cancelled");
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

using Load = std::function<QString()>;

} // namespace

Q_DECLARE_METATYPE(Load)

class TestCountCaps : public QObject
{
    Q_OBJECT

private slots:
    void refused_past_the_cap_data()
    {
        QTest::addColumn<Load>("load");
        QTest::addColumn<QString>("refusal"); // "" when the load must succeed

        const xtream::StreamAddressing addressing { QStringLiteral("http://x"), "u", "p", "ts" };
        // Every value of a document counts, the empty objects too.
        QTest::newRow("xtream categories of empty objects") << Load([] {
            return xtream_answer(repeated("[", "{}", ",", net::DECODE_MAX_VALUES, "]"),
                "get_live_categories",
                [](const net::HttpResponse &r) { xtream::decode_answer(r); });
        }) << QString("more than %1 values").arg(net::shown_figure(net::DECODE_MAX_VALUES));
        QTest::newRow("xtream categories")
            << Load([] {
                   return xtream_answer(repeated("[", "{\"category_id\":1}", ",",
                                            xtream::XTREAM_MAX_LIST_ENTRIES + 1, "]"),
                       "get_live_categories", [](const net::HttpResponse &r) {
                           xtream::parse_categories(xtream::decode_answer(r));
                       });
               })
            << QString("The answer lists more than %1 categories")
                   .arg(net::shown_figure(xtream::XTREAM_MAX_LIST_ENTRIES));
        QTest::newRow("xtream items")
            << Load([addressing] {
                   return xtream_answer(repeated("[", "{\"stream_id\":1}", ",",
                                            xtream::XTREAM_MAX_LIST_ENTRIES + 1, "]"),
                       "get_live_streams", [addressing](const net::HttpResponse &r) {
                           xtream::read_items_answer(r.body, r.url, "live", addressing);
                       });
               })
            << QString("The answer lists more than %1 items")
                   .arg(net::shown_figure(xtream::XTREAM_MAX_LIST_ENTRIES));
        QTest::newRow("xtream items at the cap") << Load([addressing] {
            return xtream_answer(repeated("[", "{\"stream_id\":1}", ",", 3, "]"),
                "get_live_streams", [addressing](const net::HttpResponse &r) {
                    if (xtream::read_items_answer(r.body, r.url, "live", addressing, 3).size() != 3)
                        throw std::runtime_error("items lost");
                });
        }) << QString();

        QTest::newRow("playlist") << Load([] {
            return playlist_download(
                repeated("#EXTM3U\n", "#EXTINF:,\nhttp:\n", "", M3U_PLAYLIST_MAX_CHANNELS + 1, ""),
                0);
        }) << QString("The playlist holds more than %1 channels").arg(M3U_PLAYLIST_MAX_CHANNELS);
        // The windows that read a playlist of their own.
        QTest::newRow("playlist in the multi-view channel picker") << Load([] {
            return picker_download(
                repeated("#EXTM3U\n", "#EXTINF:,\nhttp:\n", "", M3U_PLAYLIST_MAX_CHANNELS + 1, ""));
        }) << QString("The playlist holds more than %1 channels").arg(M3U_PLAYLIST_MAX_CHANNELS);
        QTest::newRow("playlist in the TV guide window") << Load([] {
            return guide_window_download(
                repeated("#EXTM3U\n", "#EXTINF:,\nhttp:\n", "", M3U_PLAYLIST_MAX_CHANNELS + 1, ""));
        }) << QString("The playlist holds more than %1 channels").arg(M3U_PLAYLIST_MAX_CHANNELS);
        // Addresses without "#EXTINF" lines: counted as they are made, not
        // after one slice of the whole text.
        QTest::newRow("playlist of bare addresses") << Load([] {
            return playlist_download(
                repeated("", "http://a", "\n", M3U_PLAYLIST_MAX_CHANNELS + 1, "\n"), 0);
        }) << QString("The playlist holds more than %1 channels").arg(M3U_PLAYLIST_MAX_CHANNELS);
        QTest::newRow("playlist file of bare addresses past a small cap")
            << Load([] { return playlist_file(repeated("", "http://a", "\n", 400000, "\n"), 3); })
            << QString("The playlist holds more than 3 channels");
        QTest::newRow("bare addresses in the multi-view channel picker") << Load([] {
            return picker_download(
                repeated("", "http://a", "\n", M3U_PLAYLIST_MAX_CHANNELS + 1, "\n"));
        }) << QString("The playlist holds more than %1 channels").arg(M3U_PLAYLIST_MAX_CHANNELS);
        QTest::newRow("playlist file without a channel") << Load([] {
            return playlist_file(repeated("#EXTM3U\n", "#EXTINF:,\nrtmp://a", "\n", 1000, "\n"),
                M3U_PLAYLIST_MAX_CHANNELS);
        }) << QString("The playlist holds no channels");
        QTest::newRow("playlist at the cap") << Load([] {
            return playlist_download(repeated("#EXTM3U\n", "#EXTINF:,\nhttp:\n", "", 3, ""), 3);
        }) << QString();
        QTest::newRow("playlist past a small cap") << Load([] {
            return playlist_download(repeated("#EXTM3U\n", "#EXTINF:,\nhttp:\n", "", 4, ""), 3);
        }) << QString("The playlist holds more than 3 channels");

        for (const bool split : { false, true }) {
            const QByteArray how = split ? " in parts" : " whole";
            QTest::newRow("guide at the cap" + how)
                << Load([split] { return guide_reading(144, split); }) << QString();
            QTest::newRow("guide past the cap" + how)
                << Load([split] { return guide_reading(143, split); })
                << QString("the guide holds more than 143 programmes");
        }
    }

    void refused_past_the_cap()
    {
        QFETCH(Load, load);
        QFETCH(QString, refusal);
        const QString failure = load();
        if (refusal.isEmpty())
            QCOMPARE(failure, QString());
        else
            QVERIFY2(failure.contains(refusal), qPrintable(failure));
    }
};

QTEST_GUILESS_MAIN(TestCountCaps)
#include "test_count_caps.moc"

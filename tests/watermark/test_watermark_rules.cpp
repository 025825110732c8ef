// The watermark's rules without widgets: placement over the displayed
// picture, the choice per playback, the remote list's elements and cache
// file, the image cache names, and the frame helpers.

#include "watermark/watermark_rules.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

using watermark::Json;

namespace {

// Builds the map with the keys `w` and `h` that the placement reads as the video's size. A zero
// can be passed to stand for a size not known yet.
QVariant params(qint64 w, qint64 h)
{
    return QVariantMap { { "w", w }, { "h", h } };
}

// `click` is a Json value and not a string, so that a test can also pass something that is not
// text, such as the number 5.
Json element(const std::string &image, const std::string &sha, const Json &click)
{
    return Json { { "image", image }, { "sha256", sha }, { "click", click } };
}

// Well formed as a digest: 64 hex digits. Reading the list checks only the form, as no image is
// fetched here.
const std::string SHA(64, 'a');

// QVERIFY leaves only this helper when it fails. The failure is recorded, but the calling test
// goes on.
void write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// The functions under test take all they need as arguments, so the slots share no state and may
// run in any order. A slot with a `_data` partner runs once for each row.
class TestWatermarkRules : public QObject
{
    Q_OBJECT

private slots:
    // The expected values follow one pattern. The scale is the container's height divided by 1080,
    // it applies to the image size and to a margin of 10 px, and fractions are cut off. The result
    // sits in the top right corner of the displayed picture, not of the container.
    void rect_data()
    {
        QTest::addColumn<QSize>("hit");
        QTest::addColumn<QSize>("container");
        QTest::addColumn<QVariant>("video");
        QTest::addColumn<QVariant>("width");
        QTest::addColumn<QVariant>("height");
        QTest::addColumn<QRect>("expected");
        // Scale 1: x is 1920 - 10 - 200 = 1710, and y is the margin of 10.
        QTest::newRow("1080p full") << QSize(200, 100) << QSize(1920, 1080) << params(1920, 1080)
                                    << QVariant() << QVariant() << QRect(1710, 10, 200, 100);
        // The picture is shown 1440 px wide with bars of 240 px, so its right edge is at 1680 and
        // x is 1680 - 10 - 200 = 1470.
        QTest::newRow("4:3 pillarbox") << QSize(200, 100) << QSize(1920, 1080) << params(640, 480)
                                       << QVariant() << QVariant() << QRect(1470, 10, 200, 100);
        // Scale 0.5 halves the margin as well as the image: x is 960 - 5 - 100 = 855.
        QTest::newRow("half size") << QSize(200, 100) << QSize(960, 540) << params(1920, 1080)
                                   << QVariant() << QVariant() << QRect(855, 5, 100, 50);
        // Scale 2/3 gives 133x66 and a margin of 6. The picture is 533 px high, so the bar above
        // it is 93 px and y is 93 + 6 = 99; x is 1280 - 6 - 133 = 1141.
        QTest::newRow("letterbox 1920x800") << QSize(200, 100) << QSize(1280, 720)
                                            << params(1920, 800) << QVariant() << QVariant()
                                            << QRect(1141, 99, 133, 66);
        // At scale 0.711 the size 213.3x106.7 becomes 213x106 and the margin 7. The picture is
        // 1365 px wide after cutting, so x is 1365 - 7 - 213 = 1145; rounding up anywhere would
        // shift the result.
        QTest::newRow("1366x768 truncated") << QSize(300, 150) << QSize(1366, 768)
                                            << params(1920, 1080) << QVariant() << QVariant()
                                            << QRect(1145, 7, 213, 106);
        // Without a video size the whole container counts as the picture. Scale 700/1080 gives
        // 129x64 and a margin of 6, so x is 1000 - 6 - 129 = 865.
        QTest::newRow("no video yet") << QSize(200, 100) << QSize(1000, 700) << QVariant()
                                      << QVariant() << QVariant() << QRect(865, 6, 129, 64);
        // A width of 0 makes the map unusable, so the separate values 640 and 480 are taken. The
        // result equals that of the pillarbox row.
        QTest::newRow("w 0: width/height stand in")
            << QSize(200, 100) << QSize(1920, 1080) << params(0, 480) << QVariant(640LL)
            << QVariant(480LL) << QRect(1470, 10, 200, 100);
        // At scale 5/1080 the image would be less than one pixel wide, which is cut to 0, so the
        // result is an empty rectangle.
        QTest::newRow("5 px high: nothing") << QSize(200, 100) << QSize(1000, 5) << QVariant()
                                            << QVariant() << QVariant() << QRect();
        QTest::newRow("no image") << QSize() << QSize(1920, 1080) << QVariant() << QVariant()
                                  << QVariant() << QRect();
    }
    void rect()
    {
        QFETCH(QSize, hit);
        QFETCH(QSize, container);
        QFETCH(QVariant, video);
        QFETCH(QVariant, width);
        QFETCH(QVariant, height);
        QFETCH(QRect, expected);
        QCOMPARE(watermark::watermark_rect(hit, QRect(QPoint(0, 0), container), video, width, height),
            expected);
    }

    void choice_never_repeats()
    {
        // The fixed seed gives the same random sequence on each run, so a failure can be repeated.
        std::mt19937 rng(7);
        // One entry: always it. Two: strict alternation.
        QCOMPARE(watermark::choose_index(1, 0, rng), 0);
        // -1 stands for no earlier choice, which leaves the first pick free.
        int last = -1;
        QList<int> two;
        for (int i = 0; i < 6; ++i)
            two << (last = watermark::choose_index(2, last, rng));
        // The first pick may be 0 or 1, so the rest is checked relative to it: after a 1 the
        // sequence must go 0, 1, 0, 1, 0.
        QCOMPARE(two.mid(1), (QList<int> { 1 - two[0], two[0], 1 - two[0], two[0], 1 - two[0] }));
        // Three: never twice in a row, the other two about equally often.
        last = 0;
        int counts[3] = { 0, 0, 0 };
        for (int i = 0; i < 3000; ++i) {
            const int next = watermark::choose_index(3, last, rng);
            QVERIFY(next != last);
            // Counts only the picks that follow a 0, which can be 1 or 2. This measures the split
            // between the two entries allowed at that point.
            if (last == 0)
                ++counts[next];
            last = next;
        }
        QVERIFY(counts[1] > 0 && counts[2] > 0);
        // The difference must stay below a fifth of the total. Of 1000 such picks, 590 to 410
        // would pass and 600 to 400 would fail.
        QVERIFY(qAbs(counts[1] - counts[2]) < (counts[1] + counts[2]) / 5);
        // A last index from a longer, replaced list counts as none.
        QSet<int> seen;
        // Index 3 does not exist in a list of two, so neither entry may be excluded. Over 200
        // draws both have to turn up.
        for (int i = 0; i < 200; ++i)
            seen << watermark::choose_index(2, 3, rng);
        QCOMPARE(seen, (QSet<int> { 0, 1 }));
    }

    void openable_links_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        QTest::newRow("https") << "https://example.com/x" << true;
        QTest::newRow("http") << "http://example.com" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // The scheme is allowed but there is no host, so the scheme alone does not make a link
        // openable.
        QTest::newRow("no host") << "https://" << false;
    }
    void openable_links()
    {
        QFETCH(QString, url);
        QFETCH(bool, ok);
        QCOMPARE(watermark::is_openable_link(QUrl(url)), ok);
    }

    void list_elements_data()
    {
        QTest::addColumn<QString>("case_json");
        QTest::addColumn<int>("count");
        const std::string img = "https://cdn.example/a.png";
        // Wraps the entries as the verified claims would hold them and turns them into text, which
        // `list_elements` parses again.
        auto claims = [](const Json &entries) { return QString::fromStdString(Json { { "entries", entries } }.dump()); };
        QTest::newRow("valid") << claims(Json::array({ element(img, SHA, "http://x.example") })) << 1;
        QTest::newRow("image http") << claims(Json::array({ element("http://cdn/a.png", SHA, "https://x") })) << 0;
        // The https prefix is accepted only in lower case.
        QTest::newRow("image HTTPS capitals") << claims(Json::array({ element("HTTPS://cdn/a.png", SHA, "https://x") })) << 0;
        // The prefix has 8 characters, so 8 + 492 = 500 is the longest address accepted. The next
        // row, with 501, is one too many.
        QTest::newRow("image 500 chars") << claims(Json::array({ element("https://" + std::string(492, 'a'), SHA, "https://x") })) << 1;
        QTest::newRow("image 501 chars") << claims(Json::array({ element("https://" + std::string(493, 'a'), SHA, "https://x") })) << 0;
        // The same limit of 500 holds for the click link; image and digest are valid here.
        QTest::newRow("link 501 chars") << claims(Json::array({ element(img, SHA, "https://" + std::string(493, 'a')) })) << 0;
        QTest::newRow("sha 63") << claims(Json::array({ element(img, std::string(63, 'a'), "https://x") })) << 0;
        QTest::newRow("sha 65") << claims(Json::array({ element(img, std::string(65, 'a'), "https://x") })) << 0;
        // The length is right but g is no hex digit, so the characters are checked as well as the
        // length.
        QTest::newRow("sha g") << claims(Json::array({ element(img, std::string(63, 'a') + "g", "https://x") })) << 0;
        QTest::newRow("click not text") << claims(Json::array({ element(img, SHA, 5) })) << 0;
        QTest::newRow("click javascript") << claims(Json::array({ element(img, SHA, "javascript:x") })) << 0;
        QTest::newRow("not an object") << claims(Json::array({ "x", 1 })) << 0;
        QTest::newRow("entries an object") << claims(Json::object({ { "a", 1 } })) << 0;
        // Equal elements are not merged; each one counts.
        QTest::newRow("repeated") << claims(Json::array({ element(img, SHA, "https://x"), element(img, SHA, "https://x") })) << 2;
        // The limit applies to the elements examined, not to those accepted. The 64 bad ones use
        // it up, so the valid one behind them is not reached and the count is 0.
        Json many = Json::array();
        for (int i = 0; i < 64; ++i)
            many.push_back(element("http://bad", SHA, "https://x"));
        many.push_back(element(img, SHA, "https://x"));
        QTest::newRow("65th valid never examined") << claims(many) << 0;
    }
    void list_elements()
    {
        QFETCH(QString, case_json);
        QFETCH(int, count);
        QCOMPARE(watermark::entries_from_claims(Json::parse(case_json.toStdString())).size(), count);
    }

    void list_element_fields()
    {
        // The digest goes in with capitals and must come out in lower case, the form in which
        // `file_sha256` reports digests.
        const Json claims { { "entries",
            Json::array({ element("https://cdn/a.png", std::string(64, 'A'), "http://x") }) } };
        const auto entries = watermark::entries_from_claims(claims);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(*entries[0].sha256, QString(64, 'a'));
        QCOMPARE(*entries[0].image_url, QStringLiteral("https://cdn/a.png"));
        // Entries from the remote list have an address but no local path, and they are not marked
        // as embedded.
        QVERIFY(!entries[0].embedded);
        QVERIFY(!entries[0].image_path);
    }

    void manifest_cache_file()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("watermark_manifest.json");
        // A file that does not exist yet is a normal case and gives no value.
        QVERIFY(!watermark::load_manifest_cache(path));
        const Json block { { "payload", "{\"v\":1}" }, { "signatures", Json::array() } };
        watermark::save_manifest_cache(path, block, 12.5);
        const auto loaded = watermark::load_manifest_cache(path);
        QVERIFY(loaded);
        QVERIFY(loaded->first == block);
        // The fraction shows that the fetch time is not cut to whole seconds on its way through
        // the file.
        QCOMPARE(loaded->second, 12.5);
        // The manifest must be the only file in the folder, so saving may not leave a temporary
        // file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "watermark_manifest.json" });

        // Size limit: exactly 65536 bytes is read, one more is not.
        QByteArray text = QByteArray(R"({"fetched_at": 1.0, "block": {"p": ")");
        const QByteArray tail = "\"}}";
        // The filler takes whatever the opening text and the 3-byte tail leave over, which makes
        // the file exactly 65536 bytes of valid JSON.
        text += QByteArray(65536 - text.size() - tail.size(), 'x') + tail;
        write_file(path, text);
        QVERIFY(watermark::load_manifest_cache(path));
        // A trailing space leaves the JSON valid, so only the size of 65537 bytes can be the
        // reason for the refusal.
        write_file(path, text + " ");
        // The same string serves all the checks below. The text that is not JSON must stay last,
        // because it fills the string and later checks for an empty one would fail.
        QString error;
        QVERIFY(!watermark::load_manifest_cache(path, &error));
        QVERIFY(error.isEmpty());
        // Wrong forms give nothing, silently; text that is not JSON says why.
        write_file(path, R"({"fetched_at": 1, "block": []})");
        QVERIFY(!watermark::load_manifest_cache(path, &error));
        QVERIFY(error.isEmpty());
        // The block has the right form here, but the time is text and not a number.
        write_file(path, R"({"fetched_at": "1", "block": {}})");
        QVERIFY(!watermark::load_manifest_cache(path, &error));
        QVERIFY(error.isEmpty());
        write_file(path, "not json");
        QVERIFY(!watermark::load_manifest_cache(path, &error));
        QVERIFY(!error.isEmpty());
    }

    void cache_names_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("ext");
        QTest::newRow("PNG capitals") << "https://x/A.PNG" << ".png";
        QTest::newRow("jpeg") << "https://x/a.jpeg" << ".jpeg";
        QTest::newRow("webp") << "https://x/a.webp" << ".webp";
        // The text after the last dot is `png?v=2`, which is not a known extension, so the name
        // falls back to .gif, as it does for an address without one.
        QTest::newRow("query after name") << "https://x/a.png?v=2" << ".gif";
        QTest::newRow("no extension") << "https://x/a" << ".gif";
    }
    void cache_names()
    {
        QFETCH(QString, url);
        QFETCH(QString, ext);
        QCOMPARE(watermark::cache_extension(url), ext);
        QTemporaryDir dir;
        const QString path = watermark::hashed_cache_path(dir.path(), QString(64, 'b'), url);
        QCOMPARE(path, dir.filePath("watermark_cache/" + QString(64, 'b') + ext));
        // Asking for the path also creates the folder, so a caller can write to the path straight
        // away.
        QVERIFY(QFileInfo(dir.filePath("watermark_cache")).isDir());
    }

    void digests()
    {
        QTemporaryDir dir;
        // A missing file gives an empty string, which can never equal a digest of 64 digits.
        QCOMPARE(watermark::file_sha256(dir.filePath("missing")), QString());
        write_file(dir.filePath("abc"), "abc");
        // The well-known SHA-256 value for the text abc, written out so that the check does not
        // depend on the project's own hashing.
        QCOMPARE(watermark::file_sha256(dir.filePath("abc")),
            QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    }

    void gif_frames_and_delays()
    {
        QTemporaryDir dir;
        // A missing file gives no frames and no crash, so callers have to cope with an empty list.
        QCOMPARE(watermark::load_gif_frames(dir.filePath("none.gif")).first.size(), 0);
        // A three-frame GIF made with Qt cannot be written (no GIF writer);
        // the shipped default image is animated.
        const auto [frames, delays] = watermark::load_gif_frames(
            QStringLiteral(TARKEL_SOURCE_DIR "/src/resources/watermark.gif"));
        // This number belongs to the shipped image. Replacing that file with one of another length
        // means changing it here.
        QCOMPARE(frames.size(), 4);
        QCOMPARE(delays.size(), frames.size());
        // Both accepted formats have 32 bits per pixel and an alpha channel, so transparent parts
        // of the image survive loading.
        for (const QImage &f : frames)
            QVERIFY(f.format() == QImage::Format_ARGB32
                || f.format() == QImage::Format_ARGB32_Premultiplied);
        // With no delays at all, the result is the default of 120.
        QCOMPARE(watermark::next_delay({}, 0), 120);
        QCOMPARE(watermark::next_delay({ 40, 0 }, 0), 40);
        // A stored delay of 0 is replaced by the default of 120; taken as it stands, it would
        // leave no time between frames.
        QCOMPARE(watermark::next_delay({ 40, 0 }, 1), 120);
        // Index 2 is past the end of the two delays and wraps round to index 0, which gives 40.
        QCOMPARE(watermark::next_delay({ 40, 0 }, 2), 40);
        QCOMPARE(watermark::next_delay({ 40, 0 }, -1), 120);
    }
};

QTEST_MAIN(TestWatermarkRules)
#include "test_watermark_rules.moc"

// Pure rules of playback control: safe recording names, timestamps, the
// Recording menu entry, drop decisions, volume and speed arithmetic, filter
// lists, track labels and the subtitle ring.

#include "playback_rules.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace playback;
using Clock = std::chrono::system_clock;

namespace {
// Builds a time point from local calendar fields, so the expected names hold in whatever time zone
// the test runs.
Clock::time_point local_time(int y, int mo, int d, int h, int mi, int s, int us)
{
    std::tm tm {};
    // std::tm counts years from 1900 and months from 0, so January 2026 is stored as 126 and 0.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value lets mktime work out whether daylight saving applies; 0 would claim that it
    // does not.
    tm.tm_isdst = -1;
    // time_t holds whole seconds here, so the microseconds are added afterwards.
    return Clock::from_time_t(std::mktime(&tm)) + std::chrono::microseconds(us);
}
} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row;
// QFETCH reads the columns by name and type, so both must match the table.
class TestPlaybackRules : public QObject
{
    Q_OBJECT

private slots:
    void safe_names_data()
    {
        // A QVariant column can hold an absent name as well as an empty one, which a QString
        // column would blur.
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QString>("safe");
        // The blank and the bracket together become one underscore, and the one left by the
        // closing bracket is trimmed from the end.
        QTest::newRow("blanks and brackets") << QVariant("Sport 1 (HD)") << "Sport_1_HD";
        QTest::newRow("colon and slash") << QVariant("News: 24/7") << "News_24_7";
        QTest::newRow("underscores trimmed") << QVariant("__News__") << "News";
        QTest::newRow("dots and hyphens kept") << QVariant("...-") << "...-";
        // Only ASCII letters survive: the accented letter, the blank and the last letter turn into
        // underscores, which are then trimmed.
        QTest::newRow("non-ASCII letters") << QVariant(QString::fromUtf8("Café Ü")) << "Caf";
        QTest::newRow("Cyrillic") << QVariant(QString::fromUtf8("ТВ 24")) << "24";
        QTest::newRow("empty") << QVariant(QString()) << "channel";
        QTest::newRow("absent") << QVariant() << "channel";
        // Nothing is left after replacing and trimming, so the fallback name is used.
        QTest::newRow("asterisks") << QVariant("***") << "channel";
        // Dots are kept, but without slashes they can no longer climb out of a folder.
        QTest::newRow("parent path") << QVariant("../../etc/passwd") << ".._.._etc_passwd";
        // The length 5 is given explicitly, because the conversion would otherwise stop at the
        // NUL.
        QTest::newRow("NUL and backslash") << QVariant(QString::fromUtf8("a\0b\\c", 5)) << "a_b_c";
        // The name becomes 79 x, an underscore and four y, 84 characters in all. Trimming comes
        // before the cut to 80, so the underscore at the end stays.
        QTest::newRow("cut after strip") << QVariant(QString(79, QLatin1Char('x')) + " yyyy")
                                         << QString(79, QLatin1Char('x')) + "_";
    }
    void safe_names()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, safe);
        // An invalid variant becomes nullopt, while a variant holding a null QString is still
        // valid and reaches the function as an empty name.
        const std::optional<QString> n
            = name.isValid() ? std::optional<QString>(name.toString()) : std::nullopt;
        QCOMPARE(_sanitize_filename(n), safe);
    }

    void timestamp_has_microseconds()
    {
        const auto t = local_time(2026, 1, 31, 20, 15, 7, 123456);
        QCOMPARE(record_timestamp(t), QStringLiteral("20260131_201507_123456"));
        // The length is fixed at 8 + 1 + 6 + 1 + 6 = 22, so 42 microseconds must be padded to
        // 000042.
        QCOMPARE(record_timestamp(local_time(2026, 1, 31, 20, 15, 7, 42)).size(), 22);
        // Two names in the same second still differ.
        QVERIFY(record_file_name("/r", QString("A"), t)
            != record_file_name("/r", QString("A"), t + std::chrono::microseconds(1)));
    }

    // Whatever the channel name holds, the file is one plain entry of the folder.
    void record_file_stays_in_folder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("expected_prefix");
        QTest::newRow("plain") << "Sport 1 (HD)"
                               << "linux"
                               << "Sport_1_HD_";
        QTest::newRow("dotdot") << ".."
                                << "linux"
                                << ".._";
        QTest::newRow("slashes") << "/a/../../b"
                                 << "linux"
                                 << "a_.._.._b_";
        // The time follows CON directly, so the part before the first dot is no longer the bare
        // device name and needs no prefix.
        QTest::newRow("device name joined to the time is no device") << "CON"
                                                                     << "win32"
                                                                     << "CON_";
        // Here the first dot comes right after nul, before the time is appended, so the device
        // name would still stand alone; the leading underscore prevents that.
        QTest::newRow("device with dot on Windows") << "nul.x"
                                                    << "win32"
                                                    << "_nul.x_";
        QTest::newRow("device elsewhere unchanged") << "CON"
                                                    << "linux"
                                                    << "CON_";
    }
    void record_file_stays_in_folder()
    {
        QFETCH(QString, name);
        QFETCH(QString, os);
        QFETCH(QString, expected_prefix);
        QTemporaryDir dir;
        const auto t = local_time(2026, 3, 4, 5, 6, 7, 8);
        const QString path = record_file_name(dir.path(), name, t, os);
        const QFileInfo info(path);
        // Compares the parent folder, so a separator that survived in the name would show up as a
        // deeper path.
        QCOMPARE(info.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        QVERIFY2(info.fileName().startsWith(expected_prefix), qPrintable(info.fileName()));
        // The 8 microseconds of the time above appear as 000008.
        QVERIFY(info.fileName().endsWith("_20260304_050607_000008.ts"));
        // Creating the file proves that the name is usable. Rows that ask for win32 rules are
        // compared as text only.
        if (os == "linux") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void record_dir_creation()
    {
        QTemporaryDir dir;
        const QString nested = dir.filePath("a/b/c");
        QVERIFY(make_record_dir(nested));
        QVERIFY(QFileInfo(nested).isDir());
        QVERIFY(make_record_dir(nested)); // an existing folder is fine
        // A plain file in the way makes creation fail both beneath it and at its own path.
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        QVERIFY(!make_record_dir(dir.filePath("file/sub"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!make_record_dir(dir.filePath("file"), &error));
    }

    void recording_menu()
    {
        // Stop while recording, always enabled, multi-view included.
        QCOMPARE(recording_menu_state(true, false, true).stop, true);
        QCOMPARE(recording_menu_state(true, false, true).enabled, true);
        // When not recording, the entry is enabled only with the second argument true and the
        // third false, as this line and the next two show.
        QCOMPARE(recording_menu_state(false, true, false).enabled, true);
        QCOMPARE(recording_menu_state(false, true, true).enabled, false);
        QCOMPARE(recording_menu_state(false, false, false).enabled, false);
        QCOMPARE(recording_menu_state(false, true, false).stop, false);
    }

    void drops_data()
    {
        QTest::addColumn<int>("source"); // 0 text, 1 urls
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("label");
        // The kinds travel through the table as int, and the test casts the result the same way.
        const auto F = int(DropKind::PlayFile);
        const auto PF = int(DropKind::LoadPlaylistFile);
        const auto A = int(DropKind::PlayAddress);
        const auto PU = int(DropKind::LoadPlaylistUrl);
        const auto N = int(DropKind::None);
        // Only the last extension is dropped, so Evening.News.MKV becomes Evening.News.
        QTest::newRow("file label without last ext")
            << 1 << QStringList { "file:///v/Evening.News.MKV" } << F << "/v/Evening.News.MKV"
            << "Evening.News";
        // The extension is matched without regard to case, while the path keeps its capitals.
        // Playlists carry no label.
        QTest::newRow("playlist file in capitals")
            << 1 << QStringList { "file:///v/Channels.M3U8" } << PF << "/v/Channels.M3U8"
            << "";
        // The only dot is the leading one, so cutting there would leave an empty label.
        QTest::newRow("hidden file keeps its name")
            << 1 << QStringList { "file:///v/.hidden" } << F << "/v/.hidden"
            << ".hidden";
        QTest::newRow("first of three files")
            << 1 << QStringList { "file:///a.ts", "file:///b.ts", "file:///c.ts" } << F << "/a.ts"
            << "a";
        QTest::newRow("link to playlist")
            << 1 << QStringList { "http://h/list.m3u" } << PU << "http://h/list.m3u"
            << "";
        QTest::newRow("link in capitals keeps its case")
            << 1 << QStringList { "http://h/LIST.M3U" } << PU << "http://h/LIST.M3U"
            << "";
        // The m3u here is a query value and not a file extension, so the link is played instead of
        // loaded as a list.
        QTest::newRow("query after extension plays")
            << 1 << QStringList { "http://h/get.php?type=m3u" } << A << "http://h/get.php?type=m3u"
            << "Stream";
        // Blank lines are skipped, the first line with content is trimmed, and the rest is
        // ignored.
        QTest::newRow("text first line")
            << 0 << QStringList { "\n\n  http://h/a.ts \nsecond" } << A << "http://h/a.ts"
            << "Stream";
        QTest::newRow("blank text") << 0 << QStringList { "   \n\t " } << N << ""
                                    << "";
        // Dropped text is not checked for looking like an address.
        QTest::newRow("single word") << 0 << QStringList { "hello" } << A << "hello"
                                     << "Stream";
        QTest::newRow("no urls") << 1 << QStringList {} << N << ""
                                 << "";
    }
    void drops()
    {
        QFETCH(int, source);
        QFETCH(QStringList, items);
        QFETCH(int, kind);
        QFETCH(QString, target);
        QFETCH(QString, label);
        DropAction a;
        if (source == 0) {
            a = decide_drop(false, {}, true, items.first());
        } else {
            QList<QUrl> urls;
            for (const QString &s : items)
                urls << QUrl(s);
            // Text is offered along with the urls to show that urls win. In the row without urls
            // the result is still None, so an empty list does not fall back to the text.
            a = decide_drop(true, urls, true, "http://ignored/when-urls-present");
        }
        QCOMPARE(int(a.kind), kind);
        QCOMPARE(a.source, target);
        QCOMPARE(a.label, label);
    }

    void volume_and_speed()
    {
        QCOMPARE(toolbar_volume_step(57, 5), 62);
        // The step stops at the upper limit of 200, and the next line shows the lower one at 0.
        QCOMPARE(toolbar_volume_step(200, 5), 200);
        QCOMPARE(toolbar_volume_step(0, -5), 0);
        // This variant keeps fractions, unlike the whole-number toolbar step.
        QCOMPARE(direct_volume_step(57.5, 5), 62.5);
        QCOMPARE(direct_volume_step(198.0, 5), 200.0);
        // The display cuts the fraction off and does not round: 57.9 shows as 57.
        QCOMPARE(volume_display(57.9), 57);
        QCOMPARE(number_value(QVariant("57.5")), std::optional<double>(57.5));
        QVERIFY(!number_value(QVariant("loud")));
        QVERIFY(!number_value(QVariant()));
        QCOMPARE(clamp_speed(3.9 + 0.25), 4.0);
        QCOMPARE(clamp_speed(0.08 * 0.5), 0.05);
        // A missing speed counts as 1.0, so a step from it gives 1.25. Zero is treated the same
        // way.
        QCOMPARE(speed_or_normal(QVariant()) + 0.25, 1.25);
        QCOMPARE(speed_or_normal(QVariant(0.0)), 1.0);
        QCOMPARE(speed_or_normal(QVariant(1.5)), 1.5);
    }

    void filters()
    {
        // The text auto counts as off; yes and a true boolean count as on.
        QVERIFY(!deinterlace_is_on(QVariant("auto")));
        QVERIFY(deinterlace_is_on(QVariant("yes")));
        QVERIFY(deinterlace_is_on(QVariant(true)));
        QVERIFY(!deinterlace_is_on(QVariant(false)));
        QVERIFY(!deinterlace_is_on(QVariant()));
        // The filter list may arrive as one comma-separated text or as a list of maps, and both
        // forms must be understood. Blanks around the comma are dropped.
        const QVariant text("lavfi=[x], @extrastereo:extrastereo");
        QCOMPARE(filter_entries(text), (QStringList { "lavfi=[x]", "@extrastereo:extrastereo" }));
        QVERIFY(filter_list_contains(text, "extrastereo"));
        QVariantMap entry { { "name", "extrastereo" }, { "label", "extrastereo" },
            { "enabled", true }, { "params", QVariantMap() } };
        QVERIFY(filter_list_contains(QVariantList { entry }, "extrastereo"));
        QVERIFY(!filter_list_contains(
            QVariantList { QVariantMap { { "name", "volume" } } }, "extrastereo"));
        QVERIFY(!filter_list_contains(QVariant(), "extrastereo"));
        // Filter names are matched with case.
        QVERIFY(!filter_list_contains(QVariant("ExtraStereo"), "extrastereo"));
    }

    void track_labels()
    {
        const QVariantMap full { { "type", "audio" }, { "id", 2LL }, { "title", "Main" },
            { "lang", "eng" }, { "codec", "aac" } };
        // Title and language are joined and the codec is left out; the next case shows it used
        // when both are absent.
        QCOMPARE(format_track_label(full, "audio"), QStringLiteral("Main / eng"));
        QCOMPARE(format_track_label({ { "id", 3LL }, { "codec", "ac3" } }, "audio"),
            QStringLiteral("ac3"));
        // With nothing but an id, the label is built from the track type and that id.
        QCOMPARE(format_track_label({ { "id", 4LL } }, "sub"), QStringLiteral("Subtitle 4"));
        QCOMPARE(format_track_label({ { "id", 4LL }, { "default", true } }, "sub"),
            QStringLiteral("Subtitle 4 (default)"));
        QCOMPARE(format_track_label({}, "weird"), QStringLiteral("None"));
        const QVariantList tracks { full, QVariantMap { { "type", "audio" }, { "id", 5LL } } };
        // The selected id arrives as text but still matches the numeric id 2.
        QCOMPARE(osd_track_label(tracks, "audio", QVariant("2"), "Audio track 2"),
            QStringLiteral("Main / eng"));
        // Track 5 has no title, language or codec, so the result equals the fallback text passed
        // as the last argument.
        QCOMPARE(osd_track_label(tracks, "audio", QVariant(5LL), "Audio track 5"),
            QStringLiteral("Audio track 5"));
        QVERIFY(track_disabled(QVariant(false)));
        QVERIFY(track_disabled(QVariant("no")));
        // An id of 0 means no track, just like false and the text no.
        QVERIFY(track_disabled(QVariant(0LL)));
        QVERIFY(!track_disabled(QVariant(1LL)));
    }

    void subtitle_cycling()
    {
        const QVariantList one { QVariantMap { { "type", "sub" }, { "id", 1LL } } };
        // The ring always starts with no, followed by the subtitle ids as text.
        const QStringList ring1 = subtitle_ring(one);
        QCOMPARE(ring1, (QStringList { "no", "1" }));
        // A false value stands for no at the first place, so one step forward gives 1. From 1 the
        // next step wraps back to no.
        QCOMPARE(next_subtitle_choice(ring1, QVariant(false), 1), QStringLiteral("1"));
        QCOMPARE(next_subtitle_choice(ring1, QVariant(1LL), 1), QStringLiteral("no"));
        // Stepping back from the first place wraps to the last.
        QCOMPARE(next_subtitle_choice(ring1, QVariant("no"), -1), QStringLiteral("1"));
        QCOMPARE(next_subtitle_choice(ring1, QVariant("0"), 1), QStringLiteral("1"));
        const QVariantList two { QVariantMap { { "type", "audio" }, { "id", 1LL } },
            QVariantMap { { "type", "sub" }, { "id", 3LL } },
            QVariantMap { { "type", "sub" }, { "id", 7LL } } };
        // The audio track is skipped although it has an id, and the subtitle ids may have gaps
        // because steps go by place, not by number.
        const QStringList ring2 = subtitle_ring(two);
        QCOMPARE(ring2, (QStringList { "no", "3", "7" }));
        // The choice auto is not in the ring and acts like no: forward gives the first track, 3,
        // and back gives the last, 7.
        QCOMPARE(next_subtitle_choice(ring2, QVariant("auto"), 1), QStringLiteral("3"));
        QCOMPARE(next_subtitle_choice(ring2, QVariant("auto"), -1), QStringLiteral("7"));
        QCOMPARE(next_subtitle_choice(ring2, QVariant("3"), 1), QStringLiteral("7"));
    }
};

// These rules use no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestPlaybackRules)
#include "test_playback_rules.moc"

// Guide times: offsets, "Z", local times (Europe/Berlin, with daylight
// saving), zone names and other tails, refused values, and the history
// cut-off counted in calendar days.

#include "epg_index_thread.h"
#include "guide_time.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtTest>

namespace {

// Expected values are built in UTC, so they do not depend on the zone the test runs under. They
// are doubles because that is what parse_guide_time yields.
double utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return double(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch());
}

} // namespace

class TestGuideTime : public QObject
{
    Q_OBJECT

private slots:
    // Every local row is written for CET (+1) or CEST (+2). Under another zone those rows would
    // fail for no fault of the parser, and a failure here makes Qt Test skip the test functions
    // altogether.
    void initTestCase()
    {
        // The test runs under a zone with daylight saving.
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
    }

    void readings_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("expected"); // -1: no value
        // The mark works because every expected time lies after 1970 and is therefore positive;
        // readings() tests for expected < 0.
        const double none = -1;
        QTest::newRow("offset +0100") << "20240115120000 +0100" << utc(2024, 1, 15, 11, 0);
        // The offset is subtracted: 12:00 minus -03:30 gives 15:30 UTC.
        QTest::newRow("offset -0330") << "20240115120000 -0330" << utc(2024, 1, 15, 15, 30);
        QTest::newRow("offset with colon") << "20240115120000 +01:00" << utc(2024, 1, 15, 11, 0);
        QTest::newRow("offset without blank") << "20240115120000+0100" << utc(2024, 1, 15, 11, 0);
        QTest::newRow("Z") << "20240115120000Z" << utc(2024, 1, 15, 12, 0);
        QTest::newRow("blank and Z") << "20240115120000 Z" << utc(2024, 1, 15, 12, 0);
        QTest::newRow("blanks around") << "  20240115120000 +0000 " << utc(2024, 1, 15, 12, 0);
        // An offset may carry seconds: 12:00:00 less 1:00:30 is 10:59:30.
        QTest::newRow("offset with seconds")
            << "20240115120000 +010030" << utc(2024, 1, 15, 10, 59, 30);
        QTest::newRow("local winter") << "20240115120000" << utc(2024, 1, 15, 11, 0);
        QTest::newRow("local summer") << "20240715120000" << utc(2024, 7, 15, 10, 0);
        QTest::newRow("hyphens and colons") << "2024-07-15 12:00:00" << utc(2024, 7, 15, 10, 0);
        QTest::newRow("hyphens without seconds") << "2024-07-15 12:00" << utc(2024, 7, 15, 10, 0);
        QTest::newRow("zone name read as local")
            << "20240715120000 CEST" << utc(2024, 7, 15, 10, 0);
        // The name is ignored, not looked up: 12:00 as CET gives 11:00 UTC, whereas a real EST
        // offset of -5 would give 17:00.
        QTest::newRow("zone name, winter") << "20240115120000 EST" << utc(2024, 1, 15, 11, 0);
        QTest::newRow("offset of hours only: local")
            << "20240715120000 +02" << utc(2024, 7, 15, 10, 0);
        QTest::newRow("offset of a day or more: local")
            << "20240715120000 +2500" << utc(2024, 7, 15, 10, 0);
        QTest::newRow("trailing text: local")
            << "20240715120000 (approx.)" << utc(2024, 7, 15, 10, 0);
        // The 13 digits split as 2024, 11, 5, 12, 00, 00: the month takes two digits, and the day
        // only one because 51 is no day.
        QTest::newRow("one-digit fields as strptime reads them")
            << "2024115120000" << utc(2024, 11, 5, 11, 0);
        // Compact times with the trailing fields left out: two digits a field.
        QTest::newRow("12 digits, offset") << "201607011230 +0100" << utc(2016, 7, 1, 11, 30);
        QTest::newRow("12 digits, another minute")
            << "201607011345 +0100" << utc(2016, 7, 1, 12, 45);
        QTest::newRow("12 digits, whole hour") << "201607011200 +0000" << utc(2016, 7, 1, 12, 0);
        QTest::newRow("12 digits, offset without blank")
            << "201607011230-01:30" << utc(2016, 7, 1, 14, 0);
        QTest::newRow("12 digits, Z") << "201607011230Z" << utc(2016, 7, 1, 12, 30);
        QTest::newRow("12 digits, local") << "201607011230" << utc(2016, 7, 1, 10, 30);
        QTest::newRow("12 digits, zone name") << "201607011230 BST" << utc(2016, 7, 1, 10, 30);
        QTest::newRow("12 digits, offset of hours only: local")
            << "201607011230 +02" << utc(2016, 7, 1, 10, 30);
        QTest::newRow("10 digits, offset") << "2016070112 +0000" << utc(2016, 7, 1, 12, 0);
        // Once 2016-11-01 01:01:02.
        QTest::newRow("10 digits, local") << "2016111112" << utc(2016, 11, 11, 11, 0);
        QTest::newRow("8 digits, offset") << "20160701 -0500" << utc(2016, 7, 1, 5, 0);
        // Missing hours mean local midnight, and 1 July 00:00 CEST is still 30 June in UTC.
        QTest::newRow("8 digits, local") << "20160701" << utc(2016, 6, 30, 22, 0);
        // Fields that do not fit two digits each, and odd lengths: as before.
        QTest::newRow("12 digits, hour 24") << "201607012430 +0000" << utc(2016, 7, 1, 2, 43);
        // Since 13 is no month, the split is 2016, 1, 30, 11, 23, 0: local 11:23, thus 10:23 UTC.
        QTest::newRow("12 digits, month 13") << "201613011230" << utc(2016, 1, 30, 10, 23);
        // Three digits are left for hour, minute and second, so each takes one: 01:02:03.
        QTest::newRow("11 digits") << "20160701123 +0000" << utc(2016, 7, 1, 1, 2, 3);
        QTest::newRow("6 digits") << "201607 +0000" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("blank") << "   " << none;
        QTest::newRow("words") << "tomorrow" << none;
        QTest::newRow("February 30") << "20240230120000 +0000" << none;
        QTest::newRow("second 60") << "20240115120060 +0000" << none;
        // With 13 refused as a month, a one-digit month lets the fields take at most 13 of the 14
        // digits, so no split uses them all.
        QTest::newRow("month 13") << "20241315120000" << none;
        QTest::newRow("leading tab is not a blank for the salvage")
            << "\t20240115120000 CET" << none;
        // This row and the next are two hours apart on the clock but one hour apart in UTC, 00:30
        // and 01:30. The fall back pair is three hours apart in UTC instead.
        QTest::newRow("clock change, before") << "20240331013000" << utc(2024, 3, 31, 0, 30);
        QTest::newRow("clock change, after") << "20240331033000" << utc(2024, 3, 31, 1, 30);
        QTest::newRow("fall back, before") << "20241027013000" << utc(2024, 10, 26, 23, 30);
        QTest::newRow("fall back, after") << "20241027033000" << utc(2024, 10, 27, 2, 30);
    }
    void readings()
    {
        QFETCH(QString, value);
        QFETCH(double, expected);
        const std::optional<double> got = guide::parse_guide_time(value);
        const std::optional<double> general = guide::detail::parse_guide_time_general(value);
        if (expected < 0) {
            // The message shows the value that was read although none was expected.
            QVERIFY2(!got, qPrintable(QString::number(got.value_or(0), 'f', 0)));
            QVERIFY(!general);
        } else {
            // QVERIFY leaves the function on failure, so the dereference below is not reached
            // without a value.
            QVERIFY(got);
            QCOMPARE(*got, expected);
            // The fast path and the general rule agree.
            QVERIFY(general);
            QCOMPARE(*general, expected);
        }
        // For the index thread's reader only acceptance or refusal is compared, not the time it
        // reads.
        QCOMPARE(EPGIndexThread::_parse_ts(value).has_value(), expected >= 0);
    }

    void local_times_inside_a_clock_change()
    {
        // The hour that does not exist is read with the offset before the
        // change, the hour that comes twice as its first occurrence; the
        // same whatever was read before it (a summer and a winter time).
        for (const char16_t *before : { u"20240715120000", u"20241215120000" }) {
            QVERIFY(guide::parse_guide_time(QStringView(before)));
            // 02:30 less the winter offset of one hour is 01:30 UTC. The fallback of -1 turns a
            // refused value into a plain mismatch.
            QCOMPARE(
                guide::parse_guide_time(u"20240331023000").value_or(-1), utc(2024, 3, 31, 1, 30));
            // The first 02:30 is still CEST, so two hours come off: 00:30 UTC.
            QCOMPARE(
                guide::parse_guide_time(u"20241027023000").value_or(-1), utc(2024, 10, 27, 0, 30));
            // This is the last second of the first pass through the repeated hour; the second pass
            // starts at 01:00:00 UTC.
            QCOMPARE(guide::parse_guide_time(u"20241027025959").value_or(-1),
                utc(2024, 10, 27, 0, 59, 59));
        }
    }

    void history_cut_off_counts_calendar_days()
    {
        // Yesterday's local midnight, also across the change to summer time:
        // 1 April 00:00 CEST minus one calendar day is 31 March 00:00 CET.
        QCOMPARE(guide::local_midnight_before(QDate(2024, 1, 16), 1), utc(2024, 1, 14, 23, 0));
        // Taking off 24 hours would give 22:00 UTC, because 31 March has only 23 hours.
        QCOMPARE(guide::local_midnight_before(QDate(2024, 4, 1), 1), utc(2024, 3, 30, 23, 0));
        // 27 October has 25 hours, so its midnight is 26 October 22:00 UTC; taking off 24 hours
        // would give 23:00.
        QCOMPARE(guide::local_midnight_before(QDate(2024, 10, 28), 1), utc(2024, 10, 26, 22, 0));
    }
};

QTEST_GUILESS_MAIN(TestGuideTime)
#include "test_guide_time.moc"

// Resume positions: the keys of an account's titles, the rules that decide
// whether a saved position is offered, the time code of the question, the
// 1 s / 5 s thresholds of recording, and the trimming to the newest 500.

#include "debug.h"
#include "overlay_state.h"
#include "resume_positions.h"
#include "stdout_capture.h"

#include <QtTest>

using settings::Json;

namespace {

Json entry(double pos, double dur, double updated = 0)
{
    return Json { { "position", pos }, { "duration", dur }, { "updated", updated } };
}

Json account(const char *server, const char *user)
{
    return Json { { "server", server }, { "username", user }, { "password", "pw" } };
}

} // namespace

class TestResumePositions : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void decision_data();
    void decision();
    void unreadable_entries_count_as_missing();
    void timecode_data();
    void timecode();
    void recording_thresholds();
    void trim_keeps_the_newest_stably();
};

void TestResumePositions::keys_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QString>("episode");
    QTest::newRow("trimmed") << " http://h:8080 " << " joe " << "42"
                             << "http://h:8080|joe|movie|42" << "http://h:8080|joe|series|7|ep|42";
    QTest::newRow("empty user") << "http://h" << "  " << "42" << "" << "";
    QTest::newRow("no id") << "http://h" << "joe" << "" << "" << "";
}

void TestResumePositions::keys()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, id);
    QFETCH(QString, movie);
    QFETCH(QString, episode);
    const std::optional<Json> acc
        = account(server.toUtf8().constData(), user.toUtf8().constData());
    QCOMPARE(resume::movie_key(acc, id).value_or(QString()), movie);
    QCOMPARE(resume::episode_key(acc, "7", id).value_or(QString()), episode);
    QVERIFY(!resume::movie_key(std::nullopt, "42"));
}

void TestResumePositions::decision_data()
{
    QTest::addColumn<double>("pos");
    QTest::addColumn<double>("dur");
    QTest::addColumn<int>("kind");
    using D = resume::ResumeDecision;
    QTest::newRow("600 at 579.9 asks") << 579.9 << 600.0 << int(D::Ask);
    QTest::newRow("600 at 580 over") << 580.0 << 600.0 << int(D::NearEnd);
    QTest::newRow("15 s always over") << 5.0 << 15.0 << int(D::NearEnd);
    QTest::newRow("22 at 2.5 near end") << 2.5 << 22.0 << int(D::NearEnd);
    QTest::newRow("3600 at 2.9 too early") << 2.9 << 3600.0 << int(D::TooEarly);
    QTest::newRow("3600 at 3.0 asks") << 3.0 << 3600.0 << int(D::Ask);
    QTest::newRow("duration 0") << 100.0 << 0.0 << int(D::NoDuration);
}

void TestResumePositions::decision()
{
    QFETCH(double, pos);
    QFETCH(double, dur);
    QFETCH(int, kind);
    const Json map { { "k", entry(pos, dur) } };
    const resume::ResumeDecision d = resume::decide_resume(map, "k");
    QCOMPARE(int(d.kind), kind);
    QCOMPARE(d.position, pos);
    QCOMPARE(int(resume::decide_resume(map, "other").kind), int(resume::ResumeDecision::NoEntry));
}

void TestResumePositions::unreadable_entries_count_as_missing()
{
    using D = resume::ResumeDecision;
    const Json map { { "text", { { "position", "100" }, { "duration", 600 } } },
        { "list", Json::array({ 1, 2 }) }, { "empty", Json::object() },
        { "no duration", { { "position", 100 } } } };
    QCOMPARE(int(resume::decide_resume(map, "text").kind), int(D::NoEntry));
    QCOMPARE(int(resume::decide_resume(map, "list").kind), int(D::NoEntry));
    QCOMPARE(int(resume::decide_resume(map, "empty").kind), int(D::NoEntry));
    QCOMPARE(int(resume::decide_resume(map, "no duration").kind), int(D::NoDuration));
    QCOMPARE(int(resume::decide_resume(Json::array(), "k").kind), int(D::NoEntry));

    // A key longer than any title's is dropped where the positions are read,
    // and named in the debug output; a key of as many characters as allowed,
    // in more bytes, is kept.
    const std::string over(size_t(resume::RESUME_KEY_MAX_CHARS) + 1, 'k');
    const std::string at_cap
        = QString(resume::RESUME_KEY_MAX_CHARS, QChar(0xE9)).toStdString();
    const Json entry { { "position", 100 }, { "duration", 600 } };
    const Json stored { { "a", entry }, { over, entry }, { at_cap, entry } };
    platform::DEBUG = true;
    StdoutCapture out;
    QCOMPARE(resume::positions_read(stored), Json({ { "a", entry }, { at_cap, entry } }));
    QVERIFY(QString::fromUtf8(out.take())
                .contains(QStringLiteral("[Resume] A saved position is not used: its key has %1 bytes")
                              .arg(over.size())));
    QCOMPARE(resume::positions_read(Json::array()), Json::object());
}

void TestResumePositions::timecode_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "0:00";
    QTest::newRow("3") << 3.0 << "0:03";
    QTest::newRow("59.9") << 59.9 << "0:59";
    QTest::newRow("65") << 65.0 << "1:05";
    QTest::newRow("3599") << 3599.0 << "59:59";
    QTest::newRow("3600") << 3600.0 << "1:00:00";
    QTest::newRow("3725") << 3725.0 << "1:02:05";
    QTest::newRow("36000") << 36000.0 << "10:00:00";
}

void TestResumePositions::timecode()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(overlay::format_timecode(seconds), text);
}

void TestResumePositions::recording_thresholds()
{
    Json map = Json::object();
    QHash<QString, double> saved;
    // First report: changed and saved.
    auto out = resume::record_position(map, saved, "k", 100.0, 5400.0, 1000.0);
    QVERIFY(out.changed && out.save);
    // Under a second from the stored position: nothing at all.
    out = resume::record_position(map, saved, "k", 100.6, 5400.0, 1001.0);
    QVERIFY(!out.changed && !out.save);
    QCOMPARE(map["k"]["updated"].get<double>(), 1000.0);
    // A second on, 4.9 s after the save: in memory only.
    out = resume::record_position(map, saved, "k", 101.0, 0.0, 1004.9);
    QVERIFY(out.changed && !out.save);
    QCOMPARE(map["k"]["position"].get<double>(), 101.0);
    // Duration 0 keeps the earlier duration.
    QCOMPARE(map["k"]["duration"].get<double>(), 5400.0);
    // Five seconds after the last save: saved again.
    out = resume::record_position(map, saved, "k", 110.0, 5400.0, 1005.0);
    QVERIFY(out.changed && out.save);
    // A map of the wrong kind starts over empty.
    Json wrong = Json::array();
    QVERIFY(resume::record_position(wrong, saved, "x", 50.0, 100.0, 2000.0).changed);
    QVERIFY(wrong.is_object());
}

void TestResumePositions::trim_keeps_the_newest_stably()
{
    Json map = Json::object();
    // 499 newer entries, then two tied on the border, then the newest.
    for (int i = 0; i < 499; ++i) {
        // Appended, not "k" + ...: GCC 12 warns (-Wrestrict) on that form.
        std::string key = "k";
        key += std::to_string(i);
        map[key] = entry(10, 100, 1000 + i);
    }
    map["tie-first"] = entry(10, 100, 500);
    map["tie-second"] = entry(10, 100, 500);
    map["bad"] = Json::array(); // not a record: updated at 0, first to go
    resume::trim_positions(map);
    QCOMPARE(map.size(), std::size_t(500));
    QVERIFY(map.contains("tie-first"));
    QVERIFY(!map.contains("tie-second"));
    QVERIFY(!map.contains("bad"));
    QCOMPARE(map.begin().key(), std::string("k498")); // newest first
    QCOMPARE(std::prev(map.end()).key(), std::string("tie-first"));
    Json small { { "a", entry(1, 2, 3) } };
    resume::trim_positions(small);
    QCOMPARE(small.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestResumePositions)
#include "test_resume_positions.moc"

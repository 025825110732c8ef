// How the bomb benchmarks read a load's end: a bomb refused by its cap, in the
// words the program really writes, gives figures; a bomb taken in, a load that
// never ended or failed any other way gives ERROR figures.

#include "bench_caps.h"
#include "xtream_api.h"
#include "xtream_catalog.h"

#include <QtTest>

namespace {

// The error text the program gives for reading `body` as an Xtream
// categories answer, as the window reads it.
QString categories_failure(const QByteArray &body)
{
    net::HttpResponse response;
    response.status = 200;
    response.url = QStringLiteral("http://127.0.0.1:1/player_api.php?username=***&password=***"
                                  "&action=get_live_categories");
    response.body = body;
    try {
        xtream::parse_categories(xtream::decode_answer(response));
        return QString();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

// A JSON list of `count` copies of `entry`.
QByteArray json_list(const QByteArray &entry, qint64 count)
{
    QByteArray out;
    out.reserve(2 + count * (entry.size() + 1));
    out += '[';
    for (qint64 i = 0; i < count; ++i) {
        if (i)
            out += ',';
        out += entry;
    }
    return out + ']';
}

// Why a load that ended with `outcome` measures nothing; "" when it does.
QString why_unmeasured(const QString &outcome, bool bomb)
{
    const char *why = bench::unmeasured_end(outcome, bomb);
    return QString::fromUtf8(why ? why : "");
}

} // namespace

class TestBenchOutcomes : public QObject
{
    Q_OBJECT

private slots:
    // The Xtream caps' refusals as the program writes them, alone (the worker
    // run) and in the window's box: each is a bomb's measured end.
    void refused_bomb_is_measured_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("more values than the decoder takes")
            << json_list("{}", net::DECODE_MAX_VALUES + 1);
        QTest::newRow("more categories than the list takes")
            << json_list("{\"category_id\":1}", xtream::XTREAM_MAX_LIST_ENTRIES + 1);
    }
    void refused_bomb_is_measured()
    {
        QFETCH(QByteArray, body);
        const QString refusal = categories_failure(body);
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(why_unmeasured(refusal, true), QString());
        QVERIFY2(bench::cap_refusal("Xtream API: Failed to load categories: " + refusal),
            qPrintable(refusal));
    }

    // Every other end of a load, for a bomb and for an input of real size.
    void other_ends_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("bomb");
        QTest::addColumn<QString>("why"); // "" when measured

        const QString values_cap = categories_failure(json_list("{}", net::DECODE_MAX_VALUES + 1));
        QTest::newRow("bomb taken in") << "loaded 67108860 channels" << true << "the cap let it in";
        QTest::newRow("bomb indexed")
            << "indexed: 1000 keys, 12000000 programmes" << true << "the cap let it in";
        QTest::newRow("bomb answer read") << "loaded" << true << "the cap let it in";
        QTest::newRow("bomb never ended")
            << "no report" << true << "the load did not run to its end";
        QTest::newRow("bomb not served")
            << "Failed to connect to 127.0.0.1 port 1: Connection refused" << true
            << "the load failed";
        QTest::newRow("bomb answer not JSON")
            << categories_failure("<html>too large</html>") << true << "the load failed";
        QTest::newRow("real size taken in") << "loaded 200000 channels" << false << "";
        QTest::newRow("real size refused") << values_cap << false << "the load failed";
        QTest::newRow("real size lost some")
            << "channels lost: loaded 5 channels" << false << "the load failed";
    }
    void other_ends()
    {
        QFETCH(QString, outcome);
        QFETCH(bool, bomb);
        QFETCH(QString, why);
        QCOMPARE(why_unmeasured(outcome, bomb), why);
    }
};

QTEST_GUILESS_MAIN(TestBenchOutcomes)
#include "test_bench_outcomes.moc"

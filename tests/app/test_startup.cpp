// Start-up decisions: the saved language, the proxy variables, where a missing
// libmpv is reported.

#include "config_json.h"
#include "file_contents.h"
#include "network_model.h"
#include "startup.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void language_from_settings_file_data();
    void language_from_settings_file();
    void proxy_variables_removed_others_kept();
    void mpv_failure_reporting();
};

void TestStartup::language_from_settings_file_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("has_code");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("damaged"); // the settings will come from the backup
    QTest::addColumn<QString>("kind"); // not a file of `content` (put_unreadable_file)

    QTest::newRow("first start") << QByteArray() << true << "en" << false << QString();
    QTest::newRow("invalid JSON") << QByteArray("{\"language\": ") << true << "en" << true
                                  << QString();
    QTest::newRow("top level array") << QByteArray("[\"de\"]") << true << "en" << true << QString();
    QTest::newRow("no key") << QByteArray("{\"theme\": \"dark\"}") << true << "en" << false
                            << QString();
    QTest::newRow("text") << QByteArray("{\"language\": \"de\"}") << true << "de" << false
                          << QString();
    QTest::newRow("null: system language")
        << QByteArray("{\"language\": null}") << false << "" << false << QString();
    // Not a text: names no language, so English stays and start-up goes on.
    QTest::newRow("number") << QByteArray("{\"language\": 42}") << true << "42" << false
                            << QString();
    QTest::newRow("object") << QByteArray("{\"language\": {\"a\": 1}}") << true << "{\"a\":1}"
                            << false << QString();
    QTest::newRow("not UTF-8") << QByteArray("{\"language\": \"\xff\"}") << true << "en" << true
                               << QString();
    QTest::newRow("nested without end")
        << QByteArray(100000, '[') << true << "en" << true << QString();
    // The rest of the file counts too, though only the language is kept.
    QTest::newRow("damaged after the key")
        << QByteArray("{\"language\": \"de\", \"favorites\": [1, }") << true << "en" << true
        << QString();
    const QByteArray deep = QByteArray(600, '[') + QByteArray(600, ']');
    QTest::newRow("nested deeper after the key")
        << (QByteArray("{\"language\": \"de\", \"x\": ") + deep + "}") << true << "en" << true
        << QString();
    QTest::newRow("repeated key: the last")
        << QByteArray("{\"language\": \"de\", \"theme\": 1, \"language\": \"fr\"}") << true << "fr"
        << false << QString();
    QTest::newRow("only at the top level")
        << QByteArray("{\"favorites\": [{\"language\": \"de\"}]}") << true << "en" << false
        << QString();
    // What the store sets aside as damaged gives no language either, and is
    // never opened or read whole.
    for (const char *kind : { "named pipe", "link to a device", "over the size cap" })
        QTest::newRow(kind) << QByteArray() << true << "en" << true << QString(kind);
    // The document's values counted, the ones skipped to find the language too.
    const auto with_values = [](long long values) {
        return "{\"language\": \"de\", \"x\": [" + QByteArray("0,").repeated(qsizetype(values - 4))
            + "0]}";
    };
    QTest::newRow("at the value cap")
        << with_values(settings::JSON_MAX_VALUES) << true << "de" << false << QString();
    QTest::newRow("past the value cap")
        << with_values(settings::JSON_MAX_VALUES + 1) << true << "en" << true << QString();
}

void TestStartup::language_from_settings_file()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, has_code);
    QFETCH(QString, code);
    QFETCH(bool, damaged);
    QFETCH(QString, kind);

    QTemporaryDir dir;
    if (!kind.isEmpty())
        QVERIFY(put_unreadable_file(
            kind, dir.filePath("config.json"), settings::SETTINGS_MAX_BYTES + 1));
    if (!content.isEmpty()) {
        QFile f(dir.filePath("config.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const startup::StartLanguage lang = startup::read_start_language(dir.path());
    QCOMPARE(lang.code.has_value(), has_code);
    if (has_code)
        QCOMPARE(*lang.code, code);

    // A damaged file is replaced by its backup when the window loads, so the
    // language comes from the backup as well.
    QFile bak(dir.filePath("config.bak"));
    QVERIFY(bak.open(QIODevice::WriteOnly));
    bak.write("{\"language\": \"uk\"}");
    bak.close();
    if (damaged)
        QCOMPARE(startup::read_start_language(dir.path()).code, std::optional<QString>("uk"));
    else
        QCOMPARE(startup::read_start_language(dir.path()).code, lang.code);
}

void TestStartup::proxy_variables_removed_others_kept()
{
    EnvGuard env;
    for (const char *name : network::PROXY_ENV_VARIABLES)
        env.set(name, "http://proxy.example:3128");
    env.set("NO_PROXY", "localhost");
    env.set("no_proxy", "localhost");
    env.set("FTP_PROXY", "http://proxy.example:3128");

    startup::remove_proxy_variables();

    for (const char *name : network::PROXY_ENV_VARIABLES)
        QVERIFY2(!qEnvironmentVariableIsSet(name), name);
    QCOMPARE(qEnvironmentVariable("NO_PROXY"), QString("localhost"));
    QCOMPARE(qEnvironmentVariable("no_proxy"), QString("localhost"));
    QCOMPARE(qEnvironmentVariable("FTP_PROXY"), QString("http://proxy.example:3128"));
    // Nothing set is no error.
    startup::remove_proxy_variables();
}

void TestStartup::mpv_failure_reporting()
{
    QVERIFY(startup::mpv_failure_is_boxed("win32"));
    QVERIFY(startup::mpv_failure_is_boxed("darwin"));
    QVERIFY(!startup::mpv_failure_is_boxed("linux"));
    QVERIFY(!startup::mpv_failure_is_boxed("freebsd"));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"

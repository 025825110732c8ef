// Every tr() text of the program must reach the user translated in every catalogue. The
// check re-extracts the texts exactly as the translators do (lupdate, run from the source
// root) into copies of the catalogues, so a text added to the code and never translated
// shows up as an unfinished message here, and the source tree is left untouched.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString context;
    QString source;
    bool unfinished = false;
    bool empty = true;
};

// Reads the messages of one catalogue; a message counts as done only if its translation
// is marked finished and holds text (every plural form included).
QList<Message> read_catalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool in_message = false;
    bool any_form_empty = false;
    bool has_forms = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !in_message) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                in_message = true;
                current = Message { context, {}, false, true };
                any_form_empty = false;
                has_forms = false;
            } else if (in_message && name == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (in_message && name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                current.unfinished = type == QLatin1String("unfinished")
                    || type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                // Plural messages hold <numerusform> children instead of text.
                QString text;
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        has_forms = true;
                        if (xml.readElementText().isEmpty())
                            any_form_empty = true;
                    }
                }
                current.empty = has_forms ? any_form_empty : text.isEmpty();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            in_message = false;
            messages.append(current);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList catalogue_names()
{
    return QDir(QStringLiteral(TARKEL_SOURCE_DIR "/translations"))
        .entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name);
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void complete_data();
    void complete();

private:
    QTemporaryDir work;
};

void TestCatalogues::initTestCase()
{
    QVERIFY(work.isValid());
    const QStringList names = catalogue_names();
    QVERIFY2(!names.isEmpty(), "no catalogues under translations/");
    QStringList args { QStringLiteral("-silent"), QStringLiteral("-locations"),
        QStringLiteral("none"), QStringLiteral("-no-obsolete"), QStringLiteral("app"),
        QStringLiteral("src"), QStringLiteral("-ts") };
    for (const QString &name : names) {
        const QString copy = work.filePath(name);
        QVERIFY(QFile::copy(QStringLiteral(TARKEL_SOURCE_DIR "/translations/") + name, copy));
        // Copies of read-only checkouts stay read-only; lupdate must write them.
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        args << copy;
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TARKEL_SOURCE_DIR));
    lupdate.start(QStringLiteral(TARKEL_LUPDATE), args);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
        qPrintable(QString::fromLocal8Bit(lupdate.readAllStandardError())));
}

// One row per catalogue, so `test_catalogues complete:tarkel_de` checks a single language.
void TestCatalogues::complete_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : catalogue_names())
        QTest::newRow(qPrintable(QFileInfo(name).completeBaseName())) << name;
}

void TestCatalogues::complete()
{
    QFETCH(QString, name);
    QString error;
    const QList<Message> messages = read_catalogue(work.filePath(name), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList missing;
    for (const Message &m : messages) {
        if (m.unfinished || m.empty)
            missing << QStringLiteral("  [%1] %2").arg(m.context, m.source);
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("%1: %2 of %3 messages missing or unfinished:\n%4")
                       .arg(name)
                       .arg(missing.size())
                       .arg(messages.size())
                       .arg(missing.join(QLatin1Char('\n')))));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"

// The language table and installing a language's catalogues.

#include "menu_rules.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace translations;

namespace {

// The text is looked up anew on each call, so the answer follows the translator installed at that
// moment. With none installed, translate() hands back its source text, which is why "Light Mode"
// stands for English in the tests below.
QString light_mode()
{
    return QCoreApplication::translate("MainWindow", "Light Mode");
}

// Qt's own catalogue answers for its standard texts.
QString qt_cancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

// The translator, the path override and the locale provider belong to the whole process, and
// QtTest runs the slots one after another in it. What one test installs would reach the next, so
// tests start from what cleanup() leaves behind.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, also when a check failed.
    // names_and_table relies on it: it expects "en" as the current language and the built-in path.
    void cleanup()
    {
        load_translation(qApp, QStringLiteral("en"));
        set_translations_path_override(QString());
        set_system_locale_provider({});
    }

    void german_catalogue_translates()
    {
        QVERIFY(load_translation(qApp, QStringLiteral("de")));
        QVERIFY(has_installed_translator());
        QCOMPARE(light_mode(), QStringLiteral("Heller Modus"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Installation Problem"),
            QStringLiteral("Installationsproblem"));
        // Placeholders survive translation and are filled afterwards.
        QCOMPARE(QCoreApplication::translate("channels", "Category: {name}")
                     .replace(QStringLiteral("{name}"), QStringLiteral("News")),
            QStringLiteral("Kategorie: News"));
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                + QStringLiteral("/qtbase_de.qm"))) {
            QVERIFY(has_installed_qt_translator());
            QCOMPARE(qt_cancel(), QStringLiteral("Abbrechen"));
            // Where Qt's catalogue writes "..." the program's own answers first.
            QCOMPARE(QCoreApplication::translate("QMessageBox", "Show Details..."),
                QStringLiteral("Details einblenden\u2026"));
        }
    }

    // Menu key hints are named as bound keys are: in the language in force.
    void key_hints_as_the_language_writes_them()
    {
        const QStringList hints { "Space", "Ctrl+S", "Ctrl+Left/Right", "PgUp", "F / F11 / ESC",
            "# / Shift+3", "0" };
        QStringList english;
        for (const QString &hint : hints)
            english << menus::native_key_hint(hint);
        QCOMPARE(english, hints);
        QCOMPARE(menus::format_menu_label("Stop", "Ctrl+S"), QStringLiteral("Stop\tCtrl+S"));
        // The German key names come from Qt's own catalogue. The English half above needs no file
        // and has already been checked when this skips.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German catalogue is not installed");
        QVERIFY(load_translation(qApp, QStringLiteral("de")));
        QStringList german;
        for (const QString &hint : hints)
            german << menus::native_key_hint(hint);
        // The parts of a hint are translated one by one and the separators kept: "Ctrl+Left/Right"
        // gives Strg, Links and Rechts around the same "+" and "/". Parts without a German name,
        // such as F11 and ESC, come back unchanged.
        QCOMPARE(german,
            (QStringList { "Leertaste", "Strg+S", "Strg+Links/Rechts", "Bild aufw\u00e4rts",
                "F / F11 / ESC", "# / Umschalt+3", "0" }));
        // The word the German catalogue had for an add-on, not a file's type.
        QCOMPARE(QCoreApplication::translate("MainWindow", "Extension:"),
            QStringLiteral("Dateiendung:"));
    }

    void every_catalogue_is_built_and_translated()
    {
        for (const auto &[code, locale] : SUPPORTED_LANGUAGES) {
            if (code == QLatin1String("en"))
                continue;
            QVERIFY2(load_translation(qApp, code), qPrintable(code));
            // A catalogue can load and still lack this entry, and then the source text comes back.
            // Loading alone is therefore not enough.
            QVERIFY2(light_mode() != QLatin1String("Light Mode"), qPrintable(code));
        }
        QCOMPARE(get_available_languages().size(), SUPPORTED_LANGUAGES.size());
    }

    void codes_outside_the_table_leave_english_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("EN") << QStringLiteral("EN");
        QTest::newRow("en_US") << QStringLiteral("en_US");
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("ja") << QStringLiteral("ja");
        QTest::newRow("zh") << QStringLiteral("zh");
    }
    void codes_outside_the_table_leave_english()
    {
        QFETCH(QString, code);
        // A null code asks for the system locale instead, as null_code_follows_the_system_locale
        // shows, so a null here would test another path.
        QVERIFY(!code.isNull());
        // German goes in first so that there is something to remove: a refused code returns false
        // and also takes the earlier language away, the program's translator and Qt's alike.
        QVERIFY(load_translation(qApp, QStringLiteral("de")));
        QCOMPARE(light_mode(), QStringLiteral("Heller Modus"));
        QVERIFY(!load_translation(qApp, code));
        QVERIFY(!has_installed_translator());
        QVERIFY(!has_installed_qt_translator());
        QCOMPARE(light_mode(), QStringLiteral("Light Mode"));
        QCOMPARE(qt_cancel(), QStringLiteral("Cancel"));
    }

    void english_removes_an_earlier_language()
    {
        QVERIFY(load_translation(qApp, QStringLiteral("fr")));
        QVERIFY(load_translation(qApp, QStringLiteral("en")));
        QVERIFY(!has_installed_translator());
        QCOMPARE(light_mode(), QStringLiteral("Light Mode"));
    }

    void null_code_follows_the_system_locale()
    {
        // A regional locale is accepted from the provider: pt_BR finds the Portuguese catalogue
        // and de_AT, below, the German one.
        set_system_locale_provider([] { return QStringLiteral("pt_BR"); });
        QVERIFY(load_translation(qApp));
        QCOMPARE(light_mode(), QStringLiteral("Modo claro"));
        // Qt's catalogue is asked for pt_PT, which the Qt installation may lack; the
        // language is in force either way.

        set_system_locale_provider([] { return QStringLiteral("zh_CN"); });
        // zh_CN from the system is refused, although the code zh_cn can be chosen explicitly. The
        // Portuguese installed just before is gone as well.
        QVERIFY(!load_translation(qApp, QString()));
        QVERIFY(!has_installed_translator());
        QCOMPARE(light_mode(), QStringLiteral("Light Mode"));

        set_system_locale_provider([] { return QStringLiteral("de_AT"); });
        QVERIFY(load_translation(qApp, QString()));
        QCOMPARE(light_mode(), QStringLiteral("Heller Modus"));
    }

    void simplified_chinese_by_its_own_code()
    {
        QVERIFY(load_translation(qApp, QStringLiteral("zh_cn")));
        QCOMPARE(light_mode(), QStringLiteral("浅色模式"));
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                + QStringLiteral("/qtbase_zh_CN.qm")))
            QVERIFY(has_installed_qt_translator());
    }

    void missing_catalogue_files()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        set_translations_path_override(dir.path());
        QCOMPARE(get_available_languages(), QStringList { QStringLiteral("en") });

        QVERIFY(QFile::copy(
            QStringLiteral(":/i18n/tarkel_de.qm"), dir.filePath(QStringLiteral("tarkel_de.qm"))));
        // The listing goes by the file being there, not by its contents, so this one is offered
        // and fails only when it is loaded.
        QFile broken(dir.filePath(QStringLiteral("tarkel_it.qm")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a catalogue");
        broken.close();
        QCOMPARE(get_available_languages(),
            (QStringList { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("it") }));

        // The French file is absent and the Italian one unreadable; both loads return false and
        // leave English. Loading German afterwards shows that a failure does not block a later
        // load.
        QVERIFY(!load_translation(qApp, QStringLiteral("fr")));
        QVERIFY(!load_translation(qApp, QStringLiteral("it")));
        QVERIFY(!has_installed_translator());
        QCOMPARE(light_mode(), QStringLiteral("Light Mode"));
        QVERIFY(load_translation(qApp, QStringLiteral("de")));
        QCOMPARE(light_mode(), QStringLiteral("Heller Modus"));
    }

    void names_and_table()
    {
        QCOMPARE(SUPPORTED_LANGUAGES.size(), 12);
        QCOMPARE(LANGUAGE_NAMES.size(), 12);
        // The two tables are compared index by index, so a language added to one must go into the
        // other at the same place.
        for (int i = 0; i < SUPPORTED_LANGUAGES.size(); ++i)
            QCOMPARE(LANGUAGE_NAMES[i].first, SUPPORTED_LANGUAGES[i].first);
        QCOMPARE(get_language_name(QStringLiteral("de")), QStringLiteral("Deutsch"));
        QCOMPARE(get_language_name(QStringLiteral("zh_cn")), QStringLiteral("简体中文"));
        QCOMPARE(get_language_name(QStringLiteral("xx")), QStringLiteral("xx"));
        QCOMPARE(get_current_language(), QStringLiteral("en"));
        QCOMPARE(get_translations_path(), QStringLiteral(":/i18n"));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"

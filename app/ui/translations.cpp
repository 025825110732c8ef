/*
 * Puts one interface language in force and formats figures, names and dates for it.
 * load_translation() is the one writer of the translators, their two flags and current_locale; the
 * formatting functions read that locale through interface_locale(), so they follow the last call
 * without being told. The two tables turn a code into a locale name or a display name. The path
 * overrides and the locale provider are read when a language is loaded or listed, so they have to
 * be set before that. The state is plain file-level variables, so calls belong on one thread.
 */
#include "translations.h"

#include "failure_text.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace translations {

// The second value names both the QLocale to format with and the suffix of Qt's own catalogue; a
// code missing here makes load_translation() return false.
const QList<std::pair<QString, QString>> SUPPORTED_LANGUAGES = {
    { QStringLiteral("en"), QStringLiteral("en_GB") },
    { QStringLiteral("es"), QStringLiteral("es_ES") },
    { QStringLiteral("pt"), QStringLiteral("pt_PT") },
    { QStringLiteral("fr"), QStringLiteral("fr_FR") },
    { QStringLiteral("de"), QStringLiteral("de_DE") },
    { QStringLiteral("it"), QStringLiteral("it_IT") },
    { QStringLiteral("ru"), QStringLiteral("ru_RU") },
    { QStringLiteral("ar"), QStringLiteral("ar_SA") },
    { QStringLiteral("tr"), QStringLiteral("tr_TR") },
    { QStringLiteral("nl"), QStringLiteral("nl_NL") },
    { QStringLiteral("zh_cn"), QStringLiteral("zh_CN") },
    { QStringLiteral("pl"), QStringLiteral("pl_PL") },
};

// Needs a row for the same codes as SUPPORTED_LANGUAGES; a code without one is shown as the bare
// code.
const QList<std::pair<QString, QString>> LANGUAGE_NAMES = {
    { QStringLiteral("en"), QStringLiteral("English") },
    { QStringLiteral("es"), QStringLiteral("Español") },
    { QStringLiteral("pt"), QStringLiteral("Português") },
    { QStringLiteral("fr"), QStringLiteral("Français") },
    { QStringLiteral("de"), QStringLiteral("Deutsch") },
    { QStringLiteral("it"), QStringLiteral("Italiano") },
    { QStringLiteral("ru"), QStringLiteral("Русский") },
    { QStringLiteral("ar"), QStringLiteral("العربية") },
    { QStringLiteral("tr"), QStringLiteral("Türkçe") },
    { QStringLiteral("nl"), QStringLiteral("Nederlands") },
    { QStringLiteral("zh_cn"), QStringLiteral("简体中文") },
    { QStringLiteral("pl"), QStringLiteral("Polski") },
};

namespace {

// The catalogues are compiled into the program's resources.
const char BUILTIN_PATH[] = ":/i18n";

// Texts of Qt's own that its catalogues end in "..." where the language
// writes "…": ours holds them again, set as the language writes them.
[[maybe_unused]] const char *const QT_TEXTS_SET_AGAIN[] = {
    QT_TRANSLATE_NOOP("QMessageBox", "Show Details..."),
    QT_TRANSLATE_NOOP("QMessageBox", "Hide Details..."),
};

// One pair of translators per process; each is released only after it left the
// application.
std::unique_ptr<QTranslator> _translator;
std::unique_ptr<QTranslator> _qt_translator;
bool translator_installed = false;
bool qt_translator_installed = false;
QString path_override;
QString qt_path_override;
std::function<QString()> system_locale_provider;
QLocale current_locale = QLocale::c();

std::optional<QString> lookup(const QList<std::pair<QString, QString>> &table, const QString &code)
{
    for (const auto &[key, value] : table) {
        if (key == code) // codes are compared exactly, case included
            return value;
    }
    return std::nullopt;
}

// For "de" and the built-in folder this gives ":/i18n/tarkel_de.qm".
QString catalogue_file(const QString &code)
{
    return QDir(get_translations_path())
        .filePath(QStringLiteral("tarkel_") + code + QStringLiteral(".qm"));
}

// Leaves the pointer null, so a repeated call does nothing; with no app the translator is just
// destroyed.
void remove_from(QCoreApplication *app, std::unique_ptr<QTranslator> &translator)
{
    if (!translator)
        return;
    if (app)
        app->removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QString get_translations_path()
{
    return path_override.isEmpty() ? QString::fromLatin1(BUILTIN_PATH) : path_override;
}

QStringList get_available_languages()
{
    // English needs no catalogue file, so it is listed unchecked, and the loop passes over it to
    // keep it from appearing twice.
    QStringList codes { QStringLiteral("en") };
    for (const auto &[code, locale] : SUPPORTED_LANGUAGES) {
        if (code != QLatin1String("en") && QFileInfo::exists(catalogue_file(code)))
            codes << code;
    }
    return codes;
}

QString get_language_name(const QString &lang_code)
{
    return lookup(LANGUAGE_NAMES, lang_code).value_or(lang_code);
}

bool load_translation(QCoreApplication *app, const QString &lang_code)
{
    // First, on every call: a failed call still leaves no earlier language installed.
    remove_from(app, _translator);
    remove_from(app, _qt_translator);
    translator_installed = false;
    qt_translator_installed = false;
    current_locale = QLocale::c();
    // Set again wherever current_locale changes, so both hold the same locale.
    net::set_figure_locale(current_locale);

    QString code = lang_code;
    // Only a null code asks the system; an empty but non-null one goes on to the table, finds no
    // row and fails. A system name of "de_DE" is cut to "de".
    if (code.isNull()) {
        const QString system
            = system_locale_provider ? system_locale_provider() : QLocale::system().name();
        code = system.left(2);
    }
    // English is the language of the source texts, so no translator is needed and the C locale set
    // above stays.
    if (code == QLatin1String("en"))
        return true;
    const std::optional<QString> qt_locale = lookup(SUPPORTED_LANGUAGES, code);
    if (!qt_locale)
        return false;

    _translator = std::make_unique<QTranslator>();
    const QString file = catalogue_file(code);
    if (!QFileInfo::exists(file) || !_translator->load(file))
        return false;
    // Moved off the C locale only once the program's catalogue has loaded, so a failed call does
    // not pair English texts with another language's formats.
    current_locale = QLocale(qt_locale->isEmpty() ? code : *qt_locale);
    net::set_figure_locale(current_locale);

    _qt_translator = std::make_unique<QTranslator>();
    const QString qt_dir = qt_path_override.isEmpty()
        ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
        : qt_path_override;
    // For "de" this asks for "qtbase_de_DE"; QTranslator::load() also tries shorter names, cut at
    // the underscore, so "qtbase_de.qm" is found too. A missing Qt catalogue does not fail the
    // call.
    const QString qt_name = QStringLiteral("qtbase_") + (qt_locale->isEmpty() ? code : *qt_locale);
    if (_qt_translator->load(qt_name, qt_dir) && app)
        qt_translator_installed = app->installTranslator(_qt_translator.get());
    // Ours is installed last, so it answers first: the only texts both hold
    // are Qt's own that ours sets in the language's way (QT_TEXTS_SET_AGAIN).
    if (app)
        translator_installed = app->installTranslator(_translator.get());
    // True tells that the program's catalogue was loaded; whether the application accepted it is
    // what has_installed_translator() reports.
    return true;
}

QString get_current_language()
{
    return QStringLiteral("en");
}

QLocale interface_locale()
{
    return current_locale;
}

QString local_fixed(double value, int decimals)
{
    return textrules::local_fixed(value, decimals, interface_locale());
}

QString labelled(const QString &label, const QString &value)
{
    return textrules::labelled(label, value, interface_locale());
}

QString quote_name(const QString &name)
{
    return textrules::quote_name(name, interface_locale());
}

QString quoted_names(const QStringList &names)
{
    return textrules::quoted_names(names, interface_locale());
}

QString group_digits(long long n)
{
    return textrules::group_digits(n, interface_locale());
}

QString long_date_text(const QDate &date)
{
    const QLocale locale = interface_locale();
    // Fixed pattern for English, where "dd" pads the day to two digits, so the fifth reads "05".
    if (locale.language() == QLocale::C)
        return locale.toString(date, QStringLiteral("dddd, MMM dd, yyyy"));
    // The language's own long order with the month abbreviated, as a heading fits.
    QString format = locale.dateFormat(QLocale::LongFormat);
    // A format without "MMMM" passes unchanged; "d MMMM yyyy" becomes "d MMM yyyy".
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(date, format);
}

void set_translations_path_override(const QString &path)
{
    path_override = path;
}

void set_system_locale_provider(std::function<QString()> provider)
{
    system_locale_provider = std::move(provider);
}

void set_qt_translations_path_override(const QString &path)
{
    qt_path_override = path;
}

bool has_installed_translator()
{
    return translator_installed;
}

bool has_installed_qt_translator()
{
    return qt_translator_installed;
}

} // namespace translations

#pragma once

// The twelve interface languages and putting one of them in force at start-up.
//
// Interface texts are English in the code and looked up through Qt's translators; another
// language installs the program's catalogue "tarkel_<code>.qm" and Qt's own "qtbase_"
// catalogue of its standard texts. The language is chosen once per process.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QCoreApplication;
class QDate;

namespace translations {

// Code -> Qt locale name, in table order (the order of every list built from it).
extern const QList<std::pair<QString, QString>> SUPPORTED_LANGUAGES;
// Code -> the language's own name.
extern const QList<std::pair<QString, QString>> LANGUAGE_NAMES;

// Where the catalogues live: compiled into the program under ":/i18n" unless overridden.
QString get_translations_path();
// Codes whose catalogue exists, "en" first.
QStringList get_available_languages();
// The language's own name; an unknown code yields itself.
QString get_language_name(const QString &lang_code);
// Removes the translators of an earlier call, then installs the language's catalogue and
// Qt's. A null code follows the system locale's first two letters. True for English or
// when the program's catalogue was installed.
bool load_translation(QCoreApplication *app, const QString &lang_code = QString());
// Always "en"; the running language is kept by the main window.
QString get_current_language();

// The locale of the language in force, in which dates are shown to the user. English,
// or no language in force, is the C locale (English names, fixed formats).
QLocale interface_locale();
// A figure with `decimals` decimals in the digits and decimal sign of the
// interface language ("1,5"), as Python formats the digits.
QString local_fixed(double value, int decimals);
// "label: value" with the interface language's colon ("Dimensions : 640x360"
// in French); with no value, the label and its colon for a value set after it.
QString labelled(const QString &label, const QString &value = QString());
// A name or path in the interface language's quotation marks, and several
// of them listed as it lists them.
QString quote_name(const QString &name);
QString quoted_names(const QStringList &names);
// A whole number with the digit grouping of the interface language
// ("2,000,000"; "2.000.000" in German).
QString group_digits(long long n);
// A day as a heading: weekday, day, abbreviated month and year in the interface
// language ("Thursday, Dec 17, 2026"; in German "Donnerstag, 17. Dez. 2026").
QString long_date_text(const QDate &date);

// ---- Seams for tests -------------------------------------------------------------------

// Catalogue folder in place of the built-in one; empty restores it.
void set_translations_path_override(const QString &path);
// The system locale's name (such as "de_DE"); null restores QLocale::system().
void set_system_locale_provider(std::function<QString()> provider);
// Qt's translations folder (QLibraryInfo's TranslationsPath unless overridden).
void set_qt_translations_path_override(const QString &path);
// Whether this unit's translators are installed now.
bool has_installed_translator();
bool has_installed_qt_translator();

} // namespace translations

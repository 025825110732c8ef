#pragma once

// The About dialog, the third-party licences dialog and the licence text
// viewer. Each is built anew from the current theme, palette and clock; the
// builders leave running the dialog to the caller, so a test can look inside.

#include "theme.h"

#include <QDate>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QPlainTextEdit;
class QWidget;

namespace help {

class HelpController;

// The link colour of the information dialogs: the palette's accent when it
// has one, else the theme's own.
QString info_accent(const ThemePalette &palette, const QString &theme);

// --- About ----------------------------------------------------------------------

inline constexpr int FIRST_YEAR = 2025;
// "2025" up to 2025, "2025-<year>" afterwards.
QString credit_year_range(int year);

// The About dialog above the window of `owner` as it is on `today`, with the program's icon from
// `icon_path` when that file exists; fitted and ready to run.
QDialog *build_about_dialog(HelpController &owner, const QDate &today, const QString &icon_path);

// --- licences -------------------------------------------------------------------

struct Component
{
    QString name;
    QString licence;
    QStringList texts; // licence keys, in display order
    QString url;
};

QList<Component> third_party_components();
// Every key some component lists: the only licence files ever read.
QStringList listed_licence_keys();

// The dialog's document: an introduction, one paragraph per component (its
// name linked to its page, its licence and links to its licence texts) and a
// closing note on the other system libraries.
QString licences_document_html(const QList<Component> &components, const QString &muted);

// The licences dialog above `parent`; its links open licence texts through
// `owner` and project pages in the browser.
QDialog *build_licences_dialog(HelpController &owner, QWidget *parent);

// Looks up a licence file by its resource name ("licenses/<key>.txt").
using ResourcePathFn = std::function<QString(const QString &)>;

// Shows the text of a listed licence key in a modal viewer above `parent`; a
// key no component lists reads nothing and shows nothing; an unreadable file
// gives a warning.
void show_licence_text(QWidget *parent, const QString &key, const ResourcePathFn &resource_path);

// The licence files are set in 80 columns; a few lines run a little longer.
inline constexpr int LICENCE_MIN_COLUMNS = 80;
inline constexpr int LICENCE_MAX_COLUMNS = 100;
// Room for the cursor and rounding beside the measured text.
inline constexpr int LICENCE_WIDTH_SLACK_PX = 4;
// The viewer's width for `text` in `view` inside `dialog`: its longest line
// (between the two column counts above) in the view's font, the document's
// and the frame's margins, the scroll bar and the dialog's margins.
int licence_dialog_width(QDialog *dialog, QPlainTextEdit *view, const QString &text);

// A dialog above `parent` titled `title`, at least `minimum` in size, showing
// `view` with a "Close" button across the bottom that accepts it.
QDialog *view_dialog(QWidget *parent, const QString &title, const QSize &minimum, QWidget *view);

// Runs a fitted dialog modally and deletes it afterwards (unless its parent
// took it along meanwhile).
void run_and_release(QDialog *dialog);

} // namespace help

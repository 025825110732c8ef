/*
 * Builds the About dialog, the licence list and the viewer for a single licence text. The first
 * two are returned unshown, with links and buttons that call back into the HelpController, which
 * must therefore outlive them. The component table feeds both the list's HTML and the set of keys
 * that show_licence_text accepts. A "license:" link carries such a key from the HTML to the
 * controller, while other links in the list go to the browser. The viewer is sized from its text,
 * run, and then deleted here.
 */
#include "info_dialogs.h"

#include "app_constants.h"
#include "guide_theme_colors.h"
#include "help_controller.h"
#include "help_links.h"
#include "prompts.h"
#include "screen_fit.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace help {

namespace {

// Keeps a label free of frame and fill, and leaves its text colour to the surrounding style;
// muted_style adds the colour.
const QString PLAIN_STYLE = QStringLiteral("border: none; background: transparent;");

QString player_name()
{
    return QString::fromUtf8(PLAYER_NAME);
}

QString muted_style(const GuideThemeColors &colors)
{
    return QStringLiteral("color: ") + colors.subtext
        + QStringLiteral("; border: none; background: transparent;");
}

QFrame *separator(const GuideThemeColors &colors)
{
    // Made without a parent; the layout it is added to hands it to the dialog. The same holds for
    // label() below.
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("background-color: ") + colors.panel_border
        + QStringLiteral("; max-height: 1px; border: none;"));
    return line;
}

QLabel *label(const QString &text, const QString &style, const char *object_name)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(style);
    l->setObjectName(QLatin1String(object_name));
    return l;
}

} // namespace

QString info_accent(const ThemePalette &palette, const QString &theme)
{
    // The palette's own accent wins. Only without one does the theme decide, and any name other
    // than exactly "dark" gets the light theme's blue.
    if (!palette.accent.isEmpty())
        return palette.accent;
    return theme == QLatin1String("dark") ? QStringLiteral("#4da3ff") : QStringLiteral("#2b7cff");
}

// --- About ----------------------------------------------------------------------

QString credit_year_range(int year)
{
    // A clock set before FIRST_YEAR, or an invalid date, whose year is 0, gives the single year,
    // so the range never runs backwards.
    if (year <= FIRST_YEAR)
        return QString::number(FIRST_YEAR);
    return QString::number(FIRST_YEAR) + QLatin1Char('-') + QString::number(year);
}

QDialog *build_about_dialog(HelpController &owner, const QDate &today, const QString &icon_path)
{
    const GuideThemeColors colors = owner.theme_colors();
    const QString accent = owner.accent();
    const QString muted = muted_style(colors);

    // Owned by the main window but only built here; showing and releasing it is left to the
    // caller.
    auto *dialog = new QDialog(owner.window());
    // The name is put in after translation, so each language can place the %s where its grammar
    // needs it.
    dialog->setWindowTitle(QCoreApplication::translate("MainWindow", "About %s")
                               .replace(QStringLiteral("%s"), player_name()));
    dialog->setMinimumWidth(400);
    dialog->setModal(true);
    auto *layout = new QVBoxLayout(dialog);
    layout->setSpacing(15);
    layout->setContentsMargins(20, 20, 20, 20);

    auto *header = new QHBoxLayout;
    QLabel *icon = label(QString(), PLAIN_STYLE, "aboutIcon");
    // Without the file the label stays empty and the dialog still opens. The picture is fitted
    // into the square without distortion: 128 by 64 becomes 64 by 32.
    if (QFileInfo::exists(icon_path))
        icon->setPixmap(
            QPixmap(icon_path).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    header->addWidget(icon);
    auto *titles = new QVBoxLayout;
    QLabel *name = label(
        QStringLiteral("<h2>") + player_name() + QStringLiteral("</h2>"), PLAIN_STYLE, "aboutName");
    name->setTextFormat(Qt::RichText);
    titles->addWidget(name);
    titles->addWidget(label(QCoreApplication::translate("MainWindow", "Version") + QLatin1Char(' ')
            + QString::fromUtf8(VERSION),
        muted, "aboutVersion"));
    titles->addStretch();
    header->addLayout(titles);
    header->addStretch();
    layout->addLayout(header);

    layout->addWidget(separator(colors));

    QLabel *description = label(QCoreApplication::translate("MainWindow",
                                    "A feature-rich IPTV player for live TV streaming."),
        PLAIN_STYLE, "aboutDescription");
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    layout->addWidget(description);

    QLabel *disclaimer = label(QCoreApplication::translate("MainWindow",
                                   "%s is a media player. It does not provide, host or include any "
                                   "channels or content.")
                                   .replace(QStringLiteral("%s"), player_name()),
        muted, "aboutDisclaimer");
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignCenter);
    layout->addWidget(disclaimer);

    const QString site = QString::fromUtf8(SITE_URL);
    // The link shows only the host name, while its target keeps the full address.
    QLabel *link = label(QStringLiteral("<a href=\"") + site + QStringLiteral("\" style=\"color: ")
            + accent + QStringLiteral(";\">") + QUrl(site).host() + QStringLiteral("</a>"),
        PLAIN_STYLE, "aboutSiteLink");
    link->setTextFormat(Qt::RichText);
    link->setAlignment(Qt::AlignCenter);
    // Opened as the Help menu's pages are: marked in the store build, and
    // copied with a word to the user when no browser takes it.
    link->setOpenExternalLinks(false);
    // The dialog is the connection's context object, so the lambda and its captured pointer are
    // dropped when the dialog is destroyed.
    QObject::connect(link, &QLabel::linkActivated, dialog, [&owner, dialog](const QString &target) {
        owner.open_page(target, dialog->windowTitle(), QStringLiteral("[about]"), dialog);
    });
    layout->addWidget(link);

    layout->addWidget(separator(colors));

    QLabel *credit
        = label(QCoreApplication::translate("MainWindow", "Made by the Tarkel Player authors, %s")
                    .replace(QStringLiteral("%s"), credit_year_range(today.year())),
            muted, "aboutCredit");
    credit->setAlignment(Qt::AlignCenter);
    layout->addWidget(credit);

    auto *buttons = new QHBoxLayout;
    auto *licences
        = new QPushButton(QCoreApplication::translate("MainWindow", "Third-Party Licenses"));
    // This dialog is passed as the parent, so the licence list opens above it rather than behind a
    // modal window.
    QObject::connect(licences, &QPushButton::clicked, dialog,
        [&owner, dialog] { owner._show_third_party_licenses(dialog); });
    buttons->addWidget(licences);
    auto *close = new QPushButton(QCoreApplication::translate("MainWindow", "Close"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    fit_dialog(dialog, buttons);
    return dialog;
}

// --- licences -------------------------------------------------------------------

QList<Component> third_party_components()
{
    // Built anew on each call, so the licence descriptions follow the language in use; names and
    // addresses are not translated.
    QList<Component> list;
    for (const ComponentCredit &c : THIRD_PARTY_COMPONENTS) {
        Component row { QString::fromUtf8(c.name),
            QCoreApplication::translate("MainWindow", c.licence), {}, QString::fromUtf8(c.url) };
        for (const char *key : c.texts) {
            // A null entry marks an unused slot. A component with nothing but nulls gets an empty
            // list, and its row then has no "Full text:" line.
            if (key)
                row.texts << QString::fromLatin1(key);
        }
        list << row;
    }
    return list;
}

QStringList listed_licence_keys()
{
    // Keys keep the order of their first appearance: texts of (A), (B, A) and () give A, B.
    // show_licence_text uses this list as its gate, so a new text must be named in the component
    // table before it can be opened.
    QStringList keys;
    for (const Component &c : third_party_components()) {
        for (const QString &key : c.texts) {
            if (!keys.contains(key))
                keys << key;
        }
    }
    return keys;
}

QString licences_document_html(const QList<Component> &components, const QString &muted)
{
    const QString full_text
        = QCoreApplication::translate("MainWindow", "Full text:").toHtmlEscaped();
    QString rows;
    for (const Component &c : components) {
        // Name and licence are escaped, but the address goes into the attribute as it is, as the
        // keys do below, so the table must hold values that need no escaping.
        rows += QStringLiteral("<p style=\"margin:0 0 10px 0\"><a href=\"") + c.url
            + QStringLiteral("\"><b>") + c.name.toHtmlEscaped() + QStringLiteral("</b></a>")
            + QStringLiteral("<br>") + c.licence.toHtmlEscaped();
        if (!c.texts.isEmpty()) {
            QStringList links;
            // The key is both the link's text and its path: "license:MIT" parses to scheme
            // "license" and path "MIT", which the click handler reads back.
            for (const QString &key : c.texts)
                links << QStringLiteral("<a href=\"license:") + key + QStringLiteral("\">") + key
                        + QStringLiteral("</a>");
            rows += QStringLiteral("<br><span style=\"color:") + muted + QStringLiteral(";\">")
                + full_text + QLatin1Char(' ') + links.join(QLatin1Char(' '))
                + QStringLiteral("</span>");
        }
        rows += QStringLiteral("</p>");
    }
    const QString intro = QCoreApplication::translate("MainWindow",
        "%s is built with the following open-source software. Each component is "
        "used under its own license, and the full license texts are included with "
        "the application.")
                              .replace(QStringLiteral("%s"), player_name());
    const QString closing = QCoreApplication::translate("MainWindow",
        "Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, "
        "fontconfig and more) are each used under their own open-source license. "
        "Their copyright notices are included in the package.");
    return QStringLiteral("<p>") + intro.toHtmlEscaped() + QStringLiteral("</p>") + rows
        + QStringLiteral("<p style=\"color:") + muted + QStringLiteral(";\">")
        + closing.toHtmlEscaped() + QStringLiteral("</p>");
}

QDialog *build_licences_dialog(HelpController &owner, QWidget *parent)
{
    const QString muted = owner.theme_colors().subtext;
    const QString accent = owner.accent();
    auto *browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("licencesBrowser"));
    // Stops the browser from trying to load a clicked link as its next document; anchorClicked is
    // still emitted and handled below.
    browser->setOpenLinks(false);
    // Has to precede setHtml(), since a default style sheet does not affect content that is
    // already in the document.
    browser->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: ") + accent + QStringLiteral("; text-decoration: none; }"));
    browser->setHtml(licences_document_html(third_party_components(), muted));
    QDialog *dialog
        = view_dialog(parent, QCoreApplication::translate("MainWindow", "Third-Party Licenses"),
            QSize(640, 560), browser);
    QObject::connect(
        browser, &QTextBrowser::anchorClicked, dialog, [&owner, dialog](const QUrl &url) {
            // Licence keys stay inside the application; component home pages go to open_url as
            // they are, without the clipboard fallback of open_site_page.
            if (url.scheme() == QLatin1String("license"))
                owner._show_license_text(dialog, url.path());
            else
                open_url(url);
        });
    fit_window(dialog);
    return dialog;
}

void show_licence_text(QWidget *parent, const QString &key, const ResourcePathFn &resource_path)
{
    // Only a listed key can name a file, so a crafted link reads nothing.
    if (!listed_licence_keys().contains(key))
        return;
    QFile file(resource_path(QStringLiteral("licenses/") + key + QStringLiteral(".txt")));
    // A listed key whose file cannot be opened ends in a warning, with no viewer created yet.
    if (!file.open(QIODevice::ReadOnly)) {
        Prompts::current().warning(parent,
            QCoreApplication::translate("MainWindow", "Third-Party Licenses"),
            QCoreApplication::translate("MainWindow", "The license text could not be found."));
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    auto *view = new QPlainTextEdit;
    view->setObjectName(QStringLiteral("licenceText"));
    view->setReadOnly(true);
    // With a fixed-width font, the column count in licence_dialog_width turns into a pixel width
    // that fits the real lines.
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setPlainText(text);
    // The title is the bare key in every language.
    QDialog *dialog = view_dialog(parent, key, QSize(640, 560), view);
    // As wide as the text's lines, so a paragraph is not broken in the middle
    // of its lines; the fit below keeps it within the screen.
    dialog->resize(std::max(dialog->minimumWidth(), licence_dialog_width(dialog, view, text)),
        dialog->minimumHeight());
    fit_window(dialog);
    run_and_release(dialog);
}

int licence_dialog_width(QDialog *dialog, QPlainTextEdit *view, const QString &text)
{
    // Adds up everything that takes horizontal space around the text. With 80 columns of 8 pixels,
    // a document margin of 4, a frame of 1, a scroll bar of 14 and layout margins of 9, that is
    // 640 + 8 + 2 + 14 + 18 = 682, plus the slack.
    int widest = 0;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // QString's own size counts UTF-16 units, where a character outside the basic plane takes
        // two and would make the line seem longer.
        widest = std::max(widest, int(textrules::codepoint_count(line.toString())));
        // The clamp below would cut a larger count anyway, so the remaining lines need no look.
        if (widest >= LICENCE_MAX_COLUMNS)
            break;
    }
    // An empty text leaves widest at 0 and gets LICENCE_MIN_COLUMNS.
    const int columns = std::clamp(widest, LICENCE_MIN_COLUMNS, LICENCE_MAX_COLUMNS);
    // Measured with the sheet's font and scroll bar, which polishing brings.
    dialog->ensurePolished();
    view->ensurePolished();
    view->verticalScrollBar()->ensurePolished();
    const int text_width
        = view->fontMetrics().horizontalAdvance(QString(columns, QLatin1Char('M')));
    // The document margin is a real number; rounding up keeps the last column from losing a
    // fraction of a pixel.
    const int document_margin = int(std::ceil(view->document()->documentMargin()));
    const QMargins outer = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
    return text_width + 2 * document_margin + 2 * view->frameWidth()
        + view->verticalScrollBar()->sizeHint().width() + outer.left() + outer.right()
        + LICENCE_WIDTH_SLACK_PX;
}

QDialog *view_dialog(QWidget *parent, const QString &title, const QSize &minimum, QWidget *view)
{
    // The view passes into the dialog's ownership through the layout, so callers must not delete
    // it. The size given is a lower bound, and each caller settles the final size before the
    // dialog is shown.
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setMinimumSize(minimum);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(view);
    auto *close = new QPushButton(QCoreApplication::translate("MainWindow", "Close"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(close);
    return dialog;
}

void run_and_release(QDialog *dialog)
{
    // The opener may go away while the dialog runs and take it along.
    QPointer<QDialog> guard(dialog);
    dialog->exec();
    // If the parent has already destroyed the dialog, the guard is null and the delete does
    // nothing, where the plain pointer would be freed twice.
    delete guard.data();
}

} // namespace help

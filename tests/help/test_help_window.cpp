// Help, Keyboard Shortcuts, About and the licence dialogs in the real window,
// reached the way a user reaches them (the Help menu's entries and F1), and
// the links to the maker's pages: the store-build form, the "?" help dots and
// the clipboard fallback when no browser opens.

#include "app_constants.h"
#include "app_folders.h"
#include "guide_theme_colors.h"
#include "help_documents.h"
#include "help_links.h"
#include "info_dialogs.h"
#include "main_window.h"
#include "help_controller.h"
#include "modal_helpers.h"
#include "recording_prompts.h"
#include "temp_home.h"
#include "theme_controller.h"
#include "translations.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Marks every text of the window's context, so a test sees what is translated.
class MarkingTranslator : public QTranslator
{
public:
    // Qt asks each installed translator in turn and skips one that returns a null string. Texts of
    // other contexts therefore keep their usual wording, while "Stop" asked for in the MainWindow
    // context comes back as "<<Stop>>".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "MainWindow")
            return QString();
        return QStringLiteral("<<") + QString::fromUtf8(source) + QStringLiteral(">>");
    }
    // A QTranslator that has loaded no catalogue reports itself empty, and Qt then treats its
    // installation as failed. The texts here are made in code, so the answer has to be given by
    // hand.
    bool isEmpty() const override { return false; }
};

// Row counts of the tables of an HTML document, in order.
QList<int> table_rows(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    QList<int> rows;
    // Only direct children of the root frame are visited, so a table nested in another table's
    // cell would not be counted. Header rows count like any other row.
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            rows << table->rows();
    }
    return rows;
}

// Lets Qt parse the HTML and write it out again as text: tags and entities are resolved, each
// table cell lands on its own line, and no-break spaces become ordinary blanks. The expected
// strings with "\n" in them rely on this.
QString plain(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// Collects whole lines such as "3. Playback Controls". The multiline option lets ^ and $ match at
// every line; without it they would match only at the ends of the whole text.
QStringList numbered_headings(const QString &text)
{
    QStringList out;
    static const QRegularExpression heading(
        QStringLiteral("^\\d+\\. .*$"), QRegularExpression::MultilineOption);
    auto it = heading.globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(0);
    return out;
}

// Searches all descendants of `parent` by object name and keeps the visible ones, because a closed
// dialog can remain a child until it is actually deleted.
QList<QDialog *> visible_dialogs(QWidget *parent, const char *object_name)
{
    QList<QDialog *> out;
    for (QDialog *d : parent->findChildren<QDialog *>(QLatin1String(object_name))) {
        if (d->isVisible())
            out << d;
    }
    return out;
}

// The Help menu of the window's menu bar.
QMenu *help_menu(MainWindow &w)
{
    // The lookup compares with the English title, so it serves only windows built in English and
    // yields nullptr otherwise. The language test searches for the translated title itself.
    for (QAction *a : w.menuBar()->actions()) {
        if (a->text() == QLatin1String("Help"))
            return a->menu<QMenu *>();
    }
    return nullptr;
}

// A file that cannot be opened gives a null string, the same size as an empty one, so callers
// detect a missing file by checking the size.
QString file_text(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Qt Test runs init and cleanup around every test function and around every data row, so each run
// starts with a new home, a new window and empty records. A slot ending in _data fills the table
// for the slot of the same name.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void help_menu_and_f1();
    void guide_and_tables_translate_words_not_keys();
    void shortcut_dialogs_stay_open_beside_the_window();
    void about_dialog();
    void guide_and_licences_speak_the_language_data();
    void guide_and_licences_speak_the_language();
    void about_opens_the_licences_from_the_menu();
    void licences_open_listed_files_only();
    void licence_document_escapes_names();
    void site_links_data();
    void site_links();
    void help_dot_placement();
    void help_dot_follows_its_group_box();
    void pages_fall_back_to_the_clipboard();

private:
    // Members are destroyed in reverse order, so a window still alive when the test object goes is
    // destroyed before the home it was built in. cleanup follows the same order.
    std::unique_ptr<TempHome> home_;
    std::unique_ptr<MainWindow> window_;
    RecordingPrompts prompts_;
    // Addresses offered to the installed opener, in order, including those it reports as not
    // opened.
    QList<QUrl> opened_;
};

void TestHelpWindow::init()
{
    // The home, the prompt recorder and the URL opener are all in place before the window is
    // constructed, so whatever its constructor does already meets them. Building the window
    // earlier would bypass them.
    home_ = std::make_unique<TempHome>();
    QVERIFY(home_->isValid());
    Prompts::install(&prompts_);
    prompts_.seen.clear();
    opened_.clear();
    // Records the address in place of starting a browser. Returning true reports success; the
    // clipboard test installs an opener that returns false to reach the fallback.
    help::set_url_opener([this](const QUrl &url) {
        opened_ << url;
        return true;
    });
    window_ = std::make_unique<MainWindow>();
}

void TestHelpWindow::cleanup()
{
    // The window goes first, while the opener, the recorder and the home it was built with are
    // still there.
    window_.reset();
    help::set_url_opener({});
    Prompts::install(nullptr);
    home_.reset();
}

void TestHelpWindow::help_menu_and_f1()
{
    MainWindow &w = *window_;
    QMenu *menu = help_menu(w);
    QVERIFY(menu);
    QCOMPARE(w.menuBar()->actions().last()->menu<QMenu *>(), menu);
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("--") : a->text());
    QCOMPARE(texts,
        (QStringList { "View Help (F1)", "Keyboard Shortcuts", "--", "Send Feedback",
            "Privacy Policy", "--", "About" }));
    QAction *view_help = menu->actions().at(0);
    // "(F1)" is in the words: the menu shows no second key beside them.
    QVERIFY(view_help->shortcut().isEmpty());
    for (QAction *a : menu->actions())
        QVERIFY(a->isEnabled() && a->isVisible() && !a->isCheckable());

    w.show();
    // A window's shortcuts fire only while that window is active, so the F1 key below must not be
    // sent before the activation has arrived.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // The handler has to be waiting before the key is sent: the guide runs its own event loop
    // inside keyClick, which returns only once the handler has rejected the dialog. That is why
    // `seen` can be compared straight afterwards without waiting.
    QStringList seen;
    int open_guides = 0;
    QString text;
    expect_modal(
        "Help",
        [&](QDialog *d) {
            // A failing check inside this lambda returns from the lambda only. The handler still
            // rejects the dialog afterwards, so the test goes on, already marked as failed, and
            // does not hang.
            QCOMPARE(d->parentWidget(), &w);
            QVERIFY(d->minimumWidth() <= 750 && d->minimumHeight() <= 650);
            text = d->findChild<QTextBrowser *>()->toPlainText();
            // F1 while the guide runs reaches no window behind it.
            QTest::keyClick(&w, Qt::Key_F1);
            // Runs whatever the key may have queued before the guides are counted; a second guide
            // would make the count 2.
            QCoreApplication::processEvents();
            open_guides = visible_dialogs(&w, "helpDialog").size();
        },
        &seen);
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(seen, QStringList { "Help" });
    QCOMPARE(open_guides, 1);
    const QStringList headings = numbered_headings(text);
    QCOMPARE(headings.size(), 13);
    QCOMPARE(headings.first(), QStringLiteral("1. Getting Started"));
    QCOMPARE(headings.last(), QStringLiteral("13. Tips & Tricks"));
    QVERIFY(text.contains(QStringLiteral("Tarkel Player Help")));
    QVERIFY(text.contains(QStringLiteral("File \u2192 Playlists: Opens the Playlist Manager")));
    QVERIFY(text.contains(QStringLiteral("For keyboard shortcuts, see Help menu.")));
    // The closed guide is gone; the window holds none.
    QTRY_VERIFY(w.findChildren<QDialog *>("helpDialog").isEmpty());

    // The menu entry opens the same guide.
    expect_modal("Help", {}, &seen);
    // trigger() also blocks until the dialog has been rejected, so the second title is already in
    // `seen` on the next line.
    view_help->trigger();
    QCOMPARE(seen.size(), 2);
}

void TestHelpWindow::guide_and_tables_translate_words_not_keys()
{
    // English: texts exactly as written, the two tables of 8 and 1 + 11 rows
    // (a table's cells come out one per line).
    const QString guide = help::help_guide_html();
    QCOMPARE(table_rows(guide), (QList<int> { 8, 12 }));
    const QString guide_text = plain(guide);
    for (const char *expected : { "Drag & Drop: Drop .m3u files", "Stop\nCtrl+S",
             "Frame Step Forward\n. (period)", "Previous Channel\n\u2191 / \u2190 / B",
             "Multi-View\nM", "Volume Up / Volume Down\n0 / 9",
             "Previous Channel / Next Channel\n\u2191/\u2190 or \u2193/\u2192 or B/N",
             "Cycle audio tracks\n# (Shift+3)", "Help\nF1",
             "General \u2192 Startup Action: Choose what happens",
             "Right-click a category and select Add Parental Protection." })
        QVERIFY2(guide_text.contains(QString::fromUtf8(expected)), expected);
    // The columns are the other way round from the guide: here the key comes first and the action
    // second, as in "9 / 0" followed by "Volume down / up", while the guide writes "Stop" before
    // "Ctrl+S".
    const QString keys = help::keyboard_shortcuts_html();
    QCOMPARE(table_rows(keys), (QList<int> { 7, 5, 4, 3, 2, 5 }));
    const QString keys_text = plain(keys);
    QVERIFY(keys_text.contains("9 / 0\nVolume down / up\nMouse Scroll\nVolume up / down"));
    QVERIFY(keys_text.contains("# (Shift+3)\nCycle audio tracks\nA\nCycle aspect ratio\nI\nShow "
                               "statistics (toggle)"));

    // Both documents look their texts up when they are built, so the translator needs to be
    // installed only for these two calls.
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    const QString marked_guide = plain(help::help_guide_html());
    const QString marked_keys = plain(help::keyboard_shortcuts_html());
    QCoreApplication::removeTranslator(&marker);

    // The number stays outside the marks, so the heading pattern still matches. The same holds for
    // arrows, colons and keys like "Ctrl+S", which translators never see; ". (period)" is marked
    // because it contains a word.
    const QStringList headings = numbered_headings(marked_guide);
    QCOMPARE(headings.size(), 13);
    QCOMPARE(headings.at(2), QStringLiteral("3. <<Playback Controls>>"));
    for (const char *expected :
        { "<<Tarkel Player Help>>", "<<File>> \u2192 <<Playlists>>: <<Opens", "<<Stop>>\nCtrl+S",
            "<<Frame Step Forward>>\n<<. (period)>>",
            "<<Seek -1 / +1 minute>>\nCtrl+Down / Ctrl+Up",
            "<<Previous Channel>> / <<Next Channel>>\n<<\u2191/\u2190 or \u2193/\u2192 or B/N>>",
            "<<Action>>\n<<Shortcut>>", "<<Cycle audio tracks>>\n# (Shift+3)" })
        QVERIFY2(marked_guide.contains(QString::fromUtf8(expected)), expected);
    for (const char *expected :
        { "<<Keyboard Shortcuts>>", "Ctrl+Left / Ctrl+Right\n<<Seek -/+ 10 seconds>>",
            "<<. (period)>>\n<<Frame step forward>>", "<<Mouse Scroll>>\n<<Volume up / down>>",
            "N\n<<Next channel>>", "\u2192 / \u2193 (Right/Down)\n<<Next channel>>" })
        QVERIFY2(marked_keys.contains(QString::fromUtf8(expected)), expected);
}

void TestHelpWindow::shortcut_dialogs_stay_open_beside_the_window()
{
    MainWindow &w = *window_;
    QAction *shortcuts = help_menu(w)->actions().at(1);
    // Neither call blocks, since these dialogs are not modal, and the second trigger opens another
    // dialog where it could have raised the first.
    shortcuts->trigger();
    shortcuts->trigger();
    const QList<QDialog *> open = visible_dialogs(&w, "shortcutsDialog");
    QCOMPARE(open.size(), 2);
    QVERIFY(!QApplication::activeModalWidget());
    for (QDialog *d : open) {
        QVERIFY(!d->isModal());
        QCOMPARE(d->windowTitle(), QStringLiteral("Keyboard Shortcuts"));
        QCOMPARE(table_rows(d->findChild<QTextBrowser *>()->toHtml()).size(), 6);
    }
    // The actions of every section start at one x.
    {
        // Takes the laid-out x of the first block in column 1 of each table, rounded so that
        // fractions of a pixel do not count as differences. A set with one member means that all
        // sections line up.
        QTextDocument *doc = open[0]->findChild<QTextBrowser *>()->document();
        QSet<int> action_x;
        for (QTextFrame *frame : doc->rootFrame()->childFrames())
            if (auto *table = qobject_cast<QTextTable *>(frame))
                action_x << qRound(
                    doc->documentLayout()
                        ->blockBoundingRect(table->cellAt(0, 1).firstCursorPosition().block())
                        .x());
        QCOMPARE(action_x.size(), 1);
    }
    // A QPointer turns null when its object is destroyed, so it tells a deleted dialog from one
    // that is merely hidden. The checks poll because the deletion may need a turn of the event
    // loop.
    QPointer<QDialog> first = open[0];
    QPointer<QDialog> second = open[1];
    QPushButton *close = first->findChild<QPushButton *>();
    QCOMPARE(close->text(), QStringLiteral("Close"));
    close->click();
    QTRY_VERIFY(first.isNull());
    QVERIFY(second && second->isVisible());
    second->close();
    QTRY_VERIFY(second.isNull());
}

void TestHelpWindow::about_dialog()
{
    MainWindow &w = *window_;
    const QString icon = get_icon_path(QStringLiteral("app.png"));
    auto text_of = [](QDialog *d, const char *name) {
        return d->findChild<QLabel *>(QLatin1String(name))->text();
    };
    // The dialog is built but never run, so its labels can be read without a handler. The date is
    // passed in, which keeps the expected year independent of the clock.
    std::unique_ptr<QDialog> d(help::build_about_dialog(*w._help, QDate(2025, 3, 1), icon));
    QCOMPARE(d->windowTitle(), QStringLiteral("About Tarkel Player"));
    QVERIFY(d->isModal());
    QCOMPARE(text_of(d.get(), "aboutVersion"), QStringLiteral("Version ") + VERSION);
    QVERIFY(text_of(d.get(), "aboutCredit").endsWith(QStringLiteral(", 2025")));
    QVERIFY(
        text_of(d.get(), "aboutDisclaimer").startsWith(QStringLiteral("Tarkel Player is a media")));
    const QPixmap pixmap = d->findChild<QLabel *>("aboutIcon")->pixmap();
    QVERIFY(!pixmap.isNull() && pixmap.width() <= 64 && pixmap.height() <= 64);

    // The credit starts at 2025 and becomes a range only for later years: 2024 and 2025 both give
    // "2025", 2026 gives "2025-2026". A clock set too early thus produces no backward range.
    QVERIFY(text_of(
        std::unique_ptr<QDialog>(help::build_about_dialog(*w._help, QDate(2024, 12, 31), icon)).get(),
        "aboutCredit")
                .endsWith(", 2025"));
    QVERIFY(text_of(
        std::unique_ptr<QDialog>(help::build_about_dialog(*w._help, QDate(2026, 1, 1), icon)).get(),
        "aboutCredit")
                .endsWith(", 2025-2026"));
    QCOMPARE(help::credit_year_range(2027), QStringLiteral("2025-2027"));

    // Without "app.png" the header keeps an empty icon beside the name.
    std::unique_ptr<QDialog> bare(
        help::build_about_dialog(*w._help, QDate(2025, 1, 1), "/nowhere/app.png"));
    QVERIFY(bare->findChild<QLabel *>("aboutIcon")->pixmap().isNull());
    QVERIFY(text_of(bare.get(), "aboutName").contains(QStringLiteral("<h2>Tarkel Player</h2>")));

    // Link and muted colours by palette and theme.
    struct Case
    {
        QString theme;
        QString accent;
        QString link;
        QString muted;
        QString line;
    };
    // An empty accent leaves the theme's own link colour. The third row sets one on the dark
    // theme: only the link changes to #abcdef, while the muted and line colours stay those of the
    // second row.
    const Case cases[] = {
        { "light", "", "#2b7cff", "#5a5d66", "#d9dce3" },
        { "dark", "", "#4da3ff", "#a0a4ab", "#3a3c44" },
        { "dark", "#abcdef", "#abcdef", "#a0a4ab", "#3a3c44" },
    };
    for (const Case &c : cases) {
        w._theme->name = c.theme;
        // A fresh palette for each case keeps the accent of the previous one from carrying over.
        w._theme->palette = ThemePalette {};
        w._theme->palette.accent = c.accent;
        std::unique_ptr<QDialog> about(help::build_about_dialog(*w._help, QDate(2025, 1, 1), icon));
        QVERIFY(text_of(about.get(), "aboutSiteLink").contains("color: " + c.link + ";"));
        QVERIFY(about->findChild<QLabel *>("aboutVersion")->styleSheet().contains(c.muted));
        // QLabel derives from QFrame, so this list holds the labels too. Counting only frames of
        // HLine shape picks out the two separator lines.
        const QList<QFrame *> lines = about->findChildren<QFrame *>();
        QVERIFY(std::count_if(lines.begin(), lines.end(), [&](QFrame *f) {
            return f->frameShape() == QFrame::HLine && f->styleSheet().contains(c.line);
        }) == 2);
        QCOMPARE(w._help->theme_colors().subtext, c.muted);
    }

    // The site link shows the host and is opened by the program in both
    // builds; the store build marks it.
    QLabel *link = d->findChild<QLabel *>("aboutSiteLink");
    QVERIFY(link->text().contains(">tarkel.example</a>"));
    // A QLabel that opens external links itself does not emit linkActivated. With that turned off
    // the click reaches the program's own handler, and emitting the signal by hand takes the same
    // path.
    QVERIFY(!link->openExternalLinks());
    emit link->linkActivated(QString::fromUtf8(SITE_URL));
    QCOMPARE(opened_, QList<QUrl> { QUrl(QString::fromUtf8(SITE_URL)) });
    opened_.clear();
    // The dialog is built anew after the flag changes, and its link must then reach the opener
    // with "?from=mas" added.
    w._help->_store_build = true;
    std::unique_ptr<QDialog> store(help::build_about_dialog(*w._help, QDate(2025, 1, 1), icon));
    QLabel *store_link = store->findChild<QLabel *>("aboutSiteLink");
    QVERIFY(!store_link->openExternalLinks());
    emit store_link->linkActivated(QString::fromUtf8(SITE_URL));
    QCOMPARE(opened_, QList<QUrl> { QUrl(QString::fromUtf8(SITE_URL) + "?from=mas") });
}

// In another language the guide's menu places take its colon and the
// licences are described in its words, reached through F1 and About.
void TestHelpWindow::guide_and_licences_speak_the_language_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("place"); // a menu place in the guide, with its colon
    QTest::addColumn<QString>("licence"); // a licence description
    // French puts a no-break space before the colon, German puts nothing there. The two rows thus
    // check that the colon comes from the translation and is not appended by the guide.
    QTest::newRow("fr") << "fr"
                        << QString::fromUtf8("Fichier \u2192 Listes de lecture\u00a0: Ouvre")
                        << QString::fromUtf8(
                               "GNU LGPL version 2.1 ou ultérieure, certaines parties "
                               "sous GNU GPL version 2 ou ultérieure");
    QTest::newRow("de") << "de" << QString::fromUtf8("Datei \u2192 Playlists: Öffnet")
                        << QString::fromUtf8("curl-Lizenz (von MIT/X abgeleitet)");
}

void TestHelpWindow::guide_and_licences_speak_the_language()
{
    QFETCH(QString, code);
    QFETCH(QString, place);
    QFETCH(QString, licence);
    QVERIFY(translations::load_translation(qApp, code));
    // Failed checks return from the function at once, so a scope guard puts English back on every
    // way out; otherwise the tests that follow would look for English titles in a translated
    // window.
    const auto english = qScopeGuard([] { translations::load_translation(qApp, "en"); });
    // init built its window before the language was loaded, so a new one is needed for translated
    // menus. The new window is constructed first, and only then does the assignment destroy the
    // old one.
    window_ = std::make_unique<MainWindow>();
    MainWindow &w = *window_;
    // Looks words up in the same context as the window, so menus, titles and buttons are found by
    // their translated text without repeating it here.
    const auto words
        = [](const char *text) { return QCoreApplication::translate("MainWindow", text); };
    QMenu *help = nullptr;
    for (QAction *a : w.menuBar()->actions())
        if (a->text() == words("Help"))
            help = a->menu<QMenu *>();
    QVERIFY(help);
    // The raw text keeps the no-break spaces the plain text writes as blanks.
    QString guide, licences;
    QStringList seen;
    expect_modal(
        words("Help"),
        [&](QDialog *d) { guide = d->findChild<QTextBrowser *>()->document()->toRawText(); },
        &seen);
    help->actions().first()->trigger();
    QVERIFY2(guide.contains(place), qPrintable(guide.left(2000)));

    expect_modal(
        words("About %s").replace("%s", "Tarkel Player"),
        [&](QDialog *about) {
            // The second handler is created from inside the first, just before the button is
            // clicked, because the licences dialog blocks within click().
            expect_modal(
                words("Third-Party Licenses"),
                [&](QDialog *d) {
                    licences = d->findChild<QTextBrowser *>()->document()->toRawText();
                },
                &seen);
            for (QPushButton *b : about->findChildren<QPushButton *>())
                if (b->text() == words("Third-Party Licenses"))
                    b->click();
        },
        &seen);
    help->actions().last()->trigger();
    // Help, About and the licences make three. A handler that gave up on its dialog would leave
    // the list shorter.
    QCOMPARE(seen.size(), 3);
    QVERIFY2(licences.contains(licence), qPrintable(licences));
    // The window is destroyed before the scope guard switches the language back.
    window_.reset();
}

void TestHelpWindow::about_opens_the_licences_from_the_menu()
{
    MainWindow &w = *window_;
    QStringList seen;
    QWidget *licences_parent = nullptr;
    expect_modal(
        "About Tarkel Player",
        [&](QDialog *about) {
            // The About handler stopped its timer before calling this lambda, so it cannot act on
            // the licences dialog; a handler of its own is needed. click() returns after that
            // dialog has closed, by which time `licences_parent` is set for the comparison below.
            expect_modal(
                "Third-Party Licenses",
                [&](QDialog *licences) {
                    licences_parent = licences->parentWidget();
                    // With openLinks off the browser does not navigate by itself and only emits
                    // anchorClicked, leaving the program to decide what each link does.
                    QCOMPARE(licences->findChild<QTextBrowser *>()->openLinks(), false);
                },
                &seen);
            for (QPushButton *b : about->findChildren<QPushButton *>()) {
                if (b->text() == QLatin1String("Third-Party Licenses"))
                    b->click();
            }
            QCOMPARE(licences_parent, about);
        },
        &seen);
    help_menu(w)->actions().last()->trigger();
    // A handler notes the title before it inspects the dialog, so the outer About comes first
    // although it closes last.
    QCOMPARE(seen, (QStringList { "About Tarkel Player", "Third-Party Licenses" }));
    QTRY_VERIFY(w.findChildren<QDialog *>().isEmpty());
}

void TestHelpWindow::licences_open_listed_files_only()
{
    MainWindow &w = *window_;
    // This dialog is never shown; the test emits its browser's anchorClicked directly. The viewers
    // opened from it do run modally, hence the handlers below.
    std::unique_ptr<QDialog> dialog(help::build_licences_dialog(*w._help, &w));
    auto *browser = dialog->findChild<QTextBrowser *>("licencesBrowser");
    const QString text = browser->toPlainText();
    QVERIFY(text.startsWith("Tarkel Player is built with the following open-source software."));
    QVERIFY(text.contains("Qt 6\nGNU LGPL v3\nFull text: LGPL-3.0 GPL-3.0"));
    QVERIFY(text.contains("libsodium\nISC License\nFull text: ISC"));
    QVERIFY(text.contains("Other system libraries in the package"));
    QVERIFY(browser->document()->defaultStyleSheet().contains("text-decoration: none"));

    // Every listed key opens its shipped file under the bare key as title.
    const QStringList keys = help::listed_licence_keys();
    QVERIFY(keys.contains("GPL-2.0") && keys.contains("curl"));
    QStringList seen;
    for (const QString &key : keys) {
        const QString path = get_resource_path("licenses/" + key + ".txt");
        const QString expected = file_text(path);
        // Also catches a file that is missing, since file_text then returns an empty string.
        QVERIFY2(expected.size() > 200, qPrintable(path));
        QString shown;
        expect_modal(
            key,
            [&](QDialog *viewer) {
                QCOMPARE(viewer->parentWidget(), dialog.get());
                auto *view = viewer->findChild<QPlainTextEdit *>();
                shown = view->toPlainText();
                // Lines of the 80 columns the texts are set in stay whole.
                int widest = 0;
                // Lines longer than LICENCE_MIN_COLUMNS may wrap and are left out of the
                // measurement; the widest of the others decides how much room is needed.
                for (const QString &line : shown.split(QLatin1Char('\n'))) {
                    if (line.size() <= help::LICENCE_MIN_COLUMNS)
                        widest = std::max(widest, view->fontMetrics().horizontalAdvance(line));
                }
                // The document margin lies on both sides of the text, so it is subtracted twice: a
                // viewport 700 wide with a margin of 4 leaves 692 for a line.
                const double room
                    = view->viewport()->width() - 2 * view->document()->documentMargin();
                QVERIFY2(room >= widest,
                    qPrintable(QStringLiteral("%1: %2 < %3").arg(key).arg(room).arg(widest)));
            },
            &seen);
        emit browser->anchorClicked(QUrl("license:" + key));
        QCOMPARE(shown, expected);
    }
    QCOMPARE(seen, keys);

    // Keys no component lists read nothing and show nothing.
    QStringList any;
    // An empty title matches any dialog, and a repeating handler keeps running after each match,
    // so a dialog opened by any of the links would be recorded and closed. Such a handler does not
    // delete itself after a match, which is why it is deleted by hand below.
    auto *catch_all = new ModalHandler(QString(), {}, &any, true);
    // The links try a path out of the folder, an unknown key, an empty key and a listed key in the
    // wrong case; the last shows that keys are compared case-sensitively.
    for (const char *link : { "license:../../x", "license:NOPE", "license:", "license:gpl-2.0" })
        emit browser->anchorClicked(QUrl(QString::fromLatin1(link)));
    // Gives the handler's timer a chance to notice a dialog that was opened without blocking.
    QCoreApplication::processEvents();
    delete catch_all;
    QVERIFY(any.isEmpty());
    QVERIFY(prompts_.seen.isEmpty());

    // A project page goes to the browser; the dialog stays.
    emit browser->anchorClicked(QUrl("https://www.qt.io/"));
    QCOMPARE(opened_, QList<QUrl> { QUrl("https://www.qt.io/") });

    // A missing file warns, and the other keys still open.
    help::show_licence_text(
        dialog.get(), "GPL-2.0", [](const QString &name) { return "/nonexistent/" + name; });
    QCOMPARE(prompts_.seen,
        QStringList { "warning|Third-Party Licenses|The license text could not be found." });
    expect_modal("MIT", {}, &seen);
    emit browser->anchorClicked(QUrl("license:MIT"));
    QCOMPARE(seen.last(), QStringLiteral("MIT"));
}

void TestHelpWindow::licence_document_escapes_names()
{
    const QList<help::Component> rows = {
        { "Ampersand & <Angle>", "Terms < x & y", { "A-1", "B-2" }, "https://a.test/" },
        { "Plain", "None", {}, "https://b.test/" },
    };
    const QString html = help::licences_document_html(rows, "#123456");
    const QString text = plain(html);
    QVERIFY(text.contains("Ampersand & <Angle>\nTerms < x & y\nFull text: A-1 B-2"));
    // A component without licence keys gets no "Full text:" line, so of the two rows only the
    // first contributes to the count below.
    QVERIFY(text.contains("Plain\nNone\n"));
    QCOMPARE(html.count("Full text:"), 1);
    QVERIFY(html.contains("<a href=\"license:A-1\">A-1</a> <a href=\"license:B-2\">B-2</a>"));
}

void TestHelpWindow::site_links_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("store");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain, not store")
        << "https://t.example/p?a=1#x" << false << "https://t.example/p?a=1#x";
    QTest::newRow("bare") << "https://t.example/p" << true << "https://t.example/p?from=mas";
    // The store query must come before the fragment and join an existing query with "&". The "?"
    // in "#sec?b" belongs to the fragment and must not be taken for the start of a query.
    QTest::newRow("query before fragment")
        << "https://t.example/p?a=1#sec?b" << true << "https://t.example/p?a=1&from=mas#sec?b";
    QTest::newRow("question mark only in fragment")
        << "https://t.example/p#s?q=1" << true << "https://t.example/p?from=mas#s?q=1";
    QTest::newRow("trailing hash")
        << "https://t.example/p#" << true << "https://t.example/p?from=mas#";
    // The fragment begins at the first "#", so "#a#b" moves as a whole behind the added query.
    QTest::newRow("two hashes") << "https://t.example/p#a#b" << true
                                << "https://t.example/p?from=mas#a#b";
    QTest::newRow("existing from kept")
        << "https://t.example/p?from=x" << true << "https://t.example/p?from=x&from=mas";
}

void TestHelpWindow::site_links()
{
    QFETCH(QString, url);
    QFETCH(bool, store);
    QFETCH(QString, expected);
    QCOMPARE(help::site_link(url, store, STORE_LINK_QUERY), expected);
}

void TestHelpWindow::help_dot_placement()
{
    // The title's rectangle ends at 8 + 100 = 108 and the dot sits 5 further on, at 113.
    // Vertically a dot 16 high is centred on 19, (19 - 16) / 2, which rounds down to 1.
    QCOMPARE(help::help_dot_position(QRect(8, 0, 100, 19), 0, 0), QPoint(113, 1));
    QCOMPARE(help::help_dot_position(QRect(8, 0, 100, 16), 0, 0), QPoint(113, 0));
    // A rectangle of zero width counts as no rectangle, so the result equals the next line's: 100
    // + 15 across and (20 - 16) / 2 = 2 down.
    QCOMPARE(help::help_dot_position(QRect(8, 0, 0, 19), 100, 20), QPoint(115, 2));
    QCOMPARE(help::help_dot_position(std::nullopt, 100, 20), QPoint(115, 2));
    // Centring 16 on 13 would give a negative offset; the expected 0 keeps the dot from rising
    // above the top edge.
    QCOMPARE(help::help_dot_position(std::nullopt, 100, 13), QPoint(115, 0));
}

void TestHelpWindow::help_dot_follows_its_group_box()
{
    MainWindow &w = *window_;
    const QString anchor = QStringLiteral("preferences-general-startup-action");
    // A filter installed before the dot's: it sees whatever the group box gets.
    struct Counter : QObject
    {
        int resizes = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // Adds 1 for a resize and 0 for anything else; returning false lets the event continue
            // to the group box.
            resizes += e->type() == QEvent::Resize;
            return false;
        }
    } counter;
    QGroupBox group(QStringLiteral("Startup Action"));
    // Qt calls the filter installed last first, so this counter comes after the dot's and sees
    // only events which that one lets through.
    group.installEventFilter(&counter);
    QCOMPARE(w._help->_add_help_dot(&group, anchor), &group);
    auto *dot = group.findChild<help::HelpDot *>();
    // As a child of the dot, the follower is deleted together with it.
    QVERIFY(dot && dot->_tarkel_follower && dot->_tarkel_follower->parent() == dot);
    QCOMPARE(dot->size(), QSize(16, 16));
    QCOMPARE(dot->toolTip(), QStringLiteral("Open the manual for this setting"));
    QVERIFY(dot->openExternalLinks());
    QCOMPARE(dot->text(),
        QStringLiteral("<a href=\"") + MANUAL_URL + "#" + anchor
            + "\" style=\"color:#8a8a8a; text-decoration:none;\">?</a>");

    group.resize(300, 120);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    const QPoint placed = dot->pos();
    QVERIFY(placed.x() > group.fontMetrics().horizontalAdvance(group.title()));
    // Paint and mouse events leave it where it is; a resize puts it back.
    struct Painted : QObject
    {
        // Counts paints to prove that repaint() really reached the group box; without that, an
        // unmoved dot would prove nothing.
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } painted;
    group.installEventFilter(&painted);
    // Puts the dot where the follower would not, so that any repositioning shows up in the
    // comparison.
    dot->move(0, 40);
    group.repaint();
    QVERIFY(painted.paints > 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(&group, &move);
    QCOMPARE(dot->pos(), QPoint(0, 40));
    const int before = counter.resizes;
    group.resize(320, 120);
    // The title and font are unchanged, so a box 20 wider has the dot at the same place as before.
    QCOMPARE(dot->pos(), placed);
    // Exactly one more resize: the dot's filter passed the event on, and moving the dot caused no
    // further one.
    QCOMPARE(counter.resizes, before + 1);
    // A bigger title font moves it along.
    QFont big = group.font();
    big.setPixelSize(48);
    group.setFont(big);
    QVERIFY(dot->pos().x() > placed.x());

    // The store build's dots carry the store query before the anchor.
    w._help->_store_build = true;
    QGroupBox store_group(QStringLiteral("Language"));
    w._help->_add_help_dot(&store_group, QStringLiteral("preferences-general-language"));
    QVERIFY(store_group.findChild<help::HelpDot *>()->text().contains(
        QString::fromUtf8(MANUAL_URL) + "?from=mas#preferences-general-language\""));
}

void TestHelpWindow::pages_fall_back_to_the_clipboard()
{
    MainWindow &w = *window_;
    // Positions follow the menu order with separators counted: View Help 0, Keyboard Shortcuts 1,
    // separator 2, Send Feedback 3, Privacy Policy 4.
    QAction *feedback = help_menu(w)->actions().at(3);
    QAction *privacy = help_menu(w)->actions().at(4);

    // The browser opens it: clipboard untouched, no box.
    QApplication::clipboard()->setText("before");
    privacy->trigger();
    QCOMPARE(opened_, QList<QUrl> { QUrl(QString::fromUtf8(PRIVACY_PAGE_URL)) });
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(prompts_.seen.isEmpty());

    // No browser: the clipboard holds exactly the address offered to it.
    help::set_url_opener([this](const QUrl &url) {
        // The attempt is still recorded, so each case can check that the address offered to the
        // browser is the one that ends up on the clipboard.
        opened_ << url;
        return false;
    });
    const QString text = QStringLiteral(
        "We could not open your browser. The address has been copied to your clipboard:\n\n");
    // About's site link, clicked in the dialog.
    const auto about_link = [&w] {
        // The dialog lives only for this call. The signal runs its handler before emit returns, so
        // the fallback is complete when the dialog is destroyed.
        std::unique_ptr<QDialog> about(
            help::build_about_dialog(*w._help, QDate(2025, 1, 1), QString()));
        emit about->findChild<QLabel *>("aboutSiteLink")
            ->linkActivated(QString::fromUtf8(SITE_URL));
    };
    struct Case
    {
        std::function<void()> open;
        bool store;
        QString address;
        QString title;
    };
    const Case cases[] = {
        { [privacy] { privacy->trigger(); }, false, QString::fromUtf8(PRIVACY_PAGE_URL),
            "Privacy Policy" },
        { [feedback] { feedback->trigger(); }, false, QString::fromUtf8(CONTACT_PAGE_URL),
            "Send Feedback" },
        { [feedback] { feedback->trigger(); }, true,
            QString::fromUtf8(CONTACT_PAGE_URL) + "?from=mas", "Send Feedback" },
        { about_link, false, QString::fromUtf8(SITE_URL), "About Tarkel Player" },
        { about_link, true, QString::fromUtf8(SITE_URL) + "?from=mas", "About Tarkel Player" },
    };
    for (const Case &c : cases) {
        // Records are cleared and the build flag set before each action, so each comparison sees
        // one attempt and one box, whatever the case before it did.
        opened_.clear();
        prompts_.seen.clear();
        w._help->_store_build = c.store;
        c.open();
        QCOMPARE(opened_, QList<QUrl> { QUrl(c.address) });
        QCOMPARE(QApplication::clipboard()->text(), c.address);
        // The recorder writes kind, title and text joined by "|". The message ends with the same
        // address as the clipboard, store query included.
        QCOMPARE(prompts_.seen, QStringList { "information|" + c.title + "|" + text + c.address });
    }
}

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"

// The Open Stream dialog with answering prompts: blank address and missing
// file warnings keep it open, a typed address plays trimmed under "Stream",
// a chosen file plays at once under its name.

#include "open_stream_dialog.h"
#include "prompts.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {
// Stands in for the user's side of the prompts: it records what was asked and returns at once, so
// no modal window blocks the test. With file_answer unset the chooser returns an empty name, as if
// cancelled.
struct AnsweringPrompts : Prompts
{
    QStringList warnings;
    QString file_answer;
    QString asked_dir;
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        // Title and text are joined with a bar so that one string comparison checks both.
        warnings << title + "|" + text;
    }
    QString get_open_file_name(
        QWidget *, const QString &, const QString &dir, const QString &) override
    {
        asked_dir = dir;
        return file_answer;
    }
};
} // namespace

class TestOpenStream : public QObject
{
    Q_OBJECT

    AnsweringPrompts prompts;
    QList<QPair<QString, QString>> played;

    // The dialog has no parent, so the caller owns it; the tests hold it in a unique_ptr. Its
    // callback writes to played through this.
    OpenStreamDialog *make()
    {
        return new OpenStreamDialog(
            nullptr, "/start/here", [this](const QString &s, const QString &l) {
                played.append({ s, l });
            });
    }

private slots:
    // Qt Test runs this before every test function on the same object, so answers and records from
    // the previous test must be reset here.
    void init()
    {
        prompts = AnsweringPrompts();
        played.clear();
        Prompts::install(&prompts);
    }
    // Runs after each test, also after a failed one, so the installed pointer does not stay
    // behind.
    void cleanup() { Prompts::install(nullptr); }

    void layout_and_defaults()
    {
        std::unique_ptr<OpenStreamDialog> d(make());
        QCOMPARE(d->windowTitle(), QStringLiteral("Open Stream"));
        QCOMPARE(d->tabs->count(), 2);
        QCOMPARE(d->tabs->currentIndex(), 0);
        QVERIFY(d->file_input->isReadOnly());
        QVERIFY(d->url_input->placeholderText().startsWith("https://"));
        QVERIFY(d->url_input->placeholderText().endsWith("/stream"));
        QCOMPARE(d->browse_button->text(), QStringLiteral("Browse..."));
    }

    void blank_address_warns_and_stays_open()
    {
        std::unique_ptr<OpenStreamDialog> d(make());
        d->url_input->setText("   ");
        d->button_box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(prompts.warnings, QStringList { "Open Stream|Please enter a stream URL." });
        QVERIFY(played.isEmpty());
        // Rejected is also the result of a dialog that was never closed, so this shows that OK did
        // not accept it.
        QCOMPARE(d->result(), int(QDialog::Rejected));
        // The typed text is left as it was, blanks included.
        QCOMPARE(d->url_input->text(), QStringLiteral("   "));
    }

    void address_plays_trimmed()
    {
        std::unique_ptr<OpenStreamDialog> d(make());
        // Blanks on both sides and a trailing tab must all go before the address is played.
        d->url_input->setText("  http://h/live.ts \t");
        d->button_box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(played.size(), 1);
        QCOMPARE(played[0].first, QStringLiteral("http://h/live.ts"));
        QCOMPARE(played[0].second, QStringLiteral("Stream"));
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }

    void file_tab_without_file_warns_even_with_address()
    {
        std::unique_ptr<OpenStreamDialog> d(make());
        // The address is valid on purpose: the current tab alone decides which input OK looks at.
        d->url_input->setText("http://h/live.ts");
        d->tabs->setCurrentIndex(1);
        d->browse_button->click(); // cancelled chooser: nothing happens
        QCOMPARE(prompts.asked_dir, QStringLiteral("/start/here"));
        QVERIFY(d->file_input->text().isEmpty());
        d->button_box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(prompts.warnings, QStringList { "Open Stream|Please choose a local file." });
        QVERIFY(played.isEmpty());
    }

    void chosen_file_plays_at_once()
    {
        std::unique_ptr<OpenStreamDialog> d(make());
        d->tabs->setCurrentIndex(1);
        prompts.file_answer = "/films/Holiday.mkv";
        d->browse_button->click();
        QCOMPARE(played.size(), 1);
        QCOMPARE(played[0].first, QStringLiteral("/films/Holiday.mkv"));
        // Here the label keeps the extension.
        QCOMPARE(played[0].second, QStringLiteral("Holiday.mkv"));
        QCOMPARE(d->result(), int(QDialog::Accepted));
        // A playlist file chosen here is played too, not loaded.
        std::unique_ptr<OpenStreamDialog> d2(make());
        // This dialog stays on its first tab, since click() reaches the button without its page
        // being shown. The played list carries over from the first dialog, hence the index 1
        // below.
        prompts.file_answer = "/lists/a.m3u";
        d2->browse_button->click();
        QCOMPARE(played.size(), 2);
        QCOMPARE(played[1].first, QStringLiteral("/lists/a.m3u"));
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestOpenStream)
#include "test_open_stream.moc"

#pragma once

// Every modal box and file chooser of the program goes through Prompts, so
// tests can install one that answers instead of a person. The default shows
// QMessageBox and QFileDialog.

#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;
class QFileDialog;
class QWidget;

// Qt's own file dialog (where the system offers none) sizes its Size, Type
// and Date columns for the font it had before the application's sheet made
// it larger, and elides them: these columns follow their contents instead,
// and the name column takes the rest of the view's width.
void fit_file_dialog_columns(QFileDialog *dialog);

class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual void information(QWidget *parent, const QString &title, const QString &text);
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void critical(QWidget *parent, const QString &title, const QString &text);
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title,
        const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton default_button = QMessageBox::NoButton);
    // "" when the user cancels.
    virtual QString get_open_file_name(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

    // "" when the user cancels; the path as the dialog gives it, no
    // extension added.
    virtual QString get_save_file_name(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

    // A one-line text asked in a box; `ok` false when the user cancels.
    virtual QString get_text(QWidget *parent, const QString &title, const QString &label,
        const QString &text, bool *ok);
    // A password asked in a box whose field hides what is typed, below
    // `text`; `ok` false when the user cancels.
    virtual QString get_password(
        QWidget *parent, const QString &title, const QString &text, bool *ok);

    // A warning that comes by itself (an answer from a worker) and holds
    // nothing up: the default shows it at once without a modal loop, above
    // the box the user has open if there is one, so it neither waits for
    // that box nor keeps the window from closing; `details` (the system's
    // own words) stay behind the box's Show Details button. An installed
    // instance that does not take it gets it as warning().
    virtual void notice(
        QWidget *parent, const QString &title, const QString &text, const QString &details);

    // Runs a dialog of our own modally (its result code); tests fill its
    // fields and press its buttons instead.
    virtual int exec_dialog(QDialog *dialog);

    // The installed instance (the default one unless a test installed its own).
    // While a window is closing, a box meant for it answers as rejected at
    // once instead (see close_open_boxes).
    static Prompts &current();
    // Installs `prompts` (not owned); null restores the default.
    static void install(Prompts *prompts);

    // Rejects every box still shown so its exec() returns: a box left open
    // keeps its own event loop running and holds the program up as it closes.
    // From then on until `window` is shown again (or goes), a box for it (or
    // one with no parent) is not opened but answered as rejected, so code
    // that runs on after a rejected box cannot hold the quit with a second.
    static void close_open_boxes(QWidget *window = nullptr);
    // True while a box for `parent` would be answered as rejected.
    static bool refuses(QWidget *parent);

    // Runs `fn` now when no modal box is open, else once the open ones have
    // closed: a box that comes by itself (a timer, an answer from a worker)
    // waits for the one the user is reading instead of covering it. Dropped
    // when `context` goes first.
    static void after_open_boxes(QObject *context, std::function<void()> fn);
};

// Opens a folder in the desktop's file manager. Where none could be opened
// (no handler registered for folders), a warning box titled `title` says so
// and names the folder, so the user can go there another way.
void open_folder_or_tell(QWidget *parent, const QString &title, const QString &folder);

#include "prompts.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include "debug.h"

namespace {
Prompts *installed = nullptr;

Prompts &chosen_fallback()
{
    static Prompts fallback;
    return fallback;
}

Prompts &chosen()
{
    return installed ? *installed : chosen_fallback();
}

// Windows that are closing; an entry goes when its window is shown again or
// destroyed.
QList<QPointer<QWidget>> &closing_windows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

bool any_closing()
{
    QList<QPointer<QWidget>> &windows = closing_windows();
    windows.removeAll(QPointer<QWidget>());
    return !windows.isEmpty();
}

// Lifts the closing mark when its window is shown again.
class ShownAgain : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            closing_windows().removeAll(QPointer<QWidget>(qobject_cast<QWidget *>(watched)));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

void note_refused(const QString &title)
{
    platform::debug_print(QStringLiteral("[Prompts] Window closing; not shown: ") + title);
}

// Answers, as a rejected box would, every box meant for a closing window;
// the others go to the chosen instance.
class ClosingGate : public Prompts
{
public:
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        if (refuses(parent))
            return note_refused(title);
        chosen().information(parent, title, text);
    }
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        if (refuses(parent))
            return note_refused(title);
        chosen().warning(parent, title, text);
    }
    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        if (refuses(parent))
            return note_refused(title);
        chosen().critical(parent, title, text);
    }
    QMessageBox::StandardButton question(QWidget *parent, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton default_button) override
    {
        if (!refuses(parent))
            return chosen().question(parent, title, text, buttons, default_button);
        note_refused(title);
        // The button Escape would press.
        if (buttons.testFlag(QMessageBox::Cancel))
            return QMessageBox::Cancel;
        if (buttons.testFlag(QMessageBox::No))
            return QMessageBox::No;
        return QMessageBox::NoButton;
    }
    QString get_open_file_name(QWidget *parent, const QString &caption, const QString &dir,
        const QString &filter) override
    {
        if (refuses(parent)) {
            note_refused(caption);
            return QString();
        }
        return chosen().get_open_file_name(parent, caption, dir, filter);
    }
    QString get_save_file_name(QWidget *parent, const QString &caption, const QString &dir,
        const QString &filter) override
    {
        if (refuses(parent)) {
            note_refused(caption);
            return QString();
        }
        return chosen().get_save_file_name(parent, caption, dir, filter);
    }
    QString get_text(QWidget *parent, const QString &title, const QString &label,
        const QString &text, bool *ok) override
    {
        if (refuses(parent)) {
            note_refused(title);
            if (ok)
                *ok = false;
            return QString();
        }
        return chosen().get_text(parent, title, label, text, ok);
    }
    QString get_password(
        QWidget *parent, const QString &title, const QString &text, bool *ok) override
    {
        if (refuses(parent)) {
            note_refused(title);
            if (ok)
                *ok = false;
            return QString();
        }
        return chosen().get_password(parent, title, text, ok);
    }
    void notice(
        QWidget *parent, const QString &title, const QString &text, const QString &details) override
    {
        if (refuses(parent))
            return note_refused(title);
        chosen().notice(parent, title, text, details);
    }
    int exec_dialog(QDialog *dialog) override
    {
        if (refuses(dialog->parentWidget())) {
            note_refused(dialog->windowTitle());
            dialog->setResult(QDialog::Rejected);
            return QDialog::Rejected;
        }
        return chosen().exec_dialog(dialog);
    }
};
// The box's words on the diagnostic output: what a box said is read from
// there by whoever runs the program without a person before it.
void box_log(const QString &title, const QString &text)
{
    platform::debug_print(QStringLiteral("[BOX]"), title + QStringLiteral(": ") + text);
}
} // namespace

namespace {

// Room beside a title in the window manager's title bar: the icon and the
// close button.
constexpr int TITLE_BAR_ROOM_PX = 120;
// The width of a password box's text, in average characters.
constexpr int PASSWORD_TEXT_CHARS = 60;

// A message box as QMessageBox's own static functions make it, but at least
// as wide as its title needs: the title bar elides a title longer than the
// box ("Infos zum … -API-Konto"), and a translated title is often the longer.
QMessageBox::StandardButton run_box(QMessageBox::Icon icon, QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton default_button)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (default_button != QMessageBox::NoButton)
        box.setDefaultButton(default_button);
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int wanted = box.fontMetrics().horizontalAdvance(title) + TITLE_BAR_ROOM_PX;
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

} // namespace

void Prompts::information(QWidget *parent, const QString &title, const QString &text)
{
    box_log(title, text);
    run_box(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void Prompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    box_log(title, text);
    run_box(QMessageBox::Warning, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void Prompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    box_log(title, text);
    run_box(QMessageBox::Critical, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QMessageBox::StandardButton Prompts::question(QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton default_button)
{
    return run_box(QMessageBox::Question, parent, title, text, buttons, default_button);
}

void fit_file_dialog_columns(QFileDialog *dialog)
{
    // The detail view of the widget dialog; a native dialog has none.
    for (auto *view : dialog->findChildren<QTreeView *>()) {
        QHeaderView *header = view->header();
        // The name takes what the other columns leave, so together they
        // never run past the view: none is cut behind a scroll bar.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

namespace {

// Wide enough for a name of some length beside whole Size, Type and Date
// columns at the sheet's font; Qt's own dialog opens narrower.
constexpr int FILE_DIALOG_WIDTH = 820;
constexpr int FILE_DIALOG_HEIGHT = 480;

QString run_file_dialog(QWidget *parent, const QString &caption, const QString &dir,
    const QString &filter, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    fit_file_dialog_columns(&dialog);
    QSize size = dialog.sizeHint().expandedTo(QSize(FILE_DIALOG_WIDTH, FILE_DIALOG_HEIGHT));
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString Prompts::get_open_file_name(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return run_file_dialog(parent, caption, dir, filter, QFileDialog::AcceptOpen);
}

QString Prompts::get_save_file_name(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return run_file_dialog(parent, caption, dir, filter, QFileDialog::AcceptSave);
}

QString Prompts::get_text(
    QWidget *parent, const QString &title, const QString &label, const QString &text, bool *ok)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok);
}

QString Prompts::get_password(QWidget *parent, const QString &title, const QString &text, bool *ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setTextEchoMode(QLineEdit::Password);
    // A text of several sentences wraps instead of widening the box, at a
    // width that keeps a sentence on a line or two.
    for (auto *label : dialog.findChildren<QLabel *>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * PASSWORD_TEXT_CHARS);
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.textValue() : QString();
}

void Prompts::notice(
    QWidget *parent, const QString &title, const QString &text, const QString &details)
{
    if (this != &chosen_fallback()) {
        warning(parent, title, text);
        return;
    }
    box_log(title, text);
    // Above a box that is open, which would otherwise keep it from input.
    auto *over = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    auto *box
        = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, over ? over : parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    if (!details.isEmpty())
        box->setDetailedText(details);
    // That box goes first: the notice stays, over `parent`.
    if (over)
        QObject::connect(over, &QDialog::finished, box, [box, parent = QPointer<QWidget>(parent)] {
            if (!box->isVisible())
                return;
            box->setParent(parent, box->windowFlags());
            box->show();
        });
    box->show();
}

int Prompts::exec_dialog(QDialog *dialog)
{
    return dialog->exec();
}

Prompts &Prompts::current()
{
    static ClosingGate gate;
    return any_closing() ? gate : chosen();
}

void Prompts::install(Prompts *prompts)
{
    installed = prompts;
}

bool Prompts::refuses(QWidget *parent)
{
    if (!any_closing())
        return false;
    if (!parent)
        return true;
    const QList<QPointer<QWidget>> &windows = closing_windows();
    for (QWidget *w = parent; w; w = w->parentWidget())
        if (windows.contains(QPointer<QWidget>(w)))
            return true;
    return false;
}

void Prompts::close_open_boxes(QWidget *window)
{
    if (window && !closing_windows().contains(QPointer<QWidget>(window))) {
        closing_windows().append(window);
        window->installEventFilter(new ShownAgain(window));
    }
    // Guarded: rejecting one box may delete another.
    QList<QPointer<QDialog>> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QDialog *>(w); box && box->isVisible())
            boxes.append(box);
    for (const QPointer<QDialog> &box : boxes)
        if (box && box->isVisible())
            box->reject();
}

void Prompts::after_open_boxes(QObject *context, std::function<void()> fn)
{
    auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        fn();
        return;
    }
    // Looked at again once this box is gone: another may be open by then.
    QObject::connect(
        box, &QDialog::finished, context,
        [context, fn = std::move(fn)] {
            QTimer::singleShot(0, context, [context, fn] { after_open_boxes(context, fn); });
        },
        Qt::SingleShotConnection);
}

void open_folder_or_tell(QWidget *parent, const QString &title, const QString &folder)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return;
    platform::debug_print(QStringLiteral("No file manager opened ") + folder);
    Prompts::current().warning(parent, title,
        QCoreApplication::translate("MainWindow", "No file manager could open the folder:")
            + QLatin1Char('\n') + QDir::toNativeSeparators(folder));
}

#include "prompts.h"

#include <QInputDialog>
#include <QLineEdit>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QFileDialog>

namespace {
Prompts *installed = nullptr;
}

void Prompts::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

void Prompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

void Prompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text);
}

QMessageBox::StandardButton Prompts::question(QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton default_button)
{
    return QMessageBox::question(parent, title, text, buttons, default_button);
}

QString Prompts::get_open_file_name(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Prompts::get_save_file_name(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString Prompts::get_text(
    QWidget *parent, const QString &title, const QString &label, const QString &text, bool *ok)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok);
}

int Prompts::exec_dialog(QDialog *dialog)
{
    return dialog->exec();
}

Prompts &Prompts::current()
{
    static Prompts fallback;
    return installed ? *installed : fallback;
}

void Prompts::install(Prompts *prompts)
{
    installed = prompts;
}

void Prompts::close_open_boxes()
{
    // Guarded: rejecting one box may delete another.
    QList<QPointer<QDialog>> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QDialog *>(w); box && box->isVisible())
            boxes.append(box);
    for (const QPointer<QDialog> &box : boxes)
        if (box && box->isVisible())
            box->reject();
}

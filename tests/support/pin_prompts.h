#pragma once

// Prompts that answer the PIN dialogs from a script, through the dialogs' own
// fields and OK button, and questions with a fixed answer; boxes are recorded
// as RecordingPrompts does. Header only, for tests that link the application.
//
// One script line per dialog, in order: its kind ("set" or "verify"), then
// the attempts, each typed and confirmed with OK ("1234", or "1234/1234" for
// the two fields of "set"), or "cancel".

#include "channels/parental_pin.h"
#include "recording_prompts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class PinPrompts : public RecordingPrompts
{
public:
    QStringList script;
    QMessageBox::StandardButton answer = QMessageBox::No;
    // "question|title", each dialog's "kind|label" and every red line shown.
    QStringList log;
    QStringList errors;

    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        log << "question|" + title;
        return answer;
    }

    int exec_dialog(QDialog *dialog) override
    {
        auto *set = qobject_cast<channels::SetPinDialog *>(dialog);
        auto *verify = qobject_cast<channels::VerifyPinDialog *>(dialog);
        const QString kind = set ? "set" : verify ? "verify" : "other";
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        log << kind + "|" + (labels.isEmpty() ? QString() : labels.first()->text());
        if (script.isEmpty()) {
            dialog->reject();
            return dialog->result();
        }
        QStringList steps = script.takeFirst().split(' ', Qt::SkipEmptyParts);
        if (steps.isEmpty() || steps.takeFirst() != kind) {
            log << "unexpected " + kind;
            dialog->reject();
            return dialog->result();
        }
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QLabel *error = set ? set->error_label : verify->error_label;
        for (const QString &step : steps) {
            if (step == "cancel") {
                dialog->reject();
                break;
            }
            const QStringList parts = step.split('/');
            QLineEdit *pin = set ? set->pin_input : verify->pin_input;
            pin->setText(parts.value(0) == "-" ? QString() : parts.value(0));
            if (set)
                set->confirm_input->setText(parts.value(1) == "-" ? QString() : parts.value(1));
            ok->click();
            if (dialog->result() == QDialog::Accepted)
                break;
            // What a failed check leaves in the fields, with the red line.
            errors << error->text() + "|" + pin->text()
                    + (set ? "|" + set->confirm_input->text() : QString());
        }
        return dialog->result();
    }
};

struct PinPromptsGuard
{
    PinPrompts prompts;
    PinPromptsGuard() { Prompts::install(&prompts); }
    ~PinPromptsGuard() { Prompts::install(nullptr); }
};

/*
 * Builds a two-tab dialog and hands the user's choice to the `play_` callback as a source and a
 * label. The URL tab goes through Ok, which strips the text and warns if nothing is left. The File
 * tab goes through Browse, which plays the picked file and closes the dialog without waiting for
 * Ok. In both paths the callback runs before accept(), so the dialog has not yet closed while it
 * executes.
 */
#include "open_stream_dialog.h"

#include "playback_rules.h"
#include "prompts.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The dialog's texts belong to the main window's catalogue.
OpenStreamDialog::OpenStreamDialog(QWidget *parent, const QString &start_dir, PlayFn play)
    : QDialog(parent)
    , start_dir_(start_dir)
    , play_(std::move(play))
{
    setWindowTitle(QCoreApplication::translate("MainWindow", "Open Stream"));
    setMinimumSize(520, 200);
    auto *layout = new QVBoxLayout(this);

    tabs = new QTabWidget(this);
    auto *url_tab = new QWidget(tabs);
    auto *url_form = new QFormLayout(url_tab);
    url_input = new QLineEdit(url_tab);
    url_input->setPlaceholderText(QStringLiteral("https://example.com/stream"));
    url_form->addRow(QCoreApplication::translate("MainWindow", "Stream URL:"), url_input);
    // Added first, so this tab has index 0, which _on_accept() tests for; reordering the tabs
    // would break that check.
    tabs->addTab(url_tab, QCoreApplication::translate("MainWindow", "URL"));

    auto *file_tab = new QWidget(tabs);
    auto *file_form = new QFormLayout(file_tab);
    auto *row = new QWidget(file_tab);
    auto *row_layout = new QHBoxLayout(row);
    // The row sits inside a form cell, so its own margins would push the field and button out of
    // line with the label.
    row_layout->setContentsMargins(0, 0, 0, 0);
    file_input = new QLineEdit(row);
    file_input->setReadOnly(true);
    browse_button = new QPushButton(QCoreApplication::translate("MainWindow", "Browse..."), row);
    row_layout->addWidget(file_input);
    row_layout->addWidget(browse_button);
    file_form->addRow(QCoreApplication::translate("MainWindow", "Local File:"), row);
    tabs->addTab(file_tab, QCoreApplication::translate("MainWindow", "File"));
    layout->addWidget(tabs);

    button_box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(button_box);

    // Typed at once, an address lands in its field (the tab bar would take
    // the keys otherwise).
    url_input->setFocus();

    connect(browse_button, &QPushButton::clicked, this, &OpenStreamDialog::_choose_file);
    // Ok goes to _on_accept() rather than straight to QDialog::accept, so that empty input can
    // keep the dialog open.
    connect(button_box, &QDialogButtonBox::accepted, this, &OpenStreamDialog::_on_accept);
    connect(button_box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void OpenStreamDialog::_play_file(const QString &path)
{
    QString label = playback::chosen_file_label(path);
    if (label.isEmpty())
        label = QCoreApplication::translate("MainWindow", "Stream");
    // Calling an empty std::function throws, so a dialog built without a callback just closes.
    if (play_)
        play_(path, label);
}

void OpenStreamDialog::_choose_file()
{
    const QString path = Prompts::current().get_open_file_name(this,
        QCoreApplication::translate("MainWindow", "Select Media File"), start_dir_,
        QCoreApplication::translate("MainWindow", playback::MEDIA_FILE_FILTER));
    // An empty path means nothing was picked: the dialog stays open and the field keeps its text.
    if (path.isEmpty())
        return;
    file_input->setText(path);
    _play_file(path);
    accept();
}

void OpenStreamDialog::_on_accept()
{
    if (tabs->currentIndex() == 0) {
        const QString text = textrules::strip(url_input->text());
        // An entry that strips to nothing gets a warning and leaves the dialog open; other text is
        // passed on without a further check here.
        if (text.isEmpty()) {
            Prompts::current().warning(this,
                QCoreApplication::translate("MainWindow", "Open Stream"),
                QCoreApplication::translate("MainWindow", "Please enter a stream URL."));
            return;
        }
        if (play_)
            play_(text, QStringLiteral("Stream"));
        accept();
        return;
    }
    // The field is read-only to the user, so it stays empty until _choose_file() fills it, and Ok
    // then ends in the warning below.
    const QString path = textrules::strip(file_input->text());
    if (path.isEmpty()) {
        Prompts::current().warning(this, QCoreApplication::translate("MainWindow", "Open Stream"),
            QCoreApplication::translate("MainWindow", "Please choose a local file."));
        return;
    }
    _play_file(path);
    accept();
}

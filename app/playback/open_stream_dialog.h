#pragma once

// The Open Stream dialog: an address on the URL tab or a local file on the
// File tab. It keeps nothing between openings; what to play goes to the
// `play` callback as (source, label), and the dialog then closes accepted.

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QDialogButtonBox;

class OpenStreamDialog : public QDialog
{
    Q_OBJECT

public:
    using PlayFn = std::function<void(const QString &source, const QString &label)>;

    // `start_dir`: where the file chooser opens.
    OpenStreamDialog(QWidget *parent, const QString &start_dir, PlayFn play);

    // Browse: ask for a file and play it at once.
    void _choose_file();
    // Ok: play the address or the chosen file, or warn and stay open.
    void _on_accept();

    QTabWidget *tabs = nullptr;
    QLineEdit *url_input = nullptr;
    QLineEdit *file_input = nullptr;
    QPushButton *browse_button = nullptr;
    QDialogButtonBox *button_box = nullptr;

private:
    void _play_file(const QString &path);

    QString start_dir_;
    PlayFn play_;
};

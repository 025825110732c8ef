#pragma once

// The Stream Information window: the report on the active player's stream,
// rendered anew every second with the scroll position kept, and copied as
// plain text on request. A top-level window of its own, deleted when it
// closes; the report comes from the function it is given.

#include <QDialog>
#include <QString>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;

class StreamInfoDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int REFRESH_MS = 1000;
    static constexpr int COPIED_SHOWN_MS = 3000;
    static constexpr int MIN_WIDTH = 360;
    static constexpr int MIN_HEIGHT = 760;

    // `browser_style` is the text view's style sheet, fixed for the
    // dialog's life; `build_html` makes the report at each refresh.
    StreamInfoDialog(const QString &browser_style, std::function<QString()> build_html);

    void refresh();
    void copy_all();

    QTextBrowser *browser = nullptr;
    QPushButton *copy_btn = nullptr;
    QLabel *copied_label = nullptr;
    QDialogButtonBox *btns = nullptr;
    QTimer *copy_hide_timer = nullptr;
    QTimer *timer = nullptr;

private:
    std::function<QString()> build_html_;
};

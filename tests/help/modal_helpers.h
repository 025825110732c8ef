#pragma once

// Modal dialogs in window tests: a handler looks at the next modal dialog
// with a given title (any title when empty) from inside the dialog's own
// event loop, then closes it. A handler that never meets its dialog gives up
// after a few seconds, so a test never hangs on it.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QStringList>
#include <QTimerEvent>

#include <functional>

class ModalHandler : public QObject
{
public:
    // `seen` receives the title of each dialog handled.
    ModalHandler(const QString &title, std::function<void(QDialog *)> inspect, QStringList *seen,
        bool repeat = false)
        : title_(title)
        , inspect_(std::move(inspect))
        , seen_(seen)
        , repeat_(repeat)
    {
        timer_ = startTimer(10);
    }

protected:
    void timerEvent(QTimerEvent *) override
    {
        if (++ticks_ > 800) { // 8 s
            killTimer(timer_);
            deleteLater();
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()
            || (!title_.isEmpty() && dialog->windowTitle() != title_))
            return;
        if (!repeat_)
            killTimer(timer_);
        if (seen_)
            *seen_ << dialog->windowTitle();
        if (inspect_)
            inspect_(dialog);
        dialog->reject();
        if (!repeat_)
            deleteLater();
    }

private:
    QString title_;
    std::function<void(QDialog *)> inspect_;
    QStringList *seen_;
    bool repeat_;
    int timer_ = 0;
    int ticks_ = 0;
};

// Handles the next modal dialog titled `title` (see ModalHandler).
inline void expect_modal(
    const QString &title, std::function<void(QDialog *)> inspect, QStringList *seen)
{
    new ModalHandler(title, std::move(inspect), seen);
}

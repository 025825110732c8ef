#pragma once

// Window tests that go through a modal window: a check runs from inside the
// window's own event loop once it is on top.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

// Runs `fn` once a modal window titled `title` is on top, then closes that
// window if `fn` left it open, so a failed check never leaves a test waiting.
inline void when_modal(const QString &title, std::function<void(QDialog *)> fn)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, title, fn] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || d->windowTitle() != title || !d->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        QPointer<QDialog> guard(d);
        fn(d);
        if (guard && guard->isVisible())
            guard->reject();
    });
    timer->start();
}

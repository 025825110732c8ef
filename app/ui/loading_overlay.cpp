#include "loading_overlay.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts are the main window's in the catalogues.
QString loading_text()
{
    return QCoreApplication::translate("MainWindow", "Loading...");
}

} // namespace

LoadingOverlay::LoadingOverlay(QMainWindow &window, const QString &gif_path)
    : QWidget(&window)
    , window_(window)
{
    hide();
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // sets.
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 140);"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);

    auto *spinner = new QLabel;
    spinner->setAlignment(Qt::AlignCenter);
    if (QFileInfo::exists(gif_path)) {
        movie_ = new QMovie(gif_path, QByteArray(), this);
        movie_->setCacheMode(QMovie::CacheAll);
        spinner->setMovie(movie_);
    } else {
        spinner->setText(QStringLiteral("⏳"));
        spinner->setStyleSheet(QStringLiteral("color: white; font-size: 32px;"));
    }

    label_ = new QLabel(loading_text());
    label_->setStyleSheet(QStringLiteral("color: white; font-size: 16px; padding: 15px 30px;"));
    label_->setAlignment(Qt::AlignCenter);

    layout->addWidget(spinner);
    layout->addSpacing(10);
    layout->addWidget(label_);

    cancel_ = new QPushButton(QCoreApplication::translate("MainWindow", "Cancel"), &window);
    cancel_->hide();
    cancel_->setCursor(Qt::PointingHandCursor);
    // Kept in the overlay's column below the text, hidden with the button.
    cancel_room_ = new QWidget;
    cancel_room_->hide();
    cancel_room_->installEventFilter(this);
    layout->addWidget(cancel_room_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // The handler hides the overlay, which forgets it.
        const std::function<void()> cancel = on_cancel_;
        // Calling the copy keeps the callable alive while hide_overlay clears `on_cancel_` in the
        // middle of the call.
        if (cancel)
            cancel();
    });
    fit_to_window();
}

void LoadingOverlay::show_message(const QString &message, std::function<void()> on_cancel)
{
    const QString text = message.isEmpty() ? loading_text() : message;
    label_->setText(QStringLiteral("  ") + text + QStringLiteral("  "));
    // Replaced on every call, so a message without a callback also removes the button an earlier
    // message had.
    on_cancel_ = std::move(on_cancel);
    // Sized when shown: the window is built by then, its style and font set.
    if (on_cancel_)
        cancel_room_->setFixedSize(cancel_->sizeHint());
    cancel_room_->setVisible(bool(on_cancel_));
    fit_to_window();
    show();
    raise();
    cancel_->setVisible(bool(on_cancel_));
    if (on_cancel_) {
        layout()->activate();
        place_cancel();
    }
    if (movie_)
        movie_->start();
    // Delivers waiting input as well as paint events, so a handler can run before this returns.
    QApplication::processEvents();
}

void LoadingOverlay::hide_overlay()
{
    if (movie_)
        movie_->stop();
    on_cancel_ = nullptr;
    cancel_->hide();
    cancel_room_->hide();
    hide();
}

void LoadingOverlay::fit_to_window()
{
    if (window_.centralWidget())
        setGeometry(window_.centralWidget()->geometry());
}

bool LoadingOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cancel_room_
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place_cancel();
    return QWidget::eventFilter(watched, event);
}

void LoadingOverlay::place_cancel()
{
    if (!cancel_->isVisible())
        return;
    cancel_->setGeometry(QRect(cancel_room_->mapTo(&window_, QPoint(0, 0)), cancel_room_->size()));
    cancel_->raise();
}

#include "loading_overlay.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMovie>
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
    fit_to_window();
}

void LoadingOverlay::show_message(const QString &message)
{
    const QString text = message.isEmpty() ? loading_text() : message;
    label_->setText(QStringLiteral("  ") + text + QStringLiteral("  "));
    fit_to_window();
    show();
    raise();
    if (movie_)
        movie_->start();
    QApplication::processEvents();
}

void LoadingOverlay::hide_overlay()
{
    if (movie_)
        movie_->stop();
    hide();
}

void LoadingOverlay::fit_to_window()
{
    if (window_.centralWidget())
        setGeometry(window_.centralWidget()->geometry());
}

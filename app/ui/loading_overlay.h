#pragma once

// The loading overlay over the window's whole central area: a spinner (the
// animated picture, or an hourglass without it) above a line of text, shown
// while a long job runs, with a Cancel button below when the job can be
// stopped.
//
// The overlay lets mouse input through to the widgets beneath; the button is
// therefore a widget of the window laid over the overlay, not inside it.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QMainWindow;
class QMovie;
class QPushButton;

class LoadingOverlay : public QWidget
{
    Q_OBJECT

public:
    // Hidden at first, over `window`'s central area; `gif_path` is the
    // spinner's animation, which may be missing.
    LoadingOverlay(QMainWindow &window, const QString &gif_path);

    // Shows `message` ("Loading..." when empty) and paints at once: the
    // caller's job runs on this thread next. With `on_cancel` the overlay
    // shows a Cancel button that calls it; without, none.
    void show_message(
        const QString &message = QString(), std::function<void()> on_cancel = nullptr);
    void hide_overlay();
    // Covers the window's central area again (after the window's size changed).
    void fit_to_window();

    QLabel *label() const { return label_; }
    QPushButton *cancel_button() const { return cancel_; }
    // Null without the animation.
    QMovie *movie() const { return movie_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lays the button over the room kept for it in the overlay.
    void place_cancel();

    QMainWindow &window_;
    QLabel *label_ = nullptr;
    QMovie *movie_ = nullptr;
    QWidget *cancel_room_ = nullptr;
    QPushButton *cancel_ = nullptr;
    std::function<void()> on_cancel_;
};

#pragma once

// The loading overlay over the window's whole central area: a spinner (the
// animated picture, or an hourglass without it) above a line of text, shown
// while a long job runs on the interface thread.

#include <QString>
#include <QWidget>

class QLabel;
class QMainWindow;
class QMovie;

class LoadingOverlay : public QWidget
{
    Q_OBJECT

public:
    // Hidden at first, over `window`'s central area; `gif_path` is the
    // spinner's animation, which may be missing.
    LoadingOverlay(QMainWindow &window, const QString &gif_path);

    // Shows `message` ("Loading..." when empty) and paints at once: the
    // caller's job runs on this thread next.
    void show_message(const QString &message = QString());
    void hide_overlay();
    // Covers the window's central area again (after the window's size changed).
    void fit_to_window();

    QLabel *label() const { return label_; }
    // Null without the animation.
    QMovie *movie() const { return movie_; }

private:
    QMainWindow &window_;
    QLabel *label_ = nullptr;
    QMovie *movie_ = nullptr;
};

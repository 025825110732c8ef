// The main window's Open Stream dialog and drops.

#include "main_window.h"

#include "open_stream_dialog.h"
#include "playback_controller.h"
#include "playback_rules.h"
#include "screen_fit.h"
#include "text_rules.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

// ---- Open Stream and drops ---------------------------------------------------------------------

void MainWindow::open_stream()
{
    // The dialog lives on the stack and exec() blocks until it closes, so the callback's captured
    // window pointer is used only while this call runs.
    OpenStreamDialog dialog(
        this, _playback->last_local_dir(), [this](const QString &source, const QString &label) {
            _play_single_source(source, label);
        });
    fit_window(&dialog);
    dialog.exec();
}

// The result tells dropEvent whether the drop was taken; false sends the event on to the base
// class.
bool MainWindow::_run_drop_action(const playback::DropAction &action)
{
    switch (action.kind) {
    case playback::DropKind::None:
        return false;
    case playback::DropKind::PlayFile:
    case playback::DropKind::PlayAddress:
        _play_single_source(action.source, action.label);
        return true;
    case playback::DropKind::LoadPlaylistFile:
    case playback::DropKind::LoadPlaylistUrl:
        // A playlist drop counts as taken even when no handler is set. The flag passed on is true
        // for an address and false for a file.
        if (playlist_drop_handler)
            playlist_drop_handler(
                action.source, action.kind == playback::DropKind::LoadPlaylistUrl);
        return true;
    }
    return false;
}

bool MainWindow::_handle_dropped_urls(const QList<QUrl> &urls)
{
    return _run_drop_action(playback::decide_dropped_urls(urls));
}

bool MainWindow::_handle_local_drop(const QString &path)
{
    return _run_drop_action(playback::decide_local_drop(path));
}

bool MainWindow::_handle_url_drop(const QString &url)
{
    return _run_drop_action(playback::decide_url_drop(url));
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    // Only the presence of addresses or text is checked here; what they hold is judged at the
    // drop.
    if (mime && (mime->hasUrls() || mime->hasText())) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    bool handled = false;
    // Addresses win over text. When they lead to no action, the text of the same drop is not
    // tried.
    if (mime && mime->hasUrls())
        handled = _handle_dropped_urls(mime->urls());
    else if (mime && mime->hasText())
        handled = _handle_url_drop(textrules::strip(mime->text()));
    if (handled) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dropEvent(event);
}

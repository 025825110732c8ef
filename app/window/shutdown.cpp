// The window's close: pending settings first, then the grid and the small
// window, then every worker and loader in a bounded wait, then the players.

#include "main_window.h"

#include "watermark/watermark_overlay.h"

#include "detail_page.h"
#include "multiview_controller.h"
#include "pip_controller.h"
#include "request_line.h"

#include "channels/channel_list_controller.h"
#include "channels/search_pipeline.h"
#include "config_store.h"
#include "debug.h"
#include "detail_controller.h"
#include "guide_engine.h"
#include "logo_queue.h"
#include "mpv_widget.h"
#include "placeholder_video.h"
#include "playback_controller.h"
#include "playlist_workers.h"
#include "prompts.h"
#include "resume_tracker.h"
#include "xtream_controller.h"

#include <QCloseEvent>
#include <QTimer>

#include <exception>

using platform::debug_print;

namespace {

// The longest wait for one worker at shut-down.
constexpr int SHUTDOWN_WORKER_WAIT_MS = 100;

} // namespace

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A box left open would keep the program running after the window went,
    // and so would one opened by code that runs on after a rejected box.
    Prompts::close_open_boxes(this);
    // Pending settings first: a change made a moment ago must reach the file
    // even though its debounce timer will never fire. The credential store
    // gets a bounded moment to take the passwords handed to it, so the file
    // can drop them; one that does not answer costs no more than that.
    try {
        _resume->save_unsaved();
        _config_store->flush_now();
        _config_store->settle_secrets(settings::CREDENTIAL_STORE_TIMEOUT_MS);
    } catch (const std::exception &e) {
        debug_print("[Config] Final save failed:", e);
    }
    // The grid is saved and its players released before anything else stops.
    _multiview->close_on_exit();
    // The video comes back from the small window before that window goes.
    _pip->close_on_exit();
    if (_watermark)
        _watermark->terminate_manifest_fetcher();

    if (_logo_queue && _logo_queue->icon_queue_timer)
        _logo_queue->icon_queue_timer->stop();
    // No search may start once the window began to close.
    _channel_list->search_pipeline().stop_debounce();

    // Workers that outlive their wait keep their cancel flag and are deleted
    // by their registry only once they have finished.
    if (_playlist_workers)
        _playlist_workers->cancel_all(SHUTDOWN_WORKER_WAIT_MS);
    // No guide download or index job starts after this either.
    _guide->shut_down(SHUTDOWN_WORKER_WAIT_MS);
    if (_xtream_controller)
        _xtream_controller->cancel_all(SHUTDOWN_WORKER_WAIT_MS);
    if (_detail)
        _detail->requests()->cancel_all(SHUTDOWN_WORKER_WAIT_MS);
    if (detailContainer)
        detailContainer->cancel_artwork();

    // Logo loaders are not cancelled: their results are dropped, and each one
    // still running gets up to 100 ms.
    if (_logo_queue) {
        _logo_queue->clear_icon_queue();
        _logo_queue->wait_abandoned(SHUTDOWN_WORKER_WAIT_MS);
    }

    // The placeholder clip's player goes first, then the main player.
    if (PlaceholderVideoWidget *clip = _playback->placeholder_video())
        clip->cleanup();
    if (videoWidget) {
        try {
            videoWidget->cleanup();
        } catch (const std::exception &e) {
            debug_print("[Exit] mpv cleanup failed:", e);
        }
    }
    QMainWindow::closeEvent(event);
}

// The film and series detail pages: they open over the video page of the
// right pane, play through the window's playback with the resume keys of the
// open account, and add to Watch Later and the clipboard through the lists.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/row_menu.h"
#include "channels/user_lists_controller.h"
#include "detail_controller.h"
#include "detail_page.h"
#include "loading_overlay.h"
#include "playback_controller.h"
#include "resume_tracker.h"

void MainWindow::_wire_detail()
{
    channels::ChannelListState &list = _channel_list->state();
    xtream::DetailController::WindowState state { list.showing_detail, list.detail_return_armed,
        list.xtream_mode, list.current_category };

    xtream::DetailController::Hooks hooks;
    hooks.show_loading = [this](const QString &text, std::function<void()> cancel) {
        loadingOverlay->show_message(text, std::move(cancel));
    };
    hooks.hide_loading = [this] { loadingOverlay->hide_overlay(); };
    hooks.stop_playback = [this] { _playback->stop_playback(); };
    hooks.play = [this](const QString &url, const QString &name,
                     const std::optional<QString> &resume_key) {
        _playback->play_single_source(url, name, name, resume_key);
    };
    hooks.movie_resume_key = [this](const QString &id) { return _resume->key_for_movie(id); };
    hooks.episode_resume_key = [this](const QString &series_id, const QString &episode_id) {
        return _resume->key_for_episode(series_id, episode_id);
    };
    hooks.add_to_watch_later
        = [this](const settings::Json &entry) { _lists->add_to_watch_later(entry); };
    hooks.refresh_title = [this](const QString &extra) { _refresh_window_title(extra); };
    hooks.show_video_page = [this] { _show_video_page(); };
    hooks.show_detail_page = [this] { _show_detail_page(); };
    hooks.copy_stream_url = [this](const QString &url) { _row_menu->copy_stream_url(url); };
    hooks.add_copy_title_action = [this](QMenu *menu, const QString &title) {
        _row_menu->add_copy_title_action(menu, title);
    };

    _detail = new xtream::DetailController(this, *_xtream_controller, state, std::move(hooks));
    detailContainer = _detail->page();
    detailTitle = detailContainer->detailTitle;
}

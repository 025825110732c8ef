// The TV guide window's place in the window: what it reads of the open
// sources and the channel list, and how it plays a channel.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/parental_gate.h"
#include "channels/protection_controller.h"
#include "guide_engine.h"
#include "tv_guide_window.h"

void MainWindow::_show_global_tv_guide()
{
    tvguide::show_guide_window(_tv_guide_dialog, [this] {
        tvguide::TVGuideHooks hooks;
        hooks.config = [this]() -> const settings::Json & { return config(); };
        hooks.config_dict = [this](const QString &key) { return _get_config_dict(key); };
        hooks.xtream_accounts = [this] { return _get_xtream_accounts(); };
        hooks.playlist_entry_source
            = [this](const settings::Json &entry) { return _playlist_entry_source(entry); };
        hooks.current_epg_key = [this] { return _current_epg_key(); };
        hooks.current_playlist_name = [this] { return current_playlist_name; };
        hooks.channels = [this] { return _channel_list->playlist().channels; };
        hooks.xtream_live_extension = [this] { return xtream_live_extension; };
        hooks.theme_colors = [this] { return _get_epg_theme_colors(); };
        hooks.icon_cache_dir = [this] { return icon_cache_dir; };
        hooks.default_icon = [this] { return default_icon; };
        hooks.play_channel = [this](const QString &url, const QString &name) {
            if (_protection->gate().allow_url(url))
                _play_channel(url, name);
        };
        return new tvguide::TVGuideWindow(std::move(hooks), _guide, this);
    });
}

void MainWindow::_tv_guide_epg_data_updated(const QString &key)
{
    if (tvguide::TVGuideWindow *window = _tv_guide_dialog.data())
        window->take_epg_data(key);
}

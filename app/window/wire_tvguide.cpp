// The TV guide window's place in the window: what it reads of the open
// sources and the channel list, and how it plays a channel.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/parental_gate.h"
#include "channels/protection_controller.h"
#include "config_store.h"
#include "guide_engine.h"
#include "guide_theme_colors.h"
#include "playback_controller.h"
#include "playlist_policy.h"
#include "sources_controller.h"
#include "theme_controller.h"
#include "tv_guide_window.h"
#include "xtream_controller.h"

// Fills the guide window's hooks and creates the window. The hooks look up the settings, the
// Xtream accounts, the current guide key and the channel list when they are called, so the window
// works with the state of that moment. _guide itself is also handed to the constructor, so it must
// be set before this runs.
void MainWindow::_wire_tvguide()
{
    tvguide::TVGuideHooks hooks;
    // The return type is spelled out because a plain lambda would return a copy of the whole
    // configuration.
    hooks.config = [this]() -> const settings::Json & { return _config_store->config(); };
    hooks.config_dict
        = [this](const QString &key) { return _config_store->get_map(key.toStdString()); };
    hooks.xtream_accounts = [this] { return _xtream_controller->saved_accounts(); };
    hooks.playlist_entry_source
        = [](const settings::Json &entry) { return sources::_playlist_entry_source(entry); };
    hooks.current_epg_key = [this] { return _guide->current_key(); };
    hooks.current_playlist_name = [this] { return _sources->current.name; };
    hooks.channels = [this] { return _channel_list->playlist().channels; };
    hooks.xtream_live_extension = [this] { return xtream_live_extension; };
    hooks.theme_colors = [this] { return guide_theme_colors(_theme->name); };
    hooks.icon_cache_dir = [this] { return icon_cache_dir; };
    hooks.default_icon = [this] { return default_icon; };
    // When the gate refuses the address nothing is played, and the guide gets no answer back.
    hooks.play_channel = [this](const QString &url, const QString &name) {
        if (_protection->gate().allow_url(url))
            _playback->play_channel(url, name);
    };
    _tv_guide = new tvguide::GlobalTVGuide(std::move(hooks), _guide, this);
}

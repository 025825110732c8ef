// The main window's side of the TV guide window: opening the one kept
// window, and the hooks through which the window reads the main window.

#include "main_window.h"

#include "guide_engine.h"
#include "platform/debug.h"
#include "tv_guide_window.h"

#include <QAction>
#include <QComboBox>

// Closing the window only hides it, so a second call finds it still set and brings it back with
// its grid. The hooks are built only for a new window.
void MainWindow::_show_global_tv_guide()
{
    // QPointer clears itself when the window object is destroyed.
    if (tvguide::TVGuideWindow *kept = _tv_guide_dialog.data()) {
        // A plain show() would leave a minimized window minimized.
        if (kept->windowState() & Qt::WindowMinimized)
            kept->showMaximized();
        else
            kept->show();
        kept->raise();
        kept->activateWindow();
        try {
            kept->refresh_on_reopen();
        } catch (const std::exception &e) {
            platform::debug_print(
                QStringLiteral("[TVGuide] reopen refresh failed: ") + QString::fromUtf8(e.what()));
        }
        return;
    }
    tvguide::TVGuideHooks hooks;
    // The hooks ask the main window at each call, so the kept window sees later changes of
    // settings, channels and theme instead of a snapshot from its creation.
    hooks.config = [this]() -> const settings::Json & { return config(); };
    hooks.config_dict = [this](const QString &key) { return _get_config_dict(key); };
    hooks.xtream_accounts = [this] { return _get_xtream_accounts(); };
    hooks.playlist_entry_source
        = [this](const settings::Json &entry) { return _playlist_entry_source(entry); };
    hooks.current_epg_key = [this] { return _current_epg_key(); };
    hooks.current_playlist_name = [this] { return current_playlist_name; };
    hooks.channels = [this] { return channels; };
    hooks.xtream_live_extension = [this] { return xtream_live_extension; };
    hooks.theme_colors = [this] { return _get_epg_theme_colors(); };
    hooks.icon_cache_dir = [this] { return icon_cache_dir; };
    hooks.default_icon = [this] { return default_icon; };
    // An address that _user_list_check turns down is dropped here, and nothing plays.
    hooks.play_channel = [this](const QString &url, const QString &name) {
        if (_user_list_check(url))
            _play_channel(url, name);
    };
    // The main window is the parent, so the guide window is destroyed with it at the latest.
    auto *window = new tvguide::TVGuideWindow(std::move(hooks), _guide, this);
    _tv_guide_dialog = window;
    window->showMaximized();
    window->raise();
    window->activateWindow();
    window->start_loading();
}

void MainWindow::_tv_guide_epg_data_updated(const QString &key)
{
    tvguide::TVGuideWindow *window = _tv_guide_dialog.data();
    // A hidden window, or one with another source chosen, ignores the new data.
    if (window && window->isVisible() && window->source_combo->currentData().toString() == key)
        window->_on_epg_data_updated(key);
}

// Resume positions: the tracker keys titles by the open Xtream account and
// hears from playback which title plays and whether its resume seek waits.

#include "main_window.h"

#include "resume_tracker.h"
#include "xtream_controller.h"

void MainWindow::_wire_resume()
{
    resume::ResumeTracker::Hooks hooks;
    hooks.account = [this] { return _xtream_controller->account(); };
    hooks.playing_key = [this] { return current_resume_key; };
    hooks.local_playback = [this] { return direct_local_playback; };
    hooks.seek_pending = [this] { return pending_seek_position.has_value(); };
    _resume = new resume::ResumeTracker(this, *_config_store, std::move(hooks));
    _resume->load();
}

// Resume positions: the tracker keys titles by the open Xtream account and
// hears from playback which title plays and whether its resume seek waits.

#include "main_window.h"

#include "playback_controller.h"
#include "resume_tracker.h"
#include "xtream_controller.h"

void MainWindow::_wire_resume()
{
    resume::ResumeTracker::Hooks hooks;
    hooks.account = [this] { return _xtream_controller->account(); };
    hooks.playing_key = [this] { return _playback->now.resume_key; };
    hooks.local_playback = [this] { return _playback->now.direct_local; };
    hooks.seek_pending = [this] { return _playback->now.pending_seek.has_value(); };
    _resume = new resume::ResumeTracker(this, *_config_store, std::move(hooks));
    _resume->load();
}

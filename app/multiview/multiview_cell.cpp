/*
 * Runs one cell of the multi-view grid: a player widget with a placeholder and a name label laid
 * over it. play_stream remembers the stream for a player still to come, hands over from a running
 * stream after a short delay, or loads at once; all three end in _do_play_stream. The widget's
 * signals for start, end and failure drive the overlay texts and a reconnect timer. The player is
 * made on the spot or on another thread through a shared PlayerJob. To leave, silence() stops
 * playback without waiting, and cleanup() detaches the player and passes it on to be ended.
 */
#include "multiview_cell.h"

#include "player_reaper.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <mutex>

namespace {
const char INACTIVE_STYLE[] = "MultiViewCell { border: 2px solid #333; }";
const char ACTIVE_STYLE[] = "MultiViewCell { border: 2px solid #4CAF50; }";
const char NO_CHROME_STYLE[] = "MultiViewCell { border: none; }";
// The macro only marks the text for translation; tr() looks it up later. _numbered fills in {num},
// and wait_for_password fills in {account}.
const char WAITING_TEXT[] = QT_TRANSLATE_NOOP(
    "MultiViewCell", "Cell {num}\n\nWaiting for the password of the account '{account}'");
const char LOAD_FAILED_TEXT[] = QT_TRANSLATE_NOOP("MultiViewCell", "Cell {num}\n\nFailed to load\nRight-click to retry");

QString err(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// Scheme and host only: stream addresses carry account credentials in their
// path, in forms the log redaction does not know.
QString log_address(const QString &url)
{
    const QUrl u(url);
    QString shown = u.scheme() + QStringLiteral("://") + u.host();
    return shown.left(50);
}
} // namespace

// One wait per attempt, 30 seconds in total (1 + 2 + 4 + 8 + 15), not counting the time the
// attempts themselves take.
const QList<int> &MultiViewCell::RECONNECT_DELAYS_MS()
{
    static const QList<int> delays { 1000, 2000, 4000, 8000, 15000 };
    return delays;
}

MultiViewCell::MultiViewCell(int index, QWidget *parent, bool debug, DebugCallback cb)
    : QFrame(parent)
    , cell_index(index)
    , debug_enabled(debug)
    , debug_cb(cb)
{
    if (!debug_cb)
        debug_cb = mpvwidget::stdout_debug_printer();
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setStyleSheet(QString::fromLatin1(INACTIVE_STYLE));
    setMinimumSize(200, 150);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The callback goes on as the cell received it: none stays none.
    player_widget = new MPVWidget(this, debug_enabled, cb, true,
        QStringLiteral(" cell ") + QString::number(cell_index), true, false);
    player_widget->setStyleSheet(QStringLiteral("background: black;"));
    layout->addWidget(player_widget);
    // A widget that draws through the render API stays hidden until reveal() shows it, just before
    // the first stream loads.
    if (player_widget->uses_render_api)
        player_widget->hide();

    placeholder = new QLabel(this);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setStyleSheet(
        QStringLiteral("QLabel { background: #1a1a1a; color: #666; font-size: 14px; }"));
    // Mouse events pass through to what lies beneath, so a right-click on the text still reaches
    // the cell or its player.
    placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholder->setText(_numbered(QT_TR_NOOP("Cell {num}\n\nRight-click to add stream")));
    // The overlay is not part of the layout, because it has to cover the player and not sit below
    // it. Its geometry is therefore set by hand here, in _show_overlay_text and on each resize.
    placeholder->setGeometry(_overlay_rect());
    placeholder->show();

    name_label = new QLabel(this);
    name_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    name_label->setAlignment(Qt::AlignCenter);
    name_label->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(0, 0, 0, 0.7); color: white; font-size: 11px; "
        "padding: 4px 8px; border-radius: 3px; }"));
    name_label->hide();

    _reconnect_timer = new QTimer(this);
    _reconnect_timer->setSingleShot(true);
    connect(_reconnect_timer, &QTimer::timeout, this, &MultiViewCell::_retry_current_stream);

    connect(player_widget, &MPVWidget::streamEnded, this, &MultiViewCell::_on_stream_ended);
    connect(player_widget, &MPVWidget::playbackStarted, this, &MultiViewCell::_on_playback_started);
    connect(player_widget, &MPVWidget::playbackFailed, this, &MultiViewCell::_on_playback_failed);
    connect(player_widget, &MPVWidget::doubleClicked, this, &MultiViewCell::double_clicked);
    connect(player_widget, &MPVWidget::rightClicked, this, &MultiViewCell::_on_mpv_right_click);
    setMouseTracking(true);
}

void MultiViewCell::_debug(const QString &msg) const
{
    if (debug_enabled && debug_cb)
        debug_cb(QStringLiteral("[MultiViewCell ") + QString::number(cell_index)
                + QStringLiteral("]"),
            msg);
}

// Fills in the number after translation, counting from 1: cell_index 0 reads "Cell 1". Other
// tokens such as {account} are left for the caller.
QString MultiViewCell::_numbered(const char *text) const
{
    return tr(text).replace(QStringLiteral("{num}"), QString::number(cell_index + 1));
}

// Leaves the border uncovered, so the colour that marks the active cell stays visible under an
// overlay.
QRect MultiViewCell::_overlay_rect() const
{
    return rect().adjusted(BORDER, BORDER, -BORDER, -BORDER);
}

void MultiViewCell::_show_overlay_text(const QString &text)
{
    placeholder->setText(text);
    placeholder->setGeometry(_overlay_rect());
    placeholder->show();
    placeholder->raise();
    // Raising the placeholder puts it above the name label, so a visible label has to be raised
    // again.
    if (name_label->isVisible())
        name_label->raise();
}

// Does nothing while the chrome is hidden, since a style set then would bring the border back.
// set_chrome_visible applies the right style later from is_active.
void MultiViewCell::_set_inactive_style()
{
    if (_chrome_visible)
        setStyleSheet(QString::fromLatin1(INACTIVE_STYLE));
}

void MultiViewCell::_set_active_style()
{
    if (_chrome_visible)
        setStyleSheet(QString::fromLatin1(ACTIVE_STYLE));
}

// What the cell and the thread making its player share. The cell gives it
// up under the lock before it goes, so the thread reaches the cell only while
// it exists.
struct MultiViewCell::PlayerJob
{
    // Guards abandoned, done, made and error. log_target is atomic instead, because the log
    // callback reads it without taking this lock.
    std::mutex mutex;
    bool abandoned = false;
    bool done = false;
    std::unique_ptr<MpvPlayer> made;
    QString error;
    // libmpv's log lines reach the widget once it has taken the player.
    std::shared_ptr<std::atomic<MPVWidget *>> log_target
        = std::make_shared<std::atomic<MPVWidget *>>(nullptr);
};

// Taking the job's lock here means the worker has either already posted its call or will find the
// job abandoned. Qt drops calls still queued for a destroyed object.
MultiViewCell::~MultiViewCell()
{
    _abandon_job();
}

MPVWidget::PlayerRecipe MultiViewCell::_player_recipe() const
{
    MPVWidget::PlayerRecipe recipe = player_widget->player_recipe();
    // Muted from the start; the grid's audio rule unmutes the active cell.
    recipe.muted = true;
    return recipe;
}

// Makes the player on the calling thread. It returns without one while a job is under way, so
// callers still have to check player_widget->player afterwards.
void MultiViewCell::start_player()
{
    if (!player_widget || player_widget->player || _job)
        return;
    start_queued = false;
    MPVWidget *widget = player_widget;
    widget->adopt_player(MPVWidget::make_player(_player_recipe(),
        [widget](const QString &level, const QString &component, const QString &message) {
            widget->_mpv_log(level, component, message);
        }));
    _after_player_created();
}

void MultiViewCell::reveal()
{
    if (player_widget && player_widget->isHidden())
        player_widget->show();
}

bool MultiViewCell::revealed() const
{
    return player_widget && !player_widget->isHidden();
}

void MultiViewCell::_after_player_created()
{
    // Shown before anything loads: the render context comes with the surface.
    reveal();
    // The grid gives the new player its network settings and deinterlacing
    // here, before a waiting stream loads.
    emit player_started();
    // The flag is cleared before loading, so the waiting stream is loaded only once.
    if (_load_on_start) {
        _load_on_start = false;
        if (!channel_url.isEmpty()) {
            // Copies are needed because _do_play_stream writes these members and then emits
            // stream_changed, whose receivers could change them while the arguments are still in
            // use.
            const QString url = channel_url, name = channel_name, logo = channel_logo;
            _do_play_stream(url, name, logo);
        }
    }
}

// Only a cell with a stream waiting for the player shows the failure; an empty cell keeps its
// placeholder text and just logs the reason.
void MultiViewCell::_player_failed(const QString &reason)
{
    start_queued = false;
    _debug(QStringLiteral("Could not start the player: ") + reason);
    if (_load_on_start && !channel_url.isEmpty()) {
        _load_on_start = false;
        _hide_loading();
        _show_overlay_text(_numbered(LOAD_FAILED_TEXT));
    }
}

// Makes the player without blocking the calling thread. The recipe is read from the widget here,
// before the thread starts; the worker then uses its own copy and touches the cell only under the
// job's lock. adopt_made_player collects the result from the job.
void MultiViewCell::make_player_off_thread()
{
    if (!player_widget || player_widget->player || _job)
        return;
    MPVWidget::PlayerRecipe recipe;
    try {
        recipe = _player_recipe();
    } catch (const std::exception &e) {
        _player_failed(err(e));
        return;
    }
    // Both the cell and the worker hold the job, so it lasts until the later of the two lets go.
    auto job = std::make_shared<PlayerJob>();
    _job = job;
    MultiViewCell *cell = this;
    multiview::run_off_thread([job, cell, recipe = std::move(recipe)] {
        std::unique_ptr<MpvPlayer> made;
        QString error;
        try {
            made = MPVWidget::make_player(recipe,
                [target = job->log_target](
                    const QString &level, const QString &component, const QString &message) {
                    // The target is null until the player is adopted, so log lines written before
                    // that are dropped.
                    if (MPVWidget *w = target->load())
                        w->_mpv_log(level, component, message);
                });
        } catch (const std::exception &e) {
            error = err(e);
        }
        std::unique_lock lock(job->mutex);
        // The cell has given up the job and nobody will adopt this player, so the worker ends it
        // itself, after releasing the lock.
        if (job->abandoned) {
            lock.unlock();
            if (made)
                made->terminate();
            return;
        }
        job->made = std::move(made);
        job->error = error;
        job->done = true;
        // Posted while the lock is still held: _abandon_job cannot finish in between, so the cell
        // still exists at this point.
        QMetaObject::invokeMethod(cell, &MultiViewCell::player_made, Qt::QueuedConnection);
    });
}

// Takes the finished player out of the job. A late call for an abandoned job finds either no job
// or a newer one that is not done, and returns; a newer job that is done can be taken at once.
void MultiViewCell::adopt_made_player()
{
    if (!_job)
        return;
    std::unique_ptr<MpvPlayer> made;
    QString error;
    {
        std::lock_guard lock(_job->mutex);
        if (!_job->done)
            return;
        made = std::move(_job->made);
        error = _job->error;
        // Set before the widget adopts the player, so log lines written during adoption already
        // arrive.
        _job->log_target->store(player_widget);
    }
    // Released before the outcome is handled, because a job still in place would make start_player
    // and make_player_off_thread return at once.
    _job.reset();
    if (!made) {
        _player_failed(error);
        return;
    }
    start_queued = false;
    try {
        player_widget->adopt_player(std::move(made));
    } catch (const std::exception &e) {
        _player_failed(err(e));
        return;
    }
    _after_player_created();
}

// Covers both states of a job. If the worker is still busy, it finds the flag and ends the player
// itself; if it has finished, the player is taken out here and handed on to be ended. After this
// the worker no longer touches the cell.
void MultiViewCell::_abandon_job()
{
    if (!_job)
        return;
    std::unique_ptr<MpvPlayer> made;
    {
        std::lock_guard lock(_job->mutex);
        _job->abandoned = true;
        made = std::move(_job->made);
    }
    _job.reset();
    multiview::end_player_later(std::move(made));
}

// An empty address means stop. Otherwise the new stream cancels a wait for a password and a
// planned reconnect, then takes one of three paths: remembered for a queued player, loaded after a
// pause when a stream is already set, or loaded directly.
void MultiViewCell::play_stream(const QString &url, const QString &name, const QString &logo)
{
    if (url.isEmpty()) {
        stop_stream();
        return;
    }
    waiting_url.clear();
    waiting_account.clear();
    // Without this reset the new stream would inherit the attempts used up by the old one, and a
    // pending retry could fire in the middle of the change.
    _reconnect_attempt = 0;
    _reconnect_timer->stop();
    if (!player_widget->player && start_queued) {
        // The player comes on a later turn and loads the stream then.
        _pending_url.reset();
        _pending_name.reset();
        _pending_logo.reset();
        channel_url = url;
        channel_name = name;
        channel_logo = logo;
        _load_on_start = true;
        _show_loading(name);
        return;
    }
    start_player();
    _show_loading(name);
    if (!channel_url.isEmpty()) {
        _debug(QStringLiteral("Stopping current stream before loading new one"));
        try {
            if (player_widget->player)
                player_widget->player->command({ QStringLiteral("stop") });
        } catch (const std::exception &) { }
        // Kept in members so that the last request wins. If A and then B are asked for within the
        // delay, the first timer loads B and clears these, and the second timer finds nothing to
        // do.
        _pending_url = url;
        _pending_name = name;
        _pending_logo = logo;
        QTimer::singleShot(handover_delay_ms, this, &MultiViewCell::_load_pending_stream);
        return;
    }
    _do_play_stream(url, name, logo);
}

// Runs when the handover delay is over. stop_stream may have cleared the pending address by then,
// in which case nothing is loaded.
void MultiViewCell::_load_pending_stream()
{
    const QString url = _pending_url.value_or(QString());
    const QString name = _pending_name.value_or(QString());
    const QString logo = _pending_logo.value_or(QString());
    _pending_url.reset();
    _pending_name.reset();
    _pending_logo.reset();
    if (!url.isEmpty())
        _do_play_stream(url, name, logo);
}

// Records the stream, then loads it. Failures in the preparing steps are only logged; a failed
// load falls back to play(), and only when that fails too does the cell show the failure text.
void MultiViewCell::_do_play_stream(const QString &url, const QString &name, const QString &logo)
{
    channel_url = url;
    channel_name = name;
    channel_logo = logo;
    _debug(QStringLiteral("Playing: ") + name + QStringLiteral(" (") + log_address(url)
        + QStringLiteral("...)"));
    try {
        player_widget->rearm_start_detection(url);
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Could not rearm playback flag: ") + err(e));
    }
    // In mpv, pause outlives a change of file, so a stream loaded after a paused one would
    // otherwise stay on its first frame.
    try {
        if (!player_widget->player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        player_widget->player->set_property(QStringLiteral("pause"), QStringLiteral("no"));
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Could not unpause before loading: ") + err(e));
    }
    emit stream_changed();
    try {
        // Throwing here sends a missing player down the same fallback path as a failed load.
        if (!player_widget->player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        if (player_widget->_render_ready())
            player_widget->_load_url(url);
        else
            // The picture's surface is not set up yet; it loads the stream
            // once it is.
            player_widget->_pending_render_url = url;
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Failed to loadfile, trying play(): ") + err(e));
        try {
            player_widget->play(url);
        } catch (const std::exception &e2) {
            _debug(QStringLiteral("Failed to play: ") + err(e2));
            _show_overlay_text(
                _numbered(LOAD_FAILED_TEXT));
            return;
        }
    }
    _show_name(name);
}

// The text is stored even while the chrome is hidden, so set_chrome_visible only has to show the
// label again.
void MultiViewCell::_show_name(const QString &name)
{
    name_label->setText(name);
    if (!name.isEmpty() && _chrome_visible) {
        _position_name_label();
        name_label->show();
        name_label->raise();
    } else {
        name_label->hide();
    }
}

// The overlay also goes away after loading_timeout_ms if no start is reported. Starting a running
// timer restarts it, so a newly chosen stream gets the full time.
void MultiViewCell::_show_loading(const QString &name)
{
    const QString loading = tr("Loading...");
    _show_overlay_text(name.isEmpty() ? loading : name + QStringLiteral("\n\n") + loading);
    if (!_loading_timeout) {
        _loading_timeout = new QTimer(this);
        _loading_timeout->setSingleShot(true);
        connect(_loading_timeout, &QTimer::timeout, this, &MultiViewCell::_hide_loading);
    }
    _loading_timeout->start(loading_timeout_ms);
}

void MultiViewCell::_hide_loading()
{
    if (_loading_timeout)
        _loading_timeout->stop();
    placeholder->hide();
}

void MultiViewCell::_on_playback_started()
{
    _debug(QStringLiteral("Playback started: ") + channel_name);
    // A stream that plays again has earned a fresh schedule: its next drop begins with the
    // shortest delay.
    _reconnect_attempt = 0;
    _reconnect_timer->stop();
    _hide_loading();
    emit stream_changed();
}

// Plans the next attempt or gives up. Further end reports while the timer runs are ignored, so one
// drop uses one attempt. With five delays, the first five ends each plan a retry and the sixth,
// with no start in between, shows "Stream unavailable".
void MultiViewCell::_on_stream_ended()
{
    if (channel_url.isEmpty() || _reconnect_timer->isActive())
        return;
    if (_reconnect_attempt >= reconnect_delays_ms.size()) {
        _debug(QStringLiteral("Stream did not come back after ")
            + QString::number(_reconnect_attempt) + QStringLiteral(" attempts, giving up"));
        // Also stops the loading timeout, which would otherwise hide the text shown next.
        _hide_loading();
        _show_overlay_text(
            _numbered(QT_TR_NOOP("Cell {num}\n\nStream unavailable\nRight-click to change")));
        return;
    }
    const int delay = reconnect_delays_ms.at(_reconnect_attempt);
    ++_reconnect_attempt;
    _debug(QStringLiteral("Stream ended, reconnecting in ") + QString::number(delay)
        + QStringLiteral(" ms (attempt ") + QString::number(_reconnect_attempt)
        + QStringLiteral(")"));
    _show_reconnecting();
    _reconnect_timer->start(delay);
}

void MultiViewCell::_show_reconnecting()
{
    const QString text = tr("Reconnecting...");
    _show_overlay_text(
        channel_name.isEmpty() ? text : channel_name + QStringLiteral("\n\n") + text);
}

// Reloads the current address in the same player. The attempt count stays as it is until playback
// really starts.
void MultiViewCell::_retry_current_stream()
{
    if (channel_url.isEmpty())
        return;
    _debug(QStringLiteral("Reconnecting: ") + channel_name);
    if (!player_widget->player)
        return;
    try {
        player_widget->player->set_property(QStringLiteral("pause"), QStringLiteral("no"));
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Could not clear pause before reconnecting: ") + err(e));
    }
    try {
        player_widget->rearm_start_detection(channel_url);
        player_widget->_load_url(channel_url);
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Reconnect failed: ") + err(e));
        // A failed load counts as another end and moves on to the next delay. The single-shot
        // timer has already fired, so the check for an active timer lets this through.
        _on_stream_ended();
    }
}

void MultiViewCell::_on_playback_failed()
{
    _debug(QStringLiteral("Playback failed: ") + channel_name);
    // A stream that has shown frames is not written off by one error report
    // (the player also reports stream errors it logs): it goes through the
    // reconnect schedule instead, which ends in "unavailable" if it stays away.
    if (player_widget->playback_started.load() && !channel_url.isEmpty()) {
        _on_stream_ended();
        return;
    }
    // Stops the loading timeout first, so that it cannot remove the message below.
    _hide_loading();
    _show_overlay_text(
        _numbered(QT_TR_NOOP("Cell {num}\n\nStream unavailable\nRight-click to change")));
}

// Empties the cell and drops each stream still waiting to load: the handover, the queued player's
// and the one held for the render surface.
void MultiViewCell::stop_stream()
{
    _reconnect_timer->stop();
    _reconnect_attempt = 0;
    // Cleared before the stop command, so an end reported because of it finds no address and plans
    // no reconnect.
    channel_url.clear();
    channel_name.clear();
    waiting_url.clear();
    waiting_account.clear();
    _pending_url.reset();
    _pending_name.reset();
    _pending_logo.reset();
    _load_on_start = false;
    player_widget->_pending_render_url.reset();
    try {
        if (player_widget->player)
            player_widget->player->command({ QStringLiteral("stop") });
    } catch (const std::exception &) { }
    name_label->hide();
    _hide_loading();
    _show_overlay_text(_numbered(QT_TR_NOOP("Cell {num}\n\nRight-click to add stream")));
}

void MultiViewCell::wait_for_password(
    const QString &saved_url, const QString &account, const QString &name, const QString &logo)
{
    // Has to come first, because stop_stream clears the waiting fields and the name set below.
    // channel_url stays empty, so nothing tries to reconnect meanwhile.
    stop_stream();
    waiting_url = saved_url;
    waiting_account = account;
    channel_name = name;
    channel_logo = logo;
    _debug(QStringLiteral("Waiting for the password of a saved account"));
    _show_overlay_text(_numbered(WAITING_TEXT).replace(QStringLiteral("{account}"), account));
    _show_name(name);
}

// Replaces the stored addresses with those given by moved; an empty result keeps the old one.
// Nothing is reloaded: a running stream plays on, and the new address is used by the next
// reconnect or pending load.
void MultiViewCell::take_addresses(
    const std::function<std::optional<QString>(const QString &)> &moved)
{
    if (!channel_url.isEmpty())
        channel_url = moved(channel_url).value_or(channel_url);
    for (std::optional<QString> *url : { &_pending_url, &player_widget->_pending_render_url })
        if (*url && !(*url)->isEmpty())
            *url = moved(**url).value_or(**url);
}

void MultiViewCell::set_active(bool active)
{
    // Remembered even while the chrome is hidden, so the border comes back in the right colour.
    is_active = active;
    if (active)
        _set_active_style();
    else
        _set_inactive_style();
}

void MultiViewCell::set_chrome_visible(bool visible)
{
    if (_chrome_visible == visible)
        return;
    // Must change before set_active below, since the style setters do nothing while this is false.
    _chrome_visible = visible;
    if (visible) {
        setFrameShape(QFrame::Box);
        setLineWidth(2);
        set_active(is_active);
        if (!channel_name.isEmpty()) {
            _position_name_label();
            name_label->show();
            name_label->raise();
        }
    } else {
        setFrameShape(QFrame::NoFrame);
        setLineWidth(0);
        setStyleSheet(QString::fromLatin1(NO_CHROME_STYLE));
        name_label->hide();
    }
}

void MultiViewCell::cleanup()
{
    _abandon_job();
    // Both timers stop before the player is detached, so neither a retry nor a hide fires during
    // the teardown.
    _reconnect_timer->stop();
    if (_loading_timeout)
        _loading_timeout->stop();
    try {
        // The player ends on a thread of its own once nothing of this cell
        // can be reached from it any more.
        if (player_widget)
            multiview::end_player_later(player_widget->detach_player());
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Cleanup error: ") + err(e));
    }
}

// Quiets the cell without blocking: it drops pending loads and an unfinished player, asks for an
// asynchronous stop and leaves ready_to_end to tell when the player is idle. The player itself
// stays in the widget until cleanup().
void MultiViewCell::silence()
{
    _reconnect_timer->stop();
    if (_loading_timeout)
        _loading_timeout->stop();
    _pending_url.reset();
    _pending_name.reset();
    _pending_logo.reset();
    _load_on_start = false;
    start_queued = false;
    _abandon_job();
    // Shared with the observer below, so the callback keeps the flag alive by itself and never
    // needs the cell.
    auto idle = std::make_shared<std::atomic<bool>>(false);
    _idle_after_silence = idle;
    try {
        if (MpvPlayer *p = player_widget ? player_widget->player.get() : nullptr) {
            p->command_async({ QStringLiteral("stop") });
            p->observe_property(QStringLiteral("idle-active"),
                [idle](const QString &, const QVariant &value) {
                    // The flag only ever goes to true. A false, such as one reported before the
                    // stop has taken effect, is ignored.
                    if (value.toBool())
                        idle->store(true);
                });
        } else {
            idle->store(true);
        }
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Stop on leaving failed: ") + err(e));
        // A player that could not be stopped counts as idle, so that leaving does not wait for a
        // report that may never come.
        idle->store(true);
    }
}

// True as well when silence() was never called, because there is then no stop to wait for.
bool MultiViewCell::ready_to_end() const
{
    return !_idle_after_silence || _idle_after_silence->load();
}

void MultiViewCell::_on_mpv_right_click(const QPoint &pos)
{
    _debug(QStringLiteral("MPV right-click at (%1, %2)").arg(pos.x()).arg(pos.y()));
    emit right_clicked(pos);
}

void MultiViewCell::_position_name_label()
{
    if (channel_name.isEmpty())
        return;
    name_label->adjustSize();
    // Adds 16 pixels to the label's width but keeps 10 free on each side of the cell. In a cell
    // 320 wide, a label of 100 becomes 116 and starts at 102, while one of 400 is cut to 300 and
    // starts at 10.
    const int w = std::min(name_label->width() + 16, width() - 20);
    const int h = name_label->height();
    name_label->setGeometry((width() - w) / 2, height() - h - 10, w, h);
}

// The placeholder and the name label lie outside the layout, so both have to be placed again here.
void MultiViewCell::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeholder->setGeometry(_overlay_rect());
    _position_name_label();
}

void MultiViewCell::mousePressEvent(QMouseEvent *event)
{
    // The right press reports a global position, which a receiver can use without knowing where
    // the cell lies.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else if (event->button() == Qt::RightButton)
        emit right_clicked(event->globalPosition().toPoint());
    QFrame::mousePressEvent(event);
}

// Qt delivers an ordinary press before the double-click event, so clicked() has already been
// emitted for the first press when double_clicked() follows.
void MultiViewCell::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit double_clicked();
    QFrame::mouseDoubleClickEvent(event);
}

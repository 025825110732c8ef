// The controls over the video as the main window drives them: the layout of
// the toolbar, the buffer bar and its labels, the 500 ms buffer poll, the two
// visibility rules with the hover band and its 120 ms poll, seeking on the
// buffer bar and the transport buttons. The decisions are OverlayState's; this
// file measures the widgets, feeds it and applies the answers.
//
// Nothing on these paths waits on libmpv: the poll reads the player widget's
// snapshot of the values libmpv reported, and a bar seek is sent without
// waiting for its reply.

#include "main_window.h"

#include "debug.h"
#include "floating_toolbar.h"
#include "fullscreen_keys.h"
#include "multiview_controller.h"
#include "overlay_look.h"
#include "playback_rules.h"
#include "text_rules.h"
#include "watermark/watermark_label.h"

#include <QCursor>
#include <QDateTime>
#include <QLabel>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using platform::debug_print;

namespace {

qint64 now_ms()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Geometry and visibility are set only when they change: the layout runs on
// nearly every mouse move.
void place(QWidget *w, const QRect &r)
{
    // The comparison matters because a new geometry causes a repaint even for a tiny change, and
    // most calls bring the old rectangle.
    if (w->geometry() != r)
        w->setGeometry(r);
}

void move_to(QWidget *w, const QPoint &p)
{
    if (w->pos() != p)
        w->move(p);
}

void set_shown(QWidget *w, bool visible)
{
    // Uses isHidden, not isVisible: a widget inside a hidden parent is not visible although it was
    // never hidden itself. Testing isVisible would make the call repeat for as long as the parent
    // stays hidden.
    if (w->isHidden() == visible)
        w->setVisible(visible);
}

// Raised above its siblings unless it already is the topmost.
void raise_to_top(QWidget *w)
{
    // The last child in the parent's list is the topmost one, and raise() moves a widget to that
    // place.
    const QObject *parent = w->parent();
    if (!parent || parent->children().isEmpty() || parent->children().constLast() != w)
        w->raise();
}

void set_label_text(QLabel *label, const QString &text)
{
    if (!label || label->text() == text)
        return;
    label->setText(text);
    // The labels are positioned by hand and not by a Qt layout, so nothing else would fit them to
    // the new text.
    label->adjustSize();
}

// Raised in this order above their siblings, unless they already are the
// topmost three in it (a raise repaints even when the order stays). `relaid`,
// when visible, may sit above them: the layout that follows raises it again.
void raise_in_order(QLabel *const (&labels)[3], const QWidget *relaid)
{
    const QObject *parent = labels[0] ? labels[0]->parent() : nullptr;
    bool on_top = parent && labels[1] && labels[2] && labels[1]->parent() == parent
        && labels[2]->parent() == parent;
    if (on_top) {
        const QObjectList &children = parent->children();
        qsizetype n = children.size();
        // Skips the one widget allowed above the labels. With children [player, bar, left, cache,
        // right, watermark] and a visible watermark, n goes from 6 to 5 and the labels are found
        // at 2, 3 and 4, so nothing is raised.
        if (n > 0 && relaid && relaid->isVisible() && children.at(n - 1) == relaid)
            --n;
        on_top = n >= 3 && children.at(n - 3) == labels[0] && children.at(n - 2) == labels[1]
            && children.at(n - 1) == labels[2];
    }
    if (on_top)
        return;
    for (QLabel *label : labels) {
        if (label)
            label->raise();
    }
}

} // namespace

// Creates the timers without starting them. The first two repeat once started; the third fires
// once and is restarted by each interaction that should keep the toolbar up.
void MainWindow::_build_overlay_timers()
{
    _buffer_info_timer = new QTimer(this);
    _buffer_info_timer->setInterval(500);
    connect(_buffer_info_timer, &QTimer::timeout, this, &MainWindow::_poll_buffer_info);
    _hover_poll_timer = new QTimer(this);
    _hover_poll_timer->setInterval(120);
    connect(_hover_poll_timer, &QTimer::timeout, this, &MainWindow::_poll_hover_state);
    _toolbar_autohide_timer = new QTimer(this);
    _toolbar_autohide_timer->setSingleShot(true);
    connect(_toolbar_autohide_timer, &QTimer::timeout, this,
        &MainWindow::_maybe_hide_toolbar_fullscreen);
}

// Filled by position, so the order must match the fields of overlay::Modes.
overlay::Modes MainWindow::_overlay_modes() const
{
    return { pip_active, multiview_active, _should_show_placeholder(), is_fullscreen };
}

// ---- Layout -----------------------------------------------------------------------

void MainWindow::_layout_overlays()
{
    if (!video_container)
        return;
    overlay::LayoutInput in;
    in.container = video_container->rect();
    if (floatingToolbar) {
        // Resized first, so that the height read below and the mask set later belong to the
        // toolbar's current contents.
        floatingToolbar->adjustSize();
        in.toolbar_hint = floatingToolbar->sizeHint();
        in.toolbar_height = floatingToolbar->height();
    }
    if (buffer_bar) {
        in.has_bar = true;
        in.bar_height = buffer_bar->height();
        // Read before the layout is computed, so a caller that shows or hides the bar has to do
        // that first and lay out afterwards.
        in.bar_visible = buffer_bar->isVisible();
        in.progress_percent = _overlay.progress_percent;
        in.fill_percent = _overlay.fill_percent;
        in.cache_fill_enabled = _cache_fill_enabled();
        if (buffer_time_left)
            in.left_width = buffer_time_left->sizeHint().width();
        if (buffer_cache_label)
            in.cache_width = buffer_cache_label->sizeHint().width();
        if (buffer_time_right)
            in.right_width = buffer_time_right->sizeHint().width();
    }
    // Everything measured above goes in and all positions come back; the widgets are only touched
    // from here on. A part that is left out of the result keeps its old place.
    const overlay::LayoutResult out = overlay::compute_layout(in);

    if (floatingToolbar && out.toolbar_pos) {
        move_to(floatingToolbar, *out.toolbar_pos);
        // Needed after each adjustSize, since the mask does not follow the size.
        floatingToolbar->update_mask();
    }
    if (buffer_bar && out.bar) {
        place(buffer_bar, *out.bar);
        // Renewed even when the bar has not moved, because its labels may have changed width with
        // their text.
        _update_buffer_bar_mask();
        _update_buffer_label_masks();
        if (buffer_progress_fill && out.progress_fill)
            place(buffer_progress_fill, *out.progress_fill);
        if (buffer_fill && out.cache_fill) {
            set_shown(buffer_fill, out.cache_fill_visible);
            place(buffer_fill, *out.cache_fill);
        }
        if (buffer_time_left && out.left_label)
            move_to(buffer_time_left, *out.left_label);
        if (buffer_time_right && out.right_label)
            move_to(buffer_time_right, *out.right_label);
        if (buffer_cache_label && out.cache_label)
            move_to(buffer_cache_label, *out.cache_label);
    }
    if (video_loading_overlay) {
        place(video_loading_overlay, in.container);
        // Raised at each layout, because the visibility rules raise the toolbar and the bar, which
        // would otherwise end up above the loading overlay.
        if (video_loading_overlay->isVisible())
            raise_to_top(video_loading_overlay);
    }
    _layout_watermark_overlay();
    _layout_epg_panel();
}

void MainWindow::_restack_video_overlays()
{
    // A widget that enters a parent is stacked above its siblings: the
    // player would cover the bar, the toolbar and the other overlays and take
    // their clicks. At the bottom it is under all of them, whatever order
    // they are in among themselves.
    if (videoWidget && video_container && videoWidget->parentWidget() == video_container)
        videoWidget->lower();
}

// ---- Buffer values and labels ---------------------------------------------------------

void MainWindow::_poll_buffer_info()
{
    // The poll can fire before the player exists or after it has gone; the last values then stay
    // as they are.
    if (!videoWidget || !videoWidget->player)
        return;
    const PlayerSnapshot snap = videoWidget->snapshot();
    // Passed by position in the order of the state's input fields. The snapshot is taken once, so
    // all the values come from the same moment.
    _overlay.poll({ snap.time_pos, snap.duration, snap.demuxer_cache_state, snap.demuxer_cache_time,
                      snap.demuxer_cache_duration, snap.cache_secs, snap.seekable },
        _cache_fill_enabled());
    _update_buffer_info_labels();
}

QString MainWindow::_format_timecode(double seconds) const
{
    return overlay::format_timecode(seconds);
}

namespace {

// The bar's three texts from the overlay state, without masks or layout.
void apply_buffer_label_texts(MainWindow &w)
{
    const overlay::LabelTexts texts = w._overlay.label_texts();
    set_label_text(w.buffer_time_left, texts.left);
    // Without a known cache length the label shows "--". With 12 seconds, {n} is replaced after
    // translation, so a translator can move the number within the sentence.
    set_label_text(w.buffer_cache_label,
        texts.cache_seconds
            ? MainWindow::tr("Cache: {n}s")
                  .replace(QStringLiteral("{n}"), QString::number(*texts.cache_seconds))
            : MainWindow::tr("Cache: --"));
    // No right-hand text means there is no end time to show, and the label reads "Live".
    set_label_text(w.buffer_time_right, texts.right ? *texts.right : MainWindow::tr("Live"));
}

} // namespace

void MainWindow::_update_buffer_info_labels()
{
    if (!buffer_time_left && !buffer_cache_label && !buffer_time_right)
        return;
    apply_buffer_label_texts(*this);
    // _layout_overlays renews these masks only when there is a bar to place, so they are set here
    // as well.
    _update_buffer_label_masks();
    _layout_overlays();
}

void MainWindow::_on_playback_position(double pos, double duration)
{
    // Without a player widget the stream is not treated as unseekable; only a reported value can
    // say so.
    const bool unseekable
        = videoWidget && overlay::reported_unseekable(videoWidget->snapshot().seekable);
    _overlay.set_position(overlay::to_float(pos), overlay::to_float(duration), unseekable);
    _update_buffer_info_labels();
    // Gets the values as they were reported, not the converted ones given to the overlay state.
    _record_resume_position(pos, duration);
}

// ---- Visibility rules and hover band ---------------------------------------------------

void MainWindow::_update_floating_toolbar_visibility()
{
    // The toolbar is used below without a null test, so the rule must answer act = false when
    // there is none.
    const overlay::ToolbarDecision d = _overlay.toolbar_rule(floatingToolbar, _overlay_modes());
    if (!d.act)
        return;
    set_shown(floatingToolbar, d.visible);
    if (d.raise)
        floatingToolbar->raise();
    // Comes after showing and raising, so the layout measures the toolbar in its new state.
    if (d.layout)
        _layout_overlays();
}

void MainWindow::_update_buffer_bar_visibility()
{
    const overlay::BarDecision d = _overlay.bar_rule(buffer_bar, _overlay_modes());
    if (!d.act)
        return;
    QLabel *const labels[] = { buffer_time_left, buffer_cache_label, buffer_time_right };
    // The bar and its three labels are siblings, not parent and children, so each has to be shown
    // or hidden separately.
    set_shown(buffer_bar, d.visible);
    for (QLabel *label : labels) {
        if (!label)
            continue;
        set_shown(label, d.visible);
        if (d.raise)
            label->raise();
    }
    // Raised after the labels, so the bar ends up above them here; the hover path raises the
    // labels alone.
    if (d.raise)
        buffer_bar->raise();
    if (d.show_toolbar)
        _show_toolbar_for_interaction(true);
    if (d.layout)
        _layout_overlays();
    // Done last because it lays out again, this time with the new texts and the label widths that
    // follow from them.
    if (d.refresh_labels)
        _update_buffer_info_labels();
}

void MainWindow::_show_toolbar_for_interaction(bool autohide)
{
    // Marks the toolbar as hovered although the pointer may be elsewhere, because the visibility
    // rule reads this flag. In fullscreen the timer takes the flag back; in a window the next move
    // or poll outside the band does.
    _overlay.toolbar_hover_active = true;
    _update_floating_toolbar_visibility();
    if (is_fullscreen && autohide && !_overlay.toolbar_buffering)
        _toolbar_autohide_timer->start(_overlay.autohide_ms);
}

void MainWindow::_maybe_hide_toolbar_fullscreen()
{
    // The timer may fire after fullscreen has ended or while the stream is buffering. In both
    // cases the toolbar is left as it is, and whatever changes the state next decides.
    if (!is_fullscreen || _overlay.toolbar_buffering)
        return;
    _overlay.toolbar_hover_active = false;
    _update_floating_toolbar_visibility();
}

bool MainWindow::_hover_band_contains(const QPoint &local_point) const
{
    if (!video_container || _should_show_placeholder())
        return false;
    return _overlay.band_contains(video_container->rect(), local_point,
        floatingToolbar ? floatingToolbar->height() : 0, is_fullscreen);
}

void MainWindow::_update_hover_state_from_global(const QPoint &global_point)
{
    if (!video_container)
        return;
    const overlay::Modes modes = _overlay_modes();
    if (modes.placeholder) {
        // Over the idle clip both hover flags are cleared and the rules run once; later moves find
        // them already false and do nothing.
        if (_overlay.buffer_hover_active || _overlay.toolbar_hover_active) {
            _overlay.buffer_hover_active = false;
            _overlay.toolbar_hover_active = false;
            _update_buffer_bar_visibility();
            _update_floating_toolbar_visibility();
        }
        return;
    }
    const bool in_band = _hover_band_contains(video_container->mapFromGlobal(global_point));
    // One layout at the end, and only when something was shown or hidden:
    // this runs on every mouse move.
    bool relayout = false;
    // Acts only when the pointer crosses the edge of the band. Moving on inside it leaves the bar
    // and labels alone, while the toolbar part below runs each time.
    if (in_band != _overlay.buffer_hover_active) {
        _overlay.buffer_hover_active = in_band;
        if (buffer_bar) {
            const bool show = _overlay.bar_visible_for_hover(modes);
            QLabel *const labels[3] = { buffer_time_left, buffer_cache_label, buffer_time_right };
            set_shown(buffer_bar, show);
            for (QLabel *label : labels) {
                if (label)
                    set_shown(label, show);
            }
            if (show) {
                raise_in_order(labels, watermarkOverlay);
                apply_buffer_label_texts(*this); // the layout below renews the masks
            }
        }
        relayout = true;
    }
    if (in_band) {
        _overlay.toolbar_hover_active = true;
        // Shows the toolbar directly, without the visibility rule, so its on/off setting has to be
        // tested here.
        if (floatingToolbar && _overlay.show_floating_toolbar && floatingToolbar->isHidden()) {
            floatingToolbar->show();
            relayout = true;
        }
        if (relayout)
            _layout_overlays();
        // Restarted by every move in the band, so in fullscreen the toolbar goes only after the
        // pointer has rested for autohide_ms.
        if (is_fullscreen && !_overlay.toolbar_buffering)
            _toolbar_autohide_timer->start(_overlay.autohide_ms);
        return;
    }
    if (relayout)
        _layout_overlays();
    // Outside the band the pending timer no longer matters: unless the stream is buffering, the
    // toolbar's hover flag falls at once and the rule decides.
    _toolbar_autohide_timer->stop();
    if (!_overlay.toolbar_buffering) {
        _overlay.toolbar_hover_active = false;
        _update_floating_toolbar_visibility();
    } else if (is_fullscreen) {
        // Buffering keeps the toolbar up for now. When this longer wait ends, it hides only if the
        // buffering is over by then.
        _toolbar_autohide_timer->start(_overlay.autohide_buffering_ms);
    }
}

namespace {

// The event's screen position to the nearest whole pixel.
QPoint global_point_of(const QMouseEvent *event)
{
    return event->globalPosition().toPoint();
}

} // namespace

void MainWindow::_handle_global_mouse_move(QMouseEvent *event)
{
    // Only this path counts as cursor activity; the toolbar's handler updates the hover state but
    // does not bring back a hidden pointer.
    _hover_from_move(event, true);
}

void MainWindow::_handle_mouse_move_for_toolbar(QObject *, QMouseEvent *event)
{
    _hover_from_move(event, false);
}

void MainWindow::_hover_from_move(const QMouseEvent *event, bool cursor_activity)
{
    if (!video_container)
        return;
    const QPoint global = global_point_of(event);
    const bool idle = _should_show_placeholder();
    // The same move offered again to a parent widget: already seen.
    if (_hover_move_memo.repeats(
            event->timestamp(), global, _overlay.toolbar_hover_active, _overlay.buffer_hover_active, idle))
        return;
    if (cursor_activity)
        _fullscreen_keys->note_cursor_activity();
    _update_hover_state_from_global(global);
    // Stored after the update, with the flags as it left them; the earlier values would make the
    // repeated event look new whenever the first one crossed the band's edge.
    _hover_move_memo = { true, event->timestamp(), global, _overlay.toolbar_hover_active,
        _overlay.buffer_hover_active, _should_show_placeholder() };
}

void MainWindow::_poll_hover_state()
{
    // The poll has no event to remember, and it may change the flags, so the next mouse move is
    // handled in full.
    _hover_move_memo.valid = false;
    _update_hover_state_from_global(QCursor::pos());
}

void MainWindow::toggle_floating_toolbar(bool)
{
    // The argument is ignored: every call switches the toolbar on, and none switches it off.
    _overlay.show_floating_toolbar = true;
    if (floatingToolbar)
        _position_floating_toolbar();
    _update_floating_toolbar_visibility();
}

// ---- Seeking on the buffer bar ---------------------------------------------------------

bool MainWindow::_buffer_bar_can_seek() const
{
    return _overlay.can_seek();
}

void MainWindow::_buffer_bar_seek_at_ratio(double ratio)
{
    if (!_main_player())
        return;
    // No target comes back when the state cannot turn the ratio into a time, and the click is then
    // ignored.
    const std::optional<double> target = _overlay.seek_target(ratio);
    if (!target)
        return;
    // Dragging asks for seeks faster than the player answers them. When the pacer returns nothing,
    // nothing is sent now; the next reply asks it for a target that is still waiting.
    if (const auto now = _buffer_seek_pacer.request(*target, now_ms()))
        _send_buffer_seek(*now);
}

void MainWindow::_send_buffer_seek(double target)
{
    MpvPlayer *p = _main_player();
    try {
        if (!p)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        // The reply arrives on the player's event thread and is handed over.
        p->command_async({ QStringLiteral("seek"), textrules::float_repr(target),
                             QStringLiteral("absolute+exact") },
            [this, target](int error) {
                // Queued, so the overlay state, the pacer and the widgets are touched only on the
                // window's own thread.
                QMetaObject::invokeMethod(
                    this, [this, target, error] { _on_buffer_seek_reply(target, error); },
                    Qt::QueuedConnection);
            });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Seek via buffer bar failed: ") + QString::fromUtf8(e.what()));
        // A seek that could not be sent gets no reply, so the pacer is told here; otherwise it
        // would go on waiting and hold back later seeks.
        if (const auto next = _buffer_seek_pacer.reply(now_ms()))
            _send_buffer_seek(*next);
    }
}

void MainWindow::_on_buffer_seek_reply(double target, int error)
{
    // mpv reports errors as negative numbers. Only a successful seek moves the shown position to
    // the target; a failed one leaves it where it was.
    if (error >= 0) {
        _overlay.seek_done(target);
        _layout_overlays();
    } else {
        debug_print(QStringLiteral("Seek via buffer bar failed: ")
            + QString::fromUtf8(mpv_error_string(error)));
    }
    // Runs after success and failure alike, since either way the player is ready for the next
    // target.
    if (const auto next = _buffer_seek_pacer.reply(now_ms()))
        _send_buffer_seek(*next);
}

// ---- Right-click on the video ----------------------------------------------------------

bool MainWindow::_open_video_menu(const std::optional<QPoint> &global_pos)
{
    // Nothing to act on over the idle clip (multi-view hands clicks to its cells).
    if (!video_menu_handler || (!multiview_active && _should_show_placeholder()))
        return false;
    const bool shown = video_menu_handler(global_pos);
    // The gate is told only of a menu that really opened, so a handler that declined does not
    // block the next report.
    if (shown)
        _right_click_gate.menu_shown();
    return shown;
}

void MainWindow::_on_video_right_click(const QPoint &global_pos)
{
    // The player widget's own report of a click whose menu is already done.
    if (!_right_click_gate.may_open())
        return;
    // QPoint counts as null at (0, 0), so that exact screen position also falls back to the
    // pointer's own.
    const QPoint position = global_pos.isNull() ? QCursor::pos() : global_pos;
    _open_video_menu(position);
}

// ---- Transport buttons -----------------------------------------------------------------

void MainWindow::_toolbar_toggle_play_pause()
{
    // Multi-view must be active and its grid open; otherwise the button acts on the main player.
    if (multiview_active && _multiview->is_open()) {
        MpvPlayer *cell = _active_multiview_player();
        if (!cell)
            return;
        try {
            const bool paused = playback::value_truth(cell->get_property(QStringLiteral("pause")));
            // Sends the opposite of the state just read: paused gives "no", and the icon is
            // updated with !paused, which is false.
            cell->command({ QStringLiteral("set"), QStringLiteral("pause"),
                paused ? QStringLiteral("no") : QStringLiteral("yes") });
            // Reached only if both calls went through; a failure in either leaves the icon as it
            // was.
            _update_play_button_icon(!paused, true);
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("[MultiView] Play/pause failed: ") + QString::fromUtf8(e.what()));
        }
        return;
    }
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    bool paused = false;
    try {
        paused = playback::value_truth(p->get_property(QStringLiteral("pause")));
    } catch (const std::exception &) {
        // A state that cannot be read counts as playing, so the click still asks for a pause. The
        // grid's path differs: there a failed read ends the attempt.
        paused = false;
    }
    try {
        p->command({ QStringLiteral("set"), QStringLiteral("pause"),
            paused ? QStringLiteral("no") : QStringLiteral("yes") });
        _update_play_button_icon(!paused, true);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toolbar play/pause failed: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::_toolbar_stop()
{
    // The recording ends before the stream it records.
    if (is_recording_active)
        stop_recording();
    if (multiview_active) {
        debug_print(QStringLiteral("[MultiView] Stop pressed - exiting multi-view"));
        // In multi-view, Stop closes the grid and returns, so _stop_playback is not called from
        // here.
        _exit_multiview(false);
        return;
    }
    _stop_playback();
}

void MainWindow::_toolbar_toggle_record()
{
    toggle_recording();
    // The click checked the button; a refused start leaves it as it was.
    _update_record_button_icon();
}

// ---- Buffer bar look ------------------------------------------------------------------

bool MainWindow::_cache_fill_enabled() const
{
    // A file played directly from disk shows no cache fill, only the progress.
    return !direct_local_playback;
}

void MainWindow::_apply_buffer_bar_theme()
{
    if (!buffer_bar)
        return;
    const int radius = overlay::bar_radius(buffer_bar->height());
    // The two fills lie inside the bar and take their corner radius from the bar's, so they do not
    // stick out past its corners.
    const int fill = overlay::fill_radius(radius);
    const overlay::BufferLook look = overlay::buffer_look(current_theme, _palette);
    buffer_bar->setStyleSheet(overlay::bar_stylesheet(look, radius));
    if (buffer_progress_fill)
        buffer_progress_fill->setStyleSheet(overlay::fill_stylesheet(look.progress_fill, fill));
    if (buffer_fill)
        buffer_fill->setStyleSheet(overlay::fill_stylesheet(look.cache_fill, fill));
    _update_buffer_bar_mask();
}

void MainWindow::_update_buffer_bar_mask()
{
    // The radius is a sixth of the height, held between 3 and 4: a height of 12 gives 2 and is
    // raised to 3, 24 gives 4, and 60 gives 10 and is cut to 4.
    if (buffer_bar)
        overlay::apply_rounded_mask(buffer_bar, std::max(3, std::min(buffer_bar->height() / 6, 4)));
}

int MainWindow::_buffer_label_radius(QLabel *label)
{
    if (!label)
        return 4;
    const QSize hint = label->sizeHint();
    return overlay::label_radius(
        label->height(), hint.isValid() ? std::optional<int>(hint.height()) : std::nullopt);
}

void MainWindow::_apply_buffer_label_theme()
{
    QLabel *const labels[] = { buffer_time_left, buffer_cache_label, buffer_time_right };
    if (!labels[0] && !labels[1] && !labels[2])
        return;
    const overlay::BufferLook look = overlay::buffer_look(current_theme, _palette);
    for (QLabel *label : labels) {
        if (!label)
            continue;
        label->setStyleSheet(overlay::label_stylesheet(look, _buffer_label_radius(label)));
        // Only a label that already has a shadow effect is recoloured; none is created here.
        if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(label->graphicsEffect())) {
            shadow->setColor(look.label_shadow);
            shadow->setBlurRadius(10);
            shadow->setOffset(0, 2);
        }
        // The new padding and font change the size the text needs.
        if (!label->text().isEmpty())
            label->adjustSize();
    }
    // Comes after the loop because the masks depend on the sizes that adjustSize has just changed.
    _update_buffer_label_masks();
}

void MainWindow::_update_buffer_label_masks()
{
    for (QLabel *label : { buffer_time_left, buffer_cache_label, buffer_time_right }) {
        if (label)
            overlay::apply_rounded_mask(label, _buffer_label_radius(label));
    }
}

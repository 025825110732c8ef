/*
 * Runs the controls that float over a video: a toolbar, a buffer bar with three text labels, and a
 * loading cover. Timers and mouse events feed the shared state_, whose rules decide what shows;
 * the widgets in w_ are then shown, raised or hidden. layout() measures the widgets, lets
 * compute_layout() work out the places and applies them. Drags on the bar become seek targets that
 * seek_pacer_ releases to the player, and each reply returns to the controller before the next one
 * goes out. The hooks_ supply the player and the current modes, so they must be set before the
 * polls start.
 */
#include "overlay_controller.h"

#include "app_folders.h"
#include "debug.h"
#include "floating_toolbar.h"
#include "mpv_widget.h"
#include "overlay_look.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

using platform::debug_print;

namespace overlay {

namespace {

// The seek pacer gets its times from this one clock, in both request() and reply(), so they can be
// compared with each other.
qint64 now_ms()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Geometry and visibility are set only when they change: the layout runs on
// nearly every mouse move.
void place(QWidget *w, const QRect &r)
{
    if (w->geometry() != r)
        w->setGeometry(r);
}

// Changes the position only; the size stays what adjustSize() last made it.
void move_to(QWidget *w, const QPoint &p)
{
    if (w->pos() != p)
        w->move(p);
}

void set_shown(QWidget *w, bool visible)
{
    // isHidden() tells whether the widget itself was hidden, whereas isVisible() is also false
    // while a parent is hidden. Testing isVisible() here would call setVisible(true) again and
    // again under a hidden window.
    if (w->isHidden() == visible)
        w->setVisible(visible);
}

// Raised above its siblings unless it already is the topmost.
void raise_to_top(QWidget *w)
{
    // Qt keeps sibling widgets in their parent's child list in stacking order, so the last child
    // is the topmost one.
    const QObject *parent = w->parent();
    if (!parent || parent->children().isEmpty() || parent->children().constLast() != w)
        w->raise();
}

void set_label_text(QLabel *label, const QString &text)
{
    // An unchanged text also skips adjustSize(), so code that changes a label's font or padding
    // has to resize it itself, as apply_label_theme() does.
    if (!label || label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
}

// Raised in this order above their siblings, unless they already are the
// topmost three in it (a raise repaints even when the order stays). `relaid`,
// when visible, may sit above them: the layout that follows raises it again.
void raise_in_order(QLabel *const (&labels)[3], const QWidget *relaid)
{
    // The shortcut needs all three labels under one parent. With one missing, on_top is false and
    // those that exist are simply raised.
    const QObject *parent = labels[0] ? labels[0]->parent() : nullptr;
    bool on_top = parent && labels[1] && labels[2] && labels[1]->parent() == parent
        && labels[2]->parent() == parent;
    if (on_top) {
        const QObjectList &children = parent->children();
        qsizetype n = children.size();
        // Example: with the children bar, left, cache, right, relaid, n starts at 5 and drops to
        // 4, so the labels are looked for at 1, 2 and 3 and nothing is raised.
        if (n > 0 && relaid && relaid->isVisible() && children.at(n - 1) == relaid)
            --n;
        on_top = n >= 3 && children.at(n - 3) == labels[0] && children.at(n - 2) == labels[1]
            && children.at(n - 1) == labels[2];
    }
    if (on_top)
        return;
    // Each raise goes above the one before, so the last label of the array ends on top.
    for (QLabel *label : labels) {
        if (label)
            label->raise();
    }
}

int buffer_label_radius(QLabel *label)
{
    // The radius follows the label's current height, so it has to be asked for again after a
    // resize. An invalid size hint is passed on as no value, and a missing label gets 4.
    if (!label)
        return 4;
    const QSize hint = label->sizeHint();
    return label_radius(
        label->height(), hint.isValid() ? std::optional<int>(hint.height()) : std::nullopt);
}

} // namespace

namespace {

// The container owns the label and the label owns its shadow. It starts hidden and without a text;
// apply_label_theme() later sets the shadow's colour and a wider blur.
QLabel *make_buffer_label(QWidget *container)
{
    auto *label = new QLabel(container);
    label->setAttribute(Qt::WA_StyledBackground, true);
    auto *shadow = new QGraphicsDropShadowEffect(label);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    label->setGraphicsEffect(shadow);
    label->hide();
    return label;
}

} // namespace

void OverlayController::build_widgets(QWidget *container, QObject *event_filter)
{
    // Collected in a local and stored in w_ in one step at the end, so the other methods don't
    // meet a half-built set. The container owns the widgets, while the movie belongs to the
    // controller.
    OverlayWidgets w;
    w.container = container;
    w.loading = new QLabel(container);
    w.loading->setObjectName(QStringLiteral("videoLoadingOverlay"));
    w.loading->setAlignment(Qt::AlignCenter);
    // The cover spans the whole container, so without this it would take the clicks and moves
    // meant for what lies under it.
    w.loading->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    w.loading->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 165);"));
    const QString gif_path = get_resource_path(QStringLiteral("loading.gif"));
    if (QFileInfo::exists(gif_path)) {
        w.loading_movie = new QMovie(gif_path, QByteArray(), this);
        w.loading_movie->setCacheMode(QMovie::CacheAll);
        w.loading->setMovie(w.loading_movie);
    } else {
        // Translated with the window's texts, where the catalogues keep it.
        w.loading->setText(QCoreApplication::translate("MainWindow", "Loading..."));
        w.loading->setStyleSheet(
            QStringLiteral("color: white; background: rgba(0, 0, 0, 165); font-size: 15px;"));
    }
    w.loading->hide();

    w.bar = new QWidget(container);
    w.bar->setObjectName(QStringLiteral("bufferBar"));
    w.bar->setFixedHeight(24);
    w.bar->setAttribute(Qt::WA_StyledBackground, true);
    // Without tracking, Qt reports moves only while a button is held, and bar_event() needs plain
    // moves to keep the toolbar up.
    w.bar->setMouseTracking(true);
    w.bar->installEventFilter(event_filter);
    auto *shadow = new QGraphicsDropShadowEffect(w.bar);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 100));
    w.bar->setGraphicsEffect(shadow);
    w.bar->hide();

    w.progress_fill = new QWidget(w.bar);
    w.progress_fill->setStyleSheet(
        QStringLiteral("background: rgba(255,255,255,0.14);border-radius: 7px;"));
    // Leaves 3 pixels above and below the fill: a bar of 24 gives 18. The fills start with width 0
    // and get their real size from layout().
    const int inner_height = std::max(6, w.bar->height() - 6);
    w.progress_fill->setGeometry(3, 3, 0, inner_height);
    w.progress_fill->show();
    // Created after progress_fill and therefore stacked above it where the two overlap.
    w.cache_fill = new QWidget(w.bar);
    w.cache_fill->setStyleSheet(
        QStringLiteral("background: rgba(255,255,255,0.6);border-radius: 9px;"));
    w.cache_fill->setGeometry(3, 3, 0, inner_height);
    w.cache_fill->show();

    w.time_left = make_buffer_label(container);
    w.cache_label = make_buffer_label(container);
    w.time_right = make_buffer_label(container);
    w_ = w;
}

OverlayController::OverlayController(QObject *parent)
    : QObject(parent)
{
    // The timers are only set up here; the two polls wait for start_polls(), and the single-shot
    // autohide timer is started by the hover and playback methods.
    buffer_poll_timer_ = new QTimer(this);
    buffer_poll_timer_->setInterval(BUFFER_POLL_MS);
    connect(buffer_poll_timer_, &QTimer::timeout, this, &OverlayController::poll_buffer);
    hover_poll_timer_ = new QTimer(this);
    hover_poll_timer_->setInterval(HOVER_POLL_MS);
    connect(hover_poll_timer_, &QTimer::timeout, this, &OverlayController::poll_hover);
    autohide_timer_ = new QTimer(this);
    autohide_timer_->setSingleShot(true);
    connect(
        autohide_timer_, &QTimer::timeout, this, &OverlayController::maybe_hide_toolbar_fullscreen);
}

void OverlayController::start_polls()
{
    // The ticks call into hooks_ and w_, so start them once the hooks are set.
    hover_poll_timer_->start();
    buffer_poll_timer_->start();
}

Modes OverlayController::modes() const
{
    // Filled by position: the order must match the fields of Modes.
    return { hooks_.pip_active(), hooks_.multiview_active(), hooks_.idle(), hooks_.fullscreen() };
}

// ---- Layout -----------------------------------------------------------------------

void OverlayController::layout()
{
    // Works in three steps: measure the widgets into LayoutInput, compute, apply. Each result is
    // optional and applied only if both it and its widget exist, so a partly built overlay can be
    // laid out too.
    if (!w_.container)
        return;
    LayoutInput in;
    in.container = w_.container->rect();
    if (toolbar_) {
        // Fitted to its contents first, because the height read below goes into the calculation.
        toolbar_->adjustSize();
        in.toolbar_hint = toolbar_->sizeHint();
        in.toolbar_height = toolbar_->height();
    }
    // The label widths are the size hints, the room the texts need, and not the widths the labels
    // happen to have now.
    if (w_.bar) {
        in.has_bar = true;
        in.bar_height = w_.bar->height();
        in.bar_visible = w_.bar->isVisible();
        in.progress_percent = state_.progress_percent;
        in.fill_percent = state_.fill_percent;
        in.cache_fill_enabled = cache_fill_enabled();
        if (w_.time_left)
            in.left_width = w_.time_left->sizeHint().width();
        if (w_.cache_label)
            in.cache_width = w_.cache_label->sizeHint().width();
        if (w_.time_right)
            in.right_width = w_.time_right->sizeHint().width();
    }
    if (hooks_.guide_panel_rect)
        in.side_panel = hooks_.guide_panel_rect();
    const LayoutResult out = compute_layout(in);

    if (toolbar_ && out.toolbar_pos) {
        move_to(toolbar_, *out.toolbar_pos);
        toolbar_->update_mask();
    }
    if (w_.bar && out.bar) {
        // Placed before its mask is made, as the mask depends on the bar's height. Callers such as
        // update_hover_from_global() change label texts without renewing the masks and count on
        // this step for it.
        place(w_.bar, *out.bar);
        update_bar_mask();
        update_label_masks();
        if (w_.progress_fill && out.progress_fill)
            place(w_.progress_fill, *out.progress_fill);
        if (w_.cache_fill && out.cache_fill) {
            set_shown(w_.cache_fill, out.cache_fill_visible);
            place(w_.cache_fill, *out.cache_fill);
        }
        if (w_.time_left && out.left_label)
            move_to(w_.time_left, *out.left_label);
        if (w_.time_right && out.right_label)
            move_to(w_.time_right, *out.right_label);
        if (w_.cache_label && out.cache_label)
            move_to(w_.cache_label, *out.cache_label);
    }
    // Kept at the container's full size even while hidden, and lifted above its siblings only
    // while it shows.
    if (w_.loading) {
        place(w_.loading, in.container);
        if (w_.loading->isVisible())
            raise_to_top(w_.loading);
    }
    // These come after the placing above: the guide panel needs the computed bottom edge, and the
    // subtitle step reads the final geometry and visibility of the toolbar and the bar.
    hooks_.layout_watermark();
    hooks_.layout_guide_panel(out.side_panel_bottom);
    keep_subtitles_clear();
}

void OverlayController::keep_subtitles_clear()
{
    MPVWidget *player = hooks_.player_widget();
    if (!player || !w_.container)
        return;
    // The toolbar and the buffer bar over the picture's bottom, while they show.
    int covered = 0;
    // The geometries can be compared only when the player shares the container as parent.
    // QRect::bottom() is the last row inside, hence the + 1: a picture ending at row 599 and a bar
    // starting at 560 give 40 covered rows. A widget below the picture gives zero or less and
    // doesn't count.
    if (player->parentWidget() == w_.container)
        for (const QWidget *w : std::initializer_list<const QWidget *> { toolbar_, w_.bar })
            if (w && w->isVisible())
                covered = std::max(covered, player->geometry().bottom() - w->geometry().top() + 1);
    // Also called with 0, so that the subtitles can return to their place once the controls are
    // hidden.
    player->keep_subtitles_above(covered);
}

void OverlayController::restack()
{
    // A widget that enters a parent is stacked above its siblings: the
    // player would cover the bar, the toolbar and the other overlays and take
    // their clicks. At the bottom it is under all of them, whatever order
    // they are in among themselves.
    MPVWidget *player = hooks_.player_widget();
    // lower() orders siblings only, so it is of use just when the player sits directly in the
    // container.
    if (player && w_.container && player->parentWidget() == w_.container)
        player->lower();
}

// ---- Buffer values and labels ---------------------------------------------------------

void OverlayController::poll_buffer()
{
    MPVWidget *widget = hooks_.player_widget();
    // Without a player the last values and texts stay as they are.
    if (!widget || !widget->player)
        return;
    const PlayerSnapshot snap = widget->snapshot();
    state_.poll({ snap.time_pos, snap.duration, snap.demuxer_cache_state, snap.demuxer_cache_time,
                    snap.demuxer_cache_duration, snap.cache_secs, snap.seekable },
        cache_fill_enabled());
    refresh_labels();
}

// The bar's three texts from the state, without masks or layout.
void OverlayController::apply_label_texts()
{
    // The texts keep the window's translation context.
    const LabelTexts texts = state_.label_texts();
    // The number is put in after the translation, so a catalogue can place {n} where its language
    // needs it. 12 seconds read "Cache: 12s", no value reads "Cache: --", and a missing right text
    // becomes "Live".
    set_label_text(w_.time_left, texts.left);
    set_label_text(w_.cache_label,
        texts.cache_seconds
            ? QCoreApplication::translate("MainWindow", "Cache: {n}s")
                  .replace(QStringLiteral("{n}"), QString::number(*texts.cache_seconds))
            : QCoreApplication::translate("MainWindow", "Cache: --"));
    set_label_text(w_.time_right,
        texts.right ? *texts.right : QCoreApplication::translate("MainWindow", "Live"));
}

void OverlayController::refresh_labels()
{
    // The order matters: new texts resize the labels, the masks follow the new sizes, and layout()
    // then moves the labels by their new widths.
    if (!w_.time_left && !w_.cache_label && !w_.time_right)
        return;
    apply_label_texts();
    update_label_masks();
    layout();
}

void OverlayController::set_position(double pos, double duration)
{
    MPVWidget *widget = hooks_.player_widget();
    // Without a player widget the position is not marked as unseekable.
    const bool unseekable = widget && reported_unseekable(widget->snapshot().seekable);
    state_.set_position(to_float(pos), to_float(duration), unseekable);
    refresh_labels();
}

bool OverlayController::cache_fill_enabled() const
{
    return hooks_.cache_fill_enabled();
}

// ---- Visibility rules and hover band ---------------------------------------------------

void OverlayController::update_toolbar_visibility()
{
    // toolbar_ is used unchecked below, so the rule has to answer with act false when there is no
    // toolbar.
    const ToolbarDecision d = state_.toolbar_rule(toolbar_, modes());
    if (!d.act)
        return;
    set_shown(toolbar_, d.visible);
    if (d.raise)
        toolbar_->raise();
    // Showing or hiding changes what covers the picture, so the subtitles are adjusted on both
    // paths; layout() does it as its last step.
    if (d.layout)
        layout();
    else
        keep_subtitles_clear();
}

void OverlayController::update_bar_visibility()
{
    // As with the toolbar, a missing bar must give act false, because w_.bar is used unchecked
    // from here on.
    const BarDecision d = state_.bar_rule(w_.bar, modes());
    if (!d.act)
        return;
    QLabel *const labels[] = { w_.time_left, w_.cache_label, w_.time_right };
    set_shown(w_.bar, d.visible);
    for (QLabel *label : labels) {
        if (!label)
            continue;
        set_shown(label, d.visible);
        if (d.raise)
            label->raise();
    }
    if (d.raise)
        w_.bar->raise();
    if (d.show_toolbar)
        show_toolbar_for_interaction(true);
    if (d.layout)
        layout();
    if (d.refresh_labels)
        refresh_labels();
}

void OverlayController::show_toolbar_for_interaction(bool autohide)
{
    // The flag is set first because the toolbar's rule reads the state. Starting a running QTimer
    // restarts it, so each further interaction puts off the hiding in fullscreen.
    state_.toolbar_hover_active = true;
    update_toolbar_visibility();
    if (hooks_.fullscreen() && autohide && !state_.toolbar_buffering)
        autohide_timer_->start(state_.autohide_ms);
}

void OverlayController::maybe_hide_toolbar_fullscreen()
{
    // Tested again when the timer fires, as fullscreen may have ended or buffering begun since it
    // was started.
    if (!hooks_.fullscreen() || state_.toolbar_buffering)
        return;
    state_.toolbar_hover_active = false;
    update_toolbar_visibility();
}

bool OverlayController::band_contains(const QPoint &local_point) const
{
    // The point is in the container's own coordinates. Over the idle clip no place counts as the
    // band, and a missing toolbar counts with height 0.
    if (!w_.container || hooks_.idle())
        return false;
    return state_.band_contains(
        w_.container->rect(), local_point, toolbar_ ? toolbar_->height() : 0, hooks_.fullscreen());
}

void OverlayController::update_hover_from_global(const QPoint &global_point)
{
    if (!w_.container)
        return;
    const Modes m = modes();
    // Hover has no meaning here, so both flags are dropped and the widgets updated, but only if
    // one was set; later moves then cost nothing.
    if (m.placeholder) {
        if (state_.buffer_hover_active || state_.toolbar_hover_active) {
            state_.buffer_hover_active = false;
            state_.toolbar_hover_active = false;
            update_bar_visibility();
            update_toolbar_visibility();
        }
        return;
    }
    const bool in_band = band_contains(w_.container->mapFromGlobal(global_point));
    // One layout at the end, and only when something was shown or hidden:
    // this runs on every mouse move.
    bool relayout = false;
    // The bar is touched only when the pointer crosses the band's edge, not on moves within or
    // outside it.
    if (in_band != state_.buffer_hover_active) {
        state_.buffer_hover_active = in_band;
        if (w_.bar) {
            // Being in the band isn't enough to show the bar; the rule also weighs the modes.
            const bool show = state_.bar_visible_for_hover(m);
            QLabel *const labels[3] = { w_.time_left, w_.cache_label, w_.time_right };
            set_shown(w_.bar, show);
            for (QLabel *label : labels) {
                if (label)
                    set_shown(label, show);
            }
            if (show) {
                raise_in_order(labels, hooks_.watermark());
                apply_label_texts(); // the layout below renews the masks
            }
        }
        relayout = true;
    }
    const bool fullscreen = hooks_.fullscreen();
    if (in_band) {
        state_.toolbar_hover_active = true;
        if (toolbar_ && state_.show_floating_toolbar && toolbar_->isHidden()) {
            toolbar_->show();
            relayout = true;
        }
        if (relayout)
            layout();
        // Restarted by every move inside the band, so the toolbar hides only after the pointer has
        // been out of action for the whole delay.
        if (fullscreen && !state_.toolbar_buffering)
            autohide_timer_->start(state_.autohide_ms);
        return;
    }
    if (relayout)
        layout();
    // Outside the band the hover ends at once, except during buffering. Then fullscreen starts a
    // separate delay, and if buffering still runs when it fires, maybe_hide_toolbar_fullscreen()
    // leaves the toolbar up.
    autohide_timer_->stop();
    if (!state_.toolbar_buffering) {
        state_.toolbar_hover_active = false;
        update_toolbar_visibility();
    } else if (fullscreen) {
        autohide_timer_->start(state_.autohide_buffering_ms);
    }
}

void OverlayController::hover_from_move(const QMouseEvent *event, bool cursor_activity)
{
    if (!w_.container)
        return;
    // The event's screen position to the nearest whole pixel.
    const QPoint global = event->globalPosition().toPoint();
    const bool idle = hooks_.idle();
    // The same move offered again to a parent widget: already seen.
    if (hover_move_memo_.repeats(event->timestamp(), global, state_.toolbar_hover_active,
            state_.buffer_hover_active, idle))
        return;
    if (cursor_activity)
        hooks_.cursor_activity();
    update_hover_from_global(global);
    // Stored after the update, with the flags as it left them. Saved earlier, it would hold
    // outdated flags and could not recognise the same move when a parent offers it again.
    hover_move_memo_ = { true, event->timestamp(), global, state_.toolbar_hover_active,
        state_.buffer_hover_active, hooks_.idle() };
}

void OverlayController::poll_hover()
{
    // The poll may change the hover without a mouse event, so the next move has to be judged
    // afresh.
    hover_move_memo_.valid = false;
    update_hover_from_global(QCursor::pos());
}

void OverlayController::pointer_left_video_area()
{
    // A leave is also reported when the pointer moves onto a widget lying over the video, so the
    // cursor's real position decides.
    const QPoint cursor = QCursor::pos();
    const bool inside
        = w_.container && w_.container->rect().contains(w_.container->mapFromGlobal(cursor));
    if (inside) {
        // Onto an overlay of the video: the band decides from the pointer's place.
        update_hover_from_global(cursor);
        return;
    }
    if (state_.buffer_hover_active) {
        state_.buffer_hover_active = false;
        update_bar_visibility();
        layout();
    }
    maybe_hide_toolbar_fullscreen();
}

void OverlayController::toggle_floating_toolbar()
{
    // Each call switches the toolbar on and none switches it off; whether it shows is left to the
    // rule below.
    state_.show_floating_toolbar = true;
    if (toolbar_)
        layout();
    update_toolbar_visibility();
}

// ---- Seeking on the buffer bar ---------------------------------------------------------

bool OverlayController::bar_can_seek() const
{
    return state_.can_seek();
}

void OverlayController::seek_at_ratio(double ratio)
{
    if (!hooks_.player())
        return;
    // No target means that the state allows no seek at this place.
    const std::optional<double> target = state_.seek_target(ratio);
    if (!target)
        return;
    // request() returns a target only if it may go out now. One that has to wait is handed out
    // later by reply().
    if (const auto now = seek_pacer_.request(*target, now_ms()))
        send_seek(*now);
}

bool OverlayController::bar_event(QEvent *event)
{
    // A true result means the event was used for seeking. Enter and plain moves only refresh the
    // hover and return false, so they go on to the bar.
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        if (!state_.buffer_hover_active) {
            state_.buffer_hover_active = true;
            update_bar_visibility();
            layout();
        }
        show_toolbar_for_interaction(true);
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    // The cast holds only because other event types have returned above. With a bar of 600 pixels,
    // x = 150 gives 0.25 and x = -30 gives -0.05; the lower bound of 1 keeps a zero width from
    // dividing.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Not rounded and not clamped: a drag past either end seeks to that end.
    const double ratio = mouse->position().x() / std::max(1, w_.bar ? w_.bar->width() : 0);
    if (type == QEvent::MouseButtonPress) {
        // Only a left press on seekable content starts a scrub, and moves and releases seek only
        // while one is active.
        if (mouse->button() != Qt::LeftButton || !bar_can_seek())
            return false;
        state_.scrub_active = true;
        seek_at_ratio(ratio);
        return true;
    }
    if (type == QEvent::MouseMove) {
        if (!state_.scrub_active)
            return false;
        seek_at_ratio(ratio);
        return true;
    }
    // Releasing another button during a drag doesn't end the scrub.
    if (mouse->button() != Qt::LeftButton || !state_.scrub_active)
        return false;
    state_.scrub_active = false;
    // One last seek, so that playback ends where the button was released even if earlier targets
    // of the drag were held back.
    seek_at_ratio(ratio);
    return true;
}

void OverlayController::send_seek(double target)
{
    MpvPlayer *p = hooks_.player();
    try {
        // Thrown here so that a missing player takes the same path as a failed command.
        if (!p)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        if (MPVWidget *widget = hooks_.player_widget())
            widget->note_seek_request();
        // The reply arrives on the player's event thread and is handed over.
        p->command_async({ QStringLiteral("seek"), textrules::float_repr(target),
                             QStringLiteral("absolute+exact") },
            [this, target](int error) {
                // Queued to this object's thread, because on_seek_reply() touches the state, the
                // pacer and the widgets.
                QMetaObject::invokeMethod(
                    this, [this, target, error] { on_seek_reply(target, error); },
                    Qt::QueuedConnection);
            });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Seek via buffer bar failed: ") + QString::fromUtf8(e.what()));
        // No reply will come for a command that failed to start, so the pacer is told here.
        // Otherwise it would go on waiting and hold back the following seeks.
        if (const auto next = seek_pacer_.reply(now_ms()))
            send_seek(*next);
    }
}

void OverlayController::on_seek_reply(double target, int error)
{
    // mpv reports errors as negative codes. On success the state takes the target first, so the
    // layout draws the bar at the new place.
    if (error >= 0) {
        state_.seek_done(target);
        layout();
    } else {
        debug_print(QStringLiteral("Seek via buffer bar failed: ")
            + QString::fromUtf8(mpv_error_string(error)));
    }
    // Reported after a failure as well, since this is what releases a waiting target.
    if (const auto next = seek_pacer_.reply(now_ms()))
        send_seek(*next);
}

// ---- Right-click on the video ----------------------------------------------------------

bool OverlayController::open_video_menu(const std::optional<QPoint> &global_pos)
{
    // Nothing to act on over the idle clip (multi-view hands clicks to its cells).
    if (!video_menu_handler || (!hooks_.multiview_active() && hooks_.idle()))
        return false;
    // The gate is told before the handler runs and told again if no menu appeared, so a click that
    // opened nothing doesn't block the next one.
    right_click_gate_.menu_opening();
    const bool shown = video_menu_handler(global_pos);
    if (!shown)
        right_click_gate_.menu_not_shown();
    return shown;
}

void OverlayController::on_player_right_click(const QPoint &global_pos)
{
    // The player widget's own report of a click whose menu is already done.
    if (!right_click_gate_.may_open())
        return;
    // QPoint::isNull() is true for (0, 0), which stands here for "no position given" and falls
    // back to the cursor.
    const QPoint position = global_pos.isNull() ? QCursor::pos() : global_pos;
    open_video_menu(position);
}

// ---- Loading spinner --------------------------------------------------------------------

void OverlayController::show_loading(bool visible)
{
    if (!w_.loading)
        return;
    if (w_.container)
        w_.loading->setGeometry(w_.container->rect());
    if (visible) {
        if (w_.loading_movie && w_.loading_movie->state() == QMovie::NotRunning) {
            // The first frame at once, the animation only for a start that
            // takes longer: most channel switches end before it would run.
            w_.loading_movie->jumpToFrame(0);
            if (!loading_animation_timer_) {
                loading_animation_timer_ = new QTimer(this);
                loading_animation_timer_->setSingleShot(true);
                connect(loading_animation_timer_, &QTimer::timeout, this, [this] {
                    // Checked again when the delay ends, as the cover may have been hidden by
                    // then.
                    if (w_.loading_movie && !w_.loading->isHidden())
                        w_.loading_movie->start();
                });
            }
            // Repeated calls don't restart a running delay, so the animation is timed from the
            // first one.
            if (!loading_animation_timer_->isActive())
                loading_animation_timer_->start(LOADING_ANIMATION_DELAY_MS);
        }
        w_.loading->show();
        w_.loading->raise();
    } else {
        // A timer left running would cut short the delay of the next loading phase.
        if (loading_animation_timer_)
            loading_animation_timer_->stop();
        if (w_.loading_movie)
            w_.loading_movie->stop();
        w_.loading->hide();
    }
    // Called after both showing and hiding, because raising the cover changes what lies on top.
    hooks_.layout_watermark();
}

// ---- Playback's moments -----------------------------------------------------------------

void OverlayController::show_toolbar_after_start()
{
    if (hooks_.fullscreen() || hooks_.multiview_active())
        return;
    if (state_.show_floating_toolbar && toolbar_) {
        state_.toolbar_hover_active = true;
        toolbar_->show();
        toolbar_->raise();
        autohide_timer_->stop();
        // This branch runs only outside fullscreen, where the timer's handler changes nothing. The
        // delay takes effect if fullscreen has been entered before it ends.
        autohide_timer_->start(state_.autohide_after_start_ms);
    }
    layout();
}

void OverlayController::set_idle(bool idle)
{
    if (idle && hooks_.pip_active()) {
        // The controls stay up over the empty area; they drive the small
        // window's player.
        for (QWidget *w : std::initializer_list<QWidget *> { toolbar_, w_.bar }) {
            if (w)
                w->raise();
        }
        show_loading(false);
    } else if (idle) {
        // The bar's labels go with it: they would float over the idle clip.
        for (QWidget *w : std::initializer_list<QWidget *> {
                 toolbar_, w_.bar, w_.time_left, w_.cache_label, w_.time_right }) {
            if (w)
                w->hide();
        }
        show_loading(false);
    } else {
        // The flags are cleared after the bar's rule, which may set toolbar_hover_active through
        // show_toolbar_for_interaction(). The toolbar's rule then sees no hover, and a pointer
        // already in the band counts as entering it anew.
        update_bar_visibility();
        show_loading(false);
        state_.toolbar_hover_active = false;
        state_.buffer_hover_active = false;
        update_toolbar_visibility();
    }
}

// ---- The toolbar's buttons --------------------------------------------------------------

void OverlayController::show_play_state(std::optional<bool> paused, std::optional<bool> playing)
{
    if (!toolbar_)
        return;
    // Without `playing`, the widget's playback_started decides, and no widget counts as not
    // playing. Without `paused`, false is shown.
    MPVWidget *widget = hooks_.player_widget();
    toolbar_->show_play_state(
        playing ? *playing : (widget && widget->playback_started.load()), paused.value_or(false));
}

void OverlayController::show_recording()
{
    if (toolbar_)
        toolbar_->show_recording(hooks_.recording());
}

void OverlayController::apply_toolbar_theme(const theme::ThemePalette &palette)
{
    if (!toolbar_)
        return;
    // Play state and recording are set again after the theme, so the buttons match them whatever
    // the theme changed.
    toolbar_->apply_theme(palette);
    show_play_state();
    show_recording();
}

// ---- Buffer bar look ------------------------------------------------------------------

void OverlayController::apply_bar_theme(const QString &theme, const theme::ThemePalette &palette)
{
    if (!w_.bar)
        return;
    // The fills' radius is derived from the bar's, so the corners keep fitting if the height
    // changes. These stylesheets replace the ones set in build_widgets().
    const int radius = bar_radius(w_.bar->height());
    const int fill = fill_radius(radius);
    const BufferLook look = buffer_look(theme, palette);
    w_.bar->setStyleSheet(bar_stylesheet(look, radius));
    if (w_.progress_fill)
        w_.progress_fill->setStyleSheet(fill_stylesheet(look.progress_fill, fill));
    if (w_.cache_fill)
        w_.cache_fill->setStyleSheet(fill_stylesheet(look.cache_fill, fill));
    update_bar_mask();
}

void OverlayController::update_bar_mask()
{
    // The result is 3 or 4: a height of 24 gives 24 / 6 = 4, while 18 or less gives 3.
    if (w_.bar)
        apply_rounded_mask(w_.bar, std::max(3, std::min(w_.bar->height() / 6, 4)));
}

void OverlayController::apply_label_theme(const QString &theme, const theme::ThemePalette &palette)
{
    QLabel *const labels[] = { w_.time_left, w_.cache_label, w_.time_right };
    if (!labels[0] && !labels[1] && !labels[2])
        return;
    const BufferLook look = buffer_look(theme, palette);
    for (QLabel *label : labels) {
        if (!label)
            continue;
        // The radius comes from the height before the new style takes effect; the masks are
        // renewed at the end, once the sizes have changed. The labels' positions wait for the next
        // layout().
        label->setStyleSheet(label_stylesheet(look, buffer_label_radius(label)));
        if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(label->graphicsEffect())) {
            shadow->setColor(look.label_shadow);
            shadow->setBlurRadius(10);
            shadow->setOffset(0, 2);
        }
        // The new padding and font change the size the text needs.
        if (!label->text().isEmpty())
            label->adjustSize();
    }
    update_label_masks();
}

void OverlayController::update_label_masks()
{
    // Needed after each change of a label's size, since the mask and its radius follow the current
    // height.
    for (QLabel *label : { w_.time_left, w_.cache_label, w_.time_right }) {
        if (label)
            apply_rounded_mask(label, buffer_label_radius(label));
    }
}

} // namespace overlay

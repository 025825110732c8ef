/*
 * Hosts one MpvPlayer in a QWidget and turns what libmpv reports into Qt signals for start,
 * failure, position, buffering, pause, recording and clicks. A player comes about in three steps:
 * player_recipe collects options and saved values from the widget, make_player builds and primes a
 * core from that recipe, and adopt_player takes it over, registers the handlers and attaches the
 * render surface. play resets the start state, arms a timer and loads the URL, or holds it back
 * until the render context exists; reports of the new playlist entry then confirm the start.
 * Handlers run on the player's event thread, so the start state is compared through atomics,
 * observed values sit behind a mutex and calls to the owner are posted to the interface thread. On
 * teardown the render context goes before the core, and a core that does not answer is stranded
 * instead of waited for.
 */
#include "mpv_widget.h"

#include "http_client.h"

#include "debug.h"
#include "mpv_call_wait.h"
#include "mpv_render.h"
#include "paths.h"
#include "text_rules.h"
#include "video.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>

using platform::OptionSet;

// ---- Module values -----------------------------------------------------------

namespace mpvwidget {

// The environment variable is read at the first call and the answer is kept for the life of the
// process, so changing it later has no effect. The static's initialiser runs once even when two
// threads arrive together.
bool _DEBUG()
{
    static const bool value = platform::debug_enabled_for(std::getenv("TARKEL_DEBUG"));
    return value;
}

void _placeholder_log(const QString &message)
{
    if (!_DEBUG())
        return;
    std::fputs((message + QLatin1Char('\n')).toUtf8().constData(), stdout);
    // Flushed per line: stdout into a pipe or a file is block-buffered, and without this the last
    // lines before a crash or a hang would be missing.
    std::fflush(stdout);
}

// This and MPV_LOAD_ERROR read two fields of the same process-wide load result, so the binding and
// the error text describe one load attempt.
platform::libmpv::BindingPtr mpv_binding()
{
    return platform::libmpv::process_load_result().binding;
}

std::optional<QString> MPV_LOAD_ERROR()
{
    return platform::libmpv::process_load_result().error;
}

// Chooses between two ways of showing video. "render" means a GLVideoSurface draws the frames;
// with another mode libmpv gets the native window of the widget through the "wid" option, see
// player_recipe.
bool _render_api(const platform::OsName &os_name)
{
    return platform::embed_mode(os_name) == QLatin1String("render");
}

QString _get_screenshots_dir(const platform::Env &env)
{
    // A variable that is set but empty counts as not set, and the platform's own folder is used.
    const QString explicit_dir = env.value(QStringLiteral("IPTV_SCREENSHOTS_DIR"));
    if (!explicit_dir.isEmpty())
        return explicit_dir;
    return platform::get_screenshots_dir();
}

bool _opengl_available()
{
    // Asked once. The offscreen and minimal platforms cannot show a
    // QOpenGLWidget even where they can make a context (Qt crashes flushing
    // it), so they count as having none.
    static const bool available = [] {
        // The first call has to come after QGuiApplication exists: the platform name is known only
        // then, and the cached answer is not asked for again.
        const QString name = QGuiApplication::platformName();
        if (name == QLatin1String("offscreen") || name == QLatin1String("minimal"))
            return false;
        QOpenGLContext probe;
        return probe.create();
    }();
    return available;
}

// Taken from the steady clock, so a change of the system time cannot stretch or shrink an
// interval. Its zero point is arbitrary: only the difference of two readings means something.
double monotonic_seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DebugCallback stdout_debug_printer()
{
    return [](const QString &prefix, const QString &message) {
        // The whole line goes out in one call. The interface thread and the player's event thread
        // both log, and separate writes for prefix and text could mix their lines.
        std::fputs((prefix + QLatin1Char(' ') + message + QLatin1Char('\n')).toUtf8().constData(),
            stdout);
        std::fflush(stdout);
    };
}

} // namespace mpvwidget

namespace {
// Declared ahead because the two line builders below use them before their definitions further
// down.
QString value_text(const QVariant &value);
QString param_text(const QVariant &value);
} // namespace

bool mpvwidget::is_seek_refusal(const QString &component, const QString &message)
{
    // Matches the source and the opening words of a log line, so it depends on libmpv keeping that
    // wording. _mpv_log also wants _seek_requested to be set before it reports a refusal to the
    // outside.
    return component == QLatin1String("cplayer")
        && message.startsWith(QLatin1String("Cannot seek in this stream"));
}

std::optional<QString> mpvwidget::filter_refusal(
    const QString &level, const QString &component, const QString &message)
{
    // There are three kinds of answer: nullopt when the line is no refusal, an empty text when a
    // filter was refused but its list is not known, and "vf" or "af" when it is. For example, an
    // "error" line from "af" containing "because it has failed" gives "af", while the same text at
    // level "warn" gives nullopt.
    const QString lvl = level.toLower();
    if (lvl != QLatin1String("error") && lvl != QLatin1String("fatal"))
        return std::nullopt;
    if (component == QLatin1String("user_filter_wrapper")
        && message.startsWith(QLatin1String("Creating filter")))
        return QString();
    if ((component == QLatin1String("vf") || component == QLatin1String("af"))
        && message.contains(QLatin1String("because it has failed")))
        return component;
    return std::nullopt;
}

QStringList mpvwidget::video_params_lines(const QVariantMap &params)
{
    QStringList lines { QStringLiteral("video-params:") };
    // A copy to take from: each key printed in the fixed order is removed, so the second loop
    // meets just the parameters the order table does not name and nothing is printed twice.
    QVariantMap rest = params;
    for (const char *name : VIDEO_PARAMS_ORDER) {
        const QString key = QString::fromLatin1(name);
        if (rest.contains(key))
            lines << QStringLiteral("  ") + key + QLatin1Char('=') + param_text(rest.take(key));
    }
    // QVariantMap keeps its keys in ascending order.
    for (auto it = rest.cbegin(); it != rest.cend(); ++it)
        lines << QStringLiteral("  ") + it.key() + QLatin1Char('=') + param_text(it.value());
    return lines;
}

QStringList mpvwidget::video_pipeline_lines(const QVariant &vo, const QVariant &hwdec)
{
    QStringList lines { QStringLiteral("video pipeline: vo=") + value_text(vo)
        + QStringLiteral(" hwdec=") + value_text(hwdec) };
    // A missing output becomes an empty text and brings no warning, since nothing is known about
    // it yet. The first line then still reads "vo=None". The warning needs an output name that the
    // GPU table does not hold.
    const QString output = vo.isValid() && !vo.isNull() ? vo.toString() : QString();
    if (!output.isEmpty()
        && std::none_of(std::begin(GPU_VIDEO_OUTPUTS), std::end(GPU_VIDEO_OUTPUTS),
            [&](const char *gpu) { return output == QLatin1String(gpu); }))
        lines << QStringLiteral("WARNING: mpv fell back to vo=") + output
                + QStringLiteral("; OpenGL is unavailable so decoding is on the CPU");
    return lines;
}

namespace {

QString value_text(const QVariant &value)
{
    // Null, flags and doubles are handled before toString, whose own forms would be an empty text,
    // "true" or "false", and Qt's number format. What is left, whole numbers and texts, goes
    // through unchanged.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("None");
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.typeId() == QMetaType::Double)
        return textrules::float_repr(value.toDouble());
    return value.toString();
}

// A value as the event text shows it: texts quoted, maps and lists spelled out.
QString repr_text(const QVariant &value)
{
    // Calls itself for the contents of maps and lists, so nested values get the same form. A map
    // with "a" holding the list 1, true and the text x comes out as {'a': [1, True, 'x']}.
    switch (value.typeId()) {
    case QMetaType::QString:
        return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
    case QMetaType::QVariantMap: {
        QStringList pairs;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            pairs << QLatin1Char('\'') + it.key() + QStringLiteral("': ") + repr_text(it.value());
        return QLatin1Char('{') + pairs.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant &item : value.toList())
            items << repr_text(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    default:
        return value_text(value);
    }
}

// A video parameter's value: real numbers with six decimals (1.777778).
QString param_text(const QVariant &value)
{
    // Real numbers get a fixed width of six decimals: 25.0 becomes "25.000000". A whole number
    // such as 1920 has an integer type and falls through to value_text as "1920". The decimal sign
    // follows LC_NUMERIC, which the constructor sets to "C".
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6f", value.toDouble());
        return QString::fromLatin1(buf);
    }
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantList)
        return repr_text(value);
    return value_text(value);
}

// A present number greater than 0 (flags and texts are not numbers).
bool positive_number(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    // The type is tested before the value because QVariant converts freely: true would become 1
    // and the text "5" would become 5, and _maybe_confirm would take either for playback progress.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toDouble() > 0;
    default:
        return false;
    }
}

std::optional<double> as_number(const QVariant &value)
{
    // More lenient than positive_number: a numeric text counts, so "42.5" gives 42.5. Null, flags,
    // other texts and NaN give nullopt, and callers choose their own substitute, mostly 0.0.
    if (!value.isValid() || value.isNull() || value.typeId() == QMetaType::Bool)
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || std::isnan(d))
        return std::nullopt;
    return d;
}

bool truth(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    // A text is true when it is not empty, whatever it says, so "no" is true here. Reported flags
    // arrive as bool and numbers as numbers; those take the toBool path below, where 0 is false.
    if (value.typeId() == QMetaType::QString)
        return !value.toString().isEmpty();
    return value.toBool();
}

} // namespace

// ---- Construction and teardown ----------------------------------------------

MPVWidget::MPVWidget(QWidget *parent, bool debug_enabled_, DebugCallback debug_cb_,
    bool force_window, const QString &tag, bool defer_player, bool keep_open_pause)
    : QWidget(parent)
{
    // The log fields are set first because _debug reads them and the steps below may call it.
    // main_parent is kept apart from parentWidget(), which changes when the widget moves into
    // another window, while owner() keeps looking at the parent given here.
    log_tag = tag;
    main_parent = parent;
    debug_enabled = debug_enabled_;
    debug_cb = debug_cb_ ? std::move(debug_cb_) : mpvwidget::stdout_debug_printer();
    wall_clock = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };

    screenshot_dir = mpvwidget::_get_screenshots_dir();
    QDir().mkpath(screenshot_dir); // a folder that cannot be made is still handed to libmpv

    connect(this, &MPVWidget::_playbackConfirmed, this, &MPVWidget::_on_playback_confirmed_slot);

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &MPVWidget::_emit_right_click);

    uses_render_api = mpvwidget::_render_api();
    // There are three outcomes. Render mode with OpenGL gets a drawing surface. Render mode
    // without OpenGL gets neither a surface nor a native window; _render_ready then answers true
    // and loads go straight to libmpv. The other modes get a native window, because player_recipe
    // passes its id to libmpv.
    if (uses_render_api && mpvwidget::_opengl_available()) {
        _pending_render_url.reset();
        _gl_surface = new GLVideoSurface(
            this, mpvwidget::mpv_binding(), [this] { _on_render_ready(); },
            [this](const QString &message) { _debug(QStringLiteral("render: ") + message); });
        _gl_surface->setGeometry(rect());
        _gl_surface->lower();
        _gl_surface->set_context_lost_callback([this] { _remember_video_track(); });
    } else if (!uses_render_api) {
        // Set before WA_NativeWindow. A native child otherwise makes Qt turn its whole chain of
        // parents into native windows as well.
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
    }

    // libmpv refuses to create a player unless LC_NUMERIC is "C", and QApplication takes the
    // user's locale on Unix. So this has to come before a player is made, and it also keeps the
    // point as decimal sign in param_text.
    std::setlocale(LC_NUMERIC, "C");

    try {
        _mouse_overlay = new _MouseOverlay(this);
        _mouse_overlay->setObjectName(QStringLiteral("mpvMouseOverlay"));
        _mouse_overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        _mouse_overlay->setStyleSheet(
            QStringLiteral("#mpvMouseOverlay { background: transparent; }"));
        _mouse_overlay->setMouseTracking(true);
        // The overlay lies on top and the drawing surface was lowered to the bottom, so mouse
        // events reach the overlay first, whichever way the video is shown.
        _mouse_overlay->raise();
    } catch (const std::exception &e) {
        _mouse_overlay = nullptr;
        _debug(QStringLiteral("Failed to create mouse overlay: ") + QString::fromUtf8(e.what()));
    }

    player.reset();
    _force_window = force_window;
    _keep_open_pause = keep_open_pause;

    // Comes last because creating a player uses the surface, the screenshot folder and the log
    // settings prepared above. With defer_player the widget stays without one until create_player
    // or adopt_player is called; the methods below check for that.
    if (!defer_player)
        create_player();
}

MPVWidget::~MPVWidget()
{
    // Finds nothing to do when closeEvent or detach_player already took the player. An exception
    // leaving a destructor would end the program, hence the catch-all.
    try {
        cleanup();
    } catch (...) { }
}

bool MPVWidget::_strand_if_stuck()
{
    // Waits at most CORE_ANSWER_WAIT_MS for the core. A result of true means that the player has
    // been given away and the member is empty, so the caller must return at once. It has to run
    // before a blocking call such as freeing the render context, which would hang on a stuck core.
    if (!player || player->answers_within(CORE_ANSWER_WAIT_MS))
        return false;
    _debug(QStringLiteral("The player's core does not answer; it is left to the process exit"));
    // The context is let go, not freed, before the player is moved away: this also clears libmpv's
    // update callback, which points at the surface. strand then keeps both together, as libmpv
    // must not lose its player before the context.
    void *ctx = _gl_surface ? _gl_surface->abandon_render_context() : nullptr;
    MpvPlayer::strand(std::move(player), ctx);
    return true;
}

void MPVWidget::cleanup()
{
    // May be called repeatedly: without a player it returns immediately. The steps below each
    // catch their own failure, so a refused "stop" does not keep the core from being destroyed.
    if (!player || _strand_if_stuck())
        return;
    try {
        // First of the three steps, because libmpv requires its render context to be freed before
        // the core it belongs to is destroyed.
        release_render_surface();
    } catch (const std::exception &e) {
        _debug(QStringLiteral("render surface release failed: ") + QString::fromUtf8(e.what()));
    }
    try {
        player->command({ QStringLiteral("stop") });
    } catch (const std::exception &e) {
        _debug(QStringLiteral("stop() failed during cleanup, continuing: ")
            + QString::fromUtf8(e.what()));
    }
    try {
        player->terminate(); // joins the event thread, then destroys the core
    } catch (const std::exception &e) {
        _debug(QStringLiteral("terminate() failed during cleanup: ") + QString::fromUtf8(e.what()));
    }
    player.reset();
}

std::unique_ptr<MpvPlayer> MPVWidget::detach_player()
{
    // The caller gets a living core with its event thread stopped and no surface attached. Null
    // means that there was no player, or that its core did not answer and was stranded.
    if (!player || _strand_if_stuck())
        return nullptr;
    try {
        release_render_surface();
    } catch (const std::exception &e) {
        _debug(QStringLiteral("render surface release failed: ") + QString::fromUtf8(e.what()));
    }
    // The handlers registered in adopt_player and the log handler capture this widget. Once the
    // thread has stopped none of them can run, so the player may outlive the widget in its new
    // owner's hands.
    player->stop_event_thread();
    return std::move(player);
}

void MPVWidget::closeEvent(QCloseEvent *event)
{
    // Playback ends with the closing even if the widget object lives on; the destructor's own
    // cleanup then finds no player.
    cleanup();
    QWidget::closeEvent(event);
}

PlayerOwner *MPVWidget::owner() const
{
    // Null when there is no parent or when it does not implement PlayerOwner. The callers in this
    // code test the pointer and then offers() before they call a service.
    return dynamic_cast<PlayerOwner *>(main_parent.data());
}

QString MPVWidget::debug_prefix() const
{
    return QStringLiteral("[MPVWidget") + log_tag + QLatin1Char(']');
}

void MPVWidget::_debug(const QString &message) const
{
    // debug_cb runs on the thread of the caller. Observers and the log handler come here from the
    // player's event thread, so a callback given to the constructor has to cope with calls from
    // there as well as from the interface thread.
    if (!debug_enabled || !debug_cb)
        return;
    debug_cb(debug_prefix(), message);
}

// ---- Player creation ---------------------------------------------------------

void MPVWidget::create_player()
{
    if (player)
        return;
    // The log handler goes in at creation because MpvPlayer::create asks libmpv for log messages
    // when it is given one. The other handlers follow in adopt_player.
    adopt_player(make_player(player_recipe(),
        [this](const QString &level, const QString &component, const QString &message) {
            _mpv_log(level, component, message);
        }));
}

MPVWidget::PlayerRecipe MPVWidget::player_recipe()
{
    // Collects what needs the widget or its owner, so that make_player can work from the recipe
    // alone. options is a reference into the recipe: later assignments to it change the recipe
    // itself.
    PlayerRecipe recipe;
    OptionSet &options = recipe.options;
    // winId() creates a native window when there is none. In render mode the widget must not have
    // one, so the id is asked for only when libmpv is to draw into it.
    if (!uses_render_api)
        options.set(QStringLiteral("wid"), platform::wid_value(quint64(winId())));
    // libmpv's own controller, key bindings and mouse handling are off, since Qt receives the
    // input and this widget reports it as signals.
    options.set(QStringLiteral("osc"), false);
    options.set(QStringLiteral("player-operation-mode"), QStringLiteral("pseudo-gui"));
    options.set(QStringLiteral("input-default-bindings"), false);
    options.set(QStringLiteral("input-vo-keyboard"), false);
    options.set(QStringLiteral("input-cursor"), false);
    options.set(QStringLiteral("hwdec"), QStringLiteral("auto"));
    // At the end of a file libmpv then keeps the last picture and sets eof-reached instead of
    // unloading the file. The normal end therefore shows up in on_eof_reached, not in on_end_file.
    options.set(QStringLiteral("keep-open"), true);
    options.set(QStringLiteral("force-window"), _force_window);
    options.set(QStringLiteral("vo"), QStringLiteral("gpu"));
    options.set(QStringLiteral("keep-open-pause"), _keep_open_pause);
    // Handed to FFmpeg's network reader: it reconnects by itself after a network error, also for
    // streams that cannot seek, with the delay between attempts capped at 5 seconds.
    options.set(QStringLiteral("stream-lavf-o"),
        QStringLiteral("reconnect_streamed=1,reconnect_on_network_error=1,"
                       "reconnect_delay_max=5"));
    options.set(QStringLiteral("screenshot-directory"), screenshot_dir);
    // Raises libmpv's upper limit before make_player sets the saved volume, so a saved value of up
    // to 150 is accepted.
    options.set(QStringLiteral("volume-max"), 150.0);
    options.set(QStringLiteral("audio-client-name"), QStringLiteral("Tarkel Player"));

    // The platform layer sees and may change the options gathered so far. What is set after this
    // line, the proxy, does not pass through it.
    options = platform::mpv_ctor_options(options, debug_enabled);

    // The program's global proxy, never the environment: the value is
    // guarded, and a run-time change reaches running players as a property.
    const std::optional<net::ProxyMap> defaults = net::default_proxies();
    const QString proxy = defaults ? defaults->value(QStringLiteral("http")) : QString();
    if (!proxy.isEmpty()) {
        options.set(QStringLiteral("http-proxy"), proxy);
        // Keeps a user name and password out of the log: "name:word@host:8080" is logged as
        // "host:8080". The last "@" is searched for because a password may contain one itself. The
        // option above still gets the full value.
        const qsizetype at = proxy.lastIndexOf(QLatin1Char('@'));
        _debug(QStringLiteral("mpv created with http_proxy: ")
            + (at >= 0 ? proxy.mid(at + 1) : proxy));
    }

    PlayerOwner *own = owner();
    // Volume and mute are read in separate blocks, so a failure of one does not lose the other.
    // When the owner offers nothing, has nothing saved or throws, the recipe keeps its default.
    try {
        if (own && own->offers(PlayerOwner::GetSavedVolume)) {
            if (const auto saved = own->get_saved_volume())
                recipe.volume = *saved;
        }
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Failed to read the saved volume: ") + QString::fromUtf8(e.what()));
    }
    try {
        if (own && own->offers(PlayerOwner::GetSavedMute))
            recipe.muted = own->get_saved_mute().value_or(false);
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Failed to read the saved mute: ") + QString::fromUtf8(e.what()));
    }
    recipe.screenshot_dir = screenshot_dir;
    // Copies the callback and the prefix instead of capturing the widget, so the recipe can be
    // used without it. With debugging off the function stays empty, which also makes make_player
    // skip its audio device queries.
    if (debug_enabled && debug_cb)
        recipe.debug = [cb = debug_cb, prefix = debug_prefix()](const QString &message) {
            cb(prefix, message);
        };
    return recipe;
}

std::unique_ptr<MpvPlayer> MPVWidget::make_player(
    const PlayerRecipe &recipe, MpvPlayer::LogHandler log_handler)
{
    // Works from the recipe and touches no widget state. When MpvPlayer::create fails, its
    // exception reaches the caller, as there is no player to return. The setup blocks further down
    // catch their own failures and the player is returned regardless.
    const auto note = [&recipe](const QString &message) {
        if (recipe.debug)
            recipe.debug(message);
    };
    std::unique_ptr<MpvPlayer> player = MpvPlayer::create(recipe.options, std::move(log_handler));

    MpvPlayer *p = player.get();
    platform::mpv_after_create([p](const QString &name, const QString &value) {
        p->command({ QStringLiteral("set"), name, value });
    });

    try {
        p->set_property(QStringLiteral("osc"), QStringLiteral("no"));
        for (const char *name : { "osc", "osd-bar", "input-cursor", "cursor-autohide" })
            p->command({ QStringLiteral("set"), QString::fromLatin1(name), QStringLiteral("no") });
    } catch (const std::exception &) { }

    try {
        p->command({ QStringLiteral("set"), QStringLiteral("screenshot-directory"),
            recipe.screenshot_dir });
        note(QStringLiteral("Screenshot directory set to ") + recipe.screenshot_dir);
    } catch (const std::exception &e) {
        note(
            QStringLiteral("Failed to set screenshot directory: ") + QString::fromUtf8(e.what()));
    }

    // Volume and mute are set here, before adopt_player observes them. libmpv reports a property's
    // current value when observation starts, and the observers save what they get: the first value
    // saved is then the one just restored, not libmpv's default.
    try {
        const QString text = textrules::float_repr(recipe.volume);
        p->set_property(QStringLiteral("volume"), text);
        p->command({ QStringLiteral("set"), QStringLiteral("volume"), text });
        note(QStringLiteral("Volume set to ") + text);
    } catch (const std::exception &e) {
        note(QStringLiteral("Failed to set initial volume: ") + QString::fromUtf8(e.what()));
    }
    try {
        p->command({ QStringLiteral("set"), QStringLiteral("mute"),
            recipe.muted ? QStringLiteral("yes") : QStringLiteral("no") });
        note(QStringLiteral("Mute set to ")
            + (recipe.muted ? QStringLiteral("True") : QStringLiteral("False")));
    } catch (const std::exception &e) {
        note(QStringLiteral("Failed to set initial mute: ") + QString::fromUtf8(e.what()));
    }

    if (recipe.debug) {
        // Only for the log: reading these costs a round trip to libmpv.
        try {
            QVariantList devices;
            // An unreadable list counts as empty and the log goes on to the current device, which
            // has its own fallback, "unknown".
            try {
                devices = p->get_property(QStringLiteral("audio-device-list")).toList();
            } catch (const MpvError &) { }
            note(QStringLiteral("Available audio devices: ") + QString::number(devices.size()));
            QString device = QStringLiteral("unknown");
            try {
                device = p->get_property_string(QStringLiteral("audio-device"));
            } catch (const MpvError &) { }
            note(QStringLiteral("Current audio device: ") + device);
        } catch (const std::exception &e) {
            note(QStringLiteral("Failed to query audio devices: ") + QString::fromUtf8(e.what()));
        }
    }
    return player;
}

void MPVWidget::adopt_player(std::unique_ptr<MpvPlayer> made)
{
    // A widget that already has a player keeps it: the one passed in is owned by the parameter and
    // is destroyed on return.
    if (!made || player)
        return;
    player = std::move(made);
    MpvPlayer *p = player.get();

    // A new core starts with libmpv's own margins.
    _osd_margin_sent = _sub_margin_sent = -1;
    // Forgets an image chosen before this player; _init_watermark_overlay then settles on the
    // default one. watermark_enabled is left as it was, so a watermark switched on earlier returns
    // with the next start.
    watermark_path.reset();
    watermark_filter_applied = false;
    _watermark_graph = QString();
    _init_watermark_overlay();
    p->register_event_callback(
        MPV_EVENT_FILE_LOADED, [this](const MpvEvent &) { _install_watermark_graph_for_file(); });

    // The fields _format_event prints first, in this order. Whatever else an event carries follows
    // by name.
    _event_log_fields
        = { QStringLiteral("event_id"), QStringLiteral("error"), QStringLiteral("reply_userdata"),
              QStringLiteral("reason"), QStringLiteral("error_string"), QStringLiteral("data") };

    using Handler = void (MPVWidget::*)(const QString &, const QVariant &);
    // These handlers react to changes. time-pos, duration and video-params are observed a second
    // time in the list further down, where the value is merely stored: a new time-pos goes through
    // on_time_pos_change and is also kept for snapshot().
    const std::pair<const char *, Handler> observers[] = {
        { "fullscreen", &MPVWidget::on_fullscreen_change },
        { "volume", &MPVWidget::on_volume_change },
        { "mute", &MPVWidget::on_mute_change },
        { "pause", &MPVWidget::on_pause_change },
        { "time-pos", &MPVWidget::on_time_pos_change },
        { "estimated-frame-count", &MPVWidget::on_frame_count_change },
        { "duration", &MPVWidget::on_duration_change },
        { "video-params", &MPVWidget::on_video_params_change },
        { "eof-reached", &MPVWidget::on_eof_reached },
        { "cache-buffering-state", &MPVWidget::on_buffering_change },
        { "paused-for-cache", &MPVWidget::on_paused_for_cache },
    };
    for (const auto &[name, handler] : observers) {
        // Captured as a copy: clang before 16 cannot capture a structured binding.
        p->observe_property(QString::fromLatin1(name),
            [this, handler = handler](const QString &n, const QVariant &v) { (this->*handler)(n, v); });
    }
    // What the buffer bar and the watermark read, kept as reported.
    for (const char *name : { "time-pos", "duration", "demuxer-cache-state", "demuxer-cache-time",
             "demuxer-cache-duration", "video-params", "width", "height", "seekable" }) {
        p->observe_property(QString::fromLatin1(name),
            [this](const QString &n, const QVariant &v) { _store_snapshot_value(n, v); });
    }
    // What the player menus and the stream report read while the core may be
    // busy opening the next file.
    p->mirror_properties({ QStringLiteral("path"), QStringLiteral("track-list"),
        QStringLiteral("vid"), QStringLiteral("aid"), QStringLiteral("sid"),
        QStringLiteral("video-params"), QStringLiteral("audio-params"),
        QStringLiteral("video-codec"), QStringLiteral("video-format"),
        QStringLiteral("audio-codec"), QStringLiteral("audio-codec-name"),
        QStringLiteral("video-bitrate"), QStringLiteral("packet-video-bitrate"),
        QStringLiteral("audio-bitrate"), QStringLiteral("packet-audio-bitrate"),
        QStringLiteral("audio-device-list"), QStringLiteral("audio-device"),
        QStringLiteral("mute"), QStringLiteral("pause"), QStringLiteral("deinterlace"),
        QStringLiteral("vf"), QStringLiteral("af") });
    // Which playlist entry is loaded: a start is confirmed only by reports of its own entry.
    p->register_event_callback(
        MPV_EVENT_START_FILE, [this](const MpvEvent &e) { on_start_file(e); });
    p->register_event_callback(
        MPV_EVENT_PLAYBACK_RESTART, [this](const MpvEvent &e) { on_playback_restart(e); });
    p->register_event_callback(MPV_EVENT_END_FILE, [this](const MpvEvent &e) { on_end_file(e); });
    if (debug_enabled && mpvwidget::MPV_LOG_ALL_EVENTS)
        p->register_event_callback(MPV_EVENT_NONE, [this](const MpvEvent &e) { on_any_event(e); });
    p->register_event_callback(
        MPV_EVENT_CLIENT_MESSAGE, [this](const MpvEvent &e) { on_client_message(e); });

    // Has to stay the last step. Attaching may create the render context on the spot, which calls
    // _on_render_ready, and that may load a waiting URL: the handlers must be registered by then
    // to see its events.
    if (uses_render_api)
        _attach_render_surface();
}

// ---- Start protocol ----------------------------------------------------------

void MPVWidget::play(const QString &url, const OptText &record_path, RecordPathProvider provider)
{
    if (url.isEmpty())
        return;
    // Cleared before anything is sent to the player, so late reports of the old stream cannot pass
    // for this start. _starting_new_playback stays set until the start is confirmed or times out;
    // meanwhile _handle_pause leaves recording alone.
    _starting_new_playback = true;
    filter_refused_in_start = false;
    _playback_restart_seen = false;
    _seek_requested = false;
    _video_params_logged = false;
    playback_started = false;
    stream_at_end = false;
    current_url = OptText(url);
    current_duration = 0.0;
    // Zero stands for "nothing emitted yet" in _maybe_emit_position, so the first position of the
    // new stream goes out without waiting for the interval.
    _last_position_emit = 0.0;
    // A new generation: nothing confirms until this start's own entry is known.
    _expected_entry_id = NO_ENTRY;
    // Raised after the expected entry was cleared, and the order matters. _maybe_confirm reads the
    // generation first and the entry second: a thread that sees the new number also sees the
    // cleared entry. The other way round it could pair the new generation with the old stream's
    // entry and confirm too early.
    _start_generation.fetch_add(1);

    _debug(QStringLiteral("Starting playback: ") + url);
    clear_caption();
    record_path_provider = std::move(provider);
    // The load below replaces the current file, which ends it with the same
    // end-file ("stop") a separate stop would give; only a load held back for
    // the render context has to end the old stream itself.
    const bool load_now = _render_ready();
    _stop_and_clear_for_new_playback(!load_now);
    // Stored after the call above, because that call clears the pending path.
    _pending_record_path = record_path;

    if (error_timeout) {
        error_timeout->stop();
        error_timeout->deleteLater();
    }
    // Armed before the load, so it also covers a URL that waits for the render context and a load
    // that hangs. Each start gets a new timer; the old one is stopped and removed above, so an
    // earlier start's deadline cannot fail this one.
    error_timeout = new QTimer(this);
    error_timeout->setSingleShot(true);
    connect(error_timeout, &QTimer::timeout, this, &MPVWidget::_check_playback_timeout);
    error_timeout->start(playback_start_timeout_ms);

    _apply_watermark_filter();
    if (!load_now) {
        _pending_render_url = url;
        _debug(QStringLiteral("render context not ready yet -> playback deferred"));
        return;
    }
    _load_url(url);
}

namespace {

// The overlay id of the caption among libmpv's on-screen overlays.
constexpr int CAPTION_OVERLAY_ID = 1;
// The caption is laid out as if on a 640 x 360 picture fitted into the
// widget: the words keep to the clip however the area is shaped.
constexpr double CAPTION_PICTURE_W = 640;
constexpr double CAPTION_PICTURE_H = 360;

// Plain text for an ASS event: braces and backslashes would be read as
// override tags.
QString ass_plain(QString text)
{
    // For example, "a{b}\c" becomes "ab/c": braces are dropped, their content stays, and a
    // backslash turns into a slash.
    text.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return text.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

void MPVWidget::set_caption(const QString &headline, const QString &detail)
{
    if (!player)
        return;
    // Both texts pass through ass_plain, so the override tags written here are the only ones that
    // act. They centre the caption and set a bold headline at size 26, then after a line break the
    // detail at size 14 in another colour.
    const QString event = QStringLiteral("{\\an5\\bord1.5\\shad0\\b1\\fs26}") + ass_plain(headline)
        + QStringLiteral("\\N{\\b0\\fs14\\1c&HC0C0E0&}") + ass_plain(detail);
    const double w = width() > 0 ? width() : CAPTION_PICTURE_W;
    const double h = height() > 0 ? height() : CAPTION_PICTURE_H;
    // Finds how much the 640 x 360 picture is enlarged to fit the widget and tells libmpv the
    // widget's size in that unit. 1280 x 720 gives a scale of 2 and a layout of 640 x 360; 1920 x
    // 720 also gives 2, from min(3, 2), and a layout of 960 x 360. The text keeps its size
    // relative to the picture in both.
    const double scale = std::min(w / CAPTION_PICTURE_W, h / CAPTION_PICTURE_H);
    try {
        player->command({ QStringLiteral("osd-overlay"), QString::number(CAPTION_OVERLAY_ID),
            QStringLiteral("ass-events"), event, QString::number(qRound(w / scale)),
            QString::number(qRound(h / scale)) });
        // Set once libmpv has taken the overlay, so clear_caption sends nothing for a caption that
        // was never shown.
        _caption_shown = true;
        _caption_text = headline + QLatin1Char('\n') + detail;
    } catch (const std::exception &e) {
        _debug(QStringLiteral("caption not shown: ") + QString::fromUtf8(e.what()));
    }
}

int MPVWidget::clear_margin(int covered_px, int height_px, int fallback)
{
    // libmpv lays its text out as if the widget were 720 scaled pixels high.
    constexpr double SCALED_HEIGHT = 720.0;
    if (covered_px <= 0 || height_px <= 0)
        return fallback;
    // Converts covered pixels into libmpv's scaled ones: 60 pixels of a widget 1080 high are 60 *
    // 720 / 1080 = 40, to which CLEAR_GAP is added. Rounding up keeps text from slipping under the
    // cover by a fraction, and the min caps the result at 720 plus the gap when the cover is
    // taller than the area.
    const int covered = int(std::ceil(std::min(covered_px, height_px) * SCALED_HEIGHT / height_px));
    return std::max(fallback, covered + CLEAR_GAP);
}

void MPVWidget::keep_messages_below(int top_px)
{
    _send_margin("osd-margin-y", clear_margin(top_px, height(), OSD_MARGIN_Y_DEFAULT),
        _osd_margin_sent);
}

void MPVWidget::keep_subtitles_above(int bottom_px)
{
    // A subtitle's margin is scaled to the picture as shown, not to the
    // widget: the displayed height of a letterboxed picture is smaller.
    int shown_h = height();
    const PlayerSnapshot snap = snapshot();
    const QVariantMap params = snap.video_params.toMap();
    double w = params.value(QStringLiteral("dw")).toDouble();
    double h = params.value(QStringLiteral("dh")).toDouble();
    // The display size from video-params takes the pixel shape into account and is preferred.
    // Until it is known the plain width and height serve, and without those the widget's own
    // height stays in use.
    if (w <= 0 || h <= 0) {
        w = snap.width.toDouble();
        h = snap.height.toDouble();
    }
    // Fits the picture into the widget and takes its height. A 1920 x 1080 video in a 1000 x 1000
    // widget is scaled by min(0.52, 0.93) and is about 562 high, so 50 covered pixels become 65
    // scaled ones before the gap, not the 36 that the widget's height would give. The lower bound
    // of 1 keeps the division in clear_margin valid.
    if (w > 0 && h > 0 && width() > 0 && height() > 0)
        shown_h = std::max(1, int(std::min(width() / w, height() / h) * h));
    _send_margin("sub-margin-y", clear_margin(bottom_px, shown_h, SUB_MARGIN_Y_DEFAULT),
        _sub_margin_sent);
}

void MPVWidget::_send_margin(const char *name, int margin, int &sent)
{
    // Layout passes may ask for the same margin again and again; a value equal to the last one
    // sent is dropped here. sent changes after the command was queued, so one that libmpv refused
    // to queue is tried again by the next call. adopt_player resets it to -1, which lets the first
    // margin through for a new core.
    if (!player || margin == sent)
        return;
    try {
        // Queued: a layout pass must not wait on libmpv.
        player->command_async(
            { QStringLiteral("set"), QLatin1String(name), QString::number(margin) });
        sent = margin;
    } catch (const std::exception &e) {
        _debug(QLatin1String(name) + QStringLiteral(" not set: ") + QString::fromUtf8(e.what()));
    }
}

void MPVWidget::clear_caption()
{
    if (!_caption_shown || !player)
        return;
    // Cleared before the command, so a removal that fails is logged and not tried again with the
    // next start. The format "none" tells libmpv to drop the overlay with this id.
    _caption_shown = false;
    try {
        player->command({ QStringLiteral("osd-overlay"), QString::number(CAPTION_OVERLAY_ID),
            QStringLiteral("none"), QString() });
    } catch (const std::exception &e) {
        _debug(QStringLiteral("caption not removed: ") + QString::fromUtf8(e.what()));
    }
}

void MPVWidget::rearm_start_detection(const QString &url)
{
    // The same reset as in play, but without a load or a timer. Nothing can confirm until an
    // expected entry is set again, as _load_url does after its load.
    _playback_restart_seen = false;
    playback_started = false;
    current_url = OptText(url);
    _expected_entry_id = NO_ENTRY;
    _start_generation.fetch_add(1);
}

void MPVWidget::_load_url(const QString &url)
{
    // An exception from here reaches the caller of play, whose timer is already running, while
    // _on_render_ready catches and logs it for a deferred load.
    if (!player)
        throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
    QVariant result;
    try {
        result = player->command_ret({ QStringLiteral("loadfile"), url, QStringLiteral("replace") });
    } catch (const MpvError &e) {
        if (e.code != mpvcall::CORE_NO_ANSWER)
            throw;
        // Still queued: should the core come back, any entry it starts is this one.
        _debug(QStringLiteral("loadfile left queued: the core does not answer"));
        _expected_entry_id = ANY_ENTRY;
        _unpause_new_file();
        return;
    }
    bool ok = false;
    // A result holding playlist_entry_id 7 makes 7 the one entry that confirms this start; without
    // a usable id ANY_ENTRY lets whichever entry starts do it. The new file's events may come in
    // before this is stored: their ids are noted by the handlers anyway, and the next position
    // report compares again.
    const qint64 entry = result.toMap().value(QStringLiteral("playlist_entry_id")).toLongLong(&ok);
    _expected_entry_id = ok ? entry : ANY_ENTRY;
    _unpause_new_file();
}

void MPVWidget::_unpause_new_file()
{
    // Only after the load: a file held at its end (keep-open-pause) is
    // paused again by libmpv for as long as it stays current, so an unpause
    // sent before the load is undone and the new file would start paused.
    // Queued behind the load, not waited for.
    try {
        // Failure can show in two ways: libmpv refuses to queue the command, which throws into the
        // catch below, or it answers later with an error, which the callback gets on the event
        // thread. Both are logged and the start goes on.
        player->command_async(
            { QStringLiteral("set"), QStringLiteral("pause"), QStringLiteral("no") },
            [this](int error) {
                if (error < 0)
                    _debug(QStringLiteral("Failed to unpause before play: ")
                        + QString::fromUtf8(mpv_error_string(error)));
            });
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Failed to unpause before play: ") + QString::fromUtf8(e.what()));
    }
}

void MPVWidget::_stop_and_clear_for_new_playback(bool stop_player)
{
    // Recording is ended before the next load because stream-record is an option of the player,
    // not of the file: left set, it would apply to the new stream as well.
    if (recording_active) {
        _debug(QStringLiteral("Stopping active recording before new playback"));
        _set_stream_record(QString());
        recording_active = false;
        current_record_path.reset();
        emit recordingStopped();
    }
    _pending_record_path.reset();
    if (!stop_player)
        return;

    bool has_content = false;
    try {
        if (player) {
            // "stop" is sent when a file is really open. With no file libmpv has no path to give
            // and the read throws, which the catch below takes as nothing to clear.
            const bool idle = player->get_property(QStringLiteral("idle-active")).toBool();
            const QString path = player->get_property(QStringLiteral("path")).toString();
            has_content = !idle && !path.isEmpty();
        }
    } catch (const std::exception &) {
        has_content = false;
    }
    if (!has_content) {
        _debug(QStringLiteral("No active playback to clear"));
        return;
    }
    try {
        player->command({ QStringLiteral("stop") });
        _debug(QStringLiteral("Stopped playback to clear state"));
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Failed to stop playback: ") + QString::fromUtf8(e.what()));
    }
}

void MPVWidget::_check_playback_timeout()
{
    // The start counts as over even when it failed, so _handle_pause treats later changes as
    // ordinary ones. The load is not cancelled and the generation stays the same: a stream that
    // comes in late can still be confirmed and emit playbackStarted after this playbackFailed.
    _starting_new_playback = false;
    if (!playback_started) {
        _debug(QStringLiteral("Playback timeout reached for url=")
            + current_url.load().value_or(QStringLiteral("None"))
            + QStringLiteral(" - emitting playbackFailed"));
        emit playbackFailed();
    }
}

void MPVWidget::_on_playback_confirmed_slot(quint64 generation)
{
    if (generation != _start_generation.load())
        return; // queued by an earlier start
    // Position and frame count both confirm, and several confirmations may be queued before the
    // first is handled. The first one does the work; the others of the same start end here.
    if (playback_started)
        return;
    playback_started = true;
    _starting_new_playback = false;
    filter_refused_in_start = false;
    if (error_timeout) {
        error_timeout->stop();
        error_timeout->deleteLater();
        error_timeout = nullptr;
    }
    emit playbackStarted();
    _debug(QStringLiteral("Playback confirmed (time-pos or frame-count > 0)"));
    _log_video_pipeline();
    if (debug_enabled)
        // internalWinId: asking for winId() would give the widget a native
        // window, which the render surface must not have.
        _debug(QStringLiteral("mpv child windows (hwnd, enabled): ")
            + platform::child_windows_text(platform::check_embedded_child(internalWinId())));
    // A recording asked for in play waits until the new stream is confirmed. The path is copied
    // before use because set_record_path emits signals, and their receivers may change the member.
    if (_pending_record_path) {
        const QString path = *_pending_record_path;
        _debug(QStringLiteral("Starting deferred recording: ") + path);
        set_record_path(path);
        _pending_record_path.reset();
    }
}

bool MPVWidget::_is_local_playback() const
{
    // The owner's answer takes precedence when it offers one; otherwise the URL is examined, with
    // an empty text when none has been played yet.
    if (PlayerOwner *own = owner()) {
        if (own->offers(PlayerOwner::DirectLocalPlayback))
            return own->direct_local_playback();
    }
    return platform::is_local_path(current_url.load().value_or(QString()));
}

// ---- Observers and events (player's event thread) ---------------------------

void MPVWidget::on_fullscreen_change(const QString &, const QVariant &value)
{
    // The request is handed on as a signal and libmpv's own flag is switched back. Had it stayed
    // set, a second request would change nothing and so not be reported. The change back to false
    // arrives here too and is merely logged.
    if (truth(value)) {
        emit fullscreenRequested();
        if (player)
            player->set_property(QStringLiteral("fullscreen"), QStringLiteral("no"));
    }
    _debug(QStringLiteral("mpv fullscreen property changed -> ") + value_text(value));
}

void MPVWidget::on_volume_change(const QString &, const QVariant &value)
{
    const auto volume = as_number(value);
    // The conversion happens on the event thread, but the owner belongs to the interface thread
    // and is looked up and called there. Qt drops the posted call when this widget is destroyed
    // before it runs.
    QMetaObject::invokeMethod(
        this,
        [this, volume] {
            PlayerOwner *own = owner();
            if (!own || !own->offers(PlayerOwner::SaveVolume))
                return;
            if (!volume) {
                _debug(QStringLiteral("Failed to save volume: not a number"));
                return;
            }
            try {
                own->save_volume(*volume);
            } catch (const std::exception &e) {
                _debug(QStringLiteral("Failed to save volume: ") + QString::fromUtf8(e.what()));
            }
        },
        Qt::QueuedConnection);
}

void MPVWidget::on_mute_change(const QString &, const QVariant &value)
{
    const bool muted = truth(value);
    QMetaObject::invokeMethod(
        this,
        [this, muted] {
            PlayerOwner *own = owner();
            if (!own || !own->offers(PlayerOwner::SaveMute))
                return;
            try {
                own->save_mute(muted);
            } catch (const std::exception &e) {
                _debug(QStringLiteral("Failed to save mute: ") + QString::fromUtf8(e.what()));
            }
        },
        Qt::QueuedConnection);
}

void MPVWidget::on_pause_change(const QString &, const QVariant &value)
{
    // The position is read here, while the pause is being reported, not later on the interface
    // thread when an unpaused stream would have moved on. If it cannot be read, 0.0 is passed. The
    // rest is posted because _handle_pause changes recording state.
    double position = 0.0;
    try {
        if (player)
            position = as_number(player->get_property(QStringLiteral("time-pos"))).value_or(0.0);
    } catch (const std::exception &) {
        position = 0.0;
    }
    QMetaObject::invokeMethod(
        this, [this, value, position] { _handle_pause(value, position); }, Qt::QueuedConnection);
}

void MPVWidget::_maybe_confirm(const QVariant &value)
{
    // Needs a value above 0 and a playback-restart since the start began. Say entry 4 plays and
    // play loads entry 5: late positions of 4 fail the restart test, and a restart of 4 fails the
    // entry test. Once 5 has started and restarted, its position 0.0 still does nothing and 0.04
    // confirms.
    if (!positive_number(value) || playback_started || !_playback_restart_seen)
        return;
    // Only reports of this start's own playlist entry confirm it.
    const quint64 generation = _start_generation.load();
    const qint64 expected = _expected_entry_id.load();
    const qint64 restarted = _restart_entry_id.load();
    if (expected == NO_ENTRY || (expected != ANY_ENTRY && restarted != expected))
        return;
    // play may have run on the interface thread between the reads above, so the generation is
    // compared again. A start that slips in after this is caught by the slot, which gets the
    // number along with the queued signal.
    if (generation != _start_generation.load())
        return;
    emit _playbackConfirmed(generation);
}

void MPVWidget::on_time_pos_change(const QString &, const QVariant &value)
{
    _maybe_confirm(value);
    if (const auto pos = as_number(value))
        _maybe_emit_position(*pos);
}

void MPVWidget::on_frame_count_change(const QString &, const QVariant &value)
{
    _maybe_confirm(value);
}

void MPVWidget::_maybe_emit_position(double pos)
{
    const double now = monotonic_clock();
    const double last = _last_position_emit.load();
    // Limits how often the signal goes out. With an interval of 0.5 seconds, reports at 10.0, 10.2
    // and 10.6 emit the first and the third. Skipped positions are not sent later; snapshot()
    // still has the newest one.
    if (last != 0.0 && now - last < position_emit_interval)
        return;
    double duration = current_duration.load();
    if (std::isnan(duration) || duration == 0.0)
        duration = 0.0;
    emit positionUpdated(pos, duration);
    _last_position_emit = now;
}

void MPVWidget::_store_snapshot_value(const QString &name, const QVariant &value)
{
    // Written on the event thread and copied on others, hence the lock. The values arrive in
    // separate reports, so one snapshot may combine a new position with a slightly older cache
    // state.
    std::lock_guard<std::mutex> lock(_snapshot_mutex);
    if (name == QLatin1String("time-pos"))
        _snapshot.time_pos = value;
    else if (name == QLatin1String("duration"))
        _snapshot.duration = value;
    else if (name == QLatin1String("demuxer-cache-state"))
        _snapshot.demuxer_cache_state = value;
    else if (name == QLatin1String("demuxer-cache-time"))
        _snapshot.demuxer_cache_time = value;
    else if (name == QLatin1String("demuxer-cache-duration"))
        _snapshot.demuxer_cache_duration = value;
    else if (name == QLatin1String("video-params"))
        _snapshot.video_params = value;
    else if (name == QLatin1String("width"))
        _snapshot.width = value;
    else if (name == QLatin1String("height"))
        _snapshot.height = value;
    else if (name == QLatin1String("seekable"))
        _snapshot.seekable = value;
}

PlayerSnapshot MPVWidget::snapshot() const
{
    // A copy, so the caller can work with it without holding the lock and without asking libmpv,
    // which might be busy.
    std::lock_guard<std::mutex> lock(_snapshot_mutex);
    return _snapshot;
}

void MPVWidget::on_duration_change(const QString &, const QVariant &value)
{
    current_duration = as_number(value).value_or(0.0);
}

void MPVWidget::on_video_params_change(const QString &, const QVariant &value)
{
    const QVariantMap params = value.toMap();
    if (!params.isEmpty())
        _log_video_params(params);
}

void MPVWidget::on_eof_reached(const QString &, const QVariant &value)
{
    // A flag that is true counts; a null value, as when no file is open, does not. play clears the
    // member as well, so the end of the previous stream does not carry over.
    stream_at_end = value.typeId() == QMetaType::Bool && value.toBool();
    if (stream_at_end) {
        _debug(QStringLiteral("mpv reached end of stream"));
        emit streamEnded();
    }
}

void MPVWidget::on_buffering_change(const QString &, const QVariant &value)
{
    // NaN marks "no percentage known" inside a plain double; _emit_buffering_state turns it into
    // -1.0 for receivers.
    _buffering_percent = as_number(value).value_or(NAN);
    _emit_buffering_state();
}

void MPVWidget::on_paused_for_cache(const QString &, const QVariant &value)
{
    _paused_for_cache = truth(value);
    _emit_buffering_state();
}

void MPVWidget::_emit_buffering_state()
{
    // The two values come from separate observers, and a change of either sends both with the
    // latest known state of the other. A null percentage while paused for the cache is sent as
    // -1.0 and true.
    const double percent = _buffering_percent.load();
    emit bufferingChanged(std::isnan(percent) ? -1.0 : percent, _paused_for_cache.load());
}

void MPVWidget::on_start_file(const MpvEvent &event)
{
    // The entry is merely noted here, since it is being opened and does not play yet. An event
    // without a usable id gives NO_ENTRY, which matches no particular expected entry and confirms
    // only a start that waits for ANY_ENTRY.
    bool ok = false;
    const qint64 entry = event.data.value(QStringLiteral("playlist_entry_id")).toLongLong(&ok);
    _started_entry_id = ok ? entry : NO_ENTRY;
}

void MPVWidget::on_playback_restart(const MpvEvent &)
{
    // Ties the restart to the entry that started last, which _maybe_confirm compares with the
    // expected one. libmpv also sends this event after a seek; the entry is then the same as
    // before and nothing changes.
    _restart_entry_id = _started_entry_id.load();
    _playback_restart_seen = true;
    // Any seek sent before has landed.
    _seek_requested = false;
    _debug(QStringLiteral("mpv event: playback-restart"));
}

void MPVWidget::on_end_file(const MpvEvent &event)
{
    const QVariantMap &data = event.data;
    const QVariant reason_v = data.value(QStringLiteral("reason"));
    const QVariant file_error_v = data.value(QStringLiteral("file_error"));
    // The error in the event's data goes before the general one. If it is a text and not a number
    // it converts to 0, and then the reason and the file error decide below.
    const qlonglong error = data.contains(QStringLiteral("error"))
        ? data.value(QStringLiteral("error")).toLongLong()
        : qlonglong(event.error);
    const QString reason = reason_v.isValid() ? reason_v.toString() : QStringLiteral("None");
    const QString file_error = file_error_v.isValid() ? file_error_v.toString() : QString();
    _debug(QStringLiteral("mpv event end-file reason=") + reason + QStringLiteral(" error=")
        + QString::number(error) + QStringLiteral(" file_error=") + file_error
        + QStringLiteral(" url=") + current_url.load().value_or(QStringLiteral("None")));
    // One of three signs is enough: a code other than 0, the reason "error", or a file error that
    // mentions failed loading. Replacing a running stream gives the reason "stop" without an
    // error, so play makes receivers see playbackEnded("stop") for the old stream while the new
    // one is starting.
    const bool failed = error != 0 || reason.toLower() == QLatin1String("error")
        || file_error.toLower().contains(QLatin1String("loading failed"));
    if (failed) {
        _debug(QStringLiteral("Triggering playbackFailed from end-file: reason=") + reason
            + QStringLiteral(" file_error=") + file_error);
        emit playbackFailed();
        return;
    }
    emit playbackEnded(reason.toLower());
}

void MPVWidget::on_any_event(const MpvEvent &event)
{
    _debug(QStringLiteral("mpv event: ") + _format_event(event));
}

void MPVWidget::on_client_message(const MpvEvent &event)
{
    // The first argument names the message. The two that cause signals are posted to the interface
    // thread, and for the right click the pointer position is read there, when the posted call
    // runs.
    const QVariantList args = event.data.value(QStringLiteral("args")).toList();
    if (args.isEmpty())
        return;
    const QString first = args.first().toString();
    if (first == QLatin1String("qt-right-click")) {
        _debug(QStringLiteral("Received mpv client-message: qt-right-click"));
        QMetaObject::invokeMethod(
            this, [this] { emit rightClicked(QCursor::pos()); }, Qt::QueuedConnection);
    } else if (first == QLatin1String("qt-left-dbl")) {
        _debug(QStringLiteral("Received mpv client-message: qt-left-dbl"));
        QMetaObject::invokeMethod(
            this, [this] { emit doubleClicked(); }, Qt::QueuedConnection);
    } else if (first == QLatin1String("qt-left-click")) {
        _debug(QStringLiteral("Received mpv client-message: qt-left-click"));
    }
}

void MPVWidget::_mpv_log(const QString &level, const QString &component, const QString &message)
{
    // The text is tested first, so the flag is taken back just when a refusal is really seen, and
    // one request leads to at most one seekRefused. Refusals with no request outstanding are not
    // reported.
    if (mpvwidget::is_seek_refusal(component, message) && _seek_requested.exchange(false))
        emit seekRefused();
    if (const auto list = mpvwidget::filter_refusal(level, component, message)) {
        // Remembers that the refusal fell into a running start; play and the confirmation clear
        // it. The signal goes out either way, with the list's name or an empty text.
        if (_starting_new_playback)
            filter_refused_in_start = true;
        emit filterRefused(*list);
    }
    if (!debug_enabled)
        return;
    _debug(QStringLiteral("mpv [") + level + QStringLiteral("] ") + component + QStringLiteral(": ")
        + message);
    if (component == QLatin1String("stream") && level.toLower() == QLatin1String("error")) {
        _debug(QStringLiteral("mpv stream error detected -> playbackFailed"));
        emit playbackFailed();
    }
}

// ---- Diagnostics ---------------------------------------------------------------

void MPVWidget::_log_video_params(const std::optional<QVariantMap> &params)
{
    if (!debug_enabled || _video_params_logged.load())
        return;
    // The last observed value rather than a question to libmpv, which may
    // be busy opening the stream.
    const QVariantMap map = params ? *params : snapshot().video_params.toMap();
    if (map.isEmpty())
        return; // tried again with the next value
    // The check at the top is a cheap early exit; this exchange decides. If two threads get this
    // far together, one finds the flag unset and writes the lines. play resets it for the next
    // stream.
    if (_video_params_logged.exchange(true))
        return;
    for (const QString &line : mpvwidget::video_params_lines(map))
        _debug(line);
}

void MPVWidget::_log_video_pipeline()
{
    if (!debug_enabled)
        return;
    // Both reads are synchronous round trips to libmpv, so they are made with debugging on and,
    // from the confirmation slot, once the stream is running.
    try {
        if (!player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        const QVariant vo = player->get_property(QStringLiteral("current-vo"));
        const QVariant hwdec = player->get_property(QStringLiteral("hwdec-current"));
        for (const QString &line : mpvwidget::video_pipeline_lines(vo, hwdec))
            _debug(line);
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Could not read video pipeline info: ") + QString::fromUtf8(e.what()));
    }
}

QString MPVWidget::_format_event(const MpvEvent &event) const
{
    try {
        // The event's own fields stand beside what its data map holds.
        QList<QPair<QString, QVariant>> fields;
        // A copy to take from, without "event", because the event's name already appears as
        // event_id. An end-file event whose data holds the reason "eof" starts as {"event_id":
        // 'end-file', "error": 0, "reply_userdata": 0, "reason": 'eof'.
        QVariantMap rest = event.data;
        rest.remove(QStringLiteral("event"));
        const QVariantMap own { { QStringLiteral("event_id"), event.name },
            { QStringLiteral("error"), event.error },
            { QStringLiteral("reply_userdata"), event.reply_userdata } };
        for (const QString &name : _event_log_fields) {
            if (own.contains(name))
                fields.append({ name, own.value(name) });
            else if (rest.contains(name))
                fields.append({ name, rest.take(name) });
        }
        for (auto it = rest.cbegin(); it != rest.cend(); ++it) // QVariantMap: name order
            fields.append({ it.key(), it.value() });
        if (fields.isEmpty())
            return QStringLiteral("MpvEvent(") + event.name + QLatin1Char(')');
        QStringList pairs;
        for (const auto &[name, value] : fields)
            pairs << QLatin1Char('"') + name + QStringLiteral("\": ") + repr_text(value);
        return QLatin1Char('{') + pairs.join(QStringLiteral(", ")) + QLatin1Char('}');
    } catch (const std::exception &e) {
        return QStringLiteral("<format_error ") + QString::fromUtf8(e.what()) + QLatin1Char('>');
    }
}

// ---- Recording -----------------------------------------------------------------

// libmpv accepts any stream-record path and only logs when it cannot open it;
// the folder is made and the file opened here first so that a recording that
// cannot be written is reported as failed rather than as running.
static QString record_file_problem(const QString &path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("cannot create folder ") + info.absolutePath();
    // Opened for appending so that the test does not cut an existing recording short; a file that
    // does not exist yet is created empty. It is closed again on return, before libmpv opens it.
    // An empty result means that there is no problem.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    return {};
}

bool MPVWidget::_set_stream_record(const QString &path)
{
    // An empty path ends the recording and needs no file test. The result tells whether the file
    // could be opened here; what goes wrong in the call to libmpv is logged.
    if (!path.isEmpty()) {
        const QString problem = record_file_problem(path);
        if (!problem.isEmpty()) {
            _debug(QStringLiteral("Failed to set stream-record: ") + problem);
            return false;
        }
    }
    try {
        if (!player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        player->command({ QStringLiteral("set"), QStringLiteral("stream-record"), path });
        _debug(QStringLiteral("Set mpv stream-record -> ") + path);
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Failed to set stream-record: ") + QString::fromUtf8(e.what()));
    }
    return true;
}

// Starts (or moves) the recording into `path`; a file that cannot be opened
// ends any running recording and is reported through recordingFailed.
static bool start_recording(MPVWidget *w, const QString &path)
{
    // Called during a running recording, this moves it to the new file: recordingStarted is
    // emitted again, with no recordingStopped in between.
    if (w->_set_stream_record(path)) {
        w->recording_active = true;
        emit w->recordingStarted(path);
        return true;
    }
    w->_set_stream_record(QString());
    w->current_record_path.reset();
    // The state is saved and cleared before the signals, so a receiver that looks at
    // recording_active finds it false. A running recording is first reported as stopped, then the
    // new path as failed.
    const bool was_active = w->recording_active;
    w->recording_active = false;
    if (was_active)
        emit w->recordingStopped();
    emit w->recordingFailed(path, QStringLiteral("cannot open the recording file"));
    return false;
}

void MPVWidget::set_record_path(const OptText &record_path, RecordPathProvider provider)
{
    // An empty provider leaves the previous one in place, so a call with just a path does not lose
    // it. A missing or empty path means stop.
    if (provider)
        record_path_provider = std::move(provider);
    current_record_path = (record_path && !record_path->isEmpty()) ? record_path : std::nullopt;
    if (!current_record_path) {
        _set_stream_record(QString());
        if (recording_active) {
            recording_active = false;
            emit recordingStopped();
        }
        return;
    }
    start_recording(this, *current_record_path);
}

void MPVWidget::set_recording_mode(bool enabled, bool low_latency)
{
    // The values are kept as text because that is how set_property takes them. 52428800 bytes are
    // 50 MiB and 104857600 are 100 MiB; a back buffer of 0 keeps no data behind the playback
    // position for seeking back.
    struct Profile
    {
        const char *max_bytes, *back_bytes, *cache_secs, *message;
    };
    static const Profile low
        = { "52428800", "0", "2", "Recording mode: Low Latency (minimal buffering)" };
    static const Profile buffered = { "104857600", "0", "10",
        "Recording mode: Buffered (larger cache for weak connections)" };
    static const Profile off = { "104857600", "0", "10",
        "Recording mode disabled: default buffered cache (10s) configured" };
    // low_latency matters only together with enabled: (false, true) gives the same profile as
    // (false, false).
    const Profile &profile = !enabled ? off : (low_latency ? low : buffered);
    try {
        if (!player)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        player->set_property(
            QStringLiteral("demuxer-max-bytes"), QString::fromLatin1(profile.max_bytes));
        player->set_property(
            QStringLiteral("demuxer-max-back-bytes"), QString::fromLatin1(profile.back_bytes));
        player->set_property(QStringLiteral("cache-secs"), QString::fromLatin1(profile.cache_secs));
        {
            // No observer delivers cache-secs, so the snapshot is updated by hand, and after
            // libmpv has accepted all three values. If one of them is refused, the snapshot keeps
            // the old number.
            std::lock_guard<std::mutex> lock(_snapshot_mutex);
            _snapshot.cache_secs = QByteArray(profile.cache_secs).toDouble();
        }
        _debug(QString::fromLatin1(profile.message));
    } catch (const std::exception &e) {
        _debug(
            QStringLiteral("Failed to configure recording mode: ") + QString::fromUtf8(e.what()));
    }
}

void MPVWidget::_handle_pause(const QVariant &value, double position)
{
    const bool paused = truth(value);
    // Runs on the interface thread, posted by on_pause_change. A pause ends the recording, and the
    // resume below starts one again, with a path from the provider if there is one.
    if (paused) {
        _debug(QStringLiteral("mpv paused -> stopping recording"));
        _set_stream_record(QString());
        current_record_path.reset();
        if (recording_active) {
            recording_active = false;
            emit recordingStopped();
        }
    } else {
        // The unpause that _unpause_new_file sends with every load may be reported here. A
        // recording wanted for the new stream begins at the confirmation instead, so nothing is
        // started, and pauseToggled is not emitted either.
        if (_starting_new_playback) {
            _debug(
                QStringLiteral("mpv unpaused during new playback start - skipping recording here"));
            return;
        }
        if (record_path_provider) {
            try {
                // Dropping the buffers makes a live stream go on with fresh data instead of what
                // was held during the pause. A local file has no live position to catch up with,
                // so its buffers stay.
                if (_is_local_playback()) {
                    _debug(QStringLiteral("Skipping drop-buffers on resume (local file)"));
                } else if (!playback_started) {
                    // A resume reported after a stop was asked for: libmpv can
                    // crash dropping the buffers of a stream it is closing.
                    _debug(QStringLiteral("Skipping drop-buffers on resume (stopped)"));
                } else if (player
                    && !player->get_property(QStringLiteral("path")).toString().isEmpty()) {
                    player->command({ QStringLiteral("drop-buffers") });
                    _debug(QStringLiteral("Dropped buffers on resume"));
                }
            } catch (const std::exception &e) {
                _debug(QStringLiteral("drop-buffers on resume failed: ")
                    + QString::fromUtf8(e.what()));
            }
            // If the provider throws, next stays empty: no recording starts, but the resume is
            // still reported below.
            OptText next;
            try {
                next = record_path_provider();
            } catch (const std::exception &e) {
                _debug(
                    QStringLiteral("record path provider failed: ") + QString::fromUtf8(e.what()));
            }
            current_record_path = next;
            if (next && !next->isEmpty()) {
                _debug(QStringLiteral("mpv unpaused -> starting new recording: ") + *next);
                start_recording(this, *next);
            } else {
                _debug(QStringLiteral("mpv unpaused with no record path"));
            }
        } else if (current_record_path) {
            _debug(QStringLiteral("mpv unpaused -> resuming recording (no provider)"));
            start_recording(this, *current_record_path);
        } else {
            _debug(QStringLiteral("mpv unpaused with no record path"));
        }
    }
    emit pauseToggled(paused, position);
}

// ---- Render surface hooks --------------------------------------------------------

bool MPVWidget::_render_ready() const
{
    // No surface counts as ready: libmpv then needs no render context from this widget and a load
    // can go out at once.
    return !_gl_surface || _gl_surface->has_render_context();
}

void MPVWidget::_attach_render_surface()
{
    if (_gl_surface && player)
        _gl_surface->attach(player.get());
}

void MPVWidget::release_render_surface()
{
    if (_gl_surface)
        _gl_surface->detach();
}

void MPVWidget::_on_render_ready()
{
    // This is called after a failed creation as well, hence the test for a context before the
    // video track is brought back. The deferred URL below is loaded in either case, so a start
    // does not hang on a context that will not come.
    if (_restore_vid.isValid() && player && _gl_surface && _gl_surface->has_render_context()) {
        // Freeing the old render context made libmpv drop its video output
        // and deselect the track; the stream itself kept running.
        const QVariant vid = _restore_vid;
        // Cleared before the command: a failed restore is not repeated, and _remember_video_track,
        // which keeps a value it already has, can note the track again at the next loss.
        _restore_vid = QVariant();
        try {
            player->command({ QStringLiteral("set"), QStringLiteral("vid"), vid.toString() });
            _debug(QStringLiteral("render context re-created -> video track ") + vid.toString());
        } catch (const std::exception &e) {
            _debug(QStringLiteral("video track not restored: ") + QString::fromUtf8(e.what()));
        }
    }
    const OptText url = _pending_render_url;
    // Taken out before the load, so another ready call, as after a later move, cannot load the
    // same URL a second time.
    _pending_render_url.reset();
    if (!url || url->isEmpty() || !player)
        return;
    _debug(QStringLiteral("render context ready -> starting deferred playback"));
    try {
        _load_url(*url);
    } catch (const std::exception &e) {
        _debug(QStringLiteral("deferred play failed: ") + QString::fromUtf8(e.what()));
    }
}

void MPVWidget::_suspend_render_for_move()
{
    if (!_gl_surface || !player || !_gl_surface->has_render_context())
        return;
    // When Qt keeps the GL context across windows there is nothing to save, and freeing the render
    // context would needlessly cost a live stream its video track.
    if (GLVideoSurface::keeps_context_across_windows())
        return;
    // Has to come before suspend: freeing the render context makes libmpv deselect the track, and
    // there would be nothing left to remember.
    _remember_video_track();
    _gl_surface->suspend();
}

void MPVWidget::_remember_video_track()
{
    // A track that is still waiting to be restored is kept. If the context goes a second time
    // before that, libmpv already reports no video track, and reading it now would overwrite the
    // right one.
    if (!player || _restore_vid.isValid())
        return;
    QVariant vid;
    try {
        // Read from the mirrored values, so it normally does not wait on a core that is busy
        // opening a file. A number such as 1 is a track; false, "no", null and an unreadable value
        // all mean none.
        vid = player->read_property(QStringLiteral("vid"));
    } catch (const std::exception &) { }
    // No file or no video track: nothing to bring back.
    const bool track = vid.isValid() && !vid.isNull() && vid.typeId() != QMetaType::Bool
        && vid.toString() != QLatin1String("no") && !vid.toString().isEmpty();
    _restore_vid = track ? vid : QVariant();
}

void MPVWidget::_resume_render_after_move()
{
    // After the events of the move: when Qt drops the surface's GL context
    // for the new window, initializeGL makes the render context instead.
    QTimer::singleShot(0, this, [this] {
        if (_gl_surface && player)
            _gl_surface->resume();
    });
}

bool MPVWidget::event(QEvent *event)
{
    // Qt sends this event before the parent changes, while the old GL context still exists, and
    // ParentChange afterwards. A move of some ancestor brings neither event to this widget; if the
    // context is lost then, the surface's callback remembers the track.
    if (event->type() == QEvent::ParentAboutToChange)
        _suspend_render_for_move();
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange)
        _resume_render_after_move();
    return handled;
}

// ---- In-picture watermark --------------------------------------------------------

void MPVWidget::_init_watermark_overlay()
{
    // Draws nothing: it settles which image path platform::watermark_graph will get. The image is
    // loaded to see whether it can be decoded; if not, the default image takes its place.
    if (watermark_path && QFileInfo::exists(*watermark_path)) {
        const QImage image(*watermark_path);
        if (!image.isNull()) {
            _debug(QStringLiteral("Watermark ready (%1x%2) from %3")
                       .arg(image.width())
                       .arg(image.height())
                       .arg(*watermark_path));
            return;
        }
        _debug(QStringLiteral("Existing watermark invalid: ") + *watermark_path);
    }
    const QString fallback = platform::get_resource_path(QStringLiteral("watermark.gif"));
    if (!QFileInfo::exists(fallback)) {
        _debug(QStringLiteral("Watermark image not found; skipping overlay"));
        return;
    }
    const QImage image(fallback);
    if (image.isNull()) {
        _debug(QStringLiteral("Watermark image failed to load; skipping overlay"));
        return;
    }
    watermark_path = fallback;
    _debug(QStringLiteral("Watermark ready (%1x%2) (default)").arg(image.width()).arg(image.height()));
}

void MPVWidget::set_watermark_image(const OptText &path)
{
    watermark_path = path && !path->isEmpty() ? path : std::nullopt;
    // Makes _apply_watermark_filter build the graph again, as the old text names the previous
    // image. A file that is already open then gets the new graph at once; otherwise the next
    // file-loaded event installs it.
    watermark_filter_applied = false;
    _init_watermark_overlay();
    if (watermark_enabled) {
        _apply_watermark_filter();
        _install_watermark_graph_now();
    }
}

void MPVWidget::set_watermark_enabled(bool enabled)
{
    watermark_enabled = enabled;
    watermark_filter_applied = false;
    if (!enabled) {
        // Emptied before libmpv's option is cleared. A file-loaded event handled on the event
        // thread in between then finds no graph; in the other order it could put the watermark
        // back.
        _watermark_graph = QString();
        try {
            if (player)
                player->command({ QStringLiteral("set"), QStringLiteral("lavfi-complex"), QString() });
        } catch (const std::exception &) { }
        return;
    }
    _apply_watermark_filter();
    _install_watermark_graph_now();
}

void MPVWidget::_apply_watermark_filter()
{
    if (!watermark_enabled || !watermark_path || !player)
        return;
    // The graph is built once per image or switch-on and reused by later starts. What
    // _install_watermark_graph_for_file learned stays in force too: a graph without the loop
    // option, or an empty one after both attempts failed.
    if (!watermark_filter_applied) {
        _watermark_graph = platform::watermark_graph(*watermark_path, true);
        watermark_filter_applied = true;
    }
    // The graph reads the first video track: set on a file without one it
    // would stop the file. So it is cleared before every load and set again
    // once the loaded file shows a video track.
    try {
        player->command({ QStringLiteral("set"), QStringLiteral("lavfi-complex"), QString() });
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Failed to apply watermark filter: ") + QString::fromUtf8(e.what()));
    }
}

void MPVWidget::_install_watermark_graph_now()
{
    if (!player)
        return;
    QVariant path;
    try {
        // A path means that a file is open. Without one there is nothing to draw on, and the
        // file-loaded handler installs the graph later.
        path = player->read_property(QStringLiteral("path"));
    } catch (const std::exception &) { }
    if (path.isValid() && !path.toString().isEmpty())
        _install_watermark_graph_for_file();
}

void MPVWidget::_install_watermark_graph_for_file()
{
    // Reached on the event thread after a file has loaded and on the interface thread from
    // _install_watermark_graph_now, so it works on its own copy of the graph.
    const QString graph = _watermark_graph.load();
    if (graph.isEmpty() || !player)
        return;
    bool has_video = false;
    try {
        // An unreadable track list counts as having no video, and the file then plays without a
        // watermark.
        const QVariantList tracks = player->get_property(QStringLiteral("track-list")).toList();
        for (const QVariant &t : tracks)
            has_video = has_video
                || t.toMap().value(QStringLiteral("type")).toString() == QLatin1String("video");
    } catch (const std::exception &) { }
    if (!has_video)
        return;
    try {
        player->command({ QStringLiteral("set"), QStringLiteral("lavfi-complex"), graph });
        _debug(QStringLiteral("Watermark filter applied via lavfi-complex"));
        return;
    } catch (const std::exception &e) {
        _debug(QStringLiteral("Failed to apply watermark filter: ") + QString::fromUtf8(e.what()));
    }
    // A GIF's loop option is the usual reason for a refusal; try once without.
    const OptText image = watermark_path;
    try {
        // Without a loop option the second graph would not differ in it, so there is nothing to
        // try: the option is cleared and the graph forgotten. A plain graph that is accepted
        // replaces the stored one, which spares the next file the refused attempt.
        if (image && !platform::watermark_loop_option(*image).isEmpty()) {
            const QString plain = platform::watermark_graph(*image, false);
            player->command({ QStringLiteral("set"), QStringLiteral("lavfi-complex"), plain });
            _watermark_graph = plain;
            _debug(QStringLiteral("Watermark filter applied without loop fallback"));
        } else {
            player->command({ QStringLiteral("set"), QStringLiteral("lavfi-complex"), QString() });
            _watermark_graph = QString();
        }
    } catch (const std::exception &) {
        _watermark_graph = QString();
    }
}

// ---- Mouse input -------------------------------------------------------------------

void MPVWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus();
        QWidget::mousePressEvent(event);
    } else if (event->button() == Qt::RightButton) {
        // The same click may also arrive through customContextMenuRequested. Both ways end in
        // _emit_right_click, whose time limit lets one of them through.
        const QPoint pos = event->position().toPoint();
        _debug(QStringLiteral("mousePressEvent right-click at local (%1, %2)")
                   .arg(pos.x())
                   .arg(pos.y()));
        _emit_right_click(pos);
        event->accept();
    } else {
        QWidget::mousePressEvent(event);
    }
}

void MPVWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
        event->accept();
    } else {
        QWidget::mouseDoubleClickEvent(event);
    }
}

void MPVWidget::_emit_right_click(const QPoint &pos)
{
    const double now = wall_clock();
    // A second request within RIGHT_CLICK_DEBOUNCE_S of the last accepted one is dropped. The time
    // is stored after this test, so dropped requests do not prolong the wait.
    if (now - _last_right_click_time < mpvwidget::RIGHT_CLICK_DEBOUNCE_S) {
        _debug(QStringLiteral("_emit_right_click -> debounced (too soon)"));
        return;
    }
    _last_right_click_time = now;
    QPoint global = pos;
    // A point inside the widget is taken as local and converted, one outside as already global. In
    // an 800 x 600 widget, (10, 20) is mapped to the screen and (1500, 300) is passed on as it is.
    if (pos.x() >= 0 && pos.y() >= 0 && pos.x() < width() && pos.y() < height())
        global = mapToGlobal(pos);
    _debug(QStringLiteral("_emit_right_click -> emit at global (%1, %2)")
               .arg(global.x())
               .arg(global.y()));
    // Sent from the event loop and not from within the mouse handler: a receiver may open a menu
    // that runs its own event loop, and the click should be finished by then.
    QTimer::singleShot(0, this, [this, global] { emit rightClicked(global); });
}

void MPVWidget::resizeEvent(QResizeEvent *event)
{
    // Neither child is in a layout, so both are fitted to the widget by hand. Either may be
    // missing, depending on how the constructor went.
    if (_mouse_overlay)
        _mouse_overlay->setGeometry(rect());
    if (_gl_surface)
        _gl_surface->setGeometry(rect());
    QWidget::resizeEvent(event);
}

MPVWidget::_MouseOverlay::_MouseOverlay(MPVWidget *parent)
    : QWidget(parent)
    , owner_(parent)
{
    // A transparent child that covers the widget and catches its mouse events. owner_ is also the
    // Qt parent, which deletes this object, so the pointer stays valid for as long as the overlay
    // exists.
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setMouseTracking(true);
    setGeometry(parent->rect());
}

void MPVWidget::_MouseOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept(); // reported by the context-menu event of the same click
    } else if (event->button() == Qt::LeftButton) {
        // Qt does not support exceptions passing through its event delivery, so they end here; the
        // other two overlay handlers do the same.
        try {
            owner_->mousePressEvent(event);
        } catch (...) { }
    } else {
        QWidget::mousePressEvent(event);
    }
}

void MPVWidget::_MouseOverlay::mouseDoubleClickEvent(QMouseEvent *event)
{
    try {
        owner_->_debug(QStringLiteral("overlay double-click"));
        emit owner_->doubleClicked();
    } catch (...) { }
    // Accepted so that Qt does not offer the event to the widget underneath, whose own handler
    // would emit doubleClicked again.
    event->accept();
}

void MPVWidget::_MouseOverlay::contextMenuEvent(QContextMenuEvent *event)
{
    try {
        owner_->_debug(QStringLiteral("overlay contextMenuEvent"));
        // The position is relative to the overlay, which has the same origin and size as the
        // widget, so it serves as a position in the widget without conversion.
        owner_->_emit_right_click(event->pos());
    } catch (...) { }
    event->accept();
}

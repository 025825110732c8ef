// The main window's playback roads: playing a channel, an address or a file,
// the reactions to the player widget, the status line, pause and stop, the
// idle placeholder, and the channel-list click that starts a channel.

#include "main_window.h"

#include "app_folders.h"
#include "config_values.h"
#include "debug.h"
#include "deinterlace.h"
#include "guide_display.h"
#include "placeholder_video.h"
#include "playback_rules.h"
#include "playlist_policy.h"
#include "playlist_workers.h"
#include "recorder.h"
#include "sidebar_rows.h"
#include "text_rules.h"
#include "watermark/watermark_label.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using platform::debug_print;

namespace {
constexpr int STATUS_HIDE_MS = 3000;
constexpr int PLACEHOLDER_START_DELAY_MS = 50;

QString real_path(const QString &path)
{
    QString p = path;
    if (p.startsWith(QLatin1Char('~')))
        p = QDir::homePath() + p.mid(1);
    const QFileInfo info(p);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString opt_text(const std::optional<QString> &v)
{
    return v ? *v : QStringLiteral("None");
}

// The guide context of the playlist channel at `url`: the channel of the
// list's row `row` when it has that address (a click, Next, Previous), else
// the first of the open playlist's channels with it (the TV guide window);
// empty when the address is no channel of the playlist.
settings::Json playlist_channel_context_of(const QListWidget *list, int row,
    const QList<Channel> &playlist, const QString &url, const QString &name)
{
    const auto context = [&name](const Channel &ch) {
        const auto opt
            = [](const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); };
        return guide::playlist_channel_context(opt(ch.tvg_id()), name, opt(ch.logo()));
    };
    if (list && row >= 0 && row < list->count()) {
        const QVariant meta = list->item(row)->data(channels::ROLE_META);
        if (meta.userType() == qMetaTypeId<Channel>() && meta.value<Channel>().url() == url)
            return context(meta.value<Channel>());
    }
    for (const Channel &ch : playlist)
        if (ch.url() == url)
            return context(ch);
    return settings::Json();
}
} // namespace

// ---- Set-up ------------------------------------------------------------------------

void MainWindow::_setup_playback()
{
    statusHideTimer = new QTimer(this);
    statusHideTimer->setSingleShot(true);
    statusHideTimer->setInterval(STATUS_HIDE_MS);
    connect(statusHideTimer, &QTimer::timeout, this, &MainWindow::clear_status);

    last_local_dir = _get_last_local_dir();
    _user_lists.recent_channels = load_recent_channels();
    update_recent_menu();

    const QString clip = get_resource_path(QStringLiteral("base.mp4"));
    _use_video_placeholder = QFileInfo(clip).isFile();
    if (_use_video_placeholder && video_container) {
        videoPlaceholderVideo = new PlaceholderVideoWidget(video_container, clip);
        videoPlaceholderVideo->setObjectName(QStringLiteral("videoPlaceholderVideo"));
        videoPlaceholderVideo->lower();
        videoPlaceholderVideo->hide();
        if (videoPlaceholder)
            videoPlaceholder->hide();
    }

    _connect_player_signals();
    setAcceptDrops(true);

    _update_placeholder_geometry();
    _show_video_placeholder(true);
}

void MainWindow::_connect_player_signals()
{
    if (!videoWidget)
        return;
    connect(videoWidget, &MPVWidget::playbackStarted, this, &MainWindow::_on_playback_started);
    connect(videoWidget, &MPVWidget::bufferingChanged, this, &MainWindow::_on_buffer_state_changed,
        Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::playbackFailed, this, &MainWindow::_on_playback_failed,
        Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::playbackEnded, this, &MainWindow::_on_playback_ended,
        Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::pauseToggled, this, &MainWindow::_on_pause_toggled,
        Qt::QueuedConnection);
    _recorder->connect_player(videoWidget);
    connect(videoWidget, &MPVWidget::positionUpdated, this, &MainWindow::_on_playback_position,
        Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::seekRefused, this, &MainWindow::_on_seek_refused,
        Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::rightClicked, this,
        [this](const QPoint &pos) { _on_video_right_click(pos); });
    connect(videoWidget, &MPVWidget::doubleClicked, this, &MainWindow::toggle_fullscreen,
        Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::fullscreenRequested, this, &MainWindow::toggle_fullscreen,
        Qt::QueuedConnection);
}

// ---- Playing a channel -------------------------------------------------------------

RecordPathProvider MainWindow::_make_record_path_provider(const QString &name)
{
    // Runs on the player's event thread at a resume: it reads only the atomic
    // flag and the folder, which never changes after construction.
    const QString dir = record_dir;
    const std::atomic<bool> *flag = &record_enabled;
    return [dir, flag, name]() -> OptText {
        if (!flag->load())
            return std::nullopt;
        QString error;
        if (!playback::make_record_dir(dir, &error))
            debug_print(QStringLiteral("Failed to create recordings dir: ") + error);
        return playback::record_file_name(dir, name, std::chrono::system_clock::now());
    };
}

// Every channel or address is played with a record path taken now and the
// provider for the later ones, so record-all covers it from the first byte.
void MainWindow::_play_recordable(const QString &url, const QString &record_name)
{
    const RecordPathProvider provider = _make_record_path_provider(record_name);
    const OptText first = provider();
    _show_video_loading_overlay(true);
    _player_busy = true;
    videoWidget->play(url, first, provider);
}

void MainWindow::_play_channel(const QString &url, const std::optional<QString> &channel_name,
    const std::optional<QVariantMap> &xt_meta)
{
    if (url.isEmpty())
        return;
    if (_play_in_active_multiview_cell(url, channel_name.value_or(QString())))
        return;
    clear_status();
    _show_video_placeholder(false);
    _select_random_watermark();
    current_resume_key.reset();
    pending_seek_position.reset();
    detail_return_active = false;
    direct_local_playback = false;
    const QString name = channel_name && !channel_name->isEmpty() ? *channel_name : url;
    current_channel_name = name;
    debug_print(QStringLiteral("Playing channel: ") + name + QStringLiteral(" -> ") + url);
    // The item's kind is remembered with the recent entry below.
    _offline_failures = 0;
    // A new channel starts without a guide context; an open panel closes.
    _set_current_live_epg(settings::Json());
    // Then the channel's own: a live Xtream channel by its stream, which the
    // recent entry keeps; a channel of the open playlist by its guide id.
    const settings::Json live_ctx = xt_meta
        ? guide::live_channel_context(*xt_meta, xtream_account(), name)
        : settings::Json();
    if (guide::is_context(live_ctx))
        _set_current_live_epg(live_ctx);
    else if (!xt_meta && !xtream_mode)
        _set_current_live_epg(playlist_channel_context_of(sidebar, current_channel_index,
            channels, url, name));
    const settings::Json recent_ctx
        = guide::is_context(live_ctx) ? _current_live_epg : settings::Json();
    _play_recordable(url, name);
    // A live row reached by Next or Previous comes without its meta: the
    // playing item of the list names it.
    if (!guide::is_context(_current_live_epg))
        _ensure_current_live_epg();
    _record_last_channel(name, url);
    std::optional<QString> entry_type;
    if (xt_meta) {
        const QString kind = xt_meta->value(QStringLiteral("kind")).toString();
        if (!kind.isEmpty())
            entry_type = kind;
    }
    add_recent_channel(name, url, std::nullopt, entry_type, recent_ctx);
    _refresh_window_title(name);
}

void MainWindow::_play_channel_at_index(int index)
{
    if (!sidebar || index < 0 || index >= sidebar->count())
        return;
    QListWidgetItem *item = sidebar->item(index);
    if (!item)
        return;
    const QVariant data = item->data(Qt::UserRole);
    if (data.typeId() == QMetaType::QVariantMap) {
        const QString type = data.toMap().value(QStringLiteral("type")).toString();
        static const QStringList skip { "xtream-cat", "xtream-root", "xtream-fav-category",
            "category", "pseudo" };
        if (skip.contains(type)) {
            debug_print(QStringLiteral("Skipping category at index ") + QString::number(index)
                + QStringLiteral(" during channel navigation"));
            return;
        }
    }
    if (data.typeId() != QMetaType::QString || data.toString().isEmpty())
        return;
    // Stepping through the user's lists reaches channels of every category.
    if ((showing_favorites || showing_recent) && !_user_list_check(data.toString()))
        return;
    current_channel_index = index;
    sidebar->setCurrentRow(index);
    const QVariant raw = item->data(Qt::UserRole + 1);
    const QString name = raw.typeId() == QMetaType::QString && !raw.toString().isEmpty()
        ? raw.toString()
        : item->text();
    _play_channel(data.toString(), name);
}

void MainWindow::play_next_channel()
{
    if (showing_categories || !sidebar || sidebar->count() == 0)
        return;
    int next = current_channel_index + 1;
    if (next >= sidebar->count())
        next = 0;
    debug_print(QStringLiteral("play_next_channel -> index ") + QString::number(next));
    _play_channel_at_index(next);
}

void MainWindow::play_previous_channel()
{
    if (showing_categories || !sidebar || sidebar->count() == 0)
        return;
    int prev = current_channel_index - 1;
    if (prev < 0)
        prev = sidebar->count() - 1;
    debug_print(QStringLiteral("play_previous_channel -> index ") + QString::number(prev));
    _play_channel_at_index(prev);
}

void MainWindow::play_offline_video()
{
    _offline_playback_active = true;
    current_channel_name.reset();
    current_resume_key.reset();
    pending_seek_position.reset();
    last_paused_position.reset();
    _show_video_placeholder(false);
    _select_random_watermark();
    if (QFileInfo(offline_video_path).isFile()) {
        debug_print(QStringLiteral("Playing offline video: ") + offline_video_path);
        _player_busy = true;
        videoWidget->play(offline_video_path);
    } else {
        show_status(QStringLiteral("Channel offline"), true);
    }
}

void MainWindow::restart_current_playback()
{
    if (sidebar && current_channel_index >= 0 && current_channel_index < sidebar->count()) {
        _play_channel_at_index(current_channel_index);
        return;
    }
    const OptText url = videoWidget->current_url.load();
    if (!url || url->isEmpty())
        return;
    _play_recordable(*url, QStringLiteral("Stream"));
}

// ---- Playing a single address or file ----------------------------------------------

bool MainWindow::_is_local_file(const QString &source) const
{
    return sources::_is_local_file(source);
}

// The guide context of the detail page's stream: its meta's "stream_id", else
// its own, with the open account; none without either.
namespace {
settings::Json live_context_from_page(
    const settings::Json &page, const std::optional<settings::Json> &account, const QString &name)
{
    if (!page.is_object() || !account || !account->is_object() || account->empty())
        return settings::Json();
    const auto usable = [](const settings::Json &id) {
        return !id.is_null() && !(id.is_string() && id.get<std::string>().empty())
            && (id.is_string() || id.is_number());
    };
    settings::Json stream_id;
    const auto meta = page.find("meta");
    if (meta != page.end() && meta->is_object() && meta->contains("stream_id"))
        stream_id = meta->at("stream_id");
    if (!usable(stream_id) && page.contains("stream_id"))
        stream_id = page.at("stream_id");
    if (!usable(stream_id))
        return settings::Json();
    settings::Json ctx = settings::Json::object();
    ctx["stream_id"] = stream_id;
    ctx["account"] = *account;
    ctx["channel_name"] = name.toStdString();
    return ctx;
}
} // namespace

void MainWindow::_play_single_source(const QString &source, const QString &label,
    const std::optional<QString> &record_name, const std::optional<QString> &resume_key,
    const std::optional<QString> &entry_type, const settings::Json &epg_ctx)
{
    // A Watch press on a detail page armed the return; this playback makes
    // it active, so that Stop shows the page again.
    const QString page_type = settings::get_text(detail_context(), "type");
    const bool page_title = xtream_mode
        && (page_type == QLatin1String("movie") || page_type == QLatin1String("series"));
    detail_return_active = detail_return_armed && page_title;
    detail_return_armed = false;
    // A title started from its page gives no entry type: the page knows it.
    std::optional<QString> type = entry_type;
    if (!type && detail_return_active)
        type = page_type;
    debug_print(QStringLiteral("Opening single source: ") + source);
    if (_local_file_needs_reopening(source)) {
        _tell_to_open_file_again();
        return;
    }
    if (_play_in_active_multiview_cell(source,
            record_name && !record_name->isEmpty() ? *record_name : label))
        return;
    clear_status();
    _show_video_placeholder(false);
    _select_random_watermark();
    const bool is_local = _is_local_file(source);
    direct_local_playback = is_local;
    if (is_local) {
        const QString parent_dir = QFileInfo(real_path(source)).absolutePath();
        if (QFileInfo(parent_dir).isDir()) {
            last_local_dir = parent_dir;
            _update_config_value(QStringLiteral("lastLocalDir"), parent_dir.toStdString());
        }
    }
    std::optional<QString> key = resume_key && !resume_key->isEmpty() ? resume_key : std::nullopt;
    static const QStringList on_demand { "movie", "series", "episode", "vod" };
    if (!key && !source.isEmpty() && !is_local && type && on_demand.contains(*type))
        key = source;
    // Asked before the stream starts; the answer is sought once it plays.
    const double start_at = key ? _maybe_prompt_resume(*key) : 0.0;
    current_resume_key = key;
    const QString display_label = label.isEmpty() ? tr("Stream") : label;
    const QString channel_name
        = record_name && !record_name->isEmpty() ? *record_name : display_label;
    current_channel_name = channel_name;
    pending_seek_position.reset();
    _forget_resume_seek();
    if (start_at > 0)
        pending_seek_position = start_at;
    current_channel_index = -1;
    _offline_failures = 0;
    _play_recordable(source, channel_name);
    if (type == QLatin1String("live")) {
        // A replayed entry brings its stored context back as it was saved;
        // without one, the shown page's stream names the channel.
        _set_current_live_epg(epg_ctx.is_object() && !epg_ctx.empty()
                ? epg_ctx
                : live_context_from_page(detail_context(), xtream_account(), channel_name));
    } else {
        // A previous live channel's guide never carries over to another item.
        _set_current_live_epg(settings::Json());
    }
    _record_last_channel(channel_name, source);
    // The guide context rides along in the recent list.
    add_recent_channel(channel_name, source, key, type, _current_live_epg);
    _refresh_window_title(channel_name);
}

// ---- Status line ---------------------------------------------------------------------

void MainWindow::show_status(const QString &text, bool error)
{
    if (text.isEmpty()) {
        clear_status();
        return;
    }
    if (!error || !statusLabel)
        return;
    statusLabel->setText(tr("Channel error"));
    statusLabel->setVisible(true);
    if (statusHideTimer) {
        statusHideTimer->stop();
        statusHideTimer->start(STATUS_HIDE_MS);
    }
}

void MainWindow::_on_seek_refused()
{
    // The player's own refusal reaches only its log: say it where the user looks.
    const QString text = tr("Cannot seek: the server does not allow seeking in this stream.");
    if (statusLabel) {
        statusLabel->setText(text);
        statusLabel->setVisible(!is_fullscreen);
        if (statusHideTimer)
            statusHideTimer->start(STATUS_HIDE_MS);
    }
    if (MpvPlayer *p = _main_player()) {
        try {
            p->command({ QStringLiteral("show-text"), text, QString::number(STATUS_HIDE_MS) });
        } catch (const std::exception &) {
            // The status line already says it.
        }
    }
}

void MainWindow::clear_status()
{
    if (statusLabel) {
        statusLabel->clear();
        statusLabel->hide();
    }
    if (statusHideTimer && statusHideTimer->isActive())
        statusHideTimer->stop();
}

// ---- Reactions to the player ---------------------------------------------------------

void MainWindow::_on_playback_started()
{
    debug_print(QStringLiteral("mpv playback started"));
    bool offline = false;
    const OptText url = videoWidget->current_url.load();
    if (url && !url->isEmpty())
        offline = real_path(*url) == real_path(offline_video_path);
    _offline_playback_active = offline;
    if (!offline)
        _offline_failures = 0;
    _apply_deinterlace(_get_config_bool(QStringLiteral("deinterlaceEnabled"), true));
    videoWidget->setFocus();
    clear_status();
    _show_video_loading_overlay(false);
    // Background playlist downloads fall to the background rate while playing.
    if (_playlist_workers)
        _playlist_workers->_update_playlist_refresh_rate_limits();
    _show_video_placeholder(false);
    if (watermarkOverlay)
        watermarkOverlay->setEnabled(true);
    _restart_watermark_movie();
    _update_watermark_hover_state(false);
    _update_play_button_icon(false, true);
    if (pending_seek_position && *pending_seek_position > 0) {
        const double pos = *pending_seek_position;
        try {
            videoWidget->player->command({ QStringLiteral("seek"), textrules::float_repr(pos),
                QStringLiteral("absolute"), QStringLiteral("exact") });
            debug_print(QStringLiteral("Seeking to resume position ") + textrules::float_repr(pos));
            _resume_seek_asked(pos);
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("Failed to seek to resume position: ")
                + QString::fromUtf8(e.what()));
        }
        pending_seek_position.reset();
    }
    _recorder->update_menu_state();
    // Outside fullscreen and multi-view the toolbar comes up for a while.
    if (!is_fullscreen && !multiview_active) {
        if (_overlay.show_floating_toolbar && floatingToolbar) {
            _overlay.toolbar_hover_active = true;
            floatingToolbar->show();
            floatingToolbar->raise();
            _toolbar_autohide_timer->stop();
            _toolbar_autohide_timer->start(_overlay.autohide_after_start_ms);
        }
        _layout_overlays();
    }
}

void MainWindow::_on_buffer_state_changed(double percent, bool paused_for_cache)
{
    const bool counts = !std::isnan(percent) && percent >= 0;
    _overlay.toolbar_buffering = paused_for_cache;
    const double fill = counts ? std::clamp(percent, 0.0, 100.0) : 0.0;
    _overlay.fill_percent = _cache_fill_enabled() ? fill : 0.0;
    _update_buffer_bar_visibility();
    if (paused_for_cache && !is_fullscreen)
        _show_toolbar_for_interaction(false); // kept up while the player waits
    if (!paused_for_cache)
        _maybe_hide_toolbar_fullscreen();
    _layout_overlays();
    _update_buffer_info_labels();
}

void MainWindow::_on_playback_failed()
{
    debug_print(QStringLiteral("Playback failed. Current URL: ")
        + opt_text(videoWidget->current_url.load()) + QStringLiteral(" Current channel: ")
        + opt_text(current_channel_name));
    // A report that arrives after the user stopped belongs to a stream the
    // window has already let go: it must not start the offline clip over the
    // idle placeholder.
    if (!_player_busy) {
        debug_print(QStringLiteral("Playback failure after stop ignored"));
        return;
    }
    _show_video_loading_overlay(false);
    _update_watermark_hover_state(false);
    _update_play_button_icon(true, false);
    _set_current_live_epg(settings::Json());
    // The offline clip is a resource that normally plays; when it fails too,
    // try it a bounded number of times, then fall back to the status line.
    const OptText url = videoWidget->current_url.load();
    const bool clip_failed = url && real_path(*url) == real_path(offline_video_path);
    if (clip_failed && ++_offline_failures > OFFLINE_CLIP_MAX_RETRIES) {
        debug_print(QStringLiteral("Offline clip keeps failing; not restarting it"));
        _player_busy = false;
        _offline_playback_active = false;
        show_status(QStringLiteral("Channel offline"), true);
        return;
    }
    play_offline_video();
}

void MainWindow::_on_playback_ended(const QString &reason)
{
    debug_print(QStringLiteral("Playback ended: reason=") + reason);
    if (videoWidget->is_starting_new_playback()) {
        debug_print(QStringLiteral("PlaybackEnded ignored (new playback already starting)"));
        return;
    }
    _player_busy = false;
    _show_video_loading_overlay(false);
    _update_watermark_hover_state(false);
    _set_current_live_epg(settings::Json());
    if (direct_local_playback && videoWidget->player) {
        try {
            videoWidget->player->command({ QStringLiteral("seek"), QStringLiteral("0"),
                QStringLiteral("absolute"), QStringLiteral("exact") });
            videoWidget->player->set_property(QStringLiteral("pause"), QStringLiteral("yes"));
            current_resume_key.reset();
            pending_seek_position.reset();
            _update_play_button_icon(true, false);
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("Failed to reset local playback after end: ")
                + QString::fromUtf8(e.what()));
        }
    }
    direct_local_playback = false;
}

void MainWindow::_apply_deinterlace(bool enabled)
{
    const QString value = enabled ? QStringLiteral("yes") : QStringLiteral("no");
    int count = 0;
    // Runs at every start: a player that already has the value is not asked
    // again, as each ask waits on libmpv while the new stream's first frames
    // are being drawn.
    for (MpvPlayer *player : _all_players()) {
        try {
            playback::apply_deinterlace(*player, enabled);
            ++count;
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("Apply deinterlace failed: ") + QString::fromUtf8(e.what()));
        }
    }
    debug_print(QStringLiteral("Deinterlace applied: ") + value + QStringLiteral(" to ")
        + QString::number(count) + QStringLiteral(" player(s)"));
}

// ---- Pause and stop --------------------------------------------------------------------

void MainWindow::_on_pause_toggled(bool paused, double position)
{
    _update_play_button_icon(paused, videoWidget->playback_started.load());
    if (!current_resume_key)
        return;
    if (paused) {
        last_paused_position = position;
        debug_print(QStringLiteral("Paused at ") + textrules::float_repr(position));
        return;
    }
    if (!last_paused_position)
        return;
    const double pos = *last_paused_position;
    try {
        if (videoWidget->player)
            videoWidget->player->command({ QStringLiteral("seek"), textrules::float_repr(pos),
                QStringLiteral("absolute"), QStringLiteral("exact") });
        debug_print(QStringLiteral("Resuming from paused position ") + textrules::float_repr(pos));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to seek back to paused position: ")
            + QString::fromUtf8(e.what()));
    }
    last_paused_position.reset();
}

void MainWindow::_stop_playback()
{
    if (!videoWidget || !videoWidget->player)
        return;
    try {
        videoWidget->player->command({ QStringLiteral("stop") });
        videoWidget->playback_started = false;
        // A report of the stopped stream still on its way (a busy event
        // thread) must not confirm it again and hide the idle clip.
        videoWidget->_expected_entry_id = MPVWidget::NO_ENTRY;
        videoWidget->_start_generation.fetch_add(1);
        videoWidget->current_url = OptText();
        _player_busy = false;
        current_channel_name.reset();
        current_resume_key.reset();
        pending_seek_position.reset();
        last_paused_position.reset();
        const QString page_type = settings::get_text(detail_context(), "type");
        const bool return_due = detail_return_active && xtream_mode
            && (page_type == QLatin1String("movie") || page_type == QLatin1String("series"));
        detail_return_active = false;
        if (is_fullscreen)
            toggle_fullscreen();
        // The page comes back exactly as it was left.
        if (return_due)
            _show_detail_page();
        else
            _show_video_placeholder(true);
        _show_video_loading_overlay(false);
        _update_play_button_icon(true, false);
        _recorder->update_menu_state();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to stop playback: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::_reset_offline_playback_if_active()
{
    if (!_offline_playback_active)
        return;
    _offline_playback_active = false;
    if (videoWidget->player) {
        try {
            videoWidget->player->command({ QStringLiteral("stop") });
        } catch (const std::exception &) { }
    }
    videoWidget->playback_started = false;
    videoWidget->current_url = OptText();
    _player_busy = false;
    _show_video_placeholder(true);
    _update_play_button_icon(true, false);
}

// ---- Idle placeholder ------------------------------------------------------------------

bool MainWindow::_should_show_placeholder() const
{
    // From the window's own record of what it asked the player to do, so the
    // frequent callers never wait on libmpv.
    const bool started = videoWidget && videoWidget->playback_started.load();
    return !(_player_busy || started);
}

void MainWindow::_update_placeholder_geometry()
{
    if (!videoWidget)
        return;
    // While the player is in the picture-in-picture window the whole video
    // area is empty.
    const QRect target = pip_active && video_container ? video_container->rect()
                                                       : videoWidget->geometry();
    if (_use_video_placeholder && videoPlaceholderVideo)
        videoPlaceholderVideo->setGeometry(target);
    else if (videoPlaceholder)
        videoPlaceholder->setGeometry(target);
}

void MainWindow::_show_video_placeholder(bool visible)
{
    if (_use_video_placeholder && videoPlaceholderVideo) {
        if (visible) {
            _update_placeholder_geometry();
            videoPlaceholderVideo->show();
            videoPlaceholderVideo->raise();
            QTimer::singleShot(
                PLACEHOLDER_START_DELAY_MS, this, &MainWindow::_start_placeholder_video);
        } else {
            // A hidden clip is already stopped (a deferred start never runs
            // hidden), so only a visible one costs a libmpv call here.
            if (!videoPlaceholderVideo->isHidden())
                videoPlaceholderVideo->stop();
            videoPlaceholderVideo->hide();
            debug_print(QStringLiteral("[PlaceholderVideo] Hidden"));
        }
    } else if (videoPlaceholder) {
        if (visible && base_placeholder_pixmap && !base_placeholder_pixmap->isNull()) {
            videoPlaceholder->setPixmap(*base_placeholder_pixmap);
            _update_placeholder_geometry();
            videoPlaceholder->raise();
        }
        videoPlaceholder->setVisible(visible);
    }
    if (watermarkOverlay) {
        if (visible) {
            _pause_watermark_animation();
            watermarkOverlay->hide();
            watermarkOverlay->setEnabled(false);
        } else {
            watermarkOverlay->setEnabled(true);
            _resume_watermark_animation();
        }
    }
    if (visible && pip_active) {
        // The controls stay up over the empty area; they drive the small window's player.
        for (QWidget *w : std::initializer_list<QWidget *> { floatingToolbar, buffer_bar }) {
            if (w)
                w->raise();
        }
        _show_video_loading_overlay(false);
    } else if (visible) {
        // The bar's labels go with it: they would float over the idle clip.
        for (QWidget *w : std::initializer_list<QWidget *> { floatingToolbar, buffer_bar,
                 buffer_time_left, buffer_cache_label, buffer_time_right }) {
            if (w)
                w->hide();
        }
        _show_video_loading_overlay(false);
    } else {
        _update_buffer_bar_visibility();
        _show_video_loading_overlay(false);
        _overlay.toolbar_hover_active = false;
        _overlay.buffer_hover_active = false;
        _update_floating_toolbar_visibility();
    }
    _update_watermark_hover_state(false);
}

void MainWindow::_start_placeholder_video()
{
    // A hide within the delay wins: the clip does not start behind the video.
    if (!_use_video_placeholder || !videoPlaceholderVideo || videoPlaceholderVideo->isHidden())
        return;
    _update_placeholder_geometry();
    debug_print(QStringLiteral("[PlaceholderVideo] Starting with geometry: ")
        + QStringLiteral("QRect(%1, %2, %3, %4)")
              .arg(videoPlaceholderVideo->x())
              .arg(videoPlaceholderVideo->y())
              .arg(videoPlaceholderVideo->width())
              .arg(videoPlaceholderVideo->height()));
    videoPlaceholderVideo->play();
}

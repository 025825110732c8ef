#include "playback_controller.h"

#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "debug.h"
#include "deinterlace.h"
#include "guide_display.h"
#include "m3u_parser.h"
#include "mpv_widget.h"
#include "open_stream_dialog.h"
#include "placeholder_video.h"
#include "playable_stream.h"
#include "playback_rules.h"
#include "playlist_policy.h"
#include "recorder.h"
#include "screen_fit.h"
#include "sidebar_rows.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTimer>

#include <cmath>

using platform::debug_print;

namespace playback {

namespace {

QString tr_window(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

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

// The guide context of the detail page's stream: its meta's "stream_id", else
// its own, with the open account; none without either.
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

PlaybackController::PlaybackController(settings::ConfigStore &store, Recorder &recorder,
    PlaybackFields fields, PlaybackHooks hooks, QObject *parent)
    : QObject(parent)
    , store_(store)
    , recorder_(recorder)
    , fields_(fields)
    , hooks_(std::move(hooks))
{
    status_timer_ = new QTimer(this);
    status_timer_->setSingleShot(true);
    status_timer_->setInterval(STATUS_HIDE_MS);
    connect(status_timer_, &QTimer::timeout, this, &PlaybackController::clear_status);
}

void PlaybackController::connect_player(MPVWidget *widget)
{
    if (!widget)
        return;
    connect(widget, &MPVWidget::playbackStarted, this, &PlaybackController::on_playback_started);
    connect(widget, &MPVWidget::playbackFailed, this, &PlaybackController::on_playback_failed,
        Qt::QueuedConnection);
    connect(widget, &MPVWidget::playbackEnded, this, &PlaybackController::on_playback_ended,
        Qt::QueuedConnection);
    connect(widget, &MPVWidget::pauseToggled, this, &PlaybackController::on_pause_toggled,
        Qt::QueuedConnection);
    connect(widget, &MPVWidget::seekRefused, this, &PlaybackController::on_seek_refused,
        Qt::QueuedConnection);
}

void PlaybackController::build_idle_clip(const QString &clip_path)
{
    QWidget *area = hooks_.video_area();
    use_placeholder_clip_ = QFileInfo(clip_path).isFile();
    if (use_placeholder_clip_ && area) {
        placeholder_video_ = new PlaceholderVideoWidget(area, clip_path);
        placeholder_video_->setObjectName(QStringLiteral("videoPlaceholderVideo"));
        placeholder_video_->lower();
        placeholder_video_->hide();
        if (QLabel *still = hooks_.still_placeholder())
            still->hide();
    }
}

// ---- Playing a channel -------------------------------------------------------------

// Every channel or address is played with a record path taken now and the
// provider for the later ones, so record-all covers it from the first byte.
void PlaybackController::play_recordable(const QString &url, const QString &record_name)
{
    const auto provider = recorder_.record_path_provider(record_name);
    const std::optional<QString> first = provider();
    hooks_.loading_overlay(true);
    player_busy_ = true;
    replayed_after_refusal_ = false;
    hooks_.player()->play(url, first, provider);
}

void PlaybackController::play_channel(const QString &stored_url,
    const std::optional<QString> &channel_name, const std::optional<QVariantMap> &xt_meta)
{
    if (stored_url.isEmpty())
        return;
    // A saved entry's address gets its account's password back.
    const std::optional<QString> playable
        = settings::playable_or_told(hooks_.video_area(), store_, stored_url);
    if (!playable)
        return;
    const QString &url = *playable;
    if (hooks_.play_in_grid(url, channel_name.value_or(QString())))
        return;
    clear_status();
    show_placeholder(false);
    hooks_.pick_watermark();
    now.resume_key.reset();
    now.pending_seek.reset();
    fields_.detail_return_active = false;
    now.direct_local = false;
    const QString name = channel_name && !channel_name->isEmpty() ? *channel_name : url;
    now.channel_name = name;
    debug_print(QStringLiteral("Playing channel: ") + name + QStringLiteral(" -> ") + url);
    // The item's kind is remembered with the recent entry below.
    offline_failures_ = 0;
    // A new channel starts without a guide context; an open panel closes.
    hooks_.set_live_epg(settings::Json());
    // Then the channel's own: a live Xtream channel by its stream, which the
    // recent entry keeps; a channel of the open playlist by its guide id.
    const settings::Json live_ctx = xt_meta
        ? guide::live_channel_context(*xt_meta, hooks_.xtream_account(), name)
        : settings::Json();
    if (guide::is_context(live_ctx))
        hooks_.set_live_epg(live_ctx);
    else if (!xt_meta && !hooks_.xtream_mode())
        hooks_.set_live_epg(playlist_channel_context_of(
            hooks_.channel_list(), fields_.channel_index, hooks_.playlist(), url, name));
    const settings::Json recent_ctx
        = guide::is_context(live_ctx) ? hooks_.live_epg() : settings::Json();
    play_recordable(url, name);
    // A live row reached by Next or Previous comes without its meta: the
    // playing item of the list names it.
    if (!guide::is_context(hooks_.live_epg()))
        hooks_.ensure_live_epg();
    hooks_.record_last_channel(name, url);
    std::optional<QString> entry_type;
    if (xt_meta) {
        const QString kind = xt_meta->value(QStringLiteral("kind")).toString();
        if (!kind.isEmpty())
            entry_type = kind;
    }
    hooks_.add_recent(name, url, std::nullopt, entry_type, recent_ctx);
    hooks_.refresh_title(name);
}

void PlaybackController::play_channel_at_index(int index)
{
    QListWidget *list = hooks_.channel_list();
    if (!list || index < 0 || index >= list->count())
        return;
    QListWidgetItem *item = list->item(index);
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
    if (hooks_.showing_user_list() && !hooks_.user_list_check(data.toString()))
        return;
    fields_.channel_index = index;
    list->setCurrentRow(index);
    const QVariant raw = item->data(Qt::UserRole + 1);
    const QString name = raw.typeId() == QMetaType::QString && !raw.toString().isEmpty()
        ? raw.toString()
        : item->text();
    play_channel(data.toString(), name);
}

void PlaybackController::play_next_channel()
{
    QListWidget *list = hooks_.channel_list();
    if (hooks_.showing_categories() || !list || list->count() == 0)
        return;
    int next = fields_.channel_index + 1;
    if (next >= list->count())
        next = 0;
    debug_print(QStringLiteral("play_next_channel -> index ") + QString::number(next));
    play_channel_at_index(next);
}

void PlaybackController::play_previous_channel()
{
    QListWidget *list = hooks_.channel_list();
    if (hooks_.showing_categories() || !list || list->count() == 0)
        return;
    int prev = fields_.channel_index - 1;
    if (prev < 0)
        prev = list->count() - 1;
    debug_print(QStringLiteral("play_previous_channel -> index ") + QString::number(prev));
    play_channel_at_index(prev);
}

void PlaybackController::play_offline_video()
{
    offline_playback_active_ = true;
    now.channel_name.reset();
    now.resume_key.reset();
    now.pending_seek.reset();
    last_paused_position_.reset();
    show_placeholder(false);
    hooks_.pick_watermark();
    if (QFileInfo(fields_.offline_clip).isFile()) {
        debug_print(QStringLiteral("Playing offline video: ") + fields_.offline_clip);
        player_busy_ = true;
        MPVWidget *widget = hooks_.player();
        widget->play(fields_.offline_clip);
        // The clip is a picture without words: they are drawn over it in the
        // interface's language.
        widget->set_caption(
            tr_window(QT_TRANSLATE_NOOP("MainWindow", "This channel cannot be played right now")),
            tr_window(QT_TRANSLATE_NOOP("MainWindow",
                "The stream did not answer or was refused. Try again later or choose another "
                "channel.")));
    } else {
        show_status(QStringLiteral("Channel offline"), true);
    }
}

void PlaybackController::restart_current_playback()
{
    QListWidget *list = hooks_.channel_list();
    if (list && fields_.channel_index >= 0 && fields_.channel_index < list->count()) {
        play_channel_at_index(fields_.channel_index);
        return;
    }
    const OptText url = hooks_.player()->current_url.load();
    if (!url || url->isEmpty())
        return;
    play_recordable(*url, QStringLiteral("Stream"));
}

// ---- Playing a single address or file ----------------------------------------------

void PlaybackController::play_single_source(const QString &stored_source, const QString &label,
    const std::optional<QString> &record_name, const std::optional<QString> &resume_key,
    const std::optional<QString> &entry_type, const settings::Json &epg_ctx)
{
    const std::optional<QString> playable
        = settings::playable_or_told(hooks_.video_area(), store_, stored_source);
    if (!playable)
        return;
    const QString &source = *playable;
    // A Watch press on a detail page armed the return; this playback makes
    // it active, so that Stop shows the page again.
    const QString page_type = settings::get_text(hooks_.detail_context(), "type");
    const bool page_title = hooks_.xtream_mode()
        && (page_type == QLatin1String("movie") || page_type == QLatin1String("series"));
    fields_.detail_return_active = fields_.detail_return_armed && page_title;
    fields_.detail_return_armed = false;
    // A title started from its page gives no entry type: the page knows it.
    std::optional<QString> type = entry_type;
    if (!type && fields_.detail_return_active)
        type = page_type;
    debug_print(QStringLiteral("Opening single source: ") + source);
    if (hooks_.file_needs_reopening(source)) {
        hooks_.tell_to_open_file_again();
        return;
    }
    if (hooks_.play_in_grid(source, record_name && !record_name->isEmpty() ? *record_name : label))
        return;
    clear_status();
    const bool is_local = sources::_is_local_file(source);
    now.direct_local = is_local;
    if (is_local) {
        const QString parent_dir = QFileInfo(real_path(source)).absolutePath();
        if (QFileInfo(parent_dir).isDir()) {
            last_local_dir_ = parent_dir;
            store_.update_value("lastLocalDir", parent_dir.toStdString());
        }
    }
    std::optional<QString> key = resume_key && !resume_key->isEmpty() ? resume_key : std::nullopt;
    static const QStringList on_demand { "movie", "series", "episode", "vod" };
    // The key is kept in the settings file: an account's password stays out.
    if (!key && !source.isEmpty() && !is_local && type && on_demand.contains(*type))
        key = settings::stored_stream_url(store_.config(), source);
    // Asked before the stream starts; the answer is sought once it plays.
    const double start_at = key ? hooks_.prompt_resume(*key) : 0.0;
    now.resume_key = key;
    const QString display_label
        = label.isEmpty() ? tr_window(QT_TRANSLATE_NOOP("MainWindow", "Stream")) : label;
    const QString channel_name
        = record_name && !record_name->isEmpty() ? *record_name : display_label;
    now.channel_name = channel_name;
    now.pending_seek.reset();
    hooks_.resume_seek_sent(std::nullopt);
    if (start_at > 0)
        now.pending_seek = start_at;
    fields_.channel_index = -1;
    offline_failures_ = 0;
    // Hidden only now: the resume question above stands over the idle
    // picture, not over the last frame of what played before.
    show_placeholder(false);
    hooks_.pick_watermark();
    play_recordable(source, channel_name);
    if (type == QLatin1String("live")) {
        // A replayed entry brings its stored context back as it was saved;
        // without one, the shown page's stream names the channel.
        hooks_.set_live_epg(epg_ctx.is_object() && !epg_ctx.empty()
                ? epg_ctx
                : live_context_from_page(
                    hooks_.detail_context(), hooks_.xtream_account(), channel_name));
    } else {
        // A previous live channel's guide never carries over to another item.
        hooks_.set_live_epg(settings::Json());
    }
    hooks_.record_last_channel(channel_name, source);
    // The guide context rides along in the recent list.
    hooks_.add_recent(channel_name, source, key, type, hooks_.live_epg());
    hooks_.refresh_title(channel_name);
}

// ---- Open Stream and drops -------------------------------------------------------------

void PlaybackController::open_stream(QWidget *dialog_parent)
{
    OpenStreamDialog dialog(dialog_parent, last_local_dir_,
        [this](const QString &source, const QString &label) { play_single_source(source, label); });
    fit_window(&dialog);
    dialog.exec();
}

bool PlaybackController::run_drop_action(const DropAction &action)
{
    switch (action.kind) {
    case DropKind::None:
        return false;
    case DropKind::PlayFile:
    case DropKind::PlayAddress:
        play_single_source(action.source, action.label);
        return true;
    case DropKind::LoadPlaylistFile:
    case DropKind::LoadPlaylistUrl:
        if (hooks_.load_playlist)
            hooks_.load_playlist(action.source, action.kind == DropKind::LoadPlaylistUrl);
        return true;
    }
    return false;
}

bool PlaybackController::drop(const QMimeData *mime)
{
    if (mime && mime->hasUrls())
        return run_drop_action(decide_dropped_urls(mime->urls()));
    if (mime && mime->hasText())
        return run_drop_action(decide_url_drop(textrules::strip(mime->text())));
    return false;
}

// ---- Status line ---------------------------------------------------------------------

void PlaybackController::show_status(const QString &text, bool error)
{
    if (text.isEmpty()) {
        clear_status();
        return;
    }
    QLabel *label = hooks_.status_label();
    if (!error || !label)
        return;
    label->setText(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Channel error")));
    label->setVisible(true);
    status_timer_->stop();
    status_timer_->start(STATUS_HIDE_MS);
}

void PlaybackController::show_note(const QString &text)
{
    if (QLabel *label = hooks_.status_label()) {
        label->setText(text);
        label->setVisible(!hooks_.fullscreen());
        status_timer_->start(STATUS_HIDE_MS);
    }
}

void PlaybackController::on_seek_refused()
{
    // The player's own refusal reaches only its log: say it where the user looks.
    const QString text = tr_window(QT_TRANSLATE_NOOP(
        "MainWindow", "Cannot seek: the server does not allow seeking in this stream."));
    show_note(text);
    if (MpvPlayer *p = hooks_.main_player()) {
        try {
            p->command({ QStringLiteral("show-text"), text, QString::number(STATUS_HIDE_MS) });
        } catch (const std::exception &) {
            // The status line already says it.
        }
    }
}

void PlaybackController::clear_status()
{
    if (QLabel *label = hooks_.status_label()) {
        label->clear();
        label->hide();
    }
    if (status_timer_->isActive())
        status_timer_->stop();
}

// ---- Reactions to the player ---------------------------------------------------------

void PlaybackController::on_playback_started()
{
    debug_print(QStringLiteral("mpv playback started"));
    MPVWidget *widget = hooks_.player();
    bool offline = false;
    const OptText url = widget->current_url.load();
    if (url && !url->isEmpty())
        offline = real_path(*url) == real_path(fields_.offline_clip);
    offline_playback_active_ = offline;
    if (!offline)
        offline_failures_ = 0;
    apply_deinterlace(store_.get_bool("deinterlaceEnabled", true));
    widget->setFocus();
    clear_status();
    hooks_.loading_overlay(false);
    hooks_.update_download_rates();
    show_placeholder(false);
    hooks_.watermark_started();
    hooks_.watermark_unhover();
    hooks_.play_button(false, true);
    if (now.pending_seek && *now.pending_seek > 0) {
        const double pos = *now.pending_seek;
        try {
            widget->note_seek_request();
            widget->player->command({ QStringLiteral("seek"), textrules::float_repr(pos),
                QStringLiteral("absolute"), QStringLiteral("exact") });
            debug_print(QStringLiteral("Seeking to resume position ") + textrules::float_repr(pos));
            hooks_.resume_seek_sent(pos);
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("Failed to seek to resume position: ")
                + QString::fromUtf8(e.what()));
        }
        now.pending_seek.reset();
    }
    recorder_.update_menu_state();
    hooks_.show_toolbar_after_start();
}

void PlaybackController::on_playback_failed()
{
    MPVWidget *widget = hooks_.player();
    debug_print(QStringLiteral("Playback failed. Current URL: ")
        + opt_text(widget->current_url.load()) + QStringLiteral(" Current channel: ")
        + opt_text(now.channel_name));
    // A report that arrives after the user stopped belongs to a stream the
    // window has already let go: it must not start the offline clip over the
    // idle placeholder.
    if (!player_busy_) {
        debug_print(QStringLiteral("Playback failure after stop ignored"));
        return;
    }
    hooks_.loading_overlay(false);
    hooks_.watermark_unhover();
    hooks_.play_button(true, false);
    hooks_.set_live_epg(settings::Json());
    const OptText url = widget->current_url.load();
    const bool clip_failed = url && real_path(*url) == real_path(fields_.offline_clip);
    // A filter the player refused ended this start; its list is restored by
    // now (that report came first), so the stream gets one more start.
    if (widget->filter_refused_in_start.exchange(false) && !replayed_after_refusal_) {
        debug_print(QStringLiteral("Start ended by a refused filter; starting it again"));
        if (clip_failed)
            play_offline_video();
        else
            restart_current_playback();
        replayed_after_refusal_ = true;
        return;
    }
    // The offline clip is a resource that normally plays; when it fails too,
    // try it a bounded number of times, then fall back to the status line.
    if (clip_failed && ++offline_failures_ > OFFLINE_CLIP_MAX_RETRIES) {
        debug_print(QStringLiteral("Offline clip keeps failing; not restarting it"));
        player_busy_ = false;
        offline_playback_active_ = false;
        show_status(QStringLiteral("Channel offline"), true);
        return;
    }
    play_offline_video();
    // The panel may have refused the account's password: only its own answer
    // says so, and the clip's words then say it too.
    if (!clip_failed && url && hooks_.check_login)
        hooks_.check_login(*url, [this](const QString &account) {
            if (!offline_playback_active_)
                return;
            hooks_.player()->set_caption(tr_window(QT_TRANSLATE_NOOP("MainWindow",
                                             "This channel cannot be played right now")),
                tr_window(QT_TRANSLATE_NOOP("MainWindow",
                              "The server refused the password of the account '%1'. Enter it again "
                              "with Edit in Manage Playlists."))
                    .arg(account));
        });
}

void PlaybackController::on_playback_ended(const QString &reason)
{
    MPVWidget *widget = hooks_.player();
    debug_print(QStringLiteral("Playback ended: reason=") + reason);
    if (widget->is_starting_new_playback()) {
        debug_print(QStringLiteral("PlaybackEnded ignored (new playback already starting)"));
        return;
    }
    player_busy_ = false;
    hooks_.loading_overlay(false);
    hooks_.watermark_unhover();
    hooks_.set_live_epg(settings::Json());
    if (now.direct_local && widget->player) {
        try {
            widget->player->command({ QStringLiteral("seek"), QStringLiteral("0"),
                QStringLiteral("absolute"), QStringLiteral("exact") });
            widget->player->set_property(QStringLiteral("pause"), QStringLiteral("yes"));
            now.resume_key.reset();
            now.pending_seek.reset();
            hooks_.play_button(true, false);
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("Failed to reset local playback after end: ")
                + QString::fromUtf8(e.what()));
        }
    }
    now.direct_local = false;
}

void PlaybackController::apply_deinterlace(bool enabled)
{
    const QString value = enabled ? QStringLiteral("yes") : QStringLiteral("no");
    int count = 0;
    // Runs at every start: a player that already has the value is not asked
    // again, as each ask waits on libmpv while the new stream's first frames
    // are being drawn.
    for (MpvPlayer *player : hooks_.all_players()) {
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

void PlaybackController::on_pause_toggled(bool paused, double position)
{
    MPVWidget *widget = hooks_.player();
    hooks_.play_button(paused, widget->playback_started.load());
    if (!now.resume_key)
        return;
    if (paused) {
        last_paused_position_ = position;
        debug_print(QStringLiteral("Paused at ") + textrules::float_repr(position));
        return;
    }
    if (!last_paused_position_)
        return;
    const double pos = *last_paused_position_;
    try {
        widget->note_seek_request();
        if (widget->player)
            widget->player->command({ QStringLiteral("seek"), textrules::float_repr(pos),
                QStringLiteral("absolute"), QStringLiteral("exact") });
        debug_print(QStringLiteral("Resuming from paused position ") + textrules::float_repr(pos));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to seek back to paused position: ")
            + QString::fromUtf8(e.what()));
    }
    last_paused_position_.reset();
}

void PlaybackController::stop_playback()
{
    MPVWidget *widget = hooks_.player();
    if (!widget || !widget->player)
        return;
    try {
        widget->player->command({ QStringLiteral("stop") });
        widget->clear_caption();
        widget->playback_started = false;
        // A report of the stopped stream still on its way (a busy event
        // thread) must not confirm it again and hide the idle clip.
        widget->_expected_entry_id = MPVWidget::NO_ENTRY;
        widget->_start_generation.fetch_add(1);
        widget->current_url = OptText();
        player_busy_ = false;
        now.channel_name.reset();
        now.resume_key.reset();
        now.pending_seek.reset();
        last_paused_position_.reset();
        const QString page_type = settings::get_text(hooks_.detail_context(), "type");
        const bool return_due = fields_.detail_return_active && hooks_.xtream_mode()
            && (page_type == QLatin1String("movie") || page_type == QLatin1String("series"));
        fields_.detail_return_active = false;
        if (hooks_.fullscreen())
            hooks_.toggle_fullscreen();
        // The page comes back exactly as it was left.
        if (return_due)
            hooks_.show_detail_page();
        else
            show_placeholder(true);
        hooks_.loading_overlay(false);
        hooks_.play_button(true, false);
        recorder_.update_menu_state();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to stop playback: ") + QString::fromUtf8(e.what()));
    }
}

void PlaybackController::reset_offline_playback_if_active()
{
    if (!offline_playback_active_)
        return;
    offline_playback_active_ = false;
    MPVWidget *widget = hooks_.player();
    if (widget->player) {
        try {
            widget->player->command({ QStringLiteral("stop") });
        } catch (const std::exception &) { }
        widget->clear_caption();
    }
    widget->playback_started = false;
    widget->current_url = OptText();
    player_busy_ = false;
    show_placeholder(true);
    hooks_.play_button(true, false);
}

// ---- Idle placeholder ------------------------------------------------------------------

bool PlaybackController::should_show_placeholder() const
{
    // From the record of what was asked of the player, so the frequent
    // callers never wait on libmpv.
    const MPVWidget *widget = hooks_.player();
    const bool started = widget && widget->playback_started.load();
    return !(player_busy_ || started);
}

void PlaybackController::update_placeholder_geometry()
{
    const MPVWidget *widget = hooks_.player();
    if (!widget)
        return;
    // While the player is in the picture-in-picture window the whole video
    // area is empty.
    QWidget *area = hooks_.video_area();
    const QRect target = hooks_.pip_active() && area ? area->rect() : widget->geometry();
    if (use_placeholder_clip_ && placeholder_video_)
        placeholder_video_->setGeometry(target);
    else if (QLabel *still = hooks_.still_placeholder())
        still->setGeometry(target);
}

void PlaybackController::show_placeholder(bool visible)
{
    // While the player is in the picture-in-picture window the main video
    // area has no picture of its own: a start confirmed meanwhile leaves the
    // idle picture there instead of a black area.
    if (!visible && hooks_.pip_active())
        visible = true;
    if (use_placeholder_clip_ && placeholder_video_) {
        if (visible) {
            update_placeholder_geometry();
            placeholder_video_->show();
            placeholder_video_->raise();
            QTimer::singleShot(
                PLACEHOLDER_START_DELAY_MS, this, &PlaybackController::start_placeholder_video);
        } else {
            // A hidden clip is already stopped (a deferred start never runs
            // hidden), so only a visible one costs a libmpv call here.
            if (!placeholder_video_->isHidden())
                placeholder_video_->stop();
            placeholder_video_->hide();
            debug_print(QStringLiteral("[PlaceholderVideo] Hidden"));
        }
    } else if (QLabel *still = hooks_.still_placeholder()) {
        const QPixmap pixmap = visible ? hooks_.still_pixmap() : QPixmap();
        if (visible && !pixmap.isNull()) {
            still->setPixmap(pixmap);
            update_placeholder_geometry();
            still->raise();
        }
        still->setVisible(visible);
    }
    hooks_.watermark_idle(visible);
    hooks_.overlays_idle(visible);
    hooks_.watermark_unhover();
}

void PlaybackController::start_placeholder_video()
{
    // A hide within the delay wins: the clip does not start behind the video.
    if (!use_placeholder_clip_ || !placeholder_video_ || placeholder_video_->isHidden())
        return;
    update_placeholder_geometry();
    debug_print(QStringLiteral("[PlaceholderVideo] Starting with geometry: ")
        + QStringLiteral("QRect(%1, %2, %3, %4)")
              .arg(placeholder_video_->x())
              .arg(placeholder_video_->y())
              .arg(placeholder_video_->width())
              .arg(placeholder_video_->height()));
    placeholder_video_->play();
}

} // namespace playback

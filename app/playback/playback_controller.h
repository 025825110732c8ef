#pragma once

// The main player's play path: a channel of the list, an address or a file
// started, stopped, the player's reports of a start, a failure, an end and a
// pause, the offline clip played when a stream fails, the status line, and
// the idle clip shown while nothing plays.
//
// The controller keeps what plays now (read by the resume positions, the
// guide, multi-view and the title), what it asked the player to do (busy,
// the offline clip and its failures in a row, the position a pause left),
// the status line's timer and the idle clip. The channel list's row and the
// detail page's return are kept where those features keep them
// (PlaybackFields). Other features are reached through hooks. Everything
// runs on the interface thread.

#include "config_json.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class Channel;
class MPVWidget;
class MpvPlayer;
class PlaceholderVideoWidget;
class QLabel;
class QListWidget;
class QMimeData;
class QTimer;
class QWidget;

namespace settings {
class ConfigStore;
}

namespace playback {

class Recorder;
struct DropAction;

// What plays now.
struct NowPlaying
{
    // The name the playing item was started under; none while idle.
    std::optional<QString> channel_name;
    // A local file plays: at its end it is rewound and paused.
    bool direct_local = false;
    // The on-demand title's resume key, and the position to seek to once it starts.
    std::optional<QString> resume_key;
    std::optional<double> pending_seek;
};

// What plays now as other features keep it.
struct PlaybackFields
{
    // The channel list's row that plays; -1 when the item is not one of its rows.
    int &channel_index;
    // A Watch press on a detail page armed the return; it is active while
    // that title plays, so that Stop shows the page again.
    bool &detail_return_armed;
    bool &detail_return_active;
    // The offline clip's path (fixed once the window has built itself).
    const QString &offline_clip;
};

struct PlaybackHooks
{
    // The main player widget (rebuilt when its network settings change),
    // every player, and the one the menus and keys act on.
    std::function<MPVWidget *()> player;
    std::function<QList<MpvPlayer *>()> all_players;
    std::function<MpvPlayer *()> main_player;
    // The video area, its still placeholder and that image (none without
    // the file), the status line over it.
    std::function<QWidget *()> video_area;
    std::function<QLabel *()> still_placeholder;
    std::function<QPixmap()> still_pixmap;
    std::function<QLabel *()> status_label;
    std::function<bool()> fullscreen;
    std::function<void()> toggle_fullscreen;
    std::function<bool()> pip_active;
    // The channel list, the open playlist's channels and the list's modes.
    std::function<QListWidget *()> channel_list;
    std::function<const QList<Channel> &()> playlist;
    std::function<bool()> showing_categories;
    std::function<bool()> showing_user_list;
    // The PIN check of an address reached from a user list.
    std::function<bool(const QString &url)> user_list_check;
    // The multi-view grid's active cell takes the stream; true when it did.
    std::function<bool(const QString &url, const QString &name)> play_in_grid;
    // The Xtream browser and its detail page.
    std::function<bool()> xtream_mode;
    // A stream failed to start: `refused` gets the name of the account
    // whose login its address carries once the panel says it refuses it.
    std::function<void(const QString &url, std::function<void(const QString &account)> refused)>
        check_login;
    std::function<const std::optional<settings::Json> &()> xtream_account;
    std::function<const settings::Json &()> detail_context;
    std::function<void()> show_detail_page;
    // A local file that must be chosen again before it can be read.
    std::function<bool(const QString &source)> file_needs_reopening;
    std::function<void()> tell_to_open_file_again;
    // Resume positions: the question before a title starts (the position to
    // start at, 0 for the beginning), and the seek sent once it plays.
    std::function<double(const QString &key)> prompt_resume;
    std::function<void(std::optional<double> target)> resume_seek_sent;
    // The guide context of what plays.
    std::function<const settings::Json &()> live_epg;
    std::function<void(const settings::Json &ctx)> set_live_epg;
    std::function<void()> ensure_live_epg;
    // The last channel, the recent list and the window title.
    std::function<void(const QString &name, const QString &url)> record_last_channel;
    std::function<void(const QString &name, const QString &url,
        const std::optional<QString> &resume_key, const std::optional<QString> &entry_type,
        const settings::Json &epg_ctx)>
        add_recent;
    std::function<void(const QString &name)> refresh_title;
    // The watermark: a new pick, its start with a stream, its idle state.
    std::function<void()> pick_watermark;
    std::function<void()> watermark_started;
    std::function<void(bool idle)> watermark_idle;
    std::function<void()> watermark_unhover;
    // The overlays over the video: the spinner, the play button, the
    // toolbar shown after a start, the controls around the idle clip.
    std::function<void(bool visible)> loading_overlay;
    std::function<void(bool paused, bool playing)> play_button;
    std::function<void()> show_toolbar_after_start;
    std::function<void(bool idle)> overlays_idle;
    // Background playlist downloads fall to their rate while playing.
    std::function<void()> update_download_rates;
    // Loads a dropped playlist (a path, or an address when `is_url`).
    std::function<void(const QString &source, bool is_url)> load_playlist;
};

class PlaybackController : public QObject
{
    Q_OBJECT
public:
    static constexpr int STATUS_HIDE_MS = 3000;
    static constexpr int PLACEHOLDER_START_DELAY_MS = 50;
    // Failures of the offline clip in a row after which it is not restarted.
    static constexpr int OFFLINE_CLIP_MAX_RETRIES = 2;

    PlaybackController(settings::ConfigStore &store, Recorder &recorder, PlaybackFields fields,
        PlaybackHooks hooks, QObject *parent = nullptr);

    // Read by the resume positions, the guide, multi-view and the title.
    NowPlaying now;

    // Takes the player's start, failure, end, pause and seek reports (once
    // per player widget).
    void connect_player(MPVWidget *widget);
    // The idle clip in the video area, when its file exists; else the still image.
    void build_idle_clip(const QString &clip_path);

    // Playing.
    void play_channel(const QString &url, const std::optional<QString> &channel_name = std::nullopt,
        const std::optional<QVariantMap> &xt_meta = std::nullopt);
    void play_channel_at_index(int index);
    void play_next_channel();
    void play_previous_channel();
    void play_offline_video();
    void restart_current_playback();
    void play_single_source(const QString &source, const QString &label,
        const std::optional<QString> &record_name = std::nullopt,
        const std::optional<QString> &resume_key = std::nullopt,
        const std::optional<QString> &entry_type = std::nullopt,
        const settings::Json &epg_ctx = settings::Json());
    void play_recordable(const QString &url, const QString &record_name);
    void stop_playback();
    void reset_offline_playback_if_active();
    void apply_deinterlace(bool enabled);

    // Open Stream's dialog over `dialog_parent`, and drops on the window:
    // an address or a file plays, a playlist loads. A drop is taken when
    // it named something to play or load.
    void open_stream(QWidget *dialog_parent);
    bool drop(const QMimeData *mime);
    bool run_drop_action(const DropAction &action);

    // The status line.
    void show_status(const QString &text, bool error = false);
    void clear_status();

    // The player's reports.
    void on_playback_started();
    void on_playback_failed();
    void on_playback_ended(const QString &reason);
    void on_pause_toggled(bool paused, double position);
    void on_seek_refused();
    // A note on the status line over the video (kept off it in fullscreen).
    void show_note(const QString &text);

    // The idle placeholder.
    bool should_show_placeholder() const;
    void show_placeholder(bool visible);
    void update_placeholder_geometry();
    void start_placeholder_video();

    // Asked the player to load something that has not ended, failed or been
    // stopped since: the idle test reads this instead of asking libmpv.
    bool player_busy() const { return player_busy_; }
    bool offline_playback_active() const { return offline_playback_active_; }
    std::optional<double> last_paused_position() const { return last_paused_position_; }
    QTimer *status_timer() const { return status_timer_; }
    bool uses_placeholder_clip() const { return use_placeholder_clip_; }
    PlaceholderVideoWidget *placeholder_video() const { return placeholder_video_; }
    // The folder of the last local file played, where Open Stream's Browse starts.
    const QString &last_local_dir() const { return last_local_dir_; }
    void set_last_local_dir(const QString &dir) { last_local_dir_ = dir; }

private:
    settings::ConfigStore &store_;
    Recorder &recorder_;
    PlaybackFields fields_;
    PlaybackHooks hooks_;
    QTimer *status_timer_ = nullptr;
    bool use_placeholder_clip_ = false;
    PlaceholderVideoWidget *placeholder_video_ = nullptr;
    std::optional<double> last_paused_position_;
    bool offline_playback_active_ = false;
    bool player_busy_ = false;
    int offline_failures_ = 0;
    // The current stream was started again after a refused filter ended its start.
    bool replayed_after_refusal_ = false;
    QString last_local_dir_;
};

} // namespace playback

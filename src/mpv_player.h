#pragma once

// One libmpv player: handle, options, commands and properties as Qt values, and
// the player's own event thread that runs observers, event callbacks and the
// log handler one at a time, in libmpv's order. Other subsystems drive the
// player through this class with libmpv's own names (see the tables below).

#include "video.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <mpv/client.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

// A libmpv call that failed; `code` is libmpv's error code.
class MpvError : public std::runtime_error
{
public:
    MpvError(int code, const QString &what);
    int code;
};

// The one QVariant <-> mpv_node converter. Flags <-> bool, int64 <-> qlonglong,
// double <-> double, string <-> QString, array <-> QVariantList,
// map <-> QVariantMap, "none" <-> null QVariant.
namespace mpvnode {
// Fills `dst` from `value`; release it with free_node. Unknown Qt types are
// passed as their text form.
void to_node(const QVariant &value, mpv_node *dst);
void free_node(mpv_node *node);
QVariant from_node(const mpv_node *node);
} // namespace mpvnode

// An event as handlers see it, already converted on the event thread.
struct MpvEvent
{
    mpv_event_id id = MPV_EVENT_NONE;
    int error = 0;
    quint64 reply_userdata = 0;
    QString name; // libmpv's event name, e.g. "end-file"
    QVariantMap data; // the event's fields as libmpv's event map gives them
};

class MpvPlayer
{
public:
    using LogHandler
        = std::function<void(const QString &level, const QString &prefix, const QString &text)>;
    using Observer = std::function<void(const QString &name, const QVariant &value)>;
    using EventCallback = std::function<void(const MpvEvent &event)>;

    // Creates a handle, sets "audio-display" to "no" and then every option as
    // text, initialises, requests log messages ("terminal-default") when a
    // handler is given and starts the event thread. A refused option makes
    // creation fail (after initialisation) with MpvError.
    static std::unique_ptr<MpvPlayer> create(
        const platform::OptionSet &options, LogHandler log_handler = {});
    ~MpvPlayer();
    MpvPlayer(const MpvPlayer &) = delete;
    MpvPlayer &operator=(const MpvPlayer &) = delete;

    mpv_handle *handle() const { return handle_; }

    // Commands are lists of texts ("loadfile", url, "replace").
    void command(const QStringList &args);
    // The same, returning libmpv's result node (loadfile: its playlist_entry_id).
    QVariant command_ret(const QStringList &args);
    // Queues the command and returns at once; `done` runs on the event thread
    // with libmpv's error code (0: success) when the reply arrives. Replies
    // still pending when the player terminates are dropped. A command libmpv
    // refuses to queue throws MpvError.
    using CommandDone = std::function<void(int error)>;
    void command_async(const QStringList &args, CommandDone done = {});
    // Properties written as text (mpv_set_property_string) ...
    void set_property(const QString &name, const QString &value);
    // ... or as a typed node (flag, number, list, map).
    void set_property_node(const QString &name, const QVariant &value);
    // The current value as a node; MpvError when it cannot be read.
    QVariant get_property(const QString &name) const;
    QString get_property_string(const QString &name) const;
    // Sets an option with "set" unless this player was last given the same
    // value through this call; returns whether libmpv was asked. For options
    // that only the program changes, always through here: a playback start
    // then does not wait on libmpv to set again what is already set.
    bool set_once(const QString &name, const QString &value);

    // Register before the events they want arrive; handlers run on the event
    // thread. An event callback with id MPV_EVENT_NONE receives every event.
    void observe_property(const QString &name, Observer observer);
    void register_event_callback(mpv_event_id id, EventCallback callback);

    // Keeps the named properties as libmpv last reported them. A synchronous
    // read waits for the core, which is busy for a long while when a file
    // opens; menus and reports read these instead.
    void mirror_properties(const QStringList &names);
    bool mirrors(const QString &name) const;
    // A mirrored property's last reported value (MpvError when libmpv reported
    // it unavailable); get_property() for any other, and for a mirrored one
    // not reported yet or changed through this object since its last report.
    QVariant read_property(const QString &name) const;

    // True when the core answers a queued no-op within `msecs`: a core busy
    // for good (its audio output's start-up stuck, say) does not, and any
    // blocking call on it (a synchronous command, freeing its render context,
    // terminate) would wait as long. True once terminated or without an
    // event thread (nothing left to wait on / nothing to receive the answer).
    bool answers_within(int msecs);
    // Leaves a player whose core does not answer to the process exit: its
    // event thread stops, a "stop" is queued so that a core that comes back
    // plays no more, and the object is kept (never destroyed) where nothing
    // else reaches it. `render_context`, when given, is kept with it: libmpv
    // must not see its player end before it.
    static void strand(std::unique_ptr<MpvPlayer> player, void *render_context = nullptr);
    // Players stranded so far in this process.
    static int stranded_count();

    // Wakes and joins the event thread, then destroys the core. Idempotent.
    // Never call it from the event thread.
    void terminate();
    // The first half of terminate: no handler runs once it returns.
    void stop_event_thread();
    bool event_thread_running() const { return thread_.joinable(); }

    // Sink for failures inside handlers (they never end the event thread).
    static void set_warning_sink(std::function<void(const QString &)> sink);

    // Synchronous libmpv calls (commands, property reads and writes) made so
    // far by the calling thread, for measuring what a path asks of libmpv.
    static quint64 sync_calls_on_this_thread();

private:
    explicit MpvPlayer(mpv_handle *handle);
    static void wakeup(void *ctx);
    void event_loop();
    void dispatch(mpv_event *event);
    // The mirrored value is dropped and read from the core until libmpv
    // reports it again; `written`: by a change made here, whose reports
    // are taken once one agrees with the core's answer after it.
    void forget_mirrored(const QString &name, bool written);
    void read_back_mirrored(const QString &name);
    // The property a command changes, when it names one.
    static std::optional<QString> changed_by(const QStringList &command);

    mpv_handle *handle_ = nullptr;
    LogHandler log_handler_;
    std::mutex handlers_mutex_;
    std::mutex set_once_mutex_;
    std::map<QString, QString> set_once_values_;
    std::vector<std::pair<QString, Observer>> observers_;
    mutable std::mutex mirror_mutex_;
    mutable std::map<QString, std::optional<QVariant>> mirror_; // none: not reported yet
    // Mirrored properties written by us whose reports have not yet caught up:
    // the number of the latest write and the value the core gave after it.
    struct MirrorWrite
    {
        quint64 write = 0;
        std::optional<QVariant> core;
        std::optional<QVariant> reported; // the latest report since the write
    };
    mutable std::map<QString, MirrorWrite> mirror_written_;
    void settle_mirrored(std::map<QString, MirrorWrite>::iterator w) const;
    quint64 mirror_writes_ = 0;
    std::vector<std::pair<mpv_event_id, EventCallback>> callbacks_;
    std::vector<std::pair<quint64, CommandDone>> pending_replies_;
    std::atomic<quint64> next_reply_id_ { 1 };

    std::mutex wake_mutex_;
    std::condition_variable wake_cv_;
    bool wake_pending_ = false;
    std::atomic<bool> stop_ { false };
    std::thread thread_;
};

// The libmpv names the program uses, so the binding can be checked to offer
// all of them.
namespace mpvnames {
inline constexpr const char *PROPERTIES[]
    = { "fullscreen", "volume", "mute", "pause", "time-pos", "estimated-frame-count", "duration",
          "video-params", "eof-reached", "cache-buffering-state", "paused-for-cache", "idle-active",
          "path", "stream-record", "demuxer-max-bytes", "demuxer-max-back-bytes", "cache-secs",
          "current-vo", "hwdec-current", "lavfi-complex", "osd-bar", "cursor-autohide",
          "tls-verify", "audio-device-list", "audio-device", "track-list", "vid", "aid", "sid",
          "deinterlace", "af", "vf", "speed", "demuxer-cache-state", "demuxer-cache-time",
          "demuxer-cache-duration", "user-agent", "http-proxy", "width", "height", "audio-params",
          "demuxer-bitrate", "video-codec", "video-format", "audio-codec", "audio-codec-name",
          "video-bitrate", "packet-video-bitrate", "audio-bitrate", "packet-audio-bitrate" };
inline constexpr const char *COMMANDS[]
    = { "set", "loadfile", "stop", "quit", "seek", "frame-step", "frame-back-step", "screenshot",
          "show-text", "keypress", "drop-buffers", "change-list", "af", "osd-overlay" };
} // namespace mpvnames

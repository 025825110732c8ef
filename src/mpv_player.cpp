/*
 * Runs a libmpv core: sends it commands, reads and writes its properties and passes its events on.
 * A wakeup from libmpv rouses the event thread, which drains the queue and lets dispatch run the
 * reply, event, observer and log handlers. Synchronous commands, reads and writes from the
 * interface thread first pass core_answers, which waits for a no-op's reply to arrive through that
 * same event thread. Mirrored properties are cached from observer reports, and a write suspends
 * its cache entry until core and report agree. handlers_mutex_ guards the handler lists and
 * mirror_mutex_ the cache; neither is held while a handler or a blocking core call runs.
 */
#include "mpv_player.h"

#include "debug.h"
#include "mpv_call_wait.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstring>
#include <unordered_set>

MpvError::MpvError(int code_, const QString &what)
    : std::runtime_error(what.toStdString())
    , code(code_)
{ }

static MpvError make_error(int code, const QString &what)
{
    return MpvError(code, what + QStringLiteral(": ") + QString::fromUtf8(mpv_error_string(code)));
}

// ---- QVariant <-> mpv_node --------------------------------------------------

namespace mpvnode {

// Allocated with malloc because free_node releases it with std::free. The extra byte copies the
// terminating null that QByteArray keeps after its data.
static char *dup_text(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    char *out = static_cast<char *>(std::malloc(size_t(utf8.size()) + 1));
    std::memcpy(out, utf8.constData(), size_t(utf8.size()) + 1);
    return out;
}

// Zeroed memory makes each value start as MPV_FORMAT_NONE and each key as null, so the list can be
// given to free_node at any stage of filling. With n == 0 both arrays stay null.
static mpv_node_list *new_list(int n, bool with_keys)
{
    auto *list = static_cast<mpv_node_list *>(std::calloc(1, sizeof(mpv_node_list)));
    list->num = n;
    list->values = n ? static_cast<mpv_node *>(std::calloc(size_t(n), sizeof(mpv_node))) : nullptr;
    list->keys
        = (with_keys && n) ? static_cast<char **>(std::calloc(size_t(n), sizeof(char *))) : nullptr;
    return list;
}

// Builds a deep copy out of malloc'ed memory, so the result must be released with free_node and
// not with mpv_free_node_contents, which is for nodes libmpv filled. The list [1, "a"] becomes a
// NODE_ARRAY with num 2, holding an INT64 and a STRING.
void to_node(const QVariant &value, mpv_node *dst)
{
    std::memset(dst, 0, sizeof(*dst));
    if (!value.isValid() || value.isNull()) {
        dst->format = MPV_FORMAT_NONE;
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        dst->format = MPV_FORMAT_FLAG;
        dst->u.flag = value.toBool() ? 1 : 0;
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        dst->format = MPV_FORMAT_INT64;
        dst->u.int64 = value.toLongLong();
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        dst->format = MPV_FORMAT_DOUBLE;
        dst->u.double_ = value.toDouble();
        return;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList items = value.toList();
        dst->format = MPV_FORMAT_NODE_ARRAY;
        dst->u.list = new_list(int(items.size()), false);
        for (int i = 0; i < items.size(); ++i)
            to_node(items[i], &dst->u.list->values[i]);
        return;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        dst->format = MPV_FORMAT_NODE_MAP;
        dst->u.list = new_list(int(map.size()), true);
        int i = 0;
        // QVariantMap iterates in key order, and `i` moves along with the iterator so that keys[i]
        // and values[i] belong together.
        for (auto it = map.cbegin(); it != map.cend(); ++it, ++i) {
            dst->u.list->keys[i] = dup_text(it.key());
            to_node(it.value(), &dst->u.list->values[i]);
        }
        return;
    }
    // Strings come here, and so does any type not listed above, as whatever text toString() gives
    // for it.
    default:
        dst->format = MPV_FORMAT_STRING;
        dst->u.string = dup_text(value.toString());
        return;
    }
}

void free_node(mpv_node *node)
{
    if (!node)
        return;
    switch (node->format) {
    case MPV_FORMAT_STRING:
        std::free(node->u.string);
        break;
    case MPV_FORMAT_NODE_ARRAY:
    case MPV_FORMAT_NODE_MAP:
        if (node->u.list) {
            for (int i = 0; i < node->u.list->num; ++i) {
                free_node(&node->u.list->values[i]);
                // Arrays have no key table; just maps do.
                if (node->u.list->keys)
                    std::free(node->u.list->keys[i]);
            }
            std::free(node->u.list->values);
            std::free(node->u.list->keys);
            std::free(node->u.list);
        }
        break;
    default:
        break;
    }
    // Marks the node as empty, so a second call on it frees nothing.
    node->format = MPV_FORMAT_NONE;
}

// Copies everything out, so the caller may free the node afterwards. MPV_FORMAT_NONE gives an
// invalid QVariant, which the property mirror takes to mean "unavailable". Integers come back as
// qlonglong whatever type went into to_node.
QVariant from_node(const mpv_node *node)
{
    if (!node)
        return {};
    switch (node->format) {
    case MPV_FORMAT_STRING:
    case MPV_FORMAT_OSD_STRING:
        return QString::fromUtf8(node->u.string);
    case MPV_FORMAT_FLAG:
        return bool(node->u.flag);
    case MPV_FORMAT_INT64:
        return qlonglong(node->u.int64);
    case MPV_FORMAT_DOUBLE:
        return node->u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList out;
        if (node->u.list) {
            for (int i = 0; i < node->u.list->num; ++i)
                out << from_node(&node->u.list->values[i]);
        }
        return out;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap out;
        if (node->u.list) {
            for (int i = 0; i < node->u.list->num; ++i)
                out.insert(
                    QString::fromUtf8(node->u.list->keys[i]), from_node(&node->u.list->values[i]));
        }
        return out;
    }
    case MPV_FORMAT_BYTE_ARRAY:
        if (node->u.ba)
            return QByteArray(
                static_cast<const char *>(node->u.ba->data), qsizetype(node->u.ba->size));
        return QByteArray();
    default:
        return {};
    }
}

} // namespace mpvnode

// ---- Player ------------------------------------------------------------------

static std::mutex g_sink_mutex;
static std::function<void(const QString &)> g_warning_sink;

void MpvPlayer::set_warning_sink(std::function<void(const QString &)> sink)
{
    std::lock_guard<std::mutex> lock(g_sink_mutex);
    g_warning_sink = std::move(sink);
}

// The sink runs with g_sink_mutex held, so it must not call set_warning_sink or cause another
// warning on the same thread: the mutex is not recursive.
static void warn(const QString &text)
{
    std::lock_guard<std::mutex> lock(g_sink_mutex);
    if (g_warning_sink)
        g_warning_sink(text);
    else
        qWarning().noquote() << text;
}

MpvPlayer::MpvPlayer(mpv_handle *handle)
    : handle_(handle)
{ }

std::unique_ptr<MpvPlayer> MpvPlayer::create(
    const platform::OptionSet &options, LogHandler log_handler)
{
    // libmpv parses and prints numbers with the C locale's rules.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *handle = mpv_create();
    if (!handle)
        throw MpvError(MPV_ERROR_NOMEM, QStringLiteral("libmpv could not create a player"));
    // From here the unique_ptr owns the handle, so each throw below destroys the core through the
    // destructor. No thread has been started yet at that point, and stop_event_thread then has
    // nothing to join.
    std::unique_ptr<MpvPlayer> player(new MpvPlayer(handle));
    player->log_handler_ = std::move(log_handler);

    // Set ahead of the caller's options, so one of them can still override it.
    mpv_set_option_string(handle, "audio-display", "no");
    int refused_code = 0;
    QString refused;
    for (const auto &[name, value] : options.entries()) {
        if (!value.isValid() || value.isNull())
            continue;
        const QByteArray key = name.toUtf8();
        const QByteArray text = platform::OptionSet::value_text(value).toUtf8();
        const int rc = mpv_set_option_string(handle, key.constData(), text.constData());
        // Only the first refusal is kept, while the remaining options are still applied. It is
        // thrown after mpv_initialize, whose own failure takes precedence.
        if (rc < 0 && refused.isEmpty()) {
            refused_code = rc;
            refused = QStringLiteral("option %1=%2 refused").arg(name, QString::fromUtf8(text));
        }
    }
    const int init_rc = mpv_initialize(handle);
    if (init_rc < 0)
        throw make_error(init_rc, QStringLiteral("mpv_initialize failed"));
    if (!refused.isEmpty())
        throw make_error(refused_code, refused);
    if (player->log_handler_)
        mpv_request_log_messages(handle, "terminal-default");

    // The callback and the thread both keep the raw pointer. It stays valid when the unique_ptr
    // moves to the caller, and terminate() ends both uses before the object goes.
    mpv_set_wakeup_callback(handle, &MpvPlayer::wakeup, player.get());
    player->thread_ = std::thread([p = player.get()] { p->event_loop(); });
    return player;
}

MpvPlayer::~MpvPlayer()
{
    // Does nothing after an explicit terminate(), which has set handle_ to null.
    terminate();
}

void MpvPlayer::wakeup(void *ctx)
{
    // Runs on a libmpv thread: only note that events are waiting.
    auto *self = static_cast<MpvPlayer *>(ctx);
    {
        std::lock_guard<std::mutex> lock(self->wake_mutex_);
        // Set under the mutex, so the event thread cannot miss it between testing the flag and
        // going to sleep.
        self->wake_pending_ = true;
    }
    self->wake_cv_.notify_one();
}

void MpvPlayer::event_loop()
{
    while (!stop_.load()) {
        {
            std::unique_lock<std::mutex> lock(wake_mutex_);
            wake_cv_.wait(lock, [this] { return wake_pending_ || stop_.load(); });
            // Cleared before the queue is drained. An event that arrives during the draining sets
            // the flag again and brings another pass; clearing it afterwards could leave that
            // event lying until the next wakeup.
            wake_pending_ = false;
        }
        while (!stop_.load()) {
            // A timeout of 0 polls, and MPV_EVENT_NONE means the queue is empty. The returned
            // event is valid just until the next mpv_wait_event on this handle, so dispatch must
            // be done with it before the loop goes round.
            mpv_event *event = mpv_wait_event(handle_, 0);
            if (event->event_id == MPV_EVENT_NONE)
                break;
            // The thread function ends here, but the thread stays joinable and the handle stays
            // open until terminate().
            if (event->event_id == MPV_EVENT_SHUTDOWN)
                return;
            dispatch(event);
        }
    }
}

// libmpv allocated the contents of this node, so libmpv's own function frees them. A failed
// conversion gives an empty map.
static QVariantMap event_map(mpv_event *event)
{
    mpv_node node;
    std::memset(&node, 0, sizeof(node));
    QVariantMap out;
    if (mpv_event_to_node(&node, event) >= 0) {
        out = mpvnode::from_node(&node).toMap();
        mpv_free_node_contents(&node);
    }
    return out;
}

void MpvPlayer::dispatch(mpv_event *event)
{
    MpvEvent ev;
    ev.id = event->event_id;
    ev.error = event->error;
    ev.reply_userdata = event->reply_userdata;
    ev.name = QString::fromUtf8(mpv_event_name(event->event_id));
    ev.data = event_map(event);

    // libmpv reports the parameters unavailable at one file's end and may
    // say nothing at the next file's start when they are alike (0.35 does):
    // after every reconfiguration they are read from the core until libmpv
    // reports them again.
    if (event->event_id == MPV_EVENT_AUDIO_RECONFIG)
        forget_mirrored(QStringLiteral("audio-params"), false);
    else if (event->event_id == MPV_EVENT_VIDEO_RECONFIG)
        forget_mirrored(QStringLiteral("video-params"), false);

    // Handlers are copied under the lock and run without it. They may then register callbacks or
    // send asynchronous commands, which take handlers_mutex_ themselves and would deadlock if it
    // were still held.
    std::vector<std::pair<mpv_event_id, EventCallback>> callbacks;
    std::vector<std::pair<QString, Observer>> observers;
    CommandDone reply;
    {
        std::lock_guard<std::mutex> lock(handlers_mutex_);
        callbacks = callbacks_;
        if (event->event_id == MPV_EVENT_PROPERTY_CHANGE)
            observers = observers_;
        if (event->event_id == MPV_EVENT_COMMAND_REPLY) {
            const auto it = std::find_if(pending_replies_.begin(), pending_replies_.end(),
                [event](const auto &entry) { return entry.first == event->reply_userdata; });
            if (it != pending_replies_.end()) {
                // Moved out and erased before it is called, so a reply handler runs at most once.
                // A command sent without a handler has an empty entry here, which goes the same
                // way.
                reply = std::move(it->second);
                pending_replies_.erase(it);
            }
        }
    }
    if (reply) {
        // An exception that left the event thread would end the whole process. It is caught per
        // handler, here and below, so that one failing handler does not keep the others from the
        // event.
        try {
            reply(event->error);
        } catch (const std::exception &e) {
            warn(
                QStringLiteral("mpv command reply handler failed: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            warn(QStringLiteral("mpv command reply handler failed"));
        }
    }
    for (const auto &[id, callback] : callbacks) {
        // A callback registered under MPV_EVENT_NONE receives every event.
        if (id != MPV_EVENT_NONE && id != event->event_id)
            continue;
        try {
            callback(ev);
        } catch (const std::exception &e) {
            warn(QStringLiteral("mpv event handler failed: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            warn(QStringLiteral("mpv event handler failed"));
        }
    }
    if (event->event_id == MPV_EVENT_PROPERTY_CHANGE) {
        auto *prop = static_cast<mpv_event_property *>(event->data);
        const QString name = QString::fromUtf8(prop->name);
        // Stays invalid when libmpv sends the change without a node, as it does for a property
        // that is unavailable.
        QVariant value;
        if (prop->format == MPV_FORMAT_NODE)
            value = mpvnode::from_node(static_cast<mpv_node *>(prop->data));
        // One libmpv observation serves all observers of a name, so they are told apart here by
        // name.
        for (const auto &[observed, observer] : observers) {
            if (observed != name)
                continue;
            try {
                observer(name, value);
            } catch (const std::exception &e) {
                warn(
                    QStringLiteral("mpv property observer failed: ") + QString::fromUtf8(e.what()));
            } catch (...) {
                warn(QStringLiteral("mpv property observer failed"));
            }
        }
    } else if (event->event_id == MPV_EVENT_LOG_MESSAGE && log_handler_) {
        auto *msg = static_cast<mpv_event_log_message *>(event->data);
        try {
            log_handler_(QString::fromUtf8(msg->level), QString::fromUtf8(msg->prefix),
                QString::fromUtf8(msg->text));
        } catch (const std::exception &e) {
            warn(QStringLiteral("mpv log handler failed: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            warn(QStringLiteral("mpv log handler failed"));
        }
    }
}

// ---- Calls from the interface thread on a core that may not answer ---------

namespace {

// Players whose core left a question from the interface thread unanswered;
// one goes once the answer comes (or the player ends).
struct Overdue
{
    std::mutex mutex;
    std::unordered_set<const MpvPlayer *> players;
};

// Never destroyed: a stranded player's core may answer at any time.
Overdue &overdue()
{
    static Overdue *o = new Overdue;
    return *o;
}

bool is_overdue(const MpvPlayer *player)
{
    Overdue &o = overdue();
    std::lock_guard lock(o.mutex);
    return o.players.count(player) > 0;
}

void set_overdue(const MpvPlayer *player, bool on)
{
    Overdue &o = overdue();
    std::lock_guard lock(o.mutex);
    if (on)
        o.players.insert(player);
    else
        o.players.erase(player);
}

// Without an application object there is no interface thread, and calls go straight to libmpv.
bool on_interface_thread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Queues a no-op and waits up to `msecs` for its answer, which comes through
// the event thread. `mark` records a player that did not answer as overdue
// until the answer comes. True without an event thread, or when libmpv
// refuses the no-op at once (the core is not what holds it up).
bool ask_core(MpvPlayer &player, int msecs, bool mark)
{
    if (!player.handle() || !player.event_thread_running())
        return true;
    struct Answer
    {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        bool gave_up = false;
    };
    // Shared with the reply handler, which may run after this call gave up;
    // the handler runs on the player's event thread, so the player is alive.
    auto answer = std::make_shared<Answer>();
    MpvPlayer *p = &player;
    try {
        player.command_async({ QStringLiteral("ignore") }, [answer, p](int) {
            std::lock_guard lock(answer->mutex);
            answer->done = true;
            if (answer->gave_up)
                set_overdue(p, false);
            answer->cv.notify_all();
        });
    } catch (const MpvError &) {
        return true;
    }
    // The reply is dispatched on the event thread, so a handler running there must not wait here:
    // it would hold up the very answer it waits for. A negative `msecs` counts as 0, which only
    // checks whether the answer is already in.
    std::unique_lock lock(answer->mutex);
    if (answer->cv.wait_for(
            lock, std::chrono::milliseconds(std::max(0, msecs)), [&] { return answer->done; }))
        return true;
    if (mark) {
        // Set under the same lock the reply handler takes. Either the handler came first and the
        // wait above saw `done`, or it comes later, finds `gave_up` and lifts the mark. So an
        // answer that does come cannot leave the player overdue.
        answer->gave_up = true;
        set_overdue(p, true);
    }
    return false;
}

// Asks libmpv directly, without testing whether the core answers; callers must have settled that.
// A property that is unavailable comes out as an MpvError with libmpv's own code.
QVariant read_core(mpv_handle *handle, const QString &name)
{
    mpv_node node;
    std::memset(&node, 0, sizeof(node));
    const int rc = mpv_get_property(handle, name.toUtf8().constData(), MPV_FORMAT_NODE, &node);
    if (rc < 0)
        throw make_error(rc, QStringLiteral("reading %1 failed").arg(name));
    QVariant out = mpvnode::from_node(&node);
    mpv_free_node_contents(&node);
    return out;
}

// True when a synchronous call may go to libmpv: made off the interface
// thread, or the core answered in time.
bool core_answers(MpvPlayer &player)
{
    if (!on_interface_thread())
        return true;
    // With a stuck core the first call costs up to 10000 ms and later ones up to 100 ms, until the
    // answer to an earlier no-op lifts the mark.
    return ask_core(player,
        is_overdue(&player) ? mpvcall::CORE_OVERDUE_WAIT_MS : mpvcall::CORE_CALL_WAIT_MS, true);
}

void note_unanswered(const QString &what, bool queued)
{
    platform::debug_print(QStringLiteral("[mpv] The core did not answer; ") + what
        + (queued ? QStringLiteral(" left queued") : QStringLiteral(" given up")));
}

MpvError no_answer(const QString &what)
{
    return MpvError(mpvcall::CORE_NO_ANSWER, what + QStringLiteral(": the core does not answer"));
}

// A typed value as the "set" command's text, for the kinds that have one.
std::optional<QString> set_text(const QVariant &value)
{
    switch (value.typeId()) {
    // mpv's flags are written yes and no, where toString() would give true and false.
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
        return value.toString();
    // Lists, maps and the other types not named above have no text here, and set_property_node
    // then has nothing to queue.
    default:
        return std::nullopt;
    }
}

} // namespace

bool MpvPlayer::answers_within(int msecs)
{
    // A mere question: a player that fails it is not marked overdue, so later calls keep their
    // full wait.
    return ask_core(*this, msecs, false);
}

namespace {
struct Stranded
{
    std::mutex mutex;
    std::vector<std::pair<MpvPlayer *, void *>> players;
};
// Never destroyed: a stuck core's threads may outlive every destructor.
Stranded &stranded()
{
    static Stranded *s = new Stranded;
    return *s;
}
} // namespace

void MpvPlayer::strand(std::unique_ptr<MpvPlayer> player, void *render_context)
{
    if (!player)
        return;
    // Queued rather than called, since a stuck core would block a synchronous stop. A refusal
    // changes nothing about what follows.
    try {
        player->command_async({ QStringLiteral("stop") });
    } catch (const MpvError &) { }
    player->stop_event_thread();
    Stranded &s = stranded();
    std::lock_guard lock(s.mutex);
    // release() keeps the destructor from ever running, and with it mpv_terminate_destroy, which
    // could block on the stuck core. The object stays in memory, so the wakeup callback, still
    // registered with libmpv, keeps a valid pointer.
    s.players.emplace_back(player.release(), render_context);
}

int MpvPlayer::stranded_count()
{
    Stranded &s = stranded();
    std::lock_guard lock(s.mutex);
    return int(s.players.size());
}

void MpvPlayer::terminate()
{
    if (!handle_)
        return;
    // The order matters. The event thread uses handle_ and has to be joined before the handle is
    // destroyed, and the callback, which points at this object, is removed before the core is torn
    // down. As this joins the event thread, it must not be called from a handler.
    stop_event_thread();
    mpv_set_wakeup_callback(handle_, nullptr, nullptr);
    mpv_terminate_destroy(handle_);
    handle_ = nullptr;
    std::lock_guard<std::mutex> lock(handlers_mutex_);
    // Handlers still waiting for a reply are dropped without being called.
    pending_replies_.clear();
    // The set is keyed by address, so a mark left behind could shorten the waits of a new player
    // allocated at the same place.
    set_overdue(this, false);
}

void MpvPlayer::stop_event_thread()
{
    // A second call finds the thread no longer joinable and returns. The flag is set under
    // wake_mutex_ for the same reason as in wakeup(): the thread must not go to sleep past it.
    if (thread_.joinable()) {
        stop_.store(true);
        {
            std::lock_guard<std::mutex> lock(wake_mutex_);
            wake_pending_ = true;
        }
        wake_cv_.notify_one();
        thread_.join();
    }
}

namespace {
// Counted per thread in require_handle, before the core is asked, so a call that ends up queued
// counts as well. command_async and the read-back after a write do not add to it.
thread_local quint64 sync_calls = 0;
}

quint64 MpvPlayer::sync_calls_on_this_thread()
{
    return sync_calls;
}

static void require_handle(mpv_handle *h)
{
    if (!h)
        throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("the player was terminated"));
    ++sync_calls;
}

namespace {

// A command's words as the null-terminated UTF-8 array libmpv takes.
class CommandArgv
{
public:
    explicit CommandArgv(const QStringList &args)
    {
        // argv_ points into the byte arrays in storage_, so this object must outlive the libmpv
        // call that uses it. The reserve keeps the arrays in place while more are added, and the
        // null at the end tells libmpv where the command stops.
        storage_.reserve(size_t(args.size()));
        for (const QString &arg : args) {
            storage_.push_back(arg.toUtf8());
            argv_.push_back(storage_.back().constData());
        }
        argv_.push_back(nullptr);
    }
    const char **data() { return argv_.data(); }

private:
    std::vector<QByteArray> storage_;
    std::vector<const char *> argv_;
};

} // namespace

void MpvPlayer::command(const QStringList &args)
{
    require_handle(handle_);
    if (!core_answers(*this)) {
        command_async(args);
        note_unanswered(QStringLiteral("command ") + args.value(0), true);
        return;
    }
    const std::optional<QString> changed = changed_by(args);
    // The mirrored value is dropped before the command runs, so that no reader gets the old one
    // from the cache once the core has changed. If the command fails, the entry stays dropped and
    // read_property asks the core instead.
    if (changed)
        forget_mirrored(*changed, true);
    CommandArgv argv(args);
    const int rc = mpv_command(handle_, argv.data());
    if (rc < 0)
        throw make_error(rc, QStringLiteral("command %1 failed").arg(args.value(0)));
    if (changed)
        read_back_mirrored(*changed);
}

void MpvPlayer::command_async(const QStringList &args, CommandDone done)
{
    if (!handle_)
        throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("the player was terminated"));
    const quint64 id = next_reply_id_.fetch_add(1);
    {
        std::lock_guard<std::mutex> lock(handlers_mutex_);
        // Registered before the command is sent, because the event thread may receive the reply
        // before mpv_command_async has even returned.
        pending_replies_.emplace_back(id, std::move(done));
    }
    // There is no read-back on this path, since the command may not have run yet when this call
    // returns.
    if (const std::optional<QString> changed = changed_by(args))
        forget_mirrored(*changed, true);
    CommandArgv argv(args);
    const int rc = mpv_command_async(handle_, id, argv.data());
    // A command refused at once gets no reply event, so its entry is taken out again. The caller
    // learns of it through the exception, and `done` is not called.
    if (rc < 0) {
        std::lock_guard<std::mutex> lock(handlers_mutex_);
        std::erase_if(pending_replies_, [id](const auto &entry) { return entry.first == id; });
        throw make_error(rc, QStringLiteral("command %1 failed").arg(args.value(0)));
    }
}

QVariant MpvPlayer::command_ret(const QStringList &args)
{
    require_handle(handle_);
    if (!core_answers(*this)) {
        // Queued all the same; its result is what cannot be had.
        command_async(args);
        note_unanswered(QStringLiteral("command ") + args.value(0), true);
        throw no_answer(QStringLiteral("command ") + args.value(0));
    }
    CommandArgv argv(args);
    mpv_node result;
    std::memset(&result, 0, sizeof(result));
    const int rc = mpv_command_ret(handle_, argv.data(), &result);
    if (rc < 0)
        throw make_error(rc, QStringLiteral("command %1 failed").arg(args.value(0)));
    QVariant out = mpvnode::from_node(&result);
    mpv_free_node_contents(&result);
    return out;
}

void MpvPlayer::set_property(const QString &name, const QString &value)
{
    require_handle(handle_);
    if (!core_answers(*this)) {
        // The queued "set" command carries the same name and text. Its result is not waited for,
        // so a refusal by the core does not reach the caller as an exception.
        command_async({ QStringLiteral("set"), name, value });
        note_unanswered(QStringLiteral("setting ") + name, true);
        return;
    }
    forget_mirrored(name, true);
    const int rc
        = mpv_set_property_string(handle_, name.toUtf8().constData(), value.toUtf8().constData());
    if (rc < 0)
        throw make_error(rc, QStringLiteral("setting %1 failed").arg(name));
    read_back_mirrored(name);
}

void MpvPlayer::set_property_node(const QString &name, const QVariant &value)
{
    require_handle(handle_);
    if (!core_answers(*this)) {
        // Only a value with a text form can travel in a queued "set" command. For a list the debug
        // note says "given up" instead of "left queued".
        const std::optional<QString> text = set_text(value);
        if (text)
            command_async({ QStringLiteral("set"), name, *text });
        note_unanswered(QStringLiteral("setting ") + name, bool(text));
        return;
    }
    forget_mirrored(name, true);
    mpv_node node;
    mpvnode::to_node(value, &node);
    const int rc = mpv_set_property(handle_, name.toUtf8().constData(), MPV_FORMAT_NODE, &node);
    // Freed before the result is looked at, so the throw below leaks nothing.
    mpvnode::free_node(&node);
    if (rc < 0)
        throw make_error(rc, QStringLiteral("setting %1 failed").arg(name));
    read_back_mirrored(name);
}

bool MpvPlayer::set_once(const QString &name, const QString &value)
{
    // Held across the command, so two threads cannot both send the same value. Setting x twice
    // returns true, then false, and y after that returns true. Just values sent through this
    // method are compared: a change made by set_property goes unnoticed here.
    std::lock_guard lock(set_once_mutex_);
    const auto it = set_once_values_.find(name);
    if (it != set_once_values_.end() && it->second == value)
        return false;
    // Forgotten first: a refused value is asked for again next time.
    set_once_values_.erase(name);
    command({ QStringLiteral("set"), name, value });
    // Reached when command() returned without throwing, which includes a command left queued for a
    // core that did not answer.
    set_once_values_[name] = value;
    return true;
}

QVariant MpvPlayer::get_property(const QString &name) const
{
    require_handle(handle_);
    // The cast is needed because asking the core sends it a command, which a const player could
    // not do.
    if (!core_answers(const_cast<MpvPlayer &>(*this))) {
        note_unanswered(QStringLiteral("reading ") + name, false);
        throw no_answer(QStringLiteral("reading ") + name);
    }
    return read_core(handle_, name);
}

QString MpvPlayer::get_property_string(const QString &name) const
{
    require_handle(handle_);
    if (!core_answers(const_cast<MpvPlayer &>(*this))) {
        note_unanswered(QStringLiteral("reading ") + name, false);
        throw no_answer(QStringLiteral("reading ") + name);
    }
    char *text = mpv_get_property_string(handle_, name.toUtf8().constData());
    if (!text)
        throw MpvError(
            MPV_ERROR_PROPERTY_UNAVAILABLE, QStringLiteral("reading %1 failed").arg(name));
    QString out = QString::fromUtf8(text);
    mpv_free(text);
    return out;
}

void MpvPlayer::observe_property(const QString &name, Observer observer)
{
    require_handle(handle_);
    bool first = true;
    {
        std::lock_guard<std::mutex> lock(handlers_mutex_);
        for (const auto &entry : observers_)
            first = first && entry.first != name;
        // Added before libmpv is asked, so the first report finds the observer in place. The test
        // for `first` shares this lock, so two threads cannot both take themselves for the first.
        // A later observer of the same name gets no initial report of its own.
        observers_.emplace_back(name, std::move(observer));
    }
    if (!first)
        return; // libmpv already reports this property; every observer gets it
    const int rc = mpv_observe_property(handle_, 0, name.toUtf8().constData(), MPV_FORMAT_NODE);
    if (rc < 0)
        throw make_error(rc, QStringLiteral("observing %1 failed").arg(name));
}

void MpvPlayer::mirror_properties(const QStringList &names)
{
    for (const QString &name : names) {
        {
            std::lock_guard<std::mutex> lock(mirror_mutex_);
            // An entry has three states: empty means ask the core, an invalid QVariant means known
            // to be unavailable, and anything else is the value. It starts empty, and a name
            // already mirrored is not observed a second time.
            if (!mirror_.try_emplace(name).second)
                continue;
        }
        observe_property(name, [this](const QString &n, const QVariant &value) {
            std::lock_guard<std::mutex> lock(mirror_mutex_);
            const auto w = mirror_written_.find(n);
            if (w == mirror_written_.end()) {
                // With no write outstanding the report is simply the newest value. An unavailable
                // property is stored as an invalid QVariant, which read_property turns into an
                // error.
                mirror_[n] = value;
                return;
            }
            // Reports made before a write of ours may still come and would
            // put the old value back: until one agrees with what the core
            // gave after the write, reads go to the core.
            w->second.reported = value;
            settle_mirrored(w);
        });
    }
}

void MpvPlayer::forget_mirrored(const QString &name, bool written)
{
    // Names that are not mirrored are ignored. A write also starts a fresh record with its own
    // number, discarding what was gathered for an earlier one. After writing 50 and then 60, an
    // answer read for the first write carries the older number and is turned away. With `written`
    // false the value is just emptied, and a record of an earlier write stays.
    std::lock_guard<std::mutex> lock(mirror_mutex_);
    const auto it = mirror_.find(name);
    if (it != mirror_.end()) {
        it->second.reset();
        if (written)
            mirror_written_[name] = MirrorWrite { ++mirror_writes_, std::nullopt, std::nullopt };
    }
}

// The caller must hold mirror_mutex_, and must not use `w` afterwards, as it may have been erased.
// Say the value was 40 and 50 is written: a late report of 40 differs from the core's 50 and
// changes nothing, while the report of 50 agrees, fills the mirror and ends the record.
void MpvPlayer::settle_mirrored(std::map<QString, MirrorWrite>::iterator w) const
{
    // The report that came last, whether before or after the core was read,
    // is the newest: once it agrees with the core, reports are trusted again.
    if (w->second.core && w->second.reported && *w->second.core == *w->second.reported) {
        mirror_[w->first] = *w->second.core;
        mirror_written_.erase(w);
    }
}

void MpvPlayer::read_back_mirrored(const QString &name)
{
    quint64 write = 0;
    {
        std::lock_guard<std::mutex> lock(mirror_mutex_);
        const auto w = mirror_written_.find(name);
        if (w == mirror_written_.end())
            return;
        // The number is noted and the lock let go before the core is read, because the event
        // thread needs mirror_mutex_ to deliver its reports.
        write = w->second.write;
    }
    // Right after a write the core answered: asked again without the
    // round trip that checks it answers.
    QVariant value;
    try {
        value = read_core(handle_, name);
    } catch (const MpvError &e) {
        // Unavailable is an answer too and is recorded as an invalid value. After any other error
        // the record stays open, so later reads keep going to the core.
        if (e.code != MPV_ERROR_PROPERTY_UNAVAILABLE)
            return;
    }
    std::lock_guard<std::mutex> lock(mirror_mutex_);
    const auto w = mirror_written_.find(name);
    // Another thread may have written the property during the read. The number then differs, and
    // this answer says nothing certain about the newer write.
    if (w != mirror_written_.end() && w->second.write == write) {
        w->second.core = value;
        settle_mirrored(w);
    }
}

// Names the property a command changes, whether mirrored or not, as forget_mirrored sorts that
// out. {"set", "volume", "50"} gives "volume", {"af", "add", ...} gives "af", the filter list
// itself, and {"seek", "5"} or a lone {"set"} gives nothing.
std::optional<QString> MpvPlayer::changed_by(const QStringList &command)
{
    static const QStringList changes_named { QStringLiteral("set"), QStringLiteral("add"),
        QStringLiteral("cycle"), QStringLiteral("cycle-values"), QStringLiteral("multiply"),
        QStringLiteral("change-list") };
    const QString verb = command.value(0);
    if (verb == QLatin1String("af") || verb == QLatin1String("vf"))
        return verb;
    if (command.size() > 1 && changes_named.contains(verb))
        return command.at(1);
    return std::nullopt;
}

bool MpvPlayer::mirrors(const QString &name) const
{
    std::lock_guard<std::mutex> lock(mirror_mutex_);
    return mirror_.count(name) != 0;
}

QVariant MpvPlayer::read_property(const QString &name) const
{
    std::optional<quint64> write; // the write our read follows, if any
    {
        std::lock_guard<std::mutex> lock(mirror_mutex_);
        const auto it = mirror_.find(name);
        // An outstanding write comes before the cache: until it is settled, the core is asked and
        // its answer is tied to this write's number.
        if (const auto w = mirror_written_.find(name); w != mirror_written_.end())
            write = w->second.write;
        else if (it != mirror_.end() && it->second) {
            // Known to be unavailable: the same error the core would give, without a trip to it.
            if (!it->second->isValid())
                throw MpvError(
                    MPV_ERROR_PROPERTY_UNAVAILABLE, QStringLiteral("reading %1 failed").arg(name));
            return *it->second;
        }
    }
    QVariant value;
    try {
        // mirror_mutex_ must not be held here. On the interface thread get_property waits for a
        // reply that comes through the event thread, and an observer there that wanted the mutex
        // would block that reply until the wait ran out.
        value = get_property(name);
    } catch (const MpvError &e) {
        // Other failures, CORE_NO_ANSWER among them, go to the caller and leave the mirror
        // untouched.
        if (e.code != MPV_ERROR_PROPERTY_UNAVAILABLE)
            throw;
    }
    {
        // Kept unless a report came in meanwhile, which is as new or newer;
        // after a write, only as the core's answer to that same write.
        std::lock_guard<std::mutex> lock(mirror_mutex_);
        const auto it = mirror_.find(name);
        if (const auto w = mirror_written_.find(name); w != mirror_written_.end()) {
            // `write` is empty if the record appeared while the core was being read. The
            // comparison then fails, and the value is returned to the caller but not recorded.
            if (write == w->second.write) {
                w->second.core = value;
                settle_mirrored(w);
            }
        } else if (!write && it != mirror_.end() && !it->second) {
            // Fills an empty entry so that the next read needs no core call. An invalid value is
            // kept as well, and reads then fail from the cache until a report or a reconfiguration
            // replaces it.
            it->second = value;
        }
    }
    if (!value.isValid())
        throw MpvError(
            MPV_ERROR_PROPERTY_UNAVAILABLE, QStringLiteral("reading %1 failed").arg(name));
    return value;
}

void MpvPlayer::register_event_callback(mpv_event_id id, EventCallback callback)
{
    // dispatch works on a copy of this list, so a callback added by a handler first runs for the
    // next event, not for the one being handled.
    std::lock_guard<std::mutex> lock(handlers_mutex_);
    callbacks_.emplace_back(id, std::move(callback));
}

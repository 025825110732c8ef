/*
 * Fetches channels or categories for one of four load types on a worker thread and reports the
 * outcome by signal. run() chooses the branch from load_type: playlist text from a file or an HTTP
 * answer goes through the capped parser, while the two Xtream types get their JSON from
 * _xtream_get and turn it into category variants or channels. Failures travel as exceptions to the
 * end of run(), where _fail masks their text and sends it on. The _cancelled flag is checked
 * between steps and is also handed to the HTTP requests, so a cancelled run ends without a signal.
 */
#include "channel_picker_loader.h"

#include "app_constants.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "debug.h"
#include "http_client.h"
#include "json_variant.h"
#include "playlist_fetch_thread.h"
#include "playlist_file.h"
#include "text_caps.h"
#include "text_codec.h"
#include "xtream_api.h"

#include <QUrl>

namespace {
// Removes every trailing slash, so a server saved with "//" at its end still gets exactly one
// slash before "player_api.php".
QString strip_slashes(QString s)
{
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

// Empty values (null, false, 0, "", [] and {}) read as an empty list.
bool empty_value(const settings::Json &v)
{
    return !settings::truth(v);
}

// Ids may arrive as text or as numbers, and both end up as the text used in requests and stream
// addresses. Null, booleans, arrays and objects give an empty string.
QString id_text(const settings::Json &id)
{
    if (id.is_string())
        return settings::to_qstring(id.get<std::string>());
    // Integers must be tested before numbers in general, because is_number() is true for them too.
    // As a double, 1234567 would be written with six significant digits as "1.23457e+06", which is
    // no longer the id.
    if (id.is_number_integer())
        return QString::number(id.get<qlonglong>());
    if (id.is_number())
        return QString::number(id.get<double>());
    return QString();
}
} // namespace

// An account that is not an object becomes an empty one, so the later field lookups have an object
// to work on. The members are const copies, which lets run() read them from its own thread without
// a lock.
ChannelPickerLoadThread::ChannelPickerLoadThread(const QString &type, const QString &src,
    const settings::Json &acc, const settings::Json &cat)
    : load_type(type)
    , source(src)
    , account(acc.is_object() ? acc : settings::Json::object())
    , category_id(cat)
{ }

QString ChannelPickerLoadThread::stream_url(const QString &server, const QString &username,
    const QString &password, const QString &stream_id)
{
    return settings::xtream_stream_url(server, QString(), username, password, stream_id);
}

// The Xtream request carries the user name and password as parameters, and an error text might
// quote them, so the text is masked before it leaves the thread.
void ChannelPickerLoadThread::_fail(const QString &text)
{
    const QString masked = platform::redact(text);
    emit_unless_cancelled([&] { emit error_occurred(masked); });
}

// Returns null after a cancel, so callers have to check _cancelled before they judge the document;
// otherwise the null would be taken for a refused answer.
settings::Json ChannelPickerLoadThread::_xtream_get(const QString &action, bool with_category)
{
    net::HttpRequest req;
    req.url = strip_slashes(settings::get_text(account, "server")) + QStringLiteral("/player_api.php");
    req.params = { { QStringLiteral("username"), settings::get_text(account, "username") },
        { QStringLiteral("password"), settings::get_text(account, "password") },
        { QStringLiteral("action"), action } };
    // Only a null category leaves the parameter out. A category id of 0 is not null and is sent as
    // "0".
    if (with_category && !category_id.is_null())
        req.params.append({ QStringLiteral("category_id"), id_text(category_id) });
    req.headers = { { QByteArray("User-Agent"), QByteArray(XTREAM_USER_AGENT) } };
    req.connect_timeout = 15;
    req.read_timeout = 15;
    req.max_body = MAX_BODY_BYTES;
    xtream::limit_answer_time(req, action);
    req.cancel = &_cancelled;
    const net::HttpResponse r = net::http_get(req);
    if (_cancelled)
        return settings::Json();
    const settings::Json doc = net::decode_json(r.body);
    // An empty answer such as {} becomes [], passes the callers' is_array() check and is reported
    // as an empty list instead of an error.
    return empty_value(doc) ? settings::Json::array() : doc;
}

void ChannelPickerLoadThread::run()
{
    try {
        if (_cancelled)
            return;
        if (load_type == QLatin1String("m3u_file")) {
            // The callback stays true while the run may go on. When no text comes back, the run
            // ends without a signal.
            std::optional<std::string> text = sources::read_playlist_text(
                source, MAX_BODY_BYTES, [this] { return !_cancelled; });
            if (!text || _cancelled)
                return;
            const ChannelList channels = parse_playlist_capped(std::move(*text));
            emit_unless_cancelled([&] { emit finished_loading(channels); });
        } else if (load_type == QLatin1String("m3u_url")) {
            net::HttpRequest req;
            req.url = source;
            req.headers = { { QByteArray("User-Agent"), QByteArray("Mozilla/5.0") } };
            req.connect_timeout = M3U_PLAYLIST_DOWNLOAD_TIMEOUT.first;
            req.read_timeout = M3U_PLAYLIST_DOWNLOAD_TIMEOUT.second;
            req.max_body = MAX_BODY_BYTES;
            req.cancel = &_cancelled;
            const net::HttpResponse r = net::http_get(req);
            if (_cancelled)
                return;
            // The view borrows the bytes of r.body without copying them, so r has to stay alive
            // until the text is decoded.
            const ChannelList channels = parse_playlist_capped(net::decode_text(
                std::string_view(r.body.constData(), size_t(r.body.size())), r.text_encoding()));
            emit_unless_cancelled([&] { emit finished_loading(channels); });
        } else if (load_type == QLatin1String("xtream_categories")) {
            const settings::Json doc = _xtream_get(QStringLiteral("get_live_categories"), false);
            if (_cancelled)
                return;
            // A refused login answers with an object: no category list.
            if (!doc.is_array())
                throw std::runtime_error("The server did not answer with a category list");
            QVariantList out;
            for (const settings::Json &c : doc) {
                // One record that is not an object fails the whole list; the categories gathered
                // so far are dropped with it.
                if (!c.is_object())
                    throw std::runtime_error("The server did not answer with a category list");
                settings::Json kept = c;
                if (auto it = kept.find("category_name"); it != kept.end() && it->is_string()) {
                    // The shortened name is built as a string of its own before the assignment
                    // replaces the text that this reference points to.
                    const std::string &name = it->get_ref<const std::string &>();
                    *it = std::string(textcaps::capped_utf8(name, textcaps::NAME_MAX_CHARS));
                }
                out.append(settings::to_variant(kept));
            }
            emit_unless_cancelled([&] { emit categories_loaded(out); });
        } else if (load_type == QLatin1String("xtream_streams")) {
            const settings::Json doc = _xtream_get(QStringLiteral("get_live_streams"), true);
            if (_cancelled)
                return;
            if (!doc.is_array())
                throw std::runtime_error("The server did not answer with a stream list");
            const QString server = settings::get_text(account, "server");
            const QString user = settings::get_text(account, "username");
            const QString pass = settings::get_text(account, "password");
            ChannelList channels;
            for (const settings::Json &s : doc) {
                // Checked for each stream, so a cancel does not have to wait for a long list to be
                // converted.
                if (_cancelled)
                    return;
                if (!s.is_object())
                    throw std::runtime_error("The server did not answer with a stream list");
                const settings::Json *id = settings::find_value(s, "stream_id");
                const settings::Json *name = settings::find_value(s, "name");
                // A missing name, or one that is not text, is shown as "Unknown", and the stream
                // stays in the list.
                const QString shown = name && name->is_string()
                    ? textrules::from_utf8_cut(
                        name->get_ref<const std::string &>(), textcaps::NAME_MAX_CHARS)
                    : tr("Unknown");
                channels.append(Channel(shown,
                    stream_url(server, user, pass, id ? id_text(*id) : QString()), QString(),
                    textcaps::address_or_empty(settings::get_text(s, "stream_icon"))));
            }
            if (_cancelled)
                return;
            emit_unless_cancelled([&] { emit finished_loading(channels); });
        }
    } catch (const std::exception &e) {
        // An aborted transfer may end in an exception as well; after a cancel it is not reported
        // as an error.
        if (!_cancelled)
            _fail(QString::fromUtf8(e.what()));
    }
}

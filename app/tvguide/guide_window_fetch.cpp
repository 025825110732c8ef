/*
 * Downloads a channel source for the guide, either a playlist's text or an Xtream account's live
 * streams, and returns it parsed. Both functions block until the answer is in, so they belong on a
 * worker thread, and both report failure by exception. The caller's `cancelled` flag is handed to
 * the request by address and must outlive the call.
 */
#include "guide_window_fetch.h"

#include "app_constants.h"
#include "config_values.h"
#include "http_client.h"
#include "platform/constants.h"
#include "playlist_fetch_thread.h"
#include "text_codec.h"
#include "tv_guide_window.h"
#include "xtream_api.h"

namespace tvguide {

ChannelList fetch_playlist(const QString &url, const std::atomic<bool> &cancelled, qint64 max_bytes)
{
    net::HttpRequest req;
    req.url = url;
    req.headers.insert(QStringLiteral("User-Agent"),
        QStringLiteral("Mozilla/5.0 ") + QLatin1String(platform::APP_NAME));
    req.connect_timeout = TVGuideWindow::PLAYLIST_CONNECT_TIMEOUT_S;
    req.read_timeout = TVGuideWindow::PLAYLIST_READ_TIMEOUT_S;
    req.max_body = max_bytes;
    req.cancel = &cancelled;
    net::HttpResponse r;
    try {
        r = net::http_get(req);
    } catch (const net::HttpError &e) {
        // Only the size limit gets its own text, naming the limit; other request errors pass on
        // unchanged with their kind.
        if (e.kind == net::HttpErrorKind::TooLarge)
            throw std::runtime_error(playlist_too_large_text(max_bytes).toStdString());
        throw;
    }
    return parse_playlist_capped(net::decode_text(
        std::string_view(r.body.constData(), size_t(r.body.size())), r.declared_charset()));
}

settings::Json fetch_live_streams(
    const settings::Json &account, const std::atomic<bool> &cancelled, qint64 max_bytes)
{
    net::HttpRequest req;
    req.url = settings::get_text(account, "server") + QStringLiteral("/player_api.php");
    req.params = { { QStringLiteral("username"), settings::get_text(account, "username") },
        { QStringLiteral("password"), settings::get_text(account, "password") },
        { QStringLiteral("action"), QStringLiteral("get_live_streams") } };
    req.headers.insert(QStringLiteral("User-Agent"), QString::fromLatin1(XTREAM_USER_AGENT));
    req.connect_timeout = TVGuideWindow::XTREAM_TIMEOUT_S;
    req.read_timeout = TVGuideWindow::XTREAM_TIMEOUT_S;
    // A negative limit selects the default; 0 is passed on as 0.
    req.max_body = max_bytes >= 0 ? max_bytes : xtream::XTREAM_MAX_ANSWER_BYTES;
    xtream::limit_answer_time(req, QStringLiteral("get_live_streams"));
    req.cancel = &cancelled;
    const net::HttpResponse r = net::http_get(req);
    // A blank answer gives a null document, not a decoding error, so callers must accept null as
    // well as a list.
    if (r.body.trimmed().isEmpty())
        return settings::Json();
    // Decoded here, as a long list would hold the window; a decoding failure
    // is the request's failure.
    return net::decode_json(r.body);
}

} // namespace tvguide

#pragma once

// The player API of an Xtream-Codes server and the addresses of its streams.
//
// A request is made in two steps: prepare() copies everything it needs from
// the account and the network settings (on the interface thread), perform()
// does the exchange and may run on any thread. So a request never mixes two
// accounts, whatever the window does meanwhile.
//
// Nothing here touches a widget or a setting.

#include "config_json.h"
#include "http_client.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <atomic>
#include <optional>
#include <stdexcept>

namespace xtream {

using Json = settings::Json;

// Seconds; connect and every wait for data.
inline constexpr double XTREAM_REQUEST_TIMEOUT = 10.0;
// Less than this within one read time-out (about 100 bytes a second at
// 10 s) ends a request as timed out: every wait of a server that drips a
// byte at a time is short, so the read time-out alone never ends it.
// Fewer bytes than a category list takes: a real panel, however slow, sends
// more once it has started.
inline constexpr qint64 XTREAM_MIN_BYTES_PER_READ_TIMEOUT = 1024;
// Seconds a whole answer may take, connecting included. Categories, film
// and series details and the account's information are a few kilobytes to
// a megabyte: 120 s leaves a slow panel 10 KB/s after it took its time to
// start. Item lists are the big answers, up to some 50 MB for every live
// stream of a large catalogue: 600 s still takes that at 85 KB/s.
inline constexpr double XTREAM_ANSWER_DEADLINE_S = 120.0;
inline constexpr double XTREAM_LIST_DEADLINE_S = 600.0;
// The largest answer read: a catalogue section of a big server is tens of
// megabytes; far beyond this is not a catalogue.
inline constexpr qint64 XTREAM_MAX_ANSWER_BYTES = 256LL * 1024 * 1024;

// A failure the user is shown as it is (credentials already masked).
class XtreamError : public std::runtime_error
{
public:
    explicit XtreamError(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
    QString message() const { return QString::fromUtf8(what()); }
};

// Extra query parameters in their order (name, value as text).
using ExtraParams = QList<QPair<QString, QString>>;

// The stored form of a typed server address: blanks and trailing "/" gone,
// "http://" in front unless it names http or https; "" when nothing is left.
QString normalize_xtream_server(const QString &server);

// username, password, action, then the extras in order; an extra named like
// an earlier parameter replaces that value in its place.
net::QueryParams xtream_query(const QString &username, const QString &password,
    const QString &action, const ExtraParams &extra);

// "Xtream request: <address> params={'key': 'value', ...}" with the user name
// and the password as "***": diagnostic lines mask user names as addresses do.
QString request_log_line(const QString &url, const net::QueryParams &params);

struct XtreamRequest
{
    QString action;
    net::HttpRequest http;
};

// The connection data of the current account; none: no account is open.
struct AccountConnection
{
    QString server;
    QString username;
    QString password;
    QString user_agent;
    std::optional<net::ProxyMap> proxies; // none: the process-wide proxy
};

// Gives `http` the minimum rate and the deadline of an answer to `action`
// (the item lists take the longer deadline).
void limit_answer_time(net::HttpRequest &http, const QString &action);

// Throws XtreamError("Xtream account is not configured") without an account.
XtreamRequest prepare_request(const std::optional<AccountConnection> &account,
    const QString &action, const ExtraParams &extra = {}, double timeout = XTREAM_REQUEST_TIMEOUT);

// The failure of a request or a stream address wanted without an open account,
// in the interface's language.
XtreamError no_account_error();

// The request of the account's own record (the player API without an
// action): what the panel says of the login and the subscription.
XtreamRequest account_request(const AccountConnection &account, double timeout, qint64 max_body);

// The exchange: GET, status test, JSON decoding. Throws XtreamError with the
// credentials masked. `cancel` ends a transfer early (the call then throws).
Json perform_request(const XtreamRequest &request, const std::atomic<bool> *cancel = nullptr);
// The same without the decoding: the answer as received. An error status
// whose body is a web page with words fails with the page's gist, in the
// words of invalid_answer, instead of the status line.
net::HttpResponse fetch_answer(
    const XtreamRequest &request, const std::atomic<bool> *cancel = nullptr);
// The JSON document of an answer as received.
Json decode_answer(const net::HttpResponse &response);
// The failure of an answer from `url` that could not be read as JSON. A body
// that is no JSON at all (a web page, a plain text, nothing) is named in a
// plain sentence with the page's gist; broken JSON keeps the parser's detail.
XtreamError invalid_answer(const QByteArray &body, const QString &url, const QString &detail);
// The title of a web page followed by the first sentence of its own text
// ("500 Internal Server Error: The panel database is not reachable."), a
// page without a title by its first words; "" for a page without text.
QString page_gist(const QByteArray &body);

// The three catalogue sections: their kind, the section of their stream
// addresses and the player API actions that list them.
struct SectionNames
{
    const char *kind;
    const char *stream_section;
    const char *categories_action;
    const char *items_action;
};
inline constexpr SectionNames SECTIONS[] = {
    { "live", "live", "get_live_categories", "get_live_streams" },
    { "vod", "movie", "get_vod_categories", "get_vod_streams" },
    { "series", "series", "get_series_categories", "get_series" },
};
// The names of a kind, or null for any other kind.
const SectionNames *section_names(const QString &kind);

// The section of a stream kind: "live", "movie" (kind "vod"), "series"; ""
// for any other kind.
QString stream_section(const QString &kind);

// server/section/user/password/id.ext (settings::xtream_stream_url); "" for
// a kind other than live, vod and series. Without an extension:
// live_extension (else "ts") for live streams, "mp4" for films and episodes.
QString build_stream_url(const QString &server, const QString &username, const QString &password,
    const QString &kind, const QString &stream_id, const QString &extension = QString(),
    const QString &live_extension = QString());

} // namespace xtream

Q_DECLARE_METATYPE(settings::Json)

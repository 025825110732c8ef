#include "fake_xtream.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

namespace {

QString decode_form(const QByteArray &part)
{
    QByteArray bytes = part;
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

QList<QPair<QString, QString>> decode_query(const QByteArray &query)
{
    QList<QPair<QString, QString>> out;
    if (query.isEmpty())
        return out;
    for (const QByteArray &pair : query.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            out.append({ decode_form(pair), QString() });
        else
            out.append({ decode_form(pair.left(eq)), decode_form(pair.mid(eq + 1)) });
    }
    return out;
}

QString first(const QList<QPair<QString, QString>> &params, const QString &name)
{
    for (const auto &[k, v] : params)
        if (k == name)
            return v;
    return QString();
}

// Every character but letters, digits and "-._~" encoded, as a stream
// address carries credentials.
QByteArray path_segment(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

QByteArray json_text(const QString &s)
{
    QByteArray out = "\"";
    for (const char c : s.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

struct FakeXtreamServer::State
{
    mutable std::mutex mutex;
    std::condition_variable cv;
    bool stopping = false;
    QMultiMap<QString, QString> accounts;
    Refusal refusal = Refusal::AuthZero;
    QHash<QString, LoopbackServer::Response> answers; // "action|key"
    std::set<QString> held;
    QHash<QString, int> hits;
    QList<ApiRequest> requests;

    static QString key_of(const QString &action, const QString &key) { return action + '|' + key; }

    LoopbackServer::Response answer(const LoopbackServer::Request &req)
    {
        ApiRequest api;
        api.params = decode_query(req.query);
        api.user_agent = req.header("user-agent");
        const QString action = first(api.params, QStringLiteral("action"));
        QString key = first(api.params, QStringLiteral("category_id"));
        if (key.isEmpty())
            key = first(api.params, QStringLiteral("vod_id"));
        if (key.isEmpty())
            key = first(api.params, QStringLiteral("series_id"));
        const QString k = key_of(action, key);

        std::unique_lock lock(mutex);
        requests.append(api);
        ++hits[k];
        ++hits[key_of(action, QStringLiteral("*"))];
        // Held answers wait for release() or the end of the fake.
        while (!stopping && (held.count(k) || held.count(key_of(action, QStringLiteral("*")))))
            cv.wait_for(lock, std::chrono::milliseconds(50));
        if (stopping)
            return { .status = 503, .body = "stopping" };

        if (!accounts.contains(first(api.params, QStringLiteral("username")),
                first(api.params, QStringLiteral("password")))) {
            if (refusal == Refusal::Status401)
                return { .status = 401, .body = "Unauthorized", .content_type = "text/plain" };
            return { .body = R"({"user_info":{"auth":0}})", .content_type = "application/json" };
        }
        const auto found = answers.constFind(k);
        if (found != answers.cend())
            return *found;
        return { .body = "[]", .content_type = "application/json" };
    }
};

QString FakeXtreamServer::ApiRequest::param(const QString &name) const
{
    return first(params, name);
}

QStringList FakeXtreamServer::ApiRequest::names() const
{
    QStringList out;
    for (const auto &p : params)
        out << p.first;
    return out;
}

FakeXtreamServer::FakeXtreamServer(LoopbackServer &server)
    : server_(server)
    , state_(std::make_shared<State>())
{
    std::shared_ptr<State> state = state_;
    server_.route("/player_api.php",
        LoopbackServer::Handler([state](const auto &req) { return state->answer(req); }));
}

FakeXtreamServer::~FakeXtreamServer()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->cv.notify_all();
    server_.remove_route("/player_api.php");
}

QString FakeXtreamServer::server_url() const
{
    return server_.url(QString());
}

void FakeXtreamServer::add_account(const QString &username, const QString &password)
{
    std::lock_guard lock(state_->mutex);
    state_->accounts.insert(username, password);
}

void FakeXtreamServer::set_refusal(Refusal refusal)
{
    std::lock_guard lock(state_->mutex);
    state_->refusal = refusal;
}

void FakeXtreamServer::set_categories(const QString &kind, const QByteArray &json)
{
    const QString action = kind == QLatin1String("vod") ? QStringLiteral("get_vod_categories")
        : kind == QLatin1String("series")               ? QStringLiteral("get_series_categories")
                                                        : QStringLiteral("get_live_categories");
    set_answer(action, QString(), json);
}

void FakeXtreamServer::set_answer(const QString &action, const QString &key, const QByteArray &json)
{
    set_raw(action, key, { .body = json, .content_type = "application/json" });
}

void FakeXtreamServer::set_raw(
    const QString &action, const QString &key, const LoopbackServer::Response &r)
{
    std::lock_guard lock(state_->mutex);
    state_->answers.insert(State::key_of(action, key), r);
}

void FakeXtreamServer::hold(const QString &action, const QString &key)
{
    std::lock_guard lock(state_->mutex);
    state_->held.insert(State::key_of(action, key.isNull() ? QStringLiteral("*") : key));
}

void FakeXtreamServer::release(const QString &action, const QString &key)
{
    {
        std::lock_guard lock(state_->mutex);
        state_->held.erase(State::key_of(action, key.isNull() ? QStringLiteral("*") : key));
    }
    state_->cv.notify_all();
}

int FakeXtreamServer::hits(const QString &action, const QString &key) const
{
    std::lock_guard lock(state_->mutex);
    return state_->hits.value(State::key_of(action, key.isNull() ? QStringLiteral("*") : key));
}

void FakeXtreamServer::serve_stream(const QString &section, const QString &username,
    const QString &password, const QString &id, const QString &ext, const QString &file_path)
{
    const QByteArray path = '/' + section.toUtf8() + '/' + path_segment(username) + '/'
        + path_segment(password) + '/' + id.toUtf8() + '.' + ext.toUtf8();
    server_.serve_file(path, file_path, "video/MP2T");
}

QList<FakeXtreamServer::ApiRequest> FakeXtreamServer::api_requests() const
{
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

QList<FakeXtreamServer::StreamRequest> FakeXtreamServer::stream_requests() const
{
    QList<StreamRequest> out;
    for (const LoopbackServer::Request &r : server_.requests()) {
        const QList<QByteArray> parts = r.path.split('/');
        // "", section, user, password, file
        if (parts.size() != 5 || !QStringList { "live", "movie", "series" }.contains(parts[1]))
            continue;
        const auto text = [](const QByteArray &b) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
        };
        out.append({ text(parts[1]), text(parts[2]), text(parts[3]), text(parts[4]) });
    }
    return out;
}

QStringList FakeXtreamServer::passwords_for(const QString &section, const QString &file) const
{
    QStringList out;
    for (const StreamRequest &r : stream_requests())
        if (r.section == section && r.file == file)
            out << r.password;
    return out;
}

QByteArray FakeXtreamServer::live_streams(
    int count, int first_id, const QString &prefix, const QString &logo_base)
{
    QByteArray out;
    out.reserve(qsizetype(count) * 420);
    out += '[';
    for (int i = 0; i < count; ++i) {
        const int id = first_id + i;
        const QByteArray n = QByteArray::number(i + 1);
        if (i)
            out += ',';
        out += R"({"num":)" + n + R"(,"name":)" + json_text(prefix + ' ' + QString::number(i + 1))
            + R"(,"stream_type":"live","stream_id":)" + QByteArray::number(id)
            + R"(,"stream_icon":)"
            + (logo_base.isEmpty() ? QByteArray("\"\"")
                                   : json_text(logo_base + '/' + QString::number(id) + ".png"))
            + R"(,"epg_channel_id":"ch)" + n
            + R"(.example","added":"1700000000","is_adult":"0","category_id":"1",)"
              R"("custom_sid":"","tv_archive":0,"direct_source":"","tv_archive_duration":0,)"
              R"("thumbnail":"","category_ids":[1]})";
    }
    out += ']';
    return out;
}

QByteArray FakeXtreamServer::png_picture(int width, int height, unsigned color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray FakeXtreamServer::series_info(
    int seasons, int episodes, const QStringList &backdrops, const QString &name)
{
    QByteArray out = R"({"seasons":[],"info":{"name":)" + json_text(name)
        + R"(,"plot":"A plot.","genre":"Drama","backdrop_path":[)";
    for (int i = 0; i < backdrops.size(); ++i)
        out += (i ? "," : "") + json_text(backdrops.at(i));
    out += R"(]},"episodes":{)";
    for (int s = 1; s <= seasons; ++s) {
        if (s > 1)
            out += ',';
        out += '"' + QByteArray::number(s) + R"(":[)";
        for (int e = 1; e <= episodes; ++e) {
            if (e > 1)
                out += ',';
            out += R"({"id":")" + QByteArray::number(1000 * s + e) + R"(","episode_num":)"
                + QByteArray::number(e) + R"(,"title":"S)" + QByteArray::number(s) + "E"
                + QByteArray::number(e)
                + R"(","container_extension":"mp4","info":{"duration":"00:42:00"}})";
        }
        out += ']';
    }
    return out + "}}";
}

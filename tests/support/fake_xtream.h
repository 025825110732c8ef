#pragma once

// A fake Xtream-Codes player API on the shared loopback server, for every
// test of the Xtream browser, the account dialogs, the guide and the
// multi-view picker.
//
//   LoopbackServer server;
//   FakeXtreamServer xtream(server);            // destroy before the server
//   xtream.add_account("joe", "s3cret");
//   xtream.set_categories("live", R"([{"category_id":"1","category_name":"News"}])");
//   xtream.set_answer("get_live_streams", "1", FakeXtreamServer::live_streams(250));
//   xtream.hold("get_live_streams", "1");       // the answer waits ...
//   xtream.release("get_live_streams", "1");    // ... until the test lets it go
//   xtream.set_raw("get_live_streams", "2", {.status = 502, .body = "<html>"});
//   xtream.serve_stream("live", "joe", "s3cret", "7", "ts", clip_path);
//   xtream.server_url();                         // "http://127.0.0.1:<port>"
//
// A request with unknown credentials is refused, with {"user_info":{"auth":0}}
// or with 401, as set; one user name may hold several passwords (two saved
// accounts of one server and user name). Answers are keyed by action and the request's
// category_id, vod_id or series_id ("" for none); unknown keys answer "[]".
// api_requests() lists the player API requests with their decoded parameters
// in order and their User-Agent; stream_requests() the stream addresses asked
// for, with the user name and password each carried.

#include "loopback_server.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class FakeXtreamServer
{
public:
    enum class Refusal {
        AuthZero, // 200 with {"user_info":{"auth":0}}
        Status401, // 401 Unauthorized
    };

    struct ApiRequest
    {
        QList<QPair<QString, QString>> params; // decoded, in order
        QByteArray user_agent;
        QString param(const QString &name) const;
        QStringList names() const;
    };

    explicit FakeXtreamServer(LoopbackServer &server);
    // Releases every held answer and stops answering.
    ~FakeXtreamServer();
    FakeXtreamServer(const FakeXtreamServer &) = delete;
    FakeXtreamServer &operator=(const FakeXtreamServer &) = delete;

    QString server_url() const;

    void add_account(const QString &username, const QString &password);
    void set_refusal(Refusal refusal);

    // The JSON answer of a section's categories.
    void set_categories(const QString &kind, const QByteArray &json);
    // The JSON answer of an action for a key (category, film or series id).
    void set_answer(const QString &action, const QString &key, const QByteArray &json);
    // Any answer of an action for a key: truncated JSON, HTML, error statuses.
    void set_raw(const QString &action, const QString &key, const LoopbackServer::Response &r);
    void hold(const QString &action, const QString &key = QString());
    void release(const QString &action, const QString &key = QString());
    // Requests of an action (and key) that have arrived, held ones included.
    int hits(const QString &action, const QString &key = QString()) const;

    // Serves a file at server/section/user/password/id.ext, the credentials
    // encoded as a stream address carries them.
    void serve_stream(const QString &section, const QString &username, const QString &password,
        const QString &id, const QString &ext, const QString &file_path);

    QList<ApiRequest> api_requests() const;

    // A request of a stream address (section/user/password/file), decoded.
    struct StreamRequest
    {
        QString section;
        QString username;
        QString password;
        QString file; // "<id>.<ext>"
    };
    QList<StreamRequest> stream_requests() const;
    // The passwords carried by requests of this stream file, in order.
    QStringList passwords_for(const QString &section, const QString &file) const;

    // Generated answers: `count` live channels with ids first_id.. named
    // "<prefix> <n>", logos under logo_base when given, guide ids "ch<n>".
    static QByteArray live_streams(int count, int first_id = 1,
        const QString &prefix = QStringLiteral("Channel"), const QString &logo_base = QString());

    // A PNG picture of one colour, as an artwork address answers.
    static QByteArray png_picture(int width, int height, unsigned color = 0xff3366aaU);
    // A get_series_info answer: `seasons` seasons ("1".."n") of `episodes`
    // episodes each (id 1000 * season + episode, "mp4"), the backdrops given.
    static QByteArray series_info(int seasons, int episodes,
        const QStringList &backdrops = {}, const QString &name = QStringLiteral("Series"));

    struct State;

private:
    LoopbackServer &server_;
    std::shared_ptr<State> state_;
};

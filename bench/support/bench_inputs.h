#pragma once

// The inputs the download benchmarks serve: small downloads that inflate into
// millions of entries, beside the largest real-sized input of each kind.
//
//   xtream categories bomb: ~250 KB gzip inflating to 250 MB of [{},{},...]
//   long category names:    categories named by very long texts (gzip)
//   films:                  a category answer of films of real shape (~300 bytes each)
//   playlist bomb:          ~2 MB gzip inflating to up to `bytes` of
//                           "#EXTINF:,\nhttp:\n"
//   bare playlist bomb:     ~2 MB gzip inflating to up to `bytes` of "http://a"
//                           lines, without a single "#EXTINF" line
//   no-channel playlist bomb: ~1 MB gzip inflating to up to `bytes` of
//                           "rtmp://a" lines after "#EXTM3U": a playlist by
//                           its head, no channel in it
//   playlist:               channels of real shape (~170 bytes each)
//   guide:                  500 channels x `days` x 24 programmes, gzip
//   dense guide bomb:       one channel's programme of 97 bytes repeated
//                           to `bytes` (over ten million of them in 1 GiB),
//                           served as gzip (~1 MB sent)
//   empty guide bomb:       `count` programmes that are all dropped (no stop,
//                           a bad start, an undeclared channel), gzip
//   playlist files:         the same texts written to a local file, and a
//                           2.1 GB file of 28 million short entries

#include "guide_gen.h"
#include "loopback_server.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>

namespace bench::inputs {

// The logo host of the real-sized inputs; a benchmark whose program fetches
// logos points it at its own loopback server.
inline const QByteArray EXAMPLE_IMAGES = "http://img.example.com";
inline const QByteArray EXAMPLE_LOGOS = "http://logo.example.com";

inline QByteArray film(const QByteArray &images = EXAMPLE_IMAGES)
{
    return R"j({"num":1,"name":"A Film Of Some Length (2020)","stream_type":"movie",)j"
           R"j("stream_id":123456,"stream_icon":")j"
        + images
        + R"j(/p/123456.jpg",)j"
          R"j("rating":"6.5","rating_5based":3.2,"added":"1600000000","is_adult":"0",)j"
          R"j("category_id":"12","container_extension":"mkv","custom_sid":"",)j"
          R"j("direct_source":""})j";
}

inline QByteArray channel(const QByteArray &images = EXAMPLE_LOGOS)
{
    return "#EXTINF:-1 tvg-id=\"channel123.example\" tvg-name=\"Channel 123 HD\" "
           "tvg-logo=\""
        + images
        + "/123.png\" group-title=\"Group 12\","
          "Channel 123 HD\nhttp://stream.example.com:8080/live/user/pass/123.ts\n";
}

inline LoopbackServer::Response categories_bomb()
{
    return { .body = "{},",
        .content_type = "application/json",
        .gzip = true,
        .repeat_to = 250LL * 1000 * 1000,
        .head = "[",
        .tail = "{}]" };
}

// A JSON list of `count` copies of one entry, served as gzip.
inline LoopbackServer::Response json_list(const QByteArray &one, qint64 count)
{
    return { .body = one + ",",
        .content_type = "application/json",
        .gzip = true,
        .repeat_to = (count - 1) * (one.size() + 1),
        .head = "[",
        .tail = one + "]" };
}

// A categories answer of `count` categories, each named by `chars` letters,
// served as gzip (a single name of 200 million letters is ~200 KB sent).
inline LoopbackServer::Response long_category_names(qint64 count, qint64 chars)
{
    const QByteArray head = R"j({"category_id":"1","category_name":")j";
    const QByteArray tail = R"j("})j";
    if (count == 1)
        return { .body = "n",
            .content_type = "application/json",
            .gzip = true,
            .repeat_to = chars,
            .head = "[" + head,
            .tail = tail + "]" };
    return json_list(head + QByteArray(chars, 'n') + tail, count);
}

inline LoopbackServer::Response films(qint64 count, const QByteArray &images = EXAMPLE_IMAGES)
{
    return json_list(film(images), count);
}

inline LoopbackServer::Response playlist_bomb(qint64 bytes)
{
    return { .body = "#EXTINF:,\nhttp:\n", .gzip = true, .repeat_to = bytes, .head = "#EXTM3U\n" };
}

inline LoopbackServer::Response bare_playlist_bomb(qint64 bytes)
{
    return { .body = "http://a\n", .gzip = true, .repeat_to = bytes };
}

inline LoopbackServer::Response no_channel_playlist_bomb(qint64 bytes)
{
    return { .body = "rtmp://a\n", .gzip = true, .repeat_to = bytes, .head = "#EXTM3U\n" };
}

inline LoopbackServer::Response playlist(qint64 count, const QByteArray &images = EXAMPLE_LOGOS)
{
    const QByteArray one = channel(images);
    return { .body = one, .gzip = true, .repeat_to = count * one.size(), .head = "#EXTM3U\n" };
}

// Writes `head`, then `one` repeated up to `bytes` in all (whole copies
// only), to a new file at `path`; false when it could not be written.
inline bool write_repeated(
    const QString &path, const QByteArray &head, const QByteArray &one, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(head) != head.size())
        return false;
    QByteArray block;
    while (block.size() < (4 << 20))
        block += one;
    qint64 left = (bytes - head.size()) / one.size();
    const qint64 per_block = block.size() / one.size();
    while (left > 0) {
        const qint64 n = std::min(left, per_block);
        if (f.write(block.constData(), n * one.size()) != n * one.size())
            return false;
        left -= n;
    }
    return f.flush();
}

// The text of playlist_bomb(bytes) as a file.
inline bool write_playlist_bomb_file(const QString &path, qint64 bytes)
{
    return write_repeated(path, "#EXTM3U\n", "#EXTINF:,\nhttp:\n", bytes);
}

// 2.1 GB of playlist in 28 million entries of 75 bytes.
inline bool write_2gb_playlist_file(const QString &path)
{
    const QByteArray one = "#EXTINF:-1 tvg-id=\"c1\" group-title=\"Group\",Channel\n"
                           "http://s.example/001.ts\n";
    return write_repeated(path, "#EXTM3U\n", one, 8 + 28000000LL * one.size());
}

// 500 x days x 24 programmes: 1000 days make the 12 million of the bomb,
// 250 the 3 million of a large real guide.
inline guidegen::GuideSpec guide(int days)
{
    guidegen::GuideSpec spec;
    spec.channels = 500;
    spec.days = days;
    spec.per_day = 24;
    spec.desc_chars = 20;
    return spec;
}

inline LoopbackServer::Response dense_guide_bomb(qint64 bytes)
{
    return { .body = "<programme start=\"20300101000000\" stop=\"20300101010000\" "
                     "channel=\"c\"><title>t</title></programme>\n",
        .content_type = "application/xml",
        .gzip = true,
        .repeat_to = bytes,
        .head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n<channel id=\"c\">"
                "<display-name>Channel 1</display-name></channel>\n",
        .tail = "</tv>\n" };
}

inline LoopbackServer::Response empty_guide_bomb(qint64 count)
{
    const QByteArray one = "<programme start=\"1\" channel=\"c\"/>\n";
    return { .body = one,
        .content_type = "application/xml",
        .gzip = true,
        .repeat_to = count * one.size(),
        .head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n",
        .tail = "</tv>\n" };
}

} // namespace bench::inputs

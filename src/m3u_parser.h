#pragma once

// Channels of an extended M3U playlist.
//
// parse_m3u reads the text in one pass over UTF-8 bytes. The channels do not
// copy their texts: each keeps a reference to one shared block holding the
// playlist's UTF-8 text and its category names, and offsets into it, so a
// channel costs a few dozen bytes beside the text itself and a large playlist
// is held in a handful of allocations. Field texts are made when asked for.
// The parser keeps no state between calls: a text cut just before lines that
// begin with "#EXTINF" parses, piece by piece, to the same channels as the
// whole text.

#include <QList>
#include <QMetaType>
#include <QSharedData>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The text a playlist's channels point into. Written only while it is parsed
// (on one thread); read-only once the channels are handed on.
struct ChannelText : QSharedData
{
    std::string utf8;
    // The category pool: every category name once, shared by its channels.
    QList<QString> categories;
    std::unordered_map<std::string_view, qint32> category_index;
};
using ChannelTextPtr = QExplicitlySharedDataPointer<ChannelText>;

// One channel of a playlist. name and category are absent only for an
// address that comes before the first "#EXTINF" line; category is "" when
// the entry names no group; logo and tvg_id are absent when not given.
class Channel
{
public:
    Channel() = default;
    Channel(const std::optional<QString> &name, const QString &url,
        const std::optional<QString> &category, const std::optional<QString> &logo = std::nullopt,
        const std::optional<QString> &tvg_id = std::nullopt);

    std::optional<QString> name() const { return text_of(name_); }
    QString url() const { return text_of(url_).value_or(QString()); }
    std::optional<QString> category() const;
    std::optional<QString> logo() const { return text_of(logo_); }
    std::optional<QString> tvg_id() const { return text_of(tvg_id_); }

    // The UTF-8 bytes of a field, for passes over a whole playlist that need
    // no text of their own (sorting keys, matching).
    std::optional<std::string_view> name_utf8() const { return view_of(name_); }
    std::string_view url_utf8() const { return view_of(url_).value_or(std::string_view()); }
    // The pooled category text itself (no copy), or null when absent.
    const QString *category_text() const;

    bool operator==(const Channel &other) const;

private:
    friend class M3uParser;
    static constexpr std::uint32_t ABSENT = UINT32_MAX;
    struct Span
    {
        std::uint32_t offset = 0;
        std::uint32_t size = ABSENT;
    };

    std::optional<std::string_view> view_of(Span s) const
    {
        if (s.size == ABSENT)
            return std::nullopt;
        if (!text_)
            return std::string_view();
        return std::string_view(text_->utf8.data() + s.offset, s.size);
    }
    std::optional<QString> text_of(Span s) const;

    ChannelTextPtr text_;
    Span url_ { 0, 0 };
    Span name_, logo_, tvg_id_;
    qint32 category_ = -1;
};
Q_DECLARE_TYPEINFO(Channel, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Channel)

using ChannelList = QList<Channel>;

// The channels of a playlist text in the order of their address lines.
// Never fails; text that is no playlist gives an empty list. Equal category
// names share one stored text. The text is copied once into the block the
// channels share; the std::string form takes it over without a copy.
ChannelList parse_m3u(std::string_view utf8);
ChannelList parse_m3u(std::string &&utf8);
ChannelList parse_m3u(const QString &text);

// Offsets are 32-bit: of a text larger than 4 GiB only the first 4 GiB are
// read, far beyond any playlist a download or a file read accepts.
//
// A block for `utf8`, to be parsed piece by piece with parse_m3u_piece.
ChannelTextPtr make_channel_text(std::string &&utf8);
// The channels of bytes [begin, end) of the block's text, appended to `out`.
// Pieces of one block are parsed one after another on one thread; they share
// the block's category pool.
void parse_m3u_piece(const ChannelTextPtr &text, size_t begin, size_t end, ChannelList &out);

class M3uParser;
// Consecutive pieces of one block read as one text: the values of the last
// "#EXTINF" line carry over from one piece to the next, so a piece may end at
// any line end, not only before an "#EXTINF" line. A piece stops early once
// `out` holds more than `max_size` channels, so a text of millions of bare
// addresses never builds more channels than its reader keeps.
class M3uPieceParser
{
public:
    explicit M3uPieceParser(const ChannelTextPtr &text);
    ~M3uPieceParser();
    M3uPieceParser(const M3uPieceParser &) = delete;
    M3uPieceParser &operator=(const M3uPieceParser &) = delete;

    // False when it stopped at `max_size`.
    bool parse(size_t begin, size_t end, ChannelList &out, qsizetype max_size);

private:
    std::unique_ptr<M3uParser> parser_;
};

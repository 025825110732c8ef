/*
 * Turns the player API's answers into lists of categories and items, and prepares those lists for
 * the browser by filtering, ordering and row metadata. Item lists have two ways in: parse_items
 * walks a finished JSON document, read_items_answer feeds the raw text through ItemsReader; both
 * hand each entry's field pointers to the same ItemBuilder, so the rules for an item live in one
 * place. An object in place of a list gives no items, and on the streaming way it also goes
 * through check_refusal. The lower-cased name stored while an item is built is what the search
 * compares later, so the needle must come from search_needle.
 */
#include "xtream_catalog.h"

#include "config_values.h"
#include "failure_text.h"
#include "http_client.h"
#include "json_limit.h"
#include "json_variant.h"
#include "list_sort.h"
#include "text_caps.h"
#include "text_rules.h"

#include <QCoreApplication>

#include <array>
#include <memory>

namespace xtream {

namespace {

// The pointer leads into `obj`, so the document must outlive it unchanged. A value that is not an
// object finds nothing and gives null.
const Json *member(const Json &obj, const char *key)
{
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// "live" -> "Live", as Python's str.capitalize() does.
QString capitalized(const QString &kind)
{
    if (kind.isEmpty())
        return kind;
    return kind.left(1).toUpper() + kind.mid(1).toLower();
}

const QString UNNAMED = QStringLiteral("Unnamed");

} // namespace

bool is_section_kind(const QString &kind)
{
    return section_names(kind) != nullptr;
}

QString categories_action(const QString &kind)
{
    const SectionNames *names = section_names(kind);
    return names ? QString::fromLatin1(names->categories_action) : QString();
}

QString items_action(const QString &kind)
{
    const SectionNames *names = section_names(kind);
    return names ? QString::fromLatin1(names->items_action) : QString();
}

// Empty objects and arrays count as missing too. The text "0" does not: only the number is tested
// against zero, so a text id "0" is kept where a numeric 0 is passed over.
bool is_missing(const Json *value)
{
    if (!value)
        return true;
    switch (value->type()) {
    case Json::value_t::null:
        return true;
    case Json::value_t::boolean:
        return !value->get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return value->get<double>() == 0.0;
    case Json::value_t::string:
        return value->get_ref<const std::string &>().empty();
    case Json::value_t::object:
    case Json::value_t::array:
        return value->empty();
    default:
        return false;
    }
}

// Signed and unsigned numbers are read apart because an id above the signed 64-bit range would
// come out wrong through the signed type. Objects and arrays are written as their JSON text.
QString value_text(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return settings::to_qstring(value.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return QString::number(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return QString::number(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return textrules::float_repr(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case Json::value_t::null:
        return QString();
    default:
        return QString::fromStdString(value.dump());
    }
}

// Only a JSON string can be cut while it is decoded; any other value is first written in full and
// then capped.
QString value_text(const Json &value, qsizetype max)
{
    if (value.is_string())
        return textrules::from_utf8_cut(value.get_ref<const std::string &>(), max);
    return textcaps::capped(value_text(value), max);
}

QString stripped_text(const Json &value, qsizetype max)
{
    if (value.is_string())
        return textrules::from_utf8_stripped_cut(value.get_ref<const std::string &>(), max);
    return textcaps::capped(textrules::strip(value_text(value)), max);
}

QVariant scalar_variant(const Json &value)
{
    return settings::to_variant(value);
}

// Refuses on an `auth` of null, false, 0, "" or "0". The last needs its own comparison, as
// is_missing takes "0" for a present value. An answer without `user_info` or without `auth` says
// nothing and passes.
void check_refusal(const Json &answer)
{
    if (!answer.is_object())
        return;
    const Json *info = member(answer, "user_info");
    if (!info || !info->is_object())
        return;
    const Json *auth = member(*info, "auth");
    if (!auth || !(is_missing(auth) || value_text(*auth) == QLatin1String("0")))
        return;
    // value_text writes null as an empty text, so null is spelled out to keep the message
    // readable.
    throw XtreamError(QCoreApplication::translate("xtream",
        "The server refused this account (user_info auth %1): check the user name, the "
        "password and the subscription.")
                          .arg(auth->is_null() ? QStringLiteral("null") : value_text(*auth)));
}

namespace {
// The account's record is small; a panel slower than this tells nothing.
constexpr double LOGIN_CHECK_TIMEOUT = 10.0;
constexpr qint64 LOGIN_CHECK_MAX_BYTES = 1 << 20;
} // namespace

// Runs in two stages: fetch and decode, where only a 401 status counts as a refusal, then
// check_refusal on the decoded answer. A 500, a time-out or an unreadable body gives false.
bool login_refused(const AccountConnection &account, const std::atomic<bool> *cancel)
{
    net::HttpRequest http
        = account_request(account, LOGIN_CHECK_TIMEOUT, LOGIN_CHECK_MAX_BYTES).http;
    // Only the pointer is handed on, so the flag must live until this call returns.
    http.cancel = cancel;
    Json answer;
    try {
        answer = decode_answer(net::http_get(http));
    } catch (const net::HttpError &e) {
        return e.kind == net::HttpErrorKind::Status && e.status == 401;
    } catch (const std::exception &) {
        return false;
    }
    // Kept apart from the first try block: decoding can fail with an XtreamError as well, and that
    // must not be taken for a refused login.
    try {
        check_refusal(answer);
    } catch (const XtreamError &) {
        return true;
    }
    return false;
}

// What there are too many of, with %1 for the cap.
static const char TOO_MANY_CATEGORIES[]
    = QT_TRANSLATE_NOOP("xtream", "The answer lists more than %1 categories");
static const char TOO_MANY_ITEMS[]
    = QT_TRANSLATE_NOOP("xtream", "The answer lists more than %1 items");

// The texts above are only marked for translation; the lookup happens here, so the context
// "xtream" has to be the same in both places.
static XtreamError too_many_entries(const char *text, qsizetype max_entries)
{
    return XtreamError(
        QCoreApplication::translate("xtream", text).arg(net::shown_figure(max_entries)));
}

// Skips entries that are not objects or have no usable id; these do not count towards the cap.
// Categories with the same id are all kept.
CategoryList parse_categories(const Json &answer, qsizetype max_entries)
{
    CategoryList out;
    if (!answer.is_array())
        return out;
    for (const Json &entry : answer) {
        if (!entry.is_object())
            continue;
        const Json *id_value = member(entry, "category_id");
        if (is_missing(id_value))
            continue;
        // An id of blanks only is empty after stripping and drops the entry, which keeps the
        // promise that XtreamCategory::id is never empty.
        const QString id = textrules::strip(value_text(*id_value));
        if (id.isEmpty())
            continue;
        const Json *name_value = member(entry, "category_name");
        QString name
            = name_value ? stripped_text(*name_value, textcaps::NAME_MAX_CHARS) : QString();
        // A category with id 12 and no name, or a blank one, becomes "Category 12".
        if (name.isEmpty())
            name = textcaps::capped(QStringLiteral("Category ") + id, textcaps::NAME_MAX_CHARS);
        // Tested before appending, so exactly `max_entries` categories pass: with a cap of 2, the
        // third usable entry throws.
        if (out.size() >= max_entries)
            throw too_many_entries(TOO_MANY_CATEGORIES, max_entries);
        out.append({ id, name });
    }
    return out;
}

// A floating-point id is written by float_repr, as value_text does, and not by QVariant's own
// number format, so the id reads the same in addresses and fallback names.
QString XtreamItem::id_text() const
{
    if (id.typeId() == QMetaType::Double)
        return textrules::float_repr(id.toDouble());
    return id.toString();
}

QVariantMap XtreamItem::meta() const
{
    // The key records which field the rating came from, so a film with id 42, ext "mkv" and a
    // `rating_5based` of 4.1 gives {stream_id: 42, ext: "mkv", rating_5based: 4.1}.
    const auto with_rating = [this](QVariantMap m) {
        if (rating.isValid())
            m.insert(
                rating_5based ? QStringLiteral("rating_5based") : QStringLiteral("rating"), rating);
        return m;
    };
    if (kind == QLatin1String("series"))
        return with_rating({ { QStringLiteral("series_id"), id } });
    if (kind != QLatin1String("live"))
        return with_rating({ { QStringLiteral("stream_id"), id }, { QStringLiteral("ext"), ext } });
    QVariantMap m { { QStringLiteral("stream_id"), id }, { QStringLiteral("ext"), ext } };
    if (kind == QLatin1String("live")) {
        m.insert(QStringLiteral("epg_channel_id"), epg_channel_id);
        m.insert(QStringLiteral("tvg_id"), tvg_id);
        m.insert(QStringLiteral("tvg_name"), name);
    }
    return m;
}

namespace {

// The entry fields an item is made of, in the order of ITEM_FIELDS.
enum ItemField {
    F_STREAM_ID,
    F_SERIES_ID,
    F_NAME,
    F_STREAM_ICON,
    F_COVER,
    F_CONTAINER_EXTENSION,
    F_EXT,
    F_EPG_CHANNEL_ID,
    F_EPG_CHANNEL_ID_UPPER,
    F_TVG_ID,
    F_RATING_5BASED,
    F_RATING,
    F_COUNT
};
// Must stay in step with ItemField, which indexes it. Keys are matched with their case, hence the
// separate entry for "EPG_CHANNEL_ID".
constexpr const char *ITEM_FIELDS[F_COUNT]
    = { "stream_id", "series_id", "name", "stream_icon", "cover", "container_extension", "ext",
          "epg_channel_id", "EPG_CHANNEL_ID", "tvg_id", "rating_5based", "rating" };

// Worked out at compile time so that ItemsReader::key can dismiss most candidates by length before
// comparing any text; it does this for each key of each entry.
constexpr std::array<size_t, F_COUNT> FIELD_LENGTHS = [] {
    std::array<size_t, F_COUNT> lengths {};
    for (size_t i = 0; i < F_COUNT; ++i)
        lengths[i] = std::char_traits<char>::length(ITEM_FIELDS[i]);
    return lengths;
}();

// The entry's value of each field, or null when it lacks it.
using EntryFields = std::array<const Json *, F_COUNT>;

// The order of `chain` is the order of preference. With a `stream_icon` of "" and a `cover` that
// has text, the logo chain gives the cover.
const Json *first_of(const EntryFields &f, std::initializer_list<ItemField> chain)
{
    for (const ItemField k : chain)
        if (!is_missing(f[k]))
            return f[k];
    return nullptr;
}

// Builds the items of one answer; the stream addresses share one prefix.
class ItemBuilder
{
public:
    ItemBuilder(const QString &kind, const StreamAddressing &addressing)
        : kind_(kind)
        , kind_word_(capitalized(kind))
        , live_(kind == QLatin1String("live"))
        , series_(kind == QLatin1String("series"))
    {
        if (live_) {
            // build_stream_url with the stream id left open.
            const QString probe = build_stream_url(addressing.server, addressing.username,
                addressing.password, kind, QStringLiteral("0"), QStringLiteral("x"));
            url_prefix_ = probe.left(probe.size() - 3);
            default_ext_ = addressing.live_extension.isEmpty() ? QStringLiteral("ts")
                                                               : addressing.live_extension;
        }
    }

    // Appends one item, or nothing when the entry has neither id. It changes no member, so one
    // builder serves a whole answer, and everything taken from `f` is converted into the item
    // before it returns.
    void add(const EntryFields &f, ItemList &out) const
    {
        const Json *id_value = first_of(f, { F_STREAM_ID, F_SERIES_ID });
        if (!id_value)
            return;
        XtreamItem item;
        item.kind = kind_;
        item.id = scalar_variant(*id_value);
        const QString id_text = item.id_text();

        // Not tested with is_missing: a channel named with the number 0 keeps the name "0".
        // Booleans, null and structured values are no names and lead to the fallback, such as
        // "Live 42" or "Vod 42".
        const Json *name_value = f[F_NAME];
        if (name_value && (name_value->is_string() || name_value->is_number()))
            item.name = stripped_text(*name_value, textcaps::NAME_MAX_CHARS);
        if (item.name.isEmpty())
            item.name = textcaps::capped(
                kind_word_ + QLatin1Char(' ') + id_text, textcaps::NAME_MAX_CHARS);
        // Taken after the fallback name is set, so the search finds items without a name of their
        // own as well.
        item.name_lower = textrules::lower_key(item.name);

        // One character beyond the limit is kept, so an address that is too long still measures
        // too long in address_or_empty; cut exactly at the limit it would look like one that fits.
        if (const Json *logo = first_of(f, { F_STREAM_ICON, F_COVER }))
            item.logo
                = textcaps::address_or_empty(value_text(*logo, textcaps::ADDRESS_MAX_CHARS + 1));
        if (const Json *ext = first_of(f, { F_CONTAINER_EXTENSION, F_EXT }))
            item.ext = value_text(*ext);
        if (!series_)
            item.stream_id = item.id;
        if (!live_) {
            // A structured value is no rating (the page shows scalars only).
            for (const ItemField k : { F_RATING_5BASED, F_RATING }) {
                // A `rating_5based` of 0 beside a `rating` of "7.2" therefore gives the rating
                // "7.2" with rating_5based false.
                if (is_missing(f[k]) || f[k]->is_structured())
                    continue;
                item.rating = scalar_variant(*f[k]);
                item.rating_5based = k == F_RATING_5BASED;
                break;
            }
        }
        if (live_) {
            // Id 42 without an extension of its own ends in "42.ts", unless the addressing names
            // another live extension.
            item.url = url_prefix_ + id_text + QLatin1Char('.')
                + (item.ext.isEmpty() ? default_ext_ : item.ext);
            const Json *upper = f[F_EPG_CHANNEL_ID_UPPER];
            // The last resort of both guide ids. It is taken as received, even when empty, and is
            // an empty text rather than an invalid variant when the field is absent.
            const QVariant upper_value = upper ? scalar_variant(*upper) : QVariant(QString());
            const Json *epg = f[F_EPG_CHANNEL_ID];
            item.epg_channel_id = !is_missing(epg) ? scalar_variant(*epg) : upper_value;
            // Falls back from `tvg_id` to `epg_channel_id` and then to the upper-case field, so
            // one guide id in the entry is enough to fill both members.
            const Json *tvg = first_of(f, { F_TVG_ID, F_EPG_CHANNEL_ID });
            item.tvg_id = tvg ? scalar_variant(*tvg) : upper_value;
        }
        out.append(std::move(item));
    }

private:
    QString kind_;
    QString kind_word_;
    bool live_;
    bool series_;
    QString url_prefix_;
    QString default_ext_;
};

// The items of a list answer read as its text streams by: only the fields an
// item is made of are kept, one entry at a time, so a catalogue of tens of
// megabytes never stands in memory as a document. An answer that is not a
// list is kept whole (it is small) for the refusal test.
class ItemsReader : public nlohmann::json_sax<Json>
{
public:
    using DomParser = nlohmann::detail::json_sax_dom_parser<Json>;

    // Keeps references to the builder and the list; both must outlive the reader. Each reader
    // serves a single parse, since its depth and flags are not reset.
    ItemsReader(const ItemBuilder &builder, ItemList &out, qsizetype max_entries)
        : builder_(builder)
        , out_(out)
        , max_entries_(max_entries)
    { }

    Json top_object; // the whole answer when it is an object
    std::string_view text; // the text read, for the failure's words
    QString error;
    bool too_many = false; // stopped past max_entries items

    // Values nobody reads (most fields of an entry) are never made.
    bool null() override { return !keeps() || scalar(Json()); }
    // As in the other handlers, true lets the parser go on and false ends the parse. An unread
    // value must therefore answer true.
    bool boolean(bool v) override { return !keeps() || scalar(Json(v)); }
    bool number_integer(number_integer_t v) override { return !keeps() || scalar(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return !keeps() || scalar(Json(v)); }
    bool number_float(number_float_t v, const string_t &) override
    {
        return !keeps() || scalar(Json(v));
    }
    bool string(string_t &v) override { return !keeps() || scalar(Json(std::move(v))); }
    // JSON text has no binary values; the interface merely demands the method.
    bool binary(binary_t &) override { return true; }

    bool start_object(std::size_t n) override { return open(true, n); }
    bool end_object() override { return close(true); }
    bool start_array(std::size_t n) override { return open(false, n); }
    bool end_array() override { return close(false); }
    bool key(string_t &k) override
    {
        // While a structure is captured its keys belong to the document parser, even when they are
        // spelled like an item field.
        if (sub_)
            return sub_->key(k);
        // Depth 2 is directly inside an entry of the top list. In [{"name": "A", "x": {"name":
        // "B"}}] the second "name" comes at depth 3 and is ignored. A key that is no item field
        // leaves field_ at -1, so its value is skipped.
        if (in_entry_ && depth_ == 2) {
            field_ = -1;
            for (int i = 0; i < F_COUNT; ++i)
                if (k.size() == FIELD_LENGTHS[i] && k == ITEM_FIELDS[i])
                    field_ = i;
        }
        return true;
    }
    bool parse_error(
        std::size_t, const std::string &, const nlohmann::detail::exception &e) override
    {
        error = QString::fromStdString(net::json_failure_text(e, text));
        return false;
    }

private:
    // The whole answer when it is an object, an entry of a list, or a
    // structured value of an entry's field; all else is only counted.
    bool open(bool object, std::size_t n)
    {
        // As deep as the document reader goes, and no deeper: a captured
        // value is copied later, once per level.
        if (depth_ >= net::DECODE_MAX_DEPTH) {
            // Returning false from a handler ends the parse without a call to parse_error, so the
            // message has to be stored here.
            error = QString::fromUtf8(net::JsonTooDeep().what());
            return false;
        }
        // Inside a capture no new role is looked for. Otherwise the depth decides: 0 is the answer
        // itself, 1 an entry of the list, 2 the value of an entry's field.
        if (!sub_) {
            if (depth_ == 0 && object)
                begin_capture(top_object);
            else if (depth_ == 0)
                list_ = true;
            else if (object && list_ && depth_ == 1)
                begin_entry();
            else if (in_entry_ && depth_ == 2 && field_ >= 0)
                begin_capture(values_[size_t(field_)]);
        }
        // Counted only after begin_capture has noted the outer depth. A field's array opened at
        // depth 2 raises it to 3, and its end brings it back to 2, the noted depth, which ends the
        // capture.
        ++depth_;
        // sub_ may have been made just above, so the bracket that begins a capture is passed on to
        // the document parser too.
        if (!sub_)
            return true;
        return object ? sub_->start_object(n) : sub_->start_array(n);
    }
    bool close(bool object)
    {
        --depth_;
        if (sub_)
            return end_nested([&] { return object ? sub_->end_object() : sub_->end_array(); });
        // The depth is already lowered, so 1 means that the entry itself has ended and not an
        // object inside it.
        if (object && in_entry_ && depth_ == 1) {
            finish_entry();
            // With a cap of 2 the third item sets the flag and stops the parse, so the rest of an
            // oversized answer is never read. The surplus item stays in the list;
            // read_items_answer throws instead of returning it.
            too_many = out_.size() > max_entries_;
            return !too_many;
        }
        return true;
    }
    // Inside a structure being captured, or at a field items are made of.
    bool keeps() const { return sub_ || (in_entry_ && depth_ == 2 && field_ >= 0); }
    // Called only when keeps() is true, so without a capture field_ is a valid index. A field
    // repeated in an entry replaces its earlier value.
    bool scalar(Json v)
    {
        if (sub_)
            return forward_scalar(std::move(v));
        values_[size_t(field_)] = std::move(v);
        present_[size_t(field_)] = true;
        field_ = -1;
        return true;
    }
    // Turns the value back into the event it came from, because the document parser accepts events
    // only. Just null, booleans, numbers and strings arrive here, so the default case is the
    // string.
    bool forward_scalar(Json v)
    {
        switch (v.type()) {
        case Json::value_t::null:
            return sub_->null();
        case Json::value_t::boolean:
            return sub_->boolean(v.get<bool>());
        case Json::value_t::number_integer:
            return sub_->number_integer(v.get<number_integer_t>());
        case Json::value_t::number_unsigned:
            return sub_->number_unsigned(v.get<number_unsigned_t>());
        case Json::value_t::number_float:
            return sub_->number_float(v.get<number_float_t>(), {});
        default:
            return sub_->string(v.get_ref<string_t &>());
        }
    }
    // A structured value is built whole by the library's own document parser.
    void begin_capture(Json &target)
    {
        // The top object is no entry field and has no presence flag; for it field_ is still -1 and
        // must not be used as an index.
        if (&target != &top_object) {
            present_[size_t(field_)] = true;
            field_ = -1;
        }
        // The document parser writes straight into `target`, which must stay in place until the
        // capture ends. The false makes it report errors without throwing.
        sub_ = std::make_unique<DomParser>(target, false);
        sub_end_depth_ = depth_;
    }
    // The closing event must reach sub_ before sub_ is destroyed. Ends of structures nested deeper
    // in the captured value leave the depth above sub_end_depth_ and keep the capture going.
    template <typename Fn> bool end_nested(Fn &&close)
    {
        const bool ok = close();
        if (depth_ == sub_end_depth_)
            sub_.reset();
        return ok;
    }
    // values_ still holds what the previous entry left; clearing present_ is what keeps, say, an
    // old logo from passing to an entry without one.
    void begin_entry()
    {
        in_entry_ = true;
        field_ = -1;
        present_.fill(false);
    }
    // The pointers lead into values_, which the next entry overwrites, so they are good only for
    // this one call.
    void finish_entry()
    {
        in_entry_ = false;
        EntryFields fields {};
        for (size_t i = 0; i < F_COUNT; ++i)
            fields[i] = present_[i] ? &values_[i] : nullptr;
        builder_.add(fields, out_);
    }

    const ItemBuilder &builder_;
    ItemList &out_;
    const qsizetype max_entries_;
    // Brackets open at the moment: 0 outside the answer, 1 inside the list, 2 inside an entry.
    int depth_ = 0;
    bool list_ = false;
    bool in_entry_ = false;
    // The ItemField whose key was just read and whose value is awaited, or -1 for none.
    int field_ = -1;
    std::array<Json, F_COUNT> values_;
    std::array<bool, F_COUNT> present_ {};
    std::unique_ptr<DomParser> sub_;
    int sub_end_depth_ = 0;
};

} // namespace

// Entries that are not objects are skipped, as are those without an id. Unlike read_items_answer
// it does not test for a refusal: an object gives an empty list.
ItemList parse_items(const Json &answer, const QString &kind, const StreamAddressing &addressing,
    qsizetype max_entries)
{
    ItemList out;
    if (!answer.is_array())
        return out;
    // Bounded by the cap, so a huge answer cannot reserve room for more items than are allowed.
    out.reserve(std::min(qsizetype(answer.size()), max_entries));
    const ItemBuilder builder(kind, addressing);
    for (const Json &entry : answer) {
        if (!entry.is_object())
            continue;
        EntryFields fields {};
        for (size_t i = 0; i < F_COUNT; ++i)
            fields[i] = member(entry, ITEM_FIELDS[i]);
        builder.add(fields, out);
        if (out.size() > max_entries)
            throw too_many_entries(TOO_MANY_ITEMS, max_entries);
    }
    return out;
}

ItemList read_items_answer(const QByteArray &body, const QString &url, const QString &kind,
    const StreamAddressing &addressing, qsizetype max_entries)
{
    ItemList out;
    const ItemBuilder builder(kind, addressing);
    ItemsReader reader(builder, out, max_entries);
    // Declared out here because `text` may point into it and has to stay valid through the parse
    // and the failure message.
    std::string mended;
    const std::string_view text = net::well_formed_json_text(
        std::string_view(body.constData(), size_t(body.size())), mended);
    reader.text = text;
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        // Tested first: stopping at the cap makes sax_parse fail as broken text does, but leaves
        // no message in `error`.
        if (reader.too_many)
            throw too_many_entries(TOO_MANY_ITEMS, max_entries);
        throw invalid_answer(body, url, QStringLiteral("Invalid JSON document: ") + reader.error);
    }
    // top_object stays null unless the answer is an object, and null passes the test. An object
    // that refuses nothing, or a lone scalar, thus ends as an empty list.
    check_refusal(reader.top_object);
    return out;
}

QString search_needle(const QString &text)
{
    return textrules::lower_key(textrules::strip(text));
}

// An empty needle is contained in every name and returns the whole list. The copies share row_meta
// with their originals, so row metadata made once serves the filtered list too.
ItemList filter_items(const ItemList &items, const QString &needle)
{
    ItemList out;
    for (const XtreamItem &item : items)
        if (item.name_lower.contains(needle))
            out.append(item);
    return out;
}

// Categories store no lower-cased name, so it is made anew on each call.
CategoryList filter_categories(const CategoryList &categories, const QString &needle)
{
    CategoryList out;
    for (const XtreamCategory &c : categories)
        if (textrules::lower_key(c.name).contains(needle))
            out.append(c);
    return out;
}

// parse_categories already fills in a missing name, so its categories do not need this fallback.
QString category_display_name(const XtreamCategory &category)
{
    return category.name.isEmpty() ? UNNAMED : category.name;
}

// `starred` holds display names, not ids, so categories of the same name are starred together. The
// two groups are sorted separately and then joined, which keeps the starred ones in front whatever
// the order.
CategoryList category_display_order(
    const CategoryList &categories, const QSet<QString> &starred, const QString &order)
{
    CategoryList first, rest;
    for (const XtreamCategory &c : categories)
        (starred.contains(category_display_name(c)) ? first : rest).append(c);
    const auto key = [](const XtreamCategory &c) { return c.name; };
    return channels::sort_list(first, order, key) + channels::sort_list(rest, order, key);
}

ItemList sort_items(const ItemList &items, const QString &order)
{
    return channels::sort_list(items, order, [](const XtreamItem &item) { return item.name; });
}

QVariantMap item_row_meta(
    const XtreamItem &item, const std::optional<QString> &category, const QVariant &account)
{
    QVariantMap meta = item.meta();
    const bool series = item.kind == QLatin1String("series");
    if (item.id.isValid())
        meta.insert(series ? QStringLiteral("series_id") : QStringLiteral("stream_id"), item.id);
    QVariant tvg_id;
    // The row's own tvg_id comes from epg_channel_id, while item.tvg_id is found inside `meta`. A
    // live channel without a guide id gets an empty text; films and series get an invalid variant.
    if (item.kind == QLatin1String("live"))
        tvg_id = item.epg_channel_id.isNull() ? QString() : item.epg_channel_id.toString();
    // An empty extension falls back to the one in `meta`: an empty text for live channels and
    // films, and an invalid variant for series, whose payload has no "ext".
    const QVariant ext
        = item.ext.isEmpty() ? meta.value(QStringLiteral("ext")) : QVariant(item.ext);
    return { { QStringLiteral("kind"), item.kind }, { QStringLiteral("meta"), meta },
        { QStringLiteral("id"), item.id }, { QStringLiteral("logo"), item.logo },
        { QStringLiteral("tvg_id"), tvg_id },
        { QStringLiteral("category"), category ? QVariant(*category) : QVariant() },
        { QStringLiteral("name"), item.name }, { QStringLiteral("ext"), ext },
        { QStringLiteral("account"), account } };
}

} // namespace xtream

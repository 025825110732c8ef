/*
 * Stores a list of JSON records compactly and gives them back as JSON. The texts of all records
 * lie end to end in one string, and each Record notes where its texts start, how long they are
 * and, in flags, how to read them. push_back and append take a record apart, operator[] and
 * to_json put it together again. Copies of a list share their data until one is changed, so every
 * change must go through own(), and through own_texts() when it touches the texts.
 */
#include "favorite_list.h"

#include "config_values.h"

#include <QByteArray>

#include <array>
#include <limits>
#include <stdexcept>

namespace channels {

namespace {

// The order is relied on twice: usual_form compares members by position, and the Field values
// index this array.
constexpr std::array<const char *, 5> FIELD_NAMES
    = { "url", "name", "category", "logo", "account" };

// The view points into v, so v must outlive it; a value that is not a string makes get_ref throw.
std::string_view text_of(const Json &v)
{
    return v.get_ref<const std::string &>();
}

// load_favorites' form: url, name, category, logo and perhaps a non-empty
// account, in this order; url, name and account texts.
bool usual_form(const Json &record)
{
    // Members in another order fail the test below and are stored whole, so that the record comes
    // back with its own order.
    if (!record.is_object() || (record.size() != 4 && record.size() != 5))
        return false;
    const auto &members = record.get_ref<const Json::object_t &>();
    for (std::size_t k = 0; k < members.size(); ++k)
        if ((members.begin() + std::ptrdiff_t(k))->first != FIELD_NAMES[k])
            return false;
    const auto at = [&](std::size_t k) -> const Json & {
        return (members.begin() + std::ptrdiff_t(k))->second;
    };
    // An empty account does not pass, because append takes an empty account for a missing one and
    // the member would be lost on the way back.
    return at(0).is_string() && at(1).is_string()
        && (members.size() == 4 || (at(4).is_string() && !text_of(at(4)).empty()));
}

QByteArray json_text(const Json &v)
{
    return settings::dump_json(v);
}

} // namespace

FavoriteList::FavoriteList(const Json &list)
{
    if (!list.is_array())
        return;
    reserve(list.size(), 0);
    for (const Json &record : list)
        push_back(record);
}

// Gives data that no other list shares, creating it for an empty list. The copy still shares the
// texts string, which own_texts separates only when needed.
FavoriteList::Data &FavoriteList::own()
{
    if (!data_)
        data_ = std::make_shared<Data>();
    else if (data_.use_count() > 1)
        data_ = std::make_shared<Data>(*data_);
    return *data_;
}

std::string &FavoriteList::own_texts(Data &d)
{
    if (!d.texts)
        d.texts = std::make_shared<std::string>();
    else if (d.texts.use_count() > 1)
        d.texts = std::make_shared<std::string>(*d.texts);
    return *d.texts;
}

void FavoriteList::reserve(std::size_t records, std::size_t text_bytes)
{
    Data &d = own();
    d.records.reserve(records);
    own_texts(d).reserve(text_bytes);
}

void FavoriteList::squeeze()
{
    if (!data_)
        return;
    // Only spare capacity is given back. Texts of records left out by without() remain in the
    // string.
    Data &d = own();
    d.records.shrink_to_fit();
    own_texts(d).shrink_to_fit();
}

void FavoriteList::add(std::initializer_list<std::string_view> fields, std::uint8_t flags)
{
    Data &d = own();
    std::string &texts = own_texts(d);
    Record r;
    r.at = texts.size();
    r.flags = flags;
    int f = 0;
    for (std::string_view text : fields) {
        // Sizes are kept in 32 bits. If this throws, the record is not added; fields appended
        // before it stay in the string with nothing referring to them.
        if (text.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("a favourite's text is too long");
        r.size[f++] = std::uint32_t(text.size());
        texts.append(text);
    }
    d.records.push_back(r);
}

void FavoriteList::append(std::string_view url, std::string_view name, const Json &category,
    const Json &logo, std::string_view account)
{
    std::uint8_t flags = account.empty() ? 0 : HAS_ACCOUNT;
    // A text as it is; any other value as its JSON text, flagged.
    QByteArray category_json, logo_json;
    // The two buffers live outside the lambda because the views returned point into them until
    // add() has copied the bytes. A null logo is stored as the four letters null with LOGO_JSON
    // set; without the flag it would come back as the string "null".
    const auto stored = [&flags](const Json &v, QByteArray &json, std::uint8_t json_flag) {
        if (v.is_string())
            return text_of(v);
        json = json_text(v);
        flags |= json_flag;
        return std::string_view(json.constData(), size_t(json.size()));
    };
    const std::string_view category_text = stored(category, category_json, CATEGORY_JSON);
    const std::string_view logo_text = stored(logo, logo_json, LOGO_JSON);
    add({ url, name, category_text, logo_text, account }, flags);
}

void FavoriteList::push_back(const Json &record)
{
    if (usual_form(record)) {
        const auto &members = record.get_ref<const Json::object_t &>();
        const auto at = [&](std::size_t k) -> const Json & {
            return (members.begin() + std::ptrdiff_t(k))->second;
        };
        append(text_of(at(0)), text_of(at(1)), at(2), at(3),
            record.size() == 5 ? text_of(at(4)) : std::string_view());
        return;
    }
    // Any other record is kept as its JSON text in the first slot, and OTHER_FORM tells readers to
    // parse it.
    const QByteArray whole = json_text(record);
    add({ std::string_view(whole.constData(), size_t(whole.size())) }, OTHER_FORM);
}

std::string_view FavoriteList::field(const Record &r, int f) const
{
    // Only the start of the record is stored, so the sizes before field f are added up. With at
    // 100 and sizes 20, 4 and 6, field 2 starts at 124 and is 6 bytes long.
    std::uint64_t at = r.at;
    for (int k = 0; k < f; ++k)
        at += r.size[k];
    return std::string_view(*data_->texts).substr(at, r.size[f]);
}

Json FavoriteList::other_form(const Record &r) const
{
    const std::string_view text = field(r, URL);
    // fromRawData wraps the stored bytes without copying them, so the array must not be kept
    // beyond the parse.
    return settings::parse_json(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
}

Json FavoriteList::operator[](std::size_t i) const
{
    const Record &r = data_->records.at(i);
    if (r.flags & OTHER_FORM)
        return other_form(r);
    const auto json_field = [&](int f, std::uint8_t json_flag) {
        const std::string_view text = field(r, f);
        return (r.flags & json_flag)
            ? settings::parse_json(QByteArray::fromRawData(text.data(), qsizetype(text.size())))
            : Json(std::string(text));
    };
    Json out = Json::object();
    // The members are appended straight to the container in the order of FIELD_NAMES, which is the
    // order usual_form accepts, so the result can be pushed back unchanged.
    auto &members = out.get_ref<Json::object_t &>();
    members.reserve((r.flags & HAS_ACCOUNT) ? 5 : 4);
    members.emplace_back(FIELD_NAMES[URL], std::string(field(r, URL)));
    members.emplace_back(FIELD_NAMES[NAME], std::string(field(r, NAME)));
    members.emplace_back(FIELD_NAMES[CATEGORY], json_field(CATEGORY, CATEGORY_JSON));
    members.emplace_back(FIELD_NAMES[LOGO], json_field(LOGO, LOGO_JSON));
    if (r.flags & HAS_ACCOUNT)
        members.emplace_back(FIELD_NAMES[ACCOUNT], std::string(field(r, ACCOUNT)));
    return out;
}

Json FavoriteList::to_json() const
{
    Json out = Json::array();
    auto &items = out.get_ref<Json::array_t &>();
    items.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        items.push_back((*this)[i]);
    return out;
}

QString FavoriteList::text(std::size_t i, Field f) const
{
    const Record &r = data_->records.at(i);
    if (r.flags & OTHER_FORM)
        return settings::get_text(other_form(r), FIELD_NAMES[f]);
    // A category or logo that is not a text reads as empty here, so JSON such as null is not shown
    // as a word; operator[] still returns the value itself.
    if ((f == CATEGORY && (r.flags & CATEGORY_JSON)) || (f == LOGO && (r.flags & LOGO_JSON)))
        return QString();
    const std::string_view text = field(r, f);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool FavoriteList::has_address(std::size_t i) const
{
    const Record &r = data_->records.at(i);
    // In the usual form the stored size answers the question without building a string.
    return r.flags & OTHER_FORM ? !text(i, URL).isEmpty() : r.size[URL] > 0;
}

std::optional<std::size_t> FavoriteList::find(const QString &url, std::size_t from) const
{
    // Compared as the UTF-8 the records hold: a million addresses are not
    // each made a QString.
    const QByteArray wanted = url.toUtf8();
    const std::string_view want(wanted.constData(), size_t(wanted.size()));
    // A start at or past the end finds nothing and touches no data, which without() relies on
    // after a hit in the last record.
    for (std::size_t i = from; i < size(); ++i) {
        const Record &r = data_->records[i];
        if (r.flags & OTHER_FORM ? text(i, URL) == url : field(r, URL) == want)
            return i;
    }
    return std::nullopt;
}

FavoriteList FavoriteList::without(const QString &url, std::vector<std::size_t> *places) const
{
    FavoriteList out;
    if (!data_)
        return out;
    Data &d = out.own();
    // The texts are shared, the records left out keeping their few bytes
    // there: a list of millions is not copied while the window waits.
    d.texts = data_->texts;
    d.records.reserve(size());
    std::size_t next = 0;
    // Copies the runs between hits. With five records and hits at 1 and 3 it copies 0, 2 and 4;
    // the round without a hit copies the tail and ends the loop.
    for (std::optional<std::size_t> hit = find(url);; hit = find(url, *hit + 1)) {
        const std::size_t end = hit ? *hit : size();
        d.records.insert(d.records.end(), data_->records.begin() + std::ptrdiff_t(next),
            data_->records.begin() + std::ptrdiff_t(end));
        if (!hit)
            break;
        // The places are indices into this list, not the result, in ascending order.
        if (places)
            places->push_back(*hit);
        next = *hit + 1;
    }
    return out;
}

bool operator==(const FavoriteList &a, const FavoriteList &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const FavoriteList::Record &ra = a.data_->records[i];
        const FavoriteList::Record &rb = b.data_->records[i];
        // Flags come first because equal bytes can mean different values: the text "null" and a
        // JSON null differ only there.
        if (ra.flags != rb.flags)
            return false;
        // Contents are compared, not offsets, so a list made by without() equals one built afresh
        // from the same records.
        for (int f = 0; f < FavoriteList::FIELDS; ++f)
            if (a.field(ra, f) != b.field(rb, f))
                return false;
    }
    return true;
}

} // namespace channels

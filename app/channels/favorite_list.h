#pragma once

// The favourites as the window holds them: the records of the stored list
// as load_favorites gives them, oldest first. A million favourites as JSON
// objects take half a gigabyte beside the settings document's own copy;
// here a record of load_favorites' form ({"url", "name", "category", "logo"}
// and "account") is its texts in one buffer with their lengths, a few dozen
// bytes, and a record of any other form is kept as its JSON text. Copies
// share the records (a view's rows hold one) until one of them changes.

#include "config_json.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace channels {

using Json = settings::Json;

class FavoriteList
{
public:
    enum Field { URL, NAME, CATEGORY, LOGO, ACCOUNT };

    FavoriteList() = default;
    // The records of a JSON list, kept exactly as they are; anything else
    // is an empty list.
    explicit FavoriteList(const Json &list);
    FavoriteList &operator=(const Json &list) { return *this = FavoriteList(list); }

    Json to_json() const;
    // The record at `i`, as JSON.
    Json operator[](std::size_t i) const;
    std::size_t size() const { return data_ ? data_->records.size() : 0; }
    bool empty() const { return size() == 0; }
    // What it stands for is always a JSON list.
    bool is_array() const { return true; }

    void push_back(const Json &record);
    // A record of load_favorites' form; `account` only when not empty.
    void append(std::string_view url, std::string_view name, const Json &category, const Json &logo,
        std::string_view account);
    void reserve(std::size_t records, std::size_t text_bytes);
    // Gives back the room left over from filling it.
    void squeeze();

    // A member of the record as get_text reads it: its text, "" when it is
    // absent or not a text.
    QString text(std::size_t i, Field field) const;
    // Whether the record has an address ("url" is a text, not empty).
    bool has_address(std::size_t i) const;
    // The first record from `from` on whose address is `url`.
    std::optional<std::size_t> find(const QString &url, std::size_t from = 0) const;
    // The list without the records whose address is `url`; their places go
    // to `places` when it is given.
    FavoriteList without(const QString &url, std::vector<std::size_t> *places = nullptr) const;

    friend bool operator==(const FavoriteList &a, const FavoriteList &b);
    friend bool operator==(const FavoriteList &a, const Json &b) { return a.to_json() == b; }

private:
    static constexpr int FIELDS = 5;
    // Flags of a record.
    static constexpr std::uint8_t CATEGORY_JSON = 1; // the category is JSON text, not a text
    static constexpr std::uint8_t LOGO_JSON = 2;
    static constexpr std::uint8_t HAS_ACCOUNT = 4;
    static constexpr std::uint8_t OTHER_FORM = 8; // the whole record as JSON text, in URL

    struct Record
    {
        std::uint64_t at = 0; // its first byte in `texts`; the fields follow one another
        std::uint32_t size[FIELDS] = {};
        std::uint8_t flags = 0;
    };
    struct Data
    {
        // Shared by the lists made from one another by taking records out;
        // written only by a list that holds it alone.
        std::shared_ptr<std::string> texts;
        std::vector<Record> records;
    };
    static std::string &own_texts(Data &d);

    std::string_view field(const Record &r, int f) const;
    // The record's JSON text, for a record of another form.
    Json other_form(const Record &r) const;
    Data &own();
    void add(std::initializer_list<std::string_view> fields, std::uint8_t flags);

    std::shared_ptr<Data> data_;
};

} // namespace channels

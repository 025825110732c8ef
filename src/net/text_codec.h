#pragma once

// Decoding of bodies and files into UTF-8 text: strict decoding in a named
// character set, and UTF-8 decoding that drops or replaces invalid bytes the
// way Python's "ignore" and "replace" error handlers do. Texts stay UTF-8
// std::string: large playlists never pass through UTF-16 as a whole.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace net {

// True when `bytes` is valid UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

enum class Utf8Errors { Ignore, Replace };

// `bytes` as UTF-8 with each invalid sequence dropped (Ignore) or replaced by
// one U+FFFD per maximal invalid part (Replace).
std::string clean_utf8(std::string_view bytes, Utf8Errors errors);

// Block-wise UTF-8 decoding that drops invalid sequences and carries an
// incomplete sequence at the end of one block over to the next.
class Utf8IncrementalDecoder
{
public:
    // Appends the text of `block` to `out`.
    void decode(std::string_view block, std::string &out);
    // Ends the input: an incomplete sequence still held is dropped.
    void finish(std::string &out);

private:
    std::string carry_;
};

// Strict decoding of `bytes` in the character set `name` (any letter case;
// common aliases such as "latin-1", "utf8", "us-ascii", "cp1251" accepted).
// None when the name is unknown or the bytes are invalid in it.
std::optional<std::string> decode_strict(std::string_view bytes, const QString &name);

// A body as text: strictly in `charset` when given and it decodes, else as
// UTF-8 with invalid bytes replaced.
std::string decode_text(std::string_view bytes, const std::optional<QString> &charset);

// Count of code points in valid UTF-8 text.
size_t count_code_points(std::string_view utf8);
// Byte offset of the code point with index `n` (the size when n is past the end).
size_t offset_of_code_point(std::string_view utf8, size_t n);

} // namespace net

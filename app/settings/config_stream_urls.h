#pragma once

// Stream addresses that carry an account's credentials in their path:
// <server>/<live|movie|series>/<user name>/<password>/<file>. The settings
// file keeps such addresses (last channel, recent channels, favourites) with
// the password segment masked; it comes back from the credential store.

#include <QString>

#include <optional>

namespace settings {

// What the settings file holds in place of the password segment.
inline constexpr char STREAM_PASSWORD_MARK[] = "***";

// A user name or password as a path segment: "/", "?" and "#" percent-encoded
// so the address keeps its shape, everything else as it is.
QString stream_path_segment(const QString &text);
// The inverse of stream_path_segment.
QString decode_stream_path_segment(const QString &segment);

struct StreamUrlParts
{
    QString server; // everything before "/<section>/"
    QString section; // "live", "movie" or "series"
    QString username; // decoded
    QString password_segment; // as it stands in the address
    QString rest; // the file name and whatever follows it
    // The address with another password segment.
    QString with_password_segment(const QString &segment) const;
};

// The parts of an address of that form (with a scheme), or none.
std::optional<StreamUrlParts> split_stream_url(const QString &url);

} // namespace settings

#include "config_stream_urls.h"

#include <QStringList>

namespace settings {

QString stream_path_segment(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('/'))
            out += QLatin1String("%2F");
        else if (c == QLatin1Char('?'))
            out += QLatin1String("%3F");
        else if (c == QLatin1Char('#'))
            out += QLatin1String("%23");
        else
            out += c;
    }
    return out;
}

QString decode_stream_path_segment(const QString &segment)
{
    QString out = segment;
    out.replace(QLatin1String("%2F"), QLatin1String("/"), Qt::CaseInsensitive);
    out.replace(QLatin1String("%3F"), QLatin1String("?"), Qt::CaseInsensitive);
    out.replace(QLatin1String("%23"), QLatin1String("#"), Qt::CaseInsensitive);
    return out;
}

QString StreamUrlParts::with_password_segment(const QString &segment) const
{
    return server + QLatin1Char('/') + section + QLatin1Char('/') + stream_path_segment(username)
        + QLatin1Char('/') + segment + QLatin1Char('/') + rest;
}

std::optional<StreamUrlParts> split_stream_url(const QString &url)
{
    const qsizetype scheme_end = url.indexOf(QLatin1String("://"));
    if (scheme_end <= 0)
        return std::nullopt;
    // The path ends where a query or fragment begins; credentials never hold
    // a bare "?" or "#".
    qsizetype path_end = url.size();
    for (const QChar c : { QLatin1Char('?'), QLatin1Char('#') }) {
        const qsizetype at = url.indexOf(c, scheme_end + 3);
        if (at >= 0 && at < path_end)
            path_end = at;
    }
    const QString path = url.left(path_end);
    const QStringList segments = path.mid(scheme_end + 3).split(QLatin1Char('/'));
    // host, section, user, password, file at the least.
    if (segments.size() < 5)
        return std::nullopt;
    const qsizetype n = segments.size();
    const QString &section = segments.at(n - 4);
    if (section != QLatin1String("live") && section != QLatin1String("movie")
        && section != QLatin1String("series"))
        return std::nullopt;
    if (segments.at(n - 3).isEmpty() || segments.at(n - 2).isEmpty()
        || segments.at(n - 1).isEmpty())
        return std::nullopt;
    StreamUrlParts parts;
    parts.server
        = url.left(scheme_end + 3) + QStringList(segments.mid(0, n - 4)).join(QLatin1Char('/'));
    parts.section = section;
    parts.username = decode_stream_path_segment(segments.at(n - 3));
    parts.password_segment = segments.at(n - 2);
    parts.rest = segments.at(n - 1) + url.mid(path_end);
    return parts;
}

} // namespace settings

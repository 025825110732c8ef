/*
 * Turns the outcome of a playlist load into user-facing text and into status fields of the saved
 * playlist's record. A failure message is either matched against known phrases to give a short
 * header line, or masked, cut and stored in the record. A success stores size, channel count and
 * time, and clears the stored failure. Both writers change the caller's Json in place and return
 * whether they did, so saving it is left to the caller.
 */
#include "playlist_status.h"

#include "debug.h"
#include "text_rules.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace sources {

namespace {

// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("sources", text);
}

// The pointer refers into `saved`, so writes through it change the caller's map. An empty name, a
// map that is no object, and a missing or non-object entry all give null.
Json *record_of(Json &saved, const QString &name)
{
    if (name.isEmpty() || !saved.is_object())
        return nullptr;
    auto it = saved.find(name.toStdString());
    if (it == saved.end() || !it->is_object())
        return nullptr;
    return &*it;
}

} // namespace

QString playlist_error_text(const QString &message)
{
    return platform::redact(message);
}

// The first match wins, so the order of the checks is part of the result. Phrases are compared in
// lower case and must be written that way here; the two limit patterns run on the original text
// and are case-sensitive.
QString _playlist_error_summary(const QString &error)
{
    const QString lower = error.toLower();
    auto has = [&](const char *w) { return lower.contains(QLatin1String(w)); };
    // First: the folder's path may hold any of the words below.
    if (has("could not be kept in the cache folder"))
        return tr("The cache folder cannot be written");
    // Before the statuses: a proxy's 403 is no verdict of the server's.
    if (has("the proxy refused the tunnel"))
        return tr("Could not reach the server");
    // The download's own limits, ahead of the statuses too: their figures are
    // no status codes.
    static const QRegularExpression too_many(QStringLiteral("holds more than (\\d+) channels"));
    static const QRegularExpression too_large(QStringLiteral("is larger than (\\d+) MB"));
    const auto figure = [](const QRegularExpressionMatch &m) {
        return translations::group_digits(m.captured(1).toLongLong());
    };
    if (const auto m = too_many.match(error); m.hasMatch())
        return tr("Too many channels (over %1)").arg(figure(m));
    if (const auto m = too_large.match(error); m.hasMatch())
        return tr("Too large (over %1 MB)").arg(figure(m));
    if (error.contains(QLatin1String("404")) || has("not found"))
        return tr("Playlist not found on the server");
    if (error.contains(QLatin1String("401")) || error.contains(QLatin1String("403"))
        || has("forbidden") || has("unauthorized"))
        return tr("The server rejected these credentials");
    // Must stay ahead of the connection check: "Connection timed out" holds words of both and is
    // reported as no response.
    if (has("timeout") || has("timed out"))
        return tr("The server did not respond");
    if (has("connection") || has("resolve") || has("name or service"))
        return tr("Could not reach the server");
    if (has("did not return a playlist"))
        return tr("The server did not return a playlist");
    if (has("holds no channels"))
        return tr("The playlist holds no channels");
    return tr("Could not refresh");
}

QString playlist_no_address_text()
{
    return tr("This saved playlist has no address. Use Edit in Manage Playlists to enter one.");
}

// Each unit is cut down, not rounded: 90 to 119 seconds give 1 minute, and 7199 seconds give 1
// hour. Hours run up to 47, so days start at 2 and need no singular text.
QString _human_age(double seconds)
{
    if (seconds < 90)
        return tr("Updated just now");
    const long long minutes = static_cast<long long>(seconds / 60);
    if (minutes == 1)
        return tr("Updated 1 minute ago");
    if (minutes < 60)
        return tr("Updated {n} minutes ago")
            .replace(QLatin1String("{n}"), QString::number(minutes));
    const long long hours = static_cast<long long>(seconds / 3600);
    if (hours == 1)
        return tr("Updated 1 hour ago");
    if (hours < 48)
        return tr("Updated {n} hours ago").replace(QLatin1String("{n}"), QString::number(hours));
    const long long days = static_cast<long long>(seconds / 86400);
    return tr("Updated {n} days ago").replace(QLatin1String("{n}"), QString::number(days));
}

bool record_playlist_cache_meta(Json &saved, const QString &name,
    const std::optional<QString> &cache_path, qsizetype channel_count, const QDateTime &now)
{
    Json *rec = record_of(saved, name);
    if (!rec)
        return false;
    // A missing path becomes an empty one just to build the QFileInfo; the test below still checks
    // `cache_path` itself.
    QFileInfo info(cache_path.value_or(QString()));
    if (!cache_path || !info.exists()) {
        // A source without a cached copy (a local file) gets no size or time,
        // but an old failure no longer describes it.
        auto it = rec->find("cache_last_error");
        // An absent or already empty error means there is nothing to change. A value of another
        // type, such as null, is replaced by an empty text.
        if (it == rec->end() || (it->is_string() && it->get<std::string>().empty()))
            return false;
        (*rec)["cache_last_error"] = "";
        return true;
    }
    (*rec)["cache_size"] = static_cast<long long>(info.size());
    (*rec)["cache_channels"] = static_cast<long long>(channel_count);
    (*rec)["cache_last_update"] = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    (*rec)["cache_last_error"] = "";
    return true;
}

// Masking comes before the cut, so the length limit applies to the masked text. The size, channel
// count and time of the last success stay as they were.
bool note_playlist_cache_error(Json &saved, const QString &name, const QString &error)
{
    Json *rec = record_of(saved, name);
    if (!rec)
        return false;
    (*rec)["cache_last_error"]
        = textrules::cut_codepoints(playlist_error_text(error), CACHE_ERROR_MAX_CHARS)
              .toStdString();
    return true;
}

} // namespace sources

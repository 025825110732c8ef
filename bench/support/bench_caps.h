#pragma once

// The refusals of the program's size caps, in the caps' own words: a bomb
// counts as measured only when one of them ended its load, not on any text
// that speaks of a size (a connection refused or a failed read is not a cap).
// Also how bench_download_bombs tells a measured end from any other.

#include "app_constants.h"
#include "epg_index_thread.h"
#include "epg_xml_fetch_thread.h"
#include "failure_text.h"
#include "playlist_fetch_thread.h"
#include "xtream_catalog.h"

#include <QString>
#include <QStringList>

namespace bench {

// Whether `text` holds the refusal of one of the caps.
inline bool cap_refusal(const QString &text)
{
    const QStringList caps {
        playlist_too_large_text(M3U_PLAYLIST_MAX_BYTES),
        playlist_too_many_channels_text(M3U_PLAYLIST_MAX_CHANNELS),
        guide::guide_too_large_text(guide::EPG_MAX_GUIDE_BYTES),
        QStringLiteral("the guide holds more than %1 programmes").arg(guide::EPG_MAX_PROGRAMMES),
        // The Xtream refusals write their figures grouped ("10,000,000").
        QStringLiteral("The answer lists more than %1 categories")
            .arg(net::shown_figure(xtream::XTREAM_MAX_LIST_ENTRIES)),
        // "The answer from <address> holds more than N values"
        QStringLiteral(" holds more than %1 values").arg(net::shown_figure(net::DECODE_MAX_VALUES)),
        // The refusals of an input that makes nothing: a playlist without a
        // channel, a guide whose programmes are all dropped.
        QStringLiteral("The playlist holds no channels"),
        QStringLiteral("The TV guide holds no programmes"),
    };
    for (const QString &cap : caps)
        if (text.contains(cap))
            return true;
    return false;
}

// Why a worker load that ended with `outcome` measures nothing, or none when
// it does. The outcome is "loaded …" or "indexed: …" when the input was taken
// in, "no report…", "no index" or "guide not written" when the load never
// came to its end, else the load's error text. A bomb is measured only once
// a cap refused it: were it taken in, the cap it was made for let it through.
inline const char *unmeasured_end(const QString &outcome, bool bomb)
{
    if (outcome.startsWith(QLatin1String("no report")) || outcome == QLatin1String("no index")
        || outcome == QLatin1String("guide not written"))
        return "the load did not run to its end";
    const bool taken_in = outcome.startsWith(QLatin1String("loaded"))
        || outcome.startsWith(QLatin1String("indexed"));
    if (bomb) {
        if (cap_refusal(outcome))
            return nullptr;
        return taken_in ? "the cap let it in" : "the load failed";
    }
    return taken_in ? nullptr : "the load failed";
}

} // namespace bench

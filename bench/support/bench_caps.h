#pragma once

// The refusals of the program's size caps, in the caps' own words: a bomb
// counts as measured only when one of them ended its load, not on any text
// that speaks of a size (a connection refused or a failed read is not a cap).

#include "app_constants.h"
#include "epg_index_thread.h"
#include "epg_xml_fetch_thread.h"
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
        QStringLiteral("The answer lists more than %1 categories")
            .arg(xtream::XTREAM_MAX_LIST_ENTRIES),
        // "The answer from <address> holds more than N values"
        QStringLiteral(" holds more than %1 values").arg(net::DECODE_MAX_VALUES),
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

} // namespace bench

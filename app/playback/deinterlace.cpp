/*
 * Keeps one labelled filter entry in the player's "vf" chain, recognising it by its label in both
 * forms the chain can take, text or a list of maps, so that a repeated switch changes nothing.
 */
#include "deinterlace.h"

#include "mpv_player.h"

#include <QVariantMap>

namespace playback {

namespace {

QString label_mark()
{
    return QLatin1Char('@') + QLatin1String(DEINTERLACE_LABEL) + QLatin1Char(':');
}

} // namespace

bool deinterlace_in_chain(const QVariant &vf)
{
    if (vf.typeId() == QMetaType::QString)
        return vf.toString().contains(label_mark());
    // An unset or otherwise typed value counts as a chain without the filter.
    if (vf.typeId() != QMetaType::QVariantList)
        return false;
    for (const QVariant &entry : vf.toList())
        if (entry.toMap().value(QStringLiteral("label")).toString()
            == QLatin1String(DEINTERLACE_LABEL))
            return true;
    return false;
}

QString vf_with_deinterlace(const QString &vf_text, bool on)
{
    if (!on)
        return vf_text;
    const QString entry = QString::fromLatin1(DEINTERLACE_ENTRY);
    return vf_text.isEmpty() ? entry : entry + QLatin1Char(',') + vf_text;
}

void apply_deinterlace(MpvPlayer &player, bool on)
{
    player.set_once(QStringLiteral("deinterlace"), QStringLiteral("no"));
    if (deinterlace_in_chain(player.read_property(QStringLiteral("vf"))) == on)
        return;
    // Removal goes by label alone: "@deinterlace:" loses its colon and becomes "@deinterlace", so
    // the other filters stay.
    if (on)
        player.command(
            { QStringLiteral("vf"), QStringLiteral("add"), QString::fromLatin1(DEINTERLACE_ENTRY) });
    else
        player.command({ QStringLiteral("vf"), QStringLiteral("remove"), label_mark().chopped(1) });
}

} // namespace playback

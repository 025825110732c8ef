#pragma once

// Deinterlacing as the "Deinterlace" switch (setting deinterlaceEnabled)
// asks for it: only frames flagged interlaced are deinterlaced, one frame
// out per frame in, so progressive video passes untouched at its own frame
// rate. libmpv's own "deinterlace" switch is left off: it filters every
// frame and hands out one frame per field, twice the source's rate even for
// progressive streams. The filter is one labelled entry of the player's
// "vf" list, next to the video filters of the Filters menu.

#include <QString>
#include <QVariant>

class MpvPlayer;

namespace playback {

inline constexpr char DEINTERLACE_LABEL[] = "deinterlace";
// bwdif over interlaced frames only, a frame per frame, field order as flagged.
inline constexpr char DEINTERLACE_ENTRY[]
    = "@deinterlace:lavfi-bwdif=mode=send_frame:parity=auto:deint=interlaced";

// True when a "vf" value (as read back, or as text) holds the filter.
bool deinterlace_in_chain(const QVariant &vf);
// The Filters menu's "vf" text (which never holds the filter) with the
// filter put first when `on`.
QString vf_with_deinterlace(const QString &vf_text, bool on);
// Puts the filter into the player's chain or takes it out; asks libmpv only
// when the chain it last reported differs. Throws MpvError.
void apply_deinterlace(MpvPlayer &player, bool on);

} // namespace playback

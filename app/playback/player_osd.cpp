/*
 * Passes the text and its duration to the player as a show-text command, dropping standard
 * exceptions.
 */
#include "player_osd.h"

#include "mpv_player.h"

namespace playback {

void show_text(MpvPlayer *player, const QString &text, int ms)
{
    if (!player)
        return;
    try {
        player->command({ QStringLiteral("show-text"), text, QString::number(ms) });
    } catch (const std::exception &) { }
}

} // namespace playback

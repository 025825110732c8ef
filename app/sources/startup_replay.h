#pragma once

// What the window replays at start-up: the last playlist or Xtream account,
// the last single stream, or the last multi-view grid, chosen by the setting
// "startupAction". The decision is made here from the settings document; the
// window carries it out.

#include "playlist_policy.h"

#include <QString>

namespace sources {

// Milliseconds after the window is shown.
inline constexpr int STARTUP_ACTION_DELAY_MS = 200;
inline constexpr int CACHE_PRUNE_DELAY_MS = 8000;

// "lastStream" is read as "lastChannel"; values other than the four give "none".
QString normalise_startup_action(const QString &mode);
// The choice as the window keeps it when read from the document: default
// "lastPlaylist", "lastStream" read as "lastChannel", nothing else checked.
QString read_startup_action(const Json &config);

struct StartupStep
{
    enum Kind {
        Nothing,
        PlaySingle, // source, label
        RestoreMultiView, // the grid decides for itself whether it has anything
        LoadXtream, // account: name, username, password, server
        LoadFile, // source, name
        LoadUrl, // source, name
        PlaylistNotFound, // box, then "lastPlaylistURL" is cleared
    };
    Kind kind = Nothing;
    QString source;
    QString name;
    Json account;
};

// "lastXtreamAccount" as the replay opens it. Without a credential store its
// password is never written to the file, while the account's own entry in
// "xtreamAccounts" may still hold it: that one serves when the name, server
// and user name agree.
Json last_xtream_account(const Json &config);

// Logs as it decides, like the replay itself.
StartupStep decide_startup_step(const QString &action, const Json &config);

} // namespace sources

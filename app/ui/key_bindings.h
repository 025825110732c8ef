#pragma once

// The player's keyboard shortcuts as one ordered table, tested from the top,
// and the libmpv names under which every other key is handed to the player.
// Pure functions of the key press: the main window runs what they answer.

#include <QString>
#include <QStringList>
#include <Qt>

#include <optional>
#include <vector>

class MpvPlayer;

namespace overlay {

enum class KeyAction {
    None, // no row matched
    TogglePause,
    Screenshot,
    Stop,
    VolumeDown,
    VolumeUp,
    FrameStep,
    FrameBackStep,
    ToggleFullscreen,
    TogglePip,
    ToggleMultiview,
    ExitFullscreen,
    Seek, // by `seconds`
    NextChannel,
    PreviousChannel,
    CycleSubtitles, // in `direction`
    ToggleRecording,
    Back,
    Swallow, // the backtick and the tilde: never reach the player's console
};

struct KeyRow
{
    KeyAction action = KeyAction::None;
    QString diagnostic;
    double seconds = 0.0;
    int direction = 1;
};

// The first row of the table that the key press matches. `text` is the key's
// text as delivered (the rows compare it lower-cased).
KeyRow match_key(int key, const QString &text, Qt::KeyboardModifiers mods, bool fullscreen);

// A row of the table that also types a character, pressed without Ctrl, Alt
// or Meta: the keys a list's type-ahead would take for itself.
bool is_typed_shortcut(int key, const QString &text, Qt::KeyboardModifiers mods);

// A text is printable unless a character is of Unicode category Other or
// Separator; the ASCII space counts as printable.
bool is_printable(const QString &text);

// The libmpv key name with its modifier prefixes, or none. `log` receives the
// diagnostic lines of the mapping.
std::optional<QString> mpv_key_name(
    int key, const QString &text, Qt::KeyboardModifiers mods, QStringList *log = nullptr);

// Keys the window hands on to libmpv that the keyboard help promises an
// effect for. libmpv starts without its own bindings, so the window binds
// these itself (libmpv's "keybind" command) when the main player is made.
struct PlayerKeyCommand
{
    const char *key; // as the forwarding names it
    const char *command;
};
const std::vector<PlayerKeyCommand> &player_key_commands();
// Sends the bindings to `player`; a refused one is written to `log`.
void bind_player_keys(MpvPlayer *player, QStringList *log = nullptr);

// "Shift", "Ctrl", "Alt", "Meta" for the modifiers held, or just "None".
QStringList format_modifiers(Qt::KeyboardModifiers mods);

} // namespace overlay

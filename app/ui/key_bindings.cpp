/*
 * Turns Qt key presses into two kinds of result: a row naming a player action with its diagnostic
 * text, or a key name in libmpv's spelling. match_key does the first and depends on the order of
 * its tests; is_typed_shortcut asks it whether a typed character has an action. mpv_key_name does
 * the second, trying the event's text, then a table of named keys, then the letter range.
 * bind_player_keys hands a fixed table of extra commands to the player. Apart from that constant
 * table no state is kept between calls.
 */
#include "key_bindings.h"

#include "mpv_player.h"

#include <QChar>

namespace overlay {

namespace {

bool is_key(int key, std::initializer_list<int> keys)
{
    for (int k : keys) {
        if (key == k)
            return true;
    }
    return false;
}

// The row of an action that takes no quantity: seconds stay 0 and the direction stays 1. The
// diagnostics are read as Latin-1, so keep them to those characters.
KeyRow row(KeyAction action, const char *diagnostic)
{
    return { action, QString::fromLatin1(diagnostic), 0.0, 1 };
}

// The sign of the seconds carries the direction: 10 goes forward, -10 goes back.
KeyRow seek_row(double seconds, const char *diagnostic)
{
    return { KeyAction::Seek, QString::fromLatin1(diagnostic), seconds, 1 };
}

// libmpv's names of keys whose text is empty or not printable.
std::optional<QString> named_key(int key)
{
    // Enter and Return share one name. A key without an entry gives none, after which mpv_key_name
    // still tries the letters.
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral("SPACE");
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return QStringLiteral("ENTER");
    case Qt::Key_Tab:
        return QStringLiteral("TAB");
    case Qt::Key_Up:
        return QStringLiteral("UP");
    case Qt::Key_Down:
        return QStringLiteral("DOWN");
    case Qt::Key_Home:
        return QStringLiteral("HOME");
    case Qt::Key_End:
        return QStringLiteral("END");
    case Qt::Key_PageUp:
        return QStringLiteral("PGUP");
    case Qt::Key_PageDown:
        return QStringLiteral("PGDWN");
    case Qt::Key_Delete:
        return QStringLiteral("DEL");
    case Qt::Key_Insert:
        return QStringLiteral("INS");
    case Qt::Key_Minus:
        return QStringLiteral("-");
    case Qt::Key_Plus:
        return QStringLiteral("+");
    case Qt::Key_Equal:
        return QStringLiteral("=");
    case Qt::Key_Slash:
        return QStringLiteral("/");
    case Qt::Key_Asterisk:
        return QStringLiteral("*");
    case Qt::Key_Backslash:
        return QStringLiteral("\\");
    case Qt::Key_BracketLeft:
        return QStringLiteral("[");
    case Qt::Key_BracketRight:
        return QStringLiteral("]");
    case Qt::Key_Semicolon:
        return QStringLiteral(";");
    case Qt::Key_Apostrophe:
        return QStringLiteral("'");
    case Qt::Key_Comma:
        return QStringLiteral(",");
    case Qt::Key_Period:
        return QStringLiteral(".");
    default:
        return std::nullopt;
    }
}

} // namespace

// The first test that matches wins, so the order is part of the behaviour. Most rows ignore the
// modifiers: Ctrl+P toggles PiP just as P does. An empty row means that no action matched.
KeyRow match_key(int key, const QString &raw_text, Qt::KeyboardModifiers mods, bool fullscreen)
{
    const QString text = raw_text.toLower();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    // Either the key code or the text is enough, so a key whose code differs on another layout
    // still matches by its character. The text was lowered above, so `t` must be lower case.
    auto named = [&](int k, const char *t) { return key == k || text == QLatin1String(t); };

    if (key == Qt::Key_Space)
        return row(KeyAction::TogglePause, "Action: toggle play/pause (Space)");
    if (named(Qt::Key_S, "s"))
        return ctrl ? row(KeyAction::Stop, "Action: stop (Ctrl+S)")
                    : row(KeyAction::Screenshot, "Action: screenshot (S)");
    if (named(Qt::Key_9, "9"))
        return row(KeyAction::VolumeDown, "Action: volume down (9)");
    if (named(Qt::Key_0, "0"))
        return row(KeyAction::VolumeUp, "Action: volume up (0)");
    if (named(Qt::Key_Period, "."))
        return row(KeyAction::FrameStep, "Action: frame step (.)");
    if (named(Qt::Key_Comma, ","))
        return row(KeyAction::FrameBackStep, "Action: frame back step (,)");
    if (is_key(key, { Qt::Key_F, Qt::Key_F11 }) || text == QLatin1String("f"))
        return row(KeyAction::ToggleFullscreen, "Action: toggle fullscreen");
    if (named(Qt::Key_P, "p"))
        return row(KeyAction::TogglePip, "Action: toggle PiP (P)");
    if (named(Qt::Key_M, "m"))
        return row(KeyAction::ToggleMultiview, "Action: toggle Multi-View (M)");
    // Outside fullscreen Escape matches nothing further down and ends as an empty row.
    if (key == Qt::Key_Escape && fullscreen)
        return row(KeyAction::ExitFullscreen, "Action: exit fullscreen (ESC)");
    // Must come before the plain arrow tests below, which ignore modifiers: otherwise Ctrl+Right
    // would change the channel instead of seeking 10 seconds.
    if (ctrl) {
        if (key == Qt::Key_Right)
            return seek_row(10, "Action: seek +10 seconds (Ctrl+Right)");
        if (key == Qt::Key_Left)
            return seek_row(-10, "Action: seek -10 seconds (Ctrl+Left)");
        if (key == Qt::Key_Up)
            return seek_row(60, "Action: seek +1 minute (Ctrl+Up)");
        if (key == Qt::Key_Down)
            return seek_row(-60, "Action: seek -1 minute (Ctrl+Down)");
    }
    if (key == Qt::Key_PageUp)
        return seek_row(600, "Action: seek +10 minutes (PgUp)");
    if (key == Qt::Key_PageDown)
        return seek_row(-600, "Action: seek -10 minutes (PgDown)");
    if (is_key(key, { Qt::Key_Right, Qt::Key_Down }))
        return row(KeyAction::NextChannel,
            key == Qt::Key_Down ? "Action: next channel (Down Arrow)"
                                : "Action: next channel (Right Arrow)");
    if (is_key(key, { Qt::Key_Left, Qt::Key_Up }))
        return row(KeyAction::PreviousChannel,
            key == Qt::Key_Up ? "Action: previous channel (Up Arrow)"
                              : "Action: previous channel (Left Arrow)");
    // Shift reverses the cycle: J gives direction 1, Shift+J gives -1 and a diagnostic ending in
    // "dir=-1".
    if (key == Qt::Key_J) {
        const int direction = shift ? -1 : 1;
        return { KeyAction::CycleSubtitles,
            QStringLiteral("Action: cycle subtitles dir=") + QString::number(direction), 0.0,
            direction };
    }
    if (named(Qt::Key_B, "b"))
        return row(KeyAction::PreviousChannel, "Action: previous channel (B)");
    if (named(Qt::Key_N, "n"))
        return row(KeyAction::NextChannel, "Action: next channel (N)");
    if (named(Qt::Key_R, "r"))
        return row(KeyAction::ToggleRecording, "Action: toggle recording (R)");
    if (key == Qt::Key_Backspace)
        return row(KeyAction::Back, "Action: back (Backspace)");
    // The tilde is tested by its text because Shift changes the key code as well. The row differs
    // from an empty one, so a caller can tell this key from one without an action.
    if (key == Qt::Key_QuoteLeft || text == QLatin1String("`") || text == QLatin1String("~"))
        return row(KeyAction::Swallow, "Swallowing backtick/tilde to block mpv console");
    return {};
}

bool is_typed_shortcut(int key, const QString &text, Qt::KeyboardModifiers mods)
{
    // Shift is left out on purpose, since it takes part in typing: "M" with Shift still counts as
    // a typed shortcut, Ctrl+S does not.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // The empty text needs its own test because is_printable answers true for it.
    if (text.isEmpty() || !is_printable(text))
        return false;
    // Fullscreen matters only for Escape, whose text is a control character and was turned away
    // above, so false loses nothing.
    return match_key(key, text, mods, false).action != KeyAction::None;
}

bool is_printable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Joins a surrogate pair into one code point, so D83D DE00 is judged as 1F600. A lone half
        // keeps its own value and fails below as Other_Surrogate.
        const char32_t cp
            = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
            ? QChar::surrogateToUcs4(text[i], text[i + 1])
            : char32_t(text[i].unicode());
        // Steps over the low half already used; judged alone it would make the whole text
        // unprintable.
        if (cp > 0xffff)
            ++i;
        // The plain space is let through before the switch, which refuses its category and with it
        // the other spaces, such as the no-break space.
        if (cp == U' ')
            continue;
        switch (QChar::category(cp)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
        }
    }
    return true;
}

// Returns none when no name is found. `log` may be null; otherwise the steps taken are appended to
// it.
std::optional<QString> mpv_key_name(
    int key, const QString &text, Qt::KeyboardModifiers mods, QStringList *log)
{
    auto note = [log](const QString &line) {
        if (log)
            *log << line;
    };
    QString name;
    bool from_text = false;
    // The text comes first because it already reflects layout and Shift. With Ctrl held it is
    // often a control character, so Ctrl+A falls through to the letter range and becomes "ctrl+a".
    if (!text.isEmpty() && is_printable(text)) {
        name = text;
        from_text = true;
        note(QStringLiteral("Using printable text for mpv: '") + text + QStringLiteral("'"));
    } else if (const auto named = named_key(key)) {
        name = *named;
        note(QStringLiteral("Mapped Qt key ") + QString::number(key) + QStringLiteral(" -> mpv '")
            + name + QStringLiteral("'"));
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt's letter codes run on from Key_A, so Key_C is 2 past it and gives "c".
        name = QChar(u'a' + (key - Qt::Key_A));
        note(QStringLiteral("Mapped letter key ") + QString::number(key)
            + QStringLiteral(" -> mpv '") + name + QStringLiteral("'"));
    } else {
        note(QStringLiteral("No mpv mapping for key"));
        return std::nullopt;
    }
    // Shift is put in front of the others, so Ctrl+Shift+A without printable text gives
    // "shift+ctrl+a".
    QString prefix;
    if (mods & Qt::ControlModifier)
        prefix += QStringLiteral("ctrl+");
    if (mods & Qt::AltModifier)
        prefix += QStringLiteral("alt+");
    if (mods & Qt::MetaModifier)
        prefix += QStringLiteral("meta+");
    // A name from the text already shows the shifted character.
    if ((mods & Qt::ShiftModifier) && !from_text)
        prefix = QStringLiteral("shift+") + prefix;
    const QString result = prefix + name;
    note(QStringLiteral("mpv key used: ") + result);
    return result;
}

const std::vector<PlayerKeyCommand> &player_key_commands()
{
    // Shift+3 and Shift+A, Shift+I arrive as the texts "#", "A" and "I".
    static const std::vector<PlayerKeyCommand> commands = {
        { "#", "cycle audio" },
        { "A", "cycle-values video-aspect-override \"16:9\" \"4:3\" \"2.35:1\" \"-1\"" },
        { "I", "script-binding stats/display-stats-toggle" },
    };
    return commands;
}

void bind_player_keys(MpvPlayer *player, QStringList *log)
{
    if (!player)
        return;
    for (const PlayerKeyCommand &binding : player_key_commands()) {
        // The try sits inside the loop so that one refused binding is logged and the remaining
        // ones are still sent.
        try {
            // The whole command, with its spaces and quotes, travels as a single argument of
            // keybind; mpv splits it when the key is pressed.
            player->command({ QStringLiteral("keybind"), QString::fromLatin1(binding.key),
                QString::fromLatin1(binding.command) });
        } catch (const std::exception &e) {
            if (log)
                *log << QStringLiteral("mpv keybind failed: ") + QString::fromUtf8(e.what());
        }
    }
}

// The order is fixed whatever the event's bits, and the list is never empty: without any of the
// four, for instance with only the keypad modifier, it holds "None".
QStringList format_modifiers(Qt::KeyboardModifiers mods)
{
    QStringList out;
    if (mods & Qt::ShiftModifier)
        out << QStringLiteral("Shift");
    if (mods & Qt::ControlModifier)
        out << QStringLiteral("Ctrl");
    if (mods & Qt::AltModifier)
        out << QStringLiteral("Alt");
    if (mods & Qt::MetaModifier)
        out << QStringLiteral("Meta");
    if (out.isEmpty())
        out << QStringLiteral("None");
    return out;
}

} // namespace overlay

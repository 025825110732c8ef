#pragma once

// What the player menus show, decided without a window or a player: entry
// texts with their key hints, the seek steps and speed presets of the Play
// menus, and the entries of an Output Device menu from what libmpv reports.
// The menu bar and the player menus make the actions from them.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class QMenu;

namespace menus {

// One relative seek of the Play menus: its title (translated by the builder),
// the key that does the same (a hint only) and the step in seconds.
struct SeekStep
{
    const char *title;
    const char *hint;
    int seconds;
};
inline constexpr SeekStep SEEK_STEPS[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "-10 seconds"), "Ctrl+Left", -10 },
    { QT_TRANSLATE_NOOP("MainWindow", "+10 seconds"), "Ctrl+Right", 10 },
    { QT_TRANSLATE_NOOP("MainWindow", "-1 minute"), "Ctrl+Down", -60 },
    { QT_TRANSLATE_NOOP("MainWindow", "+1 minute"), "Ctrl+Up", 60 },
    { QT_TRANSLATE_NOOP("MainWindow", "-10 minutes"), "PgDown", -600 },
    { QT_TRANSLATE_NOOP("MainWindow", "+10 minutes"), "PgUp", 600 },
};

// The Speed submenu: "Normal speed" (1.0) first, then these, in this order.
inline constexpr double NORMAL_SPEED = 1.0;
inline constexpr double SPEED_PRESETS[] = { 0.25, 0.5, 0.75, 1.25, 1.5, 1.75 };

// Devices listed in an Output Device menu, however many the player reports.
inline constexpr int AUDIO_DEVICES_MAX = 30;

// The title alone without a hint, else title, a tab and the hint, which the
// menu shows right-aligned; no key is bound by it. The hint is written in
// Qt's portable key names and shown as the language in force writes them.
QString format_menu_label(const QString &title, const QString &hint = QString());
// A key hint ("Ctrl+Left/Right", "F / F11 / ESC", "→ (Right)") with each key
// named as the language in force names it ("Strg+Links/Rechts" in German), as
// bound keys are shown; a name the language leaves as it is keeps the hint's
// spelling.
QString native_key_hint(const QString &hint);
// A preset's entry text: the speed in its shortest decimal form and "x".
QString speed_label(double speed);
// A name shown literally by a menu, whose "&" would otherwise mark a mnemonic.
QString literal_menu_text(QString text);

struct AudioDeviceEntry
{
    QString text; // the device's description, or its name without one
    QString name; // what selects it
    bool checked = false;
};
// The device that counts as selected: the player's "audio-device", "auto"
// when it is unset or empty.
QString selected_audio_device(const QVariant &current);
// The first 30 records of "audio-device-list" in the player's order; a
// record is checked when its name equals the selected device exactly.
// Anything but a list gives no entries.
QList<AudioDeviceEntry> audio_device_entries(const QVariant &list, const QVariant &current);

// Empties a menu that is rebuilt at every opening. Entries and submenus it
// owns are released once control is back in the event loop, so the entry
// whose signal is being delivered is never deleted under its handler.
void clear_menu(QMenu *menu);

} // namespace menus

/*
 * Turns titles, key hints, speeds and the player's device report into plain values for menu
 * entries, and empties menus before they are refilled. format_menu_label passes its hint through
 * native_key_hint, and audio_device_entries gets the name to check from selected_audio_device.
 * Only clear_menu touches widgets.
 */
#include "menu_rules.h"

#include "text_rules.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QVariantMap>

namespace menus {

QString native_key_hint(const QString &hint)
{
    // "+" is no separator, so "Ctrl+Left/Right" yields "Ctrl+Left" and "Right", and the slash
    // between them is copied unchanged.
    static const QRegularExpression keys(QStringLiteral("[^/ ()]+"));
    QString out;
    qsizetype last = 0;
    for (auto it = keys.globalMatch(hint); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += hint.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString key = m.captured();
        const QKeySequence seq = QKeySequence::fromString(key, QKeySequence::PortableText);
        const QString native = seq.toString(QKeySequence::NativeText);
        // "ESC" reads "Esc" in both forms: the hint keeps its own spelling
        // unless the language gives the key another name.
        const bool renamed = !seq.isEmpty()
            && native.compare(seq.toString(QKeySequence::PortableText), Qt::CaseInsensitive) != 0;
        out += renamed ? native : key;
    }
    // Adds what follows the last key, such as the ")" of "→ (Right)"; an empty hint stays empty.
    return out + hint.mid(last);
}

QString format_menu_label(const QString &title, const QString &hint)
{
    if (hint.isEmpty())
        return title;
    return title + QLatin1Char('\t') + native_key_hint(hint);
}

QString speed_label(double speed)
{
    return textrules::float_repr(speed) + QLatin1Char('x');
}

QString literal_menu_text(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString selected_audio_device(const QVariant &current)
{
    const QString device = current.isValid() ? current.toString() : QString();
    return device.isEmpty() ? QStringLiteral("auto") : device;
}

QList<AudioDeviceEntry> audio_device_entries(const QVariant &list, const QVariant &current)
{
    QList<AudioDeviceEntry> entries;
    // The type must match exactly: a QStringList gives no entries, although toList() could convert
    // it.
    if (list.typeId() != QMetaType::QVariantList)
        return entries;
    const QString selected = selected_audio_device(current);
    for (const QVariant &item : list.toList()) {
        if (entries.size() == AUDIO_DEVICES_MAX)
            break;
        // An item that is no map becomes an empty record, whose entry stays unchecked because
        // `selected` is never empty.
        const QVariantMap record = item.toMap();
        AudioDeviceEntry entry;
        entry.name = record.value(QStringLiteral("name")).toString();
        entry.text = record.contains(QStringLiteral("description"))
            ? record.value(QStringLiteral("description")).toString()
            : entry.name;
        entry.checked = entry.name == selected;
        entries << entry;
    }
    return entries;
}

void clear_menu(QMenu *menu)
{
    if (!menu)
        return;
    const QList<QAction *> old = menu->actions();
    for (QAction *action : old) {
        // Only detaches the action; one owned elsewhere survives and can be added again.
        menu->removeAction(action);
        if (action->parent() == menu)
            action->deleteLater();
        // A submenu made by addMenu belongs to this menu and owns its action.
        else if (auto *sub = action->menu<QMenu *>(); sub && sub->parent() == menu)
            sub->deleteLater();
    }
}

} // namespace menus

/*
 * Watches the key presses of one list and offers typed shortcuts to a handler before the list sees
 * them.
 */
#include "list_keys.h"

#include "key_bindings.h"

#include <QKeyEvent>
#include <QWidget>

namespace channels {

ShortcutKeysFirst::ShortcutKeysFirst(QWidget *list, Handler handle)
    : QObject(list)
    , handle_(std::move(handle))
{
    list->installEventFilter(this);
}

bool ShortcutKeysFirst::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handle_) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning true ends the key's delivery; false passes it on to the list.
        if (overlay::is_typed_shortcut(key->key(), key->text(), key->modifiers()))
            return handle_(key);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace channels

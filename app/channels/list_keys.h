#pragma once

// The channel list hands the program's single-key shortcuts to the window
// before its own key handling: its type-ahead would take the letters (P for
// picture-in-picture, N and B for the next and previous channel, Space for
// pause). Every other key (arrows, Enter, letters that are no shortcut)
// stays the list's.

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace channels {

class ShortcutKeysFirst : public QObject
{
public:
    // `handle` runs the shortcut and answers whether it took the key; a key
    // it leaves goes on to the list.
    using Handler = std::function<bool(QKeyEvent *)>;
    ShortcutKeysFirst(QWidget *list, Handler handle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler handle_;
};

} // namespace channels

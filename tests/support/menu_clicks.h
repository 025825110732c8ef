#pragma once

// Menus driven the way a user drives them: a click on a title of the menu
// bar, clicks on the entries of the menus that open, submenus opened by a
// click on their entry. What a test reaches this way is what the user
// reaches: a hidden, disabled or missing entry cannot be chosen.
//
// Header only: every window test links the widgets already.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace menuclicks {

// Only a hang misses it: a loaded machine may take seconds to show a menu.
inline constexpr int WAIT_MS = 30000;

// The entry of `menu` whose text, or whose text before the key hint, is `text`.
inline QAction *find_entry(const QMenu *menu, const QString &text)
{
    if (!menu)
        return nullptr;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->text() == text || a->text().section(QLatin1Char('\t'), 0, 0) == text)
            return a;
    }
    return nullptr;
}

// The menu under the title `title` of the window's menu bar, not opened;
// null when there is no such title.
inline QMenu *bar_menu(const QMainWindow &window, const QString &title)
{
    for (const QAction *a : window.menuBar()->actions())
        if (a->text() == title)
            return a->menu<QMenu *>();
    return nullptr;
}

inline bool wait_shown(QWidget *w)
{
    return w && QTest::qWaitFor([w] { return w->isVisible(); }, WAIT_MS);
}

// Clicks the title `title` of the window's menu bar; the menu once shown,
// or null when there is no such title or it did not open.
inline QMenu *open_bar_menu(QMainWindow &window, const QString &title)
{
    QMenuBar *bar = window.menuBar();
    for (QAction *a : bar->actions()) {
        if (a->text() != title || !a->menu<QMenu *>())
            continue;
        QMenu *menu = a->menu<QMenu *>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
        return wait_shown(menu) ? menu : nullptr;
    }
    return nullptr;
}

// Points at an entry of the open `menu` and clicks it, as the windowing
// system would report it: the events go through the application's popup
// routing at once, in order. The real pointer is never moved: a warp reaches
// the program later, as an event of its own, and on a loaded machine it may
// land after the click on the menu it left, which then takes back the
// submenu the click was opening. A few moves within the entry first, so that
// the menu counts the pointer as moved even when the entry lies where the
// pointer was when the menu opened.
inline void point_and_click(QMenu *menu, const QRect &entry)
{
    QWindow *window = menu->windowHandle();
    const QPoint centre = entry.center();
    const int reach = std::min(7, entry.width() / 2 - 1);
    for (int dx = reach; dx > 0; --dx)
        QTest::mouseMove(window, QPoint(centre.x() - dx, centre.y()));
    QTest::mouseMove(window, centre);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
}

// In the open `menu`, clicks through `path`: every text but the last names a
// submenu entry, the last the entry to choose. False when an entry is
// missing, hidden or disabled, or a submenu did not open; every menu
// opened on the way is closed then.
inline bool choose(QMenu *menu, const QStringList &path)
{
    QMenu *at = menu;
    for (int i = 0; i < path.size(); ++i) {
        QAction *a = find_entry(at, path.at(i));
        if (!a || !a->isVisible() || !a->isEnabled() || !at->isVisible()) {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            menu->close();
            return false;
        }
        point_and_click(at, at->actionGeometry(a));
        if (i + 1 < path.size()) {
            QMenu *sub = a->menu<QMenu *>();
            if (!sub || !wait_shown(sub)) {
                menu->close();
                return false;
            }
            at = sub;
        }
    }
    return true;
}

// Opens the menu-bar menu `title` and chooses `path` in it.
inline bool choose_in_bar(QMainWindow &window, const QString &title, const QStringList &path)
{
    QMenu *menu = open_bar_menu(window, title);
    return menu && choose(menu, path);
}

// For a menu that runs modally (exec): `act` runs once a popup menu is
// shown, from inside its event loop; with none within WAIT_MS, it gets null.
// Call before what opens the menu. A polling timer, not a blocking wait: the
// menu may open a turn later (a right-click is reported after the click), and
// a wait that began before it would sit under the menu's own loop and never
// see it.
inline void when_popup_shown(QObject *context, std::function<void(QMenu *)> act)
{
    auto *timer = new QTimer(context);
    timer->setInterval(10);
    auto *clock = new QElapsedTimer;
    clock->start();
    // A menu already open (the one whose action asks for the next) is not
    // the one awaited: on a busy machine the timer may fire before the new
    // menu replaces it.
    const QPointer<QWidget> before = QApplication::activePopupWidget();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, before, act = std::move(act)] {
        auto *shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        const bool up = shown && shown->isVisible() && shown != before.data();
        if (!up && clock->elapsed() < WAIT_MS)
            return;
        timer->stop();
        delete clock;
        act(up ? shown : nullptr);
        timer->deleteLater();
    });
    timer->start();
}

} // namespace menuclicks

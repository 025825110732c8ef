#pragma once

// A channel row as the channel list makes it: the address in UserRole, the
// channel's name in UserRole + 1; and a click on a row as the pointer makes
// it.

#include <QListWidget>
#include <QString>
#include <QTest>

inline QListWidgetItem *add_channel(QListWidget *list, const QString &name, const QString &url)
{
    auto *item = new QListWidgetItem(name, list);
    item->setData(Qt::UserRole, url);
    item->setData(Qt::UserRole + 1, name);
    return item;
}

// Scrolls the row into view and clicks its middle.
inline void click_item(QListWidget *list, QListWidgetItem *item)
{
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

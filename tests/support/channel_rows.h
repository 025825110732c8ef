#pragma once

// A channel row as the channel list makes it: the address in UserRole, the
// channel's name in UserRole + 1.

#include <QListWidget>
#include <QString>

inline QListWidgetItem *add_channel(QListWidget *list, const QString &name, const QString &url)
{
    auto *item = new QListWidgetItem(name, list);
    item->setData(Qt::UserRole, url);
    item->setData(Qt::UserRole + 1, name);
    return item;
}

#pragma once

// The rows of an Xtream item list. A row reads its name, address, tooltip,
// icon and metadata from the item list it was drawn from instead of holding
// copies of them, so a category of many thousand streams costs one small
// object per row to add and to remove.

#include "xtream_catalog.h"

#include <QIcon>
#include <QListWidgetItem>

#include <memory>
#include <optional>

namespace xtream {

// What every row of one drawing shares: the items in display order and the
// values each row's metadata and icon are made from.
struct ItemRows
{
    ItemList items; // in display order
    std::optional<QString> category;
    QVariant account; // the open account's record, invalid when none
    QIcon icon; // null: rows without an icon
    QString unnamed; // the name shown for an item without one

    QString name(qsizetype index) const;
};

class XtreamItemRow : public QListWidgetItem
{
public:
    XtreamItemRow(std::shared_ptr<const ItemRows> rows, qsizetype index);

    // A value set on the row itself (a loaded logo, a card's size) wins over
    // the shared one.
    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;

private:
    // The bit of a role the row answers from the shared items; 0 for others.
    static quint8 shared_role_bit(int role);

    std::shared_ptr<const ItemRows> rows_;
    qsizetype index_;
    quint8 own_roles_ = 0;
};

} // namespace xtream

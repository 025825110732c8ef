/*
 * Answers item roles from a shared ItemRows by index, unless the row was given a value of its own.
 * setData marks such roles in own_roles_, and data checks that mask before it turns to the shared
 * items. Both rely on shared_role_bit giving a bit to just the roles that the switch in data
 * answers.
 */
#include "xtream_rows.h"

#include "channels/sidebar_rows.h"
#include "text_rules.h"

namespace xtream {

QString ItemRows::name(qsizetype index) const
{
    const QString &name = items.at(index).name;
    return name.isEmpty() ? unnamed : name;
}

XtreamItemRow::XtreamItemRow(std::shared_ptr<const ItemRows> rows, qsizetype index)
    : rows_(std::move(rows))
    , index_(index)
{ }

quint8 XtreamItemRow::shared_role_bit(int role)
{
    switch (role) {
    // One bit for both, as QListWidgetItem keeps display and edit text as one value.
    case Qt::DisplayRole:
    case Qt::EditRole:
        return 1;
    case Qt::ToolTipRole:
        return 2;
    case Qt::DecorationRole:
        return 4;
    case channels::ROLE_DATA:
        return 8;
    case channels::ROLE_RAW_NAME:
        return 16;
    case channels::ROLE_META:
        return 32;
    default:
        return 0;
    }
}

void XtreamItemRow::setData(int role, const QVariant &value)
{
    // Marked before the base call, which can notify the view: a view reading back at once must
    // already get the row's own value.
    own_roles_ |= shared_role_bit(role);
    QListWidgetItem::setData(role, value);
}

QVariant XtreamItemRow::data(int role) const
{
    const quint8 bit = shared_role_bit(role);
    if (!bit || (own_roles_ & bit))
        return QListWidgetItem::data(role);
    const XtreamItem &item = rows_->items.at(index_);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case channels::ROLE_RAW_NAME:
        return rows_->name(index_);
    case Qt::ToolTipRole:
        return textrules::strip(rows_->name(index_));
    case Qt::DecorationRole:
        return rows_->icon.isNull() ? QVariant() : QVariant(rows_->icon);
    case channels::ROLE_DATA:
        return item.url;
    case channels::ROLE_META: {
        // Made on first use and shared by every copy of the item: the items
        // of one load share their category and account.
        QVariant &meta = *item.row_meta;
        if (!meta.isValid())
            meta = item_row_meta(item, rows_->category, rows_->account);
        return meta;
    }
    default:
        return QListWidgetItem::data(role);
    }
}

} // namespace xtream

#pragma once
// Looks up rows of the event pages' tree models in tests.

#include <QtCore/QAbstractItemModel>
#include <QtCore/QVariant>

namespace tessel::test
{
// The first row, depth first, whose data under the role equals the value (starts with it, as text, for prefix).
inline QModelIndex FindRow(const QAbstractItemModel* model, const QModelIndex& parent, int role, const QVariant& value,
                           bool prefix = false)
{
    for (int row = 0; model != nullptr && row < model->rowCount(parent); ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        const QVariant data = index.data(role);
        if (prefix ? data.toString().startsWith(value.toString()) : (data.isValid() && data == value))
        {
            return index;
        }
        const QModelIndex below = FindRow(model, index, role, value, prefix);
        if (below.isValid())
        {
            return below;
        }
    }
    return QModelIndex();
}
} // namespace tessel::test

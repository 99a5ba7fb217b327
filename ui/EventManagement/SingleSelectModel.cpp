#include "ui/EventManagement/SingleSelectModel.h"

namespace ACC
{

CSingleSelectModel::CSingleSelectModel(QObject* parent) : OxelGUIToolkit::CTreeViewModel(parent)
{
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) { OnDataChanged(topLeft); });
}

void CSingleSelectModel::OnDataChanged(const QModelIndex& topLeft)
{
    const QVariant state = topLeft.data(Qt::CheckStateRole);
    if (!state.isValid() || state.toInt() != Qt::Checked)
    {
        return;
    }
    // The unchecks come back here and are ignored, their value being unchecked.
    for (int row = 0; row < rowCount(); ++row)
    {
        if (row != topLeft.row())
        {
            setData(index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
        }
    }
}

} // namespace ACC

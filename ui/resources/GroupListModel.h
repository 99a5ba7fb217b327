#pragma once
// The resources of the chosen group for the device management page's table: the logic model's part models of
// the group one after the other, in three columns (name, address, serial number), without icons.

#include <OxelGUIToolkit/Combination_Model.h>

namespace Tessel
{
class CGroupListModel : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CGroupListModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Takes every part model out; the columns and headers stay.
    void Clear();
};
} // namespace Tessel

#pragma once
// The two row buttons of the device lists: the views draw them from these roles and report a click with the
// button's icon role (436 refresh, 437 import to group).

#include <OxelGUIToolkit/Combination_Model.h>

#include <QtCore/QModelIndex>

namespace DeviceRowButtons
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceCategoryRole = 709;
constexpr unsigned int kTransportDeviceNode = 55;
constexpr unsigned int kCloudDeviceNode = 59;
constexpr unsigned int kCalvorDeviceNode = 91;
constexpr int kTransportDeviceCategory = 7;

// Roles 436 and 466 ("Refresh").
void SetRefreshButton(QAbstractItemModel& model, const QModelIndex& index);
// Roles 437 and 467 ("Import to Group").
void SetImportButton(QAbstractItemModel& model, const QModelIndex& index);
// Rows inserted later: the refresh button unless the device is a transport device (category 7), then the import
// button, quietly (no dataChanged). Rows below the top level are left alone.
void DressInsertedRows(QAbstractItemModel& model, const QModelIndex& parent, int first, int last);

// The first part model of that class; null when there is none.
template <class Model> Model* FirstPart(const OxelGUIToolkit::CCombination_Model& combination)
{
    for (QAbstractItemModel* part : combination.GetAllModels())
    {
        if (auto* model = qobject_cast<Model*>(part))
        {
            return model;
        }
    }
    return nullptr;
}
} // namespace DeviceRowButtons

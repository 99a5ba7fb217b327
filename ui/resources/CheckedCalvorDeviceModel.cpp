#include "ui/resources/CheckedCalvorDeviceModel.h"

#include "ui/resources/CheckStateRoles.h"

#include "logical/InterfaceSet.h"

#include <Vistrel/ICalvorDeviceMgrModel.h>

namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceIDRole = 706;
constexpr int kZoneNumberRole = 816;
constexpr unsigned int kZoneNode = 71;
constexpr unsigned int kPanelNode = 91;
} // namespace

CCheckedCalvorDeviceModel::CCheckedCalvorDeviceModel(Vistrel::CalvorDeviceParam param, QObject* parent)
    : OxelGUIToolkit::CCombination_Model(parent)
{
    SetColumnCount(1);
    if (tessel::IAbstractCalvorDeviceManager* manager =
            tessel::CInterfaceSet::Instance()->GetIAbstCalvorDeviceManager())
    {
        AddModel(new Vistrel::CICalvorDeviceMgrModel(param, manager, this));
    }
    CheckStateRoles::UntickTopRowsAndChildren(*this);
}

void CCheckedCalvorDeviceModel::GetCheckedItems(std::vector<unsigned int>& items) const
{
    CheckStateRoles::ForEachTopRow(*this,
                                   [this, &items](const QModelIndex& device)
                                   {
                                       if (!device.isValid())
                                       {
                                           return;
                                       }
                                       if (!hasChildren(device))
                                       {
                                           if (CheckStateRoles::IsChecked(device))
                                           {
                                               items.push_back(device.data(kDeviceIDRole).toUInt());
                                           }
                                           return;
                                       }
                                       for (int row = 0; row < rowCount(device); ++row)
                                       {
                                           const QModelIndex child = index(row, 0, device);
                                           if (!CheckStateRoles::IsChecked(child))
                                           {
                                               continue;
                                           }
                                           const unsigned int node = child.data(kNodeTypeRole).toUInt();
                                           if (node == kZoneNode)
                                           {
                                               items.push_back(child.data(kZoneNumberRole).toUInt());
                                           }
                                           else if (node == kPanelNode)
                                           {
                                               items.push_back(child.data(kDeviceIDRole).toUInt());
                                           }
                                       }
                                   });
}

void CCheckedCalvorDeviceModel::SetAllCheckState(Qt::CheckState state)
{
    CheckStateRoles::SetTopRowsState(*this, state);
}

QVariant CCheckedCalvorDeviceModel::data(const QModelIndex& index, int role) const
{
    return CheckStateRoles::Data(index, role,
                                 [this](const QModelIndex& at, int asked)
                                 { return OxelGUIToolkit::CCombination_Model::data(at, asked); });
}

bool CCheckedCalvorDeviceModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return OxelGUIToolkit::CCombination_Model::setData(index, value, CheckStateRoles::StoredRole(role));
}

Qt::ItemFlags CCheckedCalvorDeviceModel::flags(const QModelIndex& index) const
{
    return CheckStateRoles::Flags(index, OxelGUIToolkit::CCombination_Model::flags(index));
}

#include "ui/resources/CheckedACSDeviceModel.h"

#include "ui/resources/CheckStateRoles.h"

#include "logical/InterfaceSet.h"

#include <Vistrel/INorvDeviceManagerModel.h>

namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceGUIDRole = 715;

// The identifier role of each kind of child row.
int IdentifierRole(unsigned int node)
{
    switch (node)
    {
    case 33:
        return 728;
    case 71:
        return 818;
    case 82:
        return 849;
    case 84:
        return 853;
    default:
        return -1;
    }
}
} // namespace

CCheckedACSDeviceModel::CCheckedACSDeviceModel(Vistrel::NorvDeviceNodeParam param, QObject* parent)
    : OxelGUIToolkit::CCombination_Model(parent)
{
    SetColumnCount(1);
    AddModel(new Vistrel::CINorvDeviceManagerModel(
        std::move(param), tessel::CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager(), this, nullptr));
    CheckStateRoles::UntickTopRowsAndChildren(*this);
}

void CCheckedACSDeviceModel::GetCheckedItems(std::vector<std::string>& items) const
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
                                               items.push_back(CheckStateRoles::Utf8(device, kDeviceGUIDRole));
                                           }
                                           return;
                                       }
                                       for (int row = 0; row < rowCount(device); ++row)
                                       {
                                           const QModelIndex child = index(row, 0, device);
                                           const int role = IdentifierRole(child.data(kNodeTypeRole).toUInt());
                                           if (role >= 0 && CheckStateRoles::IsChecked(child))
                                           {
                                               items.push_back(CheckStateRoles::Utf8(child, role));
                                           }
                                       }
                                   });
}

void CCheckedACSDeviceModel::SetAllCheckState(Qt::CheckState state)
{
    CheckStateRoles::SetTopRowsState(*this, state);
}

QVariant CCheckedACSDeviceModel::data(const QModelIndex& index, int role) const
{
    return CheckStateRoles::Data(index, role,
                                 [this](const QModelIndex& at, int asked)
                                 { return OxelGUIToolkit::CCombination_Model::data(at, asked); });
}

bool CCheckedACSDeviceModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return OxelGUIToolkit::CCombination_Model::setData(index, value, CheckStateRoles::StoredRole(role));
}

Qt::ItemFlags CCheckedACSDeviceModel::flags(const QModelIndex& index) const
{
    return CheckStateRoles::Flags(index, OxelGUIToolkit::CCombination_Model::flags(index));
}

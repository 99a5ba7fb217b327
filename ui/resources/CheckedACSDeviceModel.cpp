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
    CheckStateRoles::AppendCheckedItems(
        *this, items, [](const QModelIndex& device) { return CheckStateRoles::Utf8(device, kDeviceGUIDRole); },
        [](const QModelIndex& child, std::string& item)
        {
            const int role = IdentifierRole(child.data(kNodeTypeRole).toUInt());
            if (role >= 0)
            {
                item = CheckStateRoles::Utf8(child, role);
            }
            return role >= 0;
        });
}

void CCheckedACSDeviceModel::SetAllCheckState(Qt::CheckState state)
{
    CheckStateRoles::SetTopRowsState(*this, state);
}

CHECK_STATE_ROLES_OVERRIDES(CCheckedACSDeviceModel, OxelGUIToolkit::CCombination_Model)

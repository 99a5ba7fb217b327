/*
 * Shows alarm panels and their zones with check boxes and turns the ticks into one list of
 * numbers. The constructor adds the part model first and unticks afterwards, because unticking
 * works on the rows already present.
 */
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
    // Without a manager no part model is added, and the model keeps its single column.
    if (tessel::IAbstractCalvorDeviceManager* manager =
            tessel::CInterfaceSet::Instance()->GetIAbstCalvorDeviceManager())
    {
        AddModel(new Vistrel::CICalvorDeviceMgrModel(param, manager, this));
    }
    CheckStateRoles::UntickTopRowsAndChildren(*this);
}

void CCheckedCalvorDeviceModel::GetCheckedItems(std::vector<unsigned int>& items) const
{
    CheckStateRoles::AppendCheckedItems(
        *this, items, [](const QModelIndex& panel) { return panel.data(kDeviceIDRole).toUInt(); },
        [](const QModelIndex& child, unsigned int& item)
        {
            // A ticked zone (type 71) with zone number 3 yields 3, and a panel child (type 91)
            // with device ID 12 yields 12. Both kinds go into the same vector; a child of another
            // type returns false and leaves item unset.
            switch (child.data(kNodeTypeRole).toUInt())
            {
            case kZoneNode:
                item = child.data(kZoneNumberRole).toUInt();
                return true;
            case kPanelNode:
                item = child.data(kDeviceIDRole).toUInt();
                return true;
            default:
                return false;
            }
        });
}

void CCheckedCalvorDeviceModel::SetAllCheckState(Qt::CheckState state)
{
    CheckStateRoles::SetTopRowsState(*this, state);
}

CHECK_STATE_ROLES_OVERRIDES(CCheckedCalvorDeviceModel, OxelGUIToolkit::CCombination_Model)

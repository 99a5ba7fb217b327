/*
 * Collects the GUIDs of ticked matrix rows from whatever part models are added to this
 * combination. Only rows directly under the root are visited, and the check state is read at the
 * time of the call.
 */
#include "ui/resources/CheckedMatrixModel.h"

#include "ui/resources/CheckStateRoles.h"

namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceGUIDRole = 715;
constexpr unsigned int kMatrixNode = 40;
} // namespace

CCheckedMatrixModel::CCheckedMatrixModel(QObject* parent) : OxelGUIToolkit::CCombination_Model(parent)
{
    SetColumnCount(1);
    CheckStateRoles::SetTopRowsState(*this, Qt::Unchecked);
}

std::vector<std::string> CCheckedMatrixModel::GetCheckedMatrixs() const
{
    std::vector<std::string> guids;
    CheckStateRoles::ForEachTopRow(*this,
                                   [&guids](const QModelIndex& row)
                                   {
                                       // A part model may bring rows of other types, so the type
                                       // is tested as well: a ticked row that is not of type 40
                                       // adds nothing.
                                       if (row.data(kNodeTypeRole).toUInt() == kMatrixNode &&
                                           CheckStateRoles::IsChecked(row))
                                       {
                                           guids.push_back(CheckStateRoles::Utf8(row, kDeviceGUIDRole));
                                       }
                                   });
    return guids;
}

void CCheckedMatrixModel::SetAllCheckState(Qt::CheckState state)
{
    // Reaches every row under the root, whatever its node type, unlike the getter.
    CheckStateRoles::SetTopRowsState(*this, state);
}

CHECK_STATE_ROLES_OVERRIDES(CCheckedMatrixModel, OxelGUIToolkit::CCombination_Model)

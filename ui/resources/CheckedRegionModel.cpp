/*
 * Shows the groups with their regions as a check-box tree and returns the IDs of the ticked
 * regions; the tree comes from the base model, the tick handling from CheckStateRoles.
 */
#include "ui/resources/CheckedRegionModel.h"

#include "ui/resources/CheckStateRoles.h"

#include "controller/Plugin/PluginManager.h"

#include <Tamber/Singleton.h>

namespace
{
constexpr int kRegionIDRole = 821;
} // namespace

CCheckedRegionModel::CCheckedRegionModel(QObject* parent)
    : Vistrel::CRegionLogicModel(Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetIGroupManager(), parent,
                                 CheckStateRoles::GroupsWith(&Vistrel::LogicNodeParam::bRegion))
{
    CheckStateRoles::SetCheckHeader(*this, tr("All"));
}

std::vector<unsigned int> CCheckedRegionModel::GetCheckedRegions() const
{
    return CheckStateRoles::CheckedChildIDs(*this, kRegionIDRole);
}

CHECK_STATE_ROLES_OVERRIDES(CCheckedRegionModel, Vistrel::CRegionLogicModel)

/*
 * Offers the cameras of each group with check boxes and lets a page both read the ticks and set
 * them from a list of camera IDs. Getter and setter visit the child rows, so a tick on a group
 * does not enter the result.
 */
#include "ui/resources/CheckedEncodeGroupModel.h"

#include "ui/resources/CheckStateRoles.h"

#include "controller/Plugin/PluginManager.h"

#include <Tamber/Singleton.h>

#include <algorithm>

namespace
{
constexpr int kCameraIDRole = 676;
} // namespace

CCheckedEncodeGroupModel::CCheckedEncodeGroupModel(QObject* parent)
    : Vistrel::CEncodeLogicModel(Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetIGroupManager(), parent,
                                 CheckStateRoles::GroupsWith(&Vistrel::LogicNodeParam::bCamera))
{
    CheckStateRoles::SetCheckHeader(*this, tr("All"));
}

std::vector<unsigned int> CCheckedEncodeGroupModel::GetCheckedCameras() const
{
    return CheckStateRoles::CheckedChildIDs(*this, kCameraIDRole);
}

void CCheckedEncodeGroupModel::SetCheckedCameras(const std::vector<unsigned int>& cameraIDs)
{
    CheckStateRoles::ForEachChild(
        *this,
        [this, &cameraIDs](const QModelIndex& child)
        {
            // With the list {5, 9}, camera 5 is ticked in every group that holds it and camera 7
            // is unticked. Listed IDs that match no row are ignored.
            const bool listed =
                std::find(cameraIDs.begin(), cameraIDs.end(), child.data(kCameraIDRole).toUInt()) != cameraIDs.end();
            Vistrel::CEncodeLogicModel::setData(child, static_cast<int>(listed ? Qt::Checked : Qt::Unchecked),
                                                CheckStateRoles::kStoredCheckState);
        });
}

void CCheckedEncodeGroupModel::ClearAllChecked()
{
    // No camera is found in an empty list, so each one is unticked.
    SetCheckedCameras({});
}

CHECK_STATE_ROLES_OVERRIDES(CCheckedEncodeGroupModel, Vistrel::CEncodeLogicModel)

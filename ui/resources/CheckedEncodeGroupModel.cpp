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
            const bool listed =
                std::find(cameraIDs.begin(), cameraIDs.end(), child.data(kCameraIDRole).toUInt()) != cameraIDs.end();
            Vistrel::CEncodeLogicModel::setData(child, static_cast<int>(listed ? Qt::Checked : Qt::Unchecked),
                                                CheckStateRoles::kStoredCheckState);
        });
}

void CCheckedEncodeGroupModel::ClearAllChecked()
{
    SetCheckedCameras({});
}

QVariant CCheckedEncodeGroupModel::data(const QModelIndex& index, int role) const
{
    return CheckStateRoles::Data(
        index, role, [this](const QModelIndex& at, int asked) { return Vistrel::CEncodeLogicModel::data(at, asked); });
}

bool CCheckedEncodeGroupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return Vistrel::CEncodeLogicModel::setData(index, value, CheckStateRoles::StoredRole(role));
}

Qt::ItemFlags CCheckedEncodeGroupModel::flags(const QModelIndex& index) const
{
    return CheckStateRoles::Flags(index, Vistrel::CEncodeLogicModel::flags(index));
}

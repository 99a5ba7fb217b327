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

QVariant CCheckedRegionModel::data(const QModelIndex& index, int role) const
{
    return CheckStateRoles::Data(
        index, role, [this](const QModelIndex& at, int asked) { return Vistrel::CRegionLogicModel::data(at, asked); });
}

bool CCheckedRegionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return Vistrel::CRegionLogicModel::setData(index, value, CheckStateRoles::StoredRole(role));
}

Qt::ItemFlags CCheckedRegionModel::flags(const QModelIndex& index) const
{
    return CheckStateRoles::Flags(index, Vistrel::CRegionLogicModel::flags(index));
}

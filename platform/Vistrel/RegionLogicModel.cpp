#include <Vistrel/RegionLogicModel.h>

namespace Vistrel
{
CRegionLogicModel::CRegionLogicModel(tessel::IGroupManager* manager, QObject* parent, LogicNodeParam param)
    : CLogicModel(OnlyKind(std::move(param), &LogicNodeParam::bRegion), manager, parent)
{
}
} // namespace Vistrel

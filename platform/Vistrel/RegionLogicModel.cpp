#include <Vistrel/RegionLogicModel.h>

namespace Vistrel
{
namespace
{
LogicNodeParam OneKind(LogicNodeParam param)
{
    param.bCamera = false;
    param.bAlarmInput = false;
    param.bAlarmOutput = false;
    param.bRegion = false;
    param.bDoor = false;
    param.bChannelController = false;
    param.bRegion = true;
    return param;
}
} // namespace

CRegionLogicModel::CRegionLogicModel(tessel::IGroupManager* manager, QObject* parent, LogicNodeParam param)
    : CLogicModel(OneKind(std::move(param)), manager, parent)
{
}
} // namespace Vistrel

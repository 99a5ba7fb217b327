#include <Vistrel/EncodeLogicModel.h>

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
    param.bCamera = true;
    return param;
}
} // namespace

CEncodeLogicModel::CEncodeLogicModel(tessel::IGroupManager* manager, QObject* parent, LogicNodeParam param)
    : CLogicModel(OneKind(std::move(param)), manager, parent)
{
}
} // namespace Vistrel

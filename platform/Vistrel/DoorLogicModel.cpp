#include <Vistrel/DoorLogicModel.h>

namespace Vistrel
{
CDoorLogicModel::CDoorLogicModel(tessel::IGroupManager* manager, QObject* parent, LogicNodeParam param)
    : CLogicModel(OnlyKind(std::move(param), &LogicNodeParam::bDoor), manager, parent)
{
}
} // namespace Vistrel

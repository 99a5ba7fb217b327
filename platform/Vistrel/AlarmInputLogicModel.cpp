#include <Vistrel/AlarmInputLogicModel.h>

namespace Vistrel
{
CAlarmInputLogicModel::CAlarmInputLogicModel(tessel::IGroupManager* manager, QObject* parent, LogicNodeParam param)
    : CLogicModel(OnlyKind(std::move(param), &LogicNodeParam::bAlarmInput), manager, parent)
{
}
} // namespace Vistrel

#pragma once
// A Vistrel::CLogicModel of one resource kind: the groups with their alarm inputs only, whatever kind flags the
// record names.

#include <Vistrel/LogicModel.h>

namespace Vistrel
{
class CAlarmInputLogicModel : public CLogicModel
{
    Q_OBJECT

public:
    CAlarmInputLogicModel(tessel::IGroupManager* manager, QObject* parent = nullptr,
                          LogicNodeParam param = LogicNodeParam());
};
} // namespace Vistrel

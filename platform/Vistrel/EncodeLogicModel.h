#pragma once
// A Vistrel::CLogicModel of one resource kind: the groups with their cameras only, whatever kind flags the
// record names.

#include <Vistrel/LogicModel.h>

namespace Vistrel
{
class CEncodeLogicModel : public CLogicModel
{
    Q_OBJECT

public:
    CEncodeLogicModel(tessel::IGroupManager* manager, QObject* parent = nullptr,
                      LogicNodeParam param = LogicNodeParam());
};
} // namespace Vistrel

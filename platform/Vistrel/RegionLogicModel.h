#pragma once
// A Vistrel::CLogicModel of one resource kind: the groups with their regions only, whatever kind flags the
// record names.

#include <Vistrel/LogicModel.h>

namespace Vistrel
{
class CRegionLogicModel : public CLogicModel
{
    Q_OBJECT

public:
    CRegionLogicModel(tessel::IGroupManager* manager, QObject* parent = nullptr,
                      LogicNodeParam param = LogicNodeParam());
};
} // namespace Vistrel

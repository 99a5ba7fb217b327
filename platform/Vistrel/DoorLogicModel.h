#pragma once
// A Vistrel::CLogicModel of one resource kind: the groups with their access-control doors only (door ID under
// role 824), whatever kind flags the record names.

#include <Vistrel/LogicModel.h>

namespace Vistrel
{
class CDoorLogicModel : public CLogicModel
{
    Q_OBJECT

public:
    CDoorLogicModel(tessel::IGroupManager* manager, QObject* parent = nullptr, LogicNodeParam param = LogicNodeParam());
};
} // namespace Vistrel

/*
 * Passes the caller's record through OnlyKind with bCamera before the base model is built.
 */
#include <Vistrel/EncodeLogicModel.h>

namespace Vistrel
{
CEncodeLogicModel::CEncodeLogicModel(tessel::IGroupManager* manager, QObject* parent, LogicNodeParam param)
    : CLogicModel(OnlyKind(std::move(param), &LogicNodeParam::bCamera), manager, parent)
{
}
} // namespace Vistrel

#pragma once
// The alarm outputs (node type 9) of one group of a logic model.

#include <Vistrel/AbstractLogicListModel.h>

namespace Vistrel
{
class CAbstractLogicAlarmOutputListModel : public CAbstractLogicListModel
{
public:
    static constexpr int kNodeType = 9;

    CAbstractLogicAlarmOutputListModel(QAbstractItemModel* logicModel, const QModelIndex& groupRow,
                                       QObject* parent = nullptr)
        : CAbstractLogicListModel(logicModel, groupRow, kNodeType, parent)
    {
    }
};
} // namespace Vistrel

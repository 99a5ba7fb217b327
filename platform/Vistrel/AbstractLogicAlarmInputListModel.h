#pragma once
// The alarm inputs (node type 8) of one group of a logic model.

#include <Vistrel/AbstractLogicListModel.h>

namespace Vistrel
{
class CAbstractLogicAlarmInputListModel : public CAbstractLogicListModel
{
public:
    static constexpr int kNodeType = 8;

    CAbstractLogicAlarmInputListModel(QAbstractItemModel* logicModel, const QModelIndex& groupRow,
                                      QObject* parent = nullptr)
        : CAbstractLogicListModel(logicModel, groupRow, kNodeType, parent)
    {
    }
};
} // namespace Vistrel

#pragma once
// The doors (node type 15) of one group of a logic model.

#include <Vistrel/AbstractLogicListModel.h>

namespace Vistrel
{
class CAbstractLogicDoorListModel : public CAbstractLogicListModel
{
public:
    static constexpr int kNodeType = 15;

    CAbstractLogicDoorListModel(QAbstractItemModel* logicModel, const QModelIndex& groupRow, QObject* parent = nullptr)
        : CAbstractLogicListModel(logicModel, groupRow, kNodeType, parent)
    {
    }
};
} // namespace Vistrel

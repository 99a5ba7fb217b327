#pragma once
// The channel controllers (node type 17) of one group of a logic model.

#include <Vistrel/AbstractLogicListModel.h>

namespace Vistrel
{
class CAbstractLogicControllerListModel : public CAbstractLogicListModel
{
public:
    static constexpr int kNodeType = 17;

    CAbstractLogicControllerListModel(QAbstractItemModel* logicModel, const QModelIndex& groupRow,
                                      QObject* parent = nullptr)
        : CAbstractLogicListModel(logicModel, groupRow, kNodeType, parent)
    {
    }
};
} // namespace Vistrel

#pragma once
// The arming regions (node type 14) of one group of a logic model.

#include <Vistrel/AbstractLogicListModel.h>

namespace Vistrel
{
class CAbstractLogicRegionListModel : public CAbstractLogicListModel
{
public:
    static constexpr int kNodeType = 14;

    CAbstractLogicRegionListModel(QAbstractItemModel* logicModel, const QModelIndex& groupRow,
                                  QObject* parent = nullptr)
        : CAbstractLogicListModel(logicModel, groupRow, kNodeType, parent)
    {
    }
};
} // namespace Vistrel

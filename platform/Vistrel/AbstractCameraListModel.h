#pragma once
// The cameras (node type 6) of one group of a logic model.

#include <Vistrel/AbstractLogicListModel.h>

namespace Vistrel
{
class CAbstractCameraListModel : public CAbstractLogicListModel
{
public:
    static constexpr int kNodeType = 6;

    CAbstractCameraListModel(QAbstractItemModel* logicModel, const QModelIndex& groupRow, QObject* parent = nullptr)
        : CAbstractLogicListModel(logicModel, groupRow, kNodeType, parent)
    {
    }
};
} // namespace Vistrel

#pragma once
// The tree of the group resource page: the logic model's groups and resources, with a delete icon on group rows.

#include <Vistrel/LogicIcon.h>
#include <Vistrel/LogicModel.h>

namespace Tessel
{
class CGroupResModel : public Vistrel::CLogicModel, public Vistrel::CLogicIcon
{
    Q_OBJECT

public:
    explicit CGroupResModel(Vistrel::LogicNodeParam param, QObject* parent = nullptr);
    ~CGroupResModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::DropActions supportedDropActions() const override;
};
} // namespace Tessel

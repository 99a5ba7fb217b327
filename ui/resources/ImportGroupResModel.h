#pragma once
// The group tree of the resource import page: the logic model's groups and resources, each with a delete and an
// edit icon.

#include <Vistrel/LogicIcon.h>
#include <Vistrel/LogicModel.h>

namespace Tessel
{
class CImportGroupResModel : public Vistrel::CLogicModel, public Vistrel::CLogicIcon
{
    Q_OBJECT

public:
    explicit CImportGroupResModel(Vistrel::LogicNodeParam param, QObject* parent = nullptr);
    ~CImportGroupResModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::DropActions supportedDropActions() const override;
};
} // namespace Tessel

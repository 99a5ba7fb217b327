#pragma once
// An empty checkable combination for matrices: rows come only from part models added to it.

#include <OxelGUIToolkit/Combination_Model.h>

#include <string>
#include <vector>

class CCheckedMatrixModel : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CCheckedMatrixModel(QObject* parent = nullptr);

    // The GUIDs (role 715) of the ticked matrix rows (node type 40) under the root, in row order.
    std::vector<std::string> GetCheckedMatrixs() const;
    void SetAllCheckState(Qt::CheckState state);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

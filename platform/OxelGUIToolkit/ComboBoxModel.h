#pragma once
// A combo-box model: a first row standing for every entry ("All"), then the rows of the models added.

#include <OxelGUIToolkit/Combination_Model.h>

class QStandardItemModel;

namespace OxelGUIToolkit
{
class CComboBoxModel : public CCombination_Model
{
    Q_OBJECT

public:
    explicit CComboBoxModel(QObject* parent = nullptr);

    // Appends a model's rows after the "All" row and the models added before.
    bool AddComboBoxModel(QAbstractItemModel* model);
    // True for the "All" row.
    bool IsAllItem(const QModelIndex& index) const;

private:
    QStandardItemModel* m_pAllModel;
};
} // namespace OxelGUIToolkit

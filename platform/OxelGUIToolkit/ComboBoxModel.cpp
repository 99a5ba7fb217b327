/*
 * Holds the "All" row in a one-item model of its own, added in the constructor so that it precedes
 * whatever callers add later.
 */
#include <OxelGUIToolkit/ComboBoxModel.h>

#include <QtGui/QStandardItemModel>

namespace OxelGUIToolkit
{
CComboBoxModel::CComboBoxModel(QObject* parent) : CCombination_Model(parent), m_pAllModel(new QStandardItemModel(this))
{
    auto* pAll = new QStandardItem(tr("All"));
    pAll->setEditable(false);
    m_pAllModel->appendRow(pAll);
    AddModel(m_pAllModel);
}

bool CComboBoxModel::AddComboBoxModel(QAbstractItemModel* model)
{
    return AddModel(model);
}

bool CComboBoxModel::IsAllItem(const QModelIndex& index) const
{
    // The source model identifies the row, not its text or position.
    return MapToSource(index).model() == m_pAllModel;
}
} // namespace OxelGUIToolkit

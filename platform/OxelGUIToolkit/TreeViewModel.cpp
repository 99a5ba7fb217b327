#include <OxelGUIToolkit/TreeViewModel.h>

namespace OxelGUIToolkit
{
CTreeViewModel::CTreeViewModel(QObject* parent) : CStandardItemModel(parent) {}

QStandardItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    return index.model() == this ? itemFromIndex(index) : nullptr;
}
} // namespace OxelGUIToolkit

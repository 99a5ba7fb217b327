#pragma once
// The toolkit's tree model: a standard item model whose rows are reached as items.

#include <OxelGUIToolkit/StandardItemModel.h>

namespace OxelGUIToolkit
{
class CTreeViewModel : public CStandardItemModel
{
    Q_OBJECT

public:
    explicit CTreeViewModel(QObject* parent = nullptr);

    // The item of an index of this model; null for an invalid index or one of another model.
    QStandardItem* GetItem(const QModelIndex& index) const;
};
} // namespace OxelGUIToolkit

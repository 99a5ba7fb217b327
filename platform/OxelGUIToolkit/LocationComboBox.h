#pragma once
// A combo box whose drop-down is a tree, so that a row at any depth of a tree model can be chosen.

#include <QtCore/QPersistentModelIndex>
#include <QtWidgets/QComboBox>

class QAbstractItemModel;
class QTreeView;

namespace OxelGUIToolkit
{
class CLocationComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CLocationComboBox(QWidget* parent = nullptr);

    // Shows the model's tree in the drop-down (not owned).
    void SetLocationModel(QAbstractItemModel* model);
    // Makes a row at any depth the chosen one; an index of another model is refused.
    bool SetCurrentModelIndex(const QModelIndex& index);
    // The chosen row (column 0), invalid when none is chosen.
    QModelIndex GetCurrentModelIndex() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void SignalCurrentModelIndexChanged(const QModelIndex& index);

private:
    QTreeView* m_pTreeView;
    QPersistentModelIndex m_current;
};
} // namespace OxelGUIToolkit

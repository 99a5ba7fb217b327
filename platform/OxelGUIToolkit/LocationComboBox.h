#pragma once
// A combo box whose drop-down is a tree, so that a row at any depth of a tree model can be chosen.

#include <QtCore/QPersistentModelIndex>
#include <QtWidgets/QComboBox>

class QAbstractItemModel;
class QTreeView;

namespace OxelGUIToolkit
{
class CFilterViewContainer;

class CLocationComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CLocationComboBox(QWidget* parent = nullptr);

    // Shows the model's tree in the drop-down (not owned).
    void SetLocationModel(QAbstractItemModel* model);
    // The model of the last SetLocationModel, null before.
    QAbstractItemModel* LocationModel() const { return m_pLocationModel; }
    // Makes a row at any depth the chosen one; an index of another model is refused.
    bool SetCurrentModelIndex(const QModelIndex& index);
    // The chosen row (column 0), invalid when none is chosen.
    QModelIndex GetCurrentModelIndex() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void SignalCurrentModelIndexChanged(const QModelIndex& index);
    // SetLocationModel gave the combo box another model (the previous one is passed too).
    void SignalLocationModelChanged(QAbstractItemModel* model, QAbstractItemModel* previous);

private:
    QTreeView* m_pTreeView;
    QPersistentModelIndex m_current;

public:
    // bExpandOnPopup true is the one-argument form: the whole tree opens with the drop-down.
    CLocationComboBox(QWidget* parent, bool bExpandOnPopup);
    // A pop-up of the caller's (not owned; null goes back to the tree drop-down): it opens under the combo box
    // in place of the drop-down and shows the model of SetLocationModel in its view; the combo box's own list
    // stays empty, so its edit text is never replaced by a row.
    void SetViewContainer(CFilterViewContainer* container);
    // Size of that pop-up; a width below 1 follows the combo box.
    void SetViewSize(int width, int height);

private:
    void ShowViewContainer();

    CFilterViewContainer* m_pViewContainer = nullptr;
    QAbstractItemModel* m_pLocationModel = nullptr;
    int m_iViewWidth = -1;
    int m_iViewHeight = 150;
    bool m_bExpandOnPopup = true;
};
} // namespace OxelGUIToolkit

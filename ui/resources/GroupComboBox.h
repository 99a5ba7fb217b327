#pragma once
// A combo box whose drop-down is a filterable tree of groups and their items. Only an item under a group can be
// chosen; the choice is remembered as (group row, item row), shown folded as the box's single entry, and kept
// right while rows are inserted, removed or renamed in the model underneath. A press on a group (or on a
// "Clear" row at the top) is only reported, and the drop-down stays open.

#include <OxelGUIToolkit/LocationComboBox.h>

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QModelIndex>

class QTreeView;

namespace OxelGUIToolkit
{
class CFilterViewContainer;
class CTreeView;
} // namespace OxelGUIToolkit

class CGroupComboBox : public OxelGUIToolkit::CLocationComboBox
{
    Q_OBJECT

public:
    static constexpr int kPopupHeight = 300;

    explicit CGroupComboBox(QWidget* parent = nullptr);
    ~CGroupComboBox() override;

    // The chosen item of the location model, invalid when none is chosen.
    QModelIndex GetCurrentIndex() const;
    // Ignores an invalid index, a row under the root, an index of another model and the item already chosen.
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrentIndex(int groupRow, int itemRow);
    // Forgets the choice without a signal.
    void ClearCurrentIndex();
    void HidePupup();
    // The drop-down's tree.
    QTreeView* GetTreeView() const;
    int GetGroupRow() const { return m_iGroupRow; }
    int GetItemRow() const { return m_iItemRow; }

    void showPopup() override;

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);

protected slots:
    void OnPressed(const QModelIndex& index);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    void OnLocationModelChanged(QAbstractItemModel* model);
    // The box's single entry: the item's text, no icon, no user data.
    void ShowText(const QString& text);

    int m_iGroupRow = -1;
    int m_iItemRow = -1;
    OxelGUIToolkit::CTreeView* m_pTreeView;
    OxelGUIToolkit::CFilterViewContainer* m_pContainer;
    QList<QMetaObject::Connection> m_modelConnections;
};

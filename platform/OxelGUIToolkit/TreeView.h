#pragma once
// The toolkit's tree view; it reports clicks and double clicks with the index of the model it shows.

#include <QtWidgets/QTreeView>

class QAbstractItemModel;
class QAbstractItemView;
class QEvent;

namespace OxelGUIToolkit
{
// Over a cell whose text is cut, shows its whole text as a tool tip and is true; false (the view handles the
// event) for other events and cells, and where the model gives a tip of its own.
bool ShowCutCellTip(QAbstractItemView& view, QEvent* event);

// The checked nodes below `root` (the whole model for an invalid one) whose data at `role` equals `value`.
int GetCheckCount(const QAbstractItemModel* model, const QModelIndex& root, int role, const QVariant& value);

class CTreeView : public QTreeView
{
    Q_OBJECT

public:
    // How a check change on a row spreads: 0 also sets every child of a row that becomes checked or unchecked
    // (each child then reports its own change); 1 leaves everything to the model.
    enum AutoChnageCheck
    {
        ChildrenFollowParent = 0,
        NoAutoChange = 1,
    };

    explicit CTreeView(QWidget* parent = nullptr);

    void SetAutoChangeCheckbox(AutoChnageCheck mode);
    AutoChnageCheck GetAutoChangeCheckbox() const { return m_eAutoChange; }
    // The index and every row below it; the whole tree for an invalid index.
    void ExpandAll(const QModelIndex& index);
    void CollapseAll(const QModelIndex& index);
    // How the rows with children below `index` (the whole tree for an invalid one) are shown: 0 all collapsed,
    // 1 mixed, 2 all expanded (a tree without such rows counts as collapsed). False without a model.
    bool GetFirstExpandState(const QModelIndex& index, int& state) const;

signals:
    void SignalClicked(const QModelIndex& index);
    void SignalDoubleClicked(const QModelIndex& index);

protected:
    // A cell whose text is cut shows its whole text as its tool tip, unless the model gives a tip of its own.
    bool viewportEvent(QEvent* event) override;

private:
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);

    AutoChnageCheck m_eAutoChange = NoAutoChange;
    QMetaObject::Connection m_dataChanged;
};
} // namespace OxelGUIToolkit

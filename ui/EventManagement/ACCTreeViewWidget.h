/*
 * Declares a widget that owns its form, borrows the item model shown in it and turns the tree's
 * activity into signals.
 */
#pragma once
// The titled host tree of the access-control linkage tabs, under a locate bar; it reports the row that becomes
// selected and each clicked row.

#include <QtCore/QModelIndexList>
#include <QtWidgets/QWidget>

#include <memory>

class QAbstractItemModel;
class QItemSelection;
class QTreeView;
class Ui_CACCTreeViewWidgetClass;

namespace ACC
{

class CACCTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CACCTreeViewWidget(QWidget* parent = nullptr);
    ~CACCTreeViewWidget() override;

    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* GetModel() const;
    void SetTitle(const QString& title);
    void SetHeaderHide(bool hide);
    void SetIndentation(int indentation);
    void SetSearchWidgetHide();
    void ClearLineEdit();
    void SetExpanded(const QModelIndex& index, bool expanded);
    void ExpandAll(const QModelIndex& index);
    void CollapseAll(const QModelIndex& index);
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    QModelIndex CurrentViewIndex() const;
    QModelIndexList SelectedIndexes() const;
    QTreeView* GetCurrentTreeView() const;

signals:
    void SignalCurrentIndexChanged(const QModelIndex& index);
    void SignalItemSelected(const QModelIndex& index);
    void SignalClickSearchWidget();

public slots:
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    // Created in the constructor and kept until destruction, so the methods use it without a null
    // check.
    std::unique_ptr<Ui_CACCTreeViewWidgetClass> m_pUi;
    // The pointer last given to SetModel, null included. It is not owned: the widget never deletes
    // it, so the caller must keep the model alive as long as GetModel may be used.
    QAbstractItemModel* m_pModel = nullptr;
};

} // namespace ACC

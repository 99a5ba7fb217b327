#pragma once
// A titled panel with a search line over a group tree. The page gives it a model it keeps owning, reads the
// tree's current index and hears of selection changes and double clicks on resources.

#include <PluginAPI/Entity/StreamDefine.h>

#include <QtCore/QModelIndex>
#include <QtCore/QModelIndexList>
#include <QtWidgets/QWidget>

#include <memory>

class QAbstractItemModel;
class QItemSelection;
class Ui_CTreeViewWidgetClass;

namespace Vistrel
{
class CExpandTreeView;
}

class CTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTreeViewWidget(QWidget* parent = nullptr);
    ~CTreeViewWidget() override;

    // Null stops listening to the old model but leaves it in the tree.
    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* GetModel() const { return m_pModel; }
    QModelIndex CurrentGroupViewIndex() const;
    // Any index, an invalid one clears the current index.
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    // A valid index only.
    void SetCurrentIndex(const QModelIndex& index);
    QModelIndexList SelectedIndexes() const;
    void SetExpanded(const QModelIndex& index, bool expanded);
    void SetTitle(const QString& title);
    void SetTitleVisible(bool visible);
    void ClearLocationView();
    Vistrel::CExpandTreeView* GetTreeView() const;

    // Kept for the pages that call them; the panel has no state for them.
    void OnUpdate(bool update);
    void GetGroupExpandState(bool& expandGroup, bool& expandResource);
    void SetViewDragEnable(bool enable);
    void SetCurrentSelItem(const QList<QModelIndex>& items);
    void OnDrop(int child, int parent);
    void OnMenuTriggered();
    void SetAllExpand(bool expand);

signals:
    void SignalCurrentIndexChanged(const QModelIndex& miIndex);
    void SignalItemDoubleClicked(const QModelIndex& miIndex);
    void SignelModelIndexList(QModelIndexList indexes, tessel::Stream::StreamType streamType);

public slots:
    void GroupDoubleClicked(const QModelIndex& index);
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    std::unique_ptr<Ui_CTreeViewWidgetClass> m_pUi;
    QAbstractItemModel* m_pModel = nullptr;
};

#pragma once
// The camera panel of the face comparison window: caption, locate bar and a tree of groups and cameras over the
// model its owner hands it. Double-clicks on cameras and the tree's stream requests go to the owner.

#include <PluginAPI/Entity/StreamDefine.h>

#include <QtCore/QModelIndexList>
#include <QtWidgets/QWidget>

#include <memory>

class QAbstractItemModel;
class QAction;
class QItemSelection;
class Ui_CFCtrastTreeView;

namespace OxelGUIToolkit
{
class CMenu;
}

class CFCtrastTreeView : public QWidget
{
    Q_OBJECT

public:
    explicit CFCtrastTreeView(QWidget* parent = nullptr);
    ~CFCtrastTreeView() override;

    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* GetModel() const { return m_pModel; }
    void SetExpanded(const QModelIndex& index, bool expanded);
    QModelIndex CurrentGroupViewIndex() const;
    QModelIndexList SelectedIndexes() const;
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    void SetCurrentIndex(const QModelIndex& index);
    void SetTitle(const QString& title);
    void SetTitleVisible(bool visible);
    void SetShowTpye(bool sameType, tessel::Stream::StreamType type);
    tessel::Stream::StreamType GetCameraStreamType(const QModelIndex& index) const;
    bool SetCameraStreamType(const QModelIndex& index, tessel::Stream::StreamType type);
    void OnUpdate(bool);
    void GetGroupExpandState(bool& expanded, bool& shrunk) const;
    void CreateMenu();
    void CreateMenuNew();
    void SetViewDragEnable(bool) {}
    void SetAllExpand(bool) {}
    void SetCurrentSelItem(const QModelIndexList&) {}
    // The inner tree, for the owner's look-ups and for tests.
    QWidget* GroupView() const;

Q_SIGNALS:
    void SignalCurrentIndexChanged(const QModelIndex& index);
    void SignalItemDoubleClicked(const QModelIndex& index);
    void SignalGroupSet(QModelIndexList indexes);
    void SignelModelIndexList(QModelIndexList indexes, tessel::Stream::StreamType type);

public Q_SLOTS:
    void GroupDoubleClicked(const QModelIndex& index);
    void OnDrop(int, int) {}
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void ItemRightClicked(QModelIndex& index);
    void OnMenuTriggered();
    void OnShowMenu(const QPoint& pos);

private:
    QAction* NewAction(const QString& text, const char* icon, bool toMenuSlot);

    std::unique_ptr<Ui_CFCtrastTreeView> m_pUi;
    QAbstractItemModel* m_pModel = nullptr;
    OxelGUIToolkit::CMenu* m_pCameraMenu = nullptr;
    OxelGUIToolkit::CMenu* m_pGroupMenu = nullptr;
    QAction* m_pActModify = nullptr;
    QAction* m_pActDelete = nullptr;
    QAction* m_pActUpdateName = nullptr;
    QAction* m_pActMainStream = nullptr;
    QAction* m_pActSubStream = nullptr;
    QAction* m_pActAllExpand = nullptr;
    QAction* m_pActAllShrink = nullptr;
    QAction* m_pActGroupModify = nullptr;
    QAction* m_pActGroupDelete = nullptr;
    QAction* m_pActGroupUpdateName = nullptr;
    QAction* m_pActAllMainStream = nullptr;
    QAction* m_pActAllSubStream = nullptr;
    bool m_bExpand = false;
    tessel::Stream::StreamType m_eStreamType = static_cast<tessel::Stream::StreamType>(0);
};

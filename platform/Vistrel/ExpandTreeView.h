#pragma once
// The resource tree view of the UI data controller: a toolkit tree view (its SignalDoubleClicked reports double
// clicks) with a context menu of its own ("All Expand",
// "All Shrink") that a page may switch off and show itself, or extend through GetMenu.

#include <PluginAPI/Entity/StreamDefine.h>

#include <QtCore/QModelIndexList>
#include <OxelGUIToolkit/TreeView.h>

class QMenu;
class QAction;

namespace Vistrel
{
class CExpandTreeView : public OxelGUIToolkit::CTreeView
{
    Q_OBJECT

public:
    explicit CExpandTreeView(QWidget* parent = nullptr);

    // With true a right click shows nothing: the page shows a menu of its own (or this one, OnShowMenu).
    void CloseDefaultContextMenu(bool close);
    bool IsDefaultContextMenuClosed() const { return m_bMenuClosed; }
    // The view's own menu; its first two entries are the view's. Owned by the view.
    QMenu* GetMenu() const { return m_pMenu; }
    // Expands or collapses every row, without SignalAllExpanded.
    void SetAllExpand(bool expand);

public slots:
    // Shows the view's menu at a global position.
    void OnShowMenu(const QPoint& globalPos);
    // Runs the view's own entries when the sender is one of them.
    void OnMenuTriggered();

signals:
    // The view expanded (true) or collapsed (false) every row by itself, through its own menu.
    void SignalAllExpanded(bool expanded);
    // Rows handed on to be played with a stream; the view itself never sends it.
    void SignelModelIndexList(QModelIndexList indexes, tessel::Stream::StreamType streamType);

private:
    void OnContextMenuRequested(const QPoint& pos);

    bool m_bMenuClosed = false;
    QMenu* m_pMenu = nullptr;
    QAction* m_pExpandAction = nullptr;
    QAction* m_pShrinkAction = nullptr;
};
} // namespace Vistrel

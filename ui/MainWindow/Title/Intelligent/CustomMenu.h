#pragma once
// The statistics trees' context menu: "All Expand" and "All Shrink", the entry matching the tree's state checked.

#include <OxelGUIToolkit/Menu.h>

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>

class QAction;
class QItemSelection;

namespace OxelGUIToolkit
{
class CTreeView;
}

namespace Tessel
{
class CCustomMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    // Empty for a null tree or a tree whose expansion state cannot be read.
    explicit CCustomMenu(OxelGUIToolkit::CTreeView* tree);

public slots:
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnTriggered(QAction* action);

private:
    QPointer<OxelGUIToolkit::CTreeView> m_pTree;
    QPersistentModelIndex m_currentIndex;
};
} // namespace Tessel

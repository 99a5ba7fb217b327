#include "ui/MainWindow/Title/Intelligent/CustomMenu.h"

#include <OxelGUIToolkit/TreeView.h>

#include <QtCore/QItemSelectionModel>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>

namespace Tessel
{
namespace
{
const char kCheckedIcon[] = ":/OxelGUIToolkit/CheckBox/Images/CheckBox/CheckBoxChecked.png";
const char kUncheckedIcon[] = ":/OxelGUIToolkit/CheckBox/Images/CheckBox/CheckBoxUncheck.png";
constexpr int kExpandAll = 2;
constexpr int kShrinkAll = 0;
} // namespace

CCustomMenu::CCustomMenu(OxelGUIToolkit::CTreeView* tree) : OxelGUIToolkit::CMenu(tree), m_pTree(tree)
{
    if (tree == nullptr)
    {
        return;
    }
    m_currentIndex = tree->currentIndex();
    if (tree->selectionModel() != nullptr)
    {
        connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CCustomMenu::OnSelectionChanged);
    }
    connect(this, &QMenu::triggered, this, &CCustomMenu::OnTriggered);
    int state = -1;
    if (!tree->GetFirstExpandState(QModelIndex(), state) || state < 0 || state > 2)
    {
        return;
    }
    const auto add = [this, state](const QString& text, int data)
    {
        QAction* action = addAction(text);
        action->setData(data);
        const bool matches = state == data;
        action->setIcon(QIcon(QString::fromLatin1(matches ? kCheckedIcon : kUncheckedIcon)));
        if (matches)
        {
            action->setCheckable(true);
            action->setChecked(true);
        }
    };
    add(tr("All Expand"), kExpandAll);
    add(tr("All Shrink"), kShrinkAll);
}

void CCustomMenu::OnSelectionChanged(const QItemSelection& /*selected*/, const QItemSelection& deselected)
{
    if (deselected.contains(m_currentIndex))
    {
        hide();
    }
}

void CCustomMenu::OnTriggered(QAction* action)
{
    if (m_pTree.isNull() || action == nullptr)
    {
        return;
    }
    if (action->data().toInt() == kShrinkAll)
    {
        m_pTree->collapseAll();
    }
    else if (action->data().toInt() == kExpandAll)
    {
        m_pTree->expandAll();
    }
}
} // namespace Tessel

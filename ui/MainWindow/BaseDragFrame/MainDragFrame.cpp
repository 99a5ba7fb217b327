/*
 * Puts the main window's own rules on top of the base frame's tab handling: the constructor
 * records the frame with the restore manager and has it laid out, and the overrides decide when a
 * tab may go. Closing takes two steps, CanCloseTab with its questions and then CloseTab, which
 * asks nothing. Both reach the tab's module through TabEntry and leave a tab without an entry
 * alone.
 */
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/Title/MainWindowTitle.h"
#include "ui/OxelApplication/Layout/IClientMainWindowAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TabScene.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
CMainDragFrame::CMainDragFrame(QWidget* parent, Qt::WindowFlags flags)
    : CBaseDragFrame(new CMainWindowTitle(parent), parent, flags),
      m_pMainWindowTitle(static_cast<CMainWindowTitle*>(m_pWindowTitle))
{
    // The record has to exist before the first tab goes in: InsertValue looks the frame up by its
    // pointer and stores nothing when no record matches.
    OxelGUIToolkit::CUiSingleton<CClientRestoreManager>::Instance()->RecordWnd(this, parent);
    if (IClientMainWindowAPI* layout =
            OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientMainWindowAPI())
    {
        layout->LayoutMainFrame(this, Parts(), IClientMainWindowAPI::ClientSystem);
    }
    connect(m_pMainWindowTitle, &CWindowTitle::SignalClicked, this, &CMainDragFrame::OnWindowTitleClicked);
    connect(m_pMainWindowTitle, &CWindowTitle::SignalShowMinSize, this, &CBaseDragFrame::SignalShowMinSize);
    connect(this, &CBaseDragFrame::SignalShowActiveStatus, m_pMainWindowTitle, &CWindowTitle::OnShowActiveStatus);
}

CMainDragFrame::~CMainDragFrame() = default;

// Not a plain query in spite of the const: it may ask the operator about running work and, for the
// last tab, closes the main window and still answers false. The work question comes first, so a
// refusal leaves the window alone.
bool CMainDragFrame::CanCloseTab(unsigned int index) const
{
    tessel::IAbstractWidget* entry = TabEntry(static_cast<int>(index));
    if (entry == nullptr || !AskStopWorking(entry))
    {
        return false;
    }
    if (m_pTabScene->GetCount() == 1)
    {
        // The last tab stays; closing the main window asks whether to quit.
        if (QWidget* window = OxelGUIToolkit::GetIndependentWindow(const_cast<CMainDragFrame*>(this)))
        {
            window->close();
        }
        return false;
    }
    return true;
}

void CMainDragFrame::CloseTab(unsigned int index)
{
    QString frameID;
    QString pluginID;
    tessel::IAbstractWidget* entry = TabEntry(static_cast<int>(index), &frameID, &pluginID);
    if (entry == nullptr)
    {
        return;
    }
    RemoveTabOf(static_cast<int>(index), entry, frameID, pluginID);
    if (m_pTabScene->GetCount() == 0)
    {
        close();
    }
}

void CMainDragFrame::UpdateTabDragEnable()
{
    // Only a count of exactly 1 locks dragging, so this has to run again whenever the count
    // changes between 1 and 2.
    m_pTabScene->SetDragEnabled(m_pTabScene->GetCount() != 1);
}

void CMainDragFrame::CloseTabByFrameID(const QString& frameID, const QString& pluginID)
{
    const int index = GetTabIndex(frameID, pluginID);
    QString tabFrameID;
    QString tabPluginID;
    tessel::IAbstractWidget* entry = index >= 0 ? TabEntry(index, &tabFrameID, &tabPluginID) : nullptr;
    if (entry != nullptr)
    {
        RemoveTabOf(index, entry, tabFrameID, tabPluginID);
    }
}

void CMainDragFrame::OnWindowTitleClicked()
{
    // Without a current controller the click does nothing.
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        controller->SetCurrentFrame(m_strCurrentFrameID, m_strCurrentPluginID);
    }
}
} // namespace Tessel

#include "ui/MainWindow/MainWindowManager.h"

#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/FrameEvents.h"
#include "ui/MainWindow/MainWindowSkinResources.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include <OxelGUIToolkit/DesktopPlacement.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

namespace Tessel
{
namespace
{
// Opening a module.
constexpr int kOpenModuleRight = 202;

// A new auxiliary frame window holding the module as its first tab.
void OpenAuxiliaryFrame(const QString& frameID, const QString& pluginID, bool centre, bool additional)
{
    auto* frame = new CAuxiliaryDragFrame(nullptr, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                                       Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint);
    SendAuxiliaryOpenFrameEvent(frame, frameID, pluginID, additional);
    if (centre && OxelGUIToolkit::IsAvailableDesktop())
    {
        OxelGUIToolkit::MoveToScreenCenter(frame);
    }
    else
    {
        const QPoint cursor = OxelGUIToolkit::GetAvailablePoint(QCursor::pos());
        frame->move(OxelGUIToolkit::GetAvailablePoint(cursor - QPoint(1, 1)));
    }
    frame->ShowSize(1024, 768);
    frame->show();
}
} // namespace

CMainWindowManager::CMainWindowManager()
{
    InitMainWindowSkinResources();
}

CMainWindowManager::~CMainWindowManager() = default;

void CMainWindowManager::SetMainWindow(QWidget* window)
{
    m_pMainWindow = window;
}

QWidget* CMainWindowManager::GetMainWidow() const
{
    return m_pMainWindow.data();
}

void CMainWindowManager::ShowFrame(const QString& frameID, const QString& pluginID)
{
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (controller == nullptr ||
        !controller->CheckOtherOperRight(kOpenModuleRight, GetMainWidow(), Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    tessel::IAbstractWidget* widget =
        OxelGUIToolkit::CUiSingleton<CViewStoregeManager>::Instance()->GetAbstractWidget(frameID, pluginID);
    if (widget == nullptr)
    {
        return;
    }
    if (auto* dialog = dynamic_cast<CAbstractDialog*>(widget))
    {
        dialog->ShowDialog(GetMainWidow());
        return;
    }
    auto* restore = OxelGUIToolkit::CUiSingleton<CClientRestoreManager>::Instance();
    QWidget* frame = restore->GetWndByValue(frameID, pluginID);
    if (frame == nullptr)
    {
        frame = restore->GetWndByIndex(0);
    }
    if (frame != nullptr)
    {
        SendOpenFrameEvent(frame, frameID, pluginID);
    }
}

void CMainWindowManager::ShowAuxiliaryFrame(const QString& frameID, const QString& pluginID, bool centre)
{
    OpenAuxiliaryFrame(frameID, pluginID, centre, false);
}

void CMainWindowManager::ShowAuxiliaryAdditionalFrame(const QString& pluginID, bool centre)
{
    tessel::IAbstractWidget* widget =
        OxelGUIToolkit::CUiSingleton<CViewStoregeManager>::Instance()->GetAbstractWidget(QString(), pluginID);
    if (widget == nullptr || widget->GetOperatorView() == nullptr)
    {
        return;
    }
    OpenAuxiliaryFrame(widget->GetFrameID(), pluginID, centre, true);
}
} // namespace Tessel

// The controller's side of the main window: the window it keeps, the access-control client system and the
// electronic map.

#include <Vistrel/PublicClientController.h>

#include <Journal/Journal.h>
#include <Vistrel/EmapInfo.h>
#include <Vistrel/ShellSim.h>

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

namespace Vistrel
{
class CControllerShell
{
public:
    ~CControllerShell() { delete m_pACSWindow.data(); }

    static CControllerShell& Of(const CPublicClientController& controller)
    {
        auto& shell = const_cast<CPublicClientController&>(controller).m_pShell;
        if (!shell)
        {
            shell = std::make_shared<CControllerShell>();
        }
        return *shell;
    }

    QPointer<QWidget> m_pMainWindow;
    bool m_bACSStarts = true;
    bool m_bACSStarted = false;
    // Goes with its parent window, or with the system when that stops first.
    QPointer<QWidget> m_pACSWindow;
    IEmapInfo* m_pEmapInfo = nullptr;
};
} // namespace Vistrel

using Vistrel::CControllerShell;

void CPublicClientController::SetMainWindowPtr(QWidget* window)
{
    CControllerShell::Of(*this).m_pMainWindow = window;
}

QWidget* CPublicClientController::GetMainWindowPtr() const
{
    return CControllerShell::Of(*this).m_pMainWindow.data();
}

bool CPublicClientController::InitACSClientSystem(int language, std::string skin)
{
    Journal::Record("InitACSClientSystem", language, skin);
    auto& shell = CControllerShell::Of(*this);
    shell.m_bACSStarted = shell.m_bACSStarts;
    return shell.m_bACSStarted;
}

void CPublicClientController::CreateACSClientSystemWindow(QWidget* parent)
{
    Journal::Record("CreateACSClientSystemWindow");
    auto& shell = CControllerShell::Of(*this);
    if (!shell.m_bACSStarted || shell.m_pACSWindow)
    {
        return;
    }
    // The access-control client draws its own window; here it is a plain placeholder.
    shell.m_pACSWindow = new QWidget(parent);
    shell.m_pACSWindow->setObjectName(QStringLiteral("ACSClientSystemWindow"));
    shell.m_pACSWindow->hide();
}

void CPublicClientController::UnInitACSClientSystem()
{
    Journal::Record("UnInitACSClientSystem");
    auto& shell = CControllerShell::Of(*this);
    delete shell.m_pACSWindow.data();
    shell.m_bACSStarted = false;
}

Vistrel::IEmapInfo* CPublicClientController::GetEmapInfo() const
{
    return CControllerShell::Of(*this).m_pEmapInfo;
}

void CPublicClientController::ShowReturnBtn()
{
    Journal::Record("ShowReturnBtn");
}

namespace VistrelShellSim
{
void SetEmapInfo(CPublicClientController& controller, Vistrel::IEmapInfo* map)
{
    CControllerShell::Of(controller).m_pEmapInfo = map;
}

void SetACSClientSystemStarts(CPublicClientController& controller, bool starts)
{
    CControllerShell::Of(controller).m_bACSStarts = starts;
}

QWidget* ACSClientSystemWindow(const CPublicClientController& controller)
{
    return CControllerShell::Of(controller).m_pACSWindow.data();
}

} // namespace VistrelShellSim

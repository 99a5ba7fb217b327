#include "ui/MainWindow/Title/SystemSwitchingMenu.h"

#include "ui/OxelApplication/Layout/LayoutManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/MenuStyleWidget.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QBitmap>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QVBoxLayout>

namespace Tessel
{
namespace
{
constexpr int kVideoSystem = 0;
constexpr int kAccessControlSystem = 1;
const char* const kTipPicture = ":/Tessel/TvwallSence/Images/TvwallSence/TipLeft.png";
} // namespace

CSystemSwitchingMenu::CSystemSwitchingMenu(QWidget* parent) : OxelGUIToolkit::CMenu(parent)
{
    setTitle(tr("&System Switching"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    m_pVideoSystemAction = addAction(tr("Video Management System"), this, &CSystemSwitchingMenu::OnOpenVideoSystem);
    m_pVideoSystemAction->setCheckable(true);
    m_pVideoSystemAction->setChecked(true);
    group->addAction(m_pVideoSystemAction);
    m_pAccessControlSystemAction =
        addAction(tr("Access Control System"), this, &CSystemSwitchingMenu::OnOpenAccessControlSystem);
    m_pAccessControlSystemAction->setCheckable(true);
    group->addAction(m_pAccessControlSystemAction);

    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(facade, &CPublicClientController::SignalStartWorkAfterGuide, this,
                &CSystemSwitchingMenu::OnShowTipAfterGuide);
    }
}

CSystemSwitchingMenu::~CSystemSwitchingMenu() = default;

void CSystemSwitchingMenu::OnOpenVideoSystem()
{
    if (m_iSystemType != kVideoSystem)
    {
        emit SignalChangeSystem(kVideoSystem);
        m_iSystemType = kVideoSystem;
    }
}

void CSystemSwitchingMenu::OnOpenAccessControlSystem()
{
    if (m_iSystemType != kAccessControlSystem)
    {
        emit SignalChangeSystem(kAccessControlSystem);
        m_iSystemType = kAccessControlSystem;
    }
}

void CSystemSwitchingMenu::OnShowTipAfterGuide()
{
    auto* menuBar = qobject_cast<QMenuBar*>(OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetMenuBar());
    if (menuBar == nullptr)
    {
        return;
    }
    if (m_pSwitchTip == nullptr)
    {
        m_pSwitchTip = new OxelGUIToolkit::CMenuStyleWidget(OxelGUIToolkit::GetParentWindow(this));
        m_pSwitchTip->setObjectName(QStringLiteral("m_pGuideTip"));
        m_pSwitchTip->setStyleSheet(
            QStringLiteral("QFrame#m_pGuideTip{ border-image: "
                           "url(:/Tessel/TvwallSence/Images/TvwallSence/TipLeft.png); border:15px;}"));
        auto* label = new QLabel(tr("Click here to switch system."));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("font:bold;color: rgb(183, 107, 26);"));
        label->adjustSize();
        m_pSwitchTip->SetContentWidget(label);
        const QPixmap picture(QString::fromLatin1(kTipPicture));
        m_pSwitchTip->setFixedSize(picture.size());
        m_pSwitchTip->setMask(picture.mask());
    }
    const QRect entry = menuBar->actionGeometry(menuAction());
    m_pSwitchTip->move(menuBar->mapToGlobal(entry.bottomLeft()));
    m_pSwitchTip->show();
}
} // namespace Tessel

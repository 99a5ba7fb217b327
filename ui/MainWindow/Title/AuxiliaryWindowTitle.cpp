#include "ui/MainWindow/Title/AuxiliaryWindowTitle.h"

#include "ui/MainWindow/Title/ResolutionMenu.h"
#include "ui/OxelApplication/Layout/IClientTitleAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace Tessel
{
namespace
{
const QSize kButtonIconSize(23, 21);
const char kDialogImages[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/";

void Restyle(QToolButton* button, const char* icon, const char* background)
{
    const QString folder = QString::fromLatin1(kDialogImages);
    button->setIcon(QIcon(folder + QString::fromLatin1(icon)));
    button->setIconSize(kButtonIconSize);
    button->setStyleSheet(QStringLiteral("border-image:url(%1%2)").arg(folder, QString::fromLatin1(background)));
}
} // namespace

CAuxiliaryWindowTitle::CAuxiliaryWindowTitle(QWidget* parent) : CWindowTitle(parent)
{
    m_pResolutionBtn->setMenu(m_pResolutionMenu);
    m_pResolutionBtn->setPopupMode(QToolButton::InstantPopup);
    m_pMinimizeBtn->hide();
    Restyle(m_pCloseBtn, "Close.png", "TitleRightBtn.png");
    Restyle(m_pLockBtn, "Lock.png", "TitleBtnhover.png");
    Restyle(m_pResolutionBtn, "FullScreen.png", "TitleMiddleBtnHover.png");
    QWidget* buttons = CreateButtonBox();
    if (IClientTitleAPI* api = OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientTitleAPI())
    {
        api->LayoutAuxiliaryTitle(this, {{2, m_pLogoLabel}, {6, buttons}});
    }
}

CAuxiliaryWindowTitle::~CAuxiliaryWindowTitle() = default;
} // namespace Tessel

/*
 * Collects a name and password and lets CTesselUserLogin decide whether they unlock. Opening fills
 * in the logged-in user's name, so normally just the password is typed. Both the button and the
 * Return keys end in OnUnLock, which accepts the dialog on success and otherwise readies the
 * password field for another try. The window itself does not change the application's lock state:
 * its callers do that when exec() returns Accepted.
 */
#include "ui/MainWindow/Lock/LockWnd.h"

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/Lock/LockKeys.h"
#include "ui/UserManage/Param.h"

#include "ui_LockWnd.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QKeyEvent>

#include <algorithm>

namespace
{
const int kUnlockLog = 3;
const int kValidatorKind = 16;
} // namespace

CLockWnd::CLockWnd(QWidget* parent) : OxelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui::CLockWnd)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    OxelGUIToolkit::CToolTip::KeepFieldHintRoom(GetSetUpUiWidget());
    // Translated captions may need more than their 70 pixels; they are not cut.
    for (QLabel* pCaption : {m_pUi->m_pLabelName, m_pUi->label_2})
    {
        // max() lets the minimum grow but not shrink: a caption needing 95 pixels gets 95, one
        // needing 40 keeps 70.
        pCaption->setMinimumWidth(std::max(pCaption->minimumWidth(), pCaption->sizeHint().width()));
    }
    m_login.SetParentWidget(this);
    SetTitle(tr("UnLock"));
    SetCloseBtnVisible(true);
    // Wider than its form by the room where the hints about its fields show.
    setFixedSize(318 + OxelGUIToolkit::CToolTip::kFieldHintRoom, 160);
    // Closing this window does not count towards Qt's quit when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_pValidator = new OxelGUIToolkit::CRegExpValidator(kValidatorKind, this);
    // One validator serves both fields and belongs to the dialog, which deletes it.
    m_pUi->pUserEdit->setValidator(m_pValidator);
    m_pUi->pPassword->setValidator(m_pValidator);
    LockKeys::FitButtonText(m_pUi->pUnLockBtn);
    connect(m_pUi->pUnLockBtn, &QPushButton::clicked, this, &CLockWnd::OnUnLock);
    ReLoad();
}

CLockWnd::~CLockWnd() = default;

void CLockWnd::ReLoad()
{
    m_pUi->pUserEdit->clear();
    m_pUi->pPassword->clear();
    tessel::CUserConfig* users = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
    // Without a user configuration or a logged-in user the name field stays empty to be typed in.
    tessel::CUser* user = users == nullptr ? nullptr : users->GetLoginUser();
    if (user != nullptr)
    {
        m_pUi->pUserEdit->setText(OxelGUIToolkit::ConvertToUnicode(user->GetName().c_str(), nullptr));
    }
}

// Tests the name first, so with both fields empty the hint and the focus go to the name.
bool CLockWnd::CheckValid()
{
    QLineEdit* pEmpty = nullptr;
    QString message;
    if (m_pUi->pUserEdit->text().isEmpty())
    {
        pEmpty = m_pUi->pUserEdit;
        message = tr("User name cannot be empty.");
    }
    else if (m_pUi->pPassword->text().isEmpty())
    {
        pEmpty = m_pUi->pPassword;
        message = tr("Password cannot be empty.");
    }
    if (pEmpty == nullptr)
    {
        return true;
    }
    pEmpty->setFocus();
    OxelGUIToolkit::CToolTip::ShowText(pEmpty->mapToGlobal(QPoint(0, 0)), message, pEmpty);
    return false;
}

void CLockWnd::keyPressEvent(QKeyEvent* event)
{
    // Keeps Escape and Return from QDialog's default handling, which would reject the window or
    // press its default button.
    if (!LockKeys::Handle(event, [this] { OnUnLock(); }))
    {
        OxelGUIToolkit::CBaseDialog::keyPressEvent(event);
    }
}

void CLockWnd::OnUnLock()
{
    CParam param;
    param.strUserName = m_pUi->pUserEdit->text();
    // The login gets the digest of the password, not the typed text.
    param.strPassword = CUserLogin::PasswordDigest(m_pUi->pPassword->text());
    param.iReserved = -1;
    if (m_login.UnLock(param))
    {
        if (CPublicClientController* pController = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
        {
            // The unlock is logged only when a controller exists; its absence does not stop the
            // unlock.
            pController->WriteSystemLog(kUnlockLog);
        }
        accept();
        return;
    }
    // The name is kept, so a mistyped password alone has to be entered again.
    m_pUi->pPassword->setFocus();
    m_pUi->pPassword->clear();
}

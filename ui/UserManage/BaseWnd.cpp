#include "ui/UserManage/BaseWnd.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/TesselUserRegistMgr.h"
#include "ui/UserManage/UserLoginMgr.h"
#include "ui_UserLoginWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Tamber/Singleton.h>

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QPushButton>

// The pictures live in this static library; referencing the resource here links them in.
static void InitPictures()
{
    static const bool done = []
    {
        Q_INIT_RESOURCE(UserManage);
        return true;
    }();
    (void)done;
}

CBaseWnd::CBaseWnd(QWidget* parent) : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::UserLoginWidget)
{
    InitPictures();
    m_pUi->setupUi(GetSetUpUiWidget());
    OxelGUIToolkit::CToolTip::KeepFieldHintRoom(GetSetUpUiWidget());
    GetLeftBtn()->setText(tr("Retrieve Password"));
    GetLeftBtn()->hide();
    SetConfirmBtnText(tr("Login"));
    SetCancelBtnText(tr("Cancel"));
    SetCloseBtnVisible(true);

    QFont tipFont = m_pUi->m_pLabelTip->font();
    tipFont.setPixelSize(13);
    m_pUi->m_pLabelTip->setFont(tipFont);

    // The fields keep text longer than they take, so that the check refuses it instead of a name or password
    // being cut to its first characters without a word.
    const auto validator = [this]
    {
        auto* validator = new OxelGUIToolkit::CRegExpValidator(16, this);
        validator->SetKeepsLongText(true);
        return validator;
    };
    m_pUi->pUserComboBox->lineEdit()->setValidator(validator());
    m_pUi->pUserComboBox->installEventFilter(this);
    m_pUi->pUserComboBox->lineEdit()->installEventFilter(this);
    // Names are exact: the list must not turn a typed "ROOT" into "root" when editing ends.
    if (QCompleter* completer = m_pUi->pUserComboBox->completer())
    {
        completer->setCaseSensitivity(Qt::CaseSensitive);
    }
    m_pUi->m_pEditUserName->SetValidator(validator());
    m_pUi->pPassword->setValidator(validator());
    m_pUi->pVerPassword->setValidator(validator());

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtnClicked()));
    connect(m_pUi->pPassword, &QLineEdit::textChanged, this, &CBaseWnd::OnPasswordTextChanged);

    LoadUserLoginMgr();
}

CBaseWnd::~CBaseWnd()
{
    delete m_pLoginMgr;
    delete m_pRegistMgr;
    delete m_pUi;
}

void CBaseWnd::LoadUserLoginMgr()
{
    m_pRegistMgr = new CTesselUserRegistMgr(*m_pUi, this);
    m_pLoginMgr = new CUserLoginMgr(*m_pUi, this);
}

void CBaseWnd::OnPasswordTextChanged(const QString& /*text*/) {}

void CBaseWnd::OnCancelBtnClicked()
{
    m_pUi->pVerPassword->clear();
    reject();
}

void CBaseWnd::OnCurrentUserChanged(int /*index*/)
{
    tessel::CSystemManager* system = Tamber::CSingleton<tessel::CSystemManager>::Instance();
    tessel::CUserConfig* users = system->GetUserConfig();
    if (users == nullptr)
    {
        return;
    }
    const QString typed = m_pUi->pUserComboBox->currentText().trimmed();
    const tessel::CUser* user = users->FindUserByName(OxelGUIToolkit::ConvertFromUnicode(typed, nullptr));
    if (user != nullptr)
    {
        const QString name = OxelGUIToolkit::ConvertToUnicode(user->GetName().c_str(), nullptr);
        const int index = m_pUi->pUserComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0 && index != m_pUi->pUserComboBox->currentIndex())
        {
            const QSignalBlocker block(m_pUi->pUserComboBox);
            m_pUi->pUserComboBox->setCurrentIndex(index);
        }
        m_pUi->m_pChkAutoLogin->setEnabled(index >= 0 && m_pUi->pUserComboBox->itemData(index).toBool());
        const tessel::CSystemConfig* settings = system->GetSystemConfig();
        m_pUi->m_pChkAutoLogin->setChecked(settings != nullptr && settings->IsEnableAutoLogin());
    }
    else
    {
        m_pUi->m_pChkAutoLogin->setEnabled(false);
        m_pUi->m_pChkAutoLogin->setChecked(false);
    }
    GetLeftBtn()->hide();
}

void CBaseWnd::OnUserTextChanged(const QString& /*text*/)
{
    OnCurrentUserChanged(m_pUi->pUserComboBox->currentIndex());
}

namespace
{
bool IsConfirmKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Select;
}
} // namespace

void CBaseWnd::keyPressEvent(QKeyEvent* event)
{
    if (IsConfirmKey(*event))
    {
        OnOkBtnClicked();
        return;
    }
    OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
}

bool CBaseWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && IsConfirmKey(*static_cast<QKeyEvent*>(event)) &&
        (watched == m_pUi->pUserComboBox || watched == m_pUi->pUserComboBox->lineEdit()))
    {
        OnOkBtnClicked();
        return true;
    }
    return OxelGUIToolkit::CBaseDialogWithBottom::eventFilter(watched, event);
}

void CBaseWnd::closeEvent(QCloseEvent* event)
{
    event->accept();
    reject();
}

void CBaseWnd::ShowFieldMessage(QWidget* field, const QString& text)
{
    field->setFocus();
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

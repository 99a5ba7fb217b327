#include "ui/MainWindow/OtherClientUserLoginWidget.h"

#include "ui_OtherClientUserLoginWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Tamber/EncryptLevel.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <string>

namespace tessel
{
namespace
{
// The validator kind of user names and passwords in the login and user dialogs.
constexpr int kUserNameAndPasswordPattern = 16;
} // namespace

COtherClientUserLoginWidget::COtherClientUserLoginWidget(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::OtherClientUserLoginWidget)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(365, 200);

    GetLeftBtn()->hide();
    SetConfirmBtnText(tr("Start Synchronize"));
    SetCancelBtnText(tr("Cancel"));
    // The two buttons share one width, wide enough for the longer text ("Start Synchronize" is cut otherwise).
    const int width = std::max(GetCancelBtn()->sizeHint().width(), GetConfirmBtn()->sizeHint().width());
    GetConfirmBtn()->setFixedWidth(width);
    GetCancelBtn()->setFixedWidth(width);
    SetCloseBtnVisible(true);

    auto* validator = new OxelGUIToolkit::CRegExpValidator(kUserNameAndPasswordPattern, this);
    m_pUi->m_pLineEditUserName->SetValidator(validator);
    m_pUi->m_pLineEditPassword->setValidator(validator);

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
    connect(m_pUi->m_pLineEditPassword, &QLineEdit::textChanged, this,
            &COtherClientUserLoginWidget::OnPasswordTextChanged);

    SetTitle(tr("Verify Razevi Deruzuvezu User"));

    QFont bold = m_pUi->m_pLabelTip->font();
    bold.setBold(true);
    m_pUi->m_pLabelTip->setFont(bold);
    m_pUi->m_pLabelTip->clear();
    bold = m_pUi->m_pLabelTip2->font();
    bold.setBold(true);
    m_pUi->m_pLabelTip2->setFont(bold);
    m_pUi->m_pLabelTip2->clear();
    m_pUi->m_pLabelTip2->hide();
}

COtherClientUserLoginWidget::~COtherClientUserLoginWidget()
{
    delete m_pUi;
}

void COtherClientUserLoginWidget::SetMode(Mode /*mode*/) {}

void COtherClientUserLoginWidget::SetUserInfo(const QString& userName, const QString& password, bool autoLogin)
{
    m_strUserName = userName;
    m_strPassword = password;
    m_bAutoLogin = autoLogin;
    m_pUi->m_pLineEditUserName->setText(userName);
    m_pUi->m_pLineEditPassword->setText(password);
}

void COtherClientUserLoginWidget::GetUserInfo(QString& userName, QString& password, bool& autoLogin) const
{
    userName = m_strUserName;
    password = m_strPassword;
    autoLogin = m_bAutoLogin;
}

bool COtherClientUserLoginWidget::CheckValid()
{
    const QString userName = m_pUi->m_pLineEditUserName->text();
    const QString password = m_pUi->m_pLineEditPassword->text();
    if (userName.isEmpty())
    {
        QLineEdit* edit = m_pUi->m_pLineEditUserName;
        edit->setFocus();
        const QWidget* holder = edit->parentWidget();
        const QPoint inDialog = holder != nullptr ? holder->mapTo(this, edit->pos()) : edit->pos();
        OxelGUIToolkit::CToolTip::ShowText(mapToGlobal(inDialog), tr("User Name can not be empty"), edit);
        return false;
    }
    const std::string nameBytes = OxelGUIToolkit::ConvertFromUnicode(userName);
    const std::string passwordBytes = OxelGUIToolkit::ConvertFromUnicode(password);
    if (Tamber::EncryptLevel::GetEnCryptLevel(nameBytes, passwordBytes) != 0)
    {
        return true;
    }
    QLineEdit* edit = m_pUi->m_pLineEditPassword;
    edit->setFocus();
    const std::string reversed(nameBytes.rbegin(), nameBytes.rend());
    const QString tip =
        passwordBytes == nameBytes || passwordBytes == reversed
            ? tr("Password can not same with username or reverse with username.")
            : tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special "
                 "character for your password with at least two kinds of them contained.");
    OxelGUIToolkit::CToolTip::ShowText(edit->mapToGlobal(QPoint(0, 0)), tip, edit);
    return false;
}

void COtherClientUserLoginWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        event->accept();
        return;
    default:
        OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
    }
}

void COtherClientUserLoginWidget::OnPasswordTextChanged(const QString& text)
{
    ShowLevelInfo(
        Tamber::EncryptLevel::GetEnCryptLevel(OxelGUIToolkit::ConvertFromUnicode(m_pUi->m_pLineEditUserName->text()),
                                              OxelGUIToolkit::ConvertFromUnicode(text)));
}

void COtherClientUserLoginWidget::OnOkBtnClicked()
{
    if (!CheckValid())
    {
        return;
    }
    m_strUserName = m_pUi->m_pLineEditUserName->text();
    m_strPassword = m_pUi->m_pLineEditPassword->text();
    accept();
}

void COtherClientUserLoginWidget::ShowLevelInfo(int /*level*/) {}
} // namespace tessel

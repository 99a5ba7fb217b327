#include "ui/UserManage/GetPasswordDialog.h"

#include "ui_GetPasswordUi.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>

CGetPasswordDialog::CGetPasswordDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::GetPasswordUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Retrieve Password"));
    setFixedSize(400, 200);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    SetCancelBtnText(tr("Close"));
    m_pUi->pTipsLabelA->setText(tr("Tips") + ":" + tr("please remember the string above."));
    m_pUi->pTipsLabelB->setText(tr("you can get password through technical supporter or the client provider."));
    m_pUi->pCopyBtn->setText(tr("Copy"));
    connect(m_pUi->pCopyBtn, &QPushButton::clicked, this, &CGetPasswordDialog::OnCopyBtnClicked);
}

CGetPasswordDialog::~CGetPasswordDialog()
{
    delete m_pUi;
}

void CGetPasswordDialog::SetEncryptCode(const QString& code)
{
    m_pUi->pCodeLabel->setText(code);
}

void CGetPasswordDialog::OnCopyBtnClicked()
{
    if (QClipboard* clipboard = QApplication::clipboard())
    {
        clipboard->setText(m_pUi->pCodeLabel->text().trimmed(), QClipboard::Clipboard);
    }
}

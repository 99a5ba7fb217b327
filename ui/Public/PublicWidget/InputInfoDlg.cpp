#include "ui/Public/PublicWidget/InputInfoDlg.h"

#include "ui_InputInfoDlg.h"

#include <OxelGUIToolkit/ToolTip.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>

namespace Tessel
{
CInputInfoDlg::CInputInfoDlg(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CInputInfoClass)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    setFixedSize(324, 160);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    m_pUi->m_pEditName->setFocus();
}

CInputInfoDlg::~CInputInfoDlg()
{
    delete m_pUi;
}

void CInputInfoDlg::SetLabelName(const QString& text)
{
    m_pUi->labelName->setText(text);
}

void CInputInfoDlg::SetText(const QString& text)
{
    m_strText = text;
    m_pUi->m_pEditName->setText(text);
}

QString CInputInfoDlg::GetText() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

void CInputInfoDlg::SetValidator(const QValidator* validator)
{
    if (validator != nullptr)
    {
        m_pUi->m_pEditName->SetValidator(validator);
    }
}

void CInputInfoDlg::OnOKBtnClicked()
{
    const QString text = GetText();
    if (text.isEmpty())
    {
        m_pUi->m_pEditName->setFocus();
        OxelGUIToolkit::CToolTip::ShowText(m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0)), tr("Input cannot be empty."),
                                           m_pUi->m_pEditName);
        return;
    }
    // Nothing changed: the caller does nothing.
    if (text == m_strText)
    {
        reject();
        return;
    }
    accept();
}

void CInputInfoDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        return;
    default:
        OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
    }
}
} // namespace Tessel

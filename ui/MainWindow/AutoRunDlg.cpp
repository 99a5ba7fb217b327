#include "ui/MainWindow/AutoRunDlg.h"

#include "ui_AutoRunDlg.h"

#include <QtGui/QKeyEvent>

CAutoRunDlg::CAutoRunDlg(QWidget* parent) : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CAutoRunDialog)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    connect(m_pUi->m_pCheckBoxAutoLoginOS, &QCheckBox::stateChanged, this,
            &CAutoRunDlg::OnAutoLoginOSCheckBoxStateChange);
}

CAutoRunDlg::~CAutoRunDlg() = default;

void CAutoRunDlg::SetOSEditsEnabled(bool enabled)
{
    m_pUi->m_pLineEditUserName->setEnabled(enabled);
    m_pUi->m_pLineEditPwd->setEnabled(enabled);
    if (enabled)
    {
        m_pUi->m_pLineEditUserName->setFocus();
    }
}

void CAutoRunDlg::OnAutoLoginOSCheckBoxStateChange(int state)
{
    if (state == Qt::Unchecked)
    {
        SetOSEditsEnabled(false);
    }
    else if (state == Qt::Checked)
    {
        SetOSEditsEnabled(true);
    }
}

void CAutoRunDlg::SetViewAutoRunState(AutoRunState state)
{
    if (state == AutoRunNotSet)
    {
        m_pUi->m_pCheckBoxAutoRun->setChecked(false);
    }
    else if (state == AutoRunSet)
    {
        m_pUi->m_pCheckBoxAutoRun->setChecked(true);
    }
}

void CAutoRunDlg::SetViewAutoLoginOSState(AutoLoginOSState state, QString& userName, QString& password)
{
    m_pUi->m_pLineEditUserName->setText(userName);
    m_pUi->m_pLineEditPwd->setText(password);
    if (state == AutoLoginOSNotSet)
    {
        m_pUi->m_pCheckBoxAutoLoginOS->setChecked(false);
        SetOSEditsEnabled(false);
    }
    else if (state == AutoLoginOSSet)
    {
        m_pUi->m_pCheckBoxAutoLoginOS->setChecked(true);
        SetOSEditsEnabled(true);
    }
}

CAutoRunDlg::AutoRunState CAutoRunDlg::GetViewAutoRunState() const
{
    return m_pUi->m_pCheckBoxAutoRun->checkState() == Qt::Unchecked ? AutoRunNotSet : AutoRunSet;
}

CAutoRunDlg::AutoLoginOSState CAutoRunDlg::GetViewAutoLoginOSState() const
{
    return m_pUi->m_pCheckBoxAutoLoginOS->checkState() == Qt::Unchecked ? AutoLoginOSNotSet : AutoLoginOSSet;
}

QString CAutoRunDlg::GetSysUserName() const
{
    return m_pUi->m_pLineEditUserName->text().trimmed();
}

QString CAutoRunDlg::GetSysPassword() const
{
    return m_pUi->m_pLineEditPwd->text().trimmed();
}

void CAutoRunDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        accept();
        return;
    }
    OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
}

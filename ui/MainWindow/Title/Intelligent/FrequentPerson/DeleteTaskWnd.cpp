#include "ui/MainWindow/Title/Intelligent/FrequentPerson/DeleteTaskWnd.h"

#include "ui_DeleteTaskWnd.h"

#include <QtWidgets/QPushButton>

CDeleteTaskWnd::CDeleteTaskWnd(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CDeleteTaskWnd>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setWindowTitle(tr("CSelectDevice"));
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(true);
    SetCancelBtnVisible(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()));
}

CDeleteTaskWnd::~CDeleteTaskWnd() = default;

void CDeleteTaskWnd::OnApplyBtn()
{
    m_bKeepTask = true;
    accept();
}

void CDeleteTaskWnd::OnCancelBtn()
{
    reject();
}

void CDeleteTaskWnd::reject()
{
    // The dialog is reused: a yes from an earlier question must not answer this one.
    m_bKeepTask = false;
    CBaseDialogWithBottom::reject();
}

void CDeleteTaskWnd::GetKeepTaskStatus(bool& status) const
{
    status = m_bKeepTask;
}

void CDeleteTaskWnd::SetWndShowText(QString text)
{
    m_pUi->m_pLabelText->setText(text);
}

QString CDeleteTaskWnd::GetWndShowText() const
{
    return m_pUi->m_pLabelText->text();
}

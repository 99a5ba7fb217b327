/*
 * Keeps a modal dialog open until the work behind it ends it or the cancel button is pressed.
 * m_bStopped links the two sides: a stop or a cancel sets it, closeEvent refuses to close while it
 * is clear, and exec() returns at once when it is set. It is never cleared, so one object serves
 * one wait.
 */
#include <OxelGUIToolkit/ChaseDialog.h>

#include "ui_ChaseDialog.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMovie>
#include <QtWidgets/QPushButton>

namespace OxelGUIToolkit
{
CChaseDialog::CChaseDialog(QWidget* parent, const QString& animation, const QString& text, bool bCancelable)
    : CBaseDialogWithBottom(parent), m_pUi(new Ui::CChaseDialog)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    GetTitleBar()->hide();
    SetConfirmBtnVisible(false);
    SetCancelBtnVisible(bCancelable);
    GetBottomBar()->setVisible(bCancelable);
    if (!animation.isEmpty())
    {
        m_pMovie = new QMovie(animation, QByteArray(), this);
    }
    if (m_pMovie != nullptr && m_pMovie->isValid())
    {
        m_pUi->AnimationLabel->setMovie(m_pMovie);
        m_pUi->BusyBar->hide();
        m_pMovie->start();
    }
    else
    {
        // Without its picture the wait still shows that something runs.
        m_pUi->AnimationLabel->hide();
    }
    SetText(text);
    setModal(true);
    // Runs after the base class's reject, which was connected first. ReConnect on this button
    // drops this lambda along with the reject.
    connect(GetCancelBtn(), &QPushButton::clicked, this,
            [this]()
            {
                m_bStopped = true;
                emit SignalCancel();
            });
}

CChaseDialog::~CChaseDialog()
{
    delete m_pUi;
}

void CChaseDialog::SetText(const QString& text)
{
    m_pUi->ChaseText->setText(text);
    adjustSize();
}

void CChaseDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        event->accept();
        return;
    }
    CBaseDialogWithBottom::keyPressEvent(event);
}

void CChaseDialog::OnStopChaseByAccept()
{
    // Set before accept(): when the stop comes ahead of exec(), the flag is all that keeps exec()
    // from waiting with nothing left to end it.
    m_bStopped = true;
    accept();
}

void CChaseDialog::OnImmediatelyStopChase()
{
    OnStopChaseByAccept();
}

int CChaseDialog::exec()
{
    if (m_bStopped)
    {
        return Accepted;
    }
    // Goes straight to QDialog, past the exec() override of CBaseDialog.
    return QDialog::exec();
}

void CChaseDialog::closeEvent(QCloseEvent* event)
{
    if (!m_bStopped)
    {
        event->ignore();
        return;
    }
    CBaseDialogWithBottom::closeEvent(event);
}
} // namespace OxelGUIToolkit

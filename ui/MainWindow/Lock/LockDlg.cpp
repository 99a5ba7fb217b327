/*
 * Shows the locked notice and keeps the shared lock state in step with it: Locked from the
 * constructor on, UnLocked just before the dialog is accepted. The button and the Return keys lead
 * to OnUnLock, which runs CLockWnd modally over the owning window. A failed or cancelled attempt
 * returns to the notice.
 */
#include "ui/MainWindow/Lock/LockDlg.h"

#include "ui/MainWindow/Lock/LockKeys.h"
#include "ui/MainWindow/Lock/LockWnd.h"
#include "ui/MainWindow/LockStatusResources.h"
#include "ui/OxelApplication/OxelApplicationManager.h"

#include "ui_LockDlg.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>

namespace
{
const int kExtraWidth = 130;
const int kHeight = 70;
} // namespace

CLockDlg::CLockDlg(QWidget* parent) : QDialog(parent), m_pUi(new Ui::CLockDlgUi)
{
    Tessel::InitLockStatusResources();
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("_tarvik_lockwnd"));
    m_pUi->pInfoLbl->setText(tr("Software currently be locked."));
    // Measured after the text is set, so a longer translation widens the dialog instead of being
    // cut.
    setFixedSize(m_pUi->pInfoLbl->sizeHint().width() + kExtraWidth, kHeight);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(m_pUi->pBtnUnlock, &QPushButton::clicked, this, &CLockDlg::OnUnLock);
    OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance()->SetLockState(Tessel::SoftWare::Locked);
}

CLockDlg::~CLockDlg() = default;

void CLockDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape must not reach QDialog, whose handler would reject the dialog and end exec() while
    // still locked.
    if (!LockKeys::Handle(event, [this] { OnUnLock(); }))
    {
        QDialog::keyPressEvent(event);
    }
}

void CLockDlg::closeEvent(QCloseEvent* event)
{
    // Only an unlock ends the lock.
    event->ignore();
}

void CLockDlg::OnUnLock()
{
    QWidget* pWindow = OxelGUIToolkit::GetIndependentWindow(this);
    QDesktopWidget* pDesktop = QApplication::desktop();
    if (pWindow == nullptr || pDesktop == nullptr)
    {
        return;
    }
    CLockWnd wnd(this);
    QRect rect(QPoint(0, 0), wnd.size());
    const QRect windowRect = pWindow->frameGeometry();
    // Centred on the owning window first: over an 800 x 600 window at (100, 100) a 400 x 160
    // window goes to (300, 320).
    rect.moveTopLeft(windowRect.topLeft() +
                     QPoint(windowRect.width() / 2 - rect.width() / 2, windowRect.height() / 2 - rect.height() / 2));
    const QRect screen = pDesktop->screenGeometry(pWindow);
    // contains() wants the whole rectangle, so even a partly cut window is centred on the screen
    // instead.
    if (!screen.contains(rect))
    {
        rect.moveTopLeft(screen.topLeft() +
                         QPoint(screen.width() / 2 - rect.width() / 2, screen.height() / 2 - rect.height() / 2));
    }
    wnd.move(rect.topLeft());
    if (wnd.exec() == QDialog::Accepted)
    {
        OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance()->SetLockState(
            Tessel::SoftWare::UnLocked);
        // The state is already unlocked when exec() returns to the caller; accept() sends no close
        // event, so closeEvent cannot hold it back.
        accept();
    }
}

#include "ui/MainWindow/MainWindow.h"

#include "ui/MainWindow/MainWindowManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QCloseEvent>

namespace Tessel
{
CMainWindow::CMainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName("CMainWindow");
    setWindowTitle(GetWindowTitle());
    resize(1024, 768);
    OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->SetMainWindow(this);
}

CMainWindow::~CMainWindow() = default;

void CMainWindow::InitTabOnceAfterShow() {}
void CMainWindow::InitTab(CBaseDragFrame* /*frame*/) {}
void CMainWindow::InitACSClientSystem() {}
void CMainWindow::UninitACSClientSystem() {}
void CMainWindow::OnRaiseAlarm(bool /*raised*/) {}
void CMainWindow::OnHideAlarmErea() {}
void CMainWindow::OnCloseAlarmFromTab() {}
void CMainWindow::OnCloseWindowImmediately()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}
void CMainWindow::OnShowEmailConfig(QWidget* /*pWidget*/) {}
void CMainWindow::OnCheckDeviceTime(QWidget* /*pParent*/) {}
void CMainWindow::OnSignalChangeSystem(int /*systemType*/) {}
void CMainWindow::OnSetPlayScale(int /*iCurrentIndex*/) {}
void CMainWindow::OnShowUpdatePromptDlg() {}
void CMainWindow::OnCustomMinimize() {}
void CMainWindow::OnCustomShowNormal() {}
void CMainWindow::StartStorageCurrentStateTimer() {}
void CMainWindow::OnRemoveAcsGroupResource(tessel::StrGUID /*guidDevice*/) {}
void CMainWindow::OnShowFrame(std::string, std::string, std::string, std::string, unsigned int, bool) {}
void CMainWindow::OnShowAttendanceFrame() {}
void CMainWindow::OnShowDealAlarmFrame() {}
void CMainWindow::OnShowStatusMonitorFrame() {}
bool CMainWindow::IsAlarmRaised() const
{
    return false;
}
bool CMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}
bool CMainWindow::event(QEvent* event)
{
    return QWidget::event(event);
}
void CMainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}
void CMainWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
}
void CMainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}
void CMainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}
void CMainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    OnCloseWindowImmediately();
}
} // namespace Tessel

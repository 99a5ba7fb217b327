#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/AlarmMixedTargetDetectionInterface.h"

#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetDetectionAlarmDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetPageResources.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace Tessel
{
CAlarmMixedTargetDetectionInterface::CAlarmMixedTargetDetectionInterface() = default;

CAlarmMixedTargetDetectionInterface::~CAlarmMixedTargetDetectionInterface()
{
    m_pDlg.reset();
}

QString CAlarmMixedTargetDetectionInterface::GetFrameID() const
{
    return QStringLiteral("MixedTargetDetectionAlarm");
}

QString CAlarmMixedTargetDetectionInterface::GetPanelName() const
{
    return tr("Multi-Target-Type Alarm");
}

QString CAlarmMixedTargetDetectionInterface::GetPanelDescription() const
{
    return tr("Display Multi-Target-Type Alarm Info.");
}

QPixmap CAlarmMixedTargetDetectionInterface::GetPanelIcon() const
{
    InitMixedTargetPageResources();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/MixedTargetDetectionAlarm.png"));
}

QString CAlarmMixedTargetDetectionInterface::GetTabName() const
{
    return tr("Multi-Target-Type Alarm");
}

QPixmap CAlarmMixedTargetDetectionInterface::GetTabIcon() const
{
    InitMixedTargetPageResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/MixedTargetAlarm32.png"));
}

QString CAlarmMixedTargetDetectionInterface::GetMenuName() const
{
    return tr("Multi-Target-Type Alarm");
}

QPixmap CAlarmMixedTargetDetectionInterface::GetMenuIcon() const
{
    InitMixedTargetPageResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/MixedTargetAlarm16.png"));
}

QWidget* CAlarmMixedTargetDetectionInterface::GetOperatorView()
{
    if (m_pDlg)
    {
        return m_pDlg.get();
    }
    if (!m_pPlaceholder)
    {
        m_pPlaceholder = std::make_unique<QWidget>();
    }
    return m_pPlaceholder.get();
}

bool CAlarmMixedTargetDetectionInterface::ShowView()
{
    if (!m_pDlg)
    {
        m_pDlg = std::make_unique<CMixedTargetDetectionAlarmDlg>();
    }
    if (m_pDlg->isVisible())
    {
        m_pDlg->showNormal();
        m_pDlg->raise();
        return true;
    }
    // The screen that holds the main window; without one (a test program) the primary screen.
    const QWidget* mainWindow = OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
    QScreen* screen = mainWindow != nullptr ? QGuiApplication::screenAt(mainWindow->geometry().center()) : nullptr;
    if (screen == nullptr)
    {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr)
    {
        m_pDlg->SetGeometry(screen->geometry(), screen->availableGeometry());
    }
    // A page closed while minimised keeps that state and would open again as an icon only.
    m_pDlg->setWindowState(m_pDlg->windowState() & ~Qt::WindowMinimized);
    m_pDlg->show();
    m_pDlg->Start();
    return true;
}

void CAlarmMixedTargetDetectionInterface::HideView()
{
    if (m_pDlg)
    {
        m_pDlg->StopWorking();
    }
}

bool CAlarmMixedTargetDetectionInterface::IsWorking() const
{
    return m_pDlg && m_pDlg->IsWorking();
}

void CAlarmMixedTargetDetectionInterface::StopWorking()
{
    if (m_pDlg)
    {
        m_pDlg->StopWorking();
    }
}

QString CAlarmMixedTargetDetectionInterface::GetWorkInfomation() const
{
    return tr("The live view is in process.");
}
} // namespace Tessel

#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionInterface.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionDlg.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CWaitInLineDetectionInterface::CWaitInLineDetectionInterface() = default;

CWaitInLineDetectionInterface::~CWaitInLineDetectionInterface()
{
    delete m_pWidget;
    m_pWidget = nullptr;
}

QString CWaitInLineDetectionInterface::GetFrameID() const
{
    return QStringLiteral("WaitInLineDetection");
}

QString CWaitInLineDetectionInterface::GetPanelName() const
{
    return tr("Queue Management");
}

QString CWaitInLineDetectionInterface::GetPanelDescription() const
{
    return tr("Displaying the statistic of regional people amount and queue status.");
}

QPixmap CWaitInLineDetectionInterface::GetPanelIcon() const
{
    InitWaitInLineResources();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/WaitInLineDetection.png"));
}

QString CWaitInLineDetectionInterface::GetTabName() const
{
    return tr("Queue Management");
}

QPixmap CWaitInLineDetectionInterface::GetTabIcon() const
{
    InitWaitInLineResources();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/WaitInLineDetection.png"));
}

QString CWaitInLineDetectionInterface::GetMenuName() const
{
    return tr("Queue Management");
}

QPixmap CWaitInLineDetectionInterface::GetMenuIcon() const
{
    InitWaitInLineResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/WaitInLineDetection.png"));
}

QWidget* CWaitInLineDetectionInterface::GetOperatorView()
{
    return m_pWidget;
}

void CWaitInLineDetectionInterface::InitUi()
{
    if (m_pWidget == nullptr)
    {
        m_pWidget = new CWaitInLineDetectionDlg;
    }
}
} // namespace Tessel

#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyInterface.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FrequentPersonResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CFaceHighFrequencyInterface::CFaceHighFrequencyInterface() = default;

CFaceHighFrequencyInterface::~CFaceHighFrequencyInterface()
{
    delete m_pWidget;
    m_pWidget = nullptr;
}

QString CFaceHighFrequencyInterface::GetFrameID() const
{
    return QStringLiteral("FaceHighFrequencyAlarm");
}

QString CFaceHighFrequencyInterface::GetPanelName() const
{
    return tr("Frequently Appeared Person");
}

QString CFaceHighFrequencyInterface::GetPanelDescription() const
{
    return tr("Showing the detected frequently appeared persons.");
}

QPixmap CFaceHighFrequencyInterface::GetPanelIcon() const
{
    InitFrequentPersonResources();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/HFPD.png"));
}

QString CFaceHighFrequencyInterface::GetTabName() const
{
    return tr("Frequently Appeared Person");
}

QPixmap CFaceHighFrequencyInterface::GetTabIcon() const
{
    InitFrequentPersonResources();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/HFPD.png"));
}

QString CFaceHighFrequencyInterface::GetMenuName() const
{
    return tr("Frequently Appeared Person");
}

QPixmap CFaceHighFrequencyInterface::GetMenuIcon() const
{
    InitFrequentPersonResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/HFPD.png"));
}

QString CFaceHighFrequencyInterface::GetWorkInfomation() const
{
    return tr("The live view is in process.");
}

QWidget* CFaceHighFrequencyInterface::GetOperatorView()
{
    return m_pWidget;
}

void CFaceHighFrequencyInterface::InitUi()
{
    if (m_pWidget == nullptr)
    {
        m_pWidget = new CFaceHighFrequencyDlg;
    }
}
} // namespace Tessel

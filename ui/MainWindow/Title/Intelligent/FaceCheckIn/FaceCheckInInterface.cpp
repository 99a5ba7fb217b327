#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CFaceCheckInInterface::CFaceCheckInInterface() = default;

CFaceCheckInInterface::~CFaceCheckInInterface()
{
    delete m_pWidget;
    m_pWidget = nullptr;
}

QString CFaceCheckInInterface::GetFrameID() const
{
    return QStringLiteral("FaceCheckIn");
}

QString CFaceCheckInInterface::GetPanelName() const
{
    return tr("Face Recognition Check-in");
}

QString CFaceCheckInInterface::GetPanelDescription() const
{
    return tr("Displaying the attendance records checked in/out by face recognition.");
}

QPixmap CFaceCheckInInterface::GetPanelIcon() const
{
    InitFaceCheckInResources();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/FaceCheckIn.png"));
}

QString CFaceCheckInInterface::GetTabName() const
{
    return tr("Face Recognition Check-in");
}

QPixmap CFaceCheckInInterface::GetTabIcon() const
{
    InitFaceCheckInResources();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/FaceCheckIn.png"));
}

QString CFaceCheckInInterface::GetMenuName() const
{
    return tr("Face Recognition Check-in");
}

QPixmap CFaceCheckInInterface::GetMenuIcon() const
{
    InitFaceCheckInResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/FaceCheckIn.png"));
}

QString CFaceCheckInInterface::GetWorkInfomation() const
{
    return tr("The live view is in process.");
}

QWidget* CFaceCheckInInterface::GetOperatorView()
{
    return m_pWidget;
}

void CFaceCheckInInterface::InitUi()
{
    if (m_pWidget == nullptr)
    {
        m_pWidget = new CFaceCheckInDlg;
    }
}
} // namespace Tessel

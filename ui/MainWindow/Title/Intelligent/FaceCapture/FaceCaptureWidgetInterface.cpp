#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
QPixmap Icon()
{
    InitFaceCaptureResources();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/FaceCapture.png"));
}
} // namespace

CFaceCaptureWidgetInterface::CFaceCaptureWidgetInterface() = default;

CFaceCaptureWidgetInterface::~CFaceCaptureWidgetInterface()
{
    delete m_pPage;
    m_pPage = nullptr;
}

QString CFaceCaptureWidgetInterface::GetFrameID() const
{
    return QStringLiteral("FaceCapture");
}

QString CFaceCaptureWidgetInterface::GetPanelName() const
{
    return tr("FaceCapture");
}

QString CFaceCaptureWidgetInterface::GetPanelDescription() const
{
    return tr("The statistical data to see the Face Capture.");
}

QPixmap CFaceCaptureWidgetInterface::GetPanelIcon() const
{
    return Icon();
}

QString CFaceCaptureWidgetInterface::GetTabName() const
{
    return tr("FaceCapture");
}

QPixmap CFaceCaptureWidgetInterface::GetTabIcon() const
{
    return Icon();
}

QString CFaceCaptureWidgetInterface::GetMenuName() const
{
    return tr("FaceCapture");
}

QPixmap CFaceCaptureWidgetInterface::GetMenuIcon() const
{
    return Icon();
}

QWidget* CFaceCaptureWidgetInterface::GetOperatorView()
{
    return m_pPage;
}

void CFaceCaptureWidgetInterface::InitUi()
{
    if (m_pPage == nullptr)
    {
        m_pPage = new CFaceCaptureWidget;
    }
}
} // namespace Tessel

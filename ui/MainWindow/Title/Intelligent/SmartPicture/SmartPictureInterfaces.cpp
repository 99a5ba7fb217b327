#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureInterfaces.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include <QtGui/QPixmap>

namespace
{
QPixmap Icon(const char* folder, const char* file)
{
    Tessel::EnsureSmartPictureResources();
    return QPixmap(QString::fromLatin1(folder) + QString::fromLatin1(file));
}

const char kPanelFolder[] = ":/Tessel/ControlPanel/Images/ControlPanel/";
const char kTabFolder[] = ":/Tessel/Navigate/Images/Public/Component/Navigate/";
const char kMenuFolder[] = ":/Tessel/Menu/Images/System/Menu/";
} // namespace

namespace Tessel
{
CSmartPictureFaceInterface::CSmartPictureFaceInterface() : m_pSmartPictureWnd(nullptr) {}

CSmartPictureFaceInterface::~CSmartPictureFaceInterface()
{
    if (m_pSmartPictureWnd != nullptr)
    {
        delete m_pSmartPictureWnd;
        m_pSmartPictureWnd = nullptr;
    }
}

QString CSmartPictureFaceInterface::GetFrameID() const
{
    return QStringLiteral("SmartPictureFace");
}

QString CSmartPictureFaceInterface::GetPanelName() const
{
    return tr("Face Search");
}

QString CSmartPictureFaceInterface::GetPanelDescription() const
{
    return tr("Search Face Pictures.");
}

QPixmap CSmartPictureFaceInterface::GetPanelIcon() const
{
    return Icon(kPanelFolder, "FaceRecogination.png");
}

QString CSmartPictureFaceInterface::GetTabName() const
{
    return tr("Face Search");
}

QPixmap CSmartPictureFaceInterface::GetTabIcon() const
{
    return Icon(kTabFolder, "FaceRecogination.png");
}

QString CSmartPictureFaceInterface::GetMenuName() const
{
    return tr("Face Recogination");
}

QPixmap CSmartPictureFaceInterface::GetMenuIcon() const
{
    return Icon(kMenuFolder, "FaceRecogination.png");
}

QWidget* CSmartPictureFaceInterface::GetOperatorView()
{
    return m_pSmartPictureWnd;
}

void CSmartPictureFaceInterface::InitUi()
{
    if (m_pSmartPictureWnd == nullptr)
    {
        m_pSmartPictureWnd = new CSmartPictureWnd(Tessel::SmartPictureFace, nullptr);
    }
}

CSmartPictureBehaviorInterface::CSmartPictureBehaviorInterface() : m_pSmartPictureWnd(nullptr) {}

CSmartPictureBehaviorInterface::~CSmartPictureBehaviorInterface()
{
    if (m_pSmartPictureWnd != nullptr)
    {
        delete m_pSmartPictureWnd;
        m_pSmartPictureWnd = nullptr;
    }
}

QString CSmartPictureBehaviorInterface::GetFrameID() const
{
    return QStringLiteral("SmartPictureBehavior");
}

QString CSmartPictureBehaviorInterface::GetPanelName() const
{
    return tr("Behavior Analysis");
}

QString CSmartPictureBehaviorInterface::GetPanelDescription() const
{
    return tr("Search Behavior Analysis Pictures.");
}

QPixmap CSmartPictureBehaviorInterface::GetPanelIcon() const
{
    return Icon(kPanelFolder, "BehaviorAnalyse.png");
}

QString CSmartPictureBehaviorInterface::GetTabName() const
{
    return tr("Behavior Analysis");
}

QPixmap CSmartPictureBehaviorInterface::GetTabIcon() const
{
    return Icon(kTabFolder, "BehaviorAnalyse.png");
}

QString CSmartPictureBehaviorInterface::GetMenuName() const
{
    return tr("Behavior Analysis");
}

QPixmap CSmartPictureBehaviorInterface::GetMenuIcon() const
{
    return Icon(kMenuFolder, "BehaviorAnalyse.png");
}

QWidget* CSmartPictureBehaviorInterface::GetOperatorView()
{
    return m_pSmartPictureWnd;
}

void CSmartPictureBehaviorInterface::InitUi()
{
    if (m_pSmartPictureWnd == nullptr)
    {
        m_pSmartPictureWnd = new CSmartPictureWnd(Tessel::SmartPictureBehavior, nullptr);
    }
}

CSmartPictureVehicleInterface::CSmartPictureVehicleInterface() : m_pSmartPictureWnd(nullptr) {}

CSmartPictureVehicleInterface::~CSmartPictureVehicleInterface()
{
    if (m_pSmartPictureWnd != nullptr)
    {
        delete m_pSmartPictureWnd;
        m_pSmartPictureWnd = nullptr;
    }
}

QString CSmartPictureVehicleInterface::GetFrameID() const
{
    return QStringLiteral("SmartPictureVehicle");
}

QString CSmartPictureVehicleInterface::GetPanelName() const
{
    return tr("Vehicle Recogination");
}

QString CSmartPictureVehicleInterface::GetPanelDescription() const
{
    return tr("Seach Vehicle Recogination Pictures.");
}

QPixmap CSmartPictureVehicleInterface::GetPanelIcon() const
{
    return Icon(kPanelFolder, "VehicleRecogination.png");
}

QString CSmartPictureVehicleInterface::GetTabName() const
{
    return tr("Vehicle Recogination");
}

QPixmap CSmartPictureVehicleInterface::GetTabIcon() const
{
    return Icon(kTabFolder, "VehicleRecogination.png");
}

QString CSmartPictureVehicleInterface::GetMenuName() const
{
    return tr("Vehicle Recogination");
}

QPixmap CSmartPictureVehicleInterface::GetMenuIcon() const
{
    return Icon(kMenuFolder, "VehicleRecogination.png");
}

QWidget* CSmartPictureVehicleInterface::GetOperatorView()
{
    return m_pSmartPictureWnd;
}

void CSmartPictureVehicleInterface::InitUi()
{
    if (m_pSmartPictureWnd == nullptr)
    {
        m_pSmartPictureWnd = new CSmartPictureWnd(Tessel::SmartPictureVehicle, nullptr);
    }
}

CSmartPictureHumanInterface::CSmartPictureHumanInterface() : m_pSmartPictureWnd(nullptr) {}

CSmartPictureHumanInterface::~CSmartPictureHumanInterface()
{
    if (m_pSmartPictureWnd != nullptr)
    {
        delete m_pSmartPictureWnd;
        m_pSmartPictureWnd = nullptr;
    }
}

QString CSmartPictureHumanInterface::GetFrameID() const
{
    return QStringLiteral("SmartPictureHuman");
}

QString CSmartPictureHumanInterface::GetPanelName() const
{
    return tr("Human Body Search");
}

QString CSmartPictureHumanInterface::GetPanelDescription() const
{
    return tr("Human Recognition Pictures.");
}

QPixmap CSmartPictureHumanInterface::GetPanelIcon() const
{
    return Icon(kPanelFolder, "HumanRecogination.png");
}

QString CSmartPictureHumanInterface::GetTabName() const
{
    return tr("Human Body Search");
}

QPixmap CSmartPictureHumanInterface::GetTabIcon() const
{
    return Icon(kTabFolder, "HumanRecogination.png");
}

QString CSmartPictureHumanInterface::GetMenuName() const
{
    return tr("Human Body Search");
}

QPixmap CSmartPictureHumanInterface::GetMenuIcon() const
{
    return Icon(kMenuFolder, "HumanRecogination.png");
}

QWidget* CSmartPictureHumanInterface::GetOperatorView()
{
    return m_pSmartPictureWnd;
}

void CSmartPictureHumanInterface::InitUi()
{
    if (m_pSmartPictureWnd == nullptr)
    {
        m_pSmartPictureWnd = new CSmartPictureWnd(Tessel::SmartPictureHuman, nullptr);
    }
}

} // namespace Tessel

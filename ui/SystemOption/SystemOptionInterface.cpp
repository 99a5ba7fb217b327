#include "ui/SystemOption/SystemOptionInterface.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/Title/SyncTimeMgr.h"
#include "ui/SystemOption/SystemOptionResources.h"
#include "ui/SystemOption/SystemOptionWidget.h"
#include <PluginAPI/System/Permission.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
QPixmap Picture(const char* path)
{
    InitSystemOptionResources();
    return QPixmap(QString::fromLatin1(path));
}
} // namespace

CSystemOptionInterface::CSystemOptionInterface() = default;

CSystemOptionInterface::~CSystemOptionInterface() = default;

QString CSystemOptionInterface::GetFrameID() const
{
    return QStringLiteral("SystemOption");
}

QString CSystemOptionInterface::GetPanelName() const
{
    return tr("System Option");
}

QString CSystemOptionInterface::GetPanelDescription() const
{
    return tr("Configure the general parameters.");
}

QPixmap CSystemOptionInterface::GetPanelIcon() const
{
    return Picture(":/Tessel/ControlPanel/Images/ControlPanel/SystemOption.png");
}

QString CSystemOptionInterface::GetTabName() const
{
    return tr("System Option");
}

QPixmap CSystemOptionInterface::GetTabIcon() const
{
    return Picture(":/Tessel/Navigate/Images/Public/Component/Navigate/SystemOption.png");
}

QString CSystemOptionInterface::GetMenuName() const
{
    return tr("System Option");
}

QPixmap CSystemOptionInterface::GetMenuIcon() const
{
    return Picture(":/Tessel/Menu/Images/System/Menu/SystemOption.png");
}

QWidget* CSystemOptionInterface::GetOperatorView()
{
    return nullptr;
}

void CSystemOptionInterface::InitUi() {}

bool CSystemOptionInterface::ShowView()
{
    return true;
}

void CSystemOptionInterface::HideView() {}

void CSystemOptionInterface::UpdateAfterSwitchUser()
{
    const tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    if (config == nullptr || !config->IsAutoSyncTime())
    {
        return;
    }
    // The General page starts the synchronisation only for an operator with the right; a switch keeps to that.
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (controller == nullptr || !controller->CheckOtherOperRight(tessel::Permission::PERMISSION_BATCH_TIME_SYNC,
                                                                  nullptr, Vistrel::NO_PRIVILEGE_SILENT))
    {
        return;
    }
    OxelGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance()->StartSyncTime();
}

bool CSystemOptionInterface::IsWorking() const
{
    return false;
}

void CSystemOptionInterface::StopWorking() {}

QString CSystemOptionInterface::GetWorkInfomation() const
{
    return QString();
}

void CSystemOptionInterface::Close() {}

void CSystemOptionInterface::ShowDialog(QWidget* parent)
{
    CSystemOptionWidget dialog(parent, SystemOptionType::General);
    dialog.exec();
}
} // namespace Tessel

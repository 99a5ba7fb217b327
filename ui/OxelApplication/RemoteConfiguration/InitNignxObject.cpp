#include "ui/OxelApplication/RemoteConfiguration/InitNignxObject.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/OxelApplication/IsPortUsed.h"
#include "ui/OxelApplication/RemoteConfiguration/NginxConfigHelper.h"
#include "ui/OxelApplication/RemoteConfiguration/NginxPortConfigureDialog.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "InitNignxObject";
const char kServerFolder[] = "Nginx";
const char kServerProgram[] = "nginx.exe";
const char kConfigFile[] = "conf/nginx.conf";
const char kInstallFolder[] = "%1Program Files/%2 Station";
const int kProductNameCustomKey = 4;
const int kEditionWithOwnTitle = 1;

bool HoldsServer(const std::string& folder)
{
    return QFile::exists(OxelGUIToolkit::ConvertToUnicode((folder + "/" + kServerProgram).c_str()));
}

QString ProductName()
{
    QString name = QStringLiteral("Tessel");
    if (OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType() ==
        kEditionWithOwnTitle)
    {
        name = QStringLiteral("Vorlen");
    }
    const QVariant custom =
        Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->GetCustomValue(kProductNameCustomKey);
    if (!custom.isNull())
    {
        name = OxelGUIToolkit::ConvertToUnicode(custom.toByteArray().constData());
    }
    return name;
}
} // namespace

CInitNignxObject::CInitNignxObject(QObject* parent) : QObject(parent)
{
    InitPath();
}

CInitNignxObject::~CInitNignxObject() = default;

void CInitNignxObject::InitPath()
{
    std::string folder = OxelGUIToolkit::ConvertFromUnicode(OxelGUIToolkit::GetTargetPath()) + "/" + kServerFolder;
    if (HoldsServer(folder))
    {
        m_strServerPath = folder;
        return;
    }
    const QString product = ProductName();
    const QFileInfoList drives = QDir::drives();
    for (const QFileInfo& drive : drives)
    {
        const QString install = QString::fromLatin1(kInstallFolder).arg(drive.absolutePath(), product);
        folder = OxelGUIToolkit::ConvertFromUnicode(install) + "/" + kServerFolder;
        if (HoldsServer(folder))
        {
            m_strServerPath = folder;
            return;
        }
    }
    m_strServerPath.clear();
}

bool CInitNignxObject::Start()
{
    if (m_bStarted)
    {
        TLOG_ERROR(kLogCategory, "Failed to start nginx.");
        return false;
    }
    tessel::CSystemConfig* pSystemConfig = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    if (pSystemConfig == nullptr)
    {
        TLOG_ERROR(kLogCategory, "Failed to start nginx, pSystemConfig is nullptr.");
        return false;
    }
    unsigned short port = pSystemConfig->GetRemoteConfigurationNginxPort();
    QString owner;
    // Asked twice: a port that was just being released is not a conflict.
    if (IsPortUsed(port, owner) && IsPortUsed(port, owner))
    {
        CNginxPortConfigureDialog dialog(QString::number(port), owner);
        PauseSplash();
        if (dialog.exec() != QDialog::Accepted)
        {
            RestoreSplash();
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                tr("Web Server Port conflict. Please reconfigure in System Configuration."), nullptr, false, false,
                false);
            return false;
        }
        RestoreSplash();
        port = dialog.GetNginxPort();
        pSystemConfig->SetRemoteConfigurationNginxPort(port);
        pSystemConfig->Save();
    }
    const std::string config = m_strServerPath + "/" + kConfigFile;
    if (!CNginxConfigHelper::ChangePort(config, port))
    {
        TLOG_ERROR(kLogCategory, "Failed to write the port to %s.", config.c_str());
        return false;
    }
    pSystemConfig->SetRuntimeNginxPort(port);
    m_bStarted = true;
    return true;
}

void CInitNignxObject::Stop()
{
    if (m_bStarted)
    {
        m_bStarted = false;
    }
}

void CInitNignxObject::StopNginx() {}
} // namespace Tessel

#include "ui/OxelApplication/InitLogicalObject.h"

#include "controller/DBOperation/AuthenticationManager.h"
#include "controller/Plugin/GroupManagerDeletage.h"
#include "controller/Plugin/LocalDataManagerDelegate.h"
#include "controller/Plugin/PluginManager.h"
#include "controller/Plugin/SMSManagerDeletage.h"
#include "controller/Plugin/SystemManagerDelegate.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmLogsSave.h"
#include "logical/Common/TimePrint.h"
#include "logical/InitLogical.h"
#include "logical/NetworkComm/SMSProbe.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/OxelApplication/IsPortUsed.h"
#include "ui/Public/PublicWidget/ObrinPortConfigureDialog.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Pendra/Pendra.h>
#include <Rekmo/Rekmo.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QByteArray>
#include <QtCore/QVariant>

#include <new>

namespace Tessel
{
namespace
{
// Handed to the preview and playback libraries; apart from the application's own delegates.
tessel::CGroupManagerDeletage* g_pGroupManagerDelegate = nullptr;
tessel::CSMSManagerDeletage* g_pSMSManagerDelegate = nullptr;
tessel::CSystemManagerDelegate* g_pSystemManagerDelegate = nullptr;
tessel::CLocalDataManagerDelegate* g_pLocalDataManagerDelegate = nullptr;

const char kExtra[] = "ZUR";
const int kThreshold = 5;

// A value that is not set leaves the capacity's default: -1, all bits once widened.
size_t CapacityValue(const Vistrel::CCustomConfigMgr& custom, int key)
{
    const QVariant value = custom.GetCustomValue(key);
    return value.isNull() ? static_cast<size_t>(-1) : static_cast<size_t>(static_cast<long long>(value.toInt()));
}

tessel::CAuthenticationManager* Authentication()
{
    return Tamber::CSingleton<tessel::CAuthenticationManager>::Instance();
}

template <class T> void DeleteDelegate(T*& delegate)
{
    delete delegate;
    delegate = nullptr;
}
} // namespace

CInitLogicalObject::CInitLogicalObject(QObject* parent) : QObject(parent) {}

CInitLogicalObject::~CInitLogicalObject()
{
    UnintPlugin();
    UnititLogical();
}

void CInitLogicalObject::CheckObrinPorts(int& cmsPort, int& amsPort)
{
    tessel::CSystemManager* systemManager = Tamber::CSingleton<tessel::CSystemManager>::Instance();
    systemManager->InitManager();
    tessel::CSystemConfig* config = systemManager->GetSystemConfig();
    cmsPort = config->GetObrinCMSPort();
    amsPort = config->GetObrinAMSPort();
    const QString cmsText = QString::number(cmsPort);
    const QString amsText = QString::number(amsPort);

    QString cmsOwner;
    QString amsOwner;
    const bool cmsUsed = IsPortUsed(static_cast<unsigned int>(cmsPort), cmsOwner);
    const bool amsUsed = IsPortUsed(static_cast<unsigned int>(amsPort), amsOwner);
    config->SetRuntimeObrinCMSPort(cmsUsed ? 0 : cmsPort);
    config->SetRuntimeObrinAMSPort(amsUsed ? 0 : amsPort);

    if (cmsUsed || amsUsed)
    {
        CObrinPortConfigureDialog dialog(cmsText, amsText, cmsOwner, amsOwner, nullptr);
        if (dialog.exec() == QDialog::Accepted)
        {
            cmsPort = dialog.GetObrinCMSPortString().toInt(nullptr, 10);
            amsPort = dialog.GetObrinAMSPortString().toInt(nullptr, 10);
            config->SetObrinCMSPort(cmsPort);
            config->SetObrinAMSPort(amsPort);
            config->SetRuntimeObrinCMSPort(cmsPort);
            config->SetRuntimeObrinAMSPort(amsPort);
            config->Save();
        }
        else
        {
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                tr("Obrin Port conflict. Please reconfigure in System Configuration."), nullptr, false, false, false);
        }
    }
    // The logic layer loads the settings again in its own order.
    systemManager->UninitManager();
}

bool CInitLogicalObject::InitLogical()
{
    comm_method::CTimePrint timer("InitLogical", kExtra, kThreshold);
    if (m_bLogicalStarted)
    {
        return true;
    }

    if (static_cast<unsigned int>(Authentication()->AuthenticationInit()) == 0x8000000Eu)
    {
        Authentication()->SetAuthCfgInfo();
        Authentication()->AuthenticationInit();
    }

    const Vistrel::CCustomConfigMgr& custom = *Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance();
    const size_t maxGroups = CapacityValue(custom, 8);
    const size_t maxCameras = CapacityValue(custom, 10);
    const size_t maxCamerasOfGroup = CapacityValue(custom, 9);
    const size_t maxStreamMediaServers = CapacityValue(custom, 11);
    const size_t maxStorageServers = CapacityValue(custom, 12);
    const size_t maxUsers = CapacityValue(custom, 7);
    const QVariant nameValue = custom.GetCustomValue(4);
    const QByteArray appName = nameValue.isNull() ? QByteArray() : nameValue.toByteArray();

    const int language = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientLanguage();

    int cmsPort = 0;
    int amsPort = 0;
    CheckObrinPorts(cmsPort, amsPort);

    m_bLogicalStarted = tessel::InitLogical(language, cmsPort, amsPort, maxGroups, maxCameras, maxCamerasOfGroup,
                                            maxStreamMediaServers, maxStorageServers, maxUsers, appName.constData());

    // Also after a failed start; a repeated call keeps what an earlier one made instead of leaking it.
    if (g_pGroupManagerDelegate == nullptr)
    {
        g_pGroupManagerDelegate = new tessel::CGroupManagerDeletage();
    }
    if (g_pSMSManagerDelegate == nullptr)
    {
        g_pSMSManagerDelegate = new tessel::CSMSManagerDeletage();
    }
    if (g_pSystemManagerDelegate == nullptr)
    {
        g_pSystemManagerDelegate = new tessel::CSystemManagerDelegate();
    }
    if (g_pLocalDataManagerDelegate == nullptr)
    {
        g_pLocalDataManagerDelegate = new tessel::CLocalDataManagerDelegate();
    }
    Pendra::InitPendra(g_pSMSManagerDelegate, g_pSystemManagerDelegate, g_pLocalDataManagerDelegate);

    if (m_pSMSProbe == nullptr)
    {
        m_pSMSProbe = new (std::nothrow) tessel::CSMSProbe(this);
        if (m_pSMSProbe != nullptr)
        {
            m_pSMSProbe->StartCycle();
        }
    }
    return m_bLogicalStarted;
}

void CInitLogicalObject::InitPlugin()
{
    comm_method::CTimePrint timer("InitPlugin", kExtra, kThreshold);
    if (m_bPluginStarted)
    {
        return;
    }
    tessel::CPluginManager* plugins = tessel::CPluginManager::Instance();
    plugins->Init();
    m_bPluginStarted = true;

    m_pAlarmLogsSave = std::make_unique<tessel::CAlarmLogsSave>();
    tessel::CAlarmCenter::Instance()->RegisterListener(m_pAlarmLogsSave.get());

    Rekmo::InitRekmo(plugins->GetIAbstractNorvDeviceManager(), g_pSystemManagerDelegate, g_pGroupManagerDelegate);
}

void CInitLogicalObject::UnintPlugin()
{
    comm_method::CTimePrint timer("UnintPlugin", kExtra, kThreshold);
    if (!m_bPluginStarted)
    {
        return;
    }
    tessel::CAlarmCenter::Instance()->UnregisterListener(m_pAlarmLogsSave.get());
    m_pAlarmLogsSave.reset();
    // The centre and its picture uploaders take channel copies from the device managers on threads of their own:
    // they end before the managers go, or a copy taken meanwhile has no maker to go back to.
    tessel::CAlarmCenter::Instance()->UninitCenter();
    tessel::CPluginManager::Instance()->Uninit();
    m_bPluginStarted = false;
}

bool CInitLogicalObject::UnititLogical()
{
    comm_method::CTimePrint timer("UnititLogical", kExtra, kThreshold);
    if (!m_bLogicalStarted)
    {
        return true;
    }
    Authentication()->AuthenticationFini();
    if (m_pSMSProbe != nullptr)
    {
        m_pSMSProbe->StopCycle();
        delete m_pSMSProbe;
        m_pSMSProbe = nullptr;
    }
    Pendra::UninitPendra();
    Rekmo::UninitRekmo();
    DeleteDelegate(g_pSMSManagerDelegate);
    DeleteDelegate(g_pSystemManagerDelegate);
    DeleteDelegate(g_pLocalDataManagerDelegate);
    DeleteDelegate(g_pGroupManagerDelegate);
    if (!tessel::UninitLogical())
    {
        return false;
    }
    m_bLogicalStarted = false;
    return true;
}
} // namespace Tessel

/*
 * Reacts to changes of the upgrade server settings and brings the server's configuration file in
 * line with them. A notification arrives in UpdateSystemConfigState, crosses to the object's own
 * thread through a signal, and ends in Start, which settles the port and hands it to
 * CUpgradeServerConfigHelper. RegisterObserverToISystemConfig has to be called once for
 * notifications to arrive; the destructor takes the registration back.
 */
#include "ui/OxelApplication/UpgradeServer/InitUpgradeServerObject.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/OxelApplication/IsPortUsed.h"
#include "ui/OxelApplication/UpgradeServer/UpgradeServerConfigHelper.h"
#include "ui/OxelApplication/UpgradeServer/UpgradeServerPortConfigureDialog.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "InitUpgradeServerObject";
const int kUpgradeServerChange = 4;

tessel::CSystemConfig* SystemConfig()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
}
} // namespace

CInitUpgradeServerObject::CInitUpgradeServerObject(QObject* parent) : QObject(parent)
{
    // The connection type is chosen when the signal is emitted: from another thread the slot is
    // queued to this object's thread, which needs a running event loop there. This lets the slot
    // open a dialog.
    connect(this, &CInitUpgradeServerObject::SignalUpgradeServerConfigChanged, this,
            &CInitUpgradeServerObject::OnUpgradeServerConfigChanged);
}

CInitUpgradeServerObject::~CInitUpgradeServerObject()
{
    if (tessel::CSystemConfig* pSystemConfig = SystemConfig(); pSystemConfig != nullptr)
    {
        // Done first, while the object is still whole, since a notification would call into it.
        pSystemConfig->SyncUnregisterObserver(this);
    }
    m_bStarted = false;
}

void CInitUpgradeServerObject::RegisterObserverToISystemConfig()
{
    if (tessel::CSystemConfig* pSystemConfig = SystemConfig(); pSystemConfig != nullptr)
    {
        pSystemConfig->RegisterObserver(this);
    }
}

void CInitUpgradeServerObject::UpdateSystemConfigState(const tessel::ISystemConfigObserver::Param& param)
{
    if (param.iType == kUpgradeServerChange)
    {
        emit SignalUpgradeServerConfigChanged();
    }
}

void CInitUpgradeServerObject::OnUpgradeServerConfigChanged()
{
    tessel::CSystemConfig* pSystemConfig = SystemConfig();
    if (pSystemConfig == nullptr)
    {
        return;
    }
    const bool bEnabled = pSystemConfig->IsEnableDeviceAutoUpgrade();
    // Cleared so that Start does not turn the call away as already started and the new settings
    // are applied.
    m_bStarted = false;
    if (bEnabled)
    {
        Start();
    }
}

bool CInitUpgradeServerObject::Start()
{
    if (m_bStarted)
    {
        return false;
    }
    tessel::CSystemConfig* pSystemConfig = SystemConfig();
    if (pSystemConfig == nullptr)
    {
        TLOG_ERROR(kLogCategory, "Failed to start upgrade server, pSystemConfig is nullptr.");
        return false;
    }
    if (!pSystemConfig->IsEnableDeviceAutoUpgrade())
    {
        // Nothing to do counts as success; neither the port nor the file is touched.
        return true;
    }
    unsigned short port = pSystemConfig->GetUpgradeServerPort();
    QString owner;
    if (IsPortUsed(port, owner))
    {
        CUpgradeServerPortConfigureDialog dialog(QString::number(port), owner);
        PauseSplash();
        // Both outcomes restore the splash screen; a refusal returns before anything is stored.
        if (dialog.exec() != QDialog::Accepted)
        {
            RestoreSplash();
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                tr("Upgrade Server Port conflict. Please reconfigure in System Configuration."), nullptr, false, false,
                false);
            return false;
        }
        RestoreSplash();
        // The new port goes into the system configuration first and then, below, into the server's
        // file, so both name the same port.
        port = dialog.GetServerPort();
        pSystemConfig->SetUpgradeServerPort(port);
        pSystemConfig->Save();
    }
    // Also reached when the configured port was free, so the file follows the setting even without
    // a conflict.
    CUpgradeServerConfigHelper::ChangePort(port);
    return true;
}

// Only clears the flag; no process is ended and the file stays as it is.
void CInitUpgradeServerObject::Stop()
{
    m_bStarted = false;
}

bool CInitUpgradeServerObject::StartUpgradeServerImpl()
{
    return true;
}

void CInitUpgradeServerObject::StopUpgradeServerImpl() {}
} // namespace Tessel

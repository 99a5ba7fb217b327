#include "plugins/SimDevicePlugin/SimQueltPlugin.h"

#include "plugins/SimDevicePlugin/SimDeviceStore.h"
#include "plugins/SimDevicePlugin/SimQueltManager.h"
#include "plugins/SimDevicePlugin/SimQueltPage.h"
#include "plugins/SimDevicePlugin/SimSiteSeed.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <QueltOpenSDKComm/Sim.h>
#include <Tamber/Log.h>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";
} // namespace

CSimQueltPlugin::CSimQueltPlugin() = default;

CSimQueltPlugin::~CSimQueltPlugin()
{
    Uninit();
}

std::string CSimQueltPlugin::GetPluginID() const
{
    return kQueltPluginID;
}

bool CSimQueltPlugin::Init()
{
    std::vector<SeedDevice> devices;
    SeedCloud cloud;
    CSimSiteSeed::Read(OxelGUIToolkit::GetTargetPath() + QStringLiteral("SimSite.xml"), devices, &cloud);
    // The keys live with the cloud service; the client learns them only from its operator.
    for (const SeedCloudAccount& account : cloud.vecAccounts)
    {
        for (const SeedCloudDevice& device : account.vecDevices)
        {
            if (!device.strStreamKey.empty())
            {
                QueltSim::SetStreamKey(device.strSerial, device.strStreamKey);
                m_vecKeyedSerials.push_back(device.strSerial);
            }
        }
    }
    m_pStore = std::make_shared<CSimDeviceStore>(CSimDeviceStore::kCloudDatabaseName);
    if (!m_pStore->Open())
    {
        // The cloud devices then refuse to keep what is written to them.
        TLOG_ERROR(kLogCategory, "The cloud devices' store does not open");
        m_pStore.reset();
    }
    m_pManager = std::make_unique<CSimQueltManager>(cloud, m_pStore);
    std::vector<tessel::AbstractQueltStruct> listed;
    m_pManager->GetDeviceList(listed);
    TLOG_INFO(kLogCategory, "Demo cloud devices: %u", static_cast<unsigned int>(listed.size()));
    return true;
}

void CSimQueltPlugin::Uninit()
{
    delete m_pPage.data();
    m_pPage = nullptr;
    m_pManager.reset();
    m_pStore.reset();
    for (const std::string& serial : m_vecKeyedSerials)
    {
        QueltSim::SetStreamKey(serial, std::string());
    }
    m_vecKeyedSerials.clear();
}

tessel::IPluginManagerWidget* CSimQueltPlugin::GetManagerWidget()
{
    if (!m_pManager)
    {
        return nullptr;
    }
    if (!m_pPage)
    {
        m_pPage = new CSimQueltPage(*m_pManager, m_pImportGroup, m_pGroupManager);
    }
    return m_pPage.data();
}

tessel::IBaseAbstractDeviceManager* CSimQueltPlugin::GetDeviceManager()
{
    return m_pManager.get();
}
} // namespace SimDevice

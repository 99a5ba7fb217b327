/*
 * Puts a simulated client under the tools tests and reads back what it told the user and logged.
 * SetUp fills the device fakes first, then wires them into the client facade, and TearDown undoes
 * the wiring before the base fixture goes. In between, tests read the notices and the journal,
 * both of which gather entries until cleared.
 */
#include "tests/ui/MainWindow/Title/ToolsTest.h"

#include "ui/resources/DeviceManager.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>

namespace tessel::test
{
void CToolsTest::SetUp()
{
    CResourceModelTest::SetUp();
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
    AddDevices();
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    facade->InitController(&m_system, nullptr, nullptr, &m_groups);
    facade->InitAlarmListener(&m_norv, nullptr, nullptr, &m_quelt, nullptr, nullptr);
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance();
    ProcessEvents();
    // Comes last, so that LogRows starts without the entries that the set-up itself has
    // journalled.
    Journal::Clear();
}

void CToolsTest::TearDown()
{
    CPublicClientController* facade = Facade();
    facade->UninitAlarmListener();
    facade->UninitController();
    // The facade was given pointers to this fixture's members, so it is unwired and deleted while
    // they still exist.
    delete facade;
    OxelGUIToolkitSim::Reset();
    // A missing document gives every key its default again.
    OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->LoadConfigXml(
        QString::fromStdString(PathOf("NoSetup.xml")));
    CResourceModelTest::TearDown();
}

void CToolsTest::SetEdition(int edition)
{
    Vistrel::CClientConfigManager* config = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    config->LoadConfigXml(QString::fromStdString(PathOf("Setup.xml")));
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks
    // HasFatalFailure.
    ASSERT_TRUE(config->SaveConfigXml(Vistrel::CClientConfigManager::VersionType, QString::number(edition), true));
    ASSERT_EQ(config->GetVersionType(), edition);
}

std::shared_ptr<FakeNorvDeviceData> CToolsTest::AddDevice(const std::string& guid, const std::string& name,
                                                          int loginMode, int loginID)
{
    // The login goes to the fake here, while the login mode is written to its record below; a test
    // can alter the record further through the returned pointer.
    auto device = m_norv.AddDevice(guid, loginID);
    device->stRecord.strDeviceGUID = guid;
    device->stRecord.strDeviceName = name;
    device->stRecord.strPluginID = kNorvPlugin;
    device->stRecord.eDeviceCategory = Device::ENCODE_DEVICE;
    device->stRecord.stDetail.stLoginParam.iLoginMode = loginMode;
    return device;
}

CPublicClientController* CToolsTest::Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

std::vector<std::string> CToolsTest::Texts(VistrelSim::NoticeKind kind)
{
    std::vector<std::string> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == kind)
        {
            texts.push_back(notice.text.toStdString());
        }
    }
    return texts;
}

std::vector<std::string> CToolsTest::LogRows()
{
    std::vector<std::string> rows;
    for (const auto& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog")
        {
            rows.push_back(entry.args);
        }
    }
    return rows;
}
} // namespace tessel::test

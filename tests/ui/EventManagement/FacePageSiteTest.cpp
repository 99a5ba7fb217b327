/*
 * Puts the face detection page on a simulated site and gives tests the means to prepare its
 * devices and see what it did. Setup builds in layers, each resting on the one before: the base
 * site and database, the cameras, the simulated device's answers, the shared form, and last the
 * page over that form. Helpers turn a camera name into its ID, channel or device record, and with
 * these address the records the simulator keeps per channel and group. Others filter the shared
 * call journal or the shown notices, which setup empties at its end so that a test starts counting
 * from nothing.
 */
#include "tests/ui/EventManagement/FacePageSiteTest.h"
#include "tests/ui/EventManagement/RulePageSiteTest.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

namespace tessel::test
{
namespace
{
constexpr const char* kLobby = "192.0.2.11";
constexpr const char* kFaceEntry = R"({"events": {"faceDetection": {"sensitivity": [1, 100], "segments": 8,
                                       "linkage": true}}})";

CTemplateConfig* Templates()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetTemplateConfig();
}
} // namespace

// The maxima matter to group reads: they tell how many outputs and recording channels the record
// can link.
tagDAXO_DETECT_FACE FaceRecord(std::uint32_t maxOutput, std::uint32_t maxRecordChannel)
{
    tagDAXO_DETECT_FACE record;
    // Keep copies the whole struct as bytes, so the fields not set below must have a known value
    // too.
    std::memset(&record, 0, sizeof(record));
    // The record carries its own size, set after the zeroing, which would wipe it.
    record.dwSize = sizeof(record);
    record.dwMaxRelAlarmOutChanNum = maxOutput;
    record.dwMaxRecordChanNum = maxRecordChannel;
    // Inside the capability's range, which the slider keeps to.
    record.bySensitivity = 50;
    // All ones marks an unused slot; a slot left at zero could be taken for number 0.
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), 0xFFFFFFFF);
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), 0xFFFFFFFF);
    return record;
}

// A fatal assertion here ends setup and skips the test body, but TearDown still runs, possibly
// with no page built.
void CFacePageSiteTest::SetUp()
{
    CAlarmSiteTest::SetUp();
    // Tables come first, then the default templates stored in them, then the configuration that
    // works with them.
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
    ASSERT_TRUE(PlanTemplateSession::InsertDefaultTemplates());
    Templates()->InitConfig();
    // A fatal failure inside a called function returns from that function alone; the wrapper makes
    // it stop setup as well.
    ASSERT_NO_FATAL_FAILURE(StartRoad(kSiteGroups, &m_system));
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, kFaceEntry));
    // Four local outputs and IP channels, so that the IP groups and the IP alarm outputs are read too.
    std::vector<unsigned char> device(sizeof(DAXO_DEVICECFG_V40), 0);
    // The buffer has the record's full size and stays zero apart from these two bytes.
    device[117] = 4;
    device[131] = 1;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kLobby, kPort, 1100, -1, device));
    // Cameras arrive in the background, so setup waits until the names resolve and the model holds
    // the cameras the tests load.
    ASSERT_TRUE(WaitFor(
        [this]
        {
            Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
            return cameras != nullptr && CameraID(kEntrance) != 0xFFFFFFFF && CameraID(kOffice) != 0xFFFFFFFF &&
                   cameras->FindCameraByCameraID(CameraID(kEntrance)) != nullptr &&
                   cameras->FindCameraByCameraID(CameraID(kOffice)) != nullptr &&
                   cameras->FindCameraByCameraID(CameraID(kGate)) != nullptr;
        }));
    tessel::test::SetUpEventForm(m_ui, &m_frame);
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(6);
    // The rows are in the table before the page is constructed over the form.
    for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
    {
        const int row = m_ui.m_pTableWidgetFaceOther->AddBottomLevelItem();
        m_ui.m_pTableWidgetFaceOther->SetText(row, 0, QString::fromLatin1(text));
    }
    m_ui.m_pComboxFaceSound->addItem(QStringLiteral("Motion Sound"), 1u);
    m_pPage = std::make_unique<CFaceEventConfig>(m_ui, &m_frame);
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
}

// The page goes first, while the form, devices and templates it works with still exist; the base
// site goes last.
void CFacePageSiteTest::TearDown()
{
    m_pPage.reset();
    for (IAbstractNorvDevice* device : m_copies)
    {
        // Copies made by the device manager are given back to it, not deleted here.
        Manager()->DestroyDeviceCopy(device);
    }
    m_copies.clear();
    OxelGUIToolkitSim::Reset();
    CravelSim::ClearDeviceEntry(kLobby, kPort);
    Templates()->UninitConfig();
    CAlarmSiteTest::TearDown();
}

// An unknown name gives 0xFFFFFFFF, which the wait in SetUp tests for.
unsigned int CFacePageSiteTest::CameraID(const std::string& name) const
{
    const auto camera = CameraNamed(name);
    return camera ? camera->GetID() : 0xFFFFFFFF;
}

int CFacePageSiteTest::ChannelOf(const std::string& name)
{
    const auto camera = CameraNamed(name);
    return camera ? camera->GetChannelNo() : -1;
}

// Joins the camera to its device by GUID. An unknown camera, a failed listing or no matching GUID
// gives a default record.
AbstractNorvDeviceStruct CFacePageSiteTest::DeviceOf(const std::string& name)
{
    const auto camera = CameraNamed(name);
    std::vector<AbstractNorvDeviceStruct> devices;
    if (camera && Manager()->GetDeviceStructs(devices))
    {
        for (const AbstractNorvDeviceStruct& device : devices)
        {
            if (device.strDeviceGUID == camera->GetDeviceGUID())
            {
                return device;
            }
        }
    }
    return AbstractNorvDeviceStruct();
}

// Looks under the read command, the same key Keep stores under. An empty vector means that no
// record is kept.
std::vector<unsigned char> CFacePageSiteTest::Kept(const std::string& name, unsigned int group)
{
    const AbstractNorvDeviceStruct device = DeviceOf(name);
    return DaxoSim::GroupConfig(device.strIPAddress, device.usPort, kFaceRead, ChannelOf(name), group)
        .value_or(std::vector<unsigned char>());
}

void CFacePageSiteTest::Keep(const std::string& name, unsigned int group, const tagDAXO_DETECT_FACE& record)
{
    const AbstractNorvDeviceStruct device = DeviceOf(name);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    ASSERT_TRUE(DaxoSim::SetGroupConfig(device.strIPAddress, device.usPort, kFaceRead, ChannelOf(name), group,
                                        std::vector<unsigned char>(bytes, bytes + sizeof(record))));
}

// The device is marked offline before the logout, so that a new login cannot succeed in between.
void CFacePageSiteTest::TakeOffline(const std::string& name)
{
    const AbstractNorvDeviceStruct record = DeviceOf(name);
    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(record.strDeviceGUID);
    ASSERT_NE(device, nullptr);
    // Recorded before the next assertions, so TearDown destroys the copy even when one of them
    // fails.
    m_copies.push_back(device);
    ASSERT_TRUE(DaxoSim::SetOnline(record.strIPAddress, record.usPort, false));
    ASSERT_TRUE(device->Logout());
    // The camera is looked up again at each poll; a user ID of -1 means it has no login.
    ASSERT_TRUE(WaitFor([name] { return CameraNamed(name) && CameraNamed(name)->GetUserID() == -1; }));
}

// The first load proves that the tables do get rows, so the zero counts after the second show that
// old rows were removed.
void CFacePageSiteTest::ExpectNoRowsOffline(const PageTables& each)
{
    SCOPED_TRACE(each.name);
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(each.stacked);
    ASSERT_TRUE(each.page->Load(CameraID(kEntrance)));
    for (CCheckTableWidget* table : each.tables)
    {
        ASSERT_GT(table->rowCount(), 0) << table->objectName().toStdString();
    }
    // The login the page starts fails: the camera's own linkage over empty device tables.
    EXPECT_TRUE(each.page->Load(CameraID(kGate)));
    for (CCheckTableWidget* table : each.tables)
    {
        EXPECT_EQ(table->rowCount(), 0) << table->objectName().toStdString();
    }
    EXPECT_FALSE(each.page->IsChanged());
}

// The separators on both sides keep one number from matching inside a longer one: 335 is not found
// in "7, 3352, 1, 0".
std::vector<std::string> CFacePageSiteTest::Conditions(const char* call, unsigned int command)
{
    std::vector<std::string> found;
    const std::string name = std::string(call) + ":condition";
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name && entry.args.find(", " + std::to_string(command) + ", ") != std::string::npos)
        {
            found.push_back(entry.args);
        }
    }
    return found;
}

int CFacePageSiteTest::DVRReads(unsigned int command)
{
    int reads = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "DAXO_GetDVRConfig" &&
            entry.args.find(", " + std::to_string(command) + ", ") != std::string::npos)
        {
            ++reads;
        }
    }
    return reads;
}

std::vector<unsigned int> CFacePageSiteTest::LoggedCameras() const
{
    return EventConfigLoggedObjects();
}

// Keeps the order in which the notices were shown and leaves out other kinds, such as tool tips.
std::vector<std::string> CFacePageSiteTest::Notices() const
{
    std::vector<std::string> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts.push_back(shown.text.toStdString());
    }
    return texts;
}
} // namespace tessel::test

#include "tests/ui/Kelva/KelvaWorld.h"

#include "logical/InterfaceSet.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <cstring>

namespace tessel::test
{
void CKelvaWorld::SetUp()
{
    CAppFolderTest::SetUp();
    OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
    WritePicture("ChannelPicture/example_pic.png");
    ResetRecorder();
    m_manager.AddDevice(kRecorder, m_iLogin);
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_manager);
    m_pUsers = std::make_unique<CFakeUserConfig>(1, "admin", UserRole::ADMINISTRATOR, true);
    m_pSystem = std::make_unique<CUsersSystemManager>(m_pUsers.get());
    m_pController = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    m_pController->InitController(m_pSystem.get(), nullptr, nullptr, nullptr);
    OxelGUIToolkitSim::Reset();
    // A dialog no case answers closes instead of waiting for an operator.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);
    VistrelSim::Reset();
    Journal::Clear();
}

void CKelvaWorld::ResetRecorder()
{
    DaxoSim::Reset();
    ASSERT_TRUE(DAXO_Init());
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::NetworkRecorder;
    device.name = "Lobby NVR";
    device.address = kAddress;
    device.port = kPort;
    device.userName = "admin";
    device.password = "Device.Test-1";
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    m_iLogin = DAXO_Login_V30(kAddress, kPort, "admin", "Device.Test-1", &info);
    ASSERT_GE(m_iLogin, 0);
    if (const auto recorder = m_manager.Device(kRecorder))
    {
        recorder->stRecord.iUserID = m_iLogin;
    }
}

void CKelvaWorld::TearDown()
{
    OxelGUIToolkitSim::Reset();
    VistrelSim::Reset();
    if (m_pController != nullptr)
    {
        m_pController->UninitController();
        delete m_pController;
        m_pController = nullptr;
    }
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
    DaxoSim::Reset();
    CAppFolderTest::TearDown();
}

void CKelvaWorld::LogInOperator(const std::vector<int>& rights)
{
    if (!m_pController)
    {
        return;
    }
    m_pController->UninitController();
    m_pUsers = std::make_unique<CFakeUserConfig>(2, "op", UserRole::OPERATOR, false);
    m_pUsers->m_rights.insert(rights.begin(), rights.end());
    m_pSystem = std::make_unique<CUsersSystemManager>(m_pUsers.get());
    m_pController->InitController(m_pSystem.get(), nullptr, nullptr, nullptr);
}

tagDAXO_IPPARACFG_V40 CKelvaWorld::RecorderRecord()
{
    tagDAXO_IPPARACFG_V40 record{};
    const auto kept = DaxoSim::ChannelConfig(kAddress, kPort, 1062, 0);
    if (kept && kept->size() == sizeof(record))
    {
        std::memcpy(&record, kept->data(), sizeof(record));
    }
    return record;
}

void CKelvaWorld::SetRecorderRecord(const tagDAXO_IPPARACFG_V40& record)
{
    const auto* raw = reinterpret_cast<const unsigned char*>(&record);
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1062, 0, std::vector<unsigned char>(raw, raw + sizeof(record))));
}

void CKelvaWorld::SetDisks(const DAXO_HDCFG& disks)
{
    const auto* raw = reinterpret_cast<const unsigned char*>(&disks);
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1054, -1, std::vector<unsigned char>(raw, raw + sizeof(disks))));
}

std::shared_ptr<FakeChannelData> CKelvaWorld::AddChannel(int channelNo)
{
    return m_manager.AddChannel(kRecorder, "channel-" + std::to_string(channelNo), channelNo);
}

std::vector<QString> CKelvaWorld::NoticeTexts()
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts.push_back(notice.text);
    }
    return texts;
}

QString CKelvaWorld::ExamplePicture() const
{
    return QString::fromStdString(PathOf("ChannelPicture/example_pic.png"));
}

QString CKelvaWorld::WritePicture(const std::string& relative) const
{
    const QString path = QString::fromStdString(PathOf(relative));
    QDir().mkpath(QFileInfo(path).path());
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path, "PNG");
    return path;
}
} // namespace tessel::test

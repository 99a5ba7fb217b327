// The synopsis window over the demo site: the encoding cameras in its tree, the three search notices and the quiet
// end of a valid search, the error text raised from another thread, and the storage-server channel look-up over
// crafted IP-channel blocks.

#include "ui/MainWindow/Title/AbstractPlayBack.h"

#include "logical/Entity/Camera.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/resources/TreeViewWidget.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/DateTimeEdit.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <thread>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AbstractPlayBackSiteTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        VistrelSim::Reset();
        StartRoad(kSiteGroups, &m_system);
    }

    static std::vector<std::string> Notices()
    {
        std::vector<std::string> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts.push_back(notice.text.toStdString());
        }
        return texts;
    }

    static CTreeViewWidget& Tree(CAbstractPlayBack& window)
    {
        return *window.findChild<CTreeViewWidget*>("m_pGroupTreeViewWidget");
    }

    // The tree's row of a camera (below its group), found by the name the tree shows.
    static QModelIndex CameraRow(const QAbstractItemModel& model, const QString& name)
    {
        for (int group = 0; group < model.rowCount(); ++group)
        {
            const QModelIndex parent = model.index(group, 0);
            for (int row = 0; row < model.rowCount(parent); ++row)
            {
                const QModelIndex index = model.index(row, 0, parent);
                if (index.data().toString() == name)
                {
                    return index;
                }
            }
        }
        return {};
    }

    static void Search(CAbstractPlayBack& window, const QDateTime& start, const QDateTime& stop)
    {
        window.findChild<OxelGUIToolkit::CDateTimeEdit*>("m_pEditStartDateTime")->setDateTime(start);
        window.findChild<OxelGUIToolkit::CDateTimeEdit*>("m_pEditStopDateTime")->setDateTime(stop);
        VistrelSim::Reset();
        window.findChild<QPushButton*>("m_pSearchBtn")->click();
    }

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
};

TEST_F(AbstractPlayBackSiteTest, TheWindowListsTheEncodingCamerasAndChecksRangeAndCameraBeforeItEndsQuietly)
{
    CAbstractPlayBack window(nullptr);
    EXPECT_EQ(window.GetTitle(), "Abstract Video Player");
    EXPECT_EQ(window.size(), QSize(930, 615));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(window.findChild<OxelGUIToolkit::CDateTimeEdit*>("m_pEditStartDateTime")->dateTime(),
              QDateTime(today, QTime(0, 0, 0)));
    EXPECT_EQ(window.findChild<OxelGUIToolkit::CDateTimeEdit*>("m_pEditStopDateTime")->dateTime(),
              QDateTime(today, QTime(23, 59, 59)));
    EXPECT_TRUE(window.findChild<QPushButton*>("m_pSearchBtn")->isDefault());

    QAbstractItemModel* shown =
        Tree(window).findChild<QTreeView*>() != nullptr ? Tree(window).findChild<QTreeView*>()->model() : nullptr;
    ASSERT_NE(shown, nullptr);
    ASSERT_GT(shown->rowCount(), 0);
    const QModelIndex dome = CameraRow(*shown, "Square_Square Dome");
    ASSERT_TRUE(dome.isValid());

    struct Case
    {
        const char* what;
        QDateTime start;
        QDateTime stop;
        QModelIndex current;
        std::vector<std::string> notices;
    };
    const QDateTime morning(today, QTime(9, 0));
    const std::vector<Case> cases = {
        {"equal times", morning, morning, dome, {"The start time can't be later than or equal to end time."}},
        {"start after stop",
         morning.addSecs(60),
         morning,
         dome,
         {"The start time can't be later than or equal to end time."}},
        {"over midnight",
         QDateTime(today, QTime(23, 0)),
         QDateTime(today.addDays(1), QTime(1, 0)),
         dome,
         {"The start time and end time should be on the same day."}},
        {"a group", morning, morning.addSecs(3600), shown->index(0, 0), {"Please select a camera."}},
        {"nothing", morning, morning.addSecs(3600), QModelIndex(), {"Please select a camera."}},
        {"a camera", morning, morning.addSecs(3600), dome, {}},
    };
    for (const Case& item : cases)
    {
        Tree(window).SetCurrentGroupViewIndex(item.current);
        Search(window, item.start, item.stop);
        EXPECT_EQ(Notices(), item.notices) << item.what;
    }
}

TEST_F(AbstractPlayBackSiteTest, RightAfterOpeningTheFirstRowIsAGroupSoSearchAsksForACamera)
{
    CAbstractPlayBack window(nullptr);
    VistrelSim::Reset();
    window.findChild<QPushButton*>("m_pSearchBtn")->click();
    EXPECT_THAT(Notices(), ElementsAre("Please select a camera."));
}

TEST_F(AbstractPlayBackSiteTest, AnErrorCodeRaisedOnAnotherThreadIsToldOnTheGuiThread)
{
    CAbstractPlayBack window(nullptr);
    VistrelSim::Reset();
    CAbstractPlayBack::ErrorCodeCallback(nullptr, 5);
    std::thread library([&window] { CAbstractPlayBack::ErrorCodeCallback(&window, 23); });
    library.join();
    EXPECT_THAT(Notices(), IsEmpty());
    ASSERT_TRUE(WaitFor([] { return !Notices().empty(); }));
    EXPECT_THAT(Notices(), ElementsAre("Failed to seach abstract playback.Error code is Tarnix.dll[23]"));
}

class AbstractPlayBackChannelTest : public AbstractPlayBackSiteTest
{
protected:
    static constexpr const char* kServer = "198.51.100.40";

    void SetUp() override
    {
        AbstractPlayBackSiteTest::SetUp();
        const auto node = CameraNamed("Square_Square Dome");
        ASSERT_TRUE(node);
        m_camera = m_controller->GetEncodeGroupMgrModel()->FindCameraByCameraID(node->GetID());
        ASSERT_NE(m_camera, nullptr);
        m_address = m_camera->GetLoginParam().strAddress;
        m_port = m_camera->GetPort();
        m_channel = m_camera->GetChannelNo();
    }

    static std::vector<unsigned char> Bytes(const tagDAXO_IPPARACFG_V40& block)
    {
        const auto* begin = reinterpret_cast<const unsigned char*>(&block);
        return std::vector<unsigned char>(begin, begin + sizeof(block));
    }

    static std::unique_ptr<tagDAXO_IPPARACFG_V40> Block(unsigned int groups, unsigned int firstIPChannel)
    {
        auto block = std::make_unique<tagDAXO_IPPARACFG_V40>();
        std::memset(block.get(), 0, sizeof(*block));
        block->dwGroupNum = groups;
        block->dwStartDChan = firstIPChannel;
        return block;
    }

    // IP device entry `index` of the block, enabled, at the given address; channel entry `entry` behind it.
    void Link(tagDAXO_IPPARACFG_V40& block, int group, int index, int entry, const std::string& address,
              int channel) const
    {
        tagDAXO_IPDEVINFO_V31& device = block.struIPDevInfo[index];
        device.byEnable = 1;
        std::strncpy(device.sIpV4, address.c_str(), sizeof(device.sIpV4) - 1);
        device.wDVRPort = m_port;
        block.struStreamMode[entry].uGetStream.struChanInfo.byDeviceID =
            static_cast<unsigned char>(64 * group + index + 1);
        block.struStreamMode[entry].uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(channel);
    }

    int LookUp(std::vector<std::unique_ptr<tagDAXO_IPPARACFG_V40>> groups)
    {
        DaxoSim::Device server;
        server.kind = DaxoSim::DeviceKind::StorageServer;
        server.name = "Synopsis CVR";
        server.address = kServer;
        server.port = 8000;
        server.userName = "admin";
        server.password = "secret";
        for (std::size_t g = 0; g < groups.size(); ++g)
        {
            server.channelConfigs[{DAXO_GET_IPPARACFG_V40, static_cast<int>(g)}] = Bytes(*groups[g]);
        }
        DaxoSim::RemoveDevice(kServer, 8000);
        DaxoSim::AddDevice(server);
        tagDAXO_DEVICEINFO_V30 info{};
        const int login = DAXO_Login_V30(kServer, 8000, "admin", "secret", &info);
        EXPECT_GE(login, 0);
        CAbstractPlayBack window(nullptr);
        const int found = window.GetChannelNoInStorageServer(login, m_camera);
        DAXO_Logout_V30(login);
        return found;
    }

    tessel::ICamera* m_camera = nullptr;
    std::string m_address;
    unsigned short m_port = 0;
    int m_channel = 0;
};

TEST_F(AbstractPlayBackChannelTest, TheMatchInGroupOneEntryFiveWithFirstChannel33Gives102)
{
    std::vector<std::unique_ptr<tagDAXO_IPPARACFG_V40>> groups;
    groups.push_back(Block(2, 33));
    groups.push_back(Block(0, 0));
    // Group 0 holds the camera's device at another channel and another device at its channel.
    Link(*groups[0], 0, 0, 0, m_address, m_channel + 1);
    Link(*groups[0], 0, 1, 1, "198.51.100.77", m_channel);
    Link(*groups[1], 1, 2, 5, m_address, m_channel);
    EXPECT_EQ(LookUp(std::move(groups)), 102);
}

TEST_F(AbstractPlayBackChannelTest, ADisabledEntryEndsItsGroupAndAnIndexOutsideTheGroupMatchesNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(std::vector<std::unique_ptr<tagDAXO_IPPARACFG_V40>>&)> craft;
        int expected;
    };
    const std::vector<Case> cases = {
        {"a disabled entry ends the group",
         [this](auto& groups)
         {
             Link(*groups[0], 0, 0, 0, m_address, m_channel);
             groups[0]->struIPDevInfo[0].byEnable = 0;
             Link(*groups[0], 0, 1, 1, m_address, m_channel);
             Link(*groups[1], 1, 0, 3, m_address, m_channel);
         },
         64 + 33 + 3},
        {"an ID of another group matches nothing",
         [this](auto& groups)
         {
             Link(*groups[0], 0, 0, 0, m_address, m_channel);
             groups[0]->struStreamMode[0].uGetStream.struChanInfo.byDeviceID = 65;
         },
         1},
        {"another port",
         [this](auto& groups)
         {
             Link(*groups[0], 0, 0, 4, m_address, m_channel);
             groups[0]->struIPDevInfo[0].wDVRPort = static_cast<unsigned short>(m_port + 1);
         },
         1},
        {"the address by domain name",
         [this](auto& groups)
         {
             Link(*groups[0], 0, 0, 7, "", m_channel);
             std::strncpy(reinterpret_cast<char*>(groups[0]->struIPDevInfo[0].byDomain), m_address.c_str(), 63);
         },
         33 + 7},
        // The recorder reports the address it reached as well as the name it was given: either is the device.
        {"the address by domain name beside the entry's IPv4 address",
         [this](auto& groups)
         {
             Link(*groups[0], 0, 0, 6, "198.51.100.99", m_channel);
             std::strncpy(reinterpret_cast<char*>(groups[0]->struIPDevInfo[0].byDomain), m_address.c_str(), 63);
         },
         33 + 6},
        {"the address by IPv6 beside the entry's IPv4 address",
         [this](auto& groups)
         {
             Link(*groups[0], 0, 0, 2, "198.51.100.99", m_channel);
             std::strncpy(groups[0]->struIPDevInfo[0].sIpV6, m_address.c_str(), 127);
         },
         33 + 2},
    };
    for (const Case& item : cases)
    {
        std::vector<std::unique_ptr<tagDAXO_IPPARACFG_V40>> groups;
        groups.push_back(Block(2, 33));
        groups.push_back(Block(0, 0));
        item.craft(groups);
        EXPECT_EQ(LookUp(std::move(groups)), item.expected) << item.what;
    }
}

TEST_F(AbstractPlayBackChannelTest, AFailedFirstReadOrNoCameraGivesOne)
{
    CAbstractPlayBack window(nullptr);
    EXPECT_EQ(window.GetChannelNoInStorageServer(-1, m_camera), 1);
    EXPECT_EQ(window.GetChannelNoInStorageServer(-1, nullptr), 1);
}
} // namespace
} // namespace tessel::test

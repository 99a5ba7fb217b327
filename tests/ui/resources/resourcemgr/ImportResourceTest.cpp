// The resource import page over the device management world: the import loops of every kind (positions,
// rows present, limits, refusals, skipped rows, default linkage, copies handed back), the tab sets of the
// editions, the target group checks, the rows of the two import buttons and the whole-device import.
#include "tests/ui/resources/resourcemgr/GroupOperationsWorld.h"

#include "logical/CustomConfig.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/RegionNode.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ImportGroupWidget.h"
#include "ui/resources/ImportResource.h"
#include "ui/resources/ImportResourceDialog.h"

#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/ChaseDialog.h>

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <memory>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using IDs = std::vector<unsigned int>;

constexpr size_t kKeep = static_cast<size_t>(-1);
constexpr unsigned long kAtEnd = static_cast<unsigned long>(-1);
const char kAcs[] = "acs-guid";

class ImportResourceTest : public CGroupOperationsWorld
{
protected:
    void SetUp() override
    {
        CGroupOperationsWorld::SetUp();
        // The panel is an alarm host, the second device an access-control device, as the device lists ask.
        m_norv.Device("panel-guid")->stRecord.eDeviceCategory = static_cast<Device::DeviceCategory>(101);
        auto acs = m_norv.AddDevice(kAcs, 8);
        acs->stRecord.strDeviceName = "ACS";
        acs->stRecord.eDeviceCategory = Device::ACS_DEVICE;
        for (int number = 5; number <= 9; ++number)
        {
            m_newChannels.push_back(AddChannel("ch" + std::to_string(number), number));
        }
        m_gas = m_norv.AddAlarmInput("panel-guid", "input-Gas", 3);
        m_gas->stRecord.strAlarmInputName = "Gas";
        m_bell = m_norv.AddAlarmOutput("panel-guid", "output-Bell", 2);
        m_bell->stRecord.strAlarmOutputName = "Bell";
        m_hall = m_norv.AddRegion(kAcs, "region-Hall", 2);
        m_hall->stRecord.strRegionName = "Hall";
        m_back = m_norv.AddDoor(kAcs, "door-Back", 2);
        m_back->stRecord.strDoorName = "Back";
        m_norv.AddController(kAcs, "controller-Gate", 2)->stRecord.strControllerName = "Gate";
        m_empty = NewGroup("Empty");
        Settle();
        Forget();
    }

    void TearDown() override
    {
        m_pPage.reset();
        m_empty = GroupRef();
        CGroupOperationsWorld::TearDown();
    }

    CImportResource& Page(CImportResource::ResourceType type = CImportResource::ENCODE_CHANNEL)
    {
        if (!m_pPage)
        {
            m_pPage = std::make_unique<CImportResource>(nullptr, type);
            m_pPage->resize(1000, 680);
            Settle();
        }
        return *m_pPage;
    }

    static void Settle()
    {
        DrainNotifications();
        ProcessEvents();
        DrainNotifications();
        ProcessEvents();
    }

    template <class T> T* Child(const char* name) { return Page().findChild<T*>(QString::fromLatin1(name)); }
    QTabWidget* Tabs() { return Child<QTabWidget>("m_pTabTitle"); }
    CGroupTreeView* DeviceTree() { return Child<CGroupTreeView>("m_pDeviceTreeView"); }
    CImportGroupWidget* GroupTree() { return Child<CImportGroupWidget>("m_pImportGroupWidget"); }
    CGroupTreeView* GroupView() { return GroupTree()->findChild<CGroupTreeView*>("m_pGroupView"); }

    void ShowTab(CImportResource::ResourceType type)
    {
        Tabs()->setCurrentIndex(Page().ResourceTypeToIndex(type));
        Settle();
    }

    // The device row of that name in the current device tree and its child rows of those names, in that order.
    QModelIndex DeviceRow(const QString& name)
    {
        QAbstractItemModel* model = DeviceTree()->model();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (model->index(row, 0).data().toString() == name)
            {
                return model->index(row, 0);
            }
        }
        ADD_FAILURE() << "no device row " << name.toStdString();
        return QModelIndex();
    }
    QList<QModelIndex> Rows(const QString& device, const std::vector<std::string>& names)
    {
        const QModelIndex parent = DeviceRow(device);
        QList<QModelIndex> rows;
        for (const std::string& name : names)
        {
            bool found = false;
            for (int row = 0; row < DeviceTree()->model()->rowCount(parent); ++row)
            {
                const QModelIndex child = DeviceTree()->model()->index(row, 0, parent);
                if (child.data().toString().toStdString() == name)
                {
                    rows.append(child);
                    found = true;
                }
            }
            EXPECT_TRUE(found) << name;
        }
        return rows;
    }

    static std::vector<std::string> CameraNames(const GroupRef& group)
    {
        std::vector<CGroup::CameraRef> cameras;
        group->GetAllCameras(cameras);
        std::vector<std::string> names;
        for (const auto& camera : cameras)
        {
            names.push_back(camera->GetCameraName());
        }
        return names;
    }

    static std::vector<std::string> NoticeTexts()
    {
        std::vector<std::string> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts.push_back((notice.kind == VistrelSim::NoticeKind::NoticeAndEvent ? "event: " : "") +
                            notice.text.toStdString());
        }
        return texts;
    }

    // The group tree's current row, as "<group ID>".
    unsigned int CurrentGroup()
    {
        QModelIndex current = GroupTree()->CurrentGroupViewIndex();
        if (current.parent().isValid())
        {
            current = current.parent();
        }
        return current.isValid() ? current.data(666).toUInt() : kNone;
    }

    void SelectGroupRows(const std::vector<QModelIndex>& rows)
    {
        QItemSelectionModel* selection = GroupView()->selectionModel();
        selection->clearSelection();
        for (const QModelIndex& row : rows)
        {
            selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        if (!rows.empty())
        {
            selection->setCurrentIndex(rows.front(), QItemSelectionModel::NoUpdate);
        }
    }
    QModelIndex GroupRowOf(const GroupRef& group)
    {
        QAbstractItemModel* tree = GroupView()->model();
        const QModelIndexList hits = tree->match(tree->index(0, 0), 666, QVariant(group->GetID()), 1, Qt::MatchExactly);
        return hits.isEmpty() ? QModelIndex() : hits.first();
    }

    std::unique_ptr<CImportResource> m_pPage;
    GroupRef m_empty;
    std::vector<std::shared_ptr<FakeChannelData>> m_newChannels;
    std::shared_ptr<FakeAlarmInputData> m_gas;
    std::shared_ptr<FakeAlarmOutputData> m_bell;
    std::shared_ptr<FakeRegionData> m_hall;
    std::shared_ptr<FakeACSDoorData> m_back;
};

// Three cameras go after the requested place in list order, or to the end; a camera already present only
// counts and does not shift the next ones; every new camera is linked to itself for the 19 event types.
TEST_F(ImportResourceTest, CamerasGoInListOrderFromThePlaceAndAreLinkedToThemselves)
{
    Page();
    const size_t outstanding = m_norv.Outstanding();
    Page().ImportEncodeChannelsToGroup(Rows("NVR", {"Cam5", "Cam6", "Cam7"}), m_gate->GetID(), 2);
    EXPECT_THAT(CameraNames(m_gate),
                ElementsAre("Cam1_NVR", "Cam2_NVR", "Cam5_NVR", "Cam6_NVR", "Cam7_NVR", "Cam3_NVR", "Cam4_NVR"));
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import succeed!"));
    Forget();
    // Cam1 is there already: Cam8 still goes to place 1, Cam9 after it.
    Page().ImportEncodeChannelsToGroup(Rows("NVR", {"Cam1", "Cam8", "Cam9"}), m_gate->GetID(), 1);
    EXPECT_THAT(CameraNames(m_gate), ElementsAre("Cam1_NVR", "Cam8_NVR", "Cam9_NVR", "Cam2_NVR", "Cam5_NVR", "Cam6_NVR",
                                                 "Cam7_NVR", "Cam3_NVR", "Cam4_NVR"));
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import succeed!"));
    Forget();
    Page().ImportEncodeChannelsToGroup(Rows("NVR", {"Cam7", "Cam5", "Cam6"}), m_empty->GetID(), kAtEnd);
    EXPECT_THAT(CameraNames(m_empty), ElementsAre("Cam7_NVR", "Cam5_NVR", "Cam6_NVR"));
    // The refused copy of Cam1 went back; the others belong to their cameras.
    EXPECT_EQ(m_norv.Outstanding(), outstanding + 8);

    std::vector<CGroup::CameraRef> cameras;
    m_empty->GetAllCameras(cameras);
    std::vector<std::string> linkage;
    const auto& channel = m_newChannels.at(2);
    for (const auto& [type, action] : channel->mapEvents)
    {
        linkage.push_back(std::to_string(type) + ":" + std::to_string(action.TriggerSoundID) + ":" +
                          std::to_string(action.TriggerCameraID == cameras.front()->GetID()) +
                          std::to_string(action.TriggerAlarmSound && action.TriggerSendEmail && action.TriggerEMap &&
                                         action.TriggerVideo && action.TriggerTVWall && !action.TriggerEnable));
    }
    EXPECT_THAT(linkage, ElementsAre("10:2:11", "11:1:11", "12:1:11", "13:2:11", "15:1:11", "100:1:11", "101:1:11",
                                     "102:2:11", "103:2:11", "104:1:11", "105:2:11", "106:1:11", "107:1:11", "108:1:11",
                                     "109:1:11", "110:1:11", "111:1:11", "112:1:11", "113:1:11"));
}

// The outcome notices: a group limit lists its row and every later one, another refusal only its row, a row
// without a copy is listed too, and a selection wholly present says so.
TEST_F(ImportResourceTest, TheNoticeListsEveryRowNotImported)
{
    Page().ImportEncodeChannelsToGroup(Rows("NVR", {"Cam1", "Cam2", "Cam3", "Cam4"}), m_gate->GetID(), kAtEnd);
    EXPECT_THAT(NoticeTexts(), ElementsAre("The selected channel(s) are already existed in the group."));
    Forget();
    {
        auto* limits = Tamber::CSingleton<CCustomConfig>::Instance();
        limits->Init(kKeep, kKeep, 5, kKeep, kKeep, kKeep, nullptr);
        CScopeGuard restore([limits] { limits->Init(kKeep, kKeep, 256, kKeep, kKeep, kKeep, nullptr); });
        Page();
        const size_t outstanding = m_norv.Outstanding();
        Page().ImportEncodeChannelsToGroup(Rows("NVR", {"Cam5", "Cam6", "Cam7", "Cam8", "Cam9"}), m_gate->GetID(),
                                           kAtEnd);
        EXPECT_THAT(NoticeTexts(), ElementsAre("event: Import failed! This group has maximum cameras. Failed list:\n"
                                               "NVR Cam6\nNVR Cam7\nNVR Cam8\nNVR Cam9\n"));
        EXPECT_EQ(CameraNames(m_gate).size(), 5u);
        EXPECT_EQ(m_norv.Outstanding(), outstanding + 1);
        Forget();
    }
    // The copy of Cam6 is refused by the manager: its row is listed, the next is imported.
    m_norv.Fail("CreateChannelCopy");
    Page().ImportEncodeChannelsToGroup(Rows("NVR", {"Cam6"}), m_empty->GetID(), kAtEnd);
    m_norv.Fail("CreateChannelCopy", false);
    Page().ImportEncodeChannelsToGroup(Rows("NVR", {"Cam7"}), m_empty->GetID(), kAtEnd);
    EXPECT_THAT(NoticeTexts(), ElementsAre("event: Import failed!  Failed list:\nNVR Cam6\n", "Import succeed!"));
    EXPECT_THAT(CameraNames(m_empty), ElementsAre("Cam7_NVR"));
}

// Every other kind: its node is made from the tab's device list, its default linkage written, and a second
// import of the same rows only counts them, the refused copies handed back.
TEST_F(ImportResourceTest, EveryKindImportsItsRowsAndHandsRefusedCopiesBack)
{
    struct Case
    {
        CImportResource::ResourceType type;
        const char* device;
        const char* row;
        const char* again;
        std::function<std::vector<std::string>(const GroupRef&)> names;
    };
    const std::vector<Case> cases = {
        {CImportResource::ALARM_INPUT, "Panel", "Gas", "The selected alarm input(s) are already existed in the group.",
         [](const GroupRef& group)
         {
             std::vector<CGroup::AlarmInputRef> nodes;
             group->GetAllAlarmInputs(nodes, true);
             std::vector<std::string> names;
             for (const auto& node : nodes)
             {
                 names.push_back(node->GetAlarmInputName());
             }
             return names;
         }},
        {CImportResource::ALARM_OUTPUT, "Panel", "Bell",
         "The selected alarm output(s) are already existed in the group.",
         [](const GroupRef& group)
         {
             std::vector<CGroup::AlarmOutputRef> nodes;
             group->GetAllAlarmOutputs(nodes);
             std::vector<std::string> names;
             for (const auto& node : nodes)
             {
                 names.push_back(node->GetAlarmOutputName());
             }
             return names;
         }},
        {CImportResource::ARMING_REGION, "ACS", "Hall", "The selected region(s) are already existed in the group.",
         [](const GroupRef& group)
         {
             std::vector<CGroup::RegionRef> nodes;
             group->GetAllRegions(nodes);
             std::vector<std::string> names;
             for (const auto& node : nodes)
             {
                 names.push_back(node->GetRegionName());
             }
             return names;
         }},
        {CImportResource::DOOR, "ACS", "Back", "The selected door(s) are already existed in the group.",
         [](const GroupRef& group)
         {
             std::vector<CGroup::DoorRef> nodes;
             group->GetAllDoors(nodes);
             std::vector<std::string> names;
             for (const auto& node : nodes)
             {
                 names.push_back(node->GetDoorName());
             }
             return names;
         }},
        {CImportResource::CHANNEL_CONTROLLER, "ACS", "Gate",
         "The selected controller(s) are already existed in the group.",
         [](const GroupRef& group)
         {
             std::vector<CGroup::ChannelControllerRef> nodes;
             group->GetAllChannelControllers(nodes);
             std::vector<std::string> names;
             for (const auto& node : nodes)
             {
                 names.push_back(node->GetChannelControllerName());
             }
             return names;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        ShowTab(c.type);
        const size_t outstanding = m_norv.Outstanding();
        Forget();
        Page().ImportToGroup(Rows(c.device, {c.row}), m_empty->GetID(), kAtEnd);
        Page().ImportToGroup(Rows(c.device, {c.row}), m_empty->GetID(), kAtEnd);
        EXPECT_THAT(NoticeTexts(), ElementsAre("Import succeed!", c.again));
        EXPECT_EQ(c.names(m_empty).size(), 1u);
        EXPECT_EQ(m_norv.Outstanding(), outstanding + 1);
    }
    const auto& input = m_gas;
    ASSERT_EQ(input->mapEvents.count(0), 1u);
    EXPECT_EQ(input->mapEvents.at(0).TriggerSoundID, 3u);
    EXPECT_EQ(input->mapEvents.at(0).TriggerCameraID, 0xFFFFFFFFu);
}

// The total camera limit ends the call with its own text; the camera made before it stays.
TEST_F(ImportResourceTest, TheTotalCameraLimitListsTheRowThatMetItAndEveryLaterOne)
{
    auto* limits = Tamber::CSingleton<CCustomConfig>::Instance();
    limits->Init(kKeep, m_cameras.size() + 1, kKeep, kKeep, kKeep, kKeep, nullptr);
    CScopeGuard restore([limits] { limits->Init(kKeep, 1024, kKeep, kKeep, kKeep, kKeep, nullptr); });
    Page().ImportEncodeChannelsToGroup(Rows("NVR", {"Cam5", "Cam6", "Cam7"}), m_empty->GetID(), kAtEnd);
    EXPECT_THAT(NoticeTexts(), ElementsAre("event: Import failed! Already has maximum cameras. Failed list:\n"
                                           "NVR Cam6\nNVR Cam7\n"));
    EXPECT_THAT(CameraNames(m_empty), ElementsAre("Cam5_NVR"));
}

// Only a new region is linked, for event 400 with its five actions, no camera and sound 6; alarm outputs and
// doors get no linkage.
TEST_F(ImportResourceTest, OnlyCamerasAlarmInputsAndRegionsGetADefaultLinkage)
{
    const struct
    {
        CImportResource::ResourceType type;
        const char* device;
        const char* row;
    } imports[] = {{CImportResource::ALARM_OUTPUT, "Panel", "Bell"},
                   {CImportResource::ARMING_REGION, "ACS", "Hall"},
                   {CImportResource::DOOR, "ACS", "Back"}};
    for (const auto& import : imports)
    {
        ShowTab(import.type);
        Page().ImportToGroup(Rows(import.device, {import.row}), m_empty->GetID(), kAtEnd);
    }
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import succeed!", "Import succeed!", "Import succeed!"));
    EXPECT_THAT(m_bell->mapEvents, IsEmpty());
    EXPECT_THAT(m_back->mapEvents, IsEmpty());
    ASSERT_EQ(m_hall->mapEvents.size(), 1u);
    ASSERT_EQ(m_hall->mapEvents.count(400), 1u);
    const TriggerMultiCameraActionStruct& action = m_hall->mapEvents.at(400);
    EXPECT_TRUE(action.TriggerAlarmSound && action.TriggerSendEmail && action.TriggerEMap && action.TriggerVideo &&
                action.TriggerTVWall);
    EXPECT_THAT(action.TriggerCameraIDs, IsEmpty());
    EXPECT_EQ(action.TriggerSoundID, 6u);
}

// One channel imported while the pictures are shown is announced, also when it was there already; two channels,
// a channel from the device tree and an alarm input are not. A selection leaves the group tree's row as it was.
TEST_F(ImportResourceTest, OneChannelImportedFromThePicturesIsAnnounced)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        bool pictures;
        int announced;
    };
    const std::vector<Case> cases = {
        {"new", {"Cam5"}, true, 1},
        {"present", {"Cam1"}, true, 1},
        {"two", {"Cam6", "Cam7"}, true, 0},
        {"tree", {"Cam8"}, false, 0},
    };
    auto* stack = Child<QStackedWidget>("m_pStackWidget");
    SelectGroupRows({GroupRowOf(m_empty)});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QList<QModelIndex> rows = Rows("NVR", c.rows);
        stack->setCurrentIndex(c.pictures ? 0 : 1);
        QSignalSpy announced(&Page(), &CImportResource::SignalImportOneSucceed);
        Page().ImportToGroup(rows, m_gate->GetID(), kAtEnd);
        EXPECT_EQ(announced.count(), c.announced);
        EXPECT_EQ(CurrentGroup(), m_empty->GetID());
    }
    ShowTab(CImportResource::ALARM_INPUT);
    const QList<QModelIndex> gas = Rows("Panel", {"Gas"});
    stack->setCurrentIndex(0);
    QSignalSpy announced(&Page(), &CImportResource::SignalImportOneSucceed);
    Page().ImportToGroup(gas, m_gate->GetID(), kAtEnd);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import succeed!", "The selected channel(s) are already existed in the group.",
                                           "Import succeed!", "Import succeed!", "Import succeed!"));
}

// The tabs follow the edition; a kind without a tab opens the last one; the current tab has its hover icon.
TEST_F(ImportResourceTest, TheTabsFollowTheEdition)
{
    struct Case
    {
        VistrelSim::SupportAnswers answers;
        CImportResource::ResourceType opened;
        std::vector<std::string> tabs;
        int current;
    };
    auto answers = [](bool alarmHost, bool access, bool calvor, bool controller, int transport)
    {
        VistrelSim::SupportAnswers a;
        a.bAlarmHost = alarmHost;
        a.bAccessControl = access;
        a.bCalvor = calvor;
        a.bChannelController = controller;
        a.iTransport = transport;
        return a;
    };
    const std::vector<Case> cases = {
        {answers(false, false, false, false, 0),
         CImportResource::ALARM_OUTPUT,
         {"Encode Channel", "Alarm Input", "Alarm Output"},
         2},
        {answers(false, false, false, true, 1),
         CImportResource::CHANNEL_CONTROLLER,
         {"Encode Channel", "Alarm Input", "Alarm Output", "ThirdParty Channel", "Channel Controller"},
         4},
        {answers(false, true, true, false, 0),
         CImportResource::ARMING_REGION,
         {"Encode Channel", "Alarm Input", "Alarm Output", "RegionInput", "Door"},
         3},
        {answers(false, false, false, false, 0),
         CImportResource::DOOR,
         {"Encode Channel", "Alarm Input", "Alarm Output"},
         2},
    };
    for (const Case& c : cases)
    {
        VistrelSim::SetSupportAnswers(*m_pFacade, c.answers);
        CScopeGuard clear([this] { VistrelSim::ClearSupportAnswers(*m_pFacade); });
        m_pPage.reset();
        Page(c.opened);
        std::vector<std::string> texts;
        for (int tab = 0; tab < Tabs()->count(); ++tab)
        {
            texts.push_back(Tabs()->tabText(tab).toStdString());
            EXPECT_EQ(Tabs()->tabToolTip(tab), Tabs()->tabText(tab));
        }
        EXPECT_EQ(texts, c.tabs);
        EXPECT_EQ(Tabs()->currentIndex(), c.current);
        if (c.opened == CImportResource::ARMING_REGION)
        {
            EXPECT_EQ(Child<QLabel>("m_pLabelChannelTitle")->text(), "Arming Region");
        }
    }
    m_pPage.reset();
    Page();
    const QIcon hover(":/Tessel/Tree/Images/Public/Control/Tree/ChannelTabHover.png");
    EXPECT_EQ(Tabs()->tabIcon(0).pixmap(16).toImage(), hover.pixmap(16).toImage());
    ShowTab(CImportResource::ALARM_INPUT);
    EXPECT_EQ(Tabs()->tabIcon(0).pixmap(16).toImage(),
              QIcon(":/Tessel/Tree/Images/Public/Control/Tree/ChannelTab.png").pixmap(16).toImage());
}

// The target group: none, a group of the other kind, two group rows; a member row first with another is
// accepted, and the group stays current across tabs.
TEST_F(ImportResourceTest, TheTargetGroupIsChecked)
{
    ShowTab(CImportResource::ALARM_INPUT);
    GroupView()->setCurrentIndex(QModelIndex());
    EXPECT_FALSE(Page().CheckGroupSelection());
    SelectGroupRows({GroupRowOf(m_gate), GroupRowOf(m_empty)});
    EXPECT_FALSE(Page().CheckGroupSelection());
    const QModelIndex member = GroupView()->model()->index(0, 0, GroupRowOf(m_gate));
    SelectGroupRows({member, GroupRowOf(m_empty)});
    EXPECT_TRUE(Page().CheckGroupSelection());
    EXPECT_THAT(NoticeTexts(), ElementsAre("Please select a group.", "Please select a single group."));
    Page().SetOperateGroup(m_empty->GetID());
    ShowTab(CImportResource::DOOR);
    EXPECT_EQ(CurrentGroup(), m_empty->GetID());
    ShowTab(CImportResource::ENCODE_CHANNEL);
    EXPECT_EQ(CurrentGroup(), m_empty->GetID());
}

// "Import Select" takes selected resource rows as they are and a selected device row for its resources; "Import
// All" takes every alarm input of every listed device; with nothing selected it asks for a channel.
TEST_F(ImportResourceTest, TheImportButtonsCollectTheirRows)
{
    Page().SetOperateGroup(m_empty->GetID());
    // The device tree instead of the pictures.
    Child<QPushButton>("m_pBtnListView")->click();
    Settle();
    ASSERT_EQ(Child<QStackedWidget>("m_pStackWidget")->currentIndex(), 1);
    Child<QPushButton>("m_pBtnImportSelect")->click();
    DeviceTree()->selectionModel()->select(DeviceRow("NVR"), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Child<QPushButton>("m_pBtnImportSelect")->click();
    EXPECT_EQ(CameraNames(m_empty).size(), 9u);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Please select channel.", "Import succeed!"));

    ShowTab(CImportResource::ALARM_INPUT);
    Page().SetOperateGroup(m_empty->GetID());
    Child<QPushButton>("m_pBtnImportAll")->click();
    std::vector<CGroup::AlarmInputRef> inputs;
    m_empty->GetAllAlarmInputs(inputs, true);
    EXPECT_EQ(inputs.size(), 3u);
}

// The alarm-input tab lists every device that holds alarm inputs, recorders as well as alarm hosts, each with
// its inputs, and none that holds none; a recorder's input goes into a group as the host's do.
TEST_F(ImportResourceTest, TheAlarmInputTabListsTheRecordersInputsBesideTheHosts)
{
    m_norv.AddAlarmInput("dev-guid", "input-Door", 1)->stRecord.strAlarmInputName = "Door Contact";
    Settle();
    ShowTab(CImportResource::ALARM_INPUT);
    QAbstractItemModel* devices = DeviceTree()->model();
    ASSERT_NE(devices, nullptr);
    QStringList names;
    for (int row = 0; row < devices->rowCount(); ++row)
    {
        names << devices->index(row, 0).data().toString();
    }
    EXPECT_EQ(names, QStringList({"NVR", "Panel"}));
    const QList<QModelIndex> rows = Rows("NVR", {"Door Contact"});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(devices->rowCount(DeviceRow("NVR")), 1);

    Page().SetOperateGroup(m_empty->GetID());
    DeviceTree()->selectionModel()->select(rows.front(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Child<QPushButton>("m_pBtnImportSelect")->click();
    std::vector<CGroup::AlarmInputRef> inputs;
    m_empty->GetAllAlarmInputs(inputs, true);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs.front()->GetAlarmInputName(), "Door Contact_NVR");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import succeed!"));
}

// Importing a whole device: refused without the right; otherwise into the group named after it, created at the
// end, which becomes current; a device without resources has nothing to import.
TEST_F(ImportResourceTest, AWholeDeviceGoesIntoTheGroupNamedAfterIt)
{
    m_users.m_rights = {kDeviceConfig};
    Page().OnDeviceTreeItemRightImport(DeviceRow("NVR"));
    EXPECT_FALSE(Manager()->FindGroupByName("NVR"));
    m_users.m_rights = {301, kDeviceConfig};
    Forget();
    Page().OnDeviceTreeItemRightImport(DeviceRow("NVR"));
    const GroupRef nvr = Manager()->FindGroupByName("NVR");
    ASSERT_TRUE(nvr);
    EXPECT_EQ(CameraNames(nvr).size(), 9u);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import succeed!"));
    Settle();
    Forget();
    Page().OnDeviceTreeItemRightImport(DeviceRow("NVR"));
    EXPECT_THAT(NoticeTexts(), ElementsAre("All channel(s) of this device are already existed in the group."));
    EXPECT_EQ(CurrentGroup(), nvr->GetID());
    Forget();
    Page().OnDeviceTreeItemRightImport(DeviceRow("ACS"));
    EXPECT_THAT(NoticeTexts(), ElementsAre("There is no resource to be imported."));
}

// The busy dialog's text while a device that is not logged in is logged in first: the login is held until the
// dialog has been seen, then refused or let through as the device's data says.
class CBusyDialogProbe
{
public:
    explicit CBusyDialogProbe(FakeNorvDeviceData& device) : m_gate(m_release.get_future().share())
    {
        device.loginGate = m_gate;
        QObject::connect(&m_poll, &QTimer::timeout,
                         [this]
                         {
                             // A dialog that never shows fails the case instead of holding the login for ever.
                             if (++m_polls > 6000)
                             {
                                 Release();
                                 return;
                             }
                             for (QWidget* widget : QApplication::topLevelWidgets())
                             {
                                 auto* dialog = qobject_cast<OxelGUIToolkit::CChaseDialog*>(widget);
                                 if (dialog != nullptr && dialog->isVisible() && m_text.isEmpty())
                                 {
                                     for (const QLabel* label : dialog->findChildren<QLabel*>())
                                     {
                                         m_text += label->text();
                                     }
                                     Release();
                                 }
                             }
                         });
        m_poll.start(5);
    }
    ~CBusyDialogProbe() { Release(); }
    const QString& Text() const { return m_text; }

private:
    void Release()
    {
        m_poll.stop();
        if (!m_released)
        {
            m_released = true;
            m_release.set_value();
        }
    }

    std::promise<void> m_release;
    std::shared_future<void> m_gate;
    QTimer m_poll;
    QString m_text;
    int m_polls = 0;
    bool m_released = false;
};

// A whole-device import of a device that is not logged in logs it in first behind "Processing..."; a refused
// login ends at "import group failed!" with the error text and creates no group.
TEST_F(ImportResourceTest, AWholeDeviceImportLogsTheDeviceInFirstAndStopsAtARefusedLogin)
{
    const QModelIndex nvrRow = DeviceRow("NVR");
    auto nvr = m_norv.Device("dev-guid");
    nvr->stRecord.iUserID = -1;
    nvr->bLoginFails = true;
    {
        CBusyDialogProbe busy(*nvr);
        Page().OnDeviceTreeItemRightImport(nvrRow);
        EXPECT_EQ(busy.Text(), "Processing...");
    }
    EXPECT_EQ(nvr->iLoginCount, 1);
    EXPECT_FALSE(Manager()->FindGroupByName("NVR"));
    EXPECT_THAT(Notices(), ElementsAre("|import group failed!|error"));
}

// The refresh icon: a logged-in device refreshes at once; one that is not logged in is logged in first and
// refreshed, or, when the login is refused, not refreshed and "device login failed!" is shown.
TEST_F(ImportResourceTest, TheRefreshIconRefreshesTheDeviceAfterLoggingItIn)
{
    struct Case
    {
        int loginID;
        bool loginFails;
        int refreshes;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {5, false, 1, {}},
        {-1, false, 1, {}},
        {-1, true, 0, {"|device login failed!|error"}},
    };
    Child<QPushButton>("m_pBtnListView")->click();
    Settle();
    for (const Case& c : cases)
    {
        auto nvr = m_norv.Device("dev-guid");
        nvr->stRecord.iUserID = c.loginID;
        nvr->bLoginFails = c.loginFails;
        nvr->iDeviceRefreshCount = 0;
        Forget();
        {
            CBusyDialogProbe busy(*nvr);
            Page().OnDeviceTreeItemRightClicked(DeviceRow("NVR"), static_cast<OxelGUIToolkit::CItemDataRole>(436));
            EXPECT_EQ(busy.Text(), c.loginID == -1 ? "Processing..." : "") << c.loginID;
        }
        EXPECT_EQ(nvr->iDeviceRefreshCount, c.refreshes) << c.loginID << c.loginFails;
        EXPECT_EQ(Notices(), c.notices) << c.loginID << c.loginFails;
    }
}

// The device management page opens the import dialog on its own kind and current group.
TEST_F(ImportResourceTest, TheDialogHoldsThePageWithTheGroupPreselected)
{
    CImportResourceDialog dialog(nullptr, CImportResource::ALARM_INPUT);
    dialog.SetOperateGroup(m_gate->GetID());
    Settle();
    EXPECT_EQ(dialog.GetTitle(), "Import");
    EXPECT_EQ(dialog.size(), QSize(1000, 720));
    auto* page = dialog.findChild<CImportResource*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->findChild<QTabWidget*>("m_pTabTitle")->currentIndex(), 1);
    QModelIndex current = page->findChild<CImportGroupWidget*>()->CurrentGroupViewIndex();
    EXPECT_EQ(current.data(666).toUInt(), m_gate->GetID());
}
} // namespace
} // namespace tessel::test

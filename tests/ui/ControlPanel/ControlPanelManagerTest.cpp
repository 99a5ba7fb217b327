// The control panel manager: the module filter as one table, the flags it keeps, the tile lists it reads from the
// view elements, and its observers.

#include "tests/ui/ControlPanel/ControlPanelTest.h"

#include "ui/ControlPanel/ControlPanelManager.h"

#include <gmock/gmock.h>

#include <list>
#include <map>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CControlPanelManager;
using ::testing::ElementsAre;
using ShowPanelType = CControlPanelManager::ShowPanelType;
using Kinds = std::list<Device::DeviceCategory>;

Kinds KindsOf(std::initializer_list<int> kinds)
{
    Kinds list;
    for (int kind : kinds)
    {
        list.push_back(static_cast<Device::DeviceCategory>(kind));
    }
    return list;
}

// The record's flags in their order, each with its module.
const std::vector<std::pair<const char*, bool ShowPanelType::*>>& Flags()
{
    static const std::vector<std::pair<const char*, bool ShowPanelType::*>> flags = {
        {"PrimaryLiveView", &ShowPanelType::bPrimaryLiveView},
        {"Playback", &ShowPanelType::bPlayback},
        {"AccessControllerPlugin", &ShowPanelType::bAccessControllerPlugin},
        {"AccessStatusMontorPlugin", &ShowPanelType::bAccessStatusMontorPlugin},
        {"AttendancePlugin", &ShowPanelType::bAttendancePlugin},
        {"AlarmHostVisualPlugin", &ShowPanelType::bAlarmHostVisualPlugin},
        {"DealAlarmPlugin", &ShowPanelType::bDealAlarmPlugin},
        {"CalvorAppPlugin", &ShowPanelType::bCalvorAppPlugin},
        {"AlarmEvent", &ShowPanelType::bAlarmEvent},
        {"TVWallPlugin", &ShowPanelType::bTVWallPlugin},
        {"EMapPlugin", &ShowPanelType::bEMapPlugin},
        {"AlarmHumanSnap", &ShowPanelType::bAlarmHumanSnap},
        {"AlarmFaceContrast", &ShowPanelType::bAlarmFaceContrast},
        {"MixedTargetDetectionAlarm", &ShowPanelType::bMixedTargetDetectionAlarm},
        {"HeatMap", &ShowPanelType::bHeatMap},
        {"PeopleCounting", &ShowPanelType::bPeopleCounting},
        {"Counting", &ShowPanelType::bCounting},
        {"RoadTraffic", &ShowPanelType::bRoadTraffic},
        {"SmartPictureFace", &ShowPanelType::bSmartPictureFace},
        {"SmartPictureVehicle", &ShowPanelType::bSmartPictureVehicle},
        {"SmartPictureBehavior", &ShowPanelType::bSmartPictureBehavior},
        {"FaceCapture", &ShowPanelType::bFaceCapture},
        {"TemperatureMap", &ShowPanelType::bTemperatureMap},
        {"SmartPictureHuman", &ShowPanelType::bSmartPictureHuman},
        {"SmartPictureVehicleORVIX", &ShowPanelType::bSmartPictureVehicleORVIX},
        {"WaitInLineDetection", &ShowPanelType::bWaitInLineDetection},
        {"FaceCheckIn", &ShowPanelType::bFaceCheckIn},
        {"FaceHighFrequencyAlarm", &ShowPanelType::bFaceHighFrequencyAlarm},
        {"", &ShowPanelType::bReserved},
    };
    return flags;
}

// The modules whose flag is set.
std::vector<std::string> Shown(const ShowPanelType& type)
{
    std::vector<std::string> shown;
    for (const auto& [frameID, flag] : Flags())
    {
        if (type.*flag)
        {
            shown.push_back(*frameID != '\0' ? frameID : "(29th flag)");
        }
    }
    return shown;
}

// The switch the edit-function dialog writes for each module.
int KeyOf(const std::string& frameID)
{
    static const std::map<std::string, int> keys = {
        {"PrimaryLiveView", 35},
        {"Playback", 36},
        {"AccessControllerPlugin", 37},
        {"AccessStatusMontorPlugin", 38},
        {"AttendancePlugin", 39},
        {"AlarmHostVisualPlugin", 40},
        {"DealAlarmPlugin", 41},
        {"CalvorAppPlugin", 46},
        {"AlarmEvent", 42},
        {"TVWallPlugin", 43},
        {"EMapPlugin", 44},
        {"AlarmFaceContrast", 61},
        {"AlarmHumanSnap", 62},
        {"MixedTargetDetectionAlarm", 65},
        {"HeatMap", 24},
        {"PeopleCounting", 25},
        {"Counting", 26},
        {"RoadTraffic", 27},
        {"SmartPictureFace", 28},
        {"SmartPictureVehicle", 29},
        {"SmartPictureBehavior", 30},
        {"SmartPictureHuman", 59},
        {"SmartPictureVehicleORVIX", 60},
        {"WaitInLineDetection", 64},
        {"FaceCheckIn", 76},
        {"FaceCapture", 31},
        {"FaceHighFrequencyAlarm", 77},
        {"TemperatureMap", 34},
    };
    const auto found = keys.find(frameID);
    return found != keys.end() ? found->second : -1;
}

enum Value
{
    Unset = -1,
    False = 0,
    True = 1,
};

enum class Staff
{
    Attends,  // a personnel manager that offers attendance
    NoAttend, // a personnel manager that does not
    None,     // no personnel manager
};

struct FilterCase
{
    const char* name;
    const char* frameID;
    Value value;
    std::initializer_list<int> kinds;
    bool hidden;
    bool flagged; // the module has a flag the decision goes into
    Staff staff = Staff::Attends;
};

using FilterTest = CControlPanelTest;

TEST_F(FilterTest, AConfiguredValueDecidesAloneOtherwiseTheDeviceKindsAndOnlyKnownModulesKeepAFlag)
{
    const FilterCase cases[] = {
        {"configured off despite encoders", "PrimaryLiveView", False, {0, 2}, true, true},
        {"live view by encoders", "PrimaryLiveView", Unset, {0}, false, true},
        {"live view by outdoor stations", "PrimaryLiveView", Unset, {15}, false, true},
        {"live view without its kinds", "PrimaryLiveView", Unset, {1, 2, 101}, true, true},
        {"configured on without decoders", "TVWallPlugin", True, {}, false, true},
        {"video wall without decoders", "TVWallPlugin", Unset, {0}, true, true},
        {"video wall by decoders", "TVWallPlugin", Unset, {1}, false, true},
        {"playback by storage servers", "Playback", Unset, {2}, false, true},
        {"playback by cloud devices", "Playback", Unset, {100}, false, true},
        {"alarm panel without kinds", "AlarmEvent", Unset, {}, true, true},
        {"alarm panel by indoor stations", "AlarmEvent", Unset, {14}, false, true},
        {"alarm panel not by alarm-panel control panels", "AlarmEvent", Unset, {104, 100}, true, true},
        {"door access by master stations", "AccessControllerPlugin", Unset, {16}, false, true},
        {"status monitor by access control", "AccessStatusMontorPlugin", Unset, {102}, false, true},
        {"status monitor without access control", "AccessStatusMontorPlugin", Unset, {15, 16}, true, true},
        {"attendance offered", "AttendancePlugin", Unset, {102}, false, true, Staff::Attends},
        {"attendance not offered", "AttendancePlugin", Unset, {102}, true, true, Staff::NoAttend},
        {"attendance without a personnel manager", "AttendancePlugin", Unset, {102}, false, true, Staff::None},
        {"attendance without access control", "AttendancePlugin", Unset, {0}, true, true, Staff::None},
        {"attendance configured on", "AttendancePlugin", True, {}, false, true, Staff::NoAttend},
        {"alarm host visual by alarm hosts", "AlarmHostVisualPlugin", Unset, {101}, false, true},
        {"alarm handling by alarm hosts", "DealAlarmPlugin", Unset, {101}, false, true},
        {"alarm handling without alarm hosts", "DealAlarmPlugin", Unset, {102}, true, true},
        {"alarm-panel client by its control panels", "CalvorAppPlugin", Unset, {104}, false, true},
        {"alarm-panel client without them", "CalvorAppPlugin", Unset, {101}, true, true},
        {"map by alarm hosts", "EMapPlugin", Unset, {101}, false, true},
        {"map without kinds", "EMapPlugin", Unset, {}, true, true},
        {"rule-less module configured off", "Counting", False, {0}, true, true},
        {"rule-less module configured on", "Counting", True, {}, false, true},
        {"rule-less module unset", "Counting", Unset, {}, false, true},
        {"search module unset", "SmartPictureVehicleORVIX", Unset, {}, false, true},
        {"temperature map configured off", "TemperatureMap", False, {}, true, true},
        {"mixed-target alarm unset", "MixedTargetDetectionAlarm", Unset, {}, false, true},
        {"frequent persons configured off", "FaceHighFrequencyAlarm", False, {0}, true, true},
        {"a module the filter does not know", "ACS Client", Unset, {}, false, false},
        {"case counts", "playback", Unset, {}, false, false},
        {"the edit-function tile", "EditFunction", Unset, {}, false, false},
        {"no frame ID", "", Unset, {}, false, false},
    };
    int file = 0;
    for (const FilterCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Config()->LoadConfigXml(QString::fromStdString(PathOf("Setup" + std::to_string(++file) + ".xml")));
        if (c.value != Unset)
        {
            ASSERT_GE(KeyOf(c.frameID), 0);
            ASSERT_TRUE(Config()->SaveConfigXml(KeyOf(c.frameID), c.value == True ? "true" : "false", true));
        }
        Support(KindsOf(c.kinds));
        VistrelSim::SetPersonelManager(c.staff != Staff::None, c.staff == Staff::Attends);

        CControlPanelManager manager;
        EXPECT_EQ(manager.FilterOperatorView(c.frameID), c.hidden);
        ShowPanelType type;
        type.bReserved = true;
        manager.GetShowPanelType(type);
        if (c.flagged && !c.hidden)
        {
            EXPECT_THAT(Shown(type), ElementsAre(c.frameID));
        }
        else
        {
            EXPECT_THAT(Shown(type), ElementsAre());
        }
    }
}

TEST_F(FilterTest, EveryFlagFollowsItsOwnModuleAndTheDecisionIsKeptUntilAskedAgain)
{
    Support(KindsOf({}));
    CControlPanelManager manager;
    std::vector<std::string> expected;
    for (const auto& [frameID, flag] : Flags())
    {
        (void)flag;
        if (*frameID == '\0')
        {
            continue;
        }
        ASSERT_TRUE(Config()->SaveConfigXml(KeyOf(frameID), "true", true)) << frameID;
        EXPECT_FALSE(manager.FilterOperatorView(frameID)) << frameID;
        expected.push_back(frameID);
        ShowPanelType type;
        manager.GetShowPanelType(type);
        EXPECT_EQ(Shown(type), expected) << frameID;
    }
    // A module asked again with its switch off loses its flag alone.
    ASSERT_TRUE(Config()->SaveConfigXml(KeyOf("AlarmEvent"), "false", true));
    EXPECT_TRUE(manager.FilterOperatorView("AlarmEvent"));
    ShowPanelType type;
    manager.GetShowPanelType(type);
    EXPECT_FALSE(type.bAlarmEvent);
    EXPECT_TRUE(type.bTVWallPlugin);
    EXPECT_FALSE(type.bReserved);
}

TEST_F(FilterTest, WithoutAFacadeNoDeviceKindIsSupported)
{
    delete Facade();
    CControlPanelManager manager;
    EXPECT_TRUE(manager.FilterOperatorView("PrimaryLiveView"));
    EXPECT_FALSE(manager.FilterOperatorView("HeatMap"));
}

using TileListTest = CControlPanelTest;

TEST_F(TileListTest, TheOperationListCopiesTheViewElementsAndTheFilteredOneKeepsTheEditFunctionTile)
{
    const CViewElementSet set({"EditFunction", "PrimaryLiveView", "ACS Client", "Counting", "AlarmEvent",
                               "ResourceManagement", "ControlPanel"});
    ASSERT_TRUE(Config()->SaveConfigXml(KeyOf("Counting"), "false", true));
    Support(KindsOf({}));
    CControlPanelManager* manager = OxelGUIToolkit::CObjectSingleton<CControlPanelManager>::Instance();

    QVector<Tessel::PanelElementStruct> tiles;
    ASSERT_TRUE(manager->GetOperationPanelElements(tiles));
    QStringList frameIDs;
    for (const Tessel::PanelElementStruct& tile : tiles)
    {
        frameIDs << tile.strFrameID;
    }
    EXPECT_EQ(frameIDs, QStringList({"EditFunction", "PrimaryLiveView", "ACS Client", "Counting", "AlarmEvent"}));
    ASSERT_FALSE(tiles.isEmpty());
    EXPECT_EQ(tiles.at(0).strPluginID, "FakePlugin");
    EXPECT_EQ(tiles.at(0).strPanelName, "EditFunction name");
    EXPECT_EQ(tiles.at(0).strPanelDescription, "EditFunction description");
    EXPECT_EQ(tiles.at(0).pixPanelIcon.size(), QSize(48, 48));

    const auto filtered = [&]
    {
        QVector<Tessel::PanelElementStruct> kept;
        EXPECT_TRUE(manager->GetFilterOperatorPanelElement(kept));
        QStringList ids;
        for (const Tessel::PanelElementStruct& tile : kept)
        {
            ids << tile.strFrameID;
        }
        return ids;
    };
    EXPECT_EQ(filtered(), QStringList({"EditFunction", "ACS Client"}));
    Support(KindsOf({0}));
    EXPECT_EQ(filtered(), QStringList({"EditFunction", "PrimaryLiveView", "ACS Client", "AlarmEvent"}));
    ShowPanelType type;
    manager->GetShowPanelType(type);
    EXPECT_THAT(Shown(type), ElementsAre("PrimaryLiveView", "AlarmEvent"));

    // Another view type is refused and leaves the caller's list alone.
    QVector<Tessel::PanelElementStruct> untouched = {CListManager::Tile("Kept")};
    EXPECT_FALSE(manager->GetPanelElements(static_cast<Tessel::IControlPanelManager::ViewType>(2), untouched));
    ASSERT_EQ(untouched.size(), 1);
    EXPECT_EQ(untouched.at(0).strFrameID, "Kept");
    EXPECT_EQ(manager->GetOperationPanelName(), "Operation and control");
    EXPECT_EQ(manager->GetManagermentPanelName(), "Maintenance and management");
}

// Records its notifications into a shared list.
class CRecordingObserver final : public Tessel::IControlPanelManagerObserver
{
public:
    CRecordingObserver(std::vector<std::string>& calls, std::string name) : m_calls(calls), m_name(std::move(name)) {}
    void UpdateControlPanelManagerState(const Param& param) override
    {
        EXPECT_EQ(param.iType, 0);
        EXPECT_TRUE(param.strParam1.isEmpty() && param.strParam2.isEmpty());
        EXPECT_FALSE(param.bParam);
        m_calls.push_back(m_name);
    }

private:
    std::vector<std::string>& m_calls;
    std::string m_name;
};

using ObserverTest = CControlPanelTest;

TEST_F(ObserverTest, ObserversAreToldOnceEachInOrderAndTheChangeSignalFollows)
{
    std::vector<std::string> calls;
    CRecordingObserver first(calls, "first");
    CRecordingObserver second(calls, "second");
    CControlPanelManager manager;
    QObject::connect(&manager, &CControlPanelManager::SignalControlPanelManagerChanged,
                     [&calls] { calls.push_back("changed"); });

    EXPECT_TRUE(manager.RegisterObserver(&first));
    EXPECT_TRUE(manager.RegisterObserver(&second));
    EXPECT_FALSE(manager.RegisterObserver(&first));

    emit Facade()->SignalSupportDeviceTypeUpdated();
    EXPECT_THAT(calls, ElementsAre("first", "second", "changed"));

    calls.clear();
    VistrelSim::RaiseACSSenceChanged(*Facade());
    EXPECT_THAT(calls, ElementsAre("first", "second"));

    calls.clear();
    EXPECT_TRUE(manager.UnregisterObserver(&first));
    EXPECT_FALSE(manager.UnregisterObserver(&first));
    manager.OnControlPanelManagerChanged();
    EXPECT_THAT(calls, ElementsAre("second"));
    EXPECT_TRUE(manager.UnregisterObserver(&second));
}
} // namespace
} // namespace tessel::test

// The camera event tab over the demo site: the event types its cameras' simulated capabilities offer, which page
// each choice loads, the two buttons, the shared client-action rows and sound lists, the unsaved-change question;
// and the alarm of a camera that follows the linkage its event page keeps.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"
#include "ui/EventManagement/CameraEvent.h"
#include "tests/ui/EventManagement/EventFormUi.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtWidgets/QFrame>

#include <gmock/gmock.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CCameraEvent;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The address keys the simulator's capability entries and the name is what CameraNamed looks up.
// Both must denote the same camera, because the tests change the entry by address and then choose
// the camera by name.
constexpr const char* kFixedCamera = "192.0.2.21";
constexpr const char* kFixedCameraName = "Open Office_Office Camera";
// Stands for no camera: CRecordingPage starts with it, answers false to a load of it and logs it
// as "-".
constexpr unsigned int kNoCamera = 0xFFFFFFFF;

// A page that tells what the tab asked of it.
class CRecordingPage : public CBaseEventConfig
{
public:
    // The log is kept by reference and shared by all pages of a tab, so the order of its entries
    // is the order of calls across pages. The vector must outlive the pages.
    CRecordingPage(int type, Ui::CEventManagement& form, QWidget* frame, std::vector<std::string>& log)
        : CBaseEventConfig(form, frame), m_nType(type), m_log(log)
    {
    }

    using CBaseEventConfig::Load;
    bool Load(unsigned int cameraID) override
    {
        // The camera is remembered so that later save, restore and stop entries name the one the
        // page held at that moment. This is how a test tells a save made before a switch from one
        // made after it.
        m_uiCamera = cameraID;
        // Noted before the answer is given, so a refused load is in the log too, as "load:6:-" for
        // page 6.
        Note("load", cameraID);
        return cameraID != kNoCamera;
    }
    bool IsChanged() override { return m_bChanged; }
    bool Save() override { return true; }
    bool CheckInputValid() const override { return true; }
    void Update() override {}
    void Clear() override {}
    void Restore() override
    {
        m_bChanged = false;
        Note("restore", m_uiCamera);
    }
    void StopPreview() override { Note("stop", m_uiCamera); }
    void SetConfigable(bool configable) override { m_bConfigable = configable; }
    void UpdateAlarmSound() override { ++m_nSoundUpdates; }
    // The save that clears the change mark and is logged. Save() above does neither, so a tab that
    // went through it would leave m_bChanged set and no "save" entry.
    void OnBtnSave() override
    {
        m_bChanged = false;
        Note("save", m_uiCamera);
    }
    void OnCopyto() override {}
    void GetRemoteParameters() override {}
    void SaveRemoteParameters() override {}
    bool SaveDVRRemoteParameters(const ParameterStruct&) override { return true; }

    // Raised by the tests by hand to play an edited page; only Restore and OnBtnSave lower it.
    bool m_bChanged = false;
    int m_nSoundUpdates = 0;
    bool Configable() const { return m_bConfigable; }

private:
    // Writes "what:type:camera", for example "load:0:12" or "stop:7:-". LoadedWith and the
    // stop-order test take these strings apart at the colons, so the format has to change in all
    // three places together.
    void Note(const char* what, unsigned int cameraID)
    {
        m_log.push_back(std::string(what) + ":" + std::to_string(m_nType) + ":" +
                        (cameraID == kNoCamera ? std::string("-") : std::to_string(cameraID)));
    }

    int m_nType;
    std::vector<std::string>& m_log;
    unsigned int m_uiCamera = kNoCamera;
};

// Holds the form, its host frame, the tab and the log its pages write. A test calls Open once,
// then works the tree and the combo through the Choose helpers and reads the widgets or m_log.
// Open is left to the tests since they differ in the pages they need, and the alarm test needs no
// tab at all.
class CameraEventSiteTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        // The simulators keep what was shown process-wide, and tests compare exact counts of
        // questions and notices, so each test starts from an empty record.
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }

    void TearDown() override
    {
        // The tab goes before the form's host, whose widgets it works on. Both go here and not
        // with the members: m_log and m_pages are declared after them and would be destroyed
        // first, leaving the pages with a dangling log reference.
        m_tab.reset();
        m_host.reset();
        // Null when a test ended before StartRoad supplied a controller; Open asserts on the same
        // pointer. The answers are stored per controller, so they are withdrawn while it can still
        // be named.
        if (m_controller != nullptr)
        {
            VistrelSim::ClearSupportAnswers(*m_controller);
        }
        // Drops the capability entries a test put in with SetDeviceEntry, which would otherwise
        // change the types the next test's cameras offer.
        CravelSim::Reset();
        OxelGUIToolkitSim::Reset();
        CAlarmSiteTest::TearDown();
    }

    // The site, the facade with a logged-in operator holding every right, and the tab on its form.
    void Open(bool recordingPages = true, std::list<Device::DeviceCategory> kinds = {})
    {
        // The order matters: StartRoad supplies m_controller, the support answers are set on it,
        // and the form is filled by SetUpEventForm before the tab is constructed on it. An empty
        // kinds list reports no device kind, so no TV-wall row is expected at the start.
        StartRoad(kSiteGroups, &m_system);
        ASSERT_NE(m_controller, nullptr);
        VistrelSim::SupportAnswers answers;
        answers.types = std::move(kinds);
        VistrelSim::SetSupportAnswers(*m_controller, answers);
        m_host = std::make_unique<QFrame>();
        tessel::test::SetUpEventForm(m_form, m_host.get());
        // With the default factory the real pages are built, and m_log and m_pages stay empty.
        // LoadedWith and m_pages are therefore of use only after Open(true).
        CCameraEvent::PageFactory factory = &CCameraEvent::CreateDefaultPage;
        if (recordingPages)
        {
            factory = [this](int type, Ui::CEventManagement& form, QWidget* frame)
            {
                auto* page = new CRecordingPage(type, form, frame, m_log);
                // A plain pointer beside the one handed to the tab, for reaching into a page by
                // its type. Indexing m_pages with a type the factory was not called for would
                // insert a null pointer.
                m_pages[type] = page;
                return page;
            };
        }
        m_tab = std::make_unique<CCameraEvent>(m_form, m_host.get(), factory);
    }

    // Gives the item data, which is the event type and also the index of its page in the stacked
    // widget, in the order of the list.
    std::vector<int> ListedTypes() const
    {
        std::vector<int> types;
        for (int i = 0; i < m_form.m_pComboBoxCameraEventType->count(); ++i)
        {
            types.push_back(m_form.m_pComboBoxCameraEventType->itemData(i).toInt());
        }
        return types;
    }
    // An empty combo has no current data, which converts to 0 and looks like motion detection. A
    // test that expects an empty list has to check ListedTypes instead.
    int CurrentType() const { return m_form.m_pComboBoxCameraEventType->currentData().toInt(); }
    // The type must be listed at the moment of the call. Choosing the type that is already current
    // changes no index, so Qt sends no change signal and the tab loads nothing.
    void ChooseType(int type)
    {
        const int index = m_form.m_pComboBoxCameraEventType->findData(type);
        ASSERT_GE(index, 0) << type;
        m_form.m_pComboBoxCameraEventType->setCurrentIndex(index);
    }

    // Walks the two levels of the tree, groups and the cameras below them, and returns the first
    // row whose role 676 holds the ID. An invalid index means that the camera is not in the tree.
    QModelIndex TreeIndexOf(unsigned int cameraID) const
    {
        const QAbstractItemModel* model = m_form.m_pCameraTreeViewWidget->GetModel();
        for (int group = 0; group < model->rowCount(); ++group)
        {
            const QModelIndex parent = model->index(group, 0);
            for (int row = 0; row < model->rowCount(parent); ++row)
            {
                const QModelIndex index = model->index(row, 0, parent);
                if (index.data(676).toUInt() == cameraID)
                {
                    return index;
                }
            }
        }
        return QModelIndex();
    }

    // Chooses the camera in the tree and waits until the tab has taken it.
    void ChooseCamera(const std::string& name)
    {
        const auto camera = CameraNamed(name);
        ASSERT_TRUE(camera) << name;
        const QModelIndex index = TreeIndexOf(camera->GetID());
        ASSERT_TRUE(index.isValid()) << name;
        // Cleared right before the choice, so that afterwards the log holds just what this choice
        // caused.
        m_log.clear();
        m_form.m_pCameraTreeViewWidget->SetCurrentIndex(index);
        // The label is the sign that the tab has taken the camera. If it already shows this
        // camera, the wait ends at its first look.
        const QString label = QString::fromStdString(camera->GetCameraName()) + " Event Configuration";
        // The queued choice runs whole, its wait dialog included, before the condition is looked at again.
        ASSERT_TRUE(WaitFor([&] { return m_form.m_pLabelCameraEvent->text() == label; }))
            << m_form.m_pLabelCameraEvent->text().toStdString();
    }

    // Chooses the first group row: no camera.
    void ChooseNoCamera()
    {
        const QModelIndex group = m_form.m_pCameraTreeViewWidget->GetModel()->index(0, 0);
        // When the group row is already current this returns at once, and the log keeps its
        // earlier entries.
        if (m_form.m_pCameraTreeViewWidget->CurrentGroupViewIndex() == group)
        {
            return;
        }
        m_log.clear();
        m_form.m_pCameraTreeViewWidget->SetCurrentIndex(group);
        ASSERT_TRUE(WaitFor([&] { return m_form.m_pLabelCameraEvent->text().isEmpty(); }));
    }

    // The page types that were loaded with the camera since the last choice.
    std::vector<int> LoadedWith(unsigned int cameraID) const
    {
        std::vector<int> types;
        // The leading colon keeps IDs apart: for camera 2 the tail ":2" does not match the end of
        // "load:6:12", while ":12" does. Loads without a camera end in ":-" and never match.
        const std::string tail = ":" + std::to_string(cameraID);
        for (const std::string& entry : m_log)
        {
            // rfind with position 0 is a prefix test. The size check comes before the subtraction,
            // which would wrap around for an entry shorter than the tail.
            if (entry.rfind("load:", 0) == 0 && entry.size() > tail.size() &&
                entry.compare(entry.size() - tail.size(), tail.size(), tail) == 0)
            {
                // Past the five characters of "load:" the text is, say, "6:12"; stoi stops at the
                // colon and gives 6. A page loaded twice is listed twice.
                types.push_back(std::stoi(entry.substr(5)));
            }
        }
        return types;
    }

    bool SaveEnabled() const { return m_form.m_pBtnCameraEventSave->isEnabled(); }
    bool CopyEnabled() const { return m_form.m_pBtnCameraEventCopyto->isEnabled(); }

    // Declared before m_system, which keeps a pointer to it. A right refused here later is thus
    // seen through the system manager the road was started with.
    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    CUsersSystemManager m_system{&m_users};
    // Its widget pointers are filled by SetUpEventForm, so the helpers that read them work only
    // after Open.
    Ui::CEventManagement m_form;
    std::unique_ptr<QFrame> m_host;
    std::unique_ptr<CCameraEvent> m_tab;
    std::vector<std::string> m_log;
    std::map<int, CRecordingPage*> m_pages;
};

// The order after the tab has rebuilt the list. It differs from the order at construction in 17
// and 18, which move from behind 8 to the end; 16 stands before 15 in both.
const std::vector<int> kAllTypesRebuilt = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15, 17, 18};

TEST_F(CameraEventSiteTest, AtStartAllNineteenTypesAreListedInConstructionOrderAndNothingIsConfigurable)
{
    Open(false);
    EXPECT_THAT(ListedTypes(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 9, 10, 11, 12, 13, 14, 16, 15));
    // Indexed by position in the list and not by type: position 9, "Scene Change", is type 17, and
    // position 17, "Unattended Baggage Detection", is type 16.
    const char* texts[] = {"Motion Detection",
                           "Tampering Alarm",
                           "Pir Alarm",
                           "Video Loss",
                           "Audio Detection",
                           "Defocus Detection",
                           "Face Detection",
                           "Traverse Plane",
                           "Intrusion",
                           "Scene Change",
                           "VCA Exception",
                           "Region Entrance Detection",
                           "Region Exiting Detection",
                           "Loitering Detection",
                           "Fast Moving Detection",
                           "People Gathering Detection",
                           "Parking Detection",
                           "Unattended Baggage Detection",
                           "Object Removal Detection"};
    for (int i = 0; i < 19; ++i)
    {
        EXPECT_EQ(m_form.m_pComboBoxCameraEventType->itemText(i).toStdString(), texts[i]) << i;
    }
    EXPECT_EQ(CurrentType(), 0);
    EXPECT_EQ(m_form.m_pStackedWidgetCameraEvent->currentIndex(), 0);
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(CopyEnabled());
    EXPECT_FALSE(m_tab->IsChanged());

    // The fixed camera on the motion page, which loads it.
    ChooseCamera(kFixedCameraName);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_TRUE(CopyEnabled());
    ChooseNoCamera();
    // Leaving the camera rebuilds the list: all types are back, whatever the fixed camera offered,
    // but now in the rebuilt order.
    EXPECT_EQ(ListedTypes(), kAllTypesRebuilt);
    EXPECT_TRUE(m_form.m_pLabelCameraEvent->text().isEmpty());
    EXPECT_FALSE(SaveEnabled());
}

TEST_F(CameraEventSiteTest, EachCameraListsTheTypesItsCapabilitiesOfferAndLoadsTheCurrentOrFirstType)
{
    Open();
    const auto camera = CameraNamed(kFixedCameraName);
    ASSERT_TRUE(camera);
    // A fragment without outer braces, to be spliced into an "events" object. It contributes the
    // types 0, 1, 3 and 7.
    const char* basic = R"("motion": {}, "tamper": {}, "videoLoss": {}, "lineCrossing": {})";
    // Name, the fixed camera's capability entry (empty: the table's own), the current type before the choice, the
    // listed types, the current type after it (-1: none listed), the page loaded, and the two buttons.
    const std::vector<std::tuple<std::string, std::string, int, std::vector<int>, int, int, bool, bool>> cases = {
        {"the demo site's fixed camera",
         "",
         6,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 16, 17, 18},
         6,
         6,
         true,
         true},
        {"no smart capability, all events",
         std::string(R"({"events": {)") + basic +
             R"(, "pir": {}, "audioException": {}, "defocus": {}, "faceDetection": {}, "intrusion": {},)"
             R"( "sceneChange": {}, "vcaException": {}}})",
         0,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18},
         0,
         0,
         true,
         true},
        {"PIR through the alarm capability", R"({"events": {"pir": {}}})", 0, {2}, 2, 2, true, true},
        {"region exiting with the overall flag",
         std::string(R"({"events": {)") + basic + R"(}, "rules": {"regionExiting": {}}})",
         10,
         {0, 1, 3, 7, 10},
         10,
         10,
         true,
         false},
        {"region exiting without the overall flag",
         std::string(R"({"events": {)") + basic +
             R"(}, "smart": false, "rules": {"regionExiting": {}, "regionEntrance": {}}})",
         9,
         {0, 1, 3, 7, 9},
         9,
         9,
         true,
         false},
        {"region entrance alone, the overall flag off",
         R"({"smart": false, "rules": {"regionEntrance": {}}})",
         9,
         {9},
         9,
         9,
         true,
         false},
        {"every rule",
         std::string(R"({"events": {)") + basic +
             R"(}, "rules": {"regionEntrance": {}, "regionExiting": {}, "loitering": {}, "peopleGathering": {},)"
             R"( "fastMoving": {}, "parking": {}, "unattendedBaggage": {}, "objectRemoval": {}}})",
         15,
         {0, 1, 3, 7, 9, 10, 11, 12, 13, 14, 16, 15},
         15,
         15,
         true,
         false},
        {"a rebuild that lacks the current type",
         std::string(R"({"events": {)") + basic + "}}",
         9,
         {0, 1, 3, 7},
         0,
         0,
         true,
         true},
        // The combo stays empty; the current page is still asked, and its own load decides.
        {"nothing offered", R"({"events": {}})", 3, {}, -1, 3, true, true},
    };
    // A current type that is still offered is kept: 10 stays 10 in {0, 1, 3, 7, 10}. Otherwise the
    // first listed type takes over: 9 is not in {0, 1, 3, 7}, so page 0 is loaded. With "smart"
    // false, region entrance is still listed but region exiting is not.
    for (const auto& [name, entry, before, listed, current, loadedPage, save, copy] : cases)
    {
        SCOPED_TRACE(name);
        // An entry stays in force until it is replaced, so a case that wants the table's own has
        // to clear it.
        if (entry.empty())
        {
            CravelSim::ClearDeviceEntry(kFixedCamera, kPort);
        }
        else
        {
            ASSERT_TRUE(CravelSim::SetDeviceEntry(kFixedCamera, kPort, entry));
        }
        // Going through no camera brings the full list back. Without it ChooseType could miss its
        // type: the PIR case leaves only type 2 listed, and the case after it starts from 10. The
        // camera choice then rebuilds the list from the new entry.
        ChooseNoCamera();
        ChooseType(before);
        ChooseCamera(kFixedCameraName);
        EXPECT_EQ(ListedTypes(), listed);
        // For -1 the comparison is trivially true, since CurrentType would give 0 on the empty
        // combo; the check of the listed types above covers that case.
        EXPECT_EQ(current < 0 ? -1 : CurrentType(), current);
        EXPECT_EQ(m_form.m_pStackedWidgetCameraEvent->currentIndex(), loadedPage);
        const std::vector<int> loaded = LoadedWith(camera->GetID());
        // Each also matches an empty vector, so the test must first make sure that something was
        // loaded.
        ASSERT_FALSE(loaded.empty());
        EXPECT_THAT(loaded, ::testing::Each(loadedPage));
        EXPECT_TRUE(m_pages[loadedPage]->Configable());
        EXPECT_EQ(SaveEnabled(), save);
        EXPECT_EQ(CopyEnabled(), copy);
    }
}

TEST_F(CameraEventSiteTest, ACameraThatLacksTheCurrentTypeStopsTheOldPagesPreviewBeforeTheFirstTypeIsLoaded)
{
    Open();
    const auto lobby = CameraNamed("Reception_Lobby NVR");
    const auto office = CameraNamed(kFixedCameraName);
    ASSERT_TRUE(lobby && office);
    ChooseCamera("Reception_Lobby NVR");
    ASSERT_EQ(CurrentType(), 0);

    // Only tampering is left, so the current type 0 is not offered and the choice has to move from
    // page 0 to page 1.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kFixedCamera, kPort, R"({"events": {"tamper": {}}})"));
    ChooseCamera(kFixedCameraName);
    ASSERT_EQ(CurrentType(), 1);
    // The motion page is not loaded with the office camera on the way, so its stop entry must
    // still carry the lobby camera's ID.
    const std::string stopped = "stop:0:" + std::to_string(lobby->GetID());
    const auto stop = std::find(m_log.begin(), m_log.end(), stopped);
    const auto load = std::find(m_log.begin(), m_log.end(), "load:1:" + std::to_string(office->GetID()));
    ASSERT_NE(stop, m_log.end()) << "the motion page's live view of the lobby camera would run on hidden";
    EXPECT_LT(stop - m_log.begin(), load - m_log.begin());
}

TEST_F(CameraEventSiteTest, CopyToStaysDisabledForTheRulePagesOnly)
{
    Open();
    // Every event and every rule is offered, so that each of the nineteen pages can be chosen with
    // one and the same camera.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(
        kFixedCamera, kPort,
        R"({"events": {"motion": {}, "tamper": {}, "videoLoss": {}, "pir": {}, "audioException": {}, "defocus": {},)"
        R"( "faceDetection": {}, "lineCrossing": {}, "intrusion": {}, "sceneChange": {}, "vcaException": {}},)"
        R"( "rules": {"regionEntrance": {}, "regionExiting": {}, "loitering": {}, "peopleGathering": {},)"
        R"( "fastMoving": {}, "parking": {}, "unattendedBaggage": {}, "objectRemoval": {}}})"));
    ChooseCamera(kFixedCameraName);
    ASSERT_EQ(ListedTypes(), kAllTypesRebuilt);
    for (int type : kAllTypesRebuilt)
    {
        SCOPED_TRACE(type);
        ChooseType(type);
        EXPECT_EQ(m_form.m_pStackedWidgetCameraEvent->currentIndex(), type);
        EXPECT_TRUE(SaveEnabled());
        // Copying is off for the pages 7 to 16. Scene change and VCA exception, 17 and 18, lie
        // beyond that range and can be copied like 0 to 6.
        EXPECT_EQ(CopyEnabled(), type < 7 || type > 16);
    }
}

TEST_F(CameraEventSiteTest, ACameraWhoseDeviceCannotLogInListsAllTypesIsNamedInANoticeAndStaysDisabled)
{
    Open();
    const auto camera = CameraNamed(kFixedCameraName);
    ASSERT_TRUE(camera);
    // The entry offers motion alone. That all types are listed below shows that the tab did not
    // take them from it.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kFixedCamera, kPort, R"({"events": {"motion": {}}})"));
    // The device drops its login and refuses the next one, which the tab starts without waiting.
    DaxoSim::Fail(DaxoSim::Call::Login);
    // The refusal applies to the simulator as a whole; the guard lifts it on every way out, a
    // failed ASSERT included.
    CScopeGuard login([] { DaxoSim::Succeed(DaxoSim::Call::Login); });
    // The login is dropped through a copy of the device, which has to be given back to the manager
    // that made it.
    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(camera->GetDeviceGUID());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->Logout());
    Manager()->DestroyDeviceCopy(device);
    // The choice must not be made before the camera itself shows the lost login, both by its user
    // ID and as offline.
    ASSERT_TRUE(WaitFor([&] { return camera->GetUserID() == -1 && !camera->IsOnline(); }));
    VistrelSim::Reset();
    ChooseCamera(kFixedCameraName);
    EXPECT_EQ(ListedTypes(), kAllTypesRebuilt);
    EXPECT_EQ(CurrentType(), 0);
    // The page is loaded and accepts the camera, so the disabled buttons below come from the tab
    // and not from a refused load.
    EXPECT_EQ(LoadedWith(camera->GetID()), std::vector<int>{0});
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(CopyEnabled());
    EXPECT_FALSE(m_pages[0]->Configable());
    std::vector<std::string> notices;
    for (const auto& notice : VistrelSim::Notices())
    {
        notices.push_back(notice.text.toStdString());
    }
    EXPECT_THAT(notices, ElementsAre(camera->GetCameraName() + ": Failed to connect to the device."));
}

TEST_F(CameraEventSiteTest, TheClientActionRowsAndSoundListsAreTheSameOnAllNineteenPages)
{
    Open(true, {});
    // Indexed by event type, not by position in the combo: the scene change and VCA tables come
    // last, at 17 and 18. The sound combos below must keep the same order, since both lists are
    // read with one index.
    std::vector<OxelGUIToolkit::CTableWidget*> tables = {
        m_form.m_pTableWidget_Motion_Other,    m_form.m_pTableWidget_Cover_Other,
        m_form.m_pTableWidget_Pir_Other,       m_form.m_pTableWidget_VILost_Other,
        m_form.m_pTableWidgetAudioOther,       m_form.m_pTableWidgetDefocusOther,
        m_form.m_pTableWidgetFaceOther,        m_form.m_pTableWidget_TPlane_Other,
        m_form.m_pTableWidget_Intrusion_Other, m_form.m_pTableWidget_Entrance_Other,
        m_form.m_pTableWidget_Exiting_Other,   m_form.m_pTableWidget_Loitering_Other,
        m_form.m_pTableWidget_Rapid_Other,     m_form.m_pTableWidget_Group_Other,
        m_form.m_pTableWidget_Parking_Other,   m_form.m_pTableWidget_Baggage_Other,
        m_form.m_pTableWidget_UnBaggage_Other, m_form.m_pTableWidgetSceneOther,
        m_form.m_pTableWidget_VCAD_Other};
    std::vector<QComboBox*> sounds = {
        m_form.m_pComboxMotionSound,   m_form.m_pComboxTamperSound,  m_form.m_pComboxPirSound,
        m_form.m_pComboxVLostSound,    m_form.m_pComboxAudioSound,   m_form.m_pComboxDefoucsSound,
        m_form.m_pComboxFaceSound,     m_form.m_pComboxTPlaneSound,  m_form.m_pComboxIntrsionSound,
        m_form.m_pComboxEntranceSound, m_form.m_pComboxExitingSound, m_form.m_pComboxLoiteringSound,
        m_form.m_pComboxRapidSound,    m_form.m_pComboxGroupSound,   m_form.m_pComboxParkingSound,
        m_form.m_pComboxBaggageSound,  m_form.m_pComboxUnBagSound,   m_form.m_pComboxSceneSound,
        m_form.m_pComboxVCADSound};
    // Renders a row as its text, "+" when checked and " (hidden)" when hidden. The plain "Audio
    // Warning" expected below therefore also states that the row is unchecked and visible.
    const auto rows = [](OxelGUIToolkit::CTableWidget* table)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < table->rowCount(); ++row)
        {
            texts.push_back(table->item(row, 0)->text().toStdString() + (table->GetCheckState(row, 0) ? "+" : "") +
                            (table->isRowHidden(row) ? " (hidden)" : ""));
        }
        return texts;
    };
    for (int type = 0; type < 19; ++type)
    {
        SCOPED_TRACE(type);
        EXPECT_THAT(rows(tables[type]),
                    ElementsAre("Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm (hidden)"))
            << "no e-map plug-in";
        EXPECT_EQ(tables[type]->cellWidget(0, 1), sounds[type]);
    }

    // The TV-wall kinds reported again and again: one row more, once.
    for (Device::DeviceCategory kind : {static_cast<Device::DeviceCategory>(1), static_cast<Device::DeviceCategory>(4)})
    {
        // The loop makes four calls, two for each kind, and exactly one row may come of them.
        VistrelSim::SupportAnswers answers;
        answers.types = {kind};
        VistrelSim::SetSupportAnswers(*m_controller, answers);
        m_tab->SetTvWallConfigItem();
        m_tab->SetTvWallConfigItem();
    }
    for (int type = 0; type < 19; ++type)
    {
        SCOPED_TRACE(type);
        EXPECT_THAT(rows(tables[type]), ElementsAre("Audio Warning", "Email Linkage", "Alarm AutoPreview",
                                                    "EMap Alarm (hidden)", "Warning on Monitor"));
    }

    // A custom sound follows the built-in item on every page, and every page reselects its own.
    CSystemConfig* config = Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    ASSERT_NE(config, nullptr);
    unsigned int siren = 0;
    ASSERT_TRUE(config->NewAlarmSound(siren, "Siren", "sounds/siren.wav"));
    // Reset so that the count of 1 checked below stands for the one signal and not for updates
    // made before it.
    for (auto& page : m_pages)
    {
        page.second->m_nSoundUpdates = 0;
    }
    emit m_controller->SignalSelfAlarmSoundChanged();
    for (int type = 0; type < 19; ++type)
    {
        SCOPED_TRACE(type);
        QComboBox* combo = sounds[type];
        // These five types start with the exception sound, ID 2; the other fourteen start with the
        // motion sound, ID 1.
        const bool exception = type == 1 || type == 3 || type == 4 || type == 5 || type == 17;
        // At least the built-in item and "Siren", so the last item looked at below cannot be the
        // first one.
        ASSERT_GE(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), exception ? "Audio | Video Exception Sound" : "Motion Sound");
        EXPECT_EQ(combo->itemData(0).toUInt(), exception ? 2u : 1u);
        EXPECT_EQ(combo->itemText(combo->count() - 1), "Siren");
        EXPECT_EQ(combo->itemData(combo->count() - 1).toUInt(), siren);
        EXPECT_EQ(m_pages[type]->m_nSoundUpdates, 1);
    }
}

TEST_F(CameraEventSiteTest, StopPreviewReachesTheLiveViewPagesInTheirOrder)
{
    Open();
    m_log.clear();
    m_tab->StopPreview();
    std::vector<std::string> stopped;
    for (const std::string& entry : m_log)
    {
        // Cuts off the camera part: "stop:7:-" becomes "stop:7".
        stopped.push_back(entry.substr(0, entry.rfind(':')));
    }
    // The order is not numeric: 11 follows 13, and 14 comes last. Pages 2 to 6, 17 and 18 are not
    // asked at all.
    EXPECT_THAT(stopped, ElementsAre("stop:0", "stop:1", "stop:7", "stop:8", "stop:9", "stop:10", "stop:12", "stop:13",
                                     "stop:11", "stop:15", "stop:16", "stop:14"));
}

TEST_F(CameraEventSiteTest, UnsavedChangesAreAskedAboutOncePerSwitchAndYesSavesWithTheOldCamera)
{
    Open();
    const auto office = CameraNamed(kFixedCameraName);
    const auto lobby = CameraNamed("Reception_Lobby NVR");
    ASSERT_TRUE(office && lobby);
    ChooseCamera(kFixedCameraName);
    ASSERT_EQ(CurrentType(), 0);

    // Another camera, answered yes: the motion page saves for the office camera, then loads the lobby's.
    m_pages[0]->m_bChanged = true;
    // Forgets the items shown so far, so the count of questions below belongs to this switch
    // alone.
    OxelGUIToolkitSim::Reset();
    // Queued in advance, because the question comes up inside ChooseCamera, while the test is
    // waiting there.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    ChooseCamera("Reception_Lobby NVR");
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Information");
    EXPECT_EQ(questions[0].text, "Event config parameters have been modified, do you want to save?");
    ASSERT_GE(m_log.size(), 2u);
    // The save has to be the first entry. Once the page had been loaded with the lobby camera, the
    // entry would carry that ID instead of the office's.
    EXPECT_EQ(m_log.front(), "save:0:" + std::to_string(office->GetID()));
    EXPECT_EQ(LoadedWith(lobby->GetID()), std::vector<int>{0});

    // Another type, answered no: the motion page goes back to what it read, and the question is not repeated.
    m_pages[0]->m_bChanged = true;
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // ChooseType leaves the log alone, unlike ChooseCamera, so it is cleared here for the check of
    // its first entry.
    m_log.clear();
    ChooseType(1);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    ASSERT_FALSE(m_log.empty());
    EXPECT_EQ(m_log.front(), "restore:0:" + std::to_string(lobby->GetID()));
    EXPECT_EQ(LoadedWith(lobby->GetID()), std::vector<int>{1});

    // The frame's own question on a tab switch: the tab asks, and never reports changes of its own.
    m_pages[1]->m_bChanged = true;
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // The call is not a mere query: it puts the question, has the page settle its change by the
    // answer, and then returns false.
    EXPECT_FALSE(m_tab->IsChanged());
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    EXPECT_FALSE(m_pages[1]->m_bChanged);
}

TEST_F(CameraEventSiteTest, AnUpdateOfEveryPageLeavesCopyToDisabledOnARulePageThatAnotherPageHadEnabled)
{
    // The real pages are needed here, since Update does nothing in a recording page and could not
    // touch the button.
    Open(false);
    ChooseCamera(kFixedCameraName);
    ASSERT_EQ(CurrentType(), 0);
    ASSERT_TRUE(CopyEnabled());
    ChooseType(9);
    ASSERT_EQ(m_form.m_pStackedWidgetCameraEvent->currentIndex(), 9);
    ASSERT_FALSE(CopyEnabled());
    // Kept for comparison, as the update must leave Save as it was, whichever state that is.
    const bool save = SaveEnabled();

    // The motion page keeps its camera behind the rule page and refreshes too.
    m_tab->Update();
    EXPECT_FALSE(CopyEnabled());
    EXPECT_EQ(SaveEnabled(), save);
}

TEST_F(CameraEventSiteTest, AnOperatorWithoutTheEventRightFindsSaveAndCopyDisabledAfterAnUpdate)
{
    Open();
    ChooseCamera(kFixedCameraName);
    ASSERT_TRUE(SaveEnabled());
    ASSERT_TRUE(CopyEnabled());
    // The right is withdrawn only after both buttons were seen enabled, so their new state comes
    // from the update. The recording pages do nothing on Update, which leaves the tab to disable
    // them.
    m_users.Refuse(408);
    m_tab->Update();
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(CopyEnabled());
}

// The alarm of a camera follows the linkage its event page keeps under the alarm type's event type.
TEST_F(CameraEventSiteTest, AMotionAlarmRequestsTheSoundOnlyWhenTheCamerasMotionLinkageHasIt)
{
    VistrelSim::RestoreAlarmEventTypes();
    CScopeGuard table([] { VistrelSim::RestoreAlarmEventTypes(); });
    // Declared ahead of the factory and its guard: the factory captures it by reference, and the
    // guard, destroyed first, removes the factory while the list still exists.
    std::vector<std::string> played;
    Tessel::CAlarmSound::SetFactory(
        [&played](const QString& path)
        {
            struct CPlayed final : Tessel::CAlarmSound
            {
                CPlayed(std::vector<std::string>& list, std::string file) : m_list(list), m_file(std::move(file)) {}
                void Play() override { m_list.push_back(m_file); }
                void Stop() override {}
                std::vector<std::string>& m_list;
                std::string m_file;
            };
            return std::make_unique<CPlayed>(played, path.toStdString());
        });
    CScopeGuard sounds([] { Tessel::CAlarmSound::SetFactory(nullptr); });
    // No tab is opened; the linkage is written straight to the camera.
    StartRoad();
    m_pModel->SetOpenVoice(true);
    // The linkage below is stored under event type 11, so the alarm type must map to that same
    // number for the alarm to find it.
    EXPECT_EQ(m_controller->AlarmTypeToEventType(Alarm::AlarmMotionDetection), 11);

    struct Case
    {
        const char* camera;
        int channel;
        bool sound;
    };
    // Counts on across the cases, since the first alarm's row stays in the model: 1 row is
    // awaited, then 2.
    int rows = 0;
    for (const Case& c : {Case{"Reception_Lobby NVR", 2, false}, Case{"Lift Hall_Lobby NVR", 3, true}})
    {
        SCOPED_TRACE(c.camera);
        played.clear();
        const auto node = CameraNamed(c.camera);
        ASSERT_TRUE(node);
        TriggerActionStruct linkage;
        linkage.TriggerAlarmSound = c.sound;
        // Set in both cases, so that only TriggerAlarmSound differs. ID 1 is the built-in motion
        // sound.
        linkage.TriggerSoundID = 1;
        // The alarm centre makes the linked camera the alarm's camera, whose linkage the alarm list then reads.
        linkage.TriggerCameraID = node->GetID();
        ASSERT_TRUE(node->SetEvent(static_cast<Event::EventType>(11), linkage));
        ASSERT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, c.channel));
        ++rows;
        ASSERT_TRUE(WaitFor([&] { return m_pModel->rowCount() == rows; }));
        // Read after the alarm's row has arrived, so that the 0 of the silent case is not merely
        // an alarm still on its way.
        EXPECT_EQ(played.size(), c.sound ? 1u : 0u);
    }
}
} // namespace
} // namespace tessel::test

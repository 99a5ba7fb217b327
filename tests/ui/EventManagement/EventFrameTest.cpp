// The event management frame over recording pages: its tabs and icons, the arming region and access-control
// reports of the UI data controller's facade, the unsaved-change prompt, and the module entry and dialog.

#include "ui/EventManagement/EventManagement.h"
#include "ui/EventManagement/EventManagementDialog.h"
#include "ui/EventManagement/EventManagementInterface.h"

#include "ui/EventManagement/BaseEventConfig.h"

#include "controller/Plugin/PluginManager.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableWidget.h>
#include <Vistrel/PublicClientController.h>

#include <gmock/gmock.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <memory>
#include <string>
#include <thread>
#include <vector>

// The e-map plug-in stub reports its calls here; nothing listens.
extern "C" __attribute__((visibility("default"))) void FakeAppUiRecord(const char*, const char*) {}

namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Compared word for word with the text of the recorded question, so a change of wording in the
// frame has to be made here too.
constexpr const char* kPrompt = "Event config parameters have been modified, do you want to save?";

// Every call the frame makes on a page, as "<call> <key>".
struct CPageLog
{
    std::vector<std::string> calls;
    // Indexed by page key, 0 to 7. A test sets a flag to make that page report unsaved edits. The
    // recording page leaves it set on a save or a restore, so the page stays changed until the
    // test clears it.
    bool changed[8] = {};

    // Hands over the calls and leaves the log empty, so each expectation sees just what happened
    // since the previous Take. The changed flags are left alone.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }
};

// A page that does no work: it notes the calls it gets under its key and answers IsChanged from
// the shared log. It holds the log by reference and writes to it even from its destructor, so the
// log must outlive the frame that owns the page.
class CRecordingPage : public CBaseEventConfig
{
public:
    CRecordingPage(int key, CPageLog& log, Ui::CEventManagement& form, QWidget* frame)
        : CBaseEventConfig(form, frame), m_key(key), m_log(log)
    {
    }
    ~CRecordingPage() override { Record("Delete"); }

    using CBaseEventConfig::Load;
    // The using declaration above keeps the base's other Load overloads visible, which this
    // override would otherwise hide.
    bool Load(unsigned int /*resourceID*/) override { return false; }
    // Read at the time of the call, so a test can flip the flag long after the frame has made its
    // pages.
    bool IsChanged() override { return m_log.changed[m_key]; }
    bool Save() override { return false; }
    bool CheckInputValid() const override { return true; }
    void Update() override { Record("Update"); }
    void Clear() override {}
    void Restore() override { Record("Restore"); }
    void StopPreview() override { Record("StopPreview"); }
    void RestorePreview() override { Record("RestorePreview"); }
    void SetConfigable(bool /*configable*/) override {}
    void OnBtnSave() override { Record("OnBtnSave"); }
    void OnCopyto() override {}
    void GetRemoteParameters() override {}
    void SaveRemoteParameters() override {}
    bool SaveDVRRemoteParameters(const ParameterStruct& /*target*/) override { return false; }

private:
    // Gives one string per call: OnBtnSave on the page with key 4 is logged as "OnBtnSave 4".
    void Record(const char* call) { m_log.calls.push_back(std::string(call) + " " + std::to_string(m_key)); }

    int m_key;
    CPageLog& m_log;
};

// "Update 0" to "Update 7" in key order. The matchers that take this list compare the order too,
// so they prove that each page was updated exactly once and in turn.
std::vector<std::string> UpdatesOfAllPages()
{
    std::vector<std::string> updates;
    for (int key = 0; key < 8; ++key)
    {
        updates.push_back("Update " + std::to_string(key));
    }
    return updates;
}

// Two QImages of different formats compare unequal whatever their pixels, so both sides of an icon
// check are brought to the same size and format first.
QImage IconImage(const QIcon& icon)
{
    return icon.pixmap(20, 20).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Takes the file through QIcon at the same 20x20 as IconImage, so that both pictures are scaled in
// the same way and can be compared pixel by pixel.
QImage ResourceImage(const char* file)
{
    return QIcon(QStringLiteral(":/Tessel/EventManagement/Images/EventManagement/") + QLatin1String(file))
        .pixmap(20, 20)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Owns the facade and builds the frame at the first call of Frame. A test can therefore change the
// facade before the frame looks for it. The reports are signals emitted straight on the facade,
// and their effects are read back from the tabs, the page log and the questions recorded by the
// toolkit simulation.
class EventFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OxelGUIToolkitSim::Reset();
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    }
    // The frame goes first, while the facade it listens to and the log its pages write to still
    // exist.
    void TearDown() override
    {
        m_frame.reset();
        DropFacade();
        OxelGUIToolkitSim::Reset();
    }
    // Clearing the pointer makes a second call harmless: a test may drop the facade itself, and
    // TearDown then deletes null.
    void DropFacade()
    {
        delete m_pFacade;
        m_pFacade = nullptr;
    }

    // The frame has no parent, so the unique_ptr is its sole owner. The factory is called with a
    // page's key, and that key is what later appears in the log.
    Tessel::CEventManagement& Frame()
    {
        if (!m_frame)
        {
            m_frame = std::make_unique<Tessel::CEventManagement>(
                nullptr,
                [this](int key, Ui::CEventManagement& form, QWidget* frame) -> CBaseEventConfig*
                { return new CRecordingPage(key, m_log, form, frame); });
        }
        return *m_frame;
    }
    QTabWidget& Tabs() { return *Frame().findChild<QTabWidget*>(QStringLiteral("m_pTabWidget")); }
    std::vector<QString> TabTexts()
    {
        std::vector<QString> texts;
        for (int i = 0; i < Tabs().count(); ++i)
        {
            texts.push_back(Tabs().tabText(i));
        }
        return texts;
    }
    // The questions pile up until the simulation is reset, so two prompts in one test give two
    // entries. The title is checked here for each of them.
    std::vector<QString> Questions()
    {
        std::vector<QString> texts;
        for (const auto& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question))
        {
            EXPECT_EQ(shown.title, "Information");
            texts.push_back(shown.text);
        }
        return texts;
    }
    // The tests look at the tabs right after the emit without running the event loop, so they
    // count on the frame handling the signal within the call.
    void ReportDeviceTypes() { emit m_pFacade->SignalSupportDeviceTypeUpdated(); }
    void ReportACS(int count) { emit m_pFacade->SignalACSDataChanged(count); }

    CPageLog m_log;
    CPublicClientController* m_pFacade = nullptr;
    // Declared after the log, so it is destroyed before it even without TearDown.
    std::unique_ptr<Tessel::CEventManagement> m_frame;
};

TEST_F(EventFrameTest, StartsWithThreeNamedTabsTheCameraTabSelectedAndEveryPageMade)
{
    EXPECT_THAT(TabTexts(), ElementsAre("Camera Event", "Alarm Input Event", "Exception"));
    EXPECT_EQ(Tabs().currentIndex(), 0);
    EXPECT_EQ(Tabs().tabToolTip(1), "Alarm Input Event");
    EXPECT_EQ(IconImage(Tabs().tabIcon(0)), ResourceImage("CameraHover.png"));
    EXPECT_EQ(IconImage(Tabs().tabIcon(1)), ResourceImage("AlarmImport.png"));
    // Guards the icon checks above: if the two pictures were the same, or both failed to load,
    // comparing against either would prove nothing.
    EXPECT_NE(ResourceImage("CameraHover.png"), ResourceImage("Camera.png"));
    for (const char* hidden : {"m_pBtnWhole_Cover", "m_pbtnDrawLine", "m_pBtnDeleteAll_UnBaggage"})
    {
        // isHidden is true for a control that was hidden itself. A control that is invisible
        // merely because the frame has not been shown would answer false, so this really tests the
        // explicit hide.
        EXPECT_TRUE(Frame().findChild<QWidget*>(QLatin1String(hidden))->isHidden()) << hidden;
    }
    // Building the frame makes no logged call on its pages. The deletion below then shows each of
    // the eight being destroyed exactly once.
    EXPECT_TRUE(m_log.Take().empty());
    m_frame.reset();
    EXPECT_THAT(m_log.Take(), ElementsAre("Delete 0", "Delete 1", "Delete 2", "Delete 3", "Delete 4", "Delete 5",
                                          "Delete 6", "Delete 7"));
}

TEST_F(EventFrameTest, TheAlarmInputClientActionsHideTheEmapRowWithoutItsPlugin)
{
    auto* table = Frame().findChild<OxelGUIToolkit::CTableWidget*>(QStringLiteral("m_pTableWidget_AlarmIn_Other"));
    ASSERT_NE(table, nullptr);
    std::vector<QString> texts;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        texts.push_back(table->item(row, 0)->text());
        EXPECT_FALSE(table->GetCheckState(row, 0)) << row;
        // The row is hidden and not removed, so the later rows keep their numbers: "Alarm
        // AutoPreview" stays row 3 with or without the plug-in.
        EXPECT_EQ(table->isRowHidden(row), row == 2) << row;
    }
    EXPECT_THAT(texts, ElementsAre("Audio Warning", "Email Linkage", "EMap Alarm", "Alarm AutoPreview"));
    EXPECT_EQ(table->cellWidget(0, 1), Frame().findChild<QWidget*>(QStringLiteral("m_pComboxAlarmInputSound")));
    EXPECT_EQ(Frame().findChild<QLabel*>(QStringLiteral("m_pLabelRegionType"))->text(), "Arming Region Type:");
    EXPECT_EQ(Frame().findChild<QLabel*>(QStringLiteral("m_pLabelRegionName"))->text(), "Arming Region Name:");
    ReportDeviceTypes();
    EXPECT_TRUE(table->isRowHidden(2)) << "still no e-map plug-in";
    EXPECT_EQ(table->rowCount(), 4);
}

// The same frame in a temporary application folder, from which the plug-in manager can load an
// e-map plug-in. The plug-in can be loaded and unloaded within a test to see the frame follow it.
class EventFrameEmapTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    }
    void TearDown() override
    {
        // The order matters: the frame and the facade go while the plug-in is still loaded, and
        // the base class takes the folder down after the plug-ins are unloaded and the toolkit no
        // longer points at it.
        m_frame.reset();
        delete m_pFacade;
        UnloadPlugins();
        OxelGUIToolkit::SetTargetPath(QString());
        CAppFolderTest::TearDown();
    }
    void LoadEmapPlugin()
    {
        const char file[] = "EventEmapPlugin.so";
        // QFile::copy refuses to overwrite, and a test may load the plug-in twice, so an earlier
        // copy has to go first. On the first call there is nothing to remove and the result is
        // ignored.
        QFile::remove(QString::fromStdString(PathOf(file)));
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plugins/" + file,
                                QString::fromStdString(PathOf(file))));
        // The list has to name the copied file before Init is called.
        WriteFile("Plugin.xml", std::string("<?xml version=\"1.0\"?>\n<PluginList>\n<Plugin id=\"1\" "
                                            "type=\"application\">") +
                                    file + "</Plugin>\n</PluginList>\n");
        Plugins()->Init();
        // Set before the check below, so that TearDown still calls Uninit when the plug-in is not
        // found and the assertion leaves this function.
        m_bPlugins = true;
        ASSERT_NE(Plugins()->FindAppPlugin("EmapPlugin"), nullptr);
    }
    void UnloadPlugins()
    {
        if (m_bPlugins)
        {
            Plugins()->Uninit();
            m_bPlugins = false;
        }
    }
    static tessel::CPluginManager* Plugins() { return Tamber::CSingleton<tessel::CPluginManager>::Instance(); }
    // Builds the frame on first use, so a plug-in that the frame should find from the start must
    // be loaded before the first call.
    OxelGUIToolkit::CTableWidget& ClientActions()
    {
        if (!m_frame)
        {
            m_frame = std::make_unique<Tessel::CEventManagement>(
                nullptr, [this](int key, Ui::CEventManagement& form, QWidget* frame) -> CBaseEventConfig*
                { return new CRecordingPage(key, m_log, form, frame); });
        }
        return *m_frame->findChild<OxelGUIToolkit::CTableWidget*>(QStringLiteral("m_pTableWidget_AlarmIn_Other"));
    }
    std::vector<int> HiddenRows()
    {
        std::vector<int> hidden;
        for (int row = 0; row < ClientActions().rowCount(); ++row)
        {
            if (ClientActions().isRowHidden(row))
            {
                hidden.push_back(row);
            }
        }
        return hidden;
    }

    CPageLog m_log;
    CPublicClientController* m_pFacade = nullptr;
    std::unique_ptr<Tessel::CEventManagement> m_frame;
    bool m_bPlugins = false;
};

TEST_F(EventFrameEmapTest, WithTheEmapPluginAllFourClientActionsShowAndADeviceTypeReportFollowsThePlugin)
{
    LoadEmapPlugin();
    EXPECT_EQ(ClientActions().rowCount(), 4);
    EXPECT_TRUE(HiddenRows().empty());
    // The linkage rows are brought in line again with every device-type report.
    UnloadPlugins();
    // The frame still exists from the checks above, so this report alone has to make it look at
    // the plug-ins again and hide row 2.
    emit m_pFacade->SignalSupportDeviceTypeUpdated();
    EXPECT_THAT(HiddenRows(), ElementsAre(2));
    LoadEmapPlugin();
    emit m_pFacade->SignalSupportDeviceTypeUpdated();
    EXPECT_TRUE(HiddenRows().empty());
    EXPECT_EQ(ClientActions().rowCount(), 4);
}

TEST_F(EventFrameTest, TheFirstDeviceTypeReportInsertsTheRegionTabOnceAndEveryReportUpdatesAllPages)
{
    Frame();
    // The first round inserts the region tab. The next two must leave the four tabs as they are
    // and still update all eight pages.
    for (int report = 0; report < 3; ++report)
    {
        ReportDeviceTypes();
        EXPECT_THAT(TabTexts(), ElementsAre("Camera Event", "Alarm Input Event", "Exception", "Arming Region Event"));
        EXPECT_THAT(m_log.Take(), ElementsAreArray(UpdatesOfAllPages())) << "report " << report;
    }
    EXPECT_EQ(IconImage(Tabs().tabIcon(3)), ResourceImage("Region.png"));
    EXPECT_EQ(Tabs().currentIndex(), 0);
}

TEST_F(EventFrameTest, AccessControlReportsAddTheTabOnceAndTheLastRemovesItOfferingItsEdits)
{
    Frame();
    ReportDeviceTypes();
    // Drops the eight updates of the device-type report, so that the last expectation on the log
    // sees just the save.
    m_log.Take();
    ReportACS(3);
    // The repeated count must not add a second tab.
    ReportACS(3);
    EXPECT_THAT(TabTexts(),
                ElementsAre("Camera Event", "Alarm Input Event", "Exception", "Arming Region Event", "ACS Event"));
    Tabs().setCurrentIndex(4);
    EXPECT_EQ(IconImage(Tabs().tabIcon(4)), ResourceImage("DoorHover.png"));
    // Marks the access-control page, whose key is 4. The answer is queued before the report
    // because the prompt comes up while the report is being handled.
    m_log.changed[4] = true;
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

    ReportACS(0);

    EXPECT_THAT(TabTexts(), ElementsAre("Camera Event", "Alarm Input Event", "Exception", "Arming Region Event"));
    // With the current last tab gone, the selection falls back from 4 to 3. The save must still go
    // to page 4, the one being left, and not to the page now in front.
    EXPECT_EQ(Tabs().currentIndex(), 3);
    EXPECT_THAT(Questions(), ElementsAre(kPrompt));
    EXPECT_THAT(m_log.Take(), ElementsAre("OnBtnSave 4"));
    EXPECT_EQ(IconImage(Tabs().tabIcon(3)), ResourceImage("RegionHover.png"));
}

TEST_F(EventFrameTest, TheAccessControlTabBeforeTheRegionTabKeepsItsOwnPageAndIcon)
{
    Frame();
    // With no device-type report yet there is no region tab, so the access-control tab lands at
    // index 3, where the region tab is expected later.
    ReportACS(1);
    ASSERT_THAT(TabTexts(), ElementsAre("Camera Event", "Alarm Input Event", "Exception", "ACS Event"));
    Tabs().setCurrentIndex(3);
    EXPECT_EQ(IconImage(Tabs().tabIcon(3)), ResourceImage("DoorHover.png"));

    ReportDeviceTypes();
    m_log.Take();
    ASSERT_THAT(TabTexts(),
                ElementsAre("Camera Event", "Alarm Input Event", "Exception", "Arming Region Event", "ACS Event"));
    // The region tab goes in at index 3, in front of the current tab. The same page stays current
    // and its index moves from 3 to 4.
    EXPECT_EQ(Tabs().currentIndex(), 4);
    EXPECT_EQ(IconImage(Tabs().tabIcon(4)), ResourceImage("DoorHover.png"));
    EXPECT_EQ(IconImage(Tabs().tabIcon(3)), ResourceImage("Region.png"));

    // The tab has had index 3 and then 4, while its page key is 4 throughout. A frame that
    // remembered the old index would ask page 3, which has no changes, and no question would
    // appear.
    m_log.changed[4] = true;
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Tabs().setCurrentIndex(0);
    EXPECT_THAT(Questions(), ElementsAre(kPrompt));
    EXPECT_THAT(m_log.Take(), ElementsAre("Restore 4"));
}

// Each case goes from tab 1 to tab 2 with a prepared flag and answer. Closing the question counts
// as declining: the edits are restored, as on Cancel.
TEST_F(EventFrameTest, LeavingATabPromptsOnlyForChangesAndSavesOrRestoresThePageLeft)
{
    struct Case
    {
        bool changed;
        OxelGUIToolkitSim::Answer answer;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, OxelGUIToolkitSim::Answer::Confirm, {}},
        {true, OxelGUIToolkitSim::Answer::Confirm, {"OnBtnSave 1"}},
        {true, OxelGUIToolkitSim::Answer::Cancel, {"Restore 1"}},
        {true, OxelGUIToolkitSim::Answer::Close, {"Restore 1"}},
    };
    Frame();
    for (const Case& c : cases)
    {
        Tabs().setCurrentIndex(1);
        // Also throws away an answer nobody asked for: the first case queues Confirm but raises no
        // prompt, and without the reset that answer would be left over for the next case.
        OxelGUIToolkitSim::Reset();
        m_log.Take();
        m_log.changed[1] = c.changed;
        OxelGUIToolkitSim::PushAnswer(c.answer);

        Tabs().setCurrentIndex(1); // the current tab again: nothing
        Tabs().setCurrentIndex(2);

        EXPECT_EQ(Questions().size(), c.changed ? 1u : 0u);
        EXPECT_EQ(m_log.Take(), c.calls);
        EXPECT_EQ(Tabs().currentIndex(), 2) << "the new tab stays whatever the answer";
        EXPECT_EQ(IconImage(Tabs().tabIcon(2)), ResourceImage("DeviceHover.png"));
        EXPECT_EQ(IconImage(Tabs().tabIcon(1)), ResourceImage("AlarmImport.png"));
        m_log.changed[1] = false;
    }
}

TEST_F(EventFrameTest, IsWorkingOffersTheCurrentPageEditsAndAnswersFalse)
{
    Frame();
    EXPECT_FALSE(Frame().IsWorking());
    EXPECT_TRUE(Questions().empty());
    m_log.changed[0] = true;
    for (auto answer : {OxelGUIToolkitSim::Answer::Confirm, OxelGUIToolkitSim::Answer::Cancel})
    {
        OxelGUIToolkitSim::PushAnswer(answer);
        // False comes back whether the edits are saved or restored. The recording page keeps its
        // changed flag after OnBtnSave, which is why the second round asks again.
        EXPECT_FALSE(Frame().IsWorking());
    }
    EXPECT_THAT(Questions(), ElementsAre(kPrompt, kPrompt));
    EXPECT_THAT(m_log.Take(), ElementsAre("OnBtnSave 0", "Restore 0"));
}

TEST_F(EventFrameTest, ShowHideAndUserSwitchReachThePagesWhateverTabIsCurrent)
{
    // Moves away from the camera tab on purpose: showing and hiding the view must still reach page
    // 0, and the user switch all eight pages.
    Tabs().setCurrentIndex(2);
    m_log.Take();
    Frame().ShowView();
    Frame().HideView();
    EXPECT_THAT(m_log.Take(), ElementsAre("RestorePreview 0", "StopPreview 0"));
    Frame().UpdateAfterSwitchUser();
    EXPECT_THAT(m_log.Take(), ElementsAreArray(UpdatesOfAllPages()));
}

TEST_F(EventFrameTest, WithoutAFacadeNoReportReachesTheFrame)
{
    DropFacade();
    Frame();
    // The frame was built while there was no facade, so it is not connected to this new one.
    // Storing the pointer also lets TearDown delete it.
    m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    ReportDeviceTypes();
    ReportACS(2);
    EXPECT_THAT(TabTexts(), ElementsAre("Camera Event", "Alarm Input Event", "Exception"));
    EXPECT_TRUE(m_log.Take().empty());
}

TEST_F(EventFrameTest, AFrameBuiltAtStartUpFollowsTheDeviceReportsOfTheFacade)
{
    // Here the reports come from the facade itself, which gets a fake device manager holding one
    // encoding device and one access-control device.
    tessel::test::CFakeNorvDeviceManager norv("norv");
    norv.AddDevice("nvr-1", 1)->stRecord.eDeviceCategory = tessel::Device::ENCODE_DEVICE;
    norv.AddDevice("acs-1", 2)->stRecord.eDeviceCategory = tessel::Device::ACS_DEVICE;
    m_pFacade->InitAlarmListener(&norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Declared after the fake manager, so it runs first on leaving the test and the facade lets go
    // of the manager before that is destroyed.
    tessel::test::CScopeGuard release([this] { m_pFacade->UninitAlarmListener(); });
    // As at start-up: the modules are built after the hand-over, before the event loop runs.
    Frame();
    // The hand-over has not changed the tabs yet: the reports arrive when the event loop runs,
    // which WaitFor does below.
    EXPECT_EQ(Tabs().count(), 3);

    ASSERT_TRUE(tessel::test::WaitFor([this] { return Tabs().count() == 5; }));
    EXPECT_THAT(TabTexts(),
                ElementsAre("Camera Event", "Alarm Input Event", "Exception", "Arming Region Event", "ACS Event"));
    // One set of eight updates: both devices together led to a single device-type report.
    EXPECT_THAT(m_log.Take(), ElementsAreArray(UpdatesOfAllPages()));

    // The access-control device goes, reported on the manager's thread.
    norv.RemoveDevice("acs-1");
    // The thread is joined at once, yet the frame belongs to the test's thread, so its tabs are
    // waited for and not checked directly.
    std::thread([&norv] { norv.ReportDevice(tessel::IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED, "acs-1"); })
        .join();
    ASSERT_TRUE(tessel::test::WaitFor([this] { return Tabs().count() == 4; }));
    EXPECT_THAT(TabTexts(), ElementsAre("Camera Event", "Alarm Input Event", "Exception", "Arming Region Event"));
    EXPECT_THAT(m_log.Take(), ElementsAreArray(UpdatesOfAllPages()));
}

// The running client's pages behind the module entry.
TEST(EventManagementEntryTest, AnswersItsNamesAndMakesOneFrameOnInitUi)
{
    // Up to InitUi the entry has no frame, and each call must cope with that. ShowView still
    // answers true and none of them creates the frame as a side effect.
    Tessel::CEventManagementInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "EventManagement");
    EXPECT_EQ(entry.GetPanelName(), "Event Management");
    EXPECT_EQ(entry.GetTabName(), "Event Management");
    EXPECT_EQ(entry.GetMenuName(), "Event Management");
    EXPECT_EQ(entry.GetPanelDescription(),
              "Configure of alarm, abnormal parameters and linkage actions of the servers.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    EXPECT_TRUE(entry.ShowView());
    entry.HideView();
    entry.UpdateAfterSwitchUser();
    EXPECT_FALSE(entry.IsWorking());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);

    entry.InitUi();
    QWidget* frame = entry.GetOperatorView();
    ASSERT_NE(qobject_cast<Tessel::CEventManagement*>(frame), nullptr);
    // Without a parent the frame belongs to the entry until a holder takes it over.
    EXPECT_EQ(frame->parentWidget(), nullptr);
    // A second InitUi must keep the first frame, since a holder may already show it.
    entry.InitUi();
    EXPECT_EQ(entry.GetOperatorView(), frame);
    EXPECT_TRUE(entry.ShowView());
    EXPECT_FALSE(entry.IsWorking());
    entry.StopWorking();
    entry.Close();
    EXPECT_TRUE(entry.GetWorkInfomation().isEmpty());
    EXPECT_EQ(entry.GetOperatorView(), frame);
}

TEST(EventManagementEntryTest, DeletesItsFrameWithItselfOnceWhoeverHoldsIt)
{
    // A QPointer turns null when its widget is deleted, by whichever owner, so the frame's end can
    // be seen without touching freed memory.
    QPointer<QWidget> frame;
    {
        Tessel::CEventManagementInterface entry;
        entry.InitUi();
        frame = entry.GetOperatorView();
        ASSERT_FALSE(frame.isNull());
    }
    EXPECT_TRUE(frame.isNull());

    // A main-window tab that holds the frame and goes first takes it along; the entry then deletes nothing.
    auto entry = std::make_unique<Tessel::CEventManagementInterface>();
    entry->InitUi();
    auto holder = std::make_unique<QWidget>();
    frame = entry->GetOperatorView();
    // Reparenting makes the holder an owner as well: deleting it deletes the frame. The entry must
    // notice that and answer null, or its own destruction at the end would delete the frame a
    // second time.
    frame->setParent(holder.get());
    holder.reset();
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(entry->GetOperatorView(), nullptr);
    entry.reset();
}

TEST(EventManagementDialogTest, IsSizedTitledWithACloseButtonOnlyAndClosesThroughTheFrame)
{
    OxelGUIToolkitSim::Reset();
    tessel::test::CScopeGuard reset([] { OxelGUIToolkitSim::Reset(); });
    Tessel::CEventManagementDialog dialog;
    // The size holds before the dialog is shown.
    EXPECT_EQ(dialog.size(), QSize(1020, 750));
    EXPECT_EQ(dialog.GetTitle(), "Event Management");
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    EXPECT_EQ(dialog.GetCancelBtn()->text(), "Close");
    EXPECT_TRUE(dialog.GetConfirmBtn()->isHidden());
    ASSERT_NE(dialog.GetEventManagement(), nullptr);
    EXPECT_TRUE(dialog.isAncestorOf(dialog.GetEventManagement()));
    dialog.show();
    ASSERT_TRUE(dialog.isVisible());
    // This dialog uses its real pages, which report no edits here, so it closes without a
    // question.
    dialog.GetCancelBtn()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty())
        << "the least pages hold no edits";
}
TEST_F(EventFrameTest, ClosingTheDialogOffersTheEditsOnceThenStopsThePreviewAndCloses)
{
    Tessel::CEventManagementDialog dialog(nullptr, [this](int key, Ui::CEventManagement& form, QWidget* frame)
                                          { return new CRecordingPage(key, m_log, form, frame); });
    dialog.show();
    // The flag stays set after the save, so a second look at the edits while closing would raise a
    // second question. The single prompt below shows that closing asks just once.
    m_log.changed[0] = true;
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

    dialog.GetCloseBtn()->click();

    EXPECT_THAT(Questions(), ElementsAre(kPrompt));
    // The order counts: the edits are offered and saved before the preview is stopped.
    EXPECT_THAT(m_log.Take(), ElementsAre("OnBtnSave 0", "StopPreview 0"));
    EXPECT_FALSE(dialog.isVisible());
}
} // namespace

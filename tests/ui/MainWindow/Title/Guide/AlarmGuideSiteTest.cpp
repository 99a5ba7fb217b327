// The alarm-panel guide over the demo site: the device chosen on the borrowed device page is taken only when it is
// an alarm host, as the demo's "Alarm Host 1" is, and any other device is refused with its notice.

#include "ui/MainWindow/Title/Guide/GuideDialog.h"

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"
#include "ui/MainWindow/Title/AlarmGuide/AlarmGuidePageWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/PublicWidget/CustomEvent.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Hands out the one shared registry, so the object SetUp initialises is the same one TearDown
// shuts down.
Tessel::CViewStoregeManager* Registry()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
}

// Puts the demo site, the view registry and a shown main frame in place before a test. The test
// then opens the guide with OpenGuide, selects a row with Choose, presses the dialog's next button
// and reads the step from m_pGuide.
class AlarmGuideSiteTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        OxelGUIToolkitSim::Reset();
        // Dialogs raised during a test are answered with Cancel, as nobody is there to press a
        // button.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
        ASSERT_NO_FATAL_FAILURE(StartRoad(kSiteGroups, &m_system));
        // The alarm panel the registry makes has its own model; a record of the demo's alarms goes to one owner.
        m_pModel.reset();
        Registry()->Init();
        // Set after Init, so that when StartRoad fails and SetUp returns early, TearDown, which
        // googletest still runs, skips UnInit.
        m_bRegistry = true;
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->resize(800, 600);
        // The window is the frame's Qt parent and deletes it, so TearDown resets just the window.
        auto* frame = new Tessel::CMainDragFrame(m_pWindow.get());
        frame->resize(800, 600);
        Tessel::CCustomEvent open(Tessel::CCustomEvent::SHOW_FRAME);
        open.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_FRAME_ID), QStringLiteral("ResourceManagement"));
        open.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_PLUGIN_ID), QString());
        // sendEvent delivers before it returns, which lets the event live on the stack; the frame
        // has had the request for the ResourceManagement page before the window is shown.
        QApplication::sendEvent(frame, &open);
        m_pWindow->show();
    }

    // Takes things down in the reverse of their making: the dialog, which borrows a page of the
    // demo plug-in, then the window with its frame, then the registry and the base site.
    void TearDown() override
    {
        m_pDialog.reset();
        m_pWindow.reset();
        if (m_bRegistry)
        {
            Registry()->UnInit();
        }
        OxelGUIToolkitSim::Reset();
        CAlarmSiteTest::TearDown();
    }

    // The alarm-panel guide past its welcome, on its device step.
    void OpenGuide()
    {
        m_pDialog = std::make_unique<Tessel::CGuideDialog>(nullptr, 1);
        m_pDialog->show();
        m_pDialog->findChild<QPushButton*>("m_pBtnEnter")->click();
        m_pGuide = dynamic_cast<Tessel::CAlarmGuidePageWidget*>(
            m_pDialog->findChild<QStackedWidget*>("pSwitchWidget")->currentWidget());
        // An ASSERT returns from this helper alone, hence the callers' ASSERT_NO_FATAL_FAILURE.
        // The pointer is null when the page after the welcome is of another type.
        ASSERT_NE(m_pGuide, nullptr);
    }

    // Chooses the device's row on the demo plug-in's device page, the page the guide borrows.
    static void Choose(const std::string& name)
    {
        QWidget* page = Plugin()->GetManagerWidget()->GetPageWidget();
        auto* table = page->findChild<QTableView*>();
        ASSERT_NE(table, nullptr);
        const QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (model->index(row, 0).data().toString().toStdString() == name)
            {
                // Replaces an earlier selection with the whole row, so a single device is chosen.
                table->selectionModel()->select(model->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                return;
            }
        }
        FAIL() << "no row " << name;
    }

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    // Takes the address of m_users, which is declared first for that reason: members are built in
    // order and destroyed in reverse.
    CUsersSystemManager m_system{&m_users};
    std::unique_ptr<QWidget> m_pWindow;
    std::unique_ptr<Tessel::CGuideDialog> m_pDialog;
    // Lives inside the dialog: good until m_pDialog is reset, and set anew by OpenGuide.
    Tessel::CAlarmGuidePageWidget* m_pGuide = nullptr;
    bool m_bRegistry = false;
};

// Pins the category the demo gives the device that the next test expects the guide to take. The
// found flag keeps the test from passing when the list has no device of that name.
TEST_F(AlarmGuideSiteTest, TheDemoAlarmHostIsAnAlarmHost)
{
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    bool found = false;
    for (const AbstractNorvDeviceStruct& device : devices)
    {
        if (device.strDeviceName == "Alarm Host 1")
        {
            found = true;
            EXPECT_EQ(static_cast<int>(device.eDeviceCategory), 101);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(AlarmGuideSiteTest, TheDeviceStepTakesTheAlarmHostAndRefusesAnyOtherDevice)
{
    // A step of 1 means the guide moved past the device step; 0 means it stayed there and showed
    // the notice.
    const struct
    {
        const char* device;
        int step;
        const char* notice;
    } cases[] = {{"Alarm Host 1", 1, nullptr},
                 {"Lobby NVR", 0, "Device not supported. Select the security control panel."},
                 {"Office Camera", 0, "Device not supported. Select the security control panel."}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.device);
        ASSERT_NO_FATAL_FAILURE(OpenGuide());
        ASSERT_NO_FATAL_FAILURE(Choose(c.device));
        // Drops what was raised while the dialog opened and the row was chosen, so the notices
        // read below date from the click onwards.
        VistrelSim::Reset();
        m_pDialog->findChild<QPushButton*>("pNextBtn")->click();
        EXPECT_EQ(m_pGuide->GetCurrentStep(), c.step);
        std::vector<std::string> notices;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            notices.push_back(notice.text.toStdString());
        }
        // Other notices of the demo site (its mail linkage) may come meanwhile.
        if (c.notice == nullptr)
        {
            // The refusal text contains "Select", so its absence shows the host was taken without
            // requiring an empty list.
            EXPECT_THAT(notices, Not(Contains(HasSubstr("Select"))));
        }
        else
        {
            EXPECT_THAT(notices, Contains(std::string(c.notice)));
        }
        // make_unique builds the new dialog before the old one is deleted; resetting here keeps
        // two guides from holding the device page at once.
        m_pDialog.reset();
    }
}
} // namespace
} // namespace tessel::test

// The recording schedule page over the demo site: what a chosen camera shows, when the page asks to save,
// failed reads, rights after a user switch and an alarm that selects a camera.
#include "tests/ui/RecordSchedule/RecordSchedulePanelSiteTest.h"
#include "ui/RecordSchedule/RecordSchedule.h"

#include "tests/support/Wait.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/ScheduleWidget.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tessel::test
{
namespace
{
constexpr const char* kQuestion = "Record schedule config parameters have been modified, do you want to save?";
// Numbers of the configuration reads that the tests make fail through DaxoSim::FailConfig.
constexpr unsigned int kRecordRead = 1008;
constexpr unsigned int kDeviceRead = 1100;

// One case: the suffix of the test's name, the camera to choose and the text the schedule combo
// box must then show.
struct ShownTemplate
{
    const char* name;
    const char* camera;
    const char* text;
};

using CRecordSchedulePanelTest = CRecordSchedulePanelSiteTest;

// The base fixture takes no parameter, so the parameter interface is added here to allow TEST_P on
// it.
class CRecordScheduleShownTemplateTest : public CRecordSchedulePanelTest,
                                         public ::testing::WithParamInterface<ShownTemplate>
{
};

TEST_P(CRecordScheduleShownTemplateTest, TheDeviceScheduleShowsItsTemplateOrCustomAndCountsAsUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(Choose(GetParam().camera));
    QComboBox* combo = Combo("m_pComboBoxRecordSchedule");
    EXPECT_EQ(combo->currentText(), GetParam().text);
    // Indexes 0 to 10 hold the templates and the last one, 11, is the custom entry, recognised by
    // its data value 1000. Other tests here rely on index 11.
    EXPECT_EQ(combo->count(), 12);
    EXPECT_EQ(combo->itemData(11).toInt(), 1000);
    EXPECT_TRUE(m_pPanel->findChild<QCheckBox*>("m_pCheckBoxDVR")->isChecked());
    // Filling the page sets the combo box from code, and that must not count as an edit by the
    // user.
    EXPECT_FALSE(m_pPanel->IsChanged());
    EXPECT_TRUE(Button("m_pBtnSave")->isEnabled());
    EXPECT_TRUE(Shown(OxelGUIToolkitSim::Kind::Notice).empty());
    if (combo->currentData().toInt() == 1000)
    {
        // The device's own schedule became the custom schedule.
        EXPECT_FALSE(OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance()
                         ->m_templateMaps.value(CScheduleDbMgr::RecordSchedule)
                         .isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(DemoCameras, CRecordScheduleShownTemplateTest,
                         ::testing::Values(ShownTemplate{"AllDayContinuous", "Entrance_Lobby NVR", "Day Template"},
                                           ShownTemplate{"WeekdayMotion", "Lift Hall_Lobby NVR", "Custom"},
                                           ShownTemplate{"AllDayMotion", "Fence_Yard DVR", "Event Template"}),
                         [](const ::testing::TestParamInfo<ShownTemplate>& info)
                         { return std::string(info.param.name); });

TEST_F(CRecordSchedulePanelTest, AnotherTemplateIsAChangeThatTheCameraChangeAndLeavingAskAbout)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    // Setting the index alone is enough to count as a change. It does not emit activated(), the
    // signal that opens the editor for the custom entry.
    Combo("m_pComboBoxRecordSchedule")->setCurrentIndex(1);
    ASSERT_TRUE(m_pPanel->IsChanged());

    // Queued first, because IsWorking opens the question itself and returns only after it is
    // answered.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // False means that the page does not hold the user back: with Cancel the change is dropped and
    // leaving goes on.
    EXPECT_FALSE(m_pPanel->IsWorking());
    EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Question), std::vector<QString>{kQuestion});

    // Leaving without saving reloaded the camera: the change is gone.
    EXPECT_EQ(Combo("m_pComboBoxRecordSchedule")->currentText(), "Day Template");
    EXPECT_FALSE(m_pPanel->IsChanged());

    Combo("m_pComboBoxRecordSchedule")->setCurrentIndex(1);
    // This time the question is raised inside Choose, when the selection moves to the other
    // camera.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    ASSERT_NO_FATAL_FAILURE(Choose("Reception_Lobby NVR"));
    EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Question), (std::vector<QString>{kQuestion, kQuestion}));
    // The other camera was loaded afresh, nothing of the change is left.
    EXPECT_EQ(Combo("m_pComboBoxRecordSchedule")->currentText(), "Day Template");
    EXPECT_FALSE(m_pPanel->IsChanged());
    // With nothing changed this asks nothing, so the count below stays at two.
    EXPECT_FALSE(m_pPanel->IsWorking());
    EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Question).size(), 2u);
}

TEST_F(CRecordSchedulePanelTest, AFailedRecordingReadIsReportedWithItsSourceAfterWhatCouldBeRead)
{
    // Set before the camera is chosen, since the read happens during its load.
    DaxoSim::FailConfig(kRecordRead, 23);
    // Choose succeeds only once the combo box has entries, so passing here already shows that the
    // page was filled in spite of the failed read.
    ASSERT_NO_FATAL_FAILURE(Choose("Stairs_Lobby NVR"));
    const std::vector<QString> notices = Shown(OxelGUIToolkitSim::Kind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices.front().startsWith("Stairs_Lobby NVR: Get parameter failed.\nRecord Schedule: "))
        << notices.front().toStdString();
    // Only the recording read was made to fail, so the message must not name the other source.
    EXPECT_FALSE(notices.front().contains("Snapshot Schedule"));
}

TEST_F(CRecordSchedulePanelTest, AnOperatorWithoutTheRightKeepsNoEnabledControlsAfterTheSwitch)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    ASSERT_TRUE(Button("m_pBtnSave")->isEnabled());
    m_users.Refuse(406);
    // Called directly in place of a real user switch. The camera stays selected, so the controls
    // go off because of the refused right and not for lack of a camera.
    m_pPanel->UpdateAfterSwitchUser();
    EXPECT_FALSE(Button("m_pBtnSave")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnCopyto")->isEnabled());
    EXPECT_FALSE(Combo("m_pComboBoxRecordSchedule")->isEnabled());
}

TEST_F(CRecordSchedulePanelTest, AnAlarmSelectionDuringALoadRunsAfterItForTheAlarmedCamera)
{
    // The id is looked up before the load starts, so that the timer's callback only has to emit
    // the signal.
    const unsigned int alarmed = CameraID("Lift Hall_Lobby NVR");
    ASSERT_NE(alarmed, 0xFFFFFFFFu);
    CPublicClientController* facade = m_controller;
    // Delivered from inside the wait dialog's loop of the first load.
    QTimer::singleShot(0, facade, [facade, alarmed] { emit facade->SignalAlarmCameraTreeSelection(alarmed); });
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    // Entrance shows "Day Template" and Lift Hall shows "Custom", so this text appears only when
    // the alarmed camera was loaded last. A selection dropped during the first load would run into
    // the timeout.
    ASSERT_TRUE(WaitFor(
        [this]
        {
            QApplication::processEvents();
            return Combo("m_pComboBoxRecordSchedule")->currentText() == "Custom";
        }));
    EXPECT_FALSE(m_pPanel->IsChanged());
    EXPECT_TRUE(Shown(OxelGUIToolkitSim::Kind::Question).empty());
}
// What the next template dialog opened on; it then takes `answer`.
struct OpenedEditor
{
    int current = -1;
    OxelGUIToolkit::WeekSchedule shown;
    int maxItems = 0;
};

// Queues the recording step and then the answer that closes the dialog, so it must be called
// before the editor is opened. `opened` is captured by reference and has to outlive that dialog.
void RecordNextEditor(std::optional<OpenedEditor>& opened, OxelGUIToolkitSim::Answer answer)
{
    OxelGUIToolkitSim::PushAction(
        [&opened](QDialog& dialog)
        {
            auto* pEditor = qobject_cast<OxelGUIToolkit::ScheduleWidget*>(&dialog);
            // A failure here leaves only the callback, not the test, so callers check has_value()
            // afterwards. An empty value also means that no editor was opened.
            ASSERT_NE(pEditor, nullptr);
            opened = OpenedEditor{pEditor->GetCurrentTemplate(), pEditor->GetRecordParameters(),
                                  pEditor->GetMaxItemNum()};
        });
    OxelGUIToolkitSim::PushAnswer(answer);
}

// Acts like a user's pick. setCurrentIndex does not emit activated(), and it emits nothing at all
// when the index is already current, so the signal is sent by hand.
void Activate(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The same store that the page works with, so tests can seed it and see what an editor wrote back.
CScheduleDbMgr* TemplateStore()
{
    return OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance();
}

TEST_F(CRecordSchedulePanelTest, TheDeviceWideParametersAreReadOncePerLogin)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    // Set after the first camera is loaded, so from here on a repeated read of the device's
    // parameters would show up as a notice.
    DaxoSim::FailConfig(kDeviceRead, 23);
    // The same device: what was read for the first camera holds.
    ASSERT_NO_FATAL_FAILURE(Choose("Reception_Lobby NVR"));
    EXPECT_TRUE(Shown(OxelGUIToolkitSim::Kind::Notice).empty());
    // Another device is read, and its failure is reported without a source label.
    ASSERT_NO_FATAL_FAILURE(Choose("Fence_Yard DVR"));
    const std::vector<QString> notices = Shown(OxelGUIToolkitSim::Kind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices.front().startsWith("Fence_Yard DVR: Get parameter failed.\n")) << notices.front().toStdString();
    EXPECT_FALSE(notices.front().contains("Record Schedule")) << notices.front().toStdString();
}

TEST_F(CRecordSchedulePanelTest, CustomOpensTheEditorOnTheDevicesScheduleAndTemplatesEditOnTheFirstTemplate)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Lift Hall_Lobby NVR"));
    QComboBox* combo = Combo("m_pComboBoxRecordSchedule");
    ASSERT_EQ(combo->currentData().toInt(), 1000);
    // A copy taken before any editor opens, so the comparison below is with what was loaded from
    // the device.
    const OxelGUIToolkit::WeekSchedule device = TemplateStore()->m_templateMaps.value(CScheduleDbMgr::RecordSchedule);
    ASSERT_FALSE(device.isEmpty());

    std::optional<OpenedEditor> opened;
    RecordNextEditor(opened, OxelGUIToolkitSim::Answer::Cancel);
    // Index 11 is already current here, so it is the activated() signal alone that opens the
    // editor.
    Activate(combo, 11);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->current, 1000);
    EXPECT_EQ(opened->shown, device);

    opened.reset();
    RecordNextEditor(opened, OxelGUIToolkitSim::Answer::Cancel);
    Button("m_pBtnTemplateDVRRecord")->click();
    ASSERT_TRUE(opened.has_value());
    // The custom entry is no template, so with it selected the button falls back to the first one,
    // index 0.
    EXPECT_EQ(opened->current, 0);

    // With a template chosen the button opens the editor on it.
    Activate(combo, 2);
    opened.reset();
    RecordNextEditor(opened, OxelGUIToolkitSim::Answer::Cancel);
    Button("m_pBtnTemplateDVRRecord")->click();
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->current, 2);
    EXPECT_EQ(opened->maxItems, 8);
}

TEST_F(CRecordSchedulePanelTest, TheStorageServersCustomScheduleIsEditedAndKeptApartFromTheDevices)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Lift Hall_Lobby NVR"));
    const OxelGUIToolkit::WeekSchedule device = TemplateStore()->m_templateMaps.value(CScheduleDbMgr::RecordSchedule);
    // The stored and the edited schedule differ in key, hours and type (key 0 from 5 to 6, key 1
    // from 7 to 8), so reading or writing the wrong one cannot pass unnoticed.
    const OxelGUIToolkit::WeekSchedule server{{0, {OxelGUIToolkit::ScheduleData{QTime(5, 0), QTime(6, 0), 3, 0}}}};
    TemplateStore()->SetTemplateMap(CScheduleDbMgr::StorageServerRecordSchedule, server);
    const OxelGUIToolkit::WeekSchedule edited{{1, {OxelGUIToolkit::ScheduleData{QTime(7, 0), QTime(8, 0), 1, 0}}}};
    std::optional<OpenedEditor> opened;
    OxelGUIToolkitSim::PushAction(
        [&opened, &edited](QDialog& dialog)
        {
            auto& editor = static_cast<OxelGUIToolkit::ScheduleWidget&>(dialog);
            opened = OpenedEditor{editor.GetCurrentTemplate(), editor.GetRecordParameters(), editor.GetMaxItemNum()};
            editor.SetRecordParameters(edited, OxelGUIToolkit::kCustomTemplate);
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    QComboBox* combo = Combo("m_pComboBoxNVRSchedule");
    // The custom entry is looked up by its data value, so this does not depend on its position in
    // the storage server's combo box.
    Activate(combo, combo->findData(1000));
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->current, 1000);
    EXPECT_EQ(opened->shown, server);
    EXPECT_EQ(TemplateStore()->m_templateMaps.value(CScheduleDbMgr::StorageServerRecordSchedule), edited);
    // Confirming must write only to the storage server's own entry of the map; the device's
    // schedule lies in the same map under another key.
    EXPECT_EQ(TemplateStore()->m_templateMaps.value(CScheduleDbMgr::RecordSchedule), device);

    // Its button (enabled once a storage server is chosen) opens the recording templates on the first one, and
    // the next dialog keeps to the normal rules.
    opened.reset();
    // Confirmed this time, to show that even an accepted template dialog leaves the custom
    // schedule as it was.
    RecordNextEditor(opened, OxelGUIToolkitSim::Answer::Confirm);
    // click() does nothing on a disabled button, and this test chooses no storage server.
    Button("m_pBtnTemplateNVRRecord")->setEnabled(true);
    Button("m_pBtnTemplateNVRRecord")->click();
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->current, 0);
    EXPECT_EQ(TemplateStore()->m_templateMaps.value(CScheduleDbMgr::StorageServerRecordSchedule), edited);
}

TEST_F(CRecordSchedulePanelTest, AConfirmedCustomScheduleIsAChangeOfTheCamera)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    ASSERT_FALSE(m_pPanel->IsChanged());
    // All seven keys are present, with one hour under key 0 and nothing under the others, and the
    // whole map is compared with the store afterwards.
    const OxelGUIToolkit::WeekSchedule edited{{0, {OxelGUIToolkit::ScheduleData{QTime(1, 0), QTime(2, 0), 1, 0}}},
                                              {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}};
    OxelGUIToolkitSim::PushAction(
        [&edited](QDialog& dialog)
        {
            static_cast<OxelGUIToolkit::ScheduleWidget&>(dialog).SetRecordParameters(edited,
                                                                                     OxelGUIToolkit::kCustomTemplate);
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // The camera starts on a template, so this both moves the choice to the custom entry and,
    // through the confirmed editor, stores a new schedule.
    Activate(Combo("m_pComboBoxRecordSchedule"), 11);
    EXPECT_EQ(TemplateStore()->m_templateMaps.value(CScheduleDbMgr::RecordSchedule), edited);
    EXPECT_TRUE(m_pPanel->IsChanged());
}

TEST_F(CRecordSchedulePanelTest, ARenamedTemplateIsRenamedInTheComboBoxesAndTheChoiceStays)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    QComboBox* combo = Combo("m_pComboBoxRecordSchedule");
    // The button opens the editor on the chosen template, so this decides that template 1 is the
    // one to be renamed.
    Activate(combo, 1);
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            auto* pName = dialog.findChild<QLineEdit*>(QStringLiteral("m_pScheduleName"));
            ASSERT_NE(pName, nullptr);
            pName->setText(QStringLiteral("Office Hours"));
            // The save button is found by its text. It is clicked while the dialog is still open,
            // so the rename is done before the dialog gets its answer.
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
            {
                if (button->text() == QStringLiteral("Save Template"))
                    button->click();
            }
        });
    // Cancel only closes the dialog and does not take back a template saved inside it.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Button("m_pBtnTemplateDVRRecord")->click();

    EXPECT_EQ(combo->itemText(1), "Office Hours");
    // Renaming must neither move the choice nor add or lose an entry: still 12, with the custom
    // one last.
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->count(), 12);
    EXPECT_EQ(combo->itemText(11), "Custom");
    EXPECT_EQ(Combo("m_pComboBoxNVRSchedule")->itemText(1), "Office Hours");
    EXPECT_EQ(Combo("m_pComboBoxNVRSchedule")->count(), 12);
    // The snapshot templates are others.
    EXPECT_NE(Combo("m_pSnapshotScheCmb")->itemText(1), "Office Hours");
}

TEST_F(CRecordSchedulePanelTest, AnAreaNodeClearsAndDisablesThePageWithoutAMessage)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    ASSERT_TRUE(Button("m_pBtnSave")->isEnabled());
    // The first row at the top of the tree is an area. The check below confirms it by the missing
    // camera id, which is what separates the two kinds of node.
    const QModelIndex area = Tree()->GetModel()->index(0, 0);
    ASSERT_FALSE(area.data(676).isValid());
    Tree()->SetCurrentGroupViewIndex(area);
    // Choose cannot be used here, as it needs a camera and waits for entries. The combo box was
    // filled by the camera above, so reaching zero is the effect of this selection.
    ASSERT_TRUE(WaitFor(
        [this]
        {
            QApplication::processEvents();
            return Combo("m_pComboBoxRecordSchedule")->count() == 0;
        }));
    EXPECT_FALSE(Button("m_pBtnSave")->isEnabled());
    EXPECT_FALSE(m_pPanel->findChild<QCheckBox*>("m_pCheckBoxDVR")->isEnabled());
    // Emptying the combo boxes changes their current index, and that must not be taken for an edit
    // or lead to the save question.
    EXPECT_FALSE(m_pPanel->IsChanged());
    EXPECT_TRUE(Shown(OxelGUIToolkitSim::Kind::Notice).empty());
    EXPECT_TRUE(Shown(OxelGUIToolkitSim::Kind::Question).empty());
}
} // namespace
} // namespace tessel::test

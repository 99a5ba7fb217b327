// The face detection page against the simulated devices, read through the call journal: what a load reads,
// what a save and its copies write, and what a refused read or a removed camera leave.

#include "tests/ui/EventManagement/FacePageSiteTest.h"
#include "tests/ui/EventManagement/IPGroupsSite.h"

#include "ui/EventManagement/EventSchedule.h"
#include "ui/resources/CheckedEncodeGroupModel.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <OxelGUIToolkit/ScheduleWidget.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr unsigned int kRefused = 23;
constexpr const char* kFailureHead = "Face Detection Event Configuration Save failed! Error item:";

std::vector<unsigned char> Bytes(const tagDAXO_DETECT_FACE& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return std::vector<unsigned char>(bytes, bytes + sizeof(record));
}

tagDAXO_DETECT_FACE FromBytes(const std::vector<unsigned char>& bytes)
{
    tagDAXO_DETECT_FACE record;
    std::memset(&record, 0, sizeof(record));
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof(record)));
    return record;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start))
    {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// 00:00 to 24:00 on every day, the rest of the segments empty.
// The record's week as the schedule dialog shows it: without the empty slots, which are no segments.
OxelGUIToolkit::WeekSchedule InDialog(const std::uint8_t* schedule)
{
    OxelGUIToolkit::WeekSchedule week = EventPage::ScheduleFromRecord(schedule);
    for (auto it = week.begin(); it != week.end(); ++it)
    {
        auto& day = it.value();
        day.erase(std::remove_if(day.begin(), day.end(), [](const auto& s) { return s.startTime == s.endTime; }),
                  day.end());
    }
    return week;
}

void WholeWeek(tagDAXO_DETECT_FACE& record)
{
    std::memset(record.struAlarmSched, 0, sizeof(record.struAlarmSched));
    for (int day = 0; day < 7; ++day)
    {
        record.struAlarmSched[day * 32 + 2] = 24;
    }
}
} // namespace

class FaceEventConfigSiteTest : public CFacePageSiteTest
{
protected:
    // Accepts the copy dialog with these choices and targets.
    void CopyTo(const std::vector<std::string>& targets, const std::vector<const char*>& choices)
    {
        std::vector<unsigned int> ids;
        for (const std::string& name : targets)
        {
            ids.push_back(CameraID(name));
        }
        OxelGUIToolkitSim::PushAction(
            [ids, choices](QDialog& dialog)
            {
                auto* cameras = dialog.findChild<CCheckedEncodeGroupModel*>();
                ASSERT_NE(cameras, nullptr);
                cameras->SetCheckedCameras(ids);
                for (const char* name : {"m_pCheckBoxEnable", "m_pCheckBoxArmSchedule", "m_pCheckBoxArmRegions",
                                         "m_pCheckBoxSensitivity", "m_pCheckBoxLocalLinkage", "m_pCheckBoxLinkCamera"})
                {
                    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
                    ASSERT_NE(box, nullptr) << name;
                    box->setChecked(std::find_if(choices.begin(), choices.end(),
                                                 [name](const char* chosen)
                                                 { return std::strcmp(chosen, name) == 0; }) != choices.end());
                }
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        m_pPage->OnCopyto();
    }
};

TEST_F(FaceEventConfigSiteTest, TwoLoadsOnOneLoginReadTheDeviceLevelRecordsOnceAndEveryGroupOfTheEvent)
{
    // 97 IP outputs past the 4 local ones: three output groups, which the device keeps alike.
    for (unsigned int group = 0; group < 3; ++group)
    {
        Keep(kEntrance, group, FaceRecord(4 + 97, 64));
    }
    const unsigned int id = CameraID(kEntrance);
    const std::string head =
        std::to_string(CameraNamed(kEntrance)->GetUserID()) + ", 3352, " + std::to_string(ChannelOf(kEntrance)) + ", ";

    ASSERT_TRUE(m_pPage->Load(id));
    for (unsigned int command : {1100u, 1062u, 6185u, 1026u, 1250u})
    {
        EXPECT_GE(DVRReads(command), 1) << command;
    }
    EXPECT_THAT(Conditions("DAXO_GetDeviceConfig", kFaceRead), ElementsAre(head + "0", head + "1", head + "2"));

    Journal::Clear();
    ASSERT_TRUE(m_pPage->Load(id));
    for (unsigned int command : {1100u, 1062u, 6185u, 1026u, 1250u})
    {
        EXPECT_EQ(DVRReads(command), 0) << command;
    }
    EXPECT_THAT(Conditions("DAXO_GetDeviceConfig", kFaceRead), ElementsAre(head + "0", head + "1", head + "2"));
    EXPECT_TRUE(m_ui.m_pcheckBox_Face->isEnabled());
    EXPECT_FALSE(m_pPage->IsChanged());
    EXPECT_EQ(m_ui.m_pHSliderFaceSen->minimum(), 1);
    EXPECT_EQ(m_ui.m_pHSliderFaceSen->maximum(), 100);
    EXPECT_TRUE(m_ui.m_pHSliderFaceSen->IsToolTipVisible());

    // Without the enable box every setting is greyed but the sound.
    for (bool enabled : {false, true})
    {
        m_ui.m_pcheckBox_Face->setChecked(enabled);
        for (QWidget* setting : std::vector<QWidget*>{m_ui.m_pHSliderFaceSen, m_ui.m_pcomboBox_FaceSchedule,
                                                      m_ui.m_pTableWidgetFaceAOut, m_ui.m_pCmb_Face_TriggerCamera})
        {
            EXPECT_EQ(setting->isEnabled(), enabled) << setting->objectName().toStdString();
        }
        EXPECT_TRUE(m_ui.m_pComboxFaceSound->isEnabled());
    }
}

TEST_F(FaceEventConfigSiteTest, ASaveWithCopiesNamesExactlyTheFailedTargetsAndCopiesOnlyTheChosenItems)
{
    Keep(kEntrance, 0, FaceRecord(36, 0));
    tagDAXO_DETECT_FACE reception = FaceRecord(36, 0);
    reception.bySensitivity = 7;
    reception.byEnableDisplay = 1;
    reception.struAlarmSched[0] = 8;
    reception.struAlarmSched[2] = 17;
    reception.dwHandleType = 0x08;
    reception.dwRelAlarmOutChanNum = 1;
    reception.dwRelAlarmOut[0] = 2;
    Keep(kReception, 0, reception);
    Keep(kGate, 0, FaceRecord(36, 0));
    const AbstractNorvDeviceStruct yard = DeviceOf(kGate);
    ASSERT_TRUE(DaxoSim::SetGroupStatus(yard.strIPAddress, yard.usPort, kFaceWrite, ChannelOf(kGate), 0, kRefused));
    ASSERT_NO_FATAL_FAILURE(TakeOffline(kOffice));

    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_FALSE(m_pPage->IsChanged());
    CopyTo({kReception, kGate, kOffice}, {"m_pCheckBoxEnable", "m_pCheckBoxSensitivity"});
    // The accepted targets alone are a change.
    EXPECT_TRUE(m_pPage->IsChanged());

    m_ui.m_pcheckBox_Face->setChecked(true);
    m_ui.m_pHSliderFaceSen->setValue(42);
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
    m_pPage->OnBtnSave();

    const std::vector<std::string> notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    const std::vector<std::string> lines = Lines(notices.front());
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines.front(), kFailureHead);
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 1, lines.end()), UnorderedElementsAre(kGate, kOffice));

    tagDAXO_DETECT_FACE expected = reception;
    expected.byEnable = 1;
    expected.dwHandleType |= 0x04;
    expected.bySensitivity = 42;
    EXPECT_EQ(Kept(kReception, 0), Bytes(expected));
    const tagDAXO_DETECT_FACE entrance = FromBytes(Kept(kEntrance, 0));
    EXPECT_EQ(entrance.byEnable, 1);
    EXPECT_EQ(entrance.bySensitivity, 42);
    EXPECT_EQ(Kept(kGate, 0), Bytes(FaceRecord(36, 0)));

    EXPECT_THAT(LoggedCameras(), UnorderedElementsAre(CameraID(kEntrance), CameraID(kReception)));
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST_F(FaceEventConfigSiteTest, ARefusedWriteOfTheCurrentCameraKeepsItChangedAndUnlogged)
{
    Keep(kEntrance, 0, FaceRecord(36, 0));
    const AbstractNorvDeviceStruct lobby = DeviceOf(kEntrance);
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    ASSERT_TRUE(
        DaxoSim::SetGroupStatus(lobby.strIPAddress, lobby.usPort, kFaceWrite, ChannelOf(kEntrance), 0, kRefused));
    m_ui.m_pcheckBox_Face->setChecked(true);
    m_pPage->OnBtnSave();

    EXPECT_THAT(Notices(), ElementsAre(std::string(kFailureHead) + "\n" + kEntrance));
    EXPECT_THAT(LoggedCameras(), IsEmpty());
    EXPECT_TRUE(m_pPage->IsChanged());
}

TEST_F(FaceEventConfigSiteTest, WithoutTheEventRightAtTheMomentNothingIsSavedOrCopied)
{
    Keep(kEntrance, 0, FaceRecord(36, 0));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    m_ui.m_pcheckBox_Face->setChecked(true);
    m_users.Refuse(408);
    OxelGUIToolkitSim::Reset();
    Journal::Clear();

    m_pPage->OnBtnSave();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_pPage->OnCopyto();

    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 1);
    EXPECT_THAT(Conditions("DAXO_SetDeviceConfig", kFaceWrite), IsEmpty());
    for (const std::string& notice : Notices())
    {
        EXPECT_NE(notice, "Save successful.");
    }
    EXPECT_THAT(LoggedCameras(), IsEmpty());
}

TEST_F(FaceEventConfigSiteTest, ARefusedReadOfGroupOneLeavesThePageDisabledAndNothingWritten)
{
    // 36 IP outputs: two groups.
    Keep(kEntrance, 0, FaceRecord(4 + 36, 0));
    const AbstractNorvDeviceStruct lobby = DeviceOf(kEntrance);
    ASSERT_TRUE(
        DaxoSim::SetGroupStatus(lobby.strIPAddress, lobby.usPort, kFaceRead, ChannelOf(kEntrance), 1, kRefused));

    // The device library's error is shown once the wait has ended.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_FALSE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_FALSE(m_ui.m_pcheckBox_Face->isEnabled());
    // A user switch updates every page: the page stays locked.
    m_pPage->Update();
    EXPECT_FALSE(m_ui.m_pcheckBox_Face->isEnabled());
    EXPECT_FALSE(m_pPage->IsChanged());

    Journal::Clear();
    m_pPage->OnBtnSave();
    m_pPage->Save();
    EXPECT_THAT(Conditions("DAXO_SetDeviceConfig", kFaceWrite), IsEmpty());
}

TEST_F(FaceEventConfigSiteTest, ACameraRemovedWithItsGroupCannotBeSavedAnyMore)
{
    Keep(kEntrance, 0, FaceRecord(36, 0));
    const unsigned int id = CameraID(kEntrance);
    ASSERT_TRUE(m_pPage->Load(id));
    m_ui.m_pcheckBox_Face->setChecked(true);
    ASSERT_TRUE(m_pPage->IsChanged());

    Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
    int groupRow = -1;
    for (int row = 0; row < cameras->rowCount() && groupRow == -1; ++row)
    {
        const QModelIndex group = cameras->index(row, 0);
        for (int child = 0; child < cameras->rowCount(group); ++child)
        {
            if (cameras->index(child, 0, group).data(676).toUInt() == id)
            {
                groupRow = row;
            }
        }
    }
    ASSERT_NE(groupRow, -1);
    // A range whose first row is another group's still takes the camera's group with it.
    m_pPage->OnRowsAboutToBeRemoved(QModelIndex(), groupRow == 0 ? 0 : groupRow - 1, groupRow);

    Journal::Clear();
    m_pPage->OnBtnSave();
    EXPECT_FALSE(m_pPage->IsChanged());
    EXPECT_THAT(Conditions("DAXO_SetDeviceConfig", kFaceWrite), IsEmpty());
    EXPECT_THAT(LoggedCameras(), IsEmpty());
}

TEST_F(FaceEventConfigSiteTest, ACameraWhoseDeviceCannotLogInShowsNoneOfThePreviousDevicesOutputsOrChannels)
{
    Keep(kEntrance, 0, FaceRecord(36, 0));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    ASSERT_GT(m_ui.m_pTableWidgetFaceAOut->rowCount(), 0);
    ASSERT_GT(m_ui.m_pTableWidgetFaceRecord->rowCount(), 0);

    // The login the page starts fails: the page still shows the camera's own linkage, over empty device tables.
    ASSERT_NO_FATAL_FAILURE(TakeOffline(kGate));
    EXPECT_TRUE(m_pPage->Load(CameraID(kGate)));
    EXPECT_EQ(m_ui.m_pTableWidgetFaceAOut->rowCount(), 0);
    EXPECT_EQ(m_ui.m_pTableWidgetFaceRecord->rowCount(), 0);
    EXPECT_FALSE(m_pPage->IsChanged());

    // Back on a logged-in device, its own tables are read again.
    Journal::Clear();
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_GE(DVRReads(1100), 1);
    EXPECT_GT(m_ui.m_pTableWidgetFaceAOut->rowCount(), 0);
}

TEST_F(FaceEventConfigSiteTest, AnEnableWithoutTheUploadBitShowsUncheckedAndStaysUntilTheBoxIsChecked)
{
    tagDAXO_DETECT_FACE record = FaceRecord(36, 0);
    record.byEnable = 1;
    record.bySensitivity = 5;
    Keep(kEntrance, 0, record);
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_FALSE(m_ui.m_pcheckBox_Face->isChecked());
    EXPECT_FALSE(m_pPage->IsChanged());

    m_ui.m_pHSliderFaceSen->setValue(30);
    m_pPage->OnBtnSave();
    tagDAXO_DETECT_FACE kept = FromBytes(Kept(kEntrance, 0));
    EXPECT_EQ(kept.byEnable, 1);
    EXPECT_EQ(kept.dwHandleType & 0x04u, 0u);
    EXPECT_EQ(kept.bySensitivity, 30);

    m_ui.m_pcheckBox_Face->setChecked(true);
    m_pPage->OnBtnSave();
    kept = FromBytes(Kept(kEntrance, 0));
    EXPECT_EQ(kept.byEnable, 1);
    EXPECT_EQ(kept.dwHandleType & 0x04u, 0x04u);
}

TEST_F(FaceEventConfigSiteTest, AWholeWeekSelectsTheFirstTemplateAndAnyOtherScheduleBecomesTheCustomOne)
{
    tagDAXO_DETECT_FACE record = FaceRecord(36, 0);
    WholeWeek(record);
    Keep(kEntrance, 0, record);
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_EQ(m_ui.m_pcomboBox_FaceSchedule->currentData().toInt(), 0);
    EXPECT_EQ(m_ui.m_pcomboBox_FaceSchedule->itemData(m_ui.m_pcomboBox_FaceSchedule->count() - 1).toInt(), 1000);
    // The shown schedule is the custom one too, which "Custom" opens on.
    EXPECT_EQ(OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance()->m_templateMaps.value(
                  CScheduleDbMgr::FaceDetectionSchedule),
              EventPage::ScheduleFromRecord(record.struAlarmSched));
    // The stop hour 24 goes back as 24:00.
    m_ui.m_pcheckBox_Face->setChecked(true);
    m_pPage->OnBtnSave();
    EXPECT_EQ(std::memcmp(FromBytes(Kept(kEntrance, 0)).struAlarmSched, record.struAlarmSched, 224), 0);

    record.struAlarmSched[0] = 8;
    record.struAlarmSched[2] = 9;
    record.struAlarmSched[3] = 30;
    Keep(kEntrance, 0, record);
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_EQ(m_ui.m_pcomboBox_FaceSchedule->currentData().toInt(), 1000);
    EXPECT_EQ(OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance()->m_templateMaps.value(
                  CScheduleDbMgr::FaceDetectionSchedule),
              EventPage::ScheduleFromRecord(record.struAlarmSched));
    EXPECT_FALSE(m_pPage->IsChanged());
}

// "Custom" chosen over a schedule that equals a template and its dialog cancelled: the dialog showed that
// schedule, and the save writes it back instead of a week without segments.
TEST_F(FaceEventConfigSiteTest, CustomChosenAndCancelledKeepsTheScheduleThatWasThere)
{
    tagDAXO_DETECT_FACE record = FaceRecord(36, 0);
    WholeWeek(record);
    Keep(kEntrance, 0, record);
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    QComboBox* combo = m_ui.m_pcomboBox_FaceSchedule;
    ASSERT_EQ(combo->currentData().toInt(), 0);
    m_ui.m_pcheckBox_Face->setChecked(true);

    OxelGUIToolkit::WeekSchedule shown;
    OxelGUIToolkitSim::PushAction(
        [&shown](QDialog& dialog)
        {
            auto* schedule = qobject_cast<OxelGUIToolkit::ScheduleWidget*>(&dialog);
            ASSERT_NE(schedule, nullptr);
            shown = schedule->GetRecordParameters();
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    const int custom = combo->findData(EventPage::kCustomSchedule);
    combo->setCurrentIndex(custom);
    emit combo->activated(custom);
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    EXPECT_EQ(shown, InDialog(record.struAlarmSched));

    m_pPage->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_EQ(std::memcmp(FromBytes(Kept(kEntrance, 0)).struAlarmSched, record.struAlarmSched, 224), 0);
}

// A save that failed or a question to save asked with Cancel leaves the page's record as the widgets made it: a
// box, an output or the slider changed and put back again is then no change, and the device keeps its record, its
// sensitivity below the capability's range included.
TEST_F(FaceEventConfigSiteTest, AnEnableOutputOrSliderChangedAndPutBackAfterAComparisonIsNoChange)
{
    tagDAXO_DETECT_FACE record = FaceRecord(36, 0);
    record.bySensitivity = 0;
    Keep(kEntrance, 0, record);
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_FALSE(m_pPage->IsChanged());
    const int shown = m_ui.m_pHSliderFaceSen->value();
    m_ui.m_pHSliderFaceSen->setValue(30);
    EXPECT_TRUE(m_pPage->IsChanged());
    m_ui.m_pHSliderFaceSen->setValue(shown);
    EXPECT_FALSE(m_pPage->IsChanged());
    m_ui.m_pcheckBox_Face->setChecked(true);
    EXPECT_TRUE(m_pPage->IsChanged());
    m_ui.m_pcheckBox_Face->setChecked(false);
    EXPECT_FALSE(m_pPage->IsChanged());

    CCheckTableWidget* outputs = m_ui.m_pTableWidgetFaceAOut;
    if (outputs->rowCount() == 0)
    {
        const int row = outputs->AddBottomLevelItem();
        outputs->SetText(row, 0, QStringLiteral("A->1"));
        outputs->SetUserDefineData(row, 0, 0, 256);
    }
    outputs->SetCheckState(0, 0, true);
    EXPECT_TRUE(m_pPage->IsChanged());
    outputs->SetCheckState(0, 0, false);
    EXPECT_FALSE(m_pPage->IsChanged());

    Journal::Clear();
    m_pPage->OnBtnSave();
    EXPECT_THAT(Conditions("DAXO_SetDeviceConfig", kFaceWrite), IsEmpty());
    EXPECT_EQ(Kept(kEntrance, 0), Bytes(record));
}

// With "Custom" chosen, "Templates Edit" opens the first template and the combo's "Custom" the custom schedule,
// each for the face schedules with the capability's segments per day.
TEST_F(FaceEventConfigSiteTest, TheTemplateButtonOpensTheFirstTemplateAndTheCustomItemTheCustomSchedule)
{
    tagDAXO_DETECT_FACE record = FaceRecord(36, 0);
    WholeWeek(record);
    record.struAlarmSched[0] = 8;
    record.struAlarmSched[2] = 9;
    record.struAlarmSched[3] = 30;
    Keep(kEntrance, 0, record);
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    QComboBox* combo = m_ui.m_pcomboBox_FaceSchedule;
    ASSERT_EQ(combo->currentData().toInt(), 1000);
    // The schedule widgets follow the enable box.
    m_ui.m_pcheckBox_Face->setChecked(true);
    ASSERT_TRUE(m_ui.m_pBtnTemplate_Face->isEnabled());

    struct Opened
    {
        int current = -1;
        int maxItems = -1;
        OxelGUIToolkit::WeekSchedule shown;
    };
    std::vector<Opened> opened;
    const auto answerNext = [&opened]
    {
        OxelGUIToolkitSim::PushAction(
            [&opened](QDialog& dialog)
            {
                auto* schedule = qobject_cast<OxelGUIToolkit::ScheduleWidget*>(&dialog);
                ASSERT_NE(schedule, nullptr);
                opened.push_back(
                    {int(schedule->GetCurrentTemplate()), schedule->GetMaxItemNum(), schedule->GetRecordParameters()});
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    };
    answerNext();
    m_ui.m_pBtnTemplate_Face->click();
    answerNext();
    emit combo->activated(combo->currentIndex());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].current, 0);
    EXPECT_EQ(opened[1].current, 1000);
    EXPECT_EQ(opened[1].shown, InDialog(record.struAlarmSched));
    EXPECT_EQ(opened[0].maxItems, 8);
    EXPECT_EQ(opened[1].maxItems, 8);

    // A template other than "Custom" is not opened by choosing it.
    answerNext();
    emit combo->activated(0);
    EXPECT_EQ(opened.size(), 2u);
}

// The shared device-level read of the camera, exception and alarm-input pages keeps a refused IP group in its
// place: the third group's cameras and outputs keep their numbers, and a tick links the third group's channel.
TEST_F(FaceEventConfigSiteTest, ARefusedIPGroupKeepsItsPlaceSoTheLaterGroupsKeepTheirChannelNumbers)
{
    for (unsigned int group = 0; group < 3; ++group)
    {
        Keep(kEntrance, group, FaceRecord(4, 192));
    }
    const AbstractNorvDeviceStruct lobby = DeviceOf(kEntrance);
    ASSERT_NO_FATAL_FAILURE(IPGroups::KeepThreeGroupsTheSecondRefused(lobby.strIPAddress, lobby.usPort));

    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    m_ui.m_pcheckBox_Face->setChecked(true);
    IPGroups::ExpectGroupsInPlaceAndTickTheThird(m_ui.m_pTableWidgetFaceRecord, m_ui.m_pTableWidgetFaceAOut);
    m_pPage->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    for (unsigned int group : {0u, 1u})
    {
        EXPECT_EQ(FromBytes(Kept(kEntrance, group)).dwRelRecordChanNum, 0u) << group;
    }
    const tagDAXO_DETECT_FACE third = FromBytes(Kept(kEntrance, 2));
    ASSERT_EQ(third.dwRelRecordChanNum, 1u);
    EXPECT_EQ(third.dwRelRecordChan[0], IPGroups::kFirstIPChannel + 128);
}
} // namespace tessel::test

#include "tests/ui/RecordSchedule/RecordScheduleSiteTest.h"

#include "ui/RecordSchedule/RecordSchedule.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace Tessel::test
{
namespace
{
using OxelGUIToolkitSim::Answer;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

const std::string kCamera = "Entrance_Lobby NVR";
const std::string kTarget = "Reception_Lobby NVR";
constexpr unsigned int kRefused = 23;
constexpr int kCameraIDRole = 676;

class RecordScheduleSaveTest : public CRecordScheduleSiteTest
{
protected:
    static std::string WriteOf(const std::string& camera, int command)
    {
        return std::to_string(LoginOf(camera)) + ", " + std::to_string(command) + ", " +
               std::to_string(ChannelOf(camera)) + ", 2620";
    }
    static std::optional<tessel::AbstractNorvDeviceStruct> DeviceOfLogin(int loginID)
    {
        std::vector<tessel::AbstractNorvDeviceStruct> devices;
        if (Manager()->GetDeviceStructs(devices))
        {
            for (const tessel::AbstractNorvDeviceStruct& device : devices)
            {
                if (device.iUserID == loginID)
                {
                    return device;
                }
            }
        }
        return std::nullopt;
    }
    void ChooseOtherTemplate()
    {
        auto* combo = Widget<QComboBox>("m_pComboBoxRecordSchedule");
        ASSERT_NE(combo, nullptr);
        auto* enable = Widget<QCheckBox>("m_pCheckBoxDVR");
        ASSERT_NE(enable, nullptr);
        // Recording on, with another stored template than the one the device holds.
        enable->setChecked(true);
        combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    }
    void Forget()
    {
        Journal::Clear();
        OxelGUIToolkitSim::Reset();
    }
    // Answers the next copy dialog: ticks `targets` and the kinds, then confirms.
    static void AnswerCopy(const std::vector<unsigned int>& targets, std::vector<bool> kinds)
    {
        OxelGUIToolkitSim::PushAction(
            [targets, kinds](QDialog& dialog)
            {
                auto* tree = dialog.findChild<QAbstractItemView*>();
                ASSERT_NE(tree, nullptr);
                QAbstractItemModel* model = tree->model();
                std::function<void(const QModelIndex&)> tick = [&](const QModelIndex& parent)
                {
                    for (int row = 0; row < model->rowCount(parent); ++row)
                    {
                        const QModelIndex index = model->index(row, 0, parent);
                        const unsigned int id = index.data(kCameraIDRole).toUInt();
                        if (std::find(targets.begin(), targets.end(), id) != targets.end())
                        {
                            model->setData(index, static_cast<int>(Qt::Checked), Qt::CheckStateRole);
                        }
                        tick(index);
                    }
                };
                tick(QModelIndex());
                const char* boxes[] = {"m_pCheckBoxItem1", "m_pCheckBoxItem2", "m_pCheckBoxItem3"};
                for (std::size_t i = 0; i < kinds.size(); ++i)
                {
                    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(boxes[i]));
                    ASSERT_NE(box, nullptr);
                    box->setChecked(kinds[i]);
                }
            });
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    }
};

TEST_F(RecordScheduleSaveTest, SavingWithoutAChangeWritesNothingAndReportsSuccess)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    Forget();
    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_THAT(Writes(kRecordWrite), IsEmpty());
    EXPECT_THAT(LoggedCameras(), IsEmpty());
}

TEST_F(RecordScheduleSaveTest, AChangedTemplateIsWrittenAndLoggedOnce)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ChooseOtherTemplate();
    Forget();
    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_THAT(Writes(kRecordWrite), ElementsAre(WriteOf(kCamera, kRecordWrite)));
    EXPECT_THAT(LoggedCameras(), ElementsAre(CameraID(kCamera)));

    // The device now holds the chosen template: a new page shows it.
    const int chosen = Widget<QComboBox>("m_pComboBoxRecordSchedule")->currentIndex();
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    EXPECT_EQ(Widget<QComboBox>("m_pComboBoxRecordSchedule")->currentIndex(), chosen);
    EXPECT_TRUE(Widget<QCheckBox>("m_pCheckBoxDVR")->isChecked());
    Forget();
    PressSave();
    EXPECT_THAT(Writes(kRecordWrite), IsEmpty());
}

TEST_F(RecordScheduleSaveTest, AfterASaveTheSamePageHasNothingLeftToSave)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ChooseOtherTemplate();
    Forget();
    PressSave();
    ASSERT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_FALSE(m_pPage->IsChanged());

    // Another camera is chosen without the save question, and the saved one again shows what was saved.
    const int chosen = Widget<QComboBox>("m_pComboBoxRecordSchedule")->currentIndex();
    Forget();
    OxelGUIToolkitSim::AnswerAllWith(Answer::Cancel);
    ASSERT_TRUE(Choose(kTarget));
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    ASSERT_TRUE(Choose(kCamera));
    EXPECT_EQ(Widget<QComboBox>("m_pComboBoxRecordSchedule")->currentIndex(), chosen);
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST_F(RecordScheduleSaveTest, AdvancedValuesChosenInTheDialogAreSavedAndShownAgain)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    auto* enable = Widget<QCheckBox>("m_pCheckBoxDVR");
    ASSERT_NE(enable, nullptr);
    enable->setChecked(true);
    ASSERT_TRUE(Widget<QWidget>("m_pBtnDVRRecordAdvance")->isEnabled());

    int shownPreRecord = -1;
    const auto choosePreRecord = [&shownPreRecord](int code)
    {
        OxelGUIToolkitSim::PushAction(
            [&shownPreRecord, code](QDialog& dialog)
            {
                auto* preRecord = dialog.findChild<QComboBox*>("m_pcomboBox_PreRecord");
                ASSERT_NE(preRecord, nullptr);
                shownPreRecord = preRecord->currentData().toInt();
                if (code >= 0)
                {
                    preRecord->setCurrentIndex(preRecord->findData(code));
                }
            });
        OxelGUIToolkitSim::PushAnswer(code >= 0 ? Answer::Confirm : Answer::Cancel);
    };
    Forget();
    choosePreRecord(3);
    QMetaObject::invokeMethod(m_pPage, "OnDVRRecordAdvance");
    const std::vector<OxelGUIToolkitSim::Shown> dialogs =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_THAT(dialogs, SizeIs(1));
    EXPECT_EQ(dialogs[0].title, "Advanced Settings");
    const int loadedPreRecord = shownPreRecord;
    ASSERT_NE(loadedPreRecord, 3);
    EXPECT_TRUE(m_pPage->IsChanged());

    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_THAT(Writes(kRecordWrite), ElementsAre(WriteOf(kCamera, kRecordWrite)));
    EXPECT_FALSE(m_pPage->IsChanged());

    // The device keeps the chosen pre-record time: a new page shows it.
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    choosePreRecord(-1);
    QMetaObject::invokeMethod(m_pPage, "OnDVRRecordAdvance");
    EXPECT_EQ(shownPreRecord, 3);
    EXPECT_FALSE(m_pPage->IsChanged()) << "a cancelled dialog changes nothing";
}

TEST_F(RecordScheduleSaveTest, AFailedWriteIsReportedUnderItsCameraAndForcesTheNextSave)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ChooseOtherTemplate();
    Forget();
    DaxoSim::FailConfig(kRecordWrite, kRefused);
    PressSave();
    const QString expected = "Save failed! Failed camera list:\n" + QString::fromStdString(kCamera) +
                             ": Save DVR record parameters failed! Record Schedule: " + DeviceError(kRefused);
    EXPECT_THAT(Notices(), ElementsAre(expected.toStdString()));
    EXPECT_THAT(LoggedCameras(), IsEmpty());

    DaxoSim::SucceedConfig(kRecordWrite);
    Forget();
    PressSave();
    EXPECT_THAT(Writes(kRecordWrite), ElementsAre(WriteOf(kCamera, kRecordWrite)));
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
}

TEST_F(RecordScheduleSaveTest, AReloginBetweenLoadAndSaveWritesWithTheNewLogin)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    const int loaded = LoginOf(kCamera);
    const std::optional<tessel::AbstractNorvDeviceStruct> lobby = DeviceOfLogin(loaded);
    ASSERT_TRUE(lobby);
    tessel::IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(lobby->strDeviceGUID);
    ASSERT_NE(device, nullptr);
    tessel::test::CScopeGuard giveBack([device] { Manager()->DestroyDeviceCopy(device); });
    ASSERT_TRUE(device->Logout());
    ASSERT_NE(device->Login(), -1);
    ASSERT_TRUE(tessel::test::WaitFor([loaded] { return LoginOf(kCamera) != -1 && LoginOf(kCamera) != loaded; }));

    ChooseOtherTemplate();
    Forget();
    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_THAT(Writes(kRecordWrite), ElementsAre(WriteOf(kCamera, kRecordWrite)));
}

TEST_F(RecordScheduleSaveTest, ADeviceThatCannotLogInAtSaveIsReportedUnderItsCamera)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    const int loaded = LoginOf(kCamera);
    const std::optional<tessel::AbstractNorvDeviceStruct> lobby = DeviceOfLogin(loaded);
    ASSERT_TRUE(lobby);
    tessel::IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(lobby->strDeviceGUID);
    ASSERT_NE(device, nullptr);
    tessel::test::CScopeGuard giveBack([device] { Manager()->DestroyDeviceCopy(device); });
    ASSERT_TRUE(DaxoSim::SetOnline(lobby->strIPAddress, lobby->usPort, false));
    ASSERT_TRUE(device->Logout());
    ASSERT_TRUE(tessel::test::WaitFor([] { return LoginOf(kCamera) == -1; }));

    ChooseOtherTemplate();
    Forget();
    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save failed! Failed camera list:\n" + kCamera + ": Login failed!"));
    EXPECT_THAT(Writes(kRecordWrite), IsEmpty());
    EXPECT_THAT(LoggedCameras(), IsEmpty());
}

TEST_F(RecordScheduleSaveTest, ADeviceThatCannotBeReachedKeepsThePageDisabled)
{
    MakePage();
    const int loaded = LoginOf(kCamera);
    const std::optional<tessel::AbstractNorvDeviceStruct> lobby = DeviceOfLogin(loaded);
    ASSERT_TRUE(lobby);
    tessel::IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(lobby->strDeviceGUID);
    ASSERT_NE(device, nullptr);
    tessel::test::CScopeGuard giveBack([device] { Manager()->DestroyDeviceCopy(device); });
    ASSERT_TRUE(DaxoSim::SetOnline(lobby->strIPAddress, lobby->usPort, false));
    ASSERT_TRUE(device->Logout());
    ASSERT_TRUE(tessel::test::WaitFor([] { return LoginOf(kCamera) == -1; }));

    Forget();
    ASSERT_TRUE(Choose(kCamera));
    EXPECT_THAT(Notices(), ElementsAre(kCamera + ": Failed to connect to the device."));
    for (const char* name : {"m_pBtnSave", "m_pBtnCopyto", "m_pCheckBoxDVR", "m_pComboBoxRecordSchedule"})
    {
        EXPECT_FALSE(Widget<QWidget>(name)->isEnabled()) << name;
    }
    EXPECT_THAT(Writes(kRecordWrite), IsEmpty());
}

TEST_F(RecordScheduleSaveTest, WhatTheLoadCouldNotReadIsNotWrittenBack)
{
    MakePage();
    DaxoSim::FailConfig(kRecordRead, kRefused);
    ASSERT_TRUE(Choose(kCamera));
    DaxoSim::SucceedConfig(kRecordRead);
    Forget();
    PressSave();
    EXPECT_THAT(Writes(kRecordWrite), IsEmpty());
    ASSERT_THAT(Notices(), SizeIs(1));
    EXPECT_THAT(Notices()[0], StartsWith("Save failed! Failed camera list:\n" + kCamera +
                                         ": Save DVR record parameters failed! Record Schedule: "));
}

TEST_F(RecordScheduleSaveTest, APendingCopyIsWrittenToTheTargetsAtTheNextSave)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    AnswerCopy({CameraID(kTarget)}, {true, false});
    QMetaObject::invokeMethod(m_pPage, "OnCopyto");
    Forget();
    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_THAT(Writes(kRecordWrite), ::testing::Contains(WriteOf(kTarget, kRecordWrite)));
    EXPECT_THAT(LoggedCameras(), ::testing::Contains(CameraID(kTarget)));

    // The copy is done: the next save has nothing left.
    Forget();
    PressSave();
    EXPECT_THAT(Writes(kRecordWrite), IsEmpty());
}

TEST_F(RecordScheduleSaveTest, AFailedCopyComesAfterTheNamedLinesAndLogsNoTarget)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ChooseOtherTemplate();
    AnswerCopy({CameraID(kTarget)}, {true, false});
    QMetaObject::invokeMethod(m_pPage, "OnCopyto");
    Forget();
    DaxoSim::FailConfigChannel(kRecordWrite, ChannelOf(kTarget), kRefused);
    PressSave();
    ASSERT_THAT(Notices(), SizeIs(1));
    const QStringList lines = QString::fromStdString(Notices()[0]).split('\n');
    ASSERT_GE(lines.size(), 2) << Notices()[0];
    EXPECT_EQ(lines[0], "Save failed! Failed camera list:");
    EXPECT_TRUE(lines[1].startsWith("Save DVR record parameters failed! Record Schedule: ")) << lines[1].toStdString();
    // The current camera was written; the failed copy target is not logged as configured.
    EXPECT_THAT(LoggedCameras(), ElementsAre(CameraID(kCamera)));
}

TEST_F(RecordScheduleSaveTest, ACameraFailureKeepsItsLineAndTheCopyFailureFollows)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ChooseOtherTemplate();
    AnswerCopy({CameraID(kTarget)}, {true, false});
    QMetaObject::invokeMethod(m_pPage, "OnCopyto");
    Forget();
    DaxoSim::FailConfig(kRecordWrite, kRefused);
    PressSave();
    ASSERT_THAT(Notices(), SizeIs(1));
    const QStringList lines = QString::fromStdString(Notices()[0]).split('\n');
    ASSERT_GE(lines.size(), 3) << Notices()[0];
    EXPECT_EQ(lines[1], QString::fromStdString(kCamera) +
                            ": Save DVR record parameters failed! Record Schedule: " + DeviceError(kRefused));
    EXPECT_TRUE(lines[2].startsWith("Save DVR record parameters failed! Record Schedule: ")) << lines[2].toStdString();
    EXPECT_THAT(LoggedCameras(), IsEmpty());
}

TEST_F(RecordScheduleSaveTest, AnOperatorWithoutTheRightWritesNothing)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ChooseOtherTemplate();
    m_users.Refuse(kOperateRight);
    Forget();
    PressSave();
    QMetaObject::invokeMethod(m_pPage, "OnCopyto");
    EXPECT_THAT(Writes(kRecordWrite), IsEmpty());
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog), IsEmpty());
    EXPECT_THAT(Notices(), ::testing::Contains(Vistrel::CInformationMgr::NoPermissionText().toStdString()));
}

TEST_F(RecordScheduleSaveTest, TheStorageServerBlockFollowsTheSupportedTypesAndIdlesWithoutAServer)
{
    for (bool supported : {false, true})
    {
        SCOPED_TRACE(supported);
        VistrelSim::SupportAnswers answers;
        answers.types = {tessel::Device::ENCODE_DEVICE};
        if (supported)
        {
            answers.types.push_back(tessel::Device::STORAGE_SERVER);
        }
        VistrelSim::SetSupportAnswers(*m_controller, answers);
        tessel::test::CScopeGuard followManagers([this] { VistrelSim::ClearSupportAnswers(*m_controller); });
        MakePage();
        ASSERT_TRUE(Choose(kCamera));
        EXPECT_EQ(Widget<QWidget>("m_pWidgetServerRecord")->isHidden(), !supported);

        // No storage server chosen: nothing to use, and no quota read.
        auto* nvr = Widget<QComboBox>("m_pComboBoxNVR");
        ASSERT_NE(nvr, nullptr);
        nvr->setCurrentIndex(0);
        for (const char* name : {"m_pCheckBoxNVR", "m_pComboBoxNVRSchedule", "m_pBtnServerRecordAdvance",
                                 "m_pCheckBoxPicture", "m_pBtnQuotaCfg", "m_pCheckBoxAddInfo"})
        {
            ASSERT_NE(Widget<QWidget>(name), nullptr) << name;
            EXPECT_FALSE(Widget<QWidget>(name)->isEnabled()) << name;
        }
        EXPECT_EQ(Widget<QLabel>("m_pLabelStorageQuota")->text(), "Storage Quota:");
        EXPECT_EQ(Widget<QLabel>("m_pLabelRecordQuota")->text(), "Quota Ratio For Record:0%");
        EXPECT_EQ(Widget<QLabel>("m_pLabelPicQuota")->text(), "Quota Ratio For Picture:0%");
        EXPECT_EQ(Widget<QLabel>("m_pLabelAddInfoQuota")->text(), "Quota Ratio For AddInfo:0%");
        EXPECT_TRUE(Widget<QWidget>("m_pComboBoxRelatedHD")->isHidden());

        // The copy dialog offers the storage-server schedule only when storage servers are supported.
        QStringList offered;
        OxelGUIToolkitSim::PushAction(
            [&offered](QDialog& dialog)
            {
                for (const char* name : {"m_pCheckBoxItem1", "m_pCheckBoxItem2", "m_pCheckBoxItem3"})
                {
                    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
                    if (box != nullptr && !box->isHidden())
                    {
                        offered << box->text();
                    }
                }
            });
        OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
        QMetaObject::invokeMethod(m_pPage, "OnCopyto");
        QStringList expected{"Encoder Record Schedule", "Snapshot Schedule"};
        if (supported)
        {
            expected << "Storage Server Record Schedule";
        }
        EXPECT_EQ(offered, expected);
    }
}

// A CVR of the test's world, added through the demo plug-in's device page. Its channels of a camera cannot be
// found yet: every channel read and write on it reports so and writes nothing.
class RecordScheduleServerTest : public RecordScheduleSaveTest
{
protected:
    static constexpr const char* kServerAddress = "192.0.2.60";

    void SetUp() override
    {
        RecordScheduleSaveTest::SetUp();
        VistrelSim::SupportAnswers answers;
        answers.types = {tessel::Device::ENCODE_DEVICE, tessel::Device::STORAGE_SERVER};
        VistrelSim::SetSupportAnswers(*m_controller, answers);
        ASSERT_NO_FATAL_FAILURE(AddServer());
    }
    void TearDown() override
    {
        m_pPanel.reset();
        VistrelSim::ClearSupportAnswers(*m_controller);
        RecordScheduleSaveTest::TearDown();
    }

    void AddServer()
    {
        DaxoSim::Device server;
        server.kind = DaxoSim::DeviceKind::StorageServer;
        server.name = "Test CVR";
        server.address = kServerAddress;
        server.userName = "tester";
        server.password = "Test.Only-60";
        server.serialNumber = "SIMTEST0060";
        server.deviceType = 203;
        DaxoSim::AddDevice(server);
        // Two disks, numbered 0 and 3.
        std::vector<unsigned char> disks(4760, 0);
        const std::uint32_t size = 4760;
        const std::uint32_t count = 2;
        const std::uint32_t last = 3;
        std::memcpy(disks.data(), &size, sizeof(size));
        std::memcpy(disks.data() + 4, &count, sizeof(count));
        std::memcpy(disks.data() + 8 + 144, &last, sizeof(last));
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kServerAddress, 8000, 1054, -1, disks));

        OxelGUIToolkitSim::PushAction(
            [](QDialog& dialog)
            {
                dialog.findChild<QLineEdit*>("m_pAddressEdit")->setText(kServerAddress);
                dialog.findChild<QSpinBox*>("m_pPortSpin")->setValue(8000);
                dialog.findChild<QLineEdit*>("m_pUserEdit")->setText("tester");
                dialog.findChild<QLineEdit*>("m_pPasswordEdit")->setText("Test.Only-60");
            });
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
        ASSERT_NE(Plugin()->GetManagerWidget(), nullptr);
        Plugin()->GetManagerWidget()->GetPageWidget()->findChild<QPushButton*>("m_pAddBtn")->click();
        ASSERT_TRUE(tessel::test::WaitFor(
            [this]
            {
                std::vector<tessel::AbstractNorvDeviceStruct> devices;
                Manager()->GetDeviceStructs(devices);
                for (const tessel::AbstractNorvDeviceStruct& device : devices)
                {
                    if (device.strIPAddress == kServerAddress && device.iUserID >= 0)
                    {
                        m_strServerGUID = device.strDeviceGUID;
                        m_nServerLogin = device.iUserID;
                    }
                }
                return !m_strServerGUID.empty();
            }));
        // Adding a device reloads the group tree; the test's cameras are there again once it has.
        ASSERT_TRUE(tessel::test::WaitFor([] { return CameraNamed(kCamera) != nullptr; }));
        OxelGUIToolkitSim::Reset();
    }

    void ChooseServer(const std::string& guid)
    {
        auto* servers = Widget<QComboBox>("m_pComboBoxNVR");
        ASSERT_NE(servers, nullptr);
        const int row = guid.empty() ? 0 : servers->findData(QString::fromStdString(guid), 715);
        ASSERT_GE(row, 0);
        servers->setCurrentIndex(row);
    }

    // Configuration calls sent to the storage server since the journal was cleared.
    std::vector<std::string> ServerWrites() const
    {
        std::vector<std::string> writes;
        const std::string login = std::to_string(m_nServerLogin) + ",";
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if ((entry.name == "DAXO_SetDVRConfig" || entry.name == "DAXO_SetDeviceConfig") &&
                entry.args.rfind(login, 0) == 0)
            {
                writes.push_back(entry.name + " " + entry.args);
            }
        }
        return writes;
    }

    std::string m_strServerGUID;
    int m_nServerLogin = -1;
};

TEST_F(RecordScheduleServerTest, ChoosingACVROffersItsDisksAndSavingPutsTheCameraOnOneOfItsChannels)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ASSERT_FALSE(Widget<QWidget>("m_pWidgetServerRecord")->isHidden());
    ASSERT_NO_FATAL_FAILURE(ChooseServer(m_strServerGUID));

    // "not set", then disk n shown as n + 1.
    auto* disks = Widget<QComboBox>("m_pComboBoxRelatedHD");
    EXPECT_FALSE(disks->isHidden());
    ASSERT_EQ(disks->count(), 3);
    EXPECT_EQ(disks->itemText(0), "not set");
    EXPECT_EQ(disks->itemData(0).toInt(), -1);
    EXPECT_EQ(disks->itemText(1), "1");
    EXPECT_EQ(disks->itemData(1).toInt(), 0);
    EXPECT_EQ(disks->itemText(2), "4");
    EXPECT_EQ(disks->itemData(2).toInt(), 3);
    EXPECT_TRUE(Widget<QWidget>("m_pCheckBoxNVR")->isEnabled());
    // A CVR stores no pictures for the camera.
    EXPECT_FALSE(Widget<QWidget>("m_pCheckBoxPicture")->isEnabled());
    EXPECT_TRUE(m_pPage->IsChanged());

    Forget();
    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    // The server's first digital channel is 33: the camera takes its first free entry, in group 0.
    const std::string login = std::to_string(m_nServerLogin);
    EXPECT_THAT(ServerWrites(), ElementsAre("DAXO_SetDVRConfig " + login + ", 1063, 0, 50792",
                                            "DAXO_SetDVRConfig " + login + ", 1009, 33, 2620",
                                            "DAXO_SetDVRConfig " + login + ", 6014, 0, 1028"));
    EXPECT_EQ(CameraNamed(kCamera)->GetStorageServerGUID(), m_strServerGUID);
    EXPECT_FALSE(m_pPage->IsChanged());

    // Saved again unchanged: nothing more goes to the server's channel table.
    Forget();
    PressSave();
    EXPECT_THAT(ServerWrites(), Not(Contains(HasSubstr(", 1063, "))));
}

TEST_F(RecordScheduleServerTest, AStorageServerThatCannotBeReadIsReportedWhenTheCameraIsShown)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ASSERT_NO_FATAL_FAILURE(ChooseServer(m_strServerGUID));
    Forget();
    PressSave();
    ASSERT_THAT(Notices(), ElementsAre("Save successful."));

    // A new page reads the camera's server again, and its table cannot be read.
    DaxoSim::FailConfig(1062, 23);
    tessel::test::CScopeGuard succeed([] { DaxoSim::SucceedConfig(1062); });
    MakePage();
    Forget();
    ASSERT_TRUE(Choose(kCamera));
    const std::vector<std::string> notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices.front(), HasSubstr("Get parameter failed.\nStorage server: " +
                                           m_controller->GetErrorInfoByCode(1, 23).toStdString()));
}

TEST_F(RecordScheduleServerTest, AFailedServerWriteKeepsTheCameraOffTheServerAndTheChangePending)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ASSERT_NO_FATAL_FAILURE(ChooseServer(m_strServerGUID));
    Forget();
    // The recorder refuses the camera's recording and the server its channel table: the camera is listed twice.
    ChooseOtherTemplate();
    DaxoSim::FailConfigChannel(kRecordWrite, ChannelOf(kCamera), kRefused);
    DaxoSim::FailConfig(1063, kRefused);
    PressSave();
    ASSERT_THAT(Notices(), SizeIs(1));
    const QStringList lines = QString::fromStdString(Notices()[0]).split('\n');
    ASSERT_EQ(lines.size(), 3) << Notices()[0];
    EXPECT_EQ(lines[0], "Save failed! Failed camera list:");
    EXPECT_EQ(lines[1], QString::fromStdString(kCamera) +
                            ": Save DVR record parameters failed! Record Schedule: " + DeviceError(kRefused));
    EXPECT_TRUE(lines[2].startsWith(QString::fromStdString(kCamera) + ": Storage server: ")) << lines[2].toStdString();
    EXPECT_TRUE(CameraNamed(kCamera)->GetStorageServerGUID().empty());
    EXPECT_THAT(LoggedCameras(), IsEmpty());
    EXPECT_TRUE(m_pPage->IsChanged());

    // The next save takes the change up again.
    DaxoSim::SucceedConfig(kRecordWrite);
    DaxoSim::SucceedConfig(1063);
    Forget();
    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_EQ(CameraNamed(kCamera)->GetStorageServerGUID(), m_strServerGUID);
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST_F(RecordScheduleServerTest, TheQuotaLabelsShowTheChosenServersRatiosAndNoneWithoutAServer)
{
    std::vector<unsigned char> quota(160, 0);
    quota[28] = 11;
    quota[76] = 37;
    quota[124] = 5;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kServerAddress, 8000, 1278, 255, quota));
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ASSERT_NO_FATAL_FAILURE(ChooseServer(m_strServerGUID));
    EXPECT_EQ(Widget<QLabel>("m_pLabelStorageQuota")->text(), "Storage Quota:");
    EXPECT_EQ(Widget<QLabel>("m_pLabelRecordQuota")->text(), "Quota Ratio For Record:37%");
    EXPECT_EQ(Widget<QLabel>("m_pLabelPicQuota")->text(), "Quota Ratio For Picture:11%");
    EXPECT_EQ(Widget<QLabel>("m_pLabelAddInfoQuota")->text(), "Quota Ratio For AddInfo:5%");

    ASSERT_NO_FATAL_FAILURE(ChooseServer(std::string()));
    EXPECT_EQ(Widget<QLabel>("m_pLabelRecordQuota")->text(), "Quota Ratio For Record:0%");
    EXPECT_EQ(Widget<QLabel>("m_pLabelPicQuota")->text(), "Quota Ratio For Picture:0%");
    EXPECT_EQ(Widget<QLabel>("m_pLabelAddInfoQuota")->text(), "Quota Ratio For AddInfo:0%");
    EXPECT_FALSE(Widget<QWidget>("m_pCheckBoxNVR")->isEnabled());
}

TEST_F(RecordScheduleServerTest, AdvancedSettingsOfAnotherServerThanTheCamerasAskToSaveFirst)
{
    const QString question = "Linkage storage server has been modified. Must save to use advanced configuration. "
                             "Do you want to save?";
    QStringList opened;
    const auto answerAdvanced = [&opened]
    {
        OxelGUIToolkitSim::PushAction(
            [&opened](QDialog& dialog)
            {
                auto* advanced = qobject_cast<OxelGUIToolkit::CBaseDialogWithBottom*>(&dialog);
                opened << (advanced != nullptr ? advanced->GetTitle() : QString());
            });
        OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    };
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ASSERT_NO_FATAL_FAILURE(ChooseServer(m_strServerGUID));

    // Declined: nothing is saved and no dialog opens.
    Forget();
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    QMetaObject::invokeMethod(m_pPage, "OnServerRecordAdvance");
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Question), ElementsAre(question));
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Dialog), IsEmpty());
    EXPECT_THAT(ServerWrites(), IsEmpty());
    EXPECT_TRUE(CameraNamed(kCamera)->GetStorageServerGUID().empty());

    // Accepted: the camera is saved onto the server, then the server's advanced settings open.
    Forget();
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    answerAdvanced();
    QMetaObject::invokeMethod(m_pPage, "OnServerRecordAdvance");
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_EQ(CameraNamed(kCamera)->GetStorageServerGUID(), m_strServerGUID);
    EXPECT_THAT(opened, ElementsAre("Advanced Settings"));

    // Now on that server: the dialog opens without a question.
    Forget();
    opened.clear();
    answerAdvanced();
    QMetaObject::invokeMethod(m_pPage, "OnServerRecordAdvance");
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_THAT(opened, ElementsAre("Advanced Settings"));
}

TEST_F(RecordScheduleServerTest, OnlyACopyOfTheStorageServerScheduleMovesTheTargetsToTheChosenServer)
{
    MakePage();
    ASSERT_TRUE(Choose(kCamera));
    ASSERT_NO_FATAL_FAILURE(ChooseServer(m_strServerGUID));
    PressSave();
    ASSERT_EQ(CameraNamed(kCamera)->GetStorageServerGUID(), m_strServerGUID);

    // The device schedules alone: the target keeps its storage server.
    AnswerCopy({CameraID(kTarget)}, {true, false, false});
    QMetaObject::invokeMethod(m_pPage, "OnCopyto");
    Forget();
    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_TRUE(CameraNamed(kTarget)->GetStorageServerGUID().empty());

    AnswerCopy({CameraID(kTarget)}, {false, false, true});
    QMetaObject::invokeMethod(m_pPage, "OnCopyto");
    Forget();
    PressSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_EQ(CameraNamed(kTarget)->GetStorageServerGUID(), m_strServerGUID);
    EXPECT_THAT(LoggedCameras(), Contains(CameraID(kTarget)));
}

} // namespace
} // namespace Tessel::test

// The voice broadcast queue and dialog over fake maker devices, the simulated device library and the logic layer's
// broadcast controller: the listed devices and their ticks, confirming, the outcomes as notices, the 10-second retry
// and the queue's identity rule.

#include "ui/MainWindow/Title/BroadcastDlg.h"
#include "ui/MainWindow/Title/BroadcastMgr.h"

#include "logical/NetworkComm/BroadcastCtrl.h"
#include "tests/support/LoopDrain.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/ToolsTest.h"
#include "ui/resources/DeviceManager.h"
#include <PluginAPI/System/Permission.h>

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/TabWidget.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <atomic>
#include <memory>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kGUIDRole = Qt::UserRole + 459;
constexpr int kCategoryRole = Qt::UserRole + 453;
constexpr int kVoiceChannelRole = Qt::UserRole + 1;

CBroadcastCtrl* Ctrl()
{
    return Tamber::CSingleton<CBroadcastCtrl>::Instance();
}

CBroadcastMgr* Queue()
{
    return OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance();
}

std::vector<std::string> Calls()
{
    std::vector<std::string> calls;
    for (const auto& entry : Journal::Entries())
    {
        if (entry.name.rfind("DAXO_", 0) == 0)
        {
            calls.push_back(entry.name + "(" + entry.args + ")");
        }
    }
    return calls;
}

class BroadcastDlgTest : public CToolsTest
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        ASSERT_TRUE(Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance()->Start());
        CToolsTest::SetUp();
    }

    void TearDown() override
    {
        Queue()->ReSetQueue();
        Ctrl()->StopBroadcast();
        Settle();
        CToolsTest::TearDown();
        Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance()->Stop();
    }

    void AddDevices() override
    {
        m_lobby = MakeDevice("lobby", "Lobby NVR", "192.0.2.11", Device::ENCODE_DEVICE, 7);
        m_decoder = MakeDevice("wall", "Wall Decoder", "192.0.2.51", Device::DECODE_DEVICE, 8);
        m_host = MakeDevice("host", "Alarm Host", "192.0.2.61", static_cast<Device::DeviceCategory>(101), 9);
        m_storage = MakeDevice("cvr", "Archive CVR", "192.0.2.31", static_cast<Device::DeviceCategory>(3), 10);
        m_offline = MakeDevice("yard", "Yard DVR", "192.0.2.12", Device::ENCODE_DEVICE, -1);
    }

    std::shared_ptr<FakeNorvDeviceData> MakeDevice(const std::string& guid, const std::string& name,
                                                   const std::string& address, Device::DeviceCategory category,
                                                   int loginID)
    {
        auto device = AddDevice(guid, name, 0, loginID);
        device->stRecord.eDeviceCategory = category;
        device->stRecord.stDetail.stLoginParam.strAddress = address;
        return device;
    }

    // Runs once the tasks queued on its loop before it have run.
    // The library's and the notify loop's work done, and the outcome delivered to the GUI thread: the library
    // loop's tasks queue their outcomes on the notify loop, whose observers send them to the GUI thread. Twice,
    // for an outcome whose handling queues more work.
    static void Settle()
    {
        for (int round = 0; round < 2; ++round)
        {
            ASSERT_TRUE(DrainLoop(*Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance()));
            ASSERT_TRUE(DrainLoop(*Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()));
            QApplication::processEvents();
        }
    }

    static QStandardItemModel& Rows(CBroadcastDlg& dialog)
    {
        return *qobject_cast<QStandardItemModel*>(
            dialog.findChild<OxelGUIToolkit::CTableView*>("pEncodeView")->model());
    }

    static int RowOf(CBroadcastDlg& dialog, const QString& name)
    {
        QStandardItemModel& rows = Rows(dialog);
        for (int row = 0; row < rows.rowCount(); ++row)
        {
            if (rows.item(row)->text() == name)
            {
                return row;
            }
        }
        return -1;
    }

    static void Tick(CBroadcastDlg& dialog, const QString& name, bool ticked)
    {
        const int row = RowOf(dialog, name);
        ASSERT_GE(row, 0) << name.toStdString();
        Rows(dialog).item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }

    static std::vector<std::string> Ticked(CBroadcastDlg& dialog)
    {
        std::vector<std::string> names;
        QStandardItemModel& rows = Rows(dialog);
        for (int row = 0; row < rows.rowCount(); ++row)
        {
            names.push_back(rows.item(row)->text().toStdString() +
                            (rows.item(row)->checkState() == Qt::Checked ? "*" : ""));
        }
        return names;
    }

    static std::vector<std::string> Entries()
    {
        QVector<CBroadcastDevice> entries;
        Queue()->GetBroadcastedDevices(entries);
        std::vector<std::string> texts;
        for (const CBroadcastDevice& entry : entries)
        {
            AbstractNorvDeviceStruct record;
            entry.m_pDevice->ToStruct(record);
            texts.push_back(record.strDeviceName + (entry.m_bBroadcasting ? " on " : " waiting ") +
                            std::to_string(entry.m_iBroadcastHandle));
        }
        return texts;
    }

    static std::vector<std::string> Notices() { return Texts(VistrelSim::NoticeKind::Event); }

    std::shared_ptr<FakeNorvDeviceData> m_lobby;
    std::shared_ptr<FakeNorvDeviceData> m_decoder;
    std::shared_ptr<FakeNorvDeviceData> m_host;
    std::shared_ptr<FakeNorvDeviceData> m_storage;
    std::shared_ptr<FakeNorvDeviceData> m_offline;
};

TEST_F(BroadcastDlgTest, TheEncodersDecodersAndAlarmHostsAreListedOnOneTabUnticked)
{
    CBroadcastDlg dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(500, 400));
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Ok");
    EXPECT_EQ(dialog.GetCancelBtn()->text(), "Cancel");
    auto* tabs = dialog.findChild<OxelGUIToolkit::CTabWidget*>("tabWidget");
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Norv Device");
    EXPECT_EQ(tabs->tabToolTip(0), "EncodeDevice");
    QStandardItemModel& rows = Rows(dialog);
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal, Qt::UserRole + 130).toBool(), true);
    // The fixture's own encoder "Hall" comes first; the storage server is left out.
    EXPECT_THAT(Ticked(dialog), ElementsAre("Hall", "Lobby NVR", "Wall Decoder", "Alarm Host", "Yard DVR"));
    EXPECT_EQ(rows.item(1)->data(kGUIDRole).toString(), "lobby");
    EXPECT_EQ(rows.item(2)->data(kCategoryRole).toUInt(), 1u);
    EXPECT_EQ(rows.item(1)->data(kVoiceChannelRole).toInt(), 1);
    dialog.SetDecodeShow();
    dialog.SetAlarmHostShow();
    EXPECT_EQ(tabs->count(), 3);
    dialog.OnSetUiStatus();
    EXPECT_EQ(tabs->count(), 1);
}

TEST_F(BroadcastDlgTest, InAnotherEditionTheDeviceTabReadsDevice)
{
    SetEdition(1);
    CBroadcastDlg dialog(nullptr);
    dialog.show();
    auto* tabs = dialog.findChild<OxelGUIToolkit::CTabWidget*>("tabWidget");
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Device");
    EXPECT_EQ(Rows(dialog).rowCount(), 5);
}

TEST_F(BroadcastDlgTest, ConfirmingAddsTheTickedDeviceAndUntickingTakesItOutAndStopsTheAudio)
{
    CBroadcastDlg dialog(nullptr);
    dialog.show();
    Tick(dialog, "Lobby NVR", true);
    dialog.OnClickOk();
    Settle();
    EXPECT_THAT(Notices(), ElementsAre("Lobby NVR Broadcast succeed."));
    EXPECT_THAT(Entries(), ElementsAre("Lobby NVR on 0"));
    EXPECT_THAT(LogRows(), ElementsAre(::testing::HasSubstr("2000")));
    EXPECT_TRUE(Ctrl()->IsBroadcasting());
    EXPECT_TRUE(CBroadcastDlg::DeviceIsBroadcast(Facade()->GetIDeviceByGUID("lobby"), 1));

    // At the next opening the queued device is ticked; confirming again sends no new request.
    dialog.show();
    EXPECT_THAT(Ticked(dialog), ElementsAre("Hall", "Lobby NVR*", "Wall Decoder", "Alarm Host", "Yard DVR"));
    Journal::Clear();
    dialog.OnClickOk();
    Settle();
    EXPECT_THAT(Calls(), IsEmpty());

    dialog.show();
    Tick(dialog, "Lobby NVR", false);
    dialog.OnClickOk();
    Settle();
    // The removal goes through the library loop, the audio stops at once.
    EXPECT_THAT(Calls(), ::testing::UnorderedElementsAre("DAXO_DelDVR_V30(0)", "DAXO_ClientAudioStop()"));
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_FALSE(Ctrl()->IsBroadcasting());
}

TEST_F(BroadcastDlgTest, ARefusedRequestWaitsAndIsAskedAgainWithoutFurtherNotices)
{
    CBroadcastDlg dialog(nullptr);
    dialog.show();
    Tick(dialog, "Yard DVR", true);
    dialog.OnClickOk();
    Settle();
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_THAT(Notices()[0], ::testing::StartsWith("Yard DVR Broadcast failed."));
    EXPECT_THAT(Entries(), ElementsAre("Yard DVR waiting -1"));

    // The device logs in; the retry asks for it and its success is told.
    m_offline->stRecord.iUserID = 11;
    VistrelSim::Reset();
    dialog.OnProcess();
    Settle();
    EXPECT_THAT(Notices(), ElementsAre("Yard DVR Broadcast succeed."));
    EXPECT_THAT(Entries(), ElementsAre("Yard DVR on 0"));
}

TEST_F(BroadcastDlgTest, ALibraryFailureIsToldOnceAndTheRetrySkipsALostRight)
{
    CBroadcastDlg dialog(nullptr);
    dialog.show();
    Tick(dialog, "Wall Decoder", true);
    DaxoSim::Fail(DaxoSim::Call::AddDVR, 42);
    dialog.OnClickOk();
    Settle();
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_THAT(Notices()[0], ::testing::StartsWith("Wall Decoder Broadcast failed."));
    EXPECT_THAT(Entries(), ElementsAre("Wall Decoder waiting -1"));

    // A retry that fails again tells nothing.
    DaxoSim::Fail(DaxoSim::Call::AddDVR, 42);
    VistrelSim::Reset();
    dialog.OnProcess();
    Settle();
    EXPECT_THAT(Notices(), IsEmpty());
    EXPECT_THAT(Entries(), ElementsAre("Wall Decoder waiting -1"));

    // Without right 102 the retry leaves the device alone.
    m_users.Refuse(static_cast<int>(Permission::PERMISSION_BROADCAST));
    Journal::Clear();
    dialog.OnProcess();
    Settle();
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(BroadcastDlgTest, ARefusedRightSpringsTheTickBackAndConfirmingAddsNothing)
{
    m_users.Refuse(static_cast<int>(Permission::PERMISSION_BROADCAST));
    CBroadcastDlg dialog(nullptr);
    dialog.show();
    Tick(dialog, "Lobby NVR", true);
    EXPECT_THAT(Ticked(dialog), ElementsAre("Hall", "Lobby NVR", "Wall Decoder", "Alarm Host", "Yard DVR"));
    EXPECT_EQ(Texts(VistrelSim::NoticeKind::Notice).size(), 1u);
    // The header's box ticks every row at once; the confirm step still asks for the right, silently.
    for (int row = 0; row < Rows(dialog).rowCount(); ++row)
    {
        Rows(dialog).item(row)->setCheckState(Qt::Checked);
    }
    dialog.OnClickOk();
    Settle();
    EXPECT_THAT(Entries(), IsEmpty());
    for (const std::string& call : Calls())
    {
        EXPECT_EQ(call.find("DAXO_AddDVR_V30"), std::string::npos) << call;
    }
}

TEST_F(BroadcastDlgTest, AFailedRemovalNamesItsDeviceAndAStrangeUserIDChangesNothing)
{
    CBroadcastDlg dialog(nullptr);
    dialog.show();
    Tick(dialog, "Alarm Host", true);
    dialog.OnClickOk();
    Settle();
    ASSERT_THAT(Entries(), ElementsAre("Alarm Host on 0"));
    VistrelSim::Reset();

    BroadcastStateParam stranger;
    stranger.iState = BroadcastStateParam::STATE_DEVICE_ADDED;
    stranger.iLoginID = 99;
    stranger.iVoiceChannel = 1;
    stranger.iHandle = 5;
    dialog.OnUpdateBroadcastState(stranger);
    stranger.iState = BroadcastStateParam::STATE_ADD_FAILED;
    dialog.OnUpdateBroadcastState(stranger);
    EXPECT_THAT(Entries(), ElementsAre("Alarm Host on 0"));
    EXPECT_THAT(Notices(), IsEmpty());

    DaxoSim::Fail(DaxoSim::Call::DelDVR, 9);
    dialog.show();
    Tick(dialog, "Alarm Host", false);
    dialog.OnClickOk();
    Settle();
    EXPECT_THAT(Notices(), ElementsAre("Alarm Host Stop Broadcast failed."));
    EXPECT_THAT(Entries(), IsEmpty());
}

TEST_F(BroadcastDlgTest, TheQueueKnowsADeviceByAddressAndCategoryAndLetsARemovedDeviceGo)
{
    IAbstractDevice* lobby = Facade()->GetIDeviceByGUID("lobby");
    Queue()->AddtoBroadcastQueue(lobby, 1, false, -1);
    // Another object with the same address and category is the same device; another category is not.
    MakeDevice("twin", "Lobby Twin", "192.0.2.11", Device::ENCODE_DEVICE, 12);
    MakeDevice("other", "Lobby Decoder", "192.0.2.11", Device::DECODE_DEVICE, 13);
    IAbstractNorvDevice* twin = m_norv.CreateDeviceCopy("twin");
    IAbstractNorvDevice* other = m_norv.CreateDeviceCopy("other");
    const CScopeGuard copies(
        [&]
        {
            m_norv.DestroyDeviceCopy(twin);
            m_norv.DestroyDeviceCopy(other);
        });
    EXPECT_TRUE(Queue()->QueryIsExist(twin, 1));
    EXPECT_FALSE(Queue()->QueryIsExist(other, 1));
    EXPECT_FALSE(Queue()->QueryIsExist(twin, 2));
    Queue()->AddtoBroadcastQueue(twin, 1, true, 4);
    EXPECT_THAT(Entries(), ElementsAre("Lobby Twin on 4"));

    CBroadcastDlg dialog(nullptr);
    Journal::Clear();
    emit OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->SignalRemoveNorvDevice(lobby);
    Settle();
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_THAT(Calls(), ElementsAre("DAXO_DelDVR_V30(4)"));

    // With the queue empty the retry stops the audio.
    ASSERT_TRUE(Ctrl()->StartBroadcast());
    dialog.OnProcess();
    EXPECT_FALSE(Ctrl()->IsBroadcasting());
}
} // namespace
} // namespace tessel::test

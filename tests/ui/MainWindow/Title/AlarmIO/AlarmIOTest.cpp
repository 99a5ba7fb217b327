// The alarm outputs of simulated devices with crafted configuration blocks: their enumeration, states and
// switches, and the control dialog that lists, filters and switches them.
#include "ui/MainWindow/Title/AlarmIO/AlarmControlModel.h"
#include "ui/MainWindow/Title/AlarmIO/AlarmIOConfig.h"
#include "ui/MainWindow/Title/AlarmIO/AlarmIOControlDialog.h"

#include "tests/ui/MainWindow/Title/ToolsTest.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/FilterComboBox.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QAbstractItemModel>
#include <QtGui/QBrush>
#include <QtGui/QColor>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kAddress = "10.0.0.5";
constexpr unsigned short kPortA = 8000;
constexpr unsigned short kPortB = 8001;

Tessel::CAlarmOutControllor* Controllor()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CAlarmOutControllor>::Instance();
}

Tessel::CAlarmOutControlState* State()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CAlarmOutControlState>::Instance();
}

// The device configuration with that many analogue outputs and IP channels.
std::vector<unsigned char> DeviceBlock(int analogue, int ipChannels)
{
    std::vector<unsigned char> block(180, 0);
    block[117] = static_cast<unsigned char>(analogue);
    block[131] = static_cast<unsigned char>(ipChannels);
    return block;
}

// The IP alarm-output block with entries of (IP device ID, output).
std::vector<unsigned char> IPBlock(const std::vector<std::pair<int, int>>& entries)
{
    std::vector<unsigned char> block(1284, 0);
    for (std::size_t k = 0; k < entries.size(); ++k)
    {
        block[4 + 20 * k] = static_cast<unsigned char>(entries[k].first);
        block[4 + 20 * k + 1] = static_cast<unsigned char>(entries[k].second);
    }
    return block;
}

std::string Describe(const std::vector<Tessel::AlarmOutConfigParam>& outputs)
{
    std::string text;
    for (const auto& output : outputs)
    {
        text += std::to_string(output.iAlarmOutNo) + ":" + std::to_string(output.iType) + ":" +
                std::to_string(output.iIPAlarmOutNo) + ":" + std::to_string(output.iIPDeviceIndex) + " ";
    }
    return text;
}

class AlarmIOTest : public CToolsTest
{
protected:
    void AddDevices() override
    {
        DaxoSim::Reset();
        m_loginA = AddSimDevice(kPortA, 2);
        m_loginB = AddSimDevice(kPortB, 1);
        m_deviceA = AddDevice("dev-a", "Recorder A", 0, m_loginA);
        m_deviceB = AddDevice("dev-b", "Recorder B", 0, m_loginB);
        for (const auto& device : {m_deviceA, m_deviceB})
        {
            device->stRecord.iUserID = device == m_deviceA ? m_loginA : m_loginB;
            device->stRecord.stDetail.stLoginParam.strAddress = kAddress;
        }
    }

    static int AddSimDevice(unsigned short port, int outputs)
    {
        DaxoSim::Device device;
        device.name = "recorder";
        device.address = kAddress;
        device.port = port;
        device.userName = "admin";
        device.password = "secret1";
        for (int number = 1; number <= outputs; ++number)
        {
            device.alarmOutputs.push_back({number, "Output " + std::to_string(number)});
        }
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        return DAXO_Login_V30(kAddress, port, "admin", "secret1", &info);
    }

    IAbstractDevice* CopyOf(const std::string& guid)
    {
        m_copies.emplace_back(m_norv.CreateDeviceCopy(guid));
        return m_copies.back().get();
    }

    void TearDown() override
    {
        for (auto& copy : m_copies)
        {
            m_norv.DestroyDeviceCopy(copy.release());
        }
        CToolsTest::TearDown();
    }

    int m_loginA = -1;
    int m_loginB = -1;
    std::shared_ptr<FakeNorvDeviceData> m_deviceA;
    std::shared_ptr<FakeNorvDeviceData> m_deviceB;
    std::vector<std::unique_ptr<IAbstractNorvDevice>> m_copies;
};

TEST_F(AlarmIOTest, OutputsAreListedFromTheDeviceBlocks)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned char> device;
        std::vector<unsigned char> ip;
        bool result;
        std::string outputs;
        bool ipRead;
    };
    const std::vector<Case> cases = {
        {"analogue and IP outputs up to the first empty entry", DeviceBlock(4, 2),
         IPBlock({{1, 1}, {3, 2}, {0, 0}, {5, 5}}), true, "0:0:0:0 1:0:1:1 2:0:2:2 3:0:3:3 32:1:1:0 33:1:2:2 ", true},
        {"a first empty entry", DeviceBlock(1, 2), IPBlock({{0, 0}, {2, 1}}), true, "0:0:0:0 ", true},
        {"no IP channels: the block is not asked", DeviceBlock(2, 0), IPBlock({{1, 1}}), true, "0:0:0:0 1:0:1:1 ",
         false},
        {"no outputs at all", DeviceBlock(0, 0), IPBlock({}), true, "", false},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPortA, 1100, -1, item.device));
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPortA, 1052, 0, item.ip));
        Journal::Clear();
        std::vector<Tessel::AlarmOutConfigParam> outputs(3);
        EXPECT_EQ(Controllor()->GetDeviceAlarmOut(CopyOf("dev-a"), outputs), item.result);
        EXPECT_EQ(Describe(outputs), item.outputs);
        bool ipRead = false;
        for (const auto& entry : Journal::Entries())
        {
            ipRead = ipRead || (entry.name == "DAXO_GetDVRConfig" && entry.args.find(", 1052, ") != std::string::npos);
        }
        EXPECT_EQ(ipRead, item.ipRead);
    }
}

TEST_F(AlarmIOTest, AFailedReadGivesFalseAndKeepsTheOutputsReadBefore)
{
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPortA, 1100, -1, DeviceBlock(4, 0)));
    DaxoSim::FailConfigChannel(1026, 2, DaxoSim::kErrorRefused);
    std::vector<Tessel::AlarmOutConfigParam> outputs;
    EXPECT_FALSE(Controllor()->GetDeviceAlarmOut(CopyOf("dev-a"), outputs));
    EXPECT_EQ(Describe(outputs), "0:0:0:0 1:0:1:1 ");
    DaxoSim::FailConfig(1100, DaxoSim::kErrorRefused);
    EXPECT_FALSE(Controllor()->GetDeviceAlarmOut(CopyOf("dev-a"), outputs));
    EXPECT_THAT(outputs, IsEmpty());
    EXPECT_FALSE(Controllor()->GetDeviceAlarmOut(nullptr, outputs));
    m_deviceB->stRecord.iUserID = -1;
    EXPECT_FALSE(Controllor()->GetDeviceAlarmOut(CopyOf("dev-b"), outputs));
    EXPECT_FALSE(State()->SetDevice(CopyOf("dev-b")));
    EXPECT_FALSE(State()->SetDevice(nullptr));
}

TEST_F(AlarmIOTest, ASwitchSetsTheDeviceAndTheAlarmOutputObjectAndARefusalIsTold)
{
    auto output = m_norv.AddAlarmOutput("dev-a", "out-a2", 1);
    ASSERT_TRUE(State()->SetDevice(CopyOf("dev-a")));
    for (int number : {-1, 95, 96})
    {
        EXPECT_EQ(State()->GetStateByChannel(number), 0) << number;
    }
    EXPECT_FALSE(State()->SetAlarmOn(96));
    EXPECT_FALSE(State()->SetAlarmOff(-1));

    const std::size_t outstanding = m_norv.Outstanding();
    EXPECT_TRUE(State()->SetAlarmOn(1));
    EXPECT_TRUE(output->stRecord.bOpened);
    EXPECT_EQ(m_norv.Outstanding(), outstanding);
    // The state is read again by the next SetDevice.
    EXPECT_EQ(State()->GetStateByChannel(1), 0);
    ASSERT_TRUE(State()->SetDevice(CopyOf("dev-a")));
    EXPECT_EQ(State()->GetStateByChannel(1), 1);
    EXPECT_TRUE(State()->SetAlarmOff(1));
    EXPECT_FALSE(output->stRecord.bOpened);
    EXPECT_THAT(Texts(VistrelSim::NoticeKind::NoticeAndEvent), IsEmpty());

    ASSERT_TRUE(DaxoSim::SetOnline(kAddress, kPortA, false));
    EXPECT_FALSE(State()->SetAlarmOn(1));
    EXPECT_THAT(Texts(VistrelSim::NoticeKind::NoticeAndEvent),
                ElementsAre(Facade()->GetErrorInfoByCode(1, DaxoSim::kErrorConnect).toStdString()));
    EXPECT_FALSE(output->stRecord.bOpened);
}

class AlarmIODialogTest : public AlarmIOTest
{
protected:
    static std::vector<std::string> Column(const QAbstractItemModel& rows, int column, int role = Qt::DisplayRole)
    {
        std::vector<std::string> values;
        for (int row = 0; row < rows.rowCount(); ++row)
        {
            values.push_back(rows.index(row, column).data(role).toString().toStdString());
        }
        return values;
    }
    static const QAbstractItemModel& Rows(CAlarmIOControlDialog& dialog)
    {
        return *dialog.findChild<OxelGUIToolkit::CTableView*>("m_pTreeView")->model();
    }
    static OxelGUIToolkit::CFilterComboBox& Devices(CAlarmIOControlDialog& dialog)
    {
        return *dialog.findChild<OxelGUIToolkit::CFilterComboBox*>("pComboDevice");
    }
};

TEST_F(AlarmIODialogTest, EveryOutputIsListedWithItsStateAndTheFilterKeepsOneDevice)
{
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPortA, 1100, -1, DeviceBlock(2, 1)));
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPortA, 1052, 0, IPBlock({{1, 3}})));
    ASSERT_TRUE(State()->SetDevice(CopyOf("dev-a")));
    ASSERT_TRUE(State()->SetAlarmOn(1));
    CAlarmIOControlDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "I/O Control");
    EXPECT_EQ(dialog.size(), QSize(437, 327));
    dialog.Show();
    const QAbstractItemModel& rows = Rows(dialog);
    EXPECT_THAT(Column(rows, 0), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(Column(rows, 1), ElementsAre("A->1", "A->2", "D1->3", "A->1"));
    EXPECT_THAT(Column(rows, 2), ElementsAre(kAddress, kAddress, kAddress, kAddress));
    EXPECT_THAT(Column(rows, 3, Qt::ToolTipRole), ElementsAre("Off", "On", "Off", "Off"));
    EXPECT_THAT(Column(rows, 3, 732), ElementsAre("0", "1", "32", "0"));
    EXPECT_THAT(Column(rows, 3, 256), ElementsAre("1", "0", "1", "1"));
    EXPECT_EQ(rows.index(0, 3).data(436).toString(), CAlarmControlModel::kOffPicture);
    EXPECT_EQ(rows.index(1, 3).data(436).toString(), CAlarmControlModel::kOnPicture);
    EXPECT_EQ(rows.index(0, 3).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(rows.index(1, 3).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 255, 0));
    EXPECT_EQ(rows.index(0, 2).data(1355).toString().toStdString(), std::string("All|") + kAddress + "|dev-a");

    // The two devices share an address: the GUID tells them apart, and the rows are counted again from 1. The
    // fixture's own device comes first in the list, without a login and so without rows.
    OxelGUIToolkit::CFilterComboBox& devices = Devices(dialog);
    ASSERT_EQ(devices.count(), 4);
    devices.setCurrentIndex(3);
    EXPECT_THAT(Column(rows, 1), ElementsAre("A->1"));
    EXPECT_THAT(Column(rows, 0), ElementsAre("1"));
    EXPECT_EQ(rows.index(0, 3).data(715).toString(), "dev-b");
    devices.setCurrentIndex(0);
    EXPECT_EQ(rows.rowCount(), 4);

    // Once the plug-ins go, a device choice leaves the filter as it was.
    VistrelSim::RaiseAboutToUnintPlugin(*Facade());
    devices.setCurrentIndex(1);
    EXPECT_EQ(rows.rowCount(), 4);
}

TEST_F(AlarmIODialogTest, TheKeptDialogLetsGoOfItsDeviceListBeforeThePlugInDeletesTheManager)
{
    // The client's end: the facade's release, then the plug-in's unloading with its manager, and only then the main
    // window with the dialog the tool menu keeps.
    auto norv = std::make_unique<CFakeNorvDeviceManager>(kNorvPlugin);
    norv->AddDevice("dev-c", m_loginA)->stRecord.strDeviceName = "Recorder C";
    Facade()->UninitAlarmListener();
    Facade()->InitAlarmListener(norv.get(), nullptr, nullptr, &m_quelt, nullptr, nullptr);
    auto dialog = std::make_unique<CAlarmIOControlDialog>(nullptr);
    dialog->Show();
    ASSERT_EQ(Devices(*dialog).count(), 2) << "All, then the one recorder";
    EXPECT_EQ(Devices(*dialog).itemText(1), "Recorder C");

    Facade()->UninitAlarmListener();
    EXPECT_EQ(norv->ObserverCount(), 0u) << "the dialog's list is no longer registered";
    EXPECT_EQ(norv->DeviceObserverCount(), 0u);
    norv.reset();
    dialog.reset();
}

TEST_F(AlarmIODialogTest, AClickSwitchesTheOutputAndAFailureOrARefusalLeavesTheCell)
{
    auto output = m_norv.AddAlarmOutput("dev-a", "out-a1", 0);
    CAlarmIOControlDialog dialog(nullptr);
    dialog.Show();
    const QAbstractItemModel& rows = Rows(dialog);
    ASSERT_EQ(rows.rowCount(), 3);
    auto* view = dialog.findChild<OxelGUIToolkit::CTableView*>("m_pTreeView");
    // A click elsewhere than the Operation cell does nothing.
    emit view->SignalClicked(rows.index(0, 1));
    EXPECT_EQ(rows.index(0, 3).data(Qt::ToolTipRole).toString(), "Off");

    emit view->SignalClicked(rows.index(0, 3));
    EXPECT_EQ(rows.index(0, 3).data(Qt::ToolTipRole).toString(), "On");
    EXPECT_EQ(rows.index(0, 3).data(256).toInt(), 0);
    EXPECT_EQ(rows.index(0, 3).data(436).toString(), CAlarmControlModel::kOnPicture);
    // The background keeps its colour until the next rebuild.
    EXPECT_EQ(rows.index(0, 3).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(output->stRecord.bOpened);

    ASSERT_TRUE(DaxoSim::SetOnline(kAddress, kPortA, false));
    emit view->SignalClicked(rows.index(0, 3));
    EXPECT_EQ(rows.index(0, 3).data(Qt::ToolTipRole).toString(), "On");
    EXPECT_EQ(Texts(VistrelSim::NoticeKind::NoticeAndEvent).size(), 1u);
    ASSERT_TRUE(DaxoSim::SetOnline(kAddress, kPortA, true));

    m_users.Refuse(static_cast<int>(Permission::PERMISSION_DEVICE_CONFIG));
    Journal::Clear();
    emit view->SignalClicked(rows.index(0, 3));
    EXPECT_EQ(rows.index(0, 3).data(Qt::ToolTipRole).toString(), "On");
    for (const auto& entry : Journal::Entries())
    {
        EXPECT_NE(entry.name, "DAXO_SetAlarmOut");
    }
    EXPECT_TRUE(output->stRecord.bOpened);
}
} // namespace
} // namespace tessel::test

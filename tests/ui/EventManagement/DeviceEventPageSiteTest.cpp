// The exception page over the demo site: a recorder's exception types as its capability lists them, the exception
// block read from and written to the simulated device, "Device Offline" kept on the client only, and a recorder
// chosen as a video platform with its alarm block and temperature range.

#include "tests/ui/EventManagement/FacePageSiteTest.h"

#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/DeviceEventConfig.h"
#include "ui/resources/CheckedDeviceModel.h"
#include "ui/resources/TreeViewWidget.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoAlarmInRecords.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

#include <QtCore/QAbstractProxyModel>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tessel::test
{
namespace
{
constexpr const char* kYardAddress = "192.0.2.12";
constexpr const char* kLobbyAddress = "192.0.2.11";
constexpr unsigned short kSitePort = 8000;
// The read command is also the key under which the simulator hands out the kept block, so tests
// look at a saved block through 6177. The write command 6178 serves to count writes in the journal
// and to make them fail.
constexpr unsigned int kExceptionRead = 6177;
constexpr unsigned int kExceptionWrite = 6178;
// As with the exception block, the platform's alarm block is seeded and looked up by its read
// command, while its write command is what the journal is searched for.
constexpr unsigned int kMatrixRead = 1130;
constexpr unsigned int kMatrixWrite = 1131;
// The video platform block is the device's, not a channel's.
constexpr int kMatrixChannel = 65535;
// ChooseAs copies this role from the real tree row, so that the page still finds the same device
// when the row claims another kind.
constexpr int kDeviceGUIDRole = 715;
constexpr int kDeviceKindRole = 709;
constexpr int kVideoPlatform = 4;
// The client actions of a device type that has no text are looked up under this event type after a
// save.
constexpr auto kNoEventType = Event::EventType(-2);

// Drives the exception page by calling its slots directly: a device is chosen, form widgets are
// edited, and a save or a type change follows. Results are checked in three places: the block the
// simulated device keeps, the journal of device library calls, and the trigger actions on the
// plug-in's device objects. Dialogs are answered from a queue, so an answer must be pushed before
// the call that opens the dialog.
class CDeviceEventPageSiteTest : public CFacePageSiteTest
{
protected:
    void SetUp() override
    {
        CFacePageSiteTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be checked
        // here before the page is built over a form that may not be ready.
        if (HasFatalFailure())
        {
            return;
        }
        m_pDevicePage = std::make_unique<CDeviceEventConfig>(m_ui, &m_frame);
        if (!WaitForDevice("Yard DVR").isValid())
        {
            // Prints the model under the proxy rather than the one the view shows, which tells a
            // device that was not loaded from one that is merely filtered out.
            Dump(static_cast<QAbstractProxyModel*>(m_ui.m_pDeviceTreeViewWidget->GetModel())->sourceModel(),
                 QModelIndex(), 0);
            FAIL();
        }
        // Notices and library calls from building the page are dropped here, so that each test
        // counts only what it causes itself.
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
    }

    void TearDown() override
    {
        // The page works on m_ui and m_frame, so it goes before the base takes them down. After a
        // SetUp that returned early the pointer may be null, and reset() then does nothing.
        m_pDevicePage.reset();
        CFacePageSiteTest::TearDown();
    }

    static void Dump(const QAbstractItemModel* model, const QModelIndex& parent, int depth)
    {
        for (int row = 0; row < model->rowCount(parent); ++row)
        {
            const QModelIndex index = model->index(row, 0, parent);
            // The width of the empty string makes the indent: depth 2 prints four spaces before
            // the name.
            std::printf("%*s%s kind=%s\n", depth * 2, "", qPrintable(index.data().toString()),
                        qPrintable(index.data(709).toString()));
            Dump(model, index, depth + 1);
        }
    }

    // Searches depth first, a row before its children, and returns the first exact match, so a
    // second device of the same name is not reached. The index belongs to the model passed in and
    // must be used with that model only. An invalid index means no match.
    static QModelIndex FindDevice(const QAbstractItemModel* model, const QModelIndex& parent, const QString& name)
    {
        for (int row = 0; row < model->rowCount(parent); ++row)
        {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data().toString() == name)
            {
                return index;
            }
            const QModelIndex below = FindDevice(model, index, name);
            if (below.isValid())
            {
                return below;
            }
        }
        return QModelIndex();
    }

    // The tree fills while events are processed, so the search is repeated until the device
    // appears. A timeout is not reported here but shows as an invalid index. The index is not
    // persistent: use it before the rows change.
    QModelIndex WaitForDevice(const QString& name)
    {
        QModelIndex found;
        WaitFor(
            [&]
            {
                found = FindDevice(m_ui.m_pDeviceTreeViewWidget->GetModel(), QModelIndex(), name);
                return found.isValid();
            });
        return found;
    }

    // Calls the page's slot at once, without the tree's signal and its delay, so the page's state
    // can be checked on the next line.
    void Choose(const QString& name) { m_pDevicePage->OnTreeIndexChanged(WaitForDevice(name)); }

    // The device as a tree row of another device kind gives it (the page takes whatever kind the tree reports).
    void ChooseAs(const QString& name, int kind)
    {
        const QModelIndex device = WaitForDevice(name);
        ASSERT_TRUE(device.isValid()) << name.toStdString();
        auto* row = new QStandardItem(name);
        // The device's GUID stays true and only the kind differs, so the page talks to the same
        // simulated device but treats it as another kind.
        row->setData(device.data(kDeviceGUIDRole), kDeviceGUIDRole);
        row->setData(kind, kDeviceKindRole);
        // Clearing deletes the row of the previous call and makes its indexes invalid. The new row
        // then belongs to the model, which is why it is created with a plain new.
        m_kinds.clear();
        m_kinds.appendRow(row);
        m_pDevicePage->OnTreeIndexChanged(m_kinds.index(0, 0));
    }

    // Changing the combo box row runs the page's own type change, including its question about
    // unsaved edits, so push an answer first if there are any. A missing text fails the test but
    // leaves only this helper. Choosing the row that is already current signals nothing.
    void ChooseType(const QString& text)
    {
        const int row = m_ui.m_pComboBoxType->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        m_ui.m_pComboBoxType->setCurrentIndex(row);
    }

    // Keeps the rows in order and keeps empty texts, so a type without a text shows as two
    // adjacent separators once the list is joined.
    QStringList Types() const
    {
        QStringList texts;
        for (int row = 0; row < m_ui.m_pComboBoxType->count(); ++row)
        {
            texts << m_ui.m_pComboBoxType->itemText(row);
        }
        return texts;
    }

    // Gives an empty vector when the simulator has no block for the address, which is why tests
    // compare the size before they read records from it.
    static std::vector<unsigned char> KeptBlock(const char* address = kYardAddress)
    {
        return DaxoSim::ChannelConfig(address, kSitePort, kExceptionRead, 0).value_or(std::vector<unsigned char>());
    }

    // Accepts the copy dialog with the named device ticked and only the given choices.
    void CopyTo(const QString& target, bool enable, bool clientActions)
    {
        // Queued before OnCopyto, since the dialog is opened inside that call and can only be
        // filled in while it is open.
        OxelGUIToolkitSim::PushAction(
            [target, enable, clientActions](QDialog& dialog)
            {
                auto* view = dialog.findChild<QAbstractItemView*>();
                ASSERT_NE(view, nullptr);
                QAbstractItemModel* model = view->model();
                // The view may show the devices through one or more proxies. The tick is set on
                // the checked model itself, and the row is searched there too, because an index
                // from a proxy would not fit its setData.
                while (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
                {
                    model = proxy->sourceModel();
                }
                auto* devices = dynamic_cast<CCheckedDeviceModel*>(model);
                ASSERT_NE(devices, nullptr);
                const QModelIndex row = FindDevice(devices, QModelIndex(), target);
                ASSERT_TRUE(row.isValid());
                devices->setData(row, Qt::Checked, Qt::CheckStateRole);
                auto* enableBox = dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxEnable"));
                auto* actionsBox = dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxLocalLinkage"));
                ASSERT_NE(enableBox, nullptr);
                ASSERT_NE(actionsBox, nullptr);
                // Both boxes are set whichever way they come up, so the outcome does not depend on
                // the dialog's initial state.
                enableBox->setChecked(enable);
                actionsBox->setChecked(clientActions);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        // This only notes the target on the page. The target's block is written by the next save.
        m_pDevicePage->OnCopyto();
    }

    // The word is found at the record's offset plus the handle's offset within the record. The
    // block must be long enough to hold that record, since no size is checked here.
    static std::uint32_t KeptHandle(const std::vector<unsigned char>& block, int type)
    {
        return DaxoRecord::Word(block.data() + DaxoException::Record(type), DaxoException::kHandleType);
    }

    // Counts the calls for all devices since the last Journal::Clear. The command is searched with
    // its separators, so 6178 is not found inside a longer number such as 61780.
    static int Writes(unsigned int command)
    {
        int writes = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_SetDVRConfig" &&
                entry.args.find(", " + std::to_string(command) + ", ") != std::string::npos)
            {
                ++writes;
            }
        }
        return writes;
    }

    // Texts come in the order shown, so comparing the whole vector also proves that nothing else
    // of that kind appeared.
    static std::vector<std::string> Shown(OxelGUIToolkitSim::Kind kind)
    {
        std::vector<std::string> texts;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(kind))
        {
            texts.push_back(shown.text.toStdString());
        }
        return texts;
    }

    static bool Has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static std::vector<unsigned char> KeptMatrix()
    {
        return DaxoSim::ChannelConfig(kYardAddress, kSitePort, kMatrixRead, kMatrixChannel)
            .value_or(std::vector<unsigned char>());
    }

    // A copy of a device object, sharing the events the plug-in keeps for it.
    IAbstractNorvDevice* DeviceNamed(const std::string& name)
    {
        std::vector<AbstractNorvDeviceStruct> devices;
        if (!Manager()->GetDeviceStructs(devices))
        {
            return nullptr;
        }
        for (const AbstractNorvDeviceStruct& device : devices)
        {
            if (device.strDeviceName == name)
            {
                // The copy is noted in m_copies, so callers use it without releasing it. A device
                // that is not found and a copy that fails both give null, hence the assertion
                // after each call.
                IAbstractNorvDevice* copy = Manager()->CreateDeviceCopy(device.strDeviceGUID);
                if (copy != nullptr)
                {
                    m_copies.push_back(copy);
                }
                return copy;
            }
        }
        return nullptr;
    }

    IAbstractNorvDevice* YardDevice() { return DeviceNamed("Yard DVR"); }

    std::unique_ptr<CDeviceEventConfig> m_pDevicePage;
    // A member rather than a local, so the index ChooseAs hands to the page stays valid after the
    // call. TearDown destroys the page before this model goes.
    QStandardItemModel m_kinds;
};

TEST_F(CDeviceEventPageSiteTest, ARecorderListsTheTypesItsCapabilityNamesAndDeviceOffline)
{
    Choose(QStringLiteral("Yard DVR"));

    EXPECT_EQ(m_ui.m_pLabelTitle_Device->text().toStdString(), "Yard DVR Event Configuration");
    // The network and address exceptions have no page row; "Device Offline" is the client's own.
    EXPECT_EQ(Types().join(QLatin1Char('|')).toStdString(),
              "HDD Full|HDD Fault|Illegal Access|Video Signal Exception|Record | Capture Exception|Spare "
              "Exception|Device Offline");
    // The first type, HDD Full, is current after loading. Filling the form must not count as an
    // edit, or leaving an untouched device would ask to save.
    EXPECT_TRUE(m_ui.m_pcheckBox_Device->isChecked());
    EXPECT_TRUE(m_ui.m_pBtnDeviceSave->isEnabled());
    EXPECT_FALSE(m_pDevicePage->IsChanged());

    // The two types differ in what the recorder holds: HDD Fault has the first alarm output
    // ticked, Illegal Access is switched off. Seeing both proves that each type shows its own
    // record.
    ChooseType(QStringLiteral("HDD Fault"));
    ASSERT_GE(m_ui.m_pTableWidget_Device_AlarmOutput->rowCount(), 1);
    EXPECT_EQ(m_ui.m_pTableWidget_Device_AlarmOutput->item(0, 0)->checkState(), Qt::Checked);
    ChooseType(QStringLiteral("Illegal Access"));
    EXPECT_FALSE(m_ui.m_pcheckBox_Device->isChecked());
}

TEST_F(CDeviceEventPageSiteTest, UncheckingHddFullWritesTheBlockOnceAndKeepsTheOtherRecords)
{
    Choose(QStringLiteral("Yard DVR"));
    // Two edits of the same type with different destinations: the enable box belongs to the
    // recorder's block, the tick in the first row of the other actions is the client's alarm
    // sound.
    m_ui.m_pcheckBox_Device->setChecked(false);
    m_ui.m_pTableWidget_Device_Other->item(0, 0)->setCheckState(Qt::Checked);
    Journal::Clear();

    m_pDevicePage->OnBtnSave();

    EXPECT_EQ(Writes(kExceptionWrite), 1);
    const std::vector<unsigned char> block = KeptBlock();
    ASSERT_EQ(block.size(), sizeof(tagDAXO_EXCEPTION_V40));
    // Record 0 is HDD Full, and only its enable bit 0x04 is tested because the edit concerns
    // nothing else. Record 1 is compared whole: 0x0C is 0x04 plus 0x08, so losing either bit in
    // the save would fail.
    EXPECT_EQ(KeptHandle(block, 0) & 0x04u, 0u);
    EXPECT_EQ(KeptHandle(block, 1), 0x0Cu);
    EXPECT_EQ(DaxoRecord::Word(block.data() + DaxoException::Record(1), DaxoException::kOutputs), 0u);
    const std::vector<std::string> notices = Notices();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Save successful."), notices.end());
    EXPECT_FALSE(m_pDevicePage->IsChanged());

    // Every listed type's client actions went to the device object: HDD Full as edited.
    IAbstractNorvDevice* device = YardDevice();
    ASSERT_NE(device, nullptr);
    TriggerActionStruct action;
    ASSERT_TRUE(device->GetEvent(action, Event::EventType(20)));
    EXPECT_TRUE(action.TriggerAlarmSound);
    // A type that was not edited must not pick up the alarm sound, which would happen if the
    // form's current ticks were saved for the whole list.
    ASSERT_TRUE(device->GetEvent(action, Event::EventType(21)));
    EXPECT_FALSE(action.TriggerAlarmSound);

    // Read again from the device.
    Choose(QStringLiteral("Lobby NVR"));
    Choose(QStringLiteral("Yard DVR"));
    EXPECT_FALSE(m_ui.m_pcheckBox_Device->isChecked());
    EXPECT_TRUE(m_ui.m_pTableWidget_Device_Other->item(0, 0)->checkState() == Qt::Checked);
}

TEST_F(CDeviceEventPageSiteTest, CopyingTheEnablesSetsOnlyTheTargetsEnableBitsAndKeepsItsOutputs)
{
    Choose(QStringLiteral("Yard DVR"));
    m_ui.m_pcheckBox_Device->setChecked(false);
    // Enables are copied and client actions are not, so the target's block is the only thing the
    // copy may alter.
    CopyTo(QStringLiteral("Lobby NVR"), true, false);
    // The accepted target alone is a change.
    EXPECT_TRUE(m_pDevicePage->IsChanged());
    Journal::Clear();

    m_pDevicePage->OnBtnSave();

    // One write for the recorder shown and one for the copy target.
    EXPECT_EQ(Writes(kExceptionWrite), 2);
    const std::vector<unsigned char> target = KeptBlock(kLobbyAddress);
    ASSERT_EQ(target.size(), sizeof(tagDAXO_EXCEPTION_V40));
    // HDD Full is off on the target because the source had it unticked when the copy was saved.
    EXPECT_EQ(KeptHandle(target, 0) & 0x04u, 0u);
    // The failed disk stays reported, with the output the target itself links.
    EXPECT_EQ(KeptHandle(target, 1), 0x0Cu);
    EXPECT_EQ(DaxoRecord::Word(target.data() + DaxoException::Record(1), DaxoException::kOutputs), 0u);
    const std::vector<std::string> notices = Notices();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Save successful."), notices.end());
    EXPECT_FALSE(m_pDevicePage->IsChanged());
}

TEST_F(CDeviceEventPageSiteTest, DeviceOfflineIsKeptOnTheClientAndWritesNothingToTheDevice)
{
    Choose(QStringLiteral("Yard DVR"));
    ChooseType(QStringLiteral("Device Offline"));
    EXPECT_FALSE(m_ui.m_pcheckBox_Device->isChecked());
    EXPECT_TRUE(m_ui.m_pTableWidget_Device_AlarmOutput->isHidden());
    // For this type the enable is no bit in the recorder's block. It is kept as TriggerEnable
    // among the client's actions, so the edit leaves the block as it was read and there is nothing
    // to write.
    m_ui.m_pcheckBox_Device->setChecked(true);
    Journal::Clear();

    m_pDevicePage->OnBtnSave();

    EXPECT_EQ(Writes(kExceptionWrite), 0);
    IAbstractNorvDevice* device = YardDevice();
    ASSERT_NE(device, nullptr);
    TriggerActionStruct action;
    // Event type 36 is the one under which the client keeps "Device Offline".
    ASSERT_TRUE(device->GetEvent(action, Event::EventType(36)));
    EXPECT_TRUE(action.TriggerEnable);
    EXPECT_FALSE(m_pDevicePage->IsChanged());
}

TEST_F(CDeviceEventPageSiteTest, SavingWithoutAChangeWritesNothing)
{
    Choose(QStringLiteral("Yard DVR"));
    Journal::Clear();

    m_pDevicePage->OnBtnSave();

    EXPECT_EQ(Writes(kExceptionWrite), 0);
    const std::vector<std::string> notices = Notices();
    // A save with nothing to write still reports success, and reports it once.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Save successful.");
}

TEST_F(CDeviceEventPageSiteTest, ARefusedWriteIsNamedAndTheFormShowsTheLoadedValues)
{
    Choose(QStringLiteral("Yard DVR"));
    m_ui.m_pcheckBox_Device->setChecked(false);
    // The failure is set after the device was chosen and applies to the write command only, so
    // loading worked and just the save is refused.
    DaxoSim::FailConfig(kExceptionWrite, DaxoSim::kErrorRefused);
    // The failure stays in the simulator until it is lifted, so a guard does it even when an
    // assertion leaves the test early.
    CScopeGuard restore([] { DaxoSim::SucceedConfig(kExceptionWrite); });

    m_pDevicePage->OnBtnSave();

    const std::vector<std::string> notices = Notices();
    EXPECT_NE(
        std::find(notices.begin(), notices.end(), "Device Event Configuration Save failed! Error item:\nYard DVR"),
        notices.end());
    // The refused edit is dropped, not held for another try: the box is ticked again as loaded and
    // the page counts as unchanged.
    EXPECT_TRUE(m_ui.m_pcheckBox_Device->isChecked());
    EXPECT_FALSE(m_pDevicePage->IsChanged());
}

TEST_F(CDeviceEventPageSiteTest, AnUnreadBlockIsNeverOfferedNorWritten)
{
    DaxoSim::FailConfig(kExceptionRead, DaxoSim::kErrorRefused);
    CScopeGuard restore([] { DaxoSim::SucceedConfig(kExceptionRead); });
    // Answers the error dialog that the failed read opens while the device is being chosen.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Choose(QStringLiteral("Yard DVR"));

    EXPECT_FALSE(m_ui.m_pBtnDeviceSave->isEnabled());
    Journal::Clear();
    // Save is called directly because the disabled button alone would not prove the rule. A block
    // that was never read holds none of the recorder's settings, and writing it would replace
    // them.
    m_pDevicePage->Save();
    EXPECT_EQ(Writes(kExceptionWrite), 0);
}

TEST_F(CDeviceEventPageSiteTest, ADeviceWhoseBlockWasNotReadAsksNothingWhenLeft)
{
    DaxoSim::FailConfig(kExceptionRead, DaxoSim::kErrorRefused);
    CScopeGuard restore([] { DaxoSim::SucceedConfig(kExceptionRead); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm); // the device library's error
    Choose(QStringLiteral("Yard DVR"));
    // The error must have used up the Confirm. Otherwise it would still be queued and could answer
    // a later question in place of the Cancel pushed below.
    ASSERT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    // Failures are set for a command and not for a device, so the read has to work again before
    // the next recorder can load.
    DaxoSim::SucceedConfig(kExceptionRead);
    // Taken by a question about changes, should one come.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);

    EXPECT_FALSE(m_pDevicePage->IsChanged());
    Choose(QStringLiteral("Lobby NVR"));

    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    // An enabled save button shows that the second recorder's block was read after the first one's
    // failure.
    EXPECT_TRUE(m_ui.m_pBtnDeviceSave->isEnabled());
}

TEST_F(CDeviceEventPageSiteTest, TheTypesFollowTheCapabilityOrTheDefaultsOfTheDeviceKind)
{
    struct Case
    {
        const char* device;
        int kind;          // -1: as the tree gives it
        const char* entry; // the recorder's own capability entry; null keeps the site's
        const char* types;
    };
    // The fourth case traced: 15 gives POE Power Exception, 2 and 3 give no row, 10 gives an empty
    // row, 12 gives no row and 0 gives HDD Full. "Device Offline" is then added at the end. The
    // video platform has a list of its own, which does not end with "Device Offline".
    const Case cases[] = {
        // The network recorder's capability lists no types: the twelve defaults.
        {"Lobby NVR", -1, nullptr,
         "HDD Full|HDD Fault|Illegal Access|Video Out Standard Mismatch|Video Signal Exception|Record | Capture "
         "Exception|Array Exception|Input/recording resolution mismatch|Spare Exception|Sub System Exception|Fan "
         "Exception|POE Power Exception|Device Offline"},
        {"Lobby NVR", 1, nullptr, "Illegal Access|Device Offline"},
        {"Lobby NVR", 8, nullptr, "Illegal Access|Device Offline"},
        // In the device's order; no row for the network, address and temperature exceptions; 10 has no text.
        {"Yard DVR", -1, R"({"deviceException": {"segments": 8, "types": [15, 2, 10, 3, 12, 0]}})",
         "POE Power Exception||HDD Full|Device Offline"},
        {"Yard DVR", kVideoPlatform, nullptr,
         "Fan Exception|Sub System Exception|Illegal Access|Optical Exception|Front Panel Exception|Temperature "
         "Exception|Hot Plug"},
    };
    CScopeGuard restore([] { CravelSim::ClearDeviceEntry(kYardAddress, kSitePort); });
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.device) + " " + std::to_string(each.kind));
        // Cleared before each case, so that the entry set for the fourth case does not decide the
        // types of the fifth, which uses the same recorder.
        CravelSim::ClearDeviceEntry(kYardAddress, kSitePort);
        if (each.entry != nullptr)
        {
            ASSERT_TRUE(CravelSim::SetDeviceEntry(kYardAddress, kSitePort, each.entry));
        }
        if (each.kind == -1)
        {
            Choose(QString::fromLatin1(each.device));
        }
        else
        {
            ChooseAs(QString::fromLatin1(each.device), each.kind);
        }
        EXPECT_EQ(Types().join(QLatin1Char('|')).toStdString(), each.types);
        // Every list starts at its first row with nothing edited, so going on to the next case
        // raises no question.
        EXPECT_EQ(m_ui.m_pComboBoxType->currentIndex(), 0);
        EXPECT_TRUE(m_ui.m_pBtnDeviceSave->isEnabled());
        EXPECT_FALSE(m_pDevicePage->IsChanged());
    }
}

TEST_F(CDeviceEventPageSiteTest, ATypeWithoutATextKeepsItsClientActionsAtSaveAndCopy)
{
    const char* entry = R"({"deviceException": {"segments": 8, "types": [0, 10]}})";
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kYardAddress, kSitePort, entry));
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobbyAddress, kSitePort, entry));
    CScopeGuard restore([] { CravelSim::ClearDeviceEntry(kYardAddress, kSitePort); });
    Choose(QStringLiteral("Yard DVR"));
    ASSERT_EQ(Types().join(QLatin1Char('|')).toStdString(), "HDD Full||Device Offline");
    // Chosen by row, as the type has no text to search for. Row 0 is HDD Full, row 1 is type 10.
    m_ui.m_pComboBoxType->setCurrentIndex(1);
    // The first two rows of the other actions are the alarm sound and the e-mail, checked below as
    // TriggerAlarmSound and TriggerSendEmail.
    m_ui.m_pTableWidget_Device_Other->item(0, 0)->setCheckState(Qt::Checked);
    m_ui.m_pTableWidget_Device_Other->item(1, 0)->setCheckState(Qt::Checked);
    // Only the client actions are copied this time, so the target receives the two ticks without
    // its enables being touched.
    CopyTo(QStringLiteral("Lobby NVR"), false, true);

    m_pDevicePage->OnBtnSave();

    EXPECT_TRUE(Has(Notices(), "Save successful."));
    for (const char* name : {"Yard DVR", "Lobby NVR"})
    {
        SCOPED_TRACE(name);
        IAbstractNorvDevice* device = DeviceNamed(name);
        ASSERT_NE(device, nullptr);
        TriggerActionStruct action;
        // The same key has to work for the recorder shown and for the copy target, since the save
        // stores both.
        ASSERT_TRUE(device->GetEvent(action, kNoEventType));
        EXPECT_TRUE(action.TriggerAlarmSound);
        EXPECT_TRUE(action.TriggerSendEmail);
    }
    // Read again: the row shows what was saved.
    Choose(QStringLiteral("Lobby NVR"));
    Choose(QStringLiteral("Yard DVR"));
    m_ui.m_pComboBoxType->setCurrentIndex(1);
    EXPECT_EQ(m_ui.m_pTableWidget_Device_Other->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(m_ui.m_pTableWidget_Device_Other->item(1, 0)->checkState(), Qt::Checked);
}

TEST_F(CDeviceEventPageSiteTest, ARefusedBlockReadShowsItsOwnErrorNotTheCapabilityQuerys)
{
    DaxoSim::FailConfig(kExceptionRead, DaxoSim::kErrorBufferSmall);
    // The capability query after the read fails with another code.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kYardAddress, kSitePort, R"({"eventAbility": 91})"));
    CScopeGuard restore(
        []
        {
            DaxoSim::SucceedConfig(kExceptionRead);
            CravelSim::ClearDeviceEntry(kYardAddress, kSitePort);
        });
    // Drops the notices collected so far, so that the error list below holds only those from
    // choosing the device.
    VistrelSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Choose(QStringLiteral("Yard DVR"));

    // The expected text is taken from the same controller by error code, so the test does not
    // depend on its wording.
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    ASSERT_NE(facade, nullptr);
    std::vector<std::string> errors;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == VistrelSim::NoticeKind::LastError)
        {
            errors.push_back(notice.detail.toStdString());
        }
    }
    // Exactly one error is expected, that of the block read. The capability query fails later with
    // its own code, so a page that asked for the last error after the query would show the wrong
    // text.
    EXPECT_EQ(errors,
              std::vector<std::string>{facade->GetErrorInfoByCode(1, DaxoSim::kErrorBufferSmall).toStdString()});
    EXPECT_FALSE(m_ui.m_pBtnDeviceSave->isEnabled());
}

TEST_F(CDeviceEventPageSiteTest, ADeviceThatCannotLogInSaysSoWhileItsTabIsTheOperators)
{
    struct Case
    {
        QWidget* tab;
        bool told;
    };
    const Case cases[] = {{m_ui.m_pTabWidgetPage3, true}, {m_ui.m_pTabWidgetPage2, false}};
    // A fatal assertion inside TakeOffline would only leave that helper, so the wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(TakeOffline(kGate));
    // In Qt a widget inside a hidden window is not visible even on the current tab, so the frame
    // is shown to put the tab really in front of the operator.
    m_frame.show();
    CScopeGuard hide([this] { m_frame.hide(); });
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.told);
        m_ui.m_pTabWidget->setCurrentWidget(each.tab);
        // Without the reset the message of the first case would still be listed and the second
        // case, which expects none, would fail.
        OxelGUIToolkitSim::Reset();
        Choose(QStringLiteral("Yard DVR"));

        EXPECT_EQ(Has(Notices(), "Yard DVR: Failed to connect to the device."), each.told);
        // The tab decides only whether the message is shown. In both cases the title names the
        // device and the form stays closed to edits.
        EXPECT_EQ(m_ui.m_pLabelTitle_Device->text().toStdString(), "Yard DVR Event Configuration");
        EXPECT_FALSE(m_ui.m_pBtnDeviceSave->isEnabled());
        EXPECT_FALSE(m_ui.m_pcheckBox_Device->isEnabled());
    }
}

TEST_F(CDeviceEventPageSiteTest, ChangingTheTypeAfterAnEditAsksToSaveAndKeepsOrDropsTheEdit)
{
    struct Case
    {
        const char* next;
        OxelGUIToolkitSim::Answer answer;
        int writes;
        bool hddFullEnabled; // as the page shows it afterwards
    };
    // The third case matters because "Device Offline" never writes to the recorder: if the page
    // saved the newly chosen type instead of the edited one, the count would be 0 and not 1.
    const Case cases[] = {
        {"HDD Fault", OxelGUIToolkitSim::Answer::Confirm, 1, false},
        {"HDD Fault", OxelGUIToolkitSim::Answer::Cancel, 0, true},
        // The edited type is saved, not the one chosen.
        {"Device Offline", OxelGUIToolkitSim::Answer::Confirm, 1, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.next) + (each.writes != 0 ? " yes" : " no"));
        // HDD Full enabled again on the recorder after an earlier case's save.
        std::vector<unsigned char> block = KeptBlock();
        // Only bit 0x04 is added, and the record's other bits stay: 0x08 would become 0x0C.
        // Without this the second case would start from the disabled state the first one saved.
        if (!block.empty())
        {
            std::uint8_t* record = block.data() + DaxoException::Record(0);
            DaxoRecord::SetWord(record, DaxoException::kHandleType,
                                DaxoRecord::Word(record, DaxoException::kHandleType) | 0x04u);
            ASSERT_TRUE(DaxoSim::SetChannelConfig(kYardAddress, kSitePort, kExceptionRead, 0, block));
        }
        // The recorder is already the current one after the first case, so this also relies on the
        // page reading the block again when the same device is chosen.
        Choose(QStringLiteral("Yard DVR"));
        ASSERT_EQ(m_ui.m_pComboBoxType->currentText().toStdString(), "HDD Full");
        ASSERT_TRUE(m_ui.m_pcheckBox_Device->isChecked());
        m_ui.m_pcheckBox_Device->setChecked(false);
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        OxelGUIToolkitSim::PushAnswer(each.answer);

        ChooseType(QString::fromLatin1(each.next));

        EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Question),
                  std::vector<std::string>{"Event config parameters have been modified, do you want to save?"});
        // Either answer lets the change of type go ahead. Confirm saves the edit first, Cancel
        // discards it.
        EXPECT_EQ(m_ui.m_pComboBoxType->currentText().toStdString(), each.next);
        EXPECT_EQ(Writes(kExceptionWrite), each.writes);
        EXPECT_EQ((KeptHandle(KeptBlock(), 0) & 0x04u) != 0, each.hddFullEnabled);
        EXPECT_FALSE(m_pDevicePage->IsChanged());
        ChooseType(QStringLiteral("HDD Full"));
        // Back on HDD Full the box agrees with the block: unticked after Confirm, ticked after
        // Cancel.
        EXPECT_EQ(m_ui.m_pcheckBox_Device->isChecked(), each.hddFullEnabled);
    }
}

TEST_F(CDeviceEventPageSiteTest, AVideoPlatformShowsItsTemperatureRangeAndSavesOnlyValuesInIt)
{
    std::vector<unsigned char> block(sizeof(tagDAXO_VIDEOPLATFORMALARMCFG), 0);
    block[DaxoMatrixAlarm::kTemperatureEnable] = 1;
    // Temperatures are kept in hundredths, so 4250 is shown as 42.50. The minimum is negative and
    // goes into an unsigned word: -1000 is stored as 0xFFFFFC18 and shown as -10.00.
    DaxoRecord::SetWord(block.data(), DaxoMatrixAlarm::kMaxTemperature, 4250);
    DaxoRecord::SetWord(block.data(), DaxoMatrixAlarm::kMinTemperature, std::uint32_t(-1000));
    DaxoRecord::SetWord(block.data(), DaxoMatrixAlarm::kTemperatureHandle, 0x04);
    // Switches on another alarm in the same block. It is looked at again after each save to prove
    // that a temperature save leaves it alone.
    DaxoRecord::SetWord(block.data(), DaxoMatrixAlarm::OtherHandle(0), 0x04);
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kYardAddress, kSitePort, kMatrixRead, kMatrixChannel, block));
    // The tree reports this recorder as another kind, so the row has to claim to be a video
    // platform for the page to read the alarm block seeded above.
    ChooseAs(QStringLiteral("Yard DVR"), kVideoPlatform);
    ASSERT_EQ(m_ui.m_pComboBoxType->currentText().toStdString(), "Fan Exception");
    EXPECT_TRUE(m_ui.m_pcheckBox_Device->isChecked());
    // Fan Exception has neither alarm outputs nor a range, so those widgets are hidden. The range
    // and the arming schedule appear with the temperature type.
    EXPECT_TRUE(m_ui.m_pTableWidget_Device_AlarmOutput->isHidden());
    EXPECT_TRUE(m_ui.m_pLineEditMaxValue->isHidden());

    ChooseType(QStringLiteral("Temperature Exception"));
    EXPECT_TRUE(m_ui.m_pcheckBox_Device->isChecked());
    EXPECT_FALSE(m_ui.m_pLineEditMaxValue->isHidden());
    EXPECT_FALSE(m_ui.m_pComboBoxDeviceArmSchedule->isHidden());
    EXPECT_EQ(m_ui.m_pLineEditMaxValue->text().toStdString(), "42.50");
    EXPECT_EQ(m_ui.m_pLineEditMinValue->text().toStdString(), "-10.00");
    EXPECT_FALSE(m_pDevicePage->IsChanged());

    struct Case
    {
        const char* maxValue;
        const char* minValue;
        const char* refusal; // the tool tip; null: saved
        std::int32_t keptMax;
        std::int32_t keptMin;
    };
    // The limits -25 and 85 are themselves allowed, while 85.01 is refused. The refused cases come
    // first because they expect the seeded 4250 and -1000 still in the block. The later ones
    // replace them: 60.5 is kept as 6050 and -5.25 as -525.
    const Case cases[] = {
        {"85.01", "-10", "The max temperature value range is  -25 to 85.", 4250, -1000},
        {"30", "-25.5", "The min temperature value range is  -25 to 85.", 4250, -1000},
        {"10", "20", "The min value can not bigger than max value.", 4250, -1000},
        {"85", "-25", nullptr, 8500, -2500},
        {"60.5", "-5.25", nullptr, 6050, -525},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.maxValue) + " " + each.minValue);
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        m_ui.m_pLineEditMaxValue->setText(QString::fromLatin1(each.maxValue));
        m_ui.m_pLineEditMinValue->setText(QString::fromLatin1(each.minValue));

        m_pDevicePage->OnBtnSave();

        const std::vector<std::string> tips = Shown(OxelGUIToolkitSim::Kind::ToolTip);
        EXPECT_EQ(tips, each.refusal != nullptr ? std::vector<std::string>{each.refusal} : std::vector<std::string>());
        // A refused value must stop the save before the device is called, not after a write of
        // part of the range.
        EXPECT_EQ(Writes(kMatrixWrite), each.refusal != nullptr ? 0 : 1);
        const std::vector<unsigned char> kept = KeptMatrix();
        ASSERT_EQ(kept.size(), sizeof(tagDAXO_VIDEOPLATFORMALARMCFG));
        // The word is turned back into a signed number before comparing: 0xFFFFFDF3 reads as -525.
        EXPECT_EQ(std::int32_t(DaxoRecord::Word(kept.data(), DaxoMatrixAlarm::kMaxTemperature)), each.keptMax);
        EXPECT_EQ(std::int32_t(DaxoRecord::Word(kept.data(), DaxoMatrixAlarm::kMinTemperature)), each.keptMin);
        // The rest of the block stays as the platform has it.
        EXPECT_EQ(DaxoRecord::Word(kept.data(), DaxoMatrixAlarm::OtherHandle(0)), 0x04u);
    }

    // A value out of range keeps the type being edited; declining the save puts the values read back.
    m_ui.m_pLineEditMaxValue->setText(QStringLiteral("99"));
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    ChooseType(QStringLiteral("Hot Plug"));
    EXPECT_EQ(m_ui.m_pComboBoxType->currentText().toStdString(), "Temperature Exception");
    EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::ToolTip),
              std::vector<std::string>{"The max temperature value range is  -25 to 85."});
    // 60.50 comes from the last saved case, kept as 6050. The refused 99 is gone and the text is
    // back to two decimals.
    EXPECT_EQ(m_ui.m_pLineEditMaxValue->text().toStdString(), "60.50");
    EXPECT_FALSE(m_pDevicePage->IsChanged());
}

// The tree's choice reaches the page a moment later: the page loads the device chosen even when the tree has sorted
// its rows again in between.
TEST_F(CDeviceEventPageSiteTest, TheDeviceChosenLoadsWhenTheTreeSortsItsRowsBeforeThePageReadsIt)
{
    const QModelIndex device = WaitForDevice(QStringLiteral("Yard DVR"));
    ASSERT_TRUE(device.isValid());
    auto* rows = qobject_cast<QSortFilterProxyModel*>(const_cast<QAbstractItemModel*>(device.model()));
    ASSERT_NE(rows, nullptr);
    // With a single row, no sort could move the device and the test would prove nothing.
    ASSERT_GE(rows->rowCount(device.parent()), 2) << "another device beside it";
    const QString neighbour = rows->index(device.row() == 0 ? 1 : 0, 0, device.parent()).data().toString();
    // Sends the tree's signal instead of calling Choose, since the delay between signal and page
    // is what is tested. The sort has to follow before events are processed again.
    emit m_ui.m_pDeviceTreeViewWidget->SignalCurrentIndexChanged(device);
    // The order is reversed because sorting in the current order could leave each row where it is.
    rows->sort(0, rows->sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The index still carries the row number from before the sort, so this looks at what stands in
    // that place now.
    ASSERT_NE(rows->index(device.row(), 0, device.parent()).data().toString(), QStringLiteral("Yard DVR"))
        << "the sort moved the row";
    // The space after the name keeps a device with a longer name from matching. If the page took
    // the row number instead of the device, the title would name whatever moved into that row.
    EXPECT_TRUE(WaitFor([&] { return m_ui.m_pLabelTitle_Device->text().startsWith(QStringLiteral("Yard DVR ")); }))
        << m_ui.m_pLabelTitle_Device->text().toStdString() << " (the neighbour is " << neighbour.toStdString() << ")";
}

TEST_F(CDeviceEventPageSiteTest, TheLoadedDeviceDeletedOnTheDevicePageIsForgotten)
{
    Choose(QStringLiteral("Yard DVR"));
    // An unsaved edit is made on purpose: without one the page would count as unchanged even if it
    // had not forgotten the device.
    m_ui.m_pcheckBox_Device->setChecked(false);
    IPluginManagerWidget* manager = Plugin()->GetManagerWidget();
    ASSERT_NE(manager, nullptr);
    QWidget* devicePage = manager->GetPageWidget();
    auto* table = devicePage->findChild<QTableView*>(QStringLiteral("m_pTable"));
    auto* remove = devicePage->findChild<QPushButton*>(QStringLiteral("m_pDeleteBtn"));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(remove, nullptr);
    // At most one exact match is taken from the first column, starting at the top row. The
    // deletion then goes through the plug-in's own page, as an operator would do it.
    const QModelIndexList rows = table->model()->match(table->model()->index(0, 0), Qt::DisplayRole,
                                                       QStringLiteral("Yard DVR"), 1, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    table->selectRow(rows.front().row());
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    remove->click();
    // The deletion reaches the tree only after events are processed. The checks on the page wait
    // until the device is gone there.
    ASSERT_TRUE(WaitFor(
        [this]
        {
            return !FindDevice(m_ui.m_pDeviceTreeViewWidget->GetModel(), QModelIndex(), QStringLiteral("Yard DVR"))
                        .isValid();
        }));
    // The deletion's own question and notices are dropped, otherwise they would count in the
    // comparisons below.
    OxelGUIToolkitSim::Reset();
    Journal::Clear();

    // Nothing reaches the deleted device: no question when another is chosen, no write at a save.
    EXPECT_FALSE(m_pDevicePage->IsChanged());
    m_pDevicePage->OnBtnSave();
    EXPECT_EQ(Writes(kExceptionWrite), 0);
    // With no device loaded a save has nothing to do, and it ends like one without changes, with
    // the single success notice.
    EXPECT_EQ(Notices(), std::vector<std::string>{"Save successful."});
    Choose(QStringLiteral("Lobby NVR"));
    EXPECT_TRUE(Shown(OxelGUIToolkitSim::Kind::Question).empty());
    EXPECT_EQ(m_ui.m_pLabelTitle_Device->text().toStdString(), "Lobby NVR Event Configuration");
}
} // namespace
} // namespace tessel::test

// The device combination models over the families' fake managers, as the plug-in host hands them out.
#include "ui/resources/CheckedACSDeviceModel.h"
#include "ui/resources/CheckedCalvorDeviceModel.h"
#include "ui/resources/CheckedDeviceModel.h"
#include "ui/resources/CheckedMatrixModel.h"
#include "ui/resources/DeviceCombinationModel.h"
#include "ui/resources/EncodeDeviceCombinationModel.h"
#include "ui/resources/RemoteDeviceModel.h"

#include <PluginAPI/Device/AbstractRegion.h>

#include "tests/ui/resources/ResourceModelTest.h"

#include <Vistrel/ICalvorDeviceMgrModel.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>

#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fills fake device managers, starts their plug-ins and builds the combination models on top,
// which join the device families into one list of top-level rows. The tests check the row order,
// the refresh and import buttons a row carries, the lookups by GUID and id, and the getters for
// ticked rows. Devices added while a model is live reach it by two routes: transport devices after
// a Refresh of their part, maker devices through a report from the fake. The last tests use a
// plain item model as a part and a model that stays empty.
constexpr int kNodeType = 657;
constexpr int kRefreshIcon = 436;
constexpr int kRefreshTip = 466;
constexpr int kImportIcon = 437;
constexpr int kImportTip = 467;

// "R" for the refresh button, "I" for the import button, each only when both its roles are set.
std::string Buttons(const QModelIndex& row)
{
    std::string buttons;
    // A row without the role gives an invalid variant, which converts to a null pixmap, so an
    // undressed row ends up as an empty string.
    if (!row.data(kRefreshIcon).value<QPixmap>().isNull() && row.data(kRefreshTip).toString() == "Refresh")
    {
        buttons += "R";
    }
    if (!row.data(kImportIcon).value<QPixmap>().isNull() && row.data(kImportTip).toString() == "Import to Group")
    {
        buttons += "I";
    }
    return buttons;
}

std::vector<std::string> ButtonsOfRows(const QAbstractItemModel& model)
{
    std::vector<std::string> buttons;
    // Visits the top-level rows only; channels, doors and zones below them are not looked at.
    for (int row = 0; row < model.rowCount(); ++row)
    {
        buttons.push_back(Buttons(model.index(row, 0)));
    }
    return buttons;
}

class DeviceModelsTest : public CResourceModelTest
{
protected:
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        // One device per family is put in before any plug-in starts: transport id 9, cloud id 7
        // and panel id 3. The maker device "Hall" with the GUID "dev-guid", which the tests also
        // expect, is not added here.
        AbstractDeviceStruct& transport = m_transport.AddDevice(9);
        transport.strDeviceName = "Other NVR";
        transport.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
        m_quelt.AddDevice(7, "QL7").strDeviceName = "Cloud camera";
        AbstractDeviceStruct& panel = m_calvor.AddDevice(3);
        panel.strDeviceName = "Panel";
        panel.eDeviceCategory = static_cast<Device::DeviceCategory>(104);
    }

    // Asks for device rows alone; tests that need children switch on further flags in the returned
    // value.
    static Vistrel::NorvDeviceNodeParam Devices()
    {
        Vistrel::NorvDeviceNodeParam param;
        param.bDevice = true;
        return param;
    }

    // Changes the fake manager only. A test has to call Refresh on the transport part before a
    // live model is expected to show the device.
    void AddTransport(unsigned int id)
    {
        AbstractDeviceStruct& device = m_transport.AddDevice(id);
        device.strDeviceName = "NVR " + std::to_string(id);
        device.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
    }

    // The GUID doubles as the name, so a device added as "later" is expected as the row text
    // "later". The record is filled in before ReportDevice announces it, and no Refresh is needed
    // afterwards.
    void AddMakerDevice(const std::string& guid)
    {
        auto device = m_norv.AddDevice(guid, -1);
        device->stRecord.strDeviceName = guid;
        device->stRecord.strDeviceGUID = guid;
        device->stRecord.eDeviceCategory = Device::ENCODE_DEVICE;
        m_norv.ReportDevice(1, guid);
    }
};

TEST_F(DeviceModelsTest, TheFamiliesStackInTheirFixedOrderAndTheirRowsCarryTheButtonsTheirKindGets)
{
    StartAllFamilies();
    CDeviceCombinationModel model(nullptr, true, true, true, true, false, Devices(), true,
                                  Vistrel::CalvorDeviceParam());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_THAT(Texts(model, Qt::DisplayRole), ElementsAre("Other NVR", "Cloud camera", "Hall", "Panel"));
    // Transport devices and alarm panels are refreshed by their managers only.
    EXPECT_THAT(ButtonsOfRows(model), ElementsAre("I", "RI", "RI", "I"));
    ASSERT_NE(model.GetNorvDeviceMgrModel(), nullptr);
    ASSERT_NE(model.CalvorDeviceMgrModel(), nullptr);
    // The explicit std::string and the unsigned literal choose between the two lookups, one by
    // GUID and one by id. The id 3 is the panel's.
    EXPECT_NE(model.GetDevice(std::string("dev-guid")), nullptr);
    EXPECT_EQ(model.GetDevice(std::string("no-guid")), nullptr);
    EXPECT_NE(model.GetDevice(3u), nullptr);
    ASSERT_NE(model.FindDeviceModelByDeviceGUID("dev-guid"), nullptr);
    EXPECT_EQ(model.FindDeviceModelByDeviceGUID("dev-guid")->text(), "Hall");
    ASSERT_NE(model.FindDeviceModelByDeviceID(3), nullptr);
    EXPECT_EQ(model.FindDeviceModelByDeviceID(3)->text(), "Panel");

    // Two transport devices in one insertion both get their button; a later maker device both.
    AddTransport(10);
    AddTransport(12);
    // One Refresh after both additions brings the two devices in together, which checks that every
    // row of an inserted range is dressed and not just the first.
    model.GetTransportThirdPartyDeviceMgrModel()->Refresh();
    AddMakerDevice("later");
    ProcessEvents();
    // New rows join the end of their own family's block, not the end of the list: "NVR 10" and
    // "NVR 12" come before the cloud camera, and "later" before the panel.
    EXPECT_THAT(Texts(model, Qt::DisplayRole),
                ElementsAre("Other NVR", "NVR 10", "NVR 12", "Cloud camera", "Hall", "later", "Panel"));
    EXPECT_THAT(ButtonsOfRows(model), ElementsAre("I", "I", "I", "RI", "RI", "RI", "I"));
}

TEST_F(DeviceModelsTest, WithoutButtonsNoRowIsDressedAndAMissingFamilyHasNoPart)
{
    // The cloud and alarm panel plug-ins are not started, so those families have no manager to
    // build a part from.
    StartPlugins({"FakeManagerNorv.so", "FakeManagerTransport.so"});
    // Compared with the test above, the fourth flag is off and the fifth on.
    CDeviceCombinationModel model(nullptr, true, true, true, false, true, Devices(), true,
                                  Vistrel::CalvorDeviceParam());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_THAT(Texts(model, Qt::DisplayRole), ElementsAre("Other NVR", "Hall"));
    // A missing family shows up as null from its getter and from the lookups that depend on it, so
    // callers have to check before use.
    EXPECT_EQ(model.GetQueltAccountMgrModel(), nullptr);
    EXPECT_EQ(model.CalvorDeviceMgrModel(), nullptr);
    EXPECT_EQ(model.GetDevice(3u), nullptr);
    EXPECT_EQ(model.FindDeviceModelByDeviceID(3), nullptr);
    AddTransport(10);
    model.GetTransportThirdPartyDeviceMgrModel()->Refresh();
    AddMakerDevice("later");
    ProcessEvents();
    // Four rows, two from the start and two added later, and none of them carries a button.
    EXPECT_THAT(ButtonsOfRows(model), ElementsAre("", "", "", ""));
}

TEST_F(DeviceModelsTest, TheCheckedDeviceModelGivesTheTickedRowsOfEachFamily)
{
    StartAllFamilies();
    // Added after the plug-ins started but before the model is built, so the model finds it on its
    // first read without a Refresh.
    m_quelt.AddDevice(8, "QL8").strDeviceName = "Second cloud camera";
    CCheckedDeviceModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_THAT(Texts(model, Qt::DisplayRole),
                ElementsAre("Other NVR", "Cloud camera", "Second cloud camera", "Hall", "Panel"));
    EXPECT_THAT(ButtonsOfRows(model), ElementsAre("", "", "", "", ""));
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    // Row 1, the first cloud camera, is left out, so the cloud getter has to tell two rows of the
    // same family apart.
    for (int row : {0, 2, 3, 4})
    {
        ASSERT_TRUE(model.setData(model.index(row, 0), Qt::Checked, Qt::CheckStateRole));
    }
    // Stored under its own role: the maker-device part's own check state is untouched.
    EXPECT_EQ(model.index(3, 0).data(360).toInt(), Qt::Checked);
    EXPECT_FALSE(model.GetNorvDeviceMgrModel()->index(0, 0).data(Qt::CheckStateRole).isValid());
    // A partial check does not count as ticked: id 7 is absent from the cloud ids below.
    model.setData(model.index(1, 0), Qt::PartiallyChecked, Qt::CheckStateRole);

    EXPECT_THAT(model.GetCheckedTransportThirdPartyDeviceIDs(), ElementsAre(9u));
    EXPECT_THAT(model.GetCheckedQueltDeviceIDs(), ElementsAre(8u));
    EXPECT_THAT(model.GetCheckedCalvorDeviceIDs(), ElementsAre(3u));
    EXPECT_THAT(model.GetCheckedNorvDeviceGUIDs(), ElementsAre("dev-guid"));
    ASSERT_EQ(model.GetCheckedNorvDevices().size(), 1);
    // The indexes belong to the combined model. "Hall" is row 3 here, though it is row 0 in its
    // own part.
    EXPECT_EQ(model.GetCheckedNorvDevices()[0].row(), 3);
    EXPECT_EQ(model.GetCheckedTransportThirdPartyDevices().size(), 1);
    EXPECT_EQ(model.GetCheckedQueltDevices().size(), 1);
    EXPECT_EQ(model.GetCheckedCalvorDevices().size(), 1);

    model.SetAllCheckState(Qt::Checked);
    // The cloud camera that was only partially checked is now fully ticked too, so both ids appear
    // in row order.
    EXPECT_THAT(model.GetCheckedQueltDeviceIDs(), ElementsAre(7u, 8u));
    model.SetAllCheckState(Qt::Unchecked);
    EXPECT_THAT(model.GetCheckedNorvDeviceGUIDs(), IsEmpty());
    EXPECT_THAT(model.GetCheckedTransportThirdPartyDeviceIDs(), IsEmpty());
}

TEST_F(DeviceModelsTest, TheEncodeDeviceModelAlwaysCarriesTheButtonsOfTheFamiliesItWasAskedFor)
{
    StartAllFamilies();
    CEncodeDeviceCombinationModel::EncodeDeviceCombinationModelParam param;
    // The cloud flag is left at its default here, and the model then has no cloud part although
    // that plug-in is running.
    param.bTransport = true;
    param.bNorv = true;
    CEncodeDeviceCombinationModel model(nullptr, param);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_THAT(Texts(model, Qt::DisplayRole), ElementsAre("Other NVR", "Hall"));
    EXPECT_THAT(ButtonsOfRows(model), ElementsAre("I", "RI"));
    EXPECT_EQ(model.GetQueltDeviceMgrModel(), nullptr);
    EXPECT_NE(model.GetTransportThirdPartyDeviceMgrModel(), nullptr);
    EXPECT_NE(model.GetNorvDeviceMgrModel(), nullptr);
    AddMakerDevice("later");
    AddTransport(10);
    model.GetTransportThirdPartyDeviceMgrModel()->Refresh();
    ProcessEvents();
    // The maker device was added first, but the rows stay grouped by family: two transport rows
    // with "I", then two maker rows with "RI".
    EXPECT_THAT(ButtonsOfRows(model), ElementsAre("I", "I", "RI", "RI"));

    // The cloud devices come with their channels here.
    param.bQuelt = true;
    // The channel is added before the second model is built, so it is part of that model's first
    // read.
    m_quelt.AddChannel(7, 70, 1);
    CEncodeDeviceCombinationModel withCloud(nullptr, param);
    ASSERT_NE(withCloud.GetQueltDeviceMgrModel(), nullptr);
    // Row 2 is the cloud camera, since the transport family now has two devices in front of it;
    // its single child is the channel added above.
    EXPECT_EQ(withCloud.rowCount(withCloud.index(2, 0)), 1);
}

TEST_F(DeviceModelsTest, TheAccessControlModelAppendsTheTickedDevicesAndChildren)
{
    auto door = m_norv.AddDoor("dev-guid", "door-1", 1);
    door->stRecord.strDoorName = "Front door";
    auto input = m_norv.AddAlarmInput("dev-guid", "input-1", 1);
    input->stRecord.strAlarmInputName = "Window";
    // This device gets no doors or inputs, which makes it the case of a device without children.
    auto bare = m_norv.AddDevice("bare", -1);
    bare->stRecord.strDeviceGUID = "bare";
    bare->stRecord.strDeviceName = "Bare";
    StartAllFamilies();
    Vistrel::NorvDeviceNodeParam param = Devices();
    // Doors and alarm inputs become child rows of their device, so "Hall" has two children and
    // "Bare" none.
    param.bDoor = true;
    param.bAlarmInput = true;
    CCheckedACSDeviceModel model(param);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_THAT(Texts(model, Qt::DisplayRole), ElementsAre("Hall", "Bare"));
    const QModelIndex hall = model.index(0, 0);
    ASSERT_EQ(model.rowCount(hall), 2);
    for (const QModelIndex& row : {hall, model.index(0, 0, hall), model.index(1, 0, hall), model.index(1, 0)})
    {
        EXPECT_EQ(row.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }

    // A ticked device with children gives nothing of its own.
    std::vector<std::string> items{"kept"};
    model.setData(hall, Qt::Checked, Qt::CheckStateRole);
    model.GetCheckedItems(items);
    EXPECT_THAT(items, ElementsAre("kept"));
    for (int row = 0; row < model.rowCount(hall); ++row)
    {
        model.setData(model.index(row, 0, hall), Qt::Checked, Qt::CheckStateRole);
    }
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    model.GetCheckedItems(items);
    // The results follow the rows, with the input before the door. "Bare" is ticked and has no
    // children, so it gives its own GUID, while the ticked "Hall" still gives nothing.
    EXPECT_THAT(items, ElementsAre("kept", "input-1", "door-1", "bare"));
    // This reaches the top-level rows only. "Hall" and "Bare" lose their ticks, and the input and
    // the door below "Hall" are still returned.
    model.SetAllCheckState(Qt::Unchecked);
    items.clear();
    model.GetCheckedItems(items);
    EXPECT_EQ(items.size(), 2u) << "the children keep their own ticks";
}

TEST_F(DeviceModelsTest, TheAlarmPanelModelAppendsTheTickedPanelsAndZones)
{
    m_calvor.AddZone(3, 31)->stRecord.strRegionGUID = "zone-31";
    m_calvor.AddZone(3, 32)->stRecord.strRegionGUID = "zone-32";
    // A panel without zones, set beside panel 3 with its two zones.
    m_calvor.AddDevice(4).strDeviceName = "Bare panel";
    StartAllFamilies();
    Vistrel::CalvorDeviceParam param;
    param.bDevice = true;
    param.bZone = true;
    CCheckedCalvorDeviceModel model(param);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_THAT(Texts(model, Qt::DisplayRole), ElementsAre("Panel", "Bare panel"));
    const QModelIndex panel = model.index(0, 0);
    ASSERT_EQ(model.rowCount(panel), 2);
    std::vector<unsigned int> items{99};
    model.setData(model.index(1, 0, panel), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    model.setData(panel, Qt::Checked, Qt::CheckStateRole);
    model.GetCheckedItems(items);
    // 99 was in the list already, 32 is a zone and 4 is the panel without zones. Panel 3 is ticked
    // but has children, so its own id is not added. Zone and panel ids share one list with nothing
    // to tell them apart.
    EXPECT_THAT(items, ElementsAre(99u, 32u, 4u));
}

// A panel's row hands out a copy of one zone by its number and takes it back; the other zones it read go back
// at once.
TEST_F(DeviceModelsTest, APanelRowHandsOutOneZoneCopyAndTakesItBack)
{
    m_calvor.AddZone(3, 31)->stRecord.strRegionGUID = "zone-31";
    m_calvor.AddZone(3, 32)->stRecord.strRegionGUID = "zone-32";
    StartAllFamilies();
    Vistrel::CalvorDeviceParam param;
    param.bZone = true;
    CDeviceCombinationModel model(nullptr, false, false, false, false, false, Devices(), true, param);
    Vistrel::CICalvorDeviceModel* panel = model.FindDeviceModelByDeviceID(3);
    ASSERT_NE(panel, nullptr);
    // The count is taken once the model exists, so the checks below measure only what the zone
    // calls add or give back.
    const size_t before = m_calvor.Outstanding();
    tessel::IAbstractRegion* zone = panel->CreateZoneCopy(32);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetRegionGUID(), "zone-32");
    EXPECT_EQ(m_calvor.Outstanding(), before + 1);
    // The panel has no zone 33: the result is null and the count does not move, so there is
    // nothing to give back.
    EXPECT_EQ(panel->CreateZoneCopy(33), nullptr);
    EXPECT_EQ(m_calvor.Outstanding(), before + 1);
    // The caller holds the copy until this call, which goes to the panel row that made it and
    // brings the count back to where it began.
    EXPECT_TRUE(panel->DestroyZoneCopy(zone));
    EXPECT_EQ(m_calvor.Outstanding(), before);
    EXPECT_EQ(m_calvor.ForeignReleases(), 0u);
}

TEST_F(DeviceModelsTest, TheMatrixModelGivesTheTickedMatrixRowsOfItsParts)
{
    CCheckedMatrixModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 1);
    QStandardItemModel matrices;
    for (const auto& row : {std::make_pair(40, "m-1"), std::make_pair(41, "other"), std::make_pair(40, "m-2")})
    {
        // appendRow hands the item over to the matrices model, which deletes it.
        auto* item = new QStandardItem(row.second);
        // The node type decides which rows count as matrices: two rows have 40 and one has 41.
        item->setData(row.first, kNodeType);
        item->setData(row.second, 715);
        matrices.appendRow(item);
    }
    ASSERT_TRUE(model.AddModel(&matrices));
    model.SetAllCheckState(Qt::Checked);
    // All three rows are ticked, but the row of type 41 is filtered out of the result.
    EXPECT_THAT(model.GetCheckedMatrixs(), ElementsAre("m-1", "m-2"));
    // The ticks are kept in the combined model; the source items are not written to.
    EXPECT_FALSE(matrices.item(0)->data(Qt::CheckStateRole).isValid());
    model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_THAT(model.GetCheckedMatrixs(), ElementsAre("m-2"));
}

TEST_F(DeviceModelsTest, TheRemoteDeviceModelShowsNothing)
{
    Tessel::CRemoteDeviceModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    // Even without rows the model reports one column.
    EXPECT_EQ(model.columnCount(), 1);
}
} // namespace
} // namespace tessel::test

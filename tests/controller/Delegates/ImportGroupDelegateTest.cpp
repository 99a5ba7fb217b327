#include "controller/Plugin/ImportGroupDelegate.h"

#include "tests/logical/Imports/ImportTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
using Kind = IGroupManagerObserver;
} // namespace

// What reaches the group manager is seen in its import record: the by-ID form passes an empty GUID, the
// by-GUID form the device ID 4294967295 (read back as -1).
TEST_F(CImportTest, TheImportDelegateFillsTheMissingKeyOfEachForm)
{
    const std::unique_ptr<IImportGroup> delegate(new CImportGroupDelegate);

    EXPECT_FALSE(delegate->ImportDevice2Group(7u, "nobody", Device::ENCODE_DEVICE, false));
    IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iDeviceID, 7);
    EXPECT_EQ(record.strDeviceGUID, "");
    EXPECT_EQ(record.strPluginID, "nobody");

    EXPECT_FALSE(delegate->ImportDevice2Group(std::string("dev-guid"), "nobody", Device::ENCODE_DEVICE, false));
    DrainNotifications();
    record = m_imports.Imports().back();
    EXPECT_EQ(record.iDeviceID, -1);
    EXPECT_EQ(record.strDeviceGUID, "dev-guid");
    EXPECT_EQ(record.stError, (Tamber::Error::_ErrorCode{0, 103}));
}

TEST_F(CImportTest, TheImportDelegateImportsAHallAndACloudAccount)
{
    const std::unique_ptr<IImportGroup> delegate(new CImportGroupDelegate);
    AddChannels(2);
    m_quelt.AddAccount(5, "Acme");
    m_quelt.AddDevice(70, "SN70").strDeviceName = "Roof";
    m_quelt.AddChannel(70, 700, 1);

    ASSERT_TRUE(delegate->ImportDevice2Group(std::string("dev-guid"), kNorvPlugin, Device::ENCODE_DEVICE, false));
    ASSERT_TRUE(delegate->ImportQueltAccount2Group(5, kQueltPlugin));

    DrainNotifications();
    const std::vector<IGroupManagerObserver::Param> records = m_imports.Imports();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].iType, Kind::DEVICE_IMPORTED);
    EXPECT_EQ(records[0].vecCameraIDs.size(), 2u);
    EXPECT_EQ(records[1].iType, Kind::QUELT_ACCOUNT_IMPORTED);
    EXPECT_EQ(records[1].strCreatedGroupName, "Acme");
}
} // namespace tessel::test

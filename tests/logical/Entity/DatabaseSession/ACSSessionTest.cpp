#include "logical/Entity/DatabaseSession/ACSAlarmInputSession.h"
#include "logical/Entity/DatabaseSession/ACSCardReaderSession.h"
#include "logical/Entity/DatabaseSession/ACSDeviceSession.h"
#include "logical/Entity/DatabaseSession/ACSDoorSession.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <Tamber/Encrypt.h>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace
{
using namespace tessel;

class ACSSessionTest : public test::CEntityTableTest
{
protected:
    static ACSDeviceInfo Device(ID id, const std::string& guid)
    {
        ACSDeviceInfo device;
        device.uiID = id;
        StdStringToFixedText(device.szDeviceGUID, guid);
        StdStringToFixedText(device.szName, "Device 'A'");
        StdStringToFixedText(device.szLoginAddress, "10.0.0.1");
        device.usLoginPort = 8000;
        StdStringToFixedText(device.szUserName, "admin");
        StdStringToFixedText(device.szUserPwd, "pa'ss");
        device.iDeviceType = 3;
        StdStringToFixedText(device.szDeviceSN, "SN-1");
        return device;
    }

    static auto Fields(const ACSDeviceInfo& d)
    {
        return std::make_tuple(d.uiID, std::string(d.szDeviceGUID), std::string(d.szName),
                               std::string(d.szLoginAddress), d.usLoginPort, std::string(d.szUserName),
                               std::string(d.szUserPwd), d.iDeviceType, std::string(d.szDeviceSN));
    }

    static std::vector<ACSDeviceInfo> Devices()
    {
        std::vector<ACSDeviceInfo> devices;
        ACSDeviceSession::Query(devices);
        return devices;
    }

    static std::string Decrypted(const std::string& stored)
    {
        std::string plain;
        return Tamber::Encrypt::AESBase64Decode(plain, stored) ? plain : "<not encrypted>";
    }
};

TEST_F(ACSSessionTest, ADeviceRoundTripsWithItsLoginStoredEncrypted)
{
    ASSERT_EQ(ACSDeviceSession::QueryMaxID(), 0u);
    ACSDeviceSession::Insert(Device(1, "dev'1"));

    const auto stored = StoredRow("ACSDevice", 1);
    EXPECT_EQ(stored.at("DeviceGUID"), "dev'1");
    EXPECT_EQ(stored.at("LoginPort"), "8000");
    EXPECT_EQ(stored.at("DeviceType"), "3");
    EXPECT_EQ(Decrypted(stored.at("UserName")), "admin");
    EXPECT_EQ(Decrypted(stored.at("UserPwd")), "pa'ss");
    for (const auto& [column, value] : stored)
    {
        EXPECT_EQ(value.find("pa'ss"), std::string::npos) << column;
        EXPECT_EQ(value.find("admin"), std::string::npos) << column;
    }

    const auto devices = Devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(Fields(devices[0]), Fields(Device(1, "dev'1"))) << "every field read back";
    EXPECT_EQ(ACSDeviceSession::QueryMaxID(), 1u);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(ACSSessionTest, LoginUpdatesEncryptAndLegacyPlainValuesStillRead)
{
    ACSDeviceSession::Insert(Device(1, "dev-1"));
    ACSDeviceSession::Insert(Device(2, "dev-2"));

    ACSDeviceSession::UpdateLoginInfo("operator", std::string(70, 'p'), "dev-1");
    ACSDeviceSession::UpdateLoginInfo("guest", "g", 2);
    EXPECT_EQ(Decrypted(StoredRow("ACSDevice", 1).at("UserPwd")), std::string(64, 'p'));
    EXPECT_EQ(Decrypted(StoredRow("ACSDevice", 2).at("UserName")), "guest");

    // Written in plain by an earlier version.
    Execute("UPDATE ACSDevice SET UserPwd = 'legacy' WHERE ID = 2");
    const auto devices = Devices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_STREQ(devices[0].szUserName, "operator");
    EXPECT_EQ(devices[0].szUserPwd, std::string(64, 'p'));
    EXPECT_STREQ(devices[1].szUserName, "guest");
    EXPECT_STREQ(devices[1].szUserPwd, "legacy");
    EXPECT_TRUE(m_log.Lines().empty()) << "no value is logged";
}

TEST_F(ACSSessionTest, NothingIsWrittenWhenTheLoginCannotBeEncrypted)
{
    ACSDeviceSession::Insert(Device(1, "dev-1"));
    const auto before = StoredRow("ACSDevice", 1);
    const auto saved = Tamber::Encrypt::SetAESParams({"short", "iv"});

    ACSDeviceSession::Insert(Device(2, "dev-2"));
    ACSDeviceSession::UpdateLoginInfo("x", "y", 1);
    ACSDeviceSession::UpdateLoginInfo("x", "y", "dev-1");

    Tamber::Encrypt::SetAESParams(saved);
    EXPECT_TRUE(StoredRow("ACSDevice", 2).empty());
    EXPECT_EQ(StoredRow("ACSDevice", 1), before);
}

TEST_F(ACSSessionTest, DeviceUpdatesFindTheirRowByGuidOrID)
{
    ACSDeviceSession::Insert(Device(1, "dev'1"));
    ACSDeviceSession::Insert(Device(2, "dev-2"));
    const auto otherBefore = StoredRow("ACSDevice", 2);

    ACSDeviceSession::UpdateDeviceInfo(std::string(70, 'n'), "SN'2", "dev'1");
    ACSDeviceSession::UpdateAddress("host'name", 70000, "dev'1");
    auto stored = StoredRow("ACSDevice", 1);
    EXPECT_EQ(stored.at("Name"), std::string(64, 'n'));
    EXPECT_EQ(stored.at("DeviceSN"), "SN'2");
    EXPECT_EQ(stored.at("LoginAddress"), "host'name");
    EXPECT_EQ(Devices().at(0).usLoginPort, 70000 % 65536) << "the port keeps 16 bits when read";

    ACSDeviceSession::UpdateDeviceInfo("by id", "SN-9", 1);
    ACSDeviceSession::UpdateAddress("10.0.0.9", 9000, 1);
    stored = StoredRow("ACSDevice", 1);
    EXPECT_EQ(stored.at("Name"), "by id");
    EXPECT_EQ(stored.at("DeviceSN"), "SN-9");
    EXPECT_EQ(stored.at("LoginPort"), "9000");
    EXPECT_EQ(StoredRow("ACSDevice", 2), otherBefore);

    ACSDeviceSession::Remove("dev'1");
    ACSDeviceSession::Remove(2);
    EXPECT_TRUE(Devices().empty());
    EXPECT_TRUE(Fatal().empty());
}

// What differs between the door, card-reader and alarm-input tables.
struct DoorTable
{
    using Session = ACSDoorSession;
    using Info = ACSDoorInfo;
    static constexpr const char* kTable = "ACSDoor";
    static constexpr const char* kOwnGuidColumn = "DoorGUID";
    static Info Make(ID id, const std::string& ownGuid, const std::string& deviceGuid)
    {
        Info info;
        info.uiID = id;
        info.iDeviceID = 20;
        StdStringToFixedText(info.szDoorGUID, ownGuid);
        StdStringToFixedText(info.szDeviceGUID, deviceGuid);
        StdStringToFixedText(info.szName, "door");
        info.iDoorNo = 30;
        return info;
    }
    static std::map<std::string, std::string> Columns() { return {{"DeviceID", "20"}, {"DoorNo", "30"}}; }
    static auto Fields(const Info& i)
    {
        return std::make_tuple(i.uiID, i.iDeviceID, std::string(i.szDoorGUID), std::string(i.szDeviceGUID),
                               std::string(i.szName), i.iDoorNo);
    }
};

struct CardReaderTable
{
    using Session = ACSCardReaderSession;
    using Info = ACSCardReaderInfo;
    static constexpr const char* kTable = "ACSCardReader";
    static constexpr const char* kOwnGuidColumn = "CardReaderGUID";
    static Info Make(ID id, const std::string& ownGuid, const std::string& deviceGuid)
    {
        Info info;
        info.uiID = id;
        info.iDoorID = 10;
        info.iDeviceID = 20;
        StdStringToFixedText(info.szCardReaderGUID, ownGuid);
        StdStringToFixedText(info.szDeviceGUID, deviceGuid);
        StdStringToFixedText(info.szName, "reader");
        info.iCardReadNo = 30;
        return info;
    }
    static std::map<std::string, std::string> Columns()
    {
        return {{"DoorID", "10"}, {"DeviceID", "20"}, {"CardReadNo", "30"}};
    }
    static auto Fields(const Info& i)
    {
        return std::make_tuple(i.uiID, i.iDoorID, i.iDeviceID, std::string(i.szCardReaderGUID),
                               std::string(i.szDeviceGUID), std::string(i.szName), i.iCardReadNo);
    }
};

struct AlarmInputTable
{
    using Session = ACSAlarmInputSession;
    using Info = ACSAlarmInputInfo;
    static constexpr const char* kTable = "ACSAlarmInput";
    static constexpr const char* kOwnGuidColumn = "AlarmInputGUID";
    static Info Make(ID id, const std::string& ownGuid, const std::string& deviceGuid)
    {
        Info info;
        info.uiID = id;
        info.iDeviceID = 20;
        StdStringToFixedText(info.szAlarmInputGUID, ownGuid);
        StdStringToFixedText(info.szDeviceGUID, deviceGuid);
        StdStringToFixedText(info.szName, "input");
        info.iAlarmInputNo = 30;
        info.bZoneInput = true;
        return info;
    }
    static std::map<std::string, std::string> Columns()
    {
        return {{"DeviceID", "20"}, {"AlarmInputNo", "30"}, {"ZoneInput", "1"}};
    }
    static auto Fields(const Info& i)
    {
        return std::make_tuple(i.uiID, i.iDeviceID, std::string(i.szAlarmInputGUID), std::string(i.szDeviceGUID),
                               std::string(i.szName), i.iAlarmInputNo, i.bZoneInput);
    }
};

template <typename Table> class ACSElementSessionTest : public test::CEntityTableTest
{
protected:
    static std::vector<typename Table::Info> OfDevice(const std::string& deviceGuid)
    {
        std::vector<typename Table::Info> rows;
        Table::Session::Query(rows, deviceGuid);
        return rows;
    }
};

using ElementTables = ::testing::Types<DoorTable, CardReaderTable, AlarmInputTable>;
TYPED_TEST_SUITE(ACSElementSessionTest, ElementTables);

TYPED_TEST(ACSElementSessionTest, RowsRoundTripAndAreFoundByTheirDevice)
{
    using Session = typename TypeParam::Session;
    ASSERT_EQ(Session::QueryMaxID(), 0u);
    Session::Insert(TypeParam::Make(1, "own'1", "dev'1"));
    Session::Insert(TypeParam::Make(2, "own-2", "dev-2"));
    Session::Insert(TypeParam::Make(3, "own-3", "dev'1"));

    // The columns are named, so the field and column orders cannot be mixed up.
    const auto stored = this->StoredRow(TypeParam::kTable, 1);
    EXPECT_EQ(stored.at(TypeParam::kOwnGuidColumn), "own'1");
    EXPECT_EQ(stored.at("DeviceGUID"), "dev'1");
    for (const auto& [column, value] : TypeParam::Columns())
    {
        EXPECT_EQ(stored.at(column), value) << column;
    }

    std::vector<typename TypeParam::Info> rows(1);
    Session::Query(rows, "dev'1");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TypeParam::Fields(rows[1]), TypeParam::Fields(TypeParam::Make(1, "own'1", "dev'1")));
    EXPECT_EQ(rows[2].uiID, 3u);
    EXPECT_TRUE(this->OfDevice("dev-9").empty());
    EXPECT_EQ(Session::QueryMaxID(), 3u);
}

TYPED_TEST(ACSElementSessionTest, UpdateAndRemoveUseTheElementsOwnGuid)
{
    using Session = typename TypeParam::Session;
    Session::Insert(TypeParam::Make(1, "own'1", "dev"));
    Session::Insert(TypeParam::Make(2, "own-2", "dev"));
    const auto otherBefore = this->StoredRow(TypeParam::kTable, 2);
    auto expected = this->StoredRow(TypeParam::kTable, 1);

    Session::UpdateDeviceInfo(std::string(70, 'n'), "own'1");
    expected["Name"] = std::string(64, 'n');
    EXPECT_EQ(this->StoredRow(TypeParam::kTable, 1), expected) << "only Name changes";
    Session::UpdateDeviceInfo("x", "dev"); // the device's GUID names no element
    EXPECT_EQ(this->StoredRow(TypeParam::kTable, 1), expected);

    Session::Remove("own'1");
    EXPECT_TRUE(this->StoredRow(TypeParam::kTable, 1).empty());
    EXPECT_EQ(this->StoredRow(TypeParam::kTable, 2), otherBefore);
    EXPECT_TRUE(this->Fatal().empty());
}

TEST_F(ACSSessionTest, RemovingADeviceLeavesItsElementsAndAnyNonZeroZoneInputReadsTrue)
{
    ACSDeviceSession::Insert(Device(1, "dev"));
    ACSAlarmInputInfo input;
    input.uiID = 1;
    StdStringToFixedText(input.szDeviceGUID, "dev");
    ACSAlarmInputSession::Insert(input);
    Execute("UPDATE ACSAlarmInput SET ZoneInput = 2");

    ACSDeviceSession::Remove("dev");

    std::vector<ACSAlarmInputInfo> inputs;
    ACSAlarmInputSession::Query(inputs, "dev");
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_TRUE(inputs[0].bZoneInput);
    EXPECT_EQ(inputs[0].iAlarmInputNo, -1);
}
} // namespace

/*
 * Checks how plate results and vehicle list matches become alarms, from the word tables and brand
 * names up to finished records with their pictures. Plate() gives a complete default record; a
 * test changes the fields it is about, passes the record to m_vehicles or m_lists with Receive and
 * reads the alarms with Produce. Reception stores the picture and production looks up the channel,
 * so a record dropped in production has used up a picture ID and must release it. Expected IDs are
 * therefore counted from a first store.Push(), in the order of the Receive calls. The text
 * functions and the brand table are also called directly.
 */
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/BlackWhiteListWithPicAlarmFactory.h"
#include "logical/Alarm/VehicleBrandTable.h"
#include "logical/Alarm/VehicleDetectionAlarmResultFactory.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/support/LogCapture.h"

#include <Tamber/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessel
{
namespace
{
using test::SetText;
using ::testing::ElementsAre;
using ::testing::Field;

class VehicleAlarmFactoryTest : public test::CIntelFactoryTest
{
protected:
    // The defaults read as LightRed, Car, Forward, 95% and scene 1 in the details text. The other
    // fields are zero, so there is no picture and byChanIndexEx adds nothing to the channel
    // number.
    static DAXO_PLATE_RESULT Plate(unsigned char detectType, unsigned char channel = kChannelNo)
    {
        DAXO_PLATE_RESULT record{};
        record.byChanIndex = channel;
        record.byDetectType = detectType;
        SetText(record.sLicense, "AB123");
        record.byColorDepth = 1;
        record.byColor = 5;
        record.byVehicleType = 3;
        record.byDir = 2;
        record.byEntireBelieve = 95;
        record.bySceneID = 1;
        return record;
    }

    // Gives the size of a stored picture, which tells pictures of different lengths apart. The
    // result is 0 if the uploader sets no length.
    unsigned int StoredLength(unsigned int picID)
    {
        unsigned char* data = nullptr;
        unsigned int length = 0;
        Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPic(data, length, picID);
        return length;
    }

    CVehicleDetectionAlarmResultFactory m_vehicles;
    CBlackWhiteListWithPicAlarmFactory m_lists;
    char m_picture[12] = {1, 2, 3};
};

TEST_F(VehicleAlarmFactoryTest, DetailsTexts)
{
    const std::string plate = "AB123";
    const struct
    {
        // Kind 0 gives the full vehicle text, kind 2 just the scene, and kind 5 a shorter text
        // without direction and validity. Colour, vehicle type or scene 0 drops its part
        // altogether, whereas a code past the table keeps the label with an empty word: colour 14
        // gives "Vehicle Color:" and loses its shade as well. In kind 5 a pedestrian (6) or trike
        // (8) is described without plate, colour or brand.
        int detectionKind, shade, colour, vehicleKind, scene, direction;
        const char* expected;
    } cases[] = {
        {0, 1, 5, 3, 1, 2,
         "Plate No:AB123, Vehicle Color:LightRed, Vehicle Type:Car, Brand:, Direction:Forward, Validity:95%, Sence "
         "ID:1"},
        {0, 0, 0, 0, 0, 1, "Plate No:AB123, Brand:, Direction:Reverse, Validity:95%"},
        {0, 0, 5, 2, 0, 8,
         "Plate No:AB123, Vehicle Color:DarkRed, Vehicle Type:Turck, Brand:, Direction:Unknown, "
         "Validity:95%"},
        {0, 1, 14, 10, 0, 3, "Plate No:AB123, Vehicle Color:, Vehicle Type:, Brand:, Direction:, Validity:95%"},
        {0, 1, 6, 9, 0, 2,
         "Plate No:AB123, Vehicle Color:LightBlue, Vehicle Type:SUV/MPV, Brand:, Direction:Forward, "
         "Validity:95%"},
        {0, 1, 7, 12, 0, 2,
         "Plate No:AB123, Vehicle Color:LightBlue, Vehicle Type:Non-motor Vehicle, Brand:, "
         "Direction:Forward, Validity:95%"},
        {0, 0, 13, 1, 0, 2,
         "Plate No:AB123, Vehicle Color:DarkGray, Vehicle Type:Bus, Brand:, Direction:Forward, "
         "Validity:95%"},
        {0, 0, 12, 13, 0, 2,
         "Plate No:AB123, Vehicle Color:DarkPupple, Vehicle Type:, Brand:, Direction:Forward, "
         "Validity:95%"},
        {2, 1, 5, 3, 3, 2, "Sence ID:3"},
        {4, 1, 5, 3, 0, 2, ""},
        {5, 1, 5, 6, 0, 2, "Type:Pedestrian"},
        {5, 1, 5, 8, 2, 2, "Type:Trike, Sence ID:2"},
        {5, 1, 5, 3, 0, 2, "Plate No:AB123, Vehicle Color:LightRed, Type:Car, Brand:"},
        {5, 1, 0, 0, 4, 2, "Plate No:AB123, Brand:, Sence ID:4"},
        {6, 1, 5, 3, 0, 2, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(vehicle::GetAlarmDetails(c.detectionKind, plate, c.shade, c.colour, c.vehicleKind, c.scene,
                                           c.direction, "95%", ""),
                  c.expected)
            << c.detectionKind << "/" << c.colour << "/" << c.vehicleKind;
    }
    // The validity is empty here and the text has no place for it in kind 5; the brand is the last
    // argument and ends the text.
    EXPECT_EQ(vehicle::GetAlarmDetails(5, plate, 0, 0, 4, 0, 0, "", "X-1"), "Plate No:AB123, Type:Mini Bus, Brand:X-1");
    // The list-match text leaves out colour 5 and type 3. The space after the plate is part of the
    // expected text.
    EXPECT_EQ(details::GetAlarmDetails(plate, 5, 3), "Plate No: AB123 ");
    // Indexed by vehicle kind. Kind 10 is a gap inside the table and 13 lies past its end; both
    // give an empty word.
    const char* kinds[] = {"Other Type", "Bus",   "Turck",   "Car", "Mini Bus",      "Small Truck",       "Pedestrian",
                           "Tumbrel",    "Trike", "SUV/MPV", "",    "Motor Vehicle", "Non-motor Vehicle", ""};
    for (int kind = 0; kind < 14; ++kind)
    {
        EXPECT_EQ(vehicle::VehicleKindWord(kind), kinds[kind]) << kind;
    }
    // Indexed by colour code. Codes 6 and 7 share Blue, 3 and 13 share Gray, and 14 is past the
    // end. Code 0 has the word Unknown here, though the details text leaves the colour out for it.
    const char* colours[] = {"Unknown", "White", "Silver", "Gray", "Black",  "Red",  "Blue", "Blue",
                             "Yellow",  "Green", "Brown",  "Pink", "Pupple", "Gray", ""};
    for (int colour = 0; colour < 15; ++colour)
    {
        EXPECT_EQ(vehicle::VehicleColourWord(colour), colours[colour]) << colour;
    }
}

TEST_F(VehicleAlarmFactoryTest, BrandTableRows)
{
    char text[256];
    // The code joins the logo number 0x0401 in its upper half with one byte for the sub-logo and
    // one for the model year. The plate test below sets these as separate fields, 0x401, 1 and 1,
    // and reaches the same row.
    ASSERT_EQ(TST_GetVBRString(0x04010101, text), 1);
    // The table's bytes are not UTF-8. The alarm text for this row is expected in UTF-8 further
    // down, so the name is converted on the way.
    EXPECT_STREQ(text, "AC\xCA\xA9\xC4\xE1\xD4\xF3-ACS5-2013");
    TST_GetVBRString(0x04010000, text);
    EXPECT_STREQ(text, "AC\xCA\xA9\xC4\xE1\xD4\xF3-\xC6\xE4\xCB\xFB");
    // A code the table does not hold shows the table's own "not recognised" row.
    char missing[256];
    TST_GetVBRString(0x04020304, missing);
    // The text for code 0 serves as the reference for an unknown code, and its bytes are then
    // checked as well.
    TST_GetVBRString(0, text);
    EXPECT_STREQ(missing, text);
    EXPECT_STREQ(text, "\xCE\xB4\xCA\xB6\xB1\xF0\xC6\xB7\xC5\xC6");
}

TEST_F(VehicleAlarmFactoryTest, PlateResultsBecomeVehicleOrMixedTrafficRecords)
{
    // The records expected as alarms go to different channels, so that one cannot merge with
    // another.
    m_norv.AddChannel("dev-guid", "ch-1", 1);
    m_norv.AddChannel("dev-guid", "ch-258", 258);
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    DAXO_PLATE_RESULT record = Plate(0);
    record.wVehicleLogoRecog = 0x401;
    record.bySubLogo = 1;
    record.byModelYear = 1;
    Receive(m_vehicles, 0x3050, record);
    record = Plate(5, 0); // both channel bytes 0: channel 1
    // With sub-logo and model year at 0 this makes the code 0x04020000, which ends up as the "not
    // recognised" name in the alarm text.
    record.wVehicleLogoRecog = 0x402;
    Receive(m_vehicles, 0x3050, record);
    record = Plate(0, 2);
    // The second channel byte counts in steps of 256: 1 * 256 + 2 = 258.
    record.byChanIndexEx = 1;
    // A logo number of 255 leaves the brand empty in the expected text, unlike 0x402 above, which
    // gives the "not recognised" name.
    record.wVehicleLogoRecog = 255;
    std::memset(record.sLicense, 'A', sizeof(record.sLicense)); // no zero: the plate ends at its field
    Receive(m_vehicles, 0x3050, record);
    record = Plate(2, 4);
    record.bySceneID = 3;
    Receive(m_vehicles, 0x3050, record);
    m_norv.AddChannel("dev-guid", "ch-5", 5);
    record = Plate(5, 5);
    record.byVehicleType = 0;
    record.byColor = 0;
    record.wVehicleLogoRecog = 0xFFFF; // fills the key's sign bit
    Receive(m_vehicles, 0x3050, record);
    test::CLogCapture log;
    record = Plate(0, 9);
    Receive(m_vehicles, 0x3050, record);
    // Kind 6 on a known channel makes no alarm and logs nothing, so seven records give five alarms
    // and one error line.
    record = Plate(6);
    Receive(m_vehicles, 0x3050, record);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[4].details, "Plate No:AB123, Brand:\xE6\x9C\xAA\xE8\xAF\x86\xE5\x88\xAB\xE5\x93\x81\xE7\x89\x8C, "
                               "Sence ID:1");
    // Kinds 0 and 2 give type 100501, kind 5 gives 100502.
    EXPECT_EQ(seen[0].type, 100501);
    EXPECT_EQ(seen[0].objectGUID, "ch-guid");
    EXPECT_EQ(seen[0].details, "Plate No:AB123, Vehicle Color:LightRed, Vehicle Type:Car, Brand:AC\xE6\x96\xBD\xE5\xB0"
                               "\xBC\xE6\xB3\xBD-ACS5-2013, Direction:Forward, Validity:95%, Sence ID:1");
    EXPECT_EQ(seen[1].type, 100502);
    EXPECT_EQ(seen[1].objectGUID, "ch-1");
    EXPECT_EQ(seen[1].details, "Plate No:AB123, Vehicle Color:LightRed, Type:Car, Brand:\xE6\x9C\xAA\xE8\xAF\x86\xE5"
                               "\x88\xAB\xE5\x93\x81\xE7\x89\x8C, Sence ID:1");
    EXPECT_EQ(seen[2].objectGUID, "ch-258");
    EXPECT_EQ(seen[2].details, "Plate No:" + std::string(37, 'A') +
                                   ", Vehicle Color:LightRed, Vehicle Type:Car, Brand:, Direction:Forward, "
                                   "Validity:95%, Sence ID:1");
    EXPECT_EQ(seen[3].type, 100501);
    EXPECT_EQ(seen[3].details, "Sence ID:3");
    EXPECT_THAT(test::ErrorMessages(log), ElementsAre("Faile to GetAbstractChannelStrcut , ChannelNo : 9"));
}

TEST_F(VehicleAlarmFactoryTest, FirstSceneEntryAmongSixIsThePicture)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    // Three bytes against the 12 of m_picture, so the stored length shows which entry was taken.
    char wrong[3] = {9, 9, 9};
    DAXO_PLATE_RESULT record = Plate(0);
    record.dwPicNum = 9;
    const struct
    {
        unsigned char type, dataType;
        // Entry 0 fails on its type, entry 1 on its data type and entry 2 has no bytes, so entry 3
        // is the first that will do. Entry 4 would also qualify, which makes the order of the
        // search matter.
        unsigned int length;
    } entries[6] = {{2, 0, 3}, {1, 1, 3}, {8, 0, 0}, {9, 0, sizeof(m_picture)}, {1, 0, 3}, {8, 0, 3}};
    for (int i = 0; i < 6; ++i)
    {
        record.struPicInfo[i].byType = entries[i].type;
        record.struPicInfo[i].byDataType = entries[i].dataType;
        record.struPicInfo[i].dwDataLen = entries[i].length;
        record.struPicInfo[i].pBuffer = i == 3 ? m_picture : wrong;
    }
    Receive(m_vehicles, 0x3050, record);
    // Detection kind 6 is not handled: its picture is freed.
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    record.byChanIndex = 4;
    record.byDetectType = 6;
    Receive(m_vehicles, 0x3050, record);
    // Only the first six entries are read, whatever the count says.
    DAXO_PLATE_RESULT none = Plate(0, 4);
    none.dwPicNum = 9;
    // One byte short, so the record is refused before any picture is stored.
    Receive(m_vehicles, 0x3050, none, sizeof(none) - 1);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].picID, before + 1);
    EXPECT_EQ(StoredLength(before + 1), sizeof(m_picture));
    // The picture of the kind 6 record was stored under this ID and then released.
    EXPECT_FALSE(store.Holds(before + 2));
    EXPECT_EQ(store.Push(), before + 3); // the short record kept nothing
}

// A plate result of a channel the device managers do not hold gives its picture back and logs the number.
TEST_F(VehicleAlarmFactoryTest, PlateResultOfAnUnknownChannelFreesItsPicture)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    DAXO_PLATE_RESULT record = Plate(0, 2);
    record.byChanIndexEx = 1; // channel 258
    record.dwPicNum = 1;
    record.struPicInfo[0].byType = 1;
    record.struPicInfo[0].dwDataLen = sizeof(m_picture);
    record.struPicInfo[0].pBuffer = m_picture;
    test::CLogCapture log;
    Receive(m_vehicles, 0x3050, record);
    EXPECT_TRUE(Produce().empty());
    // The picture had ID before + 1 and is gone once production has failed to find the channel.
    EXPECT_FALSE(store.Holds(before + 1));
    EXPECT_EQ(store.Push(), before + 2); // it was kept at reception
    EXPECT_THAT(test::ErrorMessages(log), ElementsAre("Faile to GetAbstractChannelStrcut , ChannelNo : 258"));
}

TEST_F(VehicleAlarmFactoryTest, ListMatchesByListValue)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    DAXO_VEHICLE_LIST_ALARM record{};
    SetText(record.sLicense, "AB123");
    record.byColor = 5;
    record.byVehicleType = 3;
    record.pPicData = m_picture;
    record.dwPicDataLen = sizeof(m_picture);
    const struct
    {
        unsigned char list;
        unsigned int channel;
    } cases[] = {{1, kChannelNo}, {0, 4}, {2, kChannelNo}, {1, 9}};
    for (const auto& c : cases)
    {
        record.byListType = c.list;
        record.dwChannel = c.channel;
        Receive(m_lists, 0x3059, record);
    }
    // Capturing starts after the Receive calls and still sees the error line, since the channel is
    // looked up within Produce.
    test::CLogCapture log;
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 100503);
    EXPECT_EQ(seen[0].details, "Plate No: AB123 ");
    EXPECT_EQ(seen[0].picID, before + 1);
    EXPECT_EQ(seen[1].type, 100504);
    EXPECT_EQ(seen[1].objectGUID, "ch-4");
    // The unhandled list value and the unknown channel each release the picture stored for them,
    // the third and fourth after the base ID.
    EXPECT_FALSE(store.Holds(before + 3));
    EXPECT_FALSE(store.Holds(before + 4));
    EXPECT_THAT(test::ErrorMessages(log), ElementsAre("Faile to GetAbstractChannelStrcut , ChannelNo : 9"));
}
} // namespace
} // namespace tessel

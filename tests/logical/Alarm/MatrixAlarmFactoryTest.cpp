/*
 * Feeds matrix event records to the result factory and compares the alarms that the centre
 * announces. An event's kind selects the alarm: board, temperature, fan, sub-system or device.
 * Sub-system events also search the matrix's slave devices for one with the same sub-system and
 * board number, and the alarm goes to that slave or else stays with the matrix. The tests build
 * slaves in the fake device manager, whose call counts show how far a search went and whether the
 * device copies were returned.
 */
#include "logical/Device/AbstractSubsystem.h"
#include "logical/Alarm/MatrixAlarmFactoryHelper.h"
#include "logical/Alarm/MatrixAlarmResultFactory.h"
#include "logical/InterfaceSet.h"
#include "tests/logical/Alarm/DeviceAlarmFactoryTest.h"

#include <Tamber/Singleton.h>

#include <gmock/gmock.h>

#include <memory>

namespace tessel::test
{
namespace
{
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int kMatrixCommand = 0x1104;
// The same type that events of kind 5 produce in the tests below.
const Alarm::AlarmType kSubSystemType = static_cast<Alarm::AlarmType>(305);

// Stands for a slave that is a sub-system; the search compares both numbers with those of the
// event.
class CFakeSubsystem final : public IAbstractSubsystem
{
public:
    CFakeSubsystem(unsigned int subSystemNo, unsigned int boardNo) : m_subSystemNo(subSystemNo), m_boardNo(boardNo) {}
    unsigned int GetSubSystemNo() const override { return m_subSystemNo; }
    unsigned int GetBoardNo() const override { return m_boardNo; }

private:
    unsigned int m_subSystemNo;
    unsigned int m_boardNo;
};

// A slave of some other kind, which the search has to pass over.
class CFakeOtherSlave final : public IAbstractSlave
{
};

// Starts from a zeroed record, so fan flags and sub-system numbers that a test does not set stay 0
// and give no alarm.
tagDAXO_MATRIX_ALARM Event(unsigned char kind, unsigned char board = 3)
{
    tagDAXO_MATRIX_ALARM record{};
    record.byEventKind = kind;
    record.byBoardNo = board;
    return record;
}

// Puts type, object type, object ID and object name into one string, such as "304 5 1 Fan1", so
// that a whole list can be compared in one check, order included.
std::vector<std::string> Names(const std::vector<SeenAlarm>& alarms)
{
    std::vector<std::string> names;
    for (const SeenAlarm& alarm : alarms)
    {
        names.push_back(std::to_string(alarm.type) + " " + std::to_string(alarm.objectType) + " " +
                        std::to_string(alarm.objectID) + " " + alarm.objectName);
    }
    return names;
}
} // namespace

class MatrixAlarmTest : public CDeviceAlarmFactoryTest
{
protected:
    // The login also forms the end of the address, so slaves with different logins can be told
    // apart by it. The slave pointer may be null, which gives a device without slave data.
    std::shared_ptr<FakeNorvDeviceData> AddSlave(const std::string& guid, int login,
                                                 std::shared_ptr<IAbstractSlave> slave)
    {
        auto device = m_norv.AddDevice(guid, login);
        device->stRecord.strDeviceName = "Slave " + guid;
        device->stRecord.eDeviceCategory = Device::DECODE_DEVICE;
        device->stRecord.strIPAddress = "10.2.2." + std::to_string(login);
        device->stRecord.usPort = 9000;
        device->pSlave = std::move(slave);
        return device;
    }

    CMatrixAlarmResultFactory m_factory;
};

// Temperatures arrive in hundredths: 4550 is shown as 45.5 and -1000 as -10. The main board flag
// changes only the name, while the object ID remains the board number 3.
TEST_F(MatrixAlarmTest, BoardAndTemperatureEventsNameTheBoard)
{
    tagDAXO_MATRIX_ALARM pulled = Event(0);
    tagDAXO_MATRIX_ALARM hot = Event(2);
    hot.iTemperature = 4550;
    hot.byMainBoard = 1;
    tagDAXO_MATRIX_ALARM cold = Event(3);
    cold.iTemperature = -1000;
    std::vector<std::string> names;
    for (const auto& record : {pulled, Event(1), hot, cold})
    {
        const auto alarms = ProduceRecord(m_factory, kMatrixCommand, record);
        const auto these = Names(alarms);
        names.insert(names.end(), these.begin(), these.end());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"300 4 3 Board3", "301 4 3 Board3", "302 4 3 Main Board(45.5)",
                                               "303 4 3 Board3(-10)"}));
}

// Index i of the flags is fan i + 1, so 31 becomes Fan32. Any of the non-zero values used counts
// as set, and the alarms follow the index, not the order of setting. No flag set means no alarm.
TEST_F(MatrixAlarmTest, FanFlagsGiveOneAlarmPerFanInOrder)
{
    tagDAXO_MATRIX_ALARM fans = Event(4);
    fans.byFanException[31] = 1;
    fans.byFanException[0] = 2;
    EXPECT_EQ(Names(ProduceRecord(m_factory, kMatrixCommand, fans)),
              (std::vector<std::string>{"304 5 1 Fan1", "304 5 32 Fan32"}));
    EXPECT_THAT(ProduceRecord(m_factory, kMatrixCommand, Event(4)), IsEmpty());
}

TEST_F(MatrixAlarmTest, DeviceEventsHaveNoObjectAndOtherKindsNothing)
{
    // 4294967295 is the largest 32-bit unsigned value, here the object ID of an alarm without an
    // object. The trailing space comes from the empty name.
    EXPECT_EQ(Names(ProduceRecord(m_factory, kMatrixCommand, Event(6))),
              (std::vector<std::string>{"306 0 4294967295 "}));
    EXPECT_EQ(Names(ProduceRecord(m_factory, kMatrixCommand, Event(8))),
              (std::vector<std::string>{"308 0 4294967295 "}));
    for (unsigned char kind : {7, 9, 255})
    {
        EXPECT_THAT(ProduceRecord(m_factory, kMatrixCommand, Event(kind)), IsEmpty()) << int(kind);
    }
    EXPECT_THAT(ProduceRecord(m_factory, kMatrixCommand, Event(6), kUnknownLogin), IsEmpty());
}

// The values in bySubSystemNo are the sub-system numbers; their positions do not matter and zeros
// are skipped. Number 3 on board 2 matches sub-a. Number 7 exists only on board 1, so that alarm
// stays with the matrix.
TEST_F(MatrixAlarmTest, SubSystemAlarmGoesToTheMatchingSlaveElseToTheMatrix)
{
    AddSlave("sub-a", 100, std::make_shared<CFakeSubsystem>(3, 2));
    AddSlave("sub-b", 101, std::make_shared<CFakeSubsystem>(7, 1)); // another board
    AddSlave("sub-c", 102, std::make_shared<CFakeOtherSlave>());
    AddSlave("sub-d", 103, nullptr);
    // The match is placed last, so the search must get past a device without slave data, an
    // unknown GUID, another kind of slave and another board.
    m_device->vecSlaveDeviceGUIDs = {"sub-d", "missing", "sub-c", "sub-b", "sub-a"};
    tagDAXO_MATRIX_ALARM record = Event(5, 2);
    record.bySubSystemNo[1] = 3;
    record.bySubSystemNo[3] = 7;

    const auto alarms = ProduceRecord(m_factory, kMatrixCommand, record);
    EXPECT_EQ(Names(alarms), (std::vector<std::string>{"305 6 3 Sub System2_3", "305 6 7 Sub System2_7"}));
    ASSERT_THAT(alarms, SizeIs(2));
    EXPECT_EQ(alarms[0].deviceGUID, "sub-a");
    EXPECT_EQ(alarms[0].deviceName, "Slave sub-a");
    EXPECT_EQ(alarms[0].category, Device::DECODE_DEVICE);
    EXPECT_EQ(alarms[0].deviceAddress, "10.2.2.100:9000");
    EXPECT_EQ(alarms[1].deviceGUID, "dev-1");
    EXPECT_EQ(alarms[1].deviceAddress, "10.1.1.1:8000");
    // Every device taken from the manager went back (the unknown GUID gave none).
    EXPECT_EQ(m_norv.CountOf("CreateDeviceCopy"), m_norv.CountOf("DestroyDeviceCopy") + 2);
    // Both searches ask once for the GUID "missing", which accounts for the 2 in the check above.
    EXPECT_EQ(m_norv.Outstanding(), 0u);
}

// The first slave that is the sub-system ends the search; one that keeps no record of its own leaves the
// alarm with the matrix, and a later slave of the same numbers is not asked.
TEST_F(MatrixAlarmTest, SubSystemSearchStopsAtTheFirstMatchingSlave)
{
    // The flag is set after the slave is added, on the device that AddSlave returns.
    AddSlave("sub-a", 100, std::make_shared<CFakeSubsystem>(3, 2))->bKeepsNoRecord = true;
    AddSlave("sub-b", 101, std::make_shared<CFakeSubsystem>(3, 2));
    m_device->vecSlaveDeviceGUIDs = {"sub-a", "sub-b"};
    tagDAXO_MATRIX_ALARM record = Event(5, 2);
    record.bySubSystemNo[0] = 3;

    const auto alarms = ProduceRecord(m_factory, kMatrixCommand, record);
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].deviceGUID, "dev-1");
    EXPECT_EQ(alarms[0].deviceAddress, "10.1.1.1:8000");
    EXPECT_EQ(m_norv.CountOf("CreateDeviceCopy"), 2u); // the matrix and sub-a
    EXPECT_EQ(m_norv.Outstanding(), 0u);
}

// Board, fan and sub-system records are compared by content: a second report of the same fan while its
// alarm is active is a repeat of it, while another fan, another sub-system or another board is an alarm of
// its own.
TEST_F(MatrixAlarmTest, SameFanAgainIsARepeatAndOtherPartsAlarmsOfTheirOwn)
{
    tagDAXO_MATRIX_ALARM fan7 = Event(4);
    fan7.byFanException[6] = 1;
    tagDAXO_MATRIX_ALARM fan8 = Event(4);
    fan8.byFanException[7] = 1;
    tagDAXO_MATRIX_ALARM subSystem3 = Event(5, 2);
    subSystem3.bySubSystemNo[0] = 3;
    tagDAXO_MATRIX_ALARM subSystem4 = Event(5, 2);
    subSystem4.bySubSystemNo[0] = 4;
    tagDAXO_MATRIX_ALARM board3 = Event(0, 3);
    tagDAXO_MATRIX_ALARM board4 = Event(0, 4);
    DAXO_ALARMER alarmer{};
    alarmer.lUserID = kLogin;
    // Held before the first report, so that the whole sequence is received before anything is
    // produced.
    HoldWorkThread();
    // Nine reports give six alarms: the second fan7, subSystem3 and board3 are absorbed as
    // repeats, even when another part's report came in between.
    for (tagDAXO_MATRIX_ALARM* record :
         {&fan7, &fan7, &fan8, &subSystem3, &subSystem4, &subSystem3, &board3, &board4, &board3})
    {
        m_factory.ReceiveRawData(kMatrixCommand, &alarmer, reinterpret_cast<char*>(record), sizeof(*record));
    }
    EXPECT_EQ(Names(Produced()),
              (std::vector<std::string>{"304 5 7 Fan7", "304 5 8 Fan8", "305 6 3 Sub System2_3",
                                        "305 6 4 Sub System2_4", "300 4 3 Board3", "300 4 4 Board4"}));
}

TEST_F(MatrixAlarmTest, SubSystemAlarmNeedsManagerAndMatrix)
{
    std::vector<IAlarm*> alarms;
    EXPECT_FALSE(MatrixAlarmFactoryHelper::CreateSubSystemAlarm(alarms, kUnknownLogin, kSubSystemType, 1, 1));
    m_norv.Fail("CreateDeviceCopy");
    EXPECT_FALSE(MatrixAlarmFactoryHelper::CreateSubSystemAlarm(alarms, kLogin, kSubSystemType, 1, 1));
    // The manager stays away from here on, so the cases that need one have to run before this
    // line.
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
    EXPECT_FALSE(MatrixAlarmFactoryHelper::CreateSubSystemAlarm(alarms, kLogin, kSubSystemType, 1, 1));
    EXPECT_THAT(alarms, IsEmpty());
    // Returns true although it adds nothing, so the result does not tell whether an alarm was
    // made.
    EXPECT_TRUE(MatrixAlarmFactoryHelper::CreateOpticalAlarm(alarms, kLogin, kSubSystemType, 1, 1));
    EXPECT_THAT(alarms, IsEmpty());
}

// Kind 6 gives an alarm at the right length, as shown above, so an empty result here is due to the
// length alone: first one byte more, then 155 bytes.
TEST_F(MatrixAlarmTest, OnlyRecordsOfExactlyTheirLengthAreTaken)
{
    std::vector<char> bytes = Bytes(Event(6));
    bytes.push_back(0);
    EXPECT_THAT(Produce(m_factory, kMatrixCommand, bytes), IsEmpty());
    bytes.resize(155);
    EXPECT_THAT(Produce(m_factory, kMatrixCommand, bytes), IsEmpty());
}
} // namespace tessel::test

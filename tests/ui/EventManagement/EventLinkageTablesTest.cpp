// The linkage tables of the event pages as a round trip: a device record into the tables, the operator's
// checks, and the per-group records the page writes back.

#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventChannelGroups.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using ::testing::ElementsAreArray;

// Runs the EventPage linkage functions against a hand-built device configuration and scripted
// device calls, then compares tables, records and requests with literal expectations. Device owns
// the buffers that its Linkage() lends out as raw pointers, while Record(), Listed() and Rows()
// convert between plain vectors and the records and tables under test. The alarm output round trip
// goes from ShowAlarmOutputs through the operator's checks to BuildGroupRecords. The group read
// and write tests put GroupDevice in place of the device calls, so that order, refusals and the
// records sent can be checked.
struct Device
{
    DAXO_DEVICECFG_V40 config;
    // Holds 96 local outputs, so LocalOutput() takes an index from 0 to 95.
    std::unique_ptr<DAXO_ALARMOUTCFG_V30[]> local = std::make_unique<DAXO_ALARMOUTCFG_V30[]>(96);
    std::unique_ptr<tagDAXO_IPALARMOUTCFG_V40> ip = std::make_unique<tagDAXO_IPALARMOUTCFG_V40>();
    std::vector<tagDAXO_IPPARACFG_V40> ipGroups;

    Device()
    {
        // The tests set only single bytes of the configuration, so the rest must start at zero; a
        // stray count byte would add rows to the tables.
        std::memset(&config, 0, sizeof(config));
        std::memset(local.get(), 0, sizeof(DAXO_ALARMOUTCFG_V30) * 96);
        std::memset(ip.get(), 0, sizeof(*ip));
    }
    // Marks a local output as present by putting a nonzero word at the start of its record. An
    // output whose record stays zero gets no row, which the case with a missing local output
    // relies on.
    void LocalOutput(int output) { DaxoRecord::SetWord(local[output].byData, 0, 280); }
    // Fills a zero-based IP entry. Entries are 40 bytes apart from byte 8 on, with the device ID
    // in the first word and the one-based output number in the second: IPOutput(38, 1) writes 1 at
    // byte 1528 and 39 at byte 1532.
    void IPOutput(int entry, std::uint32_t ipDevice)
    {
        // The count is raised to cover the entry but not lowered, so entries can be set in any
        // order. Entries skipped on the way stay zero, which means without a device.
        DaxoRecord::SetWord(ip->byData, 4, std::max<std::uint32_t>(ip->AlarmOutNum(), std::uint32_t(entry) + 1));
        DaxoRecord::SetWord(ip->byData, 8 + std::size_t(entry) * 40, ipDevice);
        DaxoRecord::SetWord(ip->byData, 8 + std::size_t(entry) * 40 + 4, std::uint32_t(entry + 1));
    }
    // Gives pointers into this Device instead of copies, so the result is valid only while the
    // Device lives and stays in place.
    EventPage::DeviceLinkage Linkage() const
    {
        EventPage::DeviceLinkage linkage;
        linkage.pDevice = &config;
        linkage.pLocalOutputs = local.get();
        linkage.pIPOutputs = ip.get();
        linkage.pIPGroups = &ipGroups;
        return linkage;
    }
};

// Builds a record as the device would return it. The outputs are one-based numbers and must fit
// into dwRelAlarmOut, as the copy takes all of them.
tagDAXO_DETECT_FACE Record(std::uint32_t maxOutput, std::uint32_t handle, std::vector<std::uint32_t> outputs)
{
    tagDAXO_DETECT_FACE record;
    std::memset(&record, 0, sizeof(record));
    // Has to run between the memset and the copy: before the memset its result would be lost, and
    // after the copy it would empty the list just filled.
    EventPage::ClearLinkedLists(record);
    record.dwMaxRelAlarmOutChanNum = maxOutput;
    record.dwHandleType = handle;
    record.dwRelAlarmOutChanNum = std::uint32_t(outputs.size());
    std::copy(outputs.begin(), outputs.end(), record.dwRelAlarmOut);
    return record;
}

// Takes only the counted part of the array, so whatever stands behind the count does not affect a
// comparison.
std::vector<std::uint32_t> Listed(const tagDAXO_DETECT_FACE& record)
{
    return std::vector<std::uint32_t>(record.dwRelAlarmOut, record.dwRelAlarmOut + record.dwRelAlarmOutChanNum);
}

// Reads the index of each row from role 256, which is Qt::UserRole. An IP output without a name
// has an empty text, so output 70 gives "=70". Missing data would read as 0, because toInt()
// returns 0 for it.
std::vector<std::string> Rows(const CCheckTableWidget& table)
{
    std::vector<std::string> rows;
    for (int row = 0; row < table.rowCount(); ++row)
    {
        rows.push_back(table.item(row, 0)->text().toStdString() + "=" +
                       std::to_string(table.item(row, 0)->data(256).toInt()) +
                       (table.GetCheckState(row, 0) ? "+" : ""));
    }
    return rows;
}

struct OutputCase
{
    const char* what;
    std::function<void(Device&)> device;
    // Serves as the record of the first group and also sets the number of groups through its
    // maximum.
    tagDAXO_DETECT_FACE read;
    std::vector<std::string> shown;                  // "<text>=<data>" and "+" when checked
    std::function<void(CCheckTableWidget&)> operate; // the operator's checks
    // The outer size is checked too, so groups expected to be empty need their own {}.
    std::vector<std::vector<std::uint32_t>> written; // lists per group
    // Expected in the record of every group, even where the list is empty: the first case wants it
    // in all three groups though only group 1 lists an output.
    bool bit = false;                                // 0x08 after the round trip
};

TEST(EventLinkageTablesTest, AlarmOutputsGoFromRecordToTableAndBackAsTheDeviceKeepsThem)
{
    // Declares four local outputs and marks each as present, which gives the rows A->1 to A->4
    // with data 0 to 3.
    auto fourLocal = [](Device& device)
    {
        device.config.byData[117] = 4;
        for (int output = 0; output < 4; ++output)
        {
            device.LocalOutput(output);
        }
    };
    // Finds the row by its data and not by its position, since skipped outputs move the rows:
    // output 70 stands in row 4 of the first case. The inner lambda takes data by value because it
    // outlives this call.
    auto checkData = [](int data)
    {
        return [data](CCheckTableWidget& table)
        {
            for (int row = 0; row < table.rowCount(); ++row)
            {
                if (table.item(row, 0)->data(256).toInt() == data)
                {
                    table.SetCheckState(row, 0, true);
                }
            }
        };
    };
    const std::vector<OutputCase> cases = {
        {"IP output 70 is stored as 71 in group 1",
         [&](Device& device)
         {
             fourLocal(device);
             // Entry 38 is output 32 + 38 = 70 counted from zero, so it belongs to group 70 / 64 =
             // 1 and is written as 71. The maximum of 104 less 4 local outputs leaves 100 IP
             // outputs, and 32 + 100 = 132 places need three groups.
             device.IPOutput(38, 1);
         },
         Record(4 + 100, 0, {}),
         {"A->1=0", "A->2=1", "A->3=2", "A->4=3", "=70"},
         checkData(70),
         {{}, {71}, {}},
         true},
        {"unchecking every output of a linked record clears the lists and the bit",
         fourLocal,
         Record(4, 0x08, {1, 3}),
         {"A->1=0+", "A->2=1", "A->3=2+", "A->4=3"},
         [](CCheckTableWidget& table) { table.ClearCheckState(); },
         {{}},
         false},
        {"a record without the bit keeps its lists when nothing is checked",
         fourLocal,
         Record(4, 0, {2}),
         {"A->1=0", "A->2=1", "A->3=2", "A->4=3"},
         [](CCheckTableWidget&) {},
         {{2}},
         false},
        {"a missing local output 2 leaves rows A->1 and A->3 that follow outputs 1 and 3",
         [](Device& device)
         {
             // Three outputs are declared, but the middle one stays zero. The rows close up while
             // their data stays 0 and 2, so the list written back is 1 and 3, not 1 and 2.
             device.config.byData[117] = 3;
             device.LocalOutput(0);
             device.LocalOutput(2);
         },
         Record(3, 0x08, {1, 3}),
         {"A->1=0+", "A->3=2+"},
         [](CCheckTableWidget&) {},
         {{1, 3}},
         true},
        {"an IP entry without device is skipped and the next keeps 32 + k",
         [](Device& device)
         {
             // Device ID 0 makes the entry empty. Entry 1 still keeps index 33 and is listed as
             // 34, and a maximum of 34 without local outputs gives 32 + 34 = 66 places, hence two
             // groups.
             device.IPOutput(0, 0);
             device.IPOutput(1, 1);
         },
         Record(34, 0x08, {34}),
         {"=33+"},
         [](CCheckTableWidget&) {},
         {{34}, {}},
         true},
    };
    for (const OutputCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        Device device;
        each.device(device);
        CCheckTableWidget table;
        // The same count must go to GroupCount and BuildGroupRecords, because the IP outputs are
        // what the record's maximum leaves after the local ones.
        const int local = device.config.AlarmOutNum();
        const int groups = EventPage::GroupCount(each.read, local);
        std::vector<tagDAXO_DETECT_FACE> readGroups(std::size_t(groups), each.read);
        for (std::size_t group = 1; group < readGroups.size(); ++group)
        {
            // All groups start as copies of the case's record. Without this the later groups would
            // repeat the outputs of the first.
            EventPage::ClearLinkedLists(readGroups[group]);
        }
        EventPage::ShowAlarmOutputs(&table, device.Linkage(), each.read, readGroups);
        std::vector<std::string> shown = Rows(table);
        // IP outputs without IP group records have no name.
        EXPECT_THAT(shown, ElementsAreArray(each.shown));

        each.operate(table);
        // The working record and the read one start out equal, so the case shows what the table's
        // checks alone change.
        tagDAXO_DETECT_FACE working = each.read;
        const std::vector<tagDAXO_DETECT_FACE> written =
            EventPage::BuildGroupRecords(working, each.read, readGroups, local, &table, nullptr);
        // Must stop the test on a mismatch, since the loop below uses the index of one vector on
        // the other.
        ASSERT_EQ(written.size(), each.written.size());
        for (std::size_t group = 0; group < written.size(); ++group)
        {
            EXPECT_THAT(Listed(written[group]), ElementsAreArray(each.written[group])) << "group " << group;
            EXPECT_EQ((written[group].dwHandleType & 0x08u) != 0, each.bit) << "group " << group;
        }
    }
}

TEST(EventLinkageTablesTest, WithoutTheRecordingTableTheRecordingListsAreWrittenBackAsRead)
{
    Device device;
    // Together these two bytes give the table its two rows, Camera01 and Camera02.
    device.config.byData[124] = 2;
    device.config.byData[125] = 1;
    tagDAXO_DETECT_FACE read = Record(0, 0, {});
    // A maximum of 66 channels needs two groups of 64, though the device shows only two channels.
    read.dwMaxRecordChanNum = 64 + 2;
    std::vector<tagDAXO_DETECT_FACE> readGroups(2, read);
    readGroups[0].dwRelRecordChanNum = 1;
    readGroups[0].dwRelRecordChan[0] = 2;
    readGroups[1].dwRelRecordChanNum = 1;
    // Channel 66 has index 65 and so lies in group 65 / 64 = 1. No row of the table shows it, so
    // it can come back only from the records read.
    readGroups[1].dwRelRecordChan[0] = 66;

    CCheckTableWidget table;
    EventPage::ShowRecordChannels(&table, device.Linkage(), readGroups);
    EXPECT_THAT(Rows(table), ElementsAreArray({"Camera01=0", "Camera02=1+"}));

    tagDAXO_DETECT_FACE working = readGroups[0];
    // Both table pointers are null here, so the lists must come from readGroups and not be emptied
    // for want of checked rows.
    std::vector<tagDAXO_DETECT_FACE> written =
        EventPage::BuildGroupRecords(working, readGroups[0], readGroups, 0, nullptr, nullptr);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].dwRelRecordChan[0], 2u);
    EXPECT_EQ(written[1].dwRelRecordChanNum, 1u);
    EXPECT_EQ(written[1].dwRelRecordChan[0], 66u);

    // With the table, the checked channel u goes to group u / 64 as u + 1.
    table.ClearCheckState();
    table.SetCheckState(0, 0, true);
    written = EventPage::BuildGroupRecords(working, readGroups[0], readGroups, 0, nullptr, &table);
    EXPECT_EQ(written[0].dwRelRecordChanNum, 1u);
    EXPECT_EQ(written[0].dwRelRecordChan[0], 1u);
    // Group 1 is rebuilt from the table as well: no checked row stands for its channel 66, so its
    // list comes back empty.
    EXPECT_EQ(written[1].dwRelRecordChanNum, 0u);
}

TEST(EventLinkageTablesTest, GroupCountsFollowTheRecordAndAreBoundedByTheTables)
{
    // IP outputs start at index 32, so the first group has room for 32 of them and each later one
    // for 64: 32 + 32 = 64 fits one group, 32 + 33 = 65 needs two and 32 + 97 = 129 needs three.
    EXPECT_EQ(EventPage::OutputGroupCount(4 + 32, 4), 1);
    EXPECT_EQ(EventPage::OutputGroupCount(4 + 33, 4), 2);
    EXPECT_EQ(EventPage::OutputGroupCount(4 + 97, 4), 3);
    EXPECT_EQ(EventPage::OutputGroupCount(0xFFFFFFFF, 0), EventPage::kMaxOutputGroups);
    // A maximum below the local count must not wrap around in the unsigned subtraction. One output
    // group remains, whereas a record without recording channels gives none.
    EXPECT_EQ(EventPage::OutputGroupCount(0, 4), 1);
    EXPECT_EQ(EventPage::RecordGroupCount(0), 0);
    EXPECT_EQ(EventPage::RecordGroupCount(65), 2);
    // Rounding up by adding 63 in 32 bits would wrap this value to 62 and give no group at all, so
    // the largest input must reach the bound instead.
    EXPECT_EQ(EventPage::RecordGroupCount(0xFFFFFFFF), EventPage::kMaxRecordGroups);
    EXPECT_EQ(EventPage::IPGroupCount(0), 1);
    EXPECT_EQ(EventPage::IPGroupCount(1000), EventPage::kMaxIPGroups);
}
TEST(EventLinkageTablesTest, IPOutputsAreNamedFromTheFirstGroupThatPlacesThemOrByIDOnTheRecorderEdition)
{
    // Channel entries (group, entry) -> IP device ID.
    auto groups = [](std::vector<std::tuple<int, int, int>> entries)
    {
        std::vector<tagDAXO_IPPARACFG_V40> records(2);
        std::memset(static_cast<void*>(records.data()), 0, sizeof(tagDAXO_IPPARACFG_V40) * records.size());
        for (const auto& [group, entry, id] : entries)
        {
            auto& chan = records[std::size_t(group)].struStreamMode[entry].uGetStream.struChanInfo;
            // The ID is split over two bytes, so 300 would be stored as 44 and 1.
            chan.byDeviceID = static_cast<unsigned char>(id & 0xff);
            chan.byDeviceIDHigh = static_cast<unsigned char>(id >> 8);
        }
        return records;
    };
    struct Case
    {
        const char* what;
        int deviceType;
        std::vector<tagDAXO_IPPARACFG_V40> ipGroups;
        std::vector<std::string> shown;
    };
    // Device 3 on entry 2 of group 1 is channel 64 + 2 + 1 = 67, so its output 1 reads D67->1, and
    // device 5 on entry 0 of group 0 is channel 1. With type 2301 the IDs 3 and 5 are used
    // directly. An output that cannot be placed keeps its row and index but has no name.
    const std::vector<Case> cases = {
        {"device 3 on entry 2 of group 1, device 5 on entry 0 of group 0",
         0,
         groups({{1, 2, 3}, {0, 0, 5}}),
         {"D67->1=32", "D1->2=33", "=34"}},
        {"the recorder edition takes the ID as the channel, whatever the groups hold",
         2301,
         groups({{1, 2, 3}, {0, 0, 5}}),
         {"D3->1=32", "D5->2=33", "=34"}},
        {"the recorder edition names its outputs also without channel groups",
         2301,
         {},
         {"D3->1=32", "D5->2=33", "=34"}},
        {"other devices without channel groups cannot place them", 0, {}, {"=32", "=33", "=34"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        Device device;
        // The type is stored low byte first: 2301 is 0x08FD, so byte 138 gets 0xFD and byte 139
        // gets 0x08.
        device.config.byData[138] = static_cast<std::uint8_t>(each.deviceType & 0xff);
        device.config.byData[139] = static_cast<std::uint8_t>(each.deviceType >> 8);
        device.IPOutput(0, 3);
        device.IPOutput(1, 5);
        device.IPOutput(2, 64); // placed by no group; past the recorder edition's 63 channels
        device.ipGroups = each.ipGroups;
        CCheckTableWidget table;
        // No local output is declared, so the rows begin at index 32. The list of checks is empty
        // and no plus is expected, which leaves names and indexes to compare.
        EventPage::FillAlarmOutTable(&table, device.Linkage(), std::vector<bool>(), false);
        EXPECT_THAT(Rows(table), ElementsAreArray(each.shown));
    }
}

// A device that answers each group read or write in turn from a script (0 done, -1 refused) and keeps what it
// was asked for.
struct GroupDevice
{
    // Calls beyond the end of the script are answered with 0, so an empty script accepts
    // everything.
    std::vector<int> answers;
    std::vector<std::uint32_t> groups;
    std::vector<std::uint32_t> channels;
    std::vector<std::uint32_t> handles;

    // Logs the request before it touches the record, so handles holds what the caller passed in. A
    // refusal leaves the record as it was, which lets the read test recognise an unread group by
    // its kHandleUpload.
    int Answer(const tagDAXO_CHANNEL_GROUP* condition, tagDAXO_DETECT_FACE* record)
    {
        groups.push_back(condition->dwGroup);
        channels.push_back(condition->dwChannel);
        handles.push_back(record->dwHandleType);
        // The index of this call comes from the log, so the push above has to happen first.
        const std::size_t call = groups.size() - 1;
        const int answer = call < answers.size() ? answers[call] : 0;
        if (answer == 0)
        {
            // The first group's record asks for three groups by its recording channels.
            record->dwMaxRecordChanNum = call == 0 ? 3 * EventPage::kGroupSize : 0;
            // Stamps the record with the call that filled it: 100 for the first, 101 for the
            // second.
            record->dwHandleType = 100 + std::uint32_t(call);
        }
        return answer;
    }
};

TEST(EventLinkageTablesTest, TheGroupReadStopsAtAnUnreadableFirstGroupAndKeepsALaterOneAsRead)
{
    struct Case
    {
        std::vector<int> answers;
        bool read;
        std::vector<std::uint32_t> groups;
        std::vector<std::uint32_t> handles;
    };
    // Without the first group the number of groups is unknown, so its refusal ends the read after
    // one call with no records. A refusal of group 1 also makes the result false, but group 2 is
    // still asked for and the unread record keeps its place.
    const Case cases[] = {
        {{0, 0, 0}, true, {0, 1, 2}, {100, 101, 102}},
        {{-1}, false, {0}, {}},
        {{0, -1, 0}, false, {0, 1, 2}, {100, EventPage::kHandleUpload, 102}},
    };
    for (const Case& test : cases)
    {
        GroupDevice device;
        device.answers = test.answers;
        tagDAXO_DETECT_FACE empty;
        std::memset(&empty, 0, sizeof(empty));
        empty.dwHandleType = EventPage::kHandleUpload;
        // Five old records go in so that the test sees them replaced: three or none must come out.
        std::vector<tagDAXO_DETECT_FACE> records(5, empty);
        // A marker that a complete read must leave alone; after a failed read its value is not
        // checked.
        unsigned int error = 0xABCD;
        // The count callback sees the first record as the device filled it: 3 * kGroupSize
        // recording channels give three groups, while its output maximum of 0 asks for only one.
        const bool read = EventPage::ReadGroupRecords(
            7, empty,
            [&](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_DETECT_FACE* record)
            { return device.Answer(condition, record); },
            [](const tagDAXO_DETECT_FACE& first) { return EventPage::GroupCount(first, 0); }, records, error);
        EXPECT_EQ(read, test.read);
        EXPECT_EQ(device.groups, test.groups);
        EXPECT_THAT(device.channels, ::testing::Each(7u));
        // Every group is asked for with the empty record, and the records are those the device left.
        EXPECT_THAT(device.handles, ::testing::Each(EventPage::kHandleUpload));
        std::vector<std::uint32_t> handles;
        for (const tagDAXO_DETECT_FACE& record : records)
        {
            handles.push_back(record.dwHandleType);
        }
        EXPECT_EQ(handles, test.handles);
        if (test.read)
        {
            EXPECT_EQ(error, 0xABCDu);
        }
    }
}

TEST(EventLinkageTablesTest, TheGroupWriteSendsEachGroupInTurnAndStopsAtTheFirstRefusal)
{
    std::vector<tagDAXO_DETECT_FACE> records(3);
    for (std::size_t group = 0; group < records.size(); ++group)
    {
        std::memset(&records[group], 0, sizeof(tagDAXO_DETECT_FACE));
        records[group].dwHandleType = 200 + std::uint32_t(group);
    }
    using Calls = std::vector<std::uint32_t>;
    // Both passes send the same records, although Answer() overwrites dwHandleType with 100 +
    // call. The second pass still expects 200 and 201, so the caller's records must not change
    // during a write.
    for (const bool refuseSecond : {false, true})
    {
        GroupDevice device;
        // After a refused second group the third answer stays unused, unlike in the read, which
        // goes on to the next group.
        device.answers = {0, refuseSecond ? -1 : 0, 0};
        const bool written =
            EventPage::WriteGroupRecords(9, records,
                                         [&](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_DETECT_FACE* record)
                                         { return device.Answer(condition, record); });
        EXPECT_EQ(written, !refuseSecond);
        const Calls groups = refuseSecond ? Calls{0, 1} : Calls{0, 1, 2};
        const Calls handles = refuseSecond ? Calls{200, 201} : Calls{200, 201, 202};
        EXPECT_EQ(device.groups, groups);
        EXPECT_THAT(device.channels, ::testing::Each(9u));
        EXPECT_EQ(device.handles, handles);
    }
    // With no records the write succeeds without calling the device.
    GroupDevice none;
    EXPECT_TRUE(EventPage::WriteGroupRecords(9, std::vector<tagDAXO_DETECT_FACE>(),
                                             [&](auto* c, auto* r) { return none.Answer(c, r); }));
    EXPECT_TRUE(none.groups.empty());
}
} // namespace

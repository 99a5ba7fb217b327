#pragma once
// A recorder of three IP channel groups (channels from 33) whose second group refuses its read, for the pages
// that read the groups: each group keeps its place, so group 2's cameras and outputs keep their numbers.

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Vistrel/Sim.h>

#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tessel::test::IPGroups
{
constexpr unsigned int kRefused = 23;
constexpr std::uint32_t kFirstIPChannel = 33;

// Group 0 has IP device 1 on its first slot, group 1 (refused) IP device 2, group 2 IP devices 3 and 4 on its
// first two slots; the device lists one IP alarm output, output 1 of IP device 4. The device record must
// report IP channels.
inline void KeepThreeGroupsTheSecondRefused(const std::string& address, unsigned short port)
{
    const std::vector<std::vector<std::uint8_t>> devices = {{1}, {2}, {3, 4}};
    for (std::size_t group = 0; group < devices.size(); ++group)
    {
        std::vector<unsigned char> record(sizeof(tagDAXO_IPPARACFG_V40), 0);
        DaxoRecord::SetWord(record.data(), 0, sizeof(tagDAXO_IPPARACFG_V40));
        DaxoRecord::SetWord(record.data(), 4, 3);
        DaxoRecord::SetWord(record.data(), 16, kFirstIPChannel);
        for (std::size_t slot = 0; slot < devices[group].size(); ++slot)
        {
            // Low byte of the slot's IP device ID.
            record[offsetof(tagDAXO_IPPARACFG_V40, struStreamMode) + slot * sizeof(tagDAXO_STREAM_MODE) + 5] =
                devices[group][slot];
        }
        ASSERT_TRUE(DaxoSim::SetChannelConfig(address, port, 1062, int(group), record));
    }
    std::vector<unsigned char> outputs(sizeof(tagDAXO_IPALARMOUTCFG_V40), 0);
    DaxoRecord::SetWord(outputs.data(), 4, 1);
    DaxoRecord::SetWord(outputs.data(), tagDAXO_IPALARMOUTCFG_V40::kEntryOffset, 4);
    DaxoRecord::SetWord(outputs.data(), tagDAXO_IPALARMOUTCFG_V40::kEntryOffset + 4, 1);
    ASSERT_TRUE(DaxoSim::SetChannelConfig(address, port, 6185, 0, outputs));
    DaxoSim::FailConfigChannel(1062, 1, kRefused);
}

// The rows of a linkage table as "<text>=<row data>", those whose text starts with `prefix`.
inline std::vector<std::string> Rows(const QTableWidget* table, const std::string& prefix)
{
    std::vector<std::string> rows;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const std::string text = table->item(row, 0)->text().toStdString();
        if (text.compare(0, prefix.size(), prefix) == 0)
        {
            rows.push_back(text + "=" + std::to_string(table->item(row, 0)->data(256).toInt()));
        }
    }
    return rows;
}

// Channel 161, group 2's first, is "IP Camera 129" (row data 160); its IP alarm output is named after channel 130.
inline const std::vector<std::string> kCameraRows = {"IP Camera 01=32", "IP Camera 129=160", "IP Camera 130=161"};
inline const std::vector<std::string> kOutputRows = {"D130->1=32"};

// The loaded page's tables number the groups in place; ticks group 2's first camera.
inline void ExpectGroupsInPlaceAndTickTheThird(QTableWidget* records, const QTableWidget* outputs)
{
    EXPECT_EQ(Rows(records, "IP Camera"), kCameraRows);
    EXPECT_EQ(Rows(outputs, "D"), kOutputRows);
    for (int row = 0; row < records->rowCount(); ++row)
    {
        if (records->item(row, 0)->text() == QLatin1String("IP Camera 129"))
        {
            records->item(row, 0)->setCheckState(Qt::Checked);
        }
    }
}

// The error texts of the library's errors shown since the last VistrelSim::Reset.
inline std::vector<std::string> ShownErrors()
{
    std::vector<std::string> errors;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == VistrelSim::NoticeKind::LastError)
        {
            errors.push_back(notice.detail.toStdString());
        }
    }
    return errors;
}

} // namespace tessel::test::IPGroups

/*
 * Runs the tamper page against a simulated camera device and gives tests direct access to the
 * cover record that device keeps. SetUp starts from the face page's site, drops that page, builds
 * a CTamperEventConfig on the same form, and then clears the recorded interface events and the
 * journal, so that a test sees what it causes itself. Cover records travel as raw bytes:
 * CoverRecord builds one from plain fields, KeepCover splices it into the channel's picture block,
 * and KeptCover cuts it out again. Writes made by the page are read back from the journal, in call
 * order.
 */
#include "tests/ui/EventManagement/TamperPageSiteTest.h"

#include "playwindow/ui/EventArea/EventPlayWindow.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtWidgets/QStackedWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tessel::test
{
using namespace DaxoHideAlarm;

std::vector<unsigned char> CTamperPageSiteTest::PictureBlock(const std::string& name)
{
    const AbstractNorvDeviceStruct device = DeviceOf(name);
    std::vector<unsigned char> block =
        DaxoSim::ChannelConfig(device.strIPAddress, device.usPort, 6179, CameraNamed(name)->GetChannelNo())
            .value_or(std::vector<unsigned char>());
    // Pads with zeros or cuts, so a channel with nothing stored reads as an all-zero block.
    // KeptCover and KeepCover copy at kPictureBlockOffset without looking at the length and count
    // on this size.
    block.resize(kPictureBlockSize, 0);
    return block;
}

DAXO_HIDEALARM_V40 CoverRecord(const CoverFields& fields)
{
    DAXO_HIDEALARM_V40 record;
    std::memset(record.byData, 0, sizeof(record.byData));
    SetWord(record, kEnable, fields.dwEnable);
    SetWord(record, kHandleType, fields.dwHandleType);
    const std::size_t at[4] = {kLeft, kTop, kWidth, kHeight};
    for (int side = 0; side < 4; ++side)
    {
        SetHalf(record, at[side], fields.wArea[side]);
    }
    SetWord(record, kOutputCount, std::uint32_t(fields.iOutputCount));
    for (int entry = 0; entry < kOutputEntries; ++entry)
    {
        // Entries past the given list get 0xFFFFFFFF, not zero: with two outputs given, entries 0
        // and 1 hold them and the rest hold the filler. The count written above comes from
        // iOutputCount and need not match the list.
        SetWord(record, kOutputs + std::size_t(entry) * 4,
                entry < int(fields.vecOutputs.size()) ? fields.vecOutputs[std::size_t(entry)] : 0xFFFFFFFF);
    }
    return record;
}

void CTamperPageSiteTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(CFacePageSiteTest::SetUp());
    m_pPage.reset();
    // Four local outputs, each with its record.
    const AbstractNorvDeviceStruct office = DeviceOf(kOffice);
    std::vector<unsigned char> device(sizeof(DAXO_DEVICECFG_V40), 0);
    device[117] = 4;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(office.strIPAddress, office.usPort, 1100, -1, device));
    for (int output = 0; output < 4; ++output)
    {
        std::vector<unsigned char> record(sizeof(DAXO_ALARMOUTCFG_V30), 0);
        record[0] = 1;
        ASSERT_TRUE(DaxoSim::SetChannelConfig(office.strIPAddress, office.usPort, 1026, output, record));
    }
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(1);
    for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
    {
        const int row = m_ui.m_pTableWidget_Cover_Other->AddBottomLevelItem();
        m_ui.m_pTableWidget_Cover_Other->SetText(row, 0, QString::fromLatin1(text));
        m_ui.m_pTableWidget_Cover_Other->SetCheckState(row, 0, false);
    }
    // As the camera event tab does: the sound combo in the first row.
    m_ui.m_pTableWidget_Cover_Other->SetItemWidget(0, 1, m_ui.m_pComboxTamperSound);
    m_ui.m_pComboxTamperSound->addItem(QStringLiteral("Motion Sound"), 1u);
    m_pTamper = std::make_unique<CTamperEventConfig>(m_ui, &m_frame);
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
}

void CTamperPageSiteTest::TearDown()
{
    // The page was built on m_ui and m_frame, so it goes before the base class takes its site
    // down.
    m_pTamper.reset();
    GantrelSim::SetAlarmDeviceTypes({});
    CFacePageSiteTest::TearDown();
}

DAXO_HIDEALARM_V40 CTamperPageSiteTest::KeptCover(const std::string& name)
{
    const std::vector<unsigned char> block = PictureBlock(name);
    DAXO_HIDEALARM_V40 record;
    std::memcpy(record.byData, block.data() + kPictureBlockOffset, sizeof(record.byData));
    return record;
}

void CTamperPageSiteTest::KeepCover(const std::string& name, const DAXO_HIDEALARM_V40& record)
{
    // Reads the block first and replaces just the cover record's bytes, so the channel's other
    // picture settings survive the write.
    std::vector<unsigned char> block = PictureBlock(name);
    std::copy(std::begin(record.byData), std::end(record.byData), block.begin() + kPictureBlockOffset);
    const AbstractNorvDeviceStruct device = DeviceOf(name);
    ASSERT_TRUE(DaxoSim::SetChannelConfig(device.strIPAddress, device.usPort, kPictureRead, ChannelOf(name), block));
}

void CTamperPageSiteTest::SetVideoStandard(const std::string& name, std::uint8_t standard)
{
    std::vector<unsigned char> record(sizeof(DAXO_VIDEOOUT_V30), 0);
    record[4] = standard;
    const AbstractNorvDeviceStruct device = DeviceOf(name);
    ASSERT_TRUE(DaxoSim::SetChannelConfig(device.strIPAddress, device.usPort, 1028, -1, record));
}

std::vector<unsigned int> CTamperPageSiteTest::DVRWriteCommands()
{
    std::vector<unsigned int> commands;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "DAXO_SetDVRConfig")
        {
            // "<login>, <command>, ..."
            const std::size_t start = entry.args.find(", ") + 2;
            // The conversion stops at the comma behind the command: "3, 6180, 1" gives start 3 and
            // the number 6180.
            commands.push_back(unsigned(std::stoul(entry.args.substr(start))));
        }
    }
    return commands;
}

int CTamperPageSiteTest::DVRWrites(unsigned int command)
{
    const std::vector<unsigned int> commands = DVRWriteCommands();
    return int(std::count(commands.begin(), commands.end(), command));
}

CEventPlayWindow* CTamperPageSiteTest::PlayWindow() const
{
    // Null when the preview holds no such window, so callers check it before use.
    return m_ui.m_pPreviewWnd_Cover->findChild<CEventPlayWindow*>();
}
} // namespace tessel::test

#pragma once
// The tamper page over the demo site: the face page's site (its administrator, templates and cameras) with the
// tamper page on the shared form instead, the fixed camera's device answering four local alarm outputs, and the
// cover records kept in the channels' picture blocks.

#include "tests/ui/EventManagement/FacePageSiteTest.h"

#include "ui/EventManagement/TamperEventConfig.h"

#include <DaxoSDK/DaxoTamperRecords.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CEventPlayWindow;

namespace tessel::test
{
// A cover record: alarm state, handling bits, area in device units, the reported output count and the list.
struct CoverFields
{
    std::uint32_t dwEnable = 0;
    std::uint32_t dwHandleType = 0;
    std::uint16_t wArea[4] = {};
    std::int32_t iOutputCount = 0;
    std::vector<std::uint32_t> vecOutputs;
};

DAXO_HIDEALARM_V40 CoverRecord(const CoverFields& fields);

class CTamperPageSiteTest : public CFacePageSiteTest
{
protected:
    static constexpr unsigned int kPictureRead = 6179;
    static constexpr unsigned int kPictureWrite = 6180;
    static constexpr unsigned int kHolidayWrite = 1247;

    void SetUp() override;
    void TearDown() override;

    static std::vector<unsigned char> PictureBlock(const std::string& name);
    // The camera's cover record as the simulated device keeps it in the channel's picture block.
    static DAXO_HIDEALARM_V40 KeptCover(const std::string& name);
    static void KeepCover(const std::string& name, const DAXO_HIDEALARM_V40& record);
    // Byte 4 of the device's video output settings: 0 PAL, else NTSC.
    static void SetVideoStandard(const std::string& name, std::uint8_t standard);
    // Journal: DAXO_SetDVRConfig calls of the command, in order.
    static int DVRWrites(unsigned int command);
    static std::vector<unsigned int> DVRWriteCommands();
    CEventPlayWindow* PlayWindow() const;

    std::unique_ptr<CTamperEventConfig> m_pTamper;
};
} // namespace tessel::test

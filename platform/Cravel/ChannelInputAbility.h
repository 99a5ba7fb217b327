#pragma once
// Capability library: the kinds of input a channel can take beside its video (e.g. "POS"), and what its
// recording settings offer.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class ChannelInputAbility
{
public:
    explicit ChannelInputAbility(const std::string& description = std::string());
    static bool GetChannelInputAbility(ChannelInputAbility& ability, unsigned int& status, int loginID, int channel,
                                       const std::string& request);

    bool bInputTypePresent = false; // the device lists input kinds at all
    std::vector<std::string> vecInputTypes;

    // The description was read.
    bool bValid = false;
    // The channel describes its recording settings; the fields below are then filled.
    bool bRecordSettingExist = false;
    // Options as "<code>-<text>": pre-record "0-disable" ... "7-0xffffffff", post-record "0-5s" ... "6-10min",
    // stream "0-mainstream" ... "5-stream5".
    OptElement<std::string> stPreRecordTime;
    OptElement<std::string> stPostRecordTime;
    bool bSupportRedundant = false;
    bool bSupportAudioRecord = false;
    OptElement<std::string> stStreamType;
    // The recorded stream may be chosen.
    bool bStreamTypeChoosable = false;
    // The longest recording duration in days; 0 when the channel does not say.
    int iDurationMax = 0;
};
} // namespace Cravel

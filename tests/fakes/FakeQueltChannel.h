#pragma once

#include "logical/Device/AbstractQueltChannel.h"
#include "tests/fakes/FakeChannel.h"

namespace tessel::test
{
// A cloud channel copy (see FakeChannel.h); the stream key is correct when it equals the stored key.
class CFakeQueltChannel : public CFakeChannelT<IAbstractQueltChannel>
{
public:
    using CFakeChannelT::CFakeChannelT;

    int GetQueltAccountID() const override { return Data().stRecord.iQueltAccountID; }
    std::string GetAccountName() const override { return Data().stRecord.strAccountName; }
    std::string GetDeviceInfo() const override { return Data().stRecord.strDeviceInfo; }
    std::int64_t GetOpenQueltUserID() const override { return Data().llOpenQueltUserID; }
    bool IsEncrypt() const override { return Data().stRecord.bEncrypt; }
    bool IsStreamKeyCorrect(const std::string& key) const override { return key == GetStreamKey(); }
};
} // namespace tessel::test

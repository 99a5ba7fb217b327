#pragma once

#include <cstdint>
#include <string>

namespace tessel
{
// The cloud part of a cloud channel.
class IAbstractQueltElement
{
public:
    virtual ~IAbstractQueltElement() = default;

    virtual int GetQueltAccountID() const = 0;
    virtual std::string GetAccountName() const = 0;
    virtual std::string GetDeviceInfo() const = 0;
    virtual std::int64_t GetOpenQueltUserID() const = 0;
    virtual bool IsEncrypt() const = 0;
};
} // namespace tessel

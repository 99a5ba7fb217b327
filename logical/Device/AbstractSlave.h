#pragma once

namespace tessel
{
// The slave part of a device that belongs to another device; its kind says how it belongs.
class IAbstractSlave
{
public:
    virtual ~IAbstractSlave() = default;
};
} // namespace tessel

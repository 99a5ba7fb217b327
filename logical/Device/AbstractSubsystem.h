#pragma once

#include "logical/Device/AbstractSlave.h"

namespace tessel
{
// A decoding sub-system of a matrix device: where it sits in the matrix.
class IAbstractSubsystem : public IAbstractSlave
{
public:
    virtual unsigned int GetSubSystemNo() const = 0;
    virtual unsigned int GetBoardNo() const = 0;
};
} // namespace tessel

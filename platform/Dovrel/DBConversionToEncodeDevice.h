#pragma once

#include <Dovrel/DBConversionBase.h>

namespace Dovrel
{
class CDBConversionToEncodeDevice : public CDBConversionBase
{
public:
    bool FromNetSysToEncodeDevice(const std::string& netSys, const std::string& output);
};
} // namespace Dovrel

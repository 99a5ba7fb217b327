#pragma once

#include <Dovrel/DBConversionBase.h>

namespace Dovrel
{
class CDBConversionToDecodeDevice : public CDBConversionBase
{
public:
    // fromNetSys: the source is a NetSys file (true) or a ResourceSys file (false).
    bool FromNetSysToDecodeDevice(const std::string& source, const std::string& output, bool fromNetSys);
};
} // namespace Dovrel

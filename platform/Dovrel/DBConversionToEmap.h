#pragma once

#include <Dovrel/DBConversionBase.h>

namespace Dovrel
{
class CDBConversionToEmap : public CDBConversionBase
{
public:
    bool FromNetSysToEmap(const std::string& netSys, const std::string& output);
};
} // namespace Dovrel

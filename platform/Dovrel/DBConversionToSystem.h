#pragma once

#include <Dovrel/DBConversionBase.h>

namespace Dovrel
{
class CDBConversionToSystem : public CDBConversionBase
{
public:
    bool FromNetSysToSystem(const std::string& netSys, const std::string& output);
};
} // namespace Dovrel

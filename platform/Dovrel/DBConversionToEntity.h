#pragma once

#include <Dovrel/DBConversionBase.h>

namespace Dovrel
{
class CDBConversionToEntity : public CDBConversionBase
{
public:
    bool FromNetSysToEntity(const std::string& netSys, const std::string& output);
};
} // namespace Dovrel

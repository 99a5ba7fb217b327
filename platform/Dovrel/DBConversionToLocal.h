#pragma once

#include <Dovrel/DBConversionBase.h>

namespace Dovrel
{
class CDBConversionToLocal : public CDBConversionBase
{
public:
    bool FromNetSysToLocal(const std::string& netSys, const std::string& output);
};
} // namespace Dovrel

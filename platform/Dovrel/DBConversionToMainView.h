#pragma once

#include <Dovrel/DBConversionBase.h>

namespace Dovrel
{
class CDBConversionToMainView : public CDBConversionBase
{
public:
    bool FromNetSysToMainView(const std::string& netSys, const std::string& output);
};
} // namespace Dovrel

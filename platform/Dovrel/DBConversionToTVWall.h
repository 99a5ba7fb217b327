#pragma once

#include <Dovrel/DBConversionBase.h>

namespace Dovrel
{
class CDBConversionToTVWall : public CDBConversionBase
{
public:
    bool FromResourceSysToTVWall(const std::string& resourceSys, const std::string& output);
};
} // namespace Dovrel

#pragma once
// A plug-in's database operations; the host only asks for the names of the databases it handles.

#include <string>
#include <vector>

namespace tessel
{
class IAbstractDBOperation
{
public:
    virtual ~IAbstractDBOperation() = default;
    virtual bool ImportDB2x() = 0;
    virtual void GetDBNames(std::vector<std::string>& names) = 0;
};
} // namespace tessel

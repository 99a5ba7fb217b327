#pragma once
// The operations of a plug-in database, which plug-ins hand to the host; the host keeps one per database name.

#include <string>
#include <vector>

class QString;

namespace tessel
{
class IAbstractDBOperation
{
public:
    virtual ~IAbstractDBOperation() = default;
    // Takes an earlier version's database file over for the database it names; false when that failed.
    virtual bool ImportDB2x(const QString& path) = 0;
    // Fills names with the databases this object serves.
    virtual void GetDBNames(std::vector<std::string>& names) const = 0;
};
} // namespace tessel

#pragma once
// The database upgrade library's update of one current database: the data of a source database is taken
// over into a target database. Journal: "CDBUpdate::ImportData" (source, target).

#include <string>

namespace Dovrel
{
class CDBUpdate
{
public:
    // Paths in UTF-8. True when the target now holds the source's data; it is replaced as a whole, through a copy
    // beside it, so a failure leaves it as it was. False for a source that is no SQLite database, a failed copy,
    // or a failure the control header asks for.
    bool ImportData(const std::string& source, const std::string& target);
    // The reason of the last failure, UTF-8; empty before one.
    std::string GetLastErrorMsg() const { return m_lastError; }

private:
    std::string m_lastError;
};
} // namespace Dovrel

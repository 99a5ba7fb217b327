#pragma once
// Table ParamsConfig of the "System" database: free-form parameter rows (ParamsType, ParamsContent,
// DeviceGUID).

#include <string>
#include <vector>

namespace tessel
{
struct StruParamsConfig;

// Static operations only. Failures are logged by the connection.
class ParamsConfigSession
{
public:
    ParamsConfigSession() = delete;

    static bool Insert(const StruParamsConfig& params);
    // Sets the content of the rows of the record's kind and device GUID.
    static bool Update(const StruParamsConfig& params);
    // The rows of that device, or every row for an empty GUID, appended in table order; true when the
    // statement ran, also with no rows.
    static bool Query(std::vector<StruParamsConfig>& rows, const std::string& deviceGUID);
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel

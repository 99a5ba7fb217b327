#include "logical/System/DatabaseSession/ParamsConfigSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/StruParamsConfig.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Log.h>

namespace tessel
{
namespace
{
const char* const kLogCategory = "ParamsConfigSession";

CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}
} // namespace

bool ParamsConfigSession::Insert(const StruParamsConfig& params)
{
    return Conn().Execute("INSERT INTO ParamsConfig (ParamsType, ParamsContent, DeviceGUID) VALUES (?, ?, ?)",
                          {params.iParamsType, params.strParamsContent, params.strDeviceGUID});
}

bool ParamsConfigSession::Update(const StruParamsConfig& params)
{
    return Conn().Execute("UPDATE ParamsConfig SET ParamsContent = ? WHERE ParamsType = ? AND DeviceGUID = ?",
                          {params.strParamsContent, params.iParamsType, params.strDeviceGUID});
}

bool ParamsConfigSession::Query(std::vector<StruParamsConfig>& rows, const std::string& deviceGUID)
{
    const bool all = deviceGUID.empty();
    const std::string sql = all ? "SELECT * FROM ParamsConfig" : "SELECT * FROM ParamsConfig WHERE DeviceGUID = ?";
    // The statement holds no values: they are bound.
    TLOG_DEBUG(kLogCategory, "%s", sql.c_str());
    std::vector<StruParamsConfig> read;
    const bool ok = Conn().ForEachRow(sql, all ? Quarro::CSQLite3Params() : Quarro::CSQLite3Params{deviceGUID},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          StruParamsConfig params;
                                          params.iParamsType = row.GetInt(0);
                                          params.strParamsContent = row.GetString(1);
                                          params.strDeviceGUID = row.GetString(2);
                                          read.push_back(params);
                                      });
    if (ok)
    {
        rows.insert(rows.end(), read.begin(), read.end());
    }
    return ok;
}

bool ParamsConfigSession::Begin()
{
    return Conn().Begin();
}

bool ParamsConfigSession::Commit()
{
    return Conn().Commit();
}

bool ParamsConfigSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel

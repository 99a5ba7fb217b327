#include "logical/System/AutoBackupManager.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/System/DatabaseSession/ParamsConfigSession.h"
#include "logical/System/StruParamsConfig.h"

#include <Tamber/StringUtil.h>

#include <algorithm>
#include <vector>

namespace tessel
{
namespace
{
constexpr int kAutoBackupParamsType = 0;
const char* const kSeparator = "|";
// The row a first start stores; its folder is fixed, whatever the application is called.
const char* const kBuiltInContent = "1|64|00:00:00|C:/Razevi Deruzuvezu|0";
constexpr int kSunday = 64;

bool IsBackupRow(const StruParamsConfig& row)
{
    return row.iParamsType == kAutoBackupParamsType;
}

bool IsClientBackupRow(const StruParamsConfig& row)
{
    return IsBackupRow(row) && row.strDeviceGUID.empty();
}

StruParamsConfig BackupRow(const std::string& content)
{
    StruParamsConfig row;
    row.iParamsType = kAutoBackupParamsType;
    row.strParamsContent = content;
    return row;
}
} // namespace

void CAutoBackupManager::InitManager()
{
    if (m_initialised)
    {
        return;
    }
    std::vector<StruParamsConfig> rows;
    ParamsConfigSession::Query(rows, std::string());
    // The client's own row is the one a save writes, so it is read before any device's row of the kind.
    auto found = std::find_if(rows.begin(), rows.end(), IsClientBackupRow);
    if (found == rows.end())
    {
        found = std::find_if(rows.begin(), rows.end(), IsBackupRow);
    }
    const StruParamsConfig* backupRow = found != rows.end() ? &*found : nullptr;
    if (backupRow == nullptr)
    {
        m_params.bEnable = true;
        m_params.iWeekdays = kSunday;
        m_params.strTime = "00:00:00";
        m_params.strFolder = "C:/" + Tamber::CSingleton<CCustomConfig>::Instance()->GetAppName();
        m_params.llLastBackupTime = 0;
        ParamsConfigSession::Insert(BackupRow(kBuiltInContent));
    }
    else
    {
        const std::vector<std::string> pieces =
            Tamber::StringUtil::SplitString(backupRow->strParamsContent, kSeparator);
        if (pieces.size() == 5)
        {
            m_params.bEnable = pieces[0] == "1";
            m_params.iWeekdays = StdStringToInt(pieces[1]);
            m_params.strTime = pieces[2];
            m_params.strFolder = pieces[3];
            m_params.llLastBackupTime = StdStringToLong(pieces[4]);
        }
    }
    m_initialised = true;
}

void CAutoBackupManager::UninitManager()
{
    m_initialised = false;
}

void CAutoBackupManager::GetAutoBackupParams(AutoBackupParams& params) const
{
    params = m_params;
}

bool CAutoBackupManager::SetAutoBackupParams(const AutoBackupParams& params)
{
    // A separator inside a piece would split the stored row into more than five pieces at the next load.
    if (params.strTime.find(kSeparator) != std::string::npos || params.strFolder.find(kSeparator) != std::string::npos)
    {
        return false;
    }
    m_params = params;
    // The last backup time is written as the 64-bit value it is read as.
    const std::string content = std::string(m_params.bEnable ? "1|" : "0|") + IntToStdString(m_params.iWeekdays) +
                                kSeparator + m_params.strTime + kSeparator + m_params.strFolder + kSeparator +
                                std::to_string(m_params.llLastBackupTime);
    // The row read at start may be missing (its insert failed, or the table was replaced since) or may
    // belong to a device: an update alone would then store nothing and still report success.
    std::vector<StruParamsConfig> rows;
    if (ParamsConfigSession::Query(rows, std::string()) && std::none_of(rows.begin(), rows.end(), IsClientBackupRow))
    {
        return ParamsConfigSession::Insert(BackupRow(content));
    }
    return ParamsConfigSession::Update(BackupRow(content));
}
} // namespace tessel

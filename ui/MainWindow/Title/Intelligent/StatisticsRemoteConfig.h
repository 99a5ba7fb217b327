#pragma once
// Reads the records of one statistics exchange (remote configuration) of a device or storage server, record by
// record, for the per-camera search sources.

#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

#include <DaxoSDK/DaxoHeatMap.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <zux/zux.h>

#include <QtCore/QVector>

#include <cstring>

namespace Tessel
{
namespace StatisticsSearch
{
constexpr int kErrorInterrupted = 306;

// Every record of the exchange in records; false with the last error when the exchange fails or the search is
// interrupted, false without one for login -1. A device's failure status is logged after failurePrefix.
template <class Record, class Condition>
bool ReadRemoteConfigRecords(const CIntelligentSearchData& search, QVector<Record>& records, int loginID,
                             unsigned int command, Condition condition, const char* category, const char* failurePrefix)
{
    records.clear();
    if (loginID == -1)
    {
        return false;
    }
    const long handle = DAXO_StartRemoteConfig(loginID, command, &condition, sizeof(condition), nullptr, nullptr);
    if (handle < 0)
    {
        const int code = static_cast<int>(DAXO_GetLastError());
        Tamber::Error::SetLastError(1, code);
        TLOG_ERROR(category, "DAXO_StartRemoteConfig failed, the error code = %d.", code);
        return false;
    }
    for (;;)
    {
        Record record;
        std::memset(static_cast<void*>(&record), 0, sizeof(record));
        record.dwSize = sizeof(record);
        const int status = DAXO_GetNextRemoteConfig(handle, &record, sizeof(record));
        if (search.IsInterrupted())
        {
            Tamber::Error::SetLastError(0, kErrorInterrupted);
            DAXO_StopRemoteConfig(handle);
            return false;
        }
        switch (status)
        {
        case DAXO_GET_NEXT_STATUS_SUCCESS:
            records.append(record);
            continue;
        case DAXO_GET_NEXT_STATUS_NEED_WAIT:
            ZUX_Sleep(10);
            continue;
        case DAXO_GET_NEXT_STATUS_FINISH:
            DAXO_StopRemoteConfig(handle);
            return true;
        default:
            Tamber::Error::SetLastError(1, status);
            TLOG_INFO(category, "%s%d.", failurePrefix, status);
            DAXO_StopRemoteConfig(handle);
            return false;
        }
    }
}
} // namespace StatisticsSearch
} // namespace Tessel

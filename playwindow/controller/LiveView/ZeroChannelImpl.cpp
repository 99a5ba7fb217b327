/*
 * Reads and changes the zoom record of one zero channel through the device library. Both
 * directions start from ReadRecord, and nothing is cached between calls, so each call asks the
 * device again.
 */
#include "playwindow/controller/LiveView/ZeroChannelImpl.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoZeroChannel.h>

#include <cstring>

namespace OxelPlayWindow
{
namespace
{
bool ReadRecord(int userID, unsigned int channel, tagDAXO_ZERO_ZOOMCFG& record)
{
    std::memset(&record, 0, sizeof(record));
    unsigned int returned = 0;
    return DAXO_GetDVRConfig(userID, DAXO_GET_ZERO_ZOOMCFG, static_cast<int>(channel), &record, sizeof(record),
                             &returned);
}
} // namespace

CZeroChannelImpl::CZeroChannelImpl(int iUserID, unsigned int uiChannelNo)
    : m_iUserID(iUserID), m_uiChannelNo(uiChannelNo)
{
}

bool CZeroChannelImpl::GetZeroState(float& x, float& y, bool& bFullScreen, bool& bOneWindow)
{
    tagDAXO_ZERO_ZOOMCFG record;
    if (!ReadRecord(m_iUserID, m_uiChannelNo, record))
    {
        return false;
    }
    x = record.fX;
    y = record.fY;
    // Window 0 sets both flags; another window with zoom 1 counts as full screen but not as one
    // window.
    bFullScreen = record.byWindow == 0 || record.byZoom == 1;
    bOneWindow = record.byWindow == 0;
    return true;
}

bool CZeroChannelImpl::SetZeroState(float x, float y, bool bZoom, unsigned int& uiError)
{
    tagDAXO_ZERO_ZOOMCFG record;
    // The current record is read first because the device receives the whole structure back:
    // fields other than position and zoom keep their values.
    if (!ReadRecord(m_iUserID, m_uiChannelNo, record))
    {
        // Fetched directly after the failed call, before another library call can replace it.
        uiError = DAXO_GetLastError();
        return false;
    }
    record.fX = x;
    record.fY = y;
    record.byZoom = bZoom ? 1 : 0;
    if (!DAXO_SetDVRConfig(m_iUserID, DAXO_SET_ZERO_ZOOMCFG, static_cast<int>(m_uiChannelNo), &record, sizeof(record)))
    {
        uiError = DAXO_GetLastError();
        return false;
    }
    return true;
}
} // namespace OxelPlayWindow

#pragma once
// A record search request, in the library's field order.

#include <Rekmo/ATMInfoType.h>

#include <string>

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
struct SearchCameraRecordFilesParam
{
    const tessel::ICamera* pCamera = nullptr;
    long lBeginTime = 0; // seconds since 1970
    long lEndTime = 0;
    bool bSubStream = false;
    int iRecordType = 255; // 255: every record type
    int iSecondType = 255;
    ATMInfoType::Type eATMInfoType = ATMInfoType::ATM_INFO_NONE;
    std::string strCardNumber;
    int iTransactionType = 0;
    unsigned int uiAmount = 0xFFFFFFFFu;
    bool bFinal = false;
};
} // namespace Rekmo

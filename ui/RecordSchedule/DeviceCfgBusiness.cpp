#include "ui/RecordSchedule/DeviceCfgBusiness.h"

namespace Tessel
{
CDeviceCfgBusiness::CDeviceCfgBusiness() = default;

CDeviceCfgBusiness::~CDeviceCfgBusiness() = default;

// The device commands come with the device parameter pages; until then nothing is sent, so nothing succeeds.
int CDeviceCfgBusiness::ResetDevice(int /*loginID*/)
{
    return -1;
}

int CDeviceCfgBusiness::RebootDevice(int /*loginID*/)
{
    return -1;
}
} // namespace Tessel

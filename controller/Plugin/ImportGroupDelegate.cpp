#include "controller/Plugin/ImportGroupDelegate.h"

#include "logical/Entity/GroupManager.h"

#include <Tamber/Singleton.h>

namespace tessel
{
namespace
{
constexpr unsigned int kNoDeviceID = 0xFFFFFFFF;
} // namespace

bool CImportGroupDelegate::ImportDevice2Group(unsigned int deviceID, const std::string& pluginID,
                                              Device::DeviceCategory category, bool listingFlag)
{
    return Tamber::CSingleton<CGroupManager>::Instance()->ImportDevice2Group(deviceID, std::string(), pluginID,
                                                                             category, listingFlag);
}

bool CImportGroupDelegate::ImportDevice2Group(const std::string& deviceGUID, const std::string& pluginID,
                                              Device::DeviceCategory category, bool listingFlag)
{
    return Tamber::CSingleton<CGroupManager>::Instance()->ImportDevice2Group(kNoDeviceID, deviceGUID, pluginID,
                                                                             category, listingFlag);
}

bool CImportGroupDelegate::ImportQueltAccount2Group(unsigned int accountID, const std::string& pluginID)
{
    return Tamber::CSingleton<CGroupManager>::Instance()->ImportQueltAccount2Group(accountID, pluginID);
}
} // namespace tessel

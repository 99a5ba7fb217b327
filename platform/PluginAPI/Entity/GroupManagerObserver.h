#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Entity/BaseObserver.h>

#include <Tamber/Error.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tessel
{
// Observers of the group manager: group-level changes and the outcome of device imports, always on the
// notification thread.
class IGroupManagerObserver : public IBaseObserver
{
public:
    enum Kind : int
    {
        GROUP_CREATED = 0,
        GROUP_DELETED = 1,
        GROUP_ORDER_CHANGED = 2,
        DEVICE_IMPORTED = 3,
        DEVICE_IMPORT_FAILED = 4,
        QUELT_ACCOUNT_IMPORTED = 5,
        QUELT_ACCOUNT_IMPORT_FAILED = 6
    };

    // Fields a kind does not name keep these defaults.
    struct Param
    {
        int iType = -1;
        unsigned int uiGroupID = 0xFFFFFFFF;                        // kinds 0, 1, 2
        std::uint64_t ullSequence = static_cast<std::uint64_t>(-1); // kinds 0 and 2
        int iDeviceID = -1;
        std::string strDeviceGUID; // the alarm-panel import writes its device ID here, in decimal
        int iQueltAccountID = -1;
        std::string strPluginID;
        std::string strCreatedGroupName;
        // Nodes created by an import, in creation order.
        std::vector<unsigned int> vecCameraIDs;
        std::vector<unsigned int> vecAlarmInputIDs;
        std::vector<unsigned int> vecReservedIDs; // never filled
        std::vector<unsigned int> vecRegionIDs;
        std::vector<unsigned int> vecDoorIDs;
        std::vector<unsigned int> vecChannelControllerIDs;
        std::vector<unsigned int> vecAlarmOutputIDs;
        // Records of the elements an import could not take.
        std::vector<AbstractChannelStruct> vecFailedChannels;
        std::vector<AbstractAlarmInputStruct> vecFailedAlarmInputs;
        std::vector<AbstractDecodeOutputStruct> vecReservedRecords; // never filled
        std::vector<AbstractRegionStruct> vecFailedRegions;
        std::vector<AbstractACSDoorStruct> vecFailedDoors;
        std::vector<AbstractControllerStruct> vecFailedChannelControllers;
        std::vector<AbstractAlarmOutputStruct> vecFailedAlarmOutputs;
        Tamber::Error::_ErrorCode stError;
    };

    // Every notification calls this; by default it hands the record on to UpdateUiSiteStateChanged.
    virtual void UpdateGroupManagerState(const Param& param) { UpdateUiSiteStateChanged(param); }
    // Where the user-interface models receive the record.
    virtual void UpdateUiSiteStateChanged(const Param& /*param*/) {}
    virtual ~IGroupManagerObserver() = default;
};
} // namespace tessel

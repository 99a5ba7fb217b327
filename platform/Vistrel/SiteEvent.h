#pragma once
// The outcome of a device import into the resource tree, relayed by Vistrel::CLogicModel::SignalSiteEvent.

#include <Vistrel/CommonSiteEvent.h>

#include <PluginAPI/Entity/GroupManagerObserver.h>

#include <QtCore/QMetaType>

#include <string>
#include <vector>

namespace Vistrel
{
class CSiteEvent : public CCommonSiteEvent
{
public:
    CSiteEvent() = default;
    CSiteEvent(int state, const tessel::IGroupManagerObserver::Param& param) : CCommonSiteEvent(state), m_param(param)
    {
    }

    // Module, then code; code 0 means no error.
    void GetErrorCode(int& module, int& code) const
    {
        module = m_param.stError.module;
        code = m_param.stError.code;
    }
    // The group the import created; empty when it used an existing one.
    const std::string& GetCreateAreaName() const { return m_param.strCreatedGroupName; }
    const std::string& GetDeviceGUID() const { return m_param.strDeviceGUID; }
    int GetDeviceID() const { return m_param.iDeviceID; }
    const std::vector<unsigned int>& GetCameraIDs() const { return m_param.vecCameraIDs; }
    const std::vector<unsigned int>& GetAlarmInputIDs() const { return m_param.vecAlarmInputIDs; }
    const std::vector<unsigned int>& GetRegionInputIDs() const { return m_param.vecRegionIDs; }
    const std::vector<unsigned int>& GetDoorIDs() const { return m_param.vecDoorIDs; }
    const std::vector<unsigned int>& GetChannelControllerIDs() const { return m_param.vecChannelControllerIDs; }
    const std::vector<unsigned int>& GetAlarmOutputIDs() const { return m_param.vecAlarmOutputIDs; }
    const std::vector<tessel::AbstractChannelStruct>& GetFailedCameras() const { return m_param.vecFailedChannels; }
    const std::vector<tessel::AbstractAlarmInputStruct>& GetFailedAlarmInputs() const
    {
        return m_param.vecFailedAlarmInputs;
    }
    const std::vector<tessel::AbstractRegionStruct>& GetFailedRegionInputs() const { return m_param.vecFailedRegions; }
    const std::vector<tessel::AbstractControllerStruct>& GetFailedChannelControllers() const
    {
        return m_param.vecFailedChannelControllers;
    }

private:
    tessel::IGroupManagerObserver::Param m_param;
};
} // namespace Vistrel

Q_DECLARE_METATYPE(Vistrel::CSiteEvent)

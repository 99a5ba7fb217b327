#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

#include <string>

namespace tessel
{
class CCreateCameraInterrupted final : public CRequestInterrupted<CCreateCameraInterrupted>
{
public:
    CCreateCameraInterrupted(ID groupID, unsigned int channelID, const std::string& pluginID, unsigned long index)
        : m_uiGroupID(groupID), m_uiChannelID(channelID), m_strPluginID(pluginID), m_ulIndex(index)
    {
    }

    ID GetGroupID() const { return m_uiGroupID; }
    unsigned int GetChannelID() const { return m_uiChannelID; }
    const std::string& GetPluginID() const { return m_strPluginID; }
    unsigned long GetIndex() const { return m_ulIndex; }

    void SetCameraID(ID value) { m_uiCameraID = value; }
    ID GetCameraID() const { return m_uiCameraID; }

private:
    friend class Tamber::CRefCountedThreadSafe<CCreateCameraInterrupted>;
    ~CCreateCameraInterrupted() override = default;

    const ID m_uiGroupID;
    const unsigned int m_uiChannelID;
    const std::string m_strPluginID;
    const unsigned long m_ulIndex;
    ID m_uiCameraID = static_cast<ID>(-1);
};
} // namespace tessel

#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Entity/StreamDefine.h>

#include <string>

namespace tessel
{
class CModifyCameraInterrupted final : public CRequestInterrupted<CModifyCameraInterrupted>
{
public:
    CModifyCameraInterrupted(ID groupID, ID cameraID, const std::string& cameraName, Stream::StreamType streamType,
                             Stream::ProtocolType protocolType, ID smsID)
        : m_uiGroupID(groupID), m_uiCameraID(cameraID), m_strCameraName(cameraName), m_eStreamType(streamType),
          m_eProtocolType(protocolType), m_uiSMSID(smsID)
    {
    }

    ID GetGroupID() const { return m_uiGroupID; }
    ID GetCameraID() const { return m_uiCameraID; }
    const std::string& GetCameraName() const { return m_strCameraName; }
    Stream::StreamType GetStreamType() const { return m_eStreamType; }
    Stream::ProtocolType GetProtocolType() const { return m_eProtocolType; }
    ID GetSMSID() const { return m_uiSMSID; }
    // The request carries no playback stream type.
    int GetPlaybackStreamType() const { return 0; }

    void SetModifyRst(bool value) { m_bModifyRst = value; }
    bool GetModifyRst() const { return m_bModifyRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CModifyCameraInterrupted>;
    ~CModifyCameraInterrupted() override = default;

    const ID m_uiGroupID;
    const ID m_uiCameraID;
    const std::string m_strCameraName;
    const Stream::StreamType m_eStreamType;
    const Stream::ProtocolType m_eProtocolType;
    const ID m_uiSMSID;
    bool m_bModifyRst = false;
};
} // namespace tessel

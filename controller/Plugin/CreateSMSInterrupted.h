#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Entity/StreamDefine.h>

#include <string>

namespace tessel
{
class CCreateSMSInterrupted final : public CRequestInterrupted<CCreateSMSInterrupted>
{
public:
    CCreateSMSInterrupted(const std::string& smsName, const std::string& smsAddress, unsigned short smsPort,
                          Stream::ProtocolType smsProtocolType)
        : m_strSMSName(smsName), m_strSMSAddress(smsAddress), m_usSMSPort(smsPort), m_eSMSProtocolType(smsProtocolType)
    {
    }

    const std::string& GetSMSName() const { return m_strSMSName; }
    const std::string& GetSMSAddress() const { return m_strSMSAddress; }
    unsigned short GetSMSPort() const { return m_usSMSPort; }
    Stream::ProtocolType GetSMSProtocolType() const { return m_eSMSProtocolType; }

    void SetSMSID(ID value) { m_uiSMSID = value; }
    ID GetSMSID() const { return m_uiSMSID; }

private:
    friend class Tamber::CRefCountedThreadSafe<CCreateSMSInterrupted>;
    ~CCreateSMSInterrupted() override = default;

    const std::string m_strSMSName;
    const std::string m_strSMSAddress;
    const unsigned short m_usSMSPort;
    const Stream::ProtocolType m_eSMSProtocolType;
    ID m_uiSMSID = static_cast<ID>(-1);
};
} // namespace tessel

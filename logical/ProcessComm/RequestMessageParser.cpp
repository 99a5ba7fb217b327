#include "logical/ProcessComm/RequestMessageParser.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/ProcessComm/RequestACSAlarmMessageCallBack.h"
#include "logical/ProcessComm/RequestACSHeartbeat.h"

#include <CMarkupSTL/MarkupSTL.h>

#include <memory>
#include <new>

namespace Tessel
{
CRequestACSAlarmMessageCallBack::CRequestACSAlarmMessageCallBack(CMarkupSTL& xml) : CRequestBase(xml)
{
    if (xml.FindElem("AlarmInfo"))
    {
        m_alarmInfo.Parse(xml.GetSubDoc());
    }
}

CRequestACSHeartbeat::CRequestACSHeartbeat(CMarkupSTL& xml) : CRequestBase(xml)
{
    if (xml.FindElem("currentTime"))
    {
        m_iCurrentTime = tessel::StdStringToInt(xml.GetData());
    }
}

CRequestBase* CRequestMessageParser::Parse(const std::string& text)
{
    CMarkupSTL xml(text);
    if (!xml.FindElem("request") || !xml.IntoElem() || !xml.FindElem("event"))
    {
        return nullptr;
    }
    const std::string event = xml.GetData();
    std::unique_ptr<CRequestBase> request;
    if (event == "acs_alarm")
    {
        request.reset(new (std::nothrow) CRequestACSAlarmMessageCallBack(xml));
    }
    else if (event == "acs_heartbeat")
    {
        request.reset(new (std::nothrow) CRequestACSHeartbeat(xml));
    }
    return request && request->IsValid() ? request.release() : nullptr;
}
} // namespace Tessel

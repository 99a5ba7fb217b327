#include "logical/ProcessComm/ReplyMessageParser.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/ProcessComm/ReplyACSDeviceDetailCallBack.h"
#include "logical/ProcessComm/ReplyACSDeviceInfoCallBack.h"
#include "logical/ProcessComm/ReplyIsHasSurperAdmin.h"
#include "logical/ProcessComm/ReplyIsSurperAdmin.h"
#include "logical/ProcessComm/ReplyRegisterSurperAdmin.h"
#include "logical/ProcessComm/ReplyTransferDataToVideoWall.h"

#include <CMarkupSTL/MarkupSTL.h>

#include <memory>
#include <new>

namespace Tessel
{
CReplyBase::CReplyBase(CMarkupSTL& xml)
{
    if (xml.FindElem("result_value"))
    {
        m_bResult = xml.GetData() == "1";
    }
    else
    {
        m_bValid = false;
    }
    for (int* value : {&m_iErrorModule, &m_iErrorCode})
    {
        if (xml.FindElem(value == &m_iErrorModule ? "error_module" : "error_code"))
        {
            *value = tessel::StdStringToInt(xml.GetData());
        }
        else
        {
            m_bValid = false;
        }
    }
}

CReplyACSDeviceInfoCallBack::CReplyACSDeviceInfoCallBack(CMarkupSTL& xml) : CReplyBase(xml)
{
    if (m_bValid && xml.FindElem("DeviceList"))
    {
        m_deviceList.Parse(xml.GetSubDoc());
    }
}

CReplyACSDeviceDetailCallBack::CReplyACSDeviceDetailCallBack(CMarkupSTL& xml) : CReplyBase(xml)
{
    if (m_bValid && xml.FindElem("Device"))
    {
        m_device.Parse(xml.GetSubDoc());
    }
}

namespace
{
template <class Reply> CReplyBase* Make(CMarkupSTL& xml)
{
    return new (std::nothrow) Reply(xml);
}

const struct
{
    const char* name;
    CReplyBase* (*make)(CMarkupSTL&);
} kReplyKinds[] = {
    {"is_surper_admin", &Make<CReplyIsSurperAdmin>},
    {"has_surper_admin", &Make<CReplyIsHasSurperAdmin>},
    {"register_surper_admin", &Make<CReplyRegisterSurperAdmin>},
    {"transfer_data_to_videowall", &Make<CReplyTransferDataToVideoWall>},
    {"get_acs_data", &Make<CReplyACSDeviceInfoCallBack>},
    {"get_acs_detail_data", &Make<CReplyACSDeviceDetailCallBack>},
};
} // namespace

CReplyBase* CReplyMessageParser::Parse(const std::string& text)
{
    CMarkupSTL xml(text);
    if (!xml.FindElem("reply") || !xml.IntoElem() || !xml.FindElem("event"))
    {
        return nullptr;
    }
    const std::string event = xml.GetData();
    for (const auto& kind : kReplyKinds)
    {
        if (event == kind.name)
        {
            std::unique_ptr<CReplyBase> reply(kind.make(xml));
            return reply && reply->IsValid() ? reply.release() : nullptr;
        }
    }
    return nullptr;
}
} // namespace Tessel

#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"

#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"

#include <Gantrel/EventCardLinkConfig.h>
#include <Tamber/Log.h>
#include <Zebo/Zebo.h>

#include <tinyxml.h>

#include <vector>

namespace ACC
{
namespace
{
const char* const kCategory = "ACC";

Zebo::struZeboDevTarget Target(const std::string& hostGuid)
{
    return gnt::details::MakeDevTarget(hostGuid);
}

// Sends a document to the host; a refusal is logged and leaves the gateway's error as the thread's last error.
bool SendDocument(const char* signature, const std::string& hostGuid, const std::string& xml)
{
    const int result = Zebo::Zebo_SetDevConfig(Target(hostGuid), xml.c_str());
    TLOG_DEBUG(kCategory, "[%s]Device Guid:%s,XML file:/n %s", signature, hostGuid.c_str(), xml.c_str());
    if (result == 0)
    {
        return true;
    }
    TLOG_DEBUG(kCategory,
               "[EventCardLinkManager::UpdateDevice]Device %s download Event Card Linkage config info failed, the "
               "error value is %d, XML file is /n %s ",
               hostGuid.c_str(), result, xml.c_str());
    Tamber::Error::SetLastError(Zebo::Zebo_GetLastError());
    return false;
}

TiXmlElement* Envelope(TiXmlDocument& document, const char* configCmd)
{
    return gnt::details::NewConfigDocument(document, configCmd);
}

bool SameRule(const EventCardLinkStruct& link, const std::string& hostGuid, unsigned int linkNo)
{
    return static_cast<unsigned int>(link.iLinkNo) == linkNo && link.strHostGuid == hostGuid;
}

bool IsFreeNumber(const gnt::EventOrCardLinkageParameters& p)
{
    return p.strAlarmOuts.empty() && p.strAlarmOutsClose.empty() && p.strOpenDoors.empty() && p.strCloseDoors.empty() &&
           p.strNormalOpens.empty() && p.strNormalCloses.empty() && p.strReaderBuzzers.empty() &&
           p.strReaderBuzzersClose.empty() && p.strAlarmIns.empty() && p.strAlarmInsClose.empty() &&
           p.iMainDevBuzzer == 0 && p.iMainDevBuzzerClose == 0 && p.iCapturePic == 0 && p.iRecordVideo == 0 &&
           p.iAudioPlayMode == 0;
}

EventCardLinkStruct FromParameters(const gnt::EventOrCardLinkageParameters& p, const std::string& hostGuid)
{
    EventCardLinkStruct link;
    link.iLinkNo = p.iLinkageID;
    link.strHostGuid = hostGuid;
    link.iMode = p.iModel;
    link.iEventSourceID = p.iEventSourceID;
    link.strCardNo = p.strCardNo;
    link.strMac = p.strMac;
    if (link.iMode == 0)
    {
        AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(link.iMainType, link.iSubType, p.iSubEventType);
    }
    link.iEventCode = p.iSubEventType;
    link.bMainDevBuzzerOn = p.iMainDevBuzzer != 0;
    link.bMainDevBuzzerOff = p.iMainDevBuzzerClose != 0;
    link.bCapturePic = p.iCapturePic != 0;
    link.bRecordVideo = p.iRecordVideo != 0;
    link.iAudioID = p.iAudioPlayId;
    link.iAudioPlayMode = p.iAudioPlayMode;
    link.strReaderBuzzersOn = p.strReaderBuzzers;
    link.strReaderBuzzersOff = p.strReaderBuzzersClose;
    link.strAlarmOutsOn = p.strAlarmOuts;
    link.strAlarmOutsOff = p.strAlarmOutsClose;
    link.strDoorsOpen = p.strOpenDoors;
    link.strDoorsClose = p.strCloseDoors;
    link.strDoorsRemainOpen = p.strNormalOpens;
    link.strDoorsRemainClosed = p.strNormalCloses;
    link.strAlarmInsOn = p.strAlarmIns;
    link.strAlarmInsOff = p.strAlarmInsClose;
    return link;
}

bool SameSource(const EventCardLinkStruct& a, const EventCardLinkStruct& b)
{
    if (a.iMode != b.iMode)
    {
        return false;
    }
    switch (a.iMode)
    {
    case 0:
        return a.iMainType == b.iMainType && a.iSubType == b.iSubType && a.iEventSourceID == b.iEventSourceID;
    case 1:
        return a.strCardNo == b.strCardNo && a.iEventSourceID == b.iEventSourceID;
    case 2:
        return a.strMac == b.strMac;
    default:
        return false;
    }
}
} // namespace

bool EventCardLinkStruct::IsEmpty() const
{
    return strReaderBuzzersOn.empty() && strReaderBuzzersOff.empty() && strAlarmOutsOn.empty() &&
           strAlarmOutsOff.empty() && strDoorsOpen.empty() && strDoorsClose.empty() && strDoorsRemainOpen.empty() &&
           strDoorsRemainClosed.empty() && strAlarmInsOn.empty() && strAlarmInsOff.empty() && !bMainDevBuzzerOn &&
           !bMainDevBuzzerOff && !bCapturePic && !bRecordVideo && !bAudioPlayOn && iAudioID == 0 && iAudioPlayMode == 0;
}

bool CreatXML(std::string& xml, const EventCardLinkStruct& link)
{
    TiXmlDocument document;
    TiXmlElement* data = Envelope(document, "4012");
    auto* basic = new TiXmlElement("linkageBasic");
    basic->SetAttribute("id", link.iLinkNo);
    basic->SetAttribute("model", link.iMode);
    basic->SetAttribute("cardNo", link.strCardNo);
    basic->SetAttribute("mac", link.strMac);
    basic->SetAttribute("mainEventType", link.iMainType);
    basic->SetAttribute("subEventType", link.iEventCode);
    basic->SetAttribute("eventSourceID", link.iEventSourceID);
    data->LinkEndChild(basic);
    auto* info = new TiXmlElement("linkageInfo");
    info->SetAttribute("alarmOuts", link.strAlarmOutsOn);
    info->SetAttribute("alarmOutsClose", link.strAlarmOutsOff);
    info->SetAttribute("openDoors", link.strDoorsOpen);
    info->SetAttribute("closeDoors", link.strDoorsClose);
    info->SetAttribute("normalOpens", link.strDoorsRemainOpen);
    info->SetAttribute("normalCloses", link.strDoorsRemainClosed);
    info->SetAttribute("mainDevBuzzer", link.bMainDevBuzzerOn ? 1 : 0);
    info->SetAttribute("mainDevBuzzerClose", link.bMainDevBuzzerOff ? 1 : 0);
    info->SetAttribute("readerBuzzers", link.strReaderBuzzersOn);
    info->SetAttribute("readerBuzzersClose", link.strReaderBuzzersOff);
    info->SetAttribute("alarmIns", link.strAlarmInsOn);
    info->SetAttribute("alarmInsClose", link.strAlarmInsOff);
    info->SetAttribute("capturePic", link.bCapturePic ? 1 : 0);
    info->SetAttribute("recordVideo", link.bRecordVideo ? 1 : 0);
    info->SetAttribute("audioPlayId", link.iAudioID);
    info->SetAttribute("audioPlayMode", link.iAudioPlayMode);
    data->LinkEndChild(info);
    xml = gnt::details::PrintDocument(document);
    return true;
}

bool clearDevice(const std::string& hostGuid)
{
    TiXmlDocument document;
    TiXmlElement* data = Envelope(document, "3999");
    auto* item = new TiXmlElement("devparam");
    item->SetAttribute("id", "1");
    item->SetAttribute("cfgKey", "clearParam");
    item->SetAttribute("cfgValue", "17");
    item->SetAttribute("optValue", "");
    data->LinkEndChild(item);
    return SendDocument("bool ACC::clearDevice(const string &)", hostGuid, gnt::details::PrintDocument(document));
}

bool EventCardLinkManager::FinkLinkByHostId(const std::string& hostGuid, int maxCount)
{
    m_vecLinks.clear();
    m_strUnreadHost = hostGuid;
    m_setUnreadNos.clear();
    m_stUnreadError = Tamber::Error::_ErrorCode();
    gnt::CEventCardLinkConfig* config = Tamber::CSingleton<gnt::CEventCardLinkConfig>::Instance();
    bool anyRead = false;
    for (int number = 1; number <= maxCount; ++number)
    {
        gnt::EventOrCardLinkageParameters params;
        params.iLinkageID = number;
        if (!config->GetConfigParams(hostGuid, params))
        {
            if (m_setUnreadNos.empty())
            {
                m_stUnreadError = Tamber::Error::GetLastError();
            }
            m_setUnreadNos.insert(number);
            continue;
        }
        anyRead = true;
        if (IsFreeNumber(params))
        {
            continue;
        }
        params.iLinkageID = number;
        m_vecLinks.push_back(FromParameters(params, hostGuid));
    }
    return anyRead;
}

bool EventCardLinkManager::FinkLinkByLinkId(const std::string& hostGuid, unsigned int linkNo,
                                            EventCardLinkStruct& link) const
{
    for (const EventCardLinkStruct& listed : m_vecLinks)
    {
        if (SameRule(listed, hostGuid, linkNo))
        {
            link = listed;
            return true;
        }
    }
    return false;
}

bool EventCardLinkManager::AddLink(const EventCardLinkStruct& link)
{
    EventCardLinkStruct copy = link;
    if (FinkLinkByLinkId(link.strHostGuid, static_cast<unsigned int>(link.iLinkNo), copy))
    {
        return false;
    }
    copy = link;
    if (!UpdateDeviceOneLink(copy))
    {
        return false;
    }
    m_vecLinks.push_back(copy);
    return true;
}

bool EventCardLinkManager::UpdateDeviceOneLink(EventCardLinkStruct& link)
{
    if (link.IsEmpty())
    {
        return false;
    }
    std::string xml;
    CreatXML(xml, link);
    return SendDocument("bool ACC::EventCardLinkManager::UpdateDeviceOneLink(ACC::EventCardLinkStruct &)",
                        link.strHostGuid, xml);
}

bool EventCardLinkManager::ModifyLink(const EventCardLinkStruct& link)
{
    for (EventCardLinkStruct& listed : m_vecLinks)
    {
        if (SameRule(listed, link.strHostGuid, static_cast<unsigned int>(link.iLinkNo)))
        {
            EventCardLinkStruct copy = link;
            if (!UpdateDeviceOneLink(copy))
            {
                return false;
            }
            listed = link;
            return true;
        }
    }
    return false;
}

bool EventCardLinkManager::RefuseUnread(const std::string& hostGuid) const
{
    if (hostGuid != m_strUnreadHost || m_setUnreadNos.empty())
    {
        return false;
    }
    Tamber::Error::SetLastError(m_stUnreadError);
    return true;
}

bool EventCardLinkManager::RewriteAll()
{
    bool allWritten = true;
    for (EventCardLinkStruct& listed : m_vecLinks)
    {
        if (!UpdateDeviceOneLink(listed))
        {
            allWritten = false;
        }
    }
    return allWritten;
}

bool EventCardLinkManager::DeleteLinkByLinkId(const std::string& hostGuid, unsigned int linkNo)
{
    auto found = m_vecLinks.begin();
    while (found != m_vecLinks.end() && !SameRule(*found, hostGuid, linkNo))
    {
        ++found;
    }
    if (found == m_vecLinks.end() || RefuseUnread(hostGuid))
    {
        return false;
    }
    // Until the host took the clear it still holds every rule, this one included.
    if (!clearDevice(hostGuid))
    {
        return false;
    }
    m_vecLinks.erase(found);
    // A failed write keeps its error as the thread's last error, also when later writes go through.
    bool allWritten = true;
    Tamber::Error::_ErrorCode firstError;
    for (EventCardLinkStruct& listed : m_vecLinks)
    {
        if (!UpdateDeviceOneLink(listed) && allWritten)
        {
            allWritten = false;
            firstError = Tamber::Error::GetLastError();
        }
    }
    if (!allWritten)
    {
        Tamber::Error::SetLastError(firstError);
    }
    return allWritten;
}

bool EventCardLinkManager::UpdateDeviceLinks(const std::string& hostGuid)
{
    if (RefuseUnread(hostGuid) || !clearDevice(hostGuid))
    {
        return false;
    }
    return RewriteAll();
}

bool EventCardLinkManager::DeleteLinksByHostId(const std::string& /*hostGuid*/)
{
    return true;
}

bool EventCardLinkManager::CheckUnique(int& existingNo, EventCardLinkStruct& link) const
{
    for (const EventCardLinkStruct& listed : m_vecLinks)
    {
        if (SameSource(listed, link))
        {
            existingNo = listed.iLinkNo;
            link.iLinkNo = listed.iLinkNo;
            return false;
        }
    }
    return true;
}

int EventCardLinkManager::GetMinUsableNo(int maxNo) const
{
    if (maxNo <= 0)
    {
        return 0;
    }
    std::vector<bool> used(static_cast<std::size_t>(maxNo), false);
    const auto mark = [&used, maxNo](int number)
    {
        if (number >= 1 && number <= maxNo)
        {
            used[static_cast<std::size_t>(number - 1)] = true;
        }
    };
    for (const EventCardLinkStruct& listed : m_vecLinks)
    {
        mark(listed.iLinkNo);
    }
    // A number that could not be read may hold a rule: a new one there would overwrite it unseen.
    for (int number : m_setUnreadNos)
    {
        mark(number);
    }
    for (int number = 1; number <= maxNo; ++number)
    {
        if (!used[static_cast<std::size_t>(number - 1)])
        {
            return number;
        }
    }
    return 0;
}

void EventCardLinkManager::SetCurHostLinks(const std::vector<EventCardLinkStruct>& links)
{
    m_vecLinks = links;
}

void EventCardLinkManager::GetCurHostLinks(std::vector<EventCardLinkStruct>& links) const
{
    links = m_vecLinks;
}
} // namespace ACC

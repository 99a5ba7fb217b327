#pragma once
// The event, card and MAC linkage rules of the access-control host the operator looks at. The rules live on the
// host: the list here follows each write the host accepted. The tab reads a host on a worker thread behind its
// modal wait dialog and makes every other call on the GUI thread, so calls never overlap.

#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <set>
#include <string>
#include <vector>

namespace ACC
{
// One linkage rule of a host. Target texts hold object numbers joined by "," (*1,3*); empty: no object.
struct EventCardLinkStruct
{
    int iLinkNo = 1;
    std::string strHostGuid;
    int iMode = -1; // 0 event, 1 card, 2 MAC address, -1 none chosen yet
    int iEventSourceID = 0;
    std::string strCardNo;
    std::string strMac;
    int iMainType = 0;
    int iSubType = 0;
    int iEventCode = 0;
    bool bMainDevBuzzerOn = false;
    bool bMainDevBuzzerOff = false;
    bool bCapturePic = false;
    bool bRecordVideo = false;
    bool bAudioPlayOn = false;
    int iAudioID = 0;
    int iAudioPlayMode = 0;
    std::string strReaderBuzzersOn;
    std::string strReaderBuzzersOff;
    std::string strAlarmOutsOn;
    std::string strAlarmOutsOff;
    std::string strDoorsOpen;
    std::string strDoorsClose;
    std::string strDoorsRemainOpen;
    std::string strDoorsRemainClosed;
    std::string strAlarmInsOn;
    std::string strAlarmInsOff;

    // Links nothing: no target, no action, no audio.
    bool IsEmpty() const;
};

// The rule document (configuration command 4012); always true.
bool CreatXML(std::string& xml, const EventCardLinkStruct& link);
// Clears every linkage rule of the host; false (with the gateway's last error) when the host refused.
bool clearDevice(const std::string& hostGuid);

class EventCardLinkManager
{
public:
    // Reads numbers 1 to maxCount of the host; true when at least one number could be read. Numbers that could not
    // be read are remembered for the host: they are never handed out, and the host is not cleared while it has
    // them, since that would erase rules the client never saw.
    bool FinkLinkByHostId(const std::string& hostGuid, int maxCount);
    bool FinkLinkByLinkId(const std::string& hostGuid, unsigned int linkNo, EventCardLinkStruct& link) const;
    bool AddLink(const EventCardLinkStruct& link);
    bool UpdateDeviceOneLink(EventCardLinkStruct& link);
    bool ModifyLink(const EventCardLinkStruct& link);
    // False when the host refused the clear (the rule stays listed) or a remaining rule could not be written
    // again (the rule is gone); the thread's last error tells why.
    bool DeleteLinkByLinkId(const std::string& hostGuid, unsigned int linkNo);
    // Clears the host and writes every listed rule again; false when any write failed.
    bool UpdateDeviceLinks(const std::string& hostGuid);
    bool DeleteLinksByHostId(const std::string& hostGuid);
    // False on a clash, with the clashing rule's number in existingNo and in link.
    bool CheckUnique(int& existingNo, EventCardLinkStruct& link) const;
    // 0 when every number up to maxNo is taken.
    int GetMinUsableNo(int maxNo) const;
    int GetLinkCount() const { return static_cast<int>(m_vecLinks.size()); }
    void SetCurHostLinks(const std::vector<EventCardLinkStruct>& links);
    void GetCurHostLinks(std::vector<EventCardLinkStruct>& links) const;

private:
    friend class Tamber::CSingleton<EventCardLinkManager>;
    EventCardLinkManager() = default;
    ~EventCardLinkManager() = default;

    // False, with the first failed read's error as the thread's last error, while the host has unread numbers.
    bool RefuseUnread(const std::string& hostGuid) const;
    bool RewriteAll();

    std::vector<EventCardLinkStruct> m_vecLinks;
    std::string m_strUnreadHost;
    std::set<int> m_setUnreadNos;
    Tamber::Error::_ErrorCode m_stUnreadError;
};
} // namespace ACC

#pragma once
// Device-access layer: the event, card and MAC linkage rules of an access-control host, one rule per read.

#include <Gantrel/AbstractZeboConfigParams.h>

#include <Tamber/Singleton.h>

#include <string>

namespace gnt
{
// One rule as the host keeps it. Set the rule number before a read; a free number reads back with every number 0
// and every text empty.
struct EventOrCardLinkageParameters
{
    int iLinkageID = 0;
    int iModel = 0;
    int iMainEventType = 0;
    int iSubEventType = 0; // the 32-bit event code
    int iEventSourceID = 0;
    std::string strCardNo;
    std::string strMac;
    std::string strAlarmOuts;
    std::string strAlarmOutsClose;
    std::string strOpenDoors;
    std::string strCloseDoors;
    std::string strNormalOpens;
    std::string strNormalCloses;
    std::string strReaderBuzzers;
    std::string strReaderBuzzersClose;
    std::string strAlarmIns;
    std::string strAlarmInsClose;
    int iMainDevBuzzer = 0;
    int iMainDevBuzzerClose = 0;
    int iCapturePic = 0;
    int iRecordVideo = 0;
    int iAudioPlayId = 0;
    int iAudioPlayMode = 0;
};

class CEventCardLinkConfig : public AbstractZeboConfigParams<EventOrCardLinkageParameters>,
                             public Tamber::CSingleton<CEventCardLinkConfig>
{
    friend class Tamber::CSingleton<CEventCardLinkConfig>;

protected:
    void CreateRequestXML() override
    {
        m_strRequestXML = details::ConfigRequest("4011", "linkageID", m_stParams.iLinkageID);
    }

    void FillConfigParams(EventOrCardLinkageParameters& params) override
    {
        params.iModel = ParsedInt("model");
        params.iMainEventType = ParsedInt("mainEventType");
        params.iSubEventType = ParsedInt("subEventType");
        params.iEventSourceID = ParsedInt("eventSourceID");
        params.strCardNo = ParsedValue("cardNo");
        params.strMac = ParsedValue("mac");
        for (const auto& text : Texts(params))
        {
            *text.second = ParsedValue(text.first);
        }
        for (const auto& number : Numbers(params))
        {
            *number.second = ParsedInt(number.first);
        }
    }

    void PrepareParams(const EventOrCardLinkageParameters& params) override
    {
        m_strSetHeadXML = details::SetHead("4012");
        m_mapSetValues.clear();
        auto copy = params;
        m_mapSetValues["id"] = {std::to_string(copy.iLinkageID), ""};
        m_mapSetValues["model"] = {std::to_string(copy.iModel), ""};
        m_mapSetValues["mainEventType"] = {std::to_string(copy.iMainEventType), ""};
        m_mapSetValues["subEventType"] = {std::to_string(copy.iSubEventType), ""};
        m_mapSetValues["eventSourceID"] = {std::to_string(copy.iEventSourceID), ""};
        m_mapSetValues["cardNo"] = {copy.strCardNo, ""};
        m_mapSetValues["mac"] = {copy.strMac, ""};
        for (const auto& text : Texts(copy))
        {
            m_mapSetValues[text.first] = {*text.second, ""};
        }
        for (const auto& number : Numbers(copy))
        {
            m_mapSetValues[number.first] = {std::to_string(*number.second), ""};
        }
    }

private:
    CEventCardLinkConfig() = default;

    // The keys of the rule document's linkage targets and actions.
    static std::map<std::string, std::string*> Texts(EventOrCardLinkageParameters& p)
    {
        return {{"alarmOuts", &p.strAlarmOuts},         {"alarmOutsClose", &p.strAlarmOutsClose},
                {"openDoors", &p.strOpenDoors},         {"closeDoors", &p.strCloseDoors},
                {"normalOpens", &p.strNormalOpens},     {"normalCloses", &p.strNormalCloses},
                {"readerBuzzers", &p.strReaderBuzzers}, {"readerBuzzersClose", &p.strReaderBuzzersClose},
                {"alarmIns", &p.strAlarmIns},           {"alarmInsClose", &p.strAlarmInsClose}};
    }
    static std::map<std::string, int*> Numbers(EventOrCardLinkageParameters& p)
    {
        return {{"mainDevBuzzer", &p.iMainDevBuzzer}, {"mainDevBuzzerClose", &p.iMainDevBuzzerClose},
                {"capturePic", &p.iCapturePic},       {"recordVideo", &p.iRecordVideo},
                {"audioPlayId", &p.iAudioPlayId},     {"audioPlayMode", &p.iAudioPlayMode}};
    }
};
} // namespace gnt

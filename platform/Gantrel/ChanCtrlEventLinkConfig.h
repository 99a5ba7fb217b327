#pragma once
// Device-access layer: the channel-controller event linkage of an access-control host, read and written whole.
// Each entry goes over as three items of its position: "link<n>EventType", "link<n>MasterAlarmOut" and
// "link<n>SlaveAlarmOut", with "linkCount" giving the number of entries.

#include <Gantrel/AbstractZeboConfigParams.h>
#include <Gantrel/ChanCtrlEventLinkParameters.h>

#include <Tamber/Singleton.h>

#include <algorithm>
#include <string>

namespace gnt
{
namespace details
{
constexpr const char* kChanCtrlReadCmd = "4040";
constexpr const char* kChanCtrlWriteCmd = "4041";

inline std::string ChanCtrlKey(std::size_t position, const char* field)
{
    return "link" + std::to_string(position) + field;
}
} // namespace details

class CChanCtrlEventLinkConfig : public AbstractZeboConfigParams<ChanCtrlEventLinkParameters>,
                                 public Tamber::CSingleton<CChanCtrlEventLinkConfig>
{
    friend class Tamber::CSingleton<CChanCtrlEventLinkConfig>;

protected:
    void CreateRequestXML() override
    {
        m_strRequestXML = details::ConfigRequest(details::kChanCtrlReadCmd, "linkCount", 0);
    }

    void FillConfigParams(ChanCtrlEventLinkParameters& params) override
    {
        params.links.clear();
        // The count is the device's word: a garbled one must not make millions of entries of items never sent.
        const int count = std::min(ParsedInt("linkCount"), static_cast<int>(m_mapParsedValues.size()));
        for (int position = 1; position <= count; ++position)
        {
            ChanCtrlEventLink link;
            link.eventType = ParsedInt(details::ChanCtrlKey(position, "EventType"));
            link.masterAlarmOut = ParsedValue(details::ChanCtrlKey(position, "MasterAlarmOut"));
            link.slaveAlarmOut = ParsedValue(details::ChanCtrlKey(position, "SlaveAlarmOut"));
            params.links.push_back(link);
        }
    }

    void PrepareParams(const ChanCtrlEventLinkParameters& params) override
    {
        m_strSetHeadXML = details::SetHead(details::kChanCtrlWriteCmd);
        m_mapSetValues.clear();
        m_mapSetValues["linkCount"] = {std::to_string(params.links.size()), ""};
        std::size_t position = 1;
        for (const ChanCtrlEventLink& link : params.links)
        {
            m_mapSetValues[details::ChanCtrlKey(position, "EventType")] = {std::to_string(link.eventType), ""};
            m_mapSetValues[details::ChanCtrlKey(position, "MasterAlarmOut")] = {link.masterAlarmOut, ""};
            m_mapSetValues[details::ChanCtrlKey(position, "SlaveAlarmOut")] = {link.slaveAlarmOut, ""};
            ++position;
        }
    }

private:
    CChanCtrlEventLinkConfig() = default;
};
} // namespace gnt

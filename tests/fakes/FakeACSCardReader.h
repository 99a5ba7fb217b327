#pragma once

#include "tests/fakes/FakeElement.h"
#include <PluginAPI/Device/AbstractACSCardReader.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace tessel::test
{
// A card reader of an access-control device.
struct FakeACSCardReaderData : FakeElementData<AbstractACSCardReaderStruct>
{
    std::map<int, TriggerActionStruct> mapEvents; // as for channels
    std::set<int> setLinkedCodes;
    bool bOnline = true;
    mutable std::mutex mutex;
};

class CFakeACSCardReader final : public CFakeElementT<IAbstractACSCardReader, FakeACSCardReaderData>
{
public:
    using CFakeElementT::CFakeElementT;

    std::string GetCardReaderGUID() const override { return m_data->stRecord.strCardReaderGUID; }
    std::string GetCardReaderName() const override { return m_data->stRecord.strCardReaderName; }
    int GetCardReaderNo() const override { return m_data->stRecord.iCardReaderNo; }
    AbstractACSCardReaderStruct ToStruct() const override { return m_data->stRecord; }
    bool IsOnline() const override { return m_data->bOnline; }
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override
    {
        std::lock_guard<std::mutex> lock(m_data->mutex);
        auto it = m_data->mapEvents.find(type);
        if (it == m_data->mapEvents.end())
        {
            return false;
        }
        action = it->second;
        return true;
    }
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override
    {
        std::lock_guard<std::mutex> lock(m_data->mutex);
        m_data->mapEvents[type] = action;
        return true;
    }
    bool SetLinkedEventTypes(const std::vector<int>& codes, bool linked) override
    {
        std::lock_guard<std::mutex> lock(m_data->mutex);
        for (int code : codes)
        {
            linked ? void(m_data->setLinkedCodes.insert(code)) : void(m_data->setLinkedCodes.erase(code));
        }
        return true;
    }
    bool IsEventTypeLinked(int code) const override
    {
        std::lock_guard<std::mutex> lock(m_data->mutex);
        return m_data->setLinkedCodes.count(code) != 0;
    }
};
} // namespace tessel::test

#pragma once

#include "plugins/SimDevicePlugin/SimACSDoor.h"
#include "plugins/SimDevicePlugin/SimElement.h"
#include <PluginAPI/Device/AbstractACSCardReader.h>

namespace SimDevice
{
// A copy of a card reader of a simulated access controller.
class CSimACSCardReader final : public CSimElementT<tessel::IAbstractACSCardReader>
{
public:
    using CSimElementT::CSimElementT;

    std::string GetCardReaderGUID() const override { return m_data->strGUID; }
    std::string GetCardReaderName() const override { return m_data->strName; }
    int GetCardReaderNo() const override { return m_data->iNo; }
    tessel::AbstractACSCardReaderStruct ToStruct() const override { return CardReaderRecord(*m_data); }
    bool IsOnline() const override { return Online(); }
    bool SetLinkedEventTypes(const std::vector<int>& codes, bool linked) override
    {
        return m_data->events.Link(codes, linked);
    }
    bool IsEventTypeLinked(int code) const override { return m_data->events.IsLinked(code); }
};
} // namespace SimDevice

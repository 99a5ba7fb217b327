#pragma once

#include <string>

namespace tessel
{
// Told by the UI data controller's card manager of each card change, on a thread of the manager's choosing. An
// observer that hands the record to the GUI thread through a queued signal registers it as the meta type
// "tessel::ICardMgrObserver::Param".
class ICardMgrObserver
{
public:
    // Kinds: 1 card added, 2 card removed, 3 card changed.
    struct Param
    {
        int iKind = 0;
        std::string strCardKey; // UTF-8
    };

    virtual void UpdateCardManagerState(const Param& param) = 0;

protected:
    ~ICardMgrObserver() = default;
};
} // namespace tessel

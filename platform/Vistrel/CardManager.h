#pragma once
// The access-control card manager of the UI data controller, handed out by CPublicClientController::GetCardManager
// (null when the installation has none). Safe from any thread; it tells its observers from a thread of its own.

#include <string>
#include <vector>

namespace tessel
{
class ICardMgrObserver;
}

// A card as the manager keeps it: the card key, the holder's person key, then the card number.
struct CardInfo
{
    std::string strCardKey;
    std::string strPersonKey;
    std::string strCardNo;
};

class CCardManager
{
public:
    void GetAllCards(std::vector<CardInfo>& cards) const;
    // False (and the record left as it was) for an unknown key.
    bool GetCardByKey(const std::string& cardKey, CardInfo& card) const;
    void AttachObserver(tessel::ICardMgrObserver* observer);
    // Once it returns, the observer is called no more.
    void DetachObserver(tessel::ICardMgrObserver* observer);
};

// The facade's part for the control panel: the personnel manager and the signals the control panel follows.

#include <Vistrel/CardManager.h>
#include <Vistrel/PersonelManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <Journal/SimState.h>

#include <PluginAPI/ACCEventManage/CardMgrObserver.h>
#include <PluginAPI/ACCEventManage/PersonelManagerObserver.h>

#include <atomic>
#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
std::atomic<bool>& PersonelManagerPresent()
{
    static std::atomic<bool> present{true};
    return present;
}

struct CardRecord
{
    std::string strCardKey;
    std::string strPersonKey;
    std::string strCardNo;
};

struct CardStore
{
    std::vector<CardRecord> cards;
    std::map<std::string, std::string> persons; // person key -> name
};

using Store = Journal::CSimState<CardStore>;

std::atomic<bool>& CardManagerPresent()
{
    static std::atomic<bool> present{true};
    return present;
}

// The managers' observers, kept apart from the store: an observer stays attached across a test's state reset
// until it detaches itself.
template <typename Observer> struct Observers
{
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<Observer*>& List()
    {
        static std::vector<Observer*> list;
        return list;
    }
    static void Attach(Observer* observer)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        if (observer != nullptr && std::find(List().begin(), List().end(), observer) == List().end())
        {
            List().push_back(observer);
        }
    }
    static void Detach(Observer* observer)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        List().erase(std::remove(List().begin(), List().end(), observer), List().end());
    }
    // Tells every observer from a thread of the manager's own; the lock keeps a detaching observer from going
    // while it is told.
    template <typename Param, typename Call> static void Notify(const Param& param, Call call)
    {
        std::thread teller(
            [&]()
            {
                std::lock_guard<std::mutex> lock(Mutex());
                for (Observer* observer : List())
                {
                    call(observer, param);
                }
            });
        teller.join();
    }
};

using CardObservers = Observers<tessel::ICardMgrObserver>;
using PersonObservers = Observers<tessel::IPersonelManagerObserver>;

void NotifyCard(int kind, const std::string& cardKey)
{
    tessel::ICardMgrObserver::Param param;
    param.iKind = kind;
    param.strCardKey = cardKey;
    CardObservers::Notify(param, [](tessel::ICardMgrObserver* observer, const tessel::ICardMgrObserver::Param& p)
                          { observer->UpdateCardManagerState(p); });
}

std::atomic<bool>& AttendanceAvailable()
{
    static std::atomic<bool> available{true};
    return available;
}
} // namespace

bool CPersonelManager::IsSupportAttendance() const
{
    return AttendanceAvailable();
}

bool CPersonelManager::GetPersonByCardNo(const std::string& cardNo, PersonInfo& person) const
{
    return Store::With(
        [&](CardStore& store)
        {
            for (const CardRecord& card : store.cards)
            {
                const auto holder = store.persons.find(card.strPersonKey);
                if (card.strCardNo == cardNo && holder != store.persons.end())
                {
                    person.strPersonKey = holder->first;
                    person.strName = holder->second;
                    return true;
                }
            }
            return false;
        });
}

bool CPersonelManager::GetPersonByKey(const std::string& personKey, PersonInfo& person) const
{
    return Store::With(
        [&](CardStore& store)
        {
            const auto found = store.persons.find(personKey);
            if (found == store.persons.end())
            {
                return false;
            }
            person.strPersonKey = found->first;
            person.strName = found->second;
            return true;
        });
}

void CPersonelManager::AttachObserver(tessel::IPersonelManagerObserver* observer)
{
    PersonObservers::Attach(observer);
}

void CPersonelManager::DetachObserver(tessel::IPersonelManagerObserver* observer)
{
    PersonObservers::Detach(observer);
}

void CCardManager::GetAllCards(std::vector<CardInfo>& cards) const
{
    cards.clear();
    Store::With(
        [&](CardStore& store)
        {
            for (const CardRecord& card : store.cards)
            {
                cards.push_back({card.strCardKey, card.strPersonKey, card.strCardNo});
            }
        });
}

bool CCardManager::GetCardByKey(const std::string& cardKey, CardInfo& card) const
{
    return Store::With(
        [&](CardStore& store)
        {
            for (const CardRecord& record : store.cards)
            {
                if (record.strCardKey == cardKey)
                {
                    card = {record.strCardKey, record.strPersonKey, record.strCardNo};
                    return true;
                }
            }
            return false;
        });
}

void CCardManager::AttachObserver(tessel::ICardMgrObserver* observer)
{
    CardObservers::Attach(observer);
}

void CCardManager::DetachObserver(tessel::ICardMgrObserver* observer)
{
    CardObservers::Detach(observer);
}

CCardManager* CPublicClientController::GetCardManager() const
{
    static CCardManager manager;
    return CardManagerPresent() ? &manager : nullptr;
}

CPersonelManager* CPublicClientController::GetPersonelManager() const
{
    static CPersonelManager manager;
    return PersonelManagerPresent() ? &manager : nullptr;
}

namespace VistrelSim
{
void SetPersonelManager(bool present, bool attendance)
{
    PersonelManagerPresent() = present;
    AttendanceAvailable() = attendance;
}

void AddCard(const std::string& cardKey, const std::string& personKey, const std::string& cardNo)
{
    Store::With([&](CardStore& store) { store.cards.push_back({cardKey, personKey, cardNo}); });
    NotifyCard(1, cardKey);
}

void SetCardManager(bool present)
{
    CardManagerPresent() = present;
}

void RemoveCard(const std::string& cardKey)
{
    Store::With(
        [&](CardStore& store)
        {
            store.cards.erase(std::remove_if(store.cards.begin(), store.cards.end(),
                                             [&](const CardRecord& card) { return card.strCardKey == cardKey; }),
                              store.cards.end());
        });
    NotifyCard(2, cardKey);
}

void ChangeCardNo(const std::string& cardKey, const std::string& cardNo)
{
    Store::With(
        [&](CardStore& store)
        {
            for (CardRecord& card : store.cards)
            {
                if (card.strCardKey == cardKey)
                {
                    card.strCardNo = cardNo;
                }
            }
        });
    NotifyCard(3, cardKey);
}

void RenamePerson(const std::string& personKey, const std::string& name)
{
    Store::With([&](CardStore& store) { store.persons[personKey] = name; });
    tessel::IPersonelManagerObserver::Param param;
    param.iKind = 5;
    param.strPersonKey = personKey;
    param.strName = name;
    PersonObservers::Notify(param,
                            [](tessel::IPersonelManagerObserver* observer,
                               const tessel::IPersonelManagerObserver::Param& p)
                            { observer->UpdatePersonelManagerState(p); });
}

void AddPerson(const std::string& personKey, const std::string& name)
{
    Store::With([&](CardStore& store) { store.persons[personKey] = name; });
}

void AddDemoCards()
{
    const struct
    {
        const char* cardNo;
        const char* name;
    } cards[] = {{"10086", "Alice Chen"}, {"10087", "Bob Li"}, {"20001", "Carol Wang"}};
    for (const auto& card : cards)
    {
        const std::string person = std::string("person-") + card.cardNo;
        const std::string key = std::string("card-") + card.cardNo;
        // A seed, as a store holds its cards from the start: nobody is told of it.
        Store::With(
            [&](CardStore& store)
            {
                if (std::none_of(store.cards.begin(), store.cards.end(),
                                 [&](const CardRecord& record) { return record.strCardKey == key; }))
                {
                    store.persons[person] = card.name;
                    store.cards.push_back({key, person, card.cardNo});
                }
            });
    }
}

void RaiseACSSenceChanged(CPublicClientController& controller)
{
    emit controller.SignalACSSenceChanged();
}

void RaiseClearPanel(CPublicClientController& controller)
{
    emit controller.ClearPanel();
}

void RaiseAboutToUnintPlugin(CPublicClientController& controller)
{
    emit controller.SignalAboutToUnintPlugin();
}
} // namespace VistrelSim

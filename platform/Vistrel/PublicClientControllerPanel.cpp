// The facade's part for the control panel: the personnel manager and the signals the control panel follows.

#include <Vistrel/PersonelManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <Journal/SimState.h>

#include <atomic>
#include <map>
#include <string>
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
        AddPerson(person, card.name);
        AddCard(std::string("card-") + card.cardNo, person, card.cardNo);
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

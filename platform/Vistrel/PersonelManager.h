#pragma once
// The access-control personnel manager of the UI data controller, handed out by
// CPublicClientController::GetPersonelManager (null when the installation has none). Safe from any thread.
// It works over the same card and person store as the card manager.

#include <string>

namespace tessel
{
class IPersonelManagerObserver;
}

// A person as the manager keeps it: the person key, then the name.
struct PersonInfo
{
    std::string strPersonKey;
    std::string strName;
};

class CPersonelManager
{
public:
    // The holder of the card with that number; false when no card has it or its holder is unknown.
    bool GetPersonByCardNo(const std::string& cardNo, PersonInfo& person) const;
    // Whether the attendance function is available over the persons it keeps; true unless Vistrel/Sim.h says
    // otherwise.
    bool IsSupportAttendance() const;
    // False (and the record left as it was) for an unknown key.
    bool GetPersonByKey(const std::string& personKey, PersonInfo& person) const;
    // Observers are told from a thread of the manager's own; once detaching returns, the observer is called no more.
    void AttachObserver(tessel::IPersonelManagerObserver* observer);
    void DetachObserver(tessel::IPersonelManagerObserver* observer);
};

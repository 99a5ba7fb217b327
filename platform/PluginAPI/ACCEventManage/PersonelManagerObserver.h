#pragma once

#include <string>

namespace tessel
{
// Told by the UI data controller's personnel manager of each person change, on a thread of the manager's choosing.
// An observer that hands the record to the GUI thread through a queued signal registers it as the meta type
// "IPersonelManagerObserver::Param".
class IPersonelManagerObserver
{
public:
    // Kind 5: the person's data (name) changed.
    struct Param
    {
        int iKind = 0;
        std::string strPersonKey; // UTF-8
        std::string strOrganization;
        std::string strName;
    };

    virtual void UpdatePersonelManagerState(const Param& param) = 0;

protected:
    ~IPersonelManagerObserver() = default;
};
} // namespace tessel

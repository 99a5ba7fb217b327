#pragma once
// The read of a camera event page whose record comes one per channel group: the channel's event capability and
// its group records as the page keeps them (working copy, copy as read, and the first group shown).

#include "ui/EventManagement/EventChannelGroups.h"

#include <Cravel/EventAbility.h>

#include <memory>
#include <string>
#include <vector>

namespace EventPage
{
// The channel's event capability; left empty without a login.
inline std::unique_ptr<Cravel::EventAbility> ReadCameraAbility(int loginID, int channel)
{
    auto ability = std::make_unique<Cravel::EventAbility>(std::string());
    if (loginID != -1)
    {
        unsigned int status = 0;
        Cravel::EventAbility::GetEventAbility(*ability, status, loginID, unsigned(channel));
    }
    return ability;
}

// What a read tells the page after the wait dialog.
struct CameraReadState
{
    unsigned int& error;
    bool& recordUnreadable;
    bool& showError;
};

// The channel's group records (ReadGroupRecords), kept as read too; current is the first group, or empty. Nothing
// is read without a login. A record that could not be read marks the page's record unreadable and its error shown.
template <class Record, class Read, class GroupsOf>
void ReadCameraGroups(int loginID, int channel, const Record& empty, Read read, GroupsOf groupsOf,
                      std::vector<Record>& records, std::vector<Record>& recordsRead, Record& current,
                      const CameraReadState& state)
{
    records.clear();
    recordsRead.clear();
    current = empty;
    if (loginID == -1)
    {
        return;
    }
    if (!ReadGroupRecords(channel, empty, read, groupsOf, records, state.error))
    {
        state.recordUnreadable = true;
        state.showError = true;
    }
    recordsRead = records;
    if (!records.empty())
    {
        current = records.front();
    }
}
} // namespace EventPage

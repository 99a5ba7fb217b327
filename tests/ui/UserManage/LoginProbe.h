#pragma once
// What the login and lock tests read back: who is logged in and which log types went through the facade.

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

#include <Journal/Journal.h>
#include <Tamber/Singleton.h>

#include <string>
#include <vector>

namespace tessel::test
{
inline CUserConfig* Users()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
}

inline std::string LoggedIn()
{
    const CUser* user = Users()->GetLoginUser();
    return user != nullptr ? user->GetName() : std::string();
}

// The log types written through the facade, in order.
inline std::vector<std::string> Logs()
{
    std::vector<std::string> logs;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog")
        {
            logs.push_back(entry.args.substr(0, entry.args.find(',')));
        }
    }
    return logs;
}
} // namespace tessel::test

#pragma once
// Capability library: the intercom states of a help-call terminal; a state of 1 means the terminal can take a
// call now.

#include <string>
#include <vector>

namespace Cravel
{
class AlarmForHelpIntercomStatus
{
public:
    explicit AlarmForHelpIntercomStatus(const std::string& description = std::string());
    // False with the last error set when the device gives no intercom states.
    static bool GetAlarmForHelpIntercomStatus(AlarmForHelpIntercomStatus& status, unsigned int number, int loginID,
                                              unsigned int channel);

    std::vector<int> vecStatus;
};
} // namespace Cravel

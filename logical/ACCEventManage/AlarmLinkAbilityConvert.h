#pragma once
// Turns a host's capability keywords into the events it can start a linkage with, one map per main type
// (sub type to the catalogue's name). Any thread.

#include <QtCore/QString>

#include <map>
#include <string>
#include <vector>

namespace ACC
{
class CAlarmLinkAbilityConvert
{
public:
    CAlarmLinkAbilityConvert() = default;
    ~CAlarmLinkAbilityConvert() = default;

    // The four maps are emptied first; keywords match byte for byte, unknown ones are skipped.
    static void GetAbilityMaps(std::map<int, QString>& deviceEvents, std::map<int, QString>& alarmInputEvents,
                               std::map<int, QString>& doorEvents, std::map<int, QString>& cardReaderEvents,
                               const std::vector<std::string>& abilities);
};
} // namespace ACC

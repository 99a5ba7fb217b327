#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"

#include "logical/ACCEventManage/ACSAlarmDataConvert.h"

namespace ACC
{
namespace
{
struct AbilityRow
{
    const char* keyword;
    int mainType;
    int subType;
};

#include "logical/ACCEventManage/AlarmLinkAbilities.inc"

const AbilityRow* FindRow(const std::string& keyword)
{
    for (const AbilityRow& row : kAbilityRows)
    {
        if (keyword == row.keyword)
        {
            return &row;
        }
    }
    return nullptr;
}
} // namespace

void CAlarmLinkAbilityConvert::GetAbilityMaps(std::map<int, QString>& deviceEvents,
                                              std::map<int, QString>& alarmInputEvents,
                                              std::map<int, QString>& doorEvents,
                                              std::map<int, QString>& cardReaderEvents,
                                              const std::vector<std::string>& abilities)
{
    std::map<int, QString>* const maps[] = {&deviceEvents, &alarmInputEvents, &doorEvents, &cardReaderEvents};
    for (std::map<int, QString>* events : maps)
    {
        events->clear();
    }
    const CACSAlarmDataConvert* catalogue = Tamber::CSingleton<CACSAlarmDataConvert>::Instance();
    for (const std::string& keyword : abilities)
    {
        if (const AbilityRow* row = FindRow(keyword))
        {
            (*maps[row->mainType])[row->subType] = catalogue->GetAlarmName(row->mainType, row->subType);
        }
    }
}
} // namespace ACC

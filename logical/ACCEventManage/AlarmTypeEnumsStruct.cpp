#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace ACC
{
namespace
{
#include "logical/ACCEventManage/ACSEventCodes.inc"

struct CodeTable
{
    const int* codes;
    std::size_t size;
};

const CodeTable kTables[] = {
    {kEventCodes0, std::size(kEventCodes0)},
    {kEventCodes1, std::size(kEventCodes1)},
    {kEventCodes2, std::size(kEventCodes2)},
    {kEventCodes3, std::size(kEventCodes3)},
};

struct CodePair
{
    int code;
    int mainType;
    int subType;
};

// The two fire-relay door events arrive with codes of their own but are sent without one.
const CodePair kExtraCodes[] = {
    {0x30706, 2, 39},
    {0x30c04, 2, 40},
};

constexpr std::size_t kTableCodes = std::size(kEventCodes0) + std::size(kEventCodes1) + std::size(kEventCodes2) +
                                    std::size(kEventCodes3) + std::size(kExtraCodes);

// Every accepted code with its pair, sorted by code; entries without a code sort first and are never found.
struct CodeIndex
{
    std::array<CodePair, kTableCodes> pairs{};

    CodeIndex()
    {
        std::size_t next = 0;
        for (int mainType = 0; mainType < 4; ++mainType)
        {
            for (std::size_t sub = 0; sub < kTables[mainType].size; ++sub)
            {
                pairs[next++] = {kTables[mainType].codes[sub], mainType, static_cast<int>(sub)};
            }
        }
        for (const CodePair& extra : kExtraCodes)
        {
            pairs[next++] = extra;
        }
        std::sort(pairs.begin(), pairs.end(), [](const CodePair& a, const CodePair& b) { return a.code < b.code; });
    }
};

const CodeIndex& Index()
{
    static const CodeIndex index;
    return index;
}
} // namespace

int AlarmTypeEnumsStruct::GetEventCodeByMainSubType(int mainType, int subType)
{
    if (mainType < MAJOR_DEVICE || mainType > MAJOR_CARD_READER)
    {
        return -1;
    }
    const CodeTable& table = kTables[mainType];
    if (static_cast<unsigned int>(subType) >= table.size)
    {
        return 0;
    }
    return table.codes[subType];
}

void AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(int& mainType, int& subType, const int& eventCode)
{
    mainType = -1;
    subType = -1;
    if (eventCode == 0)
    {
        return;
    }
    const auto& pairs = Index().pairs;
    const auto found = std::lower_bound(pairs.begin(), pairs.end(), eventCode,
                                        [](const CodePair& pair, int code) { return pair.code < code; });
    if (found != pairs.end() && found->code == eventCode)
    {
        mainType = found->mainType;
        subType = found->subType;
    }
}
} // namespace ACC

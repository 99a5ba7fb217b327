// The access-control event vocabulary: the catalogue of names, the event codes and the capability keywords.

#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"
#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"

#include <Tamber/Singleton.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
using ACC::AlarmTypeEnumsStruct;
using ACC::CACSAlarmDataConvert;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every caller gets the same process-wide instance, so whichever test calls this first fixes the
// language of the texts for the tests that follow in the same process.
const CACSAlarmDataConvert* Catalogue()
{
    return Tamber::CSingleton<CACSAlarmDataConvert>::Instance();
}

// std::map iterates in ascending key order, so the result can be compared element by element with
// a literal list or with Range().
std::vector<int> Keys(const std::map<int, QString>& names)
{
    std::vector<int> keys;
    for (const auto& entry : names)
    {
        keys.push_back(entry.first);
    }
    return keys;
}

// Each pair is an inclusive run: {{0, 2}, {5, 5}} gives 0, 1, 2, 5. Runs have to be given in
// ascending order without overlap, or the list cannot equal what Keys() returns.
std::vector<int> Range(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> keys;
    for (const auto& run : runs)
    {
        for (int key = run.first; key <= run.second; ++key)
        {
            keys.push_back(key);
        }
    }
    return keys;
}

TEST(ACSAlarmCatalogueTest, MapsHoldTheirSizesAndKeySets)
{
    EXPECT_THAT(Keys(Catalogue()->GetMainType()), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Keys(Catalogue()->GetSubTypes(0)), Range({{0, 104}}));
    EXPECT_EQ(Keys(Catalogue()->GetSubTypes(1)), Range({{0, 11}}));
    // Main type 2 has a gap at 69 and 70, so it holds 69 + 13 = 82 names although its last key is
    // 83.
    EXPECT_EQ(Keys(Catalogue()->GetSubTypes(2)), Range({{0, 68}, {71, 83}}));
    EXPECT_EQ(Keys(Catalogue()->GetSubTypes(3)), Range({{0, 118}}));

    EXPECT_EQ(Keys(Catalogue()->GetLinkSubTypes(0)),
              Range({{0, 9}, {52, 53}, {58, 59}, {62, 67}, {70, 75}, {79, 79}, {91, 104}}));
    EXPECT_EQ(Keys(Catalogue()->GetLinkSubTypes(1)), Range({{0, 5}}));
    EXPECT_EQ(Keys(Catalogue()->GetLinkSubTypes(2)), Range({{0, 28}, {41, 55}, {58, 68}, {71, 83}}));
    EXPECT_EQ(Keys(Catalogue()->GetLinkSubTypes(3)),
              Range({{0, 3}, {5, 24}, {58, 58}, {78, 111}, {113, 113}, {117, 118}}));
    // The sizes follow from the runs above. Main type 0, for example, has 10 + 2 + 2 + 6 + 6 + 1 +
    // 14 = 41 link entries.
    const std::size_t linkSizes[] = {41, 6, 68, 62};
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        EXPECT_EQ(Catalogue()->GetLinkSubTypes(mainType).size(), linkSizes[mainType]) << mainType;
        // A link entry is the sub type of the same key.
        for (const auto& link : Catalogue()->GetLinkSubTypes(mainType))
        {
            // GetAlarmName answers an unknown pair with an empty text, so a link key without a sub
            // type of its own would show here as a mismatch.
            EXPECT_EQ(link.second, Catalogue()->GetAlarmName(mainType, link.first)) << mainType << "/" << link.first;
        }
    }
}

TEST(ACSAlarmCatalogueTest, NamesAreLookedUpByPairAndKeepTheirBytes)
{
    const struct
    {
        int mainType;
        int subType;
        // The exact text, including the trailing blank of 0/27 and 3/68. Names are not unique,
        // since 3/60 and 3/62 share one, so a name cannot serve as a key back to its pair.
        const char* name;
    } cases[] = {
        {0, 0, "Device Tampering Alarm"},
        {0, 27, "Reset Watchdog "},
        {0, 104, "IR adaptor board communication resume"},
        {0, 105, ""},
        {1, 0, "Zone Short Circuited Alarm"},
        {1, 6, "IO triggered:In"},
        {2, 68, "Unlock Door Timeout"},
        {2, 69, ""},
        {2, 70, ""},
        {2, 71, "Remote control not code operation failed"},
        {3, 30, "Patrol Card Authentication Passed"},
        {3, 60, "Permission denied"},
        {3, 62, "Permission denied"},
        {3, 68, "Open Door by Legal Card "},
        {3, 69, "Patrol Card Authentication Passed"},
        {3, 118, "People and ID card compare failed"},
        {4, 0, ""},
        {-1, 0, ""},
        {3, -1, ""},
    };
    for (const auto& c : cases)
    {
        const QString name = Catalogue()->GetAlarmName(c.mainType, c.subType);
        EXPECT_EQ(name.toStdString(), c.name) << c.mainType << "/" << c.subType;
        // QString tells null from empty. An unknown pair has to give an empty text that is not
        // null, which the comparison above cannot show because both convert to the same
        // std::string.
        EXPECT_FALSE(name.isNull()) << c.mainType << "/" << c.subType;
    }
    EXPECT_EQ(Catalogue()->GetMainType().at(1).toStdString(), "Alarm Input Event");
}

TEST(ACSAlarmCatalogueTest, UnknownMainTypesShareOneEmptyMap)
{
    // Kept by reference, because the checks below compare addresses: an unknown main type gets a
    // reference to one shared map, whether sub types or link sub types are asked for.
    const std::map<int, QString>& empty = Catalogue()->GetSubTypes(4);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(&Catalogue()->GetSubTypes(-1), &empty);
    EXPECT_EQ(&Catalogue()->GetLinkSubTypes(7), &empty);
    EXPECT_EQ(&Catalogue()->GetLinkSubTypes(-1), &empty);
    // The free function looks a sub type up in a map the caller already holds and follows the same
    // rule as GetAlarmName: a missing key gives an empty text, not a null one.
    EXPECT_TRUE(ACC::GetSubAlarmName(empty, 0).isEmpty());
    EXPECT_FALSE(ACC::GetSubAlarmName(empty, 0).isNull());
    EXPECT_EQ(ACC::GetSubAlarmName(Catalogue()->GetSubTypes(2), 28).toStdString(), "Door Bell Ring Alarm");
}

// Marks every text it turns, so that a text that skipped the translator shows.
class CMarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        // The application's own texts pass here as well.
        if (std::string(context) != "CACSAlarmDataConvert")
        {
            // A null result tells Qt that this translator has no text, so the lookup goes on and
            // ends at the source text. Only the catalogue's own context is marked and counted.
            return QString();
        }
        ++m_calls;
        EXPECT_EQ(disambiguation, nullptr);
        // -1 is Qt's value for a text without a plural count.
        EXPECT_EQ(n, -1);
        return QStringLiteral("T:") + QString::fromUtf8(source);
    }
    // QTranslator calls itself empty while no message file is loaded, and Qt checks this on
    // installation. Without the override installTranslator() would report failure and the test
    // would stop at its assertion.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in QTranslator and still has to count.
    mutable int m_calls = 0;
};

// Needs a process in which nothing has called Catalogue() yet. Once the instance exists its texts
// are fixed, and the translator would see no call.
TEST(ACSAlarmCatalogueTest, ATranslatorInstalledBeforeFirstUseTurnsEveryText)
{
    CMarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const CACSAlarmDataConvert* catalogue = Catalogue();
    // Removed before any text is read, so a marked text below was turned while the instance was
    // built and stored that way. It also takes the local translator out of the application before
    // it is destroyed.
    QCoreApplication::removeTranslator(&translator);

    // The four main type names are counted here without a look at their prefix; the loop checks
    // and counts the others.
    std::size_t texts = catalogue->GetMainType().size();
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        for (const auto* names : {&catalogue->GetSubTypes(mainType), &catalogue->GetLinkSubTypes(mainType)})
        {
            for (const auto& entry : *names)
            {
                EXPECT_TRUE(entry.second.startsWith(QStringLiteral("T:"))) << entry.second.toStdString();
                ++texts;
            }
        }
    }
    // 4 main types, 318 sub types and 177 link entries make 499 texts. A link entry counts in
    // addition to the sub type of the same key.
    EXPECT_EQ(texts, 4u + 105 + 12 + 82 + 119 + 41 + 6 + 68 + 62);
    EXPECT_EQ(static_cast<std::size_t>(translator.m_calls), texts);
    EXPECT_EQ(catalogue->GetAlarmName(0, 27).toStdString(), "T:Reset Watchdog ");
}

// Lengths of the code tables, one past the last sub type. Main type 2 has 84 here but 82 names in
// the catalogue, because positions 69 and 70 exist in the table without a name.
const int kTableSizes[] = {105, 12, 84, 119};

TEST(ACSEventCodeTest, PairsGiveTheirCodes)
{
    const struct
    {
        int mainType;
        int subType;
        // 0 stands for a sub type that is out of range or has no code; -1 is kept for an unknown
        // main type. A caller has to check for both.
        int code;
    } cases[] = {
        {0, 0, 0x10301},  {0, 9, 0x3ff04},  {0, 104, 0x1037d}, {0, 105, 0}, {0, -1, 0},        {1, 6, 0x90001},
        {1, 11, 0x30f04}, {1, 12, 0},       {2, 0, 0x30704},   {2, 39, 0},  {2, 40, 0},        {2, 69, 0},
        {2, 70, 0},       {2, 83, 0x3100c}, {2, 84, 0},        {3, 65, 0},  {3, 112, 0x3016e}, {3, 118, 0x3016d},
        {3, 119, 0},      {4, 0, -1},       {-1, 0, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(AlarmTypeEnumsStruct::GetEventCodeByMainSubType(c.mainType, c.subType), c.code)
            << c.mainType << "/" << c.subType;
    }
}

TEST(ACSEventCodeTest, EveryCodeTurnsBackIntoItsOwnPair)
{
    std::set<int> codes;
    int zeros = 0;
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        for (int subType = 0; subType < kTableSizes[mainType]; ++subType)
        {
            const int code = AlarmTypeEnumsStruct::GetEventCodeByMainSubType(mainType, subType);
            if (code == 0)
            {
                // These are 2/39, 2/40, 2/69, 2/70 and 3/65, each listed with code 0 in the test
                // above. The tables hold 105 + 12 + 84 + 119 = 320 positions, which leaves 315
                // codes.
                ++zeros;
                continue;
            }
            EXPECT_TRUE(codes.insert(code).second) << "code " << code << " twice";
            // 9 is no main type, so an output the call leaves untouched fails the check on main.
            int main = 9;
            int sub = 9;
            AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(main, sub, code);
            EXPECT_EQ(main, mainType) << code;
            EXPECT_EQ(sub, subType) << code;
        }
    }
    EXPECT_EQ(zeros, 5);
    EXPECT_EQ(codes.size(), 315u);
}

TEST(ACSEventCodeTest, FireRelayCodesAndUnknownCodes)
{
    // The first two rows work in one direction only: 0x30706 gives 2/39 and 0x30c04 gives 2/40,
    // while those pairs give code 0. An unknown code sets both outputs to -1, and that includes 0
    // itself.
    const struct
    {
        int code;
        int mainType;
        int subType;
    } cases[] = {
        {0x30706, 2, 39}, {0x30c04, 2, 40}, {0x90002, 1, 7}, {0x31000, 2, 71},  {0x3016e, 3, 112},
        {0, -1, -1},      {-1, -1, -1},     {1, -1, -1},     {0x10300, -1, -1}, {0x3016f, -1, -1},
    };
    for (const auto& c : cases)
    {
        int main = 7;
        int sub = 7;
        AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(main, sub, c.code);
        EXPECT_EQ(main, c.mainType) << std::hex << c.code;
        EXPECT_EQ(sub, c.subType) << std::hex << c.code;
    }
    // Every pair a linkage can name has a code.
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        for (const auto& link : Catalogue()->GetLinkSubTypes(mainType))
        {
            EXPECT_NE(AlarmTypeEnumsStruct::GetEventCodeByMainSubType(mainType, link.first), 0)
                << mainType << "/" << link.first;
        }
    }
}

using Maps = std::vector<std::map<int, QString>>;

// The maps come in by value, so a test can pass filled ones and keep its own copy unchanged. The
// vector needs four elements, one for each main type.
Maps Abilities(const std::vector<std::string>& keywords, Maps maps = Maps(4))
{
    ACC::CAlarmLinkAbilityConvert::GetAbilityMaps(maps[0], maps[1], maps[2], maps[3], keywords);
    return maps;
}

std::map<int, std::string> Texts(const std::map<int, QString>& names)
{
    std::map<int, std::string> texts;
    for (const auto& entry : names)
    {
        texts[entry.first] = entry.second.toStdString();
    }
    return texts;
}

TEST(AlarmLinkAbilityTest, KeywordsBecomeTheirCatalogueEvents)
{
    const Maps maps = Abilities({"NetBroken", "Trailing", "StressAlarm"});
    EXPECT_EQ(Texts(maps[0]), (std::map<int, std::string>{{2, "Network disconnected"}}));
    EXPECT_THAT(maps[1], IsEmpty());
    EXPECT_EQ(Texts(maps[2]), (std::map<int, std::string>{{75, "Trailing"}}));
    EXPECT_EQ(Texts(maps[3]), (std::map<int, std::string>{{0, "Open Door under Duress Alarm"}}));

    EXPECT_EQ(Texts(Abilities({"CardAndPasswdFail"})[3]),
              (std::map<int, std::string>{{4, "Card and password authentication failed"}}));
    // A repeated keyword leaves a single entry, because the event's sub type is the map key.
    EXPECT_EQ(Texts(Abilities({"DoorOpenTimeout", "DoorOpenTimeout"})[2]),
              (std::map<int, std::string>{{13, "Open Door Timed Out"}}));
    // Two different keywords lead to sub type 51, so asking for both still gives one event.
    const std::map<int, std::string> firstCard = {{51, "First Card open without authorize"}};
    EXPECT_EQ(Texts(Abilities({"CallCenter"})[2]), firstCard);
    EXPECT_EQ(Texts(Abilities({"FirstCardOpenWithoutAuthorize"})[2]), firstCard);
    EXPECT_EQ(Texts(Abilities({"CallCenter", "FirstCardOpenWithoutAuthorize"})[2]), firstCard);
}

TEST(AlarmLinkAbilityTest, OnlyExactKeywordsCountAndTheMapsStartEmpty)
{
    // Filled maps go in so that the empty result proves the conversion clears them, even when the
    // keyword list is empty.
    const Maps filled = Abilities({"NetBroken", "AlarmResume", "Trailing", "StressAlarm"});
    for (const Maps& maps : {Abilities({}, filled), Abilities({"netbroken", " NetBroken", "NetBroken ", "x"}, filled),
                             Abilities({std::string("NetBroken\0", 10)}, filled)})
    {
        for (const auto& events : maps)
        {
            EXPECT_THAT(events, IsEmpty());
        }
    }
}

// Declared ahead of the include below, whose rows are read as this type.
struct AbilityRow
{
    const char* keyword;
    int mainType;
    int subType;
};

// The keyword table as generated for the conversion, read here one row at a time.
#include "logical/ACCEventManage/AlarmLinkAbilities.inc"

TEST(AlarmLinkAbilityTest, EachKeywordNamesItsOwnPair)
{
    ASSERT_EQ(std::size(kAbilityRows), 176u);
    std::vector<std::string> all;
    for (const AbilityRow& row : kAbilityRows)
    {
        const Maps maps = Abilities({row.keyword});
        for (int mainType = 0; mainType < 4; ++mainType)
        {
            EXPECT_EQ(maps[mainType].size(), mainType == row.mainType ? 1u : 0u) << row.keyword;
        }
        // A key missing from the map would give an empty name, so the next check also proves that
        // the single entry sits under the row's sub type.
        const QString name = ACC::GetSubAlarmName(maps[row.mainType], row.subType);
        EXPECT_FALSE(name.isEmpty()) << row.keyword;
        EXPECT_EQ(name, Catalogue()->GetAlarmName(row.mainType, row.subType)) << row.keyword;
        all.push_back(row.keyword);
    }
    // Order and repeats change nothing.
    const Maps forward = Abilities(all);
    // Each keyword appears twice here, first in reverse order and then in table order.
    std::vector<std::string> backward(all.rbegin(), all.rend());
    backward.insert(backward.end(), all.begin(), all.end());
    EXPECT_EQ(Abilities(backward), forward);
    // The sizes add up to 175 for 176 keywords, because one pair is named by two of them. Main
    // type 2 reaches 66 events, two fewer than the 68 in its link map, so only main types 0 and 1
    // are compared with the catalogue key by key.
    const std::size_t sizes[] = {41, 6, 66, 62};
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        EXPECT_EQ(forward[mainType].size(), sizes[mainType]) << mainType;
    }
    EXPECT_EQ(Keys(forward[0]), Keys(Catalogue()->GetLinkSubTypes(0)));
    EXPECT_EQ(Keys(forward[1]), Keys(Catalogue()->GetLinkSubTypes(1)));
}
} // namespace

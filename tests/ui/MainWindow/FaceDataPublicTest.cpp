#include "ui/MainWindow/Title/Intelligent/FaceData/FaceDataPublic.h"

#include <OxelGUIToolkit/ComboBox.h>

#include <gmock/gmock.h>

#include <QtWidgets/QWidget>

#include <string>
#include <tuple>
#include <vector>

namespace Tessel
{
namespace
{
TEST(FaceDataPublicTest, NativePlaceNamesAfterTheTableIsBuilt)
{
    QWidget owner;
    auto* data = new CFaceDataPublic(&owner); // the owner deletes it
    EXPECT_EQ(data->parent(), &owner);
    EXPECT_EQ(data->GetProvinceName(33), QString());
    data->InitProvinceCityMap();
    data->InitProvinceCityMap(); // a rebuild leaves the same table
    EXPECT_EQ(data->GetProvinceName(33), "Zhejiang");
    EXPECT_EQ(data->GetCityName(33, 1), "Hangzhou");
    EXPECT_EQ(data->GetLocalName(13, 1), "HebeiShengShijiazhuang");
    EXPECT_EQ(data->GetProvinceName(100), QString());
    EXPECT_EQ(data->GetCityName(33, 100), QString());
    EXPECT_EQ(data->GetCityName(99, 1), QString());
}
using Keywords = std::vector<std::string>;
using ::testing::ElementsAreArray;

// "text=code" of every entry, then the current entry's index.
std::vector<std::string> Entries(const OxelGUIToolkit::CComboBox& box)
{
    std::vector<std::string> entries;
    for (int i = 0; i < box.count(); ++i)
    {
        entries.push_back(box.itemText(i).toStdString() + "=" + box.itemData(i, Qt::UserRole).toString().toStdString());
    }
    entries.push_back("current " + std::to_string(box.currentIndex()));
    return entries;
}

struct KeywordCase
{
    const char* name;
    Keywords keywords;
    CFaceDataPublic::ComboBoxType kind;
    bool unknown;
    std::vector<std::string> entries;
    std::string read;
};

std::ostream& operator<<(std::ostream& out, const KeywordCase& c)
{
    return out << c.name;
}

class FaceDataKeywordTest : public ::testing::TestWithParam<KeywordCase>
{
};

TEST_P(FaceDataKeywordTest, KeywordListsFillTheComboAndReadBack)
{
    const KeywordCase& c = GetParam();
    CFaceDataPublic data;
    OxelGUIToolkit::CComboBox box;
    box.addItem(QStringLiteral("old"), 7);
    data.InitComboBox(&box, c.keywords, c.kind, c.unknown);
    EXPECT_THAT(Entries(box), ElementsAreArray(c.entries));
    EXPECT_EQ(data.GetTextFromComboBox(&box, c.kind), c.read);
}

const KeywordCase kKeywordCases[] = {
    {"GenderWithUnknown",
     {"male", "female"},
     CFaceDataPublic::SexComboBox,
     true,
     {"Male=1", "Female=2", "Unknown=0", "current 2"},
     "unlimited"},
    {"GenderWithoutUnknown",
     {"female", "male"},
     CFaceDataPublic::SexComboBox,
     false,
     {"Female=2", "Male=1", "current 1"},
     "male"},
    {"OneGenderWithoutUnknownHasNoCurrent",
     {"female"},
     CFaceDataPublic::SexComboBox,
     false,
     {"Female=2", "current -1"},
     "unlimited"},
    {"CertificatesSkipAForeignKeyword",
     {"passportID", "ID", "Passport"},
     CFaceDataPublic::CertificateTypeComboBox,
     false,
     {"Passport=3", "ID Card=1", "current 1"},
     "ID"},
    {"UnlimitedIsNeverTakenFromTheList",
     {"unlimited", "other"},
     CFaceDataPublic::CertificateTypeComboBox,
     true,
     {"Other Card=4", "Unknown=0", "current 1"},
     "unlimited"},
    {"ATwiceKeywordGivesTwoEntries",
     {"officerID", "officerID"},
     CFaceDataPublic::CertificateTypeComboBox,
     false,
     {"Officer ID=2", "Officer ID=2", "current -1"},
     "unlimited"},
    {"AnEmptyListLeavesTheCombo", {}, CFaceDataPublic::SexComboBox, true, {"old=7", "current 0"}, ""},
    {"ACityKindLeavesItEmpty", {"male"}, CFaceDataPublic::CityComboBox, true, {"current -1"}, "00"},
};

INSTANTIATE_TEST_SUITE_P(Lists, FaceDataKeywordTest, ::testing::ValuesIn(kKeywordCases),
                         [](const ::testing::TestParamInfo<KeywordCase>& info)
                         { return std::string(info.param.name); });

TEST(FaceDataComboTest, InitSexTwiceKeepsBothSetsAndKeywordsTurnIntoTexts)
{
    CFaceDataPublic data;
    OxelGUIToolkit::CComboBox box;
    data.InitSex(&box, {"male"}, true);
    data.InitSex(&box, {"female"}, false);
    EXPECT_THAT(Entries(box), ElementsAreArray({"Male=1", "Unknown=0", "Female=2", "current 0"}));
    data.FillSexComboBox(&box, "female");
    EXPECT_EQ(data.GetSex(&box), "female");
    data.FillComboBoxByConfig(&box, "unlimited", CFaceDataPublic::SexComboBox);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(data.GetSex(std::string("male")), QStringLiteral("Male"));
    for (const char* other : {"unlimited", "", "Female", " male"})
    {
        EXPECT_EQ(data.GetSex(std::string(other)), QStringLiteral("Unknown")) << other;
    }
    EXPECT_EQ(data.GetCertificateType(std::string("unlimited")), QStringLiteral("Unknown"));
    EXPECT_EQ(data.GetCertificateType(std::string("officerID")), QStringLiteral("Officer ID"));
    EXPECT_EQ(data.GetCertificateType(std::string("driver")), QString());

    OxelGUIToolkit::CComboBox cards;
    data.InitCertificateType(&cards, {"ID", "officerID", "passportID", "other"}, false);
    data.FillCertificateType(&cards, "passportID");
    EXPECT_EQ(cards.currentText(), QStringLiteral("Passport"));
    data.FillCertificateType(&cards, "unlimited");
    EXPECT_EQ(cards.currentIndex(), -1) << "no Unknown entry to choose";
    EXPECT_EQ(data.GetTextFromComboBox(&cards, static_cast<CFaceDataPublic::ComboBoxType>(4)), "");
    EXPECT_EQ(data.GetTextFromComboBox(nullptr, CFaceDataPublic::SexComboBox), "");
    data.InitComboBox(nullptr, {"male"}, CFaceDataPublic::SexComboBox, true);
}

struct CityCase
{
    int province;
    int count; // entries, "Unknown" included; -1 for an untouched combo
    std::string first;
};

TEST(FaceDataComboTest, EachProvinceGivesItsCitiesAndUnknown)
{
    CFaceDataPublic data;
    const CityCase cases[] = {{13, 12, "Shijiazhuang=1"}, {11, 2, "ShiXiaQu=1"},  {71, 2, "Taiwan=0"},
                              {100, 1, "Unknown=100"},    {16, 1, "Unknown=100"}, {-1, -1, "old=7"}};
    for (const CityCase& c : cases)
    {
        OxelGUIToolkit::CComboBox box;
        box.addItem(QStringLiteral("old"), 7);
        data.InitCity(&box, c.province);
        const std::vector<std::string> entries = Entries(box);
        EXPECT_EQ(entries.front(), c.first) << c.province;
        if (c.count < 0)
        {
            EXPECT_EQ(box.count(), 1) << "untouched";
            continue;
        }
        EXPECT_EQ(box.count(), c.count) << c.province;
        EXPECT_EQ(box.currentIndex(), c.count - 1) << "Unknown is current";
        EXPECT_EQ(data.GetCity(&box), "");
    }
    OxelGUIToolkit::CComboBox yunnan;
    data.InitCity(&yunnan, 53);
    data.FillCityComboBox(&yunnan, 31);
    EXPECT_EQ(yunnan.currentText(), QStringLiteral("Dehong"));
    data.InitProvinceCityMap();
    EXPECT_EQ(data.GetCityName(53, 31), QStringLiteral("Dehong'an"));
}

TEST(FaceDataComboTest, ProvinceAndCityCodesReadBackAsTwoDigitTexts)
{
    CFaceDataPublic data;
    OxelGUIToolkit::CComboBox provinces;
    data.InitProvince(&provinces);
    ASSERT_EQ(provinces.count(), 35);
    EXPECT_EQ(provinces.currentText(), QStringLiteral("Unknown"));
    EXPECT_EQ(data.GetTextFromComboBox(&provinces, CFaceDataPublic::ProvinceComboBox), "");
    data.FillProvinceComboBox(&provinces, 13);
    EXPECT_EQ(provinces.currentText(), QStringLiteral("HebeiSheng"));
    EXPECT_EQ(data.GetTextFromComboBox(&provinces, CFaceDataPublic::ProvinceComboBox), "13");
    OxelGUIToolkit::CComboBox cities;
    for (const auto& [province, city, text] :
         std::vector<std::tuple<int, int, std::string>>{{13, 5, "05"}, {71, 0, "00"}, {42, 90, "90"}, {13, 11, "11"}})
    {
        data.InitCity(&cities, province);
        data.FillCityComboBox(&cities, city);
        EXPECT_EQ(data.GetTextFromComboBox(&cities, CFaceDataPublic::CityComboBox), text) << province << "/" << city;
    }
    data.FillCityComboBox(&cities, 77);
    EXPECT_EQ(cities.currentIndex(), -1);
    OxelGUIToolkit::CComboBox empty;
    EXPECT_EQ(data.GetProvince(&empty), "00") << "no current entry reads as code 0";
}

TEST(FaceDataPublicTest, LookUpsFollowTheTable)
{
    CFaceDataPublic data;
    EXPECT_EQ(data.GetLocalName(13, 1), QString()) << "empty before the table";
    data.InitProvinceCityMap();
    EXPECT_EQ(data.GetLocalName(13, 1), QStringLiteral("HebeiShengShijiazhuang"));
    EXPECT_EQ(data.GetLocalName(13, 100), QStringLiteral("HebeiSheng"));
    EXPECT_EQ(data.GetLocalName(13, 99), QStringLiteral("HebeiSheng"));
    EXPECT_EQ(data.GetLocalName(100, 1), QString());
    EXPECT_EQ(data.GetLocalName(71, 0), QStringLiteral("TaiwanTaiwan"));
    EXPECT_EQ(data.GetCityName(42, 28), QStringLiteral("Enshi"));
    EXPECT_EQ(data.GetCityName(42, 4), QString());
}
// The whole native-place table: 34 provinces and 344 cities in ascending code order, no code 100, each name found
// by its codes after a build and the same after a second build, and the combos listing them in that order.
TEST(FaceDataPublicTest, EveryProvinceAndCityOfTheTableIsFoundByItsCodes)
{
    std::size_t count = 0;
    const tessel::ProvinceRow* provinces = tessel::GetProvinceRows(count);
    ASSERT_EQ(count, 34U);
    CFaceDataPublic data;
    data.InitProvinceCityMap();
    const auto names = [&data, provinces, count]
    {
        std::vector<std::string> all;
        for (std::size_t p = 0; p < count; ++p)
        {
            for (std::size_t c = 0; c < provinces[p].uiCityCount; ++c)
            {
                all.push_back(data.GetLocalName(provinces[p].iCode, provinces[p].pCities[c].iCode).toStdString());
            }
        }
        return all;
    };
    const std::vector<std::string> first = names();
    data.InitProvinceCityMap();
    EXPECT_EQ(names(), first);
    ASSERT_EQ(first.size(), 344U);
    OxelGUIToolkit::CComboBox provinceBox;
    data.InitProvince(&provinceBox);
    ASSERT_EQ(provinceBox.count(), 35);
    std::size_t at = 0;
    for (std::size_t p = 0; p < count; ++p)
    {
        const tessel::ProvinceRow& province = provinces[p];
        SCOPED_TRACE(province.iCode);
        EXPECT_NE(province.iCode, 100);
        if (p > 0)
        {
            EXPECT_LT(provinces[p - 1].iCode, province.iCode);
        }
        EXPECT_EQ(provinceBox.itemData(static_cast<int>(p)).toInt(), province.iCode);
        EXPECT_EQ(data.GetProvinceName(province.iCode).toStdString(), province.pText);
        OxelGUIToolkit::CComboBox cityBox;
        data.InitCity(&cityBox, province.iCode);
        ASSERT_EQ(cityBox.count(), static_cast<int>(province.uiCityCount) + 1);
        for (std::size_t c = 0; c < province.uiCityCount; ++c, ++at)
        {
            const tessel::CityRow& city = province.pCities[c];
            EXPECT_NE(city.iCode, 100);
            if (c > 0)
            {
                EXPECT_LT(province.pCities[c - 1].iCode, city.iCode);
            }
            EXPECT_EQ(first[at], std::string(province.pText) + city.pText);
            EXPECT_EQ(data.GetCityName(province.iCode, city.iCode).toStdString(), city.pText);
            EXPECT_EQ(cityBox.itemData(static_cast<int>(c)).toInt(), city.iCode);
        }
    }
    EXPECT_EQ(provinceBox.itemData(34).toInt(), 100);
}
} // namespace
} // namespace Tessel

#include "ui/Public/PublicWidget/DataTransPublic.h"
#include "tests/ui/TestTranslator.h"

#include <OxelGUIToolkit/ComboBox.h>

#include <QtCore/QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tessel
{
namespace
{
using tessel::test::CTestTranslator;

struct TextRow
{
    QString (CDataTransPublic::*op)(std::string);
    const char* keyword;
    const char* label; // null: the value alone
    const char* value;
};
struct NumberRow
{
    int (*op)(CDataTransPublic*, std::string);
    std::vector<std::pair<const char*, int>> numbers;
};
struct ComboRow
{
    void (CDataTransPublic::*op)(OxelGUIToolkit::CComboBox*);
    std::vector<std::pair<const char*, const char*>> items; // text, keyword
};

// Every keyword of every text operation, with its label (null: none) and value.
const TextRow kTextRows[] = {
    {&CDataTransPublic::GetAgeGroupTrans, "infant", "Age Group: ", "Infant"},
    {&CDataTransPublic::GetAgeGroupTrans, "kid", "Age Group: ", "Child"},
    {&CDataTransPublic::GetAgeGroupTrans, "child", "Age Group: ", "Youngster"},
    {&CDataTransPublic::GetAgeGroupTrans, "teenager", "Age Group: ", "Adolescent"},
    {&CDataTransPublic::GetAgeGroupTrans, "young", "Age Group: ", "Youth"},
    {&CDataTransPublic::GetAgeGroupTrans, "prime", "Age Group: ", "Prime"},
    {&CDataTransPublic::GetAgeGroupTrans, "middle", "Age Group: ", "Middle-Life"},
    {&CDataTransPublic::GetAgeGroupTrans, "middleAged", "Age Group: ", "Middle-Age"},
    {&CDataTransPublic::GetAgeGroupTrans, "old", "Age Group: ", "Old-Age"},
    {&CDataTransPublic::GetGenderTrans, "male", "Gender: ", "Male"},
    {&CDataTransPublic::GetGenderTrans, "female", "Gender: ", "Female"},
    {&CDataTransPublic::GetGlassTrans, "yes", nullptr, "Wear Glasses"},
    {&CDataTransPublic::GetGlassTrans, "no", nullptr, "Not wear Glasses"},
    {&CDataTransPublic::GetGlassTrans, "sunglasses", nullptr, "With Sunglasses"},
    {&CDataTransPublic::GetMaskTrans, "yes", nullptr, "With Gauze Mask"},
    {&CDataTransPublic::GetMaskTrans, "no", nullptr, "No Gauze Mask"},
    {&CDataTransPublic::GetSmileTrans, "yes", nullptr, "Smiling"},
    {&CDataTransPublic::GetSmileTrans, "no", nullptr, "No Facial Expression"},
    {&CDataTransPublic::GetJacetColorTrans, "white", "Tops color:", "White"},
    {&CDataTransPublic::GetJacetColorTrans, "silver", "Tops color:", "Silver"},
    {&CDataTransPublic::GetJacetColorTrans, "gray", "Tops color:", "Gray"},
    {&CDataTransPublic::GetJacetColorTrans, "black", "Tops color:", "Black"},
    {&CDataTransPublic::GetJacetColorTrans, "red", "Tops color:", "Red"},
    {&CDataTransPublic::GetJacetColorTrans, "deepBlue", "Tops color:", "Dark Blue"},
    {&CDataTransPublic::GetJacetColorTrans, "blue", "Tops color:", "Blue"},
    {&CDataTransPublic::GetJacetColorTrans, "yellow", "Tops color:", "Yellow"},
    {&CDataTransPublic::GetJacetColorTrans, "green", "Tops color:", "Green"},
    {&CDataTransPublic::GetJacetColorTrans, "brown", "Tops color:", "Brown"},
    {&CDataTransPublic::GetJacetColorTrans, "pink", "Tops color:", "Pink"},
    {&CDataTransPublic::GetJacetColorTrans, "purple", "Tops color:", "Purple"},
    {&CDataTransPublic::GetJacetColorTrans, "deepGray", "Tops color:", "Dark Gray"},
    {&CDataTransPublic::GetJacetColorTrans, "cyan", "Tops color:", "Cyan"},
    {&CDataTransPublic::GetJacetColorTrans, "orange", "Tops color:", "Orange"},
    {&CDataTransPublic::GetJacetColorTrans, "mixture", "Tops color:", "Mixed"},
    {&CDataTransPublic::GetBagTrans, "yes", "Backpack:", "Yes"},
    {&CDataTransPublic::GetBagTrans, "no", "Backpack:", "No"},
    {&CDataTransPublic::GetRideTrans, "yes", "Bicycle:", "Yes"},
    {&CDataTransPublic::GetRideTrans, "no", "Bicycle:", "No"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "eastWest", nullptr, "From East to West"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "westEast", nullptr, "From West to East"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "southNorth", nullptr, "From South to North"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "noerthSouth", nullptr, "From North to South"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "southeastToNorthwest", nullptr, "From Southeast to Northwest"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "northwestToSoutheast", nullptr, "From Northwest to Southeast"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "northeastToSouthwest", nullptr, "From Northeast to Southwest"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "southwestToNortheast", nullptr, "From Southwest to Northeast"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "forward", nullptr, "Forward"},
    {&CDataTransPublic::GetVehicleDirectionTrans, "back", nullptr, "Backward"},
    {&CDataTransPublic::GetSafeBeltTrans, "yes", nullptr, "Buckled up"},
    {&CDataTransPublic::GetSafeBeltTrans, "no", nullptr, "Not Buckled up"},
    {&CDataTransPublic::GetSunBoardTrans, "yes", nullptr, "Lowered"},
    {&CDataTransPublic::GetSunBoardTrans, "no", nullptr, "Raised"},
    {&CDataTransPublic::GetUserPhoneTrans, "yes", nullptr, "On Phone"},
    {&CDataTransPublic::GetUserPhoneTrans, "no", nullptr, "Not on Phone"},
    {&CDataTransPublic::GetBeardTrans, "yes", nullptr, "Yes"},
    {&CDataTransPublic::GetBeardTrans, "no", nullptr, "No"},
};
const NumberRow kNumberRows[] = {
    {[](CDataTransPublic* texts, std::string keyword) { return texts->GetAgeGroupTransIndex(std::move(keyword)); },
     {{"child", 1},
      {"young", 2},
      {"middle", 3},
      {"old", 4},
      {"infant", 5},
      {"kid", 6},
      {"teenager", 7},
      {"prime", 8},
      {"middleAged", 9}}},
    {[](CDataTransPublic* texts, std::string keyword) { return texts->GetGenderTransIndex(std::move(keyword)); },
     {{"male", 1}, {"female", 2}}},
    {[](CDataTransPublic* texts, std::string keyword) { return texts->GetGlassTransIndex(std::move(keyword)); },
     {{"yes", 1}, {"no", 2}, {"sunglasses", 3}}},
    {[](CDataTransPublic* texts, std::string keyword) { return texts->GetMaskTransIndex(std::move(keyword)); },
     {{"no", 1}, {"yes", 2}}},
    {[](CDataTransPublic* texts, std::string keyword) { return texts->GetBagTransIndex(std::move(keyword)); },
     {{"no", 1}, {"yes", 2}}},
    {[](CDataTransPublic*, std::string keyword) { return GetRideTransIndex(std::move(keyword)); },
     {{"no", 1}, {"yes", 2}}},
    {[](CDataTransPublic* texts, std::string keyword) { return texts->GetExpressionTransIndex(std::move(keyword)); },
     {{"poker-faced", 1},
      {"happy", 2},
      {"surprised", 3},
      {"disgusted", 4},
      {"sad", 5},
      {"angry", 6},
      {"contemptuous", 7},
      {"panic", 8}}},
    {[](CDataTransPublic* texts, std::string keyword) { return texts->GetBeardTransIndex(std::move(keyword)); },
     {{"no", 1}, {"yes", 2}}},
};
const ComboRow kComboRows[] = {
    {&CDataTransPublic::InitAgeGroupComboBox,
     {{"All", "unknown"},
      {"Infant", "infant"},
      {"Child", "kid"},
      {"Youngster", "child"},
      {"Adolescent", "teenager"},
      {"Youth", "young"},
      {"Prime", "prime"},
      {"Middle-Life", "middle"},
      {"Middle-Age", "middleAged"},
      {"Old-Age", "old"}}},
    {&CDataTransPublic::InitGenderComboBox, {{"Unknown", "unknown"}, {"Male", "male"}, {"Female", "female"}}},
    {&CDataTransPublic::InitTopColorComboBox,
     {{"All", "unknown"},
      {"White", "white"},
      {"Silver", "silver"},
      {"Gray", "gray"},
      {"Black", "black"},
      {"Red", "red"},
      {"Dark Blue", "deepBlue"},
      {"Blue", "blue"},
      {"Yellow", "yellow"},
      {"Green", "green"},
      {"Brown", "brown"},
      {"Pink", "pink"},
      {"Purple", "purple"},
      {"Dark Gray", "deepGray"},
      {"Cyan", "cyan"},
      {"Orange", "orange"},
      {"Mixed", "mixture"}}},
    {&CDataTransPublic::InitGlassComboBox, {{"Unknown", "unknown"}, {"Yes", "yes"}, {"No", "no"}}},
    {&CDataTransPublic::InitBagComboBox, {{"All", "unknown"}, {"Yes", "yes"}, {"No", "no"}}},
    {&CDataTransPublic::InitRideComboBox, {{"All", "unknown"}, {"Yes", "yes"}, {"No", "no"}}},
    {&CDataTransPublic::InitSmileComboBox, {{"Unknown", "unknown"}, {"Yes", "yes"}, {"No", "no"}}},
    {&CDataTransPublic::InitMaskComboBox, {{"Unknown", "unknown"}, {"Yes", "yes"}, {"No", "no"}}},
};

// Every text goes through the provider's own context: a translated text shows as «source».
class DataTransPublicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_translator.Install();
        m_texts = OxelGUIToolkit::CObjectSingleton<CDataTransPublic>::Instance(&m_owner);
    }

    static QString Marked(const char* label, const char* value)
    {
        return QString::fromStdString(tessel::test::Marked(label) + tessel::test::Marked(value));
    }
    static QString Marked(const char* value) { return QString::fromStdString(tessel::test::Marked(value)); }

    CTestTranslator m_translator{"Tessel::CDataTransPublic", true};
    QObject m_owner;
    CDataTransPublic* m_texts = nullptr;
};

TEST_F(DataTransPublicTest, KeywordsGiveLabelAndValueInTheProvidersContext)
{
    EXPECT_EQ(m_texts->GetAgeGroupTrans("kid"), Marked("Age Group: ", "Child"));
    EXPECT_EQ(m_texts->GetAgeGroupTrans("child"), Marked("Age Group: ", "Youngster"));
    EXPECT_EQ(m_texts->GetJacetColorTrans("deepBlue"), Marked("Tops color:", "Dark Blue"));
    EXPECT_EQ(m_texts->GetGenderTrans("male"), Marked("Gender: ", "Male"));
    EXPECT_EQ(m_texts->GetBagTrans("no"), Marked("Backpack:", "No"));
    EXPECT_EQ(m_texts->GetRideTrans("yes"), Marked("Bicycle:", "Yes"));
    EXPECT_EQ(m_texts->GetGlassTrans("sunglasses"), Marked("With Sunglasses"));
    EXPECT_EQ(m_texts->GetVehicleDirectionTrans("noerthSouth"), Marked("From North to South"));
    EXPECT_EQ(m_texts->GetSunBoardTrans("yes"), Marked("Lowered"));
    EXPECT_EQ(m_texts->GetExpressionTrans("happy"), Marked("Happy"));
}

TEST_F(DataTransPublicTest, OnlyExactListedKeywordsHaveTexts)
{
    EXPECT_EQ(m_texts->GetVehicleDirectionTrans("northSouth"), QString());
    EXPECT_EQ(m_texts->GetGenderTrans("Male"), QString());
    EXPECT_EQ(m_texts->GetGenderTrans(" male"), QString());
    EXPECT_EQ(m_texts->GetGenderTrans("unknown"), QString());
    EXPECT_EQ(m_texts->GetMaskTrans(""), QString());
    EXPECT_EQ(m_texts->GetExpressionTrans("unknown"), QString());
}

TEST_F(DataTransPublicTest, KeywordsHaveTheirNumbers)
{
    EXPECT_EQ(m_texts->GetAgeGroupTransIndex("child"), 1);
    EXPECT_EQ(m_texts->GetAgeGroupTransIndex("middleAged"), 9);
    EXPECT_EQ(m_texts->GetGenderTransIndex("female"), 2);
    EXPECT_EQ(m_texts->GetGlassTransIndex("sunglasses"), 3);
    EXPECT_EQ(m_texts->GetMaskTransIndex("no"), 1);
    EXPECT_EQ(m_texts->GetBagTransIndex("yes"), 2);
    EXPECT_EQ(GetRideTransIndex("no"), 1);
    EXPECT_EQ(m_texts->GetExpressionTransIndex("panic"), 8);
    EXPECT_EQ(m_texts->GetBeardTransIndex("yes"), 2);
    EXPECT_EQ(m_texts->GetAgeGroupTransIndex("unknown"), 0);
    EXPECT_EQ(m_texts->GetGenderTransIndex("Male"), 0);
}

TEST_F(DataTransPublicTest, ComboBoxesGetTranslatedItemsCarryingTheirKeywords)
{
    OxelGUIToolkit::CComboBox box;
    box.addItem("kept");
    m_texts->InitAgeGroupComboBox(&box);
    ASSERT_EQ(box.count(), 11);
    EXPECT_EQ(box.itemText(0), "kept");
    EXPECT_EQ(box.itemText(1), Marked("All"));
    EXPECT_EQ(box.itemData(1), QVariant(QString("unknown")));
    EXPECT_EQ(box.itemText(3), Marked("Child"));
    EXPECT_EQ(box.itemData(3), QVariant(QString("kid")));
    EXPECT_EQ(box.itemData(3, Qt::ToolTipRole).toString(), Marked("Child"));
    EXPECT_EQ(box.itemData(10), QVariant(QString("old")));

    OxelGUIToolkit::CComboBox gender;
    m_texts->InitGenderComboBox(&gender);
    ASSERT_EQ(gender.count(), 3);
    EXPECT_EQ(gender.itemText(0), Marked("Unknown"));
    OxelGUIToolkit::CComboBox colour;
    m_texts->InitTopColorComboBox(&colour);
    ASSERT_EQ(colour.count(), 17);
    EXPECT_EQ(colour.itemData(16), QVariant(QString("mixture")));
    m_texts->InitMaskComboBox(nullptr);
}

TEST_F(DataTransPublicTest, EveryListedKeywordGivesItsTextAndEveryOtherNone)
{
    for (const TextRow& row : kTextRows)
    {
        const QString expected = row.label == nullptr ? Marked(row.value) : Marked(row.label, row.value);
        EXPECT_EQ((m_texts->*row.op)(row.keyword), expected) << row.keyword;
        EXPECT_EQ((m_texts->*row.op)("unknown"), QString()) << row.keyword;
        EXPECT_EQ((m_texts->*row.op)(std::string(row.keyword) + " "), QString()) << row.keyword;
    }
}

TEST_F(DataTransPublicTest, EveryListedKeywordHasItsNumberAndEveryOtherZero)
{
    for (const NumberRow& row : kNumberRows)
    {
        for (const auto& [keyword, number] : row.numbers)
        {
            EXPECT_EQ(row.op(m_texts, keyword), number) << keyword;
        }
        EXPECT_EQ(row.op(m_texts, "unknown"), 0) << row.numbers.front().first;
        EXPECT_EQ(row.op(m_texts, ""), 0) << row.numbers.front().first;
    }
}

TEST_F(DataTransPublicTest, EveryComboBoxListsItsItemsInOrder)
{
    for (const ComboRow& row : kComboRows)
    {
        OxelGUIToolkit::CComboBox box;
        (m_texts->*row.op)(&box);
        ASSERT_EQ(box.count(), static_cast<int>(row.items.size())) << row.items.at(1).second;
        for (int index = 0; index < box.count(); ++index)
        {
            const auto& [text, keyword] = row.items.at(static_cast<std::size_t>(index));
            EXPECT_EQ(box.itemText(index), Marked(text)) << keyword;
            EXPECT_EQ(box.itemData(index), QVariant(QString(keyword))) << keyword;
        }
    }
}

TEST_F(DataTransPublicTest, ProviderDiesWithItsParentAndIsMadeAgain)
{
    EXPECT_EQ(m_texts->parent(), &m_owner);
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CDataTransPublic>::Instance(nullptr), m_texts);
    {
        auto owner = std::make_unique<QObject>();
        delete m_texts;
        CDataTransPublic* next = OxelGUIToolkit::CObjectSingleton<CDataTransPublic>::Instance(owner.get());
        EXPECT_EQ(next->parent(), owner.get());
    }
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CDataTransPublic>::Current(), nullptr);
    m_texts = nullptr;
}
} // namespace
} // namespace Tessel

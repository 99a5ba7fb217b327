#include "ui/Public/PublicWidget/DataTransPublic.h"
#include "tests/ui/TestTranslator.h"

#include <OxelGUIToolkit/ComboBox.h>

#include <QtCore/QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace Tessel
{
namespace
{
using tessel::test::CTestTranslator;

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

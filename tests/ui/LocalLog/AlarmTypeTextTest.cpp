#include "ui/LocalLog/AlarmTypeText.h"

#include "tests/ui/CoreAppTest.h"
#include "tests/ui/TestTranslator.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <climits>

namespace
{
using AlarmTypeTextTest = tessel::test::CCoreAppTest;
using tessel::Alarm::AlarmType;
using tessel::test::CTestTranslator;

QString Text(int code)
{
    return com::AlarmTypeToString(static_cast<AlarmType>(code));
}

struct Row
{
    int code;
    const char* text;
};

TEST_F(AlarmTypeTextTest, EnglishTextsWithoutTranslator)
{
    const Row rows[] = {
        {0, "Sensor Alarm"},
        {17, "Video Quality Diagnostics Alarm"},
        {18, "Video Quality Diagnostics Alarm"},
        {421, "Video Loss Alarm"},
        {1400, "Analog Up4 Alarm"},
        {1403, "Analog Up1 Alarm"},
        {1404, "Analog Down1 Alarm"},
        {1407, "Analog Down4 Alarm"},
        {1408, "Analog Fault Alarm"},
        {2002, "Subsystem  is abnormal"},
        {100617, "AcsModuleTampet alarm"},
        {200026, "Reset Watchdog "},
        {202085, "Permission denied."},
        {202087, "Permission denied."},
        {202093, "Open Door by Legal Card "},
        {202119, "People and ID card compare failed"},
        {205002, "Video Loss Alarm"},
        {206000, "Zone Event"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(Text(row.code), QString(row.text)) << row.code;
    }
}

TEST_F(AlarmTypeTextTest, CodesWithoutRowGiveEmptyText)
{
    for (int code : {11, 14, 19, 23, 27, 902, 903, 205499, -1, INT_MIN, INT_MAX})
    {
        EXPECT_TRUE(Text(code).isEmpty()) << code;
    }
}

TEST_F(AlarmTypeTextTest, FollowsTheTranslatorInstalledAtTheCall)
{
    CTestTranslator translator("QObject", true);
    translator.Add("Analog Up%1 Alarm", QString::fromUtf8("模拟量%1上限报警"));
    translator.Install();
    EXPECT_EQ(Text(0), QString::fromUtf8("«Sensor Alarm»"));
    // The level goes into the translated wording.
    EXPECT_EQ(Text(1400), QString::fromUtf8("模拟量4上限报警"));
    EXPECT_EQ(Text(1404), QString::fromUtf8("«Analog Down1 Alarm»"));
    EXPECT_TRUE(Text(11).isEmpty());

    translator.Remove();
    EXPECT_EQ(Text(0), QString("Sensor Alarm"));
}

TEST_F(AlarmTypeTextTest, TranslationsOfOtherContextsDoNotApply)
{
    CTestTranslator translator("Tessel::COxelApplication", true);
    translator.Install();
    EXPECT_EQ(Text(0), QString("Sensor Alarm"));
    EXPECT_EQ(Text(1401), QString("Analog Up3 Alarm"));
}
} // namespace

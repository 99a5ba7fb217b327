#include "ui/LocalLog/AlarmHostLogText.h"

#include "tests/ui/CoreAppTest.h"
#include "tests/ui/TestTranslator.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace
{
using AlarmHostLogTextTest = tessel::test::CCoreAppTest;
using tessel::test::CTestTranslator;

TEST_F(AlarmHostLogTextTest, MinorTypesBelongToTheirMajorType)
{
    EXPECT_EQ(com::GetAlarmHostLogMajorType(1), QString("Alarm"));
    EXPECT_EQ(com::GetAlarmHostLogMajorType(4), QString("Event"));
    EXPECT_EQ(com::GetAlarmHostLogMinorType(1, 1), QString("Short-circuits Alarm"));
    EXPECT_EQ(com::GetAlarmHostLogMinorType(2, 1), QString("Power On"));
    EXPECT_EQ(com::GetAlarmHostLogMinorType(3, 1), QString("Arm"));
    EXPECT_EQ(com::GetAlarmHostLogMinorType(4, 1), QString("B Code Synchronization"));
    for (int major : {0, 5, -1})
    {
        EXPECT_TRUE(com::GetAlarmHostLogMajorType(major).isEmpty()) << major;
        EXPECT_TRUE(com::GetAlarmHostLogMinorType(major, 1).isEmpty()) << major;
    }
}

TEST_F(AlarmHostLogTextTest, TablesKeepTheirTextsLetterForLetter)
{
    EXPECT_EQ(com::GetAlarmHostAlarmLogMinorType(32), QString("Transformer Temperatrue Sensor Alarm"));
    EXPECT_EQ(com::GetAlarmHostAlarmLogMinorType(53), QString("Zone Module Reset"));
    EXPECT_EQ(com::GetAlarmHostExceptionLogMinorType(60), QString("Zone module restore"));
    EXPECT_EQ(com::GetAlarmHostOperationLogMinorType(19), QString("Edit Dailing Settings"));
    EXPECT_EQ(com::GetAlarmHostOperationLogMinorType(92), QString("Card arming or arming"));
    EXPECT_EQ(com::GetAlarmHostOperationLogMinorType(129), QString("Net work module update"));
    EXPECT_EQ(com::GetAlarmHostOperationLogMinorType(243), QString("Remote Para Factory Default"));
    EXPECT_EQ(com::GetAlarmHostEventLogMinorType(10), QString("Failed to automatically arm."));
    EXPECT_EQ(com::GetAlarmHostEventLogMinorType(15), QString("Keyboard locked"));
}

TEST_F(AlarmHostLogTextTest, CodesWithoutRowGiveEmptyText)
{
    for (int minor : {0, 34, 45, 50, 51, 54})
    {
        EXPECT_TRUE(com::GetAlarmHostAlarmLogMinorType(minor).isEmpty()) << minor;
    }
    for (int minor : {0, 33, 47, 58, 61})
    {
        EXPECT_TRUE(com::GetAlarmHostExceptionLogMinorType(minor).isEmpty()) << minor;
    }
    for (int minor : {75, 76, 104, 110, 130, 239, 244})
    {
        EXPECT_TRUE(com::GetAlarmHostOperationLogMinorType(minor).isEmpty()) << minor;
    }
    for (int minor : {4, 5, 16})
    {
        EXPECT_TRUE(com::GetAlarmHostEventLogMinorType(minor).isEmpty()) << minor;
    }
}

TEST_F(AlarmHostLogTextTest, TextsGoThroughTheQObjectContextOnly)
{
    CTestTranslator other("Tessel::COxelApplication", true);
    other.Install();
    EXPECT_EQ(com::GetAlarmHostLogMinorType(4, 1), QString("B Code Synchronization"));

    CTestTranslator translator("QObject", true);
    translator.Install();
    EXPECT_EQ(com::GetAlarmHostLogMinorType(4, 1), QString::fromUtf8("«B Code Synchronization»"));
    EXPECT_EQ(com::GetAlarmHostLogMajorType(3), QString::fromUtf8("«Operation»"));
    EXPECT_TRUE(com::GetAlarmHostLogMinorType(4, 4).isEmpty());
}
} // namespace

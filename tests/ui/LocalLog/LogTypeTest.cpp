/*
 * Checks both directions between a log kind and its key: the text for a kind goes through the
 * translator, while parsing accepts the plain key alone and gives -1 for the other texts tried.
 */
#include "ui/LocalLog/LogType.h"

#include "tests/ui/CoreAppTest.h"
#include "tests/ui/TestTranslator.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace
{
using LogTypeTest = tessel::test::CCoreAppTest;
using tessel::test::CTestTranslator;

TEST_F(LogTypeTest, KindNamesAreTranslatedAndOtherKindsLeaveTheTextAlone)
{
    CTestTranslator translator("QObject", true);
    translator.Install();
    QString text = "previous";
    EXPECT_TRUE(LogType::LogTypeToQString(text, LogType::OPERATION_LOG));
    EXPECT_EQ(text, QString::fromUtf8("«OperationLog»"));

    // Without the translator the plain key comes back, which is the form that parsing accepts.
    translator.Remove();
    EXPECT_TRUE(LogType::LogTypeToQString(text, LogType::ALARM_LOG));
    EXPECT_EQ(text, QString("AlarmLog"));
    EXPECT_TRUE(LogType::LogTypeToQString(text, LogType::SYSTEM_LOG));
    EXPECT_EQ(text, QString("SystemLog"));

    // The neighbours of the valid range 0 to 2.
    for (int kind : {3, -1})
    {
        text = "previous";
        EXPECT_FALSE(LogType::LogTypeToQString(text, static_cast<LogType::Type>(kind)));
        EXPECT_EQ(text, QString("previous"));
    }
}

TEST_F(LogTypeTest, OnlyTheExactUntranslatedKeysParse)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        {"AlarmLog", 0}, {"OperationLog", 1}, {"SystemLog", 2},   {"systemlog", -1}, {"System Log", -1},
        {"", -1},        {"«SystemLog»", -1}, {"SystemLog ", -1},
    };
    for (const auto& c : cases)
    {
        // Starts as 0, so an expected -1 shows that a failed parse writes its result instead of
        // leaving the variable alone.
        LogType::Type type = LogType::ALARM_LOG;
        LogType::QStringToLogType(type, QString::fromUtf8(c.text));
        EXPECT_EQ(type, c.expected) << c.text;
    }
}
} // namespace

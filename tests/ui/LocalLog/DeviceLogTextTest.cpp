#include "ui/LocalLog/DeviceLogText.h"

#include "tests/ui/CoreAppTest.h"
#include "tests/ui/TestTranslator.h"

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
using DeviceLogTextTest = tessel::test::CCoreAppTest;
using tessel::test::CTestTranslator;

TEST_F(DeviceLogTextTest, TimeIsPrintedAsRecorded)
{
    const struct
    {
        DAXO_TIME time;
        const char* expected;
    } cases[] = {
        {{2019, 3, 5, 7, 8, 9}, "2019-03-05 07:08:09"},
        {{99, 12, 31, 23, 59, 59}, "0099-12-31 23:59:59"},
        {{0, 0, 0, 0, 0, 0}, "0000-00-00 00:00:00"},
        {{12345, 13, 32, 24, 60, 61}, "12345-13-32 24:60:61"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(com::GetLogTime(c.time), QString(c.expected));
    }
}

TEST_F(DeviceLogTextTest, RemoteHostPrefersIPv4ThenIPv6)
{
    const struct
    {
        const char* ipv4;
        const char* ipv6;
        const char* expected;
    } cases[] = {
        {"10.1.2.3", "fe80::1", "10.1.2.3"}, {"0.0.0.0", "fe80::1", "fe80::1"},
        {"", "fe80::1", "fe80::1"},          {"0.0.0.0", "::", ""},
        {"0.0.0.0", "0:0:0:0:0:0:0:0", ""},  {"", "", ""},
        {"0.0.0.0", "0::0", "0::0"},
    };
    for (const auto& c : cases)
    {
        auto log = std::make_unique<DAXO_LOG_V30>();
        std::strcpy(log->struRemoteHostAddr.sIpV4, c.ipv4);
        std::strcpy(log->struRemoteHostAddr.sIpV6, c.ipv6);
        EXPECT_EQ(com::GetRemoteHostAddr(log.get()), c.expected) << c.ipv4 << " " << c.ipv6;
    }
}

TEST_F(DeviceLogTextTest, RemoteHostTextsEndWithTheirFields)
{
    auto log = std::make_unique<DAXO_LOG_V30>();
    std::memset(log->struRemoteHostAddr.sIpV4, '1', sizeof(log->struRemoteHostAddr.sIpV4));
    std::memset(log->struRemoteHostAddr.sIpV6, 'f', sizeof(log->struRemoteHostAddr.sIpV6));
    log->byRes1[0] = 'x';
    EXPECT_EQ(com::GetRemoteHostAddr(log.get()), std::string(16, '1'));

    log->struRemoteHostAddr.sIpV4[0] = '\0';
    EXPECT_EQ(com::GetRemoteHostAddr(log.get()), std::string(128, 'f'));
}

TEST_F(DeviceLogTextTest, MinorTypesBelongToTheirMajorType)
{
    EXPECT_EQ(com::GetLogMajorType(1), QString("Alarm"));
    EXPECT_EQ(com::GetLogMajorType(4), QString("Information"));
    EXPECT_EQ(com::GetLogMinorType(1, 1), QString("Alarm Input"));
    EXPECT_TRUE(com::GetLogMinorType(2, 1).isEmpty());
    EXPECT_EQ(com::GetLogMinorType(1, 33), QString("VCA Alarm Line Detection Stop"));
    EXPECT_EQ(com::GetLogMinorType(2, 33), QString("Video Lost"));
    EXPECT_EQ(com::GetLogMinorType(3, 66), QString("Trun Off"));
    EXPECT_EQ(com::GetLogMinorType(4, 205), QString("Bring NVR in Cluster 0nline"));
    for (int major : {0, 5, -1})
    {
        EXPECT_TRUE(com::GetLogMajorType(major).isEmpty()) << major;
        EXPECT_TRUE(com::GetLogMinorType(major, 1).isEmpty()) << major;
        EXPECT_TRUE(com::GetLogMinorType(major, 33).isEmpty()) << major;
    }
}

TEST_F(DeviceLogTextTest, TablesKeepTheirTextsLetterForLetter)
{
    EXPECT_EQ(com::GetAlarmLogMinorType(16389), QString("Memory Card Damaged"));
    EXPECT_EQ(com::GetAlarmLogMinorType(62), QString("Unattendid Baggage Start"));
    EXPECT_EQ(com::GetExceptionLogMinorType(83), QString("Synchronize IPC Password  Exception"));
    EXPECT_EQ(com::GetExceptionLogMinorType(120), QString("IP Conflict exception"));
    for (int minor : {145, 146, 147, 148})
    {
        EXPECT_EQ(com::GetOperationLogMinorType(minor), QString("varkel zhuan yong")) << minor;
    }
    EXPECT_EQ(com::GetOperationLogMinorType(870),
              QString("Local Operation: Configure Whitelist  Face Picture Comparison"));
    EXPECT_EQ(com::GetOperationLogMinorType(12291), QString("Remote Operation: Restore Factory Settings"));
    EXPECT_EQ(com::GetInformaionLogMinorType(166), QString("Device Connect the front-end(IPC,etc.)"));
}

TEST_F(DeviceLogTextTest, CodesWithoutRowGiveEmptyText)
{
    for (int minor : {0, 11, 13, 31, 66, 69, 145, 1055, 1058, 16387, 16390})
    {
        EXPECT_TRUE(com::GetAlarmLogMinorType(minor).isEmpty()) << minor;
    }
    for (int minor : {60, 82, 121})
    {
        EXPECT_TRUE(com::GetExceptionLogMinorType(minor).isEmpty()) << minor;
    }
    for (int minor : {9738, 9743})
    {
        EXPECT_TRUE(com::GetOperationLogMinorType(minor).isEmpty()) << minor;
    }
    for (int minor : {200, 202})
    {
        EXPECT_TRUE(com::GetInformaionLogMinorType(minor).isEmpty()) << minor;
    }
}

TEST_F(DeviceLogTextTest, TextsGoThroughTheQObjectContext)
{
    CTestTranslator translator("QObject", true);
    translator.Install();
    EXPECT_EQ(com::GetLogMajorType(2), QString::fromUtf8("«Exception»"));
    EXPECT_EQ(com::GetLogMinorType(1, 1), QString::fromUtf8("«Alarm Input»"));
    EXPECT_TRUE(com::GetLogMinorType(1, 0).isEmpty());
    DAXO_TIME time{2020, 1, 2, 3, 4, 5};
    EXPECT_EQ(com::GetLogTime(time), QString("2020-01-02 03:04:05"));
}
} // namespace

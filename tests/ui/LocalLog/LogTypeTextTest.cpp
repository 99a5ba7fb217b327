/*
 * Checks the tables that turn operation, system, server and object codes into text: known codes,
 * codes without a text, and translation. Small adapters give the four functions one signature, so
 * a single list can mix the tables. The English text is also the key for its translation in the
 * "QObject" context, so changing a letter of it in a table would lose the translation.
 */
#include "ui/LocalLog/LogTypeText.h"

#include "tests/ui/CoreAppTest.h"
#include "tests/ui/TestTranslator.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using LogTypeTextTest = tessel::test::CCoreAppTest;
using tessel::test::CTestTranslator;

// Takes a plain int, so that codes without an enumerator can be tried as well.
QString Operation(int code)
{
    return com::OperationTypeToString(static_cast<tessel::OperationLogStruct::LogType>(code));
}
QString System(int code)
{
    return com::SystemTypeToString(static_cast<tessel::SystemLogStruct::LogType>(code));
}
QString Server(int code)
{
    return com::ServerTypeToString(static_cast<tessel::Device::DeviceCategory>(code));
}
QString Object(int code)
{
    return com::ObjectTypeToString(static_cast<tessel::LocalLog::ElementType>(code));
}

struct Row
{
    QString (*text)(int);
    int code;
    const char* expected;
};

TEST_F(LogTypeTextTest, EnglishTextsWithoutTranslator)
{
    const Row rows[] = {
        {Operation, 0, "Add device"},
        {Operation, 39, "Modify Transocder"},
        {Operation, 1513, "Modfiy Door Hotspot"},
        {Operation, 2201, "Lock"},
        {Operation, 2202, "Unlock"},
        {Operation, 4153, "Multiple authentication remote authentication result: Event exception"},
        {System, 0, "User Login"},
        {System, 2, "Lock"},
        {System, 3, "UnLock"},
        {Server, 0, "EncodeDevice"},
        {Server, 6, "DeocdeSubsystem"},
        {Server, 14, "Indoor Station/Master Station"},
        {Server, 16, "Indoor Station/Master Station"},
        {Server, 105, "Upgrade Server"},
        {Object, 0, "Camera"},
        {Object, 51, "Door"},
        {Object, 57, "Channel Controller"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.text(row.code), QString(row.expected)) << row.code;
    }
}

TEST_F(LogTypeTextTest, CodesWithoutRowGiveEmptyText)
{
    // Gaps inside the tables and codes just past their ends: operation 4153 has a text and 4154
    // has none; the same holds for 105 and 106 of the servers and 57 and 58 of the objects.
    for (int code : {3, 7, 49, 99, 4154, -1})
    {
        EXPECT_TRUE(Operation(code).isEmpty()) << code;
    }
    for (int code : {4, -1})
    {
        EXPECT_TRUE(System(code).isEmpty()) << code;
    }
    for (int code : {10, 13, 18, 99, 103, 106, -1})
    {
        EXPECT_TRUE(Server(code).isEmpty()) << code;
    }
    for (int code : {3, 6, 24, 29, 31, 39, 41, 49, 58, -1})
    {
        EXPECT_TRUE(Object(code).isEmpty()) << code;
    }
}

TEST_F(LogTypeTextTest, CloudDeviceTakesTheServiceNameFromTheFacadeWithoutCreatingIt)
{
    using Facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>;
    // Without a facade the name is empty, which leaves the trailing space.
    EXPECT_EQ(Server(100), QString("Device on "));
    EXPECT_EQ(Facade::Current(), nullptr);

    // Instance() creates the facade; the pointer owns it, so it does not outlive the test.
    std::unique_ptr<CPublicClientController> facade(Facade::Instance());
    EXPECT_EQ(Server(100), QString("Device on Quelt"));

    CTestTranslator translator("QObject", false);
    // The name is filled in after translating, so a translation can put %1 in front.
    translator.Add("Device on %1", QString::fromUtf8("%1 上的设备"));
    translator.Install();
    EXPECT_EQ(Server(100), QString::fromUtf8("Quelt 上的设备"));
}

TEST_F(LogTypeTextTest, OneTranslationServesTheSameTextInEveryTable)
{
    CTestTranslator translator("QObject", false);
    translator.Add("Lock", QString::fromUtf8("锁定"));
    translator.Install();
    EXPECT_EQ(Operation(2201), QString::fromUtf8("锁定"));
    EXPECT_EQ(System(2), QString::fromUtf8("锁定"));
    // No translation was added for this key, so it falls back to its own text.
    EXPECT_EQ(System(3), QString("UnLock"));
}

TEST_F(LogTypeTextTest, TranslationsOfOtherContextsDoNotApply)
{
    // This translator would mark texts looked up in its own context, so unmarked results show that
    // the tables do not use that context.
    CTestTranslator translator("Tessel::COxelApplication", true);
    translator.Install();
    EXPECT_EQ(Operation(0), QString("Add device"));
    EXPECT_EQ(Object(0), QString("Camera"));
}
} // namespace

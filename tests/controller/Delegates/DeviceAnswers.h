#pragma once
// Device properties that differ from each other and from every default, given to a fake element after its node
// is made, so that a copy answering one device query with another's value is seen.

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>

#include "tests/fakes/FakeElement.h"

#include <gtest/gtest.h>

namespace tessel::test
{
template <class Record> void GiveDistinctDeviceAnswers(FakeElementData<Record>& data)
{
    data.stRecord.uiDeviceID = 101;
    data.stRecord.iUserID = 102;
    data.stRecord.iCompanyType = 103;
    data.stRecord.iDeviceType = 104;
    data.stRecord.byCharEncodeType = 5;
    data.stRecord.strSN = "SN-106";
    data.stRecord.strIPAddress = "10.1.1.7";
    data.stRecord.usPort = 8008;
    data.stRecord.iStartAChanNo = 109;
    data.stRecord.stLoginParam.strAddress = "login.example";
    data.stRecord.stLoginParam.usPort = 8010;
    data.bMultiStreamProto = true;
    data.bySupport2 = 11;
    data.strSoftwareVersion = "V1.2.12";
}

// What a copy over a node bound to that element answers, through the device-element table.
template <class Record>
void ExpectDistinctDeviceAnswers(const IAbstractNorvDeviceElement& copy, const FakeElementData<Record>& data)
{
    EXPECT_EQ(copy.GetPluginID(), data.stRecord.strPluginID);
    EXPECT_EQ(copy.GetDeviceID(), 101u);
    EXPECT_EQ(copy.GetUserID(), 102);
    EXPECT_EQ(copy.GetDeviceName(), data.stRecord.strDeviceName);
    EXPECT_EQ(copy.GetDeviceCategoty(), data.stRecord.eDeviceCategory);
    EXPECT_EQ(copy.GetCompanyType(), 103);
    EXPECT_EQ(copy.GetLoginParam().strAddress, "login.example");
    EXPECT_EQ(copy.GetLoginParam().usPort, 8010);
    EXPECT_EQ(copy.GetDeviceType(), 104);
    EXPECT_EQ(copy.GetCharEncodeType(), 5);
    EXPECT_EQ(copy.GetSN(), "SN-106");
    EXPECT_EQ(copy.GetIPAddress(), "10.1.1.7");
    EXPECT_EQ(copy.GetPort(), 8008);
    EXPECT_EQ(copy.GetStartAChanNo(), 109);
    EXPECT_TRUE(copy.GetMultiStreamProto());
    EXPECT_EQ(copy.GetSupport2(), 11);
    EXPECT_EQ(copy.GetSoftwareVersion(), "V1.2.12");
}
} // namespace tessel::test

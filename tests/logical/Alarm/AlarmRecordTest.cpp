#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/CalvorAlarm.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/QueltAlarm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tessel
{
namespace
{
const Alarm::AlarmType kMotion = static_cast<Alarm::AlarmType>(3);
const Device::DeviceCategory kEncoder = Device::ENCODE_DEVICE;

std::unique_ptr<IAlarm> Channel(const std::string& deviceName = "dev", std::time_t time = 100,
                                unsigned int picID = ALARM_NO_ID)
{
    return std::unique_ptr<IAlarm>(
        new CChannelAlarm(kMotion, "dev-guid", deviceName, kEncoder, "plugin", time, "ch-guid", "ch", picID, 7));
}

std::unique_ptr<IAlarm> Extra(const std::string& text)
{
    return std::unique_ptr<IAlarm>(
        static_cast<CBaseAlarm*>(new CExtraInfoAlarm(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, text)));
}

std::unique_ptr<IAlarm> DeviceInfo()
{
    return std::unique_ptr<IAlarm>(new CDeviceInfoAlarm(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, "text",
                                                        ALARM_NO_ID, "", "", "", ALARM_NO_ID, ALARM_NO_ID, "",
                                                        ALARM_NO_ID));
}

TEST(AlarmRecordTest, FreshRecordAnswersTheDefaults)
{
    CNoneObjectAlarm record(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100);
    EXPECT_EQ(record.GetAlarmID(), ALARM_NO_ID);
    EXPECT_EQ(record.GetCameraID(), ALARM_NO_ID);
    EXPECT_EQ(record.GetAbstrctDeviceID(), ALARM_NO_ID);
    EXPECT_EQ(record.GetAlarmPicID(), ALARM_NO_ID);
    EXPECT_EQ(record.GetAlarmPicID2(), ALARM_NO_ID);
    EXPECT_EQ(record.GetLastAlarmPulse(), nullptr);
    EXPECT_EQ(record.GetAlarmDetails(), nullptr);
    EXPECT_EQ(record.GetFireScanWaitMode(), -1);
    EXPECT_TRUE(record.GetAlarmPicSubIDs().empty());
    EXPECT_TRUE(record.GetAlarmPicBufferInfo().empty());
    EXPECT_TRUE(record.GetSubChannelIDs().empty());
    EXPECT_EQ(record.GetAlarmPictureUrlType(), AlarmPictureUrlType::ALARM_PICTURE_BY_ID);
    EXPECT_FALSE(record.CopyAlarmPulse(nullptr));
}

TEST(AlarmRecordTest, SamenessFollowsTheObjectType)
{
    EXPECT_TRUE(CBaseAlarm::CompairAlarms(Channel("a", 100, 1).get(), Channel("b", 200, 2).get()));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(DeviceInfo().get(), DeviceInfo().get()));
    EXPECT_TRUE(CBaseAlarm::CompairAlarms(Extra("x").get(), Extra("x").get()));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(Extra("x").get(), Extra("y").get()));
    CSignalInputAlarm a(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, 1, "in", 100, "d");
    CSignalInputAlarm b(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, 1, "in", 100, "d");
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(&a, &b));
    CAlarmInputAlarm input(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, "ch-guid", "in");
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(Channel().get(), &input));
}

TEST(AlarmRecordTest, IntelligentTypes)
{
    const std::pair<int, bool> cases[] = {{99999, false}, {100000, true}, {199999, true}, {200000, false},
                                          {18, true},     {901, true},    {904, true},    {902, false},
                                          {1000, false},  {1001, true},   {1004, true},   {1005, false},
                                          {1102, false},  {1103, true},   {1110, true},   {1111, false}};
    for (const auto& [code, intel] : cases)
    {
        EXPECT_EQ(details::IsIntelAlarm(static_cast<Alarm::AlarmType>(code)), intel) << code;
    }
    CIDSIntelAlarmPulse ids(1);
    CIntelUrlAlarmPulse url(1, "u");
    const auto intel = static_cast<Alarm::AlarmType>(100000);
    EXPECT_TRUE(details::CheckAlarmPluseInvalide(intel, &ids));
    EXPECT_FALSE(details::CheckAlarmPluseInvalide(intel, nullptr));
    EXPECT_FALSE(details::CheckAlarmPluseInvalide(intel, &url));
    EXPECT_FALSE(details::CheckAlarmPluseInvalide(kMotion, &ids));
}

TEST(AlarmRecordTest, PulsesAreCopiedOnlyFromTheirOwnKind)
{
    CChannelIntelAlarm intel(kMotion, "g", "d", kEncoder, "p", 100, "c", "n", 100, 1, 2);
    CChannelIntelUrlAlarm urlRecord(kMotion, "g", "d", kEncoder, "p", 100, "c", "n", 100, "", {});
    EXPECT_EQ(intel.GetLastAlarmPulse()->GetPulseNo(), 0U);
    EXPECT_EQ(urlRecord.GetLastAlarmPulse()->GetPulseNo(), ALARM_NO_ID);
    EXPECT_EQ(urlRecord.GetAlarmPictureUrlType(), AlarmPictureUrlType::ALARM_PICTURE_BY_ID);

    EXPECT_FALSE(intel.CopyAlarmPulse(urlRecord.GetLastAlarmPulse()));
    EXPECT_FALSE(urlRecord.CopyAlarmPulse(intel.GetLastAlarmPulse()));
    EXPECT_EQ(intel.GetLastAlarmPulse()->GetTriggerTime(), 100);

    CIntelUrlAlarmPulse newer(300, "http://pic");
    newer.SetPulseNo(9);
    EXPECT_TRUE(urlRecord.CopyAlarmPulse(&newer));
    const auto* pulse = dynamic_cast<const IIntelUrlAlarmPulse*>(urlRecord.GetLastAlarmPulse());
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseNo(), 9U);
    EXPECT_EQ(pulse->GetTriggerTime(), 300);
    EXPECT_EQ(pulse->GetIntelUrlAlarmURL(), "http://pic");

    CDeviceInfoAlarm info(kMotion, "g", "d", kEncoder, "p", 100, "T", 1, "", "", "", 0, 0, "", 0);
    EXPECT_EQ(info.GetAlarmDetails()->GetDetails(), "T");
    CScreenControllerAlarmPulse screen(5);
    EXPECT_FALSE(info.CopyAlarmPulse(&screen));
    CDeviceInfoPulse other(400, "U");
    other.SetPulseNo(4);
    EXPECT_TRUE(info.CopyAlarmPulse(&other));
    const auto* infoPulse = dynamic_cast<const IDeviceInfoAlarmPulse*>(info.GetLastAlarmPulse());
    ASSERT_NE(infoPulse, nullptr);
    EXPECT_EQ(infoPulse->GetDeviceInfo(), "U");
    EXPECT_EQ(infoPulse->GetPulseNo(), 4U);
}

TEST(AlarmRecordTest, BothViewsOfAnExtendedRecordAgree)
{
    CSubSystemAlarm sub(kMotion, "g", "d", kEncoder, "p", 100, 4, "sub", "addr");
    sub.SetAlarmID(12);
    const IAlarm& baseView = static_cast<CBaseAlarm&>(sub);
    const IAlarm& extView = static_cast<ISubSystemAlarm&>(sub);
    for (const IAlarm* view : {&baseView, &extView})
    {
        EXPECT_EQ(view->GetAlarmInterfaceType(), 1);
        EXPECT_EQ(view->GetAlarmID(), 12U);
        EXPECT_EQ(view->GetObjectID(), 4U);
        EXPECT_EQ(view->GetAbstrctDeviceGUID(), "g");
    }
    CExtraInfoAlarm extra(kMotion, "g", "d", kEncoder, "p", 100, "x");
    EXPECT_EQ(static_cast<CBaseAlarm&>(extra).GetAlarmInterfaceType(), 2);
    EXPECT_EQ(static_cast<IExtraInfoAlarm&>(extra).GetAlarmInterfaceType(), 2);
}

// Every query but the interface type, asked through one view, as a text to compare with the other view's.
std::string Answers(const IAlarm& view)
{
    std::string text =
        std::to_string(view.GetObjectType()) + "|" + std::to_string(view.GetObjectID()) + "|" + view.GetObjectGUID() +
        "|" + view.GetObjectName() + "|" + std::to_string(view.GetAlarmID()) + "|" +
        std::to_string(view.GetAlarmType()) + "|" + view.GetAbstrctDeviceGUID() + "|" +
        std::to_string(view.GetAbstrctDeviceID()) + "|" + view.GetDeviceName() + "|" +
        std::to_string(view.GetDeviceCategory()) + "|" + view.GetPluginID() + "|" +
        std::to_string(view.GetOccurredTime()) + "|" + view.GetRelatedHDDNames() + "|" +
        std::to_string(view.GetAlarmPicID()) + "|" + std::to_string(view.GetAlarmPicID2()) + "|" +
        std::to_string(view.GetAlarmPicSubIDs().size()) + "|" + std::to_string(view.GetAlarmPicBufferInfo().size()) +
        "|" + std::to_string(view.GetCameraID()) + "|" + std::to_string(view.GetFireScanWaitMode()) + "|" +
        std::to_string(view.GetSubChannelIDs().size()) + "|" + std::to_string(view.GetAlarmPictureUrlType()) + "|";
    const IAlarmPulse* pulse = view.GetLastAlarmPulse();
    text += pulse == nullptr ? "no pulse|"
                             : std::to_string(pulse->GetPulseType()) + "/" + std::to_string(pulse->GetPulseNo()) + "|";
    const IAlarmDetails* details = view.GetAlarmDetails();
    text += details == nullptr ? "no details" : std::to_string(details->GetDetailsType()) + "/" + details->GetDetails();
    return text;
}

TEST(AlarmRecordTest, BothViewsOfEveryTwoBaseRecordAnswerAlikeAfterChanges)
{
    ACSAlarmStruct event;
    CSubSystemAlarm sub(kMotion, "g", "d", kEncoder, "p", 100, 4, "sub", "addr");
    CExtraInfoAlarm extra(kMotion, "g", "d", kEncoder, "p", 100, "x");
    CACSIntelAlarm acs(kMotion, IAlarm::OBJECT_ACS_DOOR, "door", ALARM_NO_ID, "g", "Door 1", "d", 100, "p", 8, 9,
                       "opened", &event);
    CQueltAlarm cloud(kMotion, IAlarm::OBJECT_QUELT_CHANNEL, 5, "cam", 33, "d", 100, "p", "dt", "url-1");
    const struct
    {
        const char* name;
        CBaseAlarm& base;
        IAlarm& extension;
        std::int32_t baseType;
        std::int32_t extensionType;
    } cases[] = {
        {"sub-system", sub, static_cast<ISubSystemAlarm&>(sub), 1, 1},
        {"extra information", extra, static_cast<IExtraInfoAlarm&>(extra), 2, 2},
        {"access control", acs, static_cast<IAcsAlarm&>(acs), 0, 3},
        {"cloud", cloud, static_cast<IQueltAlarm&>(cloud), 0, 4},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Answers(c.base), Answers(c.extension)) << c.name;
        c.base.SetAlarmID(12);
        c.base.SetAlarmOccurredTime(50);
        c.base.SetRelatedHDDNames("disk 1");
        c.extension.SetCameraID(7);
        c.extension.SetAlarmPictureUrlType(AlarmPictureUrlType::ALARM_PICTURE_BY_URL);
        const std::string answers = Answers(c.extension);
        EXPECT_EQ(Answers(c.base), answers) << c.name;
        EXPECT_NE(answers.find("|12|"), std::string::npos) << c.name << ": " << answers;
        EXPECT_NE(answers.find("|50|disk 1|"), std::string::npos) << c.name << ": " << answers;
        EXPECT_EQ(c.base.GetCameraID(), 7U) << c.name;
        EXPECT_EQ(c.base.GetAlarmPictureUrlType(), AlarmPictureUrlType::ALARM_PICTURE_BY_URL) << c.name;
        EXPECT_EQ(static_cast<IAlarm&>(c.base).GetAlarmInterfaceType(), c.baseType) << c.name;
        EXPECT_EQ(c.extension.GetAlarmInterfaceType(), c.extensionType) << c.name;
    }
}

TEST(AlarmRecordTest, AccessCloudAndPanelRecords)
{
    ACSAlarmStruct event;
    event.iCaptureChannel = 3;
    event.struIdentityCard.strName = "name";
    event.struCustomerNum.iTotalTimes = 9;
    CACSIntelAlarm acs(kMotion, IAlarm::OBJECT_ACS_DEVICE, "dev-guid", ALARM_NO_ID, "dev-guid", "dev", "dev", 100, "p",
                       1, 2, "d", &event);
    EXPECT_EQ(static_cast<CBaseAlarm&>(acs).GetAlarmInterfaceType(), 0);
    EXPECT_EQ(static_cast<IAcsAlarm&>(acs).GetAlarmInterfaceType(), 3);
    EXPECT_EQ(static_cast<IAcsAlarm&>(acs).GetObjectGUID(), "dev-guid");
    EXPECT_EQ(acs.GetDeviceCategory(), Device::ACS_DEVICE);
    ACSAlarmStruct copy = acs.GetAcsAlarmData();
    EXPECT_EQ(copy.struIdentityCard.strName, "name");
    EXPECT_EQ(copy.struCustomerNum.iTotalTimes, 9);
    copy.iCaptureChannel = 7;
    EXPECT_EQ(acs.GetAcsAlarmData().iCaptureChannel, 3);

    CQueltAlarm cloud(kMotion, IAlarm::OBJECT_QUELT_CHANNEL, 5, "cam", 33, "dev", 100, "p", "", "url-1");
    EXPECT_EQ(static_cast<CBaseAlarm&>(cloud).GetAlarmInterfaceType(), 0);
    EXPECT_EQ(static_cast<IQueltAlarm&>(cloud).GetAlarmInterfaceType(), 4);
    EXPECT_EQ(cloud.GetAbstrctDeviceGUID(), "");
    EXPECT_EQ(cloud.GetAbstrctDeviceID(), 33U);
    EXPECT_EQ(cloud.GetDeviceCategory(), Device::QUELT_DEVICE);
    EXPECT_EQ(cloud.GetLastAlarmPulse()->GetPulseNo(), ALARM_NO_ID);
    EXPECT_FALSE(cloud.CopyAlarmPulse(acs.GetLastAlarmPulse()));
    EXPECT_EQ(dynamic_cast<const IQueltAlarmPulse*>(cloud.GetLastAlarmPulse())->GetQueltPicURL(), "url-1");

    CCalvorAlarm panel(kMotion, IAlarm::OBJECT_CALVOR_FIRST, 4, 6, "zone", "dev", 100, "p", "d");
    EXPECT_EQ(panel.GetObjectGUID(), "");
    EXPECT_EQ(panel.GetDeviceCategory(), static_cast<Device::DeviceCategory>(104));
    EXPECT_FALSE(panel.CopyAlarmPulse(panel.GetLastAlarmPulse()));
}

TEST(AlarmRecordTest, EachClassReusesItsOwnChunks)
{
    IAlarm* first = new CChannelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "c", "n", 1, 2);
    void* chunk = first;
    delete first;
    IAlarm* intel = new CIntelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "c", "n", 1);
    EXPECT_NE(static_cast<void*>(intel), chunk);
    IAlarm* second = new CChannelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "c", "n", 1, 2);
    EXPECT_EQ(static_cast<void*>(second), chunk);
    EXPECT_EQ(intel->GetAlarmPicID2(), ALARM_NO_ID);
    delete intel;
    delete second;
}
} // namespace
} // namespace tessel

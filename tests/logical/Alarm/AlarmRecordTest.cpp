/*
 * Builds alarm records straight from their constructors and checks what they answer, with no
 * factory or device involved. The tests cover the values of a fresh record, when two records count
 * as the same alarm, and which pulse a record takes over from a repeat. Some classes have two
 * bases that each lead to IAlarm, so their tests ask one object through both views and expect one
 * state behind them. The last two tests rely on class pools that outlive a record: a chunk just
 * freed is expected back at the next allocation of the same class.
 */
#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/CalvorAlarm.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/QueltAlarm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessel
{
namespace
{
// An ordinary type: CheckAlarmPluseInvalide is expected to answer false for it even with an
// intelligent pulse.
const Alarm::AlarmType kMotion = static_cast<Alarm::AlarmType>(3);
const Device::DeviceCategory kEncoder = Device::ENCODE_DEVICE;

// The parameters are fields that sameness must ignore. Type, device GUID, plug-in and channel GUID
// stay the same in all records made here.
std::unique_ptr<IAlarm> Channel(const std::string& deviceName = "dev", std::time_t time = 100,
                                unsigned int picID = ALARM_NO_ID)
{
    return std::unique_ptr<IAlarm>(
        new CChannelAlarm(kMotion, "dev-guid", deviceName, kEncoder, "plugin", time, "ch-guid", "ch", picID, 7));
}

// CExtraInfoAlarm reaches IAlarm through two bases, so a direct conversion would be ambiguous. The
// cast to CBaseAlarm picks the view.
std::unique_ptr<IAlarm> Extra(const std::string& text)
{
    return std::unique_ptr<IAlarm>(
        static_cast<CBaseAlarm*>(new CExtraInfoAlarm(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, text)));
}

// Takes no parameters: two calls give records equal in each argument, and the sameness test
// expects even those to differ.
std::unique_ptr<IAlarm> DeviceInfo()
{
    return std::unique_ptr<IAlarm>(new CDeviceInfoAlarm(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, "text",
                                                        ALARM_NO_ID, "", "", "", ALARM_NO_ID, ALARM_NO_ID, "",
                                                        ALARM_NO_ID));
}

// Uses the class without an object, pulse or details, so the answers are the defaults of the base.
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
    // A record with no pulse of its own refuses a null one without failing.
    EXPECT_FALSE(record.CopyAlarmPulse(nullptr));
}

TEST(AlarmRecordTest, SamenessFollowsTheObjectType)
{
    // The unique_ptr temporaries live until the end of the full expression, so the raw pointers
    // stay valid during the comparison. Name, time and picture differ, and it is still the same
    // alarm.
    EXPECT_TRUE(CBaseAlarm::CompairAlarms(Channel("a", 100, 1).get(), Channel("b", 200, 2).get()));
    // Device information is not merged even when all fields are equal, whereas extra information
    // is compared by its text.
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(DeviceInfo().get(), DeviceInfo().get()));
    EXPECT_TRUE(CBaseAlarm::CompairAlarms(Extra("x").get(), Extra("x").get()));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(Extra("x").get(), Extra("y").get()));
    // Two signal inputs equal in all arguments still count as two alarms.
    CSignalInputAlarm a(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, 1, "in", 100, "d");
    CSignalInputAlarm b(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, 1, "in", 100, "d");
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(&a, &b));
    // Shares type, device, plug-in and the GUID "ch-guid" with the record from Channel, so the
    // differing object type is what keeps them apart.
    CAlarmInputAlarm input(kMotion, "dev-guid", "dev", kEncoder, "plugin", 100, "ch-guid", "in");
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(Channel().get(), &input));
}

TEST(AlarmRecordTest, IntelligentTypes)
{
    // Ranges are probed on both sides of their edges: 99999 and 200000 lie just outside 100000 to
    // 199999, 1000 and 1005 outside 1001 to 1004, 1102 and 1111 outside 1103 to 1110. 901 and 904
    // count but 902 does not, so those are not one range.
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
    // True needs both halves: an intelligent type and the pulse class CIDSIntelAlarmPulse. The
    // three lines after it each break one half, with a null pulse, a URL pulse and an ordinary
    // type.
    EXPECT_TRUE(details::CheckAlarmPluseInvalide(intel, &ids));
    EXPECT_FALSE(details::CheckAlarmPluseInvalide(intel, nullptr));
    EXPECT_FALSE(details::CheckAlarmPluseInvalide(intel, &url));
    EXPECT_FALSE(details::CheckAlarmPluseInvalide(kMotion, &ids));
}

TEST(AlarmRecordTest, PulsesAreCopiedOnlyFromTheirOwnKind)
{
    CChannelIntelAlarm intel(kMotion, "g", "d", kEncoder, "p", 100, "c", "n", 100, 1, 2);
    CChannelIntelUrlAlarm urlRecord(kMotion, "g", "d", kEncoder, "p", 100, "c", "n", 100, "", {});
    // The two kinds start differently: a fresh CChannelIntelAlarm pulse is number 0, a fresh URL
    // pulse has no number.
    EXPECT_EQ(intel.GetLastAlarmPulse()->GetPulseNo(), 0U);
    EXPECT_EQ(urlRecord.GetLastAlarmPulse()->GetPulseNo(), ALARM_NO_ID);
    EXPECT_EQ(urlRecord.GetAlarmPictureUrlType(), AlarmPictureUrlType::ALARM_PICTURE_BY_ID);

    // Each record is offered the other's pulse. Both are intelligent channel records, but the
    // pulse kinds differ, so both refuse.
    EXPECT_FALSE(intel.CopyAlarmPulse(urlRecord.GetLastAlarmPulse()));
    EXPECT_FALSE(urlRecord.CopyAlarmPulse(intel.GetLastAlarmPulse()));
    // The refused pulse has left the record's own trigger time at 100.
    EXPECT_EQ(intel.GetLastAlarmPulse()->GetTriggerTime(), 100);

    CIntelUrlAlarmPulse newer(300, "http://pic");
    newer.SetPulseNo(9);
    // A pulse of the right kind brings number, time and URL over together.
    EXPECT_TRUE(urlRecord.CopyAlarmPulse(&newer));
    // The URL is not part of IAlarmPulse, so it is read through the pulse's own interface. The
    // ASSERT after it stops the test before a null result is used.
    const auto* pulse = dynamic_cast<const IIntelUrlAlarmPulse*>(urlRecord.GetLastAlarmPulse());
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseNo(), 9U);
    EXPECT_EQ(pulse->GetTriggerTime(), 300);
    EXPECT_EQ(pulse->GetIntelUrlAlarmURL(), "http://pic");

    CDeviceInfoAlarm info(kMotion, "g", "d", kEncoder, "p", 100, "T", 1, "", "", "", 0, 0, "", 0);
    EXPECT_EQ(info.GetAlarmDetails()->GetDetails(), "T");
    CScreenControllerAlarmPulse screen(5);
    // The refusal comes before the accepted copy, so a pulse wrongly taken over here would have to
    // be fully overwritten below to go unseen. The table test further down compares the whole
    // pulse after refusals.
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
    // Set once on the object. Both views have to answer 12, which they can do just by sharing one
    // state.
    sub.SetAlarmID(12);
    // Two different IAlarm subobjects of the same record, each with its own way to the queries. A
    // query forwarded in one and forgotten in the other would show as a difference.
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
    // Sub-system and extra information records give the same interface type through both views.
    // Access control and cloud records do not, as a later test shows.
    EXPECT_EQ(static_cast<CBaseAlarm&>(extra).GetAlarmInterfaceType(), 2);
    EXPECT_EQ(static_cast<IExtraInfoAlarm&>(extra).GetAlarmInterfaceType(), 2);
}

// Every query but the interface type, asked through one view, as a text to compare with the other view's.
std::string Answers(const IAlarm& view)
{
    // The interface type is left out because the views may rightly differ there. The '|' around
    // each value lets a test search for a whole field: "|12|" does not match 112. Occurred time
    // and disk names stand side by side, which the search for "|50|disk 1|" relies on.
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
    // A missing pulse gets its own words, so a view without one cannot pass for a view whose pulse
    // is number 0. Just kind and number go in, not the trigger time.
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
    // The rows hold references, so the four records above must outlive the table. `base` and
    // `extension` of a row are one object seen through its two bases.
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
        // Compared once before any change, so that a difference in the fresh state is not taken
        // for a setter that missed one view.
        EXPECT_EQ(Answers(c.base), Answers(c.extension)) << c.name;
        // The changes enter from both sides: three through the base and two through the extension.
        // Each must then be seen from the other side.
        c.base.SetAlarmID(12);
        c.base.SetAlarmOccurredTime(50);
        c.base.SetRelatedHDDNames("disk 1");
        c.extension.SetCameraID(7);
        c.extension.SetAlarmPictureUrlType(AlarmPictureUrlType::ALARM_PICTURE_BY_URL);
        const std::string answers = Answers(c.extension);
        EXPECT_EQ(Answers(c.base), answers) << c.name;
        // Agreement alone would also hold if both views ignored the setters, so the new values are
        // looked for in the text.
        EXPECT_NE(answers.find("|12|"), std::string::npos) << c.name << ": " << answers;
        EXPECT_NE(answers.find("|50|disk 1|"), std::string::npos) << c.name << ": " << answers;
        // These two were set through the extension and are read here through the base.
        EXPECT_EQ(c.base.GetCameraID(), 7U) << c.name;
        EXPECT_EQ(c.base.GetAlarmPictureUrlType(), AlarmPictureUrlType::ALARM_PICTURE_BY_URL) << c.name;
        // The one query that depends on the view: access control answers 0 through the base and 3
        // through its extension, cloud 0 and 4.
        EXPECT_EQ(static_cast<IAlarm&>(c.base).GetAlarmInterfaceType(), c.baseType) << c.name;
        EXPECT_EQ(c.extension.GetAlarmInterfaceType(), c.extensionType) << c.name;
    }
}

TEST(AlarmRecordTest, AccessCloudAndPanelRecords)
{
    ACSAlarmStruct event;
    // One value for the event itself and one for each nested structure, to see that the nested
    // parts come along.
    event.iCaptureChannel = 3;
    event.struIdentityCard.strName = "name";
    event.struCustomerNum.iTotalTimes = 9;
    CACSIntelAlarm acs(kMotion, IAlarm::OBJECT_ACS_DEVICE, "dev-guid", ALARM_NO_ID, "dev-guid", "dev", "dev", 100, "p",
                       1, 2, "d", &event);
    EXPECT_EQ(static_cast<CBaseAlarm&>(acs).GetAlarmInterfaceType(), 0);
    EXPECT_EQ(static_cast<IAcsAlarm&>(acs).GetAlarmInterfaceType(), 3);
    EXPECT_EQ(static_cast<IAcsAlarm&>(acs).GetObjectGUID(), "dev-guid");
    // No category was passed to the constructor; the class supplies it. The same holds for the
    // cloud record below.
    EXPECT_EQ(acs.GetDeviceCategory(), Device::ACS_DEVICE);
    ACSAlarmStruct copy = acs.GetAcsAlarmData();
    EXPECT_EQ(copy.struIdentityCard.strName, "name");
    EXPECT_EQ(copy.struCustomerNum.iTotalTimes, 9);
    // Changing the local copy to 7 must leave the record's own event at 3.
    copy.iCaptureChannel = 7;
    EXPECT_EQ(acs.GetAcsAlarmData().iCaptureChannel, 3);

    CQueltAlarm cloud(kMotion, IAlarm::OBJECT_QUELT_CHANNEL, 5, "cam", 33, "dev", 100, "p", "", "url-1");
    EXPECT_EQ(static_cast<CBaseAlarm&>(cloud).GetAlarmInterfaceType(), 0);
    EXPECT_EQ(static_cast<IQueltAlarm&>(cloud).GetAlarmInterfaceType(), 4);
    // A cloud record knows its device by number, here 33, and has no GUID for it.
    EXPECT_EQ(cloud.GetAbstrctDeviceGUID(), "");
    EXPECT_EQ(cloud.GetAbstrctDeviceID(), 33U);
    EXPECT_EQ(cloud.GetDeviceCategory(), Device::QUELT_DEVICE);
    EXPECT_EQ(cloud.GetLastAlarmPulse()->GetPulseNo(), ALARM_NO_ID);
    // The offered pulse is a valid one, but of the access control kind.
    EXPECT_FALSE(cloud.CopyAlarmPulse(acs.GetLastAlarmPulse()));
    EXPECT_EQ(dynamic_cast<const IQueltAlarmPulse*>(cloud.GetLastAlarmPulse())->GetQueltPicURL(), "url-1");

    CCalvorAlarm panel(kMotion, IAlarm::OBJECT_CALVOR_FIRST, 4, 6, "zone", "dev", 100, "p", "d");
    EXPECT_EQ(panel.GetObjectGUID(), "");
    // The record was built with 4 and answers category 104, a value written here as a cast number.
    EXPECT_EQ(panel.GetDeviceCategory(), static_cast<Device::DeviceCategory>(104));
    // A control panel record refuses even its own pulse, so a repeat cannot renew it.
    EXPECT_FALSE(panel.CopyAlarmPulse(panel.GetLastAlarmPulse()));
}

// What a record of each class says of its source, its interface view, its pulse and its details block, fresh.
struct SourceCase
{
    const char* name;
    // Makes the record when the loop reaches the row. The caller owns the raw pointer.
    std::function<CBaseAlarm*()> make;
    IAlarm::ObjectType objectType;
    unsigned int objectID;
    const char* objectGUID;
    const char* objectName;
    std::int32_t pulseType; // -1: no pulse
    // Not looked at when pulseType is -1.
    unsigned int pulseNo;
    std::int32_t detailsType; // -1: no details
};

TEST(AlarmRecordTest, EachClassNamesItsSourceAndCarriesItsOwnPulseAndDetails)
{
    const auto intel = static_cast<Alarm::AlarmType>(100000);
    // No row has both an object number and an object GUID: a source has one or the other, or
    // neither, as for device information. An unused number is ALARM_NO_ID and not 0.
    const SourceCase cases[] = {
        {"channel", [] { return new CChannelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "ch", "Gate", 1, 2); },
         IAlarm::OBJECT_CHANNEL, ALARM_NO_ID, "ch", "Gate", -1, 0, -1},
        {"one-picture channel", [] { return new CIntelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "ch", "Gate", 1); },
         IAlarm::OBJECT_CHANNEL, ALARM_NO_ID, "ch", "Gate", -1, 0, -1},
        {"intelligent channel",
         [] { return new CChannelIntelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "ch", "Gate", 2, 1, 2); },
         IAlarm::OBJECT_CHANNEL, ALARM_NO_ID, "ch", "Gate", 0, 0, -1},
        {"intelligent channel with URL",
         [=] { return new CChannelIntelUrlAlarm(intel, "g", "d", kEncoder, "p", 1, "ch", "Gate", 2, "u", {}); },
         IAlarm::OBJECT_CHANNEL_URL, ALARM_NO_ID, "ch", "Gate", 6, ALARM_NO_ID, -1},
        {"alarm input", [] { return new CAlarmInputAlarm(kMotion, "g", "d", kEncoder, "p", 1, "in-guid", "Door"); },
         IAlarm::OBJECT_ALARM_INPUT, ALARM_NO_ID, "in-guid", "Door", -1, 0, -1},
        {"no object", [] { return new CNoneObjectAlarm(kMotion, "g", "d", kEncoder, "p", 1); }, IAlarm::OBJECT_NONE,
         ALARM_NO_ID, "", "", -1, 0, -1},
        {"board", [] { return new CSubBoardAlarm(kMotion, "g", "d", kEncoder, "p", 1, 3, "Board 3"); },
         IAlarm::OBJECT_SUB_BOARD, 3, "", "Board 3", -1, 0, -1},
        {"fan", [] { return new CFanAlarm(kMotion, "g", "d", kEncoder, "p", 1, 4, "Fan 4"); }, IAlarm::OBJECT_FAN, 4,
         "", "Fan 4", -1, 0, -1},
        {"sub-system",
         [] {
             return static_cast<CBaseAlarm*>(new CSubSystemAlarm(kMotion, "g", "d", kEncoder, "p", 1, 5, "Sub 5", "a"));
         },
         IAlarm::OBJECT_SUB_SYSTEM, 5, "", "Sub 5", -1, 0, -1},
        {"switch", [] { return new CSwitchAlarm(kMotion, "g", "d", kEncoder, "p", 1, 6, "Relay 6"); },
         IAlarm::OBJECT_SWITCH, 6, "", "Relay 6", -1, 0, -1},
        {"sensor", [] { return new CSensorAlarm(kMotion, "g", "d", kEncoder, "p", 1, 7, "Sensor 7"); },
         IAlarm::OBJECT_SENSOR, 7, "", "Sensor 7", -1, 0, -1},
        {"device information",
         []
         { return new CDeviceInfoAlarm(kMotion, "g", "d", kEncoder, "p", 1, "T", 2, "r", "c", "cid", 3, 4, "u", 5); },
         IAlarm::OBJECT_DEVICE_INFO, ALARM_NO_ID, "", "", 1, 0, 1},
        {"extra information",
         [] { return static_cast<CBaseAlarm*>(new CExtraInfoAlarm(kMotion, "g", "d", kEncoder, "p", 1, "x")); },
         IAlarm::OBJECT_EXTRA_INFO, ALARM_NO_ID, "", "", -1, 0, -1},
        {"screen controller",
         []
         {
             return new CScreenControllerAlarm(kMotion, "g", "d", kEncoder, "p", 1, 2, "T",
                                               IScreenControllerAlarmDetails::BOARD_TYPE_NONE, 3);
         },
         IAlarm::OBJECT_NONE, ALARM_NO_ID, "", "", 2, 0, 0},
        {"signal input",
         [] { return new CSignalInputAlarm(kMotion, "g", "d", kEncoder, "p", 1, 8, "Input 8", 2, "T"); },
         IAlarm::OBJECT_SIGNAL_INPUT, 8, "", "Input 8", 2, 0, 0},
        {"access control",
         []
         {
             // The event ends with the lambda while the record lives on, so this row depends on
             // the record having taken its own copy.
             const ACSAlarmStruct event;
             return static_cast<CBaseAlarm*>(new CACSIntelAlarm(kMotion, IAlarm::OBJECT_ACS_CARD_READER, "reader",
                                                                ALARM_NO_ID, "g", "Reader 1", "d", 1, "p", 1, 2, "T",
                                                                &event));
         },
         IAlarm::OBJECT_ACS_CARD_READER, ALARM_NO_ID, "reader", "Reader 1", 3, 0, 10},
        {"cloud",
         []
         {
             return static_cast<CBaseAlarm*>(
                 new CQueltAlarm(kMotion, IAlarm::OBJECT_QUELT_CHANNEL, 9, "Cloud 9", 33, "d", 1, "p", "", "url"));
         },
         IAlarm::OBJECT_QUELT_CHANNEL, 9, "", "Cloud 9", 4, ALARM_NO_ID, 15},
        {"control panel",
         [] { return new CCalvorAlarm(kMotion, IAlarm::OBJECT_CALVOR_SECOND, 4, 10, "Zone 10", "d", 1, "p", "T"); },
         IAlarm::OBJECT_CALVOR_SECOND, 10, "", "Zone 10", 5, 0, 18},
    };
    for (const auto& c : cases)
    {
        // Held and later deleted through IAlarm, the way code that does not know the class would
        // do it.
        const std::unique_ptr<IAlarm> record(c.make());
        EXPECT_EQ(record->GetObjectType(), c.objectType) << c.name;
        EXPECT_EQ(record->GetObjectID(), c.objectID) << c.name;
        EXPECT_EQ(record->GetObjectGUID(), c.objectGUID) << c.name;
        EXPECT_EQ(record->GetObjectName(), c.objectName) << c.name;
        EXPECT_EQ(record->GetAlarmID(), ALARM_NO_ID) << c.name;
        EXPECT_EQ(record->GetCameraID(), ALARM_NO_ID) << c.name;
        const IAlarmPulse* pulse = record->GetLastAlarmPulse();
        // Compares two yes-or-no answers: a pulse must be missing exactly when the row says -1.
        // ASSERT and not EXPECT, because the rest of the loop body builds on the answer.
        ASSERT_EQ(pulse == nullptr, c.pulseType < 0) << c.name;
        if (pulse != nullptr)
        {
            EXPECT_EQ(pulse->GetPulseType(), c.pulseType) << c.name;
            EXPECT_EQ(pulse->GetPulseNo(), c.pulseNo) << c.name;
        }
        const IAlarmDetails* details = record->GetAlarmDetails();
        // The same rule for the details block, independent of the pulse: the intelligent channel
        // has a pulse and no details.
        ASSERT_EQ(details == nullptr, c.detailsType < 0) << c.name;
        if (details != nullptr)
        {
            EXPECT_EQ(details->GetDetailsType(), c.detailsType) << c.name;
        }
    }
}

// Records of object types 0 to 9 are the same alarm when type, device, plug-in and object agree; the device
// name, the times, the pictures and the details play no part.
TEST(AlarmRecordTest, SamenessOfSourceRecordsIgnoresNamesTimesPicturesAndDetails)
{
    // `time` goes in for both times of the record, so the two records compared differ in occurred
    // time, trigger time, device name and details at once.
    const auto screen = [](const std::string& deviceName, std::time_t time, const std::string& details)
    {
        return std::unique_ptr<IAlarm>(new CScreenControllerAlarm(kMotion, "g", deviceName, kEncoder, "p", time, time,
                                                                  details,
                                                                  IScreenControllerAlarmDetails::BOARD_TYPE_NONE, 1));
    };
    EXPECT_TRUE(CBaseAlarm::CompairAlarms(screen("a", 1, "first").get(), screen("b", 2, "second").get()));

    // Exposes exactly the four values that decide sameness for a channel; the rest is constant.
    const auto channel =
        [](Alarm::AlarmType type, const std::string& device, const std::string& plugin, const std::string& guid)
    { return std::unique_ptr<IAlarm>(new CChannelAlarm(type, device, "d", kEncoder, plugin, 1, guid, "n", 1, 2)); };
    const auto base = channel(kMotion, "g", "p", "ch");
    // The control case: without it, the four refusals below would also pass if nothing ever
    // matched.
    EXPECT_TRUE(CBaseAlarm::CompairAlarms(base.get(), channel(kMotion, "g", "p", "ch").get()));
    // From here on one value at a time differs from `base`, so a failing line names the value that
    // was ignored.
    EXPECT_FALSE(
        CBaseAlarm::CompairAlarms(base.get(), channel(static_cast<Alarm::AlarmType>(4), "g", "p", "ch").get()));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(base.get(), channel(kMotion, "other", "p", "ch").get()));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(base.get(), channel(kMotion, "g", "other", "ch").get()));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(base.get(), channel(kMotion, "g", "p", "other").get()));

    // For a source known by number, the number takes the place of the GUID: 3 and 3 match under
    // different names, 3 and 4 do not under the same name.
    const auto sensor = [](unsigned int number, const std::string& name)
    { return std::unique_ptr<IAlarm>(new CSensorAlarm(kMotion, "g", "d", kEncoder, "p", 1, number, name)); };
    EXPECT_TRUE(CBaseAlarm::CompairAlarms(sensor(3, "a").get(), sensor(3, "b").get()));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(sensor(3, "a").get(), sensor(4, "a").get()));

    // Access-control, cloud and control-panel records are never merged.
    CCalvorAlarm panel(kMotion, IAlarm::OBJECT_CALVOR_FIRST, 4, 6, "zone", "d", 1, "p", "T");
    CCalvorAlarm samePanel(kMotion, IAlarm::OBJECT_CALVOR_FIRST, 4, 6, "zone", "d", 1, "p", "T");
    // The two panels are equal in all arguments, so the refusal comes from the kind of record and
    // not from a field.
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(&panel, &samePanel));
    CQueltAlarm cloud(kMotion, IAlarm::OBJECT_QUELT_CHANNEL, 5, "cam", 33, "d", 1, "p", "", "u");
    CQueltAlarm sameCloud(kMotion, IAlarm::OBJECT_QUELT_CHANNEL, 5, "cam", 33, "d", 1, "p", "", "u");
    // The casts pick one of the two IAlarm views; without them the conversion would be ambiguous.
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(static_cast<CBaseAlarm*>(&cloud), static_cast<CBaseAlarm*>(&sameCloud)));
}

// Builds the pulse from the arguments after the number. It is held by its own class until
// SetPulseNo has been called and then handed back as the plain interface.
template <class Pulse, class... Args> std::unique_ptr<IAlarmPulse> Numbered(unsigned int number, Args&&... args)
{
    auto pulse = std::make_unique<Pulse>(std::forward<Args>(args)...);
    pulse->SetPulseNo(number);
    return pulse;
}

// One pulse of every kind, in the order of their kinds: numbered 70 + kind and triggered at 700 + kind.
std::vector<std::unique_ptr<IAlarmPulse>> PulsesOfEveryKind()
{
    // The position in the vector must equal the pulse's kind, since the test below picks pulses by
    // kind as an index. Position 4 holds kind 4, number 74, time 704. A new kind goes at the place
    // of its value.
    std::vector<std::unique_ptr<IAlarmPulse>> pulses;
    pulses.push_back(Numbered<CIDSIntelAlarmPulse>(70, 700));
    pulses.push_back(Numbered<CDeviceInfoPulse>(71, 701, "newer info"));
    pulses.push_back(Numbered<CScreenControllerAlarmPulse>(72, 702));
    pulses.push_back(Numbered<CACSDeviceIntelAlarmPulse>(73, 703));
    pulses.push_back(Numbered<CQueltAlarmPulse>(74, 704, "newer url"));
    pulses.push_back(Numbered<CCalvorDeviceIntelAlarmPulse>(75, 705));
    pulses.push_back(Numbered<CIntelUrlAlarmPulse>(76, 706, "newer url"));
    return pulses;
}

// The pulse as a text: kind, number, trigger time and the text it carries, if any.
std::string PulseText(const IAlarmPulse* pulse)
{
    // Gives for example "2/72/702", or "6/76/706/newer url" for a kind with a text, so one
    // comparison covers the whole pulse.
    std::string text = std::to_string(pulse->GetPulseType()) + "/" + std::to_string(pulse->GetPulseNo()) + "/" +
                       std::to_string(pulse->GetTriggerTime());
    // A pulse without one of the three text interfaces adds nothing, not even a slash.
    if (const auto* info = dynamic_cast<const IDeviceInfoAlarmPulse*>(pulse))
        text += "/" + info->GetDeviceInfo();
    if (const auto* cloud = dynamic_cast<const IQueltAlarmPulse*>(pulse))
        text += "/" + cloud->GetQueltPicURL();
    if (const auto* url = dynamic_cast<const IIntelUrlAlarmPulse*>(pulse))
        text += "/" + url->GetIntelUrlAlarmURL();
    return text;
}

TEST(AlarmRecordTest, ARepeatsPulseIsTakenOverOnlyFromItsOwnKindAndOtherwiseLeavesThePulseAsItWas)
{
    // Captured by reference in the access control row, so it has to outlive the table and the
    // loop.
    const ACSAlarmStruct event;
    const auto intel = static_cast<Alarm::AlarmType>(100000);
    const struct
    {
        const char* name;
        std::function<CBaseAlarm*()> make;
        // Also the index of the accepted pulse in the vector from PulsesOfEveryKind.
        std::int32_t accepted; // -1: refuses every pulse
        // The pulse as PulseText writes it after the takeover. Left empty, and not compared, for a
        // record that refuses all pulses.
        const char* takenOver;
    } cases[] = {
        {"intelligent channel",
         [] { return new CChannelIntelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "ch", "n", 2, 1, 2); }, 0, "0/70/700"},
        {"intelligent channel with URL",
         [=] { return new CChannelIntelUrlAlarm(intel, "g", "d", kEncoder, "p", 1, "ch", "n", 2, "old url", {}); }, 6,
         "6/76/706/newer url"},
        {"device information",
         [] { return new CDeviceInfoAlarm(kMotion, "g", "d", kEncoder, "p", 1, "T", 2, "r", "c", "", 3, 4, "u", 5); },
         1, "1/71/701/newer info"},
        {"screen controller",
         []
         {
             return new CScreenControllerAlarm(kMotion, "g", "d", kEncoder, "p", 1, 2, "T",
                                               IScreenControllerAlarmDetails::BOARD_TYPE_NONE, 3);
         },
         2, "2/72/702"},
        {"signal input", [] { return new CSignalInputAlarm(kMotion, "g", "d", kEncoder, "p", 1, 8, "in", 2, "T"); }, 2,
         "2/72/702"},
        {"access control",
         [&event]
         {
             return static_cast<CBaseAlarm*>(new CACSIntelAlarm(kMotion, IAlarm::OBJECT_ACS_DOOR, "door", ALARM_NO_ID,
                                                                "g", "Door", "d", 1, "p", 1, 2, "T", &event));
         },
         3, "3/73/703"},
        {"cloud",
         []
         {
             return static_cast<CBaseAlarm*>(
                 new CQueltAlarm(kMotion, IAlarm::OBJECT_QUELT_CHANNEL, 9, "cam", 33, "d", 1, "p", "", "old url"));
         },
         4, "4/74/704/newer url"},
        {"control panel",
         [] { return new CCalvorAlarm(kMotion, IAlarm::OBJECT_CALVOR_FIRST, 4, 10, "zone", "d", 1, "p", "T"); }, -1,
         ""},
    };
    const auto pulses = PulsesOfEveryKind();
    for (const auto& c : cases)
    {
        const std::unique_ptr<CBaseAlarm> record(c.make());
        // Taken before any offer, as the state that refusals must preserve. All the records in
        // this table have a pulse, so the pointer is not null.
        const std::string fresh = PulseText(record->GetLastAlarmPulse());
        EXPECT_FALSE(record->CopyAlarmPulse(nullptr)) << c.name;
        for (const auto& pulse : pulses)
        {
            // Leaves out the accepted kind, so six pulses are refused, or all seven when
            // `accepted` is -1.
            if (pulse->GetPulseType() != c.accepted)
            {
                EXPECT_FALSE(record->CopyAlarmPulse(pulse.get())) << c.name << ", kind " << pulse->GetPulseType();
            }
        }
        // Checked before the accepted pulse is offered, as that would overwrite any trace of a
        // partly copied refused one.
        EXPECT_EQ(PulseText(record->GetLastAlarmPulse()), fresh) << c.name;
        if (c.accepted >= 0)
        {
            // The cast is valid because the line above has ruled out -1.
            EXPECT_TRUE(record->CopyAlarmPulse(pulses[static_cast<std::size_t>(c.accepted)].get())) << c.name;
            EXPECT_EQ(PulseText(record->GetLastAlarmPulse()), c.takenOver) << c.name;
        }
    }
}

TEST(AlarmRecordTest, DeviceInformationKeepsItsTextInDetailsAndPulseAndEachDetailInItsPlace)
{
    // Values of the same type all differ (2, 3, 4 and 5, and the four texts), so two arguments
    // swapped on their way into the details would show.
    CDeviceInfoAlarm record(kMotion, "g", "d", kEncoder, "p", 300, "Zone 2 alarm", 2, "region-guid", "channel-guid",
                            "1130", 3, 4, "operator", 5);
    const auto* pulse = dynamic_cast<const IDeviceInfoAlarmPulse*>(record.GetLastAlarmPulse());
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetDeviceInfo(), "Zone 2 alarm");
    EXPECT_EQ(pulse->GetTriggerTime(), 300);
    EXPECT_EQ(pulse->GetPulseNo(), 0U);
    record.SetPulseNo(8);
    // `pulse` was fetched before SetPulseNo and still shows the new number, so the record changes
    // its pulse in place and a pointer held by a caller stays current.
    EXPECT_EQ(pulse->GetPulseNo(), 8U);
    const auto* details = dynamic_cast<const IDeviceInfoAlarmDetails*>(record.GetAlarmDetails());
    ASSERT_NE(details, nullptr);
    // The same text as in the pulse above: one constructor argument feeds both.
    EXPECT_EQ(details->GetDetails(), "Zone 2 alarm");
    EXPECT_EQ(details->GetRegionNo(), 2U);
    EXPECT_EQ(details->GetAbsRegionGUID(), "region-guid");
    EXPECT_EQ(details->GetChannelGUID(), "channel-guid");
    EXPECT_EQ(details->GetCIDCode(), "1130");
    EXPECT_EQ(details->GetSubSysNo(), 3U);
    EXPECT_EQ(details->GetUserType(), 4U);
    EXPECT_EQ(details->GetUserName(), "operator");
    EXPECT_EQ(details->GetKeyUserNo(), 5U);

    CScreenControllerAlarm screen(kMotion, "g", "d", kEncoder, "p", 300, 400, "Board fault",
                                  static_cast<IScreenControllerAlarmDetails::BoardType>(2), 6);
    // The constructor takes two times. The second, 400, goes to the pulse; 300 is the occurred
    // time.
    EXPECT_EQ(screen.GetLastAlarmPulse()->GetTriggerTime(), 400);
    const auto* screenDetails = dynamic_cast<const IScreenControllerAlarmDetails*>(screen.GetAlarmDetails());
    ASSERT_NE(screenDetails, nullptr);
    EXPECT_EQ(screenDetails->GetDetails(), "Board fault");
    EXPECT_EQ(screenDetails->GetBoardType(), 2);
    EXPECT_EQ(screenDetails->GetSubExceptionType(), 6);
    CSignalInputAlarm signal(kMotion, "g", "d", kEncoder, "p", 300, 8, "in", 400, "Signal lost");
    // A signal input has no details class of its own to ask for: it answers through the screen
    // controller's interface, with no board and -1 for the exception type.
    const auto* signalDetails = dynamic_cast<const IScreenControllerAlarmDetails*>(signal.GetAlarmDetails());
    ASSERT_NE(signalDetails, nullptr);
    EXPECT_EQ(signalDetails->GetBoardType(), IScreenControllerAlarmDetails::BOARD_TYPE_NONE);
    EXPECT_EQ(signalDetails->GetSubExceptionType(), -1);
}

TEST(AlarmRecordTest, UrlChannelRecordNumbersItsUrlPulseAndTakesTheUrlTypeFromItsUrl)
{
    const auto intel = static_cast<Alarm::AlarmType>(100000);
    // Marked valid so that the record's copy can be told from one that was left out.
    IntelAlarmInfoStruct info;
    info.bValid = true;
    CChannelIntelUrlAlarm record(intel, "g", "d", kEncoder, "p", 1, "ch", "n", 2, "http://pic", info);
    EXPECT_EQ(record.GetAlarmPictureUrlType(), AlarmPictureUrlType::ALARM_PICTURE_BY_URL);
    // A record whose picture is known by URL answers both picture numbers with ALARM_NO_ID.
    EXPECT_EQ(record.GetAlarmPicID(), ALARM_NO_ID);
    EXPECT_EQ(record.GetAlarmPicID2(), ALARM_NO_ID);
    EXPECT_TRUE(record.GetIntelAlarmInfoData().bValid);
    record.SetPulseNo(5);
    // The trigger time in the text is 2, the second of the two times given, and not the occurred
    // time 1.
    EXPECT_EQ(PulseText(record.GetLastAlarmPulse()), "6/5/2/http://pic");
}

TEST(AlarmRecordTest, AccessControlRecordHandsBackTheWholeGatewayEvent)
{
    // The fields checked after construction get values that tell neighbours apart, such as 4, 5
    // and 6 for the customer numbers, so a mixed-up copy would show.
    ACSAlarmStruct event;
    event.iEventType = 1;
    event.iEventCode = 2;
    event.strCardNo = "card 7";
    event.strPictureURL = "http://face";
    event.strMac = "00:11";
    // The top bit is set, so a number narrowed or shortened on the way would not come back the
    // same.
    event.uiSerialNo = 0xFFFFFFF0U;
    event.iCaptureChannel = 3;
    event.struIdentityCard.strName = "name";
    event.struIdentityCard.iSex = 1;
    event.struIdentityCard.strEndDate = "2030-01-01";
    event.struCustomerNum.iAccessChannel = 4;
    event.struCustomerNum.iEntryTimes = 5;
    event.struCustomerNum.iExitTimes = 6;
    event.struCustomerNum.iTotalTimes = 11;
    CACSIntelAlarm record(kMotion, IAlarm::OBJECT_ACS_DOOR, "door", ALARM_NO_ID, "g", "Door 1", "d", 100, "p", 1, 2,
                          "T", &event);
    // The constructor got a pointer to this event. The change must not reach the record, which
    // shows that it keeps a copy and the caller may drop the event.
    event.strCardNo = "changed after construction";
    // Read through the extension view, where callers find GetAcsAlarmData.
    const ACSAlarmStruct copy = static_cast<IAcsAlarm&>(record).GetAcsAlarmData();
    EXPECT_EQ(copy.iEventType, 1);
    EXPECT_EQ(copy.iEventCode, 2);
    EXPECT_EQ(copy.strCardNo, "card 7");
    EXPECT_EQ(copy.strPictureURL, "http://face");
    EXPECT_EQ(copy.strMac, "00:11");
    EXPECT_EQ(copy.uiSerialNo, 0xFFFFFFF0U);
    EXPECT_EQ(copy.struIdentityCard.iSex, 1);
    EXPECT_EQ(copy.struIdentityCard.strEndDate, "2030-01-01");
    EXPECT_EQ(copy.struCustomerNum.iAccessChannel, 4);
    EXPECT_EQ(copy.struCustomerNum.iEntryTimes, 5);
    EXPECT_EQ(copy.struCustomerNum.iExitTimes, 6);
    EXPECT_EQ(record.GetAbstractObjectID(), ALARM_NO_ID);
    EXPECT_EQ(record.GetAlarmPicID(), 1U);
    EXPECT_EQ(record.GetAlarmPicID2(), 2U);
    EXPECT_EQ(record.GetLastAlarmPulse()->GetTriggerTime(), 100);
    record.SetPulseNo(9);
    // The number was set on the object and is read through the extension, so both reach the same
    // pulse.
    EXPECT_EQ(static_cast<IAcsAlarm&>(record).GetLastAlarmPulse()->GetPulseNo(), 9U);
}

// A record deleted through its extension view gives its own chunk back to its own pool.
TEST(AlarmRecordTest, ARecordDeletedThroughEitherViewReturnsItsChunk)
{
    const ACSAlarmStruct event;
    auto* acs = new CACSIntelAlarm(kMotion, IAlarm::OBJECT_ACS_DOOR, "door", ALARM_NO_ID, "g", "Door", "d", 1, "p", 1,
                                   2, "T", &event);
    // The address of the whole object. A pointer to the extension view may lie further in, so
    // comparing view addresses would not show whether the chunk was reused.
    void* chunk = acs;
    // A virtual destructor leads the delete back to the full object, and the class's own operator
    // delete then gets the chunk's start. Freeing at the view's address would give the pool a
    // wrong one.
    delete static_cast<IAcsAlarm*>(acs);
    auto* again = new CACSIntelAlarm(kMotion, IAlarm::OBJECT_ACS_DOOR, "door", ALARM_NO_ID, "g", "Door", "d", 1, "p", 1,
                                     2, "T", &event);
    // The pool is expected to hand out the chunk freed last, so nothing else of this class may be
    // created or deleted in between. The old address is compared, not followed.
    EXPECT_EQ(static_cast<void*>(again), chunk);
    // The second way out, through the base view. Two casts are needed because the class reaches
    // IAlarm by two bases.
    delete static_cast<IAlarm*>(static_cast<CBaseAlarm*>(again));

    auto* extra = new CExtraInfoAlarm(kMotion, "g", "d", kEncoder, "p", 1, "x");
    void* extraChunk = extra;
    delete static_cast<IExtraInfoAlarm*>(extra);
    auto* extraAgain = new CExtraInfoAlarm(kMotion, "g", "d", kEncoder, "p", 1, "y");
    EXPECT_EQ(static_cast<void*>(extraAgain), extraChunk);
    // The old record said "x", so the reused chunk has been constructed afresh.
    EXPECT_EQ(extraAgain->GetExtraInfo(), "y");
    delete static_cast<IAlarm*>(static_cast<CBaseAlarm*>(extraAgain));
}

TEST(AlarmRecordTest, EachClassReusesItsOwnChunks)
{
    // Channel and one-picture records are both held as IAlarm pointers here, so addresses of the
    // same class can be compared directly.
    IAlarm* first = new CChannelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "c", "n", 1, 2);
    void* chunk = first;
    delete first;
    IAlarm* intel = new CIntelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "c", "n", 1);
    // The channel chunk is free at this moment, yet a record of another class must not take it.
    EXPECT_NE(static_cast<void*>(intel), chunk);
    IAlarm* second = new CChannelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "c", "n", 1, 2);
    // The freed chunk waited in its own pool while the other class allocated.
    EXPECT_EQ(static_cast<void*>(second), chunk);
    // This class takes one picture number, so the second answers as unset.
    EXPECT_EQ(intel->GetAlarmPicID2(), ALARM_NO_ID);
    void* intelChunk = intel;
    delete intel;
    IAlarm* third = new CChannelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "c", "n", 1, 2);
    // The same check the other way round: a freed one-picture chunk is not given to a channel
    // record.
    EXPECT_NE(static_cast<void*>(third), intelChunk);
    IAlarm* intelAgain = new CIntelAlarm(kMotion, "g", "d", kEncoder, "p", 1, "c", "n", 1);
    EXPECT_EQ(static_cast<void*>(intelAgain), intelChunk);
    // Deletes the three records still alive. `first` and `intel` were deleted above and their
    // chunks belong to `second` and `intelAgain` now.
    delete intelAgain;
    delete third;
    delete second;
}
} // namespace
} // namespace tessel

#include "logical/Alarm/ACSAlarmFactory.h"

#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/Internal/XmlNesting.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Alarm/ACSAlarmStruct.h>

#include <Tamber/Log.h>
#include <Tamber/TimeUtil.h>

#include <tinyxml.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <new>

namespace tessel
{
namespace
{
const char* const kFactoryName = "CACSAlarmFactory";
const char* const kLogCategory = "[AlarmFactory]";
const Alarm::AlarmType kUnknownEvent = static_cast<Alarm::AlarmType>(300000);

// Consecutive event codes map one to one onto consecutive alarm types, all of one object type.
struct EventCodeRun
{
    int iFirstCode;
    int iLastCode;
    std::int32_t iFirstAlarmType;
    IAlarm::ObjectType eObjectType;
};

// In ascending code order; codes between two runs are not known.
const EventCodeRun kEventCodeRuns[] = {
    {0x10301, 0x10301, 200000, IAlarm::OBJECT_ACS_DEVICE},
    {0x10302, 0x10302, 200002, IAlarm::OBJECT_ACS_DEVICE},
    {0x10303, 0x10304, 200009, IAlarm::OBJECT_ACS_DEVICE},
    {0x10305, 0x10305, 200001, IAlarm::OBJECT_ACS_DEVICE},
    {0x10306, 0x10306, 200011, IAlarm::OBJECT_ACS_DEVICE},
    {0x10307, 0x10307, 200003, IAlarm::OBJECT_ACS_DEVICE},
    {0x10308, 0x10311, 200012, IAlarm::OBJECT_ACS_DEVICE},
    {0x10312, 0x10312, 200004, IAlarm::OBJECT_ACS_DEVICE},
    {0x10313, 0x10314, 200022, IAlarm::OBJECT_ACS_DEVICE},
    {0x10315, 0x10318, 200500, IAlarm::OBJECT_ACS_ZONE},
    {0x10319, 0x1031B, 200024, IAlarm::OBJECT_ACS_DEVICE},
    {0x1031C, 0x1031E, 200005, IAlarm::OBJECT_ACS_DEVICE},
    {0x1031F, 0x10329, 200027, IAlarm::OBJECT_ACS_DEVICE},
    {0x1032A, 0x1032B, 200038, IAlarm::OBJECT_ACS_ZONE},
    {0x1032C, 0x1032C, 200040, IAlarm::OBJECT_ACS_DEVICE},
    {0x1032D, 0x1032E, 200504, IAlarm::OBJECT_ACS_ALARM_INPUT},
    {0x1032F, 0x1032F, 200008, IAlarm::OBJECT_ACS_DEVICE},
    {0x10331, 0x10331, 201027, IAlarm::OBJECT_ACS_DOOR},
    {0x10332, 0x10334, 200043, IAlarm::OBJECT_ACS_DEVICE},
    {0x10335, 0x10335, 200065, IAlarm::OBJECT_ACS_DEVICE},
    {0x10336, 0x10337, 201044, IAlarm::OBJECT_ACS_DOOR},
    {0x10338, 0x10339, 200052, IAlarm::OBJECT_ACS_DEVICE},
    {0x1033A, 0x1033A, 200082, IAlarm::OBJECT_ACS_DEVICE},
    {0x10340, 0x10343, 200054, IAlarm::OBJECT_ACS_DEVICE},
    {0x10344, 0x10345, 201058, IAlarm::OBJECT_ACS_DOOR},
    {0x10346, 0x10349, 200060, IAlarm::OBJECT_ACS_DEVICE},
    {0x1034A, 0x10353, 200072, IAlarm::OBJECT_ACS_DEVICE},
    {0x10354, 0x10355, 201060, IAlarm::OBJECT_ACS_DOOR},
    {0x10356, 0x1035B, 200066, IAlarm::OBJECT_ACS_DEVICE},
    {0x1035C, 0x10366, 200084, IAlarm::OBJECT_ACS_DEVICE},
    {0x10370, 0x1037D, 200095, IAlarm::OBJECT_ACS_DEVICE},
    {0x30101, 0x30102, 202103, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30103, 0x30112, 202052, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30113, 0x30113, 201022, IAlarm::OBJECT_ACS_DOOR},
    {0x30114, 0x30114, 201024, IAlarm::OBJECT_ACS_DOOR},
    {0x30115, 0x30115, 202015, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30116, 0x30116, 202018, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30117, 0x30117, 202021, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30118, 0x30119, 202025, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30120, 0x30138, 202027, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30139, 0x3013E, 201062, IAlarm::OBJECT_ACS_DOOR},
    {0x3013F, 0x30141, 202105, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30150, 0x30153, 202108, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30154, 0x30156, 201041, IAlarm::OBJECT_ACS_DOOR},
    {0x30160, 0x3016A, 201070, IAlarm::OBJECT_ACS_DOOR},
    {0x3016B, 0x3016B, 202112, IAlarm::OBJECT_ACS_CARD_READER},
    {0x3016C, 0x3016D, 202118, IAlarm::OBJECT_ACS_CARD_READER},
    {0x3016E, 0x3016E, 202113, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30201, 0x30201, 202004, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30202, 0x30206, 202068, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30207, 0x30207, 202014, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30208, 0x30208, 202013, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30209, 0x3020B, 202073, IAlarm::OBJECT_ACS_CARD_READER},
    {0x3020C, 0x3020D, 202005, IAlarm::OBJECT_ACS_CARD_READER},
    {0x3020E, 0x3020F, 202016, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30210, 0x30211, 202019, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30212, 0x30214, 202022, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30301, 0x30301, 202007, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30302, 0x30307, 202079, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30308, 0x30308, 202008, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30309, 0x3030D, 201031, IAlarm::OBJECT_ACS_DOOR},
    {0x3030E, 0x3030E, 201023, IAlarm::OBJECT_ACS_DOOR},
    {0x3030F, 0x30312, 201018, IAlarm::OBJECT_ACS_DOOR},
    {0x30313, 0x30317, 202085, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30318, 0x30319, 201025, IAlarm::OBJECT_ACS_DOOR},
    {0x30321, 0x30321, 202115, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30322, 0x30322, 202117, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30401, 0x30402, 202009, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30501, 0x30501, 202090, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30601, 0x30602, 202091, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30603, 0x30603, 201036, IAlarm::OBJECT_ACS_DOOR},
    {0x30604, 0x30604, 201004, IAlarm::OBJECT_ACS_DOOR},
    {0x30605, 0x30605, 202011, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30606, 0x30606, 201005, IAlarm::OBJECT_ACS_DOOR},
    {0x30700, 0x30700, 201013, IAlarm::OBJECT_ACS_DOOR},
    {0x30701, 0x30702, 201002, IAlarm::OBJECT_ACS_DOOR},
    {0x30703, 0x30703, 201037, IAlarm::OBJECT_ACS_DOOR},
    {0x30704, 0x30705, 201000, IAlarm::OBJECT_ACS_DOOR},
    {0x30706, 0x30706, 201029, IAlarm::OBJECT_ACS_DOOR},
    {0x30801, 0x30801, 201012, IAlarm::OBJECT_ACS_DOOR},
    {0x30802, 0x30802, 202012, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30901, 0x30901, 201010, IAlarm::OBJECT_ACS_DOOR},
    {0x30902, 0x30903, 202002, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30904, 0x30904, 201008, IAlarm::OBJECT_ACS_DOOR},
    {0x30905, 0x30906, 202093, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30907, 0x30907, 201014, IAlarm::OBJECT_ACS_DOOR},
    {0x30908, 0x30909, 202095, IAlarm::OBJECT_ACS_CARD_READER},
    {0x3090A, 0x3090A, 201016, IAlarm::OBJECT_ACS_DOOR},
    {0x3090B, 0x3090B, 201009, IAlarm::OBJECT_ACS_DOOR},
    {0x30910, 0x30910, 202116, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30A01, 0x30A01, 201011, IAlarm::OBJECT_ACS_DOOR},
    {0x30A02, 0x30A02, 201038, IAlarm::OBJECT_ACS_DOOR},
    {0x30A03, 0x30A03, 201015, IAlarm::OBJECT_ACS_DOOR},
    {0x30A04, 0x30A04, 201017, IAlarm::OBJECT_ACS_DOOR},
    {0x30B01, 0x30B02, 202097, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30B03, 0x30B03, 201039, IAlarm::OBJECT_ACS_DOOR},
    {0x30B04, 0x30B04, 202000, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30B05, 0x30B05, 202099, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30C01, 0x30C02, 200046, IAlarm::OBJECT_ACS_DEVICE},
    {0x30C03, 0x30C03, 202100, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30C04, 0x30C04, 201030, IAlarm::OBJECT_ACS_DOOR},
    {0x30D01, 0x30D02, 202101, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30D03, 0x30D03, 200048, IAlarm::OBJECT_ACS_DEVICE},
    {0x30D04, 0x30D04, 200064, IAlarm::OBJECT_ACS_DEVICE},
    {0x30D05, 0x30D06, 201006, IAlarm::OBJECT_ACS_DOOR},
    {0x30E01, 0x30E01, 201040, IAlarm::OBJECT_ACS_DOOR},
    {0x30F01, 0x30F04, 200508, IAlarm::OBJECT_ACS_ALARM_INPUT},
    {0x30F05, 0x30F05, 202001, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30F06, 0x30F08, 202076, IAlarm::OBJECT_ACS_CARD_READER},
    {0x30F09, 0x30F09, 201028, IAlarm::OBJECT_ACS_DOOR},
    {0x30F0A, 0x30F0A, 200083, IAlarm::OBJECT_ACS_DEVICE},
    {0x30F0B, 0x30F0C, 201068, IAlarm::OBJECT_ACS_DOOR},
    {0x31000, 0x3100C, 201083, IAlarm::OBJECT_ACS_DOOR},
    {0x3FF04, 0x3FF04, 200049, IAlarm::OBJECT_ACS_DEVICE},
    {0x3FF06, 0x3FF07, 200041, IAlarm::OBJECT_ACS_DEVICE},
    {0x90001, 0x90002, 200506, IAlarm::OBJECT_ACS_ALARM_INPUT},
};

// One value element of the event XML and the field it sets; exactly one of the members is set.
template <class Record> struct XmlField
{
    const char* name;
    std::int32_t Record::*number;
    std::uint32_t Record::*unsignedNumber;
    std::string Record::*text;
};

template <class Record> constexpr XmlField<Record> Number(const char* name, std::int32_t Record::*member)
{
    return {name, member, nullptr, nullptr};
}
template <class Record> constexpr XmlField<Record> Unsigned(const char* name, std::uint32_t Record::*member)
{
    return {name, nullptr, member, nullptr};
}
template <class Record> constexpr XmlField<Record> Text(const char* name, std::string Record::*member)
{
    return {name, nullptr, nullptr, member};
}

using A = ACSAlarmStruct;
const XmlField<A> kEventFields[] = {
    Number<A>("ExtEventType", &A::iEventType),
    Number<A>("ExtEventMainDevID", &A::iMainDevID),
    Number<A>("ExtEventCode", &A::iEventCode),
    Number<A>("ExtEventTrigger", &A::iTrigger),
    Number<A>("ExtEventDoorID", &A::iDoorID),
    Number<A>("ExtEventSubDevID", &A::iSubDevID),
    Number<A>("ExtEventReaderID", &A::iReaderID),
    Number<A>("ExtEventCardReaderKind", &A::iCardReaderKind),
    Text<A>("ExtEventCardNo", &A::strCardNo),
    Number<A>("ExtEventInOut", &A::iInOut),
    Number<A>("ExtEventVerifyID", &A::iVerifyID),
    Number<A>("ExtEventRoleID", &A::iRoleID),
    Number<A>("ExtEventEventAlarmInID", &A::iEventAlarmInID),
    Number<A>("ExtEventAlarmOutID", &A::iAlarmOutID),
    Number<A>("ExtEventAlarmInID", &A::iAlarmInID),
    Text<A>("ExtEventPictureURL", &A::strPictureURL),
    Number<A>("ExtEventWhiteListNo", &A::iWhiteListNo),
    Number<A>("ExtEventReportChannel", &A::iReportChannel),
    Unsigned<A>("ExtEventSerialNo", &A::uiSerialNo),
    Number<A>("ExtEventCardType", &A::iCardType),
    Number<A>("ExtEventCaptureChannel", &A::iCaptureChannel),
    Text<A>("ExtEventMac", &A::strMac),
    Number<A>("ExtEventSwipeCardType", &A::iSwipeCardType),
    Number<A>("ExtEventDistractID", &A::iDistractID),
};

using I = ACSIdentityCardInfo;
const XmlField<I> kIdentityCardFields[] = {
    Text<I>("Name", &I::strName),
    Number<I>("Sex", &I::iSex),
    Number<I>("Nation", &I::iNation),
    Text<I>("Birth", &I::strBirth),
    Text<I>("Address", &I::strAddress),
    Text<I>("IdNum", &I::strIdNum),
    Text<I>("IssuingAuthority", &I::strIssuingAuthority),
    Number<I>("TermOfValidity", &I::iTermOfValidity),
    Text<I>("StartDate", &I::strStartDate),
    Text<I>("EndDate", &I::strEndDate),
};

using C = ACSCustomerNumInfo;
const XmlField<C> kCustomerNumFields[] = {
    Number<C>("AccessChannel", &C::iAccessChannel),
    Number<C>("EntryTimes", &C::iEntryTimes),
    Number<C>("ExitTimes", &C::iExitTimes),
    Number<C>("TotalTimes", &C::iTotalTimes),
};

// TinyXML parses nested elements recursively, so a text nested deep enough overflows the alarm work
// thread's stack. An event is a root, its values and two blocks of values (three levels, a few kilobytes
// at most): a text nested deeper than a few levels, or longer than any event, is refused before parsing.
// The length bounds the nesting even of a text the scan misjudged.
constexpr int kMaxEventNesting = 8;
constexpr std::size_t kMaxEventTextLength = 16 * 1024;

bool IsReadableEventText(const std::string& text)
{
    return text.size() <= kMaxEventTextLength && details::XmlNestsWithin(text.c_str(), kMaxEventNesting);
}

const char* const kIdentityCardBlock = "ExtEventIdentityCardInfo";
const char* const kCustomerNumBlock = "ExtEventCustomerNumInfo";

std::string ElementName(const TiXmlElement& element)
{
    return element.ValueStr();
}

std::string ElementText(const TiXmlElement& element)
{
    const char* text = element.GetText();
    return text == nullptr ? std::string() : std::string(text);
}

template <class Record, std::size_t N>
void SetField(Record& record, const XmlField<Record> (&fields)[N], const std::string& name, const std::string& value)
{
    for (const XmlField<Record>& field : fields)
    {
        if (name != field.name)
        {
            continue;
        }
        if (field.number != nullptr)
        {
            record.*field.number = StdStringToInt(value);
        }
        else if (field.unsignedNumber != nullptr)
        {
            record.*field.unsignedNumber = StdStringToUInt(value);
        }
        else
        {
            record.*field.text = value;
        }
        return;
    }
}

// The value elements directly under a block.
template <class Record, std::size_t N>
void ReadBlock(const TiXmlElement& block, Record& record, const XmlField<Record> (&fields)[N])
{
    for (const TiXmlElement* child = block.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
    {
        SetField(record, fields, ElementName(*child), ElementText(*child));
    }
}

// The store takes 32-bit lengths: a longer picture is refused rather than cut.
unsigned int KeepPicture(unsigned char* data, unsigned long long length)
{
    if (length == 0 || length > std::numeric_limits<unsigned int>::max())
    {
        return ALARM_NO_ID;
    }
    return Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPic(data, static_cast<unsigned int>(length),
                                                                             false);
}

void FreePictures(unsigned int picID, unsigned int picID2)
{
    details::FreeKeptPicture(picID);
    details::FreeKeptPicture(picID2);
}
// The object an event names: the device unless the device's own object is found.
struct NamedObject
{
    std::string strGUID;
    std::string strName;
};

template <class Record>
void NameObject(bool (CInterfaceSet::*lookup)(Record&, const std::string&, unsigned int) const,
                std::string Record::*guid, std::string Record::*name, const std::string& deviceGUID,
                unsigned int number, NamedObject& object)
{
    Record record;
    if ((Tamber::CSingleton<CInterfaceSet>::Instance()->*lookup)(record, deviceGUID, number))
    {
        object.strGUID = record.*guid;
        object.strName = record.*name;
    }
}
} // namespace

void CACSAlarmFactory::ReceiveRawData(const Zebo::struZeboEventInfo& event, const char* text)
{
    CACSAlarmTask* task = CACSAlarmTask::Take(kFactoryName, 0, [this](const RawACSAlarm& raw) { ProduceEIT(raw); });
    if (task == nullptr)
    {
        return;
    }
    RawACSAlarm& raw = task->GetRaw();
    raw.struEvent = event;
    try
    {
        if (text != nullptr)
        {
            raw.strText = text;
        }
    }
    catch (const std::bad_alloc&)
    {
        // Nothing is kept yet: the task's chunk goes back to its pool.
        delete task;
        details::LogAlarmTaskNoMemory(kFactoryName, 0);
        return;
    }
    // The second picture is kept like the first: the temporary-file path would lose it.
    raw.uiPicID = KeepPicture(event.pPicData, event.ullPicLen);
    raw.uiPicID2 = KeepPicture(event.pPicData2, event.ullPicLen2);
    const unsigned int picID = raw.uiPicID;
    const unsigned int picID2 = raw.uiPicID2;
    if (!PostAlarmTask(task))
    {
        FreePictures(picID, picID2);
    }
}

void CACSAlarmFactory::ProduceEIT(const RawACSAlarm& raw)
{
    ACSAlarmStruct parsed;
    ParseAlarmInfo(raw.strText, parsed);
    parsed.iEventCode = raw.struEvent.iEventCode;

    IAlarm::ObjectType objectType = IAlarm::OBJECT_NONE;
    const Alarm::AlarmType alarmType = GetAlarmTypeAndObjTypeByEventCode(objectType, parsed.iEventCode);
    const std::string deviceGUID = BoundedTextToStdString(raw.struEvent.szDeviceGUID);
    CInterfaceSet* devices = Tamber::CSingleton<CInterfaceSet>::Instance();
    AbstractNorvDeviceStruct device;
    if (alarmType == kUnknownEvent || !devices->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID))
    {
        FreePictures(raw.uiPicID, raw.uiPicID2);
        return;
    }

    const std::time_t occurred = Tamber::TimeUtil::StrDatetime2TimeT(BoundedTextToStdString(raw.struEvent.szOccurTime));
    NamedObject object{deviceGUID, device.strDeviceName};
    switch (objectType)
    {
    case IAlarm::OBJECT_ACS_DOOR:
        NameObject(&CInterfaceSet::GetDoorStructByDeviceGUIDAndDoorNo, &AbstractACSDoorStruct::strDoorGUID,
                   &AbstractACSDoorStruct::strDoorName, deviceGUID, static_cast<unsigned int>(parsed.iDoorID), object);
        break;
    case IAlarm::OBJECT_ACS_CARD_READER:
        NameObject(&CInterfaceSet::GetCardReaderStructByDeviceGUIDAndCardReaderNo,
                   &AbstractACSCardReaderStruct::strCardReaderGUID, &AbstractACSCardReaderStruct::strCardReaderName,
                   deviceGUID, static_cast<unsigned int>(parsed.iReaderID), object);
        break;
    case IAlarm::OBJECT_ACS_ALARM_INPUT:
        NameObject(&CInterfaceSet::GetAlarmInputStructByDeviceGUIDAndAlarmInputNo,
                   &AbstractAlarmInputStruct::strAlarmInputGUID, &AbstractAlarmInputStruct::strAlarmInputName,
                   deviceGUID, static_cast<unsigned int>(parsed.iEventAlarmInID), object);
        break;
    case IAlarm::OBJECT_ACS_ZONE:
        // Zones count from 0, the event's alarm input IDs from 1.
        NameObject(&CInterfaceSet::GetRegionStructByDeviceGUIDAndRegionInputNo, &AbstractRegionStruct::strRegionGUID,
                   &AbstractRegionStruct::strRegionName, deviceGUID, static_cast<unsigned int>(parsed.iAlarmInID) - 1u,
                   object);
        break;
    default:
        break;
    }

    CACSIntelAlarm* alarm = nullptr;
    try
    {
        alarm = new CACSIntelAlarm(alarmType, objectType, object.strGUID, ALARM_NO_ID, deviceGUID, object.strName,
                                   device.strDeviceName, occurred, device.strPluginID, raw.uiPicID, raw.uiPicID2,
                                   BoundedTextToStdString(raw.struEvent.szDescription), &parsed);
    }
    catch (const std::bad_alloc&)
    {
        FreePictures(raw.uiPicID, raw.uiPicID2);
        throw;
    }
    Tamber::CSingleton<CAlarmCenter>::Instance()->PushAlarm(static_cast<CBaseAlarm*>(alarm));
}

void CACSAlarmFactory::ParseAlarmInfo(const std::string& text, ACSAlarmStruct& result)
{
    if (!IsReadableEventText(text))
    {
        // Read like a text that does not parse: the event's values stay unset.
        TLOG_ERROR(kLogCategory,
                   "CACSAlarmFactory refused an event text of %u bytes: longer than %u bytes or nested "
                   "deeper than %d levels.",
                   static_cast<unsigned int>(text.size()), static_cast<unsigned int>(kMaxEventTextLength),
                   kMaxEventNesting);
        return;
    }
    // The text is read as one element, not as a document: a declaration or comment first yields nothing.
    // Whatever children the parser built before an error are still read.
    TiXmlElement root(text);
    root.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    for (const TiXmlElement* child = root.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
    {
        const std::string name = ElementName(*child);
        if (name == kIdentityCardBlock)
        {
            ReadBlock(*child, result.struIdentityCard, kIdentityCardFields);
        }
        else if (name == kCustomerNumBlock)
        {
            ReadBlock(*child, result.struCustomerNum, kCustomerNumFields);
        }
        else
        {
            SetField(result, kEventFields, name, ElementText(*child));
        }
    }
}

Alarm::AlarmType CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(IAlarm::ObjectType& objectType,
                                                                     const int& eventCode)
{
    const EventCodeRun* run =
        std::upper_bound(std::begin(kEventCodeRuns), std::end(kEventCodeRuns), eventCode,
                         [](int code, const EventCodeRun& candidate) { return code < candidate.iFirstCode; });
    if (run == std::begin(kEventCodeRuns) || eventCode > (--run)->iLastCode)
    {
        return kUnknownEvent;
    }
    objectType = run->eObjectType;
    return static_cast<Alarm::AlarmType>(run->iFirstAlarmType + (eventCode - run->iFirstCode));
}
} // namespace tessel

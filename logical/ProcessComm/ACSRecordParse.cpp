// The parsers of the access-control records of the video-wall messages.

#include "logical/Common/ConvertUtil.h"
#include "logical/ProcessComm/ACSAlarmInfo.h"
#include "logical/ProcessComm/ACSDevice.h"
#include "logical/ProcessComm/ACSDeviceList.h"

#include <CMarkupSTL/MarkupSTL.h>

namespace Tessel
{
namespace
{
// The text of the next child of that name, when there is one.
bool Child(CMarkupSTL& xml, const char* name, std::string& text)
{
    if (!xml.FindChildElem(name))
    {
        return false;
    }
    text = xml.GetChildData();
    return true;
}

bool Child(CMarkupSTL& xml, const char* name, int& value)
{
    std::string text;
    if (!Child(xml, name, text))
    {
        return false;
    }
    value = tessel::StdStringToInt(text);
    return true;
}

// The first of the four names found, each searched from where the last search left off.
template <class T> bool FirstOf(CMarkupSTL& xml, const char* const (&names)[4], T& value)
{
    for (const char* name : names)
    {
        if (Child(xml, name, value))
        {
            return true;
        }
    }
    return false;
}

// The markup is read from its root element; false for an empty text.
bool Open(const std::string& text, CMarkupSTL& xml)
{
    return !text.empty() && xml.SetDoc(text) && xml.FindElem();
}
} // namespace

void ACSAlarmInfo::Parse(const std::string& text)
{
    CMarkupSTL xml;
    if (!Open(text, xml))
    {
        return;
    }
    std::string time;
    bValid |= Child(xml, "AlarmMajor", iAlarmMajor);
    bValid |= Child(xml, "AlarmMinor", iAlarmMinor);
    if (Child(xml, "AlarmTime", time))
    {
        llAlarmTime = tessel::StdStringToLong(time);
        bValid = true;
    }
    bValid |= Child(xml, "DeviceId", strDeviceID);
    bValid |= Child(xml, "DoorId", strDoorID);
    bValid |= Child(xml, "CardReaderId", strCardReaderID);
    bValid |= Child(xml, "AlarmInputId", strAlarmInputID);
}

void ACSEntity::Parse(const std::string& text)
{
    CMarkupSTL xml;
    if (!Open(text, xml))
    {
        return;
    }
    static const char* const kIDs[4] = {"doorId", "cardReaderId", "alarmInputId", "zoneInputId"};
    static const char* const kNames[4] = {"doorName", "cardReaderName", "alarmInputName", "zoneInputName"};
    static const char* const kNumbers[4] = {"doorNo", "cardReaderNo", "alarmInputNo", "zoneInputNo"};
    bValid |= FirstOf(xml, kIDs, strID);
    bValid |= Child(xml, "parentId", strParentID);
    bValid |= FirstOf(xml, kNames, strName);
    FirstOf(xml, kNumbers, iNo);
}

void ACSDevice::Parse(const std::string& text)
{
    CMarkupSTL xml;
    if (!Open(text, xml))
    {
        return;
    }
    bValid |= Child(xml, "deviceId", strDeviceID);
    bValid |= Child(xml, "deviceName", strDeviceName);
    bValid |= Child(xml, "deviceType", iDeviceType);
    bValid |= Child(xml, "deviceIp", strDeviceIP);
    bValid |= Child(xml, "devicePort", iDevicePort);
    bValid |= Child(xml, "userName", strUserName);
    bValid |= Child(xml, "password", strPassword);
    bValid |= Child(xml, "serials", strSerials);
    const struct
    {
        const char* list;
        const char* entry;
        std::vector<ACSEntity>* entities;
    } lists[] = {{"doorList", "door", &vecDoors},
                 {"cardReaderList", "cardReader", &vecCardReaders},
                 {"alarmInputList", "alarmInput", &vecAlarmInputs},
                 {"zoneInputList", "zoneInput", &vecZoneInputs}};
    for (const auto& list : lists)
    {
        if (!xml.FindChildElem(list.list))
        {
            continue;
        }
        xml.IntoElem();
        while (xml.FindChildElem(list.entry))
        {
            ACSEntity entity(xml.GetChildSubDoc());
            if (entity.bValid)
            {
                list.entities->push_back(entity);
            }
        }
        xml.OutOfElem();
        bValid = true;
    }
}

void ACSDeviceList::Parse(const std::string& text)
{
    CMarkupSTL xml;
    if (!Open(text, xml))
    {
        return;
    }
    while (xml.FindChildElem("deviceID"))
    {
        vecDeviceIDs.push_back(xml.GetChildData());
        bValid = true;
    }
}
} // namespace Tessel

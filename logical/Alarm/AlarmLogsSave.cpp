/*
 * Turns alarm callbacks into rows of the local alarm log. BeginAlarm and AlarmPulseCallBack
 * resolve the alarm's object to an Element through the group manager or the access-control facade,
 * then pass it to WriteRow, which takes a log ID, caches it and adds the row. The last pulse
 * decides which of the two writes: the first returns when there is one, the second when there is
 * none. SetAlarmUrl later addresses a row by the alarm ID and pulse number it was written with.
 * Nothing is kept between calls but an optional log pointer.
 */
#include "logical/Alarm/AlarmLogsSave.h"

#include "logical/Alarm/Alarm.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "logical/Local/AlarmLogStruct.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"

#include <PluginAPI/Alarm/AlarmFacadeLookup.h>
#include <PluginAPI/Device/AbstractACSCardReader.h>
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractRegion.h>
#include <Tamber/Singleton.h>

namespace tessel
{
namespace
{
// Takes the place of the pulse number, in the row and in its cache key, when the row is written at
// the beginning of an alarm.
constexpr unsigned int kBeginPulse = 0xFFFFFFFF;
// Goes into the row's server ID when the picture comes by URL; other rows carry -1 there.
constexpr int kPictureByUrlServerID = -199;

// The columns of a row that describe the alarm's object. The defaults are what gets logged when
// the object stays unresolved: type none, empty names, ID -1.
struct Element
{
    LocalLog::ElementType eType = LocalLog::ELEMENT_NONE;
    std::string strGroupName;
    std::string strName;
    int iID = -1;
    std::string strStorageServerGUID;
};

CGroupManager* Groups()
{
    return Tamber::CSingleton<CGroupManager>::Instance();
}

// The camera node as an element of type 0.
Element CameraElement(const CGroupManager::CameraRef& camera)
{
    Element element;
    element.eType = LocalLog::ELEMENT_CAMERA;
    element.strGroupName = camera->GetGroupName();
    element.strName = camera->GetCameraName();
    element.iID = static_cast<int>(camera->GetID());
    element.strStorageServerGUID = camera->GetStorageServerGUID();
    return element;
}

// Asks for the camera linked to the alarm, which need not be the one that raised it. Empty when no
// camera node has that ID.
std::string LinkedStorageServerGUID(const IAlarm* alarm)
{
    const CGroupManager::CameraRef camera = Groups()->FindCameraByID(alarm->GetCameraID());
    return camera ? camera->GetStorageServerGUID() : std::string();
}

// On false the element is untouched, and both callers then write no row at all.
bool ChannelElement(const IAlarm* alarm, Element& element)
{
    CGroupManager::GroupRef group;
    CGroupManager::CameraRef camera;
    if (!Groups()->FindGroupAndCameraByIChannelGUID(group, camera, alarm->GetObjectGUID(), alarm->GetPluginID()) ||
        !camera)
    {
        return false;
    }
    element = CameraElement(camera);
    // Replaces the server that CameraElement took from the channel's own camera, even by an empty
    // one. With an alarm raised on camera A and linked to camera B, the row names A but carries
    // B's server.
    element.strStorageServerGUID = LinkedStorageServerGUID(alarm);
    return true;
}

// The panel and access-control elements carry only the linked camera's storage server.
Element LinkedOnly(LocalLog::ElementType type, const IAlarm* alarm)
{
    Element element;
    element.eType = type;
    element.strStorageServerGUID = LinkedStorageServerGUID(alarm);
    return element;
}

// Whatever is not OBJECT_CALVOR_FIRST becomes a zone, so callers must pass only the two panel
// types.
Element PanelElement(const IAlarm* alarm)
{
    return LinkedOnly(alarm->GetObjectType() == IAlarm::OBJECT_CALVOR_FIRST ? LocalLog::ELEMENT_CALVOR_PANEL
                                                                            : LocalLog::ELEMENT_CALVOR_PANEL_ZONE,
                      alarm);
}

LocalLog::ElementType AcsElementType(IAlarm::ObjectType type)
{
    switch (type)
    {
    case IAlarm::OBJECT_ACS_DEVICE:
        return LocalLog::ELEMENT_ACS_DEVICE;
    case IAlarm::OBJECT_ACS_DOOR:
        return LocalLog::ELEMENT_ACS_DOOR;
    case IAlarm::OBJECT_ACS_CARD_READER:
        return LocalLog::ELEMENT_ACS_CARD_READER;
    case IAlarm::OBJECT_ACS_ALARM_INPUT:
        return LocalLog::ELEMENT_ACS_ALARM_INPUT;
    // Reached by OBJECT_ACS_ZONE, the one remaining type the pulse handler passes in. A new
    // access-control type would be logged as a region too unless it gets its own case.
    default:
        return LocalLog::ELEMENT_ACS_REGION_INPUT;
    }
}

// Takes the name and ID of a copy the maker-device manager handed out, then gives the copy back.
template <class Object, class Read, class Release>
void NameFromCopy(Element& element, Object* object, Read read, Release release)
{
    if (object != nullptr)
    {
        read(*object, element);
        // The copy goes back only after the read, since the reader still needs the object; by then
        // the element holds its own string.
        release(object);
    }
}

// The access-control element, named by the maker-device manager behind the UI data controller; unnamed
// (ID -1) when there is no manager or it does not know the object.
Element FacadeElement(LocalLog::ElementType type, const IAlarm* alarm)
{
    // Type and storage server are set before any look-up, so they reach the row even if the object
    // is never named.
    Element element = LinkedOnly(type, alarm);
    const std::string guid = alarm->GetObjectGUID();
    if (guid.empty())
    {
        return element;
    }
    // What the lambda finds arrives through the captured element. The result of the call is not
    // used, because an unnamed element is still logged.
    CAlarmFacadeLookupSlot::With(
        [&](const IAlarmFacadeLookup& facade)
        {
            IAbstractNorvDeviceManager* manager = facade.GetNorvDeviceManager();
            if (manager == nullptr)
            {
                return false;
            }
            switch (alarm->GetObjectType())
            {
            case IAlarm::OBJECT_ACS_DEVICE:
            {
                // The manager fills a local struct here, so unlike the other cases there is no
                // copy to give back.
                AbstractNorvDeviceStruct device;
                if (manager->GetDeviceStructByGUID(device, guid))
                {
                    element.strName = device.strDeviceName;
                    element.iID = static_cast<int>(device.uiDeviceID);
                }
                break;
            }
            case IAlarm::OBJECT_ACS_DOOR:
                NameFromCopy(
                    element, manager->FindDoorByGUID(guid),
                    [](const IAbstractACSDoor& door, Element& named)
                    {
                        named.strName = door.GetDoorName();
                        named.iID = door.GetDoorNo();
                    },
                    [manager](IAbstractACSDoor* door) { manager->DestroyDoorCopy(door); });
                break;
            case IAlarm::OBJECT_ACS_CARD_READER:
                NameFromCopy(
                    element, manager->FindCardReaderByGUID(guid),
                    [](const IAbstractACSCardReader& reader, Element& named)
                    {
                        named.strName = reader.GetCardReaderName();
                        named.iID = reader.GetCardReaderNo();
                    },
                    [manager](IAbstractACSCardReader* reader) { manager->DestroyCardReaderCopy(reader); });
                break;
            case IAlarm::OBJECT_ACS_ALARM_INPUT:
                NameFromCopy(
                    element, manager->FindAlarmInputByGUID(guid),
                    [](const IAbstractAlarmInput& input, Element& named)
                    {
                        named.strName = input.GetAlarmInputName();
                        named.iID = static_cast<int>(input.GetAlarmInputID());
                    },
                    [manager](IAbstractAlarmInput* input) { manager->DestroyAlarmInputCopy(input); });
                break;
            default:
                NameFromCopy(
                    element, manager->FindRegionByGUID(guid),
                    [](const IAbstractRegion& zone, Element& named)
                    {
                        named.strName = zone.GetRegionName();
                        named.iID = zone.GetRegionNo();
                    },
                    [manager](IAbstractRegion* zone) { manager->DestroyRegionCopy(zone); });
                break;
            }
            return true;
        });
    return element;
}

// Tries the channel first and the region second, so the region wins when both are found. Without
// matching details, or with neither found, the element stays at its defaults and the caller still
// writes the row.
Element DeviceInfoElement(const IAlarm* alarm)
{
    Element element;
    const auto* details = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm->GetAlarmDetails());
    if (details == nullptr)
    {
        return element;
    }
    const std::string channelGUID = details->GetChannelGUID();
    if (!channelGUID.empty())
    {
        CGroupManager::GroupRef group;
        CGroupManager::CameraRef camera;
        if (Groups()->FindGroupAndCameraByIChannelGUID(group, camera, channelGUID, alarm->GetPluginID()) && camera)
        {
            // The camera keeps its own storage server here, whereas ChannelElement puts the linked
            // camera's in its place.
            element = CameraElement(camera);
        }
    }
    const std::string regionGUID = details->GetAbsRegionGUID();
    if (!regionGUID.empty())
    {
        CGroupManager::GroupRef group;
        CGroupManager::RegionRef region;
        if (Groups()->FindGroupAndRegionNodeByIAbsRegionGUID(group, region, regionGUID, alarm->GetPluginID()) && region)
        {
            element.eType = LocalLog::ELEMENT_ZONE;
            element.strGroupName = region->GetGroupName();
            element.strName = region->GetRegionName();
            element.iID = static_cast<int>(region->GetID());
            // Assigned in either case, so that the server of a channel found above cannot remain
            // beside the region's name.
            element.strStorageServerGUID =
                alarm->GetCameraID() != 0xFFFFFFFF ? LinkedStorageServerGUID(alarm) : std::string();
        }
    }
    return element;
}

// Shared last step of both handlers. The pulse number must be the one a later picture URL will
// arrive with, or kBeginPulse for a row without a pulse.
void WriteRow(ILogcalLog* log, const IAlarm* alarm, const Element& element, time_t occurTime, unsigned int pulseNo)
{
    unsigned int userID = 0xFFFFFFFF;
    std::string userName;
    UserRole::Type role{};
    const CUserConfig* users = Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
    if (users == nullptr || !users->GetCurrenUserInfo(userID, userName, role))
    {
        // Resets both values, as a failed query may have changed them. The row then has an empty
        // user name and the ID -1, which is what 0xFFFFFFFF becomes in the cast to int below.
        userID = 0xFFFFFFFF;
        userName.clear();
    }
    const CGroupManager::CameraRef related = Groups()->FindCameraByID(alarm->GetCameraID());
    const std::string relatedName = related ? related->GetCameraName() : std::string();

    const unsigned int logID = log->MakeAlarmLogID();
    if (logID == 0)
    {
        return; // no ID can be handed out now; a made-up one could take a stored row's place
    }
    // The ID is cached before the row is added, so a row never stands in the log without its key.
    // Pulse 3 of alarm 7 is filed under (7, 3), and the row carries the same two numbers.
    Tamber::CSingleton<CLogIDCacheManager>::Instance()->SetCache(AlarmLogIDKey{alarm->GetAlarmID(), pulseNo}, logID);
    const int serverID =
        alarm->GetAlarmPictureUrlType() == AlarmPictureUrlType::ALARM_PICTURE_BY_URL ? kPictureByUrlServerID : -1;
    const AlarmLogStruct row(logID, alarm->GetAlarmType(), occurTime, alarm->GetDeviceName(),
                             alarm->GetAbstrctDeviceGUID(), alarm->GetDeviceCategory(), element.strGroupName,
                             element.strName, element.eType, element.iID, userName, static_cast<int>(userID),
                             relatedName, alarm->GetRelatedHDDNames(), "", "", alarm->GetAlarmID(),
                             element.strStorageServerGUID, pulseNo, "", serverID);
    log->AddAlarmLog(row);
}
} // namespace

CAlarmLogsSave::CAlarmLogsSave(ILogcalLog* log) : m_pLog(log) {}

CAlarmLogsSave::~CAlarmLogsSave() = default;

// Resolved anew at each call rather than in the constructor, so the local store may come up after
// this listener. It can still be null, which is why each caller checks.
ILogcalLog* CAlarmLogsSave::Log() const
{
    return m_pLog != nullptr ? m_pLog : Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalLog();
}

// False means the alarm is wanted. This filter and the three after it turn nothing away, so what
// is logged is decided in the handlers alone.
bool CAlarmLogsSave::FilterAlarmType(Alarm::AlarmType /*type*/) const
{
    return false;
}

bool CAlarmLogsSave::FilterDevice(unsigned int /*deviceID*/, const std::string& /*pluginID*/) const
{
    return false;
}

bool CAlarmLogsSave::FilterChannel(unsigned int /*objectID*/) const
{
    return false;
}

bool CAlarmLogsSave::FilterAlarmInput(unsigned int /*objectID*/) const
{
    return false;
}

void CAlarmLogsSave::BeginAlarm(const IAlarm* alarm)
{
    ILogcalLog* log = Log();
    // An alarm that already has a pulse is left to AlarmPulseCallBack; logging it here as well
    // would give it a second row.
    if (alarm == nullptr || alarm->GetLastAlarmPulse() != nullptr || log == nullptr)
    {
        return;
    }
    Element element;
    // Held as int because the cases mix enumerators with the bare values 4 to 7, which are also
    // used in arithmetic.
    const int type = alarm->GetObjectType();
    switch (type)
    {
    case IAlarm::OBJECT_CHANNEL:
    case IAlarm::OBJECT_CHANNEL_URL:
        if (!ChannelElement(alarm, element))
        {
            return;
        }
        break;
    case IAlarm::OBJECT_ALARM_INPUT:
    {
        CGroupManager::GroupRef group;
        CGroupManager::AlarmInputRef input;
        if (!Groups()->FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(group, input, alarm->GetObjectGUID(),
                                                                      alarm->GetPluginID()) ||
            !input)
        {
            // An input the group manager does not know leaves no row, and no log ID is spent on
            // it.
            return;
        }
        element.eType = LocalLog::ELEMENT_ALARM_INPUT;
        element.strGroupName = input->GetGroupName();
        element.strName = input->GetAlarmInputName();
        element.iID = static_cast<int>(input->GetID());
        element.strStorageServerGUID = LinkedStorageServerGUID(alarm);
        break;
    }
    case 4:
    case 5:
    case 6:
    case 7:
        // Types 4 to 7 map onto four consecutive element types: 6 gives ELEMENT_SUB_BOARD + 2.
        // Both enumerations must keep that order. Name and ID come from the alarm itself; group
        // and storage server stay empty.
        element.eType = static_cast<LocalLog::ElementType>(LocalLog::ELEMENT_SUB_BOARD + (type - 4));
        element.strName = alarm->GetObjectName();
        element.iID = static_cast<int>(alarm->GetObjectID());
        break;
    case IAlarm::OBJECT_CALVOR_FIRST:
    case IAlarm::OBJECT_CALVOR_SECOND:
        element = PanelElement(alarm);
        break;
    // Other object types are still logged, with the default element.
    default:
        break;
    }
    WriteRow(log, alarm, element, alarm->GetOccurredTime(), kBeginPulse);
}

// The end of an alarm adds no row and changes none.
void CAlarmLogsSave::EndAlarm(const IAlarm* /*alarm*/) {}

void CAlarmLogsSave::AlarmPulseCallBack(const IAlarm* alarm)
{
    ILogcalLog* log = Log();
    const IAlarmPulse* pulse = alarm != nullptr ? alarm->GetLastAlarmPulse() : nullptr;
    if (pulse == nullptr || log == nullptr)
    {
        return;
    }
    Element element;
    switch (alarm->GetObjectType())
    {
    case IAlarm::OBJECT_CHANNEL:
    case IAlarm::OBJECT_CHANNEL_URL:
        if (!ChannelElement(alarm, element))
        {
            return;
        }
        break;
    // Found by channel ID instead of GUID, then given the linked camera's server just as
    // ChannelElement does.
    case IAlarm::OBJECT_QUELT_CHANNEL:
    {
        CGroupManager::GroupRef group;
        CGroupManager::CameraRef camera;
        if (!Groups()->FindGroupAndCameraByIChannelID(group, camera, static_cast<int>(alarm->GetObjectID()),
                                                      alarm->GetPluginID()) ||
            !camera)
        {
            return;
        }
        element = CameraElement(camera);
        element.strStorageServerGUID = LinkedStorageServerGUID(alarm);
        break;
    }
    // From here on a failed look-up no longer drops the row; it only leaves fields of the element
    // empty.
    case IAlarm::OBJECT_DEVICE_INFO:
        element = DeviceInfoElement(alarm);
        break;
    case IAlarm::OBJECT_ACS_DEVICE:
    case IAlarm::OBJECT_ACS_DOOR:
    case IAlarm::OBJECT_ACS_CARD_READER:
    case IAlarm::OBJECT_ACS_ALARM_INPUT:
    case IAlarm::OBJECT_ACS_ZONE:
        element = FacadeElement(AcsElementType(alarm->GetObjectType()), alarm);
        break;
    case IAlarm::OBJECT_CALVOR_FIRST:
    case IAlarm::OBJECT_CALVOR_SECOND:
        element = PanelElement(alarm);
        break;
    default:
        break;
    }
    // Time and number are the pulse's own, so repeated pulses of one alarm give separate rows and
    // separate cache keys.
    WriteRow(log, alarm, element, pulse->GetTriggerTime(), pulse->GetPulseNo());
}

// The object GUID and URL type are not needed: alarm ID, pulse number and time are what the log
// store gets to find the row.
void CAlarmLogsSave::SetAlarmUrl(unsigned int alarmID, unsigned int pulseNo, long time,
                                 const std::string& /*objectGUID*/, const std::string& url, unsigned int /*urlType*/)
{
    ILogcalLog* log = Log();
    if (log != nullptr)
    {
        log->SetAlarmLogUrl(url, alarmID, pulseNo, time);
    }
}
} // namespace tessel

#include "ui/AlarmEvent/AlarmEventAlarmListener.h"

#include "ui/AlarmEvent/AlarmInfoEvent.h"

#include <PluginAPI/Device/AbstractACSCardReader.h>
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
namespace
{
constexpr unsigned int kNone = 0xFFFFFFFF;
// What AlarmTypeToEventType answers for a type without an event of its own, and for no linkage at all.
constexpr int kFullLinkage = -1;
constexpr int kNoLinkage = -2;

// Object types of access-control alarms.
constexpr int kObjectACSDevice = 13;
constexpr int kObjectACSDoor = 14;
constexpr int kObjectACSCardReader = 15;
constexpr int kObjectACSAlarmInput = 16;
constexpr int kObjectACSZone = 17;

// Event types the listener itself names.
constexpr int kEventMotion = 10;
constexpr int kEventVideoLoss = 11;
constexpr int kEventVideoTamper = 13;
constexpr int kEventDeviceException = 36;
constexpr int kEventDoorAuthenExceptionA = 1519;
constexpr int kEventDoorAuthenExceptionB = 1520;
constexpr int kEventDoorOpenByAuthen = 1524;
constexpr int kEventDoorAuthenExceptionC = 1526;
constexpr int kEventDoorAuthenTimeOut = 1527;

tessel::TriggerActionStruct FullLinkage(unsigned int cameraID)
{
    tessel::TriggerActionStruct action;
    action.TriggerAlarmSound = true;
    action.TriggerSendEmail = true;
    action.TriggerEMap = true;
    action.TriggerVideo = true;
    action.TriggerTVWall = true;
    action.TriggerCameraID = cameraID;
    return action;
}

tessel::TriggerActionStruct FromMultiCamera(const tessel::TriggerMultiCameraActionStruct& multi, unsigned int cameraID)
{
    tessel::TriggerActionStruct action;
    action.TriggerAlarmSound = multi.TriggerAlarmSound;
    action.TriggerSoundID = multi.TriggerSoundID;
    action.TriggerSendEmail = multi.TriggerSendEmail;
    action.TriggerEMap = multi.TriggerEMap;
    action.TriggerVideo = multi.TriggerVideo;
    action.TriggerTVWall = multi.TriggerTVWall;
    action.TriggerCameraID = cameraID;
    return action;
}

// The linkage of the object when it has one for the event; the actions reached so far otherwise.
template <class Object> void ReadLinkage(const Object& object, int eventType, tessel::TriggerActionStruct& action)
{
    tessel::TriggerActionStruct read = action;
    if (object.GetEvent(read, static_cast<tessel::Event::EventType>(eventType)))
    {
        action = read;
    }
}

template <class Object>
void ReadMultiLinkage(const Object& object, int eventType, unsigned int cameraID, tessel::TriggerActionStruct& action)
{
    tessel::TriggerMultiCameraActionStruct read;
    if (object.GetEvent(read, static_cast<tessel::Event::EventType>(eventType)))
    {
        action = FromMultiCamera(read, cameraID);
    }
}

QString FromLocal(const std::string& text)
{
    return OxelGUIToolkit::ConvertToUnicode(text.c_str());
}

// The name and, with look-up on, the linkage of an access-control object the manager copied out; the copy goes
// back to the manager.
template <class Object, class Release>
void ReadCopy(Object* object, std::string (Object::*name)() const, Release release, bool lookUp, int eventType,
              QString& objectName, tessel::TriggerActionStruct& action)
{
    if (object == nullptr)
    {
        return;
    }
    objectName = FromLocal((object->*name)());
    if (lookUp)
    {
        ReadLinkage(*object, eventType, action);
    }
    release(object);
}

// A device of the maker that reports its GUID: its record; null otherwise.
const tessel::IAbstractNorvDevice* NorvDevice(tessel::IAbstractDevice* device, tessel::AbstractNorvDeviceStruct& record)
{
    const auto* norv = dynamic_cast<const tessel::IAbstractNorvDevice*>(device);
    if (norv == nullptr || !norv->ToStruct(record) || record.strDeviceGUID.empty())
    {
        return nullptr;
    }
    return norv;
}

// The event type that a camera's CID code reads; 0 for a code that asks for full linkage.
int CameraEventOfCID(const std::string& cid)
{
    if (cid == "1940" || cid == "3940")
    {
        return kEventVideoLoss;
    }
    if (cid == "1941" || cid == "3941")
    {
        return kEventMotion;
    }
    if (cid == "1942" || cid == "3942")
    {
        return kEventVideoTamper;
    }
    return 0;
}

bool InRange(tessel::Alarm::AlarmType type, long first, long last)
{
    return static_cast<long>(type) >= first && static_cast<long>(type) <= last;
}
} // namespace

CAlarmEventAlarmListener::CAlarmEventAlarmListener()
{
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<tessel::StrGUID>("tessel::StrGUID");
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (controller != nullptr)
    {
        connect(controller, &CPublicClientController::SignalClientAlarmEvent, this,
                &CAlarmEventAlarmListener::OnClientAlarmEvent);
        connect(controller, &CPublicClientController::SignalClientAlarmEventUrl, this,
                &CAlarmEventAlarmListener::SignalClientAlarmEventUrl);
    }
}

CAlarmEventAlarmListener::~CAlarmEventAlarmListener() = default;

bool CAlarmEventAlarmListener::IsNeddFilter(tessel::Alarm::AlarmType type) const
{
    return static_cast<long>(type) == 100608;
}

bool CAlarmEventAlarmListener::IsPlusAlarm(tessel::Alarm::AlarmType type) const
{
    switch (static_cast<long>(type))
    {
    case 18:
    case 901:
    case 904:
    case 1600:
    case 1601:
    case 1800:
    case 1900:
        return true;
    default:
        break;
    }
    return InRange(type, 400, 500) || InRange(type, 1002, 1004) || InRange(type, 1103, 1110) ||
           InRange(type, 2000, 2099) || InRange(type, 100000, 199999) || InRange(type, 200000, 209999);
}

void CAlarmEventAlarmListener::OnClientAlarmEvent(QObject* object)
{
    const auto* pool = qobject_cast<const Vistrel::CClientAlarmEventPool*>(object);
    if (pool == nullptr)
    {
        return;
    }
    const std::string deviceGUID = pool->GetAbstractDeviceGUID();
    const unsigned int cameraID = pool->GetCameraID();
    const unsigned int alarmInputID = pool->GetAlarmInputID();
    const unsigned int regionNo = pool->GetRegionNo();
    const std::string cid = pool->GetCIDCode();
    const std::string acsObjectID = pool->GetACSObjectID();
    const int objectType = pool->GetObjectType();
    const auto type = static_cast<tessel::Alarm::AlarmType>(pool->GetAlarmType());

    if (IsNeddFilter(type))
    {
        return;
    }
    if (IsPlusAlarm(type) && !pool->IsAlarmPulse())
    {
        emit SignalAlarmStatusChanged(pool->IsAlarmStart());
        return;
    }

    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::TriggerActionStruct action;
    // Without a controller nothing can be looked up: the list shows the alarm as a type without event.
    const int eventType = controller != nullptr ? controller->AlarmTypeToEventType(type) : kFullLinkage;
    const bool lookUp = eventType != kFullLinkage && eventType != kNoLinkage;
    if (eventType == kFullLinkage)
    {
        action = FullLinkage(cameraID);
    }

    QString objectName;
    if (controller != nullptr)
    {
        if (!acsObjectID.empty())
        {
            tessel::IAbstractNorvDeviceManager* manager = controller->GetNorvDeviceManager();
            switch (objectType)
            {
            case kObjectACSDevice:
                if (tessel::IAbstractDevice* device = controller->GetIDeviceByGUID(acsObjectID))
                {
                    tessel::AbstractNorvDeviceStruct record;
                    if (device->ToStruct(record))
                    {
                        objectName = FromLocal(record.strDeviceName);
                    }
                    const auto* norv = dynamic_cast<const tessel::IAbstractNorvDevice*>(device);
                    if (lookUp && norv != nullptr)
                    {
                        ReadLinkage(*norv, eventType, action);
                    }
                }
                break;
            case kObjectACSDoor:
                if (manager != nullptr)
                {
                    ReadCopy(
                        manager->FindDoorByGUID(acsObjectID), &tessel::IAbstractACSDoor::GetDoorName,
                        [manager](tessel::IAbstractACSDoor* door) { manager->DestroyDoorCopy(door); }, lookUp,
                        eventType, objectName, action);
                }
                if (lookUp)
                {
                    switch (eventType)
                    {
                    case kEventDoorAuthenExceptionA:
                    case kEventDoorAuthenExceptionB:
                    case kEventDoorAuthenExceptionC:
                        emit SignalMultiAuthenException(deviceGUID, acsObjectID);
                        break;
                    case kEventDoorOpenByAuthen:
                        emit SignalMultiAuthenOpenDoor(deviceGUID, acsObjectID, pool->GetAlarmTime());
                        break;
                    case kEventDoorAuthenTimeOut:
                        emit SignalMultiAuthenTimeOut(deviceGUID, acsObjectID);
                        break;
                    default:
                        break;
                    }
                }
                break;
            case kObjectACSCardReader:
                if (manager != nullptr)
                {
                    ReadCopy(
                        manager->FindCardReaderByGUID(acsObjectID), &tessel::IAbstractACSCardReader::GetCardReaderName,
                        [manager](tessel::IAbstractACSCardReader* reader) { manager->DestroyCardReaderCopy(reader); },
                        lookUp, eventType, objectName, action);
                }
                break;
            case kObjectACSAlarmInput:
                if (manager != nullptr)
                {
                    ReadCopy(
                        manager->FindAlarmInputByGUID(acsObjectID), &tessel::IAbstractAlarmInput::GetAlarmInputName,
                        [manager](tessel::IAbstractAlarmInput* input) { manager->DestroyAlarmInputCopy(input); },
                        lookUp, eventType, objectName, action);
                }
                break;
            case kObjectACSZone:
                if (tessel::IAbstractRegion* zone =
                        manager != nullptr ? manager->FindRegionByGUID(acsObjectID) : nullptr)
                {
                    objectName = FromLocal(zone->GetRegionName());
                    if (lookUp)
                    {
                        ReadMultiLinkage(*zone, eventType, pool->GetLinkCameraID(), action);
                    }
                    manager->DestroyRegionCopy(zone);
                }
                break;
            default:
                break;
            }
        }
        else if (cameraID != kNone)
        {
            tessel::ICamera* camera = controller->GetICameraByID(cameraID);
            if (camera != nullptr && camera->GetCameraID() != kNone)
            {
                objectName = FromLocal(camera->GetCameraName());
                if (lookUp)
                {
                    if (cid.empty())
                    {
                        ReadLinkage(*camera, eventType, action);
                    }
                    else if (const int cidEvent = CameraEventOfCID(cid))
                    {
                        ReadLinkage(*camera, cidEvent, action);
                    }
                    else
                    {
                        action = FullLinkage(cameraID);
                    }
                }
            }
        }
        else if (alarmInputID != kNone)
        {
            tessel::IAlarmInput* input = controller->GetIAlarmInputByID(alarmInputID);
            if (input != nullptr && input->GetAlarmInputID() != kNone)
            {
                objectName = FromLocal(input->GetAlarmInputName());
                if (lookUp)
                {
                    ReadLinkage(*input, eventType, action);
                }
            }
        }
        else if (regionNo != kNone)
        {
            tessel::IRegion* zone =
                controller->GetIRegionByDeviceAndRegionNo(deviceGUID, pool->GetDeviceCategory(), regionNo);
            if (zone == nullptr || zone->GetRegionID() == kNone)
            {
                // An unknown zone is listed with every action, but only where its event would have been read:
                // no linkage stays none.
                if (lookUp)
                {
                    action = FullLinkage(kNone);
                }
            }
            else
            {
                objectName = FromLocal(zone->GetRegionName());
                if (lookUp)
                {
                    ReadMultiLinkage(*zone, eventType, pool->GetLinkCameraID(), action);
                }
            }
        }
        else if (!deviceGUID.empty())
        {
            tessel::AbstractNorvDeviceStruct record;
            const tessel::IAbstractNorvDevice* norv = NorvDevice(controller->GetIDeviceByGUID(deviceGUID), record);
            if (norv != nullptr && lookUp)
            {
                if (!cid.empty())
                {
                    action = FullLinkage(kNone);
                }
                else
                {
                    ReadLinkage(*norv, eventType, action);
                    if (eventType == kEventDeviceException && !action.TriggerEnable)
                    {
                        return;
                    }
                }
            }
        }
    }

    const int alarmAction = pool->IsAlarmPulse()   ? CAlarmInfoEvent::ACTION_PULSE
                            : pool->IsAlarmStart() ? CAlarmInfoEvent::ACTION_START
                                                   : CAlarmInfoEvent::ACTION_STOP;
    QString deviceName = pool->GetDeviceName();
    if (controller != nullptr)
    {
        tessel::AbstractNorvDeviceStruct record;
        if (NorvDevice(controller->GetIDeviceByGUID(deviceGUID), record) != nullptr)
        {
            deviceName = FromLocal(record.strDeviceName);
        }
    }

    if (receivers(SIGNAL(SignalAlarmInfoEvent(QObject*))) == 0)
    {
        return;
    }
    // Kept here for the emit: every list connected reads it, none takes it (a second list would read a freed one).
    const auto record = std::make_unique<CAlarmInfoEvent>(pool, action, alarmAction);
    record->m_strDeviceName = deviceName;
    record->m_strObjectName = objectName;
    record->m_strCIDCode = cid;
    record->m_iFireScanWaitMode = pool->GetFireScanWaitMode();
    record->m_vecSubChannelIDs = pool->GetSubChannelIDs();
    emit SignalAlarmInfoEvent(record.get());
}
} // namespace Tessel

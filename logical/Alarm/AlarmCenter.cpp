/*
 * Takes in alarm records, ties them to cameras, and reports their begin, pulses and end to
 * registered listeners. PushAlarm links and numbers a record and queues it. Run empties the queue,
 * folds a record that matches an active alarm into that alarm, announces the others, and ends
 * alarms that have gone unrefreshed for the expiry time. Active alarms stand in order of last
 * refresh, with a parallel list of times and a hash index to find repeats. Separate mutexes guard
 * queue, active alarms and listeners; where the active and listener locks are held together, the
 * active one is taken first.
 */
#include "logical/Alarm/AlarmCenter.h"

#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/AlarmFactorySlots.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/AlarmNodeLookup.h"
#include "logical/Alarm/AlarmUploaders.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/Alarm/CalvorAlarm.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/QueltAlarm.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include <PluginAPI/Alarm/AlarmFacadeLookup.h>
#include <PluginAPI/Device/AbstractACSCardReader.h>
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <zux/MutexGuard.h>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tessel
{
namespace details
{
// The alarm ID last given out. Run adds one before using it, so the first new alarm gets 1. A
// repeat takes over the ID of the alarm it merges into and leaves the counter alone.
unsigned int uAlarmIDRefCount = 0;
// The pulse number last given out. PushAlarm advances it before it is known whether the record is
// a repeat, so the pulses of one alarm share an alarm ID but carry different numbers.
unsigned int uAlarmPulseNoRefCount = 0;
} // namespace details

namespace
{
// The event under which LinkCIDCamera asks for the cameras linked to a region.
constexpr Event::EventType kRegionEventType = static_cast<Event::EventType>(400);
// Counted from the last refresh, not from the start: an alarm refreshed at second 100 is still
// kept at 109 and ends in the first Run that reads 110 or later.
constexpr int kExpirySeconds = 10;

// Reads the linkage of a copy the maker-device manager handed out, then gives the copy back.
template <class Element, class Action, class Release>
bool ReadAcsLinkage(Element* element, Event::EventType event, Action& action, Release release)
{
    // With no copy there is nothing to give back, so release is not called. Otherwise the copy
    // goes back whether or not GetEvent succeeded, and the element must not be used after that;
    // the caller works from action alone.
    if (element == nullptr)
    {
        return false;
    }
    const bool read = element->GetEvent(action, event);
    release(element);
    return read;
}

// The group manager's nodes, and the UI data controller's look-ups while it has registered them ("none" without).
class CDefaultNodeLookup : public IAlarmNodeLookup
{
public:
    Event::EventType AlarmTypeToEventType(Alarm::AlarmType type) const override
    {
        // Stays "none" if the callback is not run, and LinkCamera then falls back to a channel's
        // own camera.
        Event::EventType event = Event::EVENT_NONE;
        CAlarmFacadeLookupSlot::With(
            [&](const IAlarmFacadeLookup& facade)
            {
                event = static_cast<Event::EventType>(facade.AlarmTypeToEventType(static_cast<int>(type)));
                return true;
            });
        return event;
    }

    bool FindCameraByChannelGUID(const std::string& channelGUID, const std::string& pluginID, Event::EventType event,
                                 unsigned int& ownCameraID, unsigned int& linkedCameraID) const override
    {
        CGroupManager::GroupRef group;
        CGroupManager::CameraRef camera;
        if (!Tamber::CSingleton<CGroupManager>::Instance()->FindGroupAndCameraByIChannelGUID(group, camera, channelGUID,
                                                                                             pluginID) ||
            !camera)
        {
            return false;
        }
        // Both IDs are returned, since the choice between them depends on the event and is made by
        // the caller. When the camera is not found, neither output is written.
        ownCameraID = camera->GetID();
        TriggerActionStruct action;
        camera->GetEvent(action, event);
        linkedCameraID = action.TriggerCameraID;
        return true;
    }

    bool FindAlarmInputByGUID(const std::string& alarmInputGUID, const std::string& pluginID, Event::EventType event,
                              unsigned int& linkedCameraID) const override
    {
        CGroupManager::GroupRef group;
        CGroupManager::AlarmInputRef node;
        if (!Tamber::CSingleton<CGroupManager>::Instance()->FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(
                group, node, alarmInputGUID, pluginID) ||
            !node)
        {
            return false;
        }
        // The linked camera even when the linkage names none (-1).
        TriggerActionStruct action;
        node->GetEvent(action, event);
        linkedCameraID = action.TriggerCameraID;
        return true;
    }

    bool FindCameraByChannelID(unsigned int channelID, const std::string& pluginID,
                               unsigned int& ownCameraID) const override
    {
        CGroupManager::GroupRef group;
        CGroupManager::CameraRef camera;
        if (!Tamber::CSingleton<CGroupManager>::Instance()->FindGroupAndCameraByIChannelID(
                group, camera, static_cast<int>(channelID), pluginID) ||
            !camera)
        {
            return false;
        }
        ownCameraID = camera->GetID();
        return true;
    }

    bool GetRegionLinkedCameras(const std::string& deviceGUID, Device::DeviceCategory category, unsigned int regionNo,
                                Event::EventType event, std::vector<unsigned int>& cameraIDs) const override
    {
        return CAlarmFacadeLookupSlot::With(
            [&](const IAlarmFacadeLookup& facade)
            { return facade.GetRegionLinkedCameras(deviceGUID, category, regionNo, event, cameraIDs); });
    }

    bool GetAcsObjectLinkedCamera(IAlarm::ObjectType type, const std::string& objectGUID, Event::EventType event,
                                  unsigned int& linkedCameraID) const override
    {
        return CAlarmFacadeLookupSlot::With(
            [&](const IAlarmFacadeLookup& facade)
            {
                // The manager and the copies it hands out are used only inside this callback; each
                // copy is given back before the callback returns.
                IAbstractNorvDeviceManager* manager = facade.GetNorvDeviceManager();
                if (manager == nullptr)
                {
                    return false;
                }
                TriggerActionStruct action;
                switch (type)
                {
                case IAlarm::OBJECT_ACS_DEVICE:
                    if (!ReadAcsLinkage(manager->CreateDeviceCopy(objectGUID), event, action,
                                        [manager](IAbstractNorvDevice* device) { manager->DestroyDeviceCopy(device); }))
                    {
                        return false;
                    }
                    break;
                case IAlarm::OBJECT_ACS_CARD_READER:
                    if (!ReadAcsLinkage(manager->FindCardReaderByGUID(objectGUID), event, action,
                                        [manager](IAbstractACSCardReader* reader)
                                        { manager->DestroyCardReaderCopy(reader); }))
                    {
                        return false;
                    }
                    break;
                case IAlarm::OBJECT_ACS_DOOR:
                    if (!ReadAcsLinkage(manager->FindDoorByGUID(objectGUID), event, action,
                                        [manager](IAbstractACSDoor* door) { manager->DestroyDoorCopy(door); }))
                    {
                        return false;
                    }
                    break;
                case IAlarm::OBJECT_ACS_ALARM_INPUT:
                    if (!ReadAcsLinkage(manager->FindAlarmInputByGUID(objectGUID), event, action,
                                        [manager](IAbstractAlarmInput* input)
                                        { manager->DestroyAlarmInputCopy(input); }))
                    {
                        return false;
                    }
                    break;
                // A zone's linkage can name several cameras, but an alarm record holds one, so the
                // first wins: a list of 12 and 15 gives 12. An empty list still counts as a
                // successful read and gives ALARM_NO_ID.
                case IAlarm::OBJECT_ACS_ZONE:
                {
                    TriggerMultiCameraActionStruct multi;
                    if (!ReadAcsLinkage(manager->FindRegionByGUID(objectGUID), event, multi,
                                        [manager](IAbstractRegion* zone) { manager->DestroyRegionCopy(zone); }))
                    {
                        return false;
                    }
                    linkedCameraID = multi.TriggerCameraIDs.empty() ? ALARM_NO_ID : multi.TriggerCameraIDs.front();
                    return true;
                }
                // Object types outside the access-control group have no linkage here;
                // linkedCameraID is left as it was.
                default:
                    return false;
                }
                // Reached by the four single-camera cases after a successful read; the zone case
                // has already returned.
                linkedCameraID = action.TriggerCameraID;
                return true;
            });
    }

    bool GetCameraIDByDeviceAndChannelNo(const std::string& deviceGUID, Device::DeviceCategory category, int channelNo,
                                         unsigned int& cameraID) const override
    {
        return CAlarmFacadeLookupSlot::With(
            [&](const IAlarmFacadeLookup& facade)
            { return facade.GetCameraIDByDeviceAndChannelNo(deviceGUID, category, channelNo, cameraID); });
    }
};

// Holds no state: the calls go straight to the process-wide picture and URL uploaders.
// SetUploaders can put another implementation in its place.
class CDefaultUploaders : public IAlarmUploaders
{
public:
    void PushAlarmPictures(const IAlarm* alarm) override
    {
        // The uploader reads the record only.
        Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarm(const_cast<IAlarm*>(alarm));
    }
    void FreePic(unsigned int picID) override { Tamber::CSingleton<CAlarmImageUploader>::Instance()->FreePic(picID); }
    void PushBeginAlarm(unsigned int alarmID, unsigned int pulseNo, unsigned int cameraID, std::time_t time) override
    {
        Tamber::CSingleton<CAlarmUrlUploader>::Instance()->PushBeginAlarm(alarmID, pulseNo, cameraID, time);
    }
    void RegisterUrlListener(IAlarmListener* listener) override
    {
        Tamber::CSingleton<CAlarmUrlUploader>::Instance()->RegisterListener(listener);
    }
    void UnregisterUrlListener(IAlarmListener* listener) override
    {
        Tamber::CSingleton<CAlarmUrlUploader>::Instance()->UnregisterListener(listener);
    }
};

bool IsAcsObject(IAlarm::ObjectType type)
{
    // Relies on the access-control enumerators lying together between these two; a new type placed
    // outside the range would get no pictures pushed through IsPictureSource.
    return type >= IAlarm::OBJECT_ACS_DEVICE && type <= IAlarm::OBJECT_ACS_ZONE;
}

// The sources whose pulses go to the picture uploader and announce URLs.
bool IsPictureSource(const IAlarm* alarm)
{
    const IAlarm::ObjectType type = alarm->GetObjectType();
    return type == IAlarm::OBJECT_CHANNEL || IsAcsObject(type) || type == IAlarm::OBJECT_CALVOR_FIRST ||
           type == IAlarm::OBJECT_CALVOR_SECOND ||
           (type == IAlarm::OBJECT_DEVICE_INFO && alarm->GetAlarmType() == Alarm::AlarmCID) ||
           CarriesPicturesOfUrlChannel(alarm);
}

// Such a record has no pulse that could carry its pictures later, so they are handed on with the
// begin call. DeleteAlarm asks the same question to learn whether they were, so both uses must
// keep to one rule.
bool IsPushedAtBegin(const IAlarm* alarm)
{
    const IAlarm::ObjectType type = alarm->GetObjectType();
    return alarm->GetLastAlarmPulse() == nullptr &&
           (type == IAlarm::OBJECT_CHANNEL || type == IAlarm::OBJECT_ALARM_INPUT);
}

// The counterpart of IsPushedAtBegin: one needs a pulse and the other needs none, so a record
// cannot satisfy both at the same time. Pictures that are given by URL are not pushed.
bool IsPushedAtPulse(const IAlarm* alarm)
{
    return alarm->GetLastAlarmPulse() != nullptr &&
           alarm->GetAlarmPictureUrlType() == AlarmPictureUrlType::ALARM_PICTURE_BY_ID && IsPictureSource(alarm);
}

bool IsListening(const std::list<IAlarmListener*>& listeners, const IAlarmListener* listener)
{
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

// A listener may unregister itself (the lock is re-entrant) during a call: walk a copy and skip those gone.
template <class Call> void ForEachListener(const std::list<IAlarmListener*>& listeners, const IAlarm* alarm, Call call)
{
    // Walking the live list would break when a listener erases its own node during the call. In
    // the copy a removed listener is still present as a pointer, so it is looked up in the live
    // list before it is dereferenced, as it may be destroyed by then.
    const std::vector<IAlarmListener*> round(listeners.begin(), listeners.end());
    for (IAlarmListener* listener : round)
    {
        if (IsListening(listeners, listener) && !details::IsFilterAlarm(listener, alarm))
        {
            call(listener);
        }
    }
}

// A listener promoted while alarms are active gets the listener calls only; the pictures and URL entries of
// those records were handed on at their first delivery.
void ReplayToListeners(const IAlarm* alarm, const std::list<IAlarmListener*>& listeners)
{
    // Begin comes before the pulse, the same order a listener sees at a first delivery. If the
    // listener unregisters itself during BeginAlarm, the second round no longer finds it.
    ForEachListener(listeners, alarm, [alarm](IAlarmListener* listener) { listener->BeginAlarm(alarm); });
    if (alarm->GetLastAlarmPulse() != nullptr)
    {
        ForEachListener(listeners, alarm, [alarm](IAlarmListener* listener) { listener->AlarmPulseCallBack(alarm); });
    }
}

// Gives null for a record that does not derive from CBaseAlarm; the callers then leave out the ID,
// time and pulse updates.
CBaseAlarm* AsBase(IAlarm* alarm)
{
    return dynamic_cast<CBaseAlarm*>(alarm);
}

// The fields by which CBaseAlarm::CompairAlarms finds two records the same alarm. Equal keys mean the
// same alarm, so at most one active alarm holds a key.
struct SMergeKey
{
    std::int32_t objectType = 0;
    std::int32_t alarmType = 0;
    unsigned int objectID = 0;
    std::string deviceGUID;
    std::string pluginID;
    std::string objectGUID;
    // Filled for extra-information records only. It stays empty for the other types, where it has
    // no effect on equality.
    std::string extraInfo;

    bool operator==(const SMergeKey& other) const
    {
        return objectType == other.objectType && alarmType == other.alarmType && objectID == other.objectID &&
               deviceGUID == other.deviceGUID && pluginID == other.pluginID && objectGUID == other.objectGUID &&
               extraInfo == other.extraInfo;
    }
};

// Mixes the same seven fields that operator== compares, so equal keys get equal hashes. A field
// added to the comparison must also be filled in MakeMergeKey, or records that differ would be
// merged.
struct SMergeKeyHash
{
    std::size_t operator()(const SMergeKey& key) const
    {
        std::size_t hash = std::hash<std::string>()(key.objectGUID);
        const auto mix = [&hash](std::size_t value)
        { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
        mix(std::hash<std::string>()(key.deviceGUID));
        mix(std::hash<std::string>()(key.pluginID));
        mix(std::hash<std::string>()(key.extraInfo));
        mix(static_cast<std::size_t>(key.objectType));
        mix(static_cast<std::size_t>(key.alarmType));
        mix(static_cast<std::size_t>(key.objectID));
        return hash;
    }
};

// Decides how FindRepeatedNTS searches: not at all, through the index, or by walking the active
// list.
enum class KeyKind
{
    Never,   // never the same as another record
    Keyed,   // the same as another record exactly when the keys are equal
    Unkeyed, // extra-information record without its text: the same as any with equal fields
};

// Fills key from the record's current fields and says how far the key can be relied on.
// AppendActiveNTS and TakeActiveNTS both build it anew, so these fields must not change while the
// record is active, or its index entry would not be found again.
KeyKind MakeMergeKey(const IAlarm* alarm, SMergeKey& key)
{
    const IAlarm::ObjectType type = alarm->GetObjectType();
    // Types from zero up to, but not including, OBJECT_DEVICE_INFO are compared by content. Of the
    // rest only OBJECT_EXTRA_INFO can repeat, so a device-info record always starts an alarm of
    // its own.
    const bool content = type >= 0 && type < IAlarm::OBJECT_DEVICE_INFO;
    if (!content && type != IAlarm::OBJECT_EXTRA_INFO)
    {
        return KeyKind::Never;
    }
    key.objectType = type;
    key.alarmType = alarm->GetAlarmType();
    key.objectID = alarm->GetObjectID();
    key.deviceGUID = alarm->GetAbstrctDeviceGUID();
    key.pluginID = alarm->GetPluginID();
    key.objectGUID = alarm->GetObjectGUID();
    if (content)
    {
        return KeyKind::Keyed;
    }
    const auto* extra = dynamic_cast<const IExtraInfoAlarm*>(alarm);
    if (extra == nullptr)
    {
        // The text cannot be read from this record, so a hash look-up could miss a match; the
        // caller has to compare record by record.
        return KeyKind::Unkeyed;
    }
    key.extraInfo = extra->GetExtraInfo();
    return KeyKind::Keyed;
}
} // namespace

struct CAlarmCenter::CActiveIndex
{
    struct Entry
    {
        // List iterators stay valid while other nodes are added or removed, so the index can hold
        // them until this very alarm is taken out. The two always point at the same position in
        // the parallel lists.
        std::list<IAlarm*>::iterator alarm;
        std::list<std::time_t>::iterator refreshed;
    };
    std::unordered_map<SMergeKey, Entry, SMergeKeyHash> entries;
    // Active extra-information records without their text: while there is one, those look-ups walk.
    std::size_t unkeyedExtras = 0;
};

namespace details
{
// True means the listener is passed over. Alarm type and plug-in are asked about for any record,
// the object ID only for channels and alarm inputs; other object types pass once the first two
// tests let them through.
bool IsFilterAlarm(const IAlarmListener* listener, const IAlarm* alarm)
{
    if (listener->FilterAlarmType(alarm->GetAlarmType()) || listener->FilterDevice(0xFFFFFFFF, alarm->GetPluginID()))
    {
        return true;
    }
    switch (alarm->GetObjectType())
    {
    case IAlarm::OBJECT_CHANNEL:
        return listener->FilterChannel(alarm->GetObjectID());
    case IAlarm::OBJECT_ALARM_INPUT:
        return listener->FilterAlarmInput(alarm->GetObjectID());
    default:
        return false;
    }
}

// Reports the begin or the end of an alarm. The caller holds the listener lock, and at begin the
// record must already have its ID, because listeners and the URL uploader read it.
void SendAlarmToListeners(IAlarm* alarm, const std::list<IAlarmListener*>& listeners, bool begin,
                          IAlarmUploaders& uploaders)
{
    // Records whether at least one listener got past the filters; without one there is nobody to
    // wait for a picture URL.
    bool called = false;
    ForEachListener(listeners, alarm,
                    [alarm, begin, &called](IAlarmListener* listener)
                    {
                        called = true;
                        if (begin)
                        {
                            listener->BeginAlarm(alarm);
                        }
                        else
                        {
                            listener->EndAlarm(alarm);
                        }
                    });
    // The pictures are pushed even if no listener was called, while the URL entry is made only if
    // one was. 0xFFFFFFFF stands in the place of the pulse number, as this record has no pulse.
    if (begin && IsPushedAtBegin(alarm))
    {
        uploaders.PushAlarmPictures(alarm);
        if (called)
        {
            uploaders.PushBeginAlarm(alarm->GetAlarmID(), 0xFFFFFFFF, alarm->GetCameraID(), alarm->GetOccurredTime());
        }
    }
}

// Delivers the record's last pulse; without a pulse it does nothing, so Run can call it for any
// record. Listeners get the pulse first, then a picture URL if the record already carries one, and
// the uploaders follow once the round is over.
void SetAlarmPulseToListeners(IAlarm* alarm, const std::list<IAlarmListener*>& listeners, IAlarmUploaders& uploaders)
{
    const IAlarmPulse* pulse = alarm->GetLastAlarmPulse();
    if (pulse == nullptr)
    {
        return;
    }
    const IAlarm::ObjectType type = alarm->GetObjectType();
    const unsigned int alarmID = alarm->GetAlarmID();
    const unsigned int pulseNo = pulse->GetPulseNo();
    const long triggerTime = static_cast<long>(pulse->GetTriggerTime());
    bool urlRecipient = false;
    ForEachListener(listeners, alarm,
                    [&](IAlarmListener* listener)
                    {
                        listener->AlarmPulseCallBack(alarm);
                        // Noted before the check below, so a listener that unregisters itself
                        // inside the callback still causes the URL entry to be made.
                        if (IsPictureSource(alarm))
                        {
                            urlRecipient = true;
                        }
                        if (!IsListening(listeners, listener))
                        {
                            return; // unregistered itself during the call
                        }
                        // The URL is already known here, so it is delivered at once. An empty URL
                        // is not announced.
                        if (alarm->GetAlarmPictureUrlType() == AlarmPictureUrlType::ALARM_PICTURE_BY_URL &&
                            type == IAlarm::OBJECT_CHANNEL)
                        {
                            const auto* channel = dynamic_cast<const CChannelAlarm*>(alarm);
                            if (channel != nullptr && !channel->GetAlarmPicUrl().empty())
                            {
                                listener->SetAlarmUrl(alarmID, pulseNo, triggerTime, alarm->GetObjectGUID(),
                                                      channel->GetAlarmPicUrl(),
                                                      static_cast<unsigned int>(alarm->GetAlarmPictureUrlType()));
                            }
                        }
                        if (type == IAlarm::OBJECT_QUELT_CHANNEL)
                        {
                            if (const auto* cloud = dynamic_cast<const IQueltAlarmPulse*>(pulse))
                            {
                                listener->SetAlarmUrl(alarmID, pulseNo, static_cast<long>(cloud->GetTriggerTime()),
                                                      std::string(), cloud->GetQueltPicURL(),
                                                      AlarmPictureUrlType::ALARM_PICTURE_BY_ID);
                            }
                        }
                        if (type == IAlarm::OBJECT_CHANNEL_URL)
                        {
                            if (const auto* intel = dynamic_cast<const IIntelUrlAlarmPulse*>(pulse))
                            {
                                listener->SetAlarmUrl(alarmID, pulseNo, static_cast<long>(intel->GetTriggerTime()),
                                                      alarm->GetObjectGUID(), intel->GetIntelUrlAlarmURL(),
                                                      AlarmPictureUrlType::ALARM_PICTURE_BY_ID);
                            }
                        }
                    });
    // The picture uploader first: the URL uploader keeps a waiting entry only for an alarm it has a task for.
    if (IsPushedAtPulse(alarm))
    {
        uploaders.PushAlarmPictures(alarm);
    }
    if (urlRecipient)
    {
        uploaders.PushBeginAlarm(alarmID, pulseNo, alarm->GetCameraID(), pulse->GetTriggerTime());
    }
}

// Gives the record's last pulse the next free number. The setter belongs to the concrete classes,
// so the pulse type chooses which class to try.
void SetAlarmPulseNo(IAlarm* alarm)
{
    const IAlarmPulse* pulse = alarm->GetLastAlarmPulse();
    if (pulse == nullptr)
    {
        return;
    }
    switch (pulse->GetPulseType())
    {
    case 0:
        // The counter moves only when the cast succeeds, so a pulse whose type does not fit its
        // record uses up no number. The cases below work the same way.
        if (auto* record = dynamic_cast<CChannelIntelAlarm*>(alarm))
        {
            record->SetPulseNo(++uAlarmPulseNoRefCount);
        }
        break;
    case 1:
        if (auto* record = dynamic_cast<CDeviceInfoAlarm*>(alarm))
        {
            record->SetPulseNo(++uAlarmPulseNoRefCount);
        }
        break;
    case 2:
        if (auto* record = dynamic_cast<CScreenControllerAlarm*>(alarm))
        {
            record->SetPulseNo(++uAlarmPulseNoRefCount);
        }
        break;
    case 3:
        if (auto* record = dynamic_cast<CACSIntelAlarm*>(alarm))
        {
            record->SetPulseNo(++uAlarmPulseNoRefCount);
        }
        break;
    case 4:
        if (auto* record = dynamic_cast<CQueltAlarm*>(alarm))
        {
            record->SetPulseNo(++uAlarmPulseNoRefCount);
        }
        break;
    case 5:
        if (auto* record = dynamic_cast<CCalvorAlarm*>(alarm))
        {
            record->SetPulseNo(++uAlarmPulseNoRefCount);
        }
        break;
    case 6:
        if (auto* record = dynamic_cast<CChannelIntelUrlAlarm*>(alarm))
        {
            record->SetPulseNo(++uAlarmPulseNoRefCount);
        }
        break;
    default:
        break;
    }
}

// Compares against the queued records one by one, so the cost grows with the list; Run uses the
// index of the active alarms instead.
bool IsAlarmInQue(const IAlarm* alarm, const std::list<IAlarm*>& alarms)
{
    return std::any_of(alarms.begin(), alarms.end(),
                       [alarm](const IAlarm* queued) { return CBaseAlarm::CompairAlarms(queued, alarm); });
}
} // namespace details

// m_pLookup and m_pUploaders start out pointing at the defaults made here. Members are initialised
// in the order the class declares them, so the two owning pointers must be declared ahead of the
// two that read them.
CAlarmCenter::CAlarmCenter()
    : m_pActiveIndex(std::make_unique<CActiveIndex>()), m_pDefaultLookup(std::make_unique<CDefaultNodeLookup>()),
      m_pDefaultUploaders(std::make_unique<CDefaultUploaders>()), m_pLookup(m_pDefaultLookup.get()),
      m_pUploaders(m_pDefaultUploaders.get())
{
    ZUX_MutexCreate(&m_queueMutex);
    ZUX_MutexCreate(&m_activeMutex);
    ZUX_MutexCreate(&m_listenerMutex);
}

CAlarmCenter::~CAlarmCenter()
{
    // The thread has to stop first, because Run works on the lists and mutexes that are torn down
    // below.
    EndThread();
    DeleteFactories();
    // Queued and active records belong to the center. They are deleted here without EndAlarm
    // calls; ClearAlarm is the way to end active alarms with notice.
    for (IAlarm* alarm : m_lstIncoming)
    {
        delete alarm;
    }
    for (IAlarm* alarm : m_lstActive)
    {
        delete alarm;
    }
    ZUX_MutexDestroy(&m_listenerMutex);
    ZUX_MutexDestroy(&m_activeMutex);
    ZUX_MutexDestroy(&m_queueMutex);
}

// Null brings the default back. The center does not delete the object given, so it must outlive
// its use here. No lock is taken, so set it before alarms are pushed from other threads.
void CAlarmCenter::SetNodeLookup(IAlarmNodeLookup* lookup)
{
    m_pLookup = lookup != nullptr ? lookup : m_pDefaultLookup.get();
}

// Null brings the default back, and the caller keeps ownership. Change it before listeners
// register: RegisterListener and UnregisterListener go to whichever uploader is set at that
// moment.
void CAlarmCenter::SetUploaders(IAlarmUploaders* uploaders)
{
    m_pUploaders = uploaders != nullptr ? uploaders : m_pDefaultUploaders.get();
}

// An empty clock means std::time. The value drives refresh times and expiry, so the replacement
// has to count in seconds as well.
void CAlarmCenter::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

// Takes over ownership of the record, so the caller must not use or delete it afterwards; null is
// ignored. Listeners are not called here but in the next Run, and only the queue lock is needed,
// so producers do not wait for listeners.
void CAlarmCenter::PushAlarm(IAlarm* alarm)
{
    if (alarm == nullptr)
    {
        return;
    }
    zux::CMutexGuard queueLock(&m_queueMutex);
    // Linking and numbering come before queueing, so Run finds records with camera and pulse
    // number in place. The queue lock also covers the pulse counter.
    LinkCamera(alarm);
    details::SetAlarmPulseNo(alarm);
    m_lstIncoming.push_back(alarm);
}

// Chooses the camera an alarm is shown with, by object type. For channels and alarm inputs a
// failed look-up leaves the camera ID the record came with; the access-control branch and the
// default overwrite it in any case.
void CAlarmCenter::LinkCamera(IAlarm* alarm) const
{
    const Event::EventType event = m_pLookup->AlarmTypeToEventType(alarm->GetAlarmType());
    switch (alarm->GetObjectType())
    {
    case IAlarm::OBJECT_CHANNEL:
    case IAlarm::OBJECT_CHANNEL_URL:
    {
        unsigned int own = ALARM_NO_ID;
        unsigned int linked = ALARM_NO_ID;
        if (m_pLookup->FindCameraByChannelGUID(alarm->GetObjectGUID(), alarm->GetPluginID(), event, own, linked))
        {
            // A linked camera wins. The channel's own camera is used only when the alarm type maps
            // to no event; with a real event but no linkage, the record's camera ID stays as it
            // is.
            if (linked != ALARM_NO_ID)
            {
                alarm->SetCameraID(linked);
            }
            else if (event == Event::EVENT_NONE)
            {
                alarm->SetCameraID(own);
            }
        }
        break;
    }
    case IAlarm::OBJECT_ALARM_INPUT:
    {
        unsigned int linked = ALARM_NO_ID;
        if (m_pLookup->FindAlarmInputByGUID(alarm->GetObjectGUID(), alarm->GetPluginID(), event, linked))
        {
            alarm->SetCameraID(linked);
        }
        break;
    }
    case IAlarm::OBJECT_DEVICE_INFO:
        if (alarm->GetAlarmType() == Alarm::AlarmCID)
        {
            LinkCIDCamera(alarm);
        }
        break;
    case IAlarm::OBJECT_ACS_DEVICE:
    case IAlarm::OBJECT_ACS_DOOR:
    case IAlarm::OBJECT_ACS_CARD_READER:
    case IAlarm::OBJECT_ACS_ALARM_INPUT:
    case IAlarm::OBJECT_ACS_ZONE:
        LinkAcsCamera(alarm, event);
        break;
    case IAlarm::OBJECT_QUELT_CHANNEL:
    {
        unsigned int own = ALARM_NO_ID;
        if (m_pLookup->FindCameraByChannelID(alarm->GetObjectID(), alarm->GetPluginID(), own))
        {
            alarm->SetCameraID(own);
        }
        break;
    }
    default:
        alarm->SetCameraID(ALARM_NO_ID);
        break;
    }
}

// Tries two sources in turn: the first camera linked to the region, then the channel named in the
// details. A channel that is found overrides the region's camera because it is applied last.
void CAlarmCenter::LinkCIDCamera(IAlarm* alarm) const
{
    const auto* info = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm->GetAlarmDetails());
    if (info == nullptr)
    {
        return;
    }
    if (info->GetRegionNo() != ALARM_NO_ID)
    {
        std::vector<unsigned int> cameras;
        if (m_pLookup->GetRegionLinkedCameras(alarm->GetAbstrctDeviceGUID(), alarm->GetDeviceCategory(),
                                              info->GetRegionNo(), kRegionEventType, cameras) &&
            !cameras.empty())
        {
            alarm->SetCameraID(cameras.front());
        }
    }
    const std::string channelGUID = info->GetChannelGUID();
    // Without a channel, the result of the region step stands.
    if (channelGUID.empty())
    {
        return;
    }
    const std::string code = info->GetCIDCode();
    Event::EventType codeEvent = Event::EVENT_NONE;
    // Codes come in pairs that differ only in the first digit, and both select the same event:
    // "1941" and "3941" give 10. Any other code leaves EVENT_NONE.
    if (code == "1940" || code == "3940")
    {
        codeEvent = static_cast<Event::EventType>(11);
    }
    else if (code == "1941" || code == "3941")
    {
        codeEvent = static_cast<Event::EventType>(10);
    }
    else if (code == "1942" || code == "3942")
    {
        codeEvent = static_cast<Event::EventType>(13);
    }
    unsigned int own = ALARM_NO_ID;
    unsigned int linked = ALARM_NO_ID;
    if (m_pLookup->FindCameraByChannelGUID(channelGUID, alarm->GetPluginID(), codeEvent, own, linked))
    {
        // With one of the six codes the camera linked to that event is taken, otherwise the
        // channel's own: "3942" uses the linkage for event 13, "1130" the channel itself.
        alarm->SetCameraID(codeEvent != Event::EVENT_NONE ? linked : own);
    }
}

// Starts from "no camera" and always writes the result, so an ID the record arrived with does not
// survive when neither the linkage nor the capture channel gives one.
void CAlarmCenter::LinkAcsCamera(IAlarm* alarm, Event::EventType event) const
{
    unsigned int linked = ALARM_NO_ID;
    const std::string guid = alarm->GetObjectGUID();
    // Kept apart from linked, so that a failed look-up cannot leave a half-written value in the
    // result.
    unsigned int read = ALARM_NO_ID;
    if (!guid.empty() && m_pLookup->GetAcsObjectLinkedCamera(alarm->GetObjectType(), guid, event, read))
    {
        linked = read;
    }
    // A capture of the event's own camera beats the linkage.
    const auto* acs = dynamic_cast<const CACSIntelAlarm*>(alarm);
    // The capture channel counts only if the record has at least one picture, and -1 means that
    // none is named. If the channel cannot be resolved, the linkage found above is kept.
    if (acs != nullptr && (alarm->GetAlarmPicID() != ALARM_NO_ID || alarm->GetAlarmPicID2() != ALARM_NO_ID))
    {
        const std::int32_t captureChannel = acs->GetAcsAlarmData().iCaptureChannel;
        unsigned int cameraID = ALARM_NO_ID;
        if (captureChannel != -1 &&
            m_pLookup->GetCameraIDByDeviceAndChannelNo(alarm->GetAbstrctDeviceGUID(), alarm->GetDeviceCategory(),
                                                       captureChannel, cameraID))
        {
            linked = cameraID;
        }
    }
    alarm->SetCameraID(linked);
}

// The listener waits in the pending list until the next Run, which first replays the active alarms
// to it. An alarm that ends before that Run is never reported to it. The listener is not owned and
// must unregister before it is destroyed.
bool CAlarmCenter::RegisterListener(IAlarmListener* listener)
{
    if (listener == nullptr)
    {
        return false;
    }
    zux::CMutexGuard listenerLock(&m_listenerMutex);
    m_lstPendingListeners.push_back(listener);
    // URL announcements are set up at once, unlike the alarm calls, which begin with the next Run.
    m_pUploaders->RegisterUrlListener(listener);
    return true;
}

// Once this returns, the center makes no further calls to the listener, provided it was registered
// once: a call running on another thread holds the same lock and is waited for. Returns false for
// null or an unknown listener.
bool CAlarmCenter::UnregisterListener(IAlarmListener* listener)
{
    if (listener == nullptr)
    {
        return false;
    }
    zux::CMutexGuard listenerLock(&m_listenerMutex);
    m_pUploaders->UnregisterUrlListener(listener);
    // Pending listeners are searched too, as one may leave before Run has promoted it, or during
    // its own replay. One registration is removed per call.
    for (auto* list : {&m_lstListeners, &m_lstPendingListeners})
    {
        const auto it = std::find(list->begin(), list->end(), listener);
        if (it != list->end())
        {
            list->erase(it);
            return true;
        }
    }
    return false;
}

// Finds the active alarm that the record repeats, with its refresh time, or gives the end of both
// lists. The caller holds the active lock, as for the other methods ending in NTS.
std::list<IAlarm*>::iterator CAlarmCenter::FindRepeatedNTS(const IAlarm* alarm,
                                                           std::list<std::time_t>::iterator& refreshed)
{
    SMergeKey key;
    const KeyKind kind = MakeMergeKey(alarm, key);
    if (kind == KeyKind::Never)
    {
        refreshed = m_lstRefreshTimes.end();
        return m_lstActive.end();
    }
    // The index is complete for this key only while no active record lacks its extra text. Such a
    // record is not indexed yet could match, so extra-information records are then compared by
    // walking.
    if (kind == KeyKind::Keyed && (key.objectType != IAlarm::OBJECT_EXTRA_INFO || m_pActiveIndex->unkeyedExtras == 0))
    {
        const auto found = m_pActiveIndex->entries.find(key);
        if (found == m_pActiveIndex->entries.end())
        {
            refreshed = m_lstRefreshTimes.end();
            return m_lstActive.end();
        }
        refreshed = found->second.refreshed;
        return found->second.alarm;
    }
    // The first from the front, as the plain walk finds it.
    auto it = m_lstActive.begin();
    refreshed = m_lstRefreshTimes.begin();
    // Both iterators advance together, so the time found belongs to the alarm found, and a search
    // without a match ends at the end of both.
    for (; it != m_lstActive.end(); ++it, ++refreshed)
    {
        if (CBaseAlarm::CompairAlarms(*it, alarm))
        {
            break;
        }
    }
    return it;
}

// Puts the alarm at the back, which keeps the lists ordered by refresh time; the expiry loop in
// Run depends on that. Alarm, time and index entry must be added together.
void CAlarmCenter::AppendActiveNTS(IAlarm* alarm, std::time_t refreshed)
{
    m_lstActive.push_back(alarm);
    m_lstRefreshTimes.push_back(refreshed);
    SMergeKey key;
    switch (MakeMergeKey(alarm, key))
    {
    case KeyKind::Keyed:
        m_pActiveIndex->entries[std::move(key)] = {std::prev(m_lstActive.end()), std::prev(m_lstRefreshTimes.end())};
        break;
    case KeyKind::Unkeyed:
        ++m_pActiveIndex->unkeyedExtras;
        break;
    case KeyKind::Never:
        break;
    }
}

// Removes an alarm from both lists and the index without deleting it; the caller becomes
// responsible for the record. The iterators must point at the same position in the two lists.
IAlarm* CAlarmCenter::TakeActiveNTS(std::list<IAlarm*>::iterator alarm, std::list<std::time_t>::iterator refreshed)
{
    IAlarm* taken = *alarm;
    SMergeKey key;
    switch (MakeMergeKey(taken, key))
    {
    case KeyKind::Keyed:
    {
        const auto found = m_pActiveIndex->entries.find(key);
        // The entry is erased only if it leads to this very record, so one that belongs to another
        // alarm stays.
        if (found != m_pActiveIndex->entries.end() && found->second.alarm == alarm)
        {
            m_pActiveIndex->entries.erase(found);
        }
        break;
    }
    case KeyKind::Unkeyed:
        --m_pActiveIndex->unkeyedExtras;
        break;
    case KeyKind::Never:
        break;
    }
    m_lstActive.erase(alarm);
    m_lstRefreshTimes.erase(refreshed);
    if (m_lstActive.empty())
    {
        // The buckets of a busy spell go back too.
        m_pActiveIndex->entries = {};
    }
    return taken;
}

// Returns true if the record repeats an active alarm. That alarm is then refreshed and stays
// active, while the record passed in remains with the caller, who must deliver its pulse and
// delete it.
bool CAlarmCenter::AdjustOrderIfExistNTS(IAlarm* alarm)
{
    auto time = m_lstRefreshTimes.end();
    const auto it = FindRepeatedNTS(alarm, time);
    if (it == m_lstActive.end())
    {
        return false;
    }
    IAlarm* kept = TakeActiveNTS(it, time);
    // The repeat takes on the identity of the kept alarm before it is delivered: if alarm 7 is
    // active, listeners get the new pulse under ID 7 and the original start time.
    if (CBaseAlarm* repeat = AsBase(alarm))
    {
        repeat->SetAlarmOccurredTime(static_cast<long>(kept->GetOccurredTime()));
        repeat->SetAlarmID(kept->GetAlarmID());
    }
    // The kept record receives the newest pulse, so a later replay shows the current state. This
    // happens while it is out of the index.
    if (CBaseAlarm* keptBase = AsBase(kept))
    {
        keptBase->CopyAlarmPulse(alarm->GetLastAlarmPulse());
    }
    // Appending again moves the alarm to the back and starts its expiry time afresh.
    AppendActiveNTS(kept, m_clock ? m_clock() : std::time(nullptr));
    return true;
}

// One pass of the center: promote new listeners, take the queue, merge or announce, deliver
// repeats, then expire. The order matters, as a repeat that has just arrived refreshes its alarm
// before the expiry check looks at it.
void CAlarmCenter::Run()
{
    const auto now = [this] { return m_clock ? m_clock() : std::time(nullptr); };
    {
        zux::CMutexGuard activeLock(&m_activeMutex);
        zux::CMutexGuard listenerLock(&m_listenerMutex);
        // The replay runs before new records are announced, so a promoted listener sees each of
        // them once. Holding both locks keeps the active alarms and the pending list unchanged
        // until the splice.
        if (!m_lstPendingListeners.empty())
        {
            for (const IAlarm* alarm : m_lstActive)
            {
                ReplayToListeners(alarm, m_lstPendingListeners);
            }
            m_lstListeners.splice(m_lstListeners.end(), m_lstPendingListeners);
        }
    }

    std::list<IAlarm*> incoming;
    {
        zux::CMutexGuard queueLock(&m_queueMutex);
        // Swapping empties the queue in one step and frees its lock. Records pushed during
        // delivery, even by a listener, wait for the next Run.
        incoming.swap(m_lstIncoming);
    }

    // Repeats are delivered after the whole batch has been sorted out. If two equal new records
    // arrive together, the first becomes active with, say, ID 5, and the second is merged and
    // follows as a pulse of alarm 5.
    std::list<IAlarm*> repeats;
    {
        zux::CMutexGuard activeLock(&m_activeMutex);
        for (IAlarm* alarm : incoming)
        {
            if (AdjustOrderIfExistNTS(alarm))
            {
                repeats.push_back(alarm);
                continue;
            }
            // Only records that start a new alarm get here, and the ID must be set before the
            // calls below pass it on.
            ++details::uAlarmIDRefCount;
            if (CBaseAlarm* base = AsBase(alarm))
            {
                base->SetAlarmID(details::uAlarmIDRefCount);
            }
            {
                zux::CMutexGuard listenerLock(&m_listenerMutex);
                details::SendAlarmToListeners(alarm, m_lstListeners, true, *m_pUploaders);
                details::SetAlarmPulseToListeners(alarm, m_lstListeners, *m_pUploaders);
            }
            // The time is read after the listeners have returned, so slow callbacks do not use up
            // the alarm's expiry time.
            AppendActiveNTS(alarm, now());
        }
    }

    for (IAlarm* repeat : repeats)
    {
        {
            zux::CMutexGuard listenerLock(&m_listenerMutex);
            details::SetAlarmPulseToListeners(repeat, m_lstListeners, *m_pUploaders);
        }
        // The repeat never became active and its begin was never sent, so false makes sure
        // pictures tied to the begin call are freed.
        DeleteAlarm(repeat, false);
    }

    const std::time_t current = now();
    zux::CMutexGuard activeLock(&m_activeMutex);
    // The front holds the oldest refresh, so the loop can stop at the first alarm that is still
    // fresh.
    while (!m_lstActive.empty() && current - m_lstRefreshTimes.front() >= kExpirySeconds)
    {
        EndFrontNTS();
    }
}

// Ends the active alarms at once, with EndAlarm calls, whatever their age. Records still waiting
// in the queue are untouched and start new alarms in the next Run.
void CAlarmCenter::ClearAlarm()
{
    zux::CMutexGuard activeLock(&m_activeMutex);
    while (!m_lstActive.empty())
    {
        EndFrontNTS();
    }
}

// Needs the active lock and at least one active alarm. The alarm leaves the lists before EndAlarm
// is called and is deleted right after, so a listener must not keep the pointer.
void CAlarmCenter::EndFrontNTS()
{
    IAlarm* alarm = TakeActiveNTS(m_lstActive.begin(), m_lstRefreshTimes.begin());
    {
        zux::CMutexGuard listenerLock(&m_listenerMutex);
        details::SendAlarmToListeners(alarm, m_lstListeners, false, *m_pUploaders);
    }
    DeleteAlarm(alarm, true);
}

// Deletes the record and frees those of its pictures that no uploader was given. wasActive tells
// whether the begin call was made for this record, which the record itself does not show.
void CAlarmCenter::DeleteAlarm(IAlarm* alarm, bool wasActive)
{
    // Pictures already handed on are left to the uploader; freeing them here could pull them away
    // before they are sent. A channel record without a pulse counts as handed on if it was active,
    // but not if it was merged as a repeat.
    const bool handedOn = IsPushedAtPulse(alarm) || (wasActive && IsPushedAtBegin(alarm));
    if (!handedOn)
    {
        std::vector<unsigned int> pictures = alarm->GetAlarmPicSubIDs();
        pictures.push_back(alarm->GetAlarmPicID());
        pictures.push_back(alarm->GetAlarmPicID2());
        for (unsigned int picID : pictures)
        {
            // Unused picture slots hold ALARM_NO_ID and must not reach FreePic.
            if (picID != ALARM_NO_ID)
            {
                m_pUploaders->FreePic(picID);
            }
        }
    }
    delete alarm;
}
} // namespace tessel

#pragma once
// The look-ups of the UI data controller. It keeps one copy per object, made by the group manager or the device
// manager it belongs to, and hands the same copy to every caller. A copy whose object is gone is answered as
// null and retired; retired copies go back to their maker only when ReleaseRetired runs (the controller runs it
// after the current GUI-thread event), and every copy goes back at Clear. Every call is safe from any thread.
// It is also what the alarm centre asks while the controller has registered it.

#include <PluginAPI/Alarm/AlarmFacadeLookup.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tessel
{
class IAbstractDevice;
class IAbstractNorvDeviceManager;
class IAlarmInput;
class ICamera;
class IGroupManager;
class IRegion;
} // namespace tessel

namespace Vistrel
{
class CControllerLookups : public tessel::IAlarmFacadeLookup
{
public:
    CControllerLookups() = default;
    virtual ~CControllerLookups();
    CControllerLookups(const CControllerLookups&) = delete;
    CControllerLookups& operator=(const CControllerLookups&) = delete;

    // Changing a maker gives back every copy first.
    void SetGroupManager(tessel::IGroupManager* groups);
    void SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager* norv);
    tessel::IAbstractNorvDeviceManager* GetNorvDeviceManager() const override;
    // The event numbers come with the event pages: every alarm type has none yet.
    int AlarmTypeToEventType(int alarmType) const override;

    // Called on any thread when a copy has been retired, maybe under the cache lock: it must only post work.
    void SetRetiredCallback(std::function<void()> callback);

    tessel::ICamera* GetCamera(unsigned int cameraID);
    // An empty GUID finds nothing.
    tessel::ICamera* GetCameraByGuid(const std::string& channelGUID, const std::string& pluginID);
    tessel::ICamera* GetCameraByDeviceAndChannelNo(const std::string& deviceGUID,
                                                   tessel::Device::DeviceCategory category, int channelNo);
    tessel::IAlarmInput* GetAlarmInput(unsigned int alarmInputID);
    tessel::IRegion* GetRegion(unsigned int regionID);
    tessel::IRegion* GetRegionByDeviceAndRegionNo(const std::string& deviceGUID,
                                                  tessel::Device::DeviceCategory category, unsigned int regionNo);
    tessel::IAbstractDevice* GetDeviceByGUID(const std::string& deviceGUID);
    // The maker's devices only: the other managers hand out no device objects.
    tessel::IAbstractDevice* GetDeviceByID(unsigned int deviceID, tessel::Device::DeviceCategory category);

    // The camera IDs the alarm centre links (no copy is made).
    bool GetCameraIDByDeviceAndChannelNo(const std::string& deviceGUID, tessel::Device::DeviceCategory category,
                                         int channelNo, unsigned int& cameraID) const override;
    bool GetRegionLinkedCameras(const std::string& deviceGUID, tessel::Device::DeviceCategory category,
                                unsigned int regionNo, tessel::Event::EventType event,
                                std::vector<unsigned int>& cameraIDs) const override;

    // Retires every cached copy whose object is gone (a maker reported a removal).
    void Sweep();
    void ReleaseRetired();
    // Gives back every copy, the ones in use included: only for the end of the controller.
    void Clear();

private:
    struct Copy
    {
        void* pObject = nullptr;
        std::function<bool()> still;
        std::function<void()> release;
    };
    using Cache = std::map<std::string, Copy>;

    // The cached copy of key when still(object) holds; else make() a new one (null: none) that release gives back.
    template <class T, class Still, class Make, class Release>
    T* Find(Cache& cache, const std::string& key, Still still, Make make, Release release);
    void RetireLocked(Cache& cache, Cache::iterator it, bool& retired);
    void ClearLocked(std::vector<Copy>& out);
    void Run(std::vector<Copy>& copies);
    bool FindRegionNode(const std::string& deviceGUID, tessel::Device::DeviceCategory category, unsigned int regionNo,
                        unsigned int& regionID) const;

    mutable std::recursive_mutex m_mutex;
    tessel::IGroupManager* m_pGroups = nullptr;
    tessel::IAbstractNorvDeviceManager* m_pNorv = nullptr;
    std::function<void()> m_fnRetired;
    Cache m_cameras;
    Cache m_alarmInputs;
    Cache m_regions;
    Cache m_devices;
    std::vector<Copy> m_retired;
};
} // namespace Vistrel

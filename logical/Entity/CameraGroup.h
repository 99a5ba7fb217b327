#pragma once

#include <Tamber/ScopedRefptr.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace boost
{
class shared_mutex;
}

namespace tessel
{
class CCamera;
class CGroup;
class CQueltCamera;
class IAbstractChannel;
class IAbstractQueltChannel;

// The cameras and cloud cameras of one group, unique by camera ID and kept in the group's order: the
// camera at list position i has sequence i. Creations, deletions and moves reach table Camera at once,
// positions only through SaveOrders; every change of the set is posted to the group's observers.
// Positions are 64-bit; all bits set, or any value at or past the end, appends.
class CCameraGroup
{
public:
    using CameraRef = Tamber::CScopedRefptr<CCamera>;

    explicit CCameraGroup(CGroup* group);
    ~CCameraGroup();
    CCameraGroup(const CCameraGroup&) = delete;
    CCameraGroup& operator=(const CCameraGroup&) = delete;

    // Rebuilds the host group's cameras from their rows, unbound; runs inside the group's construction.
    void LoadFromDB();
    // False with 212 when the group is full, or with 201 when the whole tree is.
    bool HasEnoughSize();

    // Null with 3 for a null channel, 204 when a camera of this group matches the channel, 1 when the table
    // gives no new ID, or the code of HasEnoughSize. The new camera keeps the channel copy; on refusal the
    // caller still owns it.
    CameraRef CreateCamera(IAbstractChannel* channel, std::uint64_t position);
    Tamber::CScopedRefptr<CQueltCamera> CreateCamera(IAbstractQueltChannel* channel, std::uint64_t position);
    // One ID per channel, 0xFFFFFFFF where the camera could not be made; always true.
    bool CreateCameras(std::vector<unsigned int>& ids, const std::vector<IAbstractChannel*>& channels);
    // Makes the group hold one camera per channel, in the channels' order, keyed by channel ID and plug-in
    // ID. The channels that no new camera took are listed in unused, for the caller to hand back. False
    // when a camera could not be made: that channel and all after it are then in unused, and the cameras
    // not reached keep their places after the new order.
    bool CreateCamerasByChanOrder(std::vector<IAbstractChannel*>& unused,
                                  const std::vector<IAbstractChannel*>& channels);

    // The camera is out of the container already.
    void DeleteCameraNTS(const CameraRef& camera);
    // False with 207 when no camera has the ID.
    bool DeleteCamera(unsigned int cameraID);
    // False, without an error, when no camera has that channel GUID and plug-in ID.
    bool DeleteCameraByChannelGUID(const std::string& channelGuid, const std::string& pluginID);
    bool DeleteAllCameras();

    CameraRef FindCameraByID(unsigned int cameraID) const;
    CameraRef FindCameraByIChannelGUID(const std::string& channelGuid, const std::string& pluginID) const;
    // Cloud cameras are found by channel ID and plug-in ID.
    CameraRef FindCameraByIChannelID(int channelID, const std::string& pluginID) const;
    // The caller holds the container lock.
    CameraRef FindCameraByChannelNTS(const IAbstractChannel* channel) const;
    bool GetAllCameras(std::vector<CameraRef>& cameras) const;
    std::uint64_t GetCurrentCameraCount() const;

    // Takes the camera out without deleting it; null, without an error, when it is not here.
    CameraRef DetachCamera(unsigned int cameraID);
    // False with 204 when a camera of the same ID is here, with 3 for a null camera.
    bool AttachCamera(const CameraRef& camera, std::uint64_t position);
    // False with 207 when no camera has the ID.
    bool ChangeCameraOrder(unsigned int cameraID, std::uint64_t position);
    // Unbinds and drops every camera; rows stay for the next start.
    void DetachAllChannels();
    void SaveOrders() const;
    void RemoveSMSID(unsigned int smsID) const;
    void RemoveStorageServerID(const std::string& storageServerGuid) const;

private:
    // Takes the exclusive lock itself; queltChannel is channel seen as a cloud channel, or null.
    CameraRef MakeCamera(IAbstractChannel* channel, IAbstractQueltChannel* queltChannel, std::uint64_t position);
    // The caller holds the exclusive lock.
    void RenumberFromNTS(std::size_t index);
    void RemoveNTS(std::list<CameraRef>::iterator it);
    void Post(int kind, unsigned int cameraID, std::uint64_t sequence) const;

    CGroup* const m_pHostGroup;
    std::map<unsigned int, CameraRef> m_mapCameras;
    std::list<CameraRef> m_listCameras;
    std::unique_ptr<boost::shared_mutex> m_pLock;
};
} // namespace tessel

#include "logical/Local/LocalFile.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Local/PictureFileSession.h"
#include "logical/Local/VideoFileSession.h"

#include <Tamber/Singleton.h>
#include <zux/MutexGuard.h>

namespace tessel
{
namespace
{
// The IDs of the group's cameras in the group's order; false when no group has the ID.
bool CameraIDsOfGroup(std::vector<unsigned int>& cameraIDs, unsigned int groupID)
{
    std::vector<Tamber::CScopedRefptr<CCamera>> cameras;
    if (!Tamber::CSingleton<CGroupManager>::Instance()->FindCamerasByGroupID(cameras, groupID))
    {
        return false;
    }
    for (const auto& camera : cameras)
    {
        cameraIDs.push_back(camera->GetID());
    }
    return true;
}
} // namespace

CLocalFile::CLocalFile()
{
    ZUX_MutexCreate(&m_videoLock);
    ZUX_MutexCreate(&m_pictureLock);
}

CLocalFile::~CLocalFile()
{
    ZUX_MutexDestroy(&m_pictureLock);
    ZUX_MutexDestroy(&m_videoLock);
}

unsigned int CLocalFile::AddVideoFile(unsigned int cameraID, const std::string& fileName, const std::string& filePath,
                                      const std::string& picturePath, long occurTime, long beginTime, long endTime,
                                      unsigned int fileSize)
{
    zux::CMutexGuard lock(&m_videoLock);
    if (!VideoFileSession::Insert(cameraID, fileName, filePath, picturePath, occurTime, beginTime, endTime, fileSize))
    {
        return 0; // never the ID of an older row
    }
    return VideoFileSession::QueryMaxID();
}

void CLocalFile::ModifyVideoFile(unsigned int id, const std::string& fileName, const std::string& filePath,
                                 const std::string& picturePath, long occurTime, long beginTime, long endTime,
                                 unsigned int fileSize, unsigned int cameraID)
{
    zux::CMutexGuard lock(&m_videoLock);
    VideoFileSession::Update(id, fileName, filePath, picturePath, occurTime, beginTime, endTime, fileSize, cameraID);
}

void CLocalFile::RemoveVideoFile(unsigned int id)
{
    zux::CMutexGuard lock(&m_videoLock);
    VideoFileSession::Remove(id);
}

void CLocalFile::RemoveVideoFileByPath(const std::string& path)
{
    zux::CMutexGuard lock(&m_videoLock);
    VideoFileSession::RemoveByFilePath(path);
}

bool CLocalFile::FindVideoFile(VideoFileStruct& out, unsigned int id) const
{
    return VideoFileSession::QueryByID(out, id);
}

bool CLocalFile::FindVideoFileByPath(VideoFileStruct& out, const std::string& path) const
{
    return VideoFileSession::QueryByPath(out, path);
}

bool CLocalFile::FindVideoFilesByCameraID(std::vector<VideoFileStruct>& out, unsigned int cameraID, long from,
                                          long to) const
{
    VideoFileSession::QueryByCameraID(out, {cameraID}, from, to);
    return true;
}

bool CLocalFile::FindVideoFilesByGroupID(std::vector<VideoFileStruct>& out, unsigned int groupID, long from,
                                         long to) const
{
    std::vector<unsigned int> cameraIDs;
    if (!CameraIDsOfGroup(cameraIDs, groupID))
    {
        return false;
    }
    // An empty group finds nothing: the old contents must not pass for its clips.
    VideoFileSession::QueryByCameraID(out, cameraIDs, from, to);
    return true;
}

unsigned int CLocalFile::AddPictureFile(unsigned int cameraID, const std::string& fileName, const std::string& filePath,
                                        long occurTime, unsigned int fileSize)
{
    zux::CMutexGuard lock(&m_pictureLock);
    if (!PictureFileSession::Insert(cameraID, fileName, filePath, occurTime, fileSize))
    {
        return 0; // never the ID of an older row
    }
    return PictureFileSession::QueryMaxID();
}

void CLocalFile::RemovePictureFile(unsigned int id)
{
    zux::CMutexGuard lock(&m_pictureLock);
    PictureFileSession::Remove(id);
}

bool CLocalFile::FindPictureFile(PictureFileStruct& out, unsigned int id) const
{
    return PictureFileSession::QueryByID(out, id);
}

bool CLocalFile::FindPictureFileByPath(PictureFileStruct& out, const std::string& path) const
{
    return PictureFileSession::QueryByPath(out, path);
}

bool CLocalFile::FindPictureFilesByCameraID(std::vector<PictureFileStruct>& out, unsigned int cameraID, long from,
                                            long to) const
{
    PictureFileSession::QueryByCameraID(out, {cameraID}, from, to);
    return true;
}

bool CLocalFile::FindPictureFilesByGroupID(std::vector<PictureFileStruct>& out, unsigned int groupID, long from,
                                           long to) const
{
    std::vector<unsigned int> cameraIDs;
    if (!CameraIDsOfGroup(cameraIDs, groupID))
    {
        return false;
    }
    PictureFileSession::QueryByCameraID(out, cameraIDs, from, to);
    return true;
}
} // namespace tessel

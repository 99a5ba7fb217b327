#pragma once
// The index of the clips and snapshots the client saves on the local disk, as the live-view and playback
// logic, the plug-ins and the local file pages see it. The index never looks at the disk itself.

#include <PluginAPI/Local/PictureFileStruct.h>
#include <PluginAPI/Local/VideoFileStruct.h>

#include <string>
#include <vector>

namespace tessel
{
class ILocalFile
{
public:
    virtual ~ILocalFile() = default;

    // The new row's ID; 0 when the row was not added.
    virtual unsigned int AddVideoFile(unsigned int cameraID, const std::string& fileName, const std::string& filePath,
                                      const std::string& picturePath, long occurTime, long beginTime, long endTime,
                                      unsigned int fileSize) = 0;
    // Rewrites the clip `id` of the camera.
    virtual void ModifyVideoFile(unsigned int id, const std::string& fileName, const std::string& filePath,
                                 const std::string& picturePath, long occurTime, long beginTime, long endTime,
                                 unsigned int fileSize, unsigned int cameraID) = 0;
    virtual void RemoveVideoFile(unsigned int id) = 0;
    virtual void RemoveVideoFileByPath(const std::string& path) = 0;
    virtual bool FindVideoFile(VideoFileStruct& out, unsigned int id) const = 0;
    virtual bool FindVideoFileByPath(VideoFileStruct& out, const std::string& path) const = 0;
    // Replaces out by the camera's clips from `from` to `to`, both included.
    virtual bool FindVideoFilesByCameraID(std::vector<VideoFileStruct>& out, unsigned int cameraID, long from,
                                          long to) const = 0;
    // Replaces out by the clips of the group's cameras; false (out untouched) when no group has the ID.
    virtual bool FindVideoFilesByGroupID(std::vector<VideoFileStruct>& out, unsigned int groupID, long from,
                                         long to) const = 0;
    // The new row's ID; 0 when the row was not added.
    virtual unsigned int AddPictureFile(unsigned int cameraID, const std::string& fileName, const std::string& filePath,
                                        long occurTime, unsigned int fileSize) = 0;
    virtual void RemovePictureFile(unsigned int id) = 0;
    virtual bool FindPictureFile(PictureFileStruct& out, unsigned int id) const = 0;
    virtual bool FindPictureFileByPath(PictureFileStruct& out, const std::string& path) const = 0;
    virtual bool FindPictureFilesByCameraID(std::vector<PictureFileStruct>& out, unsigned int cameraID, long from,
                                            long to) const = 0;
    virtual bool FindPictureFilesByGroupID(std::vector<PictureFileStruct>& out, unsigned int groupID, long from,
                                           long to) const = 0;
};
} // namespace tessel

#pragma once
// Table VideoFile of the "Local" database: the index of saved clips, with the conventions of
// AlarmLogSession. Texts are taken up to their first NUL and cut to their limits (file name 64, paths 260);
// paths are compared in that stored form.

#include <PluginAPI/Local/VideoFileStruct.h>

#include <string>
#include <vector>

namespace tessel
{
class VideoFileSession
{
public:
    VideoFileSession() = delete;

    // The database gives the ID. False when the row was not added.
    static bool Insert(unsigned int cameraID, const std::string& fileName, const std::string& filePath,
                       const std::string& picturePath, long occurTime, long beginTime, long endTime,
                       unsigned int fileSize);
    // Rewrites the row `id` when it belongs to the camera.
    static void Update(unsigned int id, const std::string& fileName, const std::string& filePath,
                       const std::string& picturePath, long occurTime, long beginTime, long endTime,
                       unsigned int fileSize, unsigned int cameraID);
    static void Remove(unsigned int id);
    static void RemoveByFilePath(const std::string& path);
    // False (out untouched) when no row matches or the query failed.
    static bool QueryByID(VideoFileStruct& out, unsigned int id);
    static bool QueryByPath(VideoFileStruct& out, const std::string& path);
    // Empties out, then appends the rows of the listed cameras (none for an empty list), in (OccurTime, ID)
    // order; the second form only those from `from` to `to`, both included.
    static void QueryByCameraID(std::vector<VideoFileStruct>& out, const std::vector<unsigned int>& cameraIDs);
    static void QueryByCameraID(std::vector<VideoFileStruct>& out, const std::vector<unsigned int>& cameraIDs,
                                long from, long to);
    // 0 for an empty table and when the query failed.
    static unsigned int QueryMaxID();
    static bool Begin();
    static bool Commit();
};
} // namespace tessel

#pragma once
// Table PictureFile of the "Local" database: the index of saved snapshots, with the conventions of
// VideoFileSession; texts are taken up to their first NUL and stored whole.

#include <PluginAPI/Local/PictureFileStruct.h>

#include <string>
#include <vector>

namespace tessel
{
class PictureFileSession
{
public:
    PictureFileSession() = delete;

    // The database gives the ID. False when the row was not added.
    static bool Insert(unsigned int cameraID, const std::string& fileName, const std::string& filePath, long occurTime,
                       unsigned int fileSize);
    static void Remove(unsigned int id);
    // False (out untouched) when no row matches or the query failed.
    static bool QueryByID(PictureFileStruct& out, unsigned int id);
    static bool QueryByPath(PictureFileStruct& out, const std::string& path);
    // Empty out, then append the rows of the listed cameras (none for an empty list), in (OccurTime, ID)
    // order; the second form only those from `from` to `to`, both included.
    static void QueryByCameraID(std::vector<PictureFileStruct>& out, const std::vector<unsigned int>& cameraIDs);
    static void QueryByCameraID(std::vector<PictureFileStruct>& out, const std::vector<unsigned int>& cameraIDs,
                                long from, long to);
    // 0 for an empty table and when the query failed.
    static unsigned int QueryMaxID();
    static bool Begin();
    static bool Commit();
};
} // namespace tessel

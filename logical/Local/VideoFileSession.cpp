#include "logical/Local/VideoFileSession.h"

#include "logical/Local/LocalFileTable.h"

#include <Quarro/SQLite3.h>

#include <algorithm>

namespace tessel
{
namespace
{
using namespace LocalDBUtil;

const std::size_t kFileNameLimit = 64;
const std::size_t kPathLimit = 260;

std::string StoredName(const std::string& text)
{
    return Cut(UpToNul(text), kFileNameLimit);
}

std::string StoredPath(const std::string& text)
{
    return Cut(UpToNul(text), kPathLimit);
}

// An earlier build cut a long path at its byte limit even inside a character: its rows are found by that form too.
std::string EarlierStoredPath(const std::string& text)
{
    const std::string path = UpToNul(text);
    return path.substr(0, std::min(path.size(), kPathLimit));
}

VideoFileStruct ReadRow(const Quarro::CSQLite3Recordset& row)
{
    VideoFileStruct file;
    file.ID = row.GetInt(0);
    file.CameraID = row.GetInt(1);
    file.FileName = row.GetString(2);
    file.FilePath = row.GetString(3);
    file.PicturePath = row.GetString(4);
    file.OccurTime = row.GetDateTime(5);
    file.BeginTime = row.GetDateTime(6);
    file.EndTime = row.GetDateTime(7);
    file.FileSize = static_cast<unsigned int>(row.GetInt(8));
    return file;
}

constexpr CLocalFileTable<VideoFileStruct> kTable("VideoFile", ReadRow);
} // namespace

bool VideoFileSession::Insert(unsigned int cameraID, const std::string& fileName, const std::string& filePath,
                              const std::string& picturePath, long occurTime, long beginTime, long endTime,
                              unsigned int fileSize)
{
    return Conn().Execute("INSERT INTO VideoFile (CameraID, FileName, FilePath, PicturePath, OccurTime, BeginTime, "
                          "EndTime, FileSize) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                          {AsColumn(cameraID), StoredName(fileName), StoredPath(filePath), StoredPath(picturePath),
                           DateTime(occurTime), DateTime(beginTime), DateTime(endTime), AsColumn(fileSize)});
}

void VideoFileSession::Update(unsigned int id, const std::string& fileName, const std::string& filePath,
                              const std::string& picturePath, long occurTime, long beginTime, long endTime,
                              unsigned int fileSize, unsigned int cameraID)
{
    Conn().Execute("UPDATE VideoFile SET FileName = ?, FilePath = ?, PicturePath = ?, OccurTime = ?, BeginTime = ?, "
                   "EndTime = ?, FileSize = ? WHERE ID = ? AND CameraID = ?",
                   {StoredName(fileName), StoredPath(filePath), StoredPath(picturePath), DateTime(occurTime),
                    DateTime(beginTime), DateTime(endTime), AsColumn(fileSize), AsColumn(id), AsColumn(cameraID)});
}

void VideoFileSession::Remove(unsigned int id)
{
    kTable.Remove(id);
}

void VideoFileSession::RemoveByFilePath(const std::string& path)
{
    Conn().Execute("DELETE FROM VideoFile WHERE FilePath IN (?, ?)", {StoredPath(path), EarlierStoredPath(path)});
}

bool VideoFileSession::QueryByID(VideoFileStruct& out, unsigned int id)
{
    return kTable.QueryOne(out, "ID = ?", {AsColumn(id)});
}

bool VideoFileSession::QueryByPath(VideoFileStruct& out, const std::string& path)
{
    return kTable.QueryOne(out, "FilePath IN (?, ?)", {StoredPath(path), EarlierStoredPath(path)});
}

void VideoFileSession::QueryByCameraID(std::vector<VideoFileStruct>& out, const std::vector<unsigned int>& cameraIDs)
{
    kTable.QueryCameras(out, cameraIDs, nullptr, nullptr);
}

void VideoFileSession::QueryByCameraID(std::vector<VideoFileStruct>& out, const std::vector<unsigned int>& cameraIDs,
                                       long from, long to)
{
    kTable.QueryCameras(out, cameraIDs, &from, &to);
}

unsigned int VideoFileSession::QueryMaxID()
{
    return kTable.QueryMaxID();
}

bool VideoFileSession::Begin()
{
    return Conn().Begin();
}

bool VideoFileSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel

#include "logical/Local/VideoFileSession.h"

#include "logical/Common/BaseDBConn.h"
#include "logical/Local/LocalDBUtil.h"

#include <Quarro/SQLite3.h>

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

bool QueryOne(VideoFileStruct& out, const std::string& condition, const Quarro::CSQLite3Params& params)
{
    bool found = false;
    VideoFileStruct file;
    const bool ok = Conn().ForEachRow("SELECT * FROM VideoFile WHERE " + condition + " ORDER BY ID LIMIT 1", params,
                                      [&](const Quarro::CSQLite3Recordset& row)
                                      {
                                          file = ReadRow(row);
                                          found = true;
                                      });
    if (ok && found)
    {
        out = file;
    }
    return ok && found;
}

void QueryCameras(std::vector<VideoFileStruct>& out, const std::vector<unsigned int>& cameraIDs, const long* from,
                  const long* to)
{
    out.clear();
    if (cameraIDs.empty())
    {
        return;
    }
    Quarro::CSQLite3Params params;
    for (unsigned int cameraID : cameraIDs)
    {
        params.emplace_back(AsColumn(cameraID));
    }
    // Only placeholders are added to the text; every value is bound.
    std::string sql = "SELECT * FROM VideoFile WHERE CameraID IN (" + Placeholders(cameraIDs.size()) + ")";
    if (from != nullptr && to != nullptr)
    {
        sql += " AND OccurTime >= ? AND OccurTime <= ?";
        params.emplace_back(DateTime(*from));
        params.emplace_back(DateTime(*to));
    }
    sql += " ORDER BY OccurTime, ID";
    std::vector<VideoFileStruct> read;
    if (Conn().ForEachRow(sql, params, [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadRow(row)); }))
    {
        out = std::move(read);
    }
}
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
    Conn().Execute("DELETE FROM VideoFile WHERE ID = ?", {AsColumn(id)});
}

void VideoFileSession::RemoveByFilePath(const std::string& path)
{
    Conn().Execute("DELETE FROM VideoFile WHERE FilePath = ?", {StoredPath(path)});
}

bool VideoFileSession::QueryByID(VideoFileStruct& out, unsigned int id)
{
    return QueryOne(out, "ID = ?", {AsColumn(id)});
}

bool VideoFileSession::QueryByPath(VideoFileStruct& out, const std::string& path)
{
    return QueryOne(out, "FilePath = ?", {StoredPath(path)});
}

void VideoFileSession::QueryByCameraID(std::vector<VideoFileStruct>& out, const std::vector<unsigned int>& cameraIDs)
{
    QueryCameras(out, cameraIDs, nullptr, nullptr);
}

void VideoFileSession::QueryByCameraID(std::vector<VideoFileStruct>& out, const std::vector<unsigned int>& cameraIDs,
                                       long from, long to)
{
    QueryCameras(out, cameraIDs, &from, &to);
}

unsigned int VideoFileSession::QueryMaxID()
{
    unsigned int largest = 0;
    Conn().ForEachRow("SELECT MAX(ID) FROM VideoFile", {},
                      [&largest](const Quarro::CSQLite3Recordset& row)
                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    return largest;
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

#include "logical/Local/PictureFileSession.h"

#include "logical/Common/BaseDBConn.h"
#include "logical/Local/LocalDBUtil.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
using namespace LocalDBUtil;

PictureFileStruct ReadRow(const Quarro::CSQLite3Recordset& row)
{
    PictureFileStruct file;
    file.ID = row.GetInt(0);
    file.CameraID = row.GetInt(1);
    file.FileName = row.GetString(2);
    file.FilePath = row.GetString(3);
    file.OccurTime = row.GetDateTime(4);
    file.FileSize = static_cast<unsigned int>(row.GetInt(5));
    return file;
}

bool QueryOne(PictureFileStruct& out, const std::string& condition, const Quarro::CSQLite3Params& params)
{
    bool found = false;
    PictureFileStruct file;
    const bool ok = Conn().ForEachRow("SELECT * FROM PictureFile WHERE " + condition + " ORDER BY ID LIMIT 1", params,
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

void QueryCameras(std::vector<PictureFileStruct>& out, const std::vector<unsigned int>& cameraIDs, const long* from,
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
    std::string sql = "SELECT * FROM PictureFile WHERE CameraID IN (" + Placeholders(cameraIDs.size()) + ")";
    if (from != nullptr && to != nullptr)
    {
        sql += " AND OccurTime >= ? AND OccurTime <= ?";
        params.emplace_back(DateTime(*from));
        params.emplace_back(DateTime(*to));
    }
    sql += " ORDER BY OccurTime, ID";
    std::vector<PictureFileStruct> read;
    if (Conn().ForEachRow(sql, params, [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadRow(row)); }))
    {
        out = std::move(read);
    }
}
} // namespace

bool PictureFileSession::Insert(unsigned int cameraID, const std::string& fileName, const std::string& filePath,
                                long occurTime, unsigned int fileSize)
{
    return Conn().Execute(
        "INSERT INTO PictureFile (CameraID, FileName, FilePath, OccurTime, FileSize) VALUES (?, ?, ?, ?, ?)",
        {AsColumn(cameraID), UpToNul(fileName), UpToNul(filePath), DateTime(occurTime), AsColumn(fileSize)});
}

void PictureFileSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM PictureFile WHERE ID = ?", {AsColumn(id)});
}

bool PictureFileSession::QueryByID(PictureFileStruct& out, unsigned int id)
{
    return QueryOne(out, "ID = ?", {AsColumn(id)});
}

bool PictureFileSession::QueryByPath(PictureFileStruct& out, const std::string& path)
{
    return QueryOne(out, "FilePath = ?", {UpToNul(path)});
}

void PictureFileSession::QueryByCameraID(std::vector<PictureFileStruct>& out,
                                         const std::vector<unsigned int>& cameraIDs)
{
    QueryCameras(out, cameraIDs, nullptr, nullptr);
}

void PictureFileSession::QueryByCameraID(std::vector<PictureFileStruct>& out,
                                         const std::vector<unsigned int>& cameraIDs, long from, long to)
{
    QueryCameras(out, cameraIDs, &from, &to);
}

unsigned int PictureFileSession::QueryMaxID()
{
    unsigned int largest = 0;
    Conn().ForEachRow("SELECT MAX(ID) FROM PictureFile", {},
                      [&largest](const Quarro::CSQLite3Recordset& row)
                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    return largest;
}

bool PictureFileSession::Begin()
{
    return Conn().Begin();
}

bool PictureFileSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel

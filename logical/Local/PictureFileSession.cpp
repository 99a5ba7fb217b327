#include "logical/Local/PictureFileSession.h"

#include "logical/Local/LocalFileTable.h"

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

constexpr CLocalFileTable<PictureFileStruct> kTable("PictureFile", ReadRow);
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
    kTable.Remove(id);
}

bool PictureFileSession::QueryByID(PictureFileStruct& out, unsigned int id)
{
    return kTable.QueryOne(out, "ID = ?", {AsColumn(id)});
}

bool PictureFileSession::QueryByPath(PictureFileStruct& out, const std::string& path)
{
    return kTable.QueryOne(out, "FilePath = ?", {UpToNul(path)});
}

void PictureFileSession::QueryByCameraID(std::vector<PictureFileStruct>& out,
                                         const std::vector<unsigned int>& cameraIDs)
{
    kTable.QueryCameras(out, cameraIDs, nullptr, nullptr);
}

void PictureFileSession::QueryByCameraID(std::vector<PictureFileStruct>& out,
                                         const std::vector<unsigned int>& cameraIDs, long from, long to)
{
    kTable.QueryCameras(out, cameraIDs, &from, &to);
}

unsigned int PictureFileSession::QueryMaxID()
{
    return kTable.QueryMaxID();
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

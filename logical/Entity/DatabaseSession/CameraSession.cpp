#include "logical/Entity/DatabaseSession/CameraSession.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}

// The column name is one of the constants below, never outside input.
void UpdateColumn(const char* column, int value, unsigned int id)
{
    Conn().Execute(std::string("UPDATE Camera SET ") + column + " = ? WHERE ID = ?", {value, AsColumn(id)});
}
} // namespace

void CameraSession::Query(std::vector<CameraInfo>& cameras, unsigned int groupId)
{
    std::vector<CameraInfo> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM Camera WHERE GroupID = ? ORDER BY Sequence", {AsColumn(groupId)},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          CameraInfo camera;
                                          camera.uiID = static_cast<unsigned int>(row.GetInt(0));
                                          camera.uiGroupID = static_cast<unsigned int>(row.GetInt(1));
                                          StdStringToFixedText(camera.szName, row.GetString(2));
                                          camera.iChannelID = row.GetInt(3);
                                          StdStringToFixedText(camera.szPID, row.GetString(4));
                                          camera.iIsSubsystem = row.GetInt(5);
                                          camera.eStreamType = static_cast<Stream::StreamType>(row.GetInt(6));
                                          camera.eProtocolType = static_cast<Stream::ProtocolType>(row.GetInt(7));
                                          camera.uiSMSID = static_cast<unsigned int>(row.GetInt(8));
                                          camera.uiTranscoderStreamIDInfoID = static_cast<unsigned int>(row.GetInt(9));
                                          camera.uiSequence = static_cast<unsigned int>(row.GetInt(10));
                                          camera.ePreviewMode = static_cast<Stream::PreviewMode>(row.GetInt(11));
                                          camera.eRotateType = static_cast<Stream::RotateType>(row.GetInt(12));
                                          StdStringToFixedText(camera.szChannelGUID, row.GetString(13));
                                          camera.ePlaybackStreamType = static_cast<Stream::StreamType>(row.GetInt(14));
                                          camera.eVideoLevel = static_cast<Stream::QueltVideoClarity>(row.GetInt(15));
                                          camera.uiDoorID = static_cast<unsigned int>(row.GetInt(16));
                                          camera.eStreamProtocolType =
                                              static_cast<Stream::StreamProtocolType>(row.GetInt(17));
                                          camera.uiStreamTypeDisplay = static_cast<unsigned int>(row.GetInt(18));
                                          read.push_back(camera);
                                      });
    if (ok)
    {
        cameras.insert(cameras.end(), read.begin(), read.end());
    }
}

unsigned int CameraSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool CameraSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM Camera", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void CameraSession::Insert(const CameraInfo& camera)
{
    Conn().Execute("INSERT INTO Camera (ID, GroupID, Name, ChannelID, PID, IsSubsystem, StreamType, ProtocolType, "
                   "SMSID, TranscoderStreamIDInfoID, Sequence, PreviewMode, RotateType, ChannelGUID, "
                   "PlaybackStreamType, VideoLevel, DoorID, StreamProtocolType, StreamTypeDisplay) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {
                       AsColumn(camera.uiID),
                       AsColumn(camera.uiGroupID),
                       FixedTextToStdString(camera.szName),
                       camera.iChannelID,
                       FixedTextToStdString(camera.szPID),
                       camera.iIsSubsystem,
                       static_cast<int>(camera.eStreamType),
                       static_cast<int>(camera.eProtocolType),
                       AsColumn(camera.uiSMSID),
                       AsColumn(camera.uiTranscoderStreamIDInfoID),
                       AsColumn(camera.uiSequence),
                       static_cast<int>(camera.ePreviewMode),
                       static_cast<int>(camera.eRotateType),
                       FixedTextToStdString(camera.szChannelGUID),
                       static_cast<int>(camera.ePlaybackStreamType),
                       static_cast<int>(camera.eVideoLevel),
                       AsColumn(camera.uiDoorID),
                       static_cast<int>(camera.eStreamProtocolType),
                       AsColumn(camera.uiStreamTypeDisplay),
                   });
}

void CameraSession::UpdateName(const std::string& name, unsigned int id)
{
    Conn().Execute("UPDATE Camera SET Name = ? WHERE ID = ?",
                   {name.substr(0, sizeof(CameraInfo::szName) - 1), AsColumn(id)});
}

void CameraSession::UpdateStreamType(Stream::StreamType type, unsigned int id)
{
    UpdateColumn("StreamType", type, id);
}

void CameraSession::UpdateStreamTypeDisplay(unsigned int display, unsigned int id)
{
    UpdateColumn("StreamTypeDisplay", AsColumn(display), id);
}

void CameraSession::UpdateVideoLevel(Stream::QueltVideoClarity level, unsigned int id)
{
    UpdateColumn("VideoLevel", level, id);
}

void CameraSession::UpdateRotateType(Stream::RotateType type, unsigned int id)
{
    UpdateColumn("RotateType", type, id);
}

void CameraSession::UpdateProtocolType(Stream::ProtocolType type, unsigned int id)
{
    UpdateColumn("ProtocolType", type, id);
}

void CameraSession::UpdatePreviewMode(Stream::PreviewMode mode, unsigned int id)
{
    UpdateColumn("PreviewMode", mode, id);
}

void CameraSession::UpdateStreamProtocolType(Stream::StreamProtocolType type, unsigned int id)
{
    UpdateColumn("StreamProtocolType", type, id);
}

void CameraSession::UpdateTranscoderStreamIDInfoID(unsigned int transcoderId, unsigned int id)
{
    UpdateColumn("TranscoderStreamIDInfoID", AsColumn(transcoderId), id);
}

void CameraSession::UpdateSMSID(unsigned int smsId, unsigned int id)
{
    UpdateColumn("SMSID", AsColumn(smsId), id);
}

void CameraSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    UpdateColumn("GroupID", AsColumn(groupId), id);
}

void CameraSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    UpdateColumn("Sequence", AsColumn(sequence), id);
}

void CameraSession::UpdatePlaybackStreamType(Stream::StreamType type, unsigned int id)
{
    UpdateColumn("PlaybackStreamType", type, id);
}

void CameraSession::UpdateDoorID(unsigned int doorId, unsigned int id)
{
    UpdateColumn("DoorID", AsColumn(doorId), id);
}

void CameraSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM Camera WHERE ID = ?", {AsColumn(id)});
}

bool CameraSession::Begin()
{
    return Conn().Begin();
}

bool CameraSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel

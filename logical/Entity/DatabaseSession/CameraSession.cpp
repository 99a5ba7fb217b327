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
bool UpdateColumn(const char* column, int value, unsigned int id)
{
    return Conn().Execute(std::string("UPDATE Camera SET ") + column + " = ? WHERE ID = ?", {value, AsColumn(id)});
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

bool CameraSession::UpdateName(const std::string& name, unsigned int id)
{
    return Conn().Execute("UPDATE Camera SET Name = ? WHERE ID = ?",
                          {name.substr(0, sizeof(CameraInfo::szName) - 1), AsColumn(id)});
}

bool CameraSession::UpdateStreamType(Stream::StreamType type, unsigned int id)
{
    return UpdateColumn("StreamType", type, id);
}

bool CameraSession::UpdateStreamTypeDisplay(unsigned int display, unsigned int id)
{
    return UpdateColumn("StreamTypeDisplay", AsColumn(display), id);
}

bool CameraSession::UpdateVideoLevel(Stream::QueltVideoClarity level, unsigned int id)
{
    return UpdateColumn("VideoLevel", level, id);
}

bool CameraSession::UpdateRotateType(Stream::RotateType type, unsigned int id)
{
    return UpdateColumn("RotateType", type, id);
}

bool CameraSession::UpdateProtocolType(Stream::ProtocolType type, unsigned int id)
{
    return UpdateColumn("ProtocolType", type, id);
}

bool CameraSession::UpdatePreviewMode(Stream::PreviewMode mode, unsigned int id)
{
    return UpdateColumn("PreviewMode", mode, id);
}

bool CameraSession::UpdateStreamProtocolType(Stream::StreamProtocolType type, unsigned int id)
{
    return UpdateColumn("StreamProtocolType", type, id);
}

bool CameraSession::UpdateTranscoderStreamIDInfoID(unsigned int transcoderId, unsigned int id)
{
    return UpdateColumn("TranscoderStreamIDInfoID", AsColumn(transcoderId), id);
}

bool CameraSession::UpdateSMSID(unsigned int smsId, unsigned int id)
{
    return UpdateColumn("SMSID", AsColumn(smsId), id);
}

bool CameraSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    return UpdateColumn("GroupID", AsColumn(groupId), id);
}

bool CameraSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    return UpdateColumn("Sequence", AsColumn(sequence), id);
}

bool CameraSession::UpdatePlaybackStreamType(Stream::StreamType type, unsigned int id)
{
    return UpdateColumn("PlaybackStreamType", type, id);
}

bool CameraSession::UpdateDoorID(unsigned int doorId, unsigned int id)
{
    return UpdateColumn("DoorID", AsColumn(doorId), id);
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

#pragma once
// Table Camera of the "Entity" database: one row per camera node.

#include <PluginAPI/Entity/StreamDefine.h>

#include <string>
#include <vector>

namespace tessel
{
// One row of Camera. The field order differs from the column order; a row read overwrites every field.
struct CameraInfo
{
    unsigned int uiID = static_cast<unsigned int>(-1);
    unsigned int uiGroupID = static_cast<unsigned int>(-1);
    char szName[128 + 1] = {};
    int iChannelID = -1;
    char szPID[512 + 1] = {};
    int iIsSubsystem = 0;
    Stream::StreamType eStreamType = Stream::MAIN_STREAM;
    Stream::RotateType eRotateType = Stream::ROTATE_NORMAL;
    Stream::ProtocolType eProtocolType = Stream::PROTOCOL_TCP;
    Stream::PreviewMode ePreviewMode = Stream::PREVIEW_NORMAL;
    Stream::StreamProtocolType eStreamProtocolType = Stream::STREAM_PROTOCOL_PRIVATE;
    unsigned int uiSMSID = static_cast<unsigned int>(-1);
    unsigned int uiTranscoderStreamIDInfoID = static_cast<unsigned int>(-1);
    unsigned int uiSequence = static_cast<unsigned int>(-1);
    char szChannelGUID[64 + 1] = {};
    Stream::StreamType ePlaybackStreamType = Stream::MAIN_STREAM;
    Stream::QueltVideoClarity eVideoLevel = Stream::CLARITY_HIGH_DEFINITION;
    unsigned int uiDoorID = static_cast<unsigned int>(-1);
    unsigned int uiStreamTypeDisplay = 7;
};

// Static operations only. Failures are logged by the connection; the bool form of QueryMaxID and the
// updates (false when the statement failed) report them. Every update writes one column of the row with that ID.
class CameraSession
{
public:
    CameraSession() = delete;

    // Appends the cameras of the group, ordered by Sequence.
    static void Query(std::vector<CameraInfo>& cameras, unsigned int groupId);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    static void Insert(const CameraInfo& camera);
    static bool UpdateName(const std::string& name, unsigned int id);
    static bool UpdateStreamType(Stream::StreamType type, unsigned int id);
    static bool UpdateStreamTypeDisplay(unsigned int display, unsigned int id);
    static bool UpdateVideoLevel(Stream::QueltVideoClarity level, unsigned int id);
    static bool UpdateRotateType(Stream::RotateType type, unsigned int id);
    static bool UpdateProtocolType(Stream::ProtocolType type, unsigned int id);
    static bool UpdatePreviewMode(Stream::PreviewMode mode, unsigned int id);
    static bool UpdateStreamProtocolType(Stream::StreamProtocolType type, unsigned int id);
    static bool UpdateTranscoderStreamIDInfoID(unsigned int transcoderId, unsigned int id);
    static bool UpdateSMSID(unsigned int smsId, unsigned int id);
    // Moves the camera to another group; the row keeps its ID.
    static bool UpdateGroupID(unsigned int groupId, unsigned int id);
    // Stored as 32 bits: the low half of the sequence.
    static bool UpdateSequence(unsigned long sequence, unsigned int id);
    static bool UpdatePlaybackStreamType(Stream::StreamType type, unsigned int id);
    static bool UpdateDoorID(unsigned int doorId, unsigned int id);
    static void Remove(unsigned int id);
    // The transaction of the whole "Entity" connection, the same as GroupSession's.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel

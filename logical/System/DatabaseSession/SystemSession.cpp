#include "logical/System/DatabaseSession/SystemSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/SystemParamStruct.h"

#include <Quarro/SQLite3.h>

#include <type_traits>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}

using Recordset = Quarro::CSQLite3Recordset;
using Value = Quarro::CSQLite3Value;

void ReadValue(bool& field, const Recordset& row, int col)
{
    field = row.GetInt(col) != 0;
}

void ReadValue(std::string& field, const Recordset& row, int col)
{
    field = row.GetString(col);
}

template <class T> void ReadValue(T& field, const Recordset& row, int col)
{
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    field = static_cast<T>(row.GetInt(col));
}

Value WriteValue(bool field)
{
    return field ? 1 : 0;
}

Value WriteValue(const std::string& field)
{
    return field;
}

template <class T> Value WriteValue(T field)
{
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    return static_cast<long long>(field);
}

struct Column
{
    const char* name;
    void (*read)(SystemParamStruct&, const Recordset&, int);
    Value (*write)(const SystemParamStruct&);
    bool (*same)(const SystemParamStruct&, const SystemParamStruct&);
};

template <auto Field> constexpr Column Col(const char* name)
{
    return {name, [](SystemParamStruct& param, const Recordset& row, int col) { ReadValue(param.*Field, row, col); },
            [](const SystemParamStruct& param) { return WriteValue(param.*Field); },
            [](const SystemParamStruct& left, const SystemParamStruct& right) { return left.*Field == right.*Field; }};
}

using S = SystemParamStruct;

// Table order: rows are read by position.
const Column kColumns[] = {
    Col<&S::uiLogRetentionTime>("LogRetentionTime"),
    Col<&S::eDisplayScale>("DisplayScale"),
    Col<&S::uiInstantPlaybackTime>("InstantPlaybackTime"),
    Col<&S::eNetworkPerformance>("NetworkPerformance"),
    Col<&S::ePlayPerformance>("PlayPerformance"),
    Col<&S::bEnableToolBar>("EnableToolBar"),
    Col<&S::bEnableAutoLogin>("EnableAutoLogin"),
    Col<&S::ePlaybackPriority>("PlaybackPriority"),
    Col<&S::bEnableResumePreview>("EnableResumePreview"),
    Col<&S::bEnableAutoChangeStreamType>("EnableAutoChangeStreamType"),
    Col<&S::bEnableAutoSyncTime>("EnableAutoSyncTime"),
    Col<&S::strSyncTime>("SyncTime"),
    Col<&S::eCOMJoystick>("COMJoystick"),
    Col<&S::eSnapshotPicType>("SnapshotPicType"),
    Col<&S::bEnableHighlightShow>("EnableHighlightShow"),
    Col<&S::bEnableATMOSD>("EnableATMOSD"),
    Col<&S::bEnableRuleShow>("EnableRuleShow"),
    Col<&S::bEnableAlarmPicFlip>("EnableAlarmPicFlip"),
    Col<&S::bEnableDisconnectMultiStreams>("EnableDisconnectMultiStreams"),
    Col<&S::strVideoSavedPath>("VideoSavedPath"),
    Col<&S::strPictureSavedPath>("PictureSavedPath"),
    Col<&S::strProfileSavedPath>("ProfileSavedPath"),
    Col<&S::strMotionSoundFile>("MotionSoundFile"),
    Col<&S::strVideoAbnormalSoundFile>("VideoAbnormalSoundFile"),
    Col<&S::strAlarmInputSoundFile>("AlarmInputSoundFile"),
    Col<&S::strDeviceAbnormalSoundFile>("DeviceAbnormalSoundFile"),
    Col<&S::strIntelAlarmSoundFile>("IntelAlarmSoundFile"),
    Col<&S::strOtherAlarmSoundFile>("OtherAlarmSoundFile"),
    Col<&S::bEnablePwdSafeTip>("EnablePwdSafeTip"),
    Col<&S::ePlaybackDefaultStreamType>("PlaybackDefaultStreamType"),
    Col<&S::bEnableWheelControlZoom>("EnableWheelControlZoom"),
    Col<&S::bEnableWebService>("EnableWebService"),
    Col<&S::eApplicationMaximizationType>("ApplicationMaximizationType"),
    Col<&S::strCallRingSoundFile>("CallRingSoundFile"),
    Col<&S::uiRingOutTime>("RingOutTime"),
    Col<&S::uiCallTimeWithIndoor>("CallTimeWithIndoor"),
    Col<&S::uiCallTimeWithOutdoor>("CallTimeWithOutdoor"),
    Col<&S::bOnlyPlayVCAInVCAPlayBack>("OnlyPlayVCAInVCAPlayBack"),
    Col<&S::bEnableHardDecode>("EnableHardDecode"),
    Col<&S::eDownloadFileMode>("DownloadFileMode"),
    Col<&S::bEnableAlarmVoice>("EnableAlarmVoice"),
    Col<&S::eStreamOffset>("StreamOffset"),
    Col<&S::bEmailEmptyInfo>("EmailEmptyInfo"),
    Col<&S::eSearchFileCameraMode>("SearchFileCameraMode"),
    Col<&S::bEnablePreviewAfterMinimized>("EnablePopAlarmImages"),
    Col<&S::bEnablePlayBackFrameExtraction>("EnablePlayBackFrameExtraction"),
    Col<&S::eCardReaderType>("CardReader"),
    Col<&S::strCIDAlarmSoundFile>("CIDAlarmSoundFile"),
    Col<&S::bEnableTemperatureInfor>("EnableTemperatureInfor"),
    Col<&S::bEnableAutoSyncEvent>("EnableAutoSyncEvent"),
    Col<&S::strSyncEventTime>("SyncEventTime"),
    Col<&S::iObrinCMSPort>("ObrinCMSPort"),
    Col<&S::iObrinAMSPort>("ObrinAMSPort"),
    Col<&S::usRemoteConfigurationNginxPort>("RemoteConfigurationNginxPort"),
    Col<&S::bEnableDeviceAutoUpgrade>("EnableDeviceAutoUpgrade"),
    Col<&S::usUpgradeServerPort>("UpgradeServerPort"),
    Col<&S::bInitiativePromptClientUpdate>("InitiativePromptClientUpdate"),
    Col<&S::strACSAlarmSoundFile>("ACSAlarmSoundFile"),
};
static_assert(sizeof(kColumns) / sizeof(kColumns[0]) == 58, "table System has 58 columns");

// Built from the constant column names above; the values go as bound parameters.
std::string InsertStatement()
{
    std::string names;
    std::string marks;
    for (const Column& column : kColumns)
    {
        names += names.empty() ? "" : ", ";
        names += column.name;
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO System (" + names + ") VALUES (" + marks + ")";
}
} // namespace

bool SystemSession::Query(SystemParamStruct& param)
{
    SystemParamStruct read = param;
    bool found = false;
    const bool ok = Conn().ForEachRow("SELECT * FROM System", {},
                                      [&read, &found](const Recordset& row)
                                      {
                                          if (found)
                                          {
                                              return;
                                          }
                                          int col = 0;
                                          for (const Column& column : kColumns)
                                          {
                                              column.read(read, row, col++);
                                          }
                                          found = true;
                                      });
    if (!ok || !found)
    {
        return false;
    }
    param = read;
    return true;
}

bool SystemSession::ClearAndInsert(const SystemParamStruct& param)
{
    static const std::string insert = InsertStatement();
    Quarro::CSQLite3Params values;
    values.reserve(sizeof(kColumns) / sizeof(kColumns[0]));
    for (const Column& column : kColumns)
    {
        values.push_back(column.write(param));
    }
    return Remove() && Conn().Execute(insert, values);
}

bool SystemSession::Remove()
{
    return Conn().Execute("DELETE FROM System");
}

bool SystemSession::IsSameRow(const SystemParamStruct& left, const SystemParamStruct& right)
{
    for (const Column& column : kColumns)
    {
        if (!column.same(left, right))
        {
            return false;
        }
    }
    return true;
}

bool SystemSession::Begin()
{
    return Conn().Begin();
}

bool SystemSession::Commit()
{
    return Conn().Commit();
}

bool SystemSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel

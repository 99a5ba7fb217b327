#pragma once
// A storage server's recording of one camera: the server's IP channel tables in the shared record parameter
// store, the camera's channel on the server, its record plan, storage switches and (CVR) related disk, and the
// keeping of the tables in step with the camera when it is saved or copied.

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ScheduleData.h>
#include <QtCore/QList>
#include <QtCore/QString>

#include <string>

class QWidget;

namespace tessel
{
struct AbstractNorvDeviceStruct;
}

namespace Tessel
{
struct CameraParameterStruct;
struct RecordAdvanceParam;

class CServerRecordCfg
{
public:
    explicit CServerRecordCfg(QWidget* parent = nullptr);
    ~CServerRecordCfg();

    bool GetStorageServerParameter(const std::string& guid);
    // The device record of the GUID; false when it names no device. No caller.
    bool GetStorageServer(const std::string& guid, tessel::AbstractNorvDeviceStruct& server) const;
    bool GetChannelRecordParameter(const CameraParameterStruct& camera);
    bool IsEnableRecord();
    void SetEnableRecord(bool enable);
    void GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week);
    void SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule& week);
    bool IsEnablePicture();
    void SetEnablePicture(bool enable);
    bool IsEnableAddInfo();
    void SetEnableAddInfo(bool enable);
    bool IsChanged(const std::string& guid, const std::string& oldGuid, bool enabled,
                   const OxelGUIToolkit::WeekSchedule& week, int hardDisk, bool picture, bool addInfo) const;
    bool SaveParameter(const std::string& guid, const CameraParameterStruct& camera);
    void UpdateUIData();
    bool IsCVR(const std::string& guid) const;
    bool Is256NVR(const std::string& guid) const;
    QList<int> GetCVRHDNoList(const std::string& guid) const;
    int GetCVRRelatedHDNo();
    void SaveCVRRelatedHDNo(int channel);
    void AdvanceParamCfg(QWidget* parent);
    bool GetQuotaCfg(int loginID, tagDAXO_DISK_QUOTA_CFG* quota);

    // The camera's channel on the loaded server (ServerRecordChannels.cpp).
    bool MatchServerChannelNo(const CameraParameterStruct& camera, int& channel) const;
    bool IsCameraInfoChanged(const CameraParameterStruct& camera);
    bool RemoveStorageServerChannel(int channel) const;
    bool CheckStorageServerMaxChannels(int deviceType) const;
    bool AddChannelToStorageServer(const CameraParameterStruct& camera, int& channel);
    bool SetChannelToStorageServer(const CameraParameterStruct& camera, int channel);
    bool CopyParameter(const QList<CameraParameterStruct>& cameras, const std::string& guid);

    // -1: no disk; written by the page.
    int m_iRelatedHDNo = -1;
    // Text of the last failure, read by the page.
    QString m_strErrorInfo;

private:
    QWidget* m_pParent;
    int m_iServerChannel = -1;
    std::string m_strServerGUID;
    bool m_bEnableRecord = false;
    int m_iLoadedHDNo = -1;
    OxelGUIToolkit::WeekSchedule m_mapSchedule;
    bool m_bAdvanceChanged = false;
    int m_iPreRecordTime = 0;
    int m_iPostRecordTime = 0;
    int m_iRecordExpired = 0;
    bool m_bRedundancy = false;
    bool m_bRecordAudio = false;
    int m_iStreamType = 0;
    bool m_bEnablePicture = false;
    bool m_bEnableAddInfo = false;
    // The channel group the store's group record status was read for (CVR); -1: none.
    int m_iStatusGroup = -1;
    // A server whose read failed is not written until a read succeeds: the store holds zeros for it.
    std::string m_strUnreadGUID;
    QString m_strReadError;
    // The server the last load failed for, until another one is asked for.
    std::string m_strFailedLoadGUID;

    RecordAdvanceParam AdvanceValues() const;
    void SetAdvanceValues(const RecordAdvanceParam& values);
    // Loads another server into the store; the GUID names the loaded server only after a good read.
    bool LoadServer(const std::string& guid, const tessel::AbstractNorvDeviceStruct& server);
    // The status entry of the channel gets the related disk (CVR).
    void MarkRelatedHD(int channel);
    // Writes the IP channel group that holds the channel; false with the device's error text.
    bool WriteGroupOf(int loginID, int channel);
    // Reads the group record status of the channel's group unless the store holds it already.
    bool ReadStatusGroup(int loginID, int channel);
    // As AddChannelToStorageServer; `changed`: the loaded table was changed.
    bool AddChannel(const CameraParameterStruct& camera, int& channel, bool& changed);
};
} // namespace Tessel

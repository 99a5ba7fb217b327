#pragma once
// The storage server's recording of one camera. Until the mapping of cameras onto a server's channels is
// available, a storage server is read and listed but its channels are neither read nor written: those
// operations fail with an error text that says so.

#include <DaxoSDK/DaxoConfig.h>
#include <OxelGUIToolkit/ScheduleData.h>
#include <QtCore/QList>
#include <QtCore/QString>

#include <string>

class QWidget;

namespace Tessel
{
struct CameraParameterStruct;

class CServerRecordCfg
{
public:
    explicit CServerRecordCfg(QWidget* parent = nullptr);
    ~CServerRecordCfg();

    bool IsCVR(const std::string& guid) const;
    bool Is256NVR(const std::string& guid) const;
    bool GetStorageServerParameter(const std::string& guid);
    bool GetChannelRecordParameter(const CameraParameterStruct& camera);
    bool IsEnableRecord();
    bool IsEnablePicture();
    bool IsEnableAddInfo();
    void SetEnableRecord(bool enable);
    void SetEnablePicture(bool enable);
    void SetEnableAddInfo(bool enable);
    void GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week);
    void SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule& week);
    bool IsChanged(const std::string& guid, const std::string& oldGuid, bool enabled,
                   const OxelGUIToolkit::WeekSchedule& week, int hardDisk, bool picture, bool addInfo);
    bool SaveParameter(const std::string& guid, const CameraParameterStruct& camera);
    bool CopyParameter(const QList<CameraParameterStruct>& cameras, const std::string& guid);
    bool IsCameraInfoChanged(const CameraParameterStruct& camera);
    QList<int> GetCVRHDNoList(const std::string& guid) const;
    int GetCVRRelatedHDNo();
    bool GetQuotaCfg(int loginID, tagDAXO_DISK_QUOTA_CFG* quota);
    // False with the error text when the dialog could not be opened.
    bool AdvanceParamCfg(QWidget* parent);
    QString GetLastError() const { return m_strLastError; }

    int m_iRelatedHDNo = -1;

private:
    QWidget* m_pParent;
    QString m_strLastError;
    std::string m_strLoadedGUID;
};
} // namespace Tessel

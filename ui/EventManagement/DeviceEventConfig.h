#pragma once
// The "Exception" tab: for one device, its exception types and, for the chosen one, whether it is enabled, what
// the device links to it and the client's actions. An encoding device keeps its exceptions in the exception
// handling block (32 records), a video platform in its alarm block; "Device Offline" lives on the client only.

#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/EventManagement/EventDeviceLevel.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <Cravel/CapabilityTypes.h>

#include <QtCore/QMap>
#include <QtCore/QModelIndex>

#include <memory>
#include <string>
#include <vector>

class CDeviceCombinationModel;
class QLineEdit;

namespace Cravel
{
class EventAbility;
}

namespace OxelGUIToolkit
{
class CSortFilterModel;
}

namespace tessel
{
class IAbstractDevice;
}

namespace Tessel
{
class CDeviceCfgBusiness;
class CScheduleTemplate;
} // namespace Tessel

class CDeviceEventConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    enum MatrixExceptionType
    {
        MATRIX_FAN_EXCEPTION = 0,
        MATRIX_SUBSYSTEM_EXCEPTION = 1,
        MATRIX_IP_CONFLICT = 2,
        MATRIX_NETWORK_BROKEN = 3,
        MATRIX_ILLEGAL_ACCESS = 4,
        MATRIX_OPTICAL_EXCEPTION = 5,
        MATRIX_FRONT_PANEL_EXCEPTION = 6,
        MATRIX_TEMPERATURE_EXCEPTION = 7,
        MATRIX_HOT_PLUG = 8,
    };
    enum ClientExceptionType
    {
        CLIENT_DEVICE_OFFLINE = 30,
    };

    CDeviceEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CDeviceEventConfig() override;

    using CBaseEventConfig::Load;
    bool Load(unsigned int resourceID) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;

public slots:
    void OnAlarmSoundChanged();
    void OnCheckStateChanged();
    void OnTreeIndexChanged(const QModelIndex& index);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnExceptionTypeChanged(int row);
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType type);
    void OnBtnSave() override;
    void OnCopyto() override;

public:
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void ShowDeviceExceptionEventCfg();
    void GetConfigParameters();
    void SetArmSchedule();
    void UpdateTemplateName();
    void SetTriggerAlarmOut();
    void SetOtherLinkage();
    void AddExceptionType(Cravel::ExceptionType::Type type);
    void AddMatrixExceptionType(MatrixExceptionType type);
    void AddClientExceptionType(ClientExceptionType type);
    QString GetExceptionString(Cravel::ExceptionType::Type type) const;
    QString GetMatrixExceptionString(MatrixExceptionType type) const;
    int ExceptionTypeConvert(int type) const;
    int ClientExceptionTypeConvert(int type) const;
    void CopyLocalParameters();
    void CopyRemoteParameters();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Blocks;
    struct CopyTarget
    {
        std::string strGUID;
        ParameterStruct param;
    };

    tessel::IAbstractDevice* FindDevice(const std::string& guid) const;
    tessel::IAbstractDevice* LoadedDevice();
    bool DeviceRecord(tessel::IAbstractDevice* device, struct DeviceFacts& facts) const;
    void AddType(int type, const QString& text);
    tessel::TriggerActionStruct& ClientAction(int type);
    std::uint8_t* ExceptionRecord(int type);
    bool IsUnsupported() const;
    bool IsTabCurrent() const;
    bool HasErrorItem(const std::string& guid) const;
    void AddErrorItem(const std::string& guid, const QString& name, bool first = false);
    int TemperatureField(const QLineEdit* edit) const;

    CDeviceCombinationModel* m_pDeviceModel = nullptr;
    Tessel::CDeviceCfgBusiness* m_pDeviceCfgBusiness = nullptr;
    tessel::IAbstractDevice* m_pDevice = nullptr;
    std::string m_strDeviceGUID;
    int m_nDeviceKind = -1;
    int m_nExceptionType = -1;
    EventPage::DeviceLevelData m_device;
    std::unique_ptr<Blocks> m_pBlocks;
    bool m_bMatrix = false;
    bool m_bHoliday = false;
    std::unique_ptr<Cravel::EventAbility> m_eventAbility;
    QMap<int, tessel::TriggerActionStruct> m_mapClientAction;
    QMap<int, tessel::TriggerActionStruct> m_mapClientActionSaved;
    std::vector<std::string> m_vecCopyDeviceGUIDs;
    bool m_struCopyItems[9] = {};
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    bool m_bVisible = false;

    OxelGUIToolkit::CSortFilterModel* m_pTreeFilter = nullptr;
    std::vector<CopyTarget> m_vecCopyTargets;
    std::vector<std::string> m_vecErrorGUIDs;
    int m_nDeviceType = -1;
    // The loaded device's own block could not be read: nothing is written to it.
    bool m_bBlockUnread = false;
    // The device library's error of that refused read.
    unsigned int m_nBlockReadError = 0;
};

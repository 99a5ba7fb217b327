#pragma once
// The "Alarm Input Event" tab: one alarm input at a time, of a recorder (types 0 and 1, its own record and
// holiday schedule) or of a network camera's auxiliary alarms (type 2 wireless, type 3 call for help): enabled,
// name, normally open or closed, arming schedule, the outputs and recording channels the device links to it, and
// the client actions under event type 0. A changed alarm status may need the device to reboot.

#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/EventManagement/EventDeviceLevel.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <DaxoSDK/DaxoConfig.h>

#include <QtCore/QList>
#include <QtCore/QModelIndex>

#include <memory>
#include <vector>

class QAbstractItemModel;

namespace Cravel
{
class EventAbility;
class BasicCapability;
} // namespace Cravel

namespace Vistrel
{
class CLogicModel;
}

namespace OxelGUIToolkit
{
class CSortFilterModel;
}

namespace tessel
{
class IAlarmInput;
}

namespace Tessel
{
class CStreamCfgBusiness;
class CDeviceCfgBusiness;
class CScheduleTemplate;
} // namespace Tessel

class CCombinationModelWithClearItem;

class CAlarmInEventConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    CAlarmInEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CAlarmInEventConfig() override;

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
    void OnBtnSave() override;
    void OnTreeIndexChanged(QModelIndex miIndex);
    void OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnCopyto() override;
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int iIndex);
    void OnAlarmInCheckStateChanged();
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType);
    void OnLinkPTZCheckStateChanged();
    void OnPTZCameraChanged(int iIndex);
    void OnRadioClicked();
    void OnComboBoxTriggerCameraPressed(QModelIndex miIndex);
    void OnAlarmSoundChanged();

public:
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void ShowAlarmInEventCfg();
    void GetConfigParameters();
    void SetArmSchedule();
    void UpdateTemplateName();
    void SetTriggerAlarmOut();
    void SetTriggerChanRecord();
    void SetOtherLinkage();
    bool IsTransDevice() const;
    void GetTriggerRecordChannel(bool (&channels)[512]) const;

    void CopyLocalParameters();
    void CopyRemoteParameters();
    void SaveCurrentRemoteParameters();
    void RebootDevices();
    bool CopySemaphoreAlarmRemoteParams(const ParameterStruct& target);
    bool CopyWirelessAlarmRemoteParams(const ParameterStruct& target);
    bool CopyHelpAlarmRemoteParams(const ParameterStruct& target);

private:
    struct Records;
    // One copy target: its alarm input and the parameters its writes use.
    struct CopyTarget
    {
        unsigned int uiAlarmInID = 0;
        ParameterStruct param;
    };

    tessel::IAlarmInput* FindAlarmInput(unsigned int id) const;
    // Whether the device library's read of the loaded input's own record succeeded (a zeroed record is never
    // written back).
    bool OwnRecordRead() const;
    int ClientActionRowsOffered() const;
    bool MonitorWallOffered() const;
    int SegmentsPerDay() const;
    bool HasErrorItem(unsigned int id) const;
    void AddErrorItem(unsigned int id, const QString& name, bool first = false);
    bool AnyRemoteCopyItem() const;
    void ReadOutputTable(std::vector<bool>& map, std::vector<std::uint32_t>& list) const;
    void ReadRecordTable(std::vector<bool>& map, std::vector<std::uint32_t>& list) const;

    Vistrel::CLogicModel* m_pAlarmInModel = nullptr;
    tessel::IAlarmInput* m_pAlarmInput = nullptr;
    Tessel::CStreamCfgBusiness* m_pStreamCfgBusiness = nullptr;
    Tessel::CDeviceCfgBusiness* m_pDeviceCfgBusiness = nullptr;
    int m_nAlarmInNo = -1;
    int m_nRelatedChanNo = -1;
    int m_nAlarmInID = -1;
    bool m_bHolidayEnabled = false;
    EventPage::DeviceLevelData m_device;
    std::unique_ptr<Records> m_pRecords;
    std::unique_ptr<Cravel::EventAbility> m_eventAbility;
    std::unique_ptr<Cravel::BasicCapability> m_basicCapability;
    QList<ParameterStruct> m_lstRebootParams;
    tessel::TriggerActionStruct m_struTriggerAction;
    tessel::TriggerActionStruct m_struTriggerActionSaved;
    std::vector<unsigned int> m_vecCopyAlarmInIDs;
    bool m_struCopyItems[9] = {};
    int m_nAlarmInType = 0;
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    CScheduleDbMgr::ScheduleType m_nScheduleType = CScheduleDbMgr::ScheduleType(4);

    OxelGUIToolkit::CSortFilterModel* m_pOtherMakerFilter = nullptr;
    OxelGUIToolkit::CSortFilterModel* m_pTypeFilter = nullptr;
    CCombinationModelWithClearItem* m_pCameraModel = nullptr;
    // The copy targets of the save in progress, each with its own alarm input ID.
    std::vector<CopyTarget> m_vecCopyTargets;
    // Failures by alarm input ID; the names are shown.
    std::vector<unsigned int> m_vecErrorIDs;
    // The alarm input each reboot entry was made for, beside m_lstRebootParams.
    std::vector<unsigned int> m_vecRebootIDs;
    // The copy target the worker is writing.
    unsigned int m_uiCopyingID = 0;
    // The holiday record was read, so it may be written back.
    bool m_bHolidayRead = false;
    // The loaded input's own record could not be read: nothing is written to it.
    bool m_bRecordUnread = false;
    // The device library's error of each refused read of the last load, shown in order once the wait has ended.
    std::vector<unsigned int> m_vecReadErrors;
};

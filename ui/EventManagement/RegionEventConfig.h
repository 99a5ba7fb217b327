#pragma once
// The "Arming Region Event" tab: for one zone of an alarm host, its name and zone type, the relays and sirens it
// triggers (the device's zone record) and the client's own actions with the linked cameras (the zone's linkage
// of event type 400).

#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/EventManagement/EventSaveFlow.h"

#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <DaxoSDK/DaxoConfig.h>

#include <QtCore/QModelIndex>

#include <memory>
#include <vector>

class CCheckedEncodeGroupModel;

namespace Cravel
{
class AlarmHostAbility;
class BasicCapability;
} // namespace Cravel

namespace Vistrel
{
class CLogicModel;
}

namespace tessel
{
class IRegion;
}

namespace Tessel
{
class CDeviceCfgBusiness;
}

class CRegionEventConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    // Zone types as the zone record stores them.
    static constexpr int kSilentZoneType = 7;
    // Rows beyond these cannot be stored in the zone record.
    static constexpr int kMaxRelays = 512;
    static constexpr int kMaxSirens = 8;
    static constexpr int kMaxLinkedCameras = 4;

    CRegionEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CRegionEventConfig() override;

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
    void OnTreeIndexChanged(const QModelIndex& index);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnCopyto() override;
    void OnZoneTypeChanged(int index);
    void OnAlarmSoundChanged();

public:
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void ShowRegionEventCfg();
    void ShowRegionType();
    void ShowTriggerLinkage();
    void ShowSirenLinkage();
    void ShowClientLinkage();
    void ShowCameraLinkage();
    void GetConfigParameters();
    // Re-evaluates the e-map and "Warning on Monitor" rows.
    void SetConfigItem();
    bool IsRegionChanged();
    void SaveCurrentRemoteParameters();
    void CopyRemoteParameters();
    bool CopyRegionRemoteParams(const ParameterStruct& target);
    void CopyLocalParameters();

    // The relay and siren counts of the capability, bounded by the record.
    static int RelayCount(const Cravel::BasicCapability& capability);
    static int SirenCount(const Cravel::BasicCapability& capability);

private:
    tessel::IRegion* FindRegion(unsigned int regionID) const;
    void StartDeferredLogin();
    bool MonitorWallSupported() const;
    bool EmapPluginMissing() const;
    bool CameraMissing() const;
    void ShowReadErrors();

    Vistrel::CLogicModel* m_pRegionModel = nullptr;
    CCheckedEncodeGroupModel* m_pCameraLinkModel = nullptr;
    int m_nSpecialZoneKind = 0;
    tessel::IRegion* m_pRegion = nullptr;
    Tessel::CDeviceCfgBusiness* m_pDeviceCfgBusiness = nullptr;
    int m_nZoneNo = -1;
    unsigned int m_nRegionID = 0xFFFFFFFF;
    DAXO_DEVICECFG_V40 m_struDeviceCfg;
    tagDAXO_ALARMIN_PARAM m_struZoneParam;
    tagDAXO_ALARMIN_PARAM m_struZoneParamSaved;
    std::unique_ptr<Cravel::AlarmHostAbility> m_alarmHostAbility;
    std::unique_ptr<Cravel::BasicCapability> m_basicCapability;
    tessel::TriggerMultiCameraActionStruct m_struTriggerAction;
    tessel::TriggerMultiCameraActionStruct m_struTriggerActionSaved;
    std::vector<unsigned int> m_vecCopyRegionIDs;
    bool m_struCopyItems[9] = {};
    bool m_bTvWallSupported = false;
    bool m_bNoEmapPlugin = true;

    // The copy targets still found at the save, paired with m_lstCopyParams.
    std::vector<unsigned int> m_vecCopyTargetIDs;
    // Failures of one save by region ID; names only for the notice.
    EventPage::CFailedCameras m_failed;
    // The loaded zone's record could not be read: nothing is written to it.
    bool m_bRecordUnread = false;
    // Read errors of the worker, shown on the GUI thread once it ends.
    std::vector<unsigned int> m_vecReadErrors;
};

#pragma once
// The "Defocus Detection" page of the camera event tab: the camera's defocus detection on or off, its
// sensitivity, the device's alarm outputs linked to it (per channel group of 64 outputs), and the client-side
// linkage kept on the camera node under event type 103. It has no schedule and no recording linkage.

#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/EventManagement/EventSaveFlow.h"

#include "logical/Entity/TriggerActionStruct.h"

#include <DaxoSDK/DaxoConfig.h>

#include <QtCore/QModelIndex>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Vistrel
{
class CEncodeLogicModel;
}

namespace Cravel
{
class EventAbility;
}

namespace Tessel
{
class CStreamCfgBusiness;
class CDeviceCfgBusiness;
} // namespace Tessel

class CCombinationModelWithClearItem;

namespace EventPage
{
struct DeviceLevelData;
}

class CDefocusEventConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    CDefocusEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CDefocusEventConfig() override;

    using CBaseEventConfig::Load;
    bool Load(unsigned int cameraID) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;
    void UpdateAlarmSound() override;

public slots:
    void OnBtnSave() override;
    void OnCopyto() override;

public:
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnDefocusCheckStateChanged();
    void OnComboBoxTriggerCameraPressed(const QModelIndex& index);

public:
    void ShowDefocusEventCfg();
    void GetConfigParameters();
    void CopyLocalParameters();
    void CopyRemoteParameters();
    void SetTriggerAlarmOut();
    void SetOtherLinkage();

private:
    tessel::ICamera* CurrentCamera() const;
    bool DefocusSupported() const;
    // The groups of a record: from its linkable outputs alone.
    int GroupsOf(const tagDAXO_VCA_DEFOCUSPARAM& record) const;
    void FindRemovedCamera(const QModelIndex& parent, int first, int last);
    void StartLogin(tessel::ICamera* camera);

    Vistrel::CEncodeLogicModel* m_pCameraModel = nullptr;
    tessel::ICamera* m_pCurCamera = nullptr;
    int m_nChannel = -1;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    std::unique_ptr<EventPage::DeviceLevelData> m_pDevice;
    tagDAXO_VCA_DEFOCUSPARAM m_struDefocus;
    tagDAXO_VCA_DEFOCUSPARAM m_struDefocusRead;
    std::vector<tagDAXO_VCA_DEFOCUSPARAM> m_vecDefocus;
    std::vector<tagDAXO_VCA_DEFOCUSPARAM> m_vecDefocusRead;
    std::unique_ptr<Cravel::EventAbility> m_pAbility;
    tessel::TriggerActionStruct m_struTrigger;
    tessel::TriggerActionStruct m_struTriggerRead;
    std::vector<unsigned int> m_vecCopyCameraIDs;
    bool m_bCopyItems[9] = {};
    CCombinationModelWithClearItem* m_pTriggerCameraModel = nullptr;

    // The slider as the record put it: a device byte outside the capability's range is kept until moved.
    int m_iShownSensitivity = -1;

    // Kept by the worker while the wait dialog is up, shown after it has closed.
    bool m_bRecordUnreadable = false;
    unsigned int m_uiReadError = 0;
    bool m_bShowReadError = false;
    // The cameras of m_lstCopyParams, in the same order.
    std::vector<unsigned int> m_vecCopyTargetIDs;
    EventPage::CFailedCameras m_failed;
};

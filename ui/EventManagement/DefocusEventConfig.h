#pragma once
// The "Defocus Detection" page of the camera event tab: the camera's defocus detection on or off, its
// sensitivity, the device's alarm outputs linked to it (per channel group of 64 outputs), and the client-side
// linkage kept on the camera node under event type 103. It has no schedule and no recording linkage.

#include "ui/EventManagement/CameraEventPage.h"

#include <DaxoSDK/DaxoConfig.h>

#include <memory>
#include <vector>

namespace Cravel
{
class EventAbility;
}

namespace Tessel
{
class CStreamCfgBusiness;
class CDeviceCfgBusiness;
} // namespace Tessel

namespace EventPage
{
struct DeviceLevelData;
}

class CDefocusEventConfig : public CCameraEventPage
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
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

public slots:
    void OnDefocusCheckStateChanged();

public:
    void ShowDefocusEventCfg();
    void GetConfigParameters();
    void CopyLocalParameters() override;
    void CopyRemoteParameters() override;
    void SetTriggerAlarmOut();
    void SetOtherLinkage();

private:
    bool DefocusSupported() const;
    // The groups of a record: from its linkable outputs alone.
    int GroupsOf(const tagDAXO_VCA_DEFOCUSPARAM& record) const;

    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    std::unique_ptr<EventPage::DeviceLevelData> m_pDevice;
    tagDAXO_VCA_DEFOCUSPARAM m_struDefocus;
    tagDAXO_VCA_DEFOCUSPARAM m_struDefocusRead;
    std::vector<tagDAXO_VCA_DEFOCUSPARAM> m_vecDefocus;
    std::vector<tagDAXO_VCA_DEFOCUSPARAM> m_vecDefocusRead;
    std::unique_ptr<Cravel::EventAbility> m_pAbility;

    // The slider as the record put it: a device byte outside the capability's range is kept until moved.
    int m_iShownSensitivity = -1;
    std::uint8_t m_byShownSensitivity = 0;
};

#pragma once
// The "Region Exiting Detection" page of the camera event tab: an alarm when an object leaves a region drawn
// over the camera's live picture (rule 3512).

#include "ui/EventManagement/RuleEventConfig.h"

// The lock-time reports of the PTZ lock, on the device library's thread; user is the page.
void LockTimeCallBack_Exiting(unsigned int type, void* buffer, unsigned int length, void* user);

class CExitingEventConfig : public CRuleEventConfig
{
    Q_OBJECT

public:
    CExitingEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CExitingEventConfig() override;

    using CBaseEventConfig::Load;
    bool Load(unsigned int cameraID) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void StopPreview() override;
    void RestorePreview() override;
    void SetConfigable(bool configable) override;
    void UpdateAlarmSound() override;

    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void EmitLockTimeChangedSignal(int iTime) override;

signals:
    void SignalLockTimeChanged(int iTime);

public slots:
    void OnBtnSave() override;
    void OnRegionIDChanged(int iIndex);
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast) override;
    void OnCopyto() override;
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType);
    void OnIntrusionCheckStateChanged();
    void OnBtnDeletAllClicked();
    void OnBtnDeletOneClicked();
    void OnBtnSelectClicked();
    void OnBtnDrawClicked();
    void OnSensitivityEditFinished(const QString& strText);
    void OnSliderValueChanged(int iValue);
    void OnSelectAreaID(int iID);
    void OnIntrusionDurChanged(const QString& strText);
    void OnIntrusionPercentChanged(const QString& strText);
    void OnShowPTZWnd();
    void OnLockPtz();
    void OnLockTimeChanged(int iTime);
    void OnComboBoxTriggerCameraPressed(const QModelIndex& miIndex);
};

#pragma once
// The "Batch SyncTime" dialog: the maker's devices with check boxes; confirming sets the ticked devices' clocks
// to this workstation's time, one after the other, and tells the outcome at the lower right. A new modal dialog
// for each use.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

class CDeviceListComboModel;
class Ui_DeviceCheckTimeUi;

class CDeviceCheckTimeDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDeviceCheckTimeDialog(QWidget* parent);
    ~CDeviceCheckTimeDialog() override;

public slots:
    void OnDeviceCheckTime();

private:
    Ui_DeviceCheckTimeUi* m_pUi;
    CDeviceListComboModel* m_pModel = nullptr;
};

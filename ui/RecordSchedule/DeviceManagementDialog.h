#pragma once
// The storage-server management frame of the recording schedule page: the device manager plug-in's view of
// storage servers in a toolkit dialog. The caller sets the title, the close button and the size.

#include <OxelGUIToolkit/BaseDialog.h>

class Ui_UiDeviceManagementDialog;

namespace Vistrel
{
class IDeviceManageView;
}

namespace Tessel
{
class CDeviceManagementDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CDeviceManagementDialog(QWidget* parent = nullptr);
    ~CDeviceManagementDialog() override;

    // Obtains, embeds and starts the storage-server view once; without the plug-in the frame stays empty.
    virtual void Init();

private:
    Ui_UiDeviceManagementDialog* m_pUi;
    // The plug-in creates and releases it.
    Vistrel::IDeviceManageView* m_pDeviceManageView = nullptr;
};
} // namespace Tessel

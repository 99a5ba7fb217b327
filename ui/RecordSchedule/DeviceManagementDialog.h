#pragma once
// The storage-server management frame of the recording schedule page: the device manager plug-in's view of
// storage servers in a toolkit dialog. The caller sets the title, the close button and the size.

#include <OxelGUIToolkit/BaseDialog.h>

class QGridLayout;

namespace Tessel
{
class CDeviceManagementDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CDeviceManagementDialog(QWidget* parent = nullptr);
    ~CDeviceManagementDialog() override;

    virtual void Init();

private:
    QGridLayout* m_pGridLayout;
    bool m_bInitialised = false;
};
} // namespace Tessel

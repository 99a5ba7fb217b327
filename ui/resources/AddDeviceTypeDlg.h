#pragma once
// "Add Device Type": switches on the device families that the manager plug-ins offer and the client does not
// manage yet. Families are only ever switched on here; those already on are shown checked and disabled.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

namespace Ui
{
class CAddDeviceTypeDlg;
}

class CAddDeviceTypeDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 300;
    static constexpr int kHeightWithInstruction = 490;

    explicit CAddDeviceTypeDlg(QWidget* parent = nullptr);
    ~CAddDeviceTypeDlg() override;

    // True once a family was switched on, even when a later one failed and the dialog was then cancelled.
    bool HasSwitchedOn() const { return m_bSwitchedOn; }

public slots:
    void OnAddDevice();
    void OnShowHideBtnClicked(bool checked);

private:
    std::unique_ptr<Ui::CAddDeviceTypeDlg> m_pUi;
    bool m_bSwitchedOn = false;
};

#pragma once
// Changes the IPv4 address, mask, gateway and port of a device found by discovery, authorised by the device's
// password, and writes what was sent back into the caller's record on success. The caller owns the record and
// keeps it alive while the dialog runs.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

class QLineEdit;

namespace Ui
{
class CPelorNetinfoDlg;
}

namespace Tessel
{
struct tagPelorDeviceInfoV20;
}

class CPelorNetinfoDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kMinPort = 2000;
    static constexpr int kMaxPort = 65535;

    CPelorNetinfoDlg(QWidget* parent, Tessel::tagPelorDeviceInfoV20* record);
    ~CPelorNetinfoDlg() override;

public slots:
    void OnModifyNetInfo();
    void OnCopyMacInfo();
    void OnCopySoftvInfo();
    void OnCopySeriInfo();

private:
    void ShowHint(QLineEdit* field, const QString& text);

    std::unique_ptr<Ui::CPelorNetinfoDlg> m_pUi;
    Tessel::tagPelorDeviceInfoV20* m_pRecord;
};

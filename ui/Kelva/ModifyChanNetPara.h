#pragma once
// The network parameters of one device found by the discovery protocol: its port, IPv4 and IPv6 settings,
// changed on the device through the discovery library with the device password, and its default password.

#include "ui/resources/PelorDeviceInfoV20.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

class QLineEdit;

namespace Ui
{
class CModifyChanNetPara;
}

class CModifyChanNetPara : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CModifyChanNetPara(QWidget* parent);
    ~CModifyChanNetPara() override;

    void ShowInfo(const Tessel::tagPelorDeviceInfoV20& info);

    Tessel::tagPelorDeviceInfoV20 m_stDeviceInfo;
    bool m_bNetParamModified = false;

public slots:
    void OnModifyNetPara();
    void OnDefaultPassword();
    void OnEditIPv4(int state);
    void OnEditIPv6(int state);

public:
    // Closing after a change that the device accepted counts as accepted: the discovery rows then follow.
    void reject() override;

private:
    friend class CModifyChanNetParaTest;

    void Refuse(QLineEdit* field, const QString& text);
    void ShowIPv6(bool shown);

    std::unique_ptr<Ui::CModifyChanNetPara> m_pUi;
};

#pragma once
// Enters one stream media server, a range of them, or the new values of an existing one, into the caller's
// record. It only checks and fills the record; the caller creates or changes the servers once it is accepted.

#include "ui/resources/AddMode.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

class QWidget;

namespace Ui
{
class CAddServerDialog;
}

namespace Tessel
{
struct tagDeviceLoginParam;
}

class CAddStreamMediaServerDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CAddStreamMediaServerDialog(QWidget* parent, bool modify, Tessel::AddMode mode, Tessel::tagDeviceLoginParam* param);
    ~CAddStreamMediaServerDialog() override;

    bool IsModifyIpOrPort() const { return m_bModifyIpOrPort; }
    void ShowIPAndPort(const QString& address, const QString& port);

public slots:
    void OnAddModeChanged();
    void OnAddDevice();
    void OnBatchAddDVR();
    void OnModifyDevice() {}
    void OfflineAddtateChanged(int) {}

private:
    void SetBatchMode() {}
    bool IpRegionCheck(const QString& start, QString& end);
    void ShowHint(QWidget* field, const char* text);

    Ui::CAddServerDialog* m_pUi;
    Tessel::AddMode m_eAddMode = Tessel::AddModeNone;
    bool m_bModifyIpOrPort = false;
    Tessel::tagDeviceLoginParam* m_pParam;
};

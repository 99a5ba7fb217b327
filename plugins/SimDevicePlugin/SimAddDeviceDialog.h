#pragma once
// The add-device form: address, port, user name and password. Confirm logs in to the device on the global
// pool behind a wait dialog; a refusal is shown with the controller's text for the code and the form stays
// open, a success stores the device and accepts.

#include "plugins/SimDevicePlugin/SimDeviceData.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <Tamber/Error.h>

#include <memory>
#include <string>

namespace Ui
{
class CSimAddDeviceDialog;
}

namespace SimDevice
{
class CSimDeviceManager;

class CSimAddDeviceDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CSimAddDeviceDialog(CSimDeviceManager& manager, QWidget* parent = nullptr);
    ~CSimAddDeviceDialog() override;

    // The GUID of the device added, once accepted.
    const std::string& GetDeviceGUID() const { return m_strGUID; }

private slots:
    void OnConfirm();

private:
    // On the pool: no widget is touched.
    void LogIn();

    Ui::CSimAddDeviceDialog* m_pUi;
    CSimDeviceManager& m_manager;
    std::string m_strAddress;
    unsigned short m_usPort = 0;
    std::string m_strUserName;
    std::string m_strPassword;
    std::shared_ptr<DeviceData> m_pLoggedIn;
    Tamber::Error::_ErrorCode m_error;
    std::string m_strGUID;
};
} // namespace SimDevice

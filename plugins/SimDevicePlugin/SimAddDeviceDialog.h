#pragma once
// The device form: name, address, port, user name and password, to add a device or to modify one. Confirm
// checks the address and the port, refuses a device already listed, then logs in to the device on the global
// pool behind a wait dialog; a refusal is shown with the controller's text for the code and the form stays
// open, a success stores the device (or its new values) and accepts. Modifying shows the device's values but
// never its password: left empty, the stored one is kept.

#include "plugins/SimDevicePlugin/SimDeviceData.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <Tamber/Error.h>

#include <memory>
#include <string>

class QWidget;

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
    // Adds a device.
    explicit CSimAddDeviceDialog(CSimDeviceManager& manager, QWidget* parent = nullptr);
    // Modifies the listed device with that GUID.
    CSimAddDeviceDialog(CSimDeviceManager& manager, const std::string& modifiedGuid, QWidget* parent = nullptr);
    ~CSimAddDeviceDialog() override;

    // The GUID of the device added or modified, once accepted.
    const std::string& GetDeviceGUID() const { return m_strGUID; }

private slots:
    void OnConfirm();

private:
    bool IsModifying() const { return !m_strModifiedGUID.empty(); }
    // False, with the notice naming the field, when a field is wrong; the values are read into the members.
    bool ReadFields();
    void Refuse(const QString& text, QWidget* field);
    // On the pool: no widget is touched.
    void LogIn();
    void ShowFailure();

    Ui::CSimAddDeviceDialog* m_pUi;
    CSimDeviceManager& m_manager;
    const std::string m_strModifiedGUID;
    StoredDevice m_values;
    std::shared_ptr<DeviceData> m_pLoggedIn;
    Tamber::Error::_ErrorCode m_error;
    std::string m_strGUID;
};
} // namespace SimDevice

#pragma once
// The NTP settings of a device, held in its NTP record: whether it sets its clock from a server, the server and
// port, the interval and the time zone. The owner fills the record and sends it to the device.

#include <DaxoSDK/DaxoConfig.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

class Ui_DlgNTPSettings;

class CNTPSettings : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CNTPSettings(QWidget* parent = nullptr);
    ~CNTPSettings() override;

    void ShowNTPInfo();
    void UpdateInfoFromUi();
    // The field at fault with its message, or null while the input is valid or NTP is off.
    QWidget* CheckInfo(QString& message) const;
    void ShowAllState(bool enable);
    void ShowTimeDifference();
    QWidget* ContentWidget() const { return GetSetUpUiWidget(); }

    DAXO_NTPPARA m_struNtpPara{};

public slots:
    void SetAllState();
    void GetCheckState();
    void GetZoneTime();
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui_DlgNTPSettings> m_pUi;
};

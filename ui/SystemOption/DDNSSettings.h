#pragma once
// The dynamic DNS settings of one device, held in its DDNS record: whether DDNS is on, the protocol in use and,
// per protocol, the server, user, password and domain. The opener fills the record and sends it to the device.

#include <DaxoSDK/DaxoConfig.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <cstdint>
#include <memory>

class Ui_DlgDDNSSettings;

class CDDNSSettings : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDDNSSettings(QWidget* parent = nullptr);
    ~CDDNSSettings() override;

    void ShowDDNSInfo();
    void ShowDDNS(int index);
    void ShowAllState(bool enabled);
    void SetControlState();
    void UpdateInfoFromUi();
    // The first field whose input is not acceptable, with the reason; null when all is acceptable.
    QWidget* CheckInfo(QString& message) const;
    QWidget* ContentWidget() const { return GetSetUpUiWidget(); }

    std::uint16_t m_wDevType = 0;
    DAXO_DDNSPARA_V30 m_struDDNSPara{};

public slots:
    void GetDDNSIndex(int row);
    void SlotSettings();
    void SetAllState();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Stops at the first failure; Mirodyn's domain is checked only when asked.
    QWidget* Check(QString& message, bool checkMirodynDomain) const;
    // The checks each protocol asks of its fields, in their order.
    QWidget* CheckProtocolFields(QString& message, bool checkMirodynDomain) const;

    std::unique_ptr<Ui_DlgDDNSSettings> m_pUi;
    int m_iCurrentIndex = 0;
};

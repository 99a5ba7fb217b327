#pragma once
// A recorder's network settings on three tabs: its addresses and ports, DDNS and NTP. The page keeps each device
// record twice, as edited and as the recorder holds it, and writes back only the records that differ.

#include "ui/SystemOption/BaseSysOpt.h"

#include <DaxoSDK/DaxoConfig.h>

class CDDNSSettings;
class CNTPSettings;

namespace Tessel
{
class CSysOptNetSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    enum NetTabType
    {
        General = 0,
        DDNS = 1,
        NTP = 2,
    };

    CSysOptNetSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

    // The message of the last failed save, with the library's own text.
    const QString& GetErrorInfo() const { return m_strErrorInfo; }
    CDDNSSettings* DDNSDialog() const { return m_pDDNSSettings; }
    CNTPSettings* NTPDialog() const { return m_pNTPSettings; }

    bool GetNetworkInfo();
    bool GetRtspPortInfo();
    void ShowNetworkInfo();
    void ShowGeneralInfo();
    void ShowDDNSInfo();
    void ShowNTPInfo();
    void ShowRtspPort();
    void UpdateNetworkFromUi() const;
    void UpdateGeneralInfoFromUi() const;
    void UpdateDDNSInfoFromUi() const;
    void UpdateNTPInfoFromUi() const;
    void UpdateRtspPort() const;
    bool IsGeneralChanged() const;
    bool IsDDNSChanged() const;
    bool IsNTPChanged() const;
    bool IsRtspPortChanged() const;
    bool IsGeneralNeedReboot() const;
    bool IsDDNSNeedReboot() const { return false; }
    bool IsNTPNeedReboot() const { return false; }
    bool IsRtspNeedReboot() const { return true; }
    bool CheckNetworkInfo() const;
    bool CheckGeneralInfo() const;
    bool CheckDDNSInfo() const;
    bool CheckNTPInfo() const;
    bool CheckRtspInfo() const;
    void ShowErrorInfo(NetTabType tab, QWidget* field, const QString& message) const;

private:
    // A failed write: the step's message, a blank and the library's text.
    void WriteFailed(const QString& message, SavedResult& result);

    CDDNSSettings* m_pDDNSSettings = nullptr;
    CNTPSettings* m_pNTPSettings = nullptr;
    mutable DAXO_NETCFG_V30 m_struNetCfg;
    DAXO_NETCFG_V30 m_struNetCfgBase;
    mutable DAXO_DDNSPARA_V30 m_struDDNSPara;
    DAXO_DDNSPARA_V30 m_struDDNSParaBase;
    mutable DAXO_NTPPARA m_struNtpPara;
    DAXO_NTPPARA m_struNtpParaBase;
    mutable DAXO_RTSPCFG m_struRtspCfg;
    DAXO_RTSPCFG m_struRtspCfgBase;
    QString m_strErrorInfo;
};
} // namespace Tessel

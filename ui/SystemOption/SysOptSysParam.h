#pragma once
// A recorder's basic parameters: software version and disk count, and whether it overwrites its oldest
// recordings. The page reads and writes the recorder of its login ID.

#include "ui/SystemOption/BaseSysOpt.h"

#include <DaxoSDK/DaxoConfig.h>

namespace Tessel
{
class CSysOptSysParam : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptSysParam(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

    static QString VersionText(std::uint32_t version, std::uint32_t buildDate);

private:
    DAXO_DEVICECFG_V40 m_struDeviceCfg;
};
} // namespace Tessel

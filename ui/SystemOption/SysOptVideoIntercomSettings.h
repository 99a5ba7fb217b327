#pragma once
// The "VideoIntercom" page: the call ring tone, the ring-out and longest call times and the card reader model.

#include "ui/SystemOption/BaseSysOpt.h"

namespace Tessel
{
class CSysOptVideoIntercomSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptVideoIntercomSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;
};
} // namespace Tessel

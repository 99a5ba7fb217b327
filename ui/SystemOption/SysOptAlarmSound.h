#pragma once
// The "Alarm Sound" page: its work is the alarm sound table's.

#include "ui/SystemOption/BaseSysOpt.h"

namespace Tessel
{
class CSysOptAlarmSound : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptAlarmSound(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;
};
} // namespace Tessel

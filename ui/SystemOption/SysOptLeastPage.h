#pragma once
// A page whose controls are not offered yet: it loads, never reports a change and saves nothing, so nothing is
// reported as saved.

#include "ui/SystemOption/BaseSysOpt.h"

namespace Tessel
{
class CSysOptLeastPage : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptLeastPage(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;
};
} // namespace Tessel

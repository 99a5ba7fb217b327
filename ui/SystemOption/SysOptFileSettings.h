#pragma once
// The "File" page: the folders for recordings, captured pictures and remote configuration files.

#include "ui/SystemOption/BaseSysOpt.h"

class QComboBox;

namespace Tessel
{
class CSysOptFileSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptFileSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;
};
} // namespace Tessel

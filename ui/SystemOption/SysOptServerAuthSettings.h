#pragma once
// Exports the server components' authentication settings to an XML file and imports them from one. The actions
// take effect at once; the page itself has nothing to save.

#include "ui/SystemOption/BaseSysOpt.h"

namespace Tessel
{
class CSysOptServerAuthSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptServerAuthSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

private slots:
    void OnBtnExport();
    void OnBtnImport();
};
} // namespace Tessel

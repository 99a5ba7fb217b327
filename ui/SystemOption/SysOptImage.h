#pragma once
// The "Image" page: display scale, play performance, stream-type change, hardware decoding and the overlays.

#include "ui/SystemOption/BaseSysOpt.h"

namespace Tessel
{
class CSysOptImage : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptImage(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;
};
} // namespace Tessel

#pragma once
// The "Preview and Playback" page: capture format, download mode, record search, event stream offset and the
// play-window and playback switches.

#include "ui/SystemOption/BaseSysOpt.h"

namespace Tessel
{
class CSysOptPreviewSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptPreviewSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

private:
    int SelectedOffset() const;
};
} // namespace Tessel

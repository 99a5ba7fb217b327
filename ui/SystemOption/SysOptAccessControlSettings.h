#pragma once
// The "AccessControl" page: whether access-control events are synchronised once a day, and at which time. Every
// save is announced through the facade.

#include "ui/SystemOption/BaseSysOpt.h"

namespace Tessel
{
class CSysOptAccessControlSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptAccessControlSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

signals:
    void SignalEnableSyncEvent();
    void SignalDisableSyncEvent();

private slots:
    void OnAutoSyncEvent(int state);
};
} // namespace Tessel

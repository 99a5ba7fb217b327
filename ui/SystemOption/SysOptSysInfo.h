#pragma once
// The "General" page: log retention, network performance, maximisation, login and prompt switches, the daily
// time synchronisation, device auto-upgrade and the listening ports.

#include "ui/SystemOption/BaseSysOpt.h"

class QWidget;

namespace Tessel
{
class CSysOptSysInfo : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptSysInfo(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

public slots:
    void OnEnableDeviceAutoUpgradeCheckStateChanged(int state);

private:
    // The retention Save stores: the selected item's days, or the stored value when none is selected.
    unsigned int RetentionToStore() const;
    bool RefuseAtField(QWidget* field, const QString& text) const;
    bool ConflictAtField(QWidget* field, const QString& text) const;
};
} // namespace Tessel

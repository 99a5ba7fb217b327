#pragma once
// The alarm output control dialog; Show applies the current filter and shows it without blocking.

#include "ui/Public/PublicWidget/EmptyDialog.h"

class CAlarmIOControlDialog : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    explicit CAlarmIOControlDialog(QWidget* parent);
    ~CAlarmIOControlDialog() override;

    void Show();
};

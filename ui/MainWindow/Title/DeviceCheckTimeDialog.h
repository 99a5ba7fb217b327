#pragma once
// The batch device time check dialog; run modally.

#include "ui/Public/PublicWidget/EmptyDialog.h"

class CDeviceCheckTimeDialog : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    explicit CDeviceCheckTimeDialog(QWidget* parent);
    ~CDeviceCheckTimeDialog() override;
};

#pragma once
// The batch arm and disarm dialog; run modally.

#include "ui/Public/PublicWidget/EmptyDialog.h"

class CDeviceSetalarm : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    explicit CDeviceSetalarm(QWidget* parent);
    ~CDeviceSetalarm() override;
};

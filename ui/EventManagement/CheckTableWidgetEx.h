#pragma once
// The check table with a second, unlabelled column for a widget beside the first row (the alarm sound).

#include "ui/EventManagement/CheckTableWidget.h"

class CCheckTableWidgetEx : public CCheckTableWidget
{
    Q_OBJECT

public:
    explicit CCheckTableWidgetEx(QWidget* parent = nullptr);
};

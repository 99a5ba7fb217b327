#pragma once

#include "ui/MainWindow/Status/StateLabel.h"

// The memory load label.
class CMemLabel : public CStateLabel
{
    Q_OBJECT

public:
    explicit CMemLabel(QWidget* parent = nullptr);
};

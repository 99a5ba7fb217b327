#pragma once

#include "ui/MainWindow/Status/StateLabel.h"

// The processor load label.
class CCPULabel : public CStateLabel
{
    Q_OBJECT

public:
    explicit CCPULabel(QWidget* parent = nullptr);
};

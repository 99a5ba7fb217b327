#pragma once

#include "ui/MainWindow/Status/StateLabel.h"

// The network load label.
class CNetLabel : public CStateLabel
{
    Q_OBJECT

public:
    explicit CNetLabel(QWidget* parent = nullptr);
};

#pragma once
// The batch wiper dialog; shown without blocking.

#include "ui/Public/PublicWidget/EmptyDialog.h"

class CWiperConfig : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    explicit CWiperConfig(QWidget* parent);
    ~CWiperConfig() override;
};

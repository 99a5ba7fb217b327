#pragma once
// The local snapshot browser; run modally.

#include "ui/Public/PublicWidget/EmptyDialog.h"

class CSnapShotExplorer : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    explicit CSnapShotExplorer(QWidget* parent);
    ~CSnapShotExplorer() override;
};

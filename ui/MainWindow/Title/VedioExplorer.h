#pragma once
// The local clip browser; shown without blocking.

#include "ui/Public/PublicWidget/EmptyDialog.h"

class CVedioExplorer : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    explicit CVedioExplorer(QWidget* parent);
    ~CVedioExplorer() override;
};

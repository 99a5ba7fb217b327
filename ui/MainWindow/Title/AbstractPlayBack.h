#pragma once
// The video synopsis playback dialog; shown without blocking.

#include "ui/Public/PublicWidget/EmptyDialog.h"

class CAbstractPlayBack : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    explicit CAbstractPlayBack(QWidget* parent);
    ~CAbstractPlayBack() override;
};

#pragma once
// The local video file player "Video Player". With the open-file flag its open-file button is offered.

#include "ui/Public/PublicWidget/EmptyDialog.h"

class CBasePlayWnd : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    CBasePlayWnd(QWidget* parent, bool withOpenFile);
    ~CBasePlayWnd() override;

    bool IsWithOpenFile() const { return m_bWithOpenFile; }

private:
    bool m_bWithOpenFile;
};

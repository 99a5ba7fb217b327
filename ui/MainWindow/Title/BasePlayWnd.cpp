#include "ui/MainWindow/Title/BasePlayWnd.h"

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool withOpenFile)
    : Tessel::CEmptyDialog(parent, tr("Video Player")), m_bWithOpenFile(withOpenFile)
{
}

CBasePlayWnd::~CBasePlayWnd() = default;

#include "ui/MainWindow/Status/MemLabel.h"

CMemLabel::CMemLabel(QWidget* parent) : CStateLabel(parent)
{
    m_nKind = Memory;
}

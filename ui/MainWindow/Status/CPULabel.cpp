#include "ui/MainWindow/Status/CPULabel.h"

CCPULabel::CCPULabel(QWidget* parent) : CStateLabel(parent)
{
    m_nKind = Processor;
}

#include "ui/MainWindow/Status/NetLabel.h"

CNetLabel::CNetLabel(QWidget* parent) : CStateLabel(parent)
{
    m_nKind = Network;
}

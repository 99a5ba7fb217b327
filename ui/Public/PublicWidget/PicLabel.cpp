#include "ui/Public/PublicWidget/PicLabel.h"

#include <QtGui/QPainter>

namespace Tessel
{
CPicLabel::CPicLabel(QWidget* parent) : OxelGUIToolkit::CLabel(parent)
{
    connect(this, &CPicLabel::SignalMouseEnter, this, &CPicLabel::OnMouseEnter);
    connect(this, &CPicLabel::SignalMouseLeave, this, &CPicLabel::OnMouseLeave);
}

void CPicLabel::SetSelect(bool select)
{
    m_bSelected = select;
}

void CPicLabel::OnMouseEnter()
{
    setCursor(Qt::PointingHandCursor);
    m_bHovered = true;
    repaint();
}

void CPicLabel::OnMouseLeave()
{
    setCursor(Qt::ArrowCursor);
    m_bHovered = false;
    repaint();
}

void CPicLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setPen(m_bSelected || m_bHovered ? QColor(254, 254, 254) : QColor(210, 210, 210));
        // A one-pixel outline from (0, 0) to (W - 2, H - 2).
        painter.drawRect(0, 0, width() - 2, height() - 2);
    }
    OxelGUIToolkit::CLabel::paintEvent(event);
}
} // namespace Tessel

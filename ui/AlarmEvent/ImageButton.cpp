#include "ui/AlarmEvent/ImageButton.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

CImageButton::CImageButton(QWidget* parent) : QPushButton(parent)
{
    // Hover events drive the hover background.
    setAttribute(Qt::WA_Hover, true);
}

void CImageButton::AttachBasePixmap(QPixmap background)
{
    if (!background.isNull() && !m_pixmapImage.isNull())
    {
        QPainter painter(&background);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(background.rect(), m_pixmapImage);
    }
    m_pixmapCurrent = background;
    update();
}

bool CImageButton::event(QEvent* e)
{
    switch (e->type())
    {
    case QEvent::Show:
        // Also when disabled: the disabled look comes with the next enabled change.
        AttachBasePixmap(m_pixmapNormal.copy());
        break;
    case QEvent::EnabledChange:
        AttachBasePixmap(isEnabled() ? m_pixmapNormal.copy() : m_pixmapDisable.copy());
        break;
    case QEvent::HoverEnter:
        AttachBasePixmap(m_pixmapHover.copy());
        break;
    case QEvent::HoverLeave:
        AttachBasePixmap(m_pixmapNormal.copy());
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}

void CImageButton::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_pixmapCurrent.isNull())
    {
        painter.drawPixmap(QRect(0, 0, width(), height()), m_pixmapCurrent);
    }
}

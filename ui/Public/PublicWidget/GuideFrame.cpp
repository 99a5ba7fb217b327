#include "ui/Public/PublicWidget/GuideFrame.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace Tessel
{
CGuideFrame::CGuideFrame(QWidget* parent) : QFrame(parent) {}

void CGuideFrame::SetDrawPixmap(const QString& path)
{
    m_strPixmapPath = path;
}

void CGuideFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_strPixmapPath.isEmpty())
    {
        return;
    }
    const QImage image(m_strPixmapPath);
    if (image.isNull())
    {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
} // namespace Tessel

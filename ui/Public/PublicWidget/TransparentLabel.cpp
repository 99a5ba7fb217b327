#include "ui/Public/PublicWidget/TransparentLabel.h"

#include <QtGui/QBitmap>
#include <QtGui/QPainter>

namespace
{
const char* const kIcon = ":/images/MainView/Preview/Switchcamera.png";
// The text starts right of the icon's column.
constexpr int kIconColumn = 35;
} // namespace

CTransparentLabel::CTransparentLabel(QWidget* parent) : QLabel(parent, Qt::Dialog | Qt::FramelessWindowHint) {}

void CTransparentLabel::DrawText(QPainter* painter)
{
    painter->setFont(font());
    painter->drawText(QRect(QPoint(kIconColumn, 0), rect().bottomRight()), static_cast<int>(alignment()), text());
}

void CTransparentLabel::DrawImage(QPainter* painter)
{
    painter->drawPixmap(0, 0, QPixmap(kIcon));
}

void CTransparentLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(QColor(88, 166, 220));
    DrawText(&painter);
    DrawImage(&painter);
}

void CTransparentLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    UpdateMask();
}

void CTransparentLabel::UpdateMask()
{
    QBitmap mask(size());
    mask.fill(Qt::color0);
    {
        QPainter painter(&mask);
        painter.setPen(Qt::color0);
        painter.drawRect(0, 0, width() - 1, height() - 1);
        painter.setPen(Qt::color1);
        DrawText(&painter);
        // On a one-bit mask a coloured icon would be cut by its brightness; its own transparency gives its shape.
        const QPixmap icon(kIcon);
        const QBitmap shape = icon.mask();
        if (shape.isNull())
        {
            painter.fillRect(QRect(QPoint(0, 0), icon.size()), Qt::color1);
        }
        else
        {
            painter.drawPixmap(0, 0, shape);
        }
    }
    setMask(mask);
}

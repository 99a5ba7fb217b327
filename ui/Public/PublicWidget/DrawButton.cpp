#include "ui/Public/PublicWidget/DrawButton.h"
#include "ui/Public/PublicWidget/PublicWidgetResources.h"
#include "ui/Public/PublicWidget/TextDirection.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/qdrawutil.h>

namespace Tessel
{
CDrawButton::CDrawButton(QWidget* parent) : OxelGUIToolkit::CPushButton(parent)
{
    InitPublicWidgetResources();
    // The hover frame needs a repaint when the pointer enters and leaves.
    setAttribute(Qt::WA_Hover);
}

void CDrawButton::SetItemPixmap(const QPixmap& pixmap)
{
    m_itemPixmap = pixmap;
    update();
}

void CDrawButton::SetItemText(const QString& text)
{
    m_strItemText = text;
    update();
}

void CDrawButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int w = width();
    const int h = height();
    // The outline runs from (1, 1) to (W - 2, H - 2).
    const QRect frame(1, 1, w - 3, h - 3);
    if (option.state & QStyle::State_MouseOver)
    {
        const QPixmap hover(":/Tessel/Button/Images/Public/Control/Button/ButtonHover.png");
        qDrawBorderPixmap(&painter, QRect(QPoint(-10, -10), QPoint(w + 9, h + 9)), QMargins(), hover);
        painter.setPen(QPen(QColor(229, 134, 134), 0.5));
    }
    else
    {
        painter.setPen(QPen(QColor(201, 202, 202), 0.5));
    }
    painter.drawRect(frame);
    if (!m_itemPixmap.isNull())
    {
        const QRect pixmapRect((w - m_itemPixmap.width()) / 2, 24, m_itemPixmap.width(), m_itemPixmap.height());
        style()->drawItemPixmap(&painter, pixmapRect, Qt::AlignLeft | Qt::AlignTop, m_itemPixmap);
    }
    if (!m_strItemText.isEmpty())
    {
        painter.setPen(Qt::black);
        QFont textFont = font();
        textFont.setWeight(50);
        painter.setFont(textFont);
        const QFontMetrics metrics(textFont);
        const int tw = metrics.horizontalAdvance(m_strItemText);
        const int th = metrics.height();
        painter.drawText(QRect((w - tw) / 2, 64, tw, th),
                         Qt::AlignHCenter | Qt::TextSingleLine | ForcedTextDirection(m_strItemText), m_strItemText);
    }
}
} // namespace Tessel

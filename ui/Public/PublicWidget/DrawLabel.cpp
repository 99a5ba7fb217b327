#include "ui/Public/PublicWidget/DrawLabel.h"
#include "ui/Public/PublicWidget/TextDirection.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace Tessel
{
CDrawLabel::CDrawLabel(QWidget* parent) : OxelGUIToolkit::CLabel(parent) {}

void CDrawLabel::SetItemText(const QString& text)
{
    m_strItemText = text;
}

void CDrawLabel::SetItemDescription(const QString& description)
{
    m_strItemDescription = description;
}

void CDrawLabel::SetColor(const QColor& color)
{
    m_qColor = color;
}

void CDrawLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QRect area = contentsRect().adjusted(2, 2, -2, -2);
        const int flags = Qt::TextWordWrap | Qt::AlignLeft | ForcedTextDirection(m_strItemText);
        QFont titleFont = font();
        titleFont.setPixelSize(25);
        titleFont.setWeight(75);
        QFont descriptionFont = font();
        descriptionFont.setPixelSize(20);
        descriptionFont.setWeight(75);
        QRect titleRect = area;
        QRect descriptionRect = area;
        int titleFlags = flags | Qt::AlignVCenter | Qt::TextSingleLine;
        int descriptionFlags = flags | Qt::AlignVCenter;
        if (!m_strItemText.isEmpty() && !m_strItemDescription.isEmpty())
        {
            const int l = area.bottom() - area.top() - 19;
            const int m = 3 * l / 7;
            titleRect = QRect(QPoint(area.left(), area.top()), QPoint(area.right(), area.top() + m - 1));
            descriptionRect =
                QRect(QPoint(area.left(), area.top() + m + 19), QPoint(area.right(), area.top() + m + 18 + 4 * l / 7));
            titleFlags = flags | Qt::AlignBottom | Qt::TextSingleLine;
            descriptionFlags = flags | Qt::AlignTop;
        }
        if (!m_strItemText.isEmpty())
        {
            painter.setFont(titleFont);
            painter.setPen(m_qColor);
            style()->drawItemText(&painter, titleRect, titleFlags, palette(), true, m_strItemText, QPalette::NoRole);
        }
        if (!m_strItemDescription.isEmpty())
        {
            painter.setFont(descriptionFont);
            painter.setPen(QColor(143, 143, 143));
            style()->drawItemText(&painter, descriptionRect, descriptionFlags, palette(), true, m_strItemDescription,
                                  QPalette::NoRole);
        }
    }
    OxelGUIToolkit::CLabel::paintEvent(event);
}
} // namespace Tessel

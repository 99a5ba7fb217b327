#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/ToolTipText.h>

#include <QtGui/QPainter>

#include <algorithm>

namespace OxelGUIToolkit
{
CPicBaseLabel::CPicBaseLabel(QWidget* parent) : CLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void CPicBaseLabel::SetPicture(const QString& path, int number)
{
    m_strPath = path;
    m_iNumber = number;
    m_pixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
    setToolTip(ToPlainToolTip(path));
    update();
}

void CPicBaseLabel::SetPixmap(const QPixmap& pixmap, int number)
{
    m_strPath.clear();
    m_iNumber = number;
    m_pixmap = pixmap;
    update();
}

void CPicBaseLabel::SetCaption(const QString& caption)
{
    m_strCaption = caption;
    update();
}

QString CPicBaseLabel::GetPicturePath() const
{
    return m_strPath;
}

int CPicBaseLabel::GetPictureNo() const
{
    return m_iNumber;
}

bool CPicBaseLabel::HasPicture() const
{
    return !m_pixmap.isNull();
}

void CPicBaseLabel::SetWaitingCount(int count)
{
    m_iWaitCount = count;
    update();
}

int CPicBaseLabel::GetWaitingCount() const
{
    return m_iWaitCount;
}

void CPicBaseLabel::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

bool CPicBaseLabel::IsSelected() const
{
    return m_bSelected;
}

void CPicBaseLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRect area = rect().adjusted(2, 2, -2, -2);
    if (!m_strCaption.isEmpty())
    {
        // One line of the strip per caption line, as many as fit in half the tile; each line elided on its own.
        const QStringList lines = m_strCaption.split(QLatin1Char('\n'));
        const int lineHeight = fontMetrics().height();
        const int shown = std::max(1, std::min(static_cast<int>(lines.size()), area.height() / 2 / lineHeight));
        const int textHeight = shown * lineHeight + 4;
        const QRect strip(area.left(), area.bottom() - textHeight + 1, area.width(), textHeight);
        area.setBottom(strip.top() - 1);
        painter.fillRect(strip, QColor(36, 38, 42));
        painter.setPen(QColor(220, 224, 230));
        for (int line = 0; line < shown; ++line)
        {
            const QRect row(strip.left() + 2, strip.top() + 2 + line * lineHeight, strip.width() - 4, lineHeight);
            QString text = lines.at(line);
            if (line == shown - 1 && shown < lines.size())
            {
                text += QStringLiteral(" ") + lines.mid(line + 1).join(QLatin1Char(' '));
            }
            // The middle goes first: a line keeps its label and its value.
            painter.drawText(row, Qt::AlignCenter, fontMetrics().elidedText(text, Qt::ElideMiddle, row.width()));
        }
    }
    painter.fillRect(area, QColor(52, 55, 60));
    if (!m_pixmap.isNull())
    {
        const QPixmap scaled = m_pixmap.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(area.center() - scaled.rect().center(), scaled);
    }
    else if (m_iWaitCount == 0)
    {
        painter.setPen(QColor(150, 154, 160));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("No Picture"));
    }
    if (m_iWaitCount != 0)
    {
        // Twelve steps round the circle; each count moves the gap one step on.
        const int iSide = qMin(area.width(), area.height()) / 3;
        const QRect circle(area.center().x() - iSide / 2, area.center().y() - iSide / 2, iSide, iSide);
        painter.setPen(QPen(QColor(220, 224, 230), 3));
        painter.drawArc(circle, -(m_iWaitCount % 12) * 30 * 16, 270 * 16);
    }
    if (m_bSelected)
    {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}
} // namespace OxelGUIToolkit

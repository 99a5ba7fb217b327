#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/ToolTipText.h>

#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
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

namespace
{
constexpr int kMaxRows = 6;

// A row too wide for the tile: a "label: value" line gives up its label before its value, so that the name, the
// library or the count still reads ("Na…: Maria Lopez", not "Name: … Lopez"); so does a "label:value" line without
// the blank ("Simil…:95%", not "Simil…y:95%"); any other line elides in its middle.
QString FitRow(const QString& row, const QFontMetrics& metrics, int room)
{
    if (metrics.horizontalAdvance(row) <= room)
    {
        return row;
    }
    const int colon = row.indexOf(QLatin1Char(':'));
    if (colon > 0)
    {
        const int valueStart = row.midRef(colon + 1).startsWith(QLatin1Char(' ')) ? colon + 2 : colon + 1;
        const QString separator = row.mid(colon, valueStart - colon);
        const QString value = row.mid(valueStart);
        const QString label =
            metrics.elidedText(row.left(colon), Qt::ElideRight, room - metrics.horizontalAdvance(separator + value));
        // A label shortened to its ellipsis alone says nothing: the value stands by itself ("Omar Haddad", not
        // "…: Omar Haddad").
        if (!label.isEmpty() && label != QString(QChar(0x2026)))
        {
            return label + separator + value;
        }
        return metrics.elidedText(value, Qt::ElideMiddle, room);
    }
    return metrics.elidedText(row, Qt::ElideMiddle, room);
}
} // namespace

QFont CPicBaseLabel::CaptionFont() const
{
    // Captions are drawn a little smaller than the widget's font, so a label and its value fit a tile.
    QFont captionFont = font();
    captionFont.setPointSizeF(std::max(7.0, captionFont.pointSizeF() * 0.8));
    return captionFont;
}

QStringList CPicBaseLabel::CaptionRows() const
{
    // Each caption line on its own row; a line too wide breaks at its blanks, in at most six rows and a little over
    // half the tile, so the picture keeps its room. When that is too few, each caption line keeps one row instead, as
    // many as fit, the last taking the rest.
    if (m_strCaption.isEmpty())
    {
        return {};
    }
    const QRect area = rect().adjusted(2, 2, -2, -2);
    const QFontMetrics metrics(CaptionFont());
    const int room = area.width() - 4;
    const int rowBudget = area.height() * 11 / 20 / metrics.height();
    const int fitRows = std::max(1, std::min(kMaxRows, rowBudget));
    const QStringList lines = m_strCaption.split(QLatin1Char('\n'));
    QStringList rows;
    for (const QString& line : lines)
    {
        QString row;
        for (const QString& word : line.split(QLatin1Char(' ')))
        {
            const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
            if (!row.isEmpty() && metrics.horizontalAdvance(longer) > room)
            {
                rows << row;
                row = word;
            }
            else
            {
                row = longer;
            }
        }
        rows << row;
    }
    if (rows.size() > fitRows)
    {
        const int shown = std::max(1, std::min(static_cast<int>(lines.size()), rowBudget));
        rows = lines.mid(0, shown);
        if (shown < lines.size())
        {
            rows[shown - 1] += QStringLiteral(" ") + lines.mid(shown).join(QLatin1Char(' '));
        }
    }
    for (QString& row : rows)
    {
        row = FitRow(row, metrics, room);
    }
    return rows;
}

void CPicBaseLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRect area = rect().adjusted(2, 2, -2, -2);
    const QStringList rows = CaptionRows();
    if (!rows.isEmpty())
    {
        painter.setFont(CaptionFont());
        const int lineHeight = painter.fontMetrics().height();
        const int textHeight = lineHeight * rows.size() + 4;
        const QRect strip(area.left(), area.bottom() - textHeight + 1, area.width(), textHeight);
        area.setBottom(strip.top() - 1);
        painter.fillRect(strip, QColor(36, 38, 42));
        painter.setPen(QColor(220, 224, 230));
        for (int i = 0; i < rows.size(); ++i)
        {
            const QRect line(strip.left() + 2, strip.top() + 2 + i * lineHeight, strip.width() - 4, lineHeight);
            painter.drawText(line, Qt::AlignCenter, rows.at(i));
        }
        painter.setFont(font());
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

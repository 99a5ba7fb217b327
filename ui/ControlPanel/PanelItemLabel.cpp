#include "ui/ControlPanel/PanelItemLabel.h"

#include "ui/ControlPanel/ControlPanelResources.h"

#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <qdrawutil.h>

namespace Tessel
{
namespace
{
const char kHoverPicture[] = ":/Tessel/ControlPanel/Images/ControlPanel/BackgroundHover.png";
const QColor kNameColour(114, 147, 164);
const QColor kDescriptionColour(130, 130, 130);
constexpr int kInnerMargin = 2;
constexpr int kIconGap = 5;
constexpr int kBandGap = 3;
constexpr int kBoldWeight = 75;

// The lines of the wrapped text that fit the band, the last one ending in an ellipsis when text is left over: a
// line the band would cut in half is not drawn. The tool tip keeps the whole text.
QString FittingLines(const QString& text, const QFont& font, const QRect& band)
{
    QTextLayout layout(text, font);
    QStringList lines;
    int lastStart = 0;
    qreal height = 0;
    bool left = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(band.width());
        if (!lines.isEmpty() && height + line.height() > band.height())
        {
            left = true;
            break;
        }
        height += line.height();
        lastStart = line.textStart();
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (left)
    {
        lines.last() = QFontMetrics(font).elidedText(text.mid(lastStart).simplified(), Qt::ElideRight, band.width());
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace

CPanelItemLabel::CPanelItemLabel(QWidget* parent) : QLabel(parent)
{
    InitControlPanelResources();
    setTextInteractionFlags(Qt::NoTextInteraction);
    setStyleSheet(QStringLiteral("QLabel::hover{background-image: url(%1);}").arg(kHoverPicture));
}

CPanelItemLabel::~CPanelItemLabel() = default;

void CPanelItemLabel::SetItemPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CPanelItemLabel::SetItemText(const QString& text)
{
    m_strText = text;
    update();
}

void CPanelItemLabel::SetItemDescription(const QString& description)
{
    m_strDescription = description;
    setToolTip(description);
    update();
}

void CPanelItemLabel::SetSelect(bool selected)
{
    m_bSelected = selected;
    update();
}

void CPanelItemLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emit SignalItemClicked(this);
}

void CPanelItemLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    emit SignalItemEnter(this);
}

void CPanelItemLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QColor nameColour = kNameColour;
    QColor descriptionColour = kDescriptionColour;
    QStyleOption option;
    option.initFrom(this);
    if (m_bSelected || (option.state & QStyle::State_MouseOver))
    {
        nameColour = Qt::white;
        descriptionColour = Qt::white;
        const QPixmap hover(kHoverPicture);
        qDrawBorderPixmap(&painter, rect(), QMargins(), hover, hover.rect(), QMargins());
    }

    const int direction = m_strText.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    const int flags = direction | Qt::TextWordWrap | Qt::AlignLeft;

    const QRect inner = contentsRect().adjusted(kInnerMargin, kInnerMargin, -kInnerMargin, -kInnerMargin);
    QRect textArea = inner;
    if (!m_pixmap.isNull())
    {
        const QRect iconArea(inner.left(), inner.top(), m_pixmap.width() + kIconGap, inner.height());
        style()->drawItemPixmap(&painter, iconArea, Qt::AlignLeft | Qt::AlignVCenter, m_pixmap);
        textArea.setLeft(iconArea.right() + 1);
    }

    QFont bold = font();
    bold.setWeight(kBoldWeight);
    // A name longer than its band ends in an ellipsis rather than being cut off at the tile's edge.
    const auto ElidedName = [this](const QFont& nameFont, const QRect& band)
    { return QFontMetrics(nameFont).elidedText(m_strText, Qt::ElideRight, band.width()); };
    const auto drawText =
        [&](const QRect& area, int textFlags, const QFont& textFont, const QColor& colour, const QString& text)
    {
        painter.setFont(textFont);
        painter.setPen(colour);
        style()->drawItemText(&painter, area, textFlags, QPalette(colour), true, text, QPalette::NoRole);
    };
    const int nameFlags = (flags & ~Qt::TextWordWrap) | Qt::TextSingleLine;
    if (!m_strText.isEmpty() && !m_strDescription.isEmpty())
    {
        const int height = textArea.height() - 4;
        const QRect nameBand(textArea.left(), textArea.top(), textArea.width(), 3 * height / 7);
        const QRect descriptionBand(textArea.left(), nameBand.bottom() + 1 + kBandGap, textArea.width(),
                                    4 * height / 7);
        drawText(nameBand, nameFlags | Qt::AlignBottom, bold, nameColour, ElidedName(bold, nameBand));
        drawText(descriptionBand, flags | Qt::AlignTop, font(), descriptionColour,
                 FittingLines(m_strDescription, font(), descriptionBand));
    }
    else if (!m_strText.isEmpty())
    {
        drawText(textArea, nameFlags | Qt::AlignVCenter, bold, nameColour, ElidedName(bold, textArea));
    }
    else if (!m_strDescription.isEmpty())
    {
        drawText(textArea, flags | Qt::AlignVCenter, font(), descriptionColour,
                 FittingLines(m_strDescription, font(), textArea));
    }
}
} // namespace Tessel

#include <OxelGUIToolkit/PicLabel.h>

#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>

namespace OxelGUIToolkit
{
namespace
{
constexpr int kFrame = 2;
} // namespace

CPicLabel::CPicLabel(QWidget* parent) : CLabel(parent), m_pCheckBox(new QCheckBox(this))
{
    m_pCheckBox->setObjectName(QStringLiteral("m_pPicCheckBox"));
    m_pCheckBox->move(kFrame + 2, kFrame + 2);
    m_pCheckBox->hide();
    connect(m_pCheckBox, &QCheckBox::toggled, this, &CPicLabel::SignalCheckStateChanged);
}

void CPicLabel::SetPixmap(const QPixmap& picture)
{
    m_pixmap = picture;
    update();
}

void CPicLabel::SetText(const QString& text)
{
    m_strCaption = text;
    setToolTip(text);
    update();
}

void CPicLabel::SetCheckBoxVisible(bool visible)
{
    m_pCheckBox->setVisible(visible);
    m_pCheckBox->raise();
}

bool CPicLabel::IsCheckBoxVisible() const
{
    return !m_pCheckBox->isHidden();
}

void CPicLabel::SetChecked(bool checked)
{
    m_pCheckBox->setChecked(checked);
}

bool CPicLabel::IsChecked() const
{
    return m_pCheckBox->isChecked();
}

void CPicLabel::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

void CPicLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    painter.fillRect(rect(), m_bSelected ? QColor(0, 150, 255) : QColor(70, 74, 80));
    painter.fillRect(area, QColor(40, 43, 48));
    QRect picture = area;
    if (!m_strCaption.isEmpty())
    {
        // A smaller face than the widget's, each line cut with an ellipsis: the tool tip holds the whole text.
        QFont font = painter.font();
        font.setPointSizeF(qMax(6.0, font.pointSizeF() * 0.8));
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const QStringList lines = m_strCaption.split(QLatin1Char('\n'));
        const int textHeight = qMin(area.height() * 3 / 5, lines.size() * metrics.height() + 4);
        picture.setBottom(area.bottom() - textHeight);
        painter.setPen(QColor(220, 224, 230));
        int top = picture.bottom() + 3;
        for (const QString& line : lines)
        {
            painter.drawText(QRect(area.left() + 3, top, area.width() - 6, metrics.height()), Qt::AlignLeft,
                             metrics.elidedText(line, Qt::ElideRight, area.width() - 6));
            top += metrics.height();
        }
    }
    if (!m_pixmap.isNull())
    {
        const QPixmap scaled = m_pixmap.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(picture.center() - scaled.rect().center(), scaled);
    }
    else
    {
        painter.setPen(QColor(150, 154, 160));
        painter.drawText(picture, Qt::AlignCenter | Qt::TextWordWrap, tr("No Picture"));
    }
}

void CPicLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        emit SignalClicked();
    }
    CLabel::mousePressEvent(event);
}

void CPicLabel::resizeEvent(QResizeEvent* event)
{
    CLabel::resizeEvent(event);
    m_pCheckBox->move(kFrame + 2, kFrame + 2);
}
} // namespace OxelGUIToolkit

#include <OxelGUIToolkit/PicLabel.h>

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
        const int lines = m_strCaption.count(QLatin1Char('\n')) + 1;
        const int textHeight = qMin(area.height() / 2, lines * fontMetrics().height() + 4);
        picture.setBottom(area.bottom() - textHeight);
        const QRect text(area.left() + 3, picture.bottom() + 2, area.width() - 6, textHeight - 2);
        painter.setPen(QColor(220, 224, 230));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_strCaption);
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

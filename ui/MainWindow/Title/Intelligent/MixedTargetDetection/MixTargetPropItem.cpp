#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPropItem.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetResources.h"
#include "ui/Public/PublicWidget/FontStepDown.h"
#include "ui_MixTargetPropItem.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace Tessel
{
CMixTargetItemLabel::CMixTargetItemLabel(QWidget* parent) : QLabel(parent), m_baseFont(font()) {}

void CMixTargetItemLabel::SetBaseFont(const QFont& font)
{
    m_baseFont = font;
    setFont(font);
    updateGeometry();
    Fit();
}

void CMixTargetItemLabel::SetWholeText(const QString& text)
{
    setText(text);
    Fit();
}

QRect CMixTargetItemLabel::TextRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString CMixTargetItemLabel::ShownText() const
{
    const int room = std::max(0, TextRect().width());
    // The same rounded width the font steps are measured by; elidedText's own measure may differ by a pixel.
    if (fontMetrics().horizontalAdvance(text()) <= room)
    {
        return text();
    }
    return fontMetrics().elidedText(text(), Qt::ElideRight, room);
}

QSize CMixTargetItemLabel::sizeHint() const
{
    const QFontMetrics metrics(m_baseFont);
    const QMargins margins = contentsMargins();
    const int extra = 2 * margin();
    return QSize(metrics.horizontalAdvance(text()) + extra + margins.left() + margins.right(),
                 metrics.height() + extra + margins.top() + margins.bottom());
}

QSize CMixTargetItemLabel::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void CMixTargetItemLabel::Fit()
{
    QFont font = m_baseFont;
    const qreal points = m_baseFont.pointSizeF();
    // Until it is shown the label has no cell of its own yet, so it keeps the item's font.
    if (points > 0 && isVisible())
    {
        const int room = TextRect().width();
        StepFontDown(font, points, LastFontStep::Clamped,
                     [&](const QFont& candidate) { return QFontMetrics(candidate).horizontalAdvance(text()) <= room; });
    }
    if (font != this->font())
    {
        setFont(font);
    }
    update();
}

bool CMixTargetItemLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty())
    {
        if (ShownText() != text())
        {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        }
        else
        {
            QToolTip::hideText();
        }
        return true;
    }
    return QLabel::event(event);
}

void CMixTargetItemLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Fit();
}

void CMixTargetItemLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    Fit();
}

void CMixTargetItemLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

E_MixTargetScreenGeometry CMixTargetPropItem::g_enumScreen = E_Screen_Upto1366;

CMixTargetPropItem::CMixTargetPropItem(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_MixTargetPropItem>())
{
    InitMixedTargetResources();
    m_ui->setupUi(this);
    const MixTargetFontSizes sizes = FontSizesFor(g_enumScreen);
    QFont caption = m_ui->m_pLabelTitle->font();
    caption.setPointSize(sizes.caption);
    m_ui->m_pLabelTitle->SetBaseFont(caption);
    QFont iconText(QStringLiteral("Microsoft Yahei"));
    iconText.setPointSize(sizes.iconText);
    m_ui->m_pImage->SetFont(iconText);
}

CMixTargetPropItem::~CMixTargetPropItem() = default;

void CMixTargetPropItem::SetNumber(unsigned int number)
{
    m_ui->m_pImage->SetString(number >= 1 && number <= 255 ? QString::number(number) : QString());
}

void CMixTargetPropItem::SetPic(const QString& path)
{
    m_ui->m_pImage->SetIcon(path);
}

void CMixTargetPropItem::SetText(const QString& text)
{
    m_ui->m_pLabelTitle->SetWholeText(text);
}

void CMixTargetPropItem::SetColor(tessel::E_IAPD_COLOR colour)
{
    m_ui->m_pLabelColor->setStyleSheet(ColorStyleSheet(colour));
}

void CMixTargetPropItem::SetVisible(bool visible)
{
    m_ui->widget->setVisible(visible);
}
} // namespace Tessel

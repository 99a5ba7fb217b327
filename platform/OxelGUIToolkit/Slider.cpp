/*
 * Places the handle where the groove is pressed, mirrors the value in the tool tip and reports the
 * value when the left button is released.
 */
#include <OxelGUIToolkit/Slider.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

namespace OxelGUIToolkit
{
CSlider::CSlider(QWidget* parent) : CSlider(Qt::Horizontal, parent) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    connect(this, &QSlider::valueChanged, this, &CSlider::UpdateValueToolTip);
}

void CSlider::SetToolTipVisible(bool visible)
{
    m_bToolTipVisible = visible;
    UpdateValueToolTip();
}

void CSlider::UpdateValueToolTip()
{
    setToolTip(m_bToolTipVisible ? QString::number(value()) : QString());
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        if (!handle.contains(event->pos()))
        {
            const bool bHorizontal = orientation() == Qt::Horizontal;
            // The handle's leading edge travels the groove less the handle's own length. At width
            // 200 with a handle of 20, a press at x 100 is position 90 of 180, the middle of the
            // range.
            const int iSpan = bHorizontal ? width() - handle.width() : height() - handle.height();
            const int iPos =
                bHorizontal ? event->pos().x() - handle.width() / 2 : event->pos().y() - handle.height() / 2;
            setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), iPos, iSpan,
                                                     bHorizontal ? option.upsideDown : !option.upsideDown));
            event->accept();
        }
    }
    // Runs after the jump, so a handle that has landed under the pointer can be dragged on in the
    // same press.
    QSlider::mousePressEvent(event);
}

void CSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class ends the drag first; without tracking, only then does value() take the final
    // position.
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled())
    {
        emit SignalValueChangedReleased(value());
    }
}
} // namespace OxelGUIToolkit

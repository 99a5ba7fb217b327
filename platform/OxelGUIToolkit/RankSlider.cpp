/*
 * Adds to the slider texts painted at its steps and a signal for value changes made outside
 * OnSetRankValue. The handler of valueChanged looks at m_bProgramChange, so a direct setValue call
 * is still announced. Texts show once SetTickStrings has given some and SetTextPosition has been
 * called.
 */
#include <OxelGUIToolkit/RankSlider.h>

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

namespace OxelGUIToolkit
{
CRankSlider::CRankSlider(QWidget* parent) : CSlider(parent)
{
    connect(this, &QSlider::valueChanged, this,
            [this](int iValue)
            {
                if (!m_bProgramChange)
                {
                    emit SignalRankChanged(iValue);
                }
            });
}

void CRankSlider::SetTickStrings(const QStringList& texts)
{
    m_lstTicks = texts;
    setTickPosition(texts.isEmpty() ? QSlider::NoTicks : QSlider::TicksBelow);
    update();
}

void CRankSlider::SetTextPosition(TextPosition position)
{
    m_eTextPosition = position;
    m_bTextsPainted = true;
    update();
}

void CRankSlider::OnSetRankValue(int iRank)
{
    // setValue emits valueChanged before it returns, so the flag has to be up just around this
    // call.
    m_bProgramChange = true;
    setValue(iRank);
    m_bProgramChange = false;
}

void CRankSlider::paintEvent(QPaintEvent* event)
{
    CSlider::paintEvent(event);
    if (!m_bTextsPainted || m_lstTicks.isEmpty() || orientation() != Qt::Horizontal || maximum() <= minimum())
    {
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    // The handle's centre stays half a handle away from both ends. With a width of 210, a handle
    // of 10 and a range of 0 to 4, value 1 lies at 50 + 5 = 55.
    const int iSpan = width() - handle.width();
    const int iTextHeight = painter.fontMetrics().height();
    const int iTop = m_eTextPosition == TEXT_BELOW ? height() - iTextHeight : 0;
    for (int i = 0; i < m_lstTicks.size() && minimum() + i <= maximum(); ++i)
    {
        const int x = QStyle::sliderPositionFromValue(minimum(), maximum(), minimum() + i, iSpan) + handle.width() / 2;
        const QRect cell(x - 12, iTop, 24, iTextHeight);
        painter.drawText(cell, Qt::AlignCenter, m_lstTicks.at(i));
    }
}
} // namespace OxelGUIToolkit

#include "ui/LocalPlayer/PlayButton.h"

#include "ui/LocalPlayer/SliderFrame.h"

#include <OxelGUIToolkit/DesktopPlacement.h>

CPlayButton::CPlayButton(QWidget* parent) : QToolButton(parent), m_pSliderFrame(new CSliderFrame(parent))
{
    connect(m_pSliderFrame, &CSliderFrame::SignalSlow, this, &CPlayButton::OnSlow);
    connect(m_pSliderFrame, &CSliderFrame::SignalFast, this, &CPlayButton::OnFast);
    connect(m_pSliderFrame, &CSliderFrame::SignalNormal, this, &CPlayButton::OnNormal);
}

QString CPlayButton::RankText(int rank)
{
    static const char* const texts[] = {"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"};
    return rank >= 0 && rank <= 6 ? QString::fromLatin1(texts[rank]) : QString();
}

void CPlayButton::PopupSliderFrame()
{
    const QPoint above = mapToGlobal(QPoint((width() - m_pSliderFrame->width()) / 2, -m_pSliderFrame->height()));
    const QRect placed = OxelGUIToolkit::GetAvailableGeometry(QRect(above, m_pSliderFrame->size()), this);
    m_pSliderFrame->move(placed.topLeft());
    m_pSliderFrame->show();
}

void CPlayButton::HideSliderFrame()
{
    m_pSliderFrame->hide();
}

void CPlayButton::ReSetToNomarlStatus()
{
    m_pSliderFrame->ReSetToNomarlStatus();
}

void CPlayButton::OnSlow(int rank, int steps)
{
    setText(RankText(rank));
    emit SignalSlow(steps);
}

void CPlayButton::OnFast(int rank, int steps)
{
    setText(RankText(rank));
    emit SignalFast(steps);
}

void CPlayButton::OnNormal()
{
    setText(RankText(3));
}

void CPlayButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (m_pSliderFrame->isVisible())
    {
        m_pSliderFrame->hide();
    }
    else
    {
        PopupSliderFrame();
    }
}

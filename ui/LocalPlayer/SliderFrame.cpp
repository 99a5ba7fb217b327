#include "ui/LocalPlayer/SliderFrame.h"

#include "ui/LocalPlayer/PlaySlider.h"
#include "ui_SliderFrame.h"

#include <QtGui/QMouseEvent>

CSliderFrame::CSliderFrame(QWidget* parent) : QFrame(parent, Qt::Popup), m_pUi(new Ui::CSliderFrame)
{
    m_pUi->setupUi(this);
    setFixedSize(155, 36);
    setAttribute(Qt::WA_WindowPropagation);
    connect(m_pUi->pSlider, &CPlaySlider::SignalSlow, this, &CSliderFrame::SignalSlow);
    connect(m_pUi->pSlider, &CPlaySlider::SignalFast, this, &CSliderFrame::SignalFast);
}

CSliderFrame::~CSliderFrame()
{
    delete m_pUi;
}

void CSliderFrame::ReSetToNomarlStatus()
{
    m_pUi->pSlider->ReSetToNomarlStatus();
    emit SignalNormal();
}

CPlaySlider* CSliderFrame::GetSlider() const
{
    return m_pUi->pSlider;
}

void CSliderFrame::mousePressEvent(QMouseEvent* event)
{
    // A press on the owner (the speed button) closes the pop-up without reaching the button again.
    const QWidget* owner = parentWidget();
    if (owner != nullptr && QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()).contains(event->globalPos()))
    {
        setAttribute(Qt::WA_NoMouseReplay);
    }
    QFrame::mousePressEvent(event);
}

void CSliderFrame::leaveEvent(QEvent* event)
{
    // Leaving does not close the pop-up.
    QFrame::leaveEvent(event);
}

#include "ui/LocalPlayer/PlayWndFrame.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>

#include <algorithm>

namespace
{
const char kZoomCursor[] = ":/Tessel/PTZ/Images/Public/Component/PTZ/EZoom.png";

double Fraction(double value, double whole)
{
    return whole > 0 ? std::clamp(value / whole, 0.0, 1.0) : 0.0;
}
} // namespace

CPlayWndFrame::CPlayWndFrame(QWidget* parent)
    : QFrame(parent), m_pZoomAction(new QAction(QIcon(QString::fromLatin1(kZoomCursor)), tr("Digital Zoom"), this))
{
    m_pZoomAction->setEnabled(true);
    installEventFilter(this);
}

void CPlayWndFrame::SetFrameRectSize(QSize size)
{
    m_rectCurrent = QRect(0, 0, size.width(), size.height());
}

void CPlayWndFrame::SetZoomCursor(bool on)
{
    if (on)
    {
        setCursor(QCursor(QPixmap(QString::fromLatin1(kZoomCursor)), 11, 11));
    }
    else
    {
        setCursor(Qt::ArrowCursor);
        m_rectCurrent = QRect(0, 0, width(), height());
    }
}

void CPlayWndFrame::RestoreDigitalZoom()
{
    m_rectCurrent = QRect(0, 0, width(), height());
    m_rectFrame = m_rectCurrent;
    emit SignalEZoomCtrl(1, 1, 0, 0);
}

QRect CPlayWndFrame::GetRealCtrlRect(int x, int y, int w, int h) const
{
    const float frameWidth = static_cast<float>(width());
    const float frameHeight = static_cast<float>(height());
    if (frameWidth <= 0 || frameHeight <= 0)
    {
        return m_rectCurrent;
    }
    const float regionWidth = static_cast<float>(m_rectCurrent.width());
    const float regionHeight = static_cast<float>(m_rectCurrent.height());
    const int left = std::min(static_cast<int>(x / frameWidth * regionWidth + m_rectCurrent.left()), width() - 4);
    const int newWidth = static_cast<int>(w / frameWidth * regionWidth);
    if (newWidth <= 3)
    {
        return m_rectCurrent;
    }
    const int newHeight = static_cast<int>(h / frameHeight * regionHeight);
    if (newHeight <= 3)
    {
        return m_rectCurrent;
    }
    const int top = static_cast<int>(y / frameHeight * regionHeight + m_rectCurrent.top());
    return QRect(left, top, newWidth, newHeight);
}

void CPlayWndFrame::DrawRect(void* /*context*/) {}

bool CPlayWndFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
    {
        return QFrame::eventFilter(watched, event);
    }
    m_rectFrame = QRect(0, 0, width(), height());
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() == Qt::LeftButton)
        {
            m_ptPress = mouse->localPos().toPoint();
            m_ptDrag = m_ptPress;
            m_dPressX = mouse->localPos().x();
            m_dPressY = mouse->localPos().y();
            m_bPressing = true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_bPressing)
        {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_dStartX = Fraction(m_dPressX, width());
            m_dStartY = Fraction(m_dPressY, height());
            m_dEndX = Fraction(mouse->localPos().x(), width());
            m_dEndY = Fraction(mouse->localPos().y(), height());
            m_ptDrag = mouse->localPos().toPoint();
            if (parentWidget() != nullptr)
            {
                parentWidget()->update();
            }
        }
        break;
    case QEvent::MouseButtonRelease:
    {
        // A release that ends no left-button press would replay the previous gesture: it is ignored.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_bPressing || mouse->button() != Qt::LeftButton)
        {
            break;
        }
        m_ptDrag.setX(std::min(m_ptDrag.x(), width() - 1));
        m_ptDrag.setY(std::min(m_ptDrag.y(), height() - 1));
        if (m_ptDrag.x() > m_ptPress.x() && m_ptDrag.y() > m_ptPress.y())
        {
            m_rectCurrent = GetRealCtrlRect(m_ptPress.x(), m_ptPress.y(), m_ptDrag.x() - m_ptPress.x(),
                                            m_ptDrag.y() - m_ptPress.y());
            const float frameWidth = static_cast<float>(width());
            const float frameHeight = static_cast<float>(height());
            emit SignalEZoomCtrl(m_rectCurrent.left() / frameWidth, m_rectCurrent.top() / frameHeight,
                                 (m_rectCurrent.right() + 1) / frameWidth, (m_rectCurrent.bottom() + 1) / frameHeight);
        }
        else
        {
            m_rectCurrent = m_rectFrame;
            emit SignalEZoomCtrl(1, 1, 0, 0);
        }
        m_bPressing = false;
        m_dStartX = m_dStartY = m_dEndX = m_dEndY = -1;
        if (parentWidget() != nullptr)
        {
            parentWidget()->update();
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        emit SignalDoubleClicked();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

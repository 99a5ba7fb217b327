#include "playwindow/ui/BasePlayDisplayWnd.h"

#include "playwindow/controller/Playback/AbstractPlaybackController.h"
#include "playwindow/ui/BasePlayWndMenu.h"
#include "playwindow/ui/DigitalZoomDelegate.h"

#include <OxelGUIToolkit/PlayWndToolBar.h>
#include <OxelGUIToolkit/TimeSlider.h>

#include <QtGui/QCursor>

namespace OxelPlayWindow
{
CBasePlayDisplayWnd::CBasePlayDisplayWnd(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

CBasePlayDisplayWnd::~CBasePlayDisplayWnd()
{
    if (m_pDrawFunDelegate != nullptr && !m_pDrawFunController.isNull())
    {
        m_pDrawFunController->RegisterDrawFun(nullptr, nullptr, 0);
    }
    // The delegates are children, deleted after this part of the frame is gone: they must not call back into it.
    for (const QPointer<CAbstractDrawDelegate>& drawDelegate : m_vecDelegates)
    {
        if (!drawDelegate.isNull())
        {
            disconnect(drawDelegate.data(), nullptr, this, nullptr);
        }
    }
}

void CBasePlayDisplayWnd::SetPlayMenu(CBasePlayWndMenu* menu)
{
    m_pPlayMenu = menu;
}

void CBasePlayDisplayWnd::SetDisplayController(CAbstractPlaybackController* controller)
{
    m_pDisplayController = controller;
}

CBasePlayWndMenu* CBasePlayDisplayWnd::GetPlayMenu() const
{
    return m_pPlayMenu.data();
}

void CBasePlayDisplayWnd::SetPlayWndToolBar(OxelGUIToolkit::CPlayWndToolBar* toolBar)
{
    m_pPlayWndToolBar = toolBar;
}

OxelGUIToolkit::CPlayWndToolBar* CBasePlayDisplayWnd::GetPlayWndToolBar() const
{
    return m_pPlayWndToolBar.data();
}

void CBasePlayDisplayWnd::SetPlayWndTimeSilder(OxelGUIToolkit::CTimeSlider* timeSlider)
{
    m_pTimeSlider = timeSlider;
}

OxelGUIToolkit::CTimeSlider* CBasePlayDisplayWnd::GetPlayWndTimeSilder() const
{
    return m_pTimeSlider.data();
}

CAbstractPlaybackController* CBasePlayDisplayWnd::GetDisplayController() const
{
    return m_pDisplayController.data();
}

bool CBasePlayDisplayWnd::AddDelegate(CAbstractDrawDelegate* drawDelegate)
{
    if (drawDelegate == nullptr)
    {
        return false;
    }
    for (const QPointer<CAbstractDrawDelegate>& known : m_vecDelegates)
    {
        if (known == drawDelegate)
        {
            return true;
        }
    }
    m_vecDelegates.append(drawDelegate);
    connect(drawDelegate, &QObject::destroyed, this, &CBasePlayDisplayWnd::OnDelegateDestroyed);
    if (drawDelegate->GetType() == CAbstractDrawDelegate::DigitalZoom)
    {
        if (auto* zoom = qobject_cast<CDigitalZoomDelegate*>(drawDelegate))
        {
            connect(zoom, &CDigitalZoomDelegate::SignalDigitalZoomRegion, this,
                    &CBasePlayDisplayWnd::OnSetDisplayRegion);
            connect(zoom, &CDigitalZoomDelegate::SignalDigitalZoomChanged, this,
                    &CBasePlayDisplayWnd::OnDigitalZoomChanged);
        }
    }
    return true;
}

CAbstractDrawDelegate* CBasePlayDisplayWnd::GetDelegate(CAbstractDrawDelegate::Type type) const
{
    for (const QPointer<CAbstractDrawDelegate>& drawDelegate : m_vecDelegates)
    {
        if (!drawDelegate.isNull() && drawDelegate->GetType() == type)
        {
            return drawDelegate.data();
        }
    }
    return nullptr;
}

bool CBasePlayDisplayWnd::OpenDraw(CAbstractDrawDelegate::Type type)
{
    if (m_pDisplayController.isNull())
    {
        return false;
    }
    OnCloseAllDraw();
    CAbstractDrawDelegate* drawDelegate = GetDelegate(type);
    if (drawDelegate == nullptr)
    {
        return false;
    }
    RegisterDrawFun(drawDelegate);
    return drawDelegate->OpenDraw(this);
}

void CBasePlayDisplayWnd::CloseDraw(CAbstractDrawDelegate::Type type)
{
    CAbstractDrawDelegate* drawDelegate = GetDelegate(type);
    if (drawDelegate == nullptr)
    {
        return;
    }
    UnregisterDrawFun();
    drawDelegate->CloseDraw();
}

bool CBasePlayDisplayWnd::IsDrawing(CAbstractDrawDelegate::Type type) const
{
    const CAbstractDrawDelegate* drawDelegate = GetDelegate(type);
    return drawDelegate != nullptr && drawDelegate->IsDrawing();
}

void CBasePlayDisplayWnd::ClearDraw(CAbstractDrawDelegate::Type type)
{
    if (CAbstractDrawDelegate* drawDelegate = GetDelegate(type))
    {
        drawDelegate->ClearDraw();
    }
}

void CBasePlayDisplayWnd::DrawFullScreen(CAbstractDrawDelegate::Type type)
{
    if (!m_pDisplayController.isNull())
    {
        OnCloseAllDraw();
        if (CAbstractDrawDelegate* drawDelegate = GetDelegate(type))
        {
            RegisterDrawFun(drawDelegate);
            drawDelegate->OpenDraw(this);
        }
    }
    if (CAbstractDrawDelegate* drawDelegate = GetDelegate(type))
    {
        drawDelegate->DrawFullScreen();
    }
}

void CBasePlayDisplayWnd::SetPlaybackDisplayWndSize(int width, int height)
{
    m_iPlaybackDisplayWidth = width;
    m_iPlaybackDisplayHeight = height;
    emit SignalPlaybackDisplayWndSizeChanged();
}

void CBasePlayDisplayWnd::GetPlaybackDisplayWndSize(int& width, int& height) const
{
    width = m_iPlaybackDisplayWidth;
    height = m_iPlaybackDisplayHeight;
}

void CBasePlayDisplayWnd::OnCloseAllDraw()
{
    // A delegate's CloseDraw may announce a region, which runs back into this frame: walk a copy.
    const QVector<QPointer<CAbstractDrawDelegate>> delegates = m_vecDelegates;
    for (const QPointer<CAbstractDrawDelegate>& drawDelegate : delegates)
    {
        if (drawDelegate.isNull())
        {
            continue;
        }
        UnregisterDrawFun();
        drawDelegate->CloseDraw();
    }
}

void CBasePlayDisplayWnd::OnResetKestrovaState(bool state)
{
    emit SignalPlaybackKestrovaStateChanged(state);
}

void CBasePlayDisplayWnd::OnPopupMenu()
{
    if (!m_pPlayMenu.isNull())
    {
        m_pPlayMenu->ShowPopupMenu(QCursor::pos());
    }
}

void CBasePlayDisplayWnd::OnSetDisplayRegion(float left, float top, float right, float bottom)
{
    if (m_pDisplayController.isNull())
    {
        return;
    }
    if (m_pDisplayController->SetDisplayRegion(left, top, right, bottom))
    {
        return;
    }
    CAbstractDrawDelegate* zoom = GetDelegate(CAbstractDrawDelegate::DigitalZoom);
    // The controller may be gone after showing its error.
    if (zoom != nullptr && !m_pDisplayController.isNull())
    {
        zoom->ClearDraw();
        // A refused whole picture asked for again would only show the same error twice.
        const bool whole = left == -1 && top == -1 && right == -1 && bottom == -1;
        if (!whole)
        {
            m_pDisplayController->SetDisplayRegion(-1, -1, -1, -1);
        }
    }
}

void CBasePlayDisplayWnd::OnDigitalZoomChanged(bool on)
{
    if (!m_pPlayMenu.isNull())
    {
        m_pPlayMenu->SetDigitalZoomState(on);
    }
}

void CBasePlayDisplayWnd::OnResetDigitalZoomState()
{
    ClearDraw(CAbstractDrawDelegate::DigitalZoom);
}

void CBasePlayDisplayWnd::RegisterDrawFun(CAbstractDrawDelegate* drawDelegate)
{
    m_pDisplayController->RegisterDrawFun(&CAbstractDrawDelegate::DrawCallback, drawDelegate, 0);
    m_pDrawFunController = m_pDisplayController;
    m_pDrawFunDelegate = drawDelegate;
}

void CBasePlayDisplayWnd::UnregisterDrawFun()
{
    if (!m_pDisplayController.isNull())
    {
        m_pDisplayController->RegisterDrawFun(nullptr, nullptr, 0);
    }
    // A controller replaced while a drawing was open still calls the old delegate: take it back there too.
    if (!m_pDrawFunController.isNull() && m_pDrawFunController != m_pDisplayController)
    {
        m_pDrawFunController->RegisterDrawFun(nullptr, nullptr, 0);
    }
    m_pDrawFunController = nullptr;
    m_pDrawFunDelegate = nullptr;
}

void CBasePlayDisplayWnd::OnDelegateDestroyed(QObject* drawDelegate)
{
    if (drawDelegate != m_pDrawFunDelegate)
    {
        return;
    }
    if (!m_pDrawFunController.isNull())
    {
        m_pDrawFunController->RegisterDrawFun(nullptr, nullptr, 0);
    }
    m_pDrawFunController = nullptr;
    m_pDrawFunDelegate = nullptr;
}
} // namespace OxelPlayWindow

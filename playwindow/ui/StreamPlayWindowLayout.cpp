// Where the play window puts its floating overlays, its pictures and the on-screen PTZ rectangles.
#include "playwindow/ui/StreamPlayWindow.h"

#include "playwindow/controller/LiveView/ThermometricData.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"
#include "playwindow/ui/LiveViewEventTip.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/OverlayPosition.h"
#include "playwindow/ui/StreamKeyConfigWindow.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Pendra/PreviewICamera.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QCursor>
#include <QtGui/QHideEvent>
#include <QtGui/QMoveEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace
{
// The bar's height before it reports one of its own.
constexpr int kToolBarHeight = 26;
// The bar's top edge above the frame's bottom.
constexpr int kToolBarBottomGap = 28;
// The part of the frame a bar may never cover.
constexpr int kToolBarFreeHeight = 20;

// Without a window manager "stays on top" is not kept: an overlay goes above the frame's window when it shows.
void RaiseOverlay(QWidget* overlay)
{
    // A hidden overlay is left alone, and so is one that is a plain child, as after SetEmapMode,
    // where raising would only reorder the siblings.
    if (overlay->isVisible() && overlay->isWindow())
    {
        overlay->raise();
    }
}

// Where a point of the frame lies for an overlay.
QPoint OverlayPoint(const QWidget* frame, const QWidget* overlay, const QPoint& framePoint)
{
    return OverlayPosition(overlay, frame->mapToGlobal(framePoint));
}

bool IsShowPlayWindowToolbar()
{
    // Without a facade the answer is no, so the bar is not shown and takes nothing off the visible
    // picture.
    const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr && facade->IsShowPlayWindowToolbar();
}
} // namespace

void CStreamPlayWindow::ShowCloseBtn(bool bShow)
{
    // The right space is reset on both paths, before the button is shown or hidden.
    m_pStateBar->SetRightSpace(0);
    if (bShow && m_bShowCloseBtn)
    {
        // Placed at every show, because a button that is its own window does not follow the frame
        // by itself. Point (1, 1) is just inside the border.
        m_pCloseBtn->move(OverlayPoint(this, m_pCloseBtn, QPoint(1, 1)));
        m_pCloseBtn->show();
        RaiseOverlay(m_pCloseBtn);
    }
    else
    {
        m_pCloseBtn->hide();
    }
}

void CStreamPlayWindow::SetToolbarVislbe(bool bVisible)
{
    m_bShowToolbar = bVisible;
}

bool CStreamPlayWindow::IsToolbarCanBeShow() const
{
    return m_bShowToolbar && IsMenuCanBeShow();
}

void CStreamPlayWindow::SetScaleType(tessel::ISystemConfig::DisplayScale enumScale)
{
    m_enumDisplayScale = enumScale;
    // Both pictures are placed again at once, whichever is in front, so a later switch finds the
    // new scale applied.
    SetViewWindowSize(true, true);
}

void CStreamPlayWindow::setMainViewMultiShow(bool bMultiShow)
{
    if (!bMultiShow)
    {
        // What is on screen goes first; the permission for the state bar is changed afterwards and
        // the bar then refreshes itself under it.
        m_pStateBar->hide();
        if (m_pToolBar != nullptr)
        {
            m_pToolBar->hide();
        }
        m_pStateBar->SetRightSpace(0);
        m_pCloseBtn->hide();
    }
    m_pStateBar->setCanbeShowed(bMultiShow);
    m_pStateBar->UpdateStateBar(false);
}

void CStreamPlayWindow::HideToolbarAndCloseBtn()
{
    if (m_pToolBar != nullptr)
    {
        m_pToolBar->hide();
    }
    m_pCloseBtn->hide();
}

void CStreamPlayWindow::OnMainWindowMove()
{
    if (m_pToolBar != nullptr)
    {
        // The bar keeps the bottom row its height step gave it, so a move does not shift it by a row.
        m_pToolBar->move(OverlayPoint(this, m_pToolBar, QPoint(1, height() - 1 - m_pToolBar->height())));
    }
    m_pCloseBtn->move(OverlayPoint(this, m_pCloseBtn, QPoint(1, 1)));
    m_pStateBar->AdjustGeometry();
}

void CStreamPlayWindow::SetEmapMode()
{
    // In the e-map the overlays are plain children: the map's own window stacking must not be crossed.
    for (QWidget* overlay :
         {static_cast<QWidget*>(m_pToolBar), static_cast<QWidget*>(m_pCloseBtn), static_cast<QWidget*>(m_pStateBar)})
    {
        if (overlay != nullptr)
        {
            overlay->setWindowFlags(Qt::FramelessWindowHint);
        }
    }
}

QRect CStreamPlayWindow::GetPictureRect() const
{
    // The corners are inclusive, hence the -1: a picture 400 wide at x 1 covers columns 1 to 400.
    return QRect(QPoint(m_iPictureX, m_iPictureY),
                 QPoint(m_iPictureX + m_iPictureWidth - 1, m_iPictureY + m_iPictureHeight - 1));
}

QRect CStreamPlayWindow::GetPictureVisiableRect() const
{
    QRect visible = GetPictureRect();
    // The bar takes space off only when the configuration shows it. Whether it is on screen at
    // this moment does not matter, so the rectangle does not jump as the pointer comes and goes.
    const int toolBar = IsShowPlayWindowToolbar() && m_pToolBar != nullptr ? m_pToolBar->height() : 0;
    // Rows free between the frame's middle and the bar, compared with the lower half of the
    // centred picture. With height 302 and bar 26 this is 125: a picture 300 high has 150 below
    // its middle and is cut to 125 + 300 - 150 = 275, while one 225 high needs 112 and stays
    // whole.
    const int above = height() / 2 - toolBar;
    if (above < m_iPictureHeight / 2)
    {
        visible.setHeight(above + m_iPictureHeight - m_iPictureHeight / 2);
    }
    return visible;
}

void CStreamPlayWindow::GetStreamSize(int& iWidth, int& iHeight, int& iPlaybackWidth, int& iPlaybackHeight) const
{
    // Preset so that each path below that finds no size leaves -1, which GetShowWindowsSize reads
    // as fill the frame. The full-screen scale depends on this through the default branch.
    iWidth = iHeight = iPlaybackWidth = iPlaybackHeight = -1;
    switch (m_enumDisplayScale)
    {
    case tessel::ISystemConfig::DISPLAY_SCALE_4_3:
        iWidth = iPlaybackWidth = 4;
        iHeight = iPlaybackHeight = 3;
        break;
    case tessel::ISystemConfig::DISPLAY_SCALE_16_9:
        iWidth = iPlaybackWidth = 16;
        iHeight = iPlaybackHeight = 9;
        break;
    case tessel::ISystemConfig::DISPLAY_SCALE_ORIGINAL:
    {
        unsigned int width = 0;
        unsigned int height = 0;
        // In original scale only the picture in front is asked for its size; the other pair keeps
        // -1, so the hidden picture fills the frame for now.
        if (m_pCurrentDisplayWnd == m_pLiveViewWindow)
        {
            if (m_pLiveViewController != nullptr && m_pLiveViewController->m_pPreview != nullptr &&
                m_pLiveViewController->m_pPreview->GetPictureSize(width, height))
            {
                iWidth = static_cast<int>(width);
                iHeight = static_cast<int>(height);
            }
        }
        else if (m_pInstantPlaybackWnd != nullptr && m_pInstantPlaybackWnd->GetPictureSize(width, height))
        {
            iPlaybackWidth = static_cast<int>(width);
            iPlaybackHeight = static_cast<int>(height);
        }
        break;
    }
    default:
        break;
    }
}

void CStreamPlayWindow::GetShowWindowsSize(int iAspectWidth, int iAspectHeight, int iMaxWidth, int iMaxHeight,
                                           int& iWidth, int& iHeight) const
{
    // Also guards the divisions below against a zero side.
    if (iAspectWidth <= 0 || iAspectHeight <= 0)
    {
        iWidth = iMaxWidth;
        iHeight = iMaxHeight;
        return;
    }
    // Tries the full height first and falls back to the full width. For 4:3 in 640 by 360 the
    // width is 4 * 360 / 3 = 480, which fits, giving 480 by 360. For 16:9 in 400 by 300 it is 533,
    // too wide, so the result is 400 by 9 * 400 / 16 = 225.
    const int width = iAspectWidth * iMaxHeight / iAspectHeight;
    if (width < iMaxWidth)
    {
        iWidth = width;
        iHeight = iMaxHeight;
    }
    else
    {
        iWidth = iMaxWidth;
        iHeight = iAspectHeight * iMaxWidth / iAspectWidth;
    }
}

void CStreamPlayWindow::SetViewWindowSize(bool bLive, bool bPlayback)
{
    // One pixel on each side belongs to the border. The lower bound of 0 keeps a frame narrower
    // than two pixels from giving negative sizes.
    const int innerWidth = std::max(0, width() - 2);
    const int innerHeight = std::max(0, height() - 2);
    int liveAspectWidth = -1;
    int liveAspectHeight = -1;
    int playbackAspectWidth = -1;
    int playbackAspectHeight = -1;
    GetStreamSize(liveAspectWidth, liveAspectHeight, playbackAspectWidth, playbackAspectHeight);
    if (bLive)
    {
        GetShowWindowsSize(liveAspectWidth, liveAspectHeight, innerWidth, innerHeight, m_iPictureWidth,
                           m_iPictureHeight);
        // Centres the picture and adds the border pixel; an odd remainder goes to the far side. A
        // height of 225 in 300 gives 75 / 2 + 1 = 38.
        m_iPictureX = (innerWidth - m_iPictureWidth) / 2 + 1;
        m_iPictureY = (innerHeight - m_iPictureHeight) / 2 + 1;
        m_pLiveViewWindow->resize(m_iPictureWidth, m_iPictureHeight);
        m_pLiveViewWindow->move(m_iPictureX, m_iPictureY);
        if (m_pLiveManualThermometryData != nullptr)
        {
            m_pLiveManualThermometryData->SetWndSize(m_iPictureWidth, m_iPictureHeight);
        }
        m_pOnScreenPtzController->SetWndSize(m_iPictureWidth, m_iPictureHeight);
        if (m_pThermometricData != nullptr)
        {
            m_pThermometricData->SetWndSize(m_iPictureWidth, m_iPictureHeight);
        }
        // Comes after the picture fields are set, since both rectangles are computed from them.
        UpdateOnScreenPtzControlRectInfo();
    }
    if (bPlayback && m_pInstantPlaybackWnd != nullptr)
    {
        int playbackWidth = 0;
        int playbackHeight = 0;
        GetShowWindowsSize(playbackAspectWidth, playbackAspectHeight, innerWidth, innerHeight, playbackWidth,
                           playbackHeight);
        m_pInstantPlaybackWnd->resize(playbackWidth, playbackHeight);
        m_pInstantPlaybackWnd->move((innerWidth - playbackWidth) / 2 + 1, (innerHeight - playbackHeight) / 2 + 1);
        // The playback temperature read-outs place their rules by the picture's size; the frame has no other source.
        m_pInstantPlaybackWnd->SetPlaybackDisplayWndSize(playbackWidth, playbackHeight);
        // The regions are drawn over the picture that shows: a hidden playback picture must not rescale the live
        // one's outlines.
        if (m_pThermometricData != nullptr && m_pCurrentDisplayWnd == m_pInstantPlaybackWnd)
        {
            m_pThermometricData->SetWndSize(playbackWidth, playbackHeight);
        }
    }
}

void CStreamPlayWindow::UpdateOnScreenPtzControlRectInfo()
{
    // The controller's rectangles start at the picture's own corner, so a picture at (1, 38) is
    // passed on with its corner at (0, 0).
    const QPoint origin(m_iPictureX, m_iPictureY);
    m_pOnScreenPtzController->m_rcPicture = GetPictureRect().translated(-origin);
    m_pOnScreenPtzController->m_rcVisible = GetPictureVisiableRect().translated(-origin);
}

void CStreamPlayWindow::OnChangedToolBarHeight(int iChangedHeight)
{
    if (m_pToolBar == nullptr)
    {
        return;
    }
    // Leaves 20 rows of the frame free: with a height of 40 a bar of 26 is cut to 20, and with a
    // height of 15 the bar shrinks to 0 instead of going negative.
    const int barHeight = std::max(0, std::min(iChangedHeight, height() - kToolBarFreeHeight));
    // The last row inside the border. At height 302 it is 300, so a bar of 26 starts at 300 - 26 +
    // 1 = 275 and grows upwards as it gets taller.
    const int bottom = height() - 2;
    m_pToolBar->setGeometry(
        QRect(OverlayPoint(this, m_pToolBar, QPoint(1, bottom - barHeight + 1)), QSize(width() - 2, barHeight)));
    const bool showing = IsLiveViewRunning() || IsInstantPlayback();
    // The geometry is set in any case, but the bar comes up only while a picture runs and the
    // pointer is over the frame. A resize in the background thus leaves it hidden.
    if (!showing || !rect().contains(mapFromGlobal(QCursor::pos())) || !IsShowPlayWindowToolbar())
    {
        return;
    }
    m_pToolBar->SetMannelRecordBtnVisible(GetPreviewCamera() != nullptr);
    if (IsToolbarCanBeShow())
    {
        m_pToolBar->show();
        RaiseOverlay(m_pToolBar);
    }
    ShowCloseBtn(true);
}

void CStreamPlayWindow::ShowToolbarForCursor()
{
    if (!IsLiveViewRunning() && m_pCurrentDisplayWnd != m_pInstantPlaybackWnd)
    {
        return;
    }
    if (IsShowPlayWindowToolbar() && m_pToolBar != nullptr)
    {
        m_pToolBar->SetMannelRecordBtnVisible(GetPreviewCamera() != nullptr);
        if (IsToolbarCanBeShow())
        {
            m_pToolBar->show();
            RaiseOverlay(m_pToolBar);
        }
        // Applies the height that the bar itself reports, since the bar may have grown or shrunk
        // since it was last placed.
        OnChangedToolBarHeight(m_pToolBar->GetChangedHeight());
    }
    RaiseOverlay(m_pStateBar);
    ShowCloseBtn(true);
}

void CStreamPlayWindow::moveEvent(QMoveEvent* pEvent)
{
    QFrame::moveEvent(pEvent);
    OnMainWindowMove();
}

void CStreamPlayWindow::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    m_pCloseBtn->move(OverlayPoint(this, m_pCloseBtn, QPoint(1, 1)));
    if (m_pToolBar != nullptr)
    {
        // A first placement with the default height; the height step further down replaces it with
        // the bar's reported height.
        m_pToolBar->resize(pEvent->size().width() - 2, kToolBarHeight);
        m_pToolBar->move(OverlayPoint(this, m_pToolBar, QPoint(1, height() - kToolBarBottomGap)));
    }
    m_pStateBar->AdjustGeometry();
    m_pLiveViewEventTip->AdjustGeometry();
    if (m_pStreamKeyConfigWindow != nullptr)
    {
        m_pStreamKeyConfigWindow->AdjustGeometry();
    }
    if (m_pToolBar != nullptr)
    {
        OnChangedToolBarHeight(m_pToolBar->GetChangedHeight());
    }
    // Runs last because the visible rectangle for the PTZ controller depends on the tool bar's
    // final height.
    SetViewWindowSize(true, true);
}

void CStreamPlayWindow::hideEvent(QHideEvent* pEvent)
{
    // Qt does not hide child windows together with their parent widget, so overlays that are
    // windows of their own would stay on the screen.
    m_pStateBar->hide();
    if (m_pToolBar != nullptr)
    {
        m_pToolBar->hide();
    }
    m_pStateBar->SetRightSpace(0);
    m_pCloseBtn->hide();
    QFrame::hideEvent(pEvent);
}

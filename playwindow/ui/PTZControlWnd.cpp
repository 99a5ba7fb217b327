#include "playwindow/ui/PTZControlWnd.h"

#include <DaxoSDK/DaxoPTZ.h>
#include <Pendra/PTZCtrlStream.h>

#include <QtGui/QCloseEvent>

#include <algorithm>

namespace
{
constexpr unsigned int kAutoPanCode = 29;

// Device PTZ codes of the zoom (the play window's wheel) and of the on-screen directions.
unsigned int DeviceCode(CPTZControlWnd::PtzControlType command)
{
    switch (command)
    {
    case CPTZControlWnd::PtzZoomIn:
        return 11;
    case CPTZControlWnd::PtzZoomOut:
        return 12;
    case CPTZControlWnd::PtzAutoPan:
        return kAutoPanCode;
    case CPTZControlWnd::PtzUp:
        return 21;
    case CPTZControlWnd::PtzUpRight:
        return 26;
    case CPTZControlWnd::PtzRight:
        return 24;
    case CPTZControlWnd::PtzDownRight:
        return 28;
    case CPTZControlWnd::PtzDown:
        return 22;
    case CPTZControlWnd::PtzDownLeft:
        return 27;
    case CPTZControlWnd::PtzLeft:
        return 23;
    case CPTZControlWnd::PtzUpLeft:
        return 25;
    default:
        return 0;
    }
}
} // namespace

CPTZControlWnd::CPTZControlWnd(QWidget* parent, bool /*bFeature1*/, bool /*bFeature2*/, bool /*bFeature3*/)
    : QFrame(parent), m_pStream(std::make_unique<Pendra::CPTZCtrlStream>())
{
    qRegisterMetaType<PtzControlType>("CPTZControlWnd::PtzControlType");
}

CPTZControlWnd::~CPTZControlWnd() = default;

void CPTZControlWnd::SetCamera(tessel::ICamera* camera)
{
    m_pCamera = camera;
    m_bAutoPan = false;
    m_pStream->SetStream(camera);
}

tessel::ICamera* CPTZControlWnd::GetCamera() const
{
    return m_pCamera;
}

bool CPTZControlWnd::IsAutoPan() const
{
    return m_bAutoPan;
}

int CPTZControlWnd::GetSpeed() const
{
    return m_iSpeed;
}

void CPTZControlWnd::Set3DPosition(bool bOpen)
{
    m_b3DPosition = bOpen;
}

bool CPTZControlWnd::Is3DPosition() const
{
    return m_b3DPosition;
}

void CPTZControlWnd::SetManualTrack(bool bOpen)
{
    m_bManualTrack = bOpen;
}

bool CPTZControlWnd::IsManualTrack() const
{
    return m_bManualTrack;
}

void CPTZControlWnd::SetBallLinkage(bool bOn)
{
    m_bBallLinkage = bOn;
}

bool CPTZControlWnd::IsBallLinkage() const
{
    return m_bBallLinkage;
}

void CPTZControlWnd::SetLinkageStatus(bool bOn)
{
    if (m_pCamera != nullptr)
    {
        m_pStream->SetLinkageStatus(bOn);
    }
}

int CPTZControlWnd::GetLinkageStatus()
{
    return m_pCamera != nullptr ? m_pStream->GetLinkageStatus() : -1;
}

bool CPTZControlWnd::PtzControl(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    return pControl != nullptr && m_pCamera != nullptr && m_pStream->Control(pControl, bStop);
}

bool CPTZControlWnd::PtzControl(PtzControlType command, bool bStop, int speed, int /*patternID*/,
                                bool /*bNeedJudge3DPTZAbility*/, const std::string& strCloudSession)
{
    // No 3D PTZ ability is known here yet, so no command is skipped for it; the panel's other commands are
    // still to be built.
    const unsigned int code = DeviceCode(command);
    if (code == 0 || m_pCamera == nullptr)
    {
        return false;
    }
    const int runSpeed = speed < 1 ? m_iSpeed : std::min(speed, 7);
    const bool done = strCloudSession.empty() ? m_pStream->Control(code, bStop, runSpeed)
                                              : m_pStream->Control(strCloudSession, code, bStop, runSpeed);
    if (done && code == kAutoPanCode)
    {
        m_bAutoPan = !bStop;
    }
    return done;
}

bool CPTZControlWnd::PTZ3DPositionControl(int x1, int y1, int x2, int y2)
{
    if (m_pCamera == nullptr)
    {
        return false;
    }
    if (m_bAutoPan && m_pStream->Control(kAutoPanCode, true, m_iSpeed))
    {
        m_bAutoPan = false;
    }
    DAXO_POINT_FRAME frame;
    frame.xTop = x1;
    frame.yTop = y1;
    frame.xBottom = x2;
    frame.yBottom = y2;
    return m_pStream->SelZoomIn(frame);
}

bool CPTZControlWnd::ManualTrackControl(int mode, float x0, float y0, float x1, float y1)
{
    if (m_pCamera == nullptr)
    {
        return false;
    }
    const float left = std::min(x0, x1);
    const float top = std::min(y0, y1);
    return m_pStream->ManualTrack(left, top, std::max(x0, x1) - left, std::max(y0, y1) - top, mode);
}

bool CPTZControlWnd::ManualTrackControl(float x0, float y0, float x1, float y1, int type)
{
    return ManualTrackControl(type, x0, y0, x1, y1);
}

void CPTZControlWnd::closeEvent(QCloseEvent* event)
{
    QFrame::closeEvent(event);
    emit SignalPTZWndClosed();
}

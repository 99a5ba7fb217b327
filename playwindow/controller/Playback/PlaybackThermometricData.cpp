#include "playwindow/controller/Playback/PlaybackThermometricData.h"

namespace OxelPlayWindow
{
CPlaybackThermometricData::CPlaybackThermometricData()
    : m_pFrameBuffer(new unsigned char[ThermometricFrame::kFrameLength]())
{
    ThermometricFrame::RegisterTypes();
}

CPlaybackThermometricData::~CPlaybackThermometricData() = default;

bool CPlaybackThermometricData::StartCallBack(const tessel::ICamera* /*camera*/)
{
    return true;
}

bool CPlaybackThermometricData::StopCallBack()
{
    return true;
}

void CPlaybackThermometricData::SetPort(long& port)
{
    m_lPort = port;
}

void CPlaybackThermometricData::GetDataCallBack(void* data, unsigned long length)
{
    QMap<int, QPolygon> outlines;
    if (ThermometricFrame::Store(m_mutex, m_pFrameBuffer.get(), m_bDataError, m_nWndWidth, m_nWndHeight, data, length,
                                 outlines))
    {
        emit SignalRealPlaybackRect(outlines);
    }
}

RegionTemperatureStruct CPlaybackThermometricData::GetDataByRegionID(int region)
{
    return ThermometricFrame::Read(m_mutex, m_pFrameBuffer.get(), m_bDataError, region);
}

void CPlaybackThermometricData::SetWndSize(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nWndWidth = width;
    m_nWndHeight = height;
}
} // namespace OxelPlayWindow

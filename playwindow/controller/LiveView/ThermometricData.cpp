/*
 * Keeps the latest temperature frame in a buffer of fixed size and leaves storing, decoding and
 * locking to ThermometricFrame, lending it the mutex, buffer and error flag.
 */
#include "playwindow/controller/LiveView/ThermometricData.h"

CThermometricData::CThermometricData() : m_pFrameBuffer(new unsigned char[ThermometricFrame::kFrameLength]())
{
    ThermometricFrame::RegisterTypes();
}

CThermometricData::~CThermometricData() = default;

void CThermometricData::GetDataCallBack(void* data, unsigned long length)
{
    QMap<int, QPolygon> outlines;
    if (ThermometricFrame::Store(m_mutex, m_pFrameBuffer.get(), m_bDataError, m_nWndWidth, m_nWndHeight, data, length,
                                 outlines))
    {
        // Emitted after Store has released the mutex: a directly connected slot may call
        // GetDataByRegionID, which locks it again.
        emit SignalRealRect(outlines);
    }
}

RegionTemperatureStruct CThermometricData::GetDataByRegionID(int region)
{
    return ThermometricFrame::Read(m_mutex, m_pFrameBuffer.get(), m_bDataError, region);
}

void CThermometricData::SetWndSize(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The new size counts from the next frame; outlines already sent are not recomputed.
    m_nWndWidth = width;
    m_nWndHeight = height;
}

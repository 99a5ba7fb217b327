#pragma once
// The temperature regions of a recorded thermal stream, taken from the playback library's temperature frames:
// the playback twin of the live temperature data.

#include "playwindow/controller/LiveView/ThermometricFrame.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtGui/QPolygon>

#include <memory>
#include <mutex>

namespace tessel
{
class ICamera;
}

namespace OxelPlayWindow
{
class CPlaybackThermometricData : public QObject
{
    Q_OBJECT

public:
    CPlaybackThermometricData();
    ~CPlaybackThermometricData() override;

    // The playback library's callback is registered by the playback controller: nothing is opened or closed
    // here, and there is nothing that could fail, so both answer true.
    bool StartCallBack(const tessel::ICamera* camera);
    bool StopCallBack();
    void SetPort(long& port);

    // Takes one frame; called on the playback library's thread.
    void GetDataCallBack(void* data, unsigned long length);
    RegionTemperatureStruct GetDataByRegionID(int region);
    void SetWndSize(int width, int height);

Q_SIGNALS:
    // The region outlines of a frame in window pixels, by region index; emitted on the library's thread.
    void SignalRealPlaybackRect(QMap<int, QPolygon> rects);

private:
    std::mutex m_mutex; // the library's thread writes what the GUI thread reads
    std::unique_ptr<unsigned char[]> m_pFrameBuffer;
    int m_nWndWidth = 0;
    int m_nWndHeight = 0;
    bool m_bDataError = false;
    long m_lPort = -1;
};
} // namespace OxelPlayWindow

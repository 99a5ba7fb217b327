#pragma once
// The temperature regions a thermal camera measures itself, taken from the live stream's temperature frames
// on the preview library's thread: their outlines go to the play window in window pixels, their values are
// read on the GUI thread when the user clicks into a region.

#include "playwindow/controller/LiveView/ThermometricFrame.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtGui/QPolygon>

#include <memory>
#include <mutex>

class CThermometricData : public QObject
{
    Q_OBJECT

public:
    CThermometricData();
    ~CThermometricData() override;

    // Takes one frame; called on the preview library's thread.
    void GetDataCallBack(void* data, unsigned long length);
    RegionTemperatureStruct GetDataByRegionID(int region);
    void SetWndSize(int width, int height);

Q_SIGNALS:
    // The region outlines of a frame in window pixels, by region index; emitted on the library's thread.
    void SignalRealRect(QMap<int, QPolygon> rects);

private:
    std::mutex m_mutex; // the library's thread writes what the GUI thread reads
    std::unique_ptr<unsigned char[]> m_pFrameBuffer;
    int m_nWndWidth = 0;
    int m_nWndHeight = 0;
    bool m_bDataError = false;
};

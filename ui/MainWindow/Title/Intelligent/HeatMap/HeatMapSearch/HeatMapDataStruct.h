#pragma once
// The heat statistics of one camera: heat seconds per slot, and the space heat picture with its range.

#include <QtCore/QByteArray>
#include <QtCore/QMap>

namespace Tessel
{
struct HeatMapDataStruct
{
    // Hour 0 to 23 (daily), day of the month (weekly, monthly), month (annual) -> seconds.
    QMap<int, double> mapData;
    // The picture as the device sent it; copies share the bytes. Null when none came.
    QByteArray picture;
    unsigned int uiPicLen = 0;
    unsigned int uiMaxHeatValue = 0;
    unsigned int uiMinHeatValue = 0;

    bool HasPicture() const { return !picture.isNull(); }
    // Empties the slots and drops the picture; the range stays.
    void Clear()
    {
        mapData.clear();
        picture = QByteArray();
        uiPicLen = 0;
    }
};
} // namespace Tessel

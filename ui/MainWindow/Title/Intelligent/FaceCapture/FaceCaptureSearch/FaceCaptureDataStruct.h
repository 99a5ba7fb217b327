#pragma once
// The face capture statistics of one camera search: the device's records in the order it sent them.

#include <DaxoSDK/DaxoFaceCaptureStatistics.h>

#include <QtCore/QVector>

namespace Tessel
{
struct FaceCaptureDataStruct
{
    QVector<tagDAXO_FACECAPTURE_STATISTICS_RECORD> vecData;
};
} // namespace Tessel

#pragma once
// One camera's face capture search, keyed by group, camera and begin.

#include <DaxoSDK/DaxoFaceCaptureStatistics.h>

#include <QtCore/QVector>

#include <cstdint>

namespace Tessel
{
struct FaceCaptureResultStruct
{
    int nGroupID = -1;
    unsigned int uiCameraID = 0;
    std::int64_t llBeginTime = 0;
    QVector<tagDAXO_FACECAPTURE_STATISTICS_RECORD> vecData;
};
} // namespace Tessel

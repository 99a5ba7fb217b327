#pragma once
// The face capture search controller of one camera, pooled by the face capture search managers.

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchController.h"
#include <PluginAPI/Entity/CameraStruct.h>

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CSearchFaceCaptureDataCamera;

class CSearchFaceCaptureDataController : public CStatisticsSearchController
{
    Q_OBJECT

public:
    explicit CSearchFaceCaptureDataController(QObject* parent = nullptr);
    ~CSearchFaceCaptureDataController() override;

    QString GetSearchFailedUiInfo() const override;

    // False without a signal for a null camera; a refused start shows its box and emits Start, Failed and
    // Complete before returning false. The flag is handed on unread.
    bool SearchFaceCaptureData(const tessel::ICamera* camera, long begin, long end, int reportType,
                               unsigned int groupID, bool flag);

    // The group of the last search; Clear keeps it.
    unsigned int GetGroupID() const { return m_uiGroupID; }
    // Nothing while the search runs.
    void GetFaceCaptureData(FaceCaptureDataStruct& data) const;

private:
    CSearchFaceCaptureDataCamera* m_pSource;
    unsigned int m_uiGroupID = 0xFFFFFFFFu;
};
} // namespace Tessel

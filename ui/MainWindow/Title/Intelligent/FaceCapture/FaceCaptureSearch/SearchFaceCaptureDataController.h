#pragma once
// The face capture search controller of one camera, pooled by the face capture search managers.

#include "logical/Entity/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureDataStruct.h"

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CSearchFaceCaptureDataCamera;

class CSearchFaceCaptureDataController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchFaceCaptureDataController(QObject* parent = nullptr);
    // Interrupts, waits for the worker and its notifications, then deletes the source.
    ~CSearchFaceCaptureDataController() override;

    bool Interrupt() override;
    void ClearData() override;
    // Keeps the group ID.
    void Clear() override;
    QString GetSearchFailedUiInfo() const override;

    // False without a signal for a null camera; a refused start shows its box and emits Start, Failed and
    // Complete before returning false. The flag is handed on unread.
    bool SearchFaceCaptureData(const tessel::ICamera* camera, long begin, long end, int reportType,
                               unsigned int groupID, bool flag);

    const tessel::ICamera* GetCamera() const { return m_pCamera; }
    tessel::CameraStruct GetCameraStruct() const { return m_struCamera; }
    long GetBeginTime() const { return m_lBegin; }
    long GetEndTime() const { return m_lEnd; }
    unsigned int GetGroupID() const { return m_uiGroupID; }
    // Nothing while the search runs.
    void GetFaceCaptureData(FaceCaptureDataStruct& data) const;

private:
    CSearchFaceCaptureDataCamera* m_pSource;
    const tessel::ICamera* m_pCamera = nullptr;
    unsigned int m_uiGroupID = 0xFFFFFFFFu;
    tessel::CameraStruct m_struCamera;
    long m_lBegin = -1;
    long m_lEnd = -1;
};
} // namespace Tessel

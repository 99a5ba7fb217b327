#pragma once
// The face capture search controller of one camera. Until the face capture device query is part of the client it
// starts no search: a start keeps nothing and answers false.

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
    ~CSearchFaceCaptureDataController() override;

    bool Interrupt() override;
    void ClearData() override;
    void Clear() override;
    QString GetSearchFailedUiInfo() const override;

    // Not built yet: logs that, keeps nothing and returns false without a signal.
    bool SearchFaceCaptureData(const tessel::ICamera* camera, long begin, long end, int reportType,
                               unsigned int groupID, bool flag);

    tessel::CameraStruct GetCameraStruct() const { return m_struCamera; }
    long GetBeginTime() const { return m_lBegin; }
    unsigned int GetGroupID() const { return m_uiGroupID; }
    void GetFaceCaptureData(FaceCaptureDataStruct& data) const;

private:
    CSearchFaceCaptureDataCamera* m_pSource;
    tessel::CameraStruct m_struCamera;
    unsigned int m_uiGroupID = 0xFFFFFFFFu;
    long m_lBegin = -1;
};
} // namespace Tessel

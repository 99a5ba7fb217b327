#pragma once
// The face capture search source of one camera. Its device query is not part of the client yet: it holds the
// records a search would keep, and never starts a worker.

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

#include <Tamber/NonThreadSafe.h>

namespace Tessel
{
class CSearchFaceCaptureDataCamera : public CIntelligentSearchData, public Tamber::CNonThreadSafe
{
public:
    CSearchFaceCaptureDataCamera();
    ~CSearchFaceCaptureDataCamera() override;
    void ClearData() override;

    void GetFaceCaptureData(FaceCaptureDataStruct& data) const;

private:
    FaceCaptureDataStruct m_struResult;
};
} // namespace Tessel

#pragma once
// The search controller of one camera that the pooled statistics searches share: it owns and observes the
// camera's search source and keeps the camera and period of the last search.

#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include <PluginAPI/Entity/CameraStruct.h>

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CIntelligentSearchData;

class CStatisticsSearchController : public CAbstractSearchIntelligentController
{
public:
    // Takes the source and observes it.
    CStatisticsSearchController(QObject* parent, CIntelligentSearchData* source);
    // Interrupts, waits for the worker and its notifications, then deletes the source.
    ~CStatisticsSearchController() override;

    bool Interrupt() override;
    void ClearData() override;
    void Clear() override;

    const tessel::ICamera* GetCamera() const { return m_pCamera; }
    tessel::CameraStruct GetCameraStruct() const { return m_struCamera; }
    long GetBeginTime() const { return m_lBegin; }
    long GetEndTime() const { return m_lEnd; }

protected:
    CIntelligentSearchData* Source() const { return m_pSearchSource; }
    // Clears the previous search and keeps the camera and period of the next one; false for a null camera.
    bool BeginSearch(const tessel::ICamera* camera, long begin, long end);
    // Keeps whether the source started; a refused start shows its box and emits Start, Failed and Complete.
    bool StartedSearch(bool started);

private:
    CIntelligentSearchData* m_pSearchSource;
    const tessel::ICamera* m_pCamera = nullptr;
    tessel::CameraStruct m_struCamera;
    long m_lBegin = -1;
    long m_lEnd = -1;
};
} // namespace Tessel

#pragma once
// The statistics-search controller of the face check-in: it owns the worker and turns its notifications into
// the framework's signals on the GUI thread.

#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInInfo.h"

#include <PluginAPI/Entity/CameraStruct.h>

#include <string>

namespace tessel
{
class ICamera;
struct LoginParam;
} // namespace tessel

namespace Tessel
{
class CSearchFaceCheckInCamera;

class CSearchFaceCheckInController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchFaceCheckInController(QObject* parent = nullptr);
    // Interrupts, waits for the worker and its notifications, then deletes it.
    ~CSearchFaceCheckInController() override;

    bool Interrupt() override;
    void ClearData() override;
    void Clear() override;
    QString GetSearchFailedUiInfo() const override;

    // True when the worker's search started; a refused start shows its box and emits Start, Failed and Complete.
    bool SearchFaceCheckInResult(const tessel::ICamera* camera, const SearchFaceCheckInInfo& info);
    QList<FaceCheckInMatch> GetFaceCheckInData(int first, int last) const;
    unsigned int GetImageSum() const;
    bool GetFDLib(const tessel::ICamera* camera, FaceDataLibrary& libraries) const;
    bool DownLoadDataByurl(unsigned char*& buffer, unsigned int& length, const tessel::LoginParam& login,
                           const std::string& url) const;
    bool ExportSearchDataPackage(const tessel::ICamera* camera, const SearchFaceCheckInInfo& info,
                                 std::string& url) const;
    void SetIsSearching(bool searching) { m_bSearching = searching; }

    CSearchFaceCheckInCamera* GetWorker() const { return m_pSource; }

private:
    CSearchFaceCheckInCamera* m_pSource;
    const tessel::ICamera* m_pCamera = nullptr;
    tessel::CameraStruct m_struCamera;
};
} // namespace Tessel

#pragma once
// Runs one page search of the searches the device answers page by page, on its own thread, with a search
// engine of its own, and keeps that page's first 25 records until the owner copies them out. The owner sets the
// parameters before start() and reads after finished(), never while it runs.

#include <Cravel/CaptureSearchDescription.h>
#include <Cravel/FCRecognitionSearchDescriptionXML.h>
#include <Cravel/HumanRecognitionSearchDescriptionXML.h>
#include <Cravel/VehicleRecognitionSearchDescriptionXML.h>
#include <Rekmo/SearchFaceHumanFile.h>
#include <Rekmo/SearchFaceImageFileByORVIX.h>
#include <Rekmo/SearchVehicleORVIXFile.h>

#include <QtCore/QThread>
#include <QtGui/QImage>

#include <atomic>
#include <string>
#include <vector>

namespace tessel
{
class ICamera;
struct LoginParam;
} // namespace tessel

namespace Tessel
{
class CSearchThread : public QThread
{
    Q_OBJECT

public:
    // Kinds of a run.
    enum
    {
        KindFace = 1,    // face over the HTTP interface
        KindHuman = 2,   // human body
        KindVehicle = 3, // vehicle over the HTTP interface
        KindCapture = 4, // face by JSON request
    };

    explicit CSearchThread(QObject* parent = nullptr);
    // Waits for a running search: it ends by itself within the library's bound.
    ~CSearchThread() override;

    void SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                   const Cravel::FCRecognitionSearchDescriptionXML& description);
    void SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                   const Cravel::HumanRecognitionSearchDescriptionXML& description);
    void SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                   const Cravel::CaptureSearchDescription& description);
    void SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                   const Cravel::VehicleRecognitionSearchDescriptionXML& description);

    void GetSearchFaceData(std::vector<Rekmo::FCImageInfo>& out) const;
    void GetSearchHumanData(std::vector<Rekmo::HumanImageInfo>& out) const;
    void GetSearchVehicleData(std::vector<Rekmo::VehicleORVIXImageInfo>& out) const;
    bool IsSuccess() const { return m_bSuccess; }
    int GetPage() const { return m_nPage; }
    void setCancel() { m_bCancel = true; }

    // Any thread. True with a new buffer (FreeCapPicBuffer); false leaves both untouched.
    static bool DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                                const std::string& url);
    static void FreeCapPicBuffer(unsigned char* buffer);
    // The face widened by one face size on every side, within the picture; the picture itself when the
    // rectangle (fractions of it) reaches outside.
    static QImage NewGetSubFaceImage(QImage image, float x, float y, float w, float h);

public slots:
    void StopRun() { m_bRun = false; }

signals:
    void SignalErrorStop(int kind);

protected:
    void run() override;

private:
    template <class Description>
    void Keep(int kind, int page, std::vector<tessel::ICamera*> cameras, Description& slot,
              const Description& description);
    template <class Engine, class Description, class Record>
    bool SearchFirstPage(bool (Engine::*search)(std::vector<tessel::ICamera*>, const Description&),
                         std::vector<Record> (Engine::*take)(unsigned int, unsigned int) const,
                         const Description& description, std::vector<Record>& out) const;

    int m_nKind = -1;
    int m_nPage = -1;
    std::vector<tessel::ICamera*> m_vecCameras;
    Cravel::FCRecognitionSearchDescriptionXML m_faceDesc{std::string()};
    Cravel::CaptureSearchDescription m_captureDesc{std::string()};
    Cravel::HumanRecognitionSearchDescriptionXML m_humanDesc{std::string()};
    Cravel::VehicleRecognitionSearchDescriptionXML m_vehicleDesc{std::string()};
    std::vector<Rekmo::FCImageInfo> m_vecFaceResults;
    std::vector<Rekmo::HumanImageInfo> m_vecHumanResults;
    std::vector<Rekmo::VehicleORVIXImageInfo> m_vecVehicleResults;
    bool m_bSuccess = false;
    std::atomic<bool> m_bRun{true};
    std::atomic<bool> m_bCancel{false};
};
} // namespace Tessel

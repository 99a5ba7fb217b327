#pragma once
// The one entry through which the picture search pages start a search on the devices: it forwards to the
// play-window controller of the kind, remembers the one it started last and holds the caller until the device
// answered (a modal "Searching..." wait, or polling for the vehicle search). GUI thread, one search at a time.

#include <QtCore/QObject>

#include <array>
#include <atomic>
#include <string>
#include <vector>

namespace tessel
{
class ICamera;
struct LoginParam;
} // namespace tessel

namespace Rekmo
{
struct BehaviorImageInfo;
struct FaceImageInfo;
struct FaceLibImageInfo;
struct FaceSubImageInfo;
struct FCImageInfo;
struct FCSubImageInfo;
struct HumanImageInfo;
struct ImageParam;
struct SearchBehaviorImageParam;
struct SearchFaceImageByFeatureParam;
struct SearchFaceImageParam;
struct SearchVehicleImageParam;
struct VehicleImageInfo;
struct VehicleORVIXImageInfo;
} // namespace Rekmo

namespace Cravel
{
class CaptureSearchDescription;
class FaceDataSearchCond;
class FCRecognitionSearchDescriptionXML;
class HumanRecognitionSearchDescriptionXML;
class VehicleRecognitionSearchDescriptionXML;
} // namespace Cravel

namespace OxelPlayWindow
{
class CAbstractSearchFileController;
class CSearchBehaviorImageFileController;
class CSearchFaceImageFileByJsonController;
class CSearchFaceImageFileByORVIXController;
class CSearchFaceImageFileController;
class CSearchFaceLibImageFileController;
class CSearchHumanImageFileController;
class CSearchVehicleImageFileByORVIXController;
class CSearchVehicleImageFileController;
} // namespace OxelPlayWindow

namespace tessel
{
class CSmartImageSearchController : public QObject
{
    Q_OBJECT

public:
    explicit CSmartImageSearchController(QObject* parent = nullptr);
    ~CSmartImageSearchController() override;

    void SearchFaceImagesBySubImage(const tessel::ICamera* camera, const Rekmo::SearchFaceImageParam& param);
    void SearchFaceImagesByFeature(const tessel::ICamera* camera, const Rekmo::SearchFaceImageByFeatureParam& param);
    void SearchFaceImagseByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last);
    void GetFaceImagesByLocalImage(const tessel::ICamera* camera, std::vector<Rekmo::FaceImageInfo>& faces,
                                   const Rekmo::ImageParam& image);
    void SearchFaceImagesBySubImageByORVIX(std::vector<tessel::ICamera*> cameras,
                                           Cravel::FCRecognitionSearchDescriptionXML& description);
    void GetFaceImagesByLocalImageByORVIX(Rekmo::FCSubImageInfo& face, const tessel::ICamera* camera, char* picture,
                                          unsigned int length);
    void SearchFaceImagesByJson(std::vector<tessel::ICamera*> cameras, Cravel::CaptureSearchDescription& description);
    // Relays nothing: the records are read right after the call.
    void SearchFaceLibImages(const tessel::ICamera* camera, Cravel::FaceDataSearchCond& condition);
    void SearchHumanImages(std::vector<tessel::ICamera*> cameras,
                           Cravel::HumanRecognitionSearchDescriptionXML& description);
    void SearchVehicleORVIXImages(std::vector<tessel::ICamera*> cameras,
                                  Cravel::VehicleRecognitionSearchDescriptionXML& description);
    void SearchBehaviorImages(const tessel::ICamera* camera, const Rekmo::SearchBehaviorImageParam& param);
    // Polls on the calling thread, without a dialog.
    void SearchVehicleImages(const tessel::ICamera* camera, const Rekmo::SearchVehicleImageParam& param);
    // Return at once; the completion comes later.
    void SearchBehaviorImagesByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last);
    void SearchVehicleImagesByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last);

    // Records first to last, 1-based and inclusive, of the last search of the kind.
    std::vector<Rekmo::FaceSubImageInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;
    std::vector<Rekmo::FCImageInfo> GetAllSubFacesByORVIX(unsigned int first, unsigned int last) const;
    std::vector<Rekmo::FCImageInfo> GetAllSubFaceImagesByJson(unsigned int first, unsigned int last) const;
    std::vector<Rekmo::HumanImageInfo> GetAllSubHumans(unsigned int first, unsigned int last) const;
    std::vector<Rekmo::VehicleImageInfo> GetAllSubVehicles(unsigned int first, unsigned int last) const;
    std::vector<Rekmo::VehicleORVIXImageInfo> GetAllSubVehicleORVIX(unsigned int first, unsigned int last) const;
    std::vector<Rekmo::BehaviorImageInfo> GetAllSubBehaviors(unsigned int first, unsigned int last) const;
    std::vector<Rekmo::FaceLibImageInfo> GetAllSubFaceLibImages() const;

    bool IsSearching() const { return m_bSearching; }
    void Interrupt();
    void Clear();
    // The waiting loop; runs as a task of the global thread pool.
    void WaitForImageSearch();

    // Any thread. True with a new array (array delete) of the answer's bytes; false leaves both untouched.
    static bool DownloadPicture(unsigned char*& buffer, unsigned int& length, const tessel::LoginParam& login,
                                const std::string& url);

    OxelPlayWindow::CSearchFaceImageFileController* m_pFaceController;
    OxelPlayWindow::CSearchBehaviorImageFileController* m_pBehaviorController;
    OxelPlayWindow::CSearchVehicleImageFileController* m_pVehicleController;
    // The controller of the last search; null until the first. Its total is the count of that search.
    OxelPlayWindow::CAbstractSearchFileController* m_pCurrentController = nullptr;
    OxelPlayWindow::CSearchHumanImageFileController* m_pHumanController;
    OxelPlayWindow::CSearchFaceImageFileByORVIXController* m_pFaceORVIXController;
    OxelPlayWindow::CSearchVehicleImageFileByORVIXController* m_pVehicleORVIXController;
    OxelPlayWindow::CSearchFaceLibImageFileController* m_pFaceLibController;
    OxelPlayWindow::CSearchFaceImageFileByJsonController* m_pFaceJsonController;

public slots:
    void OnCancelSearch();

signals:
    void SignalSearchFileStart();
    void SignalSearchFileComplete();

private:
    // Makes controller current, clears it when asked and runs the start, searching meanwhile.
    template <class Start>
    void Run(OxelPlayWindow::CAbstractSearchFileController* controller, bool clear, Start&& start);
    // The same, holding the caller behind the wait after the start.
    template <class Start>
    void RunWithWait(OxelPlayWindow::CAbstractSearchFileController* controller, bool clear, Start&& start);
    std::array<OxelPlayWindow::CAbstractSearchFileController*, 8> Controllers() const;
    // A new search empties the other controllers: only the one that ran the last search holds results.
    void ClearOtherResults(const OxelPlayWindow::CAbstractSearchFileController* controller);
    void Poll();

    // Written on the GUI thread, read by the waiting task.
    std::atomic<bool> m_bSearching{false};
    std::atomic<bool> m_bCancel{false};
};
} // namespace tessel

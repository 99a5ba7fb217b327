#pragma once
// The record-file search of one camera over a span, the cloud download search, and what the found files
// tell about a span.

#include "playwindow/controller/Playback/AbstractSearchFileController.h"

#include "playwindow/controller/Playback/TransactionTypeDef.h"

#include <PluginAPI/Entity/CameraStruct.h>

#include <Rekmo/ATMInfoType.h>

#include <memory>
#include <string>

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
class CSearchFileCamera;
struct SearchCameraRecordFilesParam;
} // namespace Rekmo

namespace OxelPlayWindow
{
class CSearchCameraFileController : public CAbstractSearchFileController
{
    Q_OBJECT

public:
    explicit CSearchCameraFileController(QObject* parent = nullptr);
    ~CSearchCameraFileController() override;

    void Interrupt() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<Rekmo::CPlaybackFile*>& files) const override;
    void Clear() override;
    std::uint64_t CalculateTotalSizeByTime(long begin, long end) const override;
    QString GetSearchFailedUiInfo() const override;

    // Whether the library accepted the search; a null camera is refused silently.
    bool SearchRecordFiles(const tessel::ICamera* camera, long begin, long end);
    // The same for ATM (card) records, filtered by record type, card number, transaction and amount.
    bool SearchATMRecordFiles(const tessel::ICamera* camera, long begin, long end, int recordType,
                              Rekmo::ATMInfoType::Type infoType, const QString& cardNumber,
                              CTransactionTypeDef::Type tradeType, unsigned int amount);
    // A record search of the stored camera and span on a search object of its own.
    bool SearchQueltDownloadFiles();
    // Whether a found file overlaps the span.
    bool IsExistFile(long begin, long end) const;

    const tessel::ICamera* GetCamera() const;
    tessel::CameraStruct GetCameraStruct() const;
    long GetBeginTime() const;
    long GetEndTime() const;

    std::string GetQueltSession() const;
    void FreeSession();
    std::string GetQueltDownloadSession() const;
    void FreeDownloadSession();

private:
    // Clears, stores the camera and span, and hands the request to the search object; reports a refusal.
    bool StartSearch(const tessel::ICamera* camera, long begin, long end, Rekmo::SearchCameraRecordFilesParam request);

    std::unique_ptr<Rekmo::CSearchFileCamera> m_pSearch;
    std::unique_ptr<Rekmo::CSearchFileCamera> m_pDownloadSearch;
    const tessel::ICamera* m_pCamera = nullptr;
    tessel::CameraStruct m_stCamera;
    long m_lBeginTime = -1;
    long m_lEndTime = -1;
    std::string m_strQueltSession;
    std::string m_strQueltDownloadSession;
};
} // namespace OxelPlayWindow

#pragma once
// "Select Export Range" of the face check-in page: the found records in ranges of 1000, one export per click.
// The device packs the range, the package is downloaded from its URL with the device's login on a pool thread
// behind a busy dialog, and written byte for byte.

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInInfo.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportRangeDialog.h"

#include <Tamber/Error.h>

#include <atomic>

namespace tessel
{
class ICamera;
}

class CFaceCheckInExportPicture : public CExportRangeDialog
{
    Q_OBJECT

public:
    explicit CFaceCheckInExportPicture(QWidget* parent = nullptr);
    ~CFaceCheckInExportPicture() override;

    // Nothing with a null camera; the conditions are copied.
    void SetParama(Tessel::SearchFaceCheckInInfo& conditions, int total, const tessel::ICamera* camera);
    // The export work, off the GUI thread.
    void WaitForDownLoad();

    const Tessel::SearchFaceCheckInInfo& GetConditions() const { return m_struConditions; }

signals:
    void SetProgressChanged(float percent);

public slots:
    void OnCancelDownload();

protected:
    bool HasSource() const override { return m_pCamera != nullptr; }
    QString FolderCaption() const override;
    QString FilePrefix() const override;
    void ExportBlock(int row, int size) override;

private:
    Tessel::SearchFaceCheckInInfo m_struConditions;
    const tessel::ICamera* m_pCamera = nullptr;
    std::atomic<bool> m_bCancelled{false};
    std::atomic<bool> m_bDownloaded{false};
    std::atomic<bool> m_bResourceError{false};
    std::atomic<bool> m_bWriteError{false};
    Tamber::Error::_ErrorCode m_error;
};

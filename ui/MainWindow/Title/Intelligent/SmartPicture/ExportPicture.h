#pragma once
// "Select Export Range": the result data of a face search in blocks of 1000, one table row per block; a row's
// download button asks the device for that block's data package, writes it unchanged into a spreadsheet file
// in a chosen folder and hands the file to the download thread behind a progress dialog. GUI thread only; the
// package request blocks it.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportRangeDialog.h"

#include <Cravel/CaptureSearchDescription.h>
#include <Cravel/FCRecognitionSearchDescriptionXML.h>

#include <string>

namespace tessel
{
class ICamera;
struct LoginParam;
} // namespace tessel

namespace OxelGUIToolkit
{
class CProgress;
}

class CExportPicture : public CExportRangeDialog
{
    Q_OBJECT

public:
    explicit CExportPicture(QWidget* parent = nullptr);
    ~CExportPicture() override;

    // Nothing with a null camera. mode 1 asks the capture-search package, any other the face-comparison one.
    void SetParama(Cravel::FCRecognitionSearchDescriptionXML& recognition, Cravel::CaptureSearchDescription& capture,
                   int total, const tessel::ICamera* camera, int mode);
    static bool DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                                const std::string& url);
    static void FreeCapPicBuffer(unsigned char* buffer);

    Tessel::DownloadThread& GetThread() { return m_thread; }

public slots:
    void OnCancelDownloadPicture();
    void OnSearchFinished();

protected:
    bool HasSource() const override { return m_pCamera != nullptr; }
    QString FolderCaption() const override;
    QString FilePrefix() const override;
    void ExportBlock(int row, int size) override;

private:
    Cravel::FCRecognitionSearchDescriptionXML m_copyFCRecognition{std::string()};
    Cravel::CaptureSearchDescription m_copyCaptureSearch{std::string()};
    const tessel::ICamera* m_pCamera = nullptr;
    Tessel::DownloadThread m_thread;
    OxelGUIToolkit::CProgress* m_pProgress = nullptr;
    int m_nPackageMode = 0;
};

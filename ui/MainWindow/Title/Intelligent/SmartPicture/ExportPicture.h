#pragma once
// "Select Export Range": the result data of a face search in blocks of 1000, one table row per block; a row's
// download button asks the device for that block's data package, writes it unchanged into a spreadsheet file
// in a chosen folder and hands the file to the download thread behind a progress dialog. GUI thread only; the
// package request blocks it.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"

#include <Cravel/CaptureSearchDescription.h>
#include <Cravel/FCRecognitionSearchDescriptionXML.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QModelIndex>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <string>

class Ui_CExportPicture;

namespace tessel
{
class ICamera;
struct LoginParam;
} // namespace tessel

namespace OxelGUIToolkit
{
class CProgress;
}

class CExportPicture : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CExportPicture(QWidget* parent = nullptr);
    ~CExportPicture() override;

    // Nothing with a null camera. mode 1 asks the capture-search package, any other the face-comparison one.
    void SetParama(Cravel::FCRecognitionSearchDescriptionXML& recognition, Cravel::CaptureSearchDescription& capture,
                   int total, const tessel::ICamera* camera, int mode);
    // One row per block of 1000 results.
    void SetExportUI();

    static bool DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                                const std::string& url);
    static void FreeCapPicBuffer(unsigned char* buffer);

    // The folder chooser (caption; returns the folder, empty when cancelled); tests answer it.
    using FolderDialogHook = std::function<QString(const QString& caption)>;
    static void SetFolderDialogHook(FolderDialogHook hook);
    // The free bytes of the volume holding a folder; tests make it small.
    using FreeSpaceHook = std::function<qint64(const QString& folder)>;
    static void SetFreeSpaceHook(FreeSpaceHook hook);

    // "ExportAlarmResult" and the local time, ".xls", with a counter before ".xls" while the name exists.
    static QString PackageFilePath(const QString& folder);
    // The folder with "/" appended, unless it ends with "/" and is exactly three characters long.
    static QString WithSeparator(QString folder);

    Ui_CExportPicture* GetUi() const { return m_pUi.get(); }
    Tessel::DownloadThread& GetThread() { return m_thread; }

public slots:
    void OnTableClicked(const QModelIndex& index);
    void OnCancelExport();
    void OnCancelDownloadPicture();
    void OnSearchFinished();

private:
    void ShowNotice(const QString& text);

    std::unique_ptr<Ui_CExportPicture> m_pUi;
    Cravel::FCRecognitionSearchDescriptionXML m_copyFCRecognition{std::string()};
    Cravel::CaptureSearchDescription m_copyCaptureSearch{std::string()};
    int m_nTotalCount = 0;
    const tessel::ICamera* m_pCamera = nullptr;
    QString m_strFilePath;
    Tessel::DownloadThread m_thread;
    OxelGUIToolkit::CProgress* m_pProgress = nullptr;
    int m_nPackageMode = 0;
};

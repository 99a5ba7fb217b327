#pragma once
// "Select Export Range" of a frequent-person task: its results in ranges of 1000, one export per click, each
// run by the dialog's own download thread behind a progress dialog.

#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDDownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportRangeDialog.h"

#include <string>

namespace OxelGUIToolkit
{
class CProgress;
}

namespace tessel
{
class IAbstractDevice;
class ICamera;
} // namespace tessel

class CHFPDExportPicture : public CExportRangeDialog
{
    Q_OBJECT

public:
    explicit CHFPDExportPicture(QWidget* parent = nullptr);
    ~CHFPDExportPicture() override;

    // Nothing when camera and device are both null.
    void SetParama(std::string taskID, int total, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);

    Tessel::CHFPDDownloadThread& GetThread() { return m_thread; }
    OxelGUIToolkit::CProgress* GetProgress() const { return m_pProgress; }

signals:
    void SetProgressChanged(float percent);

public slots:
    void OnCancelDownloadPicture();
    void OnSearchFinished();

protected:
    bool HasSource() const override { return m_pCamera != nullptr || m_pDevice != nullptr; }
    QString FolderCaption() const override;
    QString FilePrefix() const override;
    void ExportBlock(int row, int size) override;

private:
    std::string m_strTaskID;
    const tessel::ICamera* m_pCamera = nullptr;
    const tessel::IAbstractDevice* m_pDevice = nullptr;
    Tessel::CHFPDDownloadThread m_thread;
    OxelGUIToolkit::CProgress* m_pProgress = nullptr;
};

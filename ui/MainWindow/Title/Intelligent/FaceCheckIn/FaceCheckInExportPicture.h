#pragma once
// "Select Export Range" of the face check-in page, in its least form: it exports the whole search. On confirm
// the device packs the search, the operator names the file and the package is downloaded into it behind a
// wait, with a notice of the outcome.

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInInfo.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <string>

class Ui_CFaceCheckInExportPicture;

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CFaceCheckInExportPicture : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CFaceCheckInExportPicture(QWidget* parent = nullptr);
    ~CFaceCheckInExportPicture() override;

    void SetParama(const SearchFaceCheckInInfo& info, unsigned int total, const tessel::ICamera* camera);
    void SetExportUI();
    // The worker: packs, downloads and writes; off the GUI thread.
    void ExportPackage();

    // The outcome of the last export, for its notice.
    bool IsExported() const { return m_bExported; }
    QString GetFileName() const { return m_strFile; }

public slots:
    void OnConfirm();

private:
    Ui_CFaceCheckInExportPicture* m_pUi;
    SearchFaceCheckInInfo m_struInfo;
    unsigned int m_uiTotal = 0;
    const tessel::ICamera* m_pCamera = nullptr;
    std::string m_strDeviceGUID;
    QString m_strFile;
    bool m_bExported = false;
};
} // namespace Tessel

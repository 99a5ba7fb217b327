#pragma once
// The snapshot page of the local file browser: thumbnails of the snapshots found, the viewer on double-click,
// save as, removal from the index, e-mail and printing.

#include "ui/MainWindow/Title/DisplayWnd/BaseDisplayCtrl.h"

#include <PluginAPI/Local/PictureFileStruct.h>

#include <OxelGUIToolkit/SnapShotDialog.h>

#include <QtCore/QPointer>

#include <vector>

class CSnapShotDisplayPicture : public CBaseDisplayCtrl
{
    Q_OBJECT

public:
    CSnapShotDisplayPicture(Ui::CExplorer& form, QWidget* parent);

    void SetPictureGroup() override;
    bool SaveAs() override;
    bool RemovePicture() override;
    bool SendEmailWithFile() override;
    void SearchPicture() override;

    void ShowPicList(const std::vector<tessel::PictureFileStruct>& records);
    QString GetPicTooltip(const tessel::PictureFileStruct& record) const;
    void SetPrivateData(const std::vector<tessel::PictureFileStruct>& records);
    void ShowPicsMgr(unsigned int key);
    OxelGUIToolkit::CSnapShotDialog* GetViewer() const { return m_pViewer; }

public slots:
    void OnPrint();
    void OnLabelDbClicked(unsigned int key);

private:
    QPointer<OxelGUIToolkit::CSnapShotDialog> m_pViewer;
};

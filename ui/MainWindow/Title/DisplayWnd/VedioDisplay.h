#pragma once
// The clip page of the local file browser: the covers of the clips found, a player of its own on double-click,
// save as, removal from the index and e-mail.

#include "ui/MainWindow/Title/DisplayWnd/BaseDisplayCtrl.h"

#include <PluginAPI/Local/VideoFileStruct.h>

#include "ui/LocalPlayer/BasePlayWnd.h"

#include <QtCore/QPointer>

#include <vector>

class CVedioDisplay : public CBaseDisplayCtrl
{
    Q_OBJECT

public:
    CVedioDisplay(Ui::CExplorer& form, QWidget* parent);

    void SetPictureGroup() override;
    bool SaveAs() override;
    bool RemovePicture() override;
    bool SendEmailWithFile() override;
    void SearchPicture() override;

    void ShowPicList(const std::vector<tessel::VideoFileStruct>& records);
    QString GetPicTooltip(const tessel::VideoFileStruct& record) const;
    void SetPrivateData(const std::vector<tessel::VideoFileStruct>& records);
    void PlayLocalFile(unsigned int key);
    bool GetIDsByCameraID(int& groupID, int& unused, int cameraID);
    CBasePlayWnd* GetPlayer() const { return m_pPlayer; }

public slots:
    void OnLabelDbClicked(unsigned int key);

private:
    QPointer<CBasePlayWnd> m_pPlayer;
};

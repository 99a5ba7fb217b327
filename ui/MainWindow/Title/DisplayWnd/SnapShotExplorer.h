#pragma once
// "Browse Snapshot Files": the local file browser over the snapshot page; run modally.

#include "ui/MainWindow/Title/DisplayWnd/Explorer.h"

class CSnapShotExplorer : public CExplorer
{
    Q_OBJECT

public:
    explicit CSnapShotExplorer(QWidget* parent);

public slots:
    void OnSaveBtnClicked() override;
    void OnRemoveBtnClicked() override;
    void OnSendEmailBtnClicked() override;
    void OnSearch() override;
};

#pragma once
// "Browse Clip Files": the local file browser over the clip page; shown modeless.

#include "ui/MainWindow/Title/DisplayWnd/Explorer.h"

class CVedioExplorer : public CExplorer
{
    Q_OBJECT

public:
    explicit CVedioExplorer(QWidget* parent);

public slots:
    void OnSaveBtnClicked() override;
    void OnRemoveBtnClicked() override;
    void OnSendEmailBtnClicked() override;
    void OnSearch() override;
};

/*
 * Sets up the browser form with a snapshot page and hands each tool button to that page, asking
 * for the e-mail right first where files would be sent.
 */
#include "ui/MainWindow/Title/DisplayWnd/SnapShotExplorer.h"

#include "ui/MainWindow/Title/DisplayWnd/SnapShotDisplayPicture.h"
#include "ui_Explorer.h"

CSnapShotExplorer::CSnapShotExplorer(QWidget* parent) : CExplorer(parent)
{
    SetTitle(tr("Browse Snapshot Files"));
    auto* page = new CSnapShotDisplayPicture(*m_pUi, this);
    SetPage(page);
    page->SetPictureGroup();
    // Hidden but still connected below, so printing works as soon as the button is shown.
    m_pUi->m_pPrintBtn->hide();
    connect(m_pUi->m_pPrintBtn, &QPushButton::clicked, page, &CSnapShotDisplayPicture::OnPrint);
}

void CSnapShotExplorer::OnSaveBtnClicked()
{
    m_pPage->SaveAs();
}

void CSnapShotExplorer::OnRemoveBtnClicked()
{
    m_pPage->RemovePicture();
}

void CSnapShotExplorer::OnSendEmailBtnClicked()
{
    if (MaySendEmail())
    {
        m_pPage->SendEmailWithFile();
    }
}

void CSnapShotExplorer::OnSearch()
{
    m_pPage->SearchPicture();
}

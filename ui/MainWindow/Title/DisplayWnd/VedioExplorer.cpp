/*
 * Puts a clip page into the shared browser form and passes the tool buttons on to it, with the
 * e-mail right checked before sending.
 */
#include "ui/MainWindow/Title/DisplayWnd/VedioExplorer.h"

#include "ui/MainWindow/Title/DisplayWnd/VedioDisplay.h"
#include "ui_Explorer.h"

CVedioExplorer::CVedioExplorer(QWidget* parent) : CExplorer(parent)
{
    SetTitle(tr("Browse Clip Files"));
    auto* page = new CVedioDisplay(*m_pUi, this);
    SetPage(page);
    page->SetPictureGroup();
    // Clips are not printed, so the button is hidden and left unconnected.
    m_pUi->m_pPrintBtn->hide();
}

void CVedioExplorer::OnSaveBtnClicked()
{
    m_pPage->SaveAs();
}

void CVedioExplorer::OnRemoveBtnClicked()
{
    m_pPage->RemovePicture();
}

void CVedioExplorer::OnSendEmailBtnClicked()
{
    if (MaySendEmail())
    {
        m_pPage->SendEmailWithFile();
    }
}

void CVedioExplorer::OnSearch()
{
    m_pPage->SearchPicture();
}

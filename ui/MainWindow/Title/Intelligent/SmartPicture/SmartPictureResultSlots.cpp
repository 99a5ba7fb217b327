// The slots of the result view, the detail view, the exports, the picture import and the search by a result
// picture. Those parts are not built yet: the buttons that reach them do nothing.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

void CSmartPictureWnd::OnPictrueClicked(unsigned int) {}
void CSmartPictureWnd::OnSignalDoubleClicked() {}
void CSmartPictureWnd::OnRowsAboutToBeRemoved(const QModelIndex&, int, int) {}
void CSmartPictureWnd::OnSelectAllBtnClicked() {}
void CSmartPictureWnd::OnExportBtnClicked() {}
void CSmartPictureWnd::OnPictureExportBtnClicked() {}
void CSmartPictureWnd::OnSignalPicCheckStateChanged() {}
void CSmartPictureWnd::OnCancelDownload() {}
void CSmartPictureWnd::OnImportTimer() {}
void CSmartPictureWnd::OnChangePicture() {}
void CSmartPictureWnd::OnStopImport() {}
void CSmartPictureWnd::OnSecondSearchBtnClicked() {}
void CSmartPictureWnd::OnSignalPicButtonClicked() {}
void CSmartPictureWnd::OnDownloadBtnClicked() {}
void CSmartPictureWnd::OnMoreBtnClicked() {}
void CSmartPictureWnd::OnDownLoadFinished() {}
void CSmartPictureWnd::OnCancelDownloadPicture() {}

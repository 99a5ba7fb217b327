#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureDialog.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

#include <QtWidgets/QPushButton>

namespace Tessel
{
CFaceCaptureDialog::CFaceCaptureDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pPage(new CFaceCaptureWidget(GetSetUpUiWidget()))
{
    SetContentWnd(m_pPage);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    SetTitle(tr("FaceCapture"));
    SetCancelBtnText(tr("Close"));
    setFixedSize(1020, 750);
    GetCloseBtn()->disconnect(SIGNAL(clicked()), this);
    GetCancelBtn()->disconnect(SIGNAL(clicked()), this);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CFaceCaptureDialog::OnClose);
    connect(GetCancelBtn(), &QPushButton::clicked, this, &CFaceCaptureDialog::OnClose);
}

void CFaceCaptureDialog::OnClose()
{
    close();
}
} // namespace Tessel

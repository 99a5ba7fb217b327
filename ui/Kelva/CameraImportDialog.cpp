#include "ui/Kelva/CameraImportDialog.h"

#include "ui/Kelva/CameraImportWidget.h"

namespace Tessel
{
CCameraImportDialog::CCameraImportDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pPanel(new CCameraImportWidget(GetSetUpUiWidget()))
{
    SetContentWnd(m_pPanel);
    SetCloseBtnVisible(true);
    SetTitle(tr("Camera Import"));
    SetCancelBtnText(tr("Close"));
    SetConfirmBtnVisible(false);
    setFixedSize(800, 600);
}

CCameraImportDialog::~CCameraImportDialog() = default;
} // namespace Tessel

#include "ui/Kelva/DiskConfigDialog.h"

#include "ui/Kelva/DiskConfigWidget.h"

namespace Tessel
{
CDiskConfigDialog::CDiskConfigDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pPanel(new CDiskConfigWidget(GetSetUpUiWidget()))
{
    SetContentWnd(m_pPanel);
    SetCloseBtnVisible(true);
    SetTitle(tr("Disk Management"));
    SetCancelBtnText(tr("Close"));
    SetConfirmBtnVisible(false);
    setFixedSize(800, 600);
}

CDiskConfigDialog::~CDiskConfigDialog() = default;
} // namespace Tessel

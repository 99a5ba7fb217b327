#include "ui/MainWindow/Title/QuitDialog.h"

#include "ui_QuitDialog.h"

namespace tessel
{
CQuitDialog::CQuitDialog(QWidget* parent) : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CQuitClass)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Exit"));
    SetCloseBtnVisible(true);
}

CQuitDialog::~CQuitDialog() = default;

void CQuitDialog::SetContentText(const QString& text) const
{
    m_pUi->label->setText(text);
}
} // namespace tessel

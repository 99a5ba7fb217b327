#include "ui/MainWindow/Title/QuitDialog.h"

#include "ui_QuitDialog.h"

#include <QtCore/QCoreApplication>

namespace tessel
{
CQuitDialog::CQuitDialog(QWidget* parent) : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CQuitClass)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    // The form's context: the question and the title are translated together.
    SetTitle(QCoreApplication::translate("CQuitClass", "Exit"));
    SetCloseBtnVisible(true);
}

CQuitDialog::~CQuitDialog() = default;

void CQuitDialog::SetContentText(const QString& text) const
{
    m_pUi->label->setText(text);
}
} // namespace tessel

#include "ui/MainWindow/Title/QuitDialog.h"

#include "ui_QuitDialog.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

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

void CQuitDialog::FitHeightToText()
{
    // The label's room as the layouts give it now, before the dialog is shown, with the style's fonts and margins.
    ensurePolished();
    m_pUi->label->ensurePolished();
    if (QLayout* outer = layout())
    {
        outer->activate();
    }
    // Outer widgets first: each layout places its widgets in the room the one above gave it.
    for (QWidget* child : findChildren<QWidget*>())
    {
        if (QLayout* inner = child->layout())
        {
            inner->activate();
        }
    }
    const int extra = m_pUi->label->heightForWidth(m_pUi->label->width()) - m_pUi->label->height();
    if (extra > 0)
    {
        setFixedHeight(height() + extra);
    }
}
} // namespace tessel

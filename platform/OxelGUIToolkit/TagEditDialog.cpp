/*
 * Lets the user name a tag and hands the result over by signal, with OnInputChanged keeping the
 * save button in step with the typed text.
 */
#include <OxelGUIToolkit/TagEditDialog.h>

#include <OxelGUIToolkit/GUIToolkit.h>

#include "ui_TagEditDialog.h"

#include <QtWidgets/QPushButton>

namespace OxelGUIToolkit
{
CTagEditDialog::CTagEditDialog(QWidget* parent) : CBaseDialogWithBottom(parent), m_pUi(new Ui::CTagEditDialog)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Edit Tag"));
    SetConfirmBtnText(tr("Save"));
    m_pUi->m_pNameEdit->setMaxLength(kMaxNameLength);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnSave()));
    connect(m_pUi->m_pNameEdit, &QLineEdit::textChanged, this, &CTagEditDialog::OnInputChanged);
    // Called by hand because textChanged has not fired yet; the empty name disables the button
    // from the start.
    OnInputChanged();
    m_pUi->m_pNameEdit->setFocus();
}

CTagEditDialog::~CTagEditDialog()
{
    delete m_pUi;
}

void CTagEditDialog::SetTagTime(const QString& time)
{
    m_pUi->m_pTimeValue->setText(time);
}

void CTagEditDialog::SetInputText(const QString& text)
{
    m_pUi->m_pNameEdit->setText(text);
    m_pUi->m_pNameEdit->selectAll();
}

QString CTagEditDialog::GetInputText() const
{
    return m_pUi->m_pNameEdit->text().trimmed();
}

void CTagEditDialog::OnInputChanged()
{
    const QString name = GetInputText();
    // The trimmed name is judged, so a name of spaces alone cannot be saved.
    GetConfirmBtn()->setEnabled(!name.isEmpty() && IsInputValid(name));
}

void CTagEditDialog::OnSave()
{
    if (!GetConfirmBtn()->isEnabled())
    {
        return;
    }
    // Emitted before accept, so directly connected receivers run while the dialog is still open.
    emit SignalSaveInput(m_pUi->m_pTimeValue->text(), GetInputText());
    accept();
}
} // namespace OxelGUIToolkit

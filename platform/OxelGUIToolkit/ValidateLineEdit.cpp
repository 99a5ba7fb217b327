#include <OxelGUIToolkit/ValidateLineEdit.h>

#include <QtGui/QValidator>
#include <QtWidgets/QStyle>

namespace OxelGUIToolkit
{
CValidateLineEdit::CValidateLineEdit(QWidget* parent) : CLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::UpdateValidState);
}

void CValidateLineEdit::SetValidator(const QValidator* validator)
{
    setValidator(validator);
    UpdateValidState();
}

bool CValidateLineEdit::IsValid() const
{
    const QValidator* pValidator = validator();
    if (pValidator == nullptr)
    {
        return true;
    }
    QString strText = text();
    int iPos = 0;
    return pValidator->validate(strText, iPos) == QValidator::Acceptable;
}

void CValidateLineEdit::UpdateValidState()
{
    const bool bInvalid = !IsValid();
    if (property("invalid").toBool() != bInvalid)
    {
        setProperty("invalid", bInvalid);
        style()->unpolish(this);
        style()->polish(this);
    }
}
} // namespace OxelGUIToolkit

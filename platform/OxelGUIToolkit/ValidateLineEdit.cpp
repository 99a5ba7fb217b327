#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>

#include <QtGui/QValidator>
#include <QtWidgets/QStyle>

namespace OxelGUIToolkit
{
CValidateLineEdit::CValidateLineEdit(QWidget* parent) : CLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::UpdateValidState);
    connect(this, &QLineEdit::textEdited, this, &CValidateLineEdit::DropRefused);
}

void CValidateLineEdit::SetRegExp(const QRegExp& refused, const QString& hint)
{
    m_refused = refused;
    m_hint = hint;
}

void CValidateLineEdit::DropRefused(const QString& text)
{
    if (m_refused.isEmpty() || !m_refused.isValid() || m_refused.indexIn(text) < 0)
    {
        return;
    }
    int cursor = cursorPosition();
    QString kept;
    for (int i = 0; i < text.size(); ++i)
    {
        if (m_refused.exactMatch(text.mid(i, 1)))
        {
            if (i < cursorPosition())
            {
                --cursor;
            }
            continue;
        }
        kept += text.at(i);
    }
    setText(kept);
    setCursorPosition(qMax(0, cursor));
    CToolTip::ShowText(mapToGlobal(QPoint(0, height())), m_hint, this);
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

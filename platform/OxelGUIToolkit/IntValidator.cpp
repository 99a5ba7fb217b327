#include <OxelGUIToolkit/IntValidator.h>

#include <QtWidgets/QLineEdit>

namespace OxelGUIToolkit
{
CIntValidator::CIntValidator(int minimum, int maximum, QObject* parent) : QIntValidator(minimum, maximum, parent) {}

void CIntValidator::KeepOutOfRangeIn(QLineEdit& edit)
{
    // The field does not own the validator as const: whoever gave it may still set it.
    if (auto* validator = qobject_cast<CIntValidator*>(const_cast<QValidator*>(edit.validator())))
    {
        validator->SetKeepsOutOfRange(true);
    }
}

QValidator::State CIntValidator::validate(QString& input, int& pos) const
{
    const State state = QIntValidator::validate(input, pos);
    if (m_bKeepsOutOfRange && state == Invalid && !input.trimmed().isEmpty())
    {
        // Digits only: any other character is still refused as it is typed.
        bool digits = true;
        for (const QChar c : input.trimmed())
        {
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }
        return digits ? Intermediate : Invalid;
    }
    if (state != Intermediate)
    {
        return state;
    }
    bool ok = false;
    const qlonglong value = input.trimmed().toLongLong(&ok);
    if (!ok)
    {
        return state;
    }
    // More digits only move a number away from zero.
    if (!m_bKeepsOutOfRange && ((value >= 0 && value > top()) || (value <= 0 && value < bottom())))
    {
        return Invalid;
    }
    return state;
}
} // namespace OxelGUIToolkit

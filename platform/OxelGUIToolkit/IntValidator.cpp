#include <OxelGUIToolkit/IntValidator.h>

namespace OxelGUIToolkit
{
CIntValidator::CIntValidator(int minimum, int maximum, QObject* parent) : QIntValidator(minimum, maximum, parent) {}

QValidator::State CIntValidator::validate(QString& input, int& pos) const
{
    const State state = QIntValidator::validate(input, pos);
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
    if ((value >= 0 && value > top()) || (value <= 0 && value < bottom()))
    {
        return Invalid;
    }
    return state;
}
} // namespace OxelGUIToolkit

#pragma once
// An integer validator for [min, max] that also refuses a number no further typing can bring into range.

#include <QtGui/QIntValidator>

namespace OxelGUIToolkit
{
class CIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    CIntValidator(int minimum, int maximum, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
} // namespace OxelGUIToolkit

#pragma once
// An integer validator for [min, max] that also refuses a number no further typing can bring into range.

#include <QtGui/QIntValidator>

class QLineEdit;

namespace OxelGUIToolkit
{
class CIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    CIntValidator(int minimum, int maximum, QObject* parent = nullptr);

    // Takes a number out of range as typed, so that a field keeps it and the form's own check refuses it with a
    // message, instead of the field dropping the digit that took it out of range without a word.
    void SetKeepsOutOfRange(bool keeps) { m_bKeepsOutOfRange = keeps; }
    // The same for the validator a field was given; a field without one of these validators is left as it is.
    static void KeepOutOfRangeIn(QLineEdit& edit);

    State validate(QString& input, int& pos) const override;

private:
    bool m_bKeepsOutOfRange = false;
};
} // namespace OxelGUIToolkit

#pragma once
// A line edit checked by a validator (any QValidator). The dynamic property "invalid" follows the text,
// so that a style sheet can mark a field whose text is not yet acceptable.

#include <OxelGUIToolkit/LineEdit.h>

#include <QtCore/QRegExp>

namespace OxelGUIToolkit
{
class CValidateLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);

    // The validator is not owned unless its parent is this edit.
    void SetValidator(const QValidator* validator);
    // True when there is no validator or it accepts the whole text.
    bool IsValid() const;
    // Characters matching `refused` cannot be typed or pasted: they are dropped and `hint` is shown at the field.
    void SetRegExp(const QRegExp& refused, const QString& hint);

private:
    void UpdateValidState();
    void DropRefused(const QString& text);

    QRegExp m_refused;
    QString m_hint;
};
} // namespace OxelGUIToolkit

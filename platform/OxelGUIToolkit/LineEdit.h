#pragma once
// The toolkit's line edit: no drag of its text out of the field, no input-method prediction.

#include <QtWidgets/QLineEdit>

namespace OxelGUIToolkit
{
class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);

signals:
    void SignalFocusIn();
    void SignalFocusOut();
    // When editing finishes (Return or focus out), with the text at that moment.
    void SignalEditingFinished(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
} // namespace OxelGUIToolkit

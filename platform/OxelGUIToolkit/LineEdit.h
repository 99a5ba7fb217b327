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
    // With the text, whenever editingFinished is emitted.
    void SignalEditingFinished(const QString& text);
    // The cursor position, when the operator clicks into the field.
    void SignalCursorPosition(int position);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
} // namespace OxelGUIToolkit

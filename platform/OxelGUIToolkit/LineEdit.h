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
    // Return pressed or the focus left, with the text at that moment.
    void SignalEditingFinished(const QString& strText);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
} // namespace OxelGUIToolkit

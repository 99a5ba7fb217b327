#pragma once
// A password field: the text is never shown, copied, dragged out or offered to input methods.

#include <OxelGUIToolkit/LineEdit.h>

namespace OxelGUIToolkit
{
class CPasswordLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
} // namespace OxelGUIToolkit

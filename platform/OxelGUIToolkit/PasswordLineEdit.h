#pragma once
// A password field: the text is never shown, copied or offered to input-method prediction.

#include <OxelGUIToolkit/LineEdit.h>

namespace OxelGUIToolkit
{
class CPasswordLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
} // namespace OxelGUIToolkit

#pragma once
// A read-only edit that turns Ctrl with a shortcut key into the text of that combination.

#include <OxelGUIToolkit/LineEdit.h>

namespace Tessel
{
class CKeyboardLineEdit : public OxelGUIToolkit::CLineEdit
{
    Q_OBJECT

public:
    using OxelGUIToolkit::CLineEdit::CLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
} // namespace Tessel

#pragma once
// A read-only edit that knows only the joystick's Page Up key, with or without Ctrl.

#include <OxelGUIToolkit/LineEdit.h>

namespace Tessel
{
class CJoystickLineEdit : public OxelGUIToolkit::CLineEdit
{
    Q_OBJECT

public:
    using OxelGUIToolkit::CLineEdit::CLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
} // namespace Tessel

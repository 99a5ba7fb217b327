#pragma once
// The "Keyboard And Joystick" page: the COM joystick's port and the shortcut table of the PC keyboard, the USB
// joystick and the USB keyboard.

#include "ui/SystemOption/BaseSysOpt.h"

namespace Tessel
{
class CKeyboardJoystickModel;
class CKeyboardTableDelegate;

class CSysOptKeyboardJoystick : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptKeyboardJoystick(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

    CKeyboardJoystickModel* Model() const { return m_pModel; }

private:
    CKeyboardJoystickModel* m_pModel;
    CKeyboardTableDelegate* m_pDelegate;
};
} // namespace Tessel

#pragma once
// The "Keyboard And Joystick" page: COM joystick, keyboard and USB joystick shortcuts. Until its controls come, it is a
// least page.

#include "ui/SystemOption/SysOptLeastPage.h"

namespace Tessel
{
class CSysOptKeyboardJoystick : public CSysOptLeastPage
{
public:
    using CSysOptLeastPage::CSysOptLeastPage;
};
} // namespace Tessel

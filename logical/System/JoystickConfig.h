#pragma once

#include "logical/System/DatabaseSession/JoystickSession.h"
#include "logical/System/IJoystickConfig.h"
#include "logical/System/KeyMapConfig.h"

namespace tessel
{
// The USB joystick's bindings (stick fixed, buttons rebindable), in table Joystick.
class CJoystickConfig : public CKeyMapConfig<JoystickStruct, JoystickSession, IJoystickConfig>
{
};
} // namespace tessel

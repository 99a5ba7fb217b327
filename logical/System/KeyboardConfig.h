#pragma once

#include "logical/System/DatabaseSession/KeyboardSession.h"
#include "logical/System/IKeyboardConfig.h"
#include "logical/System/KeyMapConfig.h"

namespace tessel
{
// The PC keyboard's shortcut keys (arrows fixed, Ctrl combinations rebindable), in table Keyboard.
class CKeyboardConfig : public CKeyMapConfig<KeyboardStruct, KeyboardSession, IKeyboardConfig>
{
};
} // namespace tessel

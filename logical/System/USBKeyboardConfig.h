#pragma once

#include "logical/System/DatabaseSession/USBKeyboardSession.h"
#include "logical/System/IUSBKeyboardConfig.h"
#include "logical/System/KeyMapConfig.h"

namespace tessel
{
// The USB PTZ keyboard's bindings (only F1 to F3 rebindable), in table USBKeyboard.
class CUSBKeyboardConfig : public CKeyMapConfig<USBKeyboardStruct, USBKeyboardSession, IUSBKeyboardConfig>
{
};
} // namespace tessel

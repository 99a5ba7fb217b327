#include "logical/System/JoystickStruct.h"

#include "logical/System/KeyOperation.h"

namespace tessel
{
const JoystickStruct& JoystickStruct::Default()
{
    using namespace KeyOperation;
    static const JoystickStruct defaults = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
        {OPERATION_PTZ_UP,        OPERATION_PTZ_UPPER_RIGHT, OPERATION_PTZ_RIGHT,     OPERATION_PTZ_LOWER_RIGHT,
         OPERATION_PTZ_DOWN,      OPERATION_PTZ_LOWER_LEFT,  OPERATION_PTZ_LEFT,      OPERATION_PTZ_UPPER_LEFT,
         OPERATION_PRESET_1,      OPERATION_PRESET_1 + 1,    OPERATION_PRESET_1 + 2,  OPERATION_PRESET_1 + 3,
         OPERATION_PRESET_1 + 4,  OPERATION_PRESET_1 + 5,    OPERATION_PRESET_1 + 6,  OPERATION_PRESET_1 + 7,
         OPERATION_PRESET_1 + 8,  OPERATION_PRESET_1 + 9,    OPERATION_PRESET_1 + 10, OPERATION_SWITCH_PTZ_CONTROL,
         OPERATION_PRESET_1 + 11, OPERATION_PRESET_1 + 12,   OPERATION_PRESET_1 + 13},
    };
    return defaults;
}
} // namespace tessel

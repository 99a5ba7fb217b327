#include "logical/System/KeyboardStruct.h"

#include "logical/System/KeyOperation.h"

namespace tessel
{
const KeyboardStruct& KeyboardStruct::Default()
{
    using namespace KeyOperation;
    static const KeyboardStruct defaults = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
        {OPERATION_PTZ_UP,       OPERATION_PTZ_RIGHT,    OPERATION_PTZ_DOWN,     OPERATION_PTZ_LEFT,
         OPERATION_SNAPSHOT,     OPERATION_PRESET_1,     OPERATION_PRESET_1 + 1, OPERATION_PRESET_1 + 2,
         OPERATION_PRESET_1 + 3, OPERATION_PRESET_1 + 4, OPERATION_PRESET_1 + 5, OPERATION_PRESET_1 + 6,
         OPERATION_PRESET_1 + 7, OPERATION_PRESET_1 + 8, OPERATION_PATROL_1,     OPERATION_ZOOM_OUT,
         OPERATION_ZOOM_IN,      OPERATION_FOCUS_NEAR,   OPERATION_FOCUS_FAR,    OPERATION_IRIS_OPEN,
         OPERATION_IRIS_CLOSE},
    };
    return defaults;
}
} // namespace tessel

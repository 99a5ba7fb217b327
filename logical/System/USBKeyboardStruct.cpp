/*
 * Supplies the built-in bindings as two parallel lists, where an index names a key in the first
 * and its operation in the second.
 */
#include "logical/System/USBKeyboardStruct.h"

#include "logical/System/KeyOperation.h"

namespace tessel
{
const USBKeyboardStruct& USBKeyboardStruct::Default()
{
    using namespace KeyOperation;
    // Index 12, for example, is F1 and starts as OPERATION_PREVIOUS; a new key needs an entry in
    // both lists.
    static const USBKeyboardStruct defaults = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
        {OPERATION_PTZ_UP, OPERATION_PTZ_UPPER_RIGHT, OPERATION_PTZ_RIGHT, OPERATION_PTZ_LOWER_RIGHT,
         OPERATION_PTZ_DOWN, OPERATION_PTZ_LOWER_LEFT, OPERATION_PTZ_LEFT, OPERATION_PTZ_UPPER_LEFT, OPERATION_ZOOM_IN,
         OPERATION_ZOOM_OUT, OPERATION_RECORD, OPERATION_SNAPSHOT, OPERATION_PREVIOUS, OPERATION_NEXT,
         OPERATION_PRESET_1},
    };
    return defaults;
}
} // namespace tessel

/*
 * Supplies the built-in layout, in which each place holds the button of its own number and five of
 * the twelve are visible, and compares layouts place by place.
 */
#include "logical/System/ToolbarStruct.h"

namespace tessel
{
const ToolbarStruct& ToolbarStruct::Default()
{
    static const ToolbarStruct defaults = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {false, true, true, false, false, false, true, false, true, true, false, false},
    };
    return defaults;
}

bool operator==(const ToolbarStruct& left, const ToolbarStruct& right)
{
    for (int place = 0; place < ToolbarStruct::PLACE_COUNT; ++place)
    {
        // Hidden places count too: another button number there makes the layouts differ.
        if (left.iButtons[place] != right.iButtons[place] || left.bVisible[place] != right.bVisible[place])
        {
            return false;
        }
    }
    return true;
}
} // namespace tessel

#include "logical/Alarm/VehicleBrandTable.h"

#include <cstring>

// Brand, model and model years joined by "-", in GBK. Only the rows named so far are filled; the full
// reference table is to be supplied in this layout. The key-0 row answers for a code that is not listed.
const VBRStringMapping g_vbr_string_array_mapping[kVBRStringMappingRows] = {
    {0x04010101, "AC\xCA\xA9\xC4\xE1\xD4\xF3-ACS5-2013"},        // AC Schnitzer, ACS5, 2013
    {0x04010000, "AC\xCA\xA9\xC4\xE1\xD4\xF3-\xC6\xE4\xCB\xFB"}, // AC Schnitzer, other models
    {0x00000000, "\xCE\xB4\xCA\xB6\xB1\xF0\xC6\xB7\xC5\xC6"},    // brand not recognised
};

extern "C" int TST_GetVBRString(int key, char* out)
{
    const VBRStringMapping* found = nullptr;
    const VBRStringMapping* notRecognised = nullptr;
    for (const VBRStringMapping& row : g_vbr_string_array_mapping)
    {
        if (row.iKey == key)
        {
            found = &row;
            break;
        }
        if (notRecognised == nullptr && row.iKey == 0)
        {
            notRecognised = &row;
        }
    }
    // The table's own "not recognised" row rather than its first row, which names a real brand.
    const VBRStringMapping& row = found != nullptr ? *found : *notRecognised;
    std::memcpy(out, row.szText, sizeof(row.szText));
    out[sizeof(row.szText) - 1] = '\0';
    return 1;
}

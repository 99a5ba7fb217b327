#pragma once
// The intelligent-alarm information of a channel record, copied whole with the record. The records
// read only its two picture URLs; the analysis factories give it the rest of its fields.

#include <string>

namespace tessel
{
struct IntelAlarmInfoStruct
{
    bool bValid = false; // set by a factory once it has filled the record
    std::string strScenePicUrl;
    std::string strLibraryPicUrl;
    unsigned char byRes = 0xFF; // 255 until a factory gives it a value
};
} // namespace tessel

#pragma once
// The built-in table of vehicle brands, models and model years that plate results name by code.

constexpr int kVBRStringMappingRows = 9000;

struct VBRStringMapping
{
    int iKey; // main brand << 16 | sub-brand << 8 | model year
    char szText[256];
};

extern const VBRStringMapping g_vbr_string_array_mapping[kVBRStringMappingRows];

// Writes the brand text of the key (GBK, at most 256 bytes with its zero) into out; always 1.
extern "C" int TST_GetVBRString(int key, char* out);

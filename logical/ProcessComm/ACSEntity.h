#pragma once
// A door, card reader, alarm input or zone input of a device the video-wall process reports.

#include <string>

namespace Tessel
{
struct ACSEntity
{
    ACSEntity() = default;
    explicit ACSEntity(const std::string& text) { Parse(text); }

    bool bValid = false;
    std::string strID;
    std::string strParentID;
    std::string strName;
    int iNo = 0;

    // The four kinds' element names are interchangeable: an ID, parent ID or name makes the entity valid, a
    // number alone does not.
    void Parse(const std::string& text);
};
} // namespace Tessel

#pragma once
// Capability library: a request to compare two faces: seven texts (the first "modelData", the third
// and sixth the two faces' model data).

#include <string>

namespace Cravel
{
class ImagesCmpDescription
{
public:
    explicit ImagesCmpDescription(const std::string& description = std::string());

    std::string strType;
    std::string strFirstName;
    std::string strFirstModelData;
    std::string strFirstPicture;
    std::string strSecondName;
    std::string strSecondModelData;
    std::string strSecondPicture;
};
} // namespace Cravel

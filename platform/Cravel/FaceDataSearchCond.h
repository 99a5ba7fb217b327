#pragma once
// Capability library: a search of a face library's pictures.

#include <string>

namespace Cravel
{
class FaceDataSearchCond
{
public:
    explicit FaceDataSearchCond(const std::string& description = std::string());

    std::string strFDID; // the face library
    std::string strName;
    std::string strCertificateNumber;
    int iSearchResultPosition = 0;
    int iMaxResults = 0;
};
} // namespace Cravel

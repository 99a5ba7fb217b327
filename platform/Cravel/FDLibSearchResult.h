#pragma once
// Capability library: one page of a face check-in search.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
struct FDLibPicture
{
    int iNumber = 0;
    std::string strURL;
};

struct FDLibPerson
{
    std::string strName; // UTF-8
    std::string strFDID; // the person's face library
    std::vector<FDLibPicture> vecPictures;
    int iCheckInCount = 0;
};

struct FDLibMatch
{
    std::string strMatchText;
    std::vector<FDLibPerson> vecPersons;
};

class FDLibSearchResult
{
public:
    explicit FDLibSearchResult(const std::string& description = std::string());

    std::string strResponseStatus; // "OK", "MORE", "NO MATCH"
    int iReserved = 0;
    int iTotalMatches = 0;
    int iProgress = 0; // percent, 100: complete
    std::vector<FDLibMatch> vecMatches;
};
} // namespace Cravel

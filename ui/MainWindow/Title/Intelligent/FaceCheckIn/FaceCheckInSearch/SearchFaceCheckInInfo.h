#pragma once
// The records of the face check-in search: the condition of one page, the face picture libraries of a device
// and what a page of results holds.

#include <Cravel/FaceDataLibraryCfg.h>

#include <QtCore/QList>

#include <string>
#include <utility>
#include <vector>

namespace Tessel
{
struct SearchFaceCheckInInfo
{
    std::string searchID;
    int startIndex = 0;
    int resultLimit = -1; // -1: none
    unsigned int pageSize = 0;
    std::string libraryIDs;             // joined by ","
    std::vector<unsigned int> channels; // of the device library
    std::string startTime;              // ISO 8601, local time
    std::string endTime;
    std::vector<std::pair<std::string, std::string>> timeRanges; // "hh:mm:ss" of each day
    std::vector<std::pair<std::string, std::string>> extraPairs;
};

struct FaceDataLibrary
{
    unsigned char byValid = 0;
    std::vector<Cravel::FaceDataLibrary> vecLibraries;

    FaceDataLibrary& operator=(const Cravel::FaceDataLibraryCfg& config)
    {
        byValid = config.byValid;
        vecLibraries = config.vecLibraries;
        return *this;
    }
};

struct FaceCheckInPicture
{
    int number = 0;
    std::string url;
};

struct FaceCheckInPerson
{
    std::string name; // UTF-8
    std::string libraryID;
    std::vector<FaceCheckInPicture> pictures;
    int checkInCount = 0;
};

struct FaceCheckInMatch
{
    std::string matchText;
    std::vector<FaceCheckInPerson> persons;
};
} // namespace Tessel
